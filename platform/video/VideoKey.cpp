#include "platform/video/VideoKey.hpp"

#include <algorithm>

namespace paw::platform {

void keyGreen(std::vector<uint8_t>& rgba, float threshold) {
    const int limit = static_cast<int>(threshold * 255);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
        const int rest = std::max(r, b);
        if (g - rest > limit)
            rgba[i + 3] = 0;
        else if (g > rest) // the green that edges pick up from the screen
            rgba[i + 1] = static_cast<uint8_t>(rest);
    }
}

} // namespace paw::platform
