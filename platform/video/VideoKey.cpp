#include "platform/video/VideoKey.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace paw::platform {

namespace {

// A pixel a 32-bit word (red in the low byte, as on the little-endian machines we run on) and no
// branches, so the compiler keys many pixels at once, in wide vectors where the processor has
// them: it runs on every frame of the pet.
inline __attribute__((always_inline)) void keyPixels(uint8_t* p, std::size_t pixels,
                                                    uint32_t limit) {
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

void keyPlain(uint8_t* p, std::size_t pixels, uint32_t limit) { keyPixels(p, pixels, limit); }

#if defined(__GNUC__) && defined(__x86_64__)
// Chosen at the first call rather than by the loader: a loader-time chooser runs before the
// thread checker's runtime is up and crashes that build.
__attribute__((target("avx2"))) void keyWide(uint8_t* p, std::size_t pixels, uint32_t limit) {
    keyPixels(p, pixels, limit);
}

auto* chooseKey() { return __builtin_cpu_supports("avx2") ? &keyWide : &keyPlain; }
#else
auto* chooseKey() { return &keyPlain; }
#endif

} // namespace

void keyGreen(std::vector<uint8_t>& rgba, float threshold) {
    static const auto key = chooseKey();
    const auto limit = static_cast<uint32_t>(std::clamp(threshold * 255, 0.f, 255.f));
    key(rgba.data(), rgba.size() / 4, limit);
}

} // namespace paw::platform
