#pragma once

#include <cstdint>
#include <string>

namespace paw::test {

// A 16-bit PCM WAV file claiming whatever rate and channels it is given, over `frames` of
// silence: the header libsndfile itself would refuse to write.
inline std::string silentWav(std::uint32_t rate, std::uint16_t channels, std::uint32_t frames) {
    std::string out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const std::uint32_t data = frames * channels * 2;
    out += "RIFF";
    put(36 + data, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2u, 2);
    put(16, 2);
    out += "data";
    put(data, 4);
    out.append(data, '\0');
    return out;
}

} // namespace paw::test
