#pragma once

#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {

// The whole first day of a new player as a runner script, kept beside these tests: the gate, the
// first-run tutorial to the memories and back home to its farewell.
inline std::filesystem::path firstDayScriptFile() {
    return std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "game" / "guide" /
           "first_day.script";
}

// A runner script kept with the tests, by its path under tests/.
inline std::string testScript(const std::filesystem::path& underTests) {
    const std::filesystem::path file = std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / underTests;
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string firstDayScript() {
    return testScript(std::filesystem::path("game") / "guide" / "first_day.script");
}

// The day's lines timed before `seconds`, for a player who comes back and replays its start.
inline std::string firstDayScriptBefore(double seconds) {
    std::istringstream day(firstDayScript());
    std::string kept, line;
    while (std::getline(day, line)) {
        std::istringstream words(line);
        std::string at;
        double time = 0;
        if (words >> at >> time && at == "at" && time < seconds) kept += line + '\n';
    }
    return kept;
}

// Zaru says goodbye, after the day's last action.
inline constexpr double firstDayFarewell = 381;

// Just before each of the day's actions, the screen the player is about to press on (actions
// close together share one look), and the farewell.
inline std::vector<double> firstDayCheckpoints() {
    constexpr double kBefore = 0.05, kApart = 0.9;
    std::vector<double> times;
    std::istringstream day(firstDayScript());
    std::string line, at;
    double time = 0;
    while (std::getline(day, line)) {
        std::istringstream words(line);
        if (words >> at >> time && at == "at" && (times.empty() || time - kBefore - times.back() >= kApart))
            times.push_back(time - kBefore);
    }
    times.push_back(firstDayFarewell);
    return times;
}

// The device clock the whole day starts at: a morning, so that the day's times of day stay the same.
inline constexpr std::string_view firstDayClock = "2026-12-28T08:00:00Z";
// Game seconds by which the day's tutorial has ended.
inline constexpr int firstDayEnds = 400;

// The runner's arguments that play the whole first day headless into that data folder, quietly.
inline std::vector<std::string> firstDayPlayedInto(const std::filesystem::path& dataDir) {
    return {"--headless", "--data-dir", dataDir.string(), "--script", firstDayScriptFile().string(), "--clock",
            std::string(firstDayClock), "--seconds", std::to_string(firstDayEnds), "--log-level", "off"};
}

// The window's arguments for one look at a played day's folder: the script played (seed 3), drawn
// from 3 s before `at`, where the run ends with its screenshot and state dump.
inline std::vector<std::string> windowLookAt(const std::filesystem::path& dataDir, const std::filesystem::path& script,
                                             double at, const std::filesystem::path& shot) {
    return {"--data-dir", dataDir.string(), "--script", script.string(), "--clock", std::string(firstDayClock),
            "--seed", "3", "--draw-from", std::to_string(at - 3), "--seconds", std::to_string(at),
            "--screenshot", shot.string(), "--dump-state", "--log-level", "off"};
}

// The first object of that name anywhere in a dump, shown or not.
inline const nlohmann::ordered_json* findInDump(const nlohmann::ordered_json& objects,
                                                std::string_view name) {
    for (const auto& o : objects) {
        if (o["name"] == name) return &o;
        if (const auto* found = findInDump(o["children"], name)) return found;
    }
    return nullptr;
}

// The home's buttons the tutorial holds back, by object name: with the tutorial over, each takes
// touches and reacts again.
inline void expectTheHomeButtonsFree(const nlohmann::ordered_json& objects) {
    for (std::string_view name :
         {"SpeakButton", "activitesBtn", "cameraBtn", "coinsBtn", "CoinsAnimate", "lightSwitchBtn",
          "trippleButton", "dailyRewardBtn", "salesRewardBtn", "ActionButton", "ShopBtnT", "MemoriesBtnT",
          "DogChoiceBtnT", "SettingsBtnT", "left", "right"}) {
        const nlohmann::ordered_json* button = findInDump(objects, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(button->value("takesTouches", true), false) << name << " takes touches";
        EXPECT_NE(button->value("interactable", true), false) << name << " reacts";
    }
}

} // namespace paw::test
