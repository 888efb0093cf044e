#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// A sprite scaled so that its height fills the main camera's view.
class ScaleSprite : public ScreenRatioComponent {
public:
    void start() override;
    void ResizeMobile();
};

} // namespace paw
