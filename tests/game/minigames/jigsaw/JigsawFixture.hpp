#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "game/minigames/jigsaw/Puzzle_Field.hpp"
#include "game/minigames/jigsaw/Puzzle_obj.hpp"
#include "game/minigames/jigsaw/Settings.hpp"
#include "platform/window/Screenshot.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/HomeJigsaw.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace paw::test {

inline size_t at(PuzzleSide side) {
    return static_cast<size_t>(side);
}

// A knob pointing right: a neck from the left edge and a round head, every pixel 0 or 1.
inline platform::Screenshot testKnobMask(int size = 24) {
    platform::Screenshot mask = platform::Screenshot::filled(size, size, {0, 0, 0, 0});
    const float c = static_cast<float>(size) / 2, r = static_cast<float>(size) * 0.3f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(size) * 0.6f,
                        dy = static_cast<float>(y) + 0.5f - c;
            const bool neck = static_cast<float>(x) < c && std::abs(dy) < r * 0.5f;
            if (neck || dx * dx + dy * dy <= r * r) mask.setPixel(x, y, {255, 255, 255, 255});
        }
    return mask;
}

// Every pixel a colour of its own place, so a piece's pixels show where they came from.
inline platform::Screenshot testPicture(int w, int h) {
    platform::Screenshot picture = platform::Screenshot::filled(w, h, {0, 0, 0, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    return picture;
}

// A field on its own: a camera, the settings store and the home's piece template.
struct JigsawFixture : ::testing::Test {
    static constexpr float kPixelsPerUnit = 10;
    TestGame game;
    engine::Camera* camera = nullptr;
    Settings* settings = nullptr;

    void SetUp() override {
        engine::Random::seed(11);
        auto& eye = scenes::ui::mainCamera(world());
        camera = eye.getComponent<engine::Camera>();
        camera->setOrthographicSize(20);
        settings = &world().createObject("Settings").addComponent<Settings>();
    }
    engine::World& world() { return game.world(); }

    // A field cut at its first frame.
    Puzzle_Field& field(int cols, int rows, int w, int h) {
        auto& f = world().createObject("Puzzle_Field").addComponent<Puzzle_Field>();
        f.Sp = PuzzleSprite::whole(testPicture(w, h), {0.5f, 0.5f}, kPixelsPerUnit);
        f.Mask = testKnobMask();
        f.PuzzleObj = scenes::home::jigsawPiece;
        f.SizeField = {static_cast<float>(cols), static_cast<float>(rows)};
        game.frame();
        game.frame();
        return f;
    }
    Puzzle_obj& piece(Puzzle_Field& f, int index) { return *f.sr_puzzles.at(size_t(index)).po; }

    // Puts a piece where a test wants it, upright.
    static void place(Puzzle_obj& p, engine::Vector2 centre) {
        p.transform().setPosition({centre.x, centre.y, 0});
        p.transform().setRotationZ(0);
        p.UpdPoints();
    }

    engine::Vector2 screenOf(engine::Vector2 w) const {
        return camera->worldToScreenPoint({w.x, w.y, 0}).xy();
    }
    void press(engine::Vector2 w) { game.pointer(engine::InputEvent::Kind::PointerDown, screenOf(w)); }
    void moveTo(engine::Vector2 w) { game.pointer(engine::InputEvent::Kind::PointerMove, screenOf(w)); }
    void release(engine::Vector2 w) { game.pointer(engine::InputEvent::Kind::PointerUp, screenOf(w)); }
    // A drag from a piece's centre that drops its centre at `to`, then a pause longer than a double tap.
    void drag(Puzzle_obj& p, engine::Vector2 to) {
        const engine::Vector2 from = p.transform().position().xy();
        press(from);
        const engine::Vector2 pointer{to.x + Puzzle_obj::dragShift, to.y};
        moveTo(pointer);
        release(pointer);
        game.advance(0.5);
    }
};

} // namespace paw::test
