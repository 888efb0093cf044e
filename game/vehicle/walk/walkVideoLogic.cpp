/*
 * Plays one long breed video as a walking loop, by seeking back whenever playback passes the
 * loop's end. After a delay the player is opened, and its Prepared event starts playback and the
 * loop. A reaction seeks to another part of the same video and switches the loop check off until
 * its end time, when update returns to the loop. Segments are held in frames, while seeking and
 * comparing are done in seconds, so values are converted with onFrameTime.
 */
#include "game/vehicle/walk/walkVideoLogic.hpp"

#include "engine/objects/Time.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/flow/onStartVideoShow.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/video/VideoEvent.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
using petvideo::SegmentId;
// The walking loop ends two frames past the garden loop's.
constexpr int kWalkLoopEnd[2] = {4531, 7375};
// The head reaction is seen from half a second in.
constexpr double kHeadSeekOffset = 0.5;
} // namespace

walkVideoLogic::walkVideoLogic() = default;
walkVideoLogic::~walkVideoLogic() = default;

void walkVideoLogic::setSegments() {
    // The index picks the breed's row: 1 for the shiba inu, 0 for any other name.
    const int b = breed == petvideo::shibainu ? 1 : 0;
    defaultstart = petvideo::frames(SegmentId::gardenDefault, b).start;
    defaultlength = kWalkLoopEnd[b];
    correctstart = petvideo::frames(SegmentId::correct, b).start;
    correctlength = petvideo::frames(SegmentId::correct, b).end;
    wrongstart = petvideo::frames(SegmentId::wrong, b).start;
    wronglength = petvideo::frames(SegmentId::wrong, b).end;
}

void walkVideoLogic::start() {
    breed = std::string(ReturnInfo::getBreed.get());
    setSegments();
    invoke("loadRightVideo", loadVideoDelay, [this] { loadRightVideo(); });
}

void walkVideoLogic::loadRightVideo() {
    const bool second = breed == petvideo::shibainu;
    // The surface lets go of its source first, because assigning player_ below destroys a player
    // opened earlier.
    if (videoSurface) videoSurface->setSource(nullptr);
    player_ = DogPlayLogic::openBreedVideo(second);
    player_->events.connect(*this, [this](const platform::VideoEvent& event) { onVideoEvent(event); });
    if (videoSurface) videoSurface->setSource(player_.get());
    if (audioPlayer)
        audioPlayer->setClip(
            platform::AudioSourceComponent::loadClip(second ? secondBreedVoice : firstBreedVoice));
}

void walkVideoLogic::onVideoEvent(const platform::VideoEvent& event) {
    using Kind = platform::VideoEvent::Kind;
    if (event.kind == Kind::Error) {
        // A missing or broken download says so, as the home does; the walk goes on without the pet.
        spdlog::warn("walkVideoLogic.onVideoEvent: the {} video failed: {}", breed, event.message);
        if (videoErrorShow) videoErrorShow->onVideoErrorShowMessage();
        return;
    }
    if (event.kind != Kind::Prepared) return;
    toMainLoop = false;
    player_->play();
    if (audioPlayer) audioPlayer->play();
    startLoop();
    objectSwitch::show(videoBackgroundMesh);
}

// Sets the loop's bounds in seconds and jumps to its start. A loop end of frame 4531 becomes 4531
// * 0.0417084 + 0.05, about 189.03 s, with the default timing.
void walkVideoLogic::startLoop() {
    startAtAndGoToMainLoopBool = false;
    toMainLoop = true;
    gardenStart = true;
    setSegments();
    defStartLoop = defaultstart * onFrameTime + extraTime;
    defLengthLoop = extraTime + onFrameTime * defaultlength;
    mainloopstartat = defStartLoop;
    seek(defStartLoop);
}

void walkVideoLogic::seek(double seconds) {
    if (player_) player_->seek(seconds);
    // Holds seconds, not a frame number. It is set at once so that checks made before the next
    // update already see the new position.
    currentFrame = player_ ? player_->time() : seconds;
}

void walkVideoLogic::update() {
    if (!player_) return;
    // The player gets ready as it is ticked.
    player_->tick(engine::Time::deltaTime());
    // Ticking has to come before this gate, since the Prepared event that leads to startLoop opens
    // it. Until then the loop bounds are still zero.
    if (!gardenStart) return;
    currentFrame = player_->time();
    if (currentFrame >= defLengthLoop && toMainLoop) seek(defStartLoop);
    // toMainLoop is false during a reaction, so the loop check above can't pull it back before its
    // own end is reached.
    if (startAtAndGoToMainLoopBool && currentFrame >= startAtAndGoToMainLoopEndFrame) {
        startAtAndGoToMainLoopBool = false;
        toMainLoop = true;
        seek(mainloopstartat);
    }
}

bool walkVideoLogic::isInGardenLoop() const {
    return defaultstart * onFrameTime + extraTime <= currentFrame &&
           currentFrame <= extraTime + onFrameTime * defaultlength;
}

// Here start and voiceAt are in seconds, but end is a frame number. The two flags hand control
// from the loop check in update to the reaction's end check.
void walkVideoLogic::react(double start, double end, double voiceAt) {
    startAtAndGoToMainLoopBool = true;
    toMainLoop = false;
    if (!player_) {
        startAtAndGoToMainLoopEndFrame = end;
        return;
    }
    setTime = start;
    seek(start);
    if (audioPlayer) audioPlayer->setTime(static_cast<float>(voiceAt));
    startAtAndGoToMainLoopEndFrame = end * onFrameTime;
}

void walkVideoLogic::happyReactionGarden() {
    // Only from the loop, so a reaction is never cut by another.
    if (!isInGardenLoop()) return;
    react(correctstart * onFrameTime + extraTime, correctlength, welcomestart * onFrameTime + extraTime);
}

// There is no loop check here, unlike in the happy reaction, so a call during a reaction starts
// this one over it. With the default toucheadstartat of 6, the voice starts at 0.05 s.
void walkVideoLogic::headReactionGarden() {
    react(wrongstart * onFrameTime + extraTime + kHeadSeekOffset, wronglength,
          (toucheadstartat - 6) * onFrameTime + extraTime);
}

void walkVideoLogic::pauseVideoPlayForAdds() {
    DogReactsToTalk::startWhineSystem = false;
    if (player_) player_->pause();
    if (audioPlayer) audioPlayer->pause();
}

// Goes back to the start of the loop, so a reaction interrupted by the pause is not continued.
void walkVideoLogic::resumeVideoPlayForAddsGarden() {
    DogReactsToTalk::startWhineSystem = false;
    if (player_) player_->play();
    startLoop();
}

} // namespace paw
