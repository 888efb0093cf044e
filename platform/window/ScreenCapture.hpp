#pragma once

#include "platform/window/Screenshot.hpp"

#include <functional>
#include <optional>

namespace paw::engine {
class Camera;
}

namespace paw::platform {

// A picture of the screen as drawn, asked for by the game. The window answers after its next
// drawing; where nothing is drawn the picture the test supplied answers at once (a neutral grey of
// the screen's size unless one was given).
class ScreenCapture {
public:
    // Forgets an earlier answer.
    void request();
    bool wanted() const { return wanted_; }
    // The backend's answer; none when reading the screen failed.
    void deliver(std::optional<Screenshot> picture);
    bool answered() const { return answered_; }
    const std::optional<Screenshot>& picture() const { return picture_; }

    // No window: requests are answered at once with this picture.
    void setHeadless(bool on) { headless_ = on; }
    void supply(std::optional<Screenshot> picture) { supplied_ = std::move(picture); }

    // What a camera with a target draws into it, drawn now and at the target's size. Where
    // nothing is drawn the picture is blank (transparent); none, logged, for a camera without a target.
    std::optional<Screenshot> renderCamera(const engine::Camera& camera);
    using CameraPainter = std::function<std::optional<Screenshot>(const engine::Camera&)>;
    // The window's drawing of a camera's picture.
    void setCameraPainter(CameraPainter painter) { cameraPainter_ = std::move(painter); }

private:
    bool wanted_ = false;
    bool answered_ = false;
    bool headless_ = true;
    std::optional<Screenshot> picture_;
    std::optional<Screenshot> supplied_;
    CameraPainter cameraPainter_;
};

} // namespace paw::platform
