// Every clip name the game plays has a sound in the packaged assets (the placeholder-sound tool
// makes one for each name it finds in the clip-name header).
#include "game/core/effects/ClipNames.hpp"
#include "platform/audio/AudioClipLibrary.hpp"
#include "tests/support/CapturedLog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace paw::test {
namespace {

namespace fs = std::filesystem;

// The names as the header spells them, read from its source so that a new name is checked too.
std::vector<std::string> namesInClipHeader() {
    const fs::path source = fs::path(PAW_SOURCE_ASSETS).parent_path() / "game";
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.path().filename() != "ClipNames.hpp") continue;
        std::ifstream in(entry.path());
        const std::regex constant(R"re(std::string_view\s+\w+\s*=\s*"([^"]*)")re");
        for (std::string line; std::getline(in, line);)
            if (std::smatch m; std::regex_search(line, m, constant)) names.push_back(m[1]);
    }
    return names;
}

TEST(ClipNames, EveryNameResolvesToASoundInTheAssets) {
    const auto names = namesInClipHeader();
    ASSERT_GE(names.size(), 40u);
    EXPECT_NE(std::find(names.begin(), names.end(), sfx::click), names.end());
    CapturedLog log;
    platform::AudioClipLibrary library(PAW_SOURCE_ASSETS);
    for (const std::string& name : names)
        EXPECT_NE(library.get(name), nullptr) << name;
    EXPECT_EQ(log.text(), "");
}

} // namespace
} // namespace paw::test
