/*
 * Shows a popup for each finished daily task and runs the two reward windows, one for all bonus
 * tasks and one for full stats. Finished tasks enter completedWaiter, which spaces their popups
 * out. Both rewards share one window: showWindow() stores windowID, and the claim button uses it
 * to choose between paying coins and adding XP. A flag saved by breed marks each claim. The popups
 * and windows share a single fireworks object, whose hide timer restarts with every burst.
 */
#include "game/rewards/AchievementsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Log.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <algorithm>

namespace paw {

namespace {

constexpr int kBonusRewardId = 2;      // coins of the all-done reward
// Passed to rewardCoinsAmountGet() like a coin reward, but fullStatsXp() reads the answer as a
// percentage.
constexpr int kFullStatsPercentId = 5; // per cent of a level's XP
constexpr int kFullStatsFlatFrom = 20; // level from which the reward is a flat amount
constexpr int kFullStatsFlatXp = 100;
constexpr float kHandDelay = 0.5f;

// Searches the current scene at each call instead of keeping a pointer, since this component stays
// while scenes change. Null when the object or its component is not there.
template <class T> T* found(engine::World& world, std::string_view name) {
    engine::GameObject* object = world.find(name);
    return object ? object->getComponent<T>() : nullptr;
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setSprite(const engine::Ref<engine::Image>& image, std::string sprite) {
    if (image) image->setSprite(std::move(sprite));
}

std::string language() {
    return ReturnInfo::getLanguageInfo;
}

} // namespace

// Queues a popup behind those still waiting. Three tasks finished at the same moment appear after
// 2.5, 5 and 7.5 seconds. A position leaves the queue once its popup has been shown, and can then
// be queued again.
void AchievementsLogic::onToDoListChange(int position, int kind) {
    // Activities and bonus tasks share the list, so a need and a task of one number pop once.
    if (std::find(completedWaiter.begin(), completedWaiter.end(), position) != completedWaiter.end()) return;
    completedWaiter.push_back(position);
    timeSet = popupStep * static_cast<float>(completedWaiter.size());
    startSequence(showDonePopup(position, kind, timeSet));
}

// Kind 1 takes the picture from the main tasks, any other kind from the bonus tasks. Size and
// place are set at showing time, so a screen turned during the wait is respected; without
// ReturnInfo the narrow layout is used.
engine::Sequence AchievementsLogic::showDonePopup(int position, int kind, float delay) {
    co_await engine::wait(delay);
    setSprite(imageDaily, kind == 1 ? ReturnInfo::getMainDailyImgPath(position)
                                    : ReturnInfo::getBonusDailyImgPath(position));
    if (DailyDoneChange_NOFF) {
        ReturnInfo* info = ReturnInfo::Instance();
        const bool wide = info && info->getOrientation();
        if (auto* rect = DailyDoneChange_NOFF->rectTransform())
            rect->setAnchoredPosition(wide ? engine::Vector2{420, 270} : engine::Vector2{300, 100});
        const float scale = wide ? 0.8f : 0.6f;
        DailyDoneChange_NOFF->transform().setLocalScale({scale, scale, scale});
        // Switching off first makes the next line a real activation even when the previous popup
        // is still on screen.
        DailyDoneChange_NOFF->setActive(false);
        DailyDoneChange_NOFF->setActive(true);
        playFireworks(*DailyDoneChange_NOFF, true);
    }
    // Searched again after the wait, because other popups may have changed the vector and start()
    // may have cleared it.
    auto it = std::find(completedWaiter.begin(), completedWaiter.end(), position);
    if (it != completedWaiter.end()) completedWaiter.erase(it);
}

// Takes a percentage of the XP between this level and the next, rounded. A span of 250 at 10 per
// cent would give 25. From level 20 on, or without ReturnInfo, the result is 100, so the highest
// step asked for is that of level 20.
int AchievementsLogic::fullStatsXp(int level) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info || level >= kFullStatsFlatFrom) return kFullStatsFlatXp;
    const float span = static_cast<float>(info->getlvlset(level + 1) - info->getlvlset(level));
    return engine::Mathf::roundToInt(span / 100.0f *
                                     static_cast<float>(info->rewardCoinsAmountGet(kFullStatsPercentId, 0)));
}

// Opens the shared window. The text line is hidden until a claim fills it through showText(), and
// the hand pointing at the claim button follows half a second later.
void AchievementsLogic::showWindow(std::string_view picture, int id) {
    setSprite(rewardImg, std::string(picture));
    windowID = id;
    if (rewardBonusWindow_NOFF) rewardBonusWindow_NOFF->setActive(true);
    if (text_NOFF) text_NOFF->setActive(false);
    showFireworksCenter();
    invoke("showClickClaimHandHelper", kHandDelay, [this] { showClickClaimHandHelper(); });
}

void AchievementsLogic::giveRewardFullStats() {
    ReturnInfo* info = ReturnInfo::Instance();
    showWindow("xp1", 2);
    if (info && info->languageClassExtra)
        setText(mainBonusTxt, std::string(info->languageClassExtra->fullStatsTextWindow(language())));
    // Kept in the field because the claim pays this number and does not work it out again.
    calculatedXpGive = fullStatsXp(info ? info->currentLevelGet() : 1);
    setText(coinAmountTxt, std::to_string(calculatedXpGive) + "x");
}

// Relies on the windowID stored when the window was opened.
void AchievementsLogic::OnclickClaimWindowDailyBonusOrFullStats() {
    if (windowID == 1)
        onClaimDailyBonusDo();
    else
        onClaimGiveRewardFullStats();
}

// Adds the XP that giveRewardFullStats() stored.
void AchievementsLogic::onClaimGiveRewardFullStats() {
    // The claim is recorded with its XP only: a scene without the level bar keeps it open.
    if (auto* bar = found<ProgressBar>(world(), sceneObjects::LevelSystem)) {
        ReturnInfo::E3saveInt(keys::forBreed(keys::fullStats, ReturnInfo::getBreed), 1);
        bar->addToProgress(calculatedXpGive);
    } else {
        spdlog::warn(
            "AchievementsLogic.onClaimGiveRewardFullStats: no level bar here; the reward stays open");
    }
    // From here on the steps run with or without a level bar, so the window gets its closing
    // trigger in both cases.
    if (ReturnInfo* info = ReturnInfo::Instance(); info && info->languagechangeclass)
        showText(std::string(info->languagechangeclass->Bravo(language())));
    if (rewardBonusWindow_NOFF)
        if (auto* animator = rewardBonusWindow_NOFF->getComponent<engine::Animator>())
            animator->setTrigger("out");
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
}

void AchievementsLogic::onDailyBonusChange() {
    if (auto* talk = found<DogReactsToTalk>(world(), "DogReactsToTalk")) talk->onDailyBonusDoneCall();
}

// Announces the coins but pays nothing; onClaimDailyBonusDo() reads the amount again under the
// same reward id.
void AchievementsLogic::onDailyBonusCompletedAll() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (info && info->languageClassExtra)
        setText(mainBonusTxt, std::string(info->languageClassExtra->greatCareOfYourPet(language())));
    setText(coinAmountTxt, std::to_string(info ? info->rewardCoinsAmountGet(kBonusRewardId, 0) : 0) + "x");
    showWindow("Items/coin2", 1);
}

// Pays the coins and then saves the claimed flag for the current breed. Without ReturnInfo it
// leaves before any change, so the reward can still be claimed.
void AchievementsLogic::onClaimDailyBonusDo() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    const std::string claimed = keys::forBreed(keys::dailyBonus, ReturnInfo::getBreed);
    // A second press of the claim button must not pay the day's reward again.
    if (ReturnInfo::E3getInt(claimed, 0) != 0) return;
    setSprite(rewardImg, "Items/coin2");
    if (dailyCompleted_NOFF) dailyCompleted_NOFF->setActive(true);
    const int coins = info->rewardCoinsAmountGet(kBonusRewardId, 0);
    info->coinHandler("+", coins);
    ReturnInfo::E3saveInt(claimed, 1);
    if (auto* counter = found<coinAnimateGetCoinsLogic>(world(), effectNames::coinCounter))
        counter->lerpToPosition(coins);
    if (info->languagechangeclass) showText(std::string(info->languagechangeclass->Bravo(language())));
    showFireworksCenter();
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
}

// Runs from a delayed call, so the helper and the button are tested at that moment and not when
// the window opens.
void AchievementsLogic::showClickClaimHandHelper() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global && claimBtn)
        global->showHandHelperIn(rewardBonusWindow_NOFF.get(), &claimBtn->gameObject(), true, 0, false, false,
                                 0, 0);
}

void AchievementsLogic::showText(const std::string& text) {
    if (text_NOFF) text_NOFF->setActive(true);
    setText(textSet, text);
}

// Moves the shared fireworks to the given object and plays them there. With clearFirst, particles
// left from an earlier place vanish before the new burst.
void AchievementsLogic::playFireworks(engine::GameObject& at, bool clearFirst) {
    if (!fireworks && fireworksTemplate) fireworks = &world().instantiate(fireworksTemplate, &transform());
    if (!fireworks) return;
    fireworks->transform().setPosition(at.transform().position());
    fireworks->setActive(true);
    if (auto* particles = fireworks->getComponent<engine::ParticleSystem>()) {
        if (clearFirst) particles->clear();
        particles->play();
    }
    // Drops the timer of an earlier burst. With bursts at 0 and 1.5 seconds, the old timer would
    // hide the second one at 2 seconds; restarted, it hides at 3.5.
    cancelInvoke("hideFireworks");
    invoke("hideFireworks", fireworksSeconds, [this] {
        if (fireworks) fireworks->setActive(false);
    });
}

// Leaves particles already in the air, unlike the other two entry points below.
void AchievementsLogic::showFireworksCenter() {
    if (centerPosition) playFireworks(*centerPosition, false);
}

void AchievementsLogic::showFireworksAt(engine::GameObject& screenObject) {
    playFireworks(screenObject, true);
}

// Plays at once; any delay is up to the caller.
void AchievementsLogic::delayedShowFireworks() {
    if (DailyDoneChange_NOFF) playFireworks(*DailyDoneChange_NOFF, true);
}

} // namespace paw
