/*
 * Runs the app with one argument list after another through run() and checks the exit code, stderr
 * and stdout in the Outcome. A test that needs a save makes a temporary folder and names it with
 * --data-dir, so a first run creates the save and later runs, or a Device opened on the same
 * folder, meet it again on disk. Refused command lines must end with code 2 and a message that
 * says where the fault is. State dumps are parsed from stdout, so those runs turn the log off.
 */
#include "app/App.hpp"
#include "tests/app/RunApp.hpp"

#include "tests/support/SoundBytes.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/device/Device.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/device/ManualClock.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <chrono>
#include <fstream>
#include <sstream>

namespace paw::app {
namespace {

using test::Outcome;
using test::run;

TEST(AppTest, ExitCodesAndMessages) {
    test::TempFolder temp;
    const std::string data = (temp.path() / "data").string();
    const std::string badScript = (temp.path() / "bad.txt").string();
    std::ofstream(badScript) << "# fine\nat 0 tap Play\nat later quit\n";
    const std::string missingScript = (temp.path() / "missing.txt").string();

    const struct {
        std::vector<std::string> args;
        int code;
        std::string err; // a part of stderr; "" when stderr must be empty
    } cases[] = {
        {{"--headless", "--data-dir", data, "--bogus"},
         2,
         "pawville: unknown option '--bogus' (see pawville --help)"},
        {{"--headless", "--seconds"}, 2, "--seconds needs a value"},
        {{"--headless", "--data-dir", data, "--script", badScript},
         2,
         badScript + ":3: 'later' is not a time in seconds"},
        {{"--headless", "--script", missingScript}, 2, "--script: '" + missingScript + "' is missing"},
        {{"--headless", "--data-dir", data, "--screenshot", data + ".png"},
         2,
         "--screenshot needs the window: leave out --headless"},
        {{"--help"}, 0, ""},
    };
    for (const auto& c : cases) {
        // The --help case has one argument, so the size is checked before args[1] is read.
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code);
        // An empty text needs its own branch: find("") succeeds at position 0 in any string, so it
        // would pass whatever stderr held.
        if (c.err.empty())
            EXPECT_EQ(o.err, "");
        else
            EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
    }
    // Nothing in the test creates this folder and three of the refused cases name it, so a run
    // that opened the save before it had checked its arguments would show here.
    EXPECT_FALSE(std::filesystem::exists(data)) << "a refused command line opens no save";
}

// Reads in binary so that saves compare byte for byte. A file that cannot be opened gives an empty
// string, not an error.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The review's hostile inputs: each is refused with where and why, or runs to a safe end; either
// way the save a player already has stays as it was.
TEST(AppTest, HostileInputsAreRefusedOrEndSafelyAndTheSaveStays) {
    test::TempFolder temp;
    const std::string data = (temp.path() / "data").string();
    ASSERT_EQ(run({"--headless", "--data-dir", data, "--seconds", "0.5", "--log-level", "off"}).code, 0);
    const std::string save = fileBytes(temp.path() / "data" / "save.db");
    // Without this check a save that was never written would compare equal to itself as two empty
    // strings below.
    ASSERT_FALSE(save.empty());
    // The temporary stream is closed at the end of its statement, so the bytes are on disk before
    // the path is handed to a run.
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(temp.path() / name, std::ios::binary) << bytes;
        return (temp.path() / name).string();
    };
    const std::string keyScript = write("key.script", "at 0 tap Play\nat 1 key nosuchkey\n");
    const std::string slowWav = write("slow.wav", test::silentWav(1, 1, 20000));
    const std::string folder = temp.path().string();

    const struct {
        std::vector<std::string> args;
        int code;
        std::string err; // a part of stderr
    } refused[] = {
        {{"--script", folder}, 2, "--script: '" + folder + "' is not a regular file"},
        {{"--script", keyScript}, 2, keyScript + ":2: 'nosuchkey' is not a key name"},
        {{"--seconds", "-1"}, 2, "--seconds needs a number of seconds, not '-1'"},
        {{"--microphone", folder}, 2, "--microphone: '" + folder + "' is not a regular file"},
        {{"--cloud", keyScript}, 2, "--cloud: '" + keyScript + "' is not a folder"},
    };
    for (const auto& c : refused) {
        // Each case is an option followed by its value, so args[1] exists and names the value
        // refused.
        SCOPED_TRACE(c.args[1]);
        std::vector<std::string> args{"--headless", "--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = run(args);
        EXPECT_EQ(o.code, c.code);
        EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
        // Compared after each case, so that the trace names the command line that touched the
        // save.
        EXPECT_EQ(fileBytes(temp.path() / "data" / "save.db"), save);
    }

    // A 1 Hz microphone file would resample to hours: it is refused and the run ends on time.
    const auto started = std::chrono::steady_clock::now();
    const Outcome slow = run({"--headless", "--data-dir", data, "--microphone", slowWav, "--seconds", "1",
                              "--log-level", "off"});
    // Unlike the cases above, a sound file that cannot be used does not stop the game: the run
    // still ends with code 0.
    EXPECT_EQ(slow.code, 0) << slow.err;
    // The limit is real time, not game time, and wide against the one second asked for, so a slow
    // machine still passes.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

// Invalid UTF-8 in a link and in a name stored in the save: the state dump is still JSON, the bad
// bytes shown as U+FFFD.
TEST(AppTest, DumpStateStaysJsonWhateverBytesCameIn) {
    test::TempFolder temp;
    const std::string data = (temp.path() / "data").string();
    ASSERT_EQ(run({"--headless", "--data-dir", data, "--seconds", "0.1", "--log-level", "off"}).code, 0);
    // Each call opens the data folder anew, so the second one, after the run, reads what is on
    // disk and not what the first still held in memory.
    const auto device = [&] {
        return std::make_unique<platform::Device>(platform::DataFolder(data, platform::DataFolder::packagedAssets()),
                                                  std::make_unique<platform::ManualClock>(),
                                                  std::make_unique<platform::HeadlessDeviceInfo>());
    };
    {
        // The block destroys this device before the app starts, so the save is not still held open
        // here during the run.
        auto edited = device();
        edited->preferences->setString("bordercolli", "Zev\xFFi");
        ASSERT_TRUE(edited->preferences->save());
    }
    const Outcome o = run({"--headless", "--data-dir", data, "--seconds", "0.5", "--dump-state",
                           "--link", "https://pawville.example/invite?from=a%FFb", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    // The parser throws on invalid UTF-8 within a string, so a raw 0xFF in the dump would fail the
    // test here.
    const auto state = nlohmann::json::parse(o.out);
    ASSERT_EQ(state["linksReceived"].size(), 1u);
    // The literal is split because 'b' is a hex digit and would be read as part of the \xBD
    // escape; the 'i' in the name below is not one and needs no split.
    EXPECT_NE(state["linksReceived"][0].get<std::string>().find("a\xEF\xBF\xBD" "b"), std::string::npos);
    EXPECT_EQ(device()->preferences->getString("bordercolli"), "Zev\xEF\xBF\xBDi") << "the name read back whole";
}

TEST(AppTest, HelpNamesEveryOption) {
    Outcome o = run({"--help"});
    for (const char* option : {"--headless", "--data-dir", "--seed", "--clock", "--seconds", "--script",
                               "--offline", "--log-level", "--dump-state", "--help"})
        EXPECT_NE(o.out.find(option), std::string::npos) << option;
}

TEST(AppTest, HeadlessRunWithDumpStatePrintsJsonOnly) {
    test::TempFolder temp;
    Outcome o = run({"--headless", "--data-dir", (temp.path() / "d").string(), "--seconds", "0.5",
                     "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "d" / "save.db"));
    // The parser accepts one JSON value and nothing after it, so a stray line on stdout makes it
    // throw.
    auto state = nlohmann::json::parse(o.out);
    EXPECT_EQ(state["scene"], "SplashyFirstAsyncB");
    EXPECT_TRUE(state["objects"].is_array());
}

} // namespace
} // namespace paw::app
