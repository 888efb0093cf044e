#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Rebuilds the map's star records from the highest level won when they are missing (a restore
// brings back the level, not the stars).
class restoreMatchLevels : public engine::Component {
public:
    static constexpr int restoredStars = 3;

    void start() override;
};

} // namespace paw
