#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace paw::platform {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The pixel size of a PNG picture from its header. Pictures come from outside the game (a sponsor's
// logo): one larger than kMaxSide on a side is refused rather than given a texture of that size.
// Nullopt with the reason in `error` when the file is missing, not a PNG or too large.
class ImageFile {
public:
    static constexpr int kMaxSide = 4096;

    static std::optional<ImageSize> readPngSize(const std::filesystem::path& file, std::string& error);
};

} // namespace paw::platform
