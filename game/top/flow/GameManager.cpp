/*
 * Takes the player from scene to scene under a loading overlay and does the work around a load.
 * Several goTo methods clear the guide's hand and motions, and showOverlayAndLoad raises the
 * overlay and loads after loadDelay. Once the scene is there, OnSceneLoaded lowers the overlay,
 * tries an ad and, on the home, hands over a pending level. The overlay's active state doubles as
 * goToScene's sign that a change is under way.
 */
#include "game/core/flow/GameManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <charconv>
#include <utility>

namespace paw {

namespace {
constexpr float kScreenRotationDelay = 0.2f;
constexpr float kNoInternetDelay = 2;
constexpr float kNewLevelDelay = 1;
constexpr float kSponsorCheckDelay = 0.5f;
constexpr int kLoadsPerInterstitial = 3;
constexpr int kVehicleLevels = 9;

using S = GameManager::sceneName;
constexpr int id(S s) {
    return static_cast<int>(s);
}

struct SceneOfId {
    int id;
    std::string_view scene;
    // Whether goToScene stores the hub's and the pet's state on the way to this scene.
    bool savesCarriedState;
};

// The scenes goToScene loads by id. The splash (1) is reached only from the first scene.
constexpr std::array<SceneOfId, 8> scenesById{{
    {id(S::FirstRun), sceneNames::FirstRun, false},
    {id(S::MainActivity), sceneNames::MainActivity, false},
    {id(S::MatchGame), sceneNames::MatchGame, true},
    {id(S::SkateGameLobby), sceneNames::WalkGameLobby, true},
    {id(S::Memories), sceneNames::Memories, true},
    {id(S::CupGame), sceneNames::CupGame, true},
    {id(S::BreedChoice), sceneNames::BreedChoice, true},
    {id(S::WalkReal), sceneNames::WalkReal, true},
}};

// Null for an id not in the table, which goToScene takes as nothing to load.
const SceneOfId* findSceneOfId(int sceneId) {
    for (const SceneOfId& s : scenesById)
        if (s.id == sceneId) return &s;
    return nullptr;
}
} // namespace

void GameManager::requiredReferences(engine::RequiredReferences& needs) const {
    // These are used further down without a null test, so each must be set in the scene.
    needs.need("Loading_NOFF", Loading_NOFF);
    needs.need("Loading_animator", Loading_animator);
    needs.need("sponsorshipLoading_NOFF", sponsorshipLoading_NOFF);
    needs.need("sponsorship_animator", sponsorship_animator);
    needs.need("sponsorLogoImg", sponsorLogoImg);
    needs.need("notSignedIn", notSignedIn);
}

void GameManager::awake() {
    claimInstance(_instance, *this);
}

void GameManager::onDestroy() {
    releaseInstance(_instance, *this);
}

void GameManager::start() {
    world().sceneLoaded.connect(*this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    world().sceneUnloaded.connect(*this, [this](const std::string& scene) { OnSceneUnloaded(scene); });
    invoke("delayedSetScreenRotations", kScreenRotationDelay,
           [] { engine::Screen::setOrientation(engine::ScreenOrientation::AutoRotation); });
    takeSponsorLayout();
    tutDone = device::preferences().getInt(keys::tutDoneN, 0);
}

void GameManager::onApplicationPause(bool paused) {
    // A scene's reported time starts again at each resume.
    if (!paused) sceneLoadedTimeSet();
}

// ---- scene changes ----

void GameManager::goToScene(int SceneChoice) {
    // Runs even when the change is then dropped or refused.
    clearGuideAndMotions(true);
    if (!Loading_NOFF->activeSelf()) {
        const SceneOfId* target = findSceneOfId(SceneChoice);
        // Turning the overlay on with nothing to load would keep it up, and it drops every later change.
        if (!target) {
            spdlog::warn("GameManager.goToScene: id {} names no scene to load; nothing changes", SceneChoice);
            return;
        }
        if (!showOverlayAndLoad(target->scene)) return;
        // The load waits loadDelay first, so the state is saved while the old scene is still
        // there.
        if (target->savesCarriedState) saveCarriedState();
        return;
    }
    // The overlay shows: a change is under way and this one is dropped, except the first scene's
    // own way on to the splash.
    if (SceneChoice != id(S::SplashyFirst)) return;
    // In any scene but this one the call just takes the overlay away; here it goes on to the
    // splash.
    if (getCurrentScene() != id(S::SplashyFirstAsyncB)) {
        loadingScreenOFF();
        return;
    }
    // Stays set until a scene has loaded, so repeated calls during the wait start one load.
    if (std::exchange(splashLoadPending_, true)) return;
    startSequence(loadSceneDelayed(std::string(sceneNames::SplashyFirstAsyncA)));
}

// The level number is appended to the scene name's prefix; a level without a scene is refused by
// showOverlayAndLoad.
void GameManager::goToSceneSkateLevel(int level) {
    showOverlayAndLoad(std::string(sceneNames::WalkGameLevel) + std::to_string(level));
}

void GameManager::goToNewPetScene() {
    showOverlayAndLoad(sceneNames::FirstRun);
}

// Passing false leaves a running tutorial's hand and motions in place, where goToScene clears
// them.
void GameManager::goToRealWalkFromMain() {
    clearGuideAndMotions(false);
    showOverlayAndLoad(sceneNames::WalkReal);
}

void GameManager::goToMainFromRealWalk() {
    showOverlayAndLoad(sceneNames::MainActivity);
    clearGuideAndMotions(false);
}

void GameManager::goToQuibboFromMain() {
    showOverlayAndLoad(sceneNames::Quibbo);
    clearGuideAndMotions(false);
}

void GameManager::restartCurrentScene(float delay) {
    invoke("restartSceneDelayed", delay, [this] { restartSceneDelayed(); });
}

// Reloads the active scene directly, without raising the overlay first.
void GameManager::restartSceneDelayed() {
    if (lerpingGlobal* fx = lerpingGlobal::Instance(); fx && fx->isZaruPresent())
        fx->zaruScriptGet().delayedForceDisable();
    world().loadScene(world().activeSceneName());
}

// Destroys the persistent root objects except those tagged as device services, then loads the
// first scene from the main thread's queue. Objects that aren't persistent are left to the load
// itself.
void GameManager::restartWithFreshServices() {
    engine::World& world = engine::World::current();
    for (engine::Transform* root : world.rootTransforms()) {
        engine::GameObject& object = root->gameObject();
        if (object.persistent() && !object.compareTag(device::servicesTag)) world.destroy(object);
    }
    // The old services are freed at the end of this frame; the first scene must find them gone.
    world.mainThread().enqueue([&world] { world.loadScene(0); });
}

// Returns whether a load was started, so goToScene saves state just for changes that go ahead. The
// name is checked before the overlay goes up, since it is a finished load that lowers it.
bool GameManager::showOverlayAndLoad(std::string_view scene) {
    // A scene this build does not have yet would leave the overlay up just the same.
    if (!world().hasScene(scene)) {
        spdlog::warn("GameManager.showOverlayAndLoad: this build has no scene '{}'; nothing changes", scene);
        return false;
    }
    loadingScreenON();
    startSequence(loadSceneDelayed(std::string(scene)));
    return true;
}

// Takes the name by value because the coroutine outlives the caller's view of it.
engine::Sequence GameManager::loadSceneDelayed(std::string sceneName) {
    co_await engine::wait(loadDelay);
    DebugLogSend("loadSceneDelayed=LoadScene=" + sceneName);
    world().loadScene(sceneName);
}

// With a tutorial running, false changes nothing, while true clears the hand and motions but
// leaves Zaru. With none running, Zaru is sent off too.
void GameManager::clearGuideAndMotions(bool inTutorialToo) {
    lerpingGlobal* fx = lerpingGlobal::Instance();
    if (!fx) return;
    const bool tutorial = fx->checkIfTutorialIsRunning();
    if (tutorial && !inTutorialToo) return;
    if (!tutorial) fx->moveZaruAwayIfActive();
    fx->hideHandHelperNow();
    // Needed besides the hide above, which returns early when no hand has been made and would
    // leave other motions going.
    fx->destroyAllContinousLerps();
}

void GameManager::saveCarriedState() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveBetweenScenes();
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->saveStatsPet();
}

// ---- overlay ----

void GameManager::loadingScreenON() {
    Loading_NOFF->setActive(true);
    Loading_animator->setTrigger(triggerIn);
    // The sponsor layer joins in if it is already showing; it isn't turned on here.
    if (sponsorshipLoading_NOFF->activeSelf()) sponsorship_animator->setTrigger(triggerIn);
}

void GameManager::loadingScreenOFF() {
    // The overlay's "out" ends by deactivating it.
    Loading_animator->setTrigger(triggerOut);
    if (sponsorshipLoading_NOFF->activeSelf()) sponsorship_animator->setTrigger(triggerOut);
}

// Plays just the leaving half: the overlay goes on and straight out again, with no load.
void GameManager::showTransitionAnimation() {
    Loading_NOFF->setActive(true);
    Loading_animator->setTrigger(triggerOut);
}

void GameManager::splashyLoadingOut() {
    Loading_animator->setTrigger(triggerOut);
}

// ---- scene identity ----

int GameManager::getCurrentScene() {
    // 0 stands both for no world and, from sceneNameToEnumID, for a name not in its table.
    if (!engine::World::exists()) return 0;
    return sceneNameToEnumID(engine::World::current().activeSceneName());
}

int GameManager::sceneNameToEnumID(std::string_view sceneNamePass) {
    static constexpr std::array<std::pair<std::string_view, S>, 13> names{{
        {sceneNames::SplashyFirst, S::SplashyFirst},
        {sceneNames::SplashyFirstAsyncB, S::SplashyFirstAsyncB},
        {sceneNames::SplashyFirstAsyncA, S::SplashyFirstAsyncA},
        {sceneNames::FirstRun, S::FirstRun},
        {sceneNames::MainActivity, S::MainActivity},
        {sceneNames::MatchGame, S::MatchGame},
        {sceneNames::SkateLevel, S::SkateLevel},
        {sceneNames::SkateGameLobby, S::SkateGameLobby},
        {sceneNames::Memories, S::Memories},
        {sceneNames::CupGame, S::CupGame},
        {sceneNames::BreedChoice, S::BreedChoice},
        {sceneNames::WalkReal, S::WalkReal},
        {sceneNames::Quibbo, S::Quibbo},
    }};
    for (const auto& [name, sceneId] : names)
        if (name == sceneNamePass) return id(sceneId);
    return 0;
}

std::string GameManager::getCurrentSceneString() {
    return engine::World::exists() ? engine::World::current().activeSceneName() : std::string();
}

// Reads the level from what follows the scene name's prefix. A rest of 7 gives 7; 12 is above
// kVehicleLevels (9), 3b leaves a character over and an empty rest holds no number, so these give
// 1, as does a scene without the prefix.
int GameManager::getSkateGameLevelIntFromScene() {
    const std::string scene = getCurrentSceneString();
    std::string_view rest(scene);
    if (!rest.starts_with(sceneNames::WalkGameLevel)) return 1;
    rest.remove_prefix(sceneNames::WalkGameLevel.size());
    int level = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), level);
    const bool whole = ec == std::errc() && end == rest.data() + rest.size();
    return whole && level >= 1 && level <= kVehicleLevels ? level : 1;
}

// ---- level-up hand-off ----

void GameManager::NewLevelCheck() {
    if (getCurrentScene() != id(S::MainActivity)) return;
    engine::GameObject* levelSystem = world().find(sceneObjects::LevelSystem);
    // Returning here leaves newLevel as it is, so the next load of the home tries again.
    if (!levelSystem || newLevel == 0) return;
    if (auto* bar = levelSystem->getComponent<ProgressBar>()) {
        bar->refreshXpBar();
        bar->onNewLevelDo(newLevel);
    }
    // Cleared so that the next home load doesn't hand over the same level again.
    newLevel = 0;
}

// ---- after each load and unload ----

void GameManager::OnSceneLoaded(const std::string& scene) {
    splashLoadPending_ = false;
    sceneLoadedTimeSet();
    if (scene == sceneNames::SplashyFirstAsyncA && sponsorLogoImg->sprite().empty()) {
        // Drops a check still waiting, so that two loads in a row leave one.
        cancelInvoke("checkAndSetLoadingSponsor");
        invoke("checkAndSetLoadingSponsor", kSponsorCheckDelay, [this] { checkAndSetLoadingSponsor(); });
    }
    // The overlay stays up in SplashyFirstAsyncB because goToScene takes its way on to the splash
    // just while it shows.
    if (scene != sceneNames::SplashyFirstAsyncB) loadingScreenOFF();
    ++sceneLoadedTimes;
    // Called before hasLoadedMainSceneOnce is set below, so the first home load brings no ad.
    tryInterstitial(scene);
    if (scene != sceneNames::MainActivity) {
        // The sign is the home's: on the overlay's canvas it would stand over the other scenes' buttons.
        notSignedIn->setActive(false);
        return;
    }
    if (!hasLoadedMainSceneOnce) invoke("showNoInternet", kNoInternetDelay, [this] { showNoInternet(); });
    hasLoadedMainSceneOnce = true;
    const bool signedIn = CloudGet::instance && CloudGet::instance->isSignedIn();
    notSignedIn->setActive(!signedIn);
    if (newLevel != 0) {
        cancelInvoke("NewLevelCheck");
        invoke("NewLevelCheck", kNewLevelDelay, [this] { NewLevelCheck(); });
    }
}

// The count starts again when an ad is scheduled. If the third load fails another test, the count
// keeps growing and the next load that passes them all brings the ad.
void GameManager::tryInterstitial(const std::string& scene) {
    // In this order: asking whether an ad is ready may start loading one.
    if (sceneLoadedTimes < kLoadsPerInterstitial || DogPlayLogic::tutorialRunning ||
        !ReturnInfo::checkForInternet() || !hasLoadedMainSceneOnce || !AdsNetwork::instance ||
        !AdsNetwork::instance->isInterstitialAdPrepared() || scene == sceneNames::MatchGame)
        return;
    sceneLoadedTimes = 0;
    startSequence(showAddDelayed());
}

engine::Sequence GameManager::showAddDelayed() {
    co_await engine::wait(loadDelay);
    // Tested again, as the network may have gone during the wait.
    if (AdsNetwork::instance)
        AdsNetwork::instance->showInterstitialAd(std::string(sceneLoadedPlacement), false);
}

void GameManager::OnSceneUnloaded(const std::string& scene) {
    sceneUnloadedTimeSet(scene);
}

void GameManager::sceneUnloadedTimeSet(std::string_view sceneName) {
    // Whole seconds since the load or the latest resume: from 10.0 to 72.4 is 62.4, sent as 62.
    const int seconds = engine::Mathf::roundToInt(engine::Time::time() - sceneStartTime);
    if (CloudGet::instance) CloudGet::instance->sendAnalyticsEventTimeScene(sceneName, seconds);
}

void GameManager::sceneLoadedTimeSet() {
    sceneStartTime = engine::Time::time();
}

// ---- notices and diagnostics ----

void GameManager::showNoInternet() {
    // Stays quiet when there is a connection or the tutorial isn't done; start fills tutDone from
    // the preferences.
    if (ReturnInfo::checkForInternet() || tutDone != 1) return;
    engine::GameObject* holder = world().find(sceneObjects::noInternetFind);
    if (holder && holder->childCount() > 0) holder->child(0).setActive(true);
}

void GameManager::DebugLogSend(std::string_view log) {
    spdlog::debug("GameManager.DebugLogSend: GameManager={}", log);
}

} // namespace paw
