/*
 * Each accessor looks its service up in the Device singleton on every call and returns a reference
 * to it, so that service must be set before its accessor is first used.
 */
#include "game/core/DeviceAccess.hpp"

#include "platform/Device.hpp"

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

} // namespace paw::device
