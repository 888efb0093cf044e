#pragma once

#include "platform/ads/AdNetworkOne.hpp"
#include "platform/ads/AdNetworkTwo.hpp"
#include "platform/ads/ConsentService.hpp"
#include "platform/ads/SurveyService.hpp"
#include "platform/audio/AudioService.hpp"
#include "platform/cloud/Analytics.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/device/Clock.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/device/MotionSensor.hpp"
#include "platform/net/Downloads.hpp"
#include "platform/notifications/LocalNotifications.hpp"
#include "platform/notifications/PermissionService.hpp"
#include "platform/notifications/ReviewService.hpp"
#include "platform/save/ActionSaveBatch.hpp"
#include "platform/save/DataFolder.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/speech/SpeechRecognizer.hpp"
#include "platform/speech/TextToSpeech.hpp"
#include "platform/video/ClockVideoPlayer.hpp"
#include "platform/window/PictureSprites.hpp"
#include "platform/window/PictureWriter.hpp"
#include "platform/window/ScreenCapture.hpp"

#include <memory>
#include <optional>

namespace paw::platform {

// The hub through which the game reaches the device services. The app (or a test) makes one with
// the backends it picked; the game finds it through instance(). A new service is one more member,
// set by the app after construction.
class Device {
public:
    // Opens the save database in the data folder and becomes the instance.
    Device(DataFolder folder, std::unique_ptr<Clock> clock, std::unique_ptr<DeviceInfo> info);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& instance();
    static bool exists();

    const std::unique_ptr<Clock> clock;
    const std::unique_ptr<DeviceInfo> info;
    const DataFolder folder;
    // The stores after the database they write to, so they go before it.
    const std::unique_ptr<SaveDatabase> database;
    const std::unique_ptr<SaveFile> saveFile;
    const std::unique_ptr<PreferenceStore> preferences;
    // Each action the engine runs is one save batch on these stores.
    const std::unique_ptr<ActionSaveBatch> actionBatches;
    // A developer run (--developer): the makers' shortcuts work, such as finishing a jigsaw by a key.
    bool developer = false;

    // Services the app picks after construction (the window's real backends or the doubles).
    std::unique_ptr<AudioService> audio;
    std::unique_ptr<MotionSensor> motion;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<AdNetworkOne> adsOne;
    std::unique_ptr<AdNetworkTwo> adsTwo;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<Cloud> cloud;
    std::unique_ptr<TextToSpeech> speech;
    // Null where nothing listens (no model for the language, no microphone).
    std::unique_ptr<SpeechRecognizer> recognizer;
    std::unique_ptr<PermissionService> permissions;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<SurveyService> survey;
    std::unique_ptr<LocalNotifications> notifications;
    // The same real transfers in the window, the headless run and the tests (against a local server).
    std::unique_ptr<Downloads> downloads = std::make_unique<Downloads>();
    // Set where nothing is drawn (tests, the headless run): every video then plays on the
    // clock-driven player with these settings, so its timing never depends on a decoder thread.
    std::optional<ClockVideoSettings> clockVideos;
    // Frames run as fast as they can: a decoded video waits for the frame due, so the run goes the
    // same at any speed.
    bool videosWaitForFrames = false;
    // The window clears its headless flag, so its own drawing answers.
    ScreenCapture screenCapture{pictureWriter};
    // What the game shows of the pictures it makes while it runs.
    PictureSprites pictures;
    // Last, so it has written every photo it was given before the folders and stores go.
    PictureWriter pictureWriter;
};

} // namespace paw::platform
