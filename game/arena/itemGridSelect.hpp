#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The arena game's cosmetics grid.
class itemGridSelect : public engine::Component {
public:
    // How often a cosmetic was bought through the grid.
    // TODO(arena): not built yet
    int boughtCount = 0;
    // TODO(arena): not built yet
    void onItemBuy() { ++boughtCount; }
};

} // namespace paw
