#pragma once

namespace paw {
class MainButtonsLogic;
}

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// Once the rooms exist: the social hub "SocialAspect_NON" in the outdoors, handed to the hub, with
// the friends tutorial's overlay template, the friend windows, the preview windows and the meter.
void buildHomeSocial(engine::World& world, MainButtonsLogic& hub);

} // namespace paw::scenes::home
