/*
 * Builds the home's ad windows and ties them to the logic that already stands in the world.
 * buildHomeAdWindows finds the loading and no-internet windows by name, creates two listeners
 * switched off, then builds the offers, handing them what they need and storing the offers back in
 * the game logic. Lookups walk the hierarchy and give null when nothing matches, so some links are
 * made behind a test and others may hold null. Order counts: the objects searched for must exist
 * beforehand, and the home listener must exist before the snack and spin offers, which keep its
 * address. Windows are filled first and hidden last, so they start closed.
 */
#include "scenes/home/hub/HomeAdWindows.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/listeners/AdsNetworkListenerEnergy.hpp"
#include "game/ads/offers/SnackAddWatchLogic.hpp"
#include "game/ads/offers/WatchAnAddLogic.hpp"
#include "game/ads/offers/WatchInterstitialAddYes.hpp"
#include "game/ads/listeners/AdsListenerGlobal.hpp"
#include "game/ads/listeners/AdsNetworkListener.hpp"
#include "game/care/needs/EnergyBarLogic.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/care/kitchen/snackLogic.hpp"
#include "game/guide/tutorial/referencesForTutorial.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/rewards/randomEventsAddListener.hpp"
#include "game/shop/store/BuyCoinsMoney.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/ads/TranslateCurrentlyNoAds.hpp"
#include "game/texts/widgets/ads/translateWatchAddTillEnd.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <functional>
#include <string>

namespace paw::scenes::home {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Above the home's windows, under the ad overlay.
constexpr int kWindowsOrder = 45;
// The snack offer sits below the guide (40), so the tutorial's hand shows over the button it points at.
constexpr int kSnackOfferOrder = 39;
constexpr Vector2 kWindowSize{600, 380};
constexpr Vector2 kSnackWindowAt{0, -150};
// Doubles as the mark of a notice: window() compares a requested size with this one to pick the
// frame, so an offer given exactly 620 by 260 would get the notice's frame.
constexpr Vector2 kNoticeSize{620, 260};
constexpr Vector2 kTextSize{560, 90};
constexpr Vector2 kPictureSize{120, 120};
constexpr Vector2 kButtonSize{220, 70};
constexpr Vector2 kCloseSize{60, 60};

// The home is still being built: its objects are not active yet, so they are looked up by walking
// the hierarchy, shown or not.
template <class Visit> GameObject* walk(Transform& at, const Visit& visit) {
    // The object is tested before its children, and children in index order, so with several
    // matches the one met first on the way down wins and the rest of the tree is not visited.
    if (visit(at.gameObject())) return &at.gameObject();
    for (std::size_t i = 0; i < at.childCount(); ++i)
        if (GameObject* hit = walk(*at.getChild(i), visit)) return hit;
    return nullptr;
}

template <class Visit> GameObject* anywhere(World& world, const Visit& visit) {
    // Roots are taken in the order the world lists them; a match under an earlier root hides a
    // match under a later one.
    for (Transform* root : world.rootTransforms())
        if (GameObject* hit = walk(*root, visit)) return hit;
    return nullptr;
}

GameObject* named(World& world, std::string_view name) {
    // The match is exact and case-sensitive. Two objects of the same name are not told apart: the
    // first in walk order is returned, and null when there is none.
    return anywhere(world, [name](const GameObject& o) { return o.name() == name; });
}

template <class T> T* firstOf(World& world) {
    // The walk yields the object, not the component, so the component is fetched from it a second
    // time. Callers must expect null, as a feature's logic may not be in the world.
    GameObject* holder = anywhere(world, [](const GameObject& o) { return o.getComponent<T>() != nullptr; });
    return holder ? holder->getComponent<T>() : nullptr;
}

GameObject& hidden(GameObject& object) {
    // Hands the same object back, so a window can be hidden and returned, or stored, in one
    // expression.
    object.setActive(false);
    return object;
}

// A notice and an offer each have a frame drawn at their size.
GameObject& window(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at = {}) {
    return ui::framed(world, std::move(name), parent, size, at,
                      size == kNoticeSize ? "windowNotice" : "windowAd");
}

engine::Button& press(World& world, std::string name, Transform& parent, Vector2 at, std::string caption,
                      engine::Component& owner, std::function<void()> fn, Color color = ui::kBlueColor) {
    engine::Button& button =
        ui::button(world, std::move(name), parent, kButtonSize, at, color, std::move(caption));
    // The callback is registered together with its owner; the callers here pass the offer
    // component whose window holds the button.
    button.onClick().addListener(owner, std::move(fn));
    return button;
}

// The window's X, which hides it.
engine::Button& closes(World& world, GameObject& shown, Vector2 at) {
    auto& button = ui::iconButton(world, "closeBtn", shown.transform(), kCloseSize, at, "btnX");
    // Capturing a reference parameter by reference binds to the window object itself, so the
    // callback still works after this function has returned, for as long as the window exists.
    button.onClick().addListener(shown, [&shown] { shown.setActive(false); });
    return button;
}

engine::Vector2 cornerOf(Vector2 size) {
    // Positions count from the window's centre, so half the size less 40 lands near the top right
    // corner. For the 600 by 380 window that is {260, 150}; the 60 wide button then ends at 290,
    // 10 short of the edge at 300.
    return {size.x / 2 - 40, size.y / 2 - 40};
}

GameObject& noAdsNotice(World& world, Transform& canvas) {
    GameObject& notice = window(world, "sorryNoAds_NOFF", canvas, kNoticeSize);
    // No text is set here: the label's own object carries the TranslateCurrentlyNoAds component,
    // so the wording belongs to that component and not to this builder.
    ui::label(world, "noAdsText", notice.transform(), kTextSize, {0, 20}, ui::kInkColor, 26)
        .gameObject()
        .addComponent<TranslateCurrentlyNoAds>();
    closes(world, notice, cornerOf(kNoticeSize));
    return hidden(notice);
}

GameObject& watchTillEndNotice(World& world, Transform& canvas) {
    GameObject& notice = window(world, "watchAddTillEnd_NOFF", canvas, kNoticeSize);
    ui::label(world, "watchTillEndText", notice.transform(), kTextSize, {0, 20}, ui::kInkColor, 24)
        .gameObject()
        .addComponent<translateWatchAddTillEnd>();
    closes(world, notice, cornerOf(kNoticeSize));
    return hidden(notice);
}

SnackAddWatchLogic& snackWindow(World& world, Transform& canvas, MainButtonsLogic& buttons,
                                AdsNetworkListener& home, GameObject* noInternet) {
    // Low on the screen: the pet's face stays in sight, and the tutorial's Zaru flies in above it.
    GameObject& shown = window(world, "snackAddWatch_NOFF", canvas, kWindowSize, kSnackWindowAt);
    // The logic sits on the window it serves, so hiding the window also makes the component's
    // object inactive.
    auto& offer = shown.addComponent<SnackAddWatchLogic>();
    Transform& in = shown.transform();
    offer.addText = &ui::label(world, "snackQuestion", in, kTextSize, {0, 120}, ui::kInkColor, 30);
    offer.imgA = ui::withPanel(ui::box(world, "imgA", in, kPictureSize, {-150, 10}), Color::white())
                     .getComponent<engine::Image>();
    offer.imgB = ui::withPanel(ui::box(world, "imgB", in, kPictureSize, {150, 10}), Color::white())
                     .getComponent<engine::Image>();
    engine::Button& yes = press(
        world, "yesBtn", in, {0, -120}, homeCaption("Yes"), offer, [&offer] { offer.onYesButtonClick(); },
        ui::kGreenColor);
    ui::withPictogramBeside(yes.gameObject(), "btnYes");
    // The caption is a Text on a child of the button, which is why it is searched for below the
    // button's object and not on it.
    offer.yesButton = yes.gameObject().getComponentInChildren<engine::Text>(true);
    offer.closeYesAddButton = &closes(world, shown, cornerOf(kWindowSize));
    offer.dogVideoLogic = buttons.dogPlayLogicS;
    offer.cancelMiniGamesS = buttons.cancelGames;
    // The link runs both ways: the offer takes the speech cloud from the stopper, and the stopper
    // learns of the offer. Without a stopper the offer's cloud is left as it was constructed.
    if (CancelMiniGames* stopper = buttons.cancelGames.get()) {
        offer.dogSayCloud = stopper->DogSayCloud;
        stopper->snackAddWatchLogicS = &offer;
    }
    // May be null when the world holds no tutorial; the offer is built all the same.
    offer.tutorialLogicS = firstOf<tutorialLogic>(world);
    offer.snackButton = buttons.SnackB_3;
    offer.buttonsLogic = &buttons;
    offer.adsListener = &home;
    offer.noInternet = noInternet;
    if (snackLogic* snack = buttons.snackLogicS.get()) snack->SnackAddWatchLogicS = &offer;
    if (auto* retry = firstOf<randomEventsAddListener>(world)) retry->afterRewardSnackCall = &offer;
    // The tutorial's snack step points at the offer and its buttons.
    if (auto* references = firstOf<referencesForTutorial>(world)) {
        // The tutorial's keys differ from the names of the objects created here: "WatchAnAdd_NOFF"
        // stands for the window "snackAddWatch_NOFF", "YesAddsSnack" for "yesBtn". Renaming an
        // object leaves the link intact, while changing a key breaks whatever looks it up.
        references->link("WatchAnAdd_NOFF", &shown);
        references->link("YesAddsSnack", &yes.gameObject());
        references->link("BtnClose_Ads", &offer.closeYesAddButton->gameObject());
    }
    hidden(shown);
    return offer;
}

void chanceWindow(World& world, Transform& canvas, MainButtonsLogic& buttons, GameObject* loading,
                  GameObject* noInternet) {
    // One window serves two offers, the retry of a random event and the room colour. Their buttons
    // share the same row: the retry button spans -110 to 110 and the coin button -240 to -20, so
    // the two sets overlap if both are shown.
    GameObject& shown = window(world, "watchAddChance_NOFF", canvas, kWindowSize);
    auto& offer = shown.addComponent<WatchAnAddLogic>();
    Transform& in = shown.transform();
    offer.textTop = &ui::label(world, "textTop", in, kTextSize, {0, 120}, ui::kInkColor, 32);
    offer.textBottom = &ui::label(world, "textBottom", in, kTextSize, {0, 40}, ui::kInkColor, 26);
    offer.watchAddRandomEventBtn =
        &press(
             world, "watchAddRandomEventBtn", in, {0, -90}, homeCaption("Watch an ad"), offer,
             [&offer] { offer.onClickWatchAddRandomE(); }, ui::kGreenColor)
             .gameObject();
    // Stays null if the houses logic, its sprites object or the component on it is absent. The
    // colour buttons are created anyway, and their callbacks test the pointer, so a press then
    // does nothing.
    YourRoomLogic* room = nullptr;
    if (SwitchHousesLogic* rooms = buttons.switchHousesLogicS.get())
        if (GameObject* sprites = rooms->YourRoomSprites.get()) room = sprites->getComponent<YourRoomLogic>();
    // The caption starts empty because the price goes there; the button's Text is handed to the
    // offer as colorPriceText just below.
    engine::Button& coins = press(world, "ColorBtn", in, {-130, -90}, "", offer, [room] {
        if (room) room->onBuyPaintWithCoins();
    });
    offer.ColorBtn = &coins.gameObject();
    offer.colorPriceText = coins.gameObject().getComponentInChildren<engine::Text>(true);
    offer.watchAddColorBtn =
        &press(
             world, "watchAddColorBtn", in, {130, -90}, homeCaption("Watch an ad"), offer,
             [room] {
                 if (room) room->onWatchAdd();
             },
             ui::kGreenColor)
             .gameObject();
    offer.dogVideoLogic = buttons.dogPlayLogicS;
    offer.sleepLogicS = firstOf<SleepLogic>(world);
    RandomEventsLogic* events = firstOf<RandomEventsLogic>(world);
    offer.randomEventsLogicS = events;
    // Closing the retry form gives the lost event up; the ball ends through its own cancel.
    engine::Ref<ballChoice> balls = buttons.ballChoiceS;
    // A second listener on the X, beside the one from closes() that hides the window. The retry
    // button's own active flag tells which offer was open: if it is off, the window served the
    // colour offer and there is no event to give up. Hiding the window does not change that flag,
    // so the test does not depend on which listener runs first.
    closes(world, shown, cornerOf(kWindowSize)).onClick().addListener(offer, [&offer, events, balls] {
        if (!events || !offer.watchAddRandomEventBtn || !offer.watchAddRandomEventBtn->activeSelf()) return;
        // Read at the moment of the click, since the current event changes while the window lives
        // on. Both ends of the ball range count as ball games; an id outside it, or a missing ball
        // logic, goes to the general cancel.
        const int id = events->gameIDpass;
        if (balls && id >= RandomEventsLogic::ballGameID && id <= RandomEventsLogic::lastBallGameID)
            balls->onCancelRandomEventBall();
        else
            events->onCancelWatchAdd();
    });
    if (events) events->watchAddChance_NOFF = &shown;
    if (auto* retry = firstOf<randomEventsAddListener>(world)) {
        // Retry listener and offer point at each other, so neither has to search for the other
        // later.
        offer.randEaddListener = retry;
        retry->watchAnAddLogicS = &offer;
    }
    offer.loadingAnAdd = loading;
    offer.noInternet_NOFF = noInternet;
    if (room) room->colorBuyWindow = &shown;
    hidden(shown);
}

void spinOffer(World& world, Transform& canvas, DogReactsToTalk& talk, AdsNetworkListener& home,
               GameObject* noInternet) {
    GameObject& shown = window(world, "watchAddSpin_NOFF", canvas, kWindowSize);
    auto& offer = shown.addComponent<WatchInterstitialAddYes>();
    // The question is handed over as a label without text; this builder sets no wording for it.
    offer.setTextDoYou =
        &ui::label(world, "setTextDoYou", shown.transform(), kTextSize, {0, 90}, ui::kInkColor, 30);
    press(
        world, "yesSpinBtn", shown.transform(), {0, -100}, homeCaption("Yes"), offer,
        [&offer] { offer.onClickShowAdd(); }, ui::kGreenColor);
    closes(world, shown, cornerOf(kWindowSize));
    offer.isMainActivity = true;
    offer.speakerCrossPlatformS = talk.speakCrossPlatform;
    offer.adsListener = &home;
    offer.noInternet = noInternet;
    hidden(shown);

    // The coin shop's watch-ad button asks through the same offer kind.
    if (GameObject* buy = named(world, "BuyCoins_NOFF"))
        if (auto* shop = buy->getComponent<BuyCoinsMoney>()) {
            // This offer sits on the shop's own object and gets no window or question label here;
            // the shop reaches it through watchAddInterstitial. It shares the home listener with
            // the spin offer above.
            auto& coins = buy->addComponent<WatchInterstitialAddYes>();
            coins.isMainActivity = true;
            coins.speakerCrossPlatformS = talk.speakCrossPlatform;
            coins.adsListener = &home;
            coins.noInternet = noInternet;
            shop->watchAddInterstitial = &coins;
        }
}

GameObject& spinForCoins(World& world, Transform& canvas) {
    GameObject& shown = window(world, "timeToSpinItForCoins", canvas, kNoticeSize);
    ui::label(world, "spinText", shown.transform(), kTextSize, {0, 20}, ui::kInkColor, 30)
        .setText(homeCaption("Time to spin it for coins!"));
    closes(world, shown, cornerOf(kNoticeSize));
    return hidden(shown);
}

} // namespace

void buildHomeAdWindows(World& world, MainButtonsLogic& buttons, DogReactsToTalk& talk) {
    GameObject& canvas = ui::canvas(world, "AdWindowsCanvas", kWindowsOrder);
    Transform& at = canvas.transform();
    // Both lookups happen once, here, and the results are handed on as they are. If the ad overlay
    // has not been built yet they are null, and the listeners and offers keep that null.
    GameObject* loading = named(world, "loadingAdd_NOFF");
    GameObject* noInternet = named(world, "noInternet_NOFF");
    GameObject& notice = noAdsNotice(world, at);

    // Switched off until an offer asks; their loading window is set after, so no first enabling shows it.
    auto& home =
        world.createObject(std::string(AdsNetworkListener::objectName)).addComponent<AdsNetworkListener>();
    home.setEnabled(false);
    home.mainActivity = true;
    home.loadingAnAdd = loading;
    // The same notice goes to the home, global and energy listeners, so there is one no-ads window
    // whichever of them reports.
    home.sorryNoAds = &notice;
    home.speakerCrossPlatformS = talk.speakCrossPlatform;
    home.timeToSpinItForCoins = &spinForCoins(world, at);
    auto& global =
        world.createObject(std::string(AdsListenerGlobal::objectName)).addComponent<AdsListenerGlobal>();
    global.setEnabled(false);
    global.loadingAnAdd = loading;
    global.sorryNoAds = &notice;
    if (GameObject* holder = named(world, "adsListenerEnergy"))
        if (auto* energy = holder->getComponent<AdsNetworkListenerEnergy>()) {
            // The energy listener is found, not created, and the watch-till-end notice is built
            // only when it exists.
            energy->loadingAnAdd = loading;
            energy->sorryNoAds = &notice;
            energy->watchAddTillEnd = &watchTillEndNotice(world, at);
            energy->energyBarLogicS = firstOf<EnergyBarLogic>(world);
        }

    GameObject& snackCanvas = ui::canvas(world, "SnackOfferCanvas", kSnackOfferOrder, &at);
    // A canvas nested in another normally sorts with its parent, which would put the snack offer
    // at 45, over the guide at 40. The override makes its own order of 39 count.
    snackCanvas.getComponent<engine::Canvas>()->setOverrideSorting(true);
    // The offer takes the listener's address while being built and the listener then takes the
    // offer's, so the listener has to be created first.
    home.snackAddWatchLogic = &snackWindow(world, snackCanvas.transform(), buttons, home, noInternet);
    chanceWindow(world, at, buttons, loading, noInternet);
    if (SwitchHousesLogic* rooms = buttons.switchHousesLogicS.get())
        if (GameObject* sprites = rooms->YourRoomSprites.get())
            if (auto* room = sprites->getComponent<YourRoomLogic>()) {
                // The room and the listener are linked in both directions, and only if the houses
                // logic, its sprites and the room component are all there.
                room->adsListener = &home;
                home.yourRoomLogicS = room;
            }
    spinOffer(world, at, talk, home, noInternet);
}

} // namespace paw::scenes::home
