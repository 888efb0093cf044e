#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace paw::platform {
class SaveFile;
class PreferenceStore;
class Clock;
class DeviceInfo;
class AudioService;
class Analytics;
class AdNetworkOne;
class AdNetworkTwo;
class ConsentService;
class Cloud;
class TextToSpeech;
class SpeechRecognizer;
class LocalNotifications;
class PermissionService;
class ReviewService;
class SurveyService;
class ScreenCapture;
class PictureSprites;
class PictureWriter;
class VideoPlayer;
struct VideoOptions;
class Downloads;
class AudioMixer;
} // namespace paw::platform

// The one place where game code reaches the device: the two stores, the clock, the device
// values and the sound. Everything in game/ goes through these, so tests and the app wire the device once.
namespace paw::device {

// The tag of the app's own object that drives the device services; it lives as long as the device,
// whatever the game restarts.
inline constexpr std::string_view servicesTag = "DeviceServices";

platform::SaveFile& saveFile();
platform::PreferenceStore& preferences();
const platform::Clock& clock();
const platform::DeviceInfo& info();
platform::AudioService& audio();
platform::Analytics& analytics();
platform::AdNetworkOne& adsOne();
platform::AdNetworkTwo& adsTwo();
platform::ConsentService& consent();
platform::Cloud& cloud();
platform::TextToSpeech& speech();
// Null where the device has no speech recogniser.
platform::SpeechRecognizer* recognizer();
platform::PermissionService& permissions();
platform::ReviewService& review();
platform::SurveyService& survey();
platform::LocalNotifications& notifications();
// A picture of the screen as drawn, and what a camera draws into its own picture.
platform::ScreenCapture& screenCapture();
// Downloads over http(s) on the device's worker.
platform::Downloads& downloads();
// The master mixer; null where the device has no sound.
platform::AudioMixer* mixer();
// The data folder, where the save database and what the game downloads live.
const std::filesystem::path& dataFolder();
// The game's folder for files it writes for a moment.
std::filesystem::path temporaryFolder();
// The player's pictures folder, where the photos the player keeps go.
std::filesystem::path picturesFolder();
// The packaged assets.
const std::filesystem::path& assetsFolder();
// The pictures the game made while it runs, shown by sprite name.
platform::PictureSprites& pictures();
// Writes pictures to files off the game thread.
platform::PictureWriter& pictureWriter();
// A file the game wrote, opened with the desktop's opener; false (and nothing opened) for anything else.
bool shareFile(const std::filesystem::path& file);
// A text with its title handed to the device's share sheet, shown as plain text.
void shareText(std::string_view title, std::string_view text);
// An http or https link in the browser; false (and nothing opened) for anything else.
bool openLink(std::string_view url);
enum class VideoFolder { packagedAssets, dataFolder };
// A video by its bare name from the packaged assets or the data folder, on the clock-driven player
// where the device wants that: then `clockLength` (when given) is its length, the device still
// decides when it gets ready or fails, and a file missing from the data folder fails to load.
std::unique_ptr<platform::VideoPlayer> openVideo(std::string_view name, const platform::VideoOptions& options,
                                                 VideoFolder folder = VideoFolder::packagedAssets,
                                                 std::optional<double> clockLength = std::nullopt);

} // namespace paw::device
