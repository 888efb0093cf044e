/*
 * Drives the reminder schedule with made-up clock values: reminders are sent with a due time, tick
 * is told what time it is, and the tests then look at what is scheduled, shown and displayed.
 * Nothing waits on a real clock, so a due time matters only in relation to the ticks that follow
 * it. The schedule lives in the save database handed to the notification object, which therefore
 * has to outlive it. Most of the checks use the headless variant; the desktop one is run against a
 * session bus that cannot be reached.
 */
#include "tests/support/CapturedLog.hpp"
#include "tests/support/TempFolder.hpp"

#include "platform/notifications/DesktopNotifications.hpp"
#include "platform/notifications/HeadlessNotifications.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "tests/support/ScopedEnv.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paw::test {
namespace {

using platform::LocalNotifications;

// The fields are filled by position, so this list must keep the order of the struct's members. The
// tests vary just the due time and the title.
LocalNotifications::Notification at(std::int64_t ms, std::string title) {
    return {"Paw Ville", std::move(title), "text", ms, "icon_large", true, "discipline", true};
}

TEST(LocalNotifications, TheScheduleOutlastsTheRunAndEachFallsDueOnce) {
    TempFolder folder;
    {
        auto db = platform::SaveDatabase::open(folder.path());
        platform::HeadlessNotifications n(*db);
        n.registerChannel({"Paw Ville", "Quibbo", "Paw Ville by Quibbo"});
        EXPECT_NE(n.send(at(2000, "later")), 0);
        // Sent second but due first, so finding it at the front after the reopen proves the order
        // goes by due time, not by sending.
        EXPECT_NE(n.send(at(1000, "sooner")), 0);
    }
    auto db = platform::SaveDatabase::open(folder.path());
    platform::HeadlessNotifications n(*db);
    ASSERT_EQ(n.scheduled().size(), 2u);
    EXPECT_EQ(n.scheduled().front().notification.title, "sooner");
    EXPECT_EQ(n.channel("Paw Ville")->description, "Paw Ville by Quibbo");

    // One millisecond before the first due time of 1000 nothing may show. The tick at 1500 shows
    // "sooner", and the one at 1600 must not show it again.
    n.tick(999);
    EXPECT_TRUE(n.shown().empty());
    n.tick(1500);
    n.tick(1600);
    ASSERT_EQ(n.shown().size(), 1u);
    EXPECT_EQ(n.shown().front().notification.title, "sooner");
    EXPECT_EQ(n.displayed().size(), 1u);
    EXPECT_EQ(n.scheduled().size(), 1u);
}

TEST(LocalNotifications, CancellingTakesTheDisplayedTheScheduledOrBoth) {
    auto db = platform::SaveDatabase::openInMemory();
    platform::HeadlessNotifications n(*db);
    n.send(at(1000, "shown"));
    n.send(at(5000, "waiting"));
    n.tick(2000);
    n.cancelAllDisplayed();
    EXPECT_TRUE(n.displayed().empty());
    EXPECT_EQ(n.scheduled().size(), 1u);
    n.tick(2000);
    // This due time is already behind the last tick of 2000. It is still accepted, and the next
    // tick shows it.
    n.send(at(1000, "shown"));
    n.tick(2000);
    n.cancelAllScheduled();
    EXPECT_TRUE(n.scheduled().empty());
    EXPECT_EQ(n.displayed().size(), 1u);
    // With one reminder displayed and one waiting, the empty list after cancelAll proves that both
    // kinds went.
    n.send(at(9000, "again"));
    n.cancelAll();
    EXPECT_TRUE(n.entries().empty());
    n.deleteChannel("Paw Ville");
    EXPECT_FALSE(n.channel("Paw Ville"));
}

// Without a notification daemon (no session bus here) the desktop says so in the log and the
// reminder still counts as fallen due.
TEST(LocalNotifications, TheDesktopWithoutANotificationServiceLogsAndGoesOn) {
    // Set before the notification object is built, so that no connection can be made to a real bus
    // on the machine running the test.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    auto db = platform::SaveDatabase::openInMemory();
    CapturedLog log;
    platform::DesktopNotifications n(*db, PAW_SOURCE_ASSETS);
    n.send(at(1000, "Morning routine!"));
    n.tick(2000);
    EXPECT_TRUE(log.contains("could not be shown") || log.contains("could not be reached")) << log.text();
    EXPECT_TRUE(n.scheduled().empty());
}

// A start at 07:59: last evening's routine fell due while the game was closed and is dropped as
// the phone would have shown it then; what fell due within the grace is shown now.
TEST(LocalNotifications, OnlyRemindersWithinTheGraceOfTheirTimeAreShown) {
    constexpr std::int64_t minute = 60 * 1000;
    constexpr std::int64_t morning = 1768550340000; // 2026-01-16 07:59 UTC
    constexpr std::int64_t grace = LocalNotifications::showGraceMilliseconds;
    auto db = platform::SaveDatabase::openInMemory();
    platform::HeadlessNotifications n(*db);
    // Twelve hours before 07:59 is 19:59 the evening before, well outside the grace.
    n.send(at(morning - 12 * 60 * minute, "Evening routine!"));
    // These two pin the boundary: a reminder exactly as old as the grace is still shown, one a
    // single millisecond older is dropped.
    n.send(at(morning - grace - 1, "just too old"));
    n.send(at(morning - grace, "at the grace's end"));
    n.send(at(morning - minute, "Morning routine!"));
    n.send(at(morning + minute, "later"));
    CapturedLog log;
    n.tick(morning);
    std::vector<std::string> shown;
    for (const auto& e : n.shown())
        shown.push_back(e.notification.title);
    EXPECT_EQ(shown, (std::vector<std::string>{"at the grace's end", "Morning routine!"}));
    EXPECT_TRUE(log.contains("fell due while the game was closed")) << log.text();
    ASSERT_EQ(n.scheduled().size(), 1u) << "the old ones are done with, not kept for later";
    EXPECT_EQ(n.scheduled().front().notification.title, "later");
    // By now "later" is one minute overdue, which is inside the grace, so it is shown and comes
    // last in the list.
    n.tick(morning + 2 * minute);
    EXPECT_EQ(n.shown().back().notification.title, "later");
}

} // namespace
} // namespace paw::test
