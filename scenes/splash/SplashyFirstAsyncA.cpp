/*
 * Builds the whole splash scene in one pass and hands its pieces to one splashyLogicNew component.
 * That component is made first, since what follows either stores a pointer in it or captures it in
 * a callback. Most pieces start switched off or with empty text, so the scene opens almost bare
 * and the logic reveals things through those pointers. A first canvas carries the video, titles,
 * notices and skip button, and a second one carries the windows for a new player.
 */
#include "scenes/splash/SplashyFirstAsyncA.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/splash/GateWindows.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/top/flow/LoadingLogic.hpp"
#include "game/top/flow/extraSafetyStart.hpp"
#include "game/core/flow/splashyLogicNew.hpp"

namespace paw::scenes {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The windows canvas takes the higher order, 10 against 0, so the age and terms windows stack over
// the splash.
constexpr int kSplashOrder = 0;
constexpr int kWindowsOrder = 10;
constexpr float kVideoFade = 0.7f;
constexpr Vector2 kTitleSize{900, 160};
constexpr Vector2 kTitleAt{0, 180};
constexpr Vector2 kLineSize{900, 50};
constexpr Vector2 kWindowSize{800, 500};
constexpr Vector2 kButtonSize{240, 80};

// Hands back the object it was given, so a builder call can be wrapped in it and the result still
// have its address taken or be built on.
GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// Child 0 a frame, child 1 the logo; the scene manager fits a sponsor's picture into it.
void sponsorBlock(engine::World& world, engine::Transform& parent) {
    GameObject& block =
        ui::box(world, std::string(sceneObjects::sponsorshipSplash), parent, {400, 200}, {0, -250});
    // Creation order fixes the child index: the frame has to be made before the logo, or the
    // picture would be fitted into the frame.
    hidden(ui::withPanel(ui::fill(world, "frame", block.transform()), ui::kDarkColor));
    hidden(ui::withPanel(ui::fill(world, "logo", block.transform()), Color::white()));
}
} // namespace

void buildSplashyFirstAsyncA(engine::World& world) {
    ui::mainCamera(world);
    auto& splash = world.createObject("SplashyLogic").addComponent<splashyLogicNew>();
    world.createObject("extraSafetyStart").addComponent<extraSafetyStart>();

    GameObject& canvas = ui::canvas(world, "Canvas", kSplashOrder);
    GameObject& video = ui::fill(world, "IntroVideo", canvas.transform());
    auto& surface = video.addComponent<engine::VideoSurface>();
    // Added disabled, so the surface shows nothing until something enables it through videoMesh.
    surface.setEnabled(false);
    splash.videoMesh = &surface;
    splash.animy = &ui::withFade(video, kVideoFade, false);

    splash.QuibboLogoIntro =
        &ui::withText(ui::box(world, "QuibboLogoIntro", canvas.transform(), kTitleSize), "Pawville");
    GameObject& loading = hidden(
        ui::withText(ui::box(world, "loadingScene_NON", canvas.transform(), kLineSize, {0, -300}), ""));
    // The object is already inactive here, so the field has its value before the object is first
    // switched on.
    loading.addComponent<LoadingLogic>().In = true;
    ui::withFade(loading, kVideoFade, false);
    splash.loadingScene_NON = &loading;

    // Hiding this parent hides both texts below it, so the title and its second line appear
    // together when pawville is switched on.
    GameObject& title = hidden(ui::box(world, "pawville", canvas.transform(), kTitleSize, kTitleAt));
    ui::withText(ui::box(world, "Title", title.transform(), kTitleSize), "Pawville", 72);
    splash.PawvilleTxt =
        ui::withText(ui::box(world, "PawvilleTxt", title.transform(), kLineSize, {0, -100}), "")
            .getComponent<engine::Text>();
    splash.pawville = &title;
    // The notices start with empty text as well as hidden, so showing one takes both a text and a
    // switch to active.
    splash.signInInfo =
        &hidden(ui::withText(ui::box(world, "signInInfo", canvas.transform(), kLineSize, {0, -200}), ""));
    splash.notSignedInWarning = &hidden(
        ui::withText(ui::box(world, "notSignedInWarning", canvas.transform(), kLineSize, {0, 300}), ""));
    splash.versionText =
        ui::withText(ui::box(world, "versionText", canvas.transform(), {200, 40}, {520, -330}), "", 20)
            .getComponent<engine::Text>();

    GameObject& skip = hidden(ui::withPanel(
        ui::box(world, "SkipIntroBtn_NOFF", canvas.transform(), kButtonSize, {500, -250}), ui::kDarkColor));
    // The button needs a graphic that takes pointer hits; without this, clicks on the panel would
    // not reach it.
    skip.getComponent<engine::Image>()->setRaycastTarget(true);
    ui::withText(ui::fill(world, "Label", skip.transform()), ">>");
    // The lambda holds the splash by reference, so it must not be called after that component is
    // gone. The splash is also passed as the listener's owner.
    skip.addComponent<engine::Button>().onClick().addListener(splash, [&splash] { splash.goToNextScene(); });
    splash.SkipIntroBtn_NOFF = &skip;

    GameObject& invite = hidden(ui::withPanel(
        ui::box(world, "installFriendInvite_NOFF", canvas.transform(), kWindowSize), ui::kPaperColor));
    ui::withPanel(ui::box(world, "frame", invite.transform(), kWindowSize), ui::kDarkColor);
    ui::withText(ui::box(world, "title", invite.transform(), kLineSize, {0, 150}), "");
    ui::withText(ui::box(world, "body", invite.transform(), kWindowSize), "");
    splash.installFriendInvite_NOFF = &invite;
    sponsorBlock(world, canvas.transform());

    GameObject& windows = ui::canvas(world, "CanvasCoins", kWindowsOrder);
    splash.CanvasCoins = &windows;
    // This stores the function and does not call it, so no privacy window exists once the scene is
    // built. The other two windows are made at once.
    splash.showTermsAndConditions = privacyWindowFab;
    // Both window builders take the splash and the second canvas's transform, so they come after
    // these exist.
    splash.ageSelectWindow = &ageSelectWindow(world, windows.transform(), splash);
    splash.TermsAndConditionsWindow = &termsWindow(world, windows.transform(), splash);
}

} // namespace paw::scenes
