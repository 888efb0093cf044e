#pragma once

#include "platform/Screenshot.hpp"

#include <optional>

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

private:
    bool wanted_ = false;
    bool answered_ = false;
    bool headless_ = true;
    std::optional<Screenshot> picture_;
    std::optional<Screenshot> supplied_;
};

} // namespace paw::platform
