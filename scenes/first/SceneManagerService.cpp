/*
 * Builds the object that carries GameManager, together with a top canvas for the loading overlay,
 * the sponsor panel and the sign-in button. The sponsor panel is a child of the overlay, so it can
 * be seen only while the overlay is active, though it has its own fade. The objects are wired into
 * the manager's fields, through which it can drive them later.
 */
#include "scenes/first/SceneManagerService.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/screens/signInLogicStart.hpp"
#include "game/core/flow/GameManager.hpp"

namespace paw::scenes {

namespace {
// Above every scene's canvases and the effects service's.
constexpr int kOverlayOrder = 1000;
// Shorter than the manager's 0.65 s, so the overlay covers the screen before the load.
constexpr float kOverlayFade = 0.5f;
constexpr engine::Color kOverlayColor{0.13f, 0.55f, 0.45f, 1};
constexpr engine::Vector2 kSponsorLogoSize{600, 300};
constexpr engine::Vector2 kSponsorCaptionSize{600, 60};
// Keeps the caption clear of the logo: the logo reaches down to -150 and the caption, 60 high
// around -200, starts at -170.
constexpr engine::Vector2 kSponsorCaptionAt{0, -200};
constexpr engine::Vector2 kSignSize{60, 60};
constexpr engine::Vector2 kSignAt{-590, 310};
} // namespace

void buildGameManager(engine::World& world) {
    engine::GameObject& root = world.createObject("GameManager");
    auto& manager = root.addComponent<GameManager>();
    engine::GameObject& canvas = ui::canvas(world, "LoadingCanvas", kOverlayOrder, &root.transform());

    engine::GameObject& overlay =
        ui::withPanel(ui::fill(world, "Loading_NOFF", canvas.transform()), kOverlayColor);
    manager.Loading_NOFF = &overlay;
    manager.Loading_animator = &ui::withFade(overlay, kOverlayFade, true);

    engine::GameObject& sponsor = ui::fill(world, "sponsorshipLoading_NOFF", overlay.transform());
    manager.sponsorship_animator = &ui::withFade(sponsor, kOverlayFade, false);
    // White leaves the colours of a logo set later unchanged.
    engine::GameObject& logo = ui::withPanel(
        ui::box(world, "sponsorLogo", sponsor.transform(), kSponsorLogoSize), engine::Color::white());
    manager.sponsorLogoImg = logo.getComponent<engine::Image>();
    engine::GameObject& caption = ui::withText(
        ui::box(world, "sponsorText", sponsor.transform(), kSponsorCaptionSize, kSponsorCaptionAt), "");
    manager.sponsorImageTxt = caption.getComponent<engine::Text>();
    // Hidden at first, so a load without a sponsor shows just the plain overlay.
    sponsor.setActive(false);
    manager.sponsorshipLoading_NOFF = &sponsor;

    // Pressed, it opens the home's sign-in window.
    engine::Button& sign = ui::iconButton(world, "notSignedIn", canvas.transform(), kSignSize, kSignAt, "signNotSignedIn");
    auto& start = sign.gameObject().addComponent<signInLogicStart>();
    // The lambda holds a reference to the component, which sits on the button's own object, so the
    // two go away together.
    sign.onClick().addListener(start, [&start] { start.callSignInOnClick(); });
    // The button hangs on the canvas and not on the overlay, so it can be shown while the overlay
    // is hidden.
    sign.gameObject().setActive(false);
    manager.notSignedIn = &sign.gameObject();
}

} // namespace paw::scenes
