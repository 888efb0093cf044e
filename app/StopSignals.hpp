#pragma once

namespace paw::app {

// SIGTERM (a desktop logout) and SIGINT (Ctrl-C) ask the game to quit the normal way at its next
// frame, through the pause, so the stores save. The handlers stay: a second signal while the game
// saves changes nothing. Installing clears an earlier request.
void installStopSignals();
bool stopSignalled();

} // namespace paw::app
