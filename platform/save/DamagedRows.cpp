/*
 * Copies unusable save rows into a side table, with the time, before a default replaces them.
 */
#include "platform/save/DamagedRows.hpp"

#include "platform/save/SaveDatabase.hpp"

#include <spdlog/spdlog.h>

#include <string>

namespace paw::platform::damagedRows {

bool createTable(SaveDatabase& db) {
    // The type and value columns have no declared SQL type, so SQLite stores what it is given
    // without converting it.
    if (db.exec(
            "CREATE TABLE IF NOT EXISTS damaged_rows (key TEXT NOT NULL, type, value, time TEXT NOT NULL)"))
        return true;
    spdlog::error("cannot create table '{}': {}", kTable, db.lastError());
    return false;
}

void keep(SaveDatabase& db, std::string_view from, std::string_view key, std::string_view who) {
    // A table name cannot be bound, so it is joined in and must come from the code. IS also
    // matches NULL with NULL, so keeping the same damaged row again adds no second copy; the time
    // is not compared.
    const std::string sql = "INSERT INTO damaged_rows (key, type, value, time) "
                            "SELECT key, type, value, strftime('%Y-%m-%dT%H:%M:%SZ', 'now') FROM " +
                            std::string(from) +
                            " AS s WHERE key = ?1 AND NOT EXISTS (SELECT 1 FROM damaged_rows AS d "
                            "WHERE d.key = s.key AND d.type IS s.type AND d.value IS s.value)";
    auto q = db.query(sql);
    q.bind(1, key);
    if (!q.run()) {
        spdlog::error("{}: key '{}': cannot keep its bytes in '{}': {}", who, key, kTable, q.error());
        return;
    }
    const std::string where = db.persistent() ? db.file().string() : std::string("the in-memory save");
    spdlog::warn("{}: key '{}': its bytes are kept in table '{}' of '{}'; the default takes its place", who,
                 key, kTable, where);
}

} // namespace paw::platform::damagedRows
