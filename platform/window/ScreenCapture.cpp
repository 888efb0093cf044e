/*
 * Holds one screenshot request at a time and moves it from asked for to answered. With a window,
 * the request waits until a frame is delivered, the writer turns that frame into a picture, and
 * polling answered() collects the result. Headless, request() delivers the supplied or grey
 * picture before it returns.
 */
#include "platform/window/ScreenCapture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Screen.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <memory>

namespace paw::platform {

namespace {
constexpr std::uint8_t kNeutral = 128;
}

void ScreenCapture::request(std::filesystem::path keepAs) {
    wanted_ = true;
    answered_ = false;
    picture_.reset();
    // Dropping the old future means a picture still being made for an earlier request can no
    // longer answer this one.
    making_ = {};
    keepAs_ = std::move(keepAs);
    if (!headless_) return;
    deliver(supplied_ ? supplied_
                      : Screenshot::filled(engine::Screen::width(), engine::Screen::height(),
                                           {kNeutral, kNeutral, kNeutral, 255}));
}

void ScreenCapture::deliver(std::optional<Screenshot> picture) {
    wanted_ = false;
    answered_ = true;
    picture_ = std::move(picture);
    if (picture_ && !keepAs_.empty()) writer_.write(*picture_, std::move(keepAs_));
    keepAs_.clear();
}

void ScreenCapture::deliver(std::optional<FramePixels> frame) {
    if (!frame) {
        // The typed empty optional selects the other overload, which records a failed read as an
        // answer without a picture.
        deliver(std::optional<Screenshot>());
        return;
    }
    wanted_ = false;
    // A promise can only be moved, so a shared pointer holds it for a callback that may be copied.
    auto made = std::make_shared<std::promise<std::optional<Screenshot>>>();
    making_ = made->get_future();
    writer_.write(std::move(*frame), std::move(keepAs_),
                  [made](std::optional<Screenshot> picture) { made->set_value(std::move(picture)); });
    keepAs_.clear();
}

bool ScreenCapture::answered() {
    if (making_.valid() && making_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // get() leaves the future invalid, so later polls skip this and keep the picture.
        picture_ = making_.get();
        answered_ = true;
    }
    return answered_;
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
