#pragma once

#include "engine/LayoutGroup.hpp"

namespace paw::engine {

// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

} // namespace paw::engine
