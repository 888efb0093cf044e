#pragma once

#include <memory>
#include <string_view>

namespace paw::platform {
class SaveFile;
class PreferenceStore;
class Clock;
class DeviceInfo;
class AudioService;
class Analytics;
class AdService;
class Cloud;
class VideoPlayer;
struct VideoOptions;
} // namespace paw::platform

// The one place where game code reaches the device: the two stores, the clock, the device
// values and the sound. Everything in game/ goes through these, so tests and the app wire the device once.
namespace paw::device {

platform::SaveFile& saveFile();
platform::PreferenceStore& preferences();
const platform::Clock& clock();
const platform::DeviceInfo& info();
platform::AudioService& audio();
platform::Analytics& analytics();
platform::AdService& ads();
platform::Cloud& cloud();
// An http or https link in the browser; false (and nothing opened) for anything else.
bool openLink(std::string_view url);
// A video from the packaged assets, on the clock-driven player where the device wants that.
std::unique_ptr<platform::VideoPlayer> openVideo(std::string_view name,
                                                 const platform::VideoOptions& options);

} // namespace paw::device
