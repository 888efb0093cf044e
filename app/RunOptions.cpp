/*
 * Turns the command line into a RunOptions and holds the help text. parseOptions walks the
 * arguments from left to right, tries each as a plain flag first, then looks it up in a table
 * whose setters check the next argument and store it. A setter answers with an error text, empty
 * when the value is good, and the first error ends the walk. Rules that join several options are
 * checked after the walk, so the order on the command line does not matter to them.
 */
#include "app/RunOptions.hpp"

#include "app/ParseNumber.hpp"

#include "engine/math/Utf8.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/AbsolutePath.hpp"

#include <spdlog/fmt/fmt.h>

#include <cmath>
#include <functional>
#include <string_view>

namespace paw::app {

namespace {

// Each sets its field from the value, or returns what is wrong with the value.
using ValueSetter = std::function<std::string(RunOptions&, const std::string&)>;

// The name carries its dashes and is compared with the whole argument. The setter gets the whole
// RunOptions, since some options fill two fields or choose between them.
struct ValuedOption {
    std::string_view name;
    ValueSetter set;
};

// Folder may be missing but must not be something else, File must already be there as a regular
// file, and NewFile may be there or not but must not be a folder.
enum class PathKind { Folder, File, NewFile };

// A path option, absolute from the start: the game later tells its own folders apart by their
// roots. What cannot be the kind asked for is refused here rather than half-way through the run.
std::string setPath(std::optional<std::filesystem::path>& field, std::string_view option,
                    const std::string& value, PathKind kind) {
    if (value.empty()) return fmt::format("{} needs a path", option);
    const std::filesystem::path path = platform::absolutePath(value);
    // With an error_code, status does not throw: a missing path shows up in the returned status,
    // which the checks below read.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    const bool exists = std::filesystem::exists(status);
    // A folder that does not exist yet passes.
    if (kind == PathKind::Folder && exists && !std::filesystem::is_directory(status))
        return fmt::format("{}: '{}' is not a folder", option, value);
    // Links are followed, so a link to a regular file passes. A device such as /dev/null exists
    // but is refused as not a regular file.
    if (kind == PathKind::File && !std::filesystem::is_regular_file(status))
        return fmt::format("{}: '{}' is {}", option, value, exists ? "not a regular file" : "missing");
    if (kind == PathKind::NewFile && std::filesystem::is_directory(status))
        return fmt::format("{}: '{}' is a folder, not a file", option, value);
    // Reached only when every check has passed, so a refused value leaves the field as it was.
    field = path;
    return {};
}

// A length of game time: a finite number of seconds, none below zero.
std::string setSeconds(std::optional<double>& field, std::string_view option, const std::string& value) {
    // The field is written before the check, so it means nothing once an error is returned.
    // from_chars reads "inf" and "nan" as numbers, which is why isfinite is needed; it takes no
    // leading plus, so "+5" is refused while "0" and "2.5" pass.
    field = parseNumber<double>(value);
    if (!field || !std::isfinite(*field) || *field < 0)
        return fmt::format("{} needs a number of seconds, not '{}'", option, value);
    return {};
}

// One table for the whole process, built on first use and never changed, so parseOptions can keep
// a pointer to an entry.
const std::vector<ValuedOption>& valuedOptions() {
    static const std::vector<ValuedOption> options{
        {"--data-dir",
         [](RunOptions& o, const std::string& v) { return setPath(o.dataDir, "--data-dir", v, PathKind::Folder); }},
        {"--cloud",
         [](RunOptions& o, const std::string& v) {
             // rfind with position 0 only tests the start of the value. Anything without one of
             // these two prefixes is taken as a folder and checked as one.
             if (v.rfind("https://", 0) != 0 && v.rfind("http://", 0) != 0)
                 return setPath(o.cloudDir, "--cloud", v, PathKind::Folder);
             // Kept as typed; the address is not checked here.
             o.cloudServer = v;
             return std::string();
         }},
        {"--link",
         [](RunOptions& o, const std::string& v) {
             // An argument can hold any bytes, so the field takes what validUtf8 returns. The
             // emptiness test looks at the value as typed.
             o.link = engine::validUtf8(v);
             return v.empty() ? std::string("--link needs a link") : std::string();
         }},
        {"--player",
         [](RunOptions& o, const std::string& v) {
             o.player = engine::validUtf8(v);
             return v.empty() ? std::string("--player needs a name") : std::string();
         }},
        {"--seed",
         [](RunOptions& o, const std::string& v) {
             // The type is unsigned and the whole value must parse, so "-1", "12abc" and numbers
             // past 64 bits are refused. The test below asks whether there is a value, not whether
             // it is zero, so seed 0 works.
             o.seed = parseNumber<std::uint64_t>(v);
             return o.seed ? std::string() : fmt::format("--seed needs a whole number, not '{}'", v);
         }},
        {"--clock",
         [](RunOptions& o, const std::string& v) {
             o.clockUtcMilliseconds = platform::Clock::parseUtc(v);
             return o.clockUtcMilliseconds
                        ? std::string()
                        : fmt::format("--clock needs a UTC time such as 2026-12-27T09:30:00Z, not '{}'", v);
         }},
        {"--seconds", [](RunOptions& o, const std::string& v) { return setSeconds(o.seconds, "--seconds", v); }},
        {"--draw-from", [](RunOptions& o, const std::string& v) { return setSeconds(o.drawFrom, "--draw-from", v); }},
        {"--script",
         [](RunOptions& o, const std::string& v) { return setPath(o.script, "--script", v, PathKind::File); }},
        {"--screenshot",
         [](RunOptions& o, const std::string& v) { return setPath(o.screenshot, "--screenshot", v, PathKind::NewFile); }},
        {"--window-size",
         [](RunOptions& o, const std::string& v) {
             // Past this no display or texture holds it.
             constexpr int kLargest = 16384;
             // The range is 1 to 16384 for each side. The test for a value comes first, so an
             // unparsed number is never dereferenced.
             const auto fits = [](std::optional<int> n) { return n && *n > 0 && *n <= kLargest; };
             // "1280x720" splits at index 4 into "1280" and "720". In "1280x720x2" the second part
             // is "720x2", which has something left over and is refused.
             const size_t x = v.find('x');
             const std::string_view text(v);
             const auto width = parseNumber<int>(text.substr(0, x));
             // Without an "x", find gives npos, and npos + 1 wraps round to 0: the height would
             // then be read from the whole value and "800" would pass as 800x800. The empty text
             // makes parseNumber fail instead.
             const auto height = parseNumber<int>(x == std::string::npos ? "" : text.substr(x + 1));
             if (!fits(width) || !fits(height))
                 return fmt::format("--window-size needs WIDTHxHEIGHT in pixels such as 1280x720, not '{}'", v);
             // Both sides are set together, after both have passed, so a bad height does not leave
             // a new width behind.
             o.screenWidth = *width;
             o.screenHeight = *height;
             return std::string();
         }},
        {"--microphone",
         [](RunOptions& o, const std::string& v) { return setPath(o.microphone, "--microphone", v, PathKind::File); }},
        {"--steps", [](RunOptions& o, const std::string& v) { return setPath(o.steps, "--steps", v, PathKind::File); }},
        {"--ad-outcome",
         [](RunOptions& o, const std::string& v) {
             // The accepted words are defined by parseAdOutcome; the message below lists them by
             // hand and has to follow any change there.
             const auto outcome = platform::parseAdOutcome(v);
             if (!outcome)
                 return fmt::format("--ad-outcome needs watched, closed-early, no-fill, fails-to-open, "
                                    "never-answers, skipped or undetermined, not '{}'",
                                    v);
             o.adOutcome = *outcome;
             return std::string();
         }},
        {"--consent",
         [](RunOptions& o, const std::string& v) {
             if (v != "not-required" && v != "accept" && v != "decline")
                 return fmt::format("--consent needs not-required, accept or decline, not '{}'", v);
             // One word becomes two switches: not-required gives required false and accept true,
             // accept gives true and true, decline gives true and false.
             o.consentRequired = v != "not-required";
             o.consentAccept = v != "decline";
             return std::string();
         }},
        {"--log-level",
         [](RunOptions& o, const std::string& v) {
             // The match is exact, so "Info" is refused.
             for (std::string_view level : {"trace", "debug", "info", "warn", "error", "critical", "off"})
                 if (v == level) {
                     o.logLevel = v;
                     return std::string();
                 }
             return fmt::format(
                 "--log-level needs trace, debug, info, warn, error, critical or off, not '{}'", v);
         }},
    };
    return options;
}

// Returns a pointer to the field inside o, valid as long as o is, or null when the argument is no
// flag and parseOptions should try the valued options.
bool* flag(RunOptions& o, std::string_view arg) {
    if (arg == "--headless") return &o.headless;
    if (arg == "--offline") return &o.offline;
    if (arg == "--dump-state") return &o.dumpState;
    if (arg == "--developer") return &o.developer;
    if (arg == "--help" || arg == "-h") return &o.help;
    return nullptr;
}

} // namespace

// The list must start at the first option, since a program name in front would be reported as an
// unexpected argument. On an error the fields set before it keep their values, so callers look at
// error first. --help does not end the walk: a wrong option after it is still reported.
RunOptions parseOptions(const std::vector<std::string>& args) {
    RunOptions options;
    for (size_t i = 0; i < args.size() && options.error.empty(); ++i) {
        const std::string& arg = args[i];
        // A flag takes no value and leaves the next argument to be read as an option.
        if (bool* f = flag(options, arg)) {
            *f = true;
            continue;
        }
        // The value is the argument after the name, so "--seed=5" matches no entry and is reported
        // as unknown.
        const ValuedOption* valued = nullptr;
        for (const ValuedOption& o : valuedOptions())
            if (o.name == arg) valued = &o;
        // The name is checked before the value, so an unknown last argument is not said to need
        // one. The value is taken whatever it looks like: "--player --offline" names the player
        // "--offline". The ++i steps over it, so the loop goes on with the next option. An option
        // given twice goes through its setter twice, and the later value replaces the earlier.
        if (!valued)
            options.error = arg.starts_with("-") ? fmt::format("unknown option '{}'", arg)
                                                 : fmt::format("unexpected argument '{}'", arg);
        else if (i + 1 == args.size())
            options.error = fmt::format("{} needs a value", arg);
        else
            options.error = valued->set(options, args[++i]);
    }
    // These checks wait for the end of the walk, so --screenshot may stand before or after
    // --headless. They run only without an earlier error, which keeps the first message.
    if (options.error.empty() && options.headless && options.screenshot)
        options.error = "--screenshot needs the window: leave out --headless";
    // What counts is that the option was given, not its value, so "--draw-from 0" also needs a
    // script and a window.
    if (options.error.empty() && options.drawFrom && (options.headless || !options.script))
        options.error = "--draw-from needs a scripted window run: add --script, leave out --headless";
    return options;
}

// A raw string, printed exactly as it stands, line breaks and indents included. It is not built
// from the option table or from flag, so an option added, renamed or given another default there
// has to be changed here by hand. A closing parenthesis directly followed by a double quote would
// end the text early.
std::string usage() {
    return R"(Usage: pawville [options]
Without --headless the game opens its window and runs in real time; with --script or
--screenshot the window plays fixed 1/60 s frames as fast as it draws them, so the run comes out
the same each time.
Both take the device language from LC_ALL, LC_MESSAGES or LANG and the local time from the
time zone (TZ, else the system's).

  --headless          run without a window, 1/60 s of game time a frame, as fast as possible
  --data-dir DIR      keep the save in DIR (default: $XDG_DATA_HOME/pawville)
  --link URL          open the game through this link (a short one arrives as its long link)
  --cloud DIR         share the cloud store in DIR (default: $XDG_DATA_HOME/pawville-cloud)
  --cloud URL         play against the cloud server at https://host[:port] (http on loopback only)
  --player NAME       the game-service player's name (default: the desktop user's)
  --seed N            seed the shared random generator
  --clock TIME        the device clock at start, a UTC time such as 2026-12-27T09:30:00Z (default: now)
  --seconds S         quit after S seconds of game time, a script's waits not counted (default:
                      after the script's last action, else 10; a real-time window stays until it
                      is closed)
  --script FILE       play FILE: one action a line, "at <seconds> <action>", actions being
                      tap <object name or /path or @x,y>, drag <object> <seconds> <dx,dy>...
                      (the finger's moves from where it pressed, in pixels, y up),
                      hold <object> <seconds>, key <key>, holdkey <key> <seconds> (down
                      that long: holdkey w 60 walks), text <string>, pause, resume, quit,
                      clock +<duration> (+30s, +90m, +2h, +1d), link <url>, dump (the
                      state dump of that moment, written on exit before --dump-state's),
                      wait <object> <seconds> (the later actions and the run's end wait until
                      the object is shown, at most that long), steps <file> (the accelerometer
                      plays it from then on, as --steps); blank lines and # comments skipped
  --screenshot FILE   (window) at the end of the run, save its last frame to FILE as a PNG
  --draw-from S       (scripted window run) play the first S seconds undrawn, as fast as headless,
                      then draw: to look at a later part of a long script
  --window-size WxH   the window's size in pixels (default 1280x720); headless, the screen's
  --offline           the device has no internet connection
  --microphone FILE   the microphone hears the sound file FILE (WAV, Ogg), from its start at each
                      press of the talk button, on the game's clock; English speech is then heard
                      by the PocketSphinx recogniser (the window otherwise listens to the machine's
                      microphone, the headless run has none)
  --steps FILE        the accelerometer plays FILE over and over: one reading a line,
                      "<seconds> <x> <y> <z>" in g (assets/steps/ holds recordings). Without it the
                      window's phone is held still and walks while the W key is held; headless, the
                      device has no accelerometer
  --ad-outcome O      how every ad goes: watched (default), closed-early, no-fill, fails-to-open,
                      never-answers, skipped or undetermined (the window lets you close an ad early)
  --consent C         the ad consent form: not-required (default), accept or decline (headless
                      answer; the window asks you)
  --log-level L       trace, debug, info, warn, error, critical or off (default: info)
  --dump-state        on exit, print the scene and its objects as JSON on stdout
  --developer         the makers' shortcuts work (the X key finishes a jigsaw); off by default
  --help              show this text
)";
}

} // namespace paw::app
