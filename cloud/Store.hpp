#pragma once

#include "cloud/NodePath.hpp"
#include "cloud/Tree.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace paw::cloud {

// One entry of the change feed: a write or removal at a path, numbered without gaps.
struct Change {
    std::int64_t seq = 0;
    Database database = Database::Main;
    NodePath path;
};

// One replacement of a subtree; a null value removes it.
struct Write {
    Database database = Database::Main;
    NodePath path;
    Tree value;
};

// A small record by kind and key.
struct RecordKey {
    std::string kind;
    std::string key;
};

// A read with the records asked for beside it, each none when missing.
struct ReadWithRecords {
    Tree value;
    std::vector<std::optional<std::string>> records;
};

// One line of a leaderboard: the player's name as the game service gave it, and the best score.
struct ScoreLine {
    std::string name;
    std::int64_t score = 0;

    friend bool operator==(const ScoreLine&, const ScoreLine&) = default;
};

// A store could not do what was asked (busy, full disk, damaged): the operation fails as a whole.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the core keeps: the two trees with their change feed, and small records (accounts,
// sessions, auth codes, the clock) by kind and key. Every call is all or nothing.
class Store {
public:
    virtual ~Store() = default;

    // The subtree at the path; null when nothing is there.
    virtual Tree read(Database db, const NodePath& path) = 0;
    // The node with only its first `limit` (at least 1) children in the default order (see keyLess);
    // a node that is not an object whole. This default reads it all and drops the rest.
    virtual Tree readFirst(Database db, const NodePath& path, int limit);
    // Replaces the subtree (a null value removes it) and appends the change to the feed in the same
    // transaction; returns its number (or kNumberedLater, as transaction). `allowed`, when given, is
    // asked inside that transaction (its reads see what no other writer can change before the
    // commit); false writes nothing, returns 0.
    // One write is a transaction of one.
    std::int64_t write(Database db, const NodePath& path, const Tree& value,
                       const std::function<bool()>& allowed = {});
    // Runs `body` in one transaction: what it reads and the records it changes, and the writes it
    // returns (each logged as a change), commit together; an exception undoes all of it. Returns the
    // last write's number, 0 when it returned none, or kNumberedLater from a store that numbers its
    // changes after the commit (see PostgresStore::numberAfterCommit). `body` may not call write or
    // transaction.
    virtual std::int64_t transaction(const std::function<std::vector<Write>()>& body) = 0;
    // Written and kept, its number not given yet.
    static constexpr std::int64_t kNumberedLater = -1;
    // Changes numbered above `seq`, oldest first, at most `limit`.
    virtual std::vector<Change> changesAfter(std::int64_t seq, int limit) = 0;
    virtual std::int64_t lastChange() = 0;

    virtual std::optional<std::string> record(const std::string& kind, const std::string& key) = 0;
    // Several records at once, in the order asked (a request's session and the clock); this default
    // asks one by one.
    virtual std::vector<std::optional<std::string>> recordsOf(const std::vector<RecordKey>& keys);
    // The records and the subtree at the path together; this default asks for them one after another.
    virtual ReadWithRecords readWithRecords(Database db, const NodePath& path, const std::vector<RecordKey>& keys);
    // False (and nothing written) when the record exists already.
    // Every record of a kind, by key.
    virtual std::vector<std::pair<std::string, std::string>> records(const std::string& kind) = 0;
    virtual bool insertRecord(const std::string& kind, const std::string& key, const std::string& value) = 0;
    virtual void putRecord(const std::string& kind, const std::string& key, const std::string& value) = 0;
    virtual void eraseRecord(const std::string& kind, const std::string& key) = 0;

    // The leaderboard's records: a best score of kind kScores and its player's name of kind
    // kScoreNames, both keyed "<account id>/<board>".
    static constexpr const char* kScores = "score";
    static constexpr const char* kScoreNames = "scorename";
    // The board's `limit` best scores, best first (ties by key), with their names; never an account id.
    virtual std::vector<ScoreLine> bestScores(int board, int limit) = 0;

protected:
    // Puts a leaf read back from its row into the subtree being built for `path` (`at` its text).
    static void placeLeaf(Tree& out, const NodePath& path, const std::string& at, std::string_view leafPath,
                          Tree value);
};

} // namespace paw::cloud
