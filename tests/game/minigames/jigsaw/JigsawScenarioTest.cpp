/*
 * Plays one easy jigsaw from the home screen to its end by pointer events and checks what the
 * finish brings. A tap picks the difficulty, then each of the nine pieces is dragged to its cell
 * in a 3 by 3 grid off to the right. Half a second of game time follows each release, before the
 * next press. Coins, XP panel and ad offer are read only once the last drop has set IsEnd.
 */
#include "tests/game/minigames/jigsaw/JigsawHomeFixture.hpp"

#include "engine/objects/Input.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

#include <algorithm>

namespace paw::test {
namespace {

struct JigsawByHand : JigsawHome {
    void pointer(engine::InputEvent::Kind kind, engine::Vector2 w) {
        game.pointer(kind, camera().worldToScreenPoint({w.x, w.y, 0}).xy());
    }
    // A piece's centre dragged to `to`: pressed, moved and let go as a finger does.
    void drag(Puzzle_obj& p, engine::Vector2 to) {
        pointer(engine::InputEvent::Kind::PointerDown, p.transform().position().xy());
        // The press must pick this very piece and not one lying over it.
        ASSERT_TRUE(p.isDown) << p.gameObject().name();
        // A held piece hangs dragShift to the left of the finger, so the finger aims that much
        // right of `to`.
        const engine::Vector2 finger{to.x + Puzzle_obj::dragShift, to.y};
        pointer(engine::InputEvent::Kind::PointerMove, finger);
        pointer(engine::InputEvent::Kind::PointerUp, finger);
        game.advance(0.5);
    }
};

TEST_F(JigsawByHand, EasyInTheHomeSolvedByDragsPays25CoinsShowsTheXpAndOffersTheAd) {
    open();
    ASSERT_TRUE(game.tap("choiceGameA"));
    game.advance(1);
    Puzzle_Field& f = *field();
    ASSERT_EQ(f.sr_puzzles.size(), 9u);
    const float size = camera().orthographicSize();
    EXPECT_GE(size, 3.5f);
    EXPECT_LE(size, 20.0f);
    const int before = coins();

    // Topmost first: nothing still scattered covers it, and the placed ones lie to the right.
    std::vector<Puzzle_obj*> order;
    for (ListPuzzle& entry : f.sr_puzzles) order.push_back(entry.po);
    std::sort(order.begin(), order.end(),
              [](Puzzle_obj* a, Puzzle_obj* b) { return a->SR->sortingOrder() > b->SR->sortingOrder(); });
    const engine::Vector2 piece = order.front()->Sp.worldSize();
    const engine::Vector2 corner{f.Max_pos.x + piece.x, piece.y};
    for (Puzzle_obj* p : order) {
        // Sorting changed the order, so the cell comes from the piece's index in sr_puzzles, which
        // counts row by row.
        const auto index = static_cast<int>(std::find_if(f.sr_puzzles.begin(), f.sr_puzzles.end(),
                                                         [p](const ListPuzzle& e) { return e.po == p; }) -
                                            f.sr_puzzles.begin());
        // Index 5 gives column 5 % 3 = 2 and row 5 / 3 = 1: two widths right of the corner and one
        // height below it.
        drag(*p, {corner.x + piece.x * static_cast<float>(index % 3), corner.y - piece.y * static_cast<float>(index / 3)});
    }
    ASSERT_TRUE(f.IsEnd);
    game.frame();
    EXPECT_EQ(coins(), before + 25);
    EXPECT_TRUE(lerpingGlobal::Instance()->XpFab_Large && lerpingGlobal::Instance()->XpFab_Large->activeInHierarchy())
        << "the XP panel";
    game.advance(5);
    EXPECT_TRUE(shown("DoYouWantToWatchAnAdd_NOFF"));
    EXPECT_FALSE(shown("MusicBtn"));
}

} // namespace
} // namespace paw::test
