#pragma once

#include "engine/GameObject.hpp"
#include "game/guide/StartTutorial.hpp"

#include <string_view>

namespace paw {
class DogReactsToTalk;
class zaruTalksMain;
} // namespace paw

// What the first-run tutorial's step tables do beyond the machine's own step actions.
namespace paw::tutorialParts {

zaruTalksMain* guide();
void showBubble(bool shown);
// The pet's voice; null when the home has none.
DogReactsToTalk* petVoice(const StartTutorial& tutorial);
void petSays(const StartTutorial& tutorial, std::string_view text);
// Hand at `target` with the hand's gesture `gesture` (none when empty).
void handAt(StartTutorial& tutorial, engine::GameObject* target, float dx, float dy,
            std::string_view gesture = {}, float lifeSpan = 0);
// The pet's head or body touch area; null before the pet's breed has its touch rig.
engine::GameObject* headArea(const StartTutorial& tutorial);
engine::GameObject* bodyArea(const StartTutorial& tutorial);
// Every pending timer and step sequence of the machine, gone.
void cancelPending(StartTutorial& tutorial);

} // namespace paw::tutorialParts
