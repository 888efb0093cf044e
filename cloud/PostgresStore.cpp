#include "cloud/PostgresStore.hpp"

#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <spdlog/spdlog.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace paw::cloud {

namespace {

using Json = nlohmann::json;

constexpr int kAttempts = 20;
// A leaf's order: the change that wrote it, then its place in that write (as the file store keeps it).
constexpr int kLeafBits = 20;

// Version 1. Paths compare byte by byte ("C"), so a subtree is one range of the primary key.
constexpr const char* kSchemaV1 = R"(
CREATE TABLE IF NOT EXISTS nodes(db SMALLINT NOT NULL, path TEXT COLLATE "C" NOT NULL, value TEXT NOT NULL,
                                 ord BIGINT NOT NULL, PRIMARY KEY(db, path));
CREATE TABLE IF NOT EXISTS changes(seq BIGINT PRIMARY KEY, db SMALLINT NOT NULL, path TEXT NOT NULL,
                                   at TIMESTAMPTZ NOT NULL DEFAULT now());
CREATE INDEX IF NOT EXISTS changes_at ON changes(at);
CREATE TABLE IF NOT EXISTS change_counter(id INTEGER PRIMARY KEY, seq BIGINT NOT NULL);
INSERT INTO change_counter(id, seq) VALUES(1, 0) ON CONFLICT DO NOTHING;
CREATE TABLE IF NOT EXISTS records(kind TEXT COLLATE "C" NOT NULL, key TEXT COLLATE "C" NOT NULL,
                                   value TEXT NOT NULL, PRIMARY KEY(kind, key));
CREATE TABLE IF NOT EXISTS objects(path TEXT NOT NULL, chunk INTEGER NOT NULL, data BYTEA NOT NULL,
                                   PRIMARY KEY(path, chunk));
)";

// Version 2: each leaf's path in the children's default order (NodePath::sortKey), so "the first N
// children" is a range of an index.
constexpr const char* kSchemaV2 = R"(
ALTER TABLE nodes ADD COLUMN IF NOT EXISTS sort_key TEXT COLLATE "C";
CREATE INDEX IF NOT EXISTS nodes_sorted ON nodes(db, sort_key);
)";

// The last of the first $4 children between $2 (the children's prefix) and $3 (the subtree's end),
// with its place: one index probe per child, each starting past the one before ($5 the separator,
// $6 the byte past a child's subtree).
constexpr const char* kNthChild = R"(
WITH RECURSIVE kids(k, n) AS (
    SELECT (SELECT split_part(substr(sort_key, length($2) + 1), $5, 1) FROM nodes
            WHERE db = $1 AND sort_key >= $2 AND sort_key < $3 ORDER BY sort_key LIMIT 1), 1
  UNION ALL
    SELECT (SELECT split_part(substr(sort_key, length($2) + 1), $5, 1) FROM nodes
            WHERE db = $1 AND sort_key >= $2 || kids.k || $6 AND sort_key < $3 ORDER BY sort_key LIMIT 1),
           n + 1
    FROM kids WHERE kids.k IS NOT NULL AND n < $4)
SELECT k, n FROM kids WHERE k IS NOT NULL ORDER BY n DESC LIMIT 1
)";

// Version 3: a leaf's order from a sequence of its own, so a write numbers its leaves before it
// takes the change counter (which it now holds only for its last statement and the commit).
constexpr const char* kSchemaV3 = R"(
CREATE SEQUENCE IF NOT EXISTS leaf_order;
SELECT setval('leaf_order', GREATEST(1, (SELECT COALESCE(MAX(ord), 0) FROM nodes) >> 20) + 1);
)";

// Writers of a node take its key's lock, and a shared lock on its database; a write of a whole
// database takes that one alone. Class ids of the two-key advisory locks.
constexpr int kDatabaseLock = 7240602;

constexpr const char* kLockNodes = R"(
SELECT count(*) FROM (
  SELECT pg_advisory_xact_lock_shared($2, (e->>0)::int), pg_advisory_xact_lock(hashtextextended(e->>1, (e->>0)::bigint))
  FROM jsonb_array_elements($1::jsonb) AS t(e)) AS locks
)";
constexpr const char* kTryLockNodes = R"(
SELECT COALESCE(bool_and(ok), true) FROM (
  SELECT pg_try_advisory_xact_lock_shared($2, (e->>0)::int) AND
         pg_try_advisory_xact_lock(hashtextextended(e->>1, (e->>0)::bigint)) AS ok
  FROM jsonb_array_elements($1::jsonb) AS t(e)) AS locks
)";

constexpr const char* kInsertLeaves = R"(
WITH o AS (SELECT nextval('leaf_order') << 20 AS base)
INSERT INTO nodes(db, path, sort_key, value, ord)
SELECT $1, e->>0, e->>1, e->>2, o.base + t.i - 1 FROM o, jsonb_array_elements($2::jsonb) WITH ORDINALITY AS t(e, i)
)";

// Version 4: a writer leaves its changes unnumbered; a numbering pass, one at a time under the
// counter's row, numbers every committed one in its turn. Writers no longer wait on each other's
// commits, and the log stays gap-free: a number is given only to what has already committed.
constexpr const char* kSchemaV4 = R"(
CREATE TABLE IF NOT EXISTS pending_changes(id BIGSERIAL PRIMARY KEY, db SMALLINT NOT NULL, path TEXT NOT NULL,
                                           at TIMESTAMPTZ NOT NULL DEFAULT now());
ALTER TABLE changes ADD COLUMN IF NOT EXISTS pending BIGINT;
CREATE INDEX IF NOT EXISTS changes_pending ON changes(pending);
)";

// A transaction's changes, unnumbered; the last one's id.
constexpr const char* kPendChanges = R"(
INSERT INTO pending_changes(db, path)
SELECT (t.e->>0)::smallint, t.e->>1 FROM jsonb_array_elements($1::jsonb) WITH ORDINALITY AS t(e, i) ORDER BY t.i
RETURNING id
)";

// One pass, one statement: takes the counter first (the deletion waits on it), numbers what is
// pending, moves the counter and announces it; the number given to pending change $2, if this pass
// gave it. A change committed after the statement began waits for the next pass.
constexpr const char* kNumberChanges = R"(
WITH c AS (SELECT seq FROM change_counter WHERE id = 1 FOR UPDATE),
     p AS (DELETE FROM pending_changes WHERE (SELECT seq FROM c) IS NOT NULL RETURNING id, db, path, at),
     n AS (SELECT (SELECT seq FROM c) + row_number() OVER (ORDER BY id) AS seq, id, db, path, at FROM p),
     i AS (INSERT INTO changes(seq, db, path, at, pending) SELECT seq, db, path, at, id FROM n RETURNING seq, pending),
     u AS (UPDATE change_counter SET seq = (SELECT seq FROM c) + (SELECT count(*) FROM i) WHERE id = 1),
     x AS (SELECT pg_notify($1, '') FROM (SELECT 1 FROM i LIMIT 1) AS one)
SELECT (SELECT max(seq) FROM i WHERE pending = $2), (SELECT count(*) FROM x)
)";

// The number a pending change was given; none yet.
constexpr const char* kNumberOfPending = "SELECT seq FROM changes WHERE pending = $1";

// A body running before its transaction began asked the store something: it runs again inside one.
struct NeedsTransaction {};

// Another writer holds a node this transaction, which holds the counter, needs: it runs again.
struct OrderConflict : std::runtime_error {
    OrderConflict() : std::runtime_error("a node is held by another writer") {}
};

// The subtree at the path `p` names: one range of the primary key, the node's siblings that sort
// inside it filtered out.
std::string subtreeAt(const std::string& p) {
    return "(path >= " + p + " AND path < " + p + " || '0' AND (path = " + p + " OR path > " + p + " || '/'))";
}
const std::string kSubtree = subtreeAt("$2");

// The numbering passes of one database in this process: one runs at a time, and a writer that
// committed while one ran waits for the next, which numbers its changes and everyone else's.
struct Numbering {
    std::mutex mutex;
    std::condition_variable finishedOne;
    bool running = false;
    std::uint64_t started = 0;
    std::uint64_t finished = 0;
};

Numbering& numberingOf(const std::string& connection) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Numbering>> all;
    std::lock_guard lock(mutex);
    auto& n = all[connection];
    if (!n) n = std::make_unique<Numbering>();
    return *n;
}

struct Leaf {
    std::string path;
    std::string sortKey;
    std::string value;
};

void flatten(const Tree& value, const std::string& path, const std::string& sortKey, std::vector<Leaf>& out) {
    if (!value.is_object()) {
        out.push_back({path, sortKey, value.dump(-1, ' ', false, Tree::error_handler_t::replace)});
        return;
    }
    for (const auto& [key, child] : value.items())
        flatten(child, path.empty() ? key : path + "/" + key,
                sortKey.empty() ? sortingKey(key) : sortKey + NodePath::kSortSeparator + sortingKey(key),
                out);
}

// The subtree, and the ancestors: a value written below a leaf turns the leaf into an object. The
// ancestors' paths joined by chr(1).
std::string ancestorsOf(const NodePath& path) {
    std::string ancestors;
    NodePath ancestor;
    for (std::size_t i = 0; i + 1 < path.keys.size(); ++i) {
        ancestor.keys.push_back(path.keys[i]);
        if (!ancestors.empty()) ancestors += '\x01';
        ancestors += ancestor.text();
    }
    return ancestors;
}

// The write's leaves as JSON rows of path, sorting key and value.
std::string leavesOf(const Write& write) {
    std::vector<Leaf> leaves;
    if (!write.value.is_null()) flatten(write.value, write.path.text(), write.path.sortKey(), leaves);
    Json rows = Json::array();
    for (const Leaf& leaf : leaves)
        rows.push_back(Json::array({leaf.path, leaf.sortKey, leaf.value}));
    return rows.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Version 5: one write below the root in one call, so a writer that read nothing first commits in a
// single round trip. It takes the node's locks as lockNodes does (again in a transaction that holds
// them already), and every statement after them sees what the node's last writer committed. The
// leaves it replaces go (d the database, p the path, ancestors joined by chr(1)), its leaves are put
// in, and its change is logged unnumbered; the deletion spares the leaves put in again.
constexpr const char* kSchemaV5Head = R"(
CREATE OR REPLACE FUNCTION paw_write_alone(d SMALLINT, p TEXT, top TEXT, ancestors TEXT, leaves JSONB,
                                           lock_class INTEGER) RETURNS BIGINT LANGUAGE plpgsql AS $body$
DECLARE
    logged BIGINT;
BEGIN
    PERFORM pg_advisory_xact_lock_shared(lock_class, d);
    PERFORM pg_advisory_xact_lock(hashtextextended(top, d));
    WITH k AS (SELECT (t.e->>0) COLLATE "C" AS path, t.e->>1 AS sort_key, t.e->>2 AS value, t.i
               FROM jsonb_array_elements(leaves) WITH ORDINALITY AS t(e, i)),
         gone AS (DELETE FROM nodes WHERE db = d AND path NOT IN (SELECT path FROM k) AND
                  ()";
constexpr const char* kSchemaV5Tail = R"( OR path = ANY(string_to_array(ancestors, chr(1))))),
         o AS (SELECT nextval('leaf_order') << 20 AS base),
         w AS (INSERT INTO nodes(db, path, sort_key, value, ord)
               SELECT d, k.path, k.sort_key, k.value, o.base + k.i - 1 FROM o, k
               ON CONFLICT (db, path) DO UPDATE SET sort_key = EXCLUDED.sort_key, value = EXCLUDED.value,
               ord = EXCLUDED.ord)
    INSERT INTO pending_changes(db, path) VALUES(d, p) RETURNING id INTO logged;
    RETURN logged;
END
$body$;
)";

// The byte just above the separator: a subtree's sorting keys all lie below its own key and it.
constexpr char kPastSubtree = NodePath::kSortSeparator + 1;

Tree parsedLeaf(const pqxx::field& f) {
    Tree value = Tree::parse(f.as<std::string>(), nullptr, false);
    if (value.is_discarded()) throw StoreError("PostgresStore read of a leaf that is not JSON");
    return value;
}

// The records asked for ($N: JSON pairs of kind and key), with their places in the answer. Each is one
// probe of the primary key: as a plain join the planner hashes the pairs and scans every record.
std::string recordsAsked(const char* pairs) {
    return std::string("SELECT t.i, r.value FROM jsonb_array_elements(") + pairs +
           "::jsonb) WITH ORDINALITY AS t(e, i) CROSS JOIN LATERAL (SELECT value FROM records WHERE kind = "
           "(t.e->>0) COLLATE \"C\" AND key = (t.e->>1) COLLATE \"C\" LIMIT 1) AS r";
}

std::string recordKeys(const std::vector<RecordKey>& keys) {
    Json pairs = Json::array();
    for (const RecordKey& k : keys)
        pairs.push_back(Json::array({k.kind, k.key}));
    return pairs.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The first `count` rows' places (column `column`, from 1) and values (the last column) put at those
// places; the rest stay none.
void placeRecords(const pqxx::result& rows, std::size_t count, int column,
                  std::vector<std::optional<std::string>>& out) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto row = rows[static_cast<pqxx::result::size_type>(i)];
        const auto place = row[column].as<std::size_t>();
        if (place >= 1 && place <= out.size()) out[place - 1] = row[row.size() - 1].as<std::string>();
    }
}

std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string unhex(std::string_view text) {
    auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<char>(value(text[i]) << 4 | value(text[i + 1])));
    return out;
}

} // namespace

struct PostgresStore::Connection {
    explicit Connection(const std::string& text) : link(text) {}
    pqxx::connection link;
    std::set<std::string> prepared;
};

// A statement of every request, parsed and planned once per connection.
const std::string& PostgresStore::prepared(const std::string& name, const std::string& sql) {
    if (!connection_->prepared.count(name)) {
        connection_->link.prepare(name, sql);
        connection_->prepared.insert(name);
    }
    return name;
}

std::unique_ptr<PostgresStore> PostgresStore::open(const std::string& connection) {
    try {
        std::unique_ptr<PostgresStore> store(new PostgresStore(std::make_unique<Connection>(connection)));
        store->connectionText_ = connection;
        store->migrate();
        return store;
    } catch (const std::exception& e) {
        spdlog::error("PostgresStore.open: {}", e.what());
        return nullptr;
    }
}

PostgresStore::PostgresStore(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

PostgresStore::~PostgresStore() = default;

bool PostgresStore::connected() const {
    return connection_->link.is_open();
}

void PostgresStore::migrate() {
    pqxx::work tx(connection_->link);
    // Two processes starting on an empty database: one makes the schema, the other waits for it.
    tx.exec("SELECT pg_advisory_xact_lock(7240601)");
    tx.exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    const auto kept = tx.exec("SELECT COALESCE(MAX(version), 0) FROM schema_version")[0][0].as<int>();
    if (kept > kSchemaVersion)
        throw StoreError("the database's schema is version " + std::to_string(kept) +
                         ", newer than this build's " + std::to_string(kSchemaVersion));
    if (kept < 1) tx.exec(kSchemaV1);
    if (kept < 2) {
        tx.exec(kSchemaV2);
        for (const auto& row : tx.exec("SELECT db, path FROM nodes WHERE sort_key IS NULL")) {
            const auto path = NodePath::parse(row[1].as<std::string>());
            if (!path) throw StoreError("PostgresStore: a stored path is not valid");
            tx.exec_params("UPDATE nodes SET sort_key = $3 WHERE db = $1 AND path = $2", row[0].as<int>(),
                           row[1].as<std::string>(), path->sortKey());
        }
        tx.exec("ALTER TABLE nodes ALTER COLUMN sort_key SET NOT NULL");
    }
    if (kept < 3) tx.exec(kSchemaV3);
    if (kept < 4) tx.exec(kSchemaV4);
    if (kept < 5) tx.exec(kSchemaV5Head + subtreeAt("p") + kSchemaV5Tail);
    if (kept < kSchemaVersion) {
        tx.exec("DELETE FROM schema_version");
        tx.exec_params("INSERT INTO schema_version(version) VALUES($1)", kSchemaVersion);
    }
    tx.commit();
}

template <class F> auto PostgresStore::inTransaction(F&& f) {
    if (deferred_) throw NeedsTransaction();
    if (current_) {
        holdOrder(*current_);
        return f(*current_);
    }
    for (int attempt = 1;; ++attempt) {
        try {
            pqxx::work tx(connection_->link);
            current_ = &tx;
            ordered_ = false;
            auto result = f(tx);
            current_ = nullptr;
            tx.commit();
            return result;
        } catch (const pqxx::transaction_rollback& e) {
            // A serialization failure or deadlock: nothing was kept, so it runs again.
            current_ = nullptr;
            if (attempt == kAttempts) throw StoreError(std::string("PostgresStore: ") + e.what());
        } catch (const OrderConflict& e) {
            current_ = nullptr;
            if (attempt == kAttempts) throw StoreError(std::string("PostgresStore: ") + e.what());
            std::this_thread::sleep_for(std::chrono::milliseconds(attempt));
        } catch (const StoreError&) {
            current_ = nullptr;
            throw;
        } catch (const pqxx::failure& e) {
            current_ = nullptr;
            throw StoreError(std::string("PostgresStore: ") + e.what());
        } catch (...) {
            current_ = nullptr;
            throw;
        }
    }
}

// One statement on its own outside a transaction: no BEGIN and COMMIT round trips.
template <class F> auto PostgresStore::single(F&& f) {
    if (deferred_) throw NeedsTransaction();
    if (current_) return inTransaction(std::forward<F>(f));
    try {
        pqxx::nontransaction tx(connection_->link);
        return f(tx);
    } catch (const pqxx::failure& e) {
        throw StoreError(std::string("PostgresStore: ") + e.what());
    }
}

// A writing transaction's body that reads holds the counter from its first read, so what it read
// stays true until its commit.
void PostgresStore::holdOrder(pqxx::dbtransaction& tx) {
    if (!writing_ || ordered_) return;
    tx.exec("SELECT seq FROM change_counter WHERE id = 1 FOR UPDATE");
    ordered_ = true;
}

// And the node it reads, which a plain writer (who never takes the counter) would change; only
// tried, as the counter is held.
void PostgresStore::holdNode(Database db, const NodePath& path) {
    if (!current_ || !writing_) return;
    holdOrder(*current_);
    Write read{db, path, Tree()};
    lockNodes(*current_, {read});
}

// The subtree at `path` from the rows from `fromRow` on, whose columns from `column` on are a leaf's
// path and value.
Tree PostgresStore::subtree(const pqxx::result& rows, std::size_t fromRow, int column, const NodePath& path,
                            const std::string& at) {
    Tree out;
    for (std::size_t i = fromRow; i < rows.size(); ++i) {
        const auto row = rows[static_cast<pqxx::result::size_type>(i)];
        const std::string leafPath = row[column].as<std::string>();
        if (leafPath == at) return parsedLeaf(row[column + 1]);
        placeLeaf(out, path, at, leafPath, parsedLeaf(row[column + 1]));
    }
    return out;
}

Tree PostgresStore::read(Database db, const NodePath& path) {
    holdNode(db, path);
    const std::string at = path.text();
    const auto rows = single([&](pqxx::transaction_base& tx) {
        return path.isRoot()
                   ? tx.exec_params("SELECT path, value FROM nodes WHERE db = $1 ORDER BY ord",
                                    static_cast<int>(db))
                   : tx.exec_params(std::string("SELECT path, value FROM nodes WHERE db = $1 AND ") +
                                        kSubtree + " ORDER BY ord",
                                    static_cast<int>(db), at);
    });
    return subtree(rows, 0, 0, path, at);
}

Tree PostgresStore::readFirst(Database db, const NodePath& path, int limit) {
    holdNode(db, path);
    const std::string at = path.text();
    const int dbId = static_cast<int>(db);
    // The children's sorting keys start with `prefix`; the subtree's all lie below `end`.
    const std::string prefix = path.isRoot() ? "" : path.sortKey() + NodePath::kSortSeparator;
    const std::string end = path.isRoot() ? "\x04" : path.sortKey() + kPastSubtree;
    const std::string separator(1, NodePath::kSortSeparator);
    const std::string past(1, kPastSubtree);
    const int first = std::max(limit, 1);
    const auto rows = inTransaction([&](pqxx::dbtransaction& tx) {
        if (!path.isRoot()) {
            const auto leaf =
                tx.exec_params("SELECT path, value FROM nodes WHERE db = $1 AND path = $2", dbId, at);
            if (!leaf.empty()) return leaf;
        }
        std::string bound = end;
        const auto nth = tx.exec_params(kNthChild, dbId, prefix, end, first, separator, past);
        if (!nth.empty() && nth[0][1].as<int>() == first) bound = prefix + nth[0][0].as<std::string>() + past;
        return tx.exec_params(
            "SELECT path, value FROM nodes WHERE db = $1 AND sort_key >= $2 AND sort_key < $3 "
            "ORDER BY ord",
            dbId, prefix, bound);
    });
    return subtree(rows, 0, 0, path, at);
}

// A body that asks the store nothing writes what it would write against any stored state: its one
// node is written in a single statement, with no BEGIN and COMMIT of its own.
std::optional<std::int64_t> PostgresStore::withoutTransaction(const std::function<std::vector<Write>()>& body) {
    if (beforeCommit_) return std::nullopt;
    std::vector<Write> writes;
    deferred_ = true;
    try {
        writes = body();
    } catch (const NeedsTransaction&) {
        deferred_ = false;
        return std::nullopt;
    } catch (...) {
        deferred_ = false;
        throw;
    }
    deferred_ = false;
    if (writes.empty()) return 0;
    if (writes.size() != 1 || writes[0].path.isRoot()) return std::nullopt;
    return single([&](pqxx::transaction_base& tx) { return applyAlone(tx, writes[0]); });
}

std::int64_t PostgresStore::transaction(const std::function<std::vector<Write>()>& body) {
    if (current_) throw StoreError("PostgresStore: a transaction inside a transaction");
    // The body may run twice: first with no transaction open, which its first store call ends.
    const auto alone = withoutTransaction(body);
    const std::int64_t pending = alone ? *alone : inTransaction([&](pqxx::dbtransaction& tx) {
        writing_ = true;
        std::vector<Write> writes;
        try {
            writes = body();
        } catch (...) {
            writing_ = false;
            throw;
        }
        writing_ = false;
        std::int64_t pending = 0;
        if (writes.size() == 1 && !writes[0].path.isRoot()) {
            lockNodes(tx, writes);
            pending = applyAlone(tx, writes[0]);
        } else if (!writes.empty()) {
            lockNodes(tx, writes);
            Json logged = Json::array();
            for (const Write& w : writes) {
                apply(tx, w);
                logged.push_back(Json::array({static_cast<int>(w.database), w.path.text()}));
            }
            for (const auto& row : tx.exec_prepared(prepared("pend_changes", kPendChanges), logged.dump()))
                pending = std::max(pending, row[0].as<std::int64_t>());
        }
        if (beforeCommit_) beforeCommit_();
        return pending;
    });
    if (pending == 0) return 0;
    if (!committed_) return numbered(pending);
    committed_();
    return kNumberedLater;
}

// Committed: numbered by the first pass that starts after now, this writer's or another's.
std::int64_t PostgresStore::numbered(std::int64_t pending) {
    Numbering& n = numberingOf(connectionText_);
    {
        std::unique_lock lock(n.mutex);
        const std::uint64_t arrival = n.started;
        while (n.finished <= arrival) {
            if (n.running) {
                n.finishedOne.wait(lock);
                continue;
            }
            n.running = true;
            ++n.started;
            lock.unlock();
            auto ended = [&] {
                lock.lock();
                n.running = false;
                ++n.finished;
                n.finishedOne.notify_all();
            };
            std::int64_t seq = 0;
            try {
                seq = numberChanges(pending);
            } catch (...) {
                ended();
                throw;
            }
            ended();
            return seq;
        }
    }
    const auto rows = single([&](pqxx::transaction_base& tx) {
        return tx.exec_prepared(prepared("numbered", kNumberOfPending), pending);
    });
    return rows.empty() ? numberChanges(pending) : rows[0][0].as<std::int64_t>();
}

std::int64_t PostgresStore::numberChanges(std::int64_t pending) {
    return single([&](pqxx::transaction_base& tx) -> std::int64_t {
        const auto row = tx.exec_prepared(prepared("number_changes", kNumberChanges), std::string(kChannel), pending)[0];
        if (!row[0].is_null() || pending == 0) return row[0].is_null() ? 0 : row[0].as<std::int64_t>();
        const auto earlier = tx.exec_prepared(prepared("numbered", kNumberOfPending), pending);
        return earlier.empty() ? 0 : earlier[0][0].as<std::int64_t>();
    });
}

void PostgresStore::lockNodes(pqxx::dbtransaction& tx, const std::vector<Write>& writes) {
    std::set<std::pair<int, std::string>> nodes;
    std::set<int> whole;
    for (const Write& w : writes) {
        if (w.path.isRoot())
            whole.insert(static_cast<int>(w.database));
        else
            nodes.emplace(static_cast<int>(w.database), w.path.keys[0]);
    }
    for (int db : whole) {
        if (ordered_) {
            if (!tx.exec_params("SELECT pg_try_advisory_xact_lock($1, $2)", kDatabaseLock, db)[0][0].as<bool>())
                throw OrderConflict();
        } else {
            tx.exec_params("SELECT pg_advisory_xact_lock($1, $2)", kDatabaseLock, db);
        }
    }
    Json keys = Json::array();
    for (const auto& [db, key] : nodes)
        if (!whole.count(db)) keys.push_back(Json::array({db, key}));
    if (keys.empty()) return;
    // In one order for every writer; a transaction holding the counter only tries, so a writer
    // waiting for the counter with a node never waits on it in turn.
    if (!ordered_) {
        tx.exec_prepared(prepared("lock_nodes", kLockNodes), keys.dump(), kDatabaseLock);
        return;
    }
    if (!tx.exec_prepared(prepared("try_lock_nodes", kTryLockNodes), keys.dump(), kDatabaseLock)[0][0].as<bool>()) throw OrderConflict();
}

void PostgresStore::apply(pqxx::dbtransaction& tx, const Write& write) {
    const int dbId = static_cast<int>(write.database);
    const std::string at = write.path.text();
    if (write.path.isRoot())
        tx.exec_params("DELETE FROM nodes WHERE db = $1", dbId);
    else
        tx.exec_params(std::string("DELETE FROM nodes WHERE db = $1 AND (") + kSubtree +
                           " OR path = ANY(string_to_array($3, chr(1))))",
                       dbId, at, ancestorsOf(write.path));
    const std::string leaves = leavesOf(write);
    if (leaves != "[]") tx.exec_prepared(prepared("insert_leaves", kInsertLeaves), dbId, leaves);
}

// A write of one node below the root, logged unnumbered, in one statement; its pending change's id.
std::int64_t PostgresStore::applyAlone(pqxx::transaction_base& tx, const Write& write) {
    const auto row = tx.exec_prepared(prepared("write_alone", "SELECT paw_write_alone($1, $2, $3, $4, $5, $6)"),
                                      static_cast<int>(write.database), write.path.text(), write.path.keys[0],
                                      ancestorsOf(write.path), leavesOf(write), kDatabaseLock)[0];
    return row[0].as<std::int64_t>();
}

std::vector<Change> PostgresStore::changesAfter(std::int64_t seq, int limit) {
    const auto rows = single([&](pqxx::transaction_base& tx) {
        return tx.exec_params("SELECT seq, db, path FROM changes WHERE seq > $1 ORDER BY seq LIMIT $2", seq,
                              limit);
    });
    std::vector<Change> out;
    for (const auto& row : rows) {
        auto path = NodePath::parse(row[2].as<std::string>());
        if (!path) throw StoreError("PostgresStore: a change log path is not valid");
        out.push_back({row[0].as<std::int64_t>(), row[1].as<int>() == 0 ? Database::Main : Database::World,
                       std::move(*path)});
    }
    return out;
}

std::int64_t PostgresStore::lastChange() {
    return single([](pqxx::transaction_base& tx) {
        return tx.exec("SELECT seq FROM change_counter WHERE id = 1")[0][0].as<std::int64_t>();
    });
}

std::int64_t PostgresStore::firstChange() {
    return single([](pqxx::transaction_base& tx) {
        return tx.exec("SELECT COALESCE(MIN(seq), 0) FROM changes")[0][0].as<std::int64_t>();
    });
}

void PostgresStore::pruneChanges() {
    inTransaction([](pqxx::dbtransaction& tx) {
        tx.exec_params("DELETE FROM changes WHERE at < now() - make_interval(hours => $1)",
                       static_cast<int>(kChangesKept.count()));
        return 0;
    });
}

std::optional<std::string> PostgresStore::record(const std::string& kind, const std::string& key) {
    const auto rows = single([&](pqxx::transaction_base& tx) {
        return tx.exec_prepared(prepared("record", "SELECT value FROM records WHERE kind = $1 AND key = $2"), kind, key);
    });
    if (rows.empty()) return std::nullopt;
    return rows[0][0].as<std::string>();
}

std::vector<std::optional<std::string>> PostgresStore::recordsOf(const std::vector<RecordKey>& keys) {
    std::vector<std::optional<std::string>> out(keys.size());
    if (keys.empty()) return out;
    const auto rows =
        single([&](pqxx::transaction_base& tx) {
            static const std::string sql = recordsAsked("$1");
            return tx.exec_prepared(prepared("records_of", sql), recordKeys(keys));
        });
    placeRecords(rows, rows.size(), 0, out);
    return out;
}

ReadWithRecords PostgresStore::readWithRecords(Database db, const NodePath& path, const std::vector<RecordKey>& keys) {
    // Inside a writer the read holds its node first; the whole database is read on its own.
    if (current_ || path.isRoot()) return Store::readWithRecords(db, path, keys);
    const std::string at = path.text();
    // The records' rows first (no path), then the leaves in their order.
    const auto rows = single([&](pqxx::transaction_base& tx) {
        static const std::string sql = "SELECT 0 AS part, i AS n, NULL::text, value FROM (" + recordsAsked("$3") +
                                       ") AS found(i, value) UNION ALL SELECT 1, ord, path, value FROM nodes WHERE db = $1 AND " +
                                       kSubtree + " ORDER BY part, n";
        return tx.exec_prepared(prepared("read_with_records", sql), static_cast<int>(db), at, recordKeys(keys));
    });
    ReadWithRecords out;
    out.records.resize(keys.size());
    std::size_t split = 0;
    while (split < rows.size() && rows[static_cast<pqxx::result::size_type>(split)][0].as<int>() == 0)
        ++split;
    placeRecords(rows, split, 1, out.records);
    out.value = subtree(rows, split, 2, path, at);
    return out;
}

std::vector<std::pair<std::string, std::string>> PostgresStore::records(const std::string& kind) {
    const auto rows = inTransaction([&](pqxx::dbtransaction& tx) {
        return tx.exec_params("SELECT key, value FROM records WHERE kind = $1 ORDER BY key", kind);
    });
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& row : rows)
        out.emplace_back(row[0].as<std::string>(), row[1].as<std::string>());
    return out;
}

bool PostgresStore::insertRecord(const std::string& kind, const std::string& key, const std::string& value) {
    return inTransaction([&](pqxx::dbtransaction& tx) {
        return tx.exec_params(
                     "INSERT INTO records(kind, key, value) VALUES($1, $2, $3) ON CONFLICT DO NOTHING", kind,
                     key, value)
                   .affected_rows() > 0;
    });
}

void PostgresStore::putRecord(const std::string& kind, const std::string& key, const std::string& value) {
    inTransaction([&](pqxx::dbtransaction& tx) {
        tx.exec_params("INSERT INTO records(kind, key, value) VALUES($1, $2, $3) "
                       "ON CONFLICT(kind, key) DO UPDATE SET value = EXCLUDED.value",
                       kind, key, value);
        return 0;
    });
}

void PostgresStore::eraseRecord(const std::string& kind, const std::string& key) {
    inTransaction([&](pqxx::dbtransaction& tx) {
        tx.exec_params("DELETE FROM records WHERE kind = $1 AND key = $2", kind, key);
        return 0;
    });
}

std::vector<ScoreLine> PostgresStore::bestScores(int board, int limit) {
    // $3 is "%/<board>": account ids are letters and digits, so only the board's keys match.
    const auto rows = single([&](pqxx::transaction_base& tx) {
        return tx.exec_prepared(
            prepared("best_scores",
                     "SELECT COALESCE(n.value, ''), CAST(s.value AS BIGINT) AS best FROM records s "
                     "LEFT JOIN records n ON n.kind = $2 AND n.key = s.key "
                     "WHERE s.kind = $1 AND s.key LIKE $3 ORDER BY best DESC, s.key LIMIT $4"),
            std::string(kScores), std::string(kScoreNames), "%/" + std::to_string(board), limit);
    });
    std::vector<ScoreLine> out;
    for (const auto& row : rows)
        out.push_back({row[0].as<std::string>(), row[1].as<std::int64_t>()});
    return out;
}

void PostgresStore::putObject(const std::string& objectPath, const std::string& bytes) {
    inTransaction([&](pqxx::dbtransaction& tx) {
        tx.exec_params("DELETE FROM objects WHERE path = $1", objectPath);
        int chunk = 0;
        for (std::size_t at = 0; at < bytes.size() || chunk == 0; at += kChunkBytes, ++chunk)
            tx.exec_params("INSERT INTO objects(path, chunk, data) VALUES($1, $2, decode($3, 'hex'))",
                           objectPath, chunk, hex(std::string_view(bytes).substr(at, kChunkBytes)));
        return 0;
    });
}

std::optional<std::int64_t> PostgresStore::objectSize(const std::string& objectPath) {
    const auto rows = inTransaction([&](pqxx::dbtransaction& tx) {
        return tx.exec_params("SELECT SUM(length(data)) FROM objects WHERE path = $1 HAVING COUNT(*) > 0",
                              objectPath);
    });
    if (rows.empty()) return std::nullopt;
    return rows[0][0].as<std::int64_t>();
}

std::string PostgresStore::objectBytes(const std::string& objectPath, std::int64_t from, std::int64_t count) {
    if (from < 0 || count <= 0) return {};
    const auto rows = inTransaction([&](pqxx::dbtransaction& tx) {
        return tx.exec_params(
            "SELECT chunk, encode(data, 'hex') FROM objects WHERE path = $1 AND chunk >= $2 AND "
            "chunk <= $3 ORDER BY chunk",
            objectPath, from / kChunkBytes, (from + count - 1) / kChunkBytes);
    });
    std::string out;
    for (const auto& row : rows) {
        const std::string chunk = unhex(row[1].as<std::string>());
        const std::int64_t start = row[0].as<std::int64_t>() * kChunkBytes;
        const std::int64_t lo = std::max(from, start) - start;
        const std::int64_t hi =
            std::min<std::int64_t>(from + count, start + static_cast<std::int64_t>(chunk.size())) - start;
        if (hi > lo) out.append(chunk, static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
    }
    return out;
}

} // namespace paw::cloud
