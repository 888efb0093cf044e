/*
 * Paints one frame of a cartoon dog, facing right, on a cairo context where y grows downwards.
 * drawDog turns the pose into a Frame of body, head and ground positions, then paints from back to
 * front: tail, far legs, body, near legs, head, prop. That order alone decides what hides what.
 * Each part builds a path and hands it to shaded, flat or line, which leave the path empty for the
 * next one. Parts that move, turn or clip the context put it back with save and restore, and
 * nothing is remembered between frames.
 */
#include "tools/petvideo/DogDrawing.hpp"

#include "game/pet/video/DogVideoSegments.hpp"
#include "tools/pictures/CairoPaths.hpp"

#include <algorithm>
#include <cmath>

namespace paw::petvideo {

namespace {

using pictures::ellipsePath;
using pictures::roundedRectPath;

constexpr double kPi = 3.14159265358979323846;
// The y of the floor under a standing dog; a hop subtracts from it in drawDog.
constexpr double kGround = 334;
constexpr Rgb kInk{0.1, 0.08, 0.08};
constexpr Rgb kEyeBrown{0.23, 0.13, 0.07};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kMouth{0.55, 0.12, 0.16};
constexpr Rgb kTongue{0.95, 0.45, 0.55};
constexpr Rgb kSkin{0.98, 0.8, 0.66};
constexpr Rgb kSleeve{0.3, 0.45, 0.85};

// Indexed by the breed number in lookOf. Beyond the tail itself, curledTail also chooses the belly
// or chest patch, the ruff, the cheeks or blaze, the snout length and the brow colour, so a
// further look would take one of these two sets of markings.
constexpr Look kLooks[2] = {
    // Black and white, folded ear tips, a long bushy tail, long and lean.
    {{0.13, 0.13, 0.15}, {0.97, 0.97, 0.95}, {0.85, 0.55, 0.6}, false, false, 128, 48, 22, 1},
    // Red with cream, pricked ears, a curled tail, short and sturdy.
    {{0.84, 0.46, 0.19}, {0.99, 0.93, 0.8}, {0.96, 0.68, 0.62}, true, true, 110, 56, 28, 0.9},
};

// Straight blend: t = 0 gives a and 1 gives b, and t is not clamped. For a channel of 0.5, lighter
// by 0.22 gives 0.61 and darker by 0.22 gives 0.39.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double by) { return mix(c, kWhite, by); }
Rgb darker(Rgb c, double by) { return mix(c, {0, 0, 0}, by); }

void colour(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Fills the current path with a soft light from above, then outlines it.
void shaded(cairo_t* cr, Rgb c, double top, double bottom, double outline = 2.5) {
    // The gradient runs in the coordinates in force at the call, so top and bottom are given in
    // the same moved or scaled space as the path. Beyond both ends cairo continues the end
    // colours, so a shape may reach a little past them.
    cairo_pattern_t* light = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb high = lighter(c, 0.22), low = darker(c, 0.22);
    cairo_pattern_add_color_stop_rgb(light, 0, high.r, high.g, high.b);
    cairo_pattern_add_color_stop_rgb(light, 0.55, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(light, 1, low.r, low.g, low.b);
    cairo_set_source(cr, light);
    // Preserve keeps the path for the outline stroke below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    if (outline > 0) {
        // The outline is a dark shade of the fill itself: a channel of 1 becomes 0.45, then
        // halfway to the ink's 0.1, 0.275.
        colour(cr, mix(darker(c, 0.55), kInk, 0.5));
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // Without a stroke the preserved path would still be there and join the next shape, so it
        // is dropped by hand.
        cairo_new_path(cr);
    }
}

void flat(cairo_t* cr, Rgb c, double alpha = 1) {
    colour(cr, c, alpha);
    cairo_fill(cr);
}

// The round cap stays set on the context until a restore, and the stroke uses up the path.
void line(cairo_t* cr, Rgb c, double width) {
    colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A thick rounded stroke along the current path, outlined.
void limbStroke(cairo_t* cr, Rgb c, double width) {
    // The first stroke empties the path, so a copy is kept for the second. The dark stroke is 5
    // wider, which leaves a rim of 2.5 on each side of the coat colour.
    cairo_path_t* path = cairo_copy_path(cr);
    line(cr, mix(darker(c, 0.55), kInk, 0.5), width + 5);
    cairo_append_path(cr, path);
    line(cr, c, width);
    cairo_path_destroy(path);
}

// Where the pose puts the dog: the body's centre (bx, by), the head's centre (hx, hy) and the
// floor line. drawDog fills it once and the parts only read it, so a joint effect such as a hop is
// worked out in one place.
struct Frame {
    double bx, by, hx, hy, ground;
};

// x is the leg's middle. `lift` raises top and bottom alike, so a lifted leg keeps its length;
// `far` darkens coat and sock to set the leg behind the near pair.
void leg(cairo_t* cr, const Look& look, double x, double top, double bottom, double lift, bool far) {
    const Rgb coat = far ? darker(look.coat, 0.18) : look.coat;
    const double w = look.legWidth;
    // The height never falls below the width, so the rounded ends of radius w / 2 still fit when
    // lying down has shortened the leg.
    roundedRectPath(cr, x - w / 2, top - lift, w, std::max(w, bottom - top), w / 2);
    shaded(cr, coat, top - lift, bottom - lift);
    // Light socks on both breeds.
    ellipsePath(cr, x + 3, bottom - lift - 6, w * 0.62, 9);
    shaded(cr, far ? darker(look.light, 0.12) : look.light, bottom - lift - 15, bottom - lift);
}

void tail(cairo_t* cr, const Look& look, const Frame& f, const Pose& pose) {
    // The tail's root, near the rear of the body: 0.88 * 128, about 113 behind the centre for the
    // long breed. The context is moved here first so that pose.tail swings the tail about its
    // root.
    const double rx = f.bx - look.bodyLength * 0.88, ry = f.by - 14;
    cairo_save(cr);
    cairo_translate(cr, rx, ry);
    cairo_rotate(cr, -pose.tail);
    if (look.curledTail) {
        // cairo_arc draws a straight line from any current point to its start, so the path has to
        // be empty.
        cairo_new_path(cr);
        cairo_arc(cr, 8, -26, 24, 0.6 * kPi, 2.3 * kPi);
        limbStroke(cr, look.coat, 20);
        // From pi to 1.9 pi is the upper half of the ring, as y grows downwards; the stripe of 7
        // runs along the middle of the 20 wide coat stroke.
        cairo_arc(cr, 8, -26, 24, 1.0 * kPi, 1.9 * kPi);
        line(cr, look.light, 7);
    } else {
        cairo_move_to(cr, 4, 0);
        cairo_curve_to(cr, -30, 10, -50, 40, -44, 86);
        limbStroke(cr, look.coat, 22);
        // The light tip is 20 wide on a coat stroke of 22, so a thin edge of coat stays visible
        // around it.
        cairo_move_to(cr, -47, 66);
        cairo_line_to(cr, -44, 86);
        line(cr, look.light, 20);
    }
    cairo_restore(cr);
}

void body(cairo_t* cr, const Look& look, const Frame& f) {
    const double len = look.bodyLength, depth = look.bodyDepth;
    ellipsePath(cr, f.bx, f.by, len, depth);
    shaded(cr, look.coat, f.by - depth, f.by + depth);
    // Belly and chest in the light colour, kept inside the body's outline.
    cairo_save(cr);
    // The outline of 2.5 reaches 1.25 inwards from the body's edge, so a clip 1.5 inside it leaves
    // the outline whole. A clip can only shrink, hence the save and restore around it.
    ellipsePath(cr, f.bx, f.by, len - 1.5, depth - 1.5);
    cairo_clip(cr);
    if (look.curledTail)
        ellipsePath(cr, f.bx + 10, f.by + depth * 0.95, len * 0.8, depth * 0.42);
    else
        ellipsePath(cr, f.bx + len * 0.75, f.by + 6, len * 0.33, depth * 1.1);
    shaded(cr, look.light, f.by - depth, f.by + depth, 0);
    cairo_restore(cr);
    // The collar-like ruff of the black and white breed.
    if (!look.curledTail) {
        // Drawn after the clip is lifted, so the ruff may stand out past the body's edge.
        ellipsePath(cr, f.bx + len * 0.86, f.by - 18, 34, 44, -0.35);
        shaded(cr, look.light, f.by - 60, f.by + 30, 0);
    }
}

// The ear is drawn around its base at the origin with the tip upwards, so `turn` tilts it about
// the base and a negative turn leans it back, away from the nose. `size` scales the outline's
// width as well.
void ear(cairo_t* cr, const Look& look, double x, double y, double turn, double size, bool far) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, size, size);
    const Rgb coat = far ? darker(look.coat, 0.15) : look.coat;
    if (look.pointedEars) {
        cairo_move_to(cr, -18, 6);
        cairo_curve_to(cr, -16, -20, -8, -40, 0, -50);
        cairo_curve_to(cr, 8, -40, 16, -20, 18, 6);
        cairo_close_path(cr);
        shaded(cr, coat, -50, 6);
        cairo_move_to(cr, -9, 2);
        cairo_curve_to(cr, -8, -16, -4, -30, 0, -36);
        cairo_curve_to(cr, 4, -30, 8, -16, 9, 2);
        cairo_close_path(cr);
        flat(cr, look.inner);
    } else {
        // Up from the head, the tip folded forward.
        cairo_move_to(cr, -16, 6);
        cairo_curve_to(cr, -14, -20, -6, -36, 4, -40);
        cairo_curve_to(cr, 16, -38, 26, -26, 28, -14);
        cairo_curve_to(cr, 18, -18, 14, -10, 16, 6);
        cairo_close_path(cr);
        shaded(cr, coat, -40, 6);
    }
    cairo_restore(cr);
}

// Draws the white, iris, pupil and two glints, then the lid over them, then the brow. `lids` runs
// from 0, open, to 1, shut; an eye that is nearly shut is a single line and returns early, without
// a brow.
void eye(cairo_t* cr, const Look& look, double x, double y, double r, const Pose& pose) {
    const double lids = std::clamp(pose.lids, 0.0, 1.0);
    if (lids > 0.95) {
        // Shut: a smile-shaped line when content, flat when asleep or sad.
        cairo_move_to(cr, x - r, y);
        // The control points move up for a positive mood and slightly down otherwise: for r = 10,
        // 8 above or 3 below the ends of the line.
        const double curve = pose.mood > 0 ? -r * 0.8 : r * 0.3;
        cairo_curve_to(cr, x - r / 2, y + curve, x + r / 2, y + curve, x + r, y);
        line(cr, kInk, 2.5);
        return;
    }
    // A full startle makes the eye 30% larger, 10 to 13. The glints go by r and keep their size.
    const double open = r * (1 + 0.3 * pose.startle);
    ellipsePath(cr, x, y, open * 0.9, open);
    shaded(cr, kWhite, y - open, y + open, 1.5);
    ellipsePath(cr, x + 1.5, y + 1, open * 0.68, open * 0.78);
    flat(cr, kEyeBrown);
    ellipsePath(cr, x + 2, y + 1, open * 0.38, open * 0.44);
    flat(cr, kInk);
    ellipsePath(cr, x + r * 0.35, y - r * 0.35, r * 0.25, r * 0.25);
    flat(cr, kWhite);
    ellipsePath(cr, x - r * 0.25, y + r * 0.35, r * 0.12, r * 0.12);
    flat(cr, kWhite);
    if (lids > 0.02) {
        // The lid comes down over the eye, in the face's colour.
        cairo_save(cr);
        // One unit larger than the eye, so the lid covers the eye's outline too but does not spill
        // onto the face.
        ellipsePath(cr, x, y, open * 0.9 + 1, open + 1);
        cairo_clip(cr);
        // The lid grows down from 2 above the eye. With open = 10 and lids = 0.5 it starts at y -
        // 12 and is 12 high, so its edge lies across the eye's middle.
        cairo_rectangle(cr, x - open - 2, y - open - 2, 2 * open + 4, (2 * open + 4) * lids);
        flat(cr, look.coat);
        // The same height as the rectangle's lower edge; the two expressions have to change
        // together.
        cairo_move_to(cr, x - open, y - open - 2 + (2 * open + 4) * lids);
        cairo_line_to(cr, x + open, y - open - 2 + (2 * open + 4) * lids);
        line(cr, kInk, 2);
        cairo_restore(cr);
    }
    // Brows: a soft arch, tipped up at the inner end when sad.
    const double sad = std::max(0.0, -pose.mood);
    cairo_new_path(cr);
    // The arc spans about -130 to -68 degrees when neutral and -144 to -86 at full sadness: it
    // slides back round the eye, which lowers its rear end and leaves its front end near the top.
    cairo_arc(cr, x, y + r * 0.2, r * 1.55, -kPi * (0.72 + 0.08 * sad), -kPi * (0.38 + 0.1 * sad));
    line(cr, look.curledTail ? look.light : lighter(look.coat, 0.35), 3);
}

// Paints the far ear before the skull, which hides its base, and the near ear and the eyes last.
// The face is placed from hx and hy alone, so moving the Frame's head moves all of it.
void head(cairo_t* cr, const Look& look, const Frame& f, const Pose& pose) {
    const double hx = f.hx, hy = f.hy;
    // Raising pose.ears makes both turns more negative, so both ears lean back together.
    const double earTurn = 0.28 * pose.ears;
    ear(cr, look, hx - 30, hy - 34, -0.35 - earTurn, 1, true);
    // Skull and cheeks.
    ellipsePath(cr, hx, hy, 54, 50);
    shaded(cr, look.coat, hy - 50, hy + 50);
    cairo_save(cr);
    // Inside the skull's outline by 1.5, as on the body, so the markings do not paint over it.
    ellipsePath(cr, hx, hy, 52.5, 48.5);
    cairo_clip(cr);
    if (look.curledTail) { // cream cheeks
        ellipsePath(cr, hx + 6, hy + 30, 46, 24);
        shaded(cr, look.light, hy + 6, hy + 54, 0);
    } else { // the white blaze up the face
        cairo_move_to(cr, hx + 10, hy - 52);
        cairo_curve_to(cr, hx + 2, hy - 20, hx + 4, hy, hx + 14, hy + 10);
        cairo_line_to(cr, hx + 30, hy + 8);
        cairo_curve_to(cr, hx + 22, hy - 6, hx + 20, hy - 30, hx + 22, hy - 52);
        cairo_close_path(cr);
        shaded(cr, look.light, hy - 52, hy + 10, 0);
    }
    cairo_restore(cr);
    // Muzzle; the jaw drops when the mouth opens or the dog chews.
    const double jaw = 14 * pose.mouth + 5 * pose.chew;
    const double mx = hx + 38, my = hy + 20;
    const double snout = look.curledTail ? 30 : 36;
    // The mouth's inside, tongue and lower jaw come before the muzzle, which covers their upper
    // parts. At pose.mouth = 1 without chewing the jaw is 14, so the lower jaw's centre lies 30
    // below the muzzle's.
    if (jaw > 0.5) {
        ellipsePath(cr, mx + 10, my + 12 + jaw / 2, snout * 0.7, 6 + jaw / 2);
        shaded(cr, kMouth, my + 6, my + 20 + jaw);
        ellipsePath(cr, mx + 8, my + 14 + jaw * 0.8, snout * 0.45, 3 + jaw * 0.3);
        flat(cr, kTongue);
        ellipsePath(cr, mx + 6, my + 16 + jaw, snout * 0.75, 8);
        shaded(cr, look.light, my + 8 + jaw, my + 24 + jaw);
    }
    ellipsePath(cr, mx, my, snout, 22);
    shaded(cr, look.light, my - 22, my + 22);
    // The hanging tongue goes over the muzzle and does not depend on the jaw; it is 24 long at
    // full and is left out near 0, where a stub of 6 would remain.
    if (pose.tongue > 0.02) {
        roundedRectPath(cr, mx + snout - 18, my + 12, 13, 6 + 18 * pose.tongue, 6);
        shaded(cr, kTongue, my + 12, my + 30, 1.5);
    }
    // Nose and mouth line.
    const double nx = mx + snout - 4, ny = my - 8;
    cairo_move_to(cr, nx - 11, ny - 5);
    cairo_curve_to(cr, nx - 4, ny - 10, nx + 8, ny - 9, nx + 10, ny - 2);
    cairo_curve_to(cr, nx + 10, ny + 6, nx, ny + 9, nx - 4, ny + 8);
    cairo_curve_to(cr, nx - 12, ny + 5, nx - 14, ny, nx - 11, ny - 5);
    shaded(cr, kInk, ny - 10, ny + 9, 1);
    ellipsePath(cr, nx - 2, ny - 4, 4, 2.5);
    flat(cr, {0.6, 0.6, 0.65});
    // The complement of the open mouth above: with the same limit of 0.5, a frame has either the
    // open jaw or this closed line.
    if (jaw <= 0.5) {
        const double smile = 6 * pose.mood;
        cairo_move_to(cr, nx - 4, ny + 8);
        cairo_line_to(cr, nx - 4, ny + 15);
        // A mood of 1 lifts the rear corner by 6 and deepens the curve by 6; a negative mood
        // lowers the corner and flattens the curve.
        cairo_move_to(cr, nx - 22, ny + 13 - smile);
        cairo_curve_to(cr, nx - 14, ny + 19 + smile, nx - 6, ny + 18, nx - 4, ny + 15);
        cairo_curve_to(cr, nx, ny + 18, nx + 4, ny + 17, nx + 6, ny + 14);
        line(cr, kInk, 2.2);
    }
    ear(cr, look, hx + 4, hy - 42, -0.05 - earTurn, 1.1, false);
    eye(cr, look, hx + 2, hy - 8, 9, pose);
    eye(cr, look, hx + 32, hy - 10, 10, pose);
}

// The origin is the middle of the palm, with the sleeve above it and the fingers below, so callers
// give the spot where the palm rests and `turn` swings the arm about it.
void hand(cairo_t* cr, double x, double y, double turn) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    roundedRectPath(cr, -15, -90, 30, 70, 8);
    shaded(cr, kSleeve, -90, -20);
    ellipsePath(cr, 0, 0, 24, 22);
    shaded(cr, kSkin, -22, 22);
    for (int i = 0; i < 4; ++i) {
        // Fingers 9 wide at steps of 10.5 leave gaps of 1.5 and span the palm from -20 to 20.5.
        roundedRectPath(cr, -20 + i * 10.5, 10, 9, 20, 4.5);
        shaded(cr, kSkin, 10, 30, 1.5);
    }
    ellipsePath(cr, -24, -4, 7, 14, 0.5);
    shaded(cr, kSkin, -18, 10, 1.5);
    cairo_restore(cr);
}

void bubble(cairo_t* cr, double x, double y, double r) {
    ellipsePath(cr, x, y, r, r);
    colour(cr, {0.92, 0.96, 1}, 0.85);
    // The path is kept so that line can draw the rim on the same circle.
    cairo_fill_preserve(cr);
    line(cr, {0.55, 0.7, 0.9}, 1.5);
    ellipsePath(cr, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.25);
    flat(cr, kWhite);
}

// The pointed end is up, 1.6 sizes above y, and the round end one size below: a size of 5 reaches
// from y - 8 to y + 5.
void drop(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x, y - size * 1.6);
    cairo_curve_to(cr, x + size, y - size * 0.3, x + size, y + size, x, y + size);
    cairo_curve_to(cr, x - size, y + size, x - size, y - size * 0.3, x, y - size * 1.6);
    shaded(cr, {0.45, 0.7, 1}, y - size * 1.6, y + size, 1.2);
}

// The bowl has a fixed place in the picture and does not follow the dog. The contents come first,
// so that the bowl's front wall, drawn last, hides their lower half.
void bowl(cairo_t* cr, bool water, double phase) {
    constexpr double x = 545, y = 322;
    ellipsePath(cr, x, y - 10, 52, 12);
    if (water) {
        shaded(cr, {0.35, 0.6, 0.95}, y - 22, y, 1.5);
        // The ripple widens from 18 to 30 and starts again, twenty times while phase goes from 0
        // to 1: a phase of 0.02 gives 18 + 12 * 0.4 = 22.8.
        ellipsePath(cr, x + 6, y - 11, 18 + 12 * std::fmod(phase * 20, 1), 4);
        line(cr, {0.8, 0.9, 1}, 1.5);
    } else {
        shaded(cr, {0.55, 0.33, 0.16}, y - 22, y, 1.5);
        for (int i = 0; i < 9; ++i) {
            // Each piece is placed by its index alone, so the food lies still from frame to frame.
            ellipsePath(cr, x - 34 + i * 8.5, y - 14 + (i % 3) * 2.5, 5, 3.5, i);
            shaded(cr, {0.66, 0.4, 0.2}, y - 18, y - 8, 1);
        }
    }
    cairo_move_to(cr, x - 56, y - 12);
    cairo_curve_to(cr, x - 50, y + 16, x + 50, y + 16, x + 56, y - 12);
    cairo_curve_to(cr, x + 40, y - 2, x - 40, y - 2, x - 56, y - 12);
    cairo_close_path(cr);
    shaded(cr, water ? Rgb{0.2, 0.4, 0.85} : Rgb{0.9, 0.3, 0.3}, y - 12, y + 14);
}

void blanket(cairo_t* cr, const Look& look, const Frame& f) {
    const double len = look.bodyLength;
    cairo_move_to(cr, f.bx - len - 12, f.ground);
    cairo_curve_to(cr, f.bx - len - 6, f.by - 70, f.bx + len * 0.5, f.by - 80, f.bx + len * 0.8, f.by - 30);
    cairo_curve_to(cr, f.bx + len * 0.9, f.by, f.bx + len * 0.8, f.ground - 10, f.bx + len * 0.7, f.ground);
    cairo_close_path(cr);
    // shaded empties the path, and the same shape is needed again as the clip that keeps the
    // stripes on the blanket.
    cairo_path_t* shape = cairo_copy_path(cr);
    shaded(cr, {0.55, 0.45, 0.85}, f.by - 80, f.ground);
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    // Stripes 10 wide, 26 apart, start left of the blanket and are cut to shape by the clip; being
    // half transparent, they let its shading show through.
    for (double x = f.bx - len - 20; x < f.bx + len; x += 26) {
        cairo_rectangle(cr, x, f.by - 90, 10, 200);
        flat(cr, {0.98, 0.85, 0.4}, 0.55);
    }
    cairo_restore(cr);
    cairo_path_destroy(shape);
}

void sleepMask(cairo_t* cr, const Frame& f) {
    cairo_move_to(cr, f.hx - 50, f.hy - 16);
    cairo_curve_to(cr, f.hx - 10, f.hy - 30, f.hx + 30, f.hy - 30, f.hx + 50, f.hy - 16);
    cairo_line_to(cr, f.hx + 48, f.hy + 2);
    cairo_curve_to(cr, f.hx + 30, f.hy - 6, f.hx - 10, f.hy - 6, f.hx - 50, f.hy + 4);
    cairo_close_path(cr);
    shaded(cr, {0.3, 0.25, 0.6}, f.hy - 30, f.hy + 4);
    // Three letters Z rising from the sleeper.
    for (int i = 0; i < 3; ++i) {
        // The letters grow as they rise: half sizes of 8, 12 and 16 at 60, 88 and 116 above the
        // head's centre.
        const double s = 8 + i * 4, x = f.hx + 40 + i * 24, y = f.hy - 60 - i * 28;
        cairo_move_to(cr, x - s, y - s);
        cairo_line_to(cr, x + s, y - s);
        cairo_line_to(cr, x - s, y + s);
        cairo_line_to(cr, x + s, y + s);
        line(cr, kWhite, 3.5);
    }
}

// Draws the pose's prop over the finished dog. propPhase brings most props in, by size or by
// sliding from outside, and propMove drives their motion once there; the bowls, the sleeping mask
// and the cups ignore propPhase past the check below. The blanket itself is painted in drawDog,
// since it must lie under the head.
void propsInFront(cairo_t* cr, const Look& look, const Frame& f, const Pose& pose) {
    const double in = pose.propPhase, move = pose.propMove;
    if (in < 0.01) return; // not in yet; a zero scale would stop the context drawing
    const double mouthX = f.hx + 62, mouthY = f.hy + 40;
    switch (pose.prop) {
    case Pose::Prop::foodBowl:
    case Pose::Prop::waterBowl:
        bowl(cr, pose.prop == Pose::Prop::waterBowl, move);
        break;
    case Pose::Prop::blanket:
        sleepMask(cr, f);
        break;
    case Pose::Prop::snack:
        // The snack's size follows propPhase, so lowering the phase makes it shrink at the mouth.
        ellipsePath(cr, mouthX + 8, mouthY, 16 * in, 9 * in, 0.3);
        shaded(cr, {0.8, 0.55, 0.3}, mouthY - 9, mouthY + 9, 1.5);
        break;
    case Pose::Prop::bone: {
        const double x = f.hx + 40, y = f.ground - 12;
        cairo_save(cr);
        // Moving to the bone's middle first makes it rock and grow about that point instead of the
        // picture's corner.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, 0.1 * move);
        cairo_scale(cr, in, in);
        roundedRectPath(cr, -36, -6, 72, 12, 6);
        for (double end : {-38.0, 38.0}) {
            ellipsePath(cr, end, -7, 9, 9);
            ellipsePath(cr, end, 7, 9, 9);
        }
        shaded(cr, {0.98, 0.95, 0.85}, -16, 16);
        cairo_restore(cr);
        break;
    }
    case Pose::Prop::ball: {
        // At move 0 the full ball, of radius 16, rests on the floor; at 1 it is 20 further on and
        // 30 up. The absolute value makes it bounce upwards for either sign.
        const double x = f.hx + 90 + 20 * move, y = f.ground - 16 - 30 * std::abs(move);
        ellipsePath(cr, x, y, 16 * in, 16 * in);
        shaded(cr, {0.95, 0.25, 0.25}, y - 16, y + 16);
        cairo_move_to(cr, x - 15 * in, y);
        cairo_curve_to(cr, x - 5, y - 8 * in, x + 5, y + 8 * in, x + 15 * in, y);
        line(cr, {1, 0.9, 0.3}, 3);
        break;
    }
    case Pose::Prop::sponge: {
        // The sponge slides along the top of the back, 70 for each unit of move. The bubbles are
        // drawn first and lie under it; their uneven heights come from the index, so they do not
        // flicker.
        const double x = f.bx - 40 + 70 * move, y = f.by - look.bodyDepth - 8;
        for (int i = 0; i < 7; ++i)
            bubble(cr, f.bx - 110 + i * 34, f.by - look.bodyDepth + 6 + 10 * std::sin(i * 2.1),
                   (6 + (i % 3) * 3) * in);
        roundedRectPath(cr, x - 26 * in, y - 14 * in, 52 * in, 28 * in, 8);
        shaded(cr, {1, 0.85, 0.25}, y - 14, y + 14);
        for (int i = 0; i < 4; ++i) {
            ellipsePath(cr, x - 14 * in + i * 9 * in, y - 3 + (i % 2) * 7, 2.5 * in, 2.5 * in);
            flat(cr, {0.8, 0.6, 0.1});
        }
        break;
    }
    case Pose::Prop::shower: {
        const double head = f.hx - 60;
        // The shower head slides down from y = -32, above the picture, to 8.
        roundedRectPath(cr, head - 40, 8 - 40 * (1 - in), 80, 18, 9);
        shaded(cr, {0.75, 0.78, 0.82}, 8, 26);
        for (int i = 0; i < 14; ++i) {
            const double x = head - 36 + i * 5.5 + (i % 2) * 2;
            // Each drop falls from 30 to 230 and starts again at the top. The offset of 0.37 per
            // drop keeps them from falling in a row.
            const double y = 30 + std::fmod(move + i * 0.37, 1) * 200;
            // No water until the head is partly in. The spray fans out as it falls: at the bottom
            // drop 0 is 35 to the left of its start and drop 13 is 30 to the right.
            if (in > 0.3) drop(cr, x + (i - 7) * 5 * (y - 30) / 200, y, 3.5);
        }
        break;
    }
    case Pose::Prop::shake:
        for (int i = 0; i < 12; ++i) {
            // Twelve drops, 30 degrees apart, fly outwards on a flattened ring: 144 by 72 from its
            // centre at move 0, 240 by 120 at move 1.
            const double a = i * 2 * kPi / 12, reach = 120 + 80 * move;
            drop(cr, f.bx + reach * std::cos(a) * 1.2, f.by - 10 + reach * 0.6 * std::sin(a), 5 * in);
        }
        break;
    case Pose::Prop::toothbrush: {
        const double x = mouthX + 30 + 8 * move, y = mouthY - 4;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.15);
        cairo_scale(cr, in, in);
        roundedRectPath(cr, 0, -5, 110, 10, 5);
        shaded(cr, {0.25, 0.65, 0.95}, -5, 5);
        roundedRectPath(cr, -24, -16, 26, 12, 3);
        shaded(cr, kWhite, -16, -4, 1.5);
        cairo_restore(cr);
        for (int i = 0; i < 3; ++i) bubble(cr, mouthX + 4 + i * 10, mouthY + 8 - (i % 2) * 8, 5 * in);
        break;
    }
    case Pose::Prop::spray: {
        const double x = f.bx + 20, y = f.by - look.bodyDepth - 70;
        cairo_save(cr);
        // The can comes down 60 into place, while the puffs below are placed from its final
        // position and fade in with propPhase.
        cairo_translate(cr, x, y - 60 * (1 - in));
        roundedRectPath(cr, -16, -10, 32, 54, 8);
        shaded(cr, {0.4, 0.55, 0.95}, -10, 44);
        roundedRectPath(cr, -10, -26, 22, 18, 4);
        shaded(cr, kWhite, -26, -8, 1.5);
        cairo_restore(cr);
        for (int i = 0; i < 5; ++i) {
            // The five puffs are a fifth of a cycle apart; each drifts away, grows and fades to
            // nothing at t = 1, so its jump back to the start is not seen.
            const double t = std::fmod(move * 8 + i * 0.2, 1);
            ellipsePath(cr, x - 10 - t * 40, y + 40 + t * 30, 6 + 10 * t, 5 + 8 * t);
            flat(cr, kWhite, 0.8 * (1 - t) * in);
        }
        break;
    }
    case Pose::Prop::comb: {
        const double x = f.bx - 20 + 60 * move, y = f.by - look.bodyDepth - 4;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, in, in);
        roundedRectPath(cr, -40, -16, 80, 14, 4);
        shaded(cr, {0.95, 0.55, 0.2}, -16, -2);
        for (int i = 0; i < 9; ++i) {
            // The teeth gather as separate pieces of one path, stroked once after the loop.
            cairo_move_to(cr, -36 + i * 9, -3);
            cairo_line_to(cr, -36 + i * 9, 12);
        }
        line(cr, {0.7, 0.35, 0.1}, 3);
        cairo_restore(cr);
        // Fleas hopping off.
        for (int i = 0; i < 5; ++i) {
            // fmod keeps the sign of its first argument, so without the absolute value a negative
            // move would send the fleas down into the coat. For move 0.25, flea 1 is at 0.87 of
            // its hop, about 20 up.
            const double hopT = std::fmod(std::abs(move) * 2 + i * 0.37, 1);
            const double fx = f.bx - 90 + i * 40, fy = f.by - look.bodyDepth - 20 - 50 * std::sin(kPi * hopT);
            ellipsePath(cr, fx, fy, 3.5 * in, 2.5 * in);
            flat(cr, {0.25, 0.15, 0.08});
        }
        break;
    }
    case Pose::Prop::handHead:
        hand(cr, f.hx - 4, f.hy - 52 - 90 * (1 - in), 0.1);
        break;
    case Pose::Prop::handBody:
        // The hand comes down 90 onto the back and then strokes along it with move.
        hand(cr, f.bx - 10 + 50 * move, f.by - look.bodyDepth - 10 - 90 * (1 - in), -0.2);
        break;
    case Pose::Prop::poke: {
        // The finger rises from 40 below, and at full phase its tip touches the lower edge of the
        // belly.
        const double x = f.bx + 20 + 10 * (1 - in), y = f.by + look.bodyDepth + 40 * (1 - in);
        roundedRectPath(cr, x - 5, y, 10, 40, 5);
        shaded(cr, kSkin, y, y + 40, 1.5);
        ellipsePath(cr, x, y + 48, 16, 12);
        shaded(cr, kSkin, y + 36, y + 60, 1.5);
        break;
    }
    case Pose::Prop::cups:
        for (int i = 0; i < 3; ++i) {
            // The middle cup stays while the outer two move apart: at move 1 the cups stand at
            // 456, 532 and 608.
            const double x = 470 + i * 62 + (i == 1 ? 0 : 14 * move * (i - 1)), y = 330;
            cairo_move_to(cr, x - 22, y);
            cairo_line_to(cr, x - 15, y - 40);
            cairo_line_to(cr, x + 15, y - 40);
            cairo_line_to(cr, x + 22, y);
            cairo_close_path(cr);
            shaded(cr, {0.9, 0.35, 0.3}, y - 40, y);
        }
        break;
    case Pose::Prop::voice:
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // Sound waves open towards the front at radii 16, 29 and 42, swelling by 6 with move;
            // propPhase sets the stroke's width.
            cairo_arc(cr, mouthX + 14, mouthY - 14, 16 + i * 13 + 6 * move, -0.6, 0.6);
            line(cr, kWhite, 4 * in);
        }
        break;
    case Pose::Prop::none:
        break;
    }
}

} // namespace

// A number out of range takes the nearest breed, -1 the first and 7 the second. The reference is
// to a constant table, so it stays valid.
const Look& lookOf(int breed) {
    return kLooks[std::clamp(breed, 0, 1)];
}

// Paints the whole frame and gives the context back with its transform and drawing settings as
// they were; the background is left to the caller.
void drawDog(cairo_t* cr, const Look& look, const Pose& pose) {
    Frame f{};
    const double lie = pose.lying;
    // A hop is taken from the floor, body and head alike, so the legs leave the ground at their
    // full length. Props placed by the Frame rise with the dog.
    f.ground = kGround - pose.hop;
    f.bx = bodyBox.x + bodyBox.w / 2.0;
    f.by = bodyBox.y + bodyBox.h / 2.0 + pose.bodyDy - pose.hop + 42 * lie + 8 * pose.sitting;
    f.hx = headBox.x + headBox.w / 2.0 + pose.headDx + 10 * lie;
    // The head follows only the headFollowsBody share of the body's own movement, but the whole of
    // a hop. Lying sinks it by 60 against the body's 42, so it also comes down relative to the
    // body.
    f.hy = headBox.y + headBox.h / 2.0 + pose.headDy + pose.bodyDy * headFollowsBody - pose.hop + 60 * lie -
           10 * pose.sitting;

    cairo_save(cr);
    // The roll turns the whole dog about its middle.
    cairo_translate(cr, f.bx, f.by);
    // A roll of 0.25 is a quarter turn. The prop is drawn under the same transform and turns with
    // the dog.
    cairo_rotate(cr, 2 * kPi * pose.roll);
    cairo_translate(cr, -f.bx, -f.by);

    if (pose.prop == Pose::Prop::blanket) {
        // Lying asleep: the blanket covers the body and legs.
        tail(cr, look, f, pose);
        ellipsePath(cr, f.bx, f.by, look.bodyLength, look.bodyDepth);
        shaded(cr, look.coat, f.by - look.bodyDepth, f.by + look.bodyDepth);
        blanket(cr, look, f);
        head(cr, look, f, pose);
        propsInFront(cr, look, f, pose);
        // This early way out needs its own restore to match the save above.
        cairo_restore(cr);
        return;
    }

    const double len = look.bodyLength;
    const double legTop = f.by + 8;
    // Lying shortens the legs to a fifth of their reach to the floor; leg() then keeps them at
    // least as high as they are wide.
    const double tuck = 1 - 0.8 * lie;
    const double legBottom = legTop + (f.ground - legTop) * tuck;
    const double hindX = f.bx - len * 0.62, frontX = f.bx + len * 0.55;
    // Tail and far legs come before the body, which hides where they join it.
    tail(cr, look, f, pose);
    // The far pair, in shade.
    leg(cr, look, hindX + 26, legTop, legBottom, 0, true);
    leg(cr, look, frontX + 26, legTop - 20 * pose.sitting, legBottom, 0, true);

    // Sitting lowers the rear about the shoulders.
    cairo_save(cr);
    // Turning about the front leg keeps the shoulders in place. At full sitting the hip of the
    // long breed, about 150 behind, sinks by some 61. Only the body is drawn in this turned space.
    cairo_translate(cr, frontX, f.by);
    cairo_rotate(cr, -0.42 * pose.sitting);
    cairo_translate(cr, -frontX, -f.by);
    body(cr, look, f);
    cairo_restore(cr);
    if (pose.sitting > 0.05) {
        // The haunch and the hind paw forward.
        const double hx = hindX + 10, hy = f.by + 28 * pose.sitting + 10;
        // The haunch grows with sitting to 50 by 42 and takes the place of the near hind leg,
        // which is drawn only when the dog is not sitting.
        ellipsePath(cr, hx, hy, 40 * pose.sitting + 10, 34 * pose.sitting + 8);
        shaded(cr, look.coat, hy - 40, hy + 40);
        ellipsePath(cr, hx + 34, f.ground - 8, 22, 9);
        shaded(cr, look.light, f.ground - 17, f.ground);
    } else {
        leg(cr, look, hindX, legTop, legBottom, 0, false);
    }
    // The top moves up by 20 with the raised chest of a sitting dog. A full frontPaw lifts the
    // whole near leg by 70, over the body already painted.
    leg(cr, look, frontX, legTop - 20 * pose.sitting, legBottom, 70 * pose.frontPaw, false);
    head(cr, look, f, pose);
    propsInFront(cr, look, f, pose);
    cairo_restore(cr);
}

} // namespace paw::petvideo
