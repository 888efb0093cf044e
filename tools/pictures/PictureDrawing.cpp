/*
 * Turns one picture row into a cairo image surface. drawPicture looks the row's kind up in the
 * table from kinds(), makes the surface and hands the drawing function a Pen that bundles the
 * context, the row, the palette, the emoji glyphs and the caller's error string. The drawing
 * functions read their options from the row's fields, build paths in pixel coordinates and paint
 * them through the Pen. Failures travel by that shared error string or by an exception from number
 * parsing, and either one makes drawPicture drop the surface and return null. Filling or stroking
 * through the Pen uses up the current path, which is why shapes that need both are built twice.
 */
#include "tools/pictures/PictureDrawing.hpp"

#include "tools/pictures/CairoPaths.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace paw::pictures {

namespace {
constexpr double kPi = 3.14159265358979323846;

// An empty or absent field gives the fallback. Text that does not start with a number makes
// std::stod throw, which drawPicture catches and reports; trailing text is ignored, so "12px"
// reads as 12.
double number(const PictureRow& row, std::string_view key, double fallback) {
    const std::string text = row.field(key);
    return text.empty() ? fallback : std::stod(text);
}

// A rounded button, badge or pill, with its pictogram where the row places it.
void drawButton(const Pen& pen, double w, double h) {
    const std::string shape = pen.row.field("shape", "round");
    const double margin = std::min(w, h) * 0.06;
    // The extra 0.6 margin comes off the bottom to leave room for the shadow. At 100 x 100 the
    // margin is 6, the face 88 x 84.4, and the lowest shadow layer ends near 97.3, still inside
    // the picture.
    const double bw = w - 2 * margin, bh = h - 2 * margin - margin * 0.6;
    const double radius = shape == "circle" || shape == "pill" ? std::min(bw, bh) / 2
                                                               : std::min(bw, bh) * number(pen.row, "radius", 0.22);
    const Rgba fill = pen.colour("fill", "Blue");
    pen.softShadow(margin, margin, bw, bh, radius);
    pen.roundedRect(margin, margin, bw, bh, radius);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, margin, 0, margin + bh);
    const Rgba top = lighter(fill, 0.25), bottom = darker(fill, 0.12);
    cairo_pattern_add_color_stop_rgba(shine, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(shine, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(pen.cr, shine);
    // The path is kept here so that the stroke below can outline the same shape.
    cairo_fill_preserve(pen.cr);
    // The context holds its own reference to the pattern, so this gives up the one from its
    // creation.
    cairo_pattern_destroy(shine);
    const Rgba edge = pen.row.fields.contains("edge") ? pen.colour("edge", "") : darker(fill, 0.35);
    pen.stroke(edge, std::max(1.5, std::min(w, h) * 0.035));
    const auto icons = emojiOf(pen.row);
    if (icons.empty()) return;
    const double pad = number(pen.row, "pad", 0.16) * std::min(bw, bh);
    const std::string place = pen.row.field("icon", "centre");
    double ix = margin + pad, iy = margin + pad, iw = bw - 2 * pad, ih = bh - 2 * pad;
    // A caption is written by the game over the free part: below or beside the pictogram.
    if (place == "top") ih *= 0.6;
    // pictogram() centres the glyph in its box, so a wide button needs a square box to keep it at
    // the left end.
    if (place == "left") iw = std::min(iw, ih);
    pen.pictogram(icons.front(), ix, iy, iw, ih);
}

void drawArrow(const Pen& pen, double w, double h) {
    drawButton(pen, w, h);
    const std::string dir = pen.row.field("dir", "right");
    cairo_save(pen.cr);
    cairo_translate(pen.cr, w / 2, h / 2);
    // The chevron below is drawn pointing right. Cairo's y axis grows downwards, so a positive
    // turn is clockwise: with pi / 2 the tip at (0.7 s, 0) lands at (0, 0.7 s), below the centre.
    const double turn = dir == "left" ? kPi : dir == "up" ? -kPi / 2 : dir == "down" ? kPi / 2 : 0;
    cairo_rotate(pen.cr, turn);
    const double s = std::min(w, h) * 0.22;
    cairo_move_to(pen.cr, -s * 0.6, -s);
    cairo_line_to(pen.cr, s * 0.7, 0);
    cairo_line_to(pen.cr, -s * 0.6, s);
    cairo_set_line_cap(pen.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
    pen.stroke(pen.colour("ink", "White"), s * 0.45);
    cairo_restore(pen.cr);
}

// A window: a soft shadow, a frame, the paper inside and a title band along the top.
void drawWindow(const Pen& pen, double w, double h) {
    const double m = std::min(w, h) * 0.03;
    const double radius = std::min(w, h) * 0.06;
    const Rgba frame = pen.colour("edge", "Brown");
    pen.softShadow(m, m, w - 2 * m, h - 2.5 * m, radius);
    pen.roundedRect(m, m, w - 2 * m, h - 2.5 * m, radius);
    pen.fill(frame);
    const double inset = m + std::min(w, h) * 0.025;
    pen.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset - 0.5 * m, radius * 0.7);
    pen.fill(pen.colour("fill", "Cream"));
    // The band is a share of the paper's height: a 200 x 100 window has inset 5.5 and by default a
    // band of 89 * 0.16 = 14.24. A band-height of 0 leaves the paper plain.
    const double band = (h - 2 * inset) * number(pen.row, "band-height", 0.16);
    if (band <= 0) return;
    cairo_save(pen.cr);
    pen.roundedRect(inset, inset, w - 2 * inset, h - 2 * inset - 0.5 * m, radius * 0.7);
    // Clipping to the paper's outline keeps the square-cornered band within the rounded top
    // corners; the restore below lifts the clip.
    cairo_clip(pen.cr);
    cairo_rectangle(pen.cr, inset, inset, w - 2 * inset, band);
    pen.fill(pen.colour("band", "Gold"));
    cairo_move_to(pen.cr, inset, inset + band);
    cairo_line_to(pen.cr, w - inset, inset + band);
    // A negative amount makes darker() brighten: -0.1 multiplies the channels by 1.1, and cairo
    // clamps what goes above 1.
    pen.stroke(darker(frame, -0.1), std::max(1.0, m * 0.5));
    cairo_restore(pen.cr);
}

// A bar or a slot: a pill or rounded well, recessed with an inner shade.
void drawSlot(const Pen& pen, double w, double h) {
    const double m = std::min(w, h) * 0.06;
    // A bar's radius is half its inset short side, which makes its ends full half circles: at 200
    // x 40, m is 2.4 and the radius 17.6.
    const double radius = pen.row.kind == "bar" ? (std::min(w, h) - 2 * m) / 2 : std::min(w, h) * 0.18;
    const Rgba fill = pen.colour("fill", "Row");
    pen.roundedRect(m, m, w - 2 * m, h - 2 * m, radius);
    pen.fill(fill);
    pen.roundedRect(m, m, w - 2 * m, h - 2 * m, radius);
    pen.stroke(darker(fill, 0.3), std::max(1.5, std::min(w, h) * 0.05));
    cairo_save(pen.cr);
    pen.roundedRect(m, m, w - 2 * m, h - 2 * m, radius);
    cairo_clip(pen.cr);
    // The outline is moved down and made h tall, so its bottom edge falls outside the clip. What
    // stays visible is a dark line under the top edge and along the sides, which makes the well
    // look sunk.
    pen.roundedRect(m, m + std::min(w, h) * 0.08, w - 2 * m, h, radius);
    Rgba shade = darker(fill, 0.25);
    shade.a = 0.35;
    pen.stroke(shade, std::min(w, h) * 0.08);
    cairo_restore(pen.cr);
    if (auto icons = emojiOf(pen.row); !icons.empty()) {
        const double pad = number(pen.row, "pad", 0.2) * std::min(w, h);
        pen.pictogram(icons.front(), pad, pad, w - 2 * pad, h - 2 * pad);
    }
}

// The path of a cloud: a flat-bottomed pill with round puffs along its top, all turning one way so
// they fill as one shape.
void cloudPath(cairo_t* cr, double w, double h, double dx, double dy) {
    const double m = std::min(w, h) * 0.08;
    const double base = h * 0.55;
    const double top = h * 0.36;
    // Limiting a puff to a sixth of the inner width leaves room for at least three. At 200 x 100,
    // m is 8 and the puff 30.67, giving 184 / 49.07, cut to 3 puffs; at 400 x 100 the height
    // limits it to 36 and there are 6.
    const double puff = std::min(top, (w - 2 * m) / 6);
    const int puffs = std::max(3, static_cast<int>((w - 2 * m) / (1.6 * puff)));
    cairo_new_path(cr);
    cairo_new_sub_path(cr);
    const double r = base / 2;
    const double y = h - m - base;
    cairo_arc(cr, dx + w - m - r, dy + y + r, r, -kPi / 2, kPi / 2);
    cairo_arc(cr, dx + m + r, dy + y + r, r, kPi / 2, 3 * kPi / 2);
    cairo_close_path(cr);
    // Spreads the centres so that the first and last puffs, at full size, would touch the inner
    // margins. The minimum of three puffs keeps the divisor above zero.
    const double step = (w - 2 * m - 2 * puff) / (puffs - 1);
    for (int i = 0; i < puffs; ++i) {
        // Every other puff is larger and higher, so the outline rolls.
        const double size = i % 2 == 0 ? puff * 0.85 : puff;
        // Without a new sub-path, cairo would join the previous puff to this one with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, dx + m + puff + step * i, dy + m + top, size, 0, 2 * kPi);
    }
}

// The pet's speech cloud: a soft shadow, a rim drawn under the fill so only its outside shows.
void drawCloud(const Pen& pen, double w, double h) {
    const double drop = std::min(w, h) * 0.05;
    cloudPath(pen.cr, w, h, 0, drop);
    pen.fill({0, 0, 0, 0.12});
    const Rgba fill = pen.colour("fill", "White");
    cloudPath(pen.cr, w, h, 0, 0);
    pen.stroke(pen.colour("edge", "Sky"), std::min(w, h) * 0.07);
    cloudPath(pen.cr, w, h, 0, 0);
    pen.fill(fill);
}

// Ten points, 36 degrees apart and clockwise from the top, alternate between the outer and inner
// radius: point 0 is the upper tip, point 1 the notch at -54 degrees.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -kPi / 2 + i * kPi / 5;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A lit star is gold with a shine; an empty one is its slot, a grey outline.
void drawStar(const Pen& pen, double w, double h) {
    const double r = std::min(w, h) * 0.46;
    // A row without the field counts as lit; a value other than "yes" draws the empty slot.
    const bool lit = pen.row.field("lit", "yes") == "yes";
    cairo_set_line_join(pen.cr, CAIRO_LINE_JOIN_ROUND);
    starPath(pen.cr, w / 2, h / 2 + r * 0.05, r, r * 0.45);
    if (lit) {
        const Rgba gold = pen.colour("fill", "Gold");
        pen.fill(gold);
        starPath(pen.cr, w / 2, h / 2 + r * 0.05, r, r * 0.45);
        pen.stroke(darker(gold, 0.3), r * 0.08);
        starPath(pen.cr, w / 2 - r * 0.08, h / 2 - r * 0.05, r * 0.45, r * 0.2);
        pen.fill(lighter(gold, 0.5));
    } else {
        Rgba well = pen.colour("fill", "Grey");
        // The well is part transparent, so the background shows through, while the outline below
        // takes the colour afresh with its own alpha.
        well.a = 0.55;
        pen.fill(well);
        starPath(pen.cr, w / 2, h / 2 + r * 0.05, r, r * 0.45);
        pen.stroke(darker(pen.colour("fill", "Grey"), 0.3), r * 0.08);
    }
}

// A coin: a gold disc with a rim and a paw print struck into it.
void drawCoin(const Pen& pen, double w, double h) {
    const double r = std::min(w, h) * 0.46;
    const Rgba gold = pen.colour("fill", "Gold");
    cairo_arc(pen.cr, w / 2, h / 2, r, 0, 2 * kPi);
    pen.fill(darker(gold, 0.25));
    // The face is smaller and slightly raised, so the dark disc shows as a rim that is thicker
    // below: 0.06 r at the top and 0.14 r at the bottom.
    cairo_arc(pen.cr, w / 2, h / 2 - r * 0.04, r * 0.9, 0, 2 * kPi);
    pen.fill(gold);
    cairo_arc(pen.cr, w / 2, h / 2 - r * 0.04, r * 0.7, 0, 2 * kPi);
    pen.stroke(darker(gold, 0.15), r * 0.06);
    const Rgba print = darker(gold, 0.3);
    cairo_save(pen.cr);
    cairo_translate(pen.cr, w / 2, h / 2);
    // From here one unit is the coin's radius, so the print keeps its proportions at every size.
    cairo_scale(pen.cr, r, r);
    cairo_arc(pen.cr, 0, 0.15, 0.26, 0, 2 * kPi);
    pen.fill(print);
    for (int i = 0; i < 4; ++i) {
        // Fans the four toes evenly about straight up, at -0.825, -0.275, 0.275 and 0.825 radians
        // from it. The first toe lands near (-0.31, -0.21) in coin radii.
        const double a = -kPi / 2 + (i - 1.5) * 0.55;
        cairo_arc(pen.cr, 0.42 * std::cos(a), 0.1 + 0.45 * std::sin(a), 0.1, 0, 2 * kPi);
        pen.fill(print);
    }
    cairo_restore(pen.cr);
}

// An upturned cup of the shell game: its closed base at the top, the body widening down to the
// rolled rim it stands on, lit from the left.
constexpr double kCupTop = 0.08, kCupRim = 0.84;

// The two sides mirror each other about the middle, such as 0.76 with 0.24, so a change to one
// side's control points needs the same change on the other. The body is 0.4 w wide at the base and
// 0.8 w at the rim.
void cupPath(cairo_t* cr, double w, double h) {
    const double top = h * kCupTop, rim = h * kCupRim;
    cairo_move_to(cr, w * 0.3, top);
    cairo_line_to(cr, w * 0.7, top);
    cairo_curve_to(cr, w * 0.76, h * 0.4, w * 0.86, h * 0.7, w * 0.9, rim);
    cairo_line_to(cr, w * 0.1, rim);
    cairo_curve_to(cr, w * 0.14, h * 0.7, w * 0.24, h * 0.4, w * 0.3, top);
    cairo_close_path(cr);
}

void drawCup(const Pen& pen, double w, double h) {
    const Rgba body = pen.colour("fill", "Red");
    const Rgba edge = darker(body, 0.35);
    cupPath(pen.cr, w, h);
    // The gradient spans the body's widest part, from 0.1 w to 0.9 w, with its brightest stop at
    // 0.3, left of the middle.
    cairo_pattern_t* light = cairo_pattern_create_linear(w * 0.1, 0, w * 0.9, 0);
    const Rgba shine = lighter(body, 0.35), shade = darker(body, 0.2);
    cairo_pattern_add_color_stop_rgba(light, 0, body.r, body.g, body.b, body.a);
    cairo_pattern_add_color_stop_rgba(light, 0.3, shine.r, shine.g, shine.b, shine.a);
    cairo_pattern_add_color_stop_rgba(light, 1, shade.r, shade.g, shade.b, shade.a);
    cairo_set_source(pen.cr, light);
    cairo_fill(pen.cr);
    cairo_pattern_destroy(light);
    cupPath(pen.cr, w, h);
    pen.stroke(edge, w * 0.025);
    // The base's flat top and two bands round the body.
    ellipsePath(pen.cr, w / 2, h * kCupTop, w * 0.2, h * 0.035);
    pen.fill(lighter(body, 0.2));
    for (const double y : {0.3, 0.62}) {
        // Estimates the body's half width along a straight line, from 0.22 at the base to 0.40 at
        // the rim. The band at 0.3 gets about 0.272 and the one at 0.62 about 0.348, so both
        // follow the widening.
        const double half = 0.22 + (y - kCupTop) / (kCupRim - kCupTop) * 0.18;
        cairo_move_to(pen.cr, w * (0.5 - half), h * y);
        // Control points 0.04 h lower make the band sag, as a ring round a cylinder does when seen
        // from slightly above.
        cairo_curve_to(pen.cr, w * (0.5 - half), h * (y + 0.04), w * (0.5 + half), h * (y + 0.04),
                       w * (0.5 + half), h * y);
        pen.stroke(edge, w * 0.02);
    }
    // Drawn last because it covers the body's lower edge: the rim runs from 0.80 h to 0.92 h and
    // the body ends at 0.84 h.
    pen.roundedRect(w * 0.04, h * (kCupRim - 0.04), w * 0.92, h * 0.12, h * 0.06);
    pen.fill(darker(body, 0.1));
    pen.roundedRect(w * 0.04, h * (kCupRim - 0.04), w * 0.92, h * 0.12, h * 0.06);
    pen.stroke(edge, w * 0.025);
}

// Two mirrored curves run from the bottom tip to the notch and back. In a 100 x 100 picture with s
// = 48 the tip is at y = 90.8 and the notch at y = 28.4; the control points above the notch raise
// the two lobes.
void heartPath(cairo_t* cr, double w, double h, double s) {
    const double cx = w / 2, top = h / 2 - s * 0.45;
    cairo_move_to(cr, cx, h / 2 + s * 0.85);
    cairo_curve_to(cr, cx - s * 1.3, h / 2 + s * 0.05, cx - s * 0.95, top - s * 0.75, cx, top);
    cairo_curve_to(cr, cx + s * 0.95, top - s * 0.75, cx + s * 1.3, h / 2 + s * 0.05, cx, h / 2 + s * 0.85);
    cairo_close_path(cr);
}

// The XP heart: red with a dark rim and a shine.
void drawHeart(const Pen& pen, double w, double h) {
    const double s = std::min(w, h) * 0.48;
    const Rgba red = pen.colour("fill", "Red");
    heartPath(pen.cr, w, h, s);
    pen.fill(red);
    heartPath(pen.cr, w, h, s);
    pen.stroke(darker(red, 0.35), s * 0.08);
    cairo_save(pen.cr);
    cairo_translate(pen.cr, w * 0.36, h * 0.36);
    cairo_scale(pen.cr, s * 0.16, s * 0.1);
    cairo_arc(pen.cr, 0, 0, 1, 0, 2 * kPi);
    // Restoring before the fill keeps the path, since its points were already transformed when
    // added, so the squashed circle stays an ellipse.
    cairo_restore(pen.cr);
    pen.fill({1, 1, 1, 0.6});
}

// A magnifier: its rim at the top and, with handle=yes, the handle below; without, the see-through
// glass that sits in the rim.
void drawLens(const Pen& pen, double w, double h) {
    // With a handle the rim sits in the top w x w square and the height below is the handle's, so
    // the picture has to be taller than about 0.905 w. At 100 x 200 the radius is 45 and the
    // handle runs from 90.5 to 200.
    const double r = w / 2 * 0.9, cy = pen.row.field("handle") == "yes" ? w / 2 : h / 2;
    if (pen.row.field("handle") == "yes") {
        pen.roundedRect(w / 2 - w * 0.1, cy + r * 0.9, w * 0.2, h - cy - r * 0.9, w * 0.08);
        pen.fill(pen.colour("edge", "Wood"));
        // The rim covers 0.88 r to r and is painted after the handle, hiding the handle's top end.
        // The glass of an equally wide picture reaches r, so its edge lies under the rim.
        cairo_arc(pen.cr, w / 2, cy, r * 0.94, 0, 2 * kPi);
        pen.stroke(pen.colour("rim", "Grey"), r * 0.12);
        return;
    }
    Rgba glass = lighter(pen.colour("fill", "Sky"), 0.5);
    glass.a = 0.35;
    cairo_arc(pen.cr, w / 2, cy, r, 0, 2 * kPi);
    pen.fill(glass);
    cairo_arc(pen.cr, w / 2 - r * 0.35, cy - r * 0.35, r * 0.2, 0, 2 * kPi);
    pen.fill({1, 1, 1, 0.6});
}

// The light a lamp casts round itself: its colour, strongest in the middle, fading to nothing at
// the edge, so it lies over whatever the room draws there.
void drawGlow(const Pen& pen, double w, double h) {
    const Rgba c = pen.colour("fill", "Gold");
    cairo_pattern_t* light = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    // These stops set their own alpha and ignore the palette colour's. Past the last stop a cairo
    // gradient continues with that stop's value, so the corners stay clear.
    cairo_pattern_add_color_stop_rgba(light, 0, c.r, c.g, c.b, 0.55);
    cairo_pattern_add_color_stop_rgba(light, 0.4, c.r, c.g, c.b, 0.25);
    cairo_pattern_add_color_stop_rgba(light, 1, c.r, c.g, c.b, 0);
    cairo_rectangle(pen.cr, 0, 0, w, h);
    cairo_set_source(pen.cr, light);
    cairo_fill(pen.cr);
    cairo_pattern_destroy(light);
}

// The jigsaw's knob mask: one knob pointing right with its neck on the left edge, drawn without
// smoothing so every pixel is fully opaque or fully clear.
void drawKnob(const Pen& pen, double w, double h) {
    // Overrides the smoothing that drawPicture switched on for the context.
    cairo_set_antialias(pen.cr, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(pen.cr, 0, h * 0.32, w * 0.5, h * 0.36);
    cairo_new_sub_path(pen.cr);
    // The circle overlaps the neck. Both run clockwise, so under cairo's default winding rule the
    // overlap fills too. At 100 x 100 the circle spans x 22 to 98, and the neck reaches 50.
    cairo_arc(pen.cr, w * 0.6, h / 2, std::min(w * 0.38, h * 0.4), 0, 2 * kPi);
    pen.fill({1, 1, 1, 1});
}

// A prize wheel: its sectors (the first centred at the top, clockwise) in light tones so the
// game's dark labels read on them, and a rim; the middle stays light for the wheel's sign.
void drawWheel(const Pen& pen, double w, double h) {
    static constexpr const char* tones[] = {"Gold", "Sky", "Pink", "Green", "Orange", "Purple"};
    const int sectors = static_cast<int>(number(pen.row, "segments", 6));
    const double r = std::min(w, h) * 0.47, cx = w / 2, cy = h / 2, step = 2 * kPi / sectors;
    for (int k = 0; k < sectors; ++k) {
        // Half a step is taken to either side of the middle angle, so sector 0 lies evenly about
        // the top: with six sectors it runs from -120 to -60 degrees.
        const double mid = -kPi / 2 + k * step;
        cairo_move_to(pen.cr, cx, cy);
        cairo_arc(pen.cr, cx, cy, r, mid - step / 2, mid + step / 2);
        cairo_close_path(pen.cr);
        // The tones come straight from the palette, so the row cannot override them, and they
        // repeat after six sectors.
        pen.fill(lighter(pen.palette.at(tones[k % 6]), 0.55));
    }
    cairo_arc(pen.cr, cx, cy, r, 0, 2 * kPi);
    pen.stroke(pen.colour("edge", "Wood"), r * 0.06);
    cairo_arc(pen.cr, cx, cy, r * 0.3, 0, 2 * kPi);
    pen.fill(pen.colour("fill", "Cream"));
}

// Redraws what is painted so far in shades of one colour, light kept light: an item the game
// tints by level or colour is drawn in white shades (tone=White), so the tint is what shows.
void toned(const Pen& pen, Rgba tone) {
    cairo_surface_t* surface = cairo_get_target(pen.cr);
    // Cairo must finish pending drawing before the pixels are read directly, and must be told of
    // the change afterwards by the mark_dirty call.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            // Clear pixels have no colour to recover, and dividing by their alpha would divide by
            // zero.
            if (a == 0) continue;
            // The stored channels are premultiplied, so dividing by alpha recovers the real colour
            // before its brightness is measured.
            const double r = ((p >> 16) & 0xFF) / 255.0 / a, g = ((p >> 8) & 0xFF) / 255.0 / a,
                         b = (p & 0xFF) / 255.0 / a;
            // Lifted so that the darkest line still takes the tint.
            const double shade = 0.35 + 0.65 * std::min(1.0, 0.3 * r + 0.59 * g + 0.11 * b);
            // Multiplies by alpha again, and the clamp keeps a channel from exceeding the alpha,
            // as premultiplied pixels require. With a white tone, opaque black becomes 0.35 * 255,
            // rounded to 89, and opaque white stays 255.
            const auto channel = [&](double c, int shift) {
                return static_cast<std::uint32_t>(std::lround(std::clamp(shade * c, 0.0, 1.0) * a * 255))
                       << shift;
            };
            row[x] = (p & 0xFF000000u) | channel(tone.r, 16) | channel(tone.g, 8) | channel(tone.b, 0);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void drawEmoji(const Pen& pen, double w, double h) {
    const auto icons = emojiOf(pen.row);
    // Buttons and slots may go without a pictogram, but here it is the whole picture, so its
    // absence is an error.
    if (icons.empty()) {
        pen.error = "an emoji row without emoji=";
        return;
    }
    const double pad = number(pen.row, "pad", 0.04) * std::min(w, h);
    pen.pictogram(icons.front(), pad, pad, w - 2 * pad, h - 2 * pad);
    if (pen.row.fields.contains("tone")) toned(pen, pen.colour("tone", ""));
}

// A wall pattern that tiles: light motifs on white, so the room's colour tints it. style=stripes,
// dots, checks, diamonds, waves or grid; step is the motif's spacing in pixels.
void drawPattern(const Pen& pen, double w, double h) {
    const std::string style = pen.row.field("style", "stripes");
    // For the edges to meet when tiled, the width and height should be multiples of step, and of
    // twice the step for checks.
    const double step = number(pen.row, "step", 32);
    const Rgba ground{1, 1, 1, 1}, motif = lighter(pen.colour("ink", "Grey"), 0.3);
    cairo_rectangle(pen.cr, 0, 0, w, h);
    pen.fill(ground);
    const double line = step * 0.18;
    for (double y = 0; y < h + step; y += step) {
        for (double x = 0; x < w + step; x += step) {
            // Column plus row decides the square: with step 32, x = 32 and y = 64 give 3, so that
            // one is painted. Rounding absorbs small errors from adding up the step.
            const int odd = static_cast<int>(std::lround((x + y) / step)) % 2;
            if (style == "dots") {
                cairo_new_sub_path(pen.cr);
                cairo_arc(pen.cr, x + step / 2, y + step / 2, step * 0.18, 0, 2 * kPi);
            } else if (style == "checks") {
                if (odd) cairo_rectangle(pen.cr, x, y, step, step);
            } else if (style == "diamonds") {
                cairo_move_to(pen.cr, x + step / 2, y + step * 0.15);
                cairo_line_to(pen.cr, x + step * 0.85, y + step / 2);
                cairo_line_to(pen.cr, x + step / 2, y + step * 0.85);
                cairo_line_to(pen.cr, x + step * 0.15, y + step / 2);
                cairo_close_path(pen.cr);
            } else if (style == "grid") {
                cairo_rectangle(pen.cr, x, y, step, line);
                cairo_rectangle(pen.cr, x, y, line, step);
            }
        }
    }
    if (style == "stripes")
        for (double x = 0; x < w; x += step)
            cairo_rectangle(pen.cr, x, 0, step / 2, h);
    if (style == "waves")
        for (double y = step / 2; y < h + step; y += step) {
            cairo_move_to(pen.cr, 0, y);
            for (double x = 0; x <= w; x += step)
                cairo_curve_to(pen.cr, x + step / 3, y - step / 3, x + 2 * step / 3, y + step / 3, x + step,
                               y);
            // Stroked line by line, since a fill would close the open curves into areas. The path
            // is then empty, so the final fill adds nothing for waves.
            pen.stroke(motif, line);
        }
    // Paints the motifs gathered by the other styles in one go. An unknown style has gathered none
    // and leaves plain white.
    pen.fill(motif);
}

// Built once, on the first call, and only read afterwards. A new kind needs an entry here; "bar"
// and "slot" share a function that tells them apart by the row's kind.
const std::map<std::string, std::function<void(const Pen&, double, double)>, std::less<>>& kinds() {
    static const std::map<std::string, std::function<void(const Pen&, double, double)>, std::less<>> table{
        {"emoji", drawEmoji}, {"button", drawButton}, {"arrow", drawArrow}, {"window", drawWindow},
        {"bar", drawSlot},    {"slot", drawSlot},     {"star", drawStar},   {"coin", drawCoin},
        {"heart", drawHeart}, {"owl", drawOwl},       {"cloud", drawCloud}, {"room", drawRoom},
        {"surface", drawSurface}, {"lens", drawLens}, {"wheel", drawWheel},
        {"pattern", drawPattern}, {"glow", drawGlow}, {"knob", drawKnob}, {"cup", drawCup}};
    return table;
}
} // namespace

// Scales the channels towards black and keeps the alpha: 0.8 darkened by 0.25 gives 0.6.
Rgba darker(Rgba c, double by) {
    return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a};
}

Rgba lighter(Rgba c, double by) {
    return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}

// Reads hexadecimal code points joined by plus signs, so "1F43E+FE0F" gives two. Empty text gives
// none, a trailing plus is harmless, and a part that is not hexadecimal makes std::stoul throw.
// The drawing functions here use the first one.
std::vector<char32_t> emojiOf(const PictureRow& row) {
    std::vector<char32_t> points;
    const std::string text = row.field("emoji");
    for (size_t start = 0; start < text.size();) {
        size_t plus = text.find('+', start);
        if (plus == std::string::npos) plus = text.size();
        points.push_back(static_cast<char32_t>(std::stoul(text.substr(start, plus - start), nullptr, 16)));
        start = plus + 1;
    }
    return points;
}

Rgba Pen::colour(std::string_view key, std::string_view fallback) const {
    const std::string name = row.field(key, fallback);
    auto it = palette.find(name);
    if (it != palette.end()) return it->second;
    error = "no colour " + name + " in the palette";
    // Opaque magenta lets the drawing carry on; the error set above makes drawPicture discard the
    // result.
    return {1, 0, 1, 1};
}

void Pen::roundedRect(double x, double y, double w, double h, double radius) const {
    roundedRectPath(cr, x, y, w, h, radius);
}

void Pen::fill(Rgba c) const {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

// The width is in the units of the current transform, so code that has scaled the context must
// give widths in that scale.
void Pen::stroke(Rgba c, double width) const {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Stacks three faint layers, the widest first, so the shadow is darkest where they overlap, at
// about 0.25 alpha, and fades outwards. For a 100 x 100 shape the drop is 5 and the layers grow by
// 5.25, 3.5 and 1.75. Callers paint the shape itself afterwards.
void Pen::softShadow(double x, double y, double w, double h, double radius) const {
    const double drop = std::min(w, h) * 0.05;
    for (int i = 3; i >= 1; --i) {
        const double grow = drop * i * 0.35;
        roundedRect(x - grow * 0.5, y + drop - grow * 0.2, w + grow, h + grow * 0.8, radius + grow);
        fill({0, 0, 0, 0.09});
    }
}

void Pen::pictogram(char32_t c, double x, double y, double w, double h) const {
    const EmojiFont::Glyph* glyph = emoji.glyph(c);
    if (!glyph) {
        error = "the emoji font has no pictogram for code point " + std::to_string(static_cast<unsigned long>(c));
        return;
    }
    // Wraps the glyph's pixels without copying them, so they must stay in place while the surface
    // is used. The const_cast is needed for cairo's signature; the surface is only read from.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(glyph->pixels.data())), CAIRO_FORMAT_ARGB32,
        glyph->width, glyph->height, glyph->width * 4);
    // The smaller ratio fits the whole glyph without distortion, and the translation centres it. A
    // 136 x 128 glyph in an 88 x 88 box scales by 0.647 and leaves about 2.6 above and below.
    const double scale = std::min(w / glyph->width, h / glyph->height);
    cairo_save(cr);
    cairo_translate(cr, x + (w - glyph->width * scale) / 2, y + (h - glyph->height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source is.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(source);
}

// Returns a surface the caller must destroy, or null with the reason in `error`. That string has
// to be empty on entry, because text left in it counts as a failure of this picture.
cairo_surface_t* drawPicture(const PictureRow& row, const Palette& palette, const EmojiFont& emoji,
                             std::string& error) {
    auto kind = kinds().find(row.kind);
    if (kind == kinds().end()) {
        error = "no kind " + row.kind;
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, row.width, row.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    try {
        kind->second(Pen{cr, row, palette, emoji, error}, row.width, row.height);
    } catch (const std::exception& bad) {
        error = std::string("a field does not read as a number: ") + bad.what();
    }
    // Reached after a caught exception too, so the context is released on both paths before the
    // surface is dropped or returned.
    cairo_destroy(cr);
    if (!error.empty()) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return surface;
}

} // namespace paw::pictures
