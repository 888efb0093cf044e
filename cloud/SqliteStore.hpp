#pragma once

#include "cloud/Store.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace paw::cloud {

// The store in one SQLite file (WAL) that every game of the desktop user opens at once; each
// connection belongs to one thread.
class SqliteStore final : public Store {
public:
    static constexpr const char* kFileName = "cloud.db";

    // Opens (or creates) the store in `folder`. A file that is not a sound store is moved aside
    // beside it, and logged; then, as when the folder cannot be used, nullptr.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& folder);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    Tree read(Database db, const NodePath& path) override;
    std::int64_t transaction(const std::function<std::vector<Write>()>& body) override;
    std::vector<Change> changesAfter(std::int64_t seq, int limit) override;
    std::int64_t lastChange() override;

    std::optional<std::string> record(const std::string& kind, const std::string& key) override;
    std::vector<std::pair<std::string, std::string>> records(const std::string& kind) override;
    bool insertRecord(const std::string& kind, const std::string& key, const std::string& value) override;
    void putRecord(const std::string& kind, const std::string& key, const std::string& value) override;
    void eraseRecord(const std::string& kind, const std::string& key) override;
    std::vector<ScoreLine> bestScores(int board, int limit) override;

private:
    class Statement;
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    sqlite3_stmt* prepare(const char* sql);
    void exec(const char* sql);
    std::int64_t apply(const Write& write);
    [[noreturn]] void fail(const char* what);

    sqlite3* db_;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

} // namespace paw::cloud
