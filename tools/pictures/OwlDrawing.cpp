#include "tools/pictures/PictureDrawing.hpp"

#include "tools/pictures/CairoPaths.hpp"

#include <cmath>

namespace paw::pictures {

namespace {
constexpr double kPi = 3.14159265358979323846;

// One wing from the shoulder, lifted outwards by `lift` radians (0 hangs by the body), `reach`
// times its length.
void wing(const Pen& pen, double side, double lift, Rgba feather, double reach = 1) {
    cairo_save(pen.cr);
    cairo_translate(pen.cr, side * 0.34, -0.05);
    cairo_rotate(pen.cr, side * (0.25 - lift));
    cairo_scale(pen.cr, 1, reach);
    ellipsePath(pen.cr, side * 0.06, 0.22, 0.13, 0.3);
    pen.fill(feather);
    ellipsePath(pen.cr, side * 0.06, 0.22, 0.13, 0.3);
    pen.stroke(darker(feather, 0.3), 0.015);
    cairo_restore(pen.cr);
}

void eye(const Pen& pen, double cx, bool closed, double lookX) {
    ellipsePath(pen.cr, cx, -0.2, 0.15, 0.15);
    pen.fill(pen.colour("eye-ring", "Gold"));
    ellipsePath(pen.cr, cx, -0.2, 0.12, 0.12);
    pen.fill({1, 1, 1, 1});
    if (closed) {
        cairo_move_to(pen.cr, cx - 0.09, -0.19);
        cairo_curve_to(pen.cr, cx - 0.04, -0.13, cx + 0.04, -0.13, cx + 0.09, -0.19);
        pen.stroke(pen.colour("ink", "Ink"), 0.025);
        return;
    }
    ellipsePath(pen.cr, cx + lookX, -0.19, 0.065, 0.07);
    pen.fill(pen.colour("ink", "Ink"));
    ellipsePath(pen.cr, cx + lookX + 0.025, -0.215, 0.02, 0.02);
    pen.fill({1, 1, 1, 1});
}
} // namespace

// Zaru, the guide: a round owl with ear tufts, big eyes and a small beak. Each of the guide's looks
// moves the wings, the beak and the eyes: idle, flying in, talking, pointing and leaving.
void drawOwl(const Pen& pen, double w, double h) {
    const std::string look = pen.row.field("look", "idle");
    const Rgba feather = pen.colour("fill", "Owl");
    const Rgba belly = pen.colour("belly", "OwlBelly");
    cairo_t* cr = pen.cr;
    cairo_save(cr);
    const double s = std::min(w, h) * 0.76;
    cairo_translate(cr, w / 2, h / 2 + s * 0.04);
    cairo_scale(cr, s, s);
    if (look == "leaving") cairo_rotate(cr, -0.2);
    const bool flying = look == "flying" || look == "leaving";

    // Feet first, so the body stands on them.
    if (!flying)
        for (double side : {-1.0, 1.0}) {
            ellipsePath(cr, side * 0.12, 0.45, 0.07, 0.035);
            pen.fill(pen.colour("beak", "Orange"));
        }
    // Spread wings are drawn shorter, so they stay inside the picture.
    const double lift = flying ? 2.3 : look == "talking" ? 0.35 : 0;
    const double reach = flying ? 0.7 : 1;
    wing(pen, -1, lift, darker(feather, 0.15), reach);
    if (look == "pointing")
        wing(pen, 1, 1.75, darker(feather, 0.15), 0.62);
    else
        wing(pen, 1, lift, darker(feather, 0.15), reach);
    // Ear tufts.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 0.14, -0.36);
        cairo_line_to(cr, side * 0.32, -0.5);
        cairo_line_to(cr, side * 0.3, -0.28);
        cairo_close_path(cr);
        pen.fill(darker(feather, 0.2));
    }
    ellipsePath(cr, 0, 0.02, 0.36, 0.44);
    pen.fill(feather);
    ellipsePath(cr, 0, 0.02, 0.36, 0.44);
    pen.stroke(darker(feather, 0.35), 0.02);
    ellipsePath(cr, 0, 0.15, 0.24, 0.28);
    pen.fill(belly);
    // Breast feathers as soft arcs.
    for (int row = 0; row < 3; ++row)
        for (int i = -1; i <= 1; ++i) {
            const double x = i * 0.1 + (row % 2) * 0.05 - 0.025, y = 0.06 + row * 0.1;
            cairo_arc(cr, x, y, 0.04, 0.2, kPi - 0.2);
            pen.stroke(darker(belly, 0.2), 0.012);
        }
    const bool closed = look == "leaving";
    const double lookX = look == "pointing" ? 0.035 : 0;
    eye(pen, -0.14, closed, lookX);
    eye(pen, 0.14, closed, lookX);
    // The beak, open while talking.
    const Rgba beak = pen.colour("beak", "Orange");
    cairo_move_to(cr, -0.05, -0.09);
    cairo_line_to(cr, 0.05, -0.09);
    cairo_line_to(cr, 0, look == "talking" ? -0.02 : 0.0);
    cairo_close_path(cr);
    pen.fill(beak);
    if (look == "talking") {
        cairo_move_to(cr, -0.04, 0.0);
        cairo_line_to(cr, 0.04, 0.0);
        cairo_line_to(cr, 0, 0.05);
        cairo_close_path(cr);
        pen.fill(darker(beak, 0.15));
    }
    cairo_restore(cr);
}

} // namespace paw::pictures
