#pragma once

namespace paw::platform {

// A window's size in the units of its events and in drawable pixels; they differ on high-density
// displays.
struct SdlViewport {
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
};

} // namespace paw::platform
