/*
 * Decides on start which of two shows the memories map plays, and runs it mostly on timers. With
 * the tutorial running, the nodes open one by one, the prize goes through three pets, and the
 * nodes close again, with tutorial steps sent along the way. Otherwise, if a new memory was
 * carried over, its node is clicked by code after a second; at level 20 the prize is celebrated
 * first.
 */
#include "game/memories/newLevelCheck.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/behaviours/sound/showSfxEffect.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/memories/nodeLogicNewLevel.hpp"
#include "game/rewards/RewardsTutorial.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr const char *kMusicTimer = "checkIfStopedMusicNewLevel", *kHandTimer = "clickOnBtn";
constexpr float kMusicCheckPeriod = 0.5f, kHandPeriod = 3, kCelebrationDelay = 1, kFinalTapDelay = 2;
constexpr float kBravoVolume = 0.7f;
const engine::Vector3 kNewPetTextAt{-12.5f, 6, 0};

// The tutorial show: steps, and seconds from the moment it starts.
constexpr int kShowStep = 69, kOpeningStep = 70, kNodesStep = 71, kPrizeStep = 72, kClosingStep = 73,
              kTapStep = 74;
// Both are levels as counted by the show's loops, not node numbers. Level 8 comes at 8 * 0.25 = 2
// seconds while the nodes open and at (20 - 8) * 0.25 = 3 seconds while they close.
constexpr int kStepNode = 8, kLastStepNode = 4;
constexpr float kShowDelay = 3.5f, kNodeInterval = 0.25f, kMarkerGlide = 0.2f, kPrizeAt = 5, kBackAt = 12.5f,
                kConfettiLinger = 1;
constexpr float kMusicVolume = 0.5f, kMusicFade = 2;
constexpr float kPopVolume = 0.8f, kPitchPerLevel = 0.2f, kPrizePoofScale = 250, kBravoPrizeVolume = 0.7f;
struct PrizeShow {
    float at;
    const char* picture;
};
constexpr std::array<PrizeShow, 3> kPrizeShows{
    {{5.5f, "pCassy"}, {8.5f, "puppybordercolli"}, {12, "pshibainu"}}};

void tutorialStep(int step) {
    if (StartTutorial* tutorial = StartTutorial::current()) tutorial->tutorialPositions(step);
}

// The pitch follows the level, so the pops climb as the nodes open and fall as they close: level 2
// gives 0.4, level 10 gives 2, level 20 gives 4.
void popSound(int level) {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->playOneShotWithPitchSfx("popOutNiceTwo", kPopVolume,
                                        static_cast<float>(level) * kPitchPerLevel);
}
} // namespace

void newLevelCheck::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("stampReachedLevel20", stampReachedLevel20);
    needs.need("container", container);
    needs.need("backMemImg", backMemImg);
    needs.need("confettiSfx", confettiSfx);
    needs.need("CanvasAnimator", CanvasAnimator);
    needs.need("dogPosition", dogPosition);
    needs.need("musicSfX", musicSfX);
    needs.need("handShowClick", handShowClick);
    needs.need("finalPrize", finalPrize);
    for (const engine::Ref<nodeLogic>& level : levels)
        needs.need("levels", level);
}

void newLevelCheck::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    const int level = info ? info->currentLevelGet() : 1;
    stampReachedLevel20->setActive(level >= nodeLogicNewLevel::finalLevel);
    if (rewardsTutorial::running()) {
        startTutorialMemoriesA();
        return;
    }
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried || !carried->haveNewMemoryGet()) return;
    musicSfX->stop();
    invokeRepeating(kMusicTimer, 0, kMusicCheckPeriod, [this] { checkIfStopedMusicNewLevel(); });
    invokeRepeating(kHandTimer, 0, kHandPeriod, [this] { clickOnBtn(); });
    invoke("startNewLevelLogic", kCelebrationDelay, [this] { startNewLevelLogic(); });
}

// Level 2 is index 0 and level 19 is index 17. Level 20 fails the range test but still lands on
// index 18, the same as 20 - 2.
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
    // Tested before the lookup, because getNodeLogic() would answer 0 or 21 with the last node,
    // which would then be clicked.
    if (level < 2 || level > nodeCount) return;
    getNodeLogic(level)->onNodeClick();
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
    // Kept outside the test for the effects object, so the last node is still clicked when no
    // sound or text can be shown.
    invoke("onLevelClickFinalDelayed", kFinalTapDelay, [this] { onLevelClickFinalDelayed(); });
    if (global)
        if (engine::GameObject* prize = world().find("finalPrize"))
            global->showHandHelperIn(nullptr, prize, false, 0, false, true, 0.55f, -0.45f);
}

void newLevelCheck::onLevelClickFinalDelayed() {
    levels[nodeCount - 1]->onNodeClick();
}

// Polled until the background music is silent, then starts the celebration music once. A missing
// effects object or source counts as silent; musicPlayed_ keeps a later call from starting it
// again.
void newLevelCheck::checkIfStopedMusicNewLevel() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    audioManipulator* music = global ? global->audioManipulatorS.get() : nullptr;
    if (musicPlayed_ || (music && music->audioSourceMusic && music->audioSourceMusic->isPlaying())) return;
    musicPlayed_ = true;
    cancelInvoke(kMusicTimer);
    musicSfX->play();
}

void newLevelCheck::clickOnBtn() {
    handShowClick->setActive(true);
}

void newLevelCheck::delayConfettiOff() {
    confettiSfx->setActive(false);
}

void newLevelCheck::startTutorialMemoriesA() {
    container->setEnabled(false);
    if (auto* image = backMemImg->getComponent<engine::Image>()) image->setRaycastTarget(false);
    musicSfX->stop();
    for (const char* timer : {kMusicTimer, kHandTimer, "startNewLevelLogic"})
        cancelInvoke(timer);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) {
        global->setLoopingAudio(true);
        global->setAudioVolumeLerping(kMusicVolume, kMusicFade);
    }
    tutorialStep(kShowStep);
    invoke("tutorialMemoriesA", kShowDelay, [this] { tutorialMemoriesA(); });
}

// The prize is looked up before anything moves: without it the tutorial is told of the error and
// none of the show's timers are set.
void newLevelCheck::tutorialMemoriesA() {
    if (!world().find("finalPrize")) {
        if (StartTutorial* tutorial = StartTutorial::current()) tutorial->onEndTutorialError();
        return;
    }
    CanvasAnimator->setEnabled(true);
    moveMarkerTo(&levels[0]->gameObject(), 0);
    tutorialStep(kOpeningStep);
    startTutorialMemories();
}

// Registers the whole show at once, each delay counted from this call. Nodes open from 2 * 0.25 =
// 0.5 to 20 * 0.25 = 5 seconds, the prize is marked at 5, its pictures change from 5.5, and the
// way back starts at 12.5.
void newLevelCheck::startTutorialMemories() {
    for (int level = 2; level <= nodeLogicNewLevel::finalLevel; ++level)
        invoke("tutorialNodeOpens", static_cast<float>(level) * kNodeInterval, [this, level] {
            getNodeLogic(level)->showAnimationTutorial();
            popSound(level);
            if (level < nodeLogicNewLevel::finalLevel)
                moveMarkerTo(&getNodeLogic(level + 1)->gameObject(), nodeLogic::markerRaise);
            if (level == kStepNode) tutorialStep(kNodesStep);
        });
    invoke("tutorialPrize", kPrizeAt, [this] {
        tutorialStep(kPrizeStep);
        moveMarkerTo(world().find("prizeCup"), 0);
    });
    // The lambda copies the entry, since it runs after the loop variable is gone. Comparing with
    // the first entry's time gives the bravo sound to that picture alone.
    for (const PrizeShow& show : kPrizeShows)
        invoke("tutorialPrizePicture", show.at,
               [this, show] { showPrizePicture(show.picture, show.at == kPrizeShows[0].at); });
    // Has to stay later than the last picture: with the default delay that one changes at 12 + 0.3
    // = 12.3 seconds, and its confetti goes off at 12.5 + 1 = 13.5.
    invoke("tutorialPrizeEnds", kBackAt, [this] {
        invoke("delayConfettiOff", kConfettiLinger, [this] { delayConfettiOff(); });
        if (auto* animator = finalPrize->getComponent<engine::Animator>()) animator->setTrigger("loop");
        goBackToNormal();
    });
}

// The poof and the animation are started at once, and the sprite is swapped delayPictureChangeTut
// seconds later. The timer holds its own copy of the picture's name.
void newLevelCheck::showPrizePicture(std::string picture, bool withBravo) {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global) {
        if (withBravo) global->playOneShotSfx("ftimebravo", kBravoPrizeVolume);
        global->showSfxEffectVoid(static_cast<int>(showSfxEffect::sfxID::magicPoof), &finalPrize->transform(),
                                  {kPrizePoofScale, kPrizePoofScale, kPrizePoofScale},
                                  finalPrize->transform().position());
    }
    if (auto* animator = finalPrize->getComponent<engine::Animator>()) animator->setTrigger("newPet");
    invoke("delayPictureChangeTut", delayPictureChangeTut, [this, picture] {
        if (auto* image = finalPrize->getComponent<engine::Image>()) image->setSprite(picture);
        // Off and on again, so each new pet gets its own burst.
        confettiSfx->setActive(false);
        confettiSfx->setActive(true);
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->zaruScriptGet().zaruAnimySetTrigger("happy");
    });
}

// Closes the nodes from the last one down, leaving level 2 open with the marker sent to it. Level
// 21 would get (20 - 21) * 0.25 = -0.25 seconds, so the delay is clamped to 0, and it resolves to
// the last node as 20 does; level 3 closes at 17 * 0.25 = 4.25.
void newLevelCheck::goBackToNormal() {
    for (int level = nodeLogicNewLevel::finalLevel + 1; level >= 3; --level)
        invoke("tutorialNodeCloses",
               std::max(0.0f, static_cast<float>(nodeLogicNewLevel::finalLevel - level) * kNodeInterval),
               [this, level] {
                   getNodeLogic(level)->setImgNodeLocked();
                   popSound(level);
                   moveMarkerTo(&getNodeLogic(level - 1)->gameObject(), nodeLogic::markerRaise);
                   if (level == kStepNode) tutorialStep(kClosingStep);
                   // This is the step at which nodeLogic::onNodeClick() accepts a tap; it is sent
                   // at 4 seconds, a quarter second before the last closing.
                   if (level == kLastStepNode) tutorialStep(kTapStep);
               });
    if (engine::GameObject* canvas = world().find("Canvas"))
        if (auto* animator = canvas->getComponent<engine::Animator>()) animator->setTrigger("normal");
}

void newLevelCheck::moveMarkerTo(engine::GameObject* target, float raise) {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global && target)
        global->goToThisPositionWithWorldOffset(dogPosition.get(), target, 0, raise, kMarkerGlide);
}

} // namespace paw
