/*
 * Assembles the counter as a box picture with a coin icon and an outlined label under it, then
 * puts coinWalkLogic on the box and points it at the label it writes to.
 */
#include "scenes/vehicle/CoinCounter.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/vehicle/coinWalkLogic.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

namespace paw::scenes::vehicle {

namespace {
constexpr engine::Vector2 kSize{200, 60};
// Measured from their centres, the coin covers x from -94 to -46 and the count from -30 to 90, so
// they stay apart inside a box reaching from -100 to 100.
constexpr engine::Vector2 kCoinSize{48, 48}, kCoinAt{-70, 0};
constexpr engine::Vector2 kCountSize{120, 50}, kCountAt{30, 0};
} // namespace

coinWalkLogic& coinCounter(engine::World& world, engine::Transform& canvas, engine::Vector2 at) {
    engine::GameObject& coins =
        ui::withPicture(ui::box(world, "CoinsWalk", canvas, kSize, at), "Vehicles/coinsBox");
    ui::withPicture(ui::box(world, "CoinIcon", coins.transform(), kCoinSize, kCoinAt), "coin");
    auto& counter = coins.addComponent<coinWalkLogic>();
    counter.textToSetCoins = &ui::outlined(
        ui::label(world, "CoinsText", coins.transform(), kCountSize, kCountAt, ui::kWhiteColor));
    // The component lives on the box object, so the reference is good for as long as that object
    // is.
    return counter;
}

} // namespace paw::scenes::vehicle
