#pragma once

#include "engine/Component.hpp"

namespace paw {

// The food bowl's dropper.
class dropItemsLogic : public engine::Component {
public:
    // The last item dropped, until the bowl exists.
    // TODO(care): not built yet
    int lastDropped = 0;
    // TODO(care): not built yet
    void dropThisItem(int item, int /*kind*/) { lastDropped = item; }
};

} // namespace paw
