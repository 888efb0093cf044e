#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Kept on the small pets' objects; it has no behaviour of its own.
class petTurnAlwaysUp : public engine::Component {};

} // namespace paw
