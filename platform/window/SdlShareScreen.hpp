#pragma once

#include "engine/math/Math.hpp"
#include "platform/device/SharedText.hpp"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

class DesktopDeviceInfo;
class TextPainter;

// The desktop's share sheet: while the game offers a text, a panel over the game with its title,
// the text, Copy (to the clipboard) and Close. The text is drawn as typed, never as markup, and
// wrapped to the panel; a word too long for a line is broken. It takes every pointer and key event
// while it is up.
class SdlShareScreen {
public:
    // The buttons' words in the device's language (English for one the game does not speak).
    struct Captions {
        const char* copy;
        const char* copied;
        const char* close;
    };
    static Captions captions(std::string_view language);
    static constexpr engine::Color kShade{0, 0, 0, 0.6f};
    static constexpr engine::Color kPanel{0.95f, 0.93f, 0.85f, 1};
    static constexpr engine::Color kInk{0.1f, 0.1f, 0.12f, 1};
    static constexpr engine::Color kCopyColor{0.16f, 0.43f, 0.63f, 1};
    static constexpr engine::Color kCloseColor{0.27f, 0.27f, 0.31f, 1};

    // Lines of one size in a box, centred in it.
    struct Block {
        SDL_FRect box{};
        int pixels = 0;
        int lineSkip = 0;
        std::vector<std::string> lines;
        int width = 0; // of the widest line
    };
    // Where each part is (SDL pixels, origin top-left) and what is written in it.
    struct Layout {
        SDL_FRect screen{}, panel{}, copy{}, close{};
        Block title, text, copyLabel, closeLabel;
    };

    SdlShareScreen(SDL_Renderer* renderer, DesktopDeviceInfo& info);
    ~SdlShareScreen();

    bool showing() const;
    // Null while nothing is offered.
    const SharedText* offered() const;
    // None while nothing is offered.
    std::optional<Layout> layout();
    void paint();
    // True when the event was the window's own.
    bool handle(const SDL_Event& event);

private:
    // The largest size from min to max at which the text fits the box.
    Block fit(const std::string& text, const SDL_FRect& box, int minSize, int maxSize);
    void draw(const Block& block);
    int widest(const std::vector<std::string>& lines, int pixels);

    SDL_Renderer* renderer_;
    DesktopDeviceInfo& info_;
    std::unique_ptr<TextPainter> text_;
    // The layout of the offered text at the output size, until either changes.
    std::optional<SharedText> laidFor_;
    int laidWidth_ = 0, laidHeight_ = 0;
    Layout laid_;
    bool copied_ = false;
    bool laidCopied_ = false;
};

} // namespace paw::platform
