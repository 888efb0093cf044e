#pragma once

#include "tools/petvideo/DogPose.hpp"

#include <cairo.h>

namespace paw::petvideo {

struct Rgb {
    double r, g, b;
};

// A breed's looks: coat colours and pattern, ears, tail and build.
struct Look {
    Rgb coat, light, inner;
    bool pointedEars; // else folded at the tips
    bool curledTail;  // else long and bushy, carried low
    double bodyLength, bodyDepth, legWidth, legLength;
};

const Look& lookOf(int breed);

// The dog in the pose, in video pixels (the head and body where DogVideoSegments' boxes say).
void drawDog(cairo_t* cr, const Look& look, const Pose& pose);

} // namespace paw::petvideo
