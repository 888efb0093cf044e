/*
 * Plays a script of timed taps in a headless game and reads the outcome from JSON dumps of its
 * objects. Each launch parses a script, builds a runner on the same temporary folder and adds a
 * probe to its world; runUntil then steps frames and makes the dump, which the search helpers walk
 * depth first. Stores, world and ads are reached through the current runner, so fetch them again
 * after a relaunch.
 */
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/ReturningPlayer.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/ads/SimulatedAdNetworkOne.hpp"
#include "platform/ads/SimulatedAdNetworkTwo.hpp"

#include "app/Script.hpp"
#include "app/StateDump.hpp"
#include "platform/device/Device.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>

namespace paw::test {

std::string firstRunGateScript(int age) {
    constexpr int kGateStartAge = 19;
    std::string script;
    // One tap per year, 0.1 s apart: age 6 gives 13 taps from 10.0 to 11.2, and even age 0 ends at
    // 11.8, before the set button at 12. An age above 19 gives no taps and so stays at 19.
    for (int i = 0; i < kGateStartAge - age; ++i)
        script += fmt::format("at {:.1f} tap ArrowLeft\n", 10 + 0.1 * i);
    return script + "at 12 tap ButtonSet\nat 15 tap AcceptButton\n";
}

bool shownInDump(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        // An inactive object hides its whole subtree, so its children are not searched.
        if (o["active"] != true) continue;
        if (o["name"] == name || shownInDump(o["children"], name)) return true;
    }
    return false;
}

// The result points into the dump passed in and is valid only while that dump lives unchanged.
const nlohmann::ordered_json* shownObject(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o["name"] == name) return &o;
        if (const auto* inside = shownObject(o["children"], name)) return inside;
    }
    return nullptr;
}

std::string shownText(const nlohmann::ordered_json& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        // A match without a text does not end the search: its children and the objects after it
        // are still tried.
        if (o["name"] == name && o.contains("text")) return o["text"];
        if (std::string text = shownText(o["children"], name); !text.empty()) return text;
    }
    return {};
}

ScriptedRun::ScriptedRun(const std::string& script, std::optional<std::int64_t> clockUtcMilliseconds,
                         std::optional<std::filesystem::path> microphone)
    : microphone_(std::move(microphone)) {
    launch(script, clockUtcMilliseconds);
}

void ScriptedRun::relaunch(const std::string& script, std::optional<std::int64_t> clockUtcMilliseconds) {
    std::ostringstream ignored;
    runner_->finish(ignored);
    // The old runner goes first, so that two games never have the same data folder open.
    runner_.reset();
    launch(script, clockUtcMilliseconds);
}

void ScriptedRun::launch(const std::string& script, std::optional<std::int64_t> clockUtcMilliseconds) {
    app::RunOptions options;
    options.headless = true;
    options.dataDir = temp_.path();
    options.seed = seed;
    options.clockUtcMilliseconds = clockUtcMilliseconds;
    options.microphone = microphone_;
    const app::Script parsed = app::parseScript(script);
    // A script error fails the test but does not stop the launch, so runner_ is set either way.
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    runner_ = std::make_unique<app::HeadlessRunner>(options, parsed);
    engine::World& world = runner_->game().world();
    engine::GameObject& probe = world.createObject("HomeWelcomeProbe");
    // The probe has to outlive scene changes, since the home is loaded after others.
    world.dontDestroyOnLoad(probe);
    world.sceneLoaded.connect(probe, [this](const std::string& scene) {
        // Read when the scene loads, not at launch, so a test can still set it after construction.
        if (scene == sceneNames::MainActivity && welcomeAtHome)
            preferences().setInt(keys::welcome, *welcomeAtHome);
    });
}

platform::PreferenceStore& ScriptedRun::preferences() {
    return *runner_->game().device().preferences;
}

platform::SaveFile& ScriptedRun::saveFile() {
    return *runner_->game().device().saveFile;
}

void ScriptedRun::setAdOutcome(platform::AdOutcome outcome) {
    runner_->game().adsOne().script().setDefault(outcome);
    runner_->game().adsTwo().script().setDefault(outcome);
}

void ScriptedRun::setScreenSize(int width, int height) { engine::Screen::setSize(width, height); }

void ScriptedRun::pastTheTutorial() {
    passTheTutorial(preferences());
}

nlohmann::ordered_json ScriptedRun::runUntil(double seconds) {
    // Seconds count from the launch, not from the last call: 5 and then 8 plays three more. A time
    // already reached plays no frame and just dumps.
    while (runner_->elapsed() < seconds)
        runner_->frame();
    nlohmann::ordered_json state = app::dumpState(runner_->game().world());
    app::addDeviceRecords(state, runner_->game().device(), runner_->game().adScreen());
    return state;
}

} // namespace paw::test
