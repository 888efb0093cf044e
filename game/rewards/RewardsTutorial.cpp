/*
 * Tells whether the tutorial runs and at which step, from DogPlayLogic's running flag and the
 * current StartTutorial's position; runningAt is false when there is no current tutorial.
 */
#include "game/rewards/RewardsTutorial.hpp"

#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <algorithm>

namespace paw::rewardsTutorial {

StartTutorial* get() {
    return StartTutorial::current();
}

bool running() {
    return DogPlayLogic::tutorialRunning;
}

bool runningAt(std::initializer_list<int> steps) {
    StartTutorial* tutorial = get();
    return running() && tutorial && std::find(steps.begin(), steps.end(), tutorial->position) != steps.end();
}

} // namespace paw::rewardsTutorial
