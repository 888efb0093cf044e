/*
 * Plays the level-up as a chain of timed steps. onNewLevelDo waits until no random event is on
 * screen, then newLevelDoAnimations shows the day card, schedules the steps and locks the home's
 * buttons. The steps do not call each other: their order rests on their delays alone. stepEnd
 * closes the chain, either by leaving for the Memories scene or by unlocking the home and clearing
 * the windows.
 */
#include "game/care/progress/ProgressBar.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/dayShowIntro.hpp"
#include "game/care/progress/petStatsRpgShow.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/device/Clock.hpp"

#include <array>
#include <utility>

namespace paw {

namespace {
constexpr float kRetryPeriod = 3;
constexpr float kMusicVolume = 0.65f;
constexpr float kMusicFadeIn = 1;
constexpr float kMusicFadeOut = 0.5f;
// Above this level the player stays at home: the level map ends at it.
constexpr int kLastMemoryLevel = 20;
// Steps 1 to 5 of an ordinary level; a feature level shows its card first and shifts them.
constexpr std::array<float, 5> kStepDelays{3.5f, 5.5f, 10.5f, 11.5f, 14.5f};
constexpr float kFeatureCardDelay = 5.5f;
constexpr float kFeatureShift = 5;
constexpr std::string_view kLevelReached = "LevelReached";

// Holds the same levels as kFeatureLevels in ProgressBar.cpp, which decides whether a card is
// scheduled at all.
constexpr std::pair<int, std::string_view> kFeatureCards[] = {
    {4, "TranslatorBtn"}, {7, "parrotIcon"}, {10, "fortuneicon"}, {14, "bonedog"}, {18, "cattoyicon"}};

// A missing object or one without an Animator is passed over, so callers need not check for
// either.
void trigger(engine::GameObject* object, std::string_view name) {
    if (auto* animator = object ? object->getComponent<engine::Animator>() : nullptr)
        animator->setTrigger(name);
}
} // namespace

void ProgressBar::onNewLevelDo(int newLevel) {
    passLevelCheck = newLevel;
    if (randomEventShown()) {
        // The old timer is cancelled first so that only one runs. It reads passLevelCheck when it
        // fires, so if another level is gained during the wait, the newest one is passed on.
        cancelInvoke(retryTimer);
        invokeRepeating(std::string(retryTimer), kRetryPeriod, kRetryPeriod,
                        [this] { onNewLevelDo(passLevelCheck); });
        return;
    }
    newLevelDoAnimations();
    mainButtonsLogicS->enableHelperClick = false;
    mainButtonsLogicS->talkBubbleDogDisableNowOnLevelUp();
    if (GameManager* manager = GameManager::Instance()) manager->newLevel = 0;
}

void ProgressBar::lockHome(bool locked) {
    switchHousesLogicS->setClickableSwitcher(!locked);
    if (locked)
        mainButtonsLogicS->setAllButtonsNotClickable();
    else
        mainButtonsLogicS->setAllButtonsClickable();
    mainButtonsLogicS->trippleBtnsClickableSet(!locked);
    mainButtonsLogicS->extraButtonsTutorialClickableSet(!locked);
}

void ProgressBar::newLevelDoAnimations() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    // The level comes from the hub at the moment the sequence starts, which after a wait can be
    // later than the gain that asked for it. The scheduled steps keep this value.
    const int level = info->currentLevelGet();
    switchHousesLogicS->setClickableSwitcher(false);
    lerpingGlobal* global = lerpingGlobal::Instance();
    // During the tutorial the music is left as it is.
    if (global && !DogPlayLogic::tutorialRunning)
        global->playMainAudio("happyvile", true, kMusicVolume, kMusicFadeIn);
    // Ends the retries of onNewLevelDo; otherwise the timer would start the whole sequence again
    // every three seconds.
    cancelInvoke(retryTimer);

    const std::string language = info->returnLanguage();
    if (LanguageChangeClass* texts = info->languagechangeclass.get()) {
        // The completed day is the level just left: reaching level 5 puts 4 between the two day
        // texts and 5 after the new-level text.
        if (DayCompletedTxt)
            DayCompletedTxt->setText(std::string(texts->achivements("dayA", language)) +
                                     std::to_string(level - 1) +
                                     std::string(texts->achivements("dayB", language)));
        if (LevelCompletedText)
            LevelCompletedText->setText(std::string(texts->achivements("newlvl", language)) +
                                        std::to_string(level));
    }
    if (DayShowIntro_NOFF && CanvasCoins) {
        // No reference to the card is kept; stepEnd finds it again by the name in dayCardClone, so
        // the prefab's name and that constant must agree.
        engine::GameObject& card = world().instantiate(DayShowIntro_NOFF, &CanvasCoins->transform());
        card.transform().setLocalScale(engine::Vector3::one());
        if (engine::RectTransform* rect = card.rectTransform()) rect->setAnchoredPosition(dayCardAt);
        card.setActive(true);
        if (auto* day = card.getComponent<dayShowIntro>()) day->showCompletedDayNewLevel();
    }
    mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
    scheduleSteps(level);
    lockHome(true);
    newLevelPass = level;
    // This key holds a month-and-day text, unlike daySavedNewLevel, which stepEnd stores as the
    // number of the day in the year.
    device::saveFile().saveString(keys::forBreed(keys::savedDayDaily, ReturnInfo::getBreed),
                                  device::clock().localMonthDay());
    if (CloudGet::instance)
        CloudGet::instance->sendAnalyticsEvent(std::string(kLevelReached) + std::to_string(level), "", 0);
    dogPlayLogicS->onNewLevelShowHappyDoggo();
}

// Level 5 has no feature, so its steps run at 3.5, 5.5, 10.5, 11.5 and 14.5 seconds. Level 7 shows
// its card at 5.5 and moves the steps to 8.5, 10.5, 15.5, 16.5 and 19.5. The shift has to stay
// above 2 seconds, or the fireworks would no longer come after the card.
void ProgressBar::scheduleSteps(int level) {
    float shift = 0;
    if (isNewFeatureUnlocked(level)) {
        invoke("newFeatureShow", kFeatureCardDelay, [this, level] { stepFeatureCard(level); });
        shift = kFeatureShift;
    }
    invoke("showFireworks", kStepDelays[0] + shift, [this] { stepFireworks(); });
    invoke("showStatsNewLevel", kStepDelays[1] + shift, [this] { stepStatsWindow(); });
    invoke("newLevelText", kStepDelays[2] + shift, [this] { stepNewLevelText(); });
    invoke("showSomethingNew", kStepDelays[3] + shift, [this] { stepBanner(); });
    invoke("endNewLevel", kStepDelays[4] + shift, [this, level] { stepEnd(level); });
}

void ProgressBar::stepFireworks() {
    if (AchievementsLogic::instance) AchievementsLogic::instance->showFireworksCenter();
}

void ProgressBar::stepStatsWindow() {
    petStatsRpg_NOFF->showRpgStatsNewLevel();
    // Done after the stats window is opened, so the diploma ends up hidden whatever state it had
    // before.
    if (DiplomaDoggo_NOFF) DiplomaDoggo_NOFF->setActive(false);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->zaruForceDisable();
}

void ProgressBar::stepNewLevelText() {
    // Runs five seconds after stepStatsWindow, on the window that step opened.
    if (petStatsRpg_NOFF) trigger(&petStatsRpg_NOFF->gameObject(), "newlvl");
}

void ProgressBar::stepBanner() {
    SomethingNew->setActive(true);
}

void ProgressBar::stepEnd(int level) {
    // Level 20 still goes to the Memories scene and 21 is the first to stay. This branch returns
    // without unlocking the home, because the scene is being left.
    if (level <= kLastMemoryLevel) {
        if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playAudioSource(0, kMusicFadeOut);
        if (ReturnInfo* info = ReturnInfo::Instance()) info->saveOpenMemoriesTrue();
        if (GameManager* manager = GameManager::Instance())
            manager->goToScene(static_cast<int>(GameManager::sceneName::Memories));
        // dayShowIntro compares this day with today's to tell whether the level was reached today
        // and the card should show a completed day.
        ReturnInfo::E3saveInt(keys::forBreed(keys::daySavedNewLevel, ReturnInfo::getBreed),
                              device::clock().localDayOfYear());
        return;
    }
    lockHome(false);
    if (petStatsRpg_NOFF) trigger(&petStatsRpg_NOFF->gameObject(), "out");
    // The animator sits on the first child of SomethingNew, not on the object that stepBanner
    // activates.
    if (SomethingNew && SomethingNew->childCount() > 0) trigger(&SomethingNew->child(0), "Out");
    if (engine::GameObject* card = world().find(dayCardClone)) world().destroy(*card);
}

void ProgressBar::stepFeatureCard(int level) {
    std::string_view sprite;
    for (const auto& [featureLevel, picture] : kFeatureCards)
        if (featureLevel == level) sprite = picture;
    // Set before the card is built, so the new feature is noted even when the prefab or the canvas
    // is not assigned.
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->newFeatureToTry = level;
    if (newFeatureShow && CanvasCoins) {
        engine::GameObject& card = world().instantiate(newFeatureShow, &CanvasCoins->transform());
        card.setActive(true);
        if (engine::Transform* picture = card.transform().find(featurePicture))
            if (auto* image = picture->gameObject().getComponent<engine::Image>()) image->setSprite(std::string(sprite));
    }
    ReturnInfo* info = ReturnInfo::Instance();
    lerpingGlobal* global = lerpingGlobal::Instance();
    // The card is already up at this point; without these objects only the spoken-out text line is
    // left out.
    if (!info || !global || !info->languageClassExtra) return;
    global->showText(std::string(info->languageClassExtra->featureUnlocked(info->returnLanguage())), 3, 12,
                     0.7f, 1.5f, 3, 2, 4, "", {-12.5f, 6, 0}, false, 0, 1.5f);
}

} // namespace paw
