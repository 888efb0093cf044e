#pragma once

#include "platform/window/ScaledSprites.hpp"
#include "platform/window/SpriteLibrary.hpp"

#include "engine/math/Math.hpp"

#include <set>
#include <string>
#include <string_view>

namespace paw::platform {

class PaintGate;
class TextPainter;

// Draws a sprite by name: its picture where the assets have one. Without it (a broken install) a
// panel in a colour of its own with the name written small on it, so every object can still be
// seen and told apart; each such name is logged once and recorded. An empty name is a plain box
// in the colour.
class SpritePainter {
public:
    struct Look {
        engine::Color color = engine::Color::white();
        float fill = 1; // the shown part, from the left or, vertically, from the bottom
        bool vertical = false;
        bool flipX = false;
        bool flipY = false;
        float angle = 0; // degrees, counter-clockwise about the box's centre
    };

    SpritePainter(SDL_Renderer* renderer, std::filesystem::path assets, TextPainter& labels, PaintGate& gate);

    void draw(const std::string& sprite, const SDL_FRect& box, const Look& look);

    // The same colour for the same name on every run.
    static engine::Color panelColor(std::string_view name);
    // Every sprite name drawn as a labelled panel so far, in name order.
    const std::set<std::string, std::less<>>& labelledPanels() const { return labelledPanels_; }

    void beginFrame() { library_.beginFrame(); }
    // The pictures, and their scaled copies, that nothing showed in the last frame drawn.
    void dropUnused();

private:
    void drawPanel(const std::string& sprite, const SDL_FRect& box, engine::Color color);

    SDL_Renderer* renderer_;
    SpriteLibrary library_;
    ScaledSprites scaled_;
    TextPainter& labels_;
    PaintGate& gate_;
    std::set<std::string, std::less<>> labelledPanels_;
};

} // namespace paw::platform
