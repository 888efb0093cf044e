/*
 * Keeps channels and the notification schedule in two tables of the save database. A sent
 * notification is a row with displayed at 0; tick offers the due ones to the backend and sets the
 * flag to 1, and the cancel calls delete rows by that flag. Nothing is cached in memory, so every
 * list is a fresh query and a new run carries on with the same schedule.
 */
#include "platform/notifications/LocalNotifications.hpp"

#include "platform/save/SaveDatabase.hpp"

#include <spdlog/spdlog.h>

#include <string>

namespace paw::platform {

namespace {
// Runs at each start and leaves existing tables alone. AUTOINCREMENT never hands out a deleted
// row's id again, so an id a backend still holds cannot come to mean another notification.
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS notification_channels ("
    " id TEXT PRIMARY KEY, name TEXT, description TEXT, importance INTEGER, vibration INTEGER,"
    " lock_screen INTEGER, lights INTEGER, badge INTEGER, bypass_dnd INTEGER);"
    "CREATE TABLE IF NOT EXISTS notifications ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT, title TEXT, body TEXT, fire_at INTEGER,"
    " large_icon TEXT, cancel_on_tap INTEGER, grp TEXT, group_summary INTEGER, displayed INTEGER DEFAULT 0);";
// The order of these columns is fixed by the column numbers read in select; change both together.
// The trailing space lets a WHERE clause follow directly.
constexpr std::string_view kColumns =
    "SELECT id, channel, title, body, fire_at, large_icon, cancel_on_tap, grp, group_summary, displayed "
    "FROM notifications ";
} // namespace

LocalNotifications::LocalNotifications(SaveDatabase& database) : database_(database) {
    if (!database_.exec(kSchema))
        spdlog::error("LocalNotifications: the schedule's tables could not be made: {}",
                      database_.lastError());
}

void LocalNotifications::registerChannel(const Channel& c) {
    // Registering an id again replaces its whole row. The values go in by position, so their order
    // must match the table's columns.
    database_
        .query("INSERT OR REPLACE INTO notification_channels VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
        .bind(1, c.id)
        .bind(2, c.name)
        .bind(3, c.description)
        .bind(4, std::int64_t{c.importance})
        .bind(5, std::int64_t{c.vibration})
        .bind(6, static_cast<std::int64_t>(c.lockScreen))
        .bind(7, std::int64_t{c.lights})
        .bind(8, std::int64_t{c.badge})
        .bind(9, std::int64_t{c.bypassDoNotDisturb})
        .run();
}

void LocalNotifications::deleteChannel(std::string_view id) {
    database_.query("DELETE FROM notification_channels WHERE id = ?1").bind(1, id).run();
}

std::optional<LocalNotifications::Channel> LocalNotifications::channel(std::string_view id) const {
    auto q =
        database_.query("SELECT id, name, description, importance, vibration, lock_screen, lights, badge, "
                        "bypass_dnd FROM notification_channels WHERE id = ?1");
    q.bind(1, id);
    if (!q.next()) return std::nullopt;
    // Filled by position, in the order of Channel's members. The lock screen visibility is stored
    // as the enum's number, so reordering that enum would change the meaning of saved rows.
    return Channel{std::string(q.columnText(0)), std::string(q.columnText(1)),
                   std::string(q.columnText(2)), static_cast<int>(q.columnInt64(3)),
                   q.columnInt64(4) != 0,        static_cast<Visibility>(q.columnInt64(5)),
                   q.columnInt64(6) != 0,        q.columnInt64(7) != 0,
                   q.columnInt64(8) != 0};
}

std::int64_t LocalNotifications::send(const Notification& n) {
    // The displayed column is left out, so its default of 0 marks the row as waiting.
    auto q = database_.query(
        "INSERT INTO notifications (channel, title, body, fire_at, large_icon, cancel_on_tap, "
        "grp, group_summary) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    q.bind(1, n.channel)
        .bind(2, n.title)
        .bind(3, n.text)
        .bind(4, n.fireUtcMilliseconds)
        .bind(5, n.largeIcon)
        .bind(6, std::int64_t{n.cancelOnTap})
        .bind(7, n.group)
        .bind(8, std::int64_t{n.groupSummary});
    if (!q.run()) {
        spdlog::error("LocalNotifications.send: the notification could not be saved: {}", q.error());
        // Zero cannot be mistaken for an id, since SQLite numbers these rows from 1.
        return 0;
    }
    // Gives the row of the connection's latest insert, so no other insert may come between the two
    // queries.
    auto id = database_.query("SELECT last_insert_rowid()");
    return id.next() ? id.columnInt64(0) : 0;
}

void LocalNotifications::cancelAllDisplayed() {
    // The ids come from the rows, so withdrawing has to happen before they are deleted.
    for (const Entry& e : displayed())
        withdraw(e.id);
    database_.query("DELETE FROM notifications WHERE displayed = 1").run();
}

void LocalNotifications::cancelAllScheduled() {
    // Waiting notifications were never handed to the backend, so there is nothing to withdraw.
    database_.query("DELETE FROM notifications WHERE displayed = 0").run();
}

void LocalNotifications::cancelAll() {
    cancelAllDisplayed();
    cancelAllScheduled();
}

void LocalNotifications::tick(std::int64_t nowUtcMilliseconds) {
    // The due rows are all read before any is updated, so marking them does not disturb the query.
    // A fire time equal to now is due.
    auto due = select("WHERE displayed = 0 AND fire_at <= ?1", nowUtcMilliseconds);
    // The grace is 1,800,000 ms. One due at 1,000,000 is still shown by a tick at 2,800,000, but
    // at 2,800,001 it is only logged.
    for (const Entry& e : due) {
        // Shown or not, a notification falls due once: a missing desktop service is no reason to retry.
        if (nowUtcMilliseconds - e.notification.fireUtcMilliseconds > showGraceMilliseconds)
            spdlog::info("LocalNotifications.tick: '{}' fell due while the game was closed; not shown",
                         e.notification.title);
        else if (!present(e))
            spdlog::warn("LocalNotifications.tick: '{}' could not be shown", e.notification.title);
        // Reached on every path, so displayed also covers notifications that were too old or
        // failed to show. A backend's withdraw must therefore accept ids it never showed.
        database_.query("UPDATE notifications SET displayed = 1 WHERE id = ?1").bind(1, e.id).run();
    }
}

std::vector<LocalNotifications::Entry> LocalNotifications::select(std::string_view where,
                                                                  std::optional<std::int64_t> bound) const {
    std::vector<Entry> out;
    // The clause is joined into the SQL as it is, so values belong in the bound parameter. Equal
    // fire times are ordered by id, that is, in the order they were sent.
    auto q = database_.query(std::string(kColumns) + std::string(where) + " ORDER BY fire_at, id");
    if (bound) q.bind(1, *bound);
    while (q.next()) {
        Entry e;
        e.id = q.columnInt64(0);
        // Filled by position: columns 1 to 8 follow the order of Notification's members.
        e.notification = {std::string(q.columnText(1)), std::string(q.columnText(2)),
                          std::string(q.columnText(3)), q.columnInt64(4),
                          std::string(q.columnText(5)), q.columnInt64(6) != 0,
                          std::string(q.columnText(7)), q.columnInt64(8) != 0};
        e.displayed = q.columnInt64(9) != 0;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<LocalNotifications::Entry> LocalNotifications::entries() const {
    return select("");
}
std::vector<LocalNotifications::Entry> LocalNotifications::scheduled() const {
    return select("WHERE displayed = 0");
}
std::vector<LocalNotifications::Entry> LocalNotifications::displayed() const {
    return select("WHERE displayed = 1");
}

} // namespace paw::platform
