// The headless double's controls, which the game's tests script.
#include "tests/cloud/CloudClients.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/SqliteStore.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

namespace paw::test {
namespace {

using platform::CloudOutcome;
using platform::HeadlessCloud;
using Status = platform::Cloud::Status;

class HeadlessCloudControls : public ::testing::Test {
protected:
    // The order of these members matters: clients needs the folder, and cloud is opened through
    // clients. They are destroyed in reverse, so the clients are gone before the folder.
    TempFolder folder{"headless-cloud"};
    CloudClients clients{folder / "store", headlessBackend()};
    // The cast is not checked at run time. It holds only as long as headlessBackend() makes a
    // HeadlessCloud.
    HeadlessCloud& cloud = static_cast<HeadlessCloud&>(clients.open(folder / "a"));
};

TEST_F(HeadlessCloudControls, FailureCancellationAndSilenceArriveAsSuch) {
    struct Case {
        HeadlessCloud::Fault fault;
        // Empty stands for no answer at all, which is what Silence must give.
        std::optional<CloudOutcome> outcome;
    };
    for (const Case c : {Case{HeadlessCloud::Fault::Fail, CloudOutcome::Failure},
                         Case{HeadlessCloud::Fault::Cancel, CloudOutcome::Cancelled},
                         Case{HeadlessCloud::Fault::Silence, std::nullopt}}) {
        cloud.setFault("call:getTime", c.fault);
        std::optional<CloudOutcome> got;
        cloud.call("getTime", {}, [&](platform::CloudResult r, std::string) { got = r.outcome; });
        // settle and not waitFor, since in the silent case there is nothing to wait for. An empty
        // got then equals the empty expected outcome.
        clients.settle();
        EXPECT_EQ(got, c.outcome);
    }
    // An empty fault takes the script away, and the same call works again.
    cloud.setFault("call:getTime", std::nullopt);
    EXPECT_TRUE(clients.call(cloud, "getTime").first.ok());
}

TEST_F(HeadlessCloudControls, ADelayHoldsTheAnswerForDeviceTime) {
    cloud.setDelay("call:getTime", 2.0);
    std::optional<std::string> time;
    cloud.call("getTime", {}, [&](platform::CloudResult, std::string t) { time = t; });
    clients.settle();
    EXPECT_FALSE(time);
    // The delay is given in seconds and the clock in milliseconds, so 2.0 is over after 2000.
    // Until the device clock moves, no amount of settling brings the answer.
    clients.deviceMilliseconds += 2000;
    ASSERT_TRUE(clients.waitFor([&] { return time.has_value(); }));
    // The answer carries the time at the end of the delay, not the time of the question.
    EXPECT_EQ(*time, std::to_string(CloudClients::kDeviceStart + 2000));
}

TEST_F(HeadlessCloudControls, StartUpAnswersAreScriptedOrTheStoresOwn) {
    std::vector<Status> answers;
    auto record = [&](Status s) { answers.push_back(s); };
    cloud.checkDependencies(record);
    ASSERT_TRUE(clients.waitFor([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], Status::Available);
    EXPECT_EQ(cloud.status(), Status::Available);

    // Has to come before the check: the check then waits, is counted by checksWaiting, and gets
    // the scripted answer although the store itself is available.
    cloud.holdStartup();
    cloud.checkDependencies(record);
    clients.settle();
    EXPECT_EQ(cloud.checksWaiting(), 1);
    cloud.answerStartup(Status::Unavailable);
    ASSERT_TRUE(clients.waitFor([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1], Status::Unavailable);
}

TEST_F(HeadlessCloudControls, ServerClockIsSharedThroughTheStore) {
    cloud.setServerTime(1'700'000'000'000);
    cloud.advanceServerTime(86'400'000);
    // Opened after the clock was set through the first client, so the time it reads can only have
    // come through the shared store.
    auto& other = clients.open(folder / "b");
    EXPECT_EQ(clients.call(other, "getTime").second, "1700086400000");
}

TEST(CloudStore, ADamagedStoreIsMovedAsideAndTheCheckAnswersUnavailable) {
    TempFolder folder{"damaged-cloud"};
    std::filesystem::create_directories(folder / "store");
    // 8192 bytes that are no SQLite database. They must be there before a client opens the folder,
    // which is why this test does not use the fixture. The temporary stream closes the file at the
    // end of the statement.
    std::ofstream(folder / "store" / cloud::SqliteStore::kFileName) << std::string(8192, 'x');
    CloudClients clients{folder / "store", headlessBackend()};
    auto& c = clients.open(folder / "a");
    std::optional<platform::Cloud::Status> status;
    c.checkDependencies([&](platform::Cloud::Status s) { status = s; });
    ASSERT_TRUE(clients.waitFor([&] { return status.has_value(); }));
    EXPECT_EQ(*status, platform::Cloud::Status::Unavailable);
    EXPECT_EQ(clients.read(c, cloud::Database::World, "").first.outcome, CloudOutcome::Failure);
    // Adds one for each file with the damaged prefix: the old file is kept under a new name, not
    // deleted.
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "store"))
        aside += entry.path().filename().string().starts_with("cloud.db.damaged-");
    EXPECT_EQ(aside, 1);
    // No new, empty store takes its place, not even after the read above, which fails too.
    EXPECT_FALSE(std::filesystem::exists(folder / "store" / cloud::SqliteStore::kFileName));
}

// The folder's store, whose reads fail while `failing` holds (a disk gone for a moment).
class FlakyReads final : public cloud::Store {
public:
    // Owns the real store but shares the flag, so the test can still switch the failure after the
    // store has gone into the client.
    FlakyReads(std::unique_ptr<cloud::Store> store, std::shared_ptr<std::atomic<bool>> failing)
        : store_(std::move(store)), failing_(std::move(failing)) {}
    cloud::Tree read(cloud::Database db, const cloud::NodePath& path) override {
        check();
        return store_->read(db, path);
    }
    cloud::Tree readFirst(cloud::Database db, const cloud::NodePath& path, int limit) override {
        check();
        return store_->readFirst(db, path, limit);
    }
    std::int64_t transaction(const std::function<std::vector<cloud::Write>()>& body) override {
        return store_->transaction(body);
    }
    // Does not call check, and neither does transaction. While reads fail, a change can still be
    // written and noticed, and only fetching its value goes wrong, which is the case the test
    // below needs.
    std::vector<cloud::Change> changesAfter(std::int64_t seq, int limit) override {
        return store_->changesAfter(seq, limit);
    }
    std::int64_t lastChange() override { return store_->lastChange(); }
    std::optional<std::string> record(const std::string& kind, const std::string& key) override {
        return store_->record(kind, key);
    }
    std::vector<std::pair<std::string, std::string>> records(const std::string& kind) override {
        return store_->records(kind);
    }
    bool insertRecord(const std::string& kind, const std::string& key, const std::string& value) override {
        return store_->insertRecord(kind, key, value);
    }
    void putRecord(const std::string& kind, const std::string& key, const std::string& value) override {
        store_->putRecord(kind, key, value);
    }
    void eraseRecord(const std::string& kind, const std::string& key) override { store_->eraseRecord(kind, key); }
    std::vector<cloud::ScoreLine> bestScores(int board, int limit) override {
        return store_->bestScores(board, limit);
    }

private:
    void check() const {
        // Thrown as StoreError, before the real store is touched.
        if (*failing_) throw cloud::StoreError("disk I/O error");
    }
    std::unique_ptr<cloud::Store> store_;
    std::shared_ptr<std::atomic<bool>> failing_;
};

TEST(CloudListeners, AChangeWhoseReadFailedReachesTheListenerOnceTheStoreIsBack) {
    TempFolder folder{"flaky-cloud"};
    auto failing = std::make_shared<std::atomic<bool>>(false);
    CloudBackend backend = headlessBackend();
    backend.make = [failing](platform::CoreCloud::Settings s) {
        // The folder is copied into the function here, because s is moved away below, before the
        // store is opened.
        s.openStore = [failing, at = s.storeFolder] {
            return std::make_unique<FlakyReads>(cloud::SqliteStore::open(at), failing);
        };
        return std::make_unique<HeadlessCloud>(std::move(s));
    };
    CloudClients clients{folder / "store", backend};
    auto& a = clients.open(folder / "a");
    const std::string uid = clients.signIn(a);
    ASSERT_FALSE(uid.empty());
    std::vector<std::string> seen;
    a.listenValue(cloud::Database::Main, uid + "/GeneralData",
                  [&](const cloud::Snapshot& s) { seen.push_back(s.rawJson()); });
    ASSERT_TRUE(clients.waitFor([&] { return seen.size() == 1; }));

    *failing = true;
    clients.seed(cloud::Database::Main, uid + "/GeneralData/progress01", "120");
    clients.settle();
    // A failed read must not reach the listener, neither as a value nor as null.
    EXPECT_EQ(seen.size(), 1u);
    *failing = false;
    // Nothing is written after the reads recover, so the second value arrives only if the missed
    // change is tried again.
    ASSERT_TRUE(clients.waitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1], R"({"progress01":"120"})");
}

} // namespace
} // namespace paw::test
