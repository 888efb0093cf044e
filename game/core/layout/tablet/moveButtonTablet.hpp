#pragma once

#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw {

// A button that stands still and higher on a tablet, and that its press hides there.
class moveButtonTablet : public ScreenRatioComponent {
public:
    bool isTablet = false;

    void start() override;
    void onClickHideButtonTablet();
};

} // namespace paw
