#pragma once

#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
class World;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

// What the intro movie and the driving tutorial of the first level share.
namespace paw::intro {

// The start modes of BetweenScenesSave::startMorT: below `tutorial` the movie plays.
inline constexpr int tutorial = 2;
inline constexpr int play = 3;

// The pedals' animator controller, added once by the level scene.
inline constexpr std::string_view gasController = "Gas";

int startMode();
void setStartMode(int mode);
// Puts the "Gas" controller into the animators of both pedals.
void loadButtonControllers(const engine::Ref<engine::GameObject>& gas,
                           const engine::Ref<engine::GameObject>& brake);
// The woof, and the line on the speech cloud.
void say(const engine::Ref<platform::AudioSourceComponent>& woof, const engine::Ref<engine::Text>& cloudText,
         std::string_view line);
void playSound(const engine::Ref<platform::AudioSourceComponent>& sound);
void setShown(const engine::Ref<engine::GameObject>& object, bool shown);
// Reloads the active scene by its index once the mode is changed.
void reloadIn(engine::World& world, int mode);

} // namespace paw::intro
