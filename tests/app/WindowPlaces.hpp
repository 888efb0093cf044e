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

// Plays the walk in the window for a returning player, its folder then given what `prepare` adds,
// with `extra` options; each place shows what it must and passes the layout check, and no frame
// drew a labelled panel. The dumps, one per place.
inline std::vector<nlohmann::ordered_json>
playInWindow(const Walk& walk, std::vector<std::string> extra,
             const std::function<void(const std::filesystem::path&)>& prepare = {}) {
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", script = temp.path() / "walk.script";
    returningPlayer(data);
    if (prepare) prepare(data);
    std::ofstream(script) << walk.script;
    std::vector<std::string> args{"--data-dir",   data.string(),
                                  "--cloud",      (temp.path() / "cloud").string(),
                                  "--script",     script.string(),
                                  "--seconds",    fmt::format("{:.0f}", walk.at + 2),
                                  "--seed",       "1",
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

inline bool windowRunsHere() {
    return std::getenv("DISPLAY") && !kSanitizerBuild;
}

} // namespace paw::test
