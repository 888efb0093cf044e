#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

class DogReactsToTalk;

// The idea bulb over the pet: tapping it makes the pet tell an idea.
class ideaLogic : public engine::Component {
public:
    engine::Ref<engine::Animator> bulbyAnimator;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    int clicky = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("bulbyAnimator", bulbyAnimator);
        needs.need("dogReactsToTalk", dogReactsToTalk);
    }
    void comeIn();
    void onCLickBulby();
};

} // namespace paw
