/*
 * Plays a sign-in in the real window at three screen shapes and checks what each place shows. A
 * Walk collects the script's steps together with the names expected on screen; the script is
 * written to a file, run, and its dumps are compared with those names by index. The saved player
 * must therefore be ready before the run, and a step added to the walk can shift the indexes used
 * at the end.
 */
#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/app/WindowWalk.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/SanitizerBuild.hpp"
#include "tests/support/ScriptedRun.hpp"
#include "tests/support/TempFolder.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// In the window: the home's sign opens the sign-in window, its button signs in and the waiting
// window tells the success; the settings and the house outdoors then name the player. Each place
// passes the layout check and no frame drew a labelled panel. At level 2, where the helper button is
// twice as large.
struct SignInWindowCheck : ::testing::TestWithParam<ScreenShape> {};

TEST_P(SignInWindowCheck, TheSignInAndTheNamesItShowsPassTheLayoutCheck) {
    if (!std::getenv("DISPLAY") || kSanitizerBuild)
        GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
    useSoftwareRendering();
    TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", script = temp.path() / "signin.script";
    returningPlayer(data);
    {
        // Stored under a key made of currentxp and the breed's name. The block closes the database
        // before the run opens the same folder.
        constexpr int kLevelTwoXp = 250;
        auto db = platform::SaveDatabase::open(data);
        platform::SaveFile(*db).saveInt(std::string(keys::currentxp) + "bordercolli", kLevelTwoXp);
    }
    Walk walk{17.5, "", {}};
    walk.tap("notSignedIn", "SignInWindow_NOFF");
    walk.tap("SignInFindSingInBtn", "pleaseWaitLoading_NOFF");
    // Leaves the waiting window time to go before the settings button is tapped.
    walk.at += 1.5;
    walk.tap("SettingsBtnT", "signedInAsText");
    walk.tap("CloseSettingsBtn");
    for (int room = 1; room < 6; ++room) {
        walk.tap("right");
        walk.at += 1.1;
    }
    walk.look("SignedInHouseText");
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the run reads it.
    std::ofstream(script) << walk.script;
    // The length is rounded to whole seconds; the added second keeps the end at least half a
    // second past walk.at, even when rounding goes down.
    const Outcome o =
        run({"--window-size", fmt::format("{}x{}", GetParam().width, GetParam().height), "--data-dir",
             data.string(), "--cloud", (temp.path() / "cloud").string(), "--player", "Ann", "--script",
             script.string(), "--seconds", fmt::format("{:.0f}", walk.at + 1), "--seed", "1", "--dump-state",
             "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    const std::vector<nlohmann::ordered_json> dumps = dumpsIn(o.out);
    ASSERT_EQ(dumps.size(), walk.expected.size() + 1) << "a dump per place, and the last";
    for (size_t i = 0; i < walk.expected.size(); ++i) {
        SCOPED_TRACE(walk.expected[i]);
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i]));
        EXPECT_EQ(layoutFindings(dumps[i]), "");
    }
    // Indexes follow the walk: 0 the sign-in window, 1 the waiting window, 2 the settings, 3 the
    // house.
    EXPECT_EQ(shownText(dumps[1]["objects"], "transText"), "Successful :)");
    EXPECT_EQ(shownText(dumps[2]["objects"], "signedInAsText"), "Ann");
    EXPECT_EQ(shownText(dumps[3]["objects"], "SignedInHouseText"), "Ann");
    EXPECT_EQ(dumps.back()["labelledPanels"], nlohmann::json::array())
        << dumps.back()["labelledPanels"].dump();
}

INSTANTIATE_TEST_SUITE_P(Shapes, SignInWindowCheck, ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             // Becomes part of the test's name, where GoogleTest accepts only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace paw::test
