#include "tests/app/DailyPicture.hpp"
#include "tests/app/WindowPlaces.hpp"
#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/ScopedEnv.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// Whether the object of that name shows on the screen and takes touches there.
bool pressable(const nlohmann::ordered_json& dump, const char* name) {
    const nlohmann::ordered_json* o = shownObject(dump["objects"], name);
    return o && o->value("takesTouches", false) && o->value("drawn", false);
}

std::string spriteOf(const nlohmann::ordered_json& dump, const char* name) {
    const nlohmann::ordered_json* o = shownObject(dump["objects"], name);
    return o ? o->value("sprite", "") : "";
}

// In German, in the living room, at the shape's window size.
struct SocialPagesWindowCheck : ::testing::TestWithParam<ScreenShape> {
    ScopedEnv lang{"LANG", "de_DE.UTF-8"};
    Walk walk{19.9, "", {}};

    void SetUp() override {
        if (!windowRunsHere()) GTEST_SKIP() << "a window run: under xvfb-run, in the optimised build";
        useSoftwareRendering();
    }
    std::vector<nlohmann::ordered_json> play(const std::function<void(const std::filesystem::path&)>& prepare = {}) {
        return playInWindow(walk, {"--window-size", fmt::format("{}x{}", GetParam().width, GetParam().height)},
                            prepare);
    }
};

// The three social-page buttons beside their toggle, slid away and
// back, then the free-items window one of them opens.
TEST_P(SocialPagesWindowCheck, ThePagesSlideAwayAndBackAndOneOpensTheFreeItemsWindow) {
    walk.look("instagramNOFF");
    walk.tap("closeBtnInsty", "closeBtnInsty");
    walk.tap("closeBtnInsty", "catoB");
    walk.tap("catoA", "LetsGetSocial_NOFF");
    const auto dumps = play();
    ASSERT_EQ(dumps.size(), 5u);
    const char* pages[] = {"instagramNOFF", "catoA", "catoB"};
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(pressable(dumps[0], page));
        EXPECT_FALSE(pressable(dumps[1], page)) << "slid away";
        EXPECT_TRUE(pressable(dumps[2], page)) << "back";
    }
    EXPECT_EQ(spriteOf(dumps[1], "closeBtnInsty"), "icon_star");
    EXPECT_EQ(spriteOf(dumps[2], "closeBtnInsty"), "closebtn");
    const auto& window = dumps[3]["objects"];
    EXPECT_EQ(shownText(window, "TitleText"), "Gewinne Gratis-Gegenstände!");
    EXPECT_EQ(shownText(window, "contentText"), "POO POO HAS BEEN MADE :(");
}

// With the day's picture published the puzzle button takes the pages' row: the pages and their
// toggle stand beside it, every one shown and touchable.
TEST_P(SocialPagesWindowCheck, WithTheDaysPictureThePagesStandBesideThePuzzleButton) {
    walk.look("puzzleBtn");
    walk.tap("closeBtnInsty", "closeBtnInsty");
    const auto dumps =
        play([](const std::filesystem::path& data) { publishDailyPicture(data.parent_path() / "cloud", 1); });
    ASSERT_EQ(dumps.size(), 3u);
    for (const char* name : {"puzzleBtn", "closeBtnInsty", "instagramNOFF", "catoA", "catoB"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pressable(dumps[0], name));
    }
    const char* pages[] = {"instagramNOFF", "catoA", "catoB"};
    for (const char* page : pages) EXPECT_FALSE(pressable(dumps[1], page)) << page << " slid away";
    EXPECT_TRUE(pressable(dumps[1], "puzzleBtn"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SocialPagesWindowCheck, ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace paw::test
