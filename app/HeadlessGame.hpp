#pragma once

#include "engine/objects/Input.hpp"
#include "platform/ads/AdService.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/device/OrientationShape.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
class World;
}

namespace paw::platform {
class Device;
class ManualClock;
class HeadlessDeviceInfo;
class DesktopDeviceInfo;
class Analytics;
class HeadlessAnalytics;
class AdScreen;
class HeadlessAdScreen;
class SimulatedAdNetworkOne;
class SimulatedAdNetworkTwo;
class SimulatedConsent;
class HeadlessCloud;
class HeadlessTextToSpeech;
class ScriptedSpeechRecognizer;
class ScriptedPermissions;
class SimulatedReview;
class SimulatedSurvey;
class HeadlessNotifications;
} // namespace paw::platform

namespace paw::app {

// The game on the headless backends: the device over a data folder with a manual clock and
// settable device values (or the desktop's, for the window), and the world with every scene
// registered and the preference store's flusher on a persistent object. No scene is loaded yet.
class HeadlessGame {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    struct Config {
        std::optional<std::filesystem::path> dataDir; // none: the desktop's data folder
        std::int64_t clockUtcMilliseconds = 0;
        // None: the system zone's offset for the instant the clock shows.
        std::optional<int> utcOffsetMinutes = 0;
        // The device language of the headless double.
        std::string language = "en";
        // The window's real device values: the locale's language and links opened in the browser.
        bool desktopDevice = false;
        std::optional<std::uint64_t> seed;
        bool offline = false;
        // Nothing is drawn, so videos play on the clock-driven player.
        bool clockVideos = false;
        // Frames run as fast as they can (a script, a test), so what other threads make
        // for a frame is waited for: photos are written within the frame, a video shows the frame due.
        bool fixedFrames = false;
        // How every ad goes unless a test scripts one request.
        platform::AdOutcome adOutcome = platform::AdOutcome::Watched;
        // Whether the consent form is asked for, and the answer the headless form gives.
        bool consentRequired = false;
        bool consentAccept = true;
        // The shared cloud store's folder; none: the desktop user's (see platform::cloudFolder).
        std::optional<std::filesystem::path> cloudDir;
        // The game-service player's name; empty: the account's, else the desktop user's.
        std::string player;
        // The cloud's start-up check waits until the test answers it, instead of the store's own.
        bool holdCloudCheck = false;
        // A recogniser that hears what the test says; off, the English recogniser listens where
        // the language is English and a microphone is there (else the device has none).
        bool scriptedRecognizer = true;
        // The microphone hears this sound file, on the game's clock; none: the desktop device's
        // microphone, or none headless.
        std::optional<std::filesystem::path> microphone = std::nullopt;
        // The makers' shortcuts work (see platform::Device::developer).
        bool developer = false;
        // The accelerometer plays this recording (see platform::StepRecording); none: the desktop
        // device is held still and walks while its walk key is held, the headless one has none.
        std::optional<std::filesystem::path> steps = std::nullopt;
    };

    explicit HeadlessGame(const Config& config);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::World& world() { return *world_; }
    const engine::World& world() const { return *world_; }
    platform::Device& device() { return *device_; }
    platform::ManualClock& clock() { return *clock_; }
    // The headless double; null with the desktop's device values.
    platform::HeadlessDeviceInfo* headlessInfo() { return info_; }
    // Null in the headless run.
    platform::DesktopDeviceInfo* desktopInfo() { return desktopInfo_; }
    // The device's connection, headless or the window's.
    void setOnline(bool online);
    // The analytics double, until useAnalytics replaces it.
    platform::HeadlessAnalytics& analytics() { return *analytics_; }
    // Puts another analytics backend in place of the double (the window's), before the first frame.
    void useAnalytics(std::unique_ptr<platform::Analytics> analytics);
    platform::SimulatedAdNetworkOne& adsOne() { return *adsOne_; }
    platform::SimulatedAdNetworkTwo& adsTwo() { return *adsTwo_; }
    platform::SimulatedConsent& consent() { return *consent_; }
    platform::HeadlessAdScreen& adScreen() { return *adScreen_; }
    // Where ads and the consent form are seen from now on (the window's own screen).
    void setAdScreen(platform::AdScreen& screen);
    // The cloud double, until useCloud replaces it.
    platform::HeadlessCloud& cloud() { return *cloud_; }
    // Puts another cloud backend in place of the double (the window's), before the first frame.
    void useCloud(std::unique_ptr<platform::Cloud> cloud);
    // Where the cloud's answers go, drained once a frame.
    const platform::PostToMain& postToMain() const { return postToMain_; }
    platform::HeadlessTextToSpeech& speech() { return *speech_; }
    // Null unless the config asked for the scripted recogniser.
    platform::ScriptedSpeechRecognizer* recognizer() { return recognizer_; }
    // The permission double; null with the desktop's, which grants everything.
    platform::ScriptedPermissions* scriptedPermissions() { return permissions_; }
    platform::SimulatedReview& review() { return *review_; }
    platform::SimulatedSurvey& survey() { return *survey_; }
    // The notification double; null with the desktop's notifications.
    platform::HeadlessNotifications* notifications() { return notifications_; }

    // One frame of 1/60 s, and the device clock moves with it. A paused game is in the
    // background: the device's time passes, the game's does not, and input waits.
    void frame();

    // Input is fed one event a frame in the order given, so a press and its release, or a key's
    // down and up, land in separate frames as a person's would.
    // A tap at the screen centre of the first active object of that name or "/A/B" path, or at
    // the pixel "@x,y" of a screenshot (from its top-left corner); false (and logged) when there is
    // none. Drags and holds start at either too.
    static constexpr std::string_view kScreenPixelMark = "@";
    bool tap(std::string_view nameOrPath);
    // A press there that moves through the offsets (screen pixels from the press) at an even pace
    // over `seconds`, one move a frame, then lifts at the last one.
    bool drag(std::string_view nameOrPath, double seconds, const std::vector<engine::Vector2>& offsets);
    // A press there kept still for `seconds`, then lifted.
    bool hold(std::string_view nameOrPath, double seconds);
    void pressKey(const std::string& key);
    // The key goes down now and up `seconds` later.
    void holdKey(const std::string& key, double seconds);
    // The accelerometer plays the recording in the file from now on; false (and logged) when it
    // cannot be read.
    bool playSteps(const std::filesystem::path& file);
    // The motion sensor's reading after `seconds`, into this frame's input.
    void feedMotion(double seconds);
    // Gives the screen the shape of the engine's orientation flag when it turned (see
    // platform::OrientationShape); after each frame.
    void applyOrientation();
    // How the screen takes a new shape: the headless one at once, the window by resizing.
    void setScreenResizer(std::function<void(int width, int height)> resize) { resizeScreen_ = std::move(resize); }
    void typeText(const std::string& text);

private:
    void setAds(const Config& config);
    void setMotion(const Config& config);
    // The screen centre of the object, or none (logged under `operation`).
    std::optional<engine::Vector2> pressPoint(std::string_view operation, std::string_view nameOrPath) const;

    platform::ManualClock* clock_;
    platform::HeadlessDeviceInfo* info_;
    platform::DesktopDeviceInfo* desktopInfo_ = nullptr;
    platform::HeadlessAnalytics* analytics_;
    std::unique_ptr<platform::HeadlessAdScreen> adScreen_;
    platform::SimulatedAdNetworkOne* adsOne_;
    platform::SimulatedAdNetworkTwo* adsTwo_;
    platform::SimulatedConsent* consent_;
    platform::HeadlessCloud* cloud_;
    platform::PostToMain postToMain_;
    platform::HeadlessTextToSpeech* speech_;
    platform::ScriptedSpeechRecognizer* recognizer_ = nullptr;
    platform::ScriptedPermissions* permissions_ = nullptr;
    platform::SimulatedReview* review_;
    platform::SimulatedSurvey* survey_;
    platform::HeadlessNotifications* notifications_ = nullptr;
    std::unique_ptr<platform::Device> device_;
    // After the device, so it goes first: components may reach the device until they are gone.
    std::unique_ptr<engine::World> world_;
    std::deque<engine::InputEvent> input_;
    // Held keys and the frames left until each goes up.
    std::vector<std::pair<std::string, long long>> heldKeys_;
    platform::OrientationShape shape_;
    std::function<void(int, int)> resizeScreen_;
};

} // namespace paw::app
