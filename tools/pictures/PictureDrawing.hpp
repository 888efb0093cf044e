#pragma once

#include "tools/pictures/EmojiFont.hpp"
#include "tools/pictures/PictureTable.hpp"

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

namespace paw::pictures {

using Palette = std::map<std::string, Rgba, std::less<>>;

// The code points a row's emoji field names ("1F451", or "2B50" and more with '+'), in order.
std::vector<char32_t> emojiOf(const PictureRow& row);

// Draws the row into a new surface of its size; null with `error` set when the row cannot be drawn
// (an unknown kind or colour, a pictogram the font lacks).
cairo_surface_t* drawPicture(const PictureRow& row, const Palette& palette, const EmojiFont& emoji,
                             std::string& error);

// The shared strokes of the kinds, for the drawings in their own files.
struct Pen {
    cairo_t* cr;
    const PictureRow& row;
    const Palette& palette;
    const EmojiFont& emoji;
    std::string& error;

    // The row's colour field, else the palette colour `fallback`; an unknown name is an error.
    Rgba colour(std::string_view key, std::string_view fallback) const;
    void roundedRect(double x, double y, double w, double h, double radius) const;
    void fill(Rgba c) const;
    void stroke(Rgba c, double width) const;
    // A soft shadow under a rounded shape: a few widening translucent copies.
    void softShadow(double x, double y, double w, double h, double radius) const;
    // The pictogram scaled to fit the box, centred in it.
    void pictogram(char32_t c, double x, double y, double w, double h) const;
};

void drawOwl(const Pen& pen, double w, double h);
// A room's background (look=living|kitchen|bedroom|bathroom|yours|outdoors|garden).
void drawRoom(const Pen& pen, double w, double h);
// A wall, lining or carpet of the player's room (pattern=stripes|weave|moulding).
void drawSurface(const Pen& pen, double w, double h);

Rgba darker(Rgba c, double by);
Rgba lighter(Rgba c, double by);

} // namespace paw::pictures
