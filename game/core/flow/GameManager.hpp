#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Image;
class Text;
} // namespace paw::engine

// Scene names as the scene set registers them.
namespace paw::sceneNames {
inline constexpr std::string_view SplashyFirst = "SplashyFirst";
inline constexpr std::string_view SplashyFirstAsyncA = "SplashyFirstAsyncA";
inline constexpr std::string_view SplashyFirstAsyncB = "SplashyFirstAsyncB";
inline constexpr std::string_view FirstRun = "FirstRun";
inline constexpr std::string_view MainActivity = "MainActivity";
inline constexpr std::string_view MatchGame = "game";
inline constexpr std::string_view SkateLevel = "SkateLevel";
inline constexpr std::string_view SkateGameLobby = "SkateGameLobby";
inline constexpr std::string_view Memories = "Memories";
inline constexpr std::string_view CupGame = "CupGame";
inline constexpr std::string_view BreedChoice = "BreedChoice";
inline constexpr std::string_view WalkReal = "WalkReal";
inline constexpr std::string_view Quibbo = "Quibbo";
// The vehicle lobby loads under a name the id table does not know, and so do the levels, which
// are this followed by the level number.
inline constexpr std::string_view WalkGameLobby = "WalkGameLobby";
inline constexpr std::string_view WalkGameLevel = "WalkGameLevel";
} // namespace paw::sceneNames

// Objects the scene manager looks for by name.
namespace paw::sceneObjects {
inline constexpr std::string_view noInternetFind = "noInternetFind";
inline constexpr std::string_view LevelSystem = "LevelSystem";
inline constexpr std::string_view ButtonsScript = "ButtonsScript";
inline constexpr std::string_view sponsorshipSplash = "sponsorshipSplash";
} // namespace paw::sceneObjects

namespace paw::keys {
inline constexpr std::string_view tutDoneN = "tutDoneN"; // preference: 1 once the first-run tutorial is done
} // namespace paw::keys

namespace paw {

// The persistent scene manager. Every scene change goes through it, behind the loading overlay of
// its own object: the overlay plays in, the scene loads 0.65 s later, and the overlay plays out
// after the load. A change asked for while the overlay shows is dropped. It also counts loads for
// the interstitial, reports the time spent in each scene, and hands a pending level-up to the home.
// The sponsor logo of the overlay is in GameManagerSponsor.cpp.
class GameManager : public engine::Component {
public:
    enum class sceneName {
        SplashyFirst = 1,
        FirstRun = 2,
        MainActivity = 3,
        MatchGame = 4,
        SkateGameLobby = 5,
        SkateLevel = 6,
        Memories = 7,
        CupGame = 8,
        BreedChoice = 10,
        WalkReal = 11,
        Quibbo = 12,
        SplashyFirstAsyncA = 14,
        SplashyFirstAsyncB = 15
    };

    // The overlay's triggers, and the interstitial's placement.
    static constexpr std::string_view triggerIn = "in";
    static constexpr std::string_view triggerOut = "out";
    static constexpr std::string_view sceneLoadedPlacement = "sceneloaded_mainscene";
    // From a change request to the load: time for the overlay to cover the screen.
    static constexpr float loadDelay = 0.65f;

    static GameManager* Instance() { return _instance; }

    bool hasLoadedMainSceneOnce = false;
    float maxRatio = 1.9f;
    float originalTextPosY = 0;
    float originalImageHeight = 0;
    engine::Ref<engine::Image> sponsorLogoImg; // set in the scene
    engine::Ref<engine::Text> sponsorImageTxt; // set in the scene
    bool sponsorshipIsSet = false;
    engine::Ref<engine::GameObject> Loading_NOFF; // set in the scene; "showing" means active
    engine::Ref<engine::Animator> Loading_animator;
    engine::Ref<engine::GameObject> sponsorshipLoading_NOFF;
    engine::Ref<engine::Animator> sponsorship_animator;
    engine::Ref<engine::GameObject> notSignedIn;
    int newLevel = 0;
    int tutDone = 0;
    int sceneLoadedTimes = 0;
    float sceneStartTime = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    // ---- scene changes ----
    void goToScene(int SceneChoice);
    void goToSceneSkateLevel(int level);
    void goToNewPetScene();
    void goToRealWalkFromMain();
    void goToMainFromRealWalk();
    void goToQuibboFromMain();
    void restartCurrentScene(float delay);
    void restartSceneDelayed();
    // Every persistent service goes with the scene, so the first scene builds them anew from the
    // stores as they are now.
    static void restartWithFreshServices();

    // ---- overlay ----
    void loadingScreenON();
    void loadingScreenOFF();
    void showTransitionAnimation();
    void splashyLoadingOut();
    void onSplashyPreparedLoadingOut() {}

    // ---- scene identity ----
    // The id of the active scene; 0 in the vehicle lobby and levels, whose names map to none.
    static int getCurrentScene();
    // Exact, case-sensitive; an unknown name gives 0.
    static int sceneNameToEnumID(std::string_view sceneNamePass);
    static std::string getCurrentSceneString();
    static int getSkateGameLevelIntFromScene();

    // ---- day counters (GameManagerDays.cpp) ----
    static int getActiveDayNumberSystemTime();

    // ---- level-up hand-off ----
    int newLevelGet() const { return newLevel; }
    void newLevelSet(int set) { newLevel = set; }
    void NewLevelCheck();

    // ---- scene time ----
    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);
    void sceneUnloadedTimeSet(std::string_view sceneName);
    void sceneLoadedTimeSet();
    void resetTimeForSceneStartCraneGame() { sceneLoadedTimeSet(); }

    // ---- notices and diagnostics ----
    void showNoInternet();
    void DebugLogSend(std::string_view log);

    // ---- sponsor logo (GameManagerSponsor.cpp) ----
    void checkAndSetLoadingSponsor();
    void setSponsorshipNewLogoImageNow();
    void delaySetSponsorshipNewLogoImageNow();
    // A local picture: its file is read at once, so no request has to be waited for.
    void DownloadImage(const std::string& MediaUrl);
    void calcRatioAndSetImageRealEstate(float xSize, float ySize);
    // Measures the splash's block and the picture itself.
    void setLogoOnSplashScreen();

private:
    engine::Sequence loadSceneDelayed(std::string sceneName);
    engine::Sequence showAddDelayed();
    // Overlay in and the load 0.65 s later; false (and nothing shown) when the build has no such scene.
    bool showOverlayAndLoad(std::string_view scene);
    // Zaru leaves (unless a tutorial runs), the pointing hand and the following motions go.
    void clearGuideAndMotions(bool inTutorialToo);
    void saveCarriedState();
    void tryInterstitial(const std::string& scene);
    void takeSponsorLayout();

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        GameManager* _instance = nullptr;
    };
    static inline engine::StateField<&PerGame::_instance> _instance;
    // The first scene's change to the splash is under way: a second request is dropped.
    bool splashLoadPending_ = false;
    // The sponsor picture's pixel size, once one is applied.
    engine::Vector2 sponsorPictureSize_;
};

} // namespace paw
