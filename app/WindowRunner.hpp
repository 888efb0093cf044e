#pragma once

#include "app/HeadlessRunner.hpp"
#include "app/RunOptions.hpp"
#include "app/Script.hpp"

#include "platform/ads/SdlAdScreen.hpp"
#include "platform/ads/SdlSurveyScreen.hpp"
#include "platform/window/SdlInput.hpp"
#include "platform/window/SdlRenderer.hpp"
#include "platform/window/SdlShareScreen.hpp"
#include "platform/window/SdlWindow.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace paw::app {

// The game in its window: booted and stepped by the headless run's code, so it is the same game
// (scenes, device, data folder), drawn each frame, with the player's mouse, touches and keys as
// its input. It runs in real time, or in fixed 1/60 s frames when the run is scripted or ends in
// a screenshot, so that those come out the same every time.
class WindowRunner {
public:
    WindowRunner(std::unique_ptr<platform::SdlWindow> window, const RunOptions& options,
                 std::optional<Script> script);

    // Frames until the run ends: the window closed, the game quitting, --seconds of game time,
    // or the script's quit.
    void run();
    // Writes the screenshot when asked, then ends the run as the headless one does (the world
    // quits, so the stores save). The exit code.
    int finish(std::ostream& out, std::ostream& err);

    engine::World& world() { return runner_.game().world(); }

private:
    void realTimeFrames();
    void fixedFrames();
    void show();
    // Whether this frame is drawn: a scripted run may play its start undrawn (--draw-from).
    bool drawing() const;
    // The window's events, the share sheet's and the ad window's first.
    void pump();
    // The game's frame with the share sheet, the survey and the ad window over it.
    void paint();

    std::unique_ptr<platform::SdlWindow> window_;
    HeadlessRunner runner_;
    platform::SdlInput input_;
    platform::SdlRenderer painter_;
    platform::SdlAdScreen adScreen_;
    platform::SdlSurveyScreen surveyScreen_;
    platform::SdlShareScreen shareScreen_;
    std::optional<std::filesystem::path> screenshot_;
    std::optional<double> seconds_;
    std::optional<double> drawFrom_;
    bool fixedFrames_;
    // Frames shown and the longest time between two, for the run's closing log line.
    std::int64_t framesShown_ = 0;
    std::chrono::steady_clock::time_point lastShown_;
    double longestFrameSeconds_ = 0;
};

// The window run of the command line. Without a display: one line on `err` that names the
// headless run, and 1.
int runWindow(const RunOptions& options, std::optional<Script> script, std::ostream& out, std::ostream& err);

} // namespace paw::app
