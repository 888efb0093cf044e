#pragma once

namespace paw {
class MainButtonsLogic;
}

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// Inside the diploma window: the certificate, its marks and the name input.
void buildHomeDiploma(engine::World& world, MainButtonsLogic& buttons);

} // namespace paw::scenes::home
