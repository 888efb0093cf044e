/*
 * Shows a level's earned stars and lock from saved progress, and opens the level on the board when
 * tapped. The display is refreshed only on enable, while a tap checks the lock anew.
 */
#include "game/minigames/match/MatchLevelButton.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/match/MatchBoardView.hpp"
#include "game/minigames/match/MatchMapSwitches.hpp"

namespace paw {

void MatchLevelButton::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("board", board);
    needs.need("lockPicture", lockPicture);
    for (const auto& each : stars)
        needs.need("stars", each);
}

bool MatchLevelButton::locked() const {
    // One level past the saved maximum is open: with 0 saved only level 1 can be played, with 4
    // saved level 5 opens and 6 stays locked.
    return level > ReturnInfo::E3getInt("maxLevelMatchy", 0) + 1;
}

void MatchLevelButton::onEnable() {
    const int earned = nodeLogic::LoadLevelStarsCount(level);
    for (int i = 0; i < 3; ++i)
        stars[static_cast<size_t>(i)]->setActive(i < earned);
    lockPicture->setActive(locked());
}

void MatchLevelButton::onClick() {
    // A locked level returns before the map is asked whether it accepts the tap.
    if (locked() || !MatchMapSwitches::levelTapAccepted()) return;
    board->openLevel(level);
}

} // namespace paw
