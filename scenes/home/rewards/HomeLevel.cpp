/*
 * Builds the XP panel of the home screen and ties its ProgressBar to the pet hub. That one
 * component is the shared state: the portrait, labels, level bar and flying counter are stored in
 * it first, then it is handed to the card and offer builders, which work on the same instance.
 */
#include "scenes/home/rewards/HomeLevel.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/rewards/HomeLevelCards.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/care/progress/xpLogicGive.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Bottom right, the needs panel's mirror: clear of the button columns and the room arrows.
constexpr Vector2 kPanelSize{270, 130};
// With 270 by 130 around this middle the panel spans x 370 to 640 and y -355 to -225, which is
// flush with the right edge of a 1280x720 layout and 5 units above its bottom.
constexpr Vector2 kPanelAt{505, -290};
constexpr Color kPanelColor{0.16f, 0.18f, 0.24f, 0.85f};
constexpr Color kInk{0.95f, 0.95f, 0.95f, 1};
// The tutorial's eleven stars take the number's place and must fit it too.
constexpr int kLevelNumberMinSize = 10;
// Above the panel, over the floor: where the counter rests between its flights.
constexpr Vector2 kCounterAt{-40, 110};

// Reads bar.levelProgress, so the level bar has to be built before this is called. The logic sits
// on a child of the holder and is therefore inactive whenever the holder is.
xpLogicGive& flyingCounter(World& world, Transform& panel, ProgressBar& bar) {
    GameObject& holder = ui::box(world, "XpObjectActivate", panel, {150, 56}, kCounterAt);
    GameObject& counter =
        ui::withPicture(ui::withPanel(ui::fill(world, "xpLogicGive", holder.transform()), Color::white()), "xpBadge");
    auto& logic = counter.addComponent<xpLogicGive>();
    logic.xpText = &ui::label(world, "xpText", counter.transform(), {150, 24}, {0, 14}, kInk, 18);
    logic.textToSetCoins =
        &ui::label(world, "xpCount", counter.transform(), {150, 30}, {0, -12}, ui::kGoldColor, 26);
    logic.progressBar = &bar.levelProgress->gameObject();
    logic.xpObject = &holder;
    // Hidden until a flight needs it; the logic and the bar both keep this same holder.
    holder.setActive(false);
    bar.XpObjectActivate = &holder;
    return logic;
}
} // namespace

void buildHomeLevel(World& world, Transform& canvas, coinAnimateGetCoinsLogic& coins,
                    MainButtonsLogic& buttons, statsLogic& stats, DogReactsToTalk& talk) {
    GameObject& panel = ui::withPanel(
        ui::box(world, std::string(sceneObjects::LevelSystem), canvas, kPanelSize, kPanelAt), kPanelColor);
    auto& bar = panel.addComponent<ProgressBar>();
    Transform& in = panel.transform();
    bar.petImg = ui::withPanel(ui::box(world, "petImg", in, {64, 64}, {-95, 22}), Color::white())
                     .getComponent<engine::Image>();
    bar.levelIntText = &ui::shrinkToFit(
        ui::label(world, "levelIntText", in, {64, 40}, {-95, -38}, ui::kGoldColor, 32), kLevelNumberMinSize);
    bar.levelText = &ui::label(world, "levelText", in, {190, 50}, {35, 30}, kInk, 18);
    bar.levelProgress = &ui::levelBar(world, "levelProgress", in, {180, 24}, {35, -20});
    bar.xplogicGive = &flyingCounter(world, in, bar);
    // These references are taken from the hub at build time, so the hub must have them set before
    // this call.
    bar.dogPlayLogicS = buttons.dogPlayLogicS;
    bar.mainButtonsLogicS = &buttons;
    bar.switchHousesLogicS = buttons.switchHousesLogicS;
    bar.randomEvents = buttons.randomEventsS;

    // The coin counter must already hang under its canvas, as the parent is used without a check.
    GameObject& coinsCanvas = coins.transform().parent()->gameObject();
    buildLevelCards(world, coinsCanvas, bar, buttons);
    placeHomeCards(world, canvas, bar);
    buildLevelOffers(world, canvas, coins, bar, buttons, stats, talk);
}

} // namespace paw::scenes::home
