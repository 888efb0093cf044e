#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace paw::app {

// A move of the finger from where a drag pressed, in screen pixels (y up).
struct ScriptOffset {
    float x = 0, y = 0;
    bool operator==(const ScriptOffset&) const = default;
};

// One line of a headless script: "at <seconds> <action> [argument]". A drag reads
// "drag <object> <seconds> <dx,dy> [<dx,dy> ...]" and a hold "hold <object> <seconds>".
struct ScriptAction {
    enum class Kind { Tap, Key, Text, Pause, Resume, Quit, Clock, Link, Drag, Hold, Dump, Offline, Online, Wait, Steps, HoldKey };
    double at = 0; // seconds of run time
    Kind kind = Kind::Quit;
    // tap, drag, hold: object name or path, or "@x,y" for a pixel of a screenshot; wait: object
    // name or path; key: key name; text: the string; link: the link; steps: the recording's file
    std::string argument;
    std::int64_t clockSeconds = 0;     // clock: how far the device clock moves
    double seconds = 0;                // drag, hold, holdkey: how long the finger or key stays down; wait: the longest wait
    std::vector<ScriptOffset> offsets; // drag: the points the finger passes, in order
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
