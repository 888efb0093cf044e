#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// The bottom wall of the player's room and its animation.
class moveBottomiOS : public engine::Component {
public:
    // The room switcher calls it on every room change; the wall stays where it is.
    void moveBottomWallYourRoom(bool /*posOriginal_YourRoom*/) {}
    void callToMoveShit();
    void callToNeutraliOS();

private:
    engine::Animator* animator();

    engine::Ref<engine::Animator> animator_;
};

} // namespace paw
