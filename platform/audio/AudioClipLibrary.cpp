/*
 * Finds clips by name and remembers each result, failures included, so a name touches the disk at
 * most once. A file added after its name was first asked for is therefore not noticed.
 */
#include "platform/audio/AudioClipLibrary.hpp"

#include <spdlog/spdlog.h>

namespace paw::platform {

AudioClipLibrary::AudioClipLibrary(std::filesystem::path assets) : folder_(std::move(assets) / "Audio") {}

AudioClipPtr AudioClipLibrary::get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // Any name with a dot inside it can count as having an extension: "step.2" is refused just
    // like "step.wav".
    if (const auto file = std::filesystem::path(name); file.has_extension()) {
        spdlog::warn("AudioClipLibrary.get: clip '{}' is named with its extension; clip names come without "
                     "one ('{}')",
                     name, file.stem().string());
        clips_.emplace(std::string(name), nullptr);
        return nullptr;
    }
    AudioClipPtr clip;
    bool found = false;
    // The first file that exists decides: .wav wins over .ogg, and if that .wav cannot be read the
    // .ogg is not tried.
    for (const char* extension : {".wav", ".ogg"}) {
        const auto file = folder_ / (std::string(name) + extension);
        if (!std::filesystem::exists(file)) continue;
        found = true;
        clip = AudioClip::load(file, std::string(name));
        break;
    }
    if (!found) spdlog::warn("AudioClipLibrary.get: no clip '{}' in {}", name, folder_.string());
    clips_.emplace(std::string(name), clip);
    return clip;
}

} // namespace paw::platform
