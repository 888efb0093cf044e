#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>

namespace paw::engine {
class Camera;
class Image;
class RectTransform;
} // namespace paw::engine

namespace paw {

class YourRoomLogic;

// The colour picker: a hue ring around a square of whiteness (across) and darkness (down). Dragging
// either sends the colour, when it changed, to the screen that owns the wheel.
class ColorWheelControl : public engine::Component {
public:
    enum selectCurrentScene { multiplayerScene = 1, mainActivity = 2 };
    static constexpr float selectorShare = 1.0f / 20;
    static constexpr float ringRadius = 0.85f;

    // ---- set in the scene ----
    int selectCurrentSceneGet = mainActivity;
    engine::Color Selection{0, 0, 1, 1};
    float outer = 0;
    engine::Vector2 inner{0, 0};
    bool dragOuter = false, dragInner = false;
    engine::Ref<engine::Camera> cam;
    // The picture whose colour, "_Color", shows the pure hue of the square.
    engine::Ref<engine::Image> mat;
    engine::Ref<engine::RectTransform> RectTrans, SelectorOut, SelectorIn;
    float halfSize = 0;
    float scaler = 1, calcX = 0, calcY = 0;
    float screenX = 0, screenY = 0;
    float onTouchDownX = 0, onTouchDownY = 0;
    engine::Ref<YourRoomLogic> yourRoomLogicS;
    engine::Color historyC{0, 0, 0, 0};
    bool changedIt = false;

    void start() override;
    void update() override;
    // The ring and the square are one picture: where the press lands picks the drag.
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent&) override { onRelease(); }

    void onClickOuter();
    void onClickInner();
    void onRelease();
    void OnClick() {}
    void updateMaterial();
    void updateColor();
    void setStartColor(engine::Color color) { Selection = color; }
    void PickColor(engine::Color c);

    // The pure hue of an angle (radians, 0 red), alpha 1.
    static engine::Color hueOf(float angle);
    // 0xRRGGBBAA, each channel limited to 0..1, times 255, rounded half to even.
    static std::uint32_t toColor32(engine::Color c);

private:
    void placeSelectors();
};

} // namespace paw
