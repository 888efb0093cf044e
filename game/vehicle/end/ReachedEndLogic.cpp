/*
 * Turns the vehicle's crossing of the finish trigger into the end of the level. The crossing marks
 * the run as finished, opens the next level and starts two motions: fixedUpdate glides the vehicle
 * to the goal while lateUpdate eases the camera's view size. After panelAfter,
 * goSoftlyToFinishLine enables the end panel, whose EndLogic reads hasRechedEnd and
 * firstCompletion as it opens, so both are set at the crossing.
 */
#include "game/vehicle/end/ReachedEndLogic.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/vehicle/CameraController1.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "game/vehicle/end/EndLogic.hpp"

#include <algorithm>

namespace paw {

EndLogic* ReachedEndLogic::panel() const {
    return endPanel ? endPanel->getComponent<EndLogic>() : nullptr;
}

void ReachedEndLogic::start() {
    currentGameWalkLevelIs = levelCurrentToDone;
    if (!levelCamera) return;
    vehicleToLerp = levelCamera->getCorrectActiveVehicleWithLevel();
    if (vehicleToLerp) scriptyToCall = vehicleToLerp->getComponent<Player_Wheel_Motor_V2>();
}

void ReachedEndLogic::onTriggerEnter2D(engine::Collider2D& other) {
    if (onlyOnce || !other.gameObject().compareTag("Player")) return;
    // Later contacts must not restart the glide or repeat the first-finish test, which would then
    // run against a hub that has already been told of the opened level.
    onlyOnce = true;
    // Without the level camera's answer, the vehicle that crossed.
    if (!scriptyToCall) scriptyToCall = other.gameObject().getComponent<Player_Wheel_Motor_V2>();
    if (!vehicleToLerp && scriptyToCall) vehicleToLerp = &scriptyToCall->gameObject();
    EndLogic::hasRechedEnd = true;
    startTime = engine::Time::time();
    if (vehicleToLerp) startPos = vehicleToLerp->transform().position();
    if (cameraSetSize) ypos1 = cameraSetSize->orthographicSize();
    if (bravoCanvas) bravoCanvas->setActive(true);
    startLerping = transition = true;
    elapsed = 0;
    invoke("goSoftlyToFinishLine", panelAfter, [this] { goSoftlyToFinishLine(); });
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    // Whether this is the level's first finish is known only before the next level opens.
    if (EndLogic* end = panel()) end->firstCompletion = end->levelSceneGet() > hub->walkLevelsOpened();
    // Has to follow the comparison above, which needs the count from before this call: on level 1
    // with 0 opened, 1 > 0 marks a first finish.
    hub->setLevelsOpened(levelCurrentToDone);
}

void ReachedEndLogic::goSoftlyToFinishLine() {
    if (endPanel) endPanel->setActive(true);
    if (scriptyToCall) scriptyToCall->callOnEndWinReached();
    ReturnInfo* hub = ReturnInfo::Instance();
    EndLogic* end = panel();
    if (end && hub && hub->languageClassExtra)
        end->showUIonEndCall(std::string(hub->languageClassExtra->walkEndLevel(hub->returnLanguage())));
}

void ReachedEndLogic::fixedUpdate() {
    if (!startLerping || !vehicleToLerp || !endPositionGoTo) return;
    // Measured from the crossing rather than summed per step, so the glide takes glideSeconds at
    // any step length: 5 seconds in gives 0.5.
    const float f = std::clamp((engine::Time::time() - startTime) / glideSeconds, 0.0f, 1.0f);
    const engine::Vector3 goal = endPositionGoTo->transform().position();
    engine::Transform& body = vehicleToLerp->transform();
    // The target borrows the vehicle's present height, so the goal object's own y plays no part.
    const engine::Vector3 target{goal.x, body.position().y, goal.z};
    body.setPosition(startPos + (target - startPos) * f);
    if (f < 1) return;
    startLerping = false;
    if (vehicleToLerp->childCount() > 1)
        if (auto* rigid = vehicleToLerp->child(1).getComponent<engine::Rigidbody2D>())
            rigid->setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
}

void ReachedEndLogic::lateUpdate() {
    if (!transition || !cameraSetSize) return;
    // With speedC at 2, elapsed grows by 0.5 a second: the view reaches finishViewSize after 2
    // seconds and the transition ends after about 4. A duration below 1 would end it before the
    // full size.
    elapsed += engine::Time::deltaTime() / speedC;
    cameraSetSize->setOrthographicSize(ypos1 + (finishViewSize - ypos1) * std::clamp(elapsed, 0.0f, 1.0f));
    if (elapsed > duration) transition = false;
}

} // namespace paw
