#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
}

namespace paw {

// The pet's voice in the home.
class DogReactsToTalk : public engine::Component {
public:
    // While true the pet may whine.
    // TODO(talk): not built yet
    static inline bool startWhineSystem = false;

    // TODO(talk): not built yet
    void setWhineEnableAgainAfterHouseIfToyz() {}
    // TODO(talk): not built yet
    void dailyBonusDoneSay() {}
    // TODO(talk): not built yet
    void compileTodaysDailyActivites() {}
    // TODO(talk): not built yet
    void resetBonusDailyHide() {}
    // TODO(talk): not built yet
    void whineSystemOnNewDay() {}
    // TODO(talk): not built yet
    void sayFlowersNeedToRest() {}
    // TODO(talk): not built yet
    void sayFlowersTryAgain() {}
    // TODO(talk): not built yet
    void sayIfeelRealyGood() {}
    // TODO(talk): not built yet
    void sayDailyDoneThanks() {}

    // The pet's current wish, as the whine system numbers it.
    // TODO(talk): not built yet
    int whinePosition = 0;
    // 1 while the fortune ball speaks instead of the pet.
    // TODO(talk): not built yet
    int TalkOrFortune = 0;
    // The pet's speech cloud; set in the scene.
    // TODO(talk): not built yet
    engine::Ref<engine::Animator> dogSayCloudAnimator;
    // TODO(talk): not built yet
    void justAmomentSay() {}
    // TODO(talk): not built yet
    void exclusiveSetWhineSystemNowReal() {}
    // TODO(talk): not built yet
    void sayIcanReadToo() {}
    // TODO(talk): not built yet
    void setClickedSalesReward() {}

    // What the room switcher asks of the voice.
    // TODO(talk): not built yet
    void delayedWhineSystem(float /*delay*/) {}
    // TODO(talk): not built yet
    bool canStartWhineSystem() const { return startWhineSystem; }
    // The line last said; the room switcher's outdoor lines are checked by it.
    // TODO(talk): not built yet
    std::string lastSaid;
    // TODO(talk): not built yet
    void dogsaytext(std::string_view line, bool /*fromFortune*/, int /*millis*/, bool /*restartWhine*/) {
        lastSaid = line;
    }
    // Called by the shop.
    // TODO(talk): not built yet
    static inline bool talkIsOn = true;
    // TODO(talk): not built yet
    void sayFeatureUnlock(int /*feature*/) {}
};

} // namespace paw
