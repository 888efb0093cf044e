#pragma once

#include <memory>

namespace paw::engine {
class AnimatorController;
class GameObject;
class World;
} // namespace paw::engine

namespace paw {
class cupGameLogic;
}

namespace paw::scenes::cup {

// The cup game's scene "CupGame": the table with the cat and three cups (CupTable.cpp), the pet on
// video, the buttons, the basket, the barrel, the raccoon and the end screen (CupGame.cpp).
void buildCupGame(engine::World& world);

// The cat's shuffle: the opening clips "first1".."first5", the shuffles "second1".."second5" and the
// harder "Mix1".."Mix5", each moving the three cups of the table it is given to; the opening lifts
// the first cup off the ball.
std::shared_ptr<const engine::AnimatorController> catShuffle(engine::GameObject* const (&cups)[3],
                                                              engine::GameObject* ball);
// The cat, the cups (the first holding the ball) and the stools, wired into the game.
void buildCupTable(engine::World& world, cupGameLogic& logic);

} // namespace paw::scenes::cup
