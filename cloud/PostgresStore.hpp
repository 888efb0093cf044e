#pragma once

#include "cloud/Store.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pqxx {
class dbtransaction;
class transaction_base;
class result;
} // namespace pqxx

namespace paw::cloud {

// The store in a PostgreSQL database that any number of server processes share: plain tables,
// indexes and transactions, one row per leaf keyed by database and path. A writer holds the locks
// of the nodes it writes (writers of different players run side by side) and commits its changes
// unnumbered; after the commit a numbering pass under the change counter's row numbers all that
// has committed, so numbers follow commit order without gaps and many writes share one pass. A
// writer whose body reads takes the counter at its first read, and each node it reads. One
// connection: one thread at a time.
//
// A write answered at its commit (numberAfterCommit) has its number later, and this is what a
// reader may count on: once a write is acknowledged it is kept and its change is already logged,
// unnumbered; the first numbering pass that starts after the commit numbers it, whichever process
// runs it (a process killed between its answer and its pass leaves it to the others' passes, or to
// its own once it runs again), after every change that committed before it and with no gap. So a
// reader asking for the changes after the last number it has seen gets the acknowledged write as
// soon as that pass has run, in commit order, never twice.
class PostgresStore final : public Store {
public:
    static constexpr int kSchemaVersion = 5;
    // Every commit that logs a change notifies this channel.
    static constexpr const char* kChannel = "pawcloud_changes";
    static constexpr std::chrono::hours kChangesKept{7 * 24};

    // Connects, creating or migrating the schema; nullptr (and logged) when the database cannot be
    // reached or holds a schema newer than this build knows.
    static std::unique_ptr<PostgresStore> open(const std::string& connection);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    Tree read(Database db, const NodePath& path) override;
    // An index range: the n-th child found by n probes in the children's order, then its leaves.
    Tree readFirst(Database db, const NodePath& path, int limit) override;
    std::int64_t transaction(const std::function<std::vector<Write>()>& body) override;
    std::vector<Change> changesAfter(std::int64_t seq, int limit) override;
    std::int64_t lastChange() override;

    std::optional<std::string> record(const std::string& kind, const std::string& key) override;
    // One statement each.
    std::vector<std::optional<std::string>> recordsOf(const std::vector<RecordKey>& keys) override;
    ReadWithRecords readWithRecords(Database db, const NodePath& path, const std::vector<RecordKey>& keys) override;
    std::vector<std::pair<std::string, std::string>> records(const std::string& kind) override;
    bool insertRecord(const std::string& kind, const std::string& key, const std::string& value) override;
    void putRecord(const std::string& kind, const std::string& key, const std::string& value) override;
    void eraseRecord(const std::string& kind, const std::string& key) override;
    std::vector<ScoreLine> bestScores(int board, int limit) override;

    // False once the database has ended the connection (a restart): it is not used again.
    bool connected() const;
    // The oldest change still in the log; 0 when it is empty. A reader behind it has missed some.
    std::int64_t firstChange();
    // Numbers every committed change still unnumbered (a writer killed after its commit leaves some);
    // the number of pending change `pending`, 0 when it has none yet.
    std::int64_t numberChanges(std::int64_t pending = 0);
    // Drops the changes older than kChangesKept.
    void pruneChanges();

    // Storage objects, kept in chunks so that every process serves every object.
    static constexpr std::int64_t kChunkBytes = 1024 * 1024;
    void putObject(const std::string& objectPath, const std::string& bytes);
    // The object's size; none when there is no such object.
    std::optional<std::int64_t> objectSize(const std::string& objectPath);
    // Bytes [from, from + count) of the object (fewer at its end).
    std::string objectBytes(const std::string& objectPath, std::int64_t from, std::int64_t count);

    // From now on a writer does not wait for its number: after each commit that logged changes it
    // calls `committed`, which must see that a numbering pass starts after it (the process's
    // numbering thread), and transaction returns kNumberedLater.
    void numberAfterCommit(std::function<void()> committed) { committed_ = std::move(committed); }
    // Runs inside every writing transaction after its writes, before the commit (tests hold one open).
    void setBeforeCommit(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

private:
    struct Connection;
    explicit PostgresStore(std::unique_ptr<Connection> connection);
    void migrate();
    // `f` in the current transaction, or in one of its own retried on a serialization failure.
    template <class F> auto inTransaction(F&& f);
    template <class F> auto single(F&& f);
    void holdOrder(pqxx::dbtransaction& tx);
    void holdNode(Database db, const NodePath& path);
    std::int64_t numbered(std::int64_t pending);
    // The pending change's id, or none when the body needs a transaction.
    std::optional<std::int64_t> withoutTransaction(const std::function<std::vector<Write>()>& body);
    void lockNodes(pqxx::dbtransaction& tx, const std::vector<Write>& writes);
    void apply(pqxx::dbtransaction& tx, const Write& write);
    std::int64_t applyAlone(pqxx::transaction_base& tx, const Write& write);
    const std::string& prepared(const std::string& name, const std::string& sql);
    static Tree subtree(const pqxx::result& rows, std::size_t fromRow, int column, const NodePath& path,
                        const std::string& at);

    std::unique_ptr<Connection> connection_;
    std::string connectionText_;
    pqxx::dbtransaction* current_ = nullptr;
    // In a writing transaction's body; holding the change counter's row.
    bool writing_ = false;
    bool ordered_ = false;
    // A writing body running before its transaction: any store call stops it.
    bool deferred_ = false;
    std::function<void()> beforeCommit_;
    std::function<void()> committed_;
};

} // namespace paw::cloud
