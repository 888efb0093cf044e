#include "platform/window/PaintGate.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace paw::platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Draw {
    SDL_FRect box;
    int alpha;
    bool opaque;
    bool bounded;
};

// An unbounded draw may reach anywhere on the screen.
std::optional<SDL_FRect> reachOf(const Draw& d) {
    if (d.bounded) return std::nullopt;
    return SDL_FRect{0, 0, kWidth, kHeight};
}

// The frame's draws asked on both walks, as the renderer asks them; what the drawing walk lets through.
std::vector<bool> shownOf(const std::vector<Draw>& draws, bool skipping = true) {
    PaintGate gate;
    gate.begin(kWidth, kHeight, skipping);
    if (gate.measuring()) {
        for (const Draw& d : draws)
            gate.shows(d.box, d.alpha, d.opaque, 1, reachOf(d));
        gate.startDrawing();
    }
    std::vector<bool> shown;
    for (const Draw& d : draws)
        shown.push_back(gate.shows(d.box, d.alpha, d.opaque, 1, reachOf(d)));
    return shown;
}

constexpr SDL_FRect kScreen{0, 0, kWidth, kHeight};
constexpr SDL_FRect kButton{100, 100, 50, 50};

TEST(PaintGate, LeavesOutOnlyWhatCannotShow) {
    struct Case {
        const char* what;
        std::vector<Draw> draws;
        std::vector<bool> shown;
    };
    const std::vector<Case> cases = {
        {"a button and a clear one", {{kButton, 255, false, true}, {kButton, 0, false, true}}, {true, false}},
        {"under a later opaque sheet over the screen",
         {{kButton, 255, true, true}, {kScreen, 255, true, true}, {kButton, 255, false, true}},
         {false, true, true}},
        {"the last of two sheets hides the first",
         {{kScreen, 255, true, true}, {kScreen, 255, true, true}}, {false, true}},
        {"a sheet that lets light through hides nothing",
         {{kButton, 255, false, true}, {kScreen, 254, true, true}}, {true, true}},
        {"a sheet with see-through pixels hides nothing",
         {{kButton, 255, false, true}, {kScreen, 255, false, true}}, {true, true}},
        {"a sheet half a pixel short of the edge hides nothing",
         {{kButton, 255, false, true}, {{0.6f, 0, kWidth, kHeight}, 255, true, true}}, {true, true}},
        {"a sheet larger than the screen hides all before it",
         {{kButton, 255, false, true}, {{-10, -10, kWidth + 20, kHeight + 20}, 255, true, true}}, {false, true}},
        {"off every side of the screen",
         {{{-60, 100, 50, 50}, 255, false, true},
          {{kWidth, 100, 50, 50}, 255, false, true},
          {{100, -60, 50, 50}, 255, false, true},
          {{100, kHeight, 50, 50}, 255, false, true}},
         {false, false, false, false}},
        {"one pixel inside the screen", {{{-49, 100, 50, 50}, 255, false, true}}, {true}},
        {"a label may spill out of its box", {{{-60, 100, 50, 50}, 255, false, false}}, {true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownOf(c.draws), c.shown) << c.what;
}

TEST(PaintGate, WithoutSkippingEveryDrawShows) {
    const std::vector<Draw> draws = {
        {kButton, 0, false, true}, {{-60, 100, 50, 50}, 255, false, true}, {kScreen, 255, true, true}};
    EXPECT_EQ(shownOf(draws, false), std::vector<bool>(draws.size(), true));
}

// Inside a view that clips: a draw outside it cannot show, and an opaque sheet over the screen
// hides nothing drawn before the view, for only its part in the view shows.
TEST(PaintGate, AClippedDrawShowsOnlyInsideItsClip) {
    PaintGate gate;
    gate.begin(kWidth, kHeight, true);
    const SDL_FRect outside{400, 100, 50, 50};
    for (int walk = 0; walk < 2; ++walk) {
        if (walk == 1) gate.startDrawing();
        std::vector<bool> shown;
        shown.push_back(gate.shows(kButton, 255, false, 1));
        gate.clipTo(SDL_FRect{90, 90, 200, 100});
        shown.push_back(gate.shows(kButton, 255, false, 1));
        shown.push_back(gate.shows(outside, 255, false, 1));
        shown.push_back(gate.shows(kScreen, 255, true, 1));
        gate.clipTo(std::nullopt);
        shown.push_back(gate.shows(outside, 255, false, 1));
        if (walk == 1) EXPECT_EQ(shown, (std::vector<bool>{true, true, false, true, true}));
    }
    EXPECT_FALSE(gate.covered());
}

} // namespace
} // namespace paw::platform
