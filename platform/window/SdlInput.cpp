/*
 * Translates SDL events into the engine's input events and pushes them to the world's input in the
 * order they arrive. The mouse is pointer 0 and fingers are numbered from 1, with positions in
 * drawable pixels from the bottom-left. Presses still held are remembered so that losing focus can
 * cancel them. That loss also asks for a pause, which takes effect only when endFrame() is called.
 */
#include "platform/window/SdlInput.hpp"

#include "engine/objects/World.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace paw::platform {

using Kind = engine::InputEvent::Kind;

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches also arrive as mouse events; they are taken as fingers instead.
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // A release with no press on record is dropped, such as one arriving after lost focus has
        // cancelled the press.
        if (!down && !mouseHeld_) return;
        mouse_ = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        mouseHeld_ = down;
        push(down ? Kind::PointerDown : Kind::PointerUp, 0, mouse_);
        return;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        mouse_ = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        push(Kind::PointerMove, 0, mouse_);
        return;
    case SDL_MOUSEWHEEL: {
        const float y = static_cast<float>(e.wheel.y);
        // A flipped wheel reports the opposite sign, so negating it gives both settings the same
        // direction.
        push(Kind::Wheel, 0, {0, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y});
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(e);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key's repeats would be downs without ups.
        if (e.key.repeat) return;
        // A key SDL has no name for is ignored, because the name is all that identifies a key in
        // the event.
        if (std::string name = keyName(e.key.keysym.sym); !name.empty())
            push(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, 0, {}, std::move(name));
        return;
    case SDL_TEXTINPUT:
        push(Kind::Text, 0, {}, e.text.text);
        return;
    case SDL_WINDOWEVENT:
        if (followsFocus_ && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus(true);
        if (followsFocus_ && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus(false);
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) world_.quit();
        return;
    case SDL_QUIT:
        world_.quit();
        return;
    case SDL_APP_LOWMEMORY:
        world_.lowMemory.emit();
        return;
    default:
        return;
    }
}

// The last position is stored with each finger so a later cancel can say where it was. Moves and
// lifts of a finger not on record, for instance after focus was lost, are ignored.
void SdlInput::finger(const SDL_Event& e) {
    const engine::Vector2 at = fromNormalized(e.tfinger.x, e.tfinger.y);
    if (e.type == SDL_FINGERDOWN) {
        Finger& f = fingers_[e.tfinger.fingerId] = {freePointer(), at};
        push(Kind::PointerDown, f.pointer, at);
        return;
    }
    auto it = fingers_.find(e.tfinger.fingerId);
    if (it == fingers_.end()) return;
    it->second.at = at;
    push(e.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove, it->second.pointer, at);
    // Erased only after the push has read its entry; from here its number can go to a new finger.
    if (e.type == SDL_FINGERUP) fingers_.erase(it);
}

// Cancels go out before the focus event, and the held state is cleared so late releases are not
// reported as well. Regaining focus before endFrame() withdraws the pending pause, and a world
// already paused resumes at once.
void SdlInput::focus(bool gained) {
    if (!gained) {
        // The releases may never come while another window has the pointer.
        if (mouseHeld_) push(Kind::PointerCancel, 0, mouse_);
        for (const auto& [id, f] : fingers_)
            push(Kind::PointerCancel, f.pointer, f.at);
        mouseHeld_ = false;
        fingers_.clear();
    }
    engine::InputEvent e;
    e.kind = Kind::Focus;
    e.focused = gained;
    world_.input().push(std::move(e));
    pauseAfterFrame_ = !gained;
    if (gained && world_.paused()) world_.setPaused(false);
}

void SdlInput::endFrame() {
    // The exchange clears the request as it reads it, so one loss of focus pauses at most once.
    if (std::exchange(pauseAfterFrame_, false) && !world_.paused()) world_.setPaused(true);
}

void SdlInput::push(Kind kind, int pointer, engine::Vector2 at, std::string key) {
    engine::InputEvent e;
    e.kind = kind;
    e.pointerId = pointer;
    e.position = at;
    e.key = std::move(key);
    world_.input().push(std::move(e));
}

// Gives the lowest number not in use: with pointers 1 and 3 down, the next finger is 2.
int SdlInput::freePointer() const {
    int id = 1;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second.pointer == id; }))
        ++id;
    return id;
}

// Scales window units to drawable pixels and flips y. In an 800 x 600 window drawn at 1600 x 1200,
// a click at (0, 0) becomes (1, 1199). A window size of zero counts as a scale of 1, avoiding a
// division by zero.
engine::Vector2 SdlInput::fromWindow(float x, float y) const {
    auto ratio = [](int drawable, int window) {
        return window > 0 ? static_cast<float>(drawable) / static_cast<float>(window) : 1.0f;
    };
    // The middle of the pixel under the pointer.
    float sx = ratio(viewport_.drawableWidth, viewport_.windowWidth);
    float sy = ratio(viewport_.drawableHeight, viewport_.windowHeight);
    return {(x + 0.5f) * sx, static_cast<float>(viewport_.drawableHeight) - (y + 0.5f) * sy};
}

engine::Vector2 SdlInput::fromNormalized(float x, float y) const {
    return {x * static_cast<float>(viewport_.drawableWidth),
            (1 - y) * static_cast<float>(viewport_.drawableHeight)};
}

// Lowers ASCII letters only, leaving the bytes of multi-byte UTF-8 characters intact.
std::string SdlInput::keyName(std::int32_t keycode) {
    std::string name = SDL_GetKeyName(keycode);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c);
    });
    return name;
}

std::optional<std::string> SdlInput::keyNamed(const std::string& name) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    // Naming the key again gives the same spelling the key events carry, whatever case was typed.
    return keyName(key);
}

} // namespace paw::platform
