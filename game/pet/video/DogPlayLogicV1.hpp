#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Sequence.hpp"

#include <memory>
#include <string_view>

namespace paw::platform {
class VideoPlayer;
}

namespace paw {

// A developer's pet player that counts in frames: the first breed's video on four players (main,
// head, body, petting), jumping by frame numbers and logging every frame. No scene of the game
// carries it; the home uses DogPlayLogic.
class DogPlayLogicV1 : public engine::Component {
public:
    std::unique_ptr<platform::VideoPlayer> VideoMain, VideoHead, VideoBody, VideoPet;

    // The first breed's segments in frames; the idle loop here ends on 629.
    int mainloopstartat = 0, mainlooplength = 0;
    int toucheadstartat = 0, toucheadlength = 0;
    int touchpokestartat = 0;
    int touchbozanjestartat = 0;

    int lengthTime = 0, startTime = 0;
    bool toMainLoop = false;
    int count = 0;
    int preklop = 0;
    bool finishedSeeking = false;
    bool startSeek = false; // set in the scene

    DogPlayLogicV1();
    ~DogPlayLogicV1() override;

    void start() override;
    void update() override;

    void definetimesforbordercolli();
    void prepareVideosTimesStart();
    void mainLoopOnUpdate();
    void startToMainLoopUpdate();
    void headReaction();
    void testBdo();
    void mainLoop();
    engine::Sequence toMainLoope(float time);
    void loadVideo(std::string_view name);
    void seekCompleted(platform::VideoPlayer& player);
    void frameReady(platform::VideoPlayer& player, int frame);
    void prepareCompleted(platform::VideoPlayer& player);
    void startThenGoToMainLoop();
    void startAtAndGoToMainLoop() {}

private:
    std::unique_ptr<platform::VideoPlayer> open(std::string_view name, bool dataFolder);
};

} // namespace paw
