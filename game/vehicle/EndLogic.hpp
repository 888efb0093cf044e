#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

// A vehicle level's end panel.
class EndLogic : public engine::Component {
public:
    // The level end was reached.
    // TODO(vehicle): not built yet
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool hasRechedEnd = false;
    };
    static inline engine::StateField<&PerGame::hasRechedEnd> hasRechedEnd;
    // What the panel was last asked to show: -1 before any, 0 the double reward, 1 an extra life.
    // TODO(vehicle): not built yet
    int rewardsAnimation = -1;
    // TODO(vehicle): not built yet
    int interstitialEnds = 0, xpDoubled = 0;
    // TODO(vehicle): not built yet
    void AfterRewardsAnimationChange(int pos) { rewardsAnimation = pos; }
    // TODO(vehicle): not built yet
    void afterInterstitalEndUi() { ++interstitialEnds; }
    // TODO(vehicle): not built yet
    void showXpDoubleOnAds() { ++xpDoubled; }
};

} // namespace paw
