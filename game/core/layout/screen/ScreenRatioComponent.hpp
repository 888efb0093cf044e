#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A layout component that reads the screen's size at its first frame and tests its shape.
class ScreenRatioComponent : public engine::Component {
public:
    float x = 0; // screen width in pixels
    float y = 0; // screen height in pixels

    float checkScreenRatio() const;

protected:
    void readScreenSize();
    // Reads the screen and tests its ratio against the threshold.
    bool measuresAsTablet(double threshold);
};

} // namespace paw
