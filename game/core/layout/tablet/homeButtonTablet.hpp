#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// The home button, larger and nearer the corner on a tablet.
class homeButtonTablet : public ScreenRatioComponent {
public:
    void start() override;
};

} // namespace paw
