/*
 * Gates a window's close button on the tutorial; asking has an effect, since a granted close also
 * sends the tutorial on.
 */
#include "game/memories/TutorialClose.hpp"

#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/rewards/RewardsTutorial.hpp"

namespace paw {

bool tutorialAllowsClose(int step) {
    if (!rewardsTutorial::running()) return true;
    if (!rewardsTutorial::runningAt({step})) return false;
    rewardsTutorial::get()->tutorialPositions(step + 1);
    return true;
}

} // namespace paw
