#include "platform/video/VideoKey.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace paw::platform {

// A pixel a 32-bit word (red in the low byte, as on the little-endian machines we run on) and no
// branches, so the compiler keys many pixels at once, in wide vectors where the processor has
// them: it runs on every frame of the pet.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void keyGreen(std::vector<uint8_t>& rgba, float threshold) {
    const auto limit = static_cast<uint32_t>(std::clamp(threshold * 255, 0.f, 255.f));
    uint8_t* p = rgba.data();
    const std::size_t pixels = rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        uint32_t v;
        std::memcpy(&v, p + 4 * i, 4);
        const uint32_t r = v & 0xff, g = (v >> 8) & 0xff, b = (v >> 16) & 0xff;
        const uint32_t rest = std::max(r, b);
        // Every pixel loses the screen's green cast: the kept edges, and the keyed ones a smoothly
        // scaled draw blends into them.
        const uint32_t degreened = (v & 0xffff00ff) | std::min(g, rest) << 8;
        v = g > rest + limit ? degreened & 0x00ffffff : degreened;
        std::memcpy(p + 4 * i, &v, 4);
    }
}

} // namespace paw::platform
