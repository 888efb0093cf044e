/*
 * Each time the window is enabled, a half-second timer starts, and when it fires the game is
 * paused through the linked object.
 */
#include "game/pet/road/onCatoMessage.hpp"

#include "game/core/lifecycle/PauseGame.hpp"

namespace paw {

void onCatoMessage::onEnable() {
    invoke("delayPause", pauseDelay, [this] { delayPause(); });
}

void onCatoMessage::delayPause() {
    cancelInvoke("delayPause");
    if (pauseIt) pauseIt->PauseGameNow();
}

} // namespace paw
