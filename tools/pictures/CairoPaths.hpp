#pragma once

#include <cairo.h>

#include <algorithm>

// Paths the drawing tools share; each starts a sub-path, so several make one shape.
namespace paw::pictures {

// An ellipse turned by `turn` radians; none when a radius is zero, which would leave the context
// unable to draw.
inline void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double turn = 0) {
    constexpr double pi = 3.14159265358979323846;
    if (rx < 0.001 || ry < 0.001) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_restore(cr);
}

inline void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    constexpr double pi = 3.14159265358979323846;
    radius = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, pi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, pi / 2, pi);
    cairo_arc(cr, x + radius, y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

} // namespace paw::pictures
