#pragma once

#include "engine/ui/LayoutGroup.hpp"

namespace paw::engine {

// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

} // namespace paw::engine
