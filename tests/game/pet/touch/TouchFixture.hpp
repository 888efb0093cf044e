#pragma once

#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/pet/showHaveFun.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/bodyTouchGeneral.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw::test {

// The home with the pet idling (the first breed unless a fixture says), and a finger that presses,
// moves and lifts on the world.
struct TouchFixture : PetFixture {
    void SetUp() override {
        PetFixture::SetUp();
        readyAs(breed());
        ReturnInfo::canReact = true;
    }
    virtual std::string_view breed() const { return breeds::borderCollie; }
    void TearDown() override {
        DogPlayLogic::tutorialRunning = false;
        ReturnInfo::canReact = true;
        PetFixture::TearDown();
    }

    bodyTouchGeneral& tracker() { return *pet->activateBreedTouchS->bodyTouchGeneralS; }
    activateBreedTouch& rig() { return *pet->activateBreedTouchS; }
    statsLogic& stats() { return *world().findObjectOfType<statsLogic>(); }
    showHaveFun& fun() { return *stats().particlesShowFun_NOFF->getComponent<showHaveFun>(); }
    static engine::Vector2 screenOf(engine::Vector2 worldPoint) {
        return engine::Camera::main()->worldToScreenPoint({worldPoint.x, worldPoint.y, 0}).xy();
    }
    void send(engine::InputEvent::Kind kind, engine::Vector2 worldPoint) {
        engine::InputEvent e;
        e.kind = kind;
        e.position = screenOf(worldPoint);
        world().input().push(e);
        game.frame();
    }
    void press(engine::Vector2 at) { send(engine::InputEvent::Kind::PointerDown, at); }
    void moveTo(engine::Vector2 at) { send(engine::InputEvent::Kind::PointerMove, at); }
    void lift(engine::Vector2 at) { send(engine::InputEvent::Kind::PointerUp, at); }
    void tapAt(engine::Vector2 at) {
        press(at);
        lift(at);
    }
    // Stroked from `from` by `by` world units, the finger kept down.
    void stroke(engine::Vector2 from, engine::Vector2 by) {
        press(from);
        moveTo({from.x + by.x, from.y + by.y});
    }
    bool playsOnce(double endFrame) {
        return pet->startAtAndGoToMainLoopBool &&
               pet->startAtAndGoToMainLoopEndFrame == pet->endTime(endFrame);
    }
};

// World points inside the first breed's zones that the camera maps to whole pixels.
inline constexpr engine::Vector2 kOnHead{2.5f, 1.5f};
inline constexpr engine::Vector2 kOnBody{-1, -2};
inline constexpr engine::Vector2 kOffThePet{-6, 4};

} // namespace paw::test
