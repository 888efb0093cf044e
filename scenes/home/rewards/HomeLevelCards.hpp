#pragma once

namespace paw {
class coinAnimateGetCoinsLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class ProgressBar;
class statsLogic;
} // namespace paw

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// Under "CanvasCoins": the card templates, the banner, the stats card and its badge canvas.
void buildLevelCards(engine::World& world, engine::GameObject& coinsCanvas, ProgressBar& bar,
                     MainButtonsLogic& buttons);
// On the home's canvas: the day card that the video pet shows at each start of the home, and the XP
// heart that the pet's replies show.
void placeHomeCards(engine::World& world, engine::Transform& homeCanvas, ProgressBar& bar);
// Under the coin counter's canvas "CanvasCoins": the energy offer and its no-energy window, the
// shelter's fine window.
void buildLevelOffers(engine::World& world, engine::Transform& homeCanvas, coinAnimateGetCoinsLogic& coins,
                      ProgressBar& bar, MainButtonsLogic& buttons, statsLogic& stats, DogReactsToTalk& talk);

} // namespace paw::scenes::home
