#pragma once

#include "engine/Component.hpp"

namespace paw {

// The achievements hub, one for the whole run.
class AchievementsLogic : public engine::Component {
public:
    static inline AchievementsLogic* instance = nullptr;

    // TODO(rewards): not built yet
    void onDailyBonusChange() {}
    // TODO(rewards): not built yet
    void onToDoListChange(int /*id*/, int /*kind*/) {}
};

} // namespace paw
