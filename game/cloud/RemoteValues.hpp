#pragma once

#include "engine/objects/Component.hpp"
#include "game/core/hub/PersistentService.hpp"

namespace paw {

// The remote values (ad networks, economy), one for the whole run.
// TODO(cloud): not built yet
class RemoteValues : public engine::Component {
public:
    static inline RemoteValues* instance = nullptr;

    void awake() override { claimInstance(instance, *this); }
    void onDestroy() override { releaseInstance(instance, *this); }
};

} // namespace paw
