#pragma once

namespace paw::platform {
class SaveFile;
class PreferenceStore;
class Clock;
class DeviceInfo;
class AudioService;
} // namespace paw::platform

// The one place where game code reaches the device: the two stores, the clock, the device
// values and the sound. Everything in game/ goes through these, so tests and the app wire the device once.
namespace paw::device {

platform::SaveFile& saveFile();
platform::PreferenceStore& preferences();
const platform::Clock& clock();
const platform::DeviceInfo& info();
platform::AudioService& audio();

} // namespace paw::device
