#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// A sprite drawn taller on a tablet.
class tabletSetSpritesize : public ScreenRatioComponent {
public:
    void start() override;
};

} // namespace paw
