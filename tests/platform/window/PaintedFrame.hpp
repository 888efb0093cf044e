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

namespace paw::test {

// The frame a window of the screen's size paints of the world now, its sprite files read from
// `assets`; none without a display (run under xvfb-run).
inline std::optional<platform::Screenshot> windowPaintOf(engine::World& world,
                                                         const std::filesystem::path& assets = {}) {
    useSoftwareRendering();
    std::string whyNot;
    auto window = platform::SdlWindow::open(
        {"Pawville test", engine::Screen::width(), engine::Screen::height()}, whyNot);
    if (!window) return std::nullopt;
    platform::SdlRenderer painter(window->renderer(), assets);
    painter.paint(world);
    return platform::Screenshot::capture(window->renderer());
}

} // namespace paw::test
