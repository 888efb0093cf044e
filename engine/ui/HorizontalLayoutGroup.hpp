#pragma once

#include "engine/ui/LayoutGroup.hpp"

namespace paw::engine {

// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

} // namespace paw::engine
