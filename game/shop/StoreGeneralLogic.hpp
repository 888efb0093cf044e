#pragma once

#include "engine/Component.hpp"

namespace paw {

// The home's store windows.
class StoreGeneralLogic : public engine::Component {
public:
    // TODO(shop): not built yet
    int setStoreToOpen = 0;
    // TODO(shop): not built yet
    void resetStoreOpened() { setStoreToOpen = 100; }
};

} // namespace paw
