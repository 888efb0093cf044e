/*
 * Runs the whole app headless for twelve seconds and reads where it ended from the JSON state
 * dump. One run has the preferences of a returning player and the other starts with none.
 */
#include "app/HeadlessRunner.hpp"
#include "tests/support/TempFolder.hpp"

#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace paw::test {
namespace {

// Whether an object of that name is active in the dump, anywhere in the tree.
bool activeInDump(const nlohmann::json& objects, std::string_view name) {
    // An inactive object is not searched further, so an active child under a switched-off parent
    // does not count as shown.
    for (const auto& o : objects) {
        if (o["name"] == name && o["active"] == true) return true;
        if (o["active"] == true && activeInDump(o["children"], name)) return true;
    }
    return false;
}

// What `pawville --headless --seconds 12 --dump-state` ends on.
nlohmann::json runTwelveSeconds(const std::filesystem::path& data, bool returning) {
    app::RunOptions options;
    options.headless = true;
    options.dumpState = true;
    options.dataDir = data;
    // The cloud folder lies beside the data folder, so both runs of the test share it while their
    // data stays apart.
    options.cloudDir = data.parent_path() / "cloud";
    options.seconds = 12;
    options.seed = 1;
    app::HeadlessRunner runner(options, std::nullopt);
    if (returning) {
        // Written after the runner is built and before it runs, so that startup already finds the
        // answers.
        platform::PreferenceStore& prefs = *platform::Device::instance().preferences;
        prefs.setInt("terms", 1);
        prefs.setInt("AgeSet", 30);
        prefs.save();
    }
    runner.run();
    std::ostringstream out;
    EXPECT_EQ(runner.finish(out), 0);
    // Text that is not valid JSON makes parse throw, which fails the test.
    return nlohmann::json::parse(out.str());
}

TEST(HeadlessStartup, TwelveSecondsTakeAReturningPlayerHomeAndANewOneToTheAgeWindow) {
    TempFolder temp;
    const nlohmann::json returning = runTwelveSeconds(temp.path() / "returning", true);
    EXPECT_EQ(returning["scene"], "MainActivity");
    const nlohmann::json fresh = runTwelveSeconds(temp.path() / "new", false);
    EXPECT_EQ(fresh["scene"], "SplashyFirstAsyncA");
    EXPECT_TRUE(activeInDump(fresh["objects"], "ageSelectWindow"));
    EXPECT_FALSE(activeInDump(fresh["objects"], "TermsAndConditionsWindow"));
}

} // namespace
} // namespace paw::test
