#pragma once

#include "engine/Component.hpp"

namespace paw {

// The needs panel of the home. Its six values are what the bars show; they reach the stored
// needs only when the panel stores them.
class statsLogic : public engine::Component {
public:
    int foodValue = 0;
    int waterValue = 0;
    int energyValue = 0;
    int funValue = 0;
    int healthValue = 0;
    int hygieneValue = 0;

    // One decay step on the panel only.
    void decrementStats();
    // The panel shows the stored needs again.
    void resetStatsOnDaily();
    // TODO(care): not built yet
    void setEmojiPositionToOriginal() {}
};

} // namespace paw
