#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Transform;
} // namespace paw::engine

namespace paw {

// A water tool's movable part: dragged by its handle while the garden's water-tool move mode is
// on; its world position is saved on every drop, where the garden places it again.
class sprinklerLogicTouch : public engine::Component {
public:
    static constexpr std::string_view grabTag = "pedastool";

    int SprinklerType = 600; // set in the scene
    bool moveObject = false;
    engine::Ref<engine::Transform> transformMove;

    void lateUpdate() override;
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
};

} // namespace paw
