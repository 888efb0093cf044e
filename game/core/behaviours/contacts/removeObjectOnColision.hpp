#pragma once

#include "game/core/behaviours/contacts/onCollisionDestroy.hpp"

namespace paw {

// The same reaction under the name other scenes use.
class removeObjectOnColision : public onCollisionDestroy {};

} // namespace paw
