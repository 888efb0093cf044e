/*
 * Keeps typed preferences in memory and writes the changed ones to a database table. The
 * constructor loads the rows that decode; getters read the map through lookup(), while setters and
 * deletes change it and record the key in dirty_. save() runs writeChanges() in its own
 * transaction, and writeInOpenTransaction() runs it inside the caller's. The pending state is
 * dropped by markSaved(), which must follow a successful commit, so a failed write can be tried
 * again.
 */
#include "platform/save/PreferenceStore.hpp"

#include "platform/save/DamagedRows.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveEncoding.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <vector>

namespace paw::platform {

namespace {

// The constructor reads these columns by position, in the order kSelectAll names them.
constexpr std::string_view kCreate =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL)";
constexpr std::string_view kSelectAll = "SELECT key, type, value FROM preferences";
constexpr std::string_view kUpsert =
    "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)";
constexpr std::string_view kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr std::string_view kClear = "DELETE FROM preferences";

// Variant index -> stored type, in the order of PreferenceStore::Value.
constexpr SaveType kTypes[] = {SaveType::Int, SaveType::Float, SaveType::String};

// The index must be one of a Value's alternatives, 0 to 2, as kTypes is not range-checked.
std::string_view typeName(std::size_t index) {
    return saveTypeName(static_cast<std::int64_t>(kTypes[index]));
}

} // namespace

// Without the table the store starts empty and still works in memory.
PreferenceStore::PreferenceStore(SaveDatabase& db) : db_(db) {
    if (!db_.exec(kCreate)) {
        spdlog::error("PreferenceStore: cannot create table '{}': {}", kTable, db_.lastError());
        return;
    }
    std::vector<std::string> damaged;
    {
        // The inner scope ends the query before the damaged rows are copied, so no read of this
        // table is still open then.
        auto q = db_.query(kSelectAll);
        while (q.next()) {
            const std::string key(q.columnText(0));
            // A type cell that is not an integer is read as tag 0 rather than converted by SQLite.
            const std::int64_t tag = q.columnType(1) == SQLITE_INTEGER ? q.columnInt64(1) : 0;
            const auto bytes = q.columnBlob(2);
            // decode() returns null on success or the reason it failed, so a value enters the map
            // only when why stays null.
            const char* why = nullptr;
            if (tag == static_cast<std::int64_t>(SaveType::Int)) {
                std::int32_t v;
                if (!(why = encoding::decode(bytes, v))) values_.insert_or_assign(key, v);
            } else if (tag == static_cast<std::int64_t>(SaveType::Float)) {
                float v;
                if (!(why = encoding::decode(bytes, v))) values_.insert_or_assign(key, v);
            } else if (tag == static_cast<std::int64_t>(SaveType::String)) {
                std::string v;
                if (!(why = encoding::decode(bytes, v))) values_.insert_or_assign(key, std::move(v));
            } else {
                why = "unknown type";
            }
            if (why) {
                spdlog::error("PreferenceStore: key '{}' skipped: {} (type {})", key, why, tag);
                damaged.push_back(key);
            }
        }
        if (q.failed()) spdlog::error("PreferenceStore: cannot read '{}': {}", kTable, q.error());
    }
    // Copied once the read is done; the row itself stays until the game saves the key again.
    if (!damaged.empty() && damagedRows::createTable(db_))
        for (const std::string& key : damaged)
            damagedRows::keep(db_, kTable, key, "PreferenceStore");
}

// Returns null both for a missing key and for one of another type, so the getters need one check
// before std::get. The pointer refers into values_ and holds until that key is changed or removed.
const PreferenceStore::Value* PreferenceStore::lookup(std::string_view op, std::string_view key,
                                                      std::size_t wanted) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (it->second.index() != wanted) {
        spdlog::error("PreferenceStore.{}: key '{}' holds type {}, not {}", op, key,
                      typeName(it->second.index()), typeName(wanted));
        return nullptr;
    }
    return &it->second;
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* v = lookup("getInt", key, 0);
    return v ? std::get<0>(*v) : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const Value* v = lookup("getFloat", key, 1);
    return v ? std::get<1>(*v) : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = lookup("getString", key, 2);
    return v ? std::get<2>(*v) : std::string(defaultValue);
}

// Equality covers the type too: float 1 over int 1 is a change. A NaN never equals itself, so
// setting it again marks the key each time.
void PreferenceStore::set(std::string_view key, Value value) {
    // The same value again changes nothing, so the next save has nothing to commit for it.
    if (auto it = values_.find(key); it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_.emplace(key);
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}
void PreferenceStore::setFloat(std::string_view key, float value) {
    set(key, value);
}
// The explicit std::string is needed because a string_view does not convert to the variant by
// itself.
void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// The key is marked even when memory lacks it, because a row skipped as damaged at load is still
// in the table and must be deleted there.
void PreferenceStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    dirty_.emplace(key);
}

// Earlier changes can be forgotten since the pending clear removes their rows; keys set afterwards
// enter dirty_ again and are written after the clear.
void PreferenceStore::deleteAll() {
    values_.clear();
    dirty_.clear();
    clearPending_ = true;
}

bool PreferenceStore::save() {
    if (!hasUnsavedChanges()) return true;
    // While an action runs, or inside a save batch, the changes wait for its end: the action's end
    // writes them in its own commit, a batch's caller saves them after it.
    if (held_ || db_.inTransaction()) {
        spdlog::debug("PreferenceStore.save: kept for after the open save batch");
        // False here means not written yet; the changes stay in dirty_ and saveDeferred() reports
        // the wait.
        saveDeferred_ = true;
        return false;
    }
    saveDeferred_ = false;
    SaveDatabase::Transaction tx(db_);
    if (!tx.active()) {
        spdlog::error("PreferenceStore.save: cannot begin: {}", db_.lastError());
        return false;
    }
    // Returning early leaves the transaction active, so its destructor rolls back the rows already
    // written.
    if (!writeChanges()) return false;
    if (!tx.commit()) {
        spdlog::error("PreferenceStore.save: cannot commit: {}", db_.lastError());
        return false;
    }
    markSaved();
    return true;
}

// The savepoint lets a failed preference write be undone without losing the caller's other work in
// the same transaction.
bool PreferenceStore::writeInOpenTransaction() {
    if (!db_.exec("SAVEPOINT preferences")) {
        spdlog::error("PreferenceStore.save: cannot begin: {}", db_.lastError());
        return false;
    }
    const bool written = writeChanges();
    // ROLLBACK TO undoes the changes but keeps the savepoint open, so the RELEASE below is needed
    // in both cases.
    if (!written) db_.exec("ROLLBACK TO preferences");
    db_.exec("RELEASE preferences");
    return written;
}

// Drops the whole pending set, so no key may be set or deleted between the write and this call.
void PreferenceStore::markSaved() {
    saveDeferred_ = false;
    dirty_.clear();
    clearPending_ = false;
}

// Needs an open transaction to be all or nothing, as it stops at the first failure. It leaves the
// pending state alone. The clear must run first, or it would erase the rows written below.
bool PreferenceStore::writeChanges() {
    if (clearPending_ && !db_.exec(kClear)) {
        spdlog::error("PreferenceStore.save: cannot empty '{}': {}", kTable, db_.lastError());
        return false;
    }
    // dirty_ holds only keys; the map decides what to do. After setInt("a", 1) and deleteKey("b"),
    // "a" is found and upserted with kTypes[0], Int, while "b" is absent and its row is deleted.
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        if (it == values_.end()) {
            auto q = db_.query(kDelete);
            q.bind(1, key);
            if (!q.run()) {
                spdlog::error("PreferenceStore.save: key '{}' not deleted: {}", key, q.error());
                return false;
            }
            continue;
        }
        const encoding::Bytes bytes =
            std::visit([](const auto& v) { return encoding::encode(v); }, it->second);
        // An empty result is the encoder's refusal; one such value fails the whole save and keeps
        // the other changes pending too.
        if (bytes.empty()) {
            spdlog::error("PreferenceStore.save: key '{}' not saved: the value is over {} bytes", key,
                          encoding::kMaxEncodedBytes);
            return false;
        }
        auto q = db_.query(kUpsert);
        q.bind(1, key).bind(2, static_cast<std::int64_t>(kTypes[it->second.index()])).bindBlob(3, bytes);
        if (!q.run()) {
            spdlog::error("PreferenceStore.save: key '{}' not saved: {}", key, q.error());
            return false;
        }
    }
    return true;
}

} // namespace paw::platform
