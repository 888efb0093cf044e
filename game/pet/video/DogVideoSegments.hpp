#pragma once

#include <array>
#include <string_view>

// The segments of the two pet videos, in frames, and where the pet stands in them. The home's video
// pet loads its fields from here, and the tool that draws the videos reads the same rows, so the
// pictures are at exactly the frames the game seeks to. Header only: the tool links nothing else.
namespace paw::petvideo {

inline constexpr std::string_view bordercolli = "bordercolli";
inline constexpr std::string_view shibainu = "shibainu";

// 24000/1001 frames per second; the game rounds the frame length as below.
inline constexpr int frameRateNumerator = 24000;
inline constexpr int frameRateDenominator = 1001;
inline constexpr int width = 640;
inline constexpr int height = 360;
inline constexpr std::array<int, 2> frameCounts{7700, 9900};

// Seconds of a breed's video.
constexpr double lengthSeconds(int breedIndex) {
    return frameCounts[static_cast<size_t>(breedIndex)] * double(frameRateDenominator) / frameRateNumerator;
}

// Where the pet's head and body are in every frame, in video pixels from the top left; the touch
// zones over the video use the same boxes.
struct Box {
    int x, y, w, h;
};
inline constexpr Box headBox{350, 70, 150, 130};
inline constexpr Box bodyBox{190, 150, 240, 150};
// The idle breathing: the body rises and falls this many pixels, one cycle in about this many
// frames (whole cycles over the loop); the head moves half as much. The apparel follows it.
inline constexpr double idleBob = 3;
inline constexpr double idleBobFrames = 60;
inline constexpr double headFollowsBody = 0.5;

struct FramePair {
    int start;
    int end;
};

enum class SegmentId {
    mainloop,
    welcome,
    sit,
    touchead,
    touchpoke,
    touchbozanje,
    touchbozanjeloop,
    touchbozanjenazaj,
    sleepPause,
    snack,
    showersponge,
    showerspongeloop,
    showerwater,
    showerstrese,
    tooth,
    toothloop,
    toothnazaj,
    toothnazajPrekin,
    Flea,
    Flealoop,
    FleaEnd,
    paw,
    roll,
    voice,
    stand,
    wait,
    waitPrekin,
    water,
    food,
    bone,
    cattoy,
    willyoubuy,
    gardenDefault,
    correct,
    wrong,
    cupcenter,
    cupleft,
    cupright,
    mix1,
    mix2,
    mixtodefault,
};

struct SegmentRow {
    SegmentId id;
    std::string_view name;           // for logs and test messages
    std::array<FramePair, 2> frames; // first breed, second breed
};

inline constexpr std::array<SegmentRow, 41> segments{{
    {SegmentId::mainloop, "main loop", {{{6, 626}, {11, 901}}}},
    {SegmentId::welcome, "welcome", {{{940, 1073}, {1555, 1686}}}},
    {SegmentId::sit, "sit", {{{703, 923}, {1257, 1457}}}},
    {SegmentId::touchead, "touch head", {{{1285, 1311}, {918, 943}}}},
    {SegmentId::touchpoke, "poke body", {{{1324, 1347}, {965, 989}}}},
    {SegmentId::touchbozanje, "petting in", {{{1352, 1372}, {1024, 1074}}}},
    {SegmentId::touchbozanjeloop, "petting loop", {{{1373, 1453}, {1074, 1197}}}},
    {SegmentId::touchbozanjenazaj, "petting out", {{{1453, 1490}, {1197, 1247}}}},
    {SegmentId::sleepPause, "sleep pose", {{{1368, 1368}, {1074, 1074}}}},
    {SegmentId::snack, "snack", {{{1079, 1267}, {4664, 5035}}}},
    {SegmentId::showersponge, "sponge in", {{{1503, 1520}, {8955, 8961}}}},
    {SegmentId::showerspongeloop, "sponge loop", {{{1520, 1661}, {8970, 9501}}}},
    {SegmentId::showerwater, "water loop", {{{1715, 1815}, {8970, 9501}}}},
    {SegmentId::showerstrese, "shake off", {{{1846, 1860}, {9499, 9513}}}},
    {SegmentId::tooth, "teeth in", {{{1867, 1936}, {3987, 4090}}}},
    {SegmentId::toothloop, "teeth loop", {{{1936, 2273}, {4090, 4548}}}},
    {SegmentId::toothnazaj, "teeth done", {{{2273, 2387}, {4552, 4588}}}},
    {SegmentId::toothnazajPrekin, "teeth broken off", {{{7440, 7502}, {4552, 4588}}}},
    {SegmentId::Flea, "fleas in", {{{2413, 2433}, {9537, 9543}}}},
    {SegmentId::Flealoop, "fleas loop", {{{2433, 2638}, {9543, 9765}}}},
    {SegmentId::FleaEnd, "fleas done", {{{2642, 2650}, {9783, 9791}}}},
    {SegmentId::paw, "give paw", {{{2695, 2836}, {3231, 3421}}}},
    {SegmentId::roll, "roll over", {{{2850, 2907}, {5082, 5700}}}},
    {SegmentId::voice, "speak", {{{2925, 2970}, {5082, 5700}}}},
    {SegmentId::stand, "stand up", {{{2983, 3074}, {1698, 1765}}}},
    {SegmentId::wait, "wait loop", {{{3074, 3369}, {1765, 1903}}}},
    {SegmentId::waitPrekin, "stop waiting", {{{7535, 7608}, {3895, 3961}}}},
    {SegmentId::water, "drink", {{{3369, 3844}, {2037, 2657}}}},
    {SegmentId::food, "eat", {{{3913, 4316}, {2696, 3176}}}},
    {SegmentId::bone, "bone", {{{5030, 6376}, {5763, 7177}}}},
    {SegmentId::cattoy, "cat toy", {{{6401, 6976}, {8049, 8921}}}},
    {SegmentId::willyoubuy, "begging", {{{6998, 7396}, {3547, 3884}}}},
    {SegmentId::gardenDefault, "garden loop", {{{4388, 4529}, {7253, 7375}}}},
    {SegmentId::correct, "correct", {{{4929, 4990}, {7622, 7669}}}},
    {SegmentId::wrong, "wrong", {{{4855, 4923}, {7510, 7617}}}},
    {SegmentId::cupcenter, "cup centre", {{{4531, 4583}, {7855, 7914}}}},
    {SegmentId::cupleft, "cup left", {{{4603, 4658}, {7749, 7818}}}},
    {SegmentId::cupright, "cup right", {{{4666, 4730}, {7674, 7727}}}},
    {SegmentId::mix1, "mix 1", {{{4737, 4758}, {7407, 7411}}}},
    {SegmentId::mix2, "mix 2", {{{4758, 4809}, {7411, 7491}}}},
    {SegmentId::mixtodefault, "mix to idle", {{{4843, 4854}, {7492, 7499}}}},
}};

constexpr bool rowsInIdOrder() {
    for (size_t i = 0; i < segments.size(); ++i)
        if (static_cast<size_t>(segments[i].id) != i) return false;
    return true;
}
static_assert(rowsInIdOrder(), "row(id) indexes the table by its id");

constexpr const SegmentRow& row(SegmentId id) {
    return segments[static_cast<size_t>(id)];
}

// 0 for the first breed, 1 for the second.
constexpr FramePair frames(SegmentId id, int breedIndex) {
    return row(id).frames[static_cast<size_t>(breedIndex)];
}

// The frame marker: a strip of square blocks along the bottom edge, most significant bit first,
// that tests decode from the pixels. Both shades are key green, so the home never shows it.
inline constexpr int markerBits = 14;
inline constexpr int markerBlock = 16;
inline constexpr int markerY = height - markerBlock;
inline constexpr int markerOnGreen = 255;
inline constexpr int markerOffGreen = 150;

} // namespace paw::petvideo
