#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A marker the garden's colliders carry; nothing reads it yet.
class butterCrashLogic : public engine::Component {
public:
    int crashy = 0;
};

} // namespace paw
