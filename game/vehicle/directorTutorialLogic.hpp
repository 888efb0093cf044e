#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Camera;
class Canvas;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DefaultVehicleValues;
class Player_Wheel_Motor_V2;

// The first level's driving tutorial: the pet's speech cloud and a highlight walk the player through
// the gas and brake pedals, jumping, the fuel gauge, the coins and the distance bar; then the level
// reloads for play.
class directorTutorialLogic : public engine::Component {
public:
    static constexpr float handBeforeJump = 0.6f;
    static constexpr float playAfterLastLine = 6;
    static constexpr float highlightScaleOnIndicators = 2.5f;

    // ---- set in the scene (seconds) ----
    float startTutDelay = 3;
    float gasShowLength = 4;
    float brakeShowLength = 4;
    float jumpShowLength = 5;
    float FuelIndicatorLength = 4;
    float coinsIndicatorLength = 4;
    float RoadIndicatorLength = 4;
    float jumpAgainDelay = 3; // the drive takes a new jump 2 s after the last

    // ---- state ----
    int activeVehicleInt = 0;
    Player_Wheel_Motor_V2* scriptyToCall = nullptr;
    std::string language;
    std::string sayThis;
    engine::Vector3 moveFxToVector;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> tutorialText, speechCloud, fxBackObject, gasButton, brakeButton,
        coinIndicator, roadIndicator, fuelIndicator, handShow, Vehicle1, Vehicle2, Vehicle3, Vehicle4;
    engine::Ref<platform::AudioSourceComponent> woof;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::Text> speechText;
    engine::Ref<DefaultVehicleValues> defaultVehicleValues;

    void start() override;

    // Ends the tutorial: play mode, no step left pending, the level reloaded.
    void skipTutorialOrEndIt();

private:
    engine::GameObject* demonstrationVehicle();
    void say(int n);
    void highlightAt(const engine::Ref<engine::GameObject>& target);
    void gas();
    void brake();
    void jump();
    void fuel();
    void coins();
    void distance();
    void end();
};

} // namespace paw
