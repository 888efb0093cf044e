#pragma once

namespace paw {
class splashyLogicNew;
} // namespace paw

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes {

// The first-start windows of the splash, hidden until the splash opens them: the age picker and
// the terms. Named "ageSelectWindow" and "TermsAndConditionsWindow".
engine::GameObject& ageSelectWindow(engine::World& world, engine::Transform& parent, splashyLogicNew& splash);
engine::GameObject& termsWindow(engine::World& world, engine::Transform& parent, splashyLogicNew& splash);
// The offline privacy policy, made from this template when the player asks for it.
engine::GameObject& privacyWindowFab(engine::World& world, engine::Transform* parent);

} // namespace paw::scenes
