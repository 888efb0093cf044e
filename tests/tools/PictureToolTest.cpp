#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

} // namespace
} // namespace paw::test
