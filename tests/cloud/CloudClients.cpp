/*
 * Runs several cloud clients against one store and turns their callbacks into plain return values
 * for tests. A CloudBackend supplies the functions that make a client, open the store and put an
 * object, so the same tests can run over SQLite, over Postgres or through a server process.
 * Clients post their work to a shared queue, and waitFor pumps the clients and drains that queue
 * until a condition holds. The blocking calls, signIn and settle all rest on waitFor. Databases
 * and server processes are kept per store folder, so whoever names the same folder reaches the
 * same data.
 */
#include "tests/cloud/CloudClients.hpp"

#include "cloud/CloudCore.hpp"
#include "cloud/PostgresStore.hpp"
#include "cloud/SqliteStore.hpp"
#include "cloud/StorageObjects.hpp"
#include "platform/cloud/EmbeddedCloud.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "platform/cloud/RemoteCloud.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace paw::test {

namespace {

// Bounds each wait, so an answer that never comes fails the test instead of hanging it.
constexpr auto kWaitLimit = std::chrono::seconds(20);

std::unique_ptr<cloud::Store> openSqlite(const std::filesystem::path& storeFolder) {
    return cloud::SqliteStore::open(storeFolder);
}

// One database of the program's cluster per store folder.
std::string databaseOf(const std::filesystem::path& storeFolder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::string> databases;
    std::lock_guard lock(mutex);
    // Only the first call for a folder finds the entry fresh and creates a database. Later calls
    // get the same name, which is how clients, server and putRow meet in one database. The lock is
    // held throughout, so two callers cannot both create one.
    auto [it, fresh] = databases.try_emplace(storeFolder);
    if (fresh) it->second = PgCluster::shared().createDatabase();
    return it->second;
}

std::unique_ptr<cloud::Store> openPostgres(const std::filesystem::path& storeFolder) {
    return cloud::PostgresStore::open(databaseOf(storeFolder));
}

bool putFile(const std::filesystem::path& storeFolder, const std::string& objectPath,
             const std::filesystem::path& source) {
    return cloud::StorageObjects(storeFolder).put(objectPath, source);
}

// The counterpart of putFile for the server backend: the object becomes a row in the database
// instead of a file in the store folder. False means that the store did not open or the source
// could not be read.
bool putRow(const std::filesystem::path& storeFolder, const std::string& objectPath,
            const std::filesystem::path& source) {
    auto store = cloud::PostgresStore::open(databaseOf(storeFolder));
    std::ifstream in(source, std::ios::binary);
    if (!store || !in) return false;
    // Stream buffer iterators copy the bytes as they are, whitespace included, which a picture
    // needs.
    store->putObject(objectPath, {std::istreambuf_iterator<char>(in), {}});
    return true;
}

// One server process per store folder, for as long as its clients run.
std::map<std::filesystem::path, std::unique_ptr<ServerProcess>>& servers() {
    static std::map<std::filesystem::path, std::unique_ptr<ServerProcess>> running;
    return running;
}

ServerProcess& serverOf(const std::filesystem::path& storeFolder) {
    // The reference is to the map's own slot, so the process started below stays there for the
    // next caller. Its working folder lies beside the store: t/store gives t/server.
    auto& s = servers()[storeFolder];
    if (!s)
        s = std::make_unique<ServerProcess>(databaseOf(storeFolder), storeFolder.parent_path() / "server",
                                            CloudClients::kGiftItems);
    return *s;
}

} // namespace

CloudBackend embeddedBackend() {
    return {"embedded",
            [](platform::CoreCloud::Settings s) {
                return std::make_unique<platform::EmbeddedCloud>(std::move(s));
            },
            openSqlite, putFile};
}

CloudBackend headlessBackend() {
    return {"headless",
            [](platform::CoreCloud::Settings s) {
                return std::make_unique<platform::HeadlessCloud>(std::move(s));
            },
            openSqlite, putFile};
}

CloudBackend postgresBackend() {
    return {"postgres",
            [](platform::CoreCloud::Settings s) {
                // The lambda holds its own copy of the folder, because `s` is moved away on the
                // next line and the store is opened through the lambda.
                s.openStore = [folder = s.storeFolder] { return openPostgres(folder); };
                return std::make_unique<platform::EmbeddedCloud>(std::move(s));
            },
            openPostgres, putFile};
}

CloudBackend serverBackend() {
    // Beyond what the other backends give, this one ends the folder's process on release and says
    // that the server keeps its own clock, which advanceClock has to move separately.
    return {"server",
            [](platform::CoreCloud::Settings s) {
                // The first client opened on a folder starts the server here, and later ones find
                // it running and share its address.
                const std::string url = serverOf(s.storeFolder).url();
                return std::make_unique<platform::RemoteCloud>(std::move(s), url);
            },
            openPostgres,
            putRow,
            [](const std::filesystem::path& storeFolder) { servers().erase(storeFolder); },
            true};
}

// The clients' settings and the server process both take this one set, so the two sides agree on
// which items can be given.
const std::set<int> CloudClients::kGiftItems = {40,   101,  9000, 9001, 9002, 9004, 9011, 9013,
                                                9900, 9901, 9902, 9903, 9995, 9996, 9997};

// Embedded clients read `deviceMilliseconds` through their settings, so the addition is enough for
// them. A server process cannot see that variable, so its time is moved through the store, by a
// CloudCore made for this one call.
void CloudClients::advanceClock(std::int64_t milliseconds) {
    deviceMilliseconds += milliseconds;
    if (!backend_.ownClock) return;
    auto store = adminStore();
    ASSERT_TRUE(store);
    cloud::CloudCore(*store, [] { return std::int64_t{0}; }).advanceServerTime(milliseconds);
}

CloudClients::CloudClients(std::filesystem::path storeFolder, CloudBackend backend)
    : storeFolder_(std::move(storeFolder)), backend_(std::move(backend)) {}

CloudClients::~CloudClients() {
    // Clients go first: release may end the server they talk to, and their callbacks use members
    // of this object.
    clients_.clear();
    backend_.release(storeFolder_);
}

// The client belongs to `clients_`, and the reference stays good until close() or the destructor,
// even when more clients are opened. `online` and the clock are read at each call, so a test that
// changes them affects all open clients at once.
platform::CoreCloud& CloudClients::open(const std::filesystem::path& dataFolder) {
    clients_.push_back(
        backend_.make({.storeFolder = storeFolder_,
                       .dataFolder = dataFolder,
                       .playerName = {},
                       .post = [this](std::function<void()> a) { queue_.enqueue(std::move(a)); },
                       .online = [this] { return online; },
                       .deviceMilliseconds = [this] { return deviceMilliseconds.load(); },
                       .giftItems = kGiftItems}));
    return *clients_.back();
}

// Writes straight to the store without passing through a client. The path must parse and the value
// must have a canonical form, since both results are dereferenced at once.
void CloudClients::seed(cloud::Database db, const std::string& path, const cloud::Tree& value) {
    auto store = adminStore();
    ASSERT_TRUE(store);
    store->write(db, *cloud::NodePath::parse(path), *cloud::canonical(value));
}

void CloudClients::close(platform::CoreCloud& client) {
    // Finds the client by address and destroys it, so the caller's reference must not be used
    // afterwards. The other clients stay open.
    std::erase_if(clients_, [&](const auto& c) { return c.get() == &client; });
}

// The condition is tested before any work, so one that already holds returns true without pumping.
// The pause of 1 ms comes only after a round that found the queue empty, so waiting work is not
// held up.
bool CloudClients::waitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + kWaitLimit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        for (auto& c : clients_)
            c->pump();
        if (queue_.drain() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void CloudClients::settle() {
    // A read asked after everything else is answered after it, and after the polls that saw it.
    for (auto& c : clients_) {
        // The second round gives whatever the first round's answers set off time to arrive as
        // well.
        for (int round = 0; round < 2; ++round) {
            bool answered = false;
            c->read(cloud::Database::World, "",
                    [&](platform::CloudResult, cloud::Snapshot) { answered = true; });
            // Even when the read is answered at once, the wait lasts two poll periods, so that a
            // change made just after one poll is still picked up.
            const auto pollsAt = std::chrono::steady_clock::now() + 2 * platform::EmbeddedCloud::kPollPeriod;
            EXPECT_TRUE(waitFor([&] { return answered && std::chrono::steady_clock::now() > pollsAt; }));
        }
    }
}

platform::CloudResult CloudClients::writeRaw(platform::Cloud& c, cloud::Database db, const std::string& path,
                                             const std::string& json) {
    // The pattern of the blocking calls below: the callback fills an optional and waitFor runs
    // until it is filled. After a timeout the test is marked failed and the caller gets a Failure
    // reading "no answer", which tells it from a refusal by the cloud.
    std::optional<platform::CloudResult> r;
    c.writeRaw(db, path, json, [&](platform::CloudResult x) { r = x; });
    EXPECT_TRUE(waitFor([&] { return r.has_value(); }));
    return r.value_or(platform::CloudResult{platform::CloudOutcome::Failure, "no answer"});
}

platform::CloudResult CloudClients::write(platform::Cloud& c, cloud::Database db, const std::string& path,
                                          cloud::Value v) {
    std::optional<platform::CloudResult> r;
    c.write(db, path, std::move(v), [&](platform::CloudResult x) { r = x; });
    EXPECT_TRUE(waitFor([&] { return r.has_value(); }));
    return r.value_or(platform::CloudResult{platform::CloudOutcome::Failure, "no answer"});
}

platform::CloudResult CloudClients::remove(platform::Cloud& c, cloud::Database db, const std::string& path) {
    std::optional<platform::CloudResult> r;
    c.remove(db, path, [&](platform::CloudResult x) { r = x; });
    EXPECT_TRUE(waitFor([&] { return r.has_value(); }));
    return r.value_or(platform::CloudResult{platform::CloudOutcome::Failure, "no answer"});
}

std::pair<platform::CloudResult, cloud::Snapshot> CloudClients::read(platform::Cloud& c, cloud::Database db,
                                                                     const std::string& path) {
    std::optional<std::pair<platform::CloudResult, cloud::Snapshot>> r;
    // Result and snapshot are stored together, so has_value() means that both are there.
    c.read(db, path, [&](platform::CloudResult x, cloud::Snapshot s) { r.emplace(x, s); });
    EXPECT_TRUE(waitFor([&] { return r.has_value(); }));
    return r.value_or(
        std::pair{platform::CloudResult{platform::CloudOutcome::Failure, "no answer"}, cloud::Snapshot()});
}

std::pair<platform::CloudResult, std::string>
CloudClients::call(platform::Cloud& c, const std::string& name,
                   const std::map<std::string, cloud::Value>& args) {
    std::optional<std::pair<platform::CloudResult, std::string>> r;
    // The function's answer is handed back as the text it came in, and the test does any parsing.
    c.call(name, args, [&](platform::CloudResult x, std::string data) { r.emplace(x, data); });
    EXPECT_TRUE(waitFor([&] { return r.has_value(); }));
    return r.value_or(
        std::pair{platform::CloudResult{platform::CloudOutcome::Failure, "no answer"}, std::string()});
}

// Two steps in a fixed order: the game service must authenticate the player before its auth code
// is passed to the cloud. A refusal or a timeout in either step gives an empty id and marks no
// failure here, so the caller has to check the result.
std::string CloudClients::signIn(platform::Cloud& c) {
    // An optional keeps "no answer yet" apart from an answer of false, which ends the wait at
    // once.
    std::optional<bool> authenticated;
    c.gameService().activate();
    c.gameService().authenticate([&](bool ok) { authenticated = ok; });
    if (!waitFor([&] { return authenticated.has_value(); }) || !*authenticated) return {};
    std::optional<platform::CloudResult> signedIn;
    c.signInWithAuthCode(c.gameService().serverAuthCode(), [&](platform::CloudResult r) { signedIn = r; });
    if (!waitFor([&] { return signedIn.has_value(); }) || !signedIn->ok()) return {};
    return c.currentUserId().value_or("");
}

} // namespace paw::test
