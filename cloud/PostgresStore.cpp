#include "cloud/PostgresStore.hpp"

#include <pqxx/pqxx>
#include <spdlog/spdlog.h>

namespace paw::cloud {

namespace {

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

constexpr const char* kSubtree = "(path = $2 OR (path > $2 || '/' AND path < $2 || '0'))";

void flatten(const Tree& value, const std::string& path,
             std::vector<std::pair<std::string, std::string>>& out) {
    if (!value.is_object()) {
        out.emplace_back(path, value.dump(-1, ' ', false, Tree::error_handler_t::replace));
        return;
    }
    for (const auto& [key, child] : value.items())
        flatten(child, path.empty() ? key : path + "/" + key, out);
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
};

std::unique_ptr<PostgresStore> PostgresStore::open(const std::string& connection) {
    try {
        std::unique_ptr<PostgresStore> store(new PostgresStore(std::make_unique<Connection>(connection)));
        store->migrate();
        return store;
    } catch (const std::exception& e) {
        spdlog::error("PostgresStore.open: {}", e.what());
        return nullptr;
    }
}

PostgresStore::PostgresStore(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

PostgresStore::~PostgresStore() = default;

void PostgresStore::migrate() {
    pqxx::work tx(connection_->link);
    // Two processes starting on an empty database: one makes the schema, the other waits for it.
    tx.exec("SELECT pg_advisory_xact_lock(7240601)");
    tx.exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
    const auto kept = tx.exec("SELECT COALESCE(MAX(version), 0) FROM schema_version")[0][0].as<int>();
    if (kept > kSchemaVersion)
        throw StoreError("the database's schema is version " + std::to_string(kept) +
                         ", newer than this build's " + std::to_string(kSchemaVersion));
    if (kept < 1) {
        tx.exec(kSchemaV1);
        tx.exec("DELETE FROM schema_version");
        tx.exec_params("INSERT INTO schema_version(version) VALUES($1)", kSchemaVersion);
    }
    tx.commit();
}

template <class F> auto PostgresStore::inTransaction(F&& f) {
    if (current_) return f(*current_);
    for (int attempt = 1;; ++attempt) {
        try {
            pqxx::work tx(connection_->link);
            current_ = &tx;
            auto result = f(tx);
            current_ = nullptr;
            tx.commit();
            return result;
        } catch (const pqxx::transaction_rollback& e) {
            // A serialization failure or deadlock: nothing was kept, so it runs again.
            current_ = nullptr;
            if (attempt == kAttempts) throw StoreError(std::string("PostgresStore: ") + e.what());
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

Tree PostgresStore::read(Database db, const NodePath& path) {
    const std::string at = path.text();
    const auto rows = inTransaction([&](pqxx::dbtransaction& tx) {
        return path.isRoot()
                   ? tx.exec_params("SELECT path, value FROM nodes WHERE db = $1 ORDER BY ord",
                                    static_cast<int>(db))
                   : tx.exec_params(std::string("SELECT path, value FROM nodes WHERE db = $1 AND ") +
                                        kSubtree + " ORDER BY ord",
                                    static_cast<int>(db), at);
    });
    Tree out;
    for (const auto& row : rows) {
        const std::string leafPath = row[0].as<std::string>();
        Tree value = Tree::parse(row[1].as<std::string>(), nullptr, false);
        if (value.is_discarded()) throw StoreError("PostgresStore read of a leaf that is not JSON");
        if (leafPath == at) return value;
        placeLeaf(out, path, at, leafPath, std::move(value));
    }
    return out;
}

std::int64_t PostgresStore::transaction(const std::function<std::vector<Write>()>& body) {
    if (current_) throw StoreError("PostgresStore: a transaction inside a transaction");
    return inTransaction([&](pqxx::dbtransaction& tx) {
        // Taken first: writers run one after another, so what the body reads stays true until the
        // commit, and the numbers follow the commits.
        tx.exec("SELECT seq FROM change_counter WHERE id = 1 FOR UPDATE");
        std::int64_t seq = 0;
        for (const Write& w : body())
            seq = apply(tx, w);
        if (seq != 0) tx.exec(std::string("NOTIFY ") + kChannel);
        if (beforeCommit_) beforeCommit_();
        return seq;
    });
}

std::int64_t PostgresStore::apply(pqxx::dbtransaction& tx, const Write& write) {
    const int dbId = static_cast<int>(write.database);
    const NodePath& path = write.path;
    const std::string at = path.text();
    const auto seq = tx.exec("UPDATE change_counter SET seq = seq + 1 WHERE id = 1 RETURNING seq")[0][0]
                         .as<std::int64_t>();
    if (path.isRoot())
        tx.exec_params("DELETE FROM nodes WHERE db = $1", dbId);
    else
        tx.exec_params(std::string("DELETE FROM nodes WHERE db = $1 AND ") + kSubtree, dbId, at);
    // A value written below a leaf turns the leaf into an object.
    NodePath ancestor;
    for (std::size_t i = 0; i + 1 < path.keys.size(); ++i) {
        ancestor.keys.push_back(path.keys[i]);
        tx.exec_params("DELETE FROM nodes WHERE db = $1 AND path = $2", dbId, ancestor.text());
    }
    std::vector<std::pair<std::string, std::string>> leaves;
    if (!write.value.is_null()) flatten(write.value, at, leaves);
    std::int64_t ord = seq << kLeafBits;
    for (const auto& [leafPath, leafValue] : leaves)
        tx.exec_params("INSERT INTO nodes(db, path, value, ord) VALUES($1, $2, $3, $4)", dbId, leafPath,
                       leafValue, ord++);
    tx.exec_params("INSERT INTO changes(seq, db, path) VALUES($1, $2, $3)", seq, dbId, at);
    return seq;
}

std::vector<Change> PostgresStore::changesAfter(std::int64_t seq, int limit) {
    const auto rows = inTransaction([&](pqxx::dbtransaction& tx) {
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
    return inTransaction([](pqxx::dbtransaction& tx) {
        return tx.exec("SELECT seq FROM change_counter WHERE id = 1")[0][0].as<std::int64_t>();
    });
}

std::int64_t PostgresStore::firstChange() {
    return inTransaction([](pqxx::dbtransaction& tx) {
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
    const auto rows = inTransaction([&](pqxx::dbtransaction& tx) {
        return tx.exec_params("SELECT value FROM records WHERE kind = $1 AND key = $2", kind, key);
    });
    if (rows.empty()) return std::nullopt;
    return rows[0][0].as<std::string>();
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
