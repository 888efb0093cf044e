#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace paw::platform {

// The one SQLite connection on <dataDir>/save.db that the save file, the preference store and the
// other saved schedules share. One thread only (the game's): the statement cache is not locked.
//
// open() never fails: a database that cannot be opened, is not a database or fails its integrity
// check is moved aside as "save.db.damaged-<UTC time>" (with its -wal and -shm files; nothing is
// deleted), an error is logged and a fresh database is created. A file held by another running game
// or a full disk is no damage: it stays. Then, and when no fresh database can be made (the folder
// cannot be written), the game runs on an in-memory database and says so in the log.
class SaveDatabase {
public:
    static constexpr std::string_view kFileName = "save.db";

    static std::unique_ptr<SaveDatabase> open(const std::filesystem::path& dataDir);
    // A database that lives and dies with the object; nothing persists.
    static std::unique_ptr<SaveDatabase> openInMemory();

    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    // The database file; empty for an in-memory database.
    const std::filesystem::path& file() const { return file_; }
    bool persistent() const { return !file_.empty(); }

    // A cached prepared statement in use. Reset and unbound when it goes out of scope; must not
    // outlive the database. Values are always bound, never spliced into the SQL text. A statement
    // that failed to prepare or step reports failed() and every further call does nothing.
    class Query {
    public:
        Query(Query&& other) noexcept;
        Query& operator=(Query&&) = delete;
        ~Query();

        Query& bind(int index, std::int64_t value);
        Query& bind(int index, std::string_view text);
        Query& bindBlob(int index, std::span<const std::uint8_t> bytes);

        // Steps once: true while a row is there to read, false at the end or on an error.
        bool next();
        // Steps to the end; true when the statement finished without an error.
        bool run();

        bool failed() const { return failed_; }
        // SQLite's message and (extended) result code for the failure ("" and 0 when none).
        const std::string& error() const { return error_; }
        int code() const { return code_; }

        // Columns of the current row. SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL.
        int columnType(int column) const;
        std::int64_t columnInt64(int column) const;
        // Valid until the next step or the end of the query.
        // As valid UTF-8: a file edited outside the game may hold any bytes.
        std::string columnText(int column) const;
        std::span<const std::uint8_t> columnBlob(int column) const;

    private:
        friend class SaveDatabase;
        Query(SaveDatabase* db, sqlite3_stmt* stmt, bool* inUse, std::string error);
        void fail(int rc);

        SaveDatabase* db_;
        sqlite3_stmt* stmt_;
        bool* inUse_; // the cache entry's flag, or null for a one-off statement finalised at the end
        bool failed_;
        bool done_ = false;
        int code_ = 0;
        std::string error_;
    };

    // Prepares (once per SQL text) and hands out the statement. A statement already in use (a
    // query run while another of the same text is open) gets a one-off copy.
    Query query(std::string_view sql);

    // Runs SQL without parameters or results (schema, pragmas). Never for values: bind them.
    bool exec(std::string_view sql);

    // A write transaction (BEGIN IMMEDIATE); rolled back at the end of scope unless committed.
    class Transaction {
    public:
        explicit Transaction(SaveDatabase& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool active() const { return active_; }
        bool commit();

    private:
        SaveDatabase& db_;
        bool active_;
    };

    // Empties one of our tables in one committed transaction. The table name is ours, never input.
    bool deleteAll(std::string_view table);

    // PRAGMA quick_check; the first problem found goes to `problem`.
    bool checkIntegrity(std::string* problem = nullptr);

    // True while a transaction is open on this connection (a save batch, say).
    bool inTransaction() const;

    // Transactions committed on this connection since it opened (one per save outside a batch).
    std::uint64_t commits() const { return commits_; }

    // SQLite's last error message on this connection.
    std::string lastError() const;

    sqlite3* handle() { return db_; }

private:
    struct CachedStatement {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };

    SaveDatabase(sqlite3* db, std::filesystem::path file);
    static std::unique_ptr<SaveDatabase> tryOpen(const std::filesystem::path& file, std::string& problem,
                                                 bool& transient);
    static bool moveAside(const std::filesystem::path& file);
    static int onProgress(void* self);
    static int onCommit(void* self);
    void armBudget() { budgetTicks_ = 0; }

    sqlite3* db_;
    std::filesystem::path file_;
    std::map<std::string, CachedStatement, std::less<>> statements_;
    std::uint64_t budgetTicks_ = 0;
    std::uint64_t commits_ = 0;
};

} // namespace paw::platform
