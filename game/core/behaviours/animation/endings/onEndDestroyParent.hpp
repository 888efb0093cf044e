#pragma once

#include "game/core/behaviours/animation/endings/DestroyObjectParent.hpp"

namespace paw {

// The same hook under the name other states use.
class onEndDestroyParent : public DestroyObjectParent {};

} // namespace paw
