/*
 * Creates the introduction under this object for a player with no tutorial mark and a saved level
 * of at most 1, then sets the mark.
 */
#include "game/minigames/match/startTutorialMatch.hpp"

#include "engine/objects/Transform.hpp"
#include "game/cloud/progress/SaveProgress.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/match/MatchKeys.hpp"

namespace paw {

void startTutorialMatch::start() {
    if (ReturnInfo::E3getInt(keys::matchyTutorialDone, 0) != 0 ||
        ReturnInfo::E3getInt(SaveProgress::maxLevelMatchyKey, 0) > 1)
        return;
    if (IntroMatchGame) {
        engine::GameObject& intro = world().instantiate(IntroMatchGame, &transform());
        intro.transform().setLocalPosition({0, 0, 0});
        intro.transform().setLocalScale({1, 1, 1});
        intro.setName(std::string(introName));
    }
    // The short wait lets a daily window that opens as the map starts be hidden too.
    invoke("safetDailyR", dailyWindowDelay, [this] {
        if (dailyReward) dailyReward->setActive(false);
    });
    // Saved as the introduction starts, not as it ends, so leaving midway does not bring it back.
    ReturnInfo::E3saveInt(keys::matchyTutorialDone, 1);
}

} // namespace paw
