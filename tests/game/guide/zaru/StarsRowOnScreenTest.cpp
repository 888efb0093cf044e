#include "tests/game/guide/GuideFixture.hpp"
#include "tests/game/memories/MemoriesTutorialFixture.hpp"
#include "tests/platform/window/PaintedFrame.hpp"
#include "tests/support/TempFolder.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiQuery.hpp"
#include "platform/window/Screenshot.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace paw::test {
namespace {

using engine::UiQuery;
using engine::Vector2;

constexpr std::array<std::uint8_t, 4> starColour{255, 0, 255, 255};

starsController& starsRow() {
    return *lerpingGlobal::Instance()->starsControllerS();
}
zaruTalksMain& guide() {
    return lerpingGlobal::Instance()->zaruScriptGet();
}

// Screen pixels of the main camera per world unit.
float pixelsPerUnit() {
    return static_cast<float>(engine::Screen::height()) / (2 * engine::Camera::main()->orthographicSize());
}

// The frame the window paints now, the star's image in a colour of its own; none without a display.
std::optional<platform::Screenshot> paintedFrame(engine::World& world) {
    TempFolder assets("star-image");
    if (!platform::Screenshot::filled(8, 8, starColour).savePng(assets / "star.png")) return std::nullopt;
    return windowPaintOf(world, assets.path());
}

// The lit star's colour at its place on the screen: nothing of the scene covers it.
void expectStarOnTop(engine::World& world, const engine::GameObject& star) {
    ASSERT_TRUE(star.activeInHierarchy());
    std::optional<platform::Screenshot> frame = paintedFrame(world);
    if (!frame) GTEST_SKIP() << "no display: run under xvfb-run to paint";
    const Vector2 at = UiQuery::screenCenterOf(star);
    const int x = static_cast<int>(at.x), fromTop = frame->height() - 1 - static_cast<int>(at.y);
    ASSERT_TRUE(x >= 0 && x < frame->width() && fromTop >= 0 && fromTop < frame->height())
        << at.x << ", " << at.y << " is off the screen";
    EXPECT_EQ(frame->pixel(x, fromTop), starColour);
}

// Screen pixels of a UI element's rectangle.
engine::Rect screenRect(const engine::GameObject& element) {
    engine::Vector3 corners[4];
    element.rectTransform()->worldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// Below Zaru's words, within their width.
void expectUnderTheWords(const engine::GameObject& star) {
    const engine::Rect words = screenRect(guide().textZaruSay->gameObject());
    const Vector2 at = UiQuery::screenCenterOf(star);
    EXPECT_GT(at.x, words.x);
    EXPECT_LT(at.x, words.xMax());
    EXPECT_LT(at.y, words.y);
}

// The memories' photo window fills the screen; the star its opening lights shows over it.
TEST_F(MemoriesTutorialFixture, TheStarOfThePhotoShowsOverThePhotoUnderZarusBubble) {
    setLevel(1);
    openInTheTutorial();
    ASSERT_GT(secondsUntilStep(74, 25), 0);
    ASSERT_TRUE(game.tap("level1"));
    ASSERT_GE(secondsUntilStep(76, 1.5), 0);
    ASSERT_TRUE(game.tap("ChoicePhoto"));
    ASSERT_EQ(step(), 77);
    ASSERT_EQ(starsRow().activatedStars, 1);
    // Its coin has come and gone: outside the home it only plays its leaving.
    game.advance(1.5);
    expectUnderTheWords(*starsRow().stars[0]);
    expectStarOnTop(game.world(), *starsRow().stars[0]);
}

// At Zaru the row, centred under the bubble, keeps the look it has in world units (slots 1.6 apart and
// 1.4 wide at scale 0.5) and travels with the bubble; a lit star's coin, the size of other flying coins,
// leaves from it for the counter.
TEST_F(GuideFixture, TheRowAtZaruTravelsWithTheBubbleAndItsCoinFliesFromTheStarToTheCounter) {
    coins(10);
    guide().gameObject().setActive(true);
    machine().starsRowAtZaru(3, 0.5f);
    game.frame(); // the bubble lays the row out under its words
    const float unit = pixelsPerUnit();
    const Vector2 middle = UiQuery::screenCenterOf(*starsRow().starBackings[1]);
    EXPECT_NEAR(middle.x, UiQuery::screenCenterOf(guide().textAnimy->gameObject()).x, 0.5f);
    expectUnderTheWords(*starsRow().starBackings[1]);
    EXPECT_NEAR(UiQuery::screenCenterOf(*starsRow().starBackings[2]).x - middle.x, 0.5f * 1.6f * unit, 0.5f);
    const float slotWidth = screenRect(*starsRow().starBackings[1]).width;
    EXPECT_NEAR(slotWidth, 0.5f * 1.4f * unit, 0.5f);

    const engine::Vector3 away{-300, -150, 0};
    guide().zaruCharacter->transform().setPosition(guide().zaruCharacter->transform().position() + away);
    const Vector2 moved = UiQuery::screenCenterOf(*starsRow().starBackings[1]);
    EXPECT_NEAR(moved.x, middle.x + away.x, 0.5f);
    EXPECT_NEAR(moved.y, middle.y + away.y, 0.5f);

    starsRow().countUpStars(1);
    const engine::GameObject& star = *starsRow().stars[0];
    game.advance(0.5 + 1.0 / 60);
    engine::GameObject& overlay = *lerpingGlobal::Instance()->canvasRpgStatsGlobal_NOFF;
    ASSERT_EQ(overlay.childCount(), 1u) << "the coin, on the effects overlay";
    engine::Ref<engine::GameObject> coin = &overlay.child(0);
    const Vector2 start = UiQuery::screenCenterOf(*coin);
    const Vector2 lit = UiQuery::screenCenterOf(star);
    EXPECT_NEAR(start.x, lit.x, 0.5f);
    EXPECT_NEAR(start.y, lit.y, 0.5f);
    EXPECT_LT(screenRect(*coin).width, slotWidth) << "no bigger than the star it leaves";
    Vector2 last = start;
    for (int frame = 0; frame < 120 && coin; ++frame) {
        last = UiQuery::screenCenterOf(*coin);
        game.frame();
    }
    EXPECT_FALSE(coin) << "gone at the counter";
    const Vector2 counterAt = UiQuery::screenCenterOf(counter().gameObject());
    EXPECT_NEAR(last.x, counterAt.x, 2);
    EXPECT_NEAR(last.y, counterAt.y, 2);
    game.advance(1.5);
    EXPECT_EQ(info().getCoinNumber(), 11);
}

TEST_F(GuideFixture, ALitStarAtZaruShowsOverTheHome) {
    guide().gameObject().setActive(true);
    machine().starsRowAtZaru(3, 0.5f);
    game.frame(); // the bubble lays the row out under its words
    starsRow().countUpStars(0);
    expectUnderTheWords(*starsRow().stars[0]);
    expectStarOnTop(world(), *starsRow().stars[0]);
}

} // namespace
} // namespace paw::test
