/*
 * Builds the energy offer and the shelter window on the canvas that holds the coin counter, and
 * connects them to the game logic that runs them. buildLevelOffers finds that canvas and passes
 * the shared objects (bar, hub buttons, stats, talk) to one helper for each piece. The helpers
 * store plain pointers to those objects in the logic components and forward presses to them; no
 * energy or fine is worked out here. The hub's own references are copied once, so they must be set
 * before this runs.
 */
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/rewards/HomeLevelCards.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/listeners/AdsNetworkListenerEnergy.hpp"
#include "game/care/needs/EnergyBarLogic.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/care/needs/shelterCheck.hpp"
#include "game/care/needs/shelterWindowLogic.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::World;

// A fine worth a few days of care, so neglect costs something but the XP comes back.
constexpr int kFineAmount = 150;
// A quarter of the energy bar for one ad.
constexpr int kEnergyValueGive = 25;
constexpr Color kOfferColor{0.55f, 0.25f, 0.55f, 1};
constexpr Color kGainColor{0.4f, 0.9f, 0.4f, 1};

// Shown for a moment, then hidden again.
std::shared_ptr<const engine::AnimatorController> showsOnce() {
    engine::AnimatorController::Builder b;
    // Key times are fractions of the clip: the text stays opaque for 0.7 * 1.5 = 1.05 seconds and
    // fades over the remaining 0.45.
    b.state("show", engine::AnimationClip("show", 1.5f).alpha({{0, 1}, {0.7f, 1}, {1, 0}})).deactivateAtEnd();
    return b.build();
}

// Returns the object it was given, so a build expression can be wrapped in it.
GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// Each press hides the window.
void closes(World& world, GameObject& window, engine::Vector2 at) {
    // The listener keeps a plain reference to the window, which is also the button's parent.
    ui::iconButton(world, "closeBtn", window.transform(), {60, 60}, at, "btnX")
        .onClick()
        .addListener(window, [&window] { window.setActive(false); });
}

// Returns the logic because its noInternet notice lies on another canvas and is filled in by the
// caller.
EnergyBarLogic& energyOffer(World& world, Transform& canvas, MainButtonsLogic& buttons, statsLogic& stats,
                            DogReactsToTalk& talk) {
    // Above the needs panel, between the mood emoji's two places.
    GameObject& offer = ui::pressable(world, "EnergyBar", canvas, {125, 42}, {-502, -197}, kOfferColor);
    auto& logic = offer.addComponent<EnergyBarLogic>();
    logic.addText = &ui::label(world, "addText", offer.transform(), {125, 42}, {}, Color::white(), 18);
    ui::withPictogramBeside(offer, "btnWatchAd");
    offer.addComponent<engine::Button>().onClick().addListener(logic, [&logic] { logic.onEnergyBarClick(); });
    // A child of the canvas and not of the offer, 47 units above it, so it doesn't depend on the
    // offer being active. It reads "+25", from the same constant that goes into energyValueGive
    // below, which keeps text and gain equal.
    logic.energyShowGet =
        &hidden(ui::withText(ui::box(world, "energyShowGet", canvas, {160, 40}, {-502, -150}),
                             "+" + std::to_string(kEnergyValueGive)));
    logic.energyShowGet->getComponent<engine::Text>()->setColor(kGainColor);
    // The only state ends by deactivating the object, so the text is inactive before and after
    // each showing.
    logic.energyShowGet->addComponent<engine::Animator>(showsOnce());
    GameObject& noEnergy =
        hidden(ui::pressable(world, "dontHaveEnergy_NOFF", canvas, {520, 240}, {0, 20}, ui::kPaperColor));
    ui::label(world, "noEnergyText", noEnergy.transform(), {480, 100}, {0, 30}, ui::kInkColor, 26)
        .setText(homeCaption("Your pet has no energy left."));
    // The 60 unit button reaches 225 + 30 = 255 and 85 + 30 = 115, just inside the window's half
    // size of 260 by 120.
    closes(world, noEnergy, {225, 85});
    logic.dontHaveEnergy_NOFF = &noEnergy;
    // The ad listener has an object of its own and starts disabled; the logic holds the pointer
    // through which it can be enabled.
    auto& listener = world.createObject("adsListenerEnergy").addComponent<AdsNetworkListenerEnergy>();
    listener.setEnabled(false);
    logic.adsListenerEnergy = &listener;
    logic.switchHousesLogicS = buttons.switchHousesLogicS;
    logic.mainButtonsLogicS = &buttons;
    logic.dogReactsToTalkS = &talk;
    logic.statsLogicS = &stats;
    logic.dogPlayLogicS = buttons.dogPlayLogicS;
    logic.energyValueGive = kEnergyValueGive;
    return logic;
}

// Fills the window's logic while the window is still active and hides it as the last step.
void shelterWindow(World& world, Transform& canvas, ProgressBar& bar, coinAnimateGetCoinsLogic& coins) {
    GameObject& window =
        ui::pressable(world, "shelterWindow_NOFF", canvas, {620, 340}, {0, 10}, ui::kPaperColor);
    auto& logic = window.addComponent<shelterWindowLogic>();
    Transform& in = window.transform();
    logic.textMain = &ui::label(world, "textMain", in, {580, 90}, {0, 100}, ui::kInkColor, 24);
    logic.textInfoPay = &ui::label(world, "textInfoPay", in, {580, 70}, {0, 20}, ui::kInkColor, 22);
    GameObject& pay = ui::pressable(world, "payFineBtn", in, {220, 70}, {0, -100}, ui::kGoldColor);
    logic.textCoins = &ui::label(world, "textCoins", pay.transform(), {220, 70}, {}, ui::kInkColor, 30);
    pay.addComponent<engine::Button>().onClick().addListener(logic, [&logic] { logic.onClickPayFine(); });
    logic.animatorWindow = &ui::withFade(window, 0.3f, true);
    logic.xpLogicSetXp = &bar;
    logic.coinAnimateGetCoinsLogicS = &coins;
    logic.fineAmount = kFineAmount;
    window.setActive(false);
    // The check sits on a separate object, so it isn't switched off together with the window it
    // points to.
    world.createObject("shelterCheck").addComponent<shelterCheck>().shelterWindow = &window;
}
} // namespace

// The coin counter must already hang under its canvas, because its parent is taken as the place
// for everything built here.
void buildLevelOffers(World& world, Transform& homeCanvas, coinAnimateGetCoinsLogic& coins, ProgressBar& bar,
                      MainButtonsLogic& buttons, statsLogic& stats, DogReactsToTalk& talk) {
    Transform& coinsCanvas = *coins.transform().parent();
    EnergyBarLogic& energy = energyOffer(world, coinsCanvas, buttons, stats, talk);
    // The scene manager's own notice, which says the same.
    if (Transform* notice = homeCanvas.find(std::string(sceneObjects::noInternetFind) + "/noInternet_NOFF"))
        energy.noInternet = &notice->gameObject();
    shelterWindow(world, coinsCanvas, bar, coins);
}

} // namespace paw::scenes::home
