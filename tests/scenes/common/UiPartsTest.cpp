#include "scenes/common/UiParts.hpp"
#include "scenes/common/Palette.hpp"

#include "engine/math/Contrast.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace paw::scenes::ui {
namespace {

// A caption laid on a plain panel of any of the palette's colours, of a mid tone where neither
// the ink nor white reads, or of a pale see-through one, is drawn in a colour that reads on it.
TEST(UiPartsTest, ACaptionOnAPanelReadsOnItsColour) {
    constexpr float kReadable = 4.5f;
    const engine::Color panels[] = {kPaperColor,
                                    kInkColor,
                                    kBlueColor,
                                    kGoldColor,
                                    kGreenColor,
                                    kGreyColor,
                                    kRedColor,
                                    kOrangeColor,
                                    kSkyColor,
                                    kTealColor,
                                    kPurpleColor,
                                    kPinkColor,
                                    kWoodColor,
                                    {0.45f, 0.55f, 0.75f, 1},
                                    {0.5f, 0.5f, 0.5f, 1},
                                    {0.85f, 0.92f, 1, 0.9f}};
    engine::World world;
    engine::GameObject& root = canvas(world, "Canvas", 0);
    for (const engine::Color& colour : panels) {
        SCOPED_TRACE(fmt::format("panel {} {} {}", colour.r, colour.g, colour.b));
        engine::GameObject& panel = withPanel(box(world, "Panel", root.transform(), {200, 80}), colour);
        const auto& caption =
            *withText(fill(world, "caption", panel.transform()), "Food").getComponent<engine::Text>();
        EXPECT_GE(engine::contrast(caption.color(), colour), kReadable);
        const auto& own =
            *withText(withPanel(box(world, "Button", root.transform(), {200, 80}), colour), "Go")
                 .getComponent<engine::Text>();
        EXPECT_GE(engine::contrast(own.color(), colour), kReadable);
    }
}

} // namespace
} // namespace paw::scenes::ui
