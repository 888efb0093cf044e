#pragma once

#include "scenes/home/shop/HomeApparelShop.hpp"

#include <optional>

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The seven-day streak and the sales behind the hub's "dailyRewardBtn" and "salesRewardBtn", their
// windows "SevenDaysRewardWindow_NOFF" and "salesRewardWindow_NOFF" (the sale copies the coin
// shop's cards), and the prize wheels (HomePrizeWheels.cpp).
void buildHomeTimedRewards(engine::World& world, engine::Transform& canvas, MainButtonsLogic& buttons,
                           DogReactsToTalk& talk, coinAnimateGetCoinsLogic& coins,
                           const std::optional<ApparelCardWiring>& cards);

// The ad spin wheel "SpinnerReward" opened from the hub's "spinWheelBtn", and the coin wheel
// "PrizeGame" opened from its own button.
void buildHomePrizeWheels(engine::World& world, engine::Transform& canvas, MainButtonsLogic& buttons,
                          DogReactsToTalk& talk, coinAnimateGetCoinsLogic& coins);

} // namespace paw::scenes::home
