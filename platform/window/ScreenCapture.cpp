#include "platform/window/ScreenCapture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Screen.hpp"

#include <spdlog/spdlog.h>

namespace paw::platform {

namespace {
constexpr std::uint8_t kNeutral = 128;
}

void ScreenCapture::request() {
    wanted_ = true;
    answered_ = false;
    picture_.reset();
    if (!headless_) return;
    deliver(supplied_ ? supplied_
                      : Screenshot::filled(engine::Screen::width(), engine::Screen::height(),
                                           {kNeutral, kNeutral, kNeutral, 255}));
}

void ScreenCapture::deliver(std::optional<Screenshot> picture) {
    wanted_ = false;
    answered_ = true;
    picture_ = std::move(picture);
}

std::optional<Screenshot> ScreenCapture::renderCamera(const engine::Camera& camera) {
    const auto& target = camera.targetTexture();
    if (!target || target->width <= 0 || target->height <= 0) {
        spdlog::error("ScreenCapture.renderCamera: the camera has no picture to draw into");
        return std::nullopt;
    }
    if (cameraPainter_) return cameraPainter_(camera);
    return Screenshot::filled(target->width, target->height, {0, 0, 0, 0});
}

} // namespace paw::platform
