#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Button;
class Text;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;

// The say-or-write window of a found secret: what to tell the pet, and a button for the pet to
// show it.
class callSecretShow : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Animator> windowAnimy; // trigger "out"
    engine::Ref<engine::Button> closeAllNodesBtn;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<engine::Text> sayWrite, textSetSayThis;

    void onEnable() override;
    void showSecret();
};

} // namespace paw
