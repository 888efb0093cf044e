/*
 * Builds a hidden window on its own canvas that offers one snack for watching an ad. The offer
 * logic sits on the window itself and the ad listener on a separate object, and the two are linked
 * both ways so that each can reach the other. The returned reference lets the caller show the
 * window later through its `window` link.
 */
#include "scenes/home/HomeSnackOffer.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/Button.hpp"
#include "engine/Ref.hpp"
#include "engine/Text.hpp"
#include "engine/World.hpp"
#include "game/ads/AdsNetworkListener.hpp"
#include "game/ads/SnackAddWatchLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw::scenes::home {

using engine::GameObject;

namespace {
// Above the store and the coin windows, below Zaru.
constexpr int kOfferOrder = 7;
constexpr engine::Color kWindowColor{0.98f, 0.95f, 0.86f, 1};
} // namespace

SnackAddWatchLogic& buildHomeSnackOffer(engine::World& world, MainButtonsLogic& hub) {
    GameObject& canvas = ui::canvas(world, "SnackOfferCanvas", kOfferOrder);
    // Low on the screen: the tutorial's Zaru flies in above it.
    GameObject& window =
        ui::pressable(world, "WatchAnAdd_NOFF", canvas.transform(), {520, 300}, {0, -150}, kWindowColor);
    ui::label(world, "addText", window.transform(), {480, 110}, {0, 55}, ui::kInkColor, 30)
        .setText("Watch an Ad?\n(Get 1 snack)");
    auto& offer = window.addComponent<SnackAddWatchLogic>();
    offer.window = &window;
    offer.dogVideoLogic = hub.dogPlayLogicS.get();
    auto& listener = world.createObject("AdsNetworkListener").addComponent<AdsNetworkListener>();
    listener.snackAddWatchLogic = &offer;
    offer.listener = &listener;
    // The click handlers copy this link and test it on each click, so a click with no offer behind
    // it does nothing.
    engine::Ref<SnackAddWatchLogic> ref = &offer;
    ui::button(world, "YesAddsSnack", window.transform(), {220, 80}, {0, -75}, ui::kGreenColor, "Yes", 30)
        .onClick()
        .addListener(offer, [ref] {
            if (ref) ref->onYesButtonClick();
        });
    ui::button(world, "BtnClose_Ads", window.transform(), {64, 64}, {230, 120}, ui::kBlueColor, "X", 30)
        .onClick()
        .addListener(offer, [ref] {
            // Closing only hides the window: the offer and its listener stay, so it can be shown
            // again.
            if (ref && ref->window) ref->window->setActive(false);
        });
    window.setActive(false);
    return offer;
}

} // namespace paw::scenes::home
