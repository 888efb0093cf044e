// A save that has returned must survive the game being killed at any instant after it, and a save
// batch is on disk entirely or not at all.
#include "platform/save/SaveBatch.hpp"
#include "platform/save/SaveDatabase.hpp"
#include "platform/save/SaveFile.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using paw::platform::SaveBatch;
using paw::platform::SaveDatabase;
using paw::platform::SaveFile;
using paw::test::TempFolder;

namespace {

constexpr int kRounds = 30;
constexpr int kMaxSavesInChild = 1'000'000; // only so a lost parent cannot leave it running forever

// The big value spans several pages, so some kills land in the middle of a multi-page commit.
std::string bigValue(std::int32_t n) {
    return std::string(2000 + (n % 5) * 3000, static_cast<char>('a' + n % 26));
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t w = ::write(fd, p, size);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        size -= static_cast<std::size_t>(w);
    }
    return true;
}

bool readAll(int fd, void* data, std::size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t r = ::read(fd, p, size);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        size -= static_cast<std::size_t>(r);
    }
    return true;
}

using Report = std::function<void(std::int32_t)>;

// Runs `saves` in a child that reports each step once its save has returned, kills it after
// `wanted` reports and gives the last report read, or -1 when the child misbehaved (a test
// failure is then recorded). The database is left as the kill found it.
std::int32_t killAfterReports(const std::filesystem::path& dir, int wanted,
                              const std::function<void(SaveFile&, const Report&)>& saves) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return -1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no fork";
        return -1;
    }
    if (child == 0) {
        ::close(fds[0]);
        {
            auto db = SaveDatabase::open(dir);
            SaveFile save(*db);
            saves(save, [&](std::int32_t seq) {
                if (!writeAll(fds[1], &seq, sizeof seq)) ::_exit(3);
            });
        }
        ::_exit(0);
    }
    ::close(fds[1]);

    // Nothing may return from here before the kill, or the child would be left running.
    std::int32_t last = -1;
    int received = 0;
    bool inOrder = true;
    for (std::int32_t n; received < wanted && readAll(fds[0], &n, sizeof n); ++received) {
        inOrder = inOrder && n == last + 1;
        last = n;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    const pid_t waited = ::waitpid(child, &status, 0);
    ::close(fds[0]);
    EXPECT_EQ(waited, child);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(received, wanted) << "the child stopped early, status " << status;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    return waited == child && inOrder && received == wanted ? last : -1;
}

// The reopened database is sound and was not moved aside.
void expectSound(const TempFolder& dir, SaveDatabase& db) {
    ASSERT_TRUE(db.persistent());
    std::string problem;
    EXPECT_TRUE(db.checkIntegrity(&problem)) << problem;
    for (const auto& f : dir.files())
        EXPECT_EQ(f.find("damaged"), std::string::npos) << f;
}

// The child saves "k<n>" = n, then "counter" = n, then "big", for n = 0, 1, ..., and reports each
// save once it has returned, as 3n, 3n + 1 and 3n + 2.
void singleSaves(SaveFile& save, const Report& report) {
    for (std::int32_t n = 0; n < kMaxSavesInChild; ++n) {
        if (!save.saveInt("k" + std::to_string(n), n)) ::_exit(2);
        report(3 * n);
        if (!save.saveInt("counter", n)) ::_exit(2);
        report(3 * n + 1);
        if (!save.saveString("big", bigValue(n))) ::_exit(2);
        report(3 * n + 2);
    }
}

constexpr int kBatchKeys = 30;

// Round n saves "b0" ... "b29" = n and "bbig" in one batch, and reports n once the batch has ended.
void batchedSaves(SaveFile& save, const Report& report) {
    for (std::int32_t n = 0; n < kMaxSavesInChild; ++n) {
        {
            SaveBatch batch(save);
            for (int i = 0; i < kBatchKeys; ++i)
                if (!save.saveInt("b" + std::to_string(i), n)) ::_exit(2);
            if (!save.saveString("bbig", bigValue(n))) ::_exit(2);
        }
        report(n);
    }
}

} // namespace

TEST(Durability, EveryReturnedSaveSurvivesSigkill) {
    std::mt19937 rng(20240611);
    // The kill lands in the save after the last report read: which of the three varies with R.
    std::uniform_int_distribution<int> reportsBeforeKill(1, 1200);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder dir("durability");
        const std::int32_t last = killAfterReports(dir.path(), reportsBeforeKill(rng), singleSaves);
        ASSERT_GE(last, 0);

        auto db = SaveDatabase::open(dir.path());
        expectSound(dir, *db);
        SaveFile save(*db);
        const std::int32_t n = last / 3; // the last reported round of the child and its step
        const std::int32_t step = last % 3;
        const std::int32_t counter = save.loadInt("counter", -1);
        EXPECT_GE(counter, step >= 1 ? n : n - 1);
        EXPECT_TRUE(save.exists("k" + std::to_string(n)));
        // Saves commit in order, so what is there is exactly a prefix of what the child did.
        for (std::int32_t i = 0; i <= counter + 1; ++i) {
            const std::int32_t k = save.loadInt("k" + std::to_string(i), -1);
            if (i <= counter)
                ASSERT_EQ(k, i);
            else
                EXPECT_TRUE(k == i || k == -1) << k;
        }
        EXPECT_FALSE(save.exists("k" + std::to_string(counter + 2)));
        // "big" of round `counter` comes after "counter" and before the next round's key.
        const std::string big = save.loadString("big", "");
        const std::string before = counter > 0 ? bigValue(counter - 1) : "";
        const bool bigMustBeDone =
            save.exists("k" + std::to_string(counter + 1)) || (counter == n && step == 2);
        EXPECT_TRUE(big == bigValue(counter) || (!bigMustBeDone && big == before))
            << "big has " << big.size() << " bytes after counter " << counter;
    }
}

TEST(Durability, ASaveBatchIsOnDiskWhollyOrNotAtAllAfterSigkill) {
    std::mt19937 rng(20261227);
    std::uniform_int_distribution<int> reportsBeforeKill(1, 200);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder dir("durability");
        const std::int32_t last = killAfterReports(dir.path(), reportsBeforeKill(rng), batchedSaves);
        ASSERT_GE(last, 0);

        auto db = SaveDatabase::open(dir.path());
        expectSound(dir, *db);
        SaveFile save(*db);
        // The batch reported ended is there (the child may have gone on past it); the one the kill
        // hit is there wholly or not at all.
        const std::int32_t n = save.loadInt("b0", -1);
        EXPECT_GE(n, last);
        for (int i = 1; i < kBatchKeys; ++i)
            ASSERT_EQ(save.loadInt("b" + std::to_string(i), -1), n) << "b" << i;
        EXPECT_EQ(save.loadString("bbig"), bigValue(n));
    }
}
