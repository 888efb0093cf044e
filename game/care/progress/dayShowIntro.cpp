/*
 * Fills the day card in one of two ways. showDayIntro compares the stored level-up day with today
 * and shows either the running day with its memory title or the completed day, while
 * showCompletedDayNewLevel shows the completed day without comparing. Both write through showDay,
 * and a completed day gets its heart picture later through a timed call.
 */
#include "game/care/progress/dayShowIntro.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/device/Clock.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr int kDayLine = 11;
constexpr std::string_view kHeartSprite = "heartDoodleFull";

void playSound(std::string_view clip, float volume) {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx(clip, volume);
}

int currentLevel() {
    ReturnInfo* info = ReturnInfo::Instance();
    return info ? info->currentLevelGet() : 1;
}

std::string completedText(std::string_view language) {
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageClassExtra* extra = info ? info->languageClassExtra.get() : nullptr;
    return extra ? std::string(extra->completedTranslate(language)) : std::string();
}

void trigger(const engine::Ref<engine::Animator>& animator, std::string_view name) {
    if (animator) animator->setTrigger(name);
}
} // namespace

void dayShowIntro::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dayNameTxt", dayNameTxt);
    needs.need("DayImg", DayImg);
}

// Both sounds are timed from the moment the card is enabled, whichever of the two show methods is
// called.
void dayShowIntro::onEnable() {
    invoke("delaySoundA", 0.75f, [] { playSound("popOutReallyNice", 0.6f); });
    invoke("delaySoundB", 6, [] { playSound("cloudPop", 0.4f); });
}

// At level 5 with saved day 100, today 100 gives day 4 and completed true, and today 101 gives day
// 5 and false. With no saved day (0) the level itself is returned. The previous day never falls
// below 1, so level 1 completed today still shows day 1.
int dayShowIntro::dayNumber(int level, int saved, int today, bool& completed) {
    const int previous = std::max(level - 1, 1);
    completed = saved != 0 && saved == today;
    // A level saved on a later day of the year was reached last year: the day it counts is over.
    if (completed || (saved >= today && today != 1)) return previous;
    return level;
}

void dayShowIntro::showDayIntro() {
    ReturnInfo* info = ReturnInfo::Instance();
    language = info ? info->returnLanguage() : std::string();
    const int level = currentLevel();
    const int saved = ReturnInfo::E3getInt(keys::forBreed(keys::daySavedNewLevel, ReturnInfo::getBreed), 0);
    bool completed = false;
    const int day = dayNumber(level, saved, device::clock().localDayOfYear(), completed);
    if (completed) {
        trigger(animy, "doneA");
        showDay(day, completedText(language));
        // The heart waits so that it replaces the picture while the "doneA" animation is under
        // way; the level-up card has its own delay.
        invoke("setImageHeart", heartDelayAtStart, [this] { setImageHeart(); });
        return;
    }
    trigger(animy, "day");
    LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr;
    showDay(day, texts ? std::string(texts->memorytext(ReturnInfo::getBreed, day, language)) : std::string());
}

// The stored day is not consulted here, because ProgressBar shows this card at the start of its
// sequence and stores the day only in stepEnd.
void dayShowIntro::showCompletedDayNewLevel() {
    ReturnInfo* info = ReturnInfo::Instance();
    language = info ? info->returnLanguage() : std::string();
    trigger(animy, "doneB");
    showDay(std::max(currentLevel() - 1, 1), completedText(language));
    invoke("setImageHeart", heartDelayNewLevel, [this] { setImageHeart(); });
}

void dayShowIntro::showDay(int day, const std::string& title) {
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr;
    // The day line is optional and is skipped without its text field or the translations; the
    // title is written either way.
    if (dayTxt && texts)
        dayTxt->setText(std::string(texts->dailyRewards(language, kDayLine)) + std::to_string(day));
    dayNameTxt->setText("*" + title + "*");
}

void dayShowIntro::setImageHeart() {
    DayImg->setSprite(std::string(kHeartSprite));
}

} // namespace paw
