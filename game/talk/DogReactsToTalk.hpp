#pragma once

#include "engine/Component.hpp"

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
};

} // namespace paw
