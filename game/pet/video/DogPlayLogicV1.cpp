/*
 * Plays the first breed's video on four players and steers them by whole frame numbers. start
 * loads the frame numbers before opening the players, because opening seeks to them. Each update
 * ticks the players, then compares the main one's frame with the end of the idle loop or of a
 * reaction. toMainLoop decides which comparison applies: headReaction clears it, and reaching
 * lengthTime sets it again.
 */
#include "game/pet/video/DogPlayLogicV1.hpp"

#include "engine/objects/Time.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "platform/video/VideoEvent.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>

namespace paw {

namespace {
// Replaces the end frame 626 of the shared table, so this loop runs from 6 to 629.
constexpr int kMainLoopEnd = 629;
} // namespace

DogPlayLogicV1::DogPlayLogicV1() = default;
// Defined here, where VideoPlayer is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
DogPlayLogicV1::~DogPlayLogicV1() = default;

void DogPlayLogicV1::start() {
    definetimesforbordercolli();
    prepareVideosTimesStart();
}

void DogPlayLogicV1::update() {
    // Ticking comes before the comparisons, so they read the frame as it stands after this
    // update's tick.
    for (auto* player : {VideoMain.get(), VideoHead.get(), VideoBody.get(), VideoPet.get()})
        if (player) player->tick(engine::Time::deltaTime());
    // Everything below dereferences the main player; the other three are optional.
    if (!VideoMain) return;
    spdlog::debug("DogPlayLogicV1.update: can step {}, can set time {}, {:.3f} frames a second",
                  VideoMain->canStep(), VideoMain->canSetTime(), VideoMain->frameRate());
    mainLoopOnUpdate();
    startToMainLoopUpdate();
    if (startSeek) startThenGoToMainLoop();
    spdlog::debug("DogPlayLogicV1.update: frame {}", VideoMain->currentFrame());
}

void DogPlayLogicV1::definetimesforbordercolli() {
    using petvideo::SegmentId;
    // Index 0 is the first breed, so the loop starts at frame 6 and the head touch below spans
    // 1285 to 1311.
    mainloopstartat = petvideo::frames(SegmentId::mainloop, 0).start;
    mainlooplength = kMainLoopEnd;
    toucheadstartat = petvideo::frames(SegmentId::touchead, 0).start;
    toucheadlength = petvideo::frames(SegmentId::touchead, 0).end;
    touchpokestartat = petvideo::frames(SegmentId::touchpoke, 0).start;
    touchbozanjestartat = petvideo::frames(SegmentId::touchbozanje, 0).start;
}

// The length handed over is the first breed's, 7700 * 1001 / 24000 or about 321 s, whatever name
// is opened.
std::unique_ptr<platform::VideoPlayer> DogPlayLogicV1::open(std::string_view name, bool dataFolder) {
    return device::openVideo(name, {.frameEvents = true},
                             dataFolder ? device::VideoFolder::dataFolder
                                        : device::VideoFolder::packagedAssets,
                             petvideo::lengthSeconds(0));
}

void DogPlayLogicV1::prepareVideosTimesStart() {
    VideoMain = open(DogPlayLogic::firstBreedVideo, false);
    // The handler looks up VideoMain when the event arrives, so it passes on the player held at
    // that moment.
    VideoMain->events.connect(*this, [this](const platform::VideoEvent& e) {
        if (e.kind == platform::VideoEvent::Kind::SeekCompleted) seekCompleted(*VideoMain);
    });
    VideoMain->setFrame(mainloopstartat);
    VideoMain->play();
    VideoHead = open(DogPlayLogic::firstBreedVideo, false);
    // The head player waits at frame 1311; testBdo moves it to 1285 before playing it. Of the four
    // players only the main one is started here.
    VideoHead->setFrame(toucheadlength);
    VideoBody = open(DogPlayLogic::firstBreedVideo, false);
    VideoBody->setFrame(touchpokestartat);
    VideoPet = open(DogPlayLogic::firstBreedVideo, false);
    VideoPet->setFrame(touchbozanjestartat);
    count = 0;
    toMainLoop = true;
}

void DogPlayLogicV1::mainLoopOnUpdate() {
    // Counts updates, not video frames, and starts again at 0 on each return to the loop.
    ++count;
    // Only the exact end frame wraps: a frame the player skips lets the video run past the loop.
    if (VideoMain->currentFrame() == mainlooplength && toMainLoop) {
        VideoMain->setFrame(mainloopstartat);
        count = 0;
    }
}

void DogPlayLogicV1::startToMainLoopUpdate() {
    // lengthTime is the last frame of the running reaction. While toMainLoop is set there is no
    // reaction to end, so its initial 0 does no harm.
    if (VideoMain->currentFrame() != lengthTime || toMainLoop) return;
    VideoMain->setFrame(mainloopstartat);
    toMainLoop = true;
    count = 0;
}

// Sets up the return as well as the jump: the main player goes to 1285, and when an update finds
// it at 1311 startToMainLoopUpdate sends it back to 6.
void DogPlayLogicV1::headReaction() {
    lengthTime = toucheadlength;
    startTime = toucheadstartat;
    toMainLoop = false;
    if (VideoMain) VideoMain->setFrame(startTime);
}

// Each call swaps which player runs, with preklop remembering the side. The main player is rewound
// while paused, so the next call resumes it from the start of the idle loop.
void DogPlayLogicV1::testBdo() {
    if (!VideoMain || !VideoHead) return;
    if (preklop == 0) {
        VideoHead->setFrame(toucheadstartat);
        VideoHead->play();
        VideoMain->pause();
        VideoMain->setFrame(mainloopstartat);
        preklop = 1;
    } else {
        VideoMain->play();
        VideoHead->setFrame(toucheadstartat);
        VideoHead->pause();
        preklop = 0;
    }
}

void DogPlayLogicV1::mainLoop() {
    ++count;
    if (VideoMain) VideoMain->setFrame(mainloopstartat);
}

engine::Sequence DogPlayLogicV1::toMainLoope(float time) {
    co_await engine::wait(time);
    // The player is tested after the wait, since it may have changed or gone in the meantime.
    if (VideoMain) VideoMain->setFrame(mainloopstartat);
}

void DogPlayLogicV1::loadVideo(std::string_view name) {
    const std::string file = (std::filesystem::path("Videos") / name).string();
    // The assignment destroys the player held before, so pointers or references to it end here.
    VideoMain = open(file, true);
}

void DogPlayLogicV1::seekCompleted(platform::VideoPlayer&) {
    finishedSeeking = true;
}

void DogPlayLogicV1::frameReady(platform::VideoPlayer&, int) {
    finishedSeeking = true;
}

void DogPlayLogicV1::prepareCompleted(platform::VideoPlayer& player) {
    spdlog::debug("DogPlayLogicV1.prepareCompleted: {:.2f} s", player.length());
}

// Relies on update having returned early when there is no main player.
void DogPlayLogicV1::startThenGoToMainLoop() {
    spdlog::debug("DogPlayLogicV1.startThenGoToMainLoop: frame {}", VideoMain->currentFrame());
}

} // namespace paw
