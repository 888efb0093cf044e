#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace paw::test {
namespace {

// A screen of the secrets and the moment the script has it open.
struct SecretsScreen {
    const char* shown;
    double at;
};

// The map, the buy window of locked secret 2, and its say-or-write window with the unlock banner
// and the purchase notice right after buying it.
const SecretsScreen kScreens[] = {{"secretsMap", 28}, {"youCanBuyOrTry", 29.2}, {"windowShowSecret", 30.2}};

class SecretsLayout : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(SecretsLayout, TheMapAndItsTwoWindowsPassTheLayoutCheck) {
    ScriptedRun run(firstRunGateScript() +
                    "at 26 tap ActionButton\nat 27 tap secretsShowBtn\nat 28.5 tap secretNode2\n"
                    "at 29.5 tap buySecretBtn\nat 31 quit\n");
    run.pastTheTutorial();
    run.saveFile().saveInt(keys::coins, 40);
    run.setScreenSize(GetParam().width, GetParam().height);
    for (const SecretsScreen& s : kScreens) {
        SCOPED_TRACE(s.shown);
        const auto dump = run.runUntil(s.at);
        ASSERT_TRUE(shownInDump(dump["objects"], s.shown));
        EXPECT_EQ(freshFindings(dump, GetParam(), {}), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SecretsLayout, ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
