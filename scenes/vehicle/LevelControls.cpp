/*
 * Builds the level's on-screen display and controls on one shared canvas and stores in the wiring
 * what other parts of the level need. The vehicles and values in the wiring are read while
 * building, so they must be filled in before these calls. Both pedals share the engine's start,
 * loop and end sounds, and the jump button reaches the vehicle through the gas pedal's script.
 */
#include "scenes/vehicle/LevelControls.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/core/behaviours/animation/AnimationResources.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/vehicle/BrakeScript.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/FuelGauge.hpp"
#include "game/vehicle/GasButtonScript.hpp"
#include "game/vehicle/IntroSteps.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "game/vehicle/coinWalkLogic.hpp"
#include "game/vehicle/loadRightSoundCars.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/vehicle/CoinCounter.hpp"
#include "scenes/vehicle/IntroAnimations.hpp"

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Vector2;

// Doubles as the key by which later callers find the canvas, so another object with this name
// would be taken for it.
constexpr std::string_view kCanvas = "LevelCanvas";
constexpr Vector2 kPedalSize{180, 180};
constexpr Vector2 kGasAt{520, -230}, kBrakeAt{-520, -230}, kJumpAt{300, -250};
constexpr Vector2 kJumpSize{140, 140};
constexpr Vector2 kGaugeSize{300, 40}, kGaugeAt{-420, 310};
constexpr Vector2 kRoadSize{360, 40}, kRoadAt{0, 310};
constexpr Vector2 kMarkerSize{48, 48};
constexpr Vector2 kCoinsAt{450, 310};

enum class EngineSound { Start, Loop, End, Brake };

// Makes an object with an audio source and the script that picks its clip. The comparisons leave
// exactly one of the four flags set, since a sound has one role.
engine::Ref<platform::AudioSourceComponent> engineSound(engine::World& world, EngineSound which) {
    GameObject& o = world.createObject("EngineSound");
    auto& source = o.addComponent<platform::AudioSourceComponent>();
    auto& clip = o.addComponent<loadRightSoundCars>();
    clip.startCar = which == EngineSound::Start;
    clip.loopCar = which == EngineSound::Loop;
    clip.endCar = which == EngineSound::End;
    clip.brakeCar = which == EngineSound::Brake;
    // The engines' clips come with the vehicle; the brake's is the same for all.
    if (clip.brakeCar) source.setClip(platform::AudioSourceComponent::loadClip(sfx::SlideSfx));
    return &source;
}

// The pedals swell while the tutorial shows them, from the "Gas" controller it loads into them.
void withButtonController(GameObject& pedal) {
    // The static makes the registration happen once per run of the program, though both pedals
    // come through here and a level may be built again.
    static const bool added = [] {
        animationResources::add(std::string(intro::gasController), pulsing(true));
        return true;
    }();
    (void)added;
    // Off from the start, so a pedal keeps its normal size until something enables its animator.
    pedal.addComponent<engine::Animator>().setEnabled(false);
}

} // namespace

engine::Transform& levelCanvas(engine::World& world) {
    if (GameObject* found = world.find(kCanvas)) return found->transform();
    // Order 10 keeps this canvas below the ads' canvas, which uses 50.
    return ui::canvas(world, std::string(kCanvas), 10).transform();
}

void buildDisplays(engine::World& world, LevelWiring& wiring) {
    engine::Transform& canvas = levelCanvas(world);

    GameObject& gauge = ui::box(world, "FuelGauge", canvas, kGaugeSize, kGaugeAt);
    auto& slider = gauge.addComponent<engine::Slider>();
    slider.setMinValue(0);
    // The gauge is a slider used for display only, so touches must not move it.
    slider.setInteractable(false);
    auto& shown = ui::barPictures(world, gauge.transform(), ui::kOrangeColor);
    // The fill wants a share from 0 to 1 while the event carries the raw value, so the share is
    // read from the slider: a value of 20 on a range of 0 to 50 fills 0.4.
    slider.onValueChanged().addListener(slider, [&shown, &slider](float) { shown.setFillAmount(slider.normalizedValue()); });
    // The icon's centre is at -150 - 30 = -180, which leaves 6 between its right edge and the bar.
    ui::withPicture(ui::box(world, "FuelIcon", gauge.transform(), {48, 48}, {-kGaugeSize.x / 2 - 30, 0}),
                    "Vehicles/fuel");
    wiring.fuelGauge = &gauge.addComponent<FuelGauge>();

    GameObject& road = ui::withPicture(ui::box(world, "RoadBar", canvas, kRoadSize, kRoadAt), "barTrack");
    wiring.roadBar = road.rectTransform();
    // A child of the road bar, so the marker's position is measured along the bar and not on the
    // screen.
    GameObject& marker = ui::withPicture(ui::box(world, "RoadMarker", road.transform(), kMarkerSize), "Vehicles/roadMarker");
    wiring.roadMarker = marker.rectTransform();

    wiring.coins = &coinCounter(world, canvas, kCoinsAt);
    // Copied from the wiring at this moment; setting the wiring's values later would not reach the
    // counter.
    wiring.coins->vehicleValues = wiring.values;
}

void buildPedals(engine::World& world, LevelWiring& wiring) {
    engine::Transform& canvas = levelCanvas(world);
    // Made once and given to both pedals, so that gas and brake act on the same running engine
    // sound and not on two that overlap.
    const auto startSound = engineSound(world, EngineSound::Start);
    const auto loopSound = engineSound(world, EngineSound::Loop);
    const auto endSound = engineSound(world, EngineSound::End);

    GameObject& gasPedal = ui::withPicture(ui::pressable(world, "GasPedal", canvas, kPedalSize, kGasAt, ui::kGreenColor),
                                           "Vehicles/gasPedal");
    withButtonController(gasPedal);
    wiring.gasPedal = &gasPedal;
    // The vehicles are handed over as a group; which of them is driven is held in the script's
    // target, used by the jump button below.
    auto& gas = gasPedal.addComponent<GasButtonScript>();
    gas.vehicles = wiring.vehicles;
    gas.vehicleValues = wiring.values;
    gas.startSound = startSound;
    gas.loopSound = loopSound;
    gas.endSound = endSound;

    GameObject& brakePedal = ui::withPicture(
        ui::pressable(world, "BrakePedal", canvas, kPedalSize, kBrakeAt, ui::kRedColor), "Vehicles/brakePedal");
    withButtonController(brakePedal);
    wiring.brakePedal = &brakePedal;
    auto& brake = brakePedal.addComponent<BrakeScript>();
    brake.vehicles = wiring.vehicles;
    brake.vehicleValues = wiring.values;
    // The brake's own sound is the one source that the gas pedal does not share.
    brake.brakeSound = engineSound(world, EngineSound::Brake);
    brake.startSound = startSound;
    brake.loopSound = loopSound;
    brake.endSound = endSound;

    engine::Button& jump = ui::iconButton(world, "JumpButton", canvas, kJumpSize, kJumpAt, "Vehicles/jump");
    // The target is looked up at each press and not when the button is built, so a vehicle chosen
    // later is the one that jumps. With no target the press does nothing.
    jump.onClick().addListener(jump, [&gas] {
        if (gas.target) gas.target->callOnJumpTut();
    });
}

} // namespace paw::scenes::vehicle
