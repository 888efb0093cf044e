#include "app/App.hpp"
#include "tests/app/RunApp.hpp"

#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
        {{"--headless", "--script", missingScript}, 2, "cannot read the script " + missingScript},
        {{"--headless", "--data-dir", data, "--screenshot", data + ".png"},
         2,
         "--screenshot needs the window: leave out --headless"},
        {{"--help"}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : ""));
        Outcome o = run(c.args);
        EXPECT_EQ(o.code, c.code);
        if (c.err.empty())
            EXPECT_EQ(o.err, "");
        else
            EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
    }
    EXPECT_FALSE(std::filesystem::exists(data)) << "a refused command line opens no save";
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
    auto state = nlohmann::json::parse(o.out);
    EXPECT_EQ(state["scene"], "SplashyFirstAsyncB");
    EXPECT_TRUE(state["objects"].is_array());
}

} // namespace
} // namespace paw::app
