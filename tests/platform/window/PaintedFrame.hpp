#pragma once

#include "tests/platform/window/SoftwareRendering.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/SdlRenderer.hpp"
#include "platform/window/SdlWindow.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace paw::test {

// What a window of the screen's size paints of the world now, its sprite files read from `assets`:
// the frame and the sprites it had no picture for; none without a display (run under xvfb-run).
struct PaintedFrame {
    platform::Screenshot frame;
    std::vector<std::string> labelledPanels;
};
inline std::optional<PaintedFrame> windowPaintWithPanels(engine::World& world,
                                                         const std::filesystem::path& assets = {}) {
    useSoftwareRendering();
    std::string whyNot;
    auto window = platform::SdlWindow::open(
        {"Pawville test", engine::Screen::width(), engine::Screen::height()}, whyNot);
    if (!window) return std::nullopt;
    platform::SdlRenderer painter(window->renderer(), assets);
    painter.paint(world);
    std::optional<platform::Screenshot> frame = platform::Screenshot::capture(window->renderer());
    if (!frame) return std::nullopt;
    return PaintedFrame{std::move(*frame), painter.labelledPanels()};
}

inline std::optional<platform::Screenshot> windowPaintOf(engine::World& world,
                                                         const std::filesystem::path& assets = {}) {
    std::optional<PaintedFrame> painted = windowPaintWithPanels(world, assets);
    if (!painted) return std::nullopt;
    return std::move(painted->frame);
}

} // namespace paw::test
