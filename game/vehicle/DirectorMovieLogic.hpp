#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/physics/Joint2D.hpp"
#include "game/vehicle/PedalTarget.hpp"

#include <array>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Rigidbody2D;
class SliderJoint2D;
class Text;
class WheelJoint2D;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// The first level's intro movie, told in the pet's speech cloud: the pet sets out on its skate, a
// storm gathers, the neighbour's cat drives up, honks, and the skate explodes. Every step is a
// timer by its name; the end (or the skip button) reloads the level into the driving tutorial.
class DirectorMovieLogic : public engine::Component {
public:
    static constexpr int lines = 9;
    // Line 5 is the pet's speechless moment, the same in every language.
    static constexpr std::string_view line5 = "?????";

    // ---- set in the scene (seconds) ----
    // The cat stops and honks before the pet's speechless line 5, the skate explodes before line 6.
    float introLengthDelayStart = 1.5f;
    float FXstartSTROMdelay = 8;
    float butterfliesDelay = 1;
    float startVehicleMotorDelay = 7;
    float stopWheelDelay = 4;
    float zoomInCameraDelay = 0.5f;
    float catoHonkyDelay = 1;
    float xplodeDelayAfterStop = 4.5f;
    float catoAwayStartDelay = 7.5f;
    std::array<float, lines> dogSayLength{3.5f, 3.5f, 3.5f, 3.5f, 0, 2.5f, 3.5f, 4, 3.5f}; // lines 1 to 9
    float dogSayLength5q = 2;
    float wheelMotorSpeed = 300; // the cat vehicle drives left, towards the pet
    float xMultiplyForce = 4;

    // ---- state ----
    bool startVehicleWheel = false;
    engine::JointMotor2D motor;
    std::string language;
    std::string sayThis;

    // ---- set in the scene ----
    struct Sounds {
        engine::Ref<platform::AudioSourceComponent> windChimes, electricity, woof, catMoveIn, brake,
            revEngine, moveOut, ohNoMusic, explosion;
    } sounds;
    engine::Ref<engine::GameObject> ambience, music, titleText, tutorialObject, skipButton, speechCloud,
        stormFx, butterflies, explosionFx, gasButton, brakeButton, coinDisplay, bar1, bar2, crops;
    engine::Ref<engine::Text> speechText;
    VehicleObjects vehicles;
    engine::Ref<engine::Animator> cameraAnim, catVehicleAnim;
    engine::Ref<engine::WheelJoint2D> wheelJoint; // the cat vehicle's
    engine::Ref<engine::GameObject> cat;
    // The pet's skate, which falls apart.
    struct Skate {
        engine::Ref<engine::WheelJoint2D> wheelJoint;
        std::array<engine::Ref<engine::GameObject>, 3> gears;
        engine::Ref<engine::Animator> gearsAnim;
        engine::Ref<engine::Rigidbody2D> leftWheel, rightWheel, body;
        engine::Ref<engine::SliderJoint2D> bodySlider;
    } skate;

    void start() override;
    void lateUpdate() override;

    // Ends the movie: tutorial mode, no step left pending, the level reloaded.
    void goToTutorial();
    // Line n (1 to 9) with the woof; the next follows by itself.
    void say(int n);

private:
    void startMovie();
    void movieProper();
    void storm();
    void startCatVehicle();
    void stopCatVehicle();
    void zoomCamera();
    void explode();
    void catAway();
    std::string_view line(int n) const;
};

} // namespace paw
