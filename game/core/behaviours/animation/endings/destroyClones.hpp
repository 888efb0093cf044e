#pragma once

#include "game/core/behaviours/animation/endings/DestroyObjectOnEnd.hpp"

namespace paw {

// The same hook under the name other states use.
class destroyClones : public DestroyObjectOnEnd {};

} // namespace paw
