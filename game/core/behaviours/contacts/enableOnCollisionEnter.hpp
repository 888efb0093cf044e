#pragma once

#include "game/core/behaviours/contacts/EnableBefore.hpp"

namespace paw {

// The same reaction under the name other scenes use.
class enableOnCollisionEnter : public EnableBefore {};

} // namespace paw
