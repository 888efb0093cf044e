#pragma once

namespace paw::engine {
class GameObject;
class World;
class Transform;
} // namespace paw::engine

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
class settingsLogic;
} // namespace paw

namespace paw::scenes::home {

// The pet's voice: the "DogReactsToTalk" object with its speaker, the speech cloud "DogSayHolder"
// and its text, the woof and the woof-only sign, the bonus bubble, and the voice-settings window
// the translator button opens, with the voice switch.
DogReactsToTalk& buildHomeTalk(engine::World& world, engine::Transform& homeCanvas,
                               MainButtonsLogic& buttons);
// The bonus bubble the pet's voice shows beside the pet, hidden until it asks for a bonus.
engine::GameObject& buildBonusBubble(engine::World& world, engine::Transform& canvas, DogReactsToTalk& talk);
// The second voice switch, in the settings window.
void addSettingsVoiceSwitch(engine::World& world, settingsLogic& settings);

} // namespace paw::scenes::home
