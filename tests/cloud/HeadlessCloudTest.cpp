// The headless double's controls, which the game's tests script.
#include "tests/cloud/CloudClients.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/SqliteStore.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace paw::test {
namespace {

using platform::CloudOutcome;
using platform::HeadlessCloud;
using Status = platform::Cloud::Status;

class HeadlessCloudControls : public ::testing::Test {
protected:
    TempFolder folder{"headless-cloud"};
    CloudClients clients{folder / "store", headlessBackend()};
    HeadlessCloud& cloud = static_cast<HeadlessCloud&>(clients.open(folder / "a"));
};

TEST_F(HeadlessCloudControls, FailureCancellationAndSilenceArriveAsSuch) {
    struct Case {
        HeadlessCloud::Fault fault;
        std::optional<CloudOutcome> outcome;
    };
    for (const Case c : {Case{HeadlessCloud::Fault::Fail, CloudOutcome::Failure},
                         Case{HeadlessCloud::Fault::Cancel, CloudOutcome::Cancelled},
                         Case{HeadlessCloud::Fault::Silence, std::nullopt}}) {
        cloud.setFault("call:getTime", c.fault);
        std::optional<CloudOutcome> got;
        cloud.call("getTime", {}, [&](platform::CloudResult r, std::string) { got = r.outcome; });
        clients.settle();
        EXPECT_EQ(got, c.outcome);
    }
    cloud.setFault("call:getTime", std::nullopt);
    EXPECT_TRUE(clients.call(cloud, "getTime").first.ok());
}

TEST_F(HeadlessCloudControls, ADelayHoldsTheAnswerForDeviceTime) {
    cloud.setDelay("call:getTime", 2.0);
    std::optional<std::string> time;
    cloud.call("getTime", {}, [&](platform::CloudResult, std::string t) { time = t; });
    clients.settle();
    EXPECT_FALSE(time);
    clients.deviceMilliseconds += 2000;
    ASSERT_TRUE(clients.waitFor([&] { return time.has_value(); }));
    EXPECT_EQ(*time, std::to_string(CloudClients::kDeviceStart + 2000));
}

TEST_F(HeadlessCloudControls, StartUpAnswersAreScriptedOrTheStoresOwn) {
    std::vector<Status> answers;
    auto record = [&](Status s) { answers.push_back(s); };
    cloud.checkDependencies(record);
    ASSERT_TRUE(clients.waitFor([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], Status::Available);
    EXPECT_EQ(cloud.status(), Status::Available);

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
    auto& other = clients.open(folder / "b");
    EXPECT_EQ(clients.call(other, "getTime").second, "1700086400000");
}

TEST(CloudStore, ADamagedStoreIsMovedAsideAndTheCheckAnswersUnavailable) {
    TempFolder folder{"damaged-cloud"};
    std::filesystem::create_directories(folder / "store");
    std::ofstream(folder / "store" / cloud::SqliteStore::kFileName) << std::string(8192, 'x');
    CloudClients clients{folder / "store", headlessBackend()};
    auto& c = clients.open(folder / "a");
    std::optional<platform::Cloud::Status> status;
    c.checkDependencies([&](platform::Cloud::Status s) { status = s; });
    ASSERT_TRUE(clients.waitFor([&] { return status.has_value(); }));
    EXPECT_EQ(*status, platform::Cloud::Status::Unavailable);
    EXPECT_EQ(clients.read(c, cloud::Database::World, "").first.outcome, CloudOutcome::Failure);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "store"))
        aside += entry.path().filename().string().starts_with("cloud.db.damaged-");
    EXPECT_EQ(aside, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "store" / cloud::SqliteStore::kFileName));
}

} // namespace
} // namespace paw::test
