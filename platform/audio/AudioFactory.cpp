#include "platform/audio/AudioFactory.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/audio/SdlAudio.hpp"

namespace paw::platform {

std::unique_ptr<AudioService> openAudio(const std::filesystem::path& assets) {
    // SdlAudio::open has already said why when it gives nothing.
    if (auto sdl = SdlAudio::open(assets)) return sdl;
    return std::make_unique<HeadlessAudio>(assets);
}

} // namespace paw::platform
