#include "game/guide/zaru/BubblePlacement.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace paw::test {
namespace {

using engine::Rect;
using Obstacle = BubblePlacement::Obstacle;

constexpr Rect screen{0, 0, 1280, 720};
constexpr Rect bubble{0, 0, 520, 200};

struct Case {
    const char* what;
    Rect owl;
    std::vector<Obstacle> obstacles;
    Rect expected;
};

// The bubble's lower-left corner after the shift: beside a 160 px owl, 8 px apart.
TEST(BubblePlacement, TakesTheSideThatStaysOnTheScreenAndClearOfWhatThePlayerNeeds) {
    const std::vector<Case> cases{
        {"nothing near: to the right, level with the owl", {560, 260, 160, 160}, {}, {728, 240, 520, 200}},
        {"at the right edge: to the left", {1100, 260, 160, 160}, {}, {572, 240, 520, 200}},
        {"a button on the right: to the left", {560, 260, 160, 160}, {{{728, 240, 100, 100}}}, {32, 240, 520, 200}},
        {"buttons both sides: above",
         {560, 260, 160, 160},
         {{{728, 240, 100, 100}}, {{32, 240, 100, 100}}},
         {380, 428, 520, 200}},
        {"buttons both sides at the top of the screen: below, flush with his right edge, clear of both",
         {560, 560, 160, 160},
         {{{728, 540, 100, 100}}, {{32, 540, 100, 100}}},
         {200, 352, 520, 200}},
        // In the lower-left corner only the right, above and the corner between them are clear of the owl.
        {"the step's target counts most: a plain button hidden instead",
         {0, 0, 160, 160},
         {{{200, 50, 100, 100}, 0, 10}, {{50, 250, 100, 100}}, {{600, 250, 50, 50}}},
         {0, 168, 520, 200}},
        {"the same all plain: the first side",
         {0, 0, 160, 160},
         {{{200, 50, 100, 100}}, {{50, 250, 100, 100}}, {{600, 250, 50, 50}}},
         {168, 0, 520, 200}},
        {"a button may lose a fifth, words nothing",
         {0, 0, 160, 160},
         {{{500, 330, 100, 100}, 0.2f}, {{600, 150, 100, 100}}},
         {0, 168, 520, 200}},
    };
    for (const Case& c : cases) {
        const engine::Vector2 by = BubblePlacement::shift(bubble, c.owl, screen, c.obstacles);
        EXPECT_EQ((Rect{bubble.x + by.x, bubble.y + by.y, bubble.width, bubble.height}), c.expected) << c.what;
    }
}

struct PlaceCase {
    const char* what;
    Rect owl;
    std::vector<Obstacle> obstacles;
    Rect owlAt;
    Rect bubbleAt;
};

// The owl and his bubble together, the bubble starting at the owl's lower-left corner.
TEST(BubblePlacement, MovesTheOwlOnlyWhereHeOrHisBubbleWouldHideSomething) {
    const std::vector<PlaceCase> cases{
        {"nothing near: he stays, the bubble to his right",
         {560, 260, 160, 160},
         {},
         {560, 260, 160, 160},
         {728, 240, 520, 200}},
        {"partly off the screen and hiding nothing: he stays",
         {-40, 260, 160, 160},
         {},
         {-40, 260, 160, 160},
         {128, 240, 520, 200}},
        // Half his size aside still hides over a fifth of it; the bubble then leaves it clear above him.
        {"on a button: his size to the left, the bubble above him",
         {560, 260, 160, 160},
         {{{600, 300, 60, 60}, 0.2f}},
         {400, 260, 160, 160},
         {220, 428, 520, 200}},
    };
    for (const PlaceCase& c : cases) {
        const Rect bubbleHome{c.owl.x, c.owl.y, bubble.width, bubble.height};
        const BubblePlacement::Places at = BubblePlacement::place(c.owl, bubbleHome, screen, c.obstacles);
        const Rect owlAt{c.owl.x + at.owl.x, c.owl.y + at.owl.y, c.owl.width, c.owl.height};
        EXPECT_EQ(owlAt, c.owlAt) << c.what;
        EXPECT_EQ((Rect{bubbleHome.x + at.owl.x + at.bubble.x, bubbleHome.y + at.owl.y + at.bubble.y, bubble.width,
                        bubble.height}),
                  c.bubbleAt)
            << c.what;
        EXPECT_EQ(at.cost, 0) << c.what;
    }
}

// Buttons everywhere but a band 80 px high along the bottom and a corner the bubble fits in: only half
// below the bottom edge is the owl clear of them, and he goes there rather than hide one.
TEST(BubblePlacement, OnACrowdedScreenTheOwlStandsHalfOffAnEdgeRatherThanHideAButton) {
    const std::vector<Obstacle> buttons{{{0, 80, 700, 640}}, {{700, 280, 580, 440}}};
    const Rect owl{560, 100, 160, 160};
    const Rect bubbleHome{owl.x, owl.y, bubble.width, bubble.height};
    const BubblePlacement::Places at = BubblePlacement::place(owl, bubbleHome, screen, buttons);
    EXPECT_EQ(at.cost, 0);
    const Rect owlAt{owl.x + at.owl.x, owl.y + at.owl.y, owl.width, owl.height};
    EXPECT_LT(owlAt.y, screen.y) << "past the bottom edge";
    EXPECT_GE(owlAt.yMax(), screen.y + owl.height / 2) << "at least half on the screen";
}

TEST(BubblePlacement, IntoScreenKeepsTheStartOfWhatIsTooBig) {
    EXPECT_EQ(BubblePlacement::intoScreen({-40, 700, 100, 50}, screen), (engine::Vector2{40, -30}));
    EXPECT_EQ(BubblePlacement::intoScreen({-40, 10, 1400, 50}, screen), (engine::Vector2{40, 0}));
    EXPECT_EQ(BubblePlacement::intoScreen({10, 10, 100, 50}, screen), (engine::Vector2{0, 0}));
}

} // namespace
} // namespace paw::test
