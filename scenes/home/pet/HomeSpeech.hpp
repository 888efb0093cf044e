#pragma once

namespace paw::engine {
class World;
class Transform;
} // namespace paw::engine

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
} // namespace paw

namespace paw::scenes::home {

// Talking to the pet: the listening controller, the talk button "SpeakButton" and its notices
// (busy, how to talk, microphone permission, the try-saying hint), the typed box in the
// "writeStuff" window, the secrets banner and the fortune ball's logic. After the level cards and
// the rooms, whose heart and room change it wires.
void buildHomeSpeech(engine::World& world, engine::Transform& homeCanvas, MainButtonsLogic& buttons,
                     DogReactsToTalk& talk);

} // namespace paw::scenes::home
