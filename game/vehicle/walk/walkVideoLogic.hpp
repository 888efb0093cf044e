#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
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

// The pet walking beside the player: its breed's walking loop, and a happy or head reaction that
// always ends back in the loop.
class walkVideoLogic : public engine::Component {
public:
    static constexpr float loadVideoDelay = 0.5f;
    static constexpr const char* firstBreedVoice = "OneVoice";
    static constexpr const char* secondBreedVoice = "TwoVoice";

    // ---- settings ----
    std::string breed = "bordercolli";
    double onFrameTime = 0.0417084;
    double extraTime = 0.05;
    // ---- settings of the scene: where the voice starts for each reaction, in frames ----
    double welcomestart = 0, toucheadstartat = 6;

    // ---- the breed's segments, in frames; the lengths are end frames ----
    double defaultstart = 0, defaultlength = 0;
    double correctstart = 0, correctlength = 0;
    double wrongstart = 0, wronglength = 0;

    // ---- run-time ----
    double currentFrame = 0;
    bool toMainLoop = false, gardenStart = false;
    bool startAtAndGoToMainLoopBool = false;
    double startAtAndGoToMainLoopEndFrame = 0, setTime = 0;
    double defStartLoop = 0, defLengthLoop = 0, mainloopstartat = 0;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> videoBackgroundMesh;
    engine::Ref<engine::VideoSurface> videoSurface;
    engine::Ref<platform::AudioSourceComponent> audioPlayer;
    // Shows the video error message, as the home does.
    engine::Ref<onStartVideoShow> videoErrorShow;

    walkVideoLogic();
    ~walkVideoLogic() override;

    void start() override;
    void update() override;

    void happyReactionGarden();
    void headReactionGarden();
    bool isInGardenLoop() const;
    void pauseVideoPlayForAdds();
    void resumeVideoPlayForAddsGarden();

    platform::VideoPlayer* videoPlayer() const { return player_.get(); }

private:
    void setSegments();
    void loadRightVideo();
    void onVideoEvent(const platform::VideoEvent& event);
    void startLoop();
    void seek(double seconds);
    void react(double start, double end, double voiceAt);

    std::unique_ptr<platform::VideoPlayer> player_;
};

} // namespace paw
