/*
 * Plays one look in the window on its own copy of a played folder and judges the exit code, the
 * last state dump and the screenshot through googletest. The copy leaves `played` as it was, so
 * several looks can start from it.
 */
#include "tests/support/WindowLook.hpp"

#include "tests/app/RunApp.hpp"
#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/support/LayoutFindings.hpp"
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

namespace paw::test {

namespace fs = std::filesystem;

std::vector<nlohmann::ordered_json> lookInWindow(const fs::path& temp, const fs::path& played,
                                                 const WindowLook& look) {
    SCOPED_TRACE(look.name);
    const fs::path data = temp / look.name, shot = temp / (look.name + ".png");
    // Look names must differ within one `temp`: without an overwrite option fs::copy throws on a
    // file that already exists.
    fs::copy(played, data, fs::copy_options::recursive);
    const Outcome o = run(windowLookAt(data, look.script, look.at, shot));
    EXPECT_EQ(o.code, 0) << o.err;
    auto dumps = dumpsIn(o.out);
    EXPECT_FALSE(dumps.empty());
    // EXPECT only records a failure, and ASSERT cannot stand in a function that returns a value,
    // so this return is what keeps back() off an empty list.
    if (o.code != 0 || dumps.empty()) return {};
    const auto& dump = dumps.back();
    EXPECT_EQ(dump["labelledPanels"], nlohmann::json::array());
    if (look.layout) {
        EXPECT_EQ(layoutFindings(dump), "");
    }
    for (const char* name : look.shows)
        EXPECT_TRUE(shownInDump(dump["objects"], name)) << name;
    EXPECT_GT(fs::file_size(shot), 10'000u) << "a drawn frame";
    return dumps;
}

} // namespace paw::test
