/*
 * Runs the intro as a chain of named timers, each step starting the ones after it. Two chains run
 * side by side from movieProper: the spoken lines, where say schedules its own successor, and the
 * cat's drive, stop and departure, with the explosion between. They meet only through their
 * delays, so changing one delay shifts everything behind it in that chain but nothing in the
 * other. The last line ends the movie by storing the tutorial mode and reloading the scene, where
 * start then takes another branch.
 */
#include "game/vehicle/DirectorMovieLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/FixedJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/SliderJoint2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/vehicle/IntroSteps.hpp"

namespace paw {

namespace {
constexpr float kCloudBackAfterZoom = 2.2f;
constexpr float kOhNoAfterExplosion = 2;

// An empty reference is skipped, so a part not set in the scene does not stop the others from
// being thrown.
void push(const engine::Ref<engine::Rigidbody2D>& body, engine::Vector2 impulse) {
    if (body) body->addForce(impulse, engine::ForceMode2D::Impulse);
}

// Null both for an empty reference and for an object without a body.
engine::Rigidbody2D* bodyOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->getComponent<engine::Rigidbody2D>() : nullptr;
}
} // namespace

void DirectorMovieLogic::start() {
    if (catVehicleAnim) catVehicleAnim->resetTrigger("honk");
    // Modes 0 and 1 play the movie, 2 shows the tutorial, and other values, such as 3, go straight
    // to play. Both branches without the movie end by deactivating this object.
    const int mode = intro::startMode();
    if (mode == 0 || mode == 1) {
        startMovie();
        return;
    }
    if (mode == intro::tutorial) {
        intro::setShown(titleText, false);
        intro::setShown(tutorialObject, true);
    } else {
        intro::setShown(crops, false);
        intro::setShown(skipButton, false);
        intro::setShown(titleText, false);
    }
    gameObject().setActive(false);
}

void DirectorMovieLogic::startMovie() {
    intro::setShown(ambience, false);
    intro::playSound(sounds.windChimes);
    intro::loadButtonControllers(gasButton, brakeButton);
    intro::setShown(tutorialObject, false);
    intro::setShown(skipButton, true);
    if (cameraAnim) {
        cameraAnim->setEnabled(true);
        cameraAnim->setTrigger("movie");
    }
    for (const auto& vehicle : vehicles)
        intro::setShown(vehicle, false);
    for (const auto* hidden : {&gasButton, &brakeButton, &coinDisplay, &bar1, &bar2})
        intro::setShown(*hidden, false);
    // Read once, so all lines of one showing use the same language.
    language = guideTexts::language();
    // The joint's own motor settings are copied, so that later only the speed is changed and the
    // rest is written back as it was.
    if (wheelJoint) motor = wheelJoint->motor();
    invoke("movieProper", introLengthDelayStart, [this] { movieProper(); });
    invoke("storm", FXstartSTROMdelay, [this] { storm(); });
    invoke("startButterflies", butterfliesDelay, [this] { intro::setShown(butterflies, true); });
}

void DirectorMovieLogic::storm() {
    intro::playSound(sounds.electricity);
    intro::setShown(stormFx, true);
    intro::setShown(music, true);
}

void DirectorMovieLogic::movieProper() {
    intro::setShown(speechCloud, true);
    say(1);
    invoke("startCatVehicle", startVehicleMotorDelay, [this] { startCatVehicle(); });
}

std::string_view DirectorMovieLogic::line(int n) const {
    if (n == 5) return line5;
    const auto* texts = guideTexts::extra();
    // Without texts the line is empty, but the timers in say run on, so the movie still reaches
    // its end.
    return texts ? texts->movieSay(n, language) : std::string_view{};
}

void DirectorMovieLogic::say(int n) {
    if (n < 1 || n > lines) return;
    sayThis = std::string(line(n));
    intro::say(sounds.woof, speechText, sayThis);
    const float length = n == 5 ? dogSayLength5q : dogSayLength[static_cast<size_t>(n - 1)];
    if (n == lines)
        invoke("goToTutorial", length, [this] { goToTutorial(); });
    else
        invoke("say" + std::to_string(n + 1), length, [this, n] { say(n + 1); });
}

void DirectorMovieLogic::startCatVehicle() {
    intro::playSound(sounds.catMoveIn);
    startVehicleWheel = true;
    invoke("stopCatVehicle", stopWheelDelay, [this] { stopCatVehicle(); });
}

void DirectorMovieLogic::lateUpdate() {
    // The speed is written again each frame while the cat drives, until stopCatVehicle clears the
    // flag.
    if (!startVehicleWheel || !wheelJoint) return;
    motor.motorSpeed = wheelMotorSpeed;
    wheelJoint->setMotor(motor);
    wheelJoint->setUseMotor(true);
}

void DirectorMovieLogic::stopCatVehicle() {
    intro::playSound(sounds.brake);
    motor.motorSpeed = 0;
    if (wheelJoint) wheelJoint->setMotor(motor);
    // Without this the next lateUpdate would set the driving speed again. The joint's motor stays
    // in use, now with speed 0.
    startVehicleWheel = false;
    invoke("zoomCamera", zoomInCameraDelay, [this] { zoomCamera(); });
    invoke("explode", xplodeDelayAfterStop, [this] { explode(); });
    invoke("catAway", catoAwayStartDelay, [this] { catAway(); });
}

void DirectorMovieLogic::zoomCamera() {
    intro::playSound(sounds.revEngine);
    intro::setShown(speechCloud, false);
    if (cameraAnim) cameraAnim->setTrigger("zoom");
    invoke("showCloudAgain", kCloudBackAfterZoom, [this] { intro::setShown(speechCloud, true); });
    invoke("catHonk", catoHonkyDelay, [this] {
        if (catVehicleAnim) catVehicleAnim->setTrigger("honk");
    });
}

// The skate falls apart: the joints holding it go, the gears become loose bodies and every part is
// thrown its own way.
void DirectorMovieLogic::explode() {
    intro::playSound(sounds.explosion);
    intro::setShown(explosionFx, true);
    if (cameraAnim) cameraAnim->setTrigger("shake");
    if (skate.wheelJoint) skate.wheelJoint->setEnabled(false);
    // The gears are released from their joints and made simulated bodies first, so that the
    // impulses below act on loose parts.
    for (const auto& gear : skate.gears) {
        if (!gear) continue;
        if (auto* fixed = gear->getComponent<engine::FixedJoint2D>()) fixed->setEnabled(false);
        if (auto* round = gear->getComponent<engine::CircleCollider2D>()) round->setEnabled(true);
        if (auto* body = bodyOf(gear)) body->setSimulated(true);
    }
    if (skate.bodySlider) skate.bodySlider->setEnabled(false);
    // Lifts the limits on the body's movement and rotation.
    if (skate.body) skate.body->setConstraints(engine::RigidbodyConstraints2D::None);
    // With the default force of 4, the left wheel gets 4 to the left and the right wheel 20 to the
    // right; the first two gears go up and to the right, the third only to the right.
    const float f = xMultiplyForce;
    if (skate.wheelJoint) push(skate.wheelJoint->connectedBody(), {f, f});
    push(bodyOf(skate.gears[0]), {f, f});
    push(bodyOf(skate.gears[1]), {f, f});
    push(bodyOf(skate.gears[2]), {f, 0});
    push(skate.leftWheel, {-f, 0});
    push(skate.rightWheel, {5 * f, 0});
    // Switched off so that the animation does not drive the gears while physics throws them.
    if (skate.gearsAnim) skate.gearsAnim->setEnabled(false);
    invoke("ohNoMusic", kOhNoAfterExplosion, [this] { intro::playSound(sounds.ohNoMusic); });
}

void DirectorMovieLogic::catAway() {
    intro::playSound(sounds.moveOut);
    if (!cat) return;
    if (auto* animator = cat->getComponent<engine::Animator>()) {
        animator->setEnabled(true);
        animator->setTrigger("away");
    }
}

void DirectorMovieLogic::goToTutorial() {
    // Timers are cleared before the reload, since the skip button can end the movie with several
    // steps still waiting.
    cancelInvoke();
    startVehicleWheel = false;
    intro::reloadIn(world(), intro::tutorial);
}

} // namespace paw
