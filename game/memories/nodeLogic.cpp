/*
 * Drives one node of a map: on start it caches the player's level and language and works out
 * whether it is locked, and on a click it records the choice and opens the choice box or shows the
 * locked message. The record is the nodeclicked value, which the nodes share. Because `locked` is
 * true until start() has run, an earlier click counts as locked. The static functions handle saved
 * progress and need no node.
 */
#include "game/memories/nodeLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/behaviours/sound/showSfxEffect.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/minigames/BoxChoiceOutLogic.hpp"
#include "game/rewards/RewardsTutorial.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
constexpr std::string_view kMaxLevelMatchy = "maxLevelMatchy", kNodeMatchy = "nodeMatchy";
constexpr std::string_view kUnlockedSprite = "nodeunlock";
constexpr engine::Color kLockedTint{0.435f, 0.435f, 0.435f, 1};
constexpr int kTutorialTapStep = 74;
constexpr float kPoofScale = 40, kPoofVolume = 0.2f;
} // namespace

void nodeLogic::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    currentLevel = info ? info->currentLevelGet() : 1;
    getLanguage = info ? info->returnLanguage() : std::string();
    lockUnlockNode();
    if (!isMatchyGame && dogPosition && currentLevel == NodeNumber + 1)
        dogPosition->transform().setPosition(transform().position() + engine::Vector3{0, markerRaise, 0});
}

// On the memories map level 5 gives 5 - 1 = 4, so nodes 1 to 4 are open. In the match game a node
// opens by player level or by match progress, whichever reaches its number.
void nodeLogic::lockUnlockNode() {
    if (!isMatchyGame) {
        locked = currentLevel - 1 < NodeNumber;
        if (!locked) showLock(false);
        return;
    }
    locked = !(currentLevel >= NodeNumber || matchyMaxLevelUnlockedInt() >= NodeNumber);
    auto* image = getComponent<engine::Image>();
    if (!locked) {
        if (startAnimOnUnlock) {
            if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("unlocked");
        } else if (image) {
            image->setSprite(std::string(kUnlockedSprite));
        }
    } else if (startAnimOnUnlock && image) {
        image->setColor(kLockedTint);
    }
}

// The lock picture is found by position, as the child at index 1, so the order of the node's
// children matters.
void nodeLogic::showLock(bool on) {
    if (engine::Transform* lock = transform().getChild(1)) lock->gameObject().setActive(on);
}

// Only the picture changes; `locked` keeps the value from start(), so the show does not really
// open the node.
void nodeLogic::showAnimationTutorial() {
    poof();
    showLock(false);
}

void nodeLogic::setImgNodeLocked() {
    poof();
    showLock(true);
}

void nodeLogic::poof() {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->showSfxEffectVoidVolume(static_cast<int>(showSfxEffect::sfxID::magicPoof), &transform(),
                                        {kPoofScale, kPoofScale, kPoofScale}, transform().position(),
                                        kPoofVolume);
}

void nodeLogic::onNodeClick() {
    if (clickSound) clickSound->play();
    if (rewardsTutorial::running()) {
        // Only this step takes a tap, and it records memory 1 whichever of the two nodes was
        // tapped.
        if ((NodeNumber == 1 || NodeNumber == currentLevelNode) &&
            rewardsTutorial::runningAt({kTutorialTapStep})) {
            rewardsTutorial::get()->tutorialPositions(kTutorialTapStep + 1);
            nodeclicked = 1;
            openChoiceBox();
        }
        return;
    }
    nodeclicked = NodeNumber;
    bool open = !locked;
    // This node ignores the lock and stands for the newest memory: at level 12 it records 11.
    if (NodeNumber == currentLevelNode) {
        nodeclicked = currentLevel - 1;
        open = true;
    }
    if (!open) {
        if (lockedNodeText) {
            ReturnInfo* info = ReturnInfo::Instance();
            if (LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr)
                lockedNodeText->setText(std::string(texts->memoriesreachlvl(getLanguage)));
            lockedNodeText->gameObject().setActive(true);
        }
        return;
    }
    openChoiceBox();
}

void nodeLogic::openChoiceBox() {
    if (!choicePopOut) return;
    if (isMatchyGame) {
        choicePopOut->setActive(true);
    } else if (auto* box = choicePopOut->getComponent<BoxChoiceOutLogic>()) {
        box->activateOverTime();
    }
}

// Integer division turns every ten points of the saved value into a level: 0 to 9 gives 1, 25
// gives 3.
int nodeLogic::matchyMaxLevelUnlockedInt() {
    return ReturnInfo::E3getInt(kMaxLevelMatchy, 0) / 10 + 1;
}

std::string nodeLogic::GetLevelKey(int number) {
    return CloudGet::GetLevelKey(number);
}

int nodeLogic::LoadLevelStarsCount(int level) {
    return ReturnInfo::E3getInt(GetLevelKey(level), 0);
}

void nodeLogic::SaveLevelStarsCount(int level, int starsCount) {
    ReturnInfo::E3saveInt(GetLevelKey(level), starsCount);
}

// A level with nothing saved loads as 0 stars and so counts as locked.
bool nodeLogic::getIsLevelUnlocked(int level) {
    return LoadLevelStarsCount(level) > 0;
}

void nodeLogic::unlockNode(int levelUnlock) {
    ReturnInfo::E3saveInt(kNodeMatchy, levelUnlock);
}

} // namespace paw
