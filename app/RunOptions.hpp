#pragma once

#include "platform/ads/AdService.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace paw::app {

// The command line, shared by the window and the headless run.
struct RunOptions {
    bool headless = false;
    bool help = false;
    bool offline = false;
    bool dumpState = false;
    bool developer = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> cloudDir;
    // --cloud http(s)://...: the game plays against that server.
    std::optional<std::string> cloudServer;
    std::string player;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> clockUtcMilliseconds; // none: the real time at start
    std::optional<double> seconds;                    // of game time
    std::optional<std::filesystem::path> script;
    std::optional<std::string> link; // received at launch, as if the game were opened through it
    std::optional<std::filesystem::path> screenshot; // the window's last frame, as a PNG
    // Scripted window runs: seconds of game time played undrawn before the window draws.
    std::optional<double> drawFrom;
    // The window's size in pixels, which the headless screen takes too.
    int screenWidth = 1280;
    int screenHeight = 720;
    std::optional<std::filesystem::path> microphone; // a sound file the microphone hears
    std::optional<std::filesystem::path> steps;      // a recording the accelerometer plays
    std::string logLevel = "info";
    // How every simulated ad goes, and the consent form's region and headless answer.
    platform::AdOutcome adOutcome = platform::AdOutcome::Watched;
    bool consentRequired = false;
    bool consentAccept = true;
    // Why the command line was refused; empty when it parsed.
    std::string error;
};

// The arguments after the program name.
RunOptions parseOptions(const std::vector<std::string>& args);
std::string usage();

} // namespace paw::app
