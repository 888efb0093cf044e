#include "platform/window/ImageFile.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace paw::platform {

namespace {
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the first chunk: length (4), "IHDR", width (4), height (4), big-endian.
constexpr std::size_t kHeaderBytes = 24;

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
} // namespace

std::optional<ImageSize> ImageFile::readPngSize(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::array<unsigned char, kHeaderBytes> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const bool png = in.gcount() == static_cast<std::streamsize>(header.size()) &&
                     std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin()) &&
                     std::string_view(reinterpret_cast<const char*>(&header[12]), 4) == "IHDR";
    if (!png) {
        error = "not a PNG picture";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian(&header[16]);
    const std::uint32_t height = bigEndian(&header[20]);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is refused";
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace paw::platform
