#pragma once

namespace paw {
class AchievementsLogic;
}

namespace paw::scenes {

// The achievement popup and window, the daily done popup, the claim window and the fireworks,
// under the persistent achievements object so every scene shows them.
void buildAchievementsWindows(AchievementsLogic& logic);

} // namespace paw::scenes
