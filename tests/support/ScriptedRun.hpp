#pragma once

#include "app/HeadlessRunner.hpp"
#include "platform/ads/AdService.hpp"
#include "tests/support/TempFolder.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace paw::platform {
class PreferenceStore;
class SaveFile;
} // namespace paw::platform

namespace paw::test {

// The taps of a new player through the first-run gate: steps down from 19 to the age (13 give 6),
// then set and accept; the home follows at about 17 s.
std::string firstRunGateScript(int age = 6);

// Whether the object of that name is shown, its parents too, in a dump of the scene's objects.
bool shownInDump(const nlohmann::ordered_json& objects, std::string_view name);
// The first shown object of that name in a dump of the scene's objects, or null.
const nlohmann::ordered_json* shownObject(const nlohmann::ordered_json& objects, std::string_view name);
// The text of the first shown object of that name in a dump of the scene's objects.
std::string shownText(const nlohmann::ordered_json& objects, std::string_view name);

// A headless game on a fresh data folder playing a script, read through its state dump.
class ScriptedRun {
public:
    // None: the device clock starts at the real time. With a microphone file, the English
    // recogniser hears it, as with the runner's --microphone.
    explicit ScriptedRun(const std::string& script,
                         std::optional<std::int64_t> clockUtcMilliseconds = std::nullopt,
                         std::optional<std::filesystem::path> microphone = std::nullopt);
    // Frames until the game clock reaches `seconds`, then the dump with the device's records.
    nlohmann::ordered_json runUntil(double seconds);
    // Quits this launch, so the stores save, and starts the next one on the same data folder: the
    // same player coming back. Run time starts again at 0.
    void relaunch(const std::string& script, std::optional<std::int64_t> clockUtcMilliseconds);
    // Before the first frame: the stores, to prepare what the player has.
    platform::PreferenceStore& preferences();
    platform::SaveFile& saveFile();
    // The running game's world, between runUntil calls.
    engine::World& world() { return runner_->game().world(); }
    // The runner of this launch, to step it frame by frame.
    app::HeadlessRunner& runner() { return *runner_; }
    // The run's data folder, where its files go.
    const std::filesystem::path& dataDir() const { return temp_.path(); }
    // Before the first frame: the screen's size in pixels, as the runner's --window-size sets it.
    void setScreenSize(int width, int height);
    // The player finished the first-run tutorial before: the home opens on the pet, not its intro.
    void pastTheTutorial();
    // The day's welcome as the home finds it when it opens (every start sets it to 1); none leaves it.
    std::optional<int> welcomeAtHome;
    // The shared random generator's seed at each launch from the next one on.
    std::uint64_t seed = 1;
    // How every ad of this launch goes from now on, as with the runner's --ad-outcome.
    void setAdOutcome(platform::AdOutcome outcome);
    // After the gate the home opens with the day's welcome; by then the pet idles again.
    static constexpr double homeIdleAt = 26;

private:
    void launch(const std::string& script, std::optional<std::int64_t> clockUtcMilliseconds);

    std::optional<std::filesystem::path> microphone_;
    TempFolder temp_;
    std::unique_ptr<app::HeadlessRunner> runner_;
};

} // namespace paw::test
