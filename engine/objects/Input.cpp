/*
 * Turns the queue of backend events into one frame's input state. beginFrame first drops what
 * lasts a single frame, then applies the queued events in order and returns them for dispatch.
 * Held keys, the held mouse button, live touches and the mouse position carry over between frames,
 * and the getters only read the result.
 */
#include "engine/objects/Input.hpp"

#include "engine/math/Utf8.hpp"

#include <algorithm>

namespace paw::engine {

namespace {
bool has(const std::vector<std::string>& v, std::string_view k) { return std::find(v.begin(), v.end(), k) != v.end(); }
} // namespace

bool Input::getKeyDown(std::string_view key) const { return has(keysDown_, key); }
bool Input::getKeyUp(std::string_view key) const { return has(keysUp_, key); }
bool Input::getKey(std::string_view key) const { return has(keysHeld_, key); }

float Input::getAxis(std::string_view axis) const {
    // Either key of a pair counts once, so right and d together still give 1. Opposite directions
    // cancel: right with a is 1 - 1 = 0.
    const auto held = [this](std::string_view a, std::string_view b) { return getKey(a) || getKey(b) ? 1.0f : 0.0f; };
    if (axis == "Horizontal") return held("right", "d") - held("left", "a");
    if (axis == "Vertical") return held("up", "w") - held("down", "s");
    if (axis == "Jump") return held("space", "space");
    return 0;
}

// The given text is the starting content; typed text is appended to it while the status stays
// Visible.
void Input::openKeyboard(std::string text) {
    keyboard_.status = ScreenKeyboard::Status::Visible;
    keyboard_.text = std::move(text);
}

std::vector<InputEvent> Input::beginFrame() {
    // Touches that ended last frame go; the rest are stationary until an event moves them.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    keysDown_.clear();
    keysUp_.clear();
    inputString_.clear();
    mouseDown_ = mouseUp_ = false;
    scroll_ = 0;

    std::vector<InputEvent> events;
    // Swapping empties the queue before the events are handled, so anything pushed later belongs
    // to the next frame.
    events.swap(queue_);
    for (const auto& e : events) {
        auto touch = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
        switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            // A repeated down for a finger already listed adds no second touch.
            if (touch == touches_.end()) touches_.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
            if (e.pointerId == 0) mouseDown_ = mouseHeld_ = true;
            break;
        case InputEvent::Kind::PointerMove:
            if (touch != touches_.end()) {
                touch->deltaPosition = e.position - touch->position;
                touch->position = e.position;
                // A touch that begins and moves in the same frame stays Began, so its start can
                // still be seen.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            break;
        case InputEvent::Kind::PointerUp:
        case InputEvent::Kind::PointerCancel:
            if (touch != touches_.end()) {
                touch->position = e.position;
                touch->phase = e.kind == InputEvent::Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            // A cancel also counts as the mouse button going up, so the button cannot stay held
            // after it.
            if (e.pointerId == 0) {
                mouseUp_ = true;
                mouseHeld_ = false;
            }
            break;
        case InputEvent::Kind::KeyDown:
            keysDown_.push_back(e.key);
            // A repeated key down is reported again in keysDown_ but listed as held only once.
            if (!has(keysHeld_, e.key)) keysHeld_.push_back(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            keysUp_.push_back(e.key);
            std::erase(keysHeld_, e.key);
            break;
        case InputEvent::Kind::Text: {
            const std::string typed = validUtf8(e.key);
            inputString_ += typed;
            if (keyboard_.status == ScreenKeyboard::Status::Visible) keyboard_.text += typed;
            break;
        }
        case InputEvent::Kind::Focus: break;
        // Wheel events within a frame add up: 1 and then 2 give 3.
        case InputEvent::Kind::Wheel: scroll_ += e.position.y; break;
        }
        // Key, text, focus and wheel events have pointerId 0 by default without being pointer
        // events, and a wheel event's position holds the scroll. Without this test they would move
        // the mouse.
        if (e.pointerId == 0 && e.kind != InputEvent::Kind::KeyDown && e.kind != InputEvent::Kind::KeyUp &&
            e.kind != InputEvent::Kind::Text && e.kind != InputEvent::Kind::Focus && e.kind != InputEvent::Kind::Wheel)
            mousePosition_ = e.position;
    }
    return events;
}

} // namespace paw::engine
