/*
 * Turns a frame number and a breed into the pose to draw, working only from the segment tables.
 * The frame is first matched to a segment, its place in that segment becomes a fraction from 0 to
 * 1, and a few shared curves over that fraction drive the offsets chosen for the segment's action.
 * The curves are zero at both ends, which lets segments join on the idle pose. Nothing is kept
 * between calls, so frames may be asked for in any order.
 */
#include "tools/petvideo/DogPose.hpp"

#include "game/pet/video/DogVideoSegments.hpp"

#include <algorithm>
#include <cmath>

namespace paw::petvideo {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The segment a frame is drawn from: the shortest that holds it, so a pose inside a longer
// stretch (the sleep pose inside the petting lead-in) wins.
const SegmentRow* segmentAt(int frame, int breed) {
    // Stays null when no segment holds the frame, which the caller must handle.
    const SegmentRow* best = nullptr;
    const auto length = [breed](const SegmentRow& r) {
        // The end frame belongs to the segment, so this is one less than its frame count, and 0
        // for a single frame.
        return r.frames[static_cast<size_t>(breed)].end - r.frames[static_cast<size_t>(breed)].start;
    };
    for (const SegmentRow& r : segments) {
        const FramePair f = r.frames[static_cast<size_t>(breed)];
        if (frame < f.start || frame > f.end) continue;
        // The strict comparison keeps the earlier row of the table when two are equally long.
        if (!best || length(r) < length(*best)) best = &r;
    }
    return best;
}

// A blink every few seconds, none near either end of the stretch so a loop joins on open eyes.
double blinkAt(double t, double len) {
    // In frames: lids start closing at 40, are fully shut at 43 (sin of half of pi) and open again
    // by 46; the next blink starts at 123. A stretch shorter than 52 frames has none.
    constexpr double kFirst = 40, kEvery = 83, kFrames = 6;
    if (t < kFirst || t > len - 12) return 0;
    const double in = std::fmod(t - kFirst, kEvery);
    return in < kFrames ? std::sin(kPi * in / kFrames) : 0;
}

} // namespace

// The breed is used directly as an index into each row's frames, so it must be a valid one.
Pose poseAt(int frame, int breed) {
    Pose pose;
    const SegmentRow* r = segmentAt(frame, breed);
    // A frame outside every segment gets the plain idle pose.
    if (!r) return pose;
    const FramePair f = r->frames[static_cast<size_t>(breed)];
    // Returning here also keeps the division by len below from dividing by zero.
    if (f.end == f.start) { // the sleep pose: under the blanket, the mask on
        pose.lying = 1;
        pose.lids = 1;
        pose.ears = -0.5;
        pose.prop = Pose::Prop::blanket;
        pose.propPhase = 1;
        return pose;
    }
    const double len = f.end - f.start;
    const double t = frame - f.start;
    const double p = t / len;
    // A single swell: 0 at both ends, 1 in the middle, for actions that peak once.
    const double env = std::sin(kPi * p);
    // Whole cycles over the segment, so an oscillation is back at zero on its last frame.
    const auto wave = [&](double framesPerCycle) {
        // With len 100, wave(30) rounds 3.33 to 3 cycles. wave(310) would round to 0 and stand
        // still, so at least one cycle is kept.
        const double cycles = std::max(1.0, std::round(len / framesPerCycle));
        return std::sin(2 * kPi * cycles * p);
    };
    // Eased in and out over a few frames, held in between.
    const double hold = std::min(1.0, std::min(p, 1 - p) * len / 10);
    // Smoothstep of the distance to the nearer end, full after 10 frames: 5 frames in, hold is 0.5
    // and ease 0.5; 2 frames in, 0.2 gives about 0.1. A segment under 20 frames never reaches 1.
    const double ease = hold * hold * (3 - 2 * hold);
    // Set ahead of the switch, so cases that half close the eyes take the larger value and a blink
    // still shows through.
    pose.lids = blinkAt(t, len);
    using Id = SegmentId;
    switch (r->id) {
    case Id::mainloop:
    case Id::gardenDefault:
    case Id::wait:
        // These waves need no ease, being zero on the first and last frame already.
        pose.bodyDy = idleBob * wave(idleBobFrames);
        pose.tail = 0.35 * wave(30);
        pose.ears = 0.3 * wave(155);
        pose.headDx = 3 * wave(310);
        break;
    case Id::welcome:
        // The absolute value makes two hops of each cycle and keeps them on one side of zero; env
        // makes the middle ones highest.
        pose.hop = 22 * std::abs(wave(30)) * env;
        pose.tail = 0.8 * wave(8);
        pose.mouth = 0.6 * ease;
        pose.mood = ease;
        pose.ears = ease;
        break;
    case Id::sit:
        pose.sitting = ease;
        pose.headDy = -6 * ease;
        pose.tail = 0.2 * wave(40) * ease;
        break;
    case Id::touchead:
        pose.prop = Pose::Prop::handHead;
        pose.propPhase = env;
        pose.headDy = 12 * env;
        pose.lids = std::max(pose.lids, 0.85 * ease);
        pose.ears = -0.6 * ease;
        pose.mood = ease;
        break;
    case Id::touchpoke:
        pose.prop = Pose::Prop::poke;
        pose.propPhase = env;
        pose.hop = 10 * env;
        pose.headDx = -10 * env;
        pose.startle = ease;
        pose.ears = ease;
        pose.mouth = 0.4 * env;
        break;
    case Id::touchbozanje:
    case Id::touchbozanjeloop:
    case Id::touchbozanjenazaj:
        pose.prop = Pose::Prop::handBody;
        pose.propPhase = ease;
        pose.propMove = wave(28);
        pose.lids = std::max(pose.lids, 0.85 * ease);
        pose.headDy = 8 * ease;
        pose.tail = 0.5 * wave(14) * ease;
        pose.mood = ease;
        break;
    case Id::snack:
    case Id::bone:
    case Id::cattoy:
        pose.headDy = 28 * ease;
        pose.chew = std::abs(wave(12)) * ease;
        pose.prop = r->id == Id::snack ? Pose::Prop::snack
                    : r->id == Id::bone ? Pose::Prop::bone
                                        : Pose::Prop::ball;
        pose.propPhase = ease;
        pose.propMove = wave(48);
        pose.tail = 0.4 * wave(20) * ease;
        pose.lying = r->id == Id::bone ? 0.6 * ease : 0;
        break;
    case Id::showersponge:
    case Id::showerspongeloop:
        pose.lids = std::max(pose.lids, 0.7 * ease);
        pose.prop = Pose::Prop::sponge;
        pose.propPhase = ease;
        pose.propMove = wave(24);
        pose.headDx = 3 * wave(24) * ease;
        break;
    case Id::showerwater:
        pose.lids = std::max(pose.lids, ease);
        pose.ears = -ease;
        pose.prop = Pose::Prop::shower;
        pose.propPhase = ease;
        // This is t / 24, a steady advance and not a wave: 60 frames in it is 2.5.
        pose.propMove = p * len / 24;
        pose.headDy = 6 * ease;
        break;
    case Id::showerstrese:
        // At about four frames a cycle, successive frames land near 0, 1, 0 and -1, a fast shake.
        pose.headDx = 12 * wave(4) * env;
        pose.bodyDy = 4 * wave(4) * env;
        pose.prop = Pose::Prop::shake;
        pose.propPhase = env;
        pose.propMove = p;
        pose.ears = wave(4) * env;
        break;
    case Id::tooth:
    case Id::toothloop:
    case Id::toothnazaj:
    case Id::toothnazajPrekin:
        pose.mouth = 0.7 * ease;
        pose.prop = Pose::Prop::toothbrush;
        pose.propPhase = ease;
        pose.propMove = wave(10);
        break;
    case Id::Flea:
        pose.prop = Pose::Prop::spray;
        pose.propPhase = ease;
        pose.propMove = p;
        pose.lids = std::max(pose.lids, 0.6 * env);
        break;
    case Id::Flealoop:
    case Id::FleaEnd:
        pose.prop = Pose::Prop::comb;
        pose.propPhase = ease;
        pose.propMove = wave(30);
        pose.mood = 0.5 * ease;
        pose.tail = 0.3 * wave(20) * ease;
        break;
    case Id::paw:
        pose.sitting = ease;
        pose.frontPaw = env;
        pose.headDy = -8 * ease;
        pose.mood = 0.5 * ease;
        break;
    case Id::roll:
        pose.lying = ease;
        // The turn runs from a fifth to four fifths of the way through: nothing at p 0.2, half a
        // turn at 0.5.
        pose.roll = ease * std::clamp((p - 0.2) / 0.6, 0.0, 1.0);
        pose.mood = ease;
        break;
    case Id::voice:
        pose.prop = Pose::Prop::voice;
        pose.propPhase = ease;
        pose.propMove = std::abs(wave(12));
        pose.mouth = std::abs(wave(12)) * ease;
        pose.headDy = -12 * ease;
        pose.ears = ease;
        break;
    case Id::stand:
    case Id::waitPrekin: // waking: a stretch and a yawn
        pose.lying = 0.5 * ease;
        // Squaring narrows the swell, so the mouth opens later than the lids droop: at a quarter
        // of the way env is 0.71 but the mouth 0.5.
        pose.mouth = env * env;
        pose.lids = std::max(pose.lids, 0.8 * env);
        pose.headDy = -14 * env;
        pose.ears = -0.5 * env;
        break;
    case Id::water:
    case Id::food:
        pose.headDy = 105 * ease;
        pose.headDx = 45 * ease;
        pose.chew = r->id == Id::food ? std::abs(wave(10)) * ease : 0;
        pose.tongue = r->id == Id::water ? std::abs(wave(8)) * ease : 0;
        pose.prop = r->id == Id::water ? Pose::Prop::waterBowl : Pose::Prop::foodBowl;
        // Held at 1 with no easing, so the bowl is in place from the first frame to the last while
        // the head moves to it.
        pose.propPhase = 1;
        pose.propMove = p;
        pose.tail = 0.3 * wave(24) * ease;
        break;
    case Id::willyoubuy:
        pose.sitting = ease;
        pose.frontPaw = ease;
        pose.hop = 6 * std::abs(wave(40)) * ease;
        pose.headDy = -10 * ease;
        pose.ears = -0.3 * ease;
        pose.startle = 0.6 * ease;
        break;
    case Id::correct:
        // A period of half the length always gives two cycles, hence four hops however long the
        // segment is. With env they reach roughly 13, 32, 32 and 13.
        pose.hop = 35 * std::abs(wave(len / 2)) * env;
        pose.tail = 0.8 * wave(6) * env;
        pose.mouth = 0.7 * ease;
        pose.mood = ease;
        pose.ears = ease;
        break;
    case Id::wrong:
        pose.headDx = 8 * wave(24) * env;
        pose.headDy = 14 * ease;
        pose.mood = -ease;
        pose.ears = -ease;
        pose.tail = -0.5 * ease;
        break;
    case Id::cupcenter:
    case Id::cupleft:
    case Id::cupright:
        pose.headDx = (r->id == Id::cupleft ? -30 : r->id == Id::cupright ? 30 : 0) * ease;
        pose.headDy = 18 * ease;
        pose.prop = Pose::Prop::cups;
        pose.propPhase = 1;
        pose.ears = ease;
        break;
    case Id::mix1:
    case Id::mix2:
    case Id::mixtodefault:
        pose.headDx = 20 * wave(12) * ease;
        pose.headDy = 10 * ease;
        pose.prop = Pose::Prop::cups;
        pose.propPhase = 1;
        pose.propMove = wave(12) * ease;
        break;
    // Reached only when the segment spans several frames; the pose is then idle apart from blinks.
    case Id::sleepPause:
        break;
    }
    return pose;
}

} // namespace paw::petvideo
