/*
 * Runs the splash: it plays the intro video, takes the player through age and terms where needed,
 * and goes on to the home. The first video frame starts the intro, or a timer does if no frame
 * comes; introStarted lets only the first of them through. Returning players get a timed exit and
 * a skip button, new ones the age and terms windows in turn. The ways out through onEndIntroDo
 * check the stored answers again before goToNextScene.
 */
#include "game/core/flow/splashyLogicNew.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/ads/networks/AdsNetOne.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <algorithm>
#include <utility>

namespace paw {

namespace {
constexpr float kVersionDelay = 0.2f;
constexpr float kSafetyTransDelay = 2;
// Kept under the 12 s of extraSafetyStart, so a stalled video still gets its intro started before
// that timer sends a returning player home.
constexpr float kVideoPreparedSafetyDelay = 11;
// Counted from the first frame: the fade out starts at 13 s, 27 s, 41 s and so on, and the video
// restarts kReplayFade later, at 13.7 s for the first round.
constexpr float kReplayFirst = 13;
constexpr float kReplayEvery = 14;
constexpr float kReplayFade = 0.7f;
constexpr float kFriendInviteDelay = 1;
constexpr float kAfterAgeDelay = 1;
constexpr float kAfterTermsDelay = 1;
// Age limits of the ad content ratings: below 7 G, below 12 PG, below 18 T, else MA.
constexpr int kAgePG = 7;
constexpr int kAgeT = 12;
constexpr int kAgeMA = 18;

void setText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (label) label->setText(std::string(text));
}
} // namespace

splashyLogicNew::splashyLogicNew() = default;
splashyLogicNew::~splashyLogicNew() = default;

// Lets the scene leave out optional objects: an empty reference is skipped.
void splashyLogicNew::setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

void splashyLogicNew::requiredReferences(engine::RequiredReferences& needs) const {
    // These two are used without a null check further down, so the scene has to supply them.
    needs.need("videoMesh", videoMesh);
    needs.need("animy", animy);
}

void splashyLogicNew::awake() {
    lockLandscape();
}

void splashyLogicNew::lockLandscape() {
    engine::Screen::setAutorotateToPortrait(false);
    engine::Screen::setAutorotateToPortraitUpsideDown(false);
    engine::Screen::setAutorotateToLandscapeLeft(true);
    engine::Screen::setAutorotateToLandscapeRight(true);
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void splashyLogicNew::start() {
    setActive(loadingScene_NON, true);
    player_ = device::openVideo(introVideo, {.autoplay = true});
    // The handler is connected before the surface gets the player, and update ticks the player
    // only later, so the first-frame event finds its listener.
    player_->events.connect(*this, [this](const platform::VideoEvent& event) { OnVideoEvent(event); });
    videoMesh->setSource(player_.get());
    engine::Screen::setSleepTimeout(engine::Screen::neverSleep);
    invoke("setVersionTxt", kVersionDelay, [this] { setVersionTxt(); });
    invoke("safetyTrans", kSafetyTransDelay, [this] { safetyTrans(); });
    invoke("safetyVideoPreparedSet", kVideoPreparedSafetyDelay, [this] { safetyVideoPreparedSet(); });
    if (CloudGet::instance) CloudGet::instance->startConsentCheck();
    if (ReturnInfo* hub = ReturnInfo::Instance(); hub && hub->languageClassExtra)
        setText(PawvilleTxt, hub->languageClassExtra->allPetsAreReal(hub->returnLanguage()));
}

void splashyLogicNew::update() {
    // The video runs on game time, so a paused game holds it.
    if (player_) player_->tick(engine::Time::deltaTime());
}

void splashyLogicNew::onDestroy() {
    // The surface was handed a raw pointer to the player, so it must let go before the player is
    // destroyed.
    if (videoMesh) videoMesh->setSource(nullptr);
}

void splashyLogicNew::onApplicationPause(bool paused) {
    if (!player_) return;
    if (paused)
        player_->pause();
    else if (videoIsPrepared)
        player_->play();
}

void splashyLogicNew::OnVideoEvent(const platform::VideoEvent& event) {
    if (event.kind != platform::VideoEvent::Kind::FirstFrameReady) return;
    // Also right when the first frame comes after the 11 s safety: startIntro then returns at
    // once, while the surface, the replay timer and the overlay's exit are still handled here.
    onSceneSplashyAsyncLoaded();
    videoMesh->setEnabled(true);
    invokeRepeating("startIntroMovieOUT", kReplayFirst, kReplayEvery, [this] { startIntroMovieOUT(); });
    videoIsPrepared = true;
    player_->play();
    if (GameManager* manager = GameManager::Instance()) manager->splashyLoadingOut();
}

void splashyLogicNew::onSceneSplashyAsyncLoaded() {
    cancelInvoke("safetyVideoPreparedSet");
    setActive(loadingScene_NON, false);
    setActive(QuibboLogoIntro, false);
    startIntro();
    setActive(notSignedInWarning, true);
}

void splashyLogicNew::readTermsAndAge() {
    ReturnInfo* hub = ReturnInfo::Instance();
    acceptedTermsAndConditions = hub && hub->getAcceptTerms();
    ageHasBeenDetermined = hub ? hub->getAgeDefined() : 0;
}

void splashyLogicNew::startIntro() {
    // exchange sets the flag and returns its old value, so a second call from the other route
    // cannot arm the timers or send the age settings twice.
    if (std::exchange(introStarted, true)) return;
    if (GameManager* manager = GameManager::Instance()) manager->onSplashyPreparedLoadingOut();
    // Read here rather than only at the first video frame: when the video never gets ready the
    // safety starts the intro, and a returning player must still be taken for one.
    readTermsAndAge();
    // A returning player needs both answers. With only one of them the new player's path runs, and
    // onEndIntroDo later asks for what is lacking.
    if (acceptedTermsAndConditions && ageHasBeenDetermined != 0) {
        setActive(pawville, true);
        setActive(signInInfo, true);
        setActive(SkipIntroBtn_NOFF, true);
        invoke("onEndIntroDo", delayGoToNextScene, [this] { onEndIntroDo(); });
        setAgeRelatedAnlayticsAndAds();
        return;
    }
    // A new player's steps: A shows pawville, B opens the age window, the age click leads to C
    // with the terms, and accepting them leads to D, which ends the intro.
    invoke("introGameA", breakPoint1, [this] { introGameA(); });
    invoke("introGameB", breakPoint2, [this] { introGameB(); });
}

void splashyLogicNew::startIntroMovieOUT() {
    animy->setTrigger("out");
    invoke("startIntroMovieIN", kReplayFade, [this] { startIntroMovieIN(); });
}

void splashyLogicNew::startIntroMovieIN() {
    // Runs after the fade out, so the jump back to the first frame is hidden.
    player_->seek(0);
    player_->play();
    animy->setTrigger("in");
}

void splashyLogicNew::safetyTrans() {
    // After 2 s without an intro the loading overlay is taken away all the same. The intro itself
    // is not started here; that waits for the first frame or the 11 s safety.
    if (introStarted) return;
    if (GameManager* manager = GameManager::Instance()) {
        manager->onSplashyPreparedLoadingOut();
        manager->splashyLoadingOut();
    }
}

void splashyLogicNew::safetyVideoPreparedSet() {
    if (videoIsPrepared) return;
    startIntro();
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(videoNotPreparedEvent, "", 0);
}

void splashyLogicNew::setVersionTxt() {
    setText(versionText, "V." + std::string(platform::DeviceInfo::appVersion()));
    // Only while the stored tutDoneN is 0 is an invite looked for, about 1.2 s after start.
    if (device::preferences().getInt(keys::tutDoneN) == 0)
        invoke("checkForShowFriendInvite", kFriendInviteDelay, [this] { checkForShowFriendInvite(); });
}

void splashyLogicNew::checkForShowFriendInvite() {
    const auto& codes = CloudGet::socialList;
    if (std::find(codes.begin(), codes.end(), friendRequestCode) != codes.end()) showPopUpNewFriend();
}

void splashyLogicNew::showPopUpNewFriend() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // An invite that is already open is left as it is, so its texts are not set again.
    if (!installFriendInvite_NOFF || installFriendInvite_NOFF->activeSelf() || !hub ||
        !hub->languageClassExtra)
        return;
    installFriendInvite_NOFF->setActive(true);
    const std::string code = hub->returnLanguage();
    // Children 1 and 2 take the two text parts and child 0 is not touched. With just two children,
    // part 1 is filled and the loop stops.
    for (int part : {1, 2}) {
        if (installFriendInvite_NOFF->childCount() <= static_cast<size_t>(part)) break;
        if (auto* label =
                installFriendInvite_NOFF->child(static_cast<size_t>(part)).getComponent<engine::Text>())
            label->setText(std::string(hub->languageClassExtra->tutorialFriendAddDynamic(code, part)));
    }
}

void splashyLogicNew::onAgeSelectClick() {
    invoke("introGameC", kAfterAgeDelay, [this] { introGameC(); });
}

void splashyLogicNew::onAceptTermsClick() {
    invoke("introGameD", kAfterTermsDelay, [this] { introGameD(); });
    // Ads and analytics are set at the click, without waiting for the delayed end of the intro.
    setAgeRelatedAnlayticsAndAds();
}

void splashyLogicNew::introGameA() {
    setActive(pawville, true);
}
void splashyLogicNew::introGameB() {
    setActive(ageSelectWindow, true);
}
void splashyLogicNew::introGameC() {
    setActive(TermsAndConditionsWindow, true);
}
void splashyLogicNew::introGameD() {
    onEndIntroDo();
}

void splashyLogicNew::setAgeRelatedAnlayticsAndAds() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // The higher of the stored age and the selector's value counts, so an age picked but not yet
    // stored is still used: stored 0 and selected 13 gives T. With both at 0 the strictest rating,
    // G, applies.
    const int age = std::max(hub ? hub->getAgeDefined() : 0, AgePassSelector);
    if (AdsNetOne* ads = AdsNetOne::instance) {
        if (age < kAgePG)
            ads->engageAdsForAge_G(false);
        else if (age < kAgeT)
            ads->engageAdsForAge_PG(false);
        else if (age < kAgeMA)
            ads->engageAdsForAge_T(false);
        else
            ads->engageAdsForAge_MA(false);
    }
    if (CloudGet::instance) CloudGet::instance->enableAnalytics();
}

void splashyLogicNew::onEndIntroDo() {
    // Cancels the timed exit, so ending the intro sooner does not make it run a second time.
    cancelInvoke("onEndIntroDo");
    cancelInvoke("goToNextScene");
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub) hub->setWelcomeToTrue();
    // The answers may have changed since startIntro read them. Age is asked before terms, and a
    // missing hub counts as no age, so the home is not requested from here without both.
    readTermsAndAge();
    if (ageHasBeenDetermined == 0) {
        setActive(ageSelectWindow, true);
        return;
    }
    if (!acceptedTermsAndConditions) {
        setActive(TermsAndConditionsWindow, true);
        return;
    }
    goToNextScene();
}

void splashyLogicNew::goToNextScene() {
    cancelInvoke("onEndIntroDo");
    cancelInvoke("goToNextScene");
    if (GameManager* manager = GameManager::Instance())
        manager->goToScene(static_cast<int>(GameManager::sceneName::MainActivity));
}

void splashyLogicNew::onOpenTermsAndConditions() {
    // The window is created on the first click and kept; later clicks only show it again. Without
    // a prefab or canvas it stays empty and setActive does nothing.
    if (!showTermsAndConditionsSet && CanvasCoins && showTermsAndConditions)
        showTermsAndConditionsSet = &world().instantiate(showTermsAndConditions, &CanvasCoins->transform());
    setActive(showTermsAndConditionsSet, true);
}

} // namespace paw
