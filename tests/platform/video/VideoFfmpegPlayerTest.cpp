#include "platform/video/FfmpegVideoPlayer.hpp"
#include "platform/video/VideoFactory.hpp"
#include "platform/video/VideoKey.hpp"

#include "tests/platform/SaveTestSupport.hpp"
#include "VideoTestSupport.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <utility>

using namespace paw::platform;
using namespace std::chrono_literals;
using Kind = VideoEvent::Kind;
using paw::test::TempFolder;
using paw::test::VideoEventLog;

namespace {

constexpr double kFrame = 1001.0 / 24000.0;
constexpr auto kPatience = 20s; // generous: a sanitizer build on a busy machine decodes slowly

// One 3 s test card per test program, made with the game's own tool into <assets>/Video/card.mp4.
class VideoFfmpegPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!paw::test::onPath("ffmpeg")) return;
        assets_ = std::make_unique<TempFolder>("video-ffmpeg");
        card_ = assets_->path() / "Video" / "card.mp4";
        made_ =
            paw::test::runProgram({paw::test::testCardTool().string(), card_.string(), "--size", "320x180",
                                   "--fps", "24000/1001", "--seconds", "3", "--caption", "card"}) == 0;
    }
    static void TearDownTestSuite() { assets_.reset(); }

    void SetUp() override {
        if (!assets_) GTEST_SKIP() << "no ffmpeg on this machine";
        ASSERT_TRUE(made_) << "tools/make-test-card failed";
    }

    // Waits for the decoder, then lets the next tick hand over what it has.
    static void settle(FfmpegVideoPlayer& player) {
        ASSERT_TRUE(player.waitForFrame(kPatience)) << "the decoder did not catch up";
        player.tick(0);
    }

    static std::unique_ptr<FfmpegVideoPlayer> ready(const VideoOptions& options = {}) {
        auto player = std::make_unique<FfmpegVideoPlayer>(card_, options);
        settle(*player);
        EXPECT_TRUE(player->isPrepared());
        return player;
    }

    static inline std::unique_ptr<TempFolder> assets_;
    static inline std::filesystem::path card_;
    static inline bool made_ = false;
};

TEST_F(VideoFfmpegPlayerTest, PreparesWithLengthRateAndTheFirstPicture) {
    FfmpegVideoPlayer player(card_);
    VideoEventLog log(player);
    EXPECT_FALSE(player.isPrepared());
    EXPECT_EQ(player.currentFrame(), -1);
    EXPECT_EQ(player.rgba(), nullptr);

    settle(player);

    EXPECT_TRUE(player.isPrepared());
    EXPECT_EQ(log.kinds(), (std::vector{Kind::Prepared, Kind::FirstFrameReady}));
    EXPECT_NEAR(player.frameRate(), 24000.0 / 1001.0, 1e-9);
    EXPECT_NEAR(player.length(), 3.0, kFrame);
    EXPECT_EQ(player.width(), 320);
    EXPECT_EQ(player.height(), 180);
    ASSERT_NE(player.rgba(), nullptr);
    EXPECT_EQ(player.frameTime(), 0);
    EXPECT_EQ(player.currentFrame(), 0);
    EXPECT_EQ(player.time(), 0);
}

TEST_F(VideoFfmpegPlayerTest, FileWithoutExtensionIsRecognisedByContent) {
    const auto bare = assets_->path() / "downloaded";
    std::filesystem::copy_file(card_, bare, std::filesystem::copy_options::overwrite_existing);
    FfmpegVideoPlayer player(bare);
    settle(player);
    EXPECT_TRUE(player.isPrepared());
    EXPECT_NEAR(player.length(), 3.0, kFrame);
}

TEST_F(VideoFfmpegPlayerTest, TimeFollowsTicksAndTheFrameDueIsShown) {
    auto player = ready({.autoplay = true});
    for (int i = 0; i < 60; ++i)
        player->tick(1.0 / 60);
    EXPECT_NEAR(player->time(), 1.0, 1e-9);
    EXPECT_EQ(player->frame(), 23);

    settle(*player);
    EXPECT_NEAR(player->time(), 1.0, 1e-9) << "waiting for the decoder does not move time";
    EXPECT_EQ(player->currentFrame(), 23) << "the picture on show is the one due at 1.0 s";
    EXPECT_LE(player->frameTime(), 1.0);
    EXPECT_GT(player->frameTime(), 1.0 - kFrame);
}

// A fixed-frame run goes as fast as it can: each tick waits for the frame due, so the first tick
// has the first picture and every later one the picture of its own time, whatever the decoder's pace.
TEST_F(VideoFfmpegPlayerTest, APlayerThatWaitsForFramesShowsTheFrameDueAtEveryTick) {
    FfmpegVideoPlayer player(card_, {.autoplay = true, .waitForFrames = true});
    VideoEventLog log(player);
    player.tick(0);
    EXPECT_TRUE(player.isPrepared());
    EXPECT_EQ(log.kinds(), (std::vector{Kind::Prepared, Kind::FirstFrameReady}));
    for (int i = 1; i <= 120; ++i) {
        player.tick(1.0 / 60);
        ASSERT_EQ(player.currentFrame(), player.frame()) << "tick " << i;
    }
    EXPECT_EQ(player.currentFrame(), 47);
}

TEST_F(VideoFfmpegPlayerTest, SeekReportsTheTargetAtOnceAndShowsTheFrameAtOrAfterIt) {
    auto player = ready();
    const std::vector<uint8_t> first(player->rgba(), player->rgba() + 320 * 180 * 4);
    // 1.0 s and 1.5 s decode on from the key frame at 0; 2.5 s from the one at frame 48; 0.0 goes back.
    for (double target : {1.0, 2.5, 1.5, 0.0}) {
        SCOPED_TRACE(testing::Message() << "seek to " << target);
        player->seek(target);
        EXPECT_EQ(player->time(), target);
        settle(*player);
        EXPECT_EQ(player->time(), target);
        EXPECT_GE(player->frameTime(), target);
        EXPECT_LT(player->frameTime(), target + 2 * kFrame);
        const bool sameAsFirst = std::equal(first.begin(), first.end(), player->rgba());
        EXPECT_EQ(sameAsFirst, target == 0) << "the picture changes with the frame number drawn on it";
    }
}

TEST_F(VideoFfmpegPlayerTest, SeekWhilePlayingGoesOnFromTheTarget) {
    auto player = ready({.autoplay = true});
    player->tick(0.2);
    player->seek(2.0);
    EXPECT_EQ(player->time(), 2.0);
    player->tick(0.25);
    EXPECT_NEAR(player->time(), 2.25, 1e-9);
    settle(*player);
    EXPECT_EQ(player->currentFrame(), player->frame());
}

TEST_F(VideoFfmpegPlayerTest, PauseHoldsTime) {
    auto player = ready({.autoplay = true});
    player->tick(0.5);
    player->pause();
    for (int i = 0; i < 10; ++i)
        player->tick(0.5);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.5, 1e-9);
    settle(*player);
    EXPECT_EQ(player->currentFrame(), 11);
}

TEST_F(VideoFfmpegPlayerTest, EndIsReachedOnce) {
    auto player = ready({.autoplay = true});
    VideoEventLog log(*player);
    for (int i = 0; i < 10; ++i)
        player->tick(0.5);
    EXPECT_EQ(log.count(Kind::EndReached), 1);
    EXPECT_EQ(player->time(), player->length());
    EXPECT_FALSE(player->isPlaying());
    settle(*player);
    EXPECT_EQ(log.count(Kind::EndReached), 1);
    EXPECT_GE(player->currentFrame(), 0);
}

TEST_F(VideoFfmpegPlayerTest, LoopingPlayerStartsOverAndShowsTheWrappedTime) {
    auto player = ready({.autoplay = true, .loop = true});
    VideoEventLog log(*player);
    for (int i = 0; i < 7; ++i)
        player->tick(0.5); // 3.5 s of a 3.003 s video
    EXPECT_EQ(log.count(Kind::EndReached), 1);
    EXPECT_TRUE(player->isPlaying());
    const double wrapped = player->time();
    EXPECT_NEAR(wrapped, 3.5 - player->length(), 1e-9);
    settle(*player);
    EXPECT_GE(player->frameTime(), wrapped) << "the wrap is a seek: the frame at or after the new time";
    EXPECT_LT(player->frameTime(), wrapped + 2 * kFrame);
}

TEST_F(VideoFfmpegPlayerTest, MissingOrDamagedFileGivesTheErrorEvent) {
    const auto damaged = assets_->path() / "damaged.mp4";
    {
        std::mt19937 random(7);
        std::ofstream out(damaged, std::ios::binary);
        for (int i = 0; i < 64 * 1024; ++i)
            out.put(static_cast<char>(random()));
    }
    const auto truncated = assets_->path() / "truncated.mp4";
    {
        const std::string whole = paw::test::readFile(card_);
        std::ofstream(truncated, std::ios::binary) << whole.substr(0, whole.size() / 2);
    }
    // The container intact, every coded picture garbage.
    const auto undecodable = assets_->path() / "undecodable.mp4";
    {
        std::string whole = paw::test::readFile(card_);
        const size_t data = whole.find("mdat") + 4;
        const size_t index = whole.find("moov");
        ASSERT_LT(data, index);
        std::mt19937 random(11);
        for (size_t i = data; i + 8 < index; ++i)
            whole[i] = static_cast<char>(random());
        std::ofstream(undecodable, std::ios::binary) << whole;
    }
    const std::pair<std::filesystem::path, VideoError> cases[] = {
        {assets_->path() / "nothing-here.mp4", VideoError::LoadFailed},
        {damaged, VideoError::LoadFailed},
        {truncated, VideoError::LoadFailed},
        {undecodable, VideoError::DecodeFailed},
    };
    for (const auto& [file, code] : cases) {
        SCOPED_TRACE(file.filename().string());
        FfmpegVideoPlayer player(file, {.autoplay = true});
        VideoEventLog log(player);
        ASSERT_TRUE(player.waitForFrame(kPatience));
        for (int i = 0; i < 3; ++i)
            player.tick(0.5);
        ASSERT_EQ(log.kinds(), std::vector{Kind::Error});
        EXPECT_FALSE(log.events[0].message.empty());
        EXPECT_EQ(log.events[0].error, code);
        EXPECT_EQ(player.error(), code);
        EXPECT_FALSE(player.isPrepared());
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(player.time(), 0);
    }
}

// A damaged header may claim any picture size; a frame of it would take width * height * 4 bytes.
TEST_F(VideoFfmpegPlayerTest, HugePicturesAreRefusedAtOpen) {
    const struct {
        const char* size;
        const char* message; // empty: FFmpeg refuses it itself
    } cases[] = {{"5000x4000", "its picture is 5000x4000, more than 4096 a side"},
                 {"4000x5000", "its picture is 4000x5000, more than 4096 a side"},
                 {"20000x20000", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string size = c.size;
        const auto x = size.find('x');
        const auto file = assets_->path() / ("huge-" + size + ".y4m");
        std::ofstream(file, std::ios::binary) << "YUV4MPEG2 W" << size.substr(0, x) << " H"
                                              << size.substr(x + 1) << " F25:1 Ip A1:1 C420jpeg\nFRAME\n"
                                              << std::string(4096, '\0');
        FfmpegVideoPlayer player(file, {.autoplay = true});
        VideoEventLog log(player);
        ASSERT_TRUE(player.waitForFrame(kPatience));
        player.tick(0.1);
        ASSERT_EQ(log.kinds(), std::vector{Kind::Error});
        if (*c.message) {
            EXPECT_EQ(log.events[0].message, c.message);
        }
    }
}

// Each player is destroyed with its thread in a different place; a hang, a use after free or a
// leaked FFmpeg context is what the sanitizers (and the test timeout) catch here.
TEST_F(VideoFfmpegPlayerTest, DestroyingAPlayerStopsItsThreadWhereverItIs) {
    auto opening = std::make_unique<FfmpegVideoPlayer>(card_);
    EXPECT_FALSE(opening->isPrepared());
    opening.reset();

    auto waitingForRoom = ready({.autoplay = true});
    ASSERT_TRUE(waitingForRoom->waitForFrame(kPatience));
    EXPECT_GE(waitingForRoom->currentFrame(), 0);
    waitingForRoom.reset();

    auto seeking = ready();
    seeking->seek(2.9);
    EXPECT_EQ(seeking->time(), 2.9);
    seeking.reset();

    auto ended = ready({.autoplay = true});
    ended->tick(5);
    ASSERT_TRUE(ended->waitForFrame(kPatience));
    EXPECT_FALSE(ended->isPlaying());
    ended.reset();
}

TEST_F(VideoFfmpegPlayerTest, OpenVideoDecodesExistingFilesAndStandsInForMissingOnes) {
    const auto decoding = openVideo(assets_->path(), "card.mp4");
    EXPECT_NE(dynamic_cast<FfmpegVideoPlayer*>(decoding.get()), nullptr) << "bare names are found in Video/";
    const auto byPath = openVideo("/elsewhere", card_);
    EXPECT_NE(dynamic_cast<FfmpegVideoPlayer*>(byPath.get()), nullptr) << "full paths are taken as they are";

    ClockVideoSettings standIn;
    standIn.length = 318;
    const auto clock = openVideo(assets_->path(), "dummypackagemp4.mp4", {}, standIn);
    ASSERT_NE(dynamic_cast<ClockVideoPlayer*>(clock.get()), nullptr);
    clock->tick(0);
    EXPECT_TRUE(clock->isPrepared());
    EXPECT_EQ(clock->length(), 318);

    const auto missing = openVideo(assets_->path(), "shibainumain");
    auto* failing = dynamic_cast<FfmpegVideoPlayer*>(missing.get());
    ASSERT_NE(failing, nullptr) << "without a stand-in a missing file is an error to report";
    VideoEventLog log(*failing);
    ASSERT_TRUE(failing->waitForFrame(kPatience));
    failing->tick(0);
    EXPECT_EQ(log.kinds(), std::vector{Kind::Error});
}

} // namespace

namespace {
// A player that keys its frames on the decoder's thread shows what keying the same frame on the
// game's thread would.
TEST_F(VideoFfmpegPlayerTest, AKeyedPlayerShowsTheFramesKeyedAsTheSurfaceWouldKeyThem) {
    auto plain = ready();
    auto keyed = ready();
    EXPECT_LT(keyed->keyedAt(), 0) << "no key before one is asked for";
    keyed->requestKey(0.25f);
    for (auto* player : {plain.get(), keyed.get()}) {
        player->seek(1.5); // past what was decoded before the request
        settle(*player);
    }
    ASSERT_EQ(keyed->currentFrame(), plain->currentFrame());
    EXPECT_EQ(keyed->keyedAt(), 0.25f);
    const size_t bytes = static_cast<size_t>(plain->width()) * plain->height() * 4;
    std::vector<uint8_t> expected(plain->rgba(), plain->rgba() + bytes);
    keyGreen(expected, plain->width(), 0.25f);
    EXPECT_EQ(std::vector<uint8_t>(keyed->rgba(), keyed->rgba() + bytes), expected);
}
} // namespace
