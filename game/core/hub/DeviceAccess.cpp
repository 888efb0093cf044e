#include "game/core/hub/DeviceAccess.hpp"

#include "platform/Device.hpp"
#include "platform/VideoFactory.hpp"

namespace paw::device {

platform::SaveFile& saveFile() {
    return *platform::Device::instance().saveFile;
}
platform::PreferenceStore& preferences() {
    return *platform::Device::instance().preferences;
}
const platform::Clock& clock() {
    return *platform::Device::instance().clock;
}
const platform::DeviceInfo& info() {
    return *platform::Device::instance().info;
}
platform::AudioService& audio() {
    return *platform::Device::instance().audio;
}
platform::Analytics& analytics() {
    return *platform::Device::instance().analytics;
}
platform::AdService& ads() {
    return *platform::Device::instance().ads;
}
platform::Cloud& cloud() {
    return *platform::Device::instance().cloud;
}
bool openLink(std::string_view url) {
    return platform::Device::instance().info->openLink(url);
}

std::unique_ptr<platform::VideoPlayer> openVideo(std::string_view name,
                                                 const platform::VideoOptions& options) {
    const platform::Device& d = platform::Device::instance();
    if (d.clockVideos) return std::make_unique<platform::ClockVideoPlayer>(*d.clockVideos, options);
    return platform::openVideo(d.folder.assets(), name, options);
}

} // namespace paw::device
