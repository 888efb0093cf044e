#pragma once

#include <cstdint>
#include <vector>

namespace paw::platform {

// Makes the green-screen pixels of an RGBA frame `width` pixels wide transparent (see
// VideoSurface::chromaKey) and takes the green tint off every pixel, so none shows at the edges when
// the frame is drawn scaled. The threshold decides what is pet and what is screen; a pixel where the
// two meet is as opaque as its mix holds pet, so the outline is soft rather than a pixel staircase.
void keyGreen(std::vector<uint8_t>& rgba, int width, float threshold);

} // namespace paw::platform
