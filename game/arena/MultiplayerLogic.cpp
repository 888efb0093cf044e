/*
 * Passes the arena's menu buttons on to the round: the main menu is hidden first, then play or a
 * new room starts. Without a round a click does nothing.
 */
#include "game/arena/MultiplayerLogic.hpp"

#include "game/arena/GameLogicMultiplayer.hpp"

namespace paw {

void MultiplayerLogic::onPlayBtnClick() {
    if (GameLogicMultiplayer* round = GameLogicMultiplayer::Instance()) {
        round->onPlayGameBtnHideMainMenu();
        round->playGameBtn();
    }
}

void MultiplayerLogic::onRestartBtnClick() {
    onPlayBtnClick();
}

void MultiplayerLogic::onNewRoomBtnClick() {
    if (GameLogicMultiplayer* round = GameLogicMultiplayer::Instance()) {
        round->onPlayGameBtnHideMainMenu();
        round->startLevelNewRoom();
    }
}

} // namespace paw
