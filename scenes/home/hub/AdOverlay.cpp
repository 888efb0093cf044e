/*
 * Builds the hidden cover that lies over the home while an ad loads, and the switch object for the
 * second ad network. The ad handler sits on a holder outside the cover and gets pointers to the
 * cover and to the skip offer, both created inactive. The offer lies inside the cover, so it can
 * be seen only while the cover is shown.
 */
#include "scenes/home/hub/AdOverlay.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetTwo.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/networks/enableAdsNetTwo.hpp"
#include "game/ads/networks/handleAdsiOS.hpp"
#include "game/ads/offers/safetyAds.hpp"
#include "game/texts/widgets/ads/translateLoadingAdd.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
// Above every window of the home.
constexpr int kOverlayOrder = 50;
constexpr engine::Color kCoverColor{0.05f, 0.05f, 0.08f, 0.85f};
constexpr engine::Vector2 kLineSize{600, 60};
constexpr engine::Vector2 kSkipSize{260, 64};
// The button is 64 high, so its top is at -88, 8 below the long-load line, which is 60 high at -50
// and reaches down to -80.
constexpr engine::Vector2 kSkipAt{0, -120};
constexpr engine::Vector2 kLongAt{0, -50};
} // namespace

void buildAdOverlay(engine::World& world, DogPlayLogic& pet) {
    engine::GameObject& canvas = ui::canvas(world, "AdsCanvas", kOverlayOrder);
    engine::GameObject& holder = ui::fill(world, "MainActivityiOSads", canvas.transform());
    auto& handler = holder.addComponent<handleAdsiOS>();
    handler.dogPlayLogicS = &pet;

    engine::GameObject& cover =
        ui::withPanel(ui::fill(world, "loadingAdd_NOFF", holder.transform()), kCoverColor);
    ui::withText(ui::box(world, "loadingText", cover.transform(), kLineSize), homeCaption("Loading..."), 36)
        .addComponent<translateLoadingAdd>();
    // A load that takes long: after a while its first child says so and offers the way out.
    engine::GameObject& safety = ui::fill(world, "safetyAds", cover.transform());
    auto& way = safety.addComponent<safetyAds>();
    engine::GameObject& longLoad = ui::fill(world, "showSkipAdd", safety.transform());
    ui::withText(ui::box(world, "takesLongText", longLoad.transform(), kLineSize, kLongAt), "", 24)
        .addComponent<translateLoadingAdd>()
        .translate2 = true;
    engine::GameObject& skip =
        ui::pressable(world, "skipAdBtn", longLoad.transform(), kSkipSize, kSkipAt, ui::kDarkColor);
    ui::withText(ui::box(world, "skipText", skip.transform(), kSkipSize), homeCaption("Skip"));
    // The reference is to a component held by the world, not to a local object, so the capture
    // outlives this function.
    skip.addComponent<engine::Button>().onClick().addListener(way, [&way] { way.onSkipLoadingAd(); });
    // Hidden separately from the cover, so a cover shown for the first time starts with the
    // loading text alone.
    longLoad.setActive(false);
    cover.setActive(false);
    handler.loadingAdd_NOFF = &cover;
    handler.showSkipAdd = &longLoad;

    // The switch is created either way, but gets the network's object only if AdsNetwork and its
    // adsNetTwo already exist.
    auto& netTwoSwitch = world.createObject("enableAdsNetTwo").addComponent<enableAdsNetTwo>();
    if (AdsNetwork::instance && AdsNetwork::instance->adsNetTwo)
        netTwoSwitch.adsNetTwoObject = &AdsNetwork::instance->adsNetTwo->gameObject();
}

} // namespace paw::scenes::home
