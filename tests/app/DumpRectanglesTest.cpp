#include "tests/platform/window/PaintedFrame.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "engine/ui/Image.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace paw::test {
namespace {

// Left, top, width, height in screen pixels, the origin at the top left, as the dump gives them.
using PixelRect = std::array<long, 4>;

std::optional<PixelRect> dumpRectOf(const nlohmann::ordered_json& objects, const std::string& name) {
    for (const auto& o : objects) {
        if (o["active"] != true) continue;
        if (o["name"] == name && o.contains("rect")) return o["rect"].get<PixelRect>();
        if (auto inside = dumpRectOf(o["children"], name)) return inside;
    }
    return std::nullopt;
}

// The smallest rectangle around every pixel of that exact colour.
std::optional<PixelRect> paintedRectOf(const platform::Screenshot& shot, std::array<std::uint8_t, 3> rgb) {
    long left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int row = 0; row < shot.height(); ++row)
        for (int column = 0; column < shot.width(); ++column) {
            const auto p = shot.pixel(column, row);
            if (p[0] != rgb[0] || p[1] != rgb[1] || p[2] != rgb[2]) continue;
            left = std::min<long>(left, column);
            right = std::max<long>(right, column);
            top = std::min<long>(top, row);
            bottom = std::max<long>(bottom, row);
        }
    if (right < 0) return std::nullopt;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

class DumpRectangles : public ::testing::TestWithParam<ScreenShape> {};

// The coin counter, the action button and the needs panel of the home, each painted in a colour
// nothing else on the screen has: the window shows each where the dump says it is, at each shape.
TEST_P(DumpRectangles, TheDumpsRectanglesAreWhereTheWindowPaintsTheObjects) {
    const ScreenShape shape = GetParam();
    ScriptedRun run{firstRunGateScript() + "at 40 quit\n"};
    run.pastTheTutorial();
    run.setScreenSize(shape.width, shape.height);
    const auto dump = run.runUntil(ScriptedRun::homeIdleAt);
    constexpr std::array<std::uint8_t, 3> kMarker{255, 0, 255};
    // A pixel of rounding at each edge between the dump's numbers and the painter's.
    constexpr long kSlack = 1;
    for (const std::string name : {"CoinsAnimate", "ActionButton", "Stats"}) {
        SCOPED_TRACE(name);
        const std::optional<PixelRect> dumped = dumpRectOf(dump["objects"], name);
        ASSERT_TRUE(dumped) << "not shown in the dump";
        engine::GameObject* object = run.world().find(name);
        ASSERT_NE(object, nullptr);
        auto* image = object->getComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        const engine::Color was = image->color();
        const std::string sprite = image->sprite(), override = image->overrideSprite();
        image->setSprite("");
        image->setOverrideSprite("");
        image->setColor({1, 0, 1, 1});
        const std::optional<platform::Screenshot> shot = windowPaintOf(run.world());
        image->setColor(was);
        image->setSprite(sprite);
        image->setOverrideSprite(override);
        if (!shot) GTEST_SKIP() << "no display: run under xvfb-run to paint";
        const std::optional<PixelRect> painted = paintedRectOf(*shot, kMarker);
        ASSERT_TRUE(painted) << "not painted";
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR((*painted)[i], (*dumped)[i], kSlack)
                << "left, top, width, height [" << i << "] on a " << shape.width << "x" << shape.height
                << " screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DumpRectangles,
                         ::testing::Values(kDesktop, kTablet, kPhone),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace paw::test
