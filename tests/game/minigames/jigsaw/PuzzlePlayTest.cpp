/*
 * Moves cut pieces about in the world and checks picking, joining, turning, dragging as a group
 * and finishing. cut() makes a new field and has to run before p(), which reads pieces from it.
 * Some tests go through press, release and drag; others call UpdJoin() directly to test one
 * placement without the pointer. Tests that run a table of cases destroy the field and run a frame
 * before they cut the next.
 */
#include "tests/game/minigames/jigsaw/JigsawFixture.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {
namespace {

// Pieces of 5 x 5 world units (50 pixels at 10 a unit), so 0.2 of a side is exactly 1.
struct PuzzlePlay : JigsawFixture {
    // Null until cut() is called, and replaced by each further cut().
    Puzzle_Field* f = nullptr;
    void cut(int cols, int rows) { f = &field(cols, rows, 50 * cols, 50 * rows); }
    Puzzle_obj& p(int i) { return piece(*f, i); }
};

TEST_F(PuzzlePlay, ThePressPicksTheTopPieceUnderItAndOnATieTheEarlier) {
    cut(2, 1);
    place(p(0), {0, 0});
    place(p(1), {1, 0});
    p(0).SR->setSortingOrder(1);
    p(1).SR->setSortingOrder(1);
    // Pieces reach 2.5 to either side, so piece 0 covers x from -2.5 to 2.5 and piece 1 from -1.5
    // to 3.5; the press at 0.5 lies on both.
    press({0.5f, 0});
    EXPECT_TRUE(p(0).isDown);
    EXPECT_FALSE(p(1).isDown);
    EXPECT_EQ(p(0).SR->sortingOrder(), f->max_sort) << "raised";
    release({0.5f, 0});
    // Longer than the 0.45 that the double tap test treats as too far apart, so the next press
    // starts afresh.
    game.advance(0.5);
    // Placed again, so the second press meets the same overlap whatever the first press and
    // release changed.
    place(p(0), {0, 0});
    place(p(1), {1, 0});
    p(1).SR->setSortingOrder(f->max_sort);
    p(0).SR->setSortingOrder(0);
    press({0.5f, 0});
    EXPECT_FALSE(p(0).isDown);
    EXPECT_TRUE(p(1).isDown);
}

TEST_F(PuzzlePlay, ANeighbourJustWithinAFifthOfTheSideJoinsAndJustBeyondDoesNot) {
    struct Case {
        const char* what;
        engine::Vector2 neighbourAt; // of the piece below the released one (a 1 x 2 grid)
        bool joins;
    };
    // The released piece sits at (0, 0): its bottom edge at -2.5, the true place of the one below at -5.
    const std::vector<Case> cases{
        {"in place", {0, -5}, true},
        {"a fifth low", {0, -6}, true},
        {"a fifth high", {0, -4}, true},
        {"a fifth aside", {1, -5}, true},
        {"a bit more low", {0, -6.01f}, false},
        {"a bit more aside", {-1.01f, -5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cut(1, 2);
        place(p(0), {0, 0});
        place(p(1), c.neighbourAt);
        p(0).isSetNewPos = false;
        p(0).UpdJoin();
        // A join is recorded on both pieces, each under the side that faces the other.
        EXPECT_EQ(p(0).HasPz[at(PuzzleSide::Bottom)], c.joins);
        EXPECT_EQ(p(1).HasPz[at(PuzzleSide::Top)], c.joins);
        if (c.joins) {
            EXPECT_EQ(p(1).SR->sortingOrder(), p(0).SR->sortingOrder());
        }
        world().destroy(f->gameObject());
        game.frame();
    }
}

TEST_F(PuzzlePlay, OnlyUprightPiecesJoin) {
    struct Case {
        float released, neighbour;
        bool joins;
    };
    // Up to 45 degrees either way counts as upright, the limit included. 315 is the same as -45
    // and joins, 314 is 46 the other way and does not, and 360 is 0 again.
    for (const Case& c : std::vector<Case>{{45, 0, true},
                                           {46, 0, false},
                                           {315, 0, true},
                                           {314, 0, false},
                                           {-45, 0, true},
                                           {0, 90, false},
                                           {0, 180, false},
                                           {0, 360, true}}) {
        SCOPED_TRACE(testing::Message() << c.released << " beside " << c.neighbour);
        cut(2, 1);
        place(p(0), {0, 0});
        place(p(1), {5, 0});
        p(0).transform().setRotationZ(c.released);
        p(1).transform().setRotationZ(c.neighbour);
        // The pieces were turned after place(), so both refresh their points before the join is
        // tried.
        p(0).UpdPoints();
        p(1).UpdPoints();
        p(0).UpdJoin();
        EXPECT_EQ(p(0).HasPz[at(PuzzleSide::Right)], c.joins);
        world().destroy(f->gameObject());
        game.frame();
    }
}

TEST_F(PuzzlePlay, ADoubleTapTurnsOnlyAFreePieceAndOnlyWithRotationOn) {
    struct Case {
        const char* what;
        bool rotationOn;
        double gap;
        bool joined;
        bool turns;
    };
    for (const Case& c : std::vector<Case>{{"a double tap", true, 0.2, false, true},
                                           {"rotation off", false, 0.2, false, false},
                                           {"taps too far apart", true, 0.45, false, false},
                                           {"a joined piece", true, 0.2, true, false}}) {
        SCOPED_TRACE(c.what);
        game.preferences().setInt("Povorot", c.rotationOn ? 1 : 0);
        cut(2, 1);
        game.advance(1);
        place(p(0), {0, 0});
        place(p(1), {5, 0});
        // Joined by hand on both sides, so the case does not depend on UpdJoin().
        if (c.joined) {
            p(0).HasPz[at(PuzzleSide::Right)] = true;
            p(1).HasPz[at(PuzzleSide::Left)] = true;
        }
        press({0, 0});
        release({0, 0});
        // The wait is the gap less two sixtieths of a second: 0.2 waits about 0.167, 0.45 about
        // 0.417.
        game.advance(c.gap - 2.0 / 60);
        press({0, 0});
        // The turn comes with the second press, so it is checked before the release.
        EXPECT_EQ(p(0).transform().rotationZ() != 0, c.turns);
        EXPECT_EQ(p(1).transform().rotationZ(), 0) << "nothing else turns";
        release({0, 0});
        world().destroy(f->gameObject());
        game.frame();
    }
}

TEST_F(PuzzlePlay, DroppingAPieceOfAGroupSnapsTheGroupOnItsGrid) {
    cut(2, 2);
    place(p(0), {0, 0});
    // The true place is (5, 0); 0.4 aside and 0.3 high are both within the limit of 1.
    place(p(1), {5.4f, 0.3f});
    p(0).UpdJoin();
    ASSERT_TRUE(p(0).HasPz[at(PuzzleSide::Right)]);
    EXPECT_EQ(p(1).transform().position().xy(), (engine::Vector2{5, 0})) << "snapped into place";
    drag(p(1), {-10, 8});
    const engine::Vector2 a = p(0).transform().position().xy(), b = p(1).transform().position().xy();
    EXPECT_NEAR(b.x, -10, 0.05);
    EXPECT_NEAR(b.y, 8, 0.05);
    // Piece 0 was never touched, yet it must end 5 to the left of piece 1, near (-15, 8). The
    // spacing is held to 1e-4, the drop point only to 0.05.
    EXPECT_NEAR(b.x - a.x, 5, 1e-4) << "the group moved as one";
    EXPECT_NEAR(b.y, a.y, 1e-4);
    EXPECT_FALSE(p(0).isDown);
    EXPECT_FALSE(p(1).isDown);
}

TEST_F(PuzzlePlay, FinishingWritesIsLoadingZeroOnce) {
    game.preferences().setInt("IsLoading", 1);
    cut(2, 1);
    place(p(0), {-3, 4});
    place(p(1), {8, -6});
    EXPECT_FALSE(f->IsEnd);
    // Piece 0 lies at (-3, 4), so the true place of its right neighbour is (-3 + 5, 4) = (2, 4).
    drag(p(1), {2, 4});
    ASSERT_TRUE(f->IsEnd);
    EXPECT_EQ(game.preferences().getInt("IsLoading"), 0);
    EXPECT_NEAR(f->Max_pos.x - f->Min_pos.x, 10, 1e-4) << "the box round the finished picture";
    // Set back to 1, so a second write of 0 on moving the finished picture would show.
    game.preferences().setInt("IsLoading", 1);
    drag(p(0), {9, 9});
    EXPECT_EQ(game.preferences().getInt("IsLoading"), 1);
    EXPECT_TRUE(f->IsEnd);
}

} // namespace
} // namespace paw::test
