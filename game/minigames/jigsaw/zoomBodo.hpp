#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

#include <string_view>

namespace paw {

// Pan and zoom of the jigsaw's camera: two touches pinch, and in move mode a held pointer drags the
// camera and the background together.
class zoomBodo : public engine::Component {
public:
    static constexpr float pinchFactor = 0.01f;
    static constexpr std::string_view puzzleTag = "puzzle";
    // Move mode: dragging pans instead of moving pieces.
    struct PerGame {
        bool move = false;
    };
    static inline engine::StateField<&PerGame::move> move;
    // ---- set in the scene ----
    float zoomOutMin = 1;
    float zoomOutMax = 20;
    engine::Ref<engine::GameObject> moveBackground;

    engine::Vector3 touchstart;

    void update() override;
    void zoom(float increment);
    // Whether the pointer is over a collider tagged `puzzleTag`.
    bool puzzleTouched() const;
};

} // namespace paw
