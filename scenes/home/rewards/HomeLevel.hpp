#pragma once

namespace paw {
class DogReactsToTalk;
class coinAnimateGetCoinsLogic;
class MainButtonsLogic;
class statsLogic;
} // namespace paw

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The XP bar "LevelSystem" at the bottom right with its flying counter, and under the coin counter's
// canvas "CanvasCoins"
// what the level-up and the XP show: the day and feature card templates, the banner, the stats
// card and its badges, the energy offer with its no-energy window, and the shelter's fine window.
void buildHomeLevel(engine::World& world, engine::Transform& canvas, coinAnimateGetCoinsLogic& coins,
                    MainButtonsLogic& buttons, statsLogic& stats, DogReactsToTalk& talk);

} // namespace paw::scenes::home
