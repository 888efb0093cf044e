#pragma once

#include "game/core/behaviours/animation/endings/DestroyObjectOnEnd.hpp"

namespace paw {

// The same hook under the name other states use.
class onEndDestroyThis : public DestroyObjectOnEnd {};

} // namespace paw
