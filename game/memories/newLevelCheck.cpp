#include "game/memories/newLevelCheck.hpp"

#include "engine/GameObject.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/memories/nodeLogicNewLevel.hpp"
#include "game/rewards/RewardsTutorial.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/AudioSourceComponent.hpp"

namespace paw {

namespace {
constexpr const char *kMusicTimer = "checkIfStopedMusicNewLevel", *kHandTimer = "clickOnBtn";
constexpr float kMusicCheckPeriod = 0.5f, kHandPeriod = 3, kCelebrationDelay = 1, kFinalTapDelay = 2;
constexpr float kBravoVolume = 0.7f;
const engine::Vector3 kNewPetTextAt{-12.5f, 6, 0};
} // namespace

void newLevelCheck::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    const int level = info ? info->currentLevelGet() : 1;
    if (stampReachedLevel20) stampReachedLevel20->setActive(level >= nodeLogicNewLevel::finalLevel);
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried || rewardsTutorial::running() || !carried->haveNewMemoryGet()) return;
    if (musicSfX) musicSfX->stop();
    invokeRepeating(kMusicTimer, 0, kMusicCheckPeriod, [this] { checkIfStopedMusicNewLevel(); });
    invokeRepeating(kHandTimer, 0, kHandPeriod, [this] { clickOnBtn(); });
    invoke("startNewLevelLogic", kCelebrationDelay, [this] { startNewLevelLogic(); });
}

nodeLogic* newLevelCheck::getNodeLogic(int level) const {
    const bool reached = level >= 2 && level <= nodeCount;
    return levels[reached ? level - 2 : nodeCount - 1].get();
}

void newLevelCheck::startNewLevelLogic() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    const int level = carried ? carried->getNewMemoryLevel() : 0;
    if (level == nodeLogicNewLevel::finalLevel) {
        onLevel20showNewPetAndNode();
        return;
    }
    if (level < 2 || level > nodeCount) return;
    if (nodeLogic* node = getNodeLogic(level)) node->onNodeClick();
}

void newLevelCheck::onLevel20showNewPetAndNode() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr;
    if (global) {
        global->playOneShotSfx("ftimebravo", kBravoVolume);
        if (texts)
            global->showText(std::string(texts->unlockedNewPet(info->returnLanguage())), 2, 10, 1.25f, 0.5f,
                             2, 3, 5, "", kNewPetTextAt, false, 0, 2.75f);
    }
    invoke("onLevelClickFinalDelayed", kFinalTapDelay, [this] { onLevelClickFinalDelayed(); });
    if (global)
        if (engine::GameObject* prize = world().find("finalPrize"))
            global->showHandHelperIn(nullptr, prize, false, 0, false, true, 0.55f, -0.45f);
}

void newLevelCheck::onLevelClickFinalDelayed() {
    if (nodeLogic* last = levels[nodeCount - 1].get()) last->onNodeClick();
}

void newLevelCheck::checkIfStopedMusicNewLevel() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    audioManipulator* music = global ? global->audioManipulatorS.get() : nullptr;
    if (musicPlayed_ || (music && music->audioSourceMusic && music->audioSourceMusic->isPlaying())) return;
    musicPlayed_ = true;
    cancelInvoke(kMusicTimer);
    if (musicSfX) musicSfX->play();
}

void newLevelCheck::clickOnBtn() {
    if (handShowClick) handShowClick->setActive(true);
}

} // namespace paw
