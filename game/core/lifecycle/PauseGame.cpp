/*
 * Switches the engine's time scale between 0 and 1; an earlier scale is not remembered.
 */
#include "game/core/lifecycle/PauseGame.hpp"

#include "engine/objects/Time.hpp"

namespace paw {

void PauseGame::PauseGameNow() {
    engine::Time::setTimeScale(0);
}

void PauseGame::ResumeGameNow() {
    engine::Time::setTimeScale(1);
}

} // namespace paw
