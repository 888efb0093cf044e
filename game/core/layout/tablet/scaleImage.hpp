#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// An image drawn for a 16:9 screen, shrunk in step with a squarer one.
class scaleImage : public ScreenRatioComponent {
public:
    void start() override;
    void testIt();
};

} // namespace paw
