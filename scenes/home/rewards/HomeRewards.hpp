#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
class statsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The daily checklist with its pen, day panel and trophy, the button that opens it, and the
// reward window under "Random Events".
void buildHomeRewards(engine::World& world, engine::Transform& canvas, MainButtonsLogic& buttons,
                      statsLogic& stats, coinAnimateGetCoinsLogic& coins, DogReactsToTalk& talk);

// The checklist canvas "ToDoListCanvas_NOFF" (HomeChecklist.cpp).
void buildHomeChecklist(engine::World& world, engine::Transform& canvas, MainButtonsLogic& buttons,
                        statsLogic& stats);

} // namespace paw::scenes::home
