#pragma once

#include "engine/Component.hpp"

namespace paw {

// Watches the daily window's clock error while enabled.
// TODO(rewards): not built yet
class listenerErrorClockyScript : public engine::Component {};

} // namespace paw
