#pragma once

namespace paw {
class SignInGeneral;
class somethingWentWrongCall;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::ui {

// The sign-in's waiting window over `parent`, hidden; its close button always shows.
somethingWentWrongCall& signInWaitingWindow(engine::World& world, engine::Transform& parent);
// "SignInFind" under `canvas` with the sign-in window as its first child, hidden, holding its
// button, the waiting window and the other-account warning.
SignInGeneral& signInWindow(engine::World& world, engine::Transform& canvas);

} // namespace paw::scenes::ui
