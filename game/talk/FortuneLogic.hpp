#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

class SpeakLogic;
class DogReactsToTalk;

// The fortune ball: a tap asks the pet a yes-or-no question by voice, until it is too tired.
class FortuneLogic : public engine::Component {
public:
    // Spoken questions answered before the pet needs a snack.
    static constexpr int answeredUntilSnack = 7;
    static constexpr float handDelay = 1;

    // ---- set in the scene ----
    engine::Ref<SpeakLogic> speakLogic;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<engine::Animator> jumpAnimator;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void onEnable() override;
    void delayHelper();
    void sayStartFortune();
    void onClickLogic();
};

} // namespace paw
