#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

class SnackAddWatchLogic;

// The home's ad listener: acts on the end of the snack offer's ad.
class AdsNetworkListener : public engine::Component {
public:
    static constexpr float tutorialAdvanceDelay = 0.35f;
    static constexpr int snackAdStep = 64;

    engine::Ref<SnackAddWatchLogic> snackAddWatchLogic;

    // The snack ad ended, earned or not.
    // TODO(ads): not built yet
    void onSnackAdEnded(bool rewarded);
    // The tutorial's snack was given: the hand goes, Zaru praises, and the tutorial goes on.
    void onSnackTutorial();
    void delayedTutorialPositions();

private:
    void giveSnack();
};

} // namespace paw
