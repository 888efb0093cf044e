#pragma once

#include "game/core/onCollisionDestroy.hpp"

namespace paw {

// The same reaction under the name other scenes use.
class removeObjectOnColision : public onCollisionDestroy {};

} // namespace paw
