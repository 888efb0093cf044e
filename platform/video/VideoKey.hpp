#pragma once

#include <cstdint>
#include <vector>

namespace paw::platform {

// Makes the green-screen pixels of an RGBA frame transparent (see VideoSurface::chromaKey) and takes
// the green tint off every pixel, so none shows at the edges when the frame is drawn scaled.
void keyGreen(std::vector<uint8_t>& rgba, float threshold);

} // namespace paw::platform
