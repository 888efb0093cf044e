/*
 * Gives access to the parts of the single platform::Device object, which keeps owning its
 * services; openVideo differs by building a new player that the caller owns. Where the device
 * holds a service by pointer, the reference accessor dereferences it, so that service must be set
 * before the call. The recognizer and mixer accessors return a pointer instead, and callers must
 * handle null.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/DeveloperRun.hpp"

#include "platform/audio/AudioService.hpp"
#include "platform/device/Device.hpp"
#include "platform/video/VideoFactory.hpp"

#include <filesystem>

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
platform::ScreenCapture& screenCapture() {
    return platform::Device::instance().screenCapture;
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
platform::AdNetworkOne& adsOne() {
    return *platform::Device::instance().adsOne;
}
platform::AdNetworkTwo& adsTwo() {
    return *platform::Device::instance().adsTwo;
}
platform::PermissionService& permissions() {
    return *platform::Device::instance().permissions;
}
platform::ReviewService& review() {
    return *platform::Device::instance().review;
}
platform::SurveyService& survey() {
    return *platform::Device::instance().survey;
}

platform::LocalNotifications& notifications() {
    return *platform::Device::instance().notifications;
}
platform::ConsentService& consent() {
    return *platform::Device::instance().consent;
}
platform::Cloud& cloud() {
    return *platform::Device::instance().cloud;
}

platform::TextToSpeech& speech() {
    return *platform::Device::instance().speech;
}

// The raw pointer is only borrowed: the device keeps ownership, so callers must not delete it.
platform::SpeechRecognizer* recognizer() {
    return platform::Device::instance().recognizer.get();
}
bool openLink(std::string_view url) {
    return platform::Device::instance().info->openLink(url);
}
platform::Downloads& downloads() {
    return *platform::Device::instance().downloads;
}
// Asks exists() before instance(), so a caller may ask for the mixer while there is no device; a
// device without audio gives null too.
platform::AudioMixer* mixer() {
    if (!platform::Device::exists() || !platform::Device::instance().audio) return nullptr;
    return &platform::Device::instance().audio->mixer();
}
const std::filesystem::path& dataFolder() {
    return platform::Device::instance().folder.data();
}
std::filesystem::path temporaryFolder() {
    return platform::Device::instance().folder.temporary();
}
std::filesystem::path picturesFolder() {
    return platform::Device::instance().folder.pictures();
}
const std::filesystem::path& assetsFolder() {
    return platform::Device::instance().folder.assets();
}
platform::PictureSprites& pictures() {
    return platform::Device::instance().pictures;
}
bool developer() {
    return platform::Device::instance().developer;
}
platform::PictureWriter& pictureWriter() {
    return platform::Device::instance().pictureWriter;
}
bool shareFile(const std::filesystem::path& file) {
    return platform::Device::instance().info->shareFile(file);
}

void shareText(std::string_view title, std::string_view text) {
    platform::Device::instance().info->shareText(title, text);
}

std::unique_ptr<platform::VideoPlayer> openVideo(std::string_view name, const platform::VideoOptions& options,
                                                 VideoFolder folder, std::optional<double> clockLength) {
    const platform::Device& d = platform::Device::instance();
    const std::filesystem::path file = folder == VideoFolder::dataFolder
                                           ? d.folder.data() / name
                                           : platform::videoPath(d.folder.assets(), name);
    // When clockVideos is set, no file is decoded: the player runs from these settings, and the
    // path serves only for the missing-file check.
    if (d.clockVideos) {
        // Works on a copy, so the length and error set for this video don't carry over to the next
        // one.
        platform::ClockVideoSettings settings = *d.clockVideos;
        if (clockLength) settings.length = *clockLength;
        // An error the device already set is kept, since it decides how the video fails. The check
        // covers the data folder only; a missing packaged asset raises no error here.
        if (folder == VideoFolder::dataFolder && settings.error.empty() && !std::filesystem::exists(file)) {
            settings.error = "no file " + file.string();
            settings.errorCode = platform::VideoError::LoadFailed;
        }
        return std::make_unique<platform::ClockVideoPlayer>(std::move(settings), options);
    }
    // The caller's options are const, so a copy takes the device's waitForFrames, which replaces
    // whatever value the caller passed.
    platform::VideoOptions decoded = options;
    decoded.waitForFrames = d.videosWaitForFrames;
    return platform::openVideo(d.folder.assets(), file, decoded);
}

} // namespace paw::device
