#pragma once

#include "app/HeadlessGame.hpp"
#include "app/RunOptions.hpp"
#include "app/Script.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace paw::app {

// The headless run: boots the game from the command line's options, loads the first scene and
// plays frames and the script's actions until the run ends.
class HeadlessRunner {
public:
    HeadlessRunner(const RunOptions& options, std::optional<Script> script);

    // Frames until the run ends: --seconds of script time, a scripted quit, the game quitting, or
    // (headless, without --seconds) a frame after the script's last action.
    void run();
    bool finished() const;
    // Plays the actions due, then one frame.
    void frame();
    // Seconds of run time so far (the frames played, paused or not).
    double elapsed() const { return static_cast<double>(frames_) / HeadlessGame::kFramesPerSecond; }
    // The run time the script's actions and the run's end count in: the time its waits took
    // stands still.
    double scriptTime() const;

    // Quits the world, so components hear it and the stores save, then writes the script's dumps
    // and the state dump when asked. Returns the exit code.
    int finish(std::ostream& out);
    // A window run's own records, added to each dump at the moment it is taken.
    void setWindowRecords(std::function<void(nlohmann::ordered_json&)> records) {
        windowRecords_ = std::move(records);
    }

    HeadlessGame& game() { return game_; }

private:
    void play(const ScriptAction& action);
    // Ends the script's wait once its object is shown or its longest wait has passed.
    void checkWait();
    // The scene, its objects and the device's records.
    nlohmann::ordered_json state();

    bool dumpState_;
    Script script_;
    size_t nextAction_ = 0;
    // The wait the script is in, and the time its waits took so far.
    const ScriptAction* waiting_ = nullptr;
    double waitFrom_ = 0;
    double waited_ = 0;
    std::optional<double> limit_;
    std::int64_t frames_ = 0;
    std::vector<nlohmann::ordered_json> scriptDumps_;
    std::function<void(nlohmann::ordered_json&)> windowRecords_;
    // A headless run against a server waits for the answers to its requests, frame by frame.
    bool holdsForServer_;
    HeadlessGame game_;
};

} // namespace paw::app
