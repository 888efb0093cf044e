#include "platform/window/SdlWindow.hpp"

#include "platform/window/SdlInput.hpp"

#include "engine/objects/Screen.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace paw::platform {

namespace {
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The name of the GL driver behind a renderer, or empty for a renderer that is not GL.
std::string glDriverName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (!info.name || std::string_view(info.name).substr(0, 6) != "opengl") return {};
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
} // namespace

bool SdlWindow::drawsOnTheCpu(std::string_view glRenderer) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (glRenderer.find(cpu) != std::string_view::npos) return true;
    return false;
}

bool SdlWindow::showsWindows(std::string_view driver, std::string_view requested) {
    if (!sameName(driver, "offscreen") && !sameName(driver, "dummy")) return true;
    while (!requested.empty()) {
        size_t comma = requested.find(',');
        if (sameName(requested.substr(0, comma), driver)) return true;
        requested = comma == std::string_view::npos ? std::string_view() : requested.substr(comma + 1);
    }
    return false;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Settings& settings, std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    // From here the destructor ends the video subsystem, whatever fails.
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!showsWindows(driver ? driver : "", requested ? requested : "")) {
        whyNot = std::string("only SDL's ") + (driver ? driver : "") + " video driver started";
        return nullptr;
    }
    w->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_)
        w->renderer_ =
            SDL_CreateRenderer(w->window_, -1,
                               SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // A GL that draws on the CPU (no graphics card, a virtual screen) rasterises every pixel of every
    // draw; SDL's own software renderer copies them for a small part of that (one home frame under
    // Xvfb: about 22 ms of CPU against 9). A renderer the user names is kept.
    if (const std::string gl = w->renderer_ ? glDriverName(w->renderer_) : "";
        drawsOnTheCpu(gl) && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        spdlog::info("SdlWindow.open: the GL driver {} draws on the CPU, SDL's software renderer draws instead", gl);
        SDL_DestroyRenderer(w->renderer_);
        w->renderer_ = nullptr;
        // Its window picture goes straight to the display, not through GL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    spdlog::info("SdlWindow.open: {}x{} on {} with the {} renderer", settings.width, settings.height, driver,
                 info.name);
    SDL_StartTextInput();
    return w;
}

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlViewport SdlWindow::viewport() const {
    SdlViewport v;
    SDL_GetWindowSize(window_, &v.windowWidth, &v.windowHeight);
    SDL_GetRendererOutputSize(renderer_, &v.drawableWidth, &v.drawableHeight);
    return v;
}

void SdlWindow::syncScreen() const {
    SdlViewport v = viewport();
    if (v.drawableWidth > 0 && v.drawableHeight > 0)
        engine::Screen::setSize(v.drawableWidth, v.drawableHeight);
}

void SdlWindow::pumpEvents(SdlInput& input, const std::function<bool(const SDL_Event&)>& takenFirst) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            syncScreen();
            input.setViewport(viewport());
        }
        if (takenFirst && takenFirst(e)) continue;
        input.handle(e);
    }
}

void SdlWindow::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    // The drawable follows with the window system's answer; until then the game lays out for it.
    engine::Screen::setSize(width, height);
}

void SdlWindow::present() {
    SDL_RenderPresent(renderer_);
}

} // namespace paw::platform
