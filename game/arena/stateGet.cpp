#include "game/arena/stateGet.hpp"

#include "game/arena/playerDumbFab.hpp"
#include "game/arena/playerFab.hpp"

namespace paw {

namespace {
// The bot behind the card, dumb or normal; the user's creature is nobody's to command.
template <class Act> void toBot(stateGet& card, Act act) {
    if (card.isMainPlayer) return;
    if (card.isDumbPlayer) {
        if (auto* bot = card.getComponent<playerDumbFab>()) act(*bot);
    } else if (auto* bot = card.getComponent<playerFab>()) {
        act(*bot);
    }
}
} // namespace

void stateGet::onEatenDestroy() {
    toBot(*this, [](auto& bot) { bot.onGettingEaten(); });
}

void stateGet::onPointAwayPlayer(float passX) {
    toBot(*this, [passX](auto& bot) { bot.pointAwayFromWall(passX); });
}

} // namespace paw
