// Draws the pet videos' frames from the game's segment tables: a cartoon dog on plain green, each
// segment's action as a pose that starts and ends on the idle pose, and a strip of blocks in two
// shades of the key green with the frame number (tests read it back; the home's key hides it).
// Writes raw frames to stdout (tools/make-pet-videos encodes them), the voice track as a WAV
// file, the nineteen memory photos as raw frames (tools/make-memory-photos titles them and
// writes them as JPEG), or the intro's frames (tools/make-intro).
//
//   pet-video frames BREED            (BREED: 0 for the first breed, 1 for the second)
//   pet-video voice BREED OUT.wav
//   pet-video photos BREED
//   pet-video intro FRAMES
//
// Raw frames are 640x360 in ffmpeg's bgr0 layout (cairo's RGB24 on a little-endian machine).

#include "game/pet/video/DogVideoSegments.hpp"
#include "tools/petvideo/DogDrawing.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace paw::petvideo;

constexpr double kPi = 3.14159265358979323846;

// One frame's picture, written out after each drawing.
class Canvas {
public:
    Canvas()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), cr_(cairo_create(surface_)) {}
    ~Canvas() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    void clear(double r, double g, double b) {
        cairo_set_source_rgb(cr_, r, g, b);
        cairo_paint(cr_);
    }
    bool write() {
        if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "pet-video: %s\n", cairo_status_to_string(cairo_status(cr_)));
            return false;
        }
        cairo_surface_flush(surface_);
        const auto* data = cairo_image_surface_get_data(surface_);
        const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(surface_)) * height;
        return std::fwrite(data, 1, bytes, stdout) == bytes;
    }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void drawMarker(cairo_t* cr, int frame) {
    const int x0 = (width - markerBits * markerBlock) / 2;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int bit = 0; bit < markerBits; ++bit) {
        const bool on = (frame >> (markerBits - 1 - bit)) & 1;
        cairo_set_source_rgb(cr, 0, (on ? markerOnGreen : markerOffGreen) / 255.0, 0);
        cairo_rectangle(cr, x0 + bit * markerBlock, markerY, markerBlock, markerBlock);
        cairo_fill(cr);
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

int frames(int breed) {
    Canvas canvas;
    const Look& look = lookOf(breed);
    for (int f = 0; f < frameCounts[static_cast<size_t>(breed)]; ++f) {
        canvas.clear(0, 1, 0);
        drawDog(canvas.cr(), look, poseAt(f, breed));
        drawMarker(canvas.cr(), f);
        if (!canvas.write()) return 1;
    }
    return 0;
}

// A sky over grass or a floor, and a sun or a lamp at `sunX`.
void scenery(cairo_t* cr, double sky[3], double ground[3], double sunX) {
    cairo_pattern_t* air = cairo_pattern_create_linear(0, 0, 0, 300);
    cairo_pattern_add_color_stop_rgb(air, 0, sky[0] * 0.8, sky[1] * 0.85, sky[2]);
    cairo_pattern_add_color_stop_rgb(air, 1, std::min(1.0, sky[0] * 1.15), std::min(1.0, sky[1] * 1.1),
                                     sky[2]);
    cairo_set_source(cr, air);
    cairo_paint(cr);
    cairo_pattern_destroy(air);
    cairo_rectangle(cr, 0, 300, width, height - 300);
    cairo_set_source_rgb(cr, ground[0], ground[1], ground[2]);
    cairo_fill(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(sunX, 60, 10, sunX, 60, 60);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.92, 0.5, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 0.9, 0.45, 1);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.45, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, sunX, 60, 60, 0, 2 * kPi);
    cairo_fill(cr);
}

// A day of the pet's life: the pose in the middle of one of its actions, outdoors or at home
// under a sky of the day, on grass or floor.
int photos(int breed) {
    constexpr int kDays = 19;
    double skies[][3] = {{0.59, 0.78, 0.94}, {0.98, 0.75, 0.55}, {0.47, 0.63, 0.86}, {0.78, 0.67, 0.9},
                         {0.67, 0.86, 0.78}};
    double grounds[][3] = {{0.42, 0.68, 0.33}, {0.78, 0.67, 0.47}, {0.92, 0.92, 0.96}, {0.63, 0.47, 0.31}};
    Canvas canvas;
    const Look& look = lookOf(breed);
    for (int day = 1; day <= kDays; ++day) {
        const SegmentRow& row = segments[static_cast<size_t>(day * 7) % segments.size()];
        const FramePair f = row.frames[static_cast<size_t>(breed)];
        scenery(canvas.cr(), skies[day % std::size(skies)], grounds[day % std::size(grounds)], 60 + day * 28);
        drawDog(canvas.cr(), look, poseAt((f.start + f.end) / 2, breed));
        if (!canvas.write()) return 1;
    }
    return 0;
}

// The intro: the first breed bounding in its welcome under a morning sky, the title above it
// (Zaru flies in over it; tools/make-intro lays the guide and the sound on).
int intro(int count) {
    double sky[3] = {0.55, 0.75, 0.95};
    double grass[3] = {0.42, 0.7, 0.35};
    const FramePair welcome = paw::petvideo::frames(SegmentId::welcome, 0);
    Canvas canvas;
    cairo_t* cr = canvas.cr();
    for (int f = 0; f < count; ++f) {
        const double t = double(f) / count;
        scenery(cr, sky, grass, 80 + 40 * t);
        // The dog bounds in from the left, then greets again and again.
        const double enter = std::min(1.0, f / 48.0);
        cairo_save(cr);
        cairo_translate(cr, -420 * (1 - enter) * (1 - enter) - 60, 0);
        const int span = welcome.end - welcome.start;
        drawDog(cr, lookOf(0), poseAt(welcome.start + f % span, 0));
        cairo_restore(cr);
        const double rise = std::clamp((f - 24) / 24.0, 0.0, 1.0);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 64);
        cairo_text_extents_t box;
        cairo_text_extents(cr, "Pawville", &box);
        const double x = (width - box.width) / 2 - box.x_bearing, y = 40 + 50 * rise;
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, "Pawville");
        cairo_set_source_rgba(cr, 1, 0.85, 0.3, rise);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.35, 0.18, 0.08, rise);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (!canvas.write()) return 1;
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
    const int arg = argc > 2 ? std::atoi(argv[2]) : -1;
    if (arg == 0 || arg == 1) {
        if (mode == "frames" && argc == 3) return frames(arg);
        if (mode == "voice" && argc == 4) return voice(arg, argv[3]);
        if (mode == "photos" && argc == 3) return photos(arg);
    }
    if (mode == "intro" && argc == 3 && arg > 0) return intro(arg);
    std::fprintf(stderr, "usage: pet-video frames BREED | pet-video voice BREED OUT.wav | pet-video photos BREED"
                         " | pet-video intro FRAMES\n");
    return 2;
}
