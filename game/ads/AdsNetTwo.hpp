#pragma once

#include "engine/Component.hpp"
#include "game/core/hub/PersistentService.hpp"

namespace paw {

// The second ad network, one for the whole run.
// TODO(ads): not built yet
class AdsNetTwo : public engine::Component {
public:
    static inline AdsNetTwo* instance = nullptr;

    void awake() override { claimInstance(instance, *this); }
    void onDestroy() override { releaseInstance(instance, *this); }
};

} // namespace paw
