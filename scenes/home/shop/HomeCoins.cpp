/*
 * Builds the coin balance as a pressable counter on a canvas of its own and returns its logic,
 * which buildHomeStore takes as an argument. A press on the counter or on the hub's coins button
 * ends in the same showCoinsGetMain call.
 */
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/shop/HomeShop.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

namespace paw::scenes::home {

namespace {
// Above the store, so the balance shows while shopping.
constexpr int kCoinsOrder = 6;
constexpr engine::Color kInk{0.2f, 0.15f, 0.05f, 1};
constexpr engine::Vector2 kCounterSize{190, 64};
constexpr engine::Vector2 kCorner{380, 318};
} // namespace

coinAnimateGetCoinsLogic& buildHomeCoins(engine::World& world, MainButtonsLogic& hub) {
    engine::GameObject& canvas = ui::canvas(world, "CanvasCoins", kCoinsOrder);
    engine::GameObject& counter =
        ui::pressable(world, "CoinsAnimate", canvas.transform(), kCounterSize, kCorner, ui::kGoldColor);
    auto& coins = counter.addComponent<coinAnimateGetCoinsLogic>();
    coins.isMainActivity = true;
    coins.textToSetCoins = &ui::label(world, "coinsTxt", counter.transform(), kCounterSize, {}, kInk, 30);
    ui::withPictogramBeside(counter, "coinCounter");
    // The counter and the home's coins button both offer ways to earn coins.
    counter.addComponent<engine::Button>();
    // Neither pointer nor Button is checked, so hub.coinsBtn must already be set and carry a
    // Button. Since coins is itself a reference, capturing it by reference binds to the component
    // and stays valid after this function returns.
    for (engine::GameObject* opener : {&counter, hub.coinsBtn.get()})
        opener->getComponent<engine::Button>()->onClick().addListener(coins, [&coins] { coins.showCoinsGetMain(); });
    return coins;
}

} // namespace paw::scenes::home
