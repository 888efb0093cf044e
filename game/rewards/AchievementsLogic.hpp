#pragma once

#include "engine/Component.hpp"
#include "game/core/hub/PersistentService.hpp"

#include <map>

namespace paw {

// The achievements hub, one for the whole run.
class AchievementsLogic : public engine::Component {
public:
    static inline AchievementsLogic* instance = nullptr;
    std::map<int, int> checks;

    void awake() override { claimInstance(instance, *this); }
    void onDestroy() override { releaseInstance(instance, *this); }

    // TODO(rewards): not built yet
    void onDailyBonusChange() {}
    // TODO(rewards): not built yet
    void onToDoListChange(int /*id*/, int /*kind*/) {}
    // TODO(rewards): not built yet
    void giveRewardFullStats() {}
    // Counted in memory only, so the reactions' counts can be seen.
    // TODO(rewards): not built yet
    void onCheckAchievement(int id) { ++checks[id]; }
    int checkCount(int id) const {
        const auto found = checks.find(id);
        return found == checks.end() ? 0 : found->second;
    }
    // TODO(rewards): not built yet
    void onDailyBonusCompletedAll() {}
    // TODO(rewards): not built yet
    void showAndgenerateAchivementsWindow() {}
    // TODO(rewards): not built yet
    void showFireworksCenter() { ++fireworksShown; }
    // TODO(rewards): not built yet
    int fireworksShown = 0;
};

} // namespace paw
