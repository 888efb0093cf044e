#pragma once

#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/TempFolder.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/SdlInput.hpp"
#include "platform/window/SdlRenderer.hpp"
#include "platform/window/SdlWindow.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace paw::platform::test {

// A small window drawing a fresh world that has one overlay canvas, frames played by hand.
// Without a display the test is skipped; tools/run-tests runs these under Xvfb.
class SdlTestWindow : public ::testing::Test {
public:
    // R, G, B of the pixel at a screen point (origin bottom-left).
    static std::array<int, 3> rgbAt(const Screenshot& s, engine::Vector2 at) {
        auto p = s.pixel(static_cast<int>(at.x), s.height() - 1 - static_cast<int>(at.y));
        return {p[0], p[1], p[2]};
    }

protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        ::paw::test::useSoftwareRendering();
        std::string whyNot;
        window = SdlWindow::open({"Pawville test", kWidth, kHeight}, whyNot);
        if (!window) GTEST_SKIP() << "no display (" << whyNot << "): run under xvfb-run to draw";
        // Windows of other tests on the same virtual screen come and go under the pointer, and X
        // tells this one it lost focus or the mouse moved: the tests make those events themselves.
        SDL_SetEventFilter(&dropDisplayNoise, nullptr);
        engine::Screen::reset();
        window->syncScreen();
        world = std::make_unique<engine::World>();
        input = std::make_unique<SdlInput>(*world);
        input->setViewport(window->viewport());
        canvas = &world->createUIObject("Canvas");
        canvas->addComponent<engine::Canvas>();
    }

    void TearDown() override { SDL_SetEventFilter(nullptr, nullptr); }

    static int dropDisplayNoise(void*, SDL_Event* e) {
        if (e->type == SDL_MOUSEMOTION) return 0;
        if (e->type != SDL_WINDOWEVENT) return 1;
        switch (e->window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_ENTER:
        case SDL_WINDOWEVENT_LEAVE:
            return 0;
        default:
            return 1;
        }
    }

    // The painter reads sprite files on first use: write them before the first frame.
    void startDrawing() {
        painter = std::make_unique<SdlRenderer>(window->renderer(), assets.path());
        world->setRenderer([this](engine::World& w) { painter->paint(w); });
    }

    // A UI element over a rectangle of screen pixels (origin bottom-left), under the canvas.
    engine::GameObject& element(std::string name, engine::Rect pixels) {
        engine::GameObject& o = world->createUIObject(std::move(name), &canvas->transform());
        engine::RectTransform& rt = *o.rectTransform();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        rt.setAnchoredPosition({pixels.x, pixels.y});
        rt.setSizeDelta({pixels.width, pixels.height});
        return o;
    }

    void frame() {
        if (!painter) startDrawing();
        window->pumpEvents(*input);
        world->tick(1.0f / 60);
        input->endFrame();
    }

    // What the last frame drew.
    Screenshot shot() {
        std::optional<Screenshot> s = Screenshot::capture(window->renderer());
        if (!s) throw std::runtime_error("the frame cannot be read back");
        return std::move(*s);
    }

    // A left click at a screen point, pushed through SDL's queue: press in one frame, release in the next.
    void click(engine::Vector2 at) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<Sint32>(at.x);
            e.button.y = static_cast<Sint32>(static_cast<float>(kHeight) - at.y);
            SDL_PushEvent(&e);
            frame();
        }
    }

    // The largest R+G+B in a rectangle of screen pixels (origin bottom-left).
    static int brightest(const Screenshot& s, engine::Rect area) {
        int best = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                auto p = s.pixel(x, s.height() - 1 - y);
                best = std::max(best, p[0] + p[1] + p[2]);
            }
        return best;
    }

    // A one-colour PNG named after a sprite.
    void writeSprite(const std::filesystem::path& file, SDL_Color c) {
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    ::paw::test::TempFolder assets{"sdl-assets"};
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<SdlInput> input;
    std::unique_ptr<SdlRenderer> painter;
    engine::GameObject* canvas = nullptr;
};

// Within a few levels of a colour, allowing for blending and rounding.
inline ::testing::AssertionResult nearRgb(std::array<int, 3> actual, std::array<int, 3> expected) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > 3)
            return ::testing::AssertionFailure()
                   << "rgb(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ") is not rgb("
                   << expected[0] << ", " << expected[1] << ", " << expected[2] << ")";
    return ::testing::AssertionSuccess();
}

} // namespace paw::platform::test
