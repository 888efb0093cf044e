/*
 * Adds XP to a pet's total and draws that total as a level bar. The public grants work out an
 * amount and hand it to gainXp, which stores the new total, moves the bar, starts the counter and,
 * when the level changed, calls onNewLevelDo. refreshXpBar gives nothing and only redraws from the
 * hub's total. Thresholds, totals, language and pet name come from the ReturnInfo hub, and without
 * it no grant is made.
 */
#include "game/care/progress/ProgressBar.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/xpLogicGive.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/device/Clock.hpp"
#include "platform/window/RichText.hpp"

#include <array>

namespace paw {

namespace {
// A level added here needs an entry in kFeatureCards of ProgressBarSequence.cpp too, or its card
// gets an empty picture name.
constexpr std::array<int, 5> kFeatureLevels{4, 7, 10, 14, 18};
constexpr int kDeveloperLevelUpXp = 25000;
constexpr int kTutorialPosition = ProgressBar::tutorialCheckpoint;
constexpr std::string_view kBoneCatDaily = "BoneCatDaily"; // + breed + "ind_" + toy, save file
constexpr int kToyRewardShare = 29;                        // reward id: the toy's share of the level reward
constexpr std::string_view kTutorialPositionKey = "tutorialPosition";

ReturnInfo* hub() {
    return ReturnInfo::Instance();
}
} // namespace

std::string ProgressBar::petPicture() {
    return ReturnInfo::getBreed == breeds::borderCollie ? "pbordercolli" : "pshibainu";
}

// levelProgress, randomEvents and rewardRandomWindow are not listed because they are optional:
// they are tested before use.
void ProgressBar::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("switchHousesLogicS", switchHousesLogicS);
    needs.need("petStatsRpg_NOFF", petStatsRpg_NOFF);
    needs.need("SomethingNew", SomethingNew);
    needs.need("levelIntText", levelIntText);
    needs.need("levelText", levelText);
    needs.need("petImg", petImg);
    needs.need("xplogicGive", xplogicGive);
    needs.need("XpObjectActivate", XpObjectActivate);
}

void ProgressBar::start() {
    petImg->setSprite(petPicture());
    refreshXpBar();
}

int ProgressBar::getCurrentLevel() {
    return hub() ? hub()->currentLevelGet() : 1;
}

int ProgressBar::getLevelXpCap(int level) {
    return hub() ? hub()->getlvlset(level) : 0;
}

// Needs an exact match: 7 gives true and 8 gives false, so a gain that jumps from level 6 to 8
// shows no card for 7.
bool ProgressBar::isNewFeatureUnlocked(int newLevel) {
    for (int level : kFeatureLevels)
        if (level == newLevel) return true;
    return false;
}

// The slider covers the current level alone, not the whole total. If a level started at 100 XP and
// the next at 250, a total of 130 would give a maximum of 150 and a value of 30.
void ProgressBar::drawBar(int totalXp) {
    if (!hub()) return;
    const int level = hub()->getcurrentlevel(totalXp);
    currentLevel = level;
    levelIntText->setText(std::to_string(level));
    if (levelProgress) {
        levelProgress->setMinValue(0);
        levelProgress->setMaxValue(static_cast<float>(levelSpan(level)));
        levelProgress->setValue(static_cast<float>(totalXp - getLevelXpCap(level)));
    }
    drawLevelLine(level, dogName);
}

std::string ProgressBar::levelLine(int level, std::string_view name, std::string_view language) {
    ReturnInfo* info = hub();
    const std::string phrase = info && info->languagechangeclass
                                   ? std::string(info->languagechangeclass->infosettext(level, language))
                                   : std::string();
    // The player types the name, so it is escaped to keep its characters from being read as text
    // markup.
    return platform::RichText::escape(name) + " " + phrase;
}

int ProgressBar::levelSpan(int level) {
    return hub() ? hub()->getlvlset(level + 1) - hub()->getlvlset(level) : 0;
}

void ProgressBar::drawLevelLine(int level, std::string_view name) {
    levelText->setText(levelLine(level, name, getLanguage));
}

void ProgressBar::bounce() {
    if (auto* animator =
            levelProgress ? levelProgress->gameObject().getComponent<engine::Animator>() : nullptr)
        animator->setTrigger("bounce");
}

void ProgressBar::refreshXpBar() {
    if (!hub()) return;
    const float before = levelProgress ? levelProgress->value() : 0;
    // Language and name are fetched before drawBar, because the level line it draws is built from
    // these two fields.
    getLanguage = hub()->returnLanguage();
    dogName = hub()->returnBreedName();
    drawBar(hub()->getCurrentXpInt());
    if (levelProgress && levelProgress->value() != before) bounce();
}

// Draws the name at once without handing it to the hub; the next refreshXpBar or gainXp replaces
// it with the hub's own.
void ProgressBar::setNameForced(const std::string& name) {
    dogName = name;
    drawLevelLine(getCurrentLevel(), name);
}

void ProgressBar::gainXp(int xpAmount, Gain kind, bool tutorialCheckpointOnLevel) {
    ReturnInfo* info = hub();
    if (!info) return;
    if (XpObjectActivate) {
        XpObjectActivate->setActive(false);
        XpObjectActivate->setActive(true);
    }
    const int before = info->getCurrentXpInt();
    const int levelBefore = info->getcurrentlevel(before);
    const int after = before + xpAmount;
    const int levelAfter = info->getcurrentlevel(after);
    info->setHasClaimedRewardForLevel(levelBefore + 1);
    // The total is stored before the level-up starts, because newLevelDoAnimations asks the hub
    // for the level instead of taking it from here.
    ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), after);
    // The needs are kept with every gain, so a restart right after it finds both.
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->saveStatsPet();

    bounce();
    currentLevel = levelAfter;
    levelIntText->setText(std::to_string(levelAfter));
    if (levelProgress) {
        levelProgress->setMaxValue(static_cast<float>(levelSpan(levelAfter)));
        // The daily gain computes its place in the new level, while an ordinary one adds to what
        // the slider shows. With a level starting at 100 and a total going from 95 to 105, the
        // daily gain shows 5 and the ordinary one is set to 0 further down.
        levelProgress->setValue(kind == Gain::daily ? static_cast<float>(after - getLevelXpCap(levelAfter))
                                                    : levelProgress->value() + static_cast<float>(xpAmount));
    }
    dogName = info->returnBreedName();
    drawLevelLine(levelAfter, dogName);

    if (levelAfter == levelBefore) {
        XpObjectActivate->setActive(true);
        xplogicGive->lerpToPosition(xpAmount);
        return;
    }
    xplogicGive->lerpToPosition(xpAmount);
    if (kind == Gain::added && levelProgress) levelProgress->setValue(0);
    onNewLevelDo(levelAfter);
    // Reached only when the level changed; developer grants pass false and so leave the stored
    // tutorial position alone.
    if (tutorialCheckpointOnLevel && DogPlayLogic::tutorialRunning)
        ReturnInfo::E3saveInt(kTutorialPositionKey, kTutorialPosition);
}

void ProgressBar::addToProgress(int xpAmount) {
    gainXp(xpAmount, Gain::added, true);
}

void ProgressBar::addToProgressRewardDaily() {
    if (!hub()) return;
    gainXp(hub()->returnDailyReward(hub()->currentLevelGet()), Gain::daily, true);
}

void ProgressBar::addToProgressCatOrBoneFeature(int boneCat) {
    ReturnInfo* info = hub();
    if (!info) return;
    const std::string today = std::to_string(device::clock().localDayOfYear());
    const std::string key =
        keys::forBreed(kBoneCatDaily, ReturnInfo::getBreed) + "ind_" + std::to_string(boneCat);
    // The key holds the last day paid for this breed and toy. It is written before the XP is
    // given, so a second call that day stops here.
    if (device::saveFile().loadString(key) == today) return;
    device::saveFile().saveString(key, today);
    // Integer division drops the remainder: a reward of 100 with a divisor of 30 would give 3.
    addToProgress(info->returnDailyReward(info->currentLevelGet()) /
                  info->rewardCoinsAmountGet(kToyRewardShare));
}

void ProgressBar::testLevelUpTo18() {
    // The amount is added to the total already held, so the level reached depends on where the pet
    // stands. A jump over several levels runs one sequence, for the last of them.
    gainXp(kDeveloperLevelUpXp, Gain::added, false);
}

void ProgressBar::addToProgressRewardTest_A() {
    gainXp(1, Gain::added, false);
}

void ProgressBar::testLevelUpDaily() {
    if (!hub()) return;
    gainXp(hub()->returnDailyReward(hub()->currentLevelGet()), Gain::daily, false);
}

bool ProgressBar::randomEventShown() const {
    return (randomEvents && randomEvents->randomEventRunning) ||
           (rewardRandomWindow && rewardRandomWindow->activeInHierarchy());
}

} // namespace paw
