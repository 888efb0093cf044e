#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// A coin counter that stands still at the side on a tablet-shaped screen.
class coinTabletHack : public ScreenRatioComponent {
public:
    static constexpr float tabletX = -300, tabletY = -90;

    void start() override;
};

} // namespace paw
