/*
 * Runs a headless game that the test drives by hand, frame by frame, on a temporary folder that is
 * kept across restarts. Construction and restart both go through boot, which builds the game and
 * hooks a probe into its world. Loading a scene, tapping and sending pointer events also step
 * frames, so time moves on with them. A bad clock, an unknown scene or a missing label is recorded
 * as a test failure and the test runs on.
 */
#include "tests/support/TestGame.hpp"
#include "tests/support/ReturningPlayer.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/audio/AudioService.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace paw::test {

TestGame::TestGame(Options options) : options_(std::move(options)) {
    auto start = platform::Clock::parseUtc(options_.clock);
    if (!start) ADD_FAILURE() << "TestGame: '" << options_.clock << "' is not a UTC time";
    // A clock that does not parse still boots, at 0, so later calls have a game to work on.
    boot(start.value_or(0), options_.utcOffsetMinutes);
}

void TestGame::boot(std::int64_t clockUtcMilliseconds, std::optional<int> utcOffsetMinutes) {
    game_ = std::make_unique<app::HeadlessGame>(
        app::HeadlessGame::Config{.dataDir = folder_.path(),
                                  .clockUtcMilliseconds = clockUtcMilliseconds,
                                  .utcOffsetMinutes = utcOffsetMinutes,
                                  .seed = options_.seed,
                                  .clockVideos = true,
                                  .fixedFrames = true,
                                  .cloudDir = folder_.path() / "cloud-store",
                                  .player = {},
                                  .holdCloudCheck = true});
    world().setUnwiredReport([](const std::string& what) { ADD_FAILURE() << "a built scene left " << what; });
    engine::GameObject& probe = world().createObject("HomeWelcomeProbe");
    world().dontDestroyOnLoad(probe);
    world().sceneLoaded.connect(probe, [this](const std::string& scene) {
        if (scene != sceneNames::MainActivity) return;
        // Both values are looked up at each load of the home, so a test can change them between
        // loads and an empty one leaves the store alone.
        if (tutDoneAtHome) preferences().setInt(keys::tutDoneN, *tutDoneAtHome);
        if (welcomeAtHome) preferences().setInt(keys::welcome, *welcomeAtHome);
    });
}

void TestGame::restart() {
    // The clock belongs to the game about to be destroyed, so its time and offset are read first.
    // The new game goes on from that time instead of going back to the one in the options.
    const std::int64_t now = clock().utcMilliseconds();
    const std::optional<int> offset = clock().fixedUtcOffsetMinutes();
    game_.reset();
    boot(now, offset);
}

void TestGame::loadScene(std::string_view name) {
    if (!world().hasScene(name)) ADD_FAILURE() << "TestGame.loadScene: no scene '" << name << "'";
    world().loadScene(name);
    frame();
}

void TestGame::advance(double seconds) {
    // Rounded to the nearest frame, so a product just under a whole number loses none; less than
    // half a frame steps nothing.
    const auto frames = std::llround(seconds * app::HeadlessGame::kFramesPerSecond);
    for (long long i = 0; i < frames; ++i)
        frame();
}

bool TestGame::signInGameService() {
    // Empty means no answer yet, which keeps the loop going; a refusal ends it. No answer within
    // kFramesPerSecond frames counts as false.
    std::optional<bool> answer;
    cloud().gameService().authenticate([&](bool ok) { answer = ok; });
    // The answer comes within a few frames.
    for (int i = 0; i < app::HeadlessGame::kFramesPerSecond && !answer; ++i)
        frame();
    return answer.value_or(false);
}

int TestGame::timesPlayed(std::string_view clip) {
    int n = 0;
    // The mixer's whole history counts, so to check one action compare the number before and after
    // it.
    for (const auto& play : device().audio->mixer().history())
        n += play.clip == clip;
    return n;
}

void TestGame::setReturningPlayer(int age) {
    answerTheGate(preferences(), age);
}

bool TestGame::tap(std::string_view nameOrPath) {
    // A failed tap steps no frame; one that lands moves the game on by two.
    if (!game_->tap(nameOrPath)) return false;
    frame();
    frame();
    return true;
}

// Each event gets a frame to itself, so a press and its release, sent by two calls, fall in
// different frames.
void TestGame::pointer(engine::InputEvent::Kind kind, engine::Vector2 at) {
    engine::InputEvent e;
    e.kind = kind;
    e.position = at;
    world().input().push(e);
    frame();
}

std::string TestGame::text(std::string_view nameOrPath) const {
    engine::GameObject* object = find(nameOrPath);
    engine::Text* label = object ? object->getComponent<engine::Text>() : nullptr;
    if (!label) {
        // The failure tells a missing label from one whose text is empty, as both return an empty
        // string.
        ADD_FAILURE() << "TestGame.text: no active object '" << nameOrPath << "' with a Text";
        return {};
    }
    return label->text();
}

} // namespace paw::test
