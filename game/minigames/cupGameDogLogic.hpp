#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <memory>
#include <string>

namespace paw::engine {
class VideoSurface;
}
namespace paw::platform {
class AudioSourceComponent;
class VideoPlayer;
struct VideoEvent;
} // namespace paw::platform

namespace paw {

class onStartVideoShow;

// The pet beside the cup table: its breed's video stepped through segments (idle, the shuffle, a
// look at the picked cup, a happy or sad reaction), with the voice track kept at the same time.
class cupGameDogLogic : public engine::Component {
public:
    static constexpr float mixDelay = 1, reactionDelay = 0.2f;
    static constexpr const char* firstBreedVoice = "OneVoice";
    static constexpr const char* secondBreedVoice = "TwoVoice";

    // ---- settings ----
    double onFrameTime = 0.0417084;
    double extraTime = 0.05;
    bool dogSfxon = true;

    // ---- the breed's segments, in frames; the ends marked so hold seconds after start ----
    double defaultstart = 0, defaultlength = 0; // main loop (end in seconds)
    double mixstartat1 = 0, mixlentgh1 = 0;     // shuffle intro (end in seconds)
    double mixstartat2 = 0, mixlentgh2 = 0;     // shuffle loop (end in seconds)
    double mixtodefaultstartat = 0, mixtodefaultlength = 0; // back from the shuffle (end in seconds)
    double wrongstart = 0, wronglength = 0;
    double correctstart = 0, correctlength = 0;
    double cupcenterstartat = 0, cupcenterlength = 0;
    double cupleftstartat = 0, cupleftlength = 0;
    float cuprighttstartat = 0, cuprightlength = 0;
    double timeInMainA = 0, timeInMainB = 0;

    // ---- run-time ----
    std::string breed;
    double currentFrame = 0;
    bool toMainLoop = false, startMixingVideoBool = false, toMix1 = false, toMix2 = false, toMixloop1 = false;
    bool startGoingToDefault = false, startGoingToDefault2 = false;
    bool toChoice1 = false, toChoice2 = false, toReaction1 = false, reactionMain = false, correctChoice = false;
    double choiceFrame = 0, choiceFrameEnd = 0, reactionFrame = 0, reactionFrameEnd = 0;
    int count = 0;
    bool videoPlayerPrepared = false;

    // ---- set in the scene ----
    engine::Ref<platform::AudioSourceComponent> audioPlayer;
    engine::Ref<onStartVideoShow> callTransitionPrepared;
    engine::Ref<engine::VideoSurface> videoSurface;

    cupGameDogLogic();
    ~cupGameDogLogic() override;

    void awake() override;
    void start() override;
    void update() override;

    void startMixing();
    void stopMixingAndWait();
    void leftChoice();
    void centerChoice();
    void rightChoice();
    // 2 the sad reaction, anything else the happy one; only while the pet idles.
    void wrongCorrectVidReaction(int wrongCorrect);
    bool isInMainLoop() const;

    platform::VideoPlayer* videoPlayer() const { return player_.get(); }

private:
    void setSegments(int breedIndex);
    void openVideo(bool secondBreed);
    void onVideoEvent(const platform::VideoEvent& event);
    void seek(double seconds);
    double seekTarget(double frame) const { return frame * onFrameTime + extraTime; }
    void choose(double start, double end);
    void setReaction(bool correct);
    void stepLook();
    void stepMainLoop();
    void stepShuffle();
    void stepBack();

    std::unique_ptr<platform::VideoPlayer> player_;
};

} // namespace paw
