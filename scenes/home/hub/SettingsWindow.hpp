#pragma once

namespace paw::engine {
class World;
}

namespace paw {
class MainButtonsLogic;
class settingsLogic;
} // namespace paw

namespace paw::scenes::home {

// The settings window on a canvas of its own, hidden until its button or the home menu's Settings
// entry opens it (a scene without that menu passes no hub). The scene sets shadowsObject on the
// returned logic where it draws shadows.
settingsLogic& buildSettingsWindow(engine::World& world, const MainButtonsLogic* hub = nullptr);

} // namespace paw::scenes::home
