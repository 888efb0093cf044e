#pragma once

#include "platform/window/SdlViewport.hpp"

#include "engine/objects/Input.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

union SDL_Event;

namespace paw::engine {
class World;
}

namespace paw::platform {

// Turns the window's events into the world's input. The left mouse button is pointer 0 and each
// finger takes the lowest free pointer id from 1; positions are screen pixels from the
// bottom-left. Keys arrive by lower-case name ("space", "return", "a"), typed text as Text.
// Losing focus cancels held pointers and pauses the world once the frame has taken the Focus
// event; gaining it resumes. Closing the window quits the world.
class SdlInput {
public:
    explicit SdlInput(engine::World& world) : world_(world) {}

    void setViewport(const SdlViewport& viewport) { viewport_ = viewport; }
    // Off for runs that must play every frame whatever the desktop does: focus changes are ignored.
    void setFollowsFocus(bool on) { followsFocus_ = on; }
    void handle(const SDL_Event& event);
    // Call after each frame.
    void endFrame();

    // SDL's name for the key, lower case; empty for keys without one.
    static std::string keyName(std::int32_t keycode);
    // The name as keyName gives it for the key so named in any case ("Left Shift" is "left
    // shift"); none when no key has it, so a script can be refused before it runs.
    static std::optional<std::string> keyNamed(const std::string& name);

private:
    struct Finger {
        int pointer;
        engine::Vector2 at;
    };

    void finger(const SDL_Event& event);
    void focus(bool gained);
    void push(engine::InputEvent::Kind kind, int pointer, engine::Vector2 at, std::string key = {});
    engine::Vector2 fromWindow(float x, float y) const;
    engine::Vector2 fromNormalized(float x, float y) const;
    int freePointer() const;

    engine::World& world_;
    SdlViewport viewport_;
    std::map<std::int64_t, Finger> fingers_; // by SDL finger id
    engine::Vector2 mouse_;
    bool mouseHeld_ = false;
    bool followsFocus_ = true;
    bool pauseAfterFrame_ = false;
};

} // namespace paw::platform
