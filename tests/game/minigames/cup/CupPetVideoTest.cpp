/*
 * Follows the pet's video beside the cup table by its playing position: the shuffle, the look at a
 * cup, the reactions and the way back to the main loop. The setup picks a breed, places its video
 * file and waits until the player is prepared and idling. Tests then give the pet the game's
 * signals and compare the places it jumps to with frame numbers turned into seconds. Each breed
 * has its own frame numbers, so a test's numbers hold only for the breed it opens.
 */
#include "tests/game/minigames/cup/CupFixture.hpp"

#include "game/core/flow/onStartVideoShow.hpp"
#include "game/minigames/cupGameDogLogic.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// A seek aims slightly past the frame's own time, while a segment's end is the bare product. Frame
// 4758 is sought at 4758 * 0.0417084 + 0.05, about 198.50 seconds.
constexpr double kFrameTime = 0.0417084, kSeekExtra = 0.05;
double seekTo(int frame) {
    return frame * kFrameTime + kSeekExtra;
}
double endOf(int frame) {
    return frame * kFrameTime;
}

// The pet beside the cup table, on the clock-driven player, until it idles.
struct CupPetVideo : CupSceneFixture {
    cupGameDogLogic* pet = nullptr;

    void TearDown() override {
        // The breed is static and outlives the game, so it is put back for the tests that follow.
        ReturnInfo::getBreed = "bordercolli";
        AdMembersFixture::TearDown();
    }
    void open(std::string_view breed, bool videoThere = true) {
        ReturnInfo::getBreed = std::string(breed);
        if (videoThere) std::ofstream(game.dataDir() / DogPlayLogic::secondBreedVideo) << "video";
        engine::GameObject& transition = world().createObject("videoTransition");
        auto& show = transition.addComponent<onStartVideoShow>();
        transition.setActive(false);
        pet = &object<cupGameDogLogic>("petVideo");
        pet->callTransitionPrepared = &show;
        pet->dogSfxon = false;
        runUntil([this] { return pet->videoPlayerPrepared && pet->isInMainLoop(); }, 3);
    }
    double position() const { return pet->videoPlayer()->time(); }
    // Every position the pet jumped to (a time earlier than the frame before, or past a segment's
    // end), for `seconds` of play.
    std::vector<double> jumps(double seconds) {
        std::vector<double> out;
        double last = position();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            game.frame();
            const double now = position();
            // A frame moves the position by about 0.017 seconds, far below 0.1, so normal play
            // isn't recorded. A forward jump shorter than that would go unnoticed.
            if (now < last || now > last + 0.1) out.push_back(now);
            last = now;
        }
        return out;
    }
    bool near(double a, double b) const { return std::abs(a - b) < 1e-6; }
};

TEST_F(CupPetVideo, TheFirstBreedsShuffleIntroRunsIntoItsLoopUntilPickingIsAllowed) {
    open("bordercolli");
    pet->startMixing();
    const std::vector<double> during = jumps(12);
    ASSERT_GE(during.size(), 4u);
    EXPECT_TRUE(near(during[0], seekTo(4737))) << during[0];
    // The intro ends at the loop's start: every later jump goes back there.
    for (size_t i = 1; i < during.size(); ++i)
        EXPECT_TRUE(near(during[i], seekTo(4758))) << i << ": " << during[i];
    // 51 frames a pass: about 2.1 s, so 12 s hold four passes or more.
    EXPECT_GE(std::count_if(during.begin(), during.end(), [&](double t) { return near(t, seekTo(4758)); }), 4);
    game.frame();
    EXPECT_LE(position(), endOf(4809) + 0.05);
    pet->stopMixingAndWait();
    const std::vector<double> after = jumps(1);
    // Exactly two jumps: into the closing segment, which ends within the second, and from there
    // into the main loop, which doesn't repeat that soon.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(near(after[0], seekTo(4843)));
    EXPECT_TRUE(near(after[1], seekTo(4388))) << "back in the main loop";
    EXPECT_TRUE(pet->isInMainLoop());
}

TEST_F(CupPetVideo, TheSecondBreedLooksAtTheLeftCupThenReactsToThePickThenIdles) {
    struct Case {
        bool right;
        int reactionStart, reactionEnd;
    };
    for (const Case c : {Case{true, 7622, 7669}, Case{false, 7510, 7617}}) {
        SCOPED_TRACE(c.right ? "right pick" : "wrong pick");
        // The second case goes on with the same pet, which the first case left in its main loop.
        if (!pet) open("shibainu");
        // Set before the pet looks at the cup, since the reaction after the look depends on it.
        cupGameLogic::choicePassRightWrong = c.right;
        pet->leftChoice();
        double furthest = 0;
        std::vector<double> seen;
        double last = position();
        // Eight seconds hold the look and either reaction: 47 frames last about 2.0 seconds and
        // 107 about 4.5.
        for (int i = 0; i < 60 * 8; ++i) {
            game.frame();
            const double now = position();
            if (now < last || now > last + 0.1) seen.push_back(now);
            // After two jumps the pet is inside the reaction, so the furthest position is taken
            // from that segment alone.
            if (seen.size() == 2) furthest = std::max(furthest, now);
            last = now;
        }
        ASSERT_GE(seen.size(), 3u);
        EXPECT_TRUE(near(seen[0], seekTo(7749))) << seen[0];
        EXPECT_TRUE(near(seen[1], seekTo(c.reactionStart))) << seen[1];
        // The frame that reaches the end jumps on within it: the last one seen is a frame short.
        EXPECT_GT(furthest, endOf(c.reactionEnd) - 0.02) << "the reaction plays to its end";
        EXPECT_LT(furthest, endOf(c.reactionEnd));
        EXPECT_TRUE(near(seen[2], seekTo(7253))) << "then the main loop";
        for (size_t i = 3; i < seen.size(); ++i)
            EXPECT_TRUE(near(seen[i], seekTo(7253))) << "the main loop repeats";
        EXPECT_TRUE(pet->isInMainLoop());
    }
}

TEST_F(CupPetVideo, ACraneReactionPlaysOnlyFromTheMainLoop) {
    open("bordercolli");
    pet->startMixing();
    game.advance(2);
    pet->wrongCorrectVidReaction(2);
    EXPECT_FALSE(pet->reactionMain) << "ignored during the shuffle";
    const std::vector<double> shuffling = jumps(1);
    for (double t : shuffling)
        EXPECT_FALSE(near(t, seekTo(4855)));
    pet->stopMixingAndWait();
    game.advance(1);
    ASSERT_TRUE(pet->isInMainLoop());
    pet->wrongCorrectVidReaction(2);
    // Read without a frame in between: the reaction seeks at once.
    EXPECT_TRUE(near(position(), seekTo(4855))) << "the sad one for a loss";
    // The pet must be idling again before the next call, or that reaction would be ignored like
    // the first.
    game.advance(4);
    EXPECT_TRUE(pet->isInMainLoop());
    pet->wrongCorrectVidReaction(1);
    EXPECT_TRUE(near(position(), seekTo(4929))) << "the happy one for a win";
}

TEST_F(CupPetVideo, AVideoThatFailsShowsTheErrorMessage) {
    ReturnInfo::getBreed = std::string("shibainu");
    engine::GameObject& transition = world().createObject("videoTransition");
    auto& show = transition.addComponent<onStartVideoShow>();
    engine::GameObject& window = world().createObject("videoError");
    window.setActive(false);
    show.popUpWindow = &window;
    auto& video = object<cupGameDogLogic>("petVideo"); // the breed's download is missing
    video.callTransitionPrepared = &show;
    runUntil([&] { return window.activeSelf(); }, 3);
    EXPECT_FALSE(video.videoPlayerPrepared);
    EXPECT_NE(video.videoPlayer()->error(), platform::VideoError::None);
}

} // namespace
} // namespace paw::test
