#pragma once

#include "app/HeadlessGame.hpp"
#include "tests/support/TempFolder.hpp"

#include "engine/objects/World.hpp"
#include "platform/device/Device.hpp"
#include "platform/ads/HeadlessAdScreen.hpp"
#include "platform/cloud/HeadlessAnalytics.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/notifications/HeadlessNotifications.hpp"
#include "platform/speech/HeadlessTextToSpeech.hpp"
#include "platform/device/ManualClock.hpp"
#include "platform/notifications/ScriptedPermissions.hpp"
#include "platform/speech/ScriptedSpeechRecognizer.hpp"
#include "platform/ads/SimulatedAdNetworkOne.hpp"
#include "platform/ads/SimulatedAdNetworkTwo.hpp"
#include "platform/ads/SimulatedConsent.hpp"
#include "platform/notifications/SimulatedReview.hpp"
#include "platform/ads/SimulatedSurvey.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace paw::test {

// The game booted for a test: headless backends on a temporary data folder (removed at the end),
// a manual clock, the shared random generator seeded, every scene registered. Time only moves
// when the test advances it. Videos play on the clock-driven player (device().clockVideos says how),
// and the cloud start-up check waits until the test answers it (cloud().answerStartup), so a test
// that only needs the first scene's services is not carried on to the splash.
class TestGame {
public:
    struct Options {
        std::string clock = "2026-01-15T12:00:00Z"; // UTC start of the device clock
        // A fixed zone; none: the zone of TZ (which each test program starts at UTC).
        std::optional<int> utcOffsetMinutes = 0;
        std::uint64_t seed = 1;
    };

    TestGame() : TestGame(Options{}) {}
    explicit TestGame(Options options);

    engine::World& world() { return game_->world(); }
    platform::Device& device() { return game_->device(); }
    platform::ManualClock& clock() { return game_->clock(); }
    platform::HeadlessDeviceInfo& deviceInfo() { return *game_->headlessInfo(); }
    platform::HeadlessAnalytics& analytics() { return game_->analytics(); }
    // The two ad networks, the consent form and the screen they show on.
    platform::SimulatedAdNetworkOne& adsOne() { return game_->adsOne(); }
    platform::SimulatedAdNetworkTwo& adsTwo() { return game_->adsTwo(); }
    platform::SimulatedConsent& consent() { return game_->consent(); }
    platform::HeadlessAdScreen& adScreen() { return game_->adScreen(); }
    // The cloud double on a store in the temporary folder.
    platform::HeadlessCloud& cloud() { return game_->cloud(); }
    platform::HeadlessTextToSpeech& speech() { return game_->speech(); }
    platform::ScriptedSpeechRecognizer& recognizer() { return *game_->recognizer(); }
    platform::ScriptedPermissions& permissions() { return *game_->scriptedPermissions(); }
    platform::SimulatedReview& review() { return game_->review(); }
    platform::SimulatedSurvey& survey() { return game_->survey(); }
    platform::HeadlessNotifications& notifications() { return *game_->notifications(); }
    platform::SaveFile& saveFile() { return *device().saveFile; }
    platform::PreferenceStore& preferences() { return *device().preferences; }
    const std::filesystem::path& dataDir() const { return folder_.path(); }

    // Loads the scene and plays the frame that builds it.
    void loadScene(std::string_view name);
    // One frame of 1/60 s; the device clock moves with it.
    void frame() { game_->frame(); }
    // Whole frames of 1/60 s, rounded to the nearest frame.
    void advance(double seconds);

    engine::GameObject* find(std::string_view nameOrPath) const { return game_->world().find(nameOrPath); }
    // Press, a frame, release, a frame. False when no active object has that name.
    bool tap(std::string_view nameOrPath);
    // One step of a finger at a screen point, then a frame.
    void pointer(engine::InputEvent::Kind kind, engine::Vector2 at);
    // The string of the object's Text; a test failure when there is no such object or Text.
    std::string text(std::string_view nameOrPath) const;
    // How often the mixer started that clip (a clip with no file starts nothing).
    int timesPlayed(std::string_view clip);

    // Signs the data folder's account in to the game service, as a player does; false when it refused.
    bool signInGameService();

    // The stores of a player who has answered the age question and accepted the terms.
    void setReturningPlayer(int age);
    // The tutorial mark and the day's welcome as the home finds them when it opens (every start
    // sets the welcome to 1 first); none leaves them as they are. By default a player past the
    // tutorial whose pet welcomed them already.
    std::optional<int> tutDoneAtHome = 1;
    std::optional<int> welcomeAtHome = 0;

    void pause() { world().setPaused(true); }
    void resume() { world().setPaused(false); }

    // Stops the game as if the process ended (nothing saves on the way out: call world().quit()
    // first for a normal exit) and boots it again on the same data folder, the device clock going
    // on from where it was. No scene is loaded.
    void restart();

private:
    void boot(std::int64_t clockUtcMilliseconds, std::optional<int> utcOffsetMinutes);

    Options options_;
    TempFolder folder_;
    std::unique_ptr<app::HeadlessGame> game_;
};

} // namespace paw::test
