/*
 * Runs the tutorial as a chain of timed steps: start() checks the mode, finds the vehicle's motor
 * and sets up the scene, then each step moves the highlight, speaks its line and schedules the
 * next with invoke. With the default lengths the chain takes 3+4+4+5+4+4+4+6 = 34 s up to the
 * reload. skipTutorialOrEndIt() can cut in at any point, as it cancels whatever is pending.
 */
#include "game/vehicle/directorTutorialLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/IntroSteps.hpp"
#include "game/vehicle/PedalTarget.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

namespace paw {

namespace {
engine::Animator* animatorOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->getComponent<engine::Animator>() : nullptr;
}

void enableAnimator(const engine::Ref<engine::GameObject>& o) {
    if (auto* animator = animatorOf(o)) animator->setEnabled(true);
}

void fire(const engine::Ref<engine::GameObject>& o, std::string_view trigger) {
    if (auto* animator = animatorOf(o)) animator->setTrigger(trigger);
}

// The tutorial only shows the controls; pressing them waits for play.
void stopTouches(const engine::Ref<engine::GameObject>& o) {
    if (!o) return;
    for (auto* image : o->getComponents<engine::Image>())
        image->setRaycastTarget(false);
}
} // namespace

void directorTutorialLogic::start() {
    // In other modes nothing is scheduled, so the component stays idle after the reload for play.
    if (intro::startMode() != intro::tutorial) return;
    intro::setShown(tutorialText, true);
    const int level = defaultVehicleValues ? defaultVehicleValues->VehicleLevel() : 1;
    // The motor sits on the child that matches the vehicle's level. If the vehicle or that child
    // is null, scriptyToCall stays null and the jump step shows only the hand.
    if (engine::GameObject* vehicle = demonstrationVehicle())
        if (engine::Transform* variant =
                vehicle->transform().getChild(static_cast<size_t>(variantForLevel(level))))
            scriptyToCall = variant->gameObject().getComponent<Player_Wheel_Motor_V2>();
    intro::loadButtonControllers(gasButton, brakeButton);
    intro::setShown(fxBackObject, false);
    if (mainCanvas && mainCamera) {
        mainCanvas->setRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        mainCanvas->setWorldCamera(mainCamera.get());
    }
    // Must come before say(0), which passes the language on to the text lookup.
    language = guideTexts::language();
    intro::setShown(speechCloud, true);
    say(0);
    for (const auto* control : {&gasButton, &brakeButton, &coinIndicator, &roadIndicator})
        stopTouches(*control);
    invoke("gas", startTutDelay, [this] { gas(); });
}

// Records the active vehicle's number as well as returning its object; a number other than 2, 3 or
// 4 gives Vehicle1.
engine::GameObject* directorTutorialLogic::demonstrationVehicle() {
    activeVehicleInt = defaultVehicleValues ? defaultVehicleValues->getActiveVehicleInt() : 1;
    switch (activeVehicleInt) {
    case 2:
        return Vehicle2.get();
    case 3:
        return Vehicle3.get();
    case 4:
        return Vehicle4.get();
    default:
        return Vehicle1.get();
    }
}

// Lines run from 0 in start() to 7 in end(). With no text table the line is empty, but the step
// still runs.
void directorTutorialLogic::say(int n) {
    const auto* texts = guideTexts::extra();
    sayThis = texts ? std::string(texts->walkTutorialSay(n, language)) : std::string();
    intro::say(woof, speechText, sayThis);
}

// Does nothing if either object is unset, which leaves the highlight where the step before put it.
void directorTutorialLogic::highlightAt(const engine::Ref<engine::GameObject>& target) {
    if (!fxBackObject || !target) return;
    moveFxToVector = target->transform().position();
    fxBackObject->transform().setPosition(moveFxToVector);
}

void directorTutorialLogic::gas() {
    intro::setShown(fxBackObject, true);
    highlightAt(gasButton);
    say(1);
    enableAnimator(gasButton);
    invoke("brake", gasShowLength, [this] { brake(); });
}

void directorTutorialLogic::brake() {
    highlightAt(brakeButton);
    say(2);
    fire(gasButton, "stop");
    enableAnimator(brakeButton);
    invoke("jump", brakeShowLength, [this] { jump(); });
}

void directorTutorialLogic::jump() {
    highlightAt(handShow);
    // As a child of the hand, the highlight follows it until fuel() takes it back.
    if (fxBackObject && handShow) fxBackObject->transform().setParent(&handShow->transform(), true);
    say(3);
    fire(brakeButton, "stop");
    intro::setShown(handShow, true);
    const auto jumpNow = [this] {
        if (scriptyToCall) scriptyToCall->callOnJumpTut();
    };
    // The hand leads each jump by handBeforeJump: shown at 0 s for the jump at 0.6 s, then at 3 -
    // 0.6 = 2.4 s for the jump at 3 s. jumpShowLength has to outlast jumpAgainDelay, or the second
    // jump falls into the fuel step.
    invoke("callOnJumpTut", handBeforeJump, jumpNow);
    invoke("callOnJumpTut", jumpAgainDelay, jumpNow);
    invoke("showHand", jumpAgainDelay - handBeforeJump, [this] { intro::setShown(handShow, true); });
    invoke("fuel", jumpShowLength, [this] { fuel(); });
}

void directorTutorialLogic::fuel() {
    intro::setShown(fxBackObject, true);
    if (fxBackObject) {
        engine::Transform& fx = fxBackObject->transform();
        // The highlight leaves the hand before it is scaled, because a local scale counts relative
        // to the parent.
        fx.setParent(&gameObject().transform(), true);
        fx.setLocalScale({highlightScaleOnIndicators, highlightScaleOnIndicators, 1});
    }
    highlightAt(fuelIndicator);
    say(4);
    enableAnimator(fuelIndicator);
    invoke("coins", FuelIndicatorLength, [this] { coins(); });
}

void directorTutorialLogic::coins() {
    highlightAt(coinIndicator);
    say(5);
    fire(fuelIndicator, "stop");
    fire(coinIndicator, "start");
    invoke("distance", coinsIndicatorLength, [this] { distance(); });
}

void directorTutorialLogic::distance() {
    highlightAt(roadIndicator);
    say(6);
    enableAnimator(roadIndicator);
    invoke("end", RoadIndicatorLength, [this] { end(); });
}

void directorTutorialLogic::end() {
    intro::setShown(fxBackObject, false);
    fire(roadIndicator, "stop");
    say(7);
    invoke("skipTutorialOrEndIt", playAfterLastLine, [this] { skipTutorialOrEndIt(); });
}

void directorTutorialLogic::skipTutorialOrEndIt() {
    // Without a name this drops every pending call of the component, so a skip during jump(), say,
    // leaves no second jump or fuel step to fire before the reload.
    cancelInvoke();
    intro::reloadIn(world(), intro::play);
}

} // namespace paw
