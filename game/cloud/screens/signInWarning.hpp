#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Marks the other-account warning window; the sign-in window fills and opens it.
class signInWarning : public engine::Component {};

} // namespace paw
