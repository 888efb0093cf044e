#pragma once

namespace paw::petvideo {

// Offsets from the idle pose; all zero is the pose every segment starts and ends on.
struct Pose {
    double headDx = 0, headDy = 0, bodyDy = 0, hop = 0;
    double tail = 0;     // wag, radians
    double ears = 0;     // 1 pricked up, -1 laid back (sad)
    double mouth = 0;    // 0 shut .. 1 wide open
    double tongue = 0;   // 0 in .. 1 lapping out
    double chew = 0;     // 0..1
    double lids = 0;     // 0 open .. 1 shut
    double frontPaw = 0; // 0 down .. 1 raised
    double lying = 0;    // 0 standing .. 1 lying flat
    double sitting = 0;  // 0 standing .. 1 sitting
    double roll = 0;     // turns of the whole dog
    double mood = 0;     // -1 sad .. 1 happy
    double startle = 0;  // wide eyes
    enum class Prop {
        none,
        foodBowl,
        waterBowl,
        blanket,
        snack,
        bone,
        ball,
        sponge,
        shower,
        shake,
        toothbrush,
        spray,
        comb,
        handHead,
        handBody,
        poke,
        cups,
        voice,
    } prop = Prop::none;
    double propPhase = 0; // how far in the prop is, 0..1
    double propMove = 0;  // the prop's own motion, -1..1
};

// The pose of a breed's video at a frame.
Pose poseAt(int frame, int breed);

} // namespace paw::petvideo
