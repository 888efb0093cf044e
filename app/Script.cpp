/*
 * Turns a script's text into actions sorted by time, or into the first error with its line number.
 * The text is repaired to valid UTF-8 and cut into lines, and each line is read word by word from
 * the left: 'at', the time, the action's name. A table maps that name to a kind and an argument
 * shape, and the shape picks how the remainder is read. Shapes ending in numbers are read from the
 * right, because an object's name may hold blanks. The parsing steps hand back an error text,
 * empty on success, and one bad line discards the whole script.
 */
#include "app/Script.hpp"

#include "app/ParseNumber.hpp"

#include "engine/math/Utf8.hpp"
#include "platform/window/SdlInput.hpp"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace paw::app {

namespace {

// The carriage return is here so that lines ending in "\r\n" parse like those ending in "\n"; the
// line feed is not, since parseScript cuts the text there.
constexpr std::string_view kBlanks = " \t\r";

// Text of nothing but blanks gives an empty view. The result points into the caller's text, so
// that text must outlive it.
std::string_view trim(std::string_view s) {
    size_t begin = s.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(kBlanks) - begin + 1);
}

// Takes the first word off `s` and leaves the rest, blanks trimmed.
std::string_view takeWord(std::string_view& s) {
    // Expects no blank at the front, which would give an empty word; callers pass trimmed text,
    // and trimming the remainder keeps that true for the next call. With no blank left, the whole
    // of `s` is the word and `s` becomes empty.
    size_t end = s.find_first_of(kBlanks);
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return word;
}

// A clock jump longer than this is a typing slip, not a test of the calendar.
constexpr std::int64_t kMaxDurationSeconds = 36525LL * 86400; // 100 years

// "+30s", "+90m", "+2h", "+1d", as seconds.
std::optional<std::int64_t> parseDuration(std::string_view s) {
    // The shortest duration has three characters: the plus sign, one digit and the unit.
    if (s.size() < 3 || s.front() != '+') return std::nullopt;
    std::int64_t unit = 0;
    switch (s.back()) {
    case 's':
        unit = 1;
        break;
    case 'm':
        unit = 60;
        break;
    case 'h':
        unit = 3600;
        break;
    case 'd':
        unit = 86400;
        break;
    default:
        return std::nullopt;
    }
    auto count = parseNumber<std::int64_t>(s.substr(1, s.size() - 2));
    // The limit is divided by the unit before anything is multiplied, so the product below cannot
    // overflow. For "+90m" the count is 90 and the result 90 * 60 = 5400.
    if (!count || *count < 0 || *count > std::numeric_limits<std::int64_t>::max() / unit) return std::nullopt;
    return *count * unit;
}

// How the rest of a line is read once its action is known. Required takes all of it as one text;
// Hold, Wait and HoldKey expect a text followed by seconds; Drag expects offsets after those.
enum class Argument { None, Required, Duration, Drag, Hold, Wait, HoldKey };

// A press lasting longer than this is a typing slip.
constexpr double kMaxPressSeconds = 3600;

// Takes the last word off `s` and leaves the rest, blanks trimmed.
std::string_view takeLastWord(std::string_view& s) {
    size_t begin = s.find_last_of(kBlanks);
    std::string_view word = begin == std::string_view::npos ? s : s.substr(begin + 1);
    s = begin == std::string_view::npos ? std::string_view{} : trim(s.substr(0, begin));
    return word;
}

// "40,-12" as pixels.
std::optional<ScriptOffset> parseOffset(std::string_view s) {
    size_t comma = s.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = parseNumber<float>(s.substr(0, comma));
    auto y = parseNumber<float>(s.substr(comma + 1));
    // Infinity and NaN are refused, as neither is a place the finger can move to.
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
    return ScriptOffset{*x, *y};
}

// The time in seconds that ends `rest` (a press time, or a wait's longest), taken off it; what is
// wrong with it, or "".
std::string takeObjectSeconds(std::string_view name, std::string_view& rest, ScriptAction& action,
                              std::string_view time = "a press time", std::string_view object = "to press") {
    std::string_view word = takeLastWord(rest);
    auto seconds = parseNumber<double>(word);
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > kMaxPressSeconds)
        return fmt::format("'{}' needs {} in seconds above 0 and up to an hour, not '{}'", name, time, word);
    // In "hold 2" the single word is taken as the time, so it is the object that is reported
    // missing; "hold Ball" already failed above, on the time. `action` is written only after both
    // checks pass.
    if (rest.empty()) return fmt::format("'{}' needs the object {}", name, object);
    action.seconds = *seconds;
    action.argument = std::string(rest);
    return {};
}

// "<object> <seconds> <dx,dy> [<dx,dy> ...]": the object's name may hold blanks, so the line is
// read from its end.
std::string parseDrag(std::string_view rest, ScriptAction& action) {
    std::vector<ScriptOffset> offsets;
    // For "Big Ball 0.5 10,0 10,20" this takes "10,20", then "10,0", then meets "0.5", which has
    // no comma. That word is put back, and "Big Ball 0.5" is left for takeObjectSeconds.
    for (;;) {
        std::string_view before = rest;
        std::string_view word = takeLastWord(rest);
        // An empty word has no comma either, so the loop also ends when the line is used up.
        if (word.find(',') == std::string_view::npos) {
            rest = before;
            break;
        }
        auto offset = parseOffset(word);
        if (!offset) return fmt::format("'{}' is not an offset such as 40,-12", word);
        // The words arrive last first; inserting at the front restores the order in which the
        // finger passes the points.
        offsets.insert(offsets.begin(), *offset);
    }
    if (offsets.empty()) return "'drag' needs at least one offset such as 40,-12 at its end";
    action.offsets = std::move(offsets);
    return takeObjectSeconds("drag", rest, action);
}

// As the window names keys, so a script and a player press the same one.
std::string nameKey(ScriptAction& action) {
    const auto key = platform::SdlInput::keyNamed(action.argument);
    if (!key) return fmt::format("'{}' is not a key name (such as return, space, backspace or a)", action.argument);
    action.argument = *key;
    return {};
}

// One row of the table below: the word in the script, the action it makes and the shape of what
// follows it.
struct Verb {
    std::string_view name;
    ScriptAction::Kind kind;
    Argument argument;
};

// Names match exactly, letter case included. A new action needs a row here and its name in
// parseLine's "unknown action" message, which is written out by hand.
constexpr Verb kVerbs[] = {
    {"tap", ScriptAction::Kind::Tap, Argument::Required},
    {"key", ScriptAction::Kind::Key, Argument::Required},
    {"text", ScriptAction::Kind::Text, Argument::Required},
    {"pause", ScriptAction::Kind::Pause, Argument::None},
    {"resume", ScriptAction::Kind::Resume, Argument::None},
    {"quit", ScriptAction::Kind::Quit, Argument::None},
    {"clock", ScriptAction::Kind::Clock, Argument::Duration},
    {"link", ScriptAction::Kind::Link, Argument::Required},
    {"drag", ScriptAction::Kind::Drag, Argument::Drag},
    {"hold", ScriptAction::Kind::Hold, Argument::Hold},
    {"dump", ScriptAction::Kind::Dump, Argument::None},
    {"offline", ScriptAction::Kind::Offline, Argument::None},
    {"online", ScriptAction::Kind::Online, Argument::None},
    {"wait", ScriptAction::Kind::Wait, Argument::Wait},
    {"steps", ScriptAction::Kind::Steps, Argument::Required},
    {"holdkey", ScriptAction::Kind::HoldKey, Argument::HoldKey},
};

// Fills `action` from one non-blank line; returns what is wrong with the line, or "".
std::string parseLine(std::string_view rest, ScriptAction& action) {
    if (takeWord(rest) != "at") return "a line starts with 'at <seconds>'";
    std::string_view time = takeWord(rest);
    auto at = parseNumber<double>(time);
    if (!at || !std::isfinite(*at) || *at < 0) return fmt::format("'{}' is not a time in seconds", time);
    std::string_view name = takeWord(rest);
    auto verb =
        std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const Verb& v) { return v.name == name; });
    if (verb == std::end(kVerbs))
        return fmt::format(
            "unknown action '{}' (tap, drag, hold, key, text, pause, resume, quit, clock, link, dump, offline, "
            "online, wait, steps or holdkey)",
            name);
    action.at = *at;
    action.kind = verb->kind;
    switch (verb->argument) {
    case Argument::None:
        if (!rest.empty()) return fmt::format("'{}' takes nothing after it", name);
        break;
    case Argument::Required:
        if (rest.empty()) return fmt::format("'{}' needs something after it", name);
        // Blanks inside the text stay as typed; only those at its ends are gone.
        action.argument = std::string(rest);
        // Of the actions with this shape, only a key name is checked here; the others pass their
        // text on as it is.
        if (action.kind == ScriptAction::Kind::Key) return nameKey(action);
        break;
    case Argument::Duration: {
        auto seconds = parseDuration(rest);
        if (!seconds) return fmt::format("'{}' is not a duration such as +30s, +90m, +2h or +1d", rest);
        // "+36525d" is exactly the limit and passes, while "+36526d" is refused.
        if (*seconds > kMaxDurationSeconds) return fmt::format("'{}' is longer than 100 years", rest);
        action.clockSeconds = *seconds;
        break;
    }
    case Argument::Drag:
        return parseDrag(rest, action);
    case Argument::Hold:
        return takeObjectSeconds(name, rest, action);
    case Argument::Wait:
        return takeObjectSeconds(name, rest, action, "its longest wait", "to wait for");
    case Argument::HoldKey:
        // The order matters: takeObjectSeconds puts the typed key name into the action, and
        // nameKey then reads it there and replaces it.
        if (std::string error = takeObjectSeconds(name, rest, action); !error.empty()) return error;
        return nameKey(action);
    }
    return {};
}

} // namespace

Script parseScript(std::string_view text) {
    // Typed or saved by any editor: its text arguments reach the game as valid UTF-8.
    const std::string valid = engine::validUtf8(text);
    // The views used in the loop point into `valid`, while the actions copy what they keep into
    // their own strings and so can outlive it.
    std::string_view rest = valid;
    Script script;
    int lineNumber = 0;
    while (!rest.empty()) {
        // Blank lines and comments are counted too, so the reported number matches the one an
        // editor shows.
        ++lineNumber;
        size_t end = rest.find('\n');
        // With no line feed left, `end` is npos and the whole remainder is taken, so the last line
        // needs no line end.
        std::string_view line = trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // A '#' starts a comment only as the first character after any blanks; further along it
        // belongs to the argument.
        if (line.empty() || line.front() == '#') continue;
        ScriptAction action;
        action.line = lineNumber;
        if (std::string error = parseLine(line, action); !error.empty()) {
            script.error = std::move(error);
            script.errorLine = lineNumber;
            // The actions already parsed are dropped, so a refused script never leaves a first
            // half to run.
            script.actions.clear();
            return script;
        }
        script.actions.push_back(std::move(action));
    }
    // Lines may be written in any order of time. The sort has to be stable, or actions sharing one
    // time could change places.
    std::stable_sort(script.actions.begin(), script.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
    return script;
}

} // namespace paw::app
