#pragma once

#include "app/App.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {

// What a run of the game's command line printed and returned.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

inline Outcome run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = app::runApp(args, out, err);
    return {code, out.str(), err.str()};
}

// The dumps a run printed, one after another.
inline std::vector<nlohmann::ordered_json> dumpsIn(const std::string& out) {
    std::vector<nlohmann::ordered_json> dumps;
    std::istringstream in(out);
    while (in >> std::ws && in.peek() != std::char_traits<char>::eof()) {
        nlohmann::ordered_json dump;
        in >> dump;
        dumps.push_back(std::move(dump));
    }
    return dumps;
}

// A seeded run, logging off, of the player in `folder`'s "data" against the cloud store in its
// "cloud", from that clock (a UTC time) and with `more` options: every dump it printed.
inline std::vector<nlohmann::ordered_json> cloudRun(const std::filesystem::path& folder, const char* clock,
                                                    const std::vector<std::string>& more) {
    std::vector<std::string> args{"--seed",
                                  "1",
                                  "--dump-state",
                                  "--log-level",
                                  "off",
                                  "--data-dir",
                                  (folder / "data").string(),
                                  "--cloud",
                                  (folder / "cloud").string(),
                                  "--clock",
                                  clock};
    args.insert(args.end(), more.begin(), more.end());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 0) << o.err;
    return dumpsIn(o.out);
}

// A seeded headless run, logging off, of the player in `data` playing `script` (written beside the
// folder) against `cloud`, a store folder or a server's address, from that clock for `seconds`,
// with `more` options: every dump it printed.
inline std::vector<nlohmann::ordered_json> playHeadless(const std::filesystem::path& data,
                                                        const std::string& cloud, const std::string& script,
                                                        const std::vector<std::string>& more = {},
                                                        const std::string& clock = "2026-12-28T10:00:00Z",
                                                        int seconds = 45) {
    const std::filesystem::path path = data.string() + ".script";
    std::ofstream(path) << script;
    std::vector<std::string> args{"--headless",  "--seconds",  std::to_string(seconds),
                                  "--seed",      "1",          "--dump-state",
                                  "--log-level", "off",        "--clock",
                                  clock,         "--data-dir", data.string(),
                                  "--cloud",     cloud,        "--script",
                                  path.string()};
    args.insert(args.end(), more.begin(), more.end());
    const Outcome o = run(args);
    EXPECT_EQ(o.code, 0) << o.err;
    return dumpsIn(o.out);
}

} // namespace paw::test
