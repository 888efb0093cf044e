#include "platform/video/VideoKey.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace paw::platform {

namespace {

// A pixel is a 32-bit word, red in the low byte, as on the little-endian machines we run on. Its
// green over its red and blue is the screen's share of its mix.
inline uint32_t overOf(uint32_t v) {
    const uint32_t r = v & 0xff, g = (v >> 8) & 0xff, b = (v >> 16) & 0xff;
    const uint32_t rest = std::max(r, b);
    return std::max(g, rest) - rest;
}

// One bit a pixel, set where the threshold keeps it, 64 pixels a word.
using Bits = std::vector<uint64_t>;

inline uint32_t load(const uint8_t* row, std::size_t x) {
    uint32_t v;
    std::memcpy(&v, row + 4 * x, 4);
    return v;
}

// Every pixel loses the screen's green cast: the kept edges, and the keyed ones a smoothly scaled
// draw blends into them. The threshold decides the alpha and the pixel's bit; `overs` keeps the
// screen's share for the edges.
void keyFrom(uint8_t* row, std::size_t x, std::size_t width, uint32_t limit, uint64_t* bits, uint8_t* overs) {
    for (; x < width; ++x) {
        const uint32_t v = load(row, x);
        const uint32_t r = v & 0xff, g = (v >> 8) & 0xff, b = (v >> 16) & 0xff;
        const uint32_t rest = std::max(r, b), over = overOf(v);
        const bool kept = over <= limit;
        const uint32_t out = r | std::min(g, rest) << 8 | b << 16 | (kept ? 0xff000000u : 0);
        std::memcpy(row + 4 * x, &out, 4);
        bits[x / 64] |= uint64_t{kept} << (x % 64);
        overs[x] = static_cast<uint8_t>(over);
    }
}

void keyPlain(uint8_t* row, std::size_t width, uint32_t limit, uint64_t* bits, uint8_t* overs) {
    keyFrom(row, 0, width, limit, bits, overs);
}

// Pixels the threshold decides the other way from a neighbour of theirs (left, right, above or
// below); a frame's border counts as its own side.
void edgeBits(const uint64_t* above, const uint64_t* row, const uint64_t* below, std::size_t width,
              uint64_t* edges) {
    const std::size_t words = (width + 63) / 64;
    const uint64_t lastBit = uint64_t{1} << ((width - 1) % 64);
    for (std::size_t i = 0; i < words; ++i) {
        const uint64_t m = row[i];
        const uint64_t left = m << 1 | (i > 0 ? row[i - 1] >> 63 : m & 1);
        uint64_t right = m >> 1 | (i + 1 < words ? row[i + 1] << 63 : 0);
        if (i + 1 == words) right = (right & ~lastBit) | (m & lastBit);
        edges[i] = (m ^ left) | (m ^ right) | (m ^ above[i]) | (m ^ below[i]);
    }
}

// Where pet and screen meet, the pixel is as opaque as its mix holds pet, in the pet's own colour:
// with the screen's green taken off, what is left is the pet's colour times its share.
void softenEdges(uint8_t* row, const uint8_t* overs, const uint64_t* edges, std::size_t width) {
    for (std::size_t i = 0; i < (width + 63) / 64; ++i)
        for (uint64_t left = edges[i]; left; left &= left - 1) {
            const std::size_t x = i * 64 + static_cast<std::size_t>(__builtin_ctzll(left));
            if (x >= width) continue;
            uint8_t* p = row + 4 * x;
            const uint32_t alpha = 255u - overs[x];
            p[3] = static_cast<uint8_t>(alpha);
            if (alpha == 0) continue;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(std::min(255u, (p[c] * 255u + alpha / 2) / alpha));
        }
}

#if defined(__GNUC__) && defined(__x86_64__)
// keyFrom eight pixels at once, where the processor has the wide vectors: it runs on every frame of
// the pet.
__attribute__((target("avx2"))) void keyWide(uint8_t* row, std::size_t width, uint32_t limit, uint64_t* bits,
                                             uint8_t* overs) {
    const __m256i low = _mm256_set1_epi32(0xff), colours = _mm256_set1_epi32(0x00ff00ff),
                  opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u)),
                  most = _mm256_set1_epi32(static_cast<int>(limit));
    // Each lane's low byte to the front of its half.
    const __m256i lowBytes = _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0,
                                              4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i front = _mm256_setr_epi32(0, 4, 1, 1, 1, 1, 1, 1);
    std::size_t x = 0;
    for (; x + 64 <= width; x += 64) {
        uint64_t word = 0;
        for (std::size_t k = 0; k < 64; k += 8) {
            __m256i* at = reinterpret_cast<__m256i*>(row + 4 * (x + k));
            const __m256i v = _mm256_loadu_si256(at);
            const __m256i r = _mm256_and_si256(v, low), g = _mm256_and_si256(_mm256_srli_epi32(v, 8), low),
                          b = _mm256_and_si256(_mm256_srli_epi32(v, 16), low);
            const __m256i rest = _mm256_max_epu32(r, b);
            const __m256i over = _mm256_sub_epi32(_mm256_max_epu32(g, rest), rest);
            const __m256i screen = _mm256_cmpgt_epi32(over, most);
            const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(over, lowBytes), front);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(overs + x + k), _mm256_castsi256_si128(packed));
            const __m256i out = _mm256_or_si256(_mm256_and_si256(v, colours),
                                                _mm256_slli_epi32(_mm256_min_epu32(g, rest), 8));
            _mm256_storeu_si256(at, _mm256_or_si256(out, _mm256_andnot_si256(screen, opaque)));
            word |= static_cast<uint64_t>(~_mm256_movemask_ps(_mm256_castsi256_ps(screen)) & 0xff) << k;
        }
        bits[x / 64] = word;
    }
    keyFrom(row, x, width, limit, bits, overs);
}

// Chosen at the first call rather than by the loader: a loader-time chooser runs before the
// thread checker's runtime is up and crashes that build.
auto* chooseKey() {
    return __builtin_cpu_supports("avx2") ? &keyWide : &keyPlain;
}
#else
auto* chooseKey() {
    return &keyPlain;
}
#endif

} // namespace

void keyGreen(std::vector<uint8_t>& rgba, int width, float threshold) {
    static const auto key = chooseKey();
    const auto limit = static_cast<uint32_t>(std::clamp(threshold * 255, 0.f, 255.f));
    const std::size_t pixels = rgba.size() / 4;
    std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (w == 0 || pixels % w != 0) w = pixels;
    if (w == 0) return;
    const std::size_t rows = pixels / w, words = (w + 63) / 64;
    // A row's edges are settled once the row under it is keyed, while both are still in the cache.
    thread_local Bits bits, edges;
    thread_local std::vector<uint8_t> overs;
    bits.resize(3 * words);
    edges.resize(words);
    overs.resize(2 * w);
    const auto bitsOf = [&](std::size_t y) { return bits.data() + (y % 3) * words; };
    const auto oversOf = [&](std::size_t y) { return overs.data() + (y % 2) * w; };
    const auto rowAt = [&](std::size_t y) { return rgba.data() + 4 * y * w; };
    for (std::size_t y = 0; y <= rows; ++y) {
        if (y < rows) {
            std::fill(bitsOf(y), bitsOf(y) + words, 0);
            key(rowAt(y), w, limit, bitsOf(y), oversOf(y));
        }
        if (y == 0) continue;
        const std::size_t done = y - 1;
        edgeBits(bitsOf(done == 0 ? 0 : done - 1), bitsOf(done), bitsOf(y < rows ? y : done), w,
                 edges.data());
        softenEdges(rowAt(done), oversOf(done), edges.data(), w);
    }
}

} // namespace paw::platform
