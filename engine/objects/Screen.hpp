#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, AutoRotation };

// The display as the game sees it: backends write it, tests set it. It outlives worlds, so a test
// that changes it starts with reset().
class Screen {
public:
    static constexpr int neverSleep = -1;
    static constexpr int systemSetting = -2;

    static int width() { return state_.width; }
    static int height() { return state_.height; }
    // A new size also makes the whole screen safe again; set a notch after it.
    static void setSize(int width, int height);
    static Rect safeArea() { return state_.safeArea; }
    static void setSafeArea(Rect area) { state_.safeArea = area; }
    static float dpi() { return state_.dpi; }
    static void setDpi(float dpi) { state_.dpi = dpi; }

    static ScreenOrientation orientation() { return state_.orientation; }
    static void setOrientation(ScreenOrientation o) { state_.orientation = o; }
    // Which orientations AutoRotation may turn to.
    static bool autorotateToLandscapeLeft() { return state_.rotateLandscapeLeft; }
    static void setAutorotateToLandscapeLeft(bool on) { state_.rotateLandscapeLeft = on; }
    static bool autorotateToLandscapeRight() { return state_.rotateLandscapeRight; }
    static void setAutorotateToLandscapeRight(bool on) { state_.rotateLandscapeRight = on; }
    static bool autorotateToPortrait() { return state_.rotatePortrait; }
    static void setAutorotateToPortrait(bool on) { state_.rotatePortrait = on; }
    static bool autorotateToPortraitUpsideDown() { return state_.rotatePortraitUpsideDown; }
    static void setAutorotateToPortraitUpsideDown(bool on) { state_.rotatePortraitUpsideDown = on; }

    // Seconds of idle before the display dims, or neverSleep / systemSetting.
    static int sleepTimeout() { return state_.sleepTimeout; }
    static void setSleepTimeout(int t) { state_.sleepTimeout = t; }
    // Frames per second the backend aims for; -1 leaves it to the platform.
    static int targetFrameRate() { return state_.targetFrameRate; }
    static void setTargetFrameRate(int fps) { state_.targetFrameRate = fps; }

    // 1280x720, landscape left, every rotation allowed, platform defaults.
    static void reset();

private:
    struct State {
        int width = 1280;
        int height = 720;
        Rect safeArea{0, 0, 1280, 720};
        float dpi = 96;
        ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
        bool rotateLandscapeLeft = true;
        bool rotateLandscapeRight = true;
        bool rotatePortrait = true;
        bool rotatePortraitUpsideDown = true;
        int sleepTimeout = systemSetting;
        int targetFrameRate = -1;
    };
    static State state_;
};

} // namespace paw::engine
