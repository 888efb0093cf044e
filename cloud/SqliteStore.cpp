#include "cloud/SqliteStore.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace paw::cloud {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 5000;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS nodes(db INTEGER NOT NULL, path TEXT NOT NULL, value TEXT NOT NULL,
                                 ord INTEGER NOT NULL, PRIMARY KEY(db, path)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS changes(seq INTEGER PRIMARY KEY, db INTEGER NOT NULL, path TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS records(kind TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
                                   PRIMARY KEY(kind, key)) WITHOUT ROWID;
)";

// Leaves in the order written, so members come back in their order.
constexpr const char* kReadAll = "SELECT path, value FROM nodes WHERE db = ?1 ORDER BY ord";
// The node itself, or everything below it ('0' follows '/').
constexpr const char* kReadSubtree = "SELECT path, value FROM nodes WHERE db = ?1 AND "
                                     "(path = ?2 OR (path > ?2 || '/' AND path < ?2 || '0')) ORDER BY ord";
constexpr const char* kDeleteAll = "DELETE FROM nodes WHERE db = ?1";
constexpr const char* kDeleteSubtree =
    "DELETE FROM nodes WHERE db = ?1 AND (path = ?2 OR (path > ?2 || '/' AND path < ?2 || '0'))";
constexpr const char* kDeleteLeaf = "DELETE FROM nodes WHERE db = ?1 AND path = ?2";
constexpr const char* kInsertLeaf = "INSERT INTO nodes(db, path, value, ord) VALUES(?1, ?2, ?3, ?4)";
constexpr const char* kNextChange = "SELECT COALESCE(MAX(seq), 0) + 1 FROM changes";
constexpr const char* kAppendChange = "INSERT INTO changes(seq, db, path) VALUES(?1, ?2, ?3)";
// A leaf's order: the change that wrote it, then its place in that write.
constexpr int kLeafBits = 20;
constexpr const char* kChangesAfter =
    "SELECT seq, db, path FROM changes WHERE seq > ?1 ORDER BY seq LIMIT ?2";
constexpr const char* kLastChange = "SELECT COALESCE(MAX(seq), 0) FROM changes";
constexpr const char* kRecord = "SELECT value FROM records WHERE kind = ?1 AND key = ?2";
constexpr const char* kRecordsOfKind = "SELECT key, value FROM records WHERE kind = ?1 ORDER BY key";
constexpr const char* kInsertRecord = "INSERT OR IGNORE INTO records(kind, key, value) VALUES(?1, ?2, ?3)";
constexpr const char* kPutRecord = "INSERT OR REPLACE INTO records(kind, key, value) VALUES(?1, ?2, ?3)";
constexpr const char* kEraseRecord = "DELETE FROM records WHERE kind = ?1 AND key = ?2";
// ?3 is "%/<board>": account ids are letters and digits, so only the board's keys match.
constexpr const char* kBestScores =
    "SELECT COALESCE(n.value, ''), CAST(s.value AS INTEGER) AS best FROM records s "
    "LEFT JOIN records n ON n.kind = ?2 AND n.key = s.key "
    "WHERE s.kind = ?1 AND s.key LIKE ?3 ORDER BY best DESC, s.key LIMIT ?4";

bool notTheFilesFault(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

void moveAside(const fs::path& file) {
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = file;
        from += suffix;
        fs::path to = file;
        to += ".damaged-" + std::to_string(stamp) + suffix;
        std::error_code ec;
        if (fs::exists(from, ec)) fs::rename(from, to, ec);
        if (ec) spdlog::error("SqliteStore.open: cannot move '{}' aside ({})", from.string(), ec.message());
    }
}

void flatten(const Tree& value, const std::string& path,
             std::vector<std::pair<std::string, std::string>>& out) {
    if (!value.is_object()) {
        out.emplace_back(path, value.dump(-1, ' ', false, Tree::error_handler_t::replace));
        return;
    }
    for (const auto& [key, child] : value.items())
        flatten(child, path.empty() ? key : path + "/" + key, out);
}

} // namespace

// Binds, steps and resets a cached statement; a failure becomes a StoreError.
class SqliteStore::Statement {
public:
    Statement(SqliteStore& store, const char* sql) : store_(store), stmt_(store.prepare(sql)) {}
    ~Statement() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement& bind(int i, std::int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& bind(int i, const std::string& v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        store_.fail("step");
    }
    std::string text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }
    std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    int changes() const { return sqlite3_changes(sqlite3_db_handle(stmt_)); }

private:
    SqliteStore& store_;
    sqlite3_stmt* stmt_;
};

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / kFileName;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<SqliteStore> store(raw ? new SqliteStore(raw) : nullptr);
    std::string problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_busy_timeout(raw, kBusyMilliseconds);
        // Two games opening a fresh folder together: switching to WAL and making the schema can
        // find the other holding the file without the busy handler waiting, so it is tried again.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMilliseconds);
        for (;;) {
            try {
                store->exec("PRAGMA journal_mode=WAL");
                store->exec("PRAGMA synchronous=NORMAL");
                store->exec(kSchema);
                Statement check(*store, "PRAGMA quick_check");
                if (check.step() && check.text(0) == "ok") return store;
                problem = "failed its integrity check";
                rc = SQLITE_CORRUPT;
            } catch (const StoreError& e) {
                problem = e.what();
                rc = sqlite3_extended_errcode(raw);
            }
            const int primary = rc & 0xff;
            if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) ||
                std::chrono::steady_clock::now() >= giveUp)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (rc == SQLITE_CORRUPT) rc = SQLITE_OK;
    }
    store.reset();
    if (rc != SQLITE_OK && notTheFilesFault(rc)) {
        spdlog::error("SqliteStore.open: cannot use the cloud store '{}' now ({})", file.string(), problem);
        return nullptr;
    }
    spdlog::error("SqliteStore.open: the cloud store '{}' is damaged ({}); moved aside", file.string(),
                  problem);
    moveAside(file);
    return nullptr;
}

SqliteStore::~SqliteStore() {
    for (auto& [sql, stmt] : statements_)
        sqlite3_finalize(stmt);
    sqlite3_close_v2(db_);
}

sqlite3_stmt* SqliteStore::prepare(const char* sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        fail("prepare");
    statements_.emplace(sql, stmt);
    return stmt;
}

void SqliteStore::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail("exec");
}

void SqliteStore::fail(const char* what) {
    throw StoreError(std::string("SqliteStore ") + what + ": " + sqlite3_errmsg(db_));
}

Tree SqliteStore::read(Database db, const NodePath& path) {
    const std::string at = path.text();
    Statement q(*this, path.isRoot() ? kReadAll : kReadSubtree);
    q.bind(1, static_cast<std::int64_t>(db));
    if (!path.isRoot()) q.bind(2, at);
    Tree out;
    while (q.step()) {
        const std::string leafPath = q.text(0);
        Tree value = Tree::parse(q.text(1), nullptr, false);
        if (value.is_discarded()) fail("read of a leaf that is not JSON");
        if (leafPath == at) return value;
        placeLeaf(out, path, at, leafPath, std::move(value));
    }
    return out;
}

std::int64_t SqliteStore::transaction(const std::function<std::vector<Write>()>& body) {
    exec("BEGIN IMMEDIATE");
    try {
        std::int64_t seq = 0;
        for (const Write& w : body())
            seq = apply(w);
        exec("COMMIT");
        return seq;
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t SqliteStore::apply(const Write& write) {
    const auto dbId = static_cast<std::int64_t>(write.database);
    const NodePath& path = write.path;
    const std::string at = path.text();
    // Numbered inside the writing transaction: a write that never commits leaves no gap.
    const std::int64_t seq = [this] {
        Statement next(*this, kNextChange);
        next.step();
        return next.integer(0);
    }();
    if (path.isRoot())
        Statement(*this, kDeleteAll).bind(1, dbId).step();
    else
        Statement(*this, kDeleteSubtree).bind(1, dbId).bind(2, at).step();
    // A value written below a leaf turns the leaf into an object.
    NodePath ancestor;
    for (std::size_t i = 0; i + 1 < path.keys.size(); ++i) {
        ancestor.keys.push_back(path.keys[i]);
        Statement(*this, kDeleteLeaf).bind(1, dbId).bind(2, ancestor.text()).step();
    }
    std::vector<std::pair<std::string, std::string>> leaves;
    if (!write.value.is_null()) flatten(write.value, at, leaves);
    std::int64_t ord = seq << kLeafBits;
    for (const auto& [leafPath, leafValue] : leaves)
        Statement(*this, kInsertLeaf)
            .bind(1, dbId)
            .bind(2, leafPath)
            .bind(3, leafValue)
            .bind(4, ord++)
            .step();
    Statement(*this, kAppendChange).bind(1, seq).bind(2, dbId).bind(3, at).step();
    return seq;
}

std::vector<Change> SqliteStore::changesAfter(std::int64_t seq, int limit) {
    Statement q(*this, kChangesAfter);
    q.bind(1, seq).bind(2, static_cast<std::int64_t>(limit));
    std::vector<Change> out;
    while (q.step()) {
        auto path = NodePath::parse(q.text(2));
        if (!path) fail("change log path");
        out.push_back({q.integer(0), q.integer(1) == 0 ? Database::Main : Database::World, std::move(*path)});
    }
    return out;
}

std::int64_t SqliteStore::lastChange() {
    Statement q(*this, kLastChange);
    q.step();
    return q.integer(0);
}

std::optional<std::string> SqliteStore::record(const std::string& kind, const std::string& key) {
    Statement q(*this, kRecord);
    q.bind(1, kind).bind(2, key);
    if (!q.step()) return std::nullopt;
    return q.text(0);
}

std::vector<std::pair<std::string, std::string>> SqliteStore::records(const std::string& kind) {
    Statement q(*this, kRecordsOfKind);
    q.bind(1, kind);
    std::vector<std::pair<std::string, std::string>> out;
    while (q.step())
        out.emplace_back(q.text(0), q.text(1));
    return out;
}

bool SqliteStore::insertRecord(const std::string& kind, const std::string& key, const std::string& value) {
    Statement q(*this, kInsertRecord);
    q.bind(1, kind).bind(2, key).bind(3, value).step();
    return q.changes() > 0;
}

void SqliteStore::putRecord(const std::string& kind, const std::string& key, const std::string& value) {
    Statement(*this, kPutRecord).bind(1, kind).bind(2, key).bind(3, value).step();
}

void SqliteStore::eraseRecord(const std::string& kind, const std::string& key) {
    Statement(*this, kEraseRecord).bind(1, kind).bind(2, key).step();
}

std::vector<ScoreLine> SqliteStore::bestScores(int board, int limit) {
    Statement q(*this, kBestScores);
    q.bind(1, std::string(kScores)).bind(2, std::string(kScoreNames)).bind(3, "%/" + std::to_string(board));
    q.bind(4, static_cast<std::int64_t>(limit));
    std::vector<ScoreLine> out;
    while (q.step())
        out.push_back({q.text(0), q.integer(1)});
    return out;
}

} // namespace paw::cloud
