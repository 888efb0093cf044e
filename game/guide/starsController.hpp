#pragma once

#include "engine/Component.hpp"

namespace paw {

// The tutorial stars (up to six), on the stars template.
// TODO(guide): not built yet
class starsController : public engine::Component {};

} // namespace paw
