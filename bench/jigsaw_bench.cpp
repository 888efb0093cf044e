// The jigsaw: cutting the heavy grid from the 598 x 598 picture against one plain copy of its
// pixels, and a press, drag and release that joins and snaps a piece at the heavy grid against the
// easy one.
#include "tests/support/TestGame.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "game/minigames/jigsaw/PuzzleKnobMasks.hpp"
#include "game/minigames/jigsaw/Puzzle_Field.hpp"
#include "game/minigames/jigsaw/Puzzle_obj.hpp"
#include "game/minigames/jigsaw/Settings.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/HomeJigsaw.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>

namespace {

using paw::platform::Screenshot;
namespace engine = paw::engine;

constexpr int kSide = paw::Settings::pictureSide;

Screenshot picture() {
    Screenshot p = Screenshot::filled(kSide, kSide, {0, 0, 0, 255});
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            p.setPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
    return p;
}

// The knob as the picture table draws it: a neck from the left edge and a round head.
Screenshot knob() {
    constexpr int size = 64;
    Screenshot mask = Screenshot::filled(size, size, {0, 0, 0, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - 38, dy = static_cast<float>(y) - 32;
            if ((x < 32 && std::abs(dy) < 11) || dx * dx + dy * dy <= 24 * 24) mask.setPixel(x, y, {255, 255, 255, 255});
        }
    return mask;
}

struct Field {
    paw::test::TestGame game;
    engine::Camera* camera = nullptr;
    paw::Puzzle_Field* field = nullptr;

    explicit Field(engine::Vector2 grid, bool cut = true) {
        engine::Random::seed(3);
        camera = paw::scenes::ui::mainCamera(game.world()).getComponent<engine::Camera>();
        camera->setOrthographicSize(12);
        game.world().createObject("Settings").addComponent<paw::Settings>();
        field = &game.world().createObject("Puzzle_Field").addComponent<paw::Puzzle_Field>();
        field->Sp = paw::PuzzleSprite::whole(picture(), {0.5f, 0.5f}, paw::Settings::picturePixelsPerUnit);
        field->Mask = knob();
        field->PuzzleObj = paw::scenes::home::jigsawPiece;
        field->SizeField = grid;
        if (!cut) field->setEnabled(false);
        game.frame();
        game.frame();
    }
    paw::Puzzle_obj& piece(size_t i) { return *field->sr_puzzles.at(i).po; }
    void pointer(engine::InputEvent::Kind kind, engine::Vector2 world) {
        game.pointer(kind, camera->worldToScreenPoint({world.x, world.y, 0}).xy());
    }
};

void BM_CopyPicturePixels(benchmark::State& state) {
    const Screenshot source = picture();
    for (auto _ : state) {
        Screenshot copy = source;
        benchmark::DoNotOptimize(copy.rgba());
    }
    state.counters["bytes"] = static_cast<double>(4 * kSide * kSide);
}
BENCHMARK(BM_CopyPicturePixels)->Unit(benchmark::kMicrosecond);

// Pieces alike share a shape: each counts once.
double shapeBytes(const std::shared_ptr<const Screenshot>& shape, std::set<const Screenshot*>& counted) {
    return shape && counted.insert(shape.get()).second ? 4.0 * shape->width() * shape->height() : 0;
}

// The heavy grid cut: the pieces and their shapes, one for each kind of piece and knob (pictures are
// rectangles of the picture itself). A game after the first of its difficulty finds its knob masks
// made; the first makes them.
void cutHeavyGrid(benchmark::State& state, bool firstOfItsSize) {
    Field f(paw::scenes::home::jigsawGrids[2], false);
    double bytes = 0;
    for (auto _ : state) {
        if (firstOfItsSize) {
            state.PauseTiming();
            f.game.world().state().get<paw::PuzzleKnobMaskCache>() = {};
            state.ResumeTiming();
        }
        f.field->CreateField();
        state.PauseTiming();
        bytes = 0;
        std::set<const Screenshot*> counted;
        for (const paw::ListPuzzle& entry : f.field->sr_puzzles) {
            bytes += shapeBytes(entry.po->Alpha, counted);
            for (const paw::PuzzleKnob& k : entry.po->Out)
                bytes += shapeBytes(k.Alpha, counted);
            f.game.world().destroy(*entry.go);
        }
        f.game.frame();
        state.ResumeTiming();
    }
    state.counters["bytes"] = bytes;
    state.counters["pieces"] = static_cast<double>(f.field->max_sort);
}
void BM_CutHeavyGrid(benchmark::State& state) {
    cutHeavyGrid(state, false);
}
void BM_CutHeavyGridFirstOfItsSize(benchmark::State& state) {
    cutHeavyGrid(state, true);
}
BENCHMARK(BM_CutHeavyGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CutHeavyGridFirstOfItsSize)->Unit(benchmark::kMicrosecond);

// A piece dropped beside its right neighbour: pressed, dragged and released, joining and snapping.
void dropBeside(benchmark::State& state, engine::Vector2 grid) {
    Field f(grid);
    paw::Puzzle_obj& left = f.piece(0);
    paw::Puzzle_obj& right = f.piece(1);
    const engine::Vector2 size = left.Sp.worldSize();
    for (auto _ : state) {
        state.PauseTiming();
        left.transform().setPosition({0, 0, 0});
        right.transform().setPosition({8, 5, 0});
        right.transform().setRotationZ(0);
        left.transform().setRotationZ(0);
        left.UpdPoints();
        right.UpdPoints();
        left.HasPz[static_cast<size_t>(paw::PuzzleSide::Right)] = false;
        right.HasPz[static_cast<size_t>(paw::PuzzleSide::Left)] = false;
        f.game.advance(0.4);
        state.ResumeTiming();
        f.pointer(engine::InputEvent::Kind::PointerDown, {8, 5});
        const engine::Vector2 drop{size.x + 0.1f + paw::Puzzle_obj::dragShift, 0.1f};
        f.pointer(engine::InputEvent::Kind::PointerMove, drop);
        f.pointer(engine::InputEvent::Kind::PointerUp, drop);
    }
    if (!right.HasPz[static_cast<size_t>(paw::PuzzleSide::Left)]) state.SkipWithError("the piece did not join");
    state.counters["pieces"] = static_cast<double>(f.field->max_sort);
}
void BM_DropAndJoinEasyGrid(benchmark::State& state) {
    dropBeside(state, paw::scenes::home::jigsawGrids[0]);
}
void BM_DropAndJoinHeavyGrid(benchmark::State& state) {
    dropBeside(state, paw::scenes::home::jigsawGrids[2]);
}
BENCHMARK(BM_DropAndJoinEasyGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropAndJoinHeavyGrid)->Unit(benchmark::kMicrosecond);

} // namespace
