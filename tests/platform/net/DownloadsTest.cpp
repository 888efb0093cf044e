/*
 * Downloads from a small server on the loopback address and checks the final status, the callbacks
 * and what is left in a temporary folder. download() returns a shared transfer, and join() waits
 * until it has ended. A failed or cancelled transfer must leave neither the target nor a partial
 * file, so the tests compare the whole folder listing. The server can be told to break off or
 * stall after a number of bytes.
 */
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/TempFolder.hpp"

#include "platform/net/Downloads.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace paw::platform {
namespace {

namespace fs = std::filesystem;
using Status = FileTransfer::Status;

struct DownloadsTest : ::testing::Test {
    // Declared before `downloads`, so it is destroyed after it and no transfer outlives the folder
    // it writes to.
    test::TempFolder folder{"downloads"};
    Downloads downloads;
    fs::path target = folder / "file.bin";

    // The default limit of 1 MiB is far above the 50000-byte bodies, so only a case that passes a
    // smaller one runs into it.
    std::shared_ptr<FileTransfer> fetch(const std::string& url, std::int64_t maxBytes = 1 << 20) {
        return downloads.download(
            {.url = url, .target = target, .maxBytes = maxBytes, .onProgress = {}, .onDone = {}});
    }
    std::string read() {
        std::ifstream in(target, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(DownloadsTest, AWholeBodyLandsUnderItsNameWithTheLastProgressAtTheTotal) {
    const std::string body(50000, 'p');
    test::LoopbackServer server(body);
    // The callbacks write to these locals, so join() has to come before they are read.
    std::int64_t lastBytes = 0, lastTotal = 0;
    Status ended = Status::Running;
    auto transfer = downloads.download({.url = server.baseAddress() + "a/b.zip",
                                        .target = target,
                                        .maxBytes = 1 << 20,
                                        .onProgress =
                                            [&](std::int64_t bytes, std::int64_t total) {
                                                lastBytes = bytes;
                                                lastTotal = total;
                                            },
                                        .onDone = [&](Status s) { ended = s; }});
    transfer->join();
    EXPECT_EQ(ended, Status::Ok);
    EXPECT_EQ(transfer->status(), Status::Ok);
    EXPECT_EQ(lastBytes, 50000);
    EXPECT_EQ(lastTotal, 50000);
    EXPECT_EQ(read(), body);
    // A single entry also shows that no partial file stayed beside the finished one.
    EXPECT_EQ(folder.files(), std::vector<std::string>{"file.bin"});
    EXPECT_EQ(server.lastPath(), "/a/b.zip");
}

// Each ends Failed with nothing written: no file under the name nor a partial one.
TEST_F(DownloadsTest, RefusedOrBrokenTransfersLeaveNoFile) {
    std::ofstream(folder / "local.zip") << "local";
    const std::string body(50000, 'p');
    test::LoopbackServer server(body);
    struct Case {
        const char* what;
        std::string url;
        std::int64_t maxBytes;
    };
    const Case cases[] = {
        {"not http", "file://" + (folder / "local.zip").string(), 1 << 20},
        {"larger than allowed", server.baseAddress(), 1000},
        {"no server", "http://127.0.0.1:1/", 1 << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto transfer = fetch(c.url, c.maxBytes);
        transfer->join();
        EXPECT_EQ(transfer->status(), Status::Failed);
        EXPECT_EQ(folder.files(), std::vector<std::string>{"local.zip"});
    }
    // Set only after the loop, which uses the same server. The transfer breaks off at 20000 of
    // 50000 bytes, after data has already arrived.
    server.failAt(20000);
    auto cut = fetch(server.baseAddress());
    cut->join();
    EXPECT_EQ(cut->status(), Status::Failed);
    EXPECT_EQ(folder.files(), std::vector<std::string>{"local.zip"});
}

TEST_F(DownloadsTest, TheServiceCancelsWhatStillRunsWhenItGoes) {
    const std::string body(50000, 'p');
    test::LoopbackServer server(body);
    // Stalled at 10000 of 50000 bytes, the transfer cannot finish by itself before the service
    // goes.
    server.stallAt(10000);
    std::shared_ptr<FileTransfer> transfer;
    {
        Downloads owned;
        transfer = owned.download({.url = server.baseAddress(),
                                   .target = target,
                                   .maxBytes = 1 << 20,
                                   .onProgress = {},
                                   .onDone = {}});
    }
    // There is no join() here: the service's destructor must have ended the transfer and removed
    // its partial file by the time it returns. The shared pointer keeps the status readable
    // afterwards.
    EXPECT_EQ(transfer->status(), Status::Cancelled);
    EXPECT_TRUE(folder.files().empty());
}

} // namespace
} // namespace paw::platform
