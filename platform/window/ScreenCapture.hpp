#pragma once

#include "platform/window/PictureWriter.hpp"
#include "platform/window/Screenshot.hpp"

#include <filesystem>
#include <functional>
#include <future>
#include <optional>

namespace paw::engine {
class Camera;
}

namespace paw::platform {

// A picture of the screen as drawn, asked for by the game. The window answers after its next
// drawing, its frame made into the picture off the game thread; where nothing is drawn the picture
// the test supplied answers at once (a neutral grey of the screen's size unless one was given).
class ScreenCapture {
public:
    // Frames read back are made into pictures and written by `writer`.
    explicit ScreenCapture(PictureWriter& writer) : writer_(writer) {}

    // Forgets an earlier answer. The picture is also written to `keepAs` unless that is empty, by
    // the writer, which finishes it even when the game ends before it answers.
    void request(std::filesystem::path keepAs = {});
    bool wanted() const { return wanted_; }
    // The backend's answer; none when reading the screen failed.
    void deliver(std::optional<Screenshot> picture);
    // The window's answer: its frame as read back, made into the picture on the writer's thread.
    void deliver(std::optional<FramePixels> frame);
    // Whether the answer is in; one being made is taken once it is.
    bool answered();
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
    PictureWriter& writer_;
    std::filesystem::path keepAs_;
    std::future<std::optional<Screenshot>> making_;
    bool wanted_ = false;
    bool answered_ = false;
    bool headless_ = true;
    std::optional<Screenshot> picture_;
    std::optional<Screenshot> supplied_;
    CameraPainter cameraPainter_;
};

} // namespace paw::platform
