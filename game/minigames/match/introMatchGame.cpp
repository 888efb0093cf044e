/*
 * Plays a timed show as a chain of invoke calls in which each step schedules the next. start
 * blocks the map's input, step1 and step2 fly up through flyUp, step3 flies back down, and step4
 * gives the input back, saves that the show is done and ends the object. The chain runs on its own
 * waits and does not listen for a movement or animation to finish, so the constants in the class
 * have to agree with each other.
 */
#include "game/minigames/match/introMatchGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/talkers/ZaruTalksMatchy.hpp"
#include "game/minigames/match/MatchKeys.hpp"
#include "game/minigames/match/MatchMapSwitches.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

namespace {
constexpr float kMusicVolume = 0.5f, kMusicFadeIn = 2, kMusicFadeOut = 3.5f;
constexpr float kPrizesOut = 0.5f, kPrizesAway = 3.5f;
} // namespace

void introMatchGame::start() {
    mapCanvas = world().find("CanvasMap");
    sceneCanvas = world().find("CanvasChangeScene_NON");
    camera = world().find("Main Camera");
    zaru = world().find("Character");
    MatchMapSwitches::clickable = false;
    blockMap(true);
    lerpingGlobal* lerp = lerpingGlobal::Instance();
    if (lerp) lerp->playMainAudio("movieIntroMonoMix", true, kMusicVolume, kMusicFadeIn);
    if (CanvasSet && camera) CanvasSet->setWorldCamera(camera->getComponent<engine::Camera>());
    if (zaru) {
        zaruStart = zaru->transform().position();
        if (auto* talks = zaru->getComponent<ZaruTalksMatchy>()) talks->zaruSetNormalOrFly(false);
    }
    invoke("step1", firstStep, [this] { step1(); });
}

// Only graphics that were press targets are switched off and remembered, so unblocking does not
// turn on one that was off before. Every path through the steps has to reach blockMap(false), or
// the canvases stay deaf to presses.
void introMatchGame::blockMap(bool on) {
    if (on) {
        for (engine::GameObject* canvas : {mapCanvas.get(), sceneCanvas.get()})
            if (canvas)
                for (engine::Graphic* g : canvas->getComponentsInChildren<engine::Graphic>(true))
                    if (g->raycastTarget()) {
                        g->setRaycastTarget(false);
                        blockedTargets_.emplace_back(g);
                    }
        return;
    }
    for (const auto& g : blockedTargets_)
        if (g) g->setRaycastTarget(true);
    // Emptied so that a later block starts from a fresh list and a second unblock changes nothing.
    blockedTargets_.clear();
}

void introMatchGame::say(int line) {
    if (auto* talks = zaru ? zaru->getComponent<ZaruTalksMatchy>() : nullptr) talks->zaruTutorialSay(line);
}

void introMatchGame::body(std::string_view trigger) {
    if (auto* animator = zaru ? zaru->getComponent<engine::Animator>() : nullptr) animator->setTrigger(trigger);
}

// Without the lerp helper or the object nothing moves, but the step timers are set elsewhere and
// still carry the show to its end. The local flag picks which position the move starts from, so
// the target has to be given in the same space.
void introMatchGame::moveTo(engine::GameObject* object, engine::Vector3 to, float yOffset, float time, bool local) {
    lerpingGlobal* lerp = lerpingGlobal::Instance();
    if (!lerp || !object) return;
    if (local)
        lerp->startLerpingNewObjectLocalPosition(object, object->transform().localPosition(), to, 0, yOffset, time);
    else
        lerp->startLerpingNewObject(object, object->transform().position(), to, 0, yOffset, time);
}

// The camera moves in local space and Zaru in world space over the same time. The pose starts when
// the flight time is up, and next runs after the further stop. With the class constants, step1
// runs at 0.5 s, pose 1 at 4, step2 at 13.5, pose 2 at 17, step3 at 27, pose 4 at 29.5, step4 at
// 31.5, and the object goes at 32.5.
void introMatchGame::flyUp(float height, int poseNumber, float stop, void (introMatchGame::*next)()) {
    moveTo(camera.get(), {0, height, 0}, 0, flight, true);
    moveTo(zaru.get(), {zaruX, height, 0}, zaruDrop, flight, false);
    invoke("pose", flight, [this, poseNumber, stop, next] {
        pose(poseNumber);
        invoke("step", stop, [this, next] { (this->*next)(); });
    });
}

void introMatchGame::step1() {
    // Without Zaru there is no show; the map must not stay blocked.
    if (!zaru) {
        step4();
        return;
    }
    say(1);
    body("flymatch");
    // Read again after the first wait, so the return flight in step3 aims at where Zaru stands as
    // the flight begins.
    zaruStart = zaru->transform().position();
    flyUp(firstHeight, 1, firstStop, &introMatchGame::step2);
}

void introMatchGame::step2() {
    pose(0);
    flyUp(secondHeight, 2, secondStop, &introMatchGame::step3);
}

void introMatchGame::step3() {
    pose(0);
    say(3);
    moveTo(camera.get(), zaruStart, 0, flightBack, true);
    moveTo(zaru.get(), zaruStart, 0, flightBack, false);
    invoke("pose", flightBack, [this] {
        pose(4);
        invoke("step", landing, [this] { step4(); });
    });
}

// Reached at the end of the landing, or straight from step1 when there is no Zaru. Input is
// restored before the optional hand, so a missing level object or prefab cannot keep the map
// blocked.
void introMatchGame::step4() {
    MatchMapSwitches::clickable = true;
    MatchMapSwitches::cameraControl = true;
    blockMap(false);
    if (engine::GameObject* level = world().find("Level01"); level && handTut) {
        engine::GameObject& hand = world().instantiate(handTut, &transform());
        hand.transform().setLocalPosition({0, 0, 0});
        hand.transform().setLocalScale({1, 1, 1});
        if (lerpingGlobal* lerp = lerpingGlobal::Instance())
            lerp->startLerpingNewObject(&hand, hand.transform().position(), level->transform().position(), 0.5f, -0.5f,
                                        handMove);
    }
    // Saved in this last step, so a show cut short earlier leaves the flag as it was.
    ReturnInfo::E3saveInt(keys::matchyTutorialDone, 1);
    // The wait is as long as handMove, one second each, which gives the hand the time of its whole
    // move before this object is destroyed.
    invoke("step5", ending, [this] { world().destroy(gameObject()); });
}

// Pose 0 is the take-off, 1 and 2 are the two stops on the way up and 4 is the landing; another
// number does nothing.
void introMatchGame::pose(int number) {
    switch (number) {
    case 0:
        // Drops an idle trigger that may still be pending before the flight trigger is set.
        if (auto* animator = zaru ? zaru->getComponent<engine::Animator>() : nullptr) animator->resetTrigger("idle");
        body("flymatch");
        break;
    case 1:
        say(2);
        body("dance2");
        // Both waits start here and not one after the other: the prizes appear 0.5 s and leave 3.5
        // s into a stop of 9.5 s, so they are done before step2.
        invoke("prizes1", kPrizesOut, [this] { prizesStep(1); });
        invoke("prizes2", kPrizesAway, [this] { prizesStep(2); });
        // Stays off from the first stop until step4 turns it on again.
        MatchMapSwitches::cameraControl = false;
        break;
    case 2:
        say(3);
        body("dance4");
        prizesStep(3);
        break;
    case 4:
        say(4);
        if (auto* talks = zaru ? zaru->getComponent<ZaruTalksMatchy>() : nullptr) talks->zaruSetNormalOrFly(true);
        body("idle");
        // The fade of 3.5 s outlasts this object, which goes 3 s after this pose (landing plus
        // ending), so it is handed to audioManipulatorS.
        if (lerpingGlobal* lerp = lerpingGlobal::Instance(); lerp && lerp->audioManipulatorS)
            lerp->audioManipulatorS->audioInOut(0, kMusicFadeOut);
        break;
    default:
        break;
    }
}

// Step 1 shows the prizes with the first text, step 2 only sends the prizes out, and step 3 only
// shows the second text. The prizes are handled before the text's needs are checked, so a missing
// text object does not hide them.
void introMatchGame::prizesStep(int number) {
    if (number == 2) {
        for (engine::GameObject* prize : {prizeA.get(), prizeB.get(), prizeC.get()})
            if (auto* animator = prize ? prize->getComponent<engine::Animator>() : nullptr) animator->setTrigger("out");
        return;
    }
    if (number == 1)
        for (engine::GameObject* shown : {MagicPoofSfx.get(), prizeA.get(), prizeB.get(), prizeC.get()})
            if (shown) shown->setActive(true);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!textInfoShowS || !hub || !hub->languageClassExtra) return;
    const std::string text(hub->languageClassExtra->matchGameIntro(hub->returnLanguage(), number == 1 ? 1 : 2));
    if (number == 1)
        textInfoShowS->showText(text, 2, 10, 1, 0.65f, 4, 1, 4, "", {0, 0, 0}, false, false);
    else
        textInfoShowS->showText(text, 4, 10, 1, 0.4f, 2, 1, 4, "", {0, -100, 0}, false, false);
}

} // namespace paw
