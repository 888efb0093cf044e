#include "tests/game/minigames/jigsaw/JigsawFixture.hpp"
#include "tests/platform/window/PaintedFrame.hpp"

#include <cstdlib>

namespace paw::test {
namespace {

// Two pieces painted in a window: one upright with its hole, its neighbour turned a quarter.
struct JigsawWindow : JigsawFixture {
    std::optional<platform::Screenshot> shot;
    Puzzle_obj* holed = nullptr;
    Puzzle_obj* turnedPiece = nullptr;

    void paint() {
        camera->setOrthographicSize(5);
        Puzzle_Field& f = field(2, 1, 100, 50);
        // The piece without the knob on the shared edge has the hole there.
        const bool firstHasKnob = static_cast<bool>(piece(f, 0).Out[at(PuzzleSide::Right)].Sp);
        holed = &piece(f, firstHasKnob ? 1 : 0);
        turnedPiece = &piece(f, firstHasKnob ? 0 : 1);
        place(*holed, {-4, 0});
        place(*turnedPiece, {4, 0});
        turnedPiece->transform().setRotationZ(90);
        game.frame();
        shot = windowPaintOf(world());
    }
    // The window's pixel at a world point.
    std::array<std::uint8_t, 4> shownAt(engine::Vector2 w) const {
        const engine::Vector3 s = camera->worldToScreenPoint({w.x, w.y, 0});
        return shot->pixel(static_cast<int>(s.x), shot->height() - 1 - static_cast<int>(s.y));
    }
    // The world point of a piece's texture pixel (rows from the top), turned with the piece.
    static engine::Vector2 worldOf(const Puzzle_obj& p, int px, int py) {
        const engine::Vector2 size = p.Sp.worldSize();
        return p.transform().transformPoint({(static_cast<float>(px) + 0.5f) / kPixelsPerUnit - size.x / 2,
                                             size.y / 2 - (static_cast<float>(py) + 0.5f) / kPixelsPerUnit, 0})
            .xy();
    }
    static void expectNear(std::array<std::uint8_t, 4> shown, std::array<std::uint8_t, 4> picture, const char* what) {
        for (size_t i = 0; i < 3; ++i) EXPECT_LE(std::abs(int(shown[i]) - int(picture[i])), 4) << what << " channel " << i;
    }
};

TEST_F(JigsawWindow, APieceShowsItsPictureInItsShapeNothingInItsHolesAndTurnedWhenTurned) {
    paint();
    if (!shot) GTEST_SKIP() << "no display (run under xvfb-run)";
    const std::array<std::uint8_t, 4> background = shownAt({0, 4.5f});
    // Inside: the picture's own pixels.
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{{25, 25}, {20, 30}, {30, 20}})
        expectNear(shownAt(worldOf(*holed, px, py)), holed->Sp.pixel(px, py), "inside the shape");
    // In the hole: what is behind the piece.
    int holes = 0;
    for (int py = 20; py < 30; ++py)
        for (int px = 0; px < 50; ++px)
            if (holed->Alpha->pixel(px, py)[3] == 0 && (px < 12 || px > 38)) {
                EXPECT_EQ(shownAt(worldOf(*holed, px, py)), background) << px << "," << py;
                ++holes;
            }
    EXPECT_GT(holes, 0);
    // Turned: each texture pixel shows where the turn takes it.
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{{18, 25}, {32, 25}, {25, 18}, {25, 32}})
        expectNear(shownAt(worldOf(*turnedPiece, px, py)), turnedPiece->Sp.pixel(px, py), "turned");
}

} // namespace
} // namespace paw::test
