#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// A canvas that follows the height more on a tablet.
class scaleCanvasToTablets : public ScreenRatioComponent {
public:
    float scaleTo = 0; // set in the scene: the width-or-height match on a tablet

    void start() override;
};

} // namespace paw
