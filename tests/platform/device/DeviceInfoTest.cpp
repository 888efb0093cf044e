/*
 * Checks what the desktop and headless device services make of their input: the language from
 * locale variables, reachability from a flag, and which links, files and texts are passed on.
 * HeadlessDeviceInfo records what it was asked to open or share, so the tests read its lists. The
 * desktop service is checked through plain return values, such as the argument list for the
 * opener. A refused link or file shows as a false result, an empty list and a line in the log.
 */
#include "platform/device/DesktopDeviceInfo.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"

#include "engine/objects/World.hpp"
#include "tests/support/CapturedLog.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace paw::platform {
namespace {

TEST(DesktopDeviceInfoTest, LanguageComesFromTheLocaleVariablesInOrder) {
    // LC_ALL goes before LC_MESSAGES, and that before LANG. The value is cut at '_', '.' or '@'
    // and put in lower case, so "NL_nl.UTF-8" gives "nl". "C" and "POSIX" mean English and end the
    // search: with LC_ALL at "POSIX" the German LANG is not looked at.
    const struct {
        std::map<std::string, std::string> env;
        const char* language;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "it"},
        {{{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "es"}, // an empty variable counts as unset
        {{{"LANG", "pt_BR"}}, "pt"},
        {{{"LANG", "ja"}}, "ja"},
        {{{"LANG", "sr@latin"}}, "sr"},
        {{{"LANG", "NL_nl.UTF-8"}}, "nl"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        // Answers like getenv, with nullptr for an unset variable. The pointer stays valid because
        // the case's map outlives the call.
        auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string shown;
        for (const auto& [k, v] : c.env)
            shown += k + "=" + v + " ";
        EXPECT_EQ(DesktopDeviceInfo::languageFromEnvironment(lookup), c.language) << shown;
    }
}

TEST(DesktopDeviceInfoTest, OfflineFlagDecidesReachability) {
    EXPECT_EQ(DesktopDeviceInfo(false).internetReachability(), InternetReachability::ViaLocalArea);
    EXPECT_EQ(DesktopDeviceInfo(true).internetReachability(), InternetReachability::NotReachable);
}

TEST(DesktopDeviceInfoTest, TheLinkIsOneArgumentOfTheOpener) {
    // Full of characters a shell would act on. It must come back unchanged as a single argument,
    // not split at its space.
    const std::string url = "https://example.org/a;rm -rf ~&b=$(id)|`id`'\"><*?";
    EXPECT_EQ(DesktopDeviceInfo::openerArguments(url), (std::vector<std::string>{"xdg-open", url}));
}

TEST(HeadlessDeviceInfoTest, OnlyHttpAndHttpsLinksAreOpened) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/shop?item=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"httpsx://example.org", false},
        {"https:example.org", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {" https://example.org", false},
        {"https://example.org/\nsecond line", false},
        {"https://exa mple.org", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // A new service and log for each case, so the list and the log hold nothing from the case
        // before.
        HeadlessDeviceInfo info;
        test::CapturedLog log;
        EXPECT_EQ(info.openLink(c.url), c.opened) << c.url;
        EXPECT_EQ(info.openedLinks(), c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << c.url;
        EXPECT_EQ(log.contains("DeviceInfo.openLink: refused"), !c.opened) << c.url;
    }
}

TEST(HeadlessDeviceInfoTest, OnlyAnExistingFileGivenByItsFullPathIsShared) {
    test::TempFolder folder;
    const std::filesystem::path picture = folder.path() / "Pawville Dipl;$(id).png";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is shared.
    std::ofstream(picture) << "png";
    // The folder exists but is not a file, and the last two cases are not full paths.
    const struct {
        std::filesystem::path file;
        bool shared;
    } cases[] = {
        {picture, true},
        {folder.path() / "missing.png", false},
        {folder.path(), false},
        {"PawvilleDipl.png", false},
        {"", false},
    };
    for (const auto& c : cases) {
        HeadlessDeviceInfo info;
        test::CapturedLog log;
        EXPECT_EQ(info.shareFile(c.file), c.shared) << c.file;
        EXPECT_EQ(info.sharedFiles(), c.shared ? std::vector<std::filesystem::path>{c.file}
                                               : std::vector<std::filesystem::path>{})
            << c.file;
        EXPECT_EQ(log.contains("DeviceInfo.shareFile: refused"), !c.shared) << c.file;
    }
    EXPECT_EQ(DesktopDeviceInfo::openerArguments(picture.string()),
              (std::vector<std::string>{"xdg-open", picture.string()}))
        << "the path is one argument of the opener";
}

TEST(HeadlessDeviceInfoTest, ASharedTextIsRecordedAsTypedWithoutControlCharacters) {
    // A tab becomes a space and a line break in the text stays; other control characters are
    // dropped, so "x\ry\x7fz\x01" gives "xyz". Of an escape sequence only the escape character
    // goes, which leaves "[31m". The title with a zero byte needs its length of 11 spelled out, as
    // the literal would otherwise end after "Ti".
    const struct {
        std::string_view title, text;
        SharedText recorded;
    } cases[] = {
        {"Lets play",
         "Add Zo\u00eb & <b>Max</b>:\nhttps://paw.example/i?a=1",
         {"Lets play", "Add Zo\u00eb & <b>Max</b>:\nhttps://paw.example/i?a=1"}},
        {"A\tB", "one\ttwo", {"A B", "one two"}},
        {std::string_view("Ti\0tle\x1b[31m", 11), "x\ry\x7fz\x01", {"Title[31m", "xyz"}},
        {"", "", {"", ""}},
    };
    for (const auto& c : cases) {
        HeadlessDeviceInfo info;
        info.shareText(c.title, c.text);
        EXPECT_EQ(info.sharedTexts(), std::vector<SharedText>{c.recorded}) << c.text;
        EXPECT_TRUE(info.sharedFiles().empty());
    }
}

TEST(DesktopDeviceInfoTest, TheNewestSharedTextWaitsForTheWindowUntilClosed) {
    DesktopDeviceInfo info(true);
    EXPECT_FALSE(info.offeredText());
    info.shareText("First", "one");
    // Replaces the first offer instead of queueing behind it, and loses its control character like
    // a recorded text.
    info.shareText("Second", "two\x07");
    ASSERT_TRUE(info.offeredText());
    EXPECT_EQ(*info.offeredText(), (SharedText{"Second", "two"}));
    info.closeOfferedText();
    EXPECT_FALSE(info.offeredText());
}

// Counts the calls instead of setting a flag, so a quit delivered twice would show.
struct QuitProbe : engine::Component {
    int quits = 0;
    void onApplicationQuit() override { ++quits; }
};

TEST(HeadlessDeviceInfoTest, QuitEndsTheRunningWorld) {
    engine::World world;
    auto& probe = world.createObject("Probe").addComponent<QuitProbe>();
    world.tick(1.0f / 60);
    HeadlessDeviceInfo info;
    // quit() is not handed a world, so it has to reach the running one itself. The component must
    // have been told by the time it returns, as no further tick follows.
    info.quit();
    EXPECT_TRUE(world.quitRequested());
    EXPECT_EQ(probe.quits, 1);
}

} // namespace
} // namespace paw::platform
