#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace paw::app {

// One line of a headless script: "at <seconds> <action> [argument]".
struct ScriptAction {
    enum class Kind { Tap, Key, Text, Pause, Resume, Quit, Clock, Link };
    double at = 0; // seconds of run time
    Kind kind = Kind::Quit;
    std::string argument; // tap: object name or path; key: key name; text: the string; link: the link
    std::int64_t clockSeconds = 0; // clock: how far the device clock moves
    int line = 0;
};

struct Script {
    // In time order; actions at the same time keep their order in the file.
    std::vector<ScriptAction> actions;
    // The first malformed line and what is wrong with it; empty when the script parsed.
    std::string error;
    int errorLine = 0;
};

Script parseScript(std::string_view text);

} // namespace paw::app
