#include "tests/app/RunApp.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/WindowGame.hpp"

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// The dumps a run wrote, the script's in time order, then the one at its end.
std::vector<nlohmann::ordered_json> dumpsOf(const std::string& out) {
    std::vector<nlohmann::ordered_json> dumps;
    std::istringstream in(out);
    while (in >> std::ws && in.peek() != EOF)
        in >> dumps.emplace_back();
    return dumps;
}

// A window run of `script` on a data folder, drawn from `drawFrom` to `until` seconds, with a
// dump at each of `looks`: no labelled panel drawn by any of them, nor by the end. The dumps.
std::vector<nlohmann::ordered_json> windowRun(const std::filesystem::path& data, std::string script,
                                              double drawFrom, double until, const std::vector<double>& looks) {
    for (double at : looks)
        script += fmt::format("at {:.2f} dump\n", at);
    const std::filesystem::path file = data.parent_path() / "window.script";
    std::ofstream(file) << script;
    const Outcome o = run({"--data-dir", data.string(), "--script", file.string(), "--clock",
                           std::string(firstDayClock), "--draw-from", std::to_string(drawFrom), "--seconds",
                           std::to_string(until), "--dump-state", "--log-level", "off"});
    EXPECT_EQ(o.code, 0) << o.err;
    std::vector<nlohmann::ordered_json> dumps = dumpsOf(o.out);
    EXPECT_EQ(dumps.size(), looks.size() + 1);
    for (size_t i = 0; i < dumps.size(); ++i) {
        const double at = i < looks.size() ? looks[i] : until;
        EXPECT_EQ(dumps[i]["labelledPanels"], nlohmann::json::array())
            << fmt::format("at {:.2f} s in {}", at, dumps[i]["scene"].get<std::string>());
    }
    return dumps;
}

bool shownInAny(const std::vector<nlohmann::ordered_json>& dumps, std::string_view name) {
    for (const auto& d : dumps)
        if (shownInDump(d["objects"], name)) return true;
    return false;
}

// A stretch of the first day, drawn in the window; the day before it plays undrawn, as fast as
// headless, so each stretch is a test of its own length. What the stretch must show.
struct DayPart {
    const char* name;
    double from, to;
    std::vector<const char*> shows;
};

// The part's name in the test runner's lists, in place of its bytes.
void PrintTo(const DayPart& part, std::ostream* out) { *out << part.name; }

using FirstDayWindowRun = WindowGameRun;

class FirstDayWindow : public FirstDayWindowRun, public ::testing::WithParamInterface<DayPart> {};

// Each checkpoint of the first day as a player sees it in the window: no sprite drawn as a
// labelled panel by then.
TEST_P(FirstDayWindow, EveryCheckpointShowsPicturesAndNoLabelledPanel) {
    const DayPart& part = GetParam();
    std::vector<double> looks;
    for (double at : firstDayCheckpoints())
        if (at >= part.from && at < part.to) looks.push_back(at);
    const auto dumps = windowRun(temp.path() / "data", firstDayScript(), part.from, part.to, looks);
    for (const char* name : part.shows)
        EXPECT_TRUE(shownInAny(dumps, name)) << name << " is drawn in this part of the day";
}

INSTANTIATE_TEST_SUITE_P(
    Day, FirstDayWindow,
    ::testing::Values(
        DayPart{"Gate", 0, 85, {"Canvas_LivingRoom", "NameYourPet_NOFF"}},
        DayPart{"RoomsAndMeal", 85, 170,
                {"Canvas_Kitchen", "Canvas_BedRoom", "Canvas_BathRoom", "Canvas_YourRoom", "Canvas_Outdoors",
                 "Canvas_Garden", "StatsItemSelector_NOFF"}},
        DayPart{"StoreAndDailyList", 170, 255, {"storeDrinks_NOFF", "ToDoListCanvas_NOFF", "snackAddWatch_NOFF"}},
        DayPart{"Memories", 255, 340, {"node1", "ChoicePhoto"}},
        DayPart{"Farewell", 340, firstDayEnds, {"ToDoListCanvas_NOFF", "Schedule_NOFF", "WindowSlideInTripple_NOFF"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The windows the first day does not open, each drawn once open: the tutorial's skip window, and
// settings and the coins window for the player who has played the day.
TEST_F(FirstDayWindowRun, TheOtherWindowsOfTheHomeShowPictures) {
    constexpr double kLookAfter = 2, kDrawnBefore = 2;
    struct Opened {
        const char* window;
        std::string script;
        double at;
    };
    const std::filesystem::path tutorial = temp.path() / "tutorial", played = temp.path() / "played";
    const Outcome day = run({"--headless", "--data-dir", played.string(), "--script", firstDayScriptFile().string(),
                             "--clock", std::string(firstDayClock), "--seconds", std::to_string(firstDayEnds),
                             "--log-level", "off"});
    ASSERT_EQ(day.code, 0) << day.err;
    constexpr double kSkipAt = 80, kIdleAt = 30;
    const Opened opened[] = {
        {"ConfirmSkip(Clone)", firstDayScriptBefore(kSkipAt) + "at 80 tap skipTutorialBtn(Clone)\n", kSkipAt},
        {"SettingsPanel_NOFF", "at 30 tap SettingsBtnT\n", kIdleAt},
        {"EarnCoins_NOFF", "at 30 tap CoinsAnimate\n", kIdleAt},
    };
    for (const Opened& o : opened) {
        SCOPED_TRACE(o.window);
        const auto dumps =
            windowRun(o.at == kSkipAt ? tutorial : played, o.script, o.at - kDrawnBefore, o.at + kLookAfter, {});
        ASSERT_FALSE(dumps.empty());
        EXPECT_TRUE(shownInDump(dumps.back()["objects"], o.window)) << "the window is open";
    }
}

} // namespace
} // namespace paw::test
