#include "platform/save/SaveDatabase.hpp"

#include "engine/math/Utf8.hpp"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

namespace paw::platform {

namespace fs = std::filesystem;

namespace {

// A database file we did not write can hold views or triggers that never end. SQLite calls the
// progress handler every kProgressPeriod virtual machine steps; past kProgressBudget calls within
// one statement it is interrupted. A save is some hundred steps; the budget is 10^7.
constexpr int kProgressPeriod = 1000;
constexpr std::uint64_t kProgressBudget = 10'000;

// Companion files that belong to the database and must move with it: a -wal or -journal left
// beside a fresh database would be replayed into it.
constexpr const char* kCompanions[] = {"-wal", "-journal", "-shm"};

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Failures that say nothing about the file itself: it stays where it is.
bool notTheFilesFault(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
        return true;
    default:
        return false;
    }
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    fs::path out = p;
    out += std::string(suffix);
    return out;
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

} // namespace

SaveDatabase::SaveDatabase(sqlite3* db, fs::path file) : db_(db), file_(std::move(file)) {
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_progress_handler(db_, kProgressPeriod, &SaveDatabase::onProgress, this);
    sqlite3_commit_hook(db_, &SaveDatabase::onCommit, this);
}

SaveDatabase::~SaveDatabase() {
    for (auto& [sql, cached] : statements_)
        sqlite3_finalize(cached.stmt);
    sqlite3_close_v2(db_);
}

int SaveDatabase::onProgress(void* self) {
    auto* db = static_cast<SaveDatabase*>(self);
    return ++db->budgetTicks_ > kProgressBudget ? 1 : 0;
}

int SaveDatabase::onCommit(void* self) {
    ++static_cast<SaveDatabase*>(self)->commits_;
    return 0; // the commit goes ahead
}

std::unique_ptr<SaveDatabase> SaveDatabase::open(const fs::path& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        spdlog::error("SaveDatabase.open: cannot create the data folder '{}' ({}); nothing will be saved",
                      dataDir.string(), ec.message());
        return openInMemory();
    }
    const fs::path file = dataDir / kFileName;

    std::string problem;
    bool transient = false;
    if (auto db = tryOpen(file, problem, transient)) return db;
    if (transient) {
        // Held by another running game, or a full disk: not damage, so the file stays.
        spdlog::error("SaveDatabase.open: cannot use '{}' now ({}); nothing will be saved this time",
                      file.string(), problem);
        return openInMemory();
    }
    spdlog::error("SaveDatabase.open: '{}' is damaged ({}); moving it aside and starting from defaults",
                  file.string(), problem);
    if (!moveAside(file)) return openInMemory();
    if (auto db = tryOpen(file, problem, transient)) return db;
    spdlog::error("SaveDatabase.open: cannot create a fresh '{}' ({}); nothing will be saved", file.string(),
                  problem);
    return openInMemory();
}

std::unique_ptr<SaveDatabase> SaveDatabase::openInMemory() {
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // Only when out of memory; there is nothing left to fall back to.
        spdlog::critical("SaveDatabase.openInMemory: {}", raw ? sqlite3_errmsg(raw) : "out of memory");
        std::abort();
    }
    return std::unique_ptr<SaveDatabase>(new SaveDatabase(raw, {}));
}

std::unique_ptr<SaveDatabase> SaveDatabase::tryOpen(const fs::path& file, std::string& problem,
                                                    bool& transient) {
    transient = false;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        transient = notTheFilesFault(rc);
        sqlite3_close_v2(raw);
        return nullptr;
    }
    std::unique_ptr<SaveDatabase> db(new SaveDatabase(raw, file));
    // Until the file has passed its checks, closing must not delete the -wal and -shm files (SQLite
    // does so when the last connection closes): they go aside with a damaged database.
    int persistWal = 1;
    sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

    // The file may not be ours: no schema-level tricks, no writing to the schema behind our back.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(raw, 2000);

    auto failed = [&](const Query& q) {
        problem = q.error();
        transient = notTheFilesFault(q.code());
        return nullptr;
    };

    // The first statement reads the header: a file that is not a database fails here.
    {
        Query q = db->query("PRAGMA journal_mode=WAL");
        if (!q.next()) {
            if (q.failed()) return failed(q);
            problem = "journal mode not reported";
            return nullptr;
        }
        if (q.columnText(0) != "wal") {
            problem = "cannot use a WAL journal (mode '" + std::string(q.columnText(0)) + "')";
            return nullptr;
        }
    }

    // synchronous=NORMAL with a WAL journal: a commit has written its frames to the -wal file
    // (write(2), no fsync) before the save call returns, so once the call has returned the save
    // survives the game process being killed at any instant: the data is in the kernel, and SQLite
    // replays the -wal at the next open, ignoring a half-written last transaction by its checksums.
    // Every key therefore holds its old or its new value. What it does not survive is the machine
    // losing power or the kernel crashing: the commits the kernel had not yet written out (up to
    // about half a minute of them; checkpoints do sync) roll back, leaving a consistent database
    // with older values. FULL would survive that too, at an fsync (milliseconds) per save; the
    // game saves often and in bursts, and losing the last half-minute of play to a power cut is an
    // acceptable price.
    {
        Query q = db->query("PRAGMA synchronous=NORMAL");
        if (!q.run()) return failed(q);
    }

    if (!db->checkIntegrity(&problem)) return nullptr;
    persistWal = 0;
    sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    return db;
}

bool SaveDatabase::moveAside(const fs::path& file) {
    const std::string stamp = utcStamp();
    fs::path target;
    for (int n = 0;; ++n) {
        target = withSuffix(file, ".damaged-" + stamp + (n == 0 ? std::string() : "-" + std::to_string(n)));
        bool taken = present(target);
        for (const char* c : kCompanions)
            taken = taken || present(withSuffix(target, c));
        if (!taken) break;
    }

    std::error_code ec;
    if (present(file)) {
        fs::rename(file, target, ec);
        if (ec) {
            spdlog::error("SaveDatabase.open: cannot move '{}' aside ({}); nothing will be saved",
                          file.string(), ec.message());
            return false;
        }
    }
    bool ok = true;
    for (const char* c : kCompanions) {
        const fs::path from = withSuffix(file, c);
        if (!present(from)) continue;
        fs::rename(from, withSuffix(target, c), ec);
        if (ec) {
            spdlog::error("SaveDatabase.open: cannot move '{}' aside ({})", from.string(), ec.message());
            // A stale -shm is rebuilt by SQLite; a stale -wal or -journal would be replayed.
            if (std::string_view(c) != "-shm") ok = false;
        }
    }
    if (ok) spdlog::warn("SaveDatabase.open: the damaged database is kept as '{}'", target.string());
    return ok;
}

SaveDatabase::Query SaveDatabase::query(std::string_view sql) {
    armBudget();
    auto prepare = [&](unsigned flags, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), flags, out, nullptr);
    };
    auto it = statements_.find(sql);
    if (it != statements_.end() && !it->second.inUse) {
        it->second.inUse = true;
        return Query(this, it->second.stmt, &it->second.inUse, {});
    }
    sqlite3_stmt* stmt = nullptr;
    const bool cache = it == statements_.end();
    const int rc = prepare(cache ? SQLITE_PREPARE_PERSISTENT : 0, &stmt);
    if (rc != SQLITE_OK || stmt == nullptr) {
        sqlite3_finalize(stmt);
        Query q(this, nullptr, nullptr, rc == SQLITE_OK ? "empty statement" : sqlite3_errmsg(db_));
        q.code_ = rc == SQLITE_OK ? SQLITE_MISUSE : rc;
        return q;
    }
    if (!cache) return Query(this, stmt, nullptr, {});
    auto& entry = statements_.emplace(std::string(sql), CachedStatement{stmt, true}).first->second;
    return Query(this, stmt, &entry.inUse, {});
}

bool SaveDatabase::exec(std::string_view sql) {
    armBudget();
    return sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SaveDatabase::deleteAll(std::string_view table) {
    // Identifier quoting; table names are ours, so a quote in one is a bug, not an attack.
    if (table.find('"') != std::string_view::npos || !exec("DELETE FROM \"" + std::string(table) + "\"")) {
        spdlog::error("SaveDatabase.deleteAll: table '{}': {}", table, lastError());
        return false;
    }
    return true;
}

bool SaveDatabase::checkIntegrity(std::string* problem) {
    Query q = query("PRAGMA quick_check(1)");
    std::string found;
    if (!q.next())
        found = q.failed() ? q.error() : "no answer";
    else if (q.columnText(0) != "ok")
        found = std::string(q.columnText(0));
    if (!found.empty() && problem) *problem = "integrity check: " + found;
    return found.empty();
}

bool SaveDatabase::inTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

std::string SaveDatabase::lastError() const {
    return sqlite3_errmsg(db_);
}

// --- Transaction ---

SaveDatabase::Transaction::Transaction(SaveDatabase& db) : db_(db), active_(db.exec("BEGIN IMMEDIATE")) {}

SaveDatabase::Transaction::~Transaction() {
    if (active_) db_.exec("ROLLBACK");
}

bool SaveDatabase::Transaction::commit() {
    if (!active_) return false;
    if (db_.exec("COMMIT")) {
        active_ = false;
        return true;
    }
    return false; // still active: the destructor rolls back
}

// --- Query ---

SaveDatabase::Query::Query(SaveDatabase* db, sqlite3_stmt* stmt, bool* inUse, std::string error)
    : db_(db), stmt_(stmt), inUse_(inUse), failed_(stmt == nullptr), error_(std::move(error)) {}

SaveDatabase::Query::Query(Query&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)),
      inUse_(std::exchange(other.inUse_, nullptr)), failed_(other.failed_), done_(other.done_),
      code_(other.code_), error_(std::move(other.error_)) {}

SaveDatabase::Query::~Query() {
    if (!stmt_) return;
    if (inUse_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        *inUse_ = false;
    } else {
        sqlite3_finalize(stmt_);
    }
}

void SaveDatabase::Query::fail(int rc) {
    failed_ = true;
    code_ = rc;
    error_ = sqlite3_errmsg(db_->db_);
}

SaveDatabase::Query& SaveDatabase::Query::bind(int index, std::int64_t value) {
    if (!failed_) {
        if (int rc = sqlite3_bind_int64(stmt_, index, value); rc != SQLITE_OK) fail(rc);
    }
    return *this;
}

SaveDatabase::Query& SaveDatabase::Query::bind(int index, std::string_view text) {
    if (!failed_) {
        if (int rc =
                sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            rc != SQLITE_OK)
            fail(rc);
    }
    return *this;
}

SaveDatabase::Query& SaveDatabase::Query::bindBlob(int index, std::span<const std::uint8_t> bytes) {
    if (!failed_) {
        // A null pointer would bind NULL; an empty value is an empty blob.
        static const std::uint8_t kEmpty = 0;
        const void* data = bytes.empty() ? &kEmpty : bytes.data();
        if (int rc = sqlite3_bind_blob64(stmt_, index, data, bytes.size(), SQLITE_TRANSIENT); rc != SQLITE_OK)
            fail(rc);
    }
    return *this;
}

bool SaveDatabase::Query::next() {
    if (failed_ || done_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE)
        done_ = true;
    else
        fail(rc);
    return false;
}

bool SaveDatabase::Query::run() {
    while (next()) {
    }
    return !failed_;
}

int SaveDatabase::Query::columnType(int column) const {
    return stmt_ ? sqlite3_column_type(stmt_, column) : SQLITE_NULL;
}

std::int64_t SaveDatabase::Query::columnInt64(int column) const {
    return stmt_ ? sqlite3_column_int64(stmt_, column) : 0;
}

std::string SaveDatabase::Query::columnText(int column) const {
    if (!stmt_) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!text) return {};
    return engine::validUtf8({text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))});
}

std::span<const std::uint8_t> SaveDatabase::Query::columnBlob(int column) const {
    if (!stmt_) return {};
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    if (!data) return {};
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

} // namespace paw::platform
