#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "game/core/hub/PersistentService.hpp"

namespace paw {

// The remote values (ad networks, economy), one for the whole run.
// TODO(cloud): not built yet
class RemoteValues : public engine::Component {
public:
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        RemoteValues* instance = nullptr;
    };
    static inline engine::StateField<&PerGame::instance> instance;

    void awake() override { claimInstance(instance, *this); }
    void onDestroy() override { releaseInstance(instance, *this); }
};

} // namespace paw
