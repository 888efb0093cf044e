/*
 * Checks pixel by pixel how a picture is cut into pieces with knobs and holes. The field tests cut
 * a testPicture, whose colours hold each pixel's column and row, so a piece's pixel tells where in
 * the picture it came from. Other tests call the mask functions directly, look at the stored knob
 * and picture files, and check that the mask cache reuses its work. Shapes are judged by alpha
 * throughout, with 255 as opaque.
 */
#include "tests/game/minigames/jigsaw/JigsawFixture.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "game/minigames/jigsaw/PuzzleKnobMasks.hpp"
#include "game/minigames/jigsaw/PuzzleMask.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <filesystem>
#include <set>

namespace paw::test {
namespace {

using platform::Screenshot;

// Only full alpha counts; a partly clear pixel is treated like a clear one.
bool opaque(const Screenshot& s, int x, int y) {
    return s.pixel(x, y)[3] == 255;
}

bool allOpaque(const Screenshot& s) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (!opaque(s, x, y)) return false;
    return true;
}

// Counts the opaque pixels, or the others when wantOpaque is false; each comparison adds 0 or 1.
int count(const Screenshot& s, bool wantOpaque) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += opaque(s, x, y) == wantOpaque;
    return n;
}

// A side without a knob still has its entry in Out, with a renderer but no sprite, so the sprite
// decides.
bool hasKnob(const Puzzle_obj& p, PuzzleSide side) {
    return static_cast<bool>(p.Out[at(side)].Sp);
}

// The knob of one piece fills exactly the hole of the other: pixel by pixel, where the strip and
// the neighbour's edge overlap, the knob is opaque where the neighbour is cut away.
void expectKnobFillsHole(const Puzzle_obj& withKnob, PuzzleSide side, const Puzzle_obj& withHole) {
    // The strip is the knob's own small picture, laid over the neighbour's edge at (ox, oy) for
    // the comparison.
    const PuzzleKnob& knob = withKnob.Out[at(side)];
    ASSERT_TRUE(knob.Alpha && withHole.Alpha);
    const Screenshot& shape = *withHole.Alpha;
    // Where the strip lies on the neighbour, from its top left.
    const int ox = side == PuzzleSide::Left ? shape.width() - knob.Alpha->width() : 0;
    // A knob enters through the opposite edge of the neighbour. A bottom knob starts at row 0; a
    // top knob ends at the last row, so on a shape 30 high a strip of 8 would start at 30 - 8 =
    // 22. Columns work alike for right and left.
    const int oy = side == PuzzleSide::Top ? shape.height() - knob.Alpha->height() : 0;
    int knobPixels = 0;
    for (int y = 0; y < knob.Alpha->height(); ++y)
        for (int x = 0; x < knob.Alpha->width(); ++x) {
            const bool in = opaque(*knob.Alpha, x, y);
            knobPixels += in;
            // Unequal at every pixel rules out both an overlap and a gap: a clear strip pixel must
            // meet an opaque one of the neighbour.
            ASSERT_NE(in, opaque(shape, ox + x, oy + y)) << "at " << x << "," << y;
            // The knob carries the part of the picture that the hole takes from the neighbour, so
            // a joined pair shows it unbroken.
            ASSERT_EQ(knob.Sp.pixel(x, y), withHole.Sp.pixel(ox + x, oy + y))
                << "the same picture";
        }
    // Without this, a wholly clear strip over an uncut edge would pass.
    EXPECT_GT(knobPixels, 0);
}

TEST_F(JigsawFixture, OneByOneIsOnePieceWithoutKnobsOrHolesAndFinishedAtOnce) {
    // Set to 1 first, so the 0 read at the end must have been written when the field finished.
    game.preferences().setInt("IsLoading", 1);
    Puzzle_Field& f = field(1, 1, 60, 60);
    ASSERT_EQ(f.sr_puzzles.size(), 1u);
    const Puzzle_obj& p = piece(f, 0);
    for (PuzzleSide side : puzzleSides) {
        EXPECT_FALSE(hasKnob(p, side));
        EXPECT_FALSE(p.Out[at(side)].Sr->enabled()) << "no plain box where no knob is";
    }
    EXPECT_TRUE(allOpaque(*p.Alpha));
    // A single piece has no neighbour to wait for, so the field is finished as soon as it is cut.
    EXPECT_TRUE(f.IsEnd);
    EXPECT_EQ(game.preferences().getInt("IsLoading"), 0);
}

TEST_F(JigsawFixture, OneRowHasNoTopOrBottomKnobsOrHoles) {
    Puzzle_Field& f = field(5, 1, 150, 30);
    ASSERT_EQ(f.sr_puzzles.size(), 5u);
    for (const ListPuzzle& entry : f.sr_puzzles) {
        EXPECT_FALSE(hasKnob(*entry.po, PuzzleSide::Top));
        EXPECT_FALSE(hasKnob(*entry.po, PuzzleSide::Bottom));
        const Screenshot& shape = *entry.po->Alpha;
        for (int x = 0; x < shape.width(); ++x) {
            // A hole in the top or bottom side would leave clear pixels in the outermost row.
            EXPECT_TRUE(opaque(shape, x, 0));
            EXPECT_TRUE(opaque(shape, x, shape.height() - 1));
        }
    }
}

TEST_F(JigsawFixture, EveryInnerEdgeHasOneKnobAndItsHoleAndTheBorderNone) {
    // 120 / 4 and 90 / 3 make every piece 30 x 30.
    Puzzle_Field& f = field(4, 3, 120, 90);
    ASSERT_EQ(f.sr_puzzles.size(), 12u);
    EXPECT_EQ(f.max_sort, 12);
    // Pieces are stored row by row: row 1, column 2 is index 1 * 4 + 2 = 6.
    auto grid = [&](int r, int c) -> Puzzle_obj& { return piece(f, r * 4 + c); };
    std::set<int> orders;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            Puzzle_obj& p = grid(r, c);
            orders.insert(p.SR->sortingOrder());
            EXPECT_EQ(p.Sp.width(), 30);
            EXPECT_EQ(p.Sp.height(), 30);
            // Rows from the top of the picture, columns from the left.
            EXPECT_EQ(p.Sp.pixel(0, 0),
                      (std::array<std::uint8_t, 4>{std::uint8_t(30 * c), std::uint8_t(30 * r), 7, 255}));
            EXPECT_NE(p.gameObject().name().find("_" + std::to_string(r) + "_" + std::to_string(c)),
                      std::string::npos);
            const Screenshot& shape = *p.Alpha;
            if (r == 0) {
                EXPECT_FALSE(hasKnob(p, PuzzleSide::Top));
            }
            if (r == 2) {
                EXPECT_FALSE(hasKnob(p, PuzzleSide::Bottom));
            }
            if (c == 0) {
                EXPECT_FALSE(hasKnob(p, PuzzleSide::Left));
            }
            if (c == 3) {
                EXPECT_FALSE(hasKnob(p, PuzzleSide::Right));
            }
            // The outer border has to be opaque along its whole length, not just lack knobs.
            for (int i = 0; i < 30; ++i) {
                if (r == 0) {
                    EXPECT_TRUE(opaque(shape, i, 0));
                }
                if (r == 2) {
                    EXPECT_TRUE(opaque(shape, i, 29));
                }
                if (c == 0) {
                    EXPECT_TRUE(opaque(shape, 0, i));
                }
                if (c == 3) {
                    EXPECT_TRUE(opaque(shape, 29, i));
                }
            }
            // Each inner edge is visited once, from the piece on its left or above it; the limits
            // c < 3 and r < 2 keep the neighbour inside the grid.
            if (c < 3) {
                Puzzle_obj& right = grid(r, c + 1);
                // Exactly one of the two has the knob. Which one is left open, so the check below
                // is called with the owner of the knob first.
                EXPECT_NE(hasKnob(p, PuzzleSide::Right), hasKnob(right, PuzzleSide::Left)) << r << "," << c;
                if (hasKnob(p, PuzzleSide::Right))
                    expectKnobFillsHole(p, PuzzleSide::Right, right);
                else
                    expectKnobFillsHole(right, PuzzleSide::Left, p);
            }
            if (r < 2) {
                Puzzle_obj& below = grid(r + 1, c);
                EXPECT_NE(hasKnob(p, PuzzleSide::Bottom), hasKnob(below, PuzzleSide::Top)) << r << "," << c;
                if (hasKnob(p, PuzzleSide::Bottom))
                    expectKnobFillsHole(p, PuzzleSide::Bottom, below);
                else
                    expectKnobFillsHole(below, PuzzleSide::Top, p);
            }
        }
    // A set drops duplicates, so twelve entries with least 0 and greatest 11 mean that each order
    // from 0 to 11 occurs once.
    EXPECT_EQ(orders.size(), 12u) << "each piece its own draw order";
    EXPECT_EQ(*orders.begin(), 0);
    EXPECT_EQ(*orders.rbegin(), 11);
}

TEST(PuzzleMask, HalfCoveredIsOpaqueJustUnderHalfIsNot) {
    // A 20 x 20 mask shrunk to one pixel reads its lower left 10 x 10 block (100 pixels).
    for (const auto& [opaquePixels, expected] :
         std::vector<std::pair<int, bool>>{{50, true}, {49, false}, {100, true}, {0, false}}) {
        Screenshot mask = Screenshot::filled(20, 20, {0, 0, 0, 0});
        // Fills the block from the bottom row up, ten pixels a row: i = 49 lands on x = 9, y = 19
        // - 4 = 15, so 50 pixels are its five lowest rows.
        for (int i = 0; i < opaquePixels; ++i)
            mask.setPixel(i % 10, 19 - i / 10, {255, 255, 255, 255});
        const Screenshot one = jigsaw::resizedMask(mask, 1, 1);
        EXPECT_EQ(one.pixel(0, 0)[3] == 255, expected) << opaquePixels;
    }
}

TEST(PuzzleMask, QuarterTurnsPointTheKnobEachWay) {
    // A single opaque pixel in a corner of an oblong mask tells all the turns apart.
    Screenshot mask = Screenshot::filled(4, 2, {0, 0, 0, 0});
    mask.setPixel(3, 0, {255, 255, 255, 255}); // the top right corner
    // The count is in quarter turns, positive for clockwise. The corner (3, 0) goes to (0, 0) with
    // -1 and to (1, 3) with 1, both in a 2 x 4 result; a half turn keeps 4 x 2 and puts it at (0,
    // 1).
    const Screenshot up = jigsaw::turned(mask, -1), down = jigsaw::turned(mask, 1),
                     left = jigsaw::turned(mask, 2);
    EXPECT_EQ(up.width(), 2);
    EXPECT_EQ(up.pixel(0, 0)[3], 255) << "counter-clockwise: the right edge goes to the top";
    EXPECT_EQ(down.pixel(1, 3)[3], 255) << "clockwise: the right edge goes to the bottom";
    EXPECT_EQ(left.pixel(0, 1)[3], 255);
    // One of the 8 pixels is opaque, so the inverse has 7.
    EXPECT_EQ(count(jigsaw::inverted(mask), true), 7);
    // Only the picture pixel under the opaque corner stays visible, and it keeps its own colour.
    const Screenshot shown = jigsaw::shownThrough(PuzzleSprite::whole(testPicture(4, 2), {0.5f, 0.5f}, 1), mask);
    EXPECT_EQ(count(shown, true), 1);
    EXPECT_EQ(shown.pixel(3, 0), (std::array<std::uint8_t, 4>{3, 0, 7, 255}));
}

} // namespace
} // namespace paw::test

namespace paw::test {
namespace {

// The pictures the build draws for the jigsaw: the knob cuts by alpha alone, so it is 0 or 1.
TEST(JigsawPictures, TheKnobMaskIsOpaqueOrClearWithItsNeckOnTheLeftAndThePictureIsSquare) {
    const auto sprites = std::filesystem::path(PAW_SOURCE_ASSETS) / "Sprites";
    std::string error;
    const auto knob = platform::Screenshot::load(sprites / "jigsawKnob.png", error);
    ASSERT_TRUE(knob) << error;
    // A square mask keeps its size under a quarter turn.
    EXPECT_EQ(knob->width(), knob->height());
    for (int y = 0; y < knob->height(); ++y)
        for (int x = 0; x < knob->width(); ++x) {
            const int a = knob->pixel(x, y)[3];
            ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
        }
    // The unturned mask serves the right side, so its left edge is where the knob meets its piece:
    // opaque at mid height, clear in the corner.
    const int middle = knob->height() / 2;
    EXPECT_EQ(knob->pixel(0, middle)[3], 255) << "the neck on the left edge";
    EXPECT_EQ(knob->pixel(0, 0)[3], 0);
    EXPECT_EQ(knob->pixel(knob->width() - 1, 0)[3], 0);
    const auto picture = platform::Screenshot::load(sprites / "jigsawPicture.png", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), 598);
    EXPECT_EQ(picture->height(), 598);
}

} // namespace
} // namespace paw::test

namespace paw::test {
namespace {

bool samePixels(const platform::Screenshot& a, const platform::Screenshot& b) {
    // Sizes are compared first, so the loops never read outside `b`.
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

TEST(PuzzleKnobMaskCache, ASizeIsMadeOnceAndAnotherMaskAfresh) {
    PuzzleKnobMaskCache cache;
    const platform::Screenshot mask = testKnobMask();
    const PuzzleKnobMasks& first = cache.masksFor(mask, 8, 8);
    // The same address means that the stored masks were handed out again, not equal ones made
    // anew.
    EXPECT_EQ(&cache.masksFor(mask, 8, 8), &first);
    EXPECT_EQ(cache.masksFor(mask, 6, 4).of(PuzzleSide::Top).width(), 6);
    // Read after a second size was added, so the cache must keep earlier entries in place; a
    // container that moves its elements would leave `first` dangling.
    EXPECT_TRUE(samePixels(first.of(PuzzleSide::Right), jigsaw::resizedMask(mask, 8, 8)));
    EXPECT_TRUE(samePixels(first.holeOf(PuzzleSide::Right), jigsaw::inverted(jigsaw::resizedMask(mask, 8, 8))));

    // The same size of a changed mask is not the old one's.
    platform::Screenshot other = jigsaw::turned(mask, 2);
    EXPECT_TRUE(samePixels(cache.masksFor(other, 8, 8).of(PuzzleSide::Right), jigsaw::resizedMask(other, 8, 8)));
}

} // namespace
} // namespace paw::test
