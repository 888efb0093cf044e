#pragma once

#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace paw::test {

// A morning the pet has no routine to miss.
inline constexpr const char* kMorning = "2026-12-28T10:00:00Z";

// Plays the walk in the window for the player in `data` (a returning player without routines when
// there is none yet), against the store in `temp`'s "cloud", with `extra` options; each place shows
// what it must and passes the layout check, and no frame drew a labelled panel. The dumps, one per
// place.
inline std::vector<nlohmann::ordered_json> playInWindow(const TempFolder& temp, const std::filesystem::path& data,
                                                        const Walk& walk, std::vector<std::string> extra) {
    const std::filesystem::path script = data.string() + ".window-script";
    if (!std::filesystem::exists(data)) playerWithoutRoutines(data);
    std::ofstream(script) << walk.script;
    std::vector<std::string> args{"--data-dir",   data.string(),
                                  "--cloud",      (temp.path() / "cloud").string(),
                                  "--script",     script.string(),
                                  "--seconds",    fmt::format("{:.0f}", walk.at + 2),
                                  "--seed",       "1",
                                  "--clock",      kMorning,
                                  "--dump-state", "--log-level",
                                  "off"};
    args.insert(args.end(), extra.begin(), extra.end());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 0) << o.err;
    std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    EXPECT_EQ(dumps.size(), walk.expected.size() + 1) << "a dump per place, and the last";
    if (dumps.size() != walk.expected.size() + 1) return {};
    for (size_t i = 0; i < walk.expected.size(); ++i) {
        SCOPED_TRACE(walk.expected[i]);
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i]));
        EXPECT_EQ(layoutFindings(dumps[i]), "");
    }
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array())
        << dumps.back()["labelledPanels"].dump();
    return dumps;
}

// The same in a folder of its own, given what `prepare` adds to the player first.
inline std::vector<nlohmann::ordered_json>
playInWindow(const Walk& walk, std::vector<std::string> extra,
             const std::function<void(const std::filesystem::path&)>& prepare = {}) {
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data";
    playerWithoutRoutines(data);
    if (prepare) prepare(data);
    return playInWindow(temp, data, walk, std::move(extra));
}

inline bool windowRunsHere() {
    return std::getenv("DISPLAY") && !kSanitizerBuild;
}

} // namespace paw::test
