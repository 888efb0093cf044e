#include "game/rewards/RewardsTutorial.hpp"

#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/StartTutorial.hpp"
#include "game/guide/zaruTalksMain.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <algorithm>

namespace paw::rewardsTutorial {

StartTutorial* get() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    return global ? &global->zaruScriptGet().startTutorialGet() : nullptr;
}

bool running() {
    return DogPlayLogic::tutorialRunning;
}

bool runningAt(std::initializer_list<int> steps) {
    StartTutorial* tutorial = get();
    return running() && tutorial && std::find(steps.begin(), steps.end(), tutorial->position) != steps.end();
}

} // namespace paw::rewardsTutorial
