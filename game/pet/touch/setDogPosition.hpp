#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A marker on the pet's place in a presentation: it has no behaviour of its own.
class setDogPosition : public engine::Component {};

} // namespace paw
