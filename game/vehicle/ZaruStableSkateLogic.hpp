#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Zaru's timed helper in a vehicle level.
class ZaruStableSkateLogic : public engine::Component {
public:
    // TODO(vehicle): not built yet
    bool helping = false;
    // TODO(vehicle): not built yet
    void startZaruHelper() { helping = true; }
};

} // namespace paw
