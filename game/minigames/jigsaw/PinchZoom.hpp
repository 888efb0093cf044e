#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

namespace paw {

// Fits the jigsaw's camera to a box of the field.
class PinchZoom : public engine::Component {
public:
    // The box fills this share of the visible height or width.
    static constexpr float fitDivisor = 1.9f;

    engine::Ref<engine::GameObject> scrollPanel;
    float maxScale = 20;
    float minScale = 3.5f;
    bool is_move_now = true;
    engine::Vector3 DeltaPos;

    struct PerGame {
        PinchZoom* pinchZoom = nullptr;
    };
    static inline engine::StateField<&PerGame::pinchZoom> pinchZoom;
    static PinchZoom* Instance();

    void onDestroy() override;

    void ResetPosition(float minX, float minY, float maxX, float maxY);
    void SetZoom(float zoom);
    void Move(engine::Vector2 p);
};

} // namespace paw
