/*
 * Opens the save database and its stores for one Device, and keeps a plain pointer to the newest
 * Device for the static lookups.
 */
#include "platform/device/Device.hpp"

#include <spdlog/spdlog.h>

namespace paw::platform {

namespace {
Device* currentDevice = nullptr;
}

Device::Device(DataFolder dataFolder, std::unique_ptr<Clock> deviceClock,
               std::unique_ptr<DeviceInfo> deviceInfo)
    : clock(std::move(deviceClock)), info(std::move(deviceInfo)), folder(std::move(dataFolder)),
      database(SaveDatabase::open(folder.data())), saveFile(std::make_unique<SaveFile>(*database)),
      preferences(std::make_unique<PreferenceStore>(*database)),
      actionBatches(std::make_unique<ActionSaveBatch>(*saveFile, *preferences)) {
    if (currentDevice) spdlog::warn("Device.Device: a second device replaces the running one");
    currentDevice = this;
}

Device::~Device() {
    // A device that was already replaced must not clear its successor's pointer.
    if (currentDevice == this) currentDevice = nullptr;
}

// Needs a living Device, as the pointer is not checked; exists() tells.
Device& Device::instance() {
    return *currentDevice;
}
bool Device::exists() {
    return currentDevice != nullptr;
}

} // namespace paw::platform
