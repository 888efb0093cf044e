#pragma once

#include "engine/Component.hpp"

namespace paw {

// The window that tells what unlocks a locked feature.
class lockedFeature : public engine::Component {
public:
    // The feature the window speaks of; -1 before it is first shown.
    // TODO(shop): not built yet
    int featureId = -1;

    // TODO(shop): not built yet
    void showWindowLockedFeatures(int id) { featureId = id; }
};

} // namespace paw
