/*
 * Runs the end panel of a vehicle level. Enabling the panel reads the run's distance and time,
 * works out the stars and banks the coins, then branches on hasRechedEnd. A finished run gets the
 * full share of XP, its stars and a timed chain of coin line, ad question and buttons; a failed
 * run gets XP for the newly covered part of the course and a try-again line. The star count, the
 * share already paid and the life count are fields, so they carry over when the panel closes for
 * an extra life and opens again.
 */
#include "game/vehicle/end/EndLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/vehicle/CameraController1.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/OnCreateWalkGame.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "game/vehicle/end/ReachedEndLogic.hpp"

#include <string_view>

namespace paw {

namespace {
constexpr std::string_view kLevelScene = "WalkGameLevel";
constexpr int kLevels = 9;
constexpr int kVehicleGameXp = 6;
constexpr float kStarsAfter = 3;
constexpr float kFinishVolume = 0.5f;
constexpr float kCancelAfter = 0.35f;
// No extra life after the buttons came in.
constexpr int kNoMoreLives = 100;
constexpr engine::Vector3 kXpAt{0, 95, 0};
constexpr engine::Vector3 kRestartAside{220, -42.8f, 0};
constexpr std::string_view kPlayWithYourPet = "playwithyourpetch";
constexpr std::string_view kWalkPet = "walkpet";

void write(const engine::Ref<engine::Text>& text, std::string_view value) {
    if (text) text->setText(std::string(value));
}
} // namespace

// Takes the level from the last character of the scene name, so just one digit fits:
// "WalkGameLevel7" gives 7, while "WalkGameLevel", "WalkGameLevel0" and "WalkGameLevel12" fall
// back to 1.
int EndLogic::levelSceneGet() const {
    const std::string& scene = world().activeSceneName();
    if (scene.size() == kLevelScene.size() + 1 && scene.starts_with(kLevelScene)) {
        const int n = scene.back() - '0';
        if (n >= 1 && n <= kLevels) return n;
    }
    return 1;
}

void EndLogic::showRunResult() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    language = hub->returnLanguage();
    hub->saveSharedPrefInt(kWalkPet);
    const OnCreateWalkGame* setUp = world().findObjectOfType<OnCreateWalkGame>();
    const float time = Player_Wheel_Motor_V2::TimeFromStart;
    const float threeStars = setUp ? setUp->timeFor3stars : 0;
    if (hub->languagechangeclass)
        write(coinsGotText, hub->languagechangeclass->youGotThisMuchCoins(language));
    const DefaultVehicleValues* values = DefaultVehicleValues::Instance();
    // Written before onEnable calls addCoinsPickedSingleValue, so the line shows the count as it
    // stood ahead of that call.
    write(textIntCoins, std::to_string(values ? values->coinsPicked : 0));
    // A run in the three-star time gets three, one within the allowance two; else the count stays.
    if (time <= threeStars * factorTimePrize) giveThisManyStars = 2;
    // Comes after the looser test so that it can raise the 2 to 3. With a three-star time of 50
    // and the factor 1.2, a run of 48 gets 3, one of 58 gets 2, and one of 65 keeps the count it
    // had, 1 at first.
    if (time <= threeStars) giveThisManyStars = 3;
}

void EndLogic::onEnable() {
    // The four delays are derived from timeXpDelay on each enabling, so changing that one value
    // shifts the whole sequence. The default 2.5 gives 2.95, 3.5, 6.1 and 6.5, which puts the ad
    // question 0.4 ahead of the buttons.
    confettiDelay = timeXpDelay + 0.45f;
    setStartStarsDelay = timeXpDelay + 1;
    watchAdDelay = timeXpDelay + 3.6f;
    buttonsDelay = timeXpDelay + 4;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    hub->saveSharedPrefInt(kPlayWithYourPet);
    if (BetweenScenesSave* between = BetweenScenesSave::Instance()) between->decrementStatsInMiniGames(1);
    walkedThisMuch = Player_Wheel_Motor_V2::walkedThisMuch;
    showRunResult();
    if (DefaultVehicleValues* values = DefaultVehicleValues::Instance()) values->addCoinsPickedSingleValue();

    if (hasRechedEnd) {
        objectSwitch::fire(panelAnimator, "EndYes");
        // The first-finish XP needs both the level's first finish and a flag not yet used up.
        // Clearing the flag makes a later enabling in the same scene pay the ordinary amount.
        const bool first = firstCompletion && onlyOnceGiveFullXp;
        if (first) onlyOnceGiveFullXp = false;
        giveRewardXp(1, first);
        invoke("starAnimation", kStarsAfter, [this] { starAnimation(); });
        scheduleFinishedSteps();
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->playOneShotSfx(sfx::positiveA, kFinishVolume);
        return;
    }
    objectSwitch::fire(panelAnimator, "EndNo");
    const OnCreateWalkGame* setUp = world().findObjectOfType<OnCreateWalkGame>();
    const float length = setUp ? setUp->levelLength : 0;
    // Pays just for ground beyond the share already paid. Walking 60 of 100 pays 0.6; reaching 80
    // after an extra life pays about 0.2 more. Getting no further gives 0 or less, which
    // giveRewardXp turns away, as it does the 0 used when the length is unknown.
    giveRewardXp(length > 0 ? static_cast<float>(walkedThisMuch) / length - percentageCompletedB : 0, false);
    if (buttonRestart && buttonRestart->childCount() > 0)
        if (auto* animator = buttonRestart->child(0).getComponent<engine::Animator>())
            animator->setTrigger("out");
    if (extraLifeCount >= extraLifeCap) objectSwitch::fire(panelAnimator, "lifeReward");
    anotherChance();
    invoke("delayedCallThree", timeXpDelay, [this] { delayedCallThree(); });
}

void EndLogic::scheduleFinishedSteps() {
    invoke("showCoinsFirst", timeXpDelay, [this] { showCoinsFirst(); });
    invoke("AskForWatchAdd", watchAdDelay, [this] { AskForWatchAdd(); });
    invoke("buttonsGoIn", buttonsDelay, [this] { buttonsGoIn(); });
}

void EndLogic::giveRewardXp(float share, bool firstTime) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (share <= 0 || !hub) return;
    const int full = hub->getXpBalance(kVehicleGameXp, 0, firstTime ? 1 : 0, levelSceneGet(), 0);
    // A full amount of 50 and a share of 0.6 give 30. A small share can round to 0, and then no
    // popup appears.
    xpAmountGet = engine::Mathf::roundToInt(share * static_cast<float>(full));
    if (xpAmountGet >= 1)
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->showLargeXp(xpAmountGet, kXpAt, xpScale, xpParent);
    // Added even when the amount rounded to 0, so the next failed run is measured from here.
    percentageCompletedB += share;
}

void EndLogic::starAnimation() {
    // The stored number is the level this finish opens, so one less is the level just run: 4 there
    // puts the stars on level 3.
    currentWalkGameLevel = ReachedEndLogic::currentGameWalkLevelIs - 1;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || giveThisManyStars < 1) return;
    // Each star number goes to the hub at once and only the showing of stars two and three waits,
    // so closing the panel during the animation does not cost a star.
    hub->setLevelStarNumber(currentWalkGameLevel, 1);
    objectSwitch::show(Star1);
    if (giveThisManyStars < 2) return;
    hub->setLevelStarNumber(currentWalkGameLevel, 2);
    invoke("star2in", delay1, [this] { objectSwitch::show(Star2); });
    if (giveThisManyStars < 3) return;
    hub->setLevelStarNumber(currentWalkGameLevel, 3);
    invoke("star3in", delay2, [this] { objectSwitch::show(Star3); });
}

void EndLogic::showXpDoubleOnAds() {
    // Dropping a pending popup first keeps repeated calls within the delay from showing several.
    // The amount is the one giveRewardXp worked out last.
    cancelInvoke("delayedDoubleXp");
    invoke("delayedDoubleXp", doubleXpDelay, [this] {
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->showLargeXp(xpAmountGet, kXpAt, xpScale, xpParent);
    });
}

void EndLogic::afterInterstitalEndUi() {
    // Refreshes texts and stars after an ad without calling addCoinsPickedSingleValue or
    // giveRewardXp, which would pay the same run twice.
    showRunResult();
    if (hasRechedEnd) {
        invoke("starAnimation", setStartStarsDelay, [this] { starAnimation(); });
        scheduleFinishedSteps();
        return;
    }
    if (textIntCoins) textIntCoins->gameObject().setActive(false);
    anotherChance();
}

void EndLogic::AfterRewardsAnimationChange(int pos) {
    if (hasRechedEnd) {
        if (pos == doubleReward) objectSwitch::fire(panelAnimator, "doubleRewardEND");
        return;
    }
    if (pos == extraLife) {
        // Raised before the panel closes, so the next failed opening compares the new count with
        // the cap.
        ++extraLifeCount;
        if (levelCamera) levelCamera->newlifeAfterAdsRotateBack();
        gameObject().setActive(false);
    } else if (pos == doubleReward) {
        // With the default cap of 1, a count of 0 still has a life to offer and fires
        // doubleRewardMID; a count of 1 fires justRestart.
        objectSwitch::fire(panelAnimator, extraLifeCount < extraLifeCap ? "doubleRewardMID" : "justRestart");
    }
}

void EndLogic::buttonsGoIn() {
    extraLifeCount = kNoMoreLives;
    if (buttonRestart) buttonRestart->transform().setLocalPosition(kRestartAside);
    objectSwitch::show(startNextLevel);
    objectSwitch::fireOn(startNextLevel, "in");
    objectSwitch::fire(panelAnimator, "lifeReward");
}

void EndLogic::anotherChance() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Uses the language that showRunResult stored, so that has to run first, as it does in both
    // callers here.
    if (hub && hub->languageClassExtra)
        showUIonEndCall(std::string(hub->languageClassExtra->walkTryAgainNextTime(language)));
}

void EndLogic::AskForWatchAdd() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languagechangeclass)
        showUIonEndCall(std::string(hub->languagechangeclass->doYouWantToDoubleCoins(language)));
}

void EndLogic::showCoinsFirst() {
    if (textIntCoins) textIntCoins->gameObject().setActive(true);
}

void EndLogic::showUIonEndCall(const std::string& line) {
    write(lineText, line);
}

void EndLogic::cancelAllInvokes() {
    // Drops two steps, and only after 0.35, so one that falls due sooner still runs. The star and
    // coin steps stay scheduled.
    invoke("cancelAllInvokes", kCancelAfter, [this] {
        cancelInvoke("AskForWatchAdd");
        cancelInvoke("buttonsGoIn");
    });
}

void EndLogic::delayedCallThree() {
    objectSwitch::show(threeOptions);
}

} // namespace paw
