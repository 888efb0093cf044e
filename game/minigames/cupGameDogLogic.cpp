/*
 * Plays the pet's cup-game clips as segments of one video, with a voice track moved along with it.
 * Flags say which segment is running: update advances the player, then each step tests the
 * position against a segment's end and seeks or hands over to the next flag. The mixing and choice
 * calls only set flags and targets, and a later update does the seeking. The segment tables are
 * filled in start, so those calls need it to have run.
 */
#include "game/minigames/cupGameDogLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/core/flow/onStartVideoShow.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/cupGameLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/video/VideoEvent.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
// The cup table's idle runs two frames past the garden's on the first breed, to the look at the
// middle cup.
constexpr int kMainLoopEnd[2] = {4531, 7375};
} // namespace

cupGameDogLogic::cupGameDogLogic() = default;

cupGameDogLogic::~cupGameDogLogic() {
    // Detaches the surface before the player is destroyed, but only if it still shows this player;
    // a source set by someone else stays.
    if (videoSurface && videoSurface->source() == player_.get()) videoSurface->setSource(nullptr);
}

void cupGameDogLogic::awake() {
    if (callTransitionPrepared) callTransitionPrepared->gameObject().setActive(true);
}

// Fills the segment fields with frame numbers. breedIndex must be 0 or 1, as it indexes
// kMainLoopEnd without a check.
void cupGameDogLogic::setSegments(int breedIndex) {
    using petvideo::SegmentId;
    auto set = [breedIndex](SegmentId id, auto& start, auto& end) {
        const petvideo::FramePair f = petvideo::frames(id, breedIndex);
        start = f.start;
        end = f.end;
    };
    defaultstart = petvideo::frames(SegmentId::gardenDefault, breedIndex).start;
    defaultlength = kMainLoopEnd[breedIndex];
    set(SegmentId::mix1, mixstartat1, mixlentgh1);
    set(SegmentId::mix2, mixstartat2, mixlentgh2);
    set(SegmentId::mixtodefault, mixtodefaultstartat, mixtodefaultlength);
    set(SegmentId::wrong, wrongstart, wronglength);
    set(SegmentId::correct, correctstart, correctlength);
    set(SegmentId::cupcenter, cupcenterstartat, cupcenterlength);
    set(SegmentId::cupleft, cupleftstartat, cupleftlength);
    set(SegmentId::cupright, cuprighttstartat, cuprightlength);
    // The idle range in seconds, taken while defaultlength is still a frame number: for index 0
    // the end is 4531 * onFrameTime.
    timeInMainA = defaultstart * onFrameTime;
    timeInMainB = defaultlength * onFrameTime;
}

void cupGameDogLogic::start() {
    breed = std::string(ReturnInfo::getBreed.get());
    const bool second = breed == petvideo::shibainu;
    // Any breed but the second plays the first one's video, so it gets that table too.
    setSegments(second ? 1 : 0);
    openVideo(second);
    seek(seekTarget(defaultstart));
    count = 0;
    // From here these four ends are in seconds, ready for the tests in update. The starts, and the
    // ends of the look and reaction clips, stay frame numbers and are converted at use.
    // setSegments must come first, or an end would be scaled twice.
    mixlentgh1 *= onFrameTime;
    mixlentgh2 *= onFrameTime;
    defaultlength *= onFrameTime;
    mixtodefaultlength *= onFrameTime;
}

void cupGameDogLogic::openVideo(bool secondBreed) {
    // Released first, so the surface does not keep the old player when player_ is replaced.
    if (videoSurface) videoSurface->setSource(nullptr);
    player_ = DogPlayLogic::openBreedVideo(secondBreed);
    player_->events.connect(*this, [this](const platform::VideoEvent& event) { onVideoEvent(event); });
    if (videoSurface) videoSurface->setSource(player_.get());
    // Without an audio source the video still runs, just with no voice.
    if (!audioPlayer) return;
    audioPlayer->setClip(platform::AudioSourceComponent::loadClip(secondBreed ? secondBreedVoice : firstBreedVoice));
    if (dogSfxon) audioPlayer->play();
}

void cupGameDogLogic::onVideoEvent(const platform::VideoEvent& event) {
    using Kind = platform::VideoEvent::Kind;
    if (event.kind == Kind::Error) {
        spdlog::warn("cupGameDogLogic.onVideoEvent: the {} video failed: {}", breed, event.message);
        videoPlayerPrepared = false;
        if (callTransitionPrepared) callTransitionPrepared->onVideoErrorShowMessage();
    } else if (event.kind == Kind::Prepared) {
        player_->play();
        seek(seekTarget(defaultstart));
        count = 0;
        // Lets stepMainLoop start wrapping the idle clip.
        toMainLoop = true;
        if (callTransitionPrepared) callTransitionPrepared->transitionOnVideoPrepared();
        videoPlayerPrepared = true;
    }
}

// Moves picture and voice to the same second. Despite its name, currentFrame holds seconds.
void cupGameDogLogic::seek(double seconds) {
    if (player_) player_->seek(seconds);
    if (audioPlayer) audioPlayer->setTime(seconds);
    // The player is at the target at once; later steps of this frame compare with it.
    currentFrame = player_ ? player_->time() : seconds;
}

void cupGameDogLogic::update() {
    if (!player_) return;
    player_->tick(engine::Time::deltaTime());
    currentFrame = player_->time();
    // The order matters: a reaction that ends in stepLook sets toMainLoop, and stepMainLoop can
    // act on it in the same update.
    stepLook();
    stepMainLoop();
    stepShuffle();
    stepBack();
}

// Runs the look in a chain: toChoice1 seeks to the cup's clip, toChoice2 waits for its end,
// toReaction1 starts the reaction, and reactionMain waits for that to end before the idle loop
// resumes.
void cupGameDogLogic::stepLook() {
    if (toChoice1) {
        toChoice1 = false;
        seek(choiceFrame);
        toChoice2 = true;
    }
    // After the seek above, currentFrame is already the new position, so this does not fire on the
    // old one.
    if (toChoice2 && currentFrame >= choiceFrameEnd) {
        seek(reactionFrame);
        toChoice2 = false;
        toReaction1 = true;
    }
    if (toReaction1) {
        toReaction1 = false;
        seek(reactionFrame);
        // The reaction's end is not tested until reactionDelay has passed.
        invoke("delayedBool", reactionDelay, [this] { reactionMain = true; });
    }
    if (currentFrame >= reactionFrameEnd && reactionMain) {
        reactionMain = false;
        toMainLoop = true;
    }
}

void cupGameDogLogic::stepMainLoop() {
    if (toMainLoop && currentFrame >= defaultlength) seek(seekTarget(defaultstart));
}

void cupGameDogLogic::stepShuffle() {
    if (!startMixingVideoBool) return;
    // Cleared on every update while the shuffle is on, so the idle clip stops wrapping as soon as
    // startMixing is called, even before mixDelay is over.
    toMainLoop = false;
    const bool intro = toMix1;
    if (toMix1) {
        toMix1 = false;
        seek(seekTarget(mixstartat1));
        toMix2 = true;
    }
    if ((intro || toMix2) && currentFrame >= mixlentgh1) {
        seek(seekTarget(mixstartat2));
        toMix2 = false;
        toMixloop1 = true;
    }
    // toMix2 and toMixloop1 hand over to each other, and each handover seeks to mixstartat2, so
    // the second clip repeats until stopMixingAndWait clears both.
    if (toMixloop1 && currentFrame >= mixlentgh2) {
        seek(seekTarget(mixstartat2));
        toMix2 = true;
        toMixloop1 = false;
    }
}

void cupGameDogLogic::stepBack() {
    if (!startGoingToDefault) return;
    // A one-time flag for the seek; startGoingToDefault stays set until the clip has played out.
    if (startGoingToDefault2) {
        startGoingToDefault2 = false;
        seek(seekTarget(mixtodefaultstartat));
    }
    if (currentFrame >= mixtodefaultlength) {
        startGoingToDefault = false;
        seek(seekTarget(defaultstart));
        toMainLoop = true;
    }
}

void cupGameDogLogic::startMixing() {
    startMixingVideoBool = true;
    invoke("delayMix", mixDelay, [this] {
        toMix1 = true;
        toMainLoop = false;
    });
}

void cupGameDogLogic::stopMixingAndWait() {
    // With startMixingVideoBool off, stepShuffle returns at once and stepBack takes over on the
    // next update.
    startMixingVideoBool = toMix1 = toMix2 = toMixloop1 = false;
    startGoingToDefault = startGoingToDefault2 = true;
}

void cupGameDogLogic::setReaction(bool correct) {
    reactionFrame = seekTarget(correct ? correctstart : wrongstart);
    // Stored in seconds, unlike the frame-numbered fields it comes from, because stepLook compares
    // it with currentFrame.
    reactionFrameEnd = (correct ? correctlength : wronglength) * onFrameTime;
}

// Takes frame numbers and prepares both the look and the reaction after it, so the verdict must be
// known before the call.
void cupGameDogLogic::choose(double start, double end) {
    toMainLoop = false;
    toChoice1 = true;
    correctChoice = cupGameLogic::choicePassRightWrong;
    choiceFrame = seekTarget(start);
    choiceFrameEnd = end * onFrameTime;
    setReaction(correctChoice);
}

void cupGameDogLogic::leftChoice() {
    choose(cupleftstartat, cupleftlength);
}

void cupGameDogLogic::centerChoice() {
    choose(cupcenterstartat, cupcenterlength);
}

void cupGameDogLogic::rightChoice() {
    choose(cuprighttstartat, cuprightlength);
}

// Cuts straight to a reaction with no look at a cup. Only 2 means wrong; 1, 3 or any other value
// gives the correct reaction. Outside the idle range the call is ignored.
void cupGameDogLogic::wrongCorrectVidReaction(int wrongCorrect) {
    if (!isInMainLoop()) return;
    setReaction(wrongCorrect != 2);
    seek(reactionFrame);
    // Clears the pending look steps and the idle wrap, which could otherwise seek away from the
    // reaction; reactionMain is armed at once, with no reactionDelay.
    toChoice1 = toChoice2 = toReaction1 = toMainLoop = false;
    reactionMain = true;
}

bool cupGameDogLogic::isInMainLoop() const {
    // Asks the player directly, as currentFrame is only as fresh as the last update or seek. Both
    // ends of the range count as inside.
    const double position = player_ ? player_->time() : currentFrame;
    return position >= timeInMainA && position <= timeInMainB;
}

} // namespace paw
