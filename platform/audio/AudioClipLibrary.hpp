#pragma once

#include "platform/audio/AudioClip.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace paw::platform {

// Clips by resource name, from <assets>/Audio/<name>.wav or .ogg, loaded once and kept. A name
// with no readable file gives null and one log line, however often the game asks for it.
class AudioClipLibrary {
public:
    explicit AudioClipLibrary(std::filesystem::path assets);

    AudioClipPtr get(std::string_view name);

private:
    std::filesystem::path folder_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_; // null: known to be missing
};

} // namespace paw::platform
