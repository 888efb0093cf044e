#pragma once

namespace paw::engine {
class World;
}

namespace paw {
class settingsLogic;
}

namespace paw::scenes::home {

// The settings window on a canvas of its own, hidden until its button opens it. The scene sets
// shadowsObject on the returned logic where it draws shadows.
settingsLogic& buildSettingsWindow(engine::World& world);

} // namespace paw::scenes::home
