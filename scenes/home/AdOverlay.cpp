/*
 * Builds the cover that stands over the home while an ad loads, with a loading line and a skip
 * button. Both start switched off and are handed to the handler on the holder around them. The
 * skip press goes straight to the ad mediator, and a separate switch object learns where the
 * second network's object is, if there is one.
 */
#include "scenes/home/AdOverlay.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/Button.hpp"
#include "engine/World.hpp"
#include "game/ads/AdsNetTwo.hpp"
#include "game/ads/AdsNetwork.hpp"
#include "game/ads/enableAdsNetTwo.hpp"
#include "game/ads/handleAdsiOS.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw::scenes {

namespace {
// Above every window of the home.
constexpr int kOverlayOrder = 50;
constexpr engine::Color kCoverColor{0.05f, 0.05f, 0.08f, 0.85f};
constexpr engine::Vector2 kLineSize{600, 60};
constexpr engine::Vector2 kSkipSize{260, 64};
constexpr engine::Vector2 kSkipAt{0, -120};
} // namespace

void buildAdOverlay(engine::World& world) {
    engine::GameObject& canvas = ui::canvas(world, "AdsCanvas", kOverlayOrder);
    engine::GameObject& holder = ui::fill(world, "MainActivityiOSads", canvas.transform());
    auto& handler = holder.addComponent<handleAdsiOS>();
    handler.dogPlayLogicS = world.findObjectOfType<DogPlayLogic>();

    engine::GameObject& cover =
        ui::withPanel(ui::fill(world, "loadingAdd_NOFF", holder.transform()), kCoverColor);
    ui::withText(ui::box(world, "loadingText", cover.transform(), kLineSize), "Loading...", 36);
    engine::GameObject& skip =
        ui::pressable(world, "showSkipAdd", cover.transform(), kSkipSize, kSkipAt, ui::kDarkColor);
    ui::withText(ui::box(world, "skipText", skip.transform(), kSkipSize), "Skip");
    // Looks the mediator up at the moment of the press and does nothing when none exists.
    skip.addComponent<engine::Button>().onClick().addListener(handler, [] {
        if (AdsNetwork::instance) AdsNetwork::instance->cancelAddShow();
    });
    skip.setActive(false);
    cover.setActive(false);
    handler.loadingAdd_NOFF = &cover;
    handler.showSkipAdd = &skip;

    // The network's object was created switched off with the persistent services. The reference
    // stays unset when either the mediator or its second network is missing.
    auto& netTwoSwitch = world.createObject("enableAdsNetTwo").addComponent<enableAdsNetTwo>();
    if (AdsNetwork::instance && AdsNetwork::instance->adsNetTwo)
        netTwoSwitch.adsNetTwoObject = &AdsNetwork::instance->adsNetTwo->gameObject();
}

} // namespace paw::scenes
