#pragma once

#include "engine/Component.hpp"

namespace paw {

// The home's level bar, on "LevelSystem"; it also runs the level-up sequence.
class ProgressBar : public engine::Component {
public:
    // TODO(care): not built yet
    void refreshXpBar() {}
    // TODO(care): not built yet
    void onNewLevelDo(int /*newLevel*/) {}
    // Adds to the pet's saved XP.
    // TODO(care): not built yet
    void addToProgress(int xp);
    // TODO(care): not built yet
    void addToProgressCatOrBoneFeature(int /*boneCat*/) {}
};

} // namespace paw
