// Draws the pet videos' frames from the game's segment tables: a cartoon dog on plain green, each
// segment's action as a pose that starts and ends on the idle pose, and a block strip with the
// frame number (tests read it back). Writes raw RGB frames to stdout
// (tools/make-pet-videos encodes them), the voice track as a WAV file, or the nineteen memory
// photos as raw RGB frames (tools/make-memory-photos titles them and writes them as JPEG).
//
//   pet-video frames BREED            (BREED: 0 for the first breed, 1 for the second)
//   pet-video voice BREED OUT.wav
//   pet-video photos BREED

#include "game/pet/video/DogVideoSegments.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace paw::petvideo;

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    uint8_t r, g, b;
};

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlack{20, 20, 24};
constexpr Rgb kWhite{245, 245, 240};
constexpr Rgb kPink{230, 110, 130};
constexpr Rgb kEye{30, 20, 10};

struct Look {
    Rgb coat, light, ear;
    bool pointedEars; // else folded
    bool curledTail;
};

constexpr Look kLooks[2] = {
    {kBlack, kWhite, kBlack, false, false},
    {{200, 100, 45}, {250, 230, 200}, {180, 85, 40}, true, true},
};

class Canvas {
public:
    Canvas() : pixels_(static_cast<size_t>(width) * height * 3) {}

    void clear(Rgb c) {
        for (size_t i = 0; i < pixels_.size(); i += 3)
            set(i, c);
    }
    void rect(double x0, double y0, double x1, double y1, Rgb c) {
        for (int y = clampY(y0); y < clampY(y1); ++y)
            for (int x = clampX(x0); x < clampX(x1); ++x)
                put(x, y, c);
    }
    // An ellipse turned by `angle` radians about its centre.
    void ellipse(double cx, double cy, double rx, double ry, double angle, Rgb c) {
        const double r = std::max(rx, ry);
        const double cs = std::cos(angle), sn = std::sin(angle);
        for (int y = clampY(cy - r); y < clampY(cy + r + 1); ++y)
            for (int x = clampX(cx - r); x < clampX(cx + r + 1); ++x) {
                const double dx = x - cx, dy = y - cy;
                const double u = (dx * cs + dy * sn) / rx, v = (-dx * sn + dy * cs) / ry;
                if (u * u + v * v <= 1) put(x, y, c);
            }
    }
    void ring(double cx, double cy, double outer, double inner, Rgb c) {
        for (int y = clampY(cy - outer); y < clampY(cy + outer + 1); ++y)
            for (int x = clampX(cx - outer); x < clampX(cx + outer + 1); ++x) {
                const double d = std::hypot(x - cx, y - cy);
                if (d <= outer && d >= inner) put(x, y, c);
            }
    }
    void triangle(double ax, double ay, double bx, double by, double qx, double qy, Rgb c) {
        const auto edge = [](double x0, double y0, double x1, double y1, double x, double y) {
            return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
        };
        for (int y = clampY(std::min({ay, by, qy})); y < clampY(std::max({ay, by, qy}) + 1); ++y)
            for (int x = clampX(std::min({ax, bx, qx})); x < clampX(std::max({ax, bx, qx}) + 1); ++x) {
                const double e0 = edge(ax, ay, bx, by, x, y), e1 = edge(bx, by, qx, qy, x, y),
                             e2 = edge(qx, qy, ax, ay, x, y);
                if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) put(x, y, c);
            }
    }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

private:
    static int clampX(double x) { return std::clamp(static_cast<int>(std::floor(x)), 0, width); }
    static int clampY(double y) { return std::clamp(static_cast<int>(std::floor(y)), 0, height); }
    void put(int x, int y, Rgb c) { set((static_cast<size_t>(y) * width + x) * 3, c); }
    void set(size_t i, Rgb c) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
    }
    std::vector<uint8_t> pixels_;
};

// Offsets from the idle pose; all zero is the pose every segment starts and ends on.
struct Pose {
    double headDx = 0, headDy = 0, bodyDy = 0, hop = 0, tail = 0, mouth = 0, frontPaw = 0, chew = 0;
    bool eyesClosed = false;
    enum class Prop { none, bowl, bubbles, brush, fleas, bone, ball } prop = Prop::none;
    double propPhase = 0;
};

// The segment a frame is drawn from: the shortest that holds it, so a pose inside a longer
// stretch (the sleep pose inside the petting lead-in) wins.
const SegmentRow* segmentAt(int frame, int breed) {
    const SegmentRow* best = nullptr;
    for (const SegmentRow& r : segments) {
        const FramePair f = r.frames[static_cast<size_t>(breed)];
        if (frame < f.start || frame > f.end) continue;
        if (!best || f.end - f.start < best->frames[static_cast<size_t>(breed)].end -
                                           best->frames[static_cast<size_t>(breed)].start)
            best = &r;
    }
    return best;
}

Pose poseAt(int frame, int breed) {
    Pose pose;
    const SegmentRow* r = segmentAt(frame, breed);
    if (!r) return pose;
    const FramePair f = r->frames[static_cast<size_t>(breed)];
    if (f.end == f.start) { // the sleep pose
        pose.eyesClosed = true;
        pose.headDy = 25;
        pose.bodyDy = 10;
        return pose;
    }
    const double len = f.end - f.start;
    const double p = (frame - f.start) / len;
    const double env = std::sin(kPi * p);
    // Whole cycles over the segment, so an oscillation is back at zero on its last frame.
    const auto wave = [&](double framesPerCycle) {
        const double cycles = std::max(1.0, std::round(len / framesPerCycle));
        return std::sin(2 * kPi * cycles * p);
    };
    const bool ramp = std::min(p, 1 - p) * len < 8; // eased in and out over a few frames
    const double hold = ramp ? env : 1.0;
    using Id = SegmentId;
    switch (r->id) {
    case Id::mainloop:
    case Id::gardenDefault:
    case Id::wait:
        pose.bodyDy = idleBob * wave(idleBobFrames);
        pose.tail = 0.5 * wave(24);
        break;
    case Id::welcome:
        pose.hop = 18 * std::abs(wave(30)) * env;
        pose.tail = 0.7 * wave(10);
        break;
    case Id::sit:
        pose.bodyDy = 22 * env;
        pose.headDy = 10 * env;
        break;
    case Id::touchead:
        pose.headDy = 14 * env;
        pose.eyesClosed = p > 0.2 && p < 0.8;
        break;
    case Id::touchpoke:
        pose.bodyDy = 10 * env;
        pose.headDx = -10 * env;
        break;
    case Id::touchbozanje:
    case Id::touchbozanjeloop:
    case Id::touchbozanjenazaj:
        pose.eyesClosed = p > 0.1 && p < 0.9;
        pose.headDx = 6 * wave(20) * env;
        pose.headDy = 10 * env;
        break;
    case Id::snack:
    case Id::bone:
    case Id::cattoy:
        pose.headDy = 30 * env;
        pose.chew = std::abs(wave(12)) * env;
        pose.prop = r->id == Id::cattoy ? Pose::Prop::ball : Pose::Prop::bone;
        pose.propPhase = env;
        break;
    case Id::showersponge:
    case Id::showerspongeloop:
    case Id::showerwater:
        pose.eyesClosed = true;
        pose.prop = Pose::Prop::bubbles;
        pose.propPhase = p * hold;
        pose.headDx = 4 * wave(16) * hold;
        break;
    case Id::showerstrese:
        pose.headDx = 14 * wave(4) * env;
        pose.bodyDy = 6 * wave(4) * env;
        break;
    case Id::tooth:
    case Id::toothloop:
    case Id::toothnazaj:
    case Id::toothnazajPrekin:
        pose.mouth = env;
        pose.prop = Pose::Prop::brush;
        pose.propPhase = wave(10) * hold;
        break;
    case Id::Flea:
    case Id::Flealoop:
    case Id::FleaEnd:
        pose.prop = Pose::Prop::fleas;
        pose.propPhase = hold;
        pose.frontPaw = 0.5 * std::abs(wave(8)) * env;
        break;
    case Id::paw:
        pose.frontPaw = env;
        pose.headDy = -8 * env;
        break;
    case Id::roll:
        pose.hop = 30 * env;
        pose.headDx = 20 * wave(len) * env;
        break;
    case Id::voice:
        pose.mouth = std::abs(wave(12)) * env;
        pose.headDy = -12 * env;
        break;
    case Id::stand:
    case Id::waitPrekin:
        pose.headDy = -16 * env;
        pose.tail = 0.4 * wave(12) * env;
        break;
    case Id::water:
    case Id::food:
        pose.headDy = 70 * env;
        pose.headDx = 25 * env;
        pose.chew = std::abs(wave(10)) * env;
        pose.prop = Pose::Prop::bowl;
        pose.propPhase = env;
        break;
    case Id::willyoubuy:
        pose.frontPaw = env;
        pose.hop = 10 * env;
        pose.headDy = -14 * env;
        break;
    case Id::correct:
        pose.hop = 35 * std::abs(wave(len / 2)) * env;
        pose.tail = 0.8 * wave(6) * env;
        break;
    case Id::wrong:
        pose.headDx = 16 * wave(12) * env;
        break;
    case Id::cupcenter:
        pose.headDy = 20 * env;
        break;
    case Id::cupleft:
        pose.headDx = -30 * env;
        pose.headDy = 15 * env;
        break;
    case Id::cupright:
        pose.headDx = 30 * env;
        pose.headDy = 15 * env;
        break;
    case Id::mix1:
    case Id::mix2:
    case Id::mixtodefault:
        pose.headDx = 20 * wave(12) * env;
        pose.headDy = 10 * env;
        break;
    case Id::sleepPause:
        break;
    }
    return pose;
}

void drawDog(Canvas& c, const Look& look, const Pose& pose) {
    const double hop = -pose.hop;
    const double bodyX = bodyBox.x + bodyBox.w / 2.0, bodyY = bodyBox.y + bodyBox.h / 2.0 + pose.bodyDy + hop;
    const double headX = headBox.x + headBox.w / 2.0 + pose.headDx;
    const double headY = headBox.y + headBox.h / 2.0 + pose.headDy + pose.bodyDy * headFollowsBody + hop;
    const double legTop = bodyY + 20, legBottom = std::min(330.0, bodyY + 95);

    if (pose.prop == Pose::Prop::bowl) {
        c.ellipse(500, 318, 55, 16, 0, {60, 90, 200});
        c.ellipse(500, 310, 45, 8, 0, {150, 90, 40});
    }
    // Tail, behind the body.
    const double tailX = bodyBox.x + 5, tailY = bodyY - 35;
    if (look.curledTail) {
        c.ring(tailX + 10 * std::sin(pose.tail), tailY - 15, 30, 15, look.coat);
        c.ellipse(tailX + 10 * std::sin(pose.tail), tailY - 40, 12, 9, 0, look.light);
    } else {
        c.ellipse(tailX - 30, tailY + 15, 45, 14, -0.6 + pose.tail, look.coat);
        c.ellipse(tailX - 62, tailY + 38, 14, 10, -0.6 + pose.tail, look.light);
    }
    // Legs: back pair, then front pair (one lifts for the paw).
    for (double x : {bodyBox.x + 40.0, bodyBox.x + 75.0}) {
        c.rect(x, legTop, x + 26, legBottom, look.coat);
        c.rect(x, legBottom - 16, x + 26, legBottom, look.light);
    }
    const double pawLift = 60 * pose.frontPaw;
    c.rect(bodyBox.x + 160.0, legTop, bodyBox.x + 186.0, legBottom, look.coat);
    c.rect(bodyBox.x + 160.0, legBottom - 16, bodyBox.x + 186.0, legBottom, look.light);
    c.rect(bodyBox.x + 195.0, legTop - pawLift, bodyBox.x + 221.0, legBottom - pawLift, look.coat);
    c.rect(bodyBox.x + 195.0, legBottom - 16 - pawLift, bodyBox.x + 221.0, legBottom - pawLift, look.light);
    // Body with a light chest.
    c.ellipse(bodyX, bodyY, bodyBox.w / 2.0, bodyBox.h / 2.0 - 20, 0, look.coat);
    c.ellipse(bodyX + 80, bodyY + 5, 40, 42, 0, look.light);
    // Head: ears, skull, muzzle, nose, eyes.
    if (look.pointedEars) {
        c.triangle(headX - 55, headY - 25, headX - 20, headY - 50, headX - 40, headY - 95, look.ear);
        c.triangle(headX + 55, headY - 25, headX + 20, headY - 50, headX + 40, headY - 95, look.ear);
        c.triangle(headX - 47, headY - 35, headX - 28, headY - 50, headX - 40, headY - 78, kPink);
        c.triangle(headX + 47, headY - 35, headX + 28, headY - 50, headX + 40, headY - 78, kPink);
    } else {
        c.ellipse(headX - 50, headY - 15, 20, 42, 0.5, look.ear);
        c.ellipse(headX + 50, headY - 15, 20, 42, -0.5, look.ear);
    }
    c.ellipse(headX, headY, 58, 54, 0, look.coat);
    c.ellipse(headX, headY - 25, 10, 30, 0, look.light); // blaze
    c.ellipse(headX + 18, headY + 25, 40, 26 + 6 * pose.chew, 0, look.light);
    if (pose.mouth > 0.05) c.ellipse(headX + 24, headY + 42, 18, 12 * pose.mouth, 0, kPink);
    c.ellipse(headX + 45, headY + 12, 12, 9, 0, kEye);
    for (double ex : {headX - 22, headX + 14}) {
        c.ellipse(ex, headY - 8, 11, 13, 0, kWhite);
        if (pose.eyesClosed)
            c.rect(ex - 11, headY - 9, ex + 11, headY - 4, kEye);
        else {
            c.ellipse(ex + 1, headY - 7, 7, 9, 0, kEye);
            c.ellipse(ex + 2, headY - 11, 3, 3, 0, kWhite);
        }
    }
    // Props.
    switch (pose.prop) {
    case Pose::Prop::bubbles:
        for (int i = 0; i < 9; ++i) {
            const double a = i * 0.7 + pose.propPhase * 6;
            c.ring(bodyX + 110 * std::cos(a), bodyY - 40 + 40 * std::sin(a * 1.3), 12, 8, kWhite);
        }
        break;
    case Pose::Prop::brush:
        c.rect(headX + 40 + 10 * pose.propPhase, headY + 36, headX + 120 + 10 * pose.propPhase, headY + 44,
               {60, 140, 230});
        break;
    case Pose::Prop::fleas:
        for (int i = 0; i < 8; ++i)
            c.ellipse(bodyX - 80 + i * 22, bodyY - 30 + (i % 3) * 15, 3, 3, 0, {90, 60, 30});
        break;
    case Pose::Prop::bone:
        c.rect(headX + 10, headY + 40, headX + 80, headY + 50, kWhite);
        c.ellipse(headX + 10, headY + 45, 9, 12, 0, kWhite);
        c.ellipse(headX + 80, headY + 45, 9, 12, 0, kWhite);
        break;
    case Pose::Prop::ball:
        c.ellipse(headX + 40, headY + 48, 16, 16, 0, {240, 200, 30});
        break;
    case Pose::Prop::bowl:
    case Pose::Prop::none:
        break;
    }
}

void drawMarker(Canvas& c, int frame) {
    const int x0 = (width - markerBits * markerBlock) / 2;
    for (int bit = 0; bit < markerBits; ++bit) {
        const bool on = (frame >> (markerBits - 1 - bit)) & 1;
        const int x = x0 + bit * markerBlock;
        c.rect(x, markerY, x + markerBlock, height, on ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
    }
}

int frames(int breed) {
    Canvas canvas;
    const Look& look = kLooks[breed];
    for (int f = 0; f < frameCounts[static_cast<size_t>(breed)]; ++f) {
        canvas.clear(kGreen);
        drawDog(canvas, look, poseAt(f, breed));
        drawMarker(canvas, f);
        if (std::fwrite(canvas.pixels().data(), 1, canvas.pixels().size(), stdout) != canvas.pixels().size())
            return 1;
    }
    return 0;
}

// A day of the pet's life: the pose in the middle of one of its actions, outdoors or at home
// under a sky of the day, on grass or floor.
int photos(int breed) {
    constexpr int kDays = 19;
    constexpr Rgb kSkies[] = {
        {150, 200, 240}, {250, 190, 140}, {120, 160, 220}, {200, 170, 230}, {170, 220, 200}};
    constexpr Rgb kGrounds[] = {{90, 170, 80}, {200, 170, 120}, {235, 235, 245}, {160, 120, 80}};
    Canvas canvas;
    const Look& look = kLooks[breed];
    for (int day = 1; day <= kDays; ++day) {
        const SegmentRow& row = segments[static_cast<size_t>(day * 7) % segments.size()];
        const FramePair f = row.frames[static_cast<size_t>(breed)];
        canvas.clear(kSkies[day % std::size(kSkies)]);
        canvas.rect(0, 300, width, height, kGrounds[day % std::size(kGrounds)]);
        // A sun or a lamp, moving along the days.
        canvas.ellipse(60 + day * 28, 60, 28, 28, 0, {255, 230, 120});
        drawDog(canvas, look, poseAt((f.start + f.end) / 2, breed));
        if (std::fwrite(canvas.pixels().data(), 1, canvas.pixels().size(), stdout) != canvas.pixels().size())
            return 1;
    }
    return 0;
}

// A soft tone at every segment start, so the voice is heard to follow the video's seeks.
int voice(int breed, const char* out) {
    constexpr int kRate = 16000;
    const size_t count = static_cast<size_t>(std::ceil(
        frameCounts[static_cast<size_t>(breed)] * double(frameRateDenominator) / frameRateNumerator * kRate));
    std::vector<int16_t> samples(count, 0);
    const double pitch = breed == 0 ? 523.25 : 659.25;
    for (const SegmentRow& r : segments) {
        const double at =
            r.frames[static_cast<size_t>(breed)].start * double(frameRateDenominator) / frameRateNumerator;
        const size_t first = static_cast<size_t>(at * kRate);
        for (size_t i = 0; i < kRate / 5 && first + i < count; ++i) {
            const double t = double(i) / kRate;
            const double v = 0.15 * std::sin(2 * kPi * pitch * t) * std::exp(-15 * t);
            samples[first + i] =
                static_cast<int16_t>(std::clamp(samples[first + i] + v * 32767, -32767.0, 32767.0));
        }
    }
    std::ofstream file(out, std::ios::binary);
    const auto u32 = [&](uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(count * 2);
    file.write("RIFF", 4);
    u32(36 + bytes);
    file.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    file.write("data", 4);
    u32(bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return file ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int breed = argc > 2 ? std::atoi(argv[2]) : -1;
    if (breed == 0 || breed == 1) {
        if (mode == "frames" && argc == 3) return frames(breed);
        if (mode == "voice" && argc == 4) return voice(breed, argv[3]);
        if (mode == "photos" && argc == 3) return photos(breed);
    }
    std::fprintf(stderr,
                 "usage: pet-video frames BREED | pet-video voice BREED OUT.wav | pet-video photos BREED\n");
    return 2;
}
