/*
 * Finds clips by name in the Audio folder under the assets and remembers each result for later
 * requests.
 */
#include "platform/AudioClipLibrary.hpp"

#include <spdlog/spdlog.h>

namespace paw::platform {

AudioClipLibrary::AudioClipLibrary(std::filesystem::path assets) : folder_(std::move(assets) / "Audio") {}

AudioClipPtr AudioClipLibrary::get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    AudioClipPtr clip;
    bool found = false;
    // The order matters: a .wav is taken before an .ogg of the same name.
    for (const char* extension : {".wav", ".ogg"}) {
        const auto file = folder_ / (std::string(name) + extension);
        if (!std::filesystem::exists(file)) continue;
        found = true;
        clip = AudioClip::load(file, std::string(name));
        break;
    }
    if (!found) spdlog::warn("AudioClipLibrary.get: no clip '{}' in {}", name, folder_.string());
    // A null clip is remembered too, so a missing name warns once and a file added later is not
    // noticed.
    clips_.emplace(std::string(name), clip);
    return clip;
}

} // namespace paw::platform
