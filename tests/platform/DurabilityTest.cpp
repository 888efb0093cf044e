// A save that has returned must survive the game being killed at any instant after it.
#include "platform/SaveDatabase.hpp"
#include "platform/SaveFile.hpp"
#include "tests/platform/SaveTestSupport.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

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

// The child saves "k<n>" = n, then "counter" = n, then "big", for n = 0, 1, ..., and reports each
// save once it has returned, as 3n, 3n + 1 and 3n + 2. Never returns.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& dir, int reportFd) {
    {
        auto db = SaveDatabase::open(dir);
        SaveFile save(*db);
        auto report = [&](std::int32_t seq) {
            if (!writeAll(reportFd, &seq, sizeof seq)) ::_exit(3);
        };
        for (std::int32_t n = 0; n < kMaxSavesInChild; ++n) {
            if (!save.saveInt("k" + std::to_string(n), n)) ::_exit(2);
            report(3 * n);
            if (!save.saveInt("counter", n)) ::_exit(2);
            report(3 * n + 1);
            if (!save.saveString("big", bigValue(n))) ::_exit(2);
            report(3 * n + 2);
        }
    }
    ::_exit(0);
}

} // namespace

TEST(Durability, EveryReturnedSaveSurvivesSigkill) {
    std::mt19937 rng(20240611);
    // The kill lands in the save after the last report read: which of the three varies with R.
    std::uniform_int_distribution<int> reportsBeforeKill(1, 1200);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder dir("durability");
        const int wanted = reportsBeforeKill(rng);

        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveUntilKilled(dir.path(), fds[1]);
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
        ASSERT_EQ(waited, child);
        ASSERT_TRUE(inOrder);
        ASSERT_EQ(received, wanted) << "the child stopped early, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        auto db = SaveDatabase::open(dir.path());
        ASSERT_TRUE(db->persistent());
        std::string problem;
        EXPECT_TRUE(db->checkIntegrity(&problem)) << problem;
        for (const auto& f : dir.files())
            EXPECT_EQ(f.find("damaged"), std::string::npos) << f;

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
