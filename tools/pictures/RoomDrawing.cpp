/*
 * Paints room backgrounds and tintable surfaces with cairo. drawRoom looks up the row's `look` in
 * a table of painters, scales the context and hands the painter a Room, whose helpers paint shapes
 * in layout coordinates. Later shapes cover earlier ones, so the order of calls in a painter is
 * its depth order, from wall and floor to the things in front. Colours come through the pen by
 * field name with a palette fallback. An unknown look or pattern is told through pen.error, since
 * the drawing functions return nothing. drawSurface does not use the layout and measures its
 * patterns from the width and height it is given.
 */
#include "tools/pictures/PictureDrawing.hpp"

#include <cmath>
#include <functional>
#include <map>

namespace paw::pictures {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Every room is drawn on the home's 1280x720 layout and scaled to the row's size, so fixtures keep
// their places beside the pet (who stands in the middle) and away from the button columns.
constexpr double kW = 1280, kH = 720;
// Where the wall meets the skirting board and the floor.
constexpr double kWallFoot = 470, kFloorTop = 490;

// `cr` is the pen's own context, so a path begun here is the one the pen's fill and stroke paint.
// The pen is held by reference and must outlive the Room.
struct Room {
    const Pen& pen;
    cairo_t* cr;

    void rect(double x, double y, double w, double h, Rgba c) const {
        cairo_rectangle(cr, x, y, w, h);
        pen.fill(c);
    }
    void rounded(double x, double y, double w, double h, double r, Rgba c) const {
        pen.roundedRect(x, y, w, h, r);
        pen.fill(c);
    }
    void oval(double cx, double cy, double rx, double ry, Rgba c) const {
        // The unit circle joins the path under the scaled matrix, and the matrix is restored
        // before painting; the path is not part of cairo's saved state, so the ellipse stays. rx
        // and ry are half extents: (640, 630, 300, 60) spans x 340 to 940 and y 570 to 690.
        // Neither may be zero, as cairo then rejects the matrix and the context stops drawing.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        pen.fill(c);
    }
    void line(double x1, double y1, double x2, double y2, Rgba c, double width) const {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        pen.stroke(c, width);
    }
    void verticalFade(double y, double h, Rgba top, Rgba bottom) const {
        // Both stops get alpha 1 whatever the colours carry, so the band hides what lies under it.
        // The context keeps its own reference to the pattern, which is why ours can be dropped at
        // the end.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, 1);
        cairo_rectangle(cr, 0, y, kW, h);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }

    // The wall with a faint stripe, the skirting board and the floor.
    void wallAndFloor(Rgba wall, Rgba floor, bool stripes) const {
        rect(0, 0, kW, kWallFoot, wall);
        if (stripes)
            for (double x = 40; x < kW; x += 80)
                rect(x, 0, 30, kWallFoot, darker(wall, 0.04));
        verticalFade(kFloorTop, kH - kFloorTop, lighter(floor, 0.1), darker(floor, 0.15));
        rect(0, kWallFoot, kW, kFloorTop - kWallFoot, darker(floor, 0.3));
    }
    // Odd rows are shifted by half a board of 220. Row 0 has joints at x 60, 280 and on, from y
    // 490 down to the first board line at 530; row 1 has them at 170, 390 and on, from 535 to 575.
    // Call it after wallAndFloor, whose floor fade would cover the lines.
    void planks(Rgba floor) const {
        for (double y = kFloorTop + 40; y < kH; y += 45)
            line(0, y, kW, y, darker(floor, 0.22), 2);
        for (int row = 0; kFloorTop + row * 45 < kH; ++row)
            for (double x = (row % 2) * 110 + 60; x < kW; x += 220)
                line(x, kFloorTop + row * 45, x, kFloorTop + row * 45 + 40, darker(floor, 0.22), 2);
    }
    // Column plus row decides the colour: the top left tile is `b`, its neighbour `a`. The last
    // row is cut to end at y1: from 490 to 720 with size 60 it is 50 high. Columns are not cut and
    // may run past the right edge of the layout. `size` must be above zero or the loops never end.
    void tiles(double y0, double y1, double size, Rgba a, Rgba b) const {
        for (double y = y0; y < y1; y += size)
            for (double x = 0; x < kW; x += size)
                rect(x, y, size, std::min(size, y1 - y), (int(x / size) + int((y - y0) / size)) % 2 ? a : b);
    }
    void grout(double y0, double y1, double size, Rgba c) const {
        for (double y = y0; y <= y1; y += size)
            line(0, y, kW, y, c, 2);
        for (double x = 0; x <= kW; x += size)
            line(x, y0, x, y1, c, 2);
    }
    // A window with its frame, cross bars and a sky (or the night) behind.
    void window(double x, double y, double w, double h, Rgba sky, bool curtains) const {
        const Rgba frame = pen.colour("frame", "White");
        // A slab 14 larger on each side; the glass painted next covers its middle and leaves the
        // frame.
        rounded(x - 14, y - 14, w + 28, h + 28, 10, darker(frame, 0.12));
        cairo_rectangle(cr, x, y, w, h);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgba(p, 0, sky.r, sky.g, sky.b, 1);
        const Rgba low = lighter(sky, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, low.r, low.g, low.b, 1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        oval(x + w * 0.3, y + h * 0.35, w * 0.16, h * 0.07, {1, 1, 1, 0.85});
        oval(x + w * 0.42, y + h * 0.31, w * 0.12, h * 0.08, {1, 1, 1, 0.85});
        // The bars follow the clouds so that they cross in front of them.
        line(x + w / 2, y, x + w / 2, y + h, frame, 10);
        line(x, y + h / 2, x + w, y + h / 2, frame, 10);
        rect(x - 24, y + h + 10, w + 48, 14, darker(frame, 0.2));
        // Leaving here also skips the curtain and floor lookups, so a bare window does not depend
        // on those colours.
        if (!curtains) return;
        const Rgba cloth = pen.colour("curtain", "Red");
        // Both curtains are 50 wide and overlap the glass by 10. With x 170 and w 240 the glass
        // ends at 410, and the curtains span 130 to 180 and 400 to 450. Each gets three folds, at
        // 12, 26 and 40 from its left edge.
        for (double side : {x - 40, x + w - 10}) {
            rounded(side, y - 30, 50, h + 70, 20, cloth);
            for (double fold = side + 12; fold < side + 50; fold += 14)
                line(fold, y - 20, fold, y + h + 30, darker(cloth, 0.15), 3);
        }
        // The rod comes last, since it has to lie over the tops of the curtains, which start 6
        // below its upper edge.
        rect(x - 60, y - 36, w + 120, 10, darker(pen.colour("floor", "Wood"), 0.1));
    }
};

void drawLiving(const Room& r) {
    const Rgba wall = lighter(r.pen.colour("wall", "Orange"), 0.7), floor = r.pen.colour("floor", "Wood");
    r.wallAndFloor(wall, floor, true);
    r.planks(floor);
    r.window(170, 110, 240, 220, r.pen.colour("sky", "Sky"), true);
    // A framed picture of hills and a small sofa along the right wall.
    r.rect(900, 130, 190, 140, darker(floor, 0.1));
    r.rect(912, 142, 166, 116, lighter(r.pen.colour("sky", "Sky"), 0.3));
    // The hill spans x 895 to 1095 and y 212 to 312, more than the picture, so it is clipped to
    // the canvas inside the frame. The restore ends the clip; without it the sofa and rug would be
    // cut away too.
    cairo_save(r.cr);
    cairo_rectangle(r.cr, 912, 142, 166, 116);
    cairo_clip(r.cr);
    r.oval(995, 262, 100, 50, r.pen.colour("hill", "Green"));
    cairo_restore(r.cr);
    const Rgba sofa = r.pen.colour("sofa", "Teal");
    // Back, then seat, then arms: the arms hide the ends of the seat and the seat hides the foot
    // of the back.
    r.rounded(860, 330, 330, 110, 30, darker(sofa, 0.1));
    r.rounded(850, 400, 350, 90, 24, sofa);
    r.rounded(830, 380, 50, 110, 20, darker(sofa, 0.15));
    r.rounded(1170, 380, 50, 110, 20, darker(sofa, 0.15));
    r.rect(870, 490, 16, 22, darker(floor, 0.4));
    r.rect(1165, 490, 16, 22, darker(floor, 0.4));
    r.oval(640, 630, 300, 60, lighter(r.pen.colour("rug", "Purple"), 0.3));
    r.oval(640, 630, 250, 45, lighter(r.pen.colour("rug", "Purple"), 0.5));
}

void drawKitchen(const Room& r) {
    const Rgba wall = lighter(r.pen.colour("wall", "Green"), 0.55);
    r.wallAndFloor(wall, r.pen.colour("floor", "Row"), false);
    r.tiles(kFloorTop, kH, 60, r.pen.colour("floor", "Row"), darker(r.pen.colour("floor", "Row"), 0.25));
    // The wall tiles fill 250 to 470 with five full rows of 44 and stop at the skirting. The
    // window sill painted next ends at 244, just above them.
    r.tiles(250, kWallFoot, 44, lighter(wall, 0.6), lighter(wall, 0.35));
    r.window(520, 70, 240, 150, r.pen.colour("sky", "Sky"), false);
    // The counter with its drawers, two bowls and a jar on it.
    const Rgba wood = r.pen.colour("counter", "Wood");
    r.rect(40, 330, 420, 26, darker(wood, 0.2));
    r.rect(56, 356, 388, 150, lighter(wood, 0.25));
    for (double x : {70.0, 200.0, 330.0}) {
        r.rounded(x, 372, 110, 118, 8, lighter(wood, 0.4));
        r.rect(x + 45, 420, 20, 8, darker(wood, 0.3));
    }
    // The rectangle squares off the upper half of the lower oval, leaving a round bottom, and the
    // lighter oval on top becomes the rim.
    for (double x : {120.0, 230.0}) {
        r.oval(x, 316, 44, 16, r.pen.colour("bowl", "Red"));
        r.rect(x - 44, 300, 88, 16, r.pen.colour("bowl", "Red"));
        r.oval(x, 300, 44, 10, lighter(r.pen.colour("bowl", "Red"), 0.3));
    }
    r.rounded(340, 250, 60, 80, 12, lighter(r.pen.colour("sky", "Sky"), 0.4));
    // The stove and its pot on the right, above the pot fixture.
    const Rgba steel = r.pen.colour("stove", "Grey");
    r.rect(880, 330, 340, 176, lighter(steel, 0.3));
    r.rect(870, 318, 360, 18, darker(steel, 0.2));
    r.rounded(910, 380, 280, 100, 10, darker(steel, 0.4));
    r.rect(930, 396, 240, 6, darker(steel, 0.6));
    const Rgba pot = r.pen.colour("pot", "Dark");
    // The pot's foot at 322 reaches 4 into the stove top, which starts at 318, and each handle
    // reaches 4 into the pot, so no gap shows between them.
    r.rounded(960, 230, 180, 92, 14, pot);
    r.rect(940, 244, 24, 12, pot);
    r.rect(1136, 244, 24, 12, pot);
    r.oval(1050, 230, 90, 12, lighter(pot, 0.2));
}

void drawBedroom(const Room& r) {
    const Rgba wall = lighter(r.pen.colour("wall", "Blue"), 0.55), floor = r.pen.colour("floor", "Wood");
    r.wallAndFloor(wall, floor, true);
    r.planks(floor);
    r.window(860, 100, 200, 180, darker(r.pen.colour("sky", "Blue"), 0.35), true);
    // Painted over the window: the glass spans x 860 to 1060, and the moon ends at 938, clear of
    // the middle bar around 960.
    r.oval(920, 150, 18, 18, r.pen.colour("moon", "Gold"));
    // The ceiling fan: its rod, hub and blades.
    const Rgba fan = r.pen.colour("fan", "White");
    r.rect(634, 0, 12, 50, darker(fan, 0.3));
    r.oval(540, 62, 90, 12, darker(fan, 0.08));
    r.oval(740, 62, 90, 12, darker(fan, 0.08));
    // The hub covers x 612 to 668 and so hides the inner ends of the blades at 630 and 650; it has
    // to follow them.
    r.oval(640, 58, 28, 18, darker(fan, 0.3));
    // The bed along the left wall: headboard, mattress, pillow and cover.
    const Rgba wood = darker(floor, 0.15), cover = r.pen.colour("cover", "Purple");
    r.rounded(40, 270, 60, 280, 16, wood);
    r.rounded(90, 380, 440, 110, 20, r.pen.colour("sheet", "White"));
    r.rounded(110, 350, 130, 60, 26, lighter(cover, 0.7));
    r.rounded(250, 372, 300, 130, 26, cover);
    r.line(270, 420, 530, 420, lighter(cover, 0.25), 6);
    r.rect(96, 490, 20, 40, wood);
    r.rect(510, 490, 20, 40, wood);
    // The bedside table and its lamp.
    r.rect(1080, 390, 150, 100, wood);
    r.rect(1070, 380, 170, 14, darker(wood, 0.2));
    r.rect(1150, 300, 10, 80, darker(wood, 0.4));
    // The shade is 100 wide below and 50 above, both centred on x 1155, the middle of the lamp's
    // rod.
    cairo_move_to(r.cr, 1105, 300);
    cairo_line_to(r.cr, 1205, 300);
    cairo_line_to(r.cr, 1180, 236);
    cairo_line_to(r.cr, 1130, 236);
    cairo_close_path(r.cr);
    r.pen.fill(r.pen.colour("lamp", "Gold"));
}

void drawBathroom(const Room& r) {
    const Rgba wall = lighter(r.pen.colour("wall", "Pink"), 0.75), floor = r.pen.colour("floor", "Sky");
    r.wallAndFloor(wall, floor, false);
    r.tiles(kFloorTop, kH, 40, lighter(floor, 0.5), lighter(floor, 0.2));
    r.grout(0, kWallFoot, 64, darker(wall, 0.08));
    // A mirror and a towel on the wall.
    r.rounded(930, 90, 200, 150, 60, darker(wall, 0.2));
    r.rounded(942, 102, 176, 126, 52, lighter(r.pen.colour("sky", "Sky"), 0.6));
    r.rect(120, 140, 160, 10, r.pen.colour("rail", "Grey"));
    r.rounded(140, 150, 120, 150, 12, r.pen.colour("towel", "Teal"));
    // The tub behind the pet, its water, tap and feet.
    const Rgba tub = r.pen.colour("tub", "White"), water = r.pen.colour("water", "Sky");
    // The tap stands over the water fixture, so its stream falls into the tub.
    r.rect(1080, 280, 14, 130, r.pen.colour("rail", "Grey"));
    r.rounded(1024, 272, 70, 20, 8, r.pen.colour("rail", "Grey"));
    r.rounded(290, 380, 790, 40, 20, darker(tub, 0.08));
    // The water spans y 378 to 406 and the tub's body, painted next, starts at 400, so the near
    // edge of the water disappears behind the tub's front.
    r.oval(685, 392, 375, 14, water);
    r.rounded(310, 400, 750, 150, 60, tub);
    r.line(350, 430, 1020, 430, darker(tub, 0.06), 6);
    for (double x : {380.0, 920.0})
        r.rounded(x, 540, 30, 40, 10, r.pen.colour("rail", "Grey"));
}

void drawYourRoom(const Room& r) {
    // The walls, linings and carpet are their own recoloured pictures over this.
    const Rgba floor = r.pen.colour("floor", "Wood");
    r.wallAndFloor(r.pen.colour("wall", "Row"), floor, false);
    r.planks(floor);
}

void sky(const Room& r, double horizon) {
    const Rgba blue = r.pen.colour("sky", "Sky");
    r.verticalFade(0, horizon, darker(blue, 0.1), lighter(blue, 0.55));
    r.oval(1120, 90, 50, 50, lighter(r.pen.colour("sun", "Gold"), 0.2));
    for (auto [x, y] : {std::pair{220.0, 90.0}, {760.0, 130.0}}) {
        r.oval(x, y, 70, 26, {1, 1, 1, 0.9});
        r.oval(x + 40, y - 16, 50, 26, {1, 1, 1, 0.9});
    }
}

void grass(const Room& r, double top) {
    const Rgba green = r.pen.colour("grass", "Green");
    r.verticalFade(top, kH - top, lighter(green, 0.1), darker(green, 0.25));
    // The sideways shift comes from y and not from random numbers, so the same row gives the same
    // picture on each run. With `top` 430 the tufts start at y 460, 530, 600 and 670 and shift by
    // 0, 1, 2 and 3.
    for (double x = 10; x < kW; x += 37)
        for (double y = top + 30; y < kH; y += 70)
            r.line(x + std::fmod(y, 23), y, x + std::fmod(y, 23) + 6, y - 14, darker(green, 0.2), 3);
}

void fence(const Room& r, double top, double bottom) {
    const Rgba wood = lighter(r.pen.colour("fence", "Wood"), 0.35);
    // The rails go first and show through the gaps of 24 between the boards, which are 40 wide and
    // 64 apart.
    r.rect(0, top + 30, kW, 16, darker(wood, 0.1));
    r.rect(0, bottom - 50, kW, 16, darker(wood, 0.1));
    for (double x = 10; x < kW; x += 64)
        r.rounded(x, top, 40, bottom - top, 8, wood);
}

void drawOutdoors(const Room& r) {
    sky(r, 420);
    // Two hills whose lower parts the grass, painted next from y 420, covers; the first shows from
    // 350 to 420.
    r.oval(300, 440, 500, 90, lighter(r.pen.colour("grass", "Green"), 0.25));
    r.oval(1000, 450, 460, 80, lighter(r.pen.colour("grass", "Green"), 0.15));
    grass(r, 420);
    // The house's corner with its door on the left, a tree on the right, the path in front.
    const Rgba house = lighter(r.pen.colour("wall", "Orange"), 0.6);
    r.rect(0, 120, 250, 360, house);
    r.rect(0, 100, 270, 30, darker(r.pen.colour("roof", "Red"), 0.1));
    r.rounded(70, 260, 110, 220, 10, r.pen.colour("door", "Wood"));
    r.oval(160, 370, 8, 8, r.pen.colour("sun", "Gold"));
    r.rect(1130, 230, 40, 250, darker(r.pen.colour("fence", "Wood"), 0.1));
    r.oval(1150, 200, 110, 100, darker(r.pen.colour("grass", "Green"), 0.2));
    r.oval(1100, 160, 70, 60, darker(r.pen.colour("grass", "Green"), 0.1));
    // The outline runs down one side of the path and back up the other: 100 wide at the door's
    // foot, 260 wide at the bottom edge, which makes it seem to come nearer.
    cairo_move_to(r.cr, 80, 480);
    cairo_curve_to(r.cr, 300, 560, 500, 620, 560, kH);
    cairo_line_to(r.cr, 820, kH);
    cairo_curve_to(r.cr, 700, 600, 400, 520, 180, 480);
    cairo_close_path(r.cr);
    r.pen.fill(lighter(r.pen.colour("path", "Row"), 0.1));
}

void drawGarden(const Room& r) {
    sky(r, 400);
    fence(r, 300, 440);
    // The grass starts at 430 and hides the last 10 of the fence boards, so they seem to stand in
    // it.
    grass(r, 430);
    // Two beds of soil the flowers grow in.
    const Rgba soil = darker(r.pen.colour("soil", "Wood"), 0.2);
    // The beds end at x 420 and start again at 860, which keeps the middle free. Furrows lie at y
    // 545, 573, 601 and 629.
    for (double x : {60.0, 860.0}) {
        r.rounded(x, 520, 360, 120, 40, soil);
        for (double y = 545; y < 630; y += 28)
            r.line(x + 30, y, x + 330, y, darker(soil, 0.3), 4);
    }
}

const std::map<std::string, std::function<void(const Room&)>, std::less<>>& looks() {
    // Built on the first call, which C++ makes safe when several threads draw at once. Each call
    // returns the same map, so drawRoom may compare an iterator from one call with end() from
    // another. A new room needs its painter listed here.
    static const std::map<std::string, std::function<void(const Room&)>, std::less<>> table{
        {"living", drawLiving},     {"kitchen", drawKitchen},   {"bedroom", drawBedroom},
        {"bathroom", drawBathroom}, {"yours", drawYourRoom},    {"outdoors", drawOutdoors},
        {"garden", drawGarden}};
    return table;
}
} // namespace

// A surface the room design tints: near white, so the chosen colour reads, with a faint pattern.
void drawSurface(const Pen& pen, double w, double h) {
    const std::string pattern = pen.row.field("pattern");
    cairo_rectangle(pen.cr, 0, 0, w, h);
    pen.fill({1, 1, 1, 1});
    const Rgba shade{0.88, 0.88, 0.88, 1};
    if (pattern == "stripes") {
        // Eight stripes, each a quarter of its spacing wide: for w 128 they start at 8, 24 and on
        // to 120 and are 4 wide.
        for (double x = w / 16; x < w; x += w / 8) {
            cairo_rectangle(pen.cr, x, 0, w / 32, h);
            pen.fill(shade);
        }
    } else if (pattern == "weave") {
        // The spacing follows the shorter side, so the mesh stays square: 200x100 gives a step of
        // 10, with 10 lines across and 20 down.
        const double step = std::min(w, h) / 10;
        for (double y = step / 2; y < h; y += step) {
            cairo_move_to(pen.cr, 0, y);
            cairo_line_to(pen.cr, w, y);
        }
        for (double x = step / 2; x < w; x += step) {
            cairo_move_to(pen.cr, x, 0);
            cairo_line_to(pen.cr, x, h);
        }
        // All the lines are one path stroked once, so crossings are not painted twice.
        pen.stroke(shade, step / 6);
        // The border is inset by a third of a step and a quarter wide, so its outer edge stays
        // inside the surface.
        cairo_rectangle(pen.cr, step / 3, step / 3, w - step * 2 / 3, h - step * 2 / 3);
        pen.stroke({0.8, 0.8, 0.8, 1}, step / 4);
    } else if (pattern == "moulding") {
        cairo_rectangle(pen.cr, 0, h * 0.7, w, h * 0.3);
        pen.fill({0.78, 0.78, 0.78, 1});
        cairo_rectangle(pen.cr, 0, h * 0.2, w, h * 0.12);
        pen.fill(shade);
    } else {
        // The white base is already painted by now, so the error text is the sole sign of failure.
        pen.error = "no surface pattern " + pattern;
    }
}

void drawRoom(const Pen& pen, double w, double h) {
    auto look = looks().find(pen.row.field("look"));
    if (look == looks().end()) {
        // Returns before cairo_save, so save and restore stay paired.
        pen.error = "no room look " + pen.row.field("look");
        return;
    }
    cairo_save(pen.cr);
    // Each axis has its own factor: 640x360 scales both by 0.5, while a row of another shape
    // stretches the room. Line widths scale as well.
    cairo_scale(pen.cr, w / kW, h / kH);
    look->second(Room{pen, pen.cr});
    cairo_restore(pen.cr);
}

} // namespace paw::pictures
