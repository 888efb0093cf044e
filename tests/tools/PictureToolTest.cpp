#include "tests/support/TempFolder.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(PAW_SOURCE_ASSETS).parent_path();
constexpr const char* kFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

const char* kTable = R"(# a few of each kind
zaru      owl     size=128x128 look=talking
star      star    size=64x64 lit=yes
settings  button  size=96x96 fill=Sky emoji=2699
Items/Water emoji size=64x64 emoji=1F4A7
panel     window  size=200x120 band=Gold
)";

struct ToolRun {
    int code;
    std::string out;
};

// The picture tool on a table into a folder, as the build runs it; its standard output.
ToolRun makePictures(const fs::path& table, const fs::path& out, const std::string& key = "k1") {
    const std::string command = std::string(PAW_PICTURE_TOOL) + " '" + table.string() + "' '" +
                                (kSource / "scenes/common/Palette.hpp").string() + "' " + kFont + " '" +
                                out.string() + "' " + key + " 2>&1";
    ToolRun run{0, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe))
        run.out += buffer.data();
    run.code = pipe ? ::pclose(pipe) : -1;
    return run;
}

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

std::map<std::string, std::string> pictures(const fs::path& folder) {
    std::map<std::string, std::string> bytes;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".png") {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            bytes[fs::relative(entry.path(), folder).string()] = text.str();
        }
    return bytes;
}

class PictureTool : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kFont)) GTEST_SKIP() << "no emoji font (tools/install-deps installs it)";
        write(table, kTable);
    }
    TempFolder folder{"pictures"};
    fs::path table = folder.path() / "Pictures.table";
};

// Two runs on the same table make the same bytes (so cached builds stay valid); a run with nothing
// changed draws nothing.
TEST_F(PictureTool, TheSameTableGivesTheSameBytesAndASecondRunDrawsNothing) {
    ASSERT_EQ(makePictures(table, folder.path() / "a").code, 0);
    ASSERT_EQ(makePictures(table, folder.path() / "b").code, 0);
    const auto a = pictures(folder.path() / "a");
    EXPECT_EQ(a.size(), 5u);
    EXPECT_TRUE(a.contains("Items/Water.png"));
    EXPECT_EQ(a, pictures(folder.path() / "b"));
    const ToolRun again = makePictures(table, folder.path() / "a");
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.out, "");
}

// A changed row remakes that picture only, a changed tool key all of them, a removed row removes
// its picture, and a bad row fails the run without stopping the others.
TEST_F(PictureTool, OnlyWhatChangedIsDrawnAgain) {
    const fs::path out = folder.path() / "out";
    ASSERT_EQ(makePictures(table, out).code, 0);
    const auto before = pictures(out);
    std::string changed = kTable;
    changed.replace(changed.find("lit=yes"), 7, "lit=no");
    write(table, changed);
    ToolRun run = makePictures(table, out);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "made star\n");
    auto after = pictures(out);
    EXPECT_NE(after["star.png"], before.at("star.png"));
    after.erase("star.png");
    auto others = before;
    others.erase("star.png");
    EXPECT_EQ(after, others);

    run = makePictures(table, out, "k2");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5) << "a new tool draws every picture\n" << run.out;
    changed.erase(changed.find("panel"));
    write(table, changed + "broken owl size=10\n");
    run = makePictures(table, out, "k2");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.out.find("broken"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(out / "panel.png")) << "the row is gone";
    EXPECT_TRUE(fs::exists(out / "zaru.png"));
}

// Read back as cairo keeps it: premultiplied ARGB, a row after another.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y * width + x)]; }
};

Pixels readPng(const fs::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    Pixels p;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        p.width = cairo_image_surface_get_width(surface);
        p.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                p.argb.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
    }
    cairo_surface_destroy(surface);
    return p;
}

// How far a pixel is from grey: the spread of its three channels.
int colourfulness(std::uint32_t p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return std::max({r, g, b}) - std::min({r, g, b});
}

// An item the game tints is drawn in white shades, so the tint alone gives it its colour; the same
// pictogram untoned keeps its own colours. A wall pattern covers its square and tiles.
TEST_F(PictureTool, TonedPictogramsAreGreyAndPatternsTile) {
    write(table, "plain emoji size=64x64 emoji=1F9E3\n"
                 "toned emoji size=64x64 emoji=1F9E3 tone=White\n"
                 "checks pattern size=64x64 style=checks step=16\n"
                 "dots pattern size=64x64 style=dots step=16\n");
    const fs::path out = folder.path() / "out";
    const ToolRun run = makePictures(table, out);
    ASSERT_EQ(run.code, 0) << run.out;
    const auto mostColourful = [](const Pixels& p) {
        int most = 0;
        for (std::uint32_t px : p.argb)
            most = std::max(most, colourfulness(px));
        return most;
    };
    const Pixels plain = readPng(out / "plain.png"), toned = readPng(out / "toned.png");
    ASSERT_EQ(toned.argb.size(), 64u * 64u);
    EXPECT_GT(mostColourful(plain), 100) << "the scarf is red";
    EXPECT_LE(mostColourful(toned), 1);
    EXPECT_TRUE(std::ranges::any_of(toned.argb, [](std::uint32_t px) { return (px >> 24) == 255; }));
    for (const char* name : {"checks", "dots"}) {
        const Pixels p = readPng(out / (std::string(name) + ".png"));
        ASSERT_EQ(p.argb.size(), 64u * 64u) << name;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 32; ++x) {
                ASSERT_EQ(p.at(x, y) >> 24, 255u) << name << " at " << x << "," << y;
                ASSERT_EQ(p.at(x, y), p.at(x + 32, y)) << name << " does not tile at " << x << "," << y;
            }
    }
}

// The shell game's cup is drawn upturned: nothing above its base, the body widening down to the
// rim it stands on, in its fill colour.
TEST_F(PictureTool, ACupIsUpturnedWideningDownToItsRim) {
    write(table, "cup cup size=100x120 fill=Red\n");
    const fs::path out = folder.path() / "out";
    const ToolRun run = makePictures(table, out);
    ASSERT_EQ(run.code, 0) << run.out;
    const Pixels p = readPng(out / "cup.png");
    ASSERT_EQ(p.argb.size(), 100u * 120u);
    const auto opaqueWidth = [&p](int y) {
        int n = 0;
        for (int x = 0; x < p.width; ++x)
            n += (p.at(x, y) >> 24) > 128;
        return n;
    };
    EXPECT_EQ(opaqueWidth(2), 0) << "clear above the base";
    const int base = opaqueWidth(15), body = opaqueWidth(70), rim = opaqueWidth(100);
    EXPECT_GT(base, 30);
    EXPECT_GT(body, base + 15);
    EXPECT_GE(rim, body);
    const std::uint32_t middle = p.at(50, 60);
    EXPECT_GT((middle >> 16) & 0xff, ((middle >> 8) & 0xff) + 60) << "red";
}

} // namespace
} // namespace paw::test
