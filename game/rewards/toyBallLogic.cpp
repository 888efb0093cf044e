#include "game/rewards/toyBallLogic.hpp"

#include "game/guide/StartTutorial.hpp"
#include "game/rewards/RandomEventsLogic.hpp"
#include "game/rewards/RewardsTutorial.hpp"

namespace paw {

// TODO(rewards): not built yet (the throws of the ball game)
void toyBallLogic::OnDownPres() {
    if (rewardsTutorial::running()) {
        const StartTutorial* tutorial = rewardsTutorial::get();
        if (!tutorial || tutorial->position <= tutorialBallAfter) return;
    }
    if (randomEventsLogicS) randomEventsLogicS->startFunUpOnTouch(ballToy);
}

} // namespace paw
