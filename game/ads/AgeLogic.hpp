#pragma once

#include "engine/Component.hpp"

namespace paw {

// The age window of the start; once the player has answered it hands over to the splash.
// TODO(ads): not built yet
class AgeLogic : public engine::Component {};

} // namespace paw
