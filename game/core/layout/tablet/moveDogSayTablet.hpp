#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// The pet's speech cloud, moved aside on a tablet.
class moveDogSayTablet : public ScreenRatioComponent {
public:
    void start() override;
    void moveYtalkBubble();
};

} // namespace paw
