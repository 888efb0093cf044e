#pragma once

#include "platform/window/SdlViewport.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace paw::platform {

class SdlInput;

// The game's resizable window with its renderer (vsync where asked and the driver has it) and text
// input on.
class SdlWindow {
public:
    struct Settings {
        std::string title = "Pawville";
        int width = 1280;
        int height = 720;
        // Off, frames go out as fast as they are drawn rather than at the display's rate.
        bool vsync = true;
    };

    // Null when there is no display to show it on, with the reason in `whyNot`.
    static std::unique_ptr<SdlWindow> open(const Settings& settings, std::string& whyNot);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Whether a video driver shows windows to someone. SDL falls back to its offscreen and dummy
    // drivers when nothing else starts; those count only when `requested` (SDL_VIDEODRIVER, a
    // comma-separated list) names them.
    static bool showsWindows(std::string_view driver, std::string_view requested);
    // Whether a GL driver, by the name it gives (GL_RENDERER), rasterises on the CPU.
    static bool drawsOnTheCpu(std::string_view glRenderer);

    SDL_Renderer* renderer() const { return renderer_; }
    SdlViewport viewport() const;
    // Puts the drawable size into the engine's Screen.
    void syncScreen() const;
    // Hands every waiting event to the input, after keeping the Screen and the input's viewport in
    // step with a resize.
    // `takenFirst` sees each event first and keeps those it answers true for (the ad window's).
    void pumpEvents(SdlInput& input, const std::function<bool(const SDL_Event&)>& takenFirst = {});
    void present();
    // A new size in pixels, which the Screen takes at once.
    void resize(int width, int height);

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace paw::platform
