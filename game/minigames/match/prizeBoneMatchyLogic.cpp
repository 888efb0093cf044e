#include "game/minigames/match/prizeBoneMatchyLogic.hpp"

#include "game/minigames/match/prizeMainGiveLogic.hpp"

namespace paw {

void prizeBoneMatchyLogic::onMouseDown() {
    if (prize) prize->setWindowOnClick();
}

} // namespace paw
