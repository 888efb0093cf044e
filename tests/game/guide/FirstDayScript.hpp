#pragma once

#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace paw::test {

// The whole first day of a new player as a runner script, kept beside these tests: the gate, the
// first-run tutorial to the memories and back home to its farewell. Shorter runs stop part-way.
inline std::string firstDayScript() {
    const auto file = std::filesystem::path(PAW_SOURCE_ASSETS).parent_path() / "tests" / "game" / "guide" /
                      "first_day.script";
    std::ifstream in(file);
    EXPECT_TRUE(in) << "cannot read " << file;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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

} // namespace paw::test
