/*
 * Turns a command line into a run and its exit code. The options are checked first, then the
 * script is read and parsed, and logging and a runner follow only when both are good. A wrong
 * command line or script therefore ends the program before a game is built.
 */
#include "app/App.hpp"

#include "app/HeadlessRunner.hpp"
#include "app/RunOptions.hpp"
#include "app/Script.hpp"
#include "app/WindowRunner.hpp"

#include "engine/math/Log.hpp"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace paw::app {

namespace {
constexpr int kUsageError = 2;

// The script of --script, or nullopt after telling `err` why it cannot be played.
std::optional<Script> loadScript(const std::filesystem::path& file, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "pawville: cannot read the script " << file.string() << '\n';
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Script script = parseScript(text);
    if (!script.error.empty()) {
        err << "pawville: " << file.string() << ':' << script.errorLine << ": " << script.error << '\n';
        return std::nullopt;
    }
    return script;
}
} // namespace

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunOptions options = parseOptions(args);
    // Comes before the help check, so options that carry both an error and the help flag give the
    // error and code 2.
    if (!options.error.empty()) {
        err << "pawville: " << options.error << " (see pawville --help)\n";
        return kUsageError;
    }
    if (options.help) {
        out << usage();
        return 0;
    }
    std::optional<Script> script;
    // The assignment in the condition keeps the parsed script for the runner; without --script
    // nothing is loaded and the optional stays empty.
    if (options.script && !(script = loadScript(*options.script, err))) return kUsageError;

    engine::setupLogging(options.logLevel);
    if (!options.headless) return runWindow(options, std::move(script), out, err);
    HeadlessRunner runner(options, std::move(script));
    runner.run();
    return runner.finish(out);
}

} // namespace paw::app
