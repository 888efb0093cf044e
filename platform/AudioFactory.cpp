#include "platform/AudioFactory.hpp"

#include "platform/HeadlessAudio.hpp"
#include "platform/SdlAudio.hpp"

namespace paw::platform {

std::unique_ptr<AudioService> openAudio(const std::filesystem::path& assets) {
    // SdlAudio::open has already said why when it gives nothing.
    if (auto sdl = SdlAudio::open(assets)) return sdl;
    return std::make_unique<HeadlessAudio>(assets);
}

} // namespace paw::platform
