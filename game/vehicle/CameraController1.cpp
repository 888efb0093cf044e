/*
 * Picks the vehicle and the variant for its level, then keeps the camera at a scaled offset from
 * it on each physics step. setUpVehicle must run first, as it sets the followed object and
 * measures the offset from the camera's place in the scene. follow then blends towards one of
 * three goals, chosen by flags: the normal one, one held at take-off height, and one that eases
 * back after a jump.
 */
#include "game/vehicle/CameraController1.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/PedalTarget.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr int kHeavyVehicle = 5;
constexpr int kVehicleSharingItsParts = 2; // only its first child is a level variant
// Applied to the whole offset: one of {-4, 2, 0} puts the camera's goal at {-6, 3, 0} from the
// target.
constexpr float kFollowFactor = 1.5f;
// The heavy vehicle's first variant is framed from behind and above it.
constexpr engine::Vector3 kHeavyFirstFrame{-3, 3.75f, 0};
constexpr engine::Vector3 kNewLifeShift{6, 3, 0};

bool isVehicle(int n) {
    return n >= 1 && n <= CameraController1::kVehicles;
}
} // namespace

void CameraController1::start() {
    smoothSpeed = defaultCamSpeed;
    if (DefaultVehicleValues* values = DefaultVehicleValues::Instance()) {
        VehicleLevelTest = values->VehicleLevelTest;
        setVehicleLevelTest = values->setVehicleLevelTest;
        defaultVehicle = values->defaultVehicleTest;
    }
    setUpVehicle();
}

void CameraController1::setUpVehicle() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    // Test mode takes the vehicle from the shared values; otherwise it is the one carried between
    // scenes. Zero, also used when nothing is carried, becomes vehicle 1 below.
    activeVehicleInt = VehicleLevelTest ? defaultVehicle : carried ? carried->getActiveVehicle() : 0;
    if (activeVehicleInt == 0) activeVehicleInt = 1;
    engine::GameObject* vehicle = returnVehicleObject();
    if (!vehicle) return;
    vehicle->setActive(true);
    const engine::Vector3 at = transform().position();
    // A number out of range gets the first vehicle's object from returnVehicleObject and is
    // followed whole, with no level or variant; child is not set on this path.
    if (!isVehicle(activeVehicleInt)) {
        player = vehicle;
        offset = at - vehicle->transform().position();
        return;
    }
    currentVehicleLevel = VehicleLevelTest
                              ? setVehicleLevelTest
                              : ReturnInfo::E3getInt(keys::vehicleLevel(activeVehicleInt), 0);
    DefaultVehicleValues* values = DefaultVehicleValues::Instance();
    // Without the shared values a saved level of 0 counts as stage 1, so there is a variant to
    // look up.
    const int stage = values ? values->VehicleLevel() : std::max(currentVehicleLevel, 1);
    engine::Transform& parts = vehicle->transform();
    const size_t variants = activeVehicleInt == kVehicleSharingItsParts ? 1 : kVariants;
    // Every variant is hidden before one is shown, so two never show at once. The vehicle that
    // shares its parts has only its first child hidden, because the others are not variants.
    for (size_t i = 0; i < variants && i < parts.childCount(); ++i)
        parts.getChild(i)->gameObject().setActive(false);
    engine::Transform* variant = parts.getChild(static_cast<size_t>(variantForLevel(stage)));
    if (!variant) return;
    child = player = &variant->gameObject();
    const bool framedFromBehind = activeVehicleInt == kHeavyVehicle && stage == 1;
    // The frame shift is added to the variant's position before subtracting: with the camera at
    // {0, 5, -10} and the variant at the origin, the heavy vehicle's offset is {3, 1.25, -10}.
    offset = at - (variant->position() + (framedFromBehind ? kHeavyFirstFrame : engine::Vector3{}));
    variant->gameObject().setActive(true);
}

engine::GameObject* CameraController1::returnVehicleObject() const {
    // Vehicles count from 1 and the array from 0, so the check on the range also protects the
    // index.
    const int n = isVehicle(activeVehicleInt) ? activeVehicleInt : 1;
    return Vehicle[static_cast<size_t>(n - 1)].get();
}

void CameraController1::fixedUpdate() {
    if (player) follow(*player);
}

// The three blocks are not exclusive: one that finishes sets normal, and the last block then moves
// the camera again in the same step.
void CameraController1::follow(engine::GameObject& target) {
    engine::Transform& camera = transform();
    const engine::Vector3 targetAt = target.transform().position();
    const engine::Vector3 followPoint = targetAt + offset * kFollowFactor;
    // fraction grows by fixed time times speed, and the blend ends when it reaches 1. The goal
    // carries differenceY on top of the follow point, so the height gap taken at the jump is still
    // included.
    if (adjustBack && fraction < 1) {
        des = followPoint + engine::Vector3{0, differenceY, 0};
        fraction += engine::Time::fixedDeltaTime() * speed;
        camera.setPosition(engine::Vector3::lerp(camera.position(), des, engine::Mathf::clamp01(fraction)));
        if (fraction >= 1) {
            adjustBack = false;
            normal = true;
        }
    }
    if (changeCam) {
        const float takeOffY = beforeJump.get().y;
        // The flag marks the first step of a jump: the height gap is measured once and fraction
        // goes back to 0 for the next easing.
        if (yes) {
            yes = false;
            fraction = 0;
            differenceY = takeOffY - targetAt.y;
        }
        // The camera follows in x and z but keeps the height it would have with the target at
        // take-off level, so the jump itself does not lift it.
        const engine::Vector3 held{followPoint.x, takeOffY + kFollowFactor * offset.y, followPoint.z};
        camera.setPosition(engine::Vector3::lerp(camera.position(), held, engine::Mathf::clamp01(smoothSpeed)));
        // Strictly below the take-off height counts as the jump's end; at exactly that height the
        // camera is still held.
        if (targetAt.y < takeOffY) {
            Player_Wheel_Motor_V2::doItThanNot = false;
            adjustBack = false;
            changeCam = false;
            normal = true;
        }
    }
    if (normal)
        camera.setPosition(engine::Vector3::lerp(camera.position(), followPoint, engine::Mathf::clamp01(smoothSpeed)));
}

// Resets the drive, levels the variant and moves it 6 along x and 3 up from where it stands: local
// {10, 1, 0.4} becomes {16, 4, 0}, as z is forced back to 0. Without a chosen variant it does
// nothing.
void CameraController1::newlifeAfterAdsRotateBack() {
    if (!child) return;
    if (auto* drive = child->getComponentInChildren<Player_Wheel_Motor_V2>(true)) drive->restartNewLifeSet();
    engine::Transform& variant = child->transform();
    variant.setLocalRotationZ(0);
    engine::Vector3 at = variant.localPosition() + kNewLifeShift;
    at.z = 0;
    variant.setLocalPosition(at);
}

} // namespace paw
