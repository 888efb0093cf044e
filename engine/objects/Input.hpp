#pragma once

#include "engine/math/Math.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// What a backend (the window, a test, a script) feeds in; applied at the frame's input step.
struct InputEvent {
    // Wheel: position.y is the scroll, up positive.
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text, Focus, Wheel };
    Kind kind;
    int pointerId = 0;
    Vector2 position;
    std::string key;  // key name ("space", "escape", "a") or typed text
    bool focused = true;
};

// The on-screen keyboard as the game sees it.
struct ScreenKeyboard {
    enum class Status { Closed, Visible, Done, Canceled, LostFocus };
    Status status = Status::Closed;
    std::string text;
};

// This frame's input. Touch 0 doubles as the mouse.
class Input {
public:
    void push(InputEvent e) { queue_.push_back(std::move(e)); }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool getMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool getMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    bool getMouseButton(int button) const { return button == 0 && mouseHeld_; }
    Vector2 mousePosition() const { return mousePosition_; }
    // This frame's wheel scroll, up positive.
    float mouseScrollDelta() const { return scroll_; }
    bool getKeyDown(std::string_view key) const;
    bool getKeyUp(std::string_view key) const;
    bool getKey(std::string_view key) const;
    // The keyboard's axes: "Horizontal" (left/right or a/d), "Vertical" (down/up or s/w) from -1 to
    // 1, "Jump" (space) 0 or 1; any other axis 0. A phone without a keyboard reads 0.
    float getAxis(std::string_view axis) const;
    const std::string& inputString() const { return inputString_; }

    // The accelerometer's reading in g, device axes (x right, y up, z out of the screen: an upright
    // phone reads about (0, -1, 0)); zero where there is none.
    Vector3 acceleration() const { return acceleration_; }
    void setAcceleration(Vector3 a) { acceleration_ = a; }
    bool hasAccelerometer() const { return hasAccelerometer_; }
    void setHasAccelerometer(bool on) { hasAccelerometer_ = on; }
    Vector3 gyroRotationRate() const { return gyroRate_; }
    void setGyroRotationRate(Vector3 r) { gyroRate_ = r; }

    ScreenKeyboard& keyboard() { return keyboard_; }
    void openKeyboard(std::string text);

    // Moves queued events into this frame's state; returns them for dispatch.
    std::vector<InputEvent> beginFrame();

private:
    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::vector<std::string> keysDown_, keysUp_, keysHeld_;
    std::string inputString_;
    bool mouseDown_ = false, mouseUp_ = false, mouseHeld_ = false;
    Vector2 mousePosition_;
    float scroll_ = 0;
    Vector3 acceleration_;
    bool hasAccelerometer_ = false;
    Vector3 gyroRate_;
    ScreenKeyboard keyboard_;
};

} // namespace paw::engine
