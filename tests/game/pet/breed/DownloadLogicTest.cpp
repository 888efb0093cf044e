/*
 * Runs whole downloads of the second pet against a local server: a press fetches a zip, its files
 * are unpacked into the data folder, and about a second later the new pet becomes the current one
 * and the game goes home. A transfer that fails, is cancelled or brings a refused archive must
 * leave files, saves and breed as they were. The transfer has its own thread, so the tests run
 * frames until DownloadLogic's static fields report the point they wait for. The server's address
 * and its stall or failure point have to be set before the press.
 */
#include "tests/game/pet/breed/BreedChoiceFixture.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/ZipMaker.hpp"

#include "engine/ui/Slider.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "platform/net/Downloads.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace paw::test {
namespace {

namespace fs = std::filesystem;

// Fills the video with a pattern that repeats every 251 bytes, so lost or shifted blocks show up
// in a comparison: byte 35 is 245, and byte 36 is 252 % 251 = 1.
std::string videoBytes() {
    std::string video(200000, '\0');
    for (std::size_t i = 0; i < video.size(); ++i)
        video[i] = static_cast<char>(i * 7 % 251);
    return video;
}

// Binary mode keeps the bytes unchanged. A missing file reads as an empty string, so comparing it
// with the expected content fails without a separate check.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The breed choice on the second breed at level 20, signed in, the storage on a local server.
struct BreedDownload : BreedChoiceFixture {
    const std::string video = videoBytes();
    // Built from video and therefore declared after it, as members are initialised in the order of
    // their declaration.
    const std::string archive = makeZip({{"shibainumain", video}, {"mem01.jpg", "photo"}});

    void SetUp() override {
        BreedChoiceFixture::SetUp();
        ASSERT_TRUE(game.signInGameService());
        setFirstBreedLevel(20);
        open();
        releaseAt(3473);
        ASSERT_EQ(button(), "Download");
    }

    // The address is static and outlives the test; the base fixture's TearDown puts the release
    // address back.
    void serveFrom(const LoopbackServer& server) { DownloadLogic::storageBaseAddress = server.baseAddress(); }

    // Frames until the transfer's thread has got that far; the test fails after 20 s of real time.
    void frameUntil(const std::function<bool()>& done) {
        // Real time is the limit here, not a number of frames, because frames can pass much faster
        // than the other thread delivers bytes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            // The assertion leaves only this helper; the calling test carries on with its next
            // line, though it is already marked as failed.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the transfer did not get there";
            game.frame();
            std::this_thread::yield();
        }
    }
    // The flag drops after success and failure alike, so callers still have to check which of the
    // two it was.
    void frameUntilEnded() {
        frameUntil([] { return !DownloadLogic::calledDownload; });
    }

    fs::path data(std::string_view name) { return game.dataDir() / std::string(name); }
    // Looks for both names, the finished archive and its partial file.
    bool noArchiveLeft() {
        return !fs::exists(data("shibainumainnew.zip")) && !fs::exists(data("shibainumainnew.zip.part"));
    }
    // The game as it was before the press, and a new press possible.
    void expectUntouchedAndUsable() {
        EXPECT_FALSE(fs::exists(data("shibainumain")));
        EXPECT_TRUE(noArchiveLeft());
        EXPECT_EQ(ReturnInfo::getBreed, "bordercolli");
        EXPECT_EQ(game.saveFile().loadInt("shibainudownloaded"), 0);
        EXPECT_EQ(game.text("textDownloadSet"), "Something went wrong! Please try again!");
        EXPECT_TRUE(shown("buttonPlay"));
        EXPECT_EQ(game.world().activeSceneName(), sceneNames::BreedChoice);
    }
};

TEST_F(BreedDownload, TheArchiveArrivesIsUnpackedOnceAndTheNewPetGoesHome) {
    LoopbackServer server(archive);
    serveFrom(server);
    const std::size_t half = archive.size() / 2;
    // Holding the transfer at the middle gives the test a fixed state in which to look at the
    // window, the slider and the data folder.
    server.stallAt(half);
    // Counted before the press, so that "one more" at the end proves the home scene was loaded
    // exactly once.
    const int homeLoads = loadsOf(sceneNames::MainActivity);
    game.tap("buttonPlay");
    EXPECT_TRUE(DownloadLogic::calledDownload);
    EXPECT_TRUE(shown("downloadWindow"));
    EXPECT_FALSE(shown("buttonPlay"));
    EXPECT_EQ(zaru(), "Congratulations! I'm preparing all the paperwork for your new pet :) Please, don't "
                      "close the game. ");
    EXPECT_EQ(game.text("textDownloadSet"), "Download in progress \n !Please do not close this application!");

    frameUntil([&] { return DownloadLogic::progress->progressC == static_cast<std::int64_t>(half); });
    // One more frame lets the slider take over the progress that has just been reached.
    game.frame();
    auto& slider = *game.find("progressBar")->getComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider.value(), static_cast<float>(half));
    EXPECT_FLOAT_EQ(slider.maxValue(), static_cast<float>(archive.size()));
    EXPECT_FALSE(fs::exists(data("shibainumain")));

    // Has to come before the wait, or the transfer would stay stalled until the deadline.
    server.release();
    frameUntilEnded();
    EXPECT_EQ(server.lastPath(), "/posnetkizkamero/shibainuposnetki/shibainumainnewA.zip");
    EXPECT_EQ(readFile(data("shibainumain")), video);
    EXPECT_EQ(readFile(data("mem01.jpg")), "photo");
    EXPECT_TRUE(noArchiveLeft());
    EXPECT_EQ(game.saveFile().loadString("shibainuPath"), game.dataDir().string() + "/shibainumain");

    // The switch to the new pet waits about a second after the unpacking: nothing is saved at 0.9
    // s, and everything is at 1.1 s.
    game.advance(0.9);
    EXPECT_EQ(game.saveFile().loadInt("shibainudownloaded"), 0);
    game.advance(0.2);
    EXPECT_EQ(game.saveFile().loadInt("shibainudownloaded"), 1);
    EXPECT_EQ(game.preferences().getString("breed"), "shibainu");
    EXPECT_EQ(ReturnInfo::getBreed, "shibainu");
    EXPECT_TRUE(BetweenScenesSave::Instance()->newPetIntroShow);
    landIn(sceneNames::MainActivity);
    // Leaves time for a second scene load to show up in the count.
    game.advance(2);
    EXPECT_EQ(loadsOf(sceneNames::MainActivity), homeLoads + 1);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(DownloadLogic::unzipStatus, 0);

    // A new game on the same data folder must come up with the new pet, so the breed and the
    // downloaded video have to have been kept.
    game.restart();
    game.loadScene(sceneNames::SplashyFirstAsyncB);
    game.cloud().answerStartup(platform::Cloud::Status::Available);
    landIn(sceneNames::MainActivity);
    open();
    EXPECT_EQ(logic().currentChoice, "shibainu");
    EXPECT_EQ(button(), "Play");
}

TEST_F(BreedDownload, ATransferThatFailsHalfWayLeavesTheGameAsItWasAndAPressStartsAgain) {
    {
        // The inner block ends this server before the next one starts; the second server's count
        // of 1 then belongs to the second press alone.
        LoopbackServer server(archive);
        serveFrom(server);
        server.failAt(archive.size() / 2);
        game.tap("buttonPlay");
        frameUntilEnded();
        expectUntouchedAndUsable();
    }
    LoopbackServer again(archive);
    serveFrom(again);
    game.tap("buttonPlay");
    frameUntilEnded();
    EXPECT_EQ(again.requests(), 1);
    EXPECT_EQ(readFile(data("shibainumain")), video);
}

TEST_F(BreedDownload, ACancelledTransferLeavesTheGameAsItWas) {
    LoopbackServer server(archive);
    serveFrom(server);
    server.stallAt(archive.size() / 2);
    game.tap("buttonPlay");
    // Waits for the first bytes, so the cancel meets a transfer that is really under way.
    frameUntil([] { return DownloadLogic::progress->progressC > 0; });
    DownloadLogic::cloudStorage->cancel();
    frameUntilEnded();
    EXPECT_EQ(DownloadLogic::cloudStorage->status(), platform::FileTransfer::Status::Cancelled);
    expectUntouchedAndUsable();
}

TEST_F(BreedDownload, QuittingDuringATransferCancelsItAndLeavesNoPartialFile) {
    LoopbackServer server(archive);
    serveFrom(server);
    server.stallAt(archive.size() / 2);
    game.tap("buttonPlay");
    frameUntil([] { return DownloadLogic::progress->progressC > 0; });
    // The copy keeps the transfer alive across the restart, so its final status can still be read
    // whatever the static pointer holds by then.
    const std::shared_ptr<platform::FileTransfer> transfer = DownloadLogic::cloudStorage;
    game.restart();
    EXPECT_EQ(transfer->status(), platform::FileTransfer::Status::Cancelled);
    EXPECT_FALSE(DownloadLogic::calledDownload) << "the new game starts with no download";
    EXPECT_TRUE(noArchiveLeft());
    EXPECT_FALSE(fs::exists(data("shibainumain")));
}

TEST_F(BreedDownload, HostileArchivesAreRefusedAndNothingLandsOutsideTheDataFolder) {
    TempFolder elsewhere("elsewhere");
    const std::string outside = (elsewhere / "shibainumain").string();
    const std::string whole = makeZip({{"shibainumain", video}});
    // Half the video's 200000 bytes, so a well-formed archive is refused for its size alone. The
    // small entries of the other rows stay far below it. TearDown restores the cap.
    DownloadLogic::maxUnpackedBytes = 100000;
    struct Case {
        const char* what;
        std::string body;
    };
    // Several rows pair the bad entry with a good shibainumain. Since no shibainumain may exist
    // afterwards, the whole archive must be refused; skipping the bad entry would not be enough.
    const Case cases[] = {
        {"parent folder", makeZip({{"../shibainumain", "x"}, {"shibainumain", "v"}})},
        {"absolute name", makeZip({{outside, "x"}, {"shibainumain", "v"}})},
        {"link", makeZip({{"shibainumain", "/etc/passwd", true}})},
        {"folder", makeZip({{"mem01.jpg/", ""}, {"shibainumain", "v"}})},
        {"duplicate", makeZip({{"shibainumain", "v"}, {"shibainumain", "w"}})},
        {"entry over the cap", whole},
        {"truncated", whole.substr(0, whole.size() * 2 / 3)},
        {"without the video", makeZip({{"mem01.jpg", "photo"}})},
        {"an unexpected file", makeZip({{"shibainumain", "v"}, {"run.sh", "#!/bin/sh"}})},
    };
    // The scene stays open for all rows, so each refusal must also leave the button ready for the
    // next press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.body);
        serveFrom(server);
        game.tap("buttonPlay");
        frameUntilEnded();
        EXPECT_EQ(server.requests(), 1) << "the press starts a new download";
        expectUntouchedAndUsable();
        // This is where "../shibainumain" would land, one level above the data folder. The folder
        // made for the absolute name must stay empty too.
        EXPECT_FALSE(fs::exists(game.dataDir().parent_path() / "shibainumain"));
        EXPECT_TRUE(elsewhere.files().empty());
        // The photo is an accepted name in a complete archive, but one without the video must not
        // leave it behind.
        EXPECT_FALSE(fs::exists(data("mem01.jpg")));
        EXPECT_FALSE(fs::exists(data("run.sh")));
    }
}

} // namespace
} // namespace paw::test
