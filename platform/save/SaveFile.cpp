/*
 * Stores typed values under text keys in one SQLite table, and groups writes into all-or-nothing
 * batches. The public loads and saves are thin wrappers that give a method name for the log and a
 * type tag to the load and save templates, which do the SQL and call the encoding. Writes pass the
 * same steps: writable() refuses them once the batch has failed, openBatchTransaction() starts the
 * batch's transaction if it is due, and noteFailure() marks the batch when a write fails. The
 * outermost endBatch() then commits or rolls back.
 */
#include "platform/save/SaveFile.hpp"

#include "platform/save/DamagedRows.hpp"
#include "platform/save/SaveDatabase.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace paw::platform {

namespace {

// These statements spell the table name out, so they must agree with kTable. SQLite does not
// enforce the declared column types, which is why load() checks what a row really holds.
constexpr std::string_view kCreate =
    "CREATE TABLE IF NOT EXISTS save_file ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL)";
// load() reads these columns by position: type is 0 and value is 1.
constexpr std::string_view kSelect = "SELECT type, value FROM save_file WHERE key = ?1";
constexpr std::string_view kSelectType = "SELECT type FROM save_file WHERE key = ?1";
constexpr std::string_view kExists = "SELECT 1 FROM save_file WHERE key = ?1";
// SQLite compares text byte by byte unless told otherwise, so "Z" sorts before "a".
constexpr std::string_view kKeys = "SELECT key FROM save_file ORDER BY key";
// REPLACE removes the row that has the same primary key first, so a key has one row and its old
// type goes with its old value.
constexpr std::string_view kUpsert =
    "INSERT OR REPLACE INTO save_file (key, type, value) VALUES (?1, ?2, ?3)";
constexpr std::string_view kDelete = "DELETE FROM save_file WHERE key = ?1";
constexpr std::string_view kHolds = "SELECT 1 FROM save_file WHERE key = ?1 AND type = ?2 AND value = ?3";

} // namespace

// Keeps a reference, so the database must outlive this object. A failure here is only logged: if
// the table is missing, later queries fail, loads return their fallback and saves return false.
SaveFile::SaveFile(SaveDatabase& db) : db_(db) {
    if (!db_.exec(kCreate)) spdlog::error("SaveFile: cannot create table '{}': {}", kTable, db_.lastError());
    damagedRows::createTable(db_);
}

// Skipped once the batch has failed, since the copy would be lost in the rollback. While the
// batch's transaction is open the copy is part of it, so even a load can be what begins that
// transaction.
void SaveFile::keepDamaged(std::string_view op, std::string_view key) {
    if (!writable(op, key) || !openBatchTransaction()) return;
    damagedRows::keep(db_, kTable, key, "SaveFile." + std::string(op));
}

// Lets SQLite compare the bytes, so the stored value need not be decoded. A query error also gives
// false; save() then goes on to the write, which reports its own failure.
bool SaveFile::holds(std::string_view key, SaveType type, const encoding::Bytes& bytes) {
    auto q = db_.query(kHolds);
    q.bind(1, key).bind(2, static_cast<std::int64_t>(type)).bindBlob(3, bytes);
    return q.next();
}

// Ends in one of three ways: a good row returns its value; a missing row or an SQLite error
// returns the fallback at once; a row that is there but cannot be used is logged, copied by
// keepDamaged() and answered with the fallback. The row itself stays in the table.
template <class T> T SaveFile::load(std::string_view op, std::string_view key, SaveType type, T fallback) {
    // The statement is done with before the damaged row is copied.
    {
        auto q = db_.query(kSelect);
        q.bind(1, key);
        if (!q.next()) {
            if (q.failed()) spdlog::error("SaveFile.{}: key '{}': {}", op, key, q.error());
            return fallback;
        }
        const bool typed = q.columnType(0) == SQLITE_INTEGER;
        const std::int64_t tag = q.columnInt64(0);
        // A decode that fails may leave this half filled, so it is returned only on success.
        T value{};
        if (!typed) {
            spdlog::error("SaveFile.{}: key '{}' has no type number", op, key);
        } else if (tag != static_cast<std::int64_t>(type)) {
            // Only the wording of the message depends on this; both cases count as a damaged row.
            // A key written by saveInt and read by loadFloat logs "holds type 1 (int), not float".
            if (isSaveType(tag))
                spdlog::error("SaveFile.{}: key '{}' holds type {} ({}), not {}", op, key, tag,
                              saveTypeName(tag), saveTypeName(static_cast<std::int64_t>(type)));
            else
                spdlog::error("SaveFile.{}: key '{}' holds unknown type {}", op, key, tag);
        } else if (const char* why = encoding::decode(q.columnBlob(1), value)) {
            spdlog::error("SaveFile.{}: key '{}': the stored {} does not decode ({})", op, key,
                          saveTypeName(tag), why);
        } else {
            return value;
        }
    }
    keepDamaged(op, key);
    return fallback;
}

template <class T>
bool SaveFile::save(std::string_view op, std::string_view key, SaveType type, const T& value) {
    // Encoding comes before any SQL, so a value that is too large never reaches the database. An
    // empty result can only mean that, because even an empty list encodes to five bytes.
    const encoding::Bytes bytes = encoding::encode(value);
    if (bytes.empty()) {
        spdlog::error("SaveFile.{}: key '{}' not saved: the value is over {} bytes", op, key,
                      encoding::kMaxEncodedBytes);
        noteFailure();
        return false;
    }
    if (!writable(op, key)) return false;
    // The same value again changes nothing, so it costs no commit.
    if (holds(key, type, bytes)) return true;
    // Comes after the holds() test, so a batch whose saves all repeat stored values begins no
    // transaction. The result can be ignored, as it is always true.
    openBatchTransaction();
    // Outside a batch one statement in autocommit mode: committed (in the -wal file) when it returns.
    auto q = db_.query(kUpsert);
    q.bind(1, key).bind(2, static_cast<std::int64_t>(type)).bindBlob(3, bytes);
    if (!q.run()) {
        spdlog::error("SaveFile.{}: key '{}' not saved: {}", op, key, q.error());
        // Inside a batch this dooms the earlier writes too; outside one it does nothing and the
        // false result is the whole report.
        noteFailure();
        return false;
    }
    return true;
}

// Only the step from depth 0 to 1 clears the flags. A nested batch joins the outer one and must
// not wipe out a failure already noted there.
void SaveFile::beginBatch() {
    if (batchDepth_++ > 0) return;
    batchFailed_ = false;
    batchUnjoined_ = false;
}

// The transaction begins at the batch's first write: a batch that saves nothing costs nothing.
bool SaveFile::openBatchTransaction() {
    // Nothing to begin: no batch is open, its transaction is already running, or an earlier
    // attempt in this batch failed and is not repeated.
    if (batchDepth_ == 0 || batch_ || batchUnjoined_) return true;
    batch_.emplace(db_);
    if (batch_->active()) return true;
    // Locked by another program, most likely: the saves still try, one commit each.
    spdlog::error("SaveBatch: cannot begin ({}); its saves are committed one by one", db_.lastError());
    // An empty batch_ tells endBatch() that there is nothing to commit, so an inactive transaction
    // must not stay in it.
    batch_.reset();
    batchUnjoined_ = true;
    return true;
}

// With two nested batches, the inner end takes the depth from 2 to 1 and returns false; the outer
// end takes it to 0 and settles the transaction. An exception in the inner scope still sets
// batchFailed_, so the outer end rolls everything back.
bool SaveFile::endBatch(bool unwinding, const std::function<bool()>& alsoWrite) {
    // Set before alsoWrite is considered, so nothing more is written for a scope that ends by an
    // exception.
    if (unwinding) batchFailed_ = true;
    const bool wrote = alsoWrite && batchDepth_ == 1 && !batchFailed_ && openBatchTransaction() && alsoWrite();
    // Lowered only after alsoWrite has run, so that saves made inside it still count as part of
    // the batch.
    if (--batchDepth_ > 0) return false;
    if (!batch_) return wrote; // written one by one
    bool landed = false;
    // Tested again here because a save inside alsoWrite may have failed the batch. If alsoWrite
    // merely returns false, the batch is still committed, but the result is false.
    if (batchFailed_)
        spdlog::error("SaveBatch: {}; the batch is rolled back, none of it is saved",
                      unwinding ? "ended by an exception" : "a write failed");
    else if (!batch_->commit())
        spdlog::error("SaveBatch: cannot commit ({}); the batch is rolled back, none of it is saved",
                      db_.lastError());
    else
        landed = wrote;
    // Needed after a commit as well: the next batch finds batch_ empty and begins its own
    // transaction.
    batch_.reset(); // rolls back unless committed
    return landed;
}

bool SaveFile::writable(std::string_view op, std::string_view key) {
    // The depth matters because batchFailed_ keeps its value after a batch ends, until the next
    // one begins. Without that test, single saves after a failed batch would be refused.
    if (!batchFailed_ || batchDepth_ == 0) return true;
    spdlog::error("SaveFile.{}: key '{}' not saved: its batch has failed", op, key);
    return false;
}

void SaveFile::noteFailure() {
    if (batchDepth_ > 0) batchFailed_ = true;
}

// False means either no such key or a query error; only the error is logged.
bool SaveFile::exists(std::string_view key) {
    auto q = db_.query(kExists);
    q.bind(1, key);
    const bool found = q.next();
    if (q.failed()) spdlog::error("SaveFile.exists: key '{}': {}", key, q.error());
    return found;
}

// Looks at the tag only and does not decode the value. A key with an unknown tag gives nullopt
// here although exists() finds it.
std::optional<SaveType> SaveFile::typeOf(std::string_view key) {
    auto q = db_.query(kSelectType);
    q.bind(1, key);
    if (!q.next()) {
        if (q.failed()) spdlog::error("SaveFile.typeOf: key '{}': {}", key, q.error());
        return std::nullopt;
    }
    const std::int64_t tag = q.columnInt64(0);
    if (q.columnType(0) != SQLITE_INTEGER || !isSaveType(tag)) return std::nullopt;
    return static_cast<SaveType>(tag);
}

// If the query fails partway, the keys read so far are returned.
std::vector<std::string> SaveFile::keys() {
    std::vector<std::string> out;
    auto q = db_.query(kKeys);
    while (q.next())
        out.emplace_back(q.columnText(0));
    if (q.failed()) spdlog::error("SaveFile.keys: {}", q.error());
    return out;
}

void SaveFile::remove(std::string_view key) {
    // A key that is not there costs no commit.
    if (!writable("remove", key) || !exists(key) || !openBatchTransaction()) return;
    auto q = db_.query(kDelete);
    q.bind(1, key);
    // A failed delete fails the batch just as a failed save does, so a batch cannot commit with a
    // removal left out.
    if (!q.run()) {
        spdlog::error("SaveFile.remove: key '{}': {}", key, q.error());
        noteFailure();
    }
}

// The "*" only fills the key's place in the log line. Copies in the damaged rows' table are not
// part of kTable and stay.
void SaveFile::deleteAll() {
    if (writable("deleteAll", "*") && openBatchTransaction() && !db_.deleteAll(kTable)) noteFailure();
}

// Asks for the type first, because loadLong on an int row would log a mismatch and copy a good row
// as damaged. A missing or unusable row also goes to loadLong, which does the reporting.
std::int64_t SaveFile::loadLongOrOldInt(std::string_view key, std::int64_t fallback) {
    if (typeOf(key) == SaveType::Int) return loadInt(key, static_cast<std::int32_t>(fallback));
    return loadLong(key, fallback);
}

// clang-format off
std::int32_t SaveFile::loadInt(std::string_view k, std::int32_t f) { return load("loadInt", k, SaveType::Int, f); }
// T is deduced from the fallback, so the fallback's type and the tag must belong together, and the
// tag must be the one the matching save method uses.
std::int64_t SaveFile::loadLong(std::string_view k, std::int64_t f) { return load("loadLong", k, SaveType::Long, f); }
float SaveFile::loadFloat(std::string_view k, float f) { return load("loadFloat", k, SaveType::Float, f); }
std::string SaveFile::loadString(std::string_view k, std::string f) { return load("loadString", k, SaveType::String, std::move(f)); }
SaveFile::IntArray SaveFile::loadIntArray(std::string_view k, IntArray f) { return load("loadIntArray", k, SaveType::IntArray, std::move(f)); }
SaveFile::FloatArray SaveFile::loadFloatArray(std::string_view k, FloatArray f) { return load("loadFloatArray", k, SaveType::FloatArray, std::move(f)); }
// IntList and IntArray are the same C++ type with the same bytes, and only the tag separates them:
// a key written by saveIntArray and read here returns the fallback and is copied as damaged.
SaveFile::IntList SaveFile::loadIntList(std::string_view k, IntList f) { return load("loadIntList", k, SaveType::IntList, std::move(f)); }
SaveFile::StringList SaveFile::loadStringList(std::string_view k, StringList f) { return load("loadStringList", k, SaveType::StringList, std::move(f)); }
SaveFile::FloatArrayList SaveFile::loadFloatArrayList(std::string_view k, FloatArrayList f) { return load("loadFloatArrayList", k, SaveType::FloatArrayList, std::move(f)); }
SaveFile::IntIntMap SaveFile::loadIntIntMap(std::string_view k, IntIntMap f) { return load("loadIntIntMap", k, SaveType::IntIntMap, std::move(f)); }
SaveFile::IntFloatMap SaveFile::loadIntFloatMap(std::string_view k, IntFloatMap f) { return load("loadIntFloatMap", k, SaveType::IntFloatMap, std::move(f)); }
SaveFile::StringIntMap SaveFile::loadStringIntMap(std::string_view k, StringIntMap f) { return load("loadStringIntMap", k, SaveType::StringIntMap, std::move(f)); }
SaveFile::StringStringMap SaveFile::loadStringStringMap(std::string_view k, StringStringMap f) { return load("loadStringStringMap", k, SaveType::StringStringMap, std::move(f)); }
SaveFile::StringIntArrayMap SaveFile::loadStringIntArrayMap(std::string_view k, StringIntArrayMap f) { return load("loadStringIntArrayMap", k, SaveType::StringIntArrayMap, std::move(f)); }

// The result is true also when the key already held this value and nothing was written.
bool SaveFile::saveInt(std::string_view k, std::int32_t v) { return save("saveInt", k, SaveType::Int, v); }
bool SaveFile::saveLong(std::string_view k, std::int64_t v) { return save("saveLong", k, SaveType::Long, v); }
bool SaveFile::saveFloat(std::string_view k, float v) { return save("saveFloat", k, SaveType::Float, v); }
bool SaveFile::saveString(std::string_view k, std::string_view v) { return save("saveString", k, SaveType::String, v); }
bool SaveFile::saveIntArray(std::string_view k, const IntArray& v) { return save("saveIntArray", k, SaveType::IntArray, v); }
bool SaveFile::saveFloatArray(std::string_view k, const FloatArray& v) { return save("saveFloatArray", k, SaveType::FloatArray, v); }
bool SaveFile::saveIntList(std::string_view k, const IntList& v) { return save("saveIntList", k, SaveType::IntList, v); }
bool SaveFile::saveStringList(std::string_view k, const StringList& v) { return save("saveStringList", k, SaveType::StringList, v); }
bool SaveFile::saveFloatArrayList(std::string_view k, const FloatArrayList& v) { return save("saveFloatArrayList", k, SaveType::FloatArrayList, v); }
// The stored bytes follow the map's order, so the same pairs in another order count as a change
// and are written again.
bool SaveFile::saveIntIntMap(std::string_view k, const IntIntMap& v) { return save("saveIntIntMap", k, SaveType::IntIntMap, v); }
bool SaveFile::saveIntFloatMap(std::string_view k, const IntFloatMap& v) { return save("saveIntFloatMap", k, SaveType::IntFloatMap, v); }
bool SaveFile::saveStringIntMap(std::string_view k, const StringIntMap& v) { return save("saveStringIntMap", k, SaveType::StringIntMap, v); }
bool SaveFile::saveStringStringMap(std::string_view k, const StringStringMap& v) { return save("saveStringStringMap", k, SaveType::StringStringMap, v); }
bool SaveFile::saveStringIntArrayMap(std::string_view k, const StringIntArrayMap& v) { return save("saveStringIntArrayMap", k, SaveType::StringIntArrayMap, v); }
// clang-format on

} // namespace paw::platform
