/*
 * Tracks one picture request at a time: request clears the last answer, and deliver, which request
 * calls itself when headless, stores the new one.
 */
#include "platform/ScreenCapture.hpp"

#include "engine/Screen.hpp"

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
    // An empty picture counts as an answer too.
    answered_ = true;
    picture_ = std::move(picture);
}

} // namespace paw::platform
