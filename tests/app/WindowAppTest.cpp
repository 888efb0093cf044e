/*
 * Plays the windowed program from its command line and judges it by its exit code, its two output
 * streams and the files it leaves. One test takes the display away and expects a refusal. The
 * others need a display, skip themselves without one and switch to software rendering before the
 * run. Between them they read the picture's size from the PNG header and the game's state from the
 * dump on standard output. Each run gets a temporary folder of its own, so no save carries over.
 */
#include "app/App.hpp"
#include "tests/app/RunApp.hpp"

#include "tests/platform/window/SoftwareRendering.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace paw::app {
namespace {

using test::Outcome;
using test::run;

// The environment of a machine without a display, for the life of the object: SDL may only try X11,
// and finds no X server to talk to.
class WithoutDisplay {
public:
    WithoutDisplay() {
        // The values are copied before the first change, since setenv and unsetenv may invalidate
        // what getenv returned. An unset variable stays nullopt, distinct from one set to an empty
        // string.
        for (size_t i = 0; i < kNames.size(); ++i)
            if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    // Variables that were unset are unset again rather than set to "", so later tests in this
    // process find the environment as it was.
    ~WithoutDisplay() {
        for (size_t i = 0; i < kNames.size(); ++i)
            saved_[i] ? ::setenv(kNames[i], saved_[i]->c_str(), 1) : ::unsetenv(kNames[i]);
    }

private:
    // Slot i of `saved_` belongs to name i here, so both arrays must keep the same length.
    static constexpr std::array<const char*, 3> kNames{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::array<std::optional<std::string>, 3> saved_;
};

// Either variable is enough, but one set to an empty string counts as no display.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

TEST(WindowAppTest, WithoutADisplayOneLineNamesTheHeadlessRunAndNoSaveOpens) {
    test::TempFolder temp;
    const std::string data = (temp.path() / "data").string();
    WithoutDisplay noDisplay;
    Outcome o = run({"--data-dir", data, "--seconds", "1", "--log-level", "off"});
    EXPECT_EQ(o.code, 1);
    // Position 0 means that nothing, not even a log line, comes before the message.
    EXPECT_EQ(o.err.find("pawville: no display found"), 0u) << o.err;
    EXPECT_NE(o.err.find("run headless with: pawville --headless\n"), std::string::npos) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    // The folder itself must be missing: the run has to give up before it creates anything there.
    EXPECT_FALSE(std::filesystem::exists(data));
}

// Width and height from a PNG's header chunk, or nullopt when the file is no PNG.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just past the two sizes: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    std::array<unsigned char, 24> head{};
    // A file that is missing or shorter than 24 bytes ends here as well.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
    // PNG stores numbers with the highest byte first: 720 is 00 00 02 D0, so 2 << 8 | 0xD0 = 512 +
    // 208.
    auto big = [&](size_t at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return std::pair{big(16), big(20)};
}

TEST(WindowAppTest, AScreenshotRunPlaysTheGameThenWritesTheLastFrameAndSaves) {
    if (!hasDisplay()) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    test::useSoftwareRendering();
    test::TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", shot = temp.path() / "shot.png";
    Outcome o = run({"--data-dir", data.string(), "--screenshot", shot.string(), "--seconds", "0.5",
                     "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    // 1280x720 is the size without --window-size. A nullopt from pngSize equals no pair, so a
    // missing picture fails here too.
    EXPECT_EQ(pngSize(shot), (std::pair{1280, 720}));
    EXPECT_TRUE(std::filesystem::exists(data / "save.db"));
    EXPECT_EQ(nlohmann::json::parse(o.out)["scene"], "SplashyFirstAsyncB") << "the headless run's game";
}

TEST(WindowAppTest, TheWindowTakesTheAskedSizeAndTheDumpItsScreen) {
    if (!hasDisplay()) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    test::useSoftwareRendering();
    // One shape is 4:3 and the other 20:9, so both a narrow and a wide screen are tried.
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        test::TempFolder temp;
        const std::filesystem::path shot = temp.path() / "shot.png";
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        Outcome o = run({"--data-dir", (temp.path() / "data").string(), "--screenshot", shot.string(),
                         "--window-size", size, "--seconds", "0.2", "--dump-state", "--log-level", "off"});
        ASSERT_EQ(o.code, 0) << o.err;
        EXPECT_EQ(pngSize(shot), (std::pair{width, height})) << size;
        EXPECT_EQ(nlohmann::json::parse(o.out)["screen"], nlohmann::json::array({width, height})) << size;
    }
}

TEST(WindowAppTest, TheWindowPlaysInTheDesktopsLanguage) {
    if (!hasDisplay()) GTEST_SKIP() << "no display: run under xvfb-run for the window tests";
    test::useSoftwareRendering();
    test::ScopedEnv lang("LANG", "de_DE.UTF-8");
    test::TempFolder temp;
    const std::filesystem::path data = temp.path() / "data", shot = temp.path() / "shot.png";
    // Long enough for the first-run gate to ask its question.
    Outcome o = run({"--data-dir", data.string(), "--screenshot", shot.string(), "--seconds", "12",
                     "--dump-state", "--log-level", "off"});
    ASSERT_EQ(o.code, 0) << o.err;
    // This searches the raw text, not parsed JSON, so it relies on one space after the colon and
    // on the umlaut being written unescaped.
    EXPECT_NE(o.out.find("\"text\": \"Wähle dein Alter!\""), std::string::npos) << o.out;
}

} // namespace
} // namespace paw::app
