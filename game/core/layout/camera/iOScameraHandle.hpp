#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class Camera;
class Slider;
class Text;
} // namespace paw::engine

namespace paw {

// A camera test panel: a zoom slider for the camera and a button that switches a moving
// animation on and off, with a note that says which.
class iOScameraHandle : public engine::Component {
public:
    static constexpr std::string_view moveOnText = "Move it :)";
    static constexpr std::string_view moveOffText = "Move disabled!";

    engine::Ref<engine::Camera> cameraZoom;       // set in the scene
    engine::Ref<engine::Slider> zoomSlider;       // set in the scene
    engine::Ref<engine::Text> moveText;           // set in the scene
    engine::Ref<engine::Animator> textAnimator;   // set in the scene: the note's animation
    engine::Ref<engine::Animator> animatormoveIT; // set in the scene
    bool moveIsOn = false;

    void onEnable() override;
    void lateUpdate() override;
    void onMoveClick();
    void zoomCameraOnSliderChanged();

private:
    void showNote(std::string_view note);
};

} // namespace paw
