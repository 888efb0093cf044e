#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// The store panel, stretched to the bottom edge on a tablet.
class moveTrgovinaTablet : public ScreenRatioComponent {
public:
    void start() override;
};

} // namespace paw
