#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A marker the arena's objects carry; it does nothing by itself.
class coinRadarPlayerFab : public engine::Component {};

} // namespace paw
