/*
 * Moves one object from a start to an end over a set time, then destroys the motion object that
 * carries this component. A start method stores the motion through begin, and update derives each
 * position from the time elapsed, so uneven frames do not change the duration. A following motion
 * reads its target's position anew at each step. begin does not clear the following and destroying
 * flags, so a motion object takes one start in its life.
 */
#include "game/core/effects/lerpObject.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/World.hpp"

namespace paw {

namespace {
constexpr const char* kDestroyLocalLerp = "destroyLocalLerp";
} // namespace

bool lerpObject::isAt(engine::Vector3 position, engine::Vector3 point) {
    const engine::Vector3 d = position - point;
    // Comparing squares saves a root: 0.00001 squared is 1e-10.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

bool lerpObject::begin(engine::GameObject* object, engine::Vector3 start, float duration) {
    if (!object) {
        // A motion of nothing would idle for the rest of the run.
        world().destroy(gameObject());
        return false;
    }
    objectToMove = object;
    startPos = start;
    lerpTime = duration;
    movedToPositionTransform = false;
    // begin clears this flag, so the local variant must set it after begin returns.
    localPosition = false;
    startTime = engine::Time::timeAsDouble();
    return true;
}

void lerpObject::setFixed(engine::Vector3 end, float xDispo, float yDispo) {
    // The offsets shift the end alone: an end of (4, 1) with offsets 0.5 and -1 becomes (4.5, 0).
    endPos = {end.x + xDispo, end.y + yDispo, end.z};
}

void lerpObject::startLerpingObject(engine::GameObject* object, engine::Vector3 start, engine::Vector3 end,
                                    float xDispo, float yDispo, float duration) {
    if (begin(object, start, duration)) setFixed(end, xDispo, yDispo);
}

void lerpObject::startLerpingObjectDestroy(engine::GameObject* object, engine::Vector3 start,
                                           engine::Vector3 end, float xDispo, float yDispo, float duration) {
    if (!begin(object, start, duration)) return;
    setFixed(end, xDispo, yDispo);
    destroyParent = true;
}

void lerpObject::startLerpingObjectLocalPosition(engine::GameObject* object, engine::Vector3 start,
                                                 engine::Vector3 end, float xDispo, float yDispo,
                                                 float duration) {
    if (!begin(object, start, duration)) return;
    setFixed(end, xDispo, yDispo);
    localPosition = true;
    // endPos is in the parent's space here while update tests arrival in world space, so the two
    // may not meet; this timer ends the motion regardless.
    invoke(kDestroyLocalLerp, duration, [this] { destroyLocalLerp(); });
}

void lerpObject::startLerpingObjectContinous(engine::GameObject* object, engine::Vector3 start,
                                             engine::Transform* transObject, float xDispo, float yDispo,
                                             bool destroy, float duration) {
    if (!begin(object, start, duration)) return;
    destroyContinous = destroy;
    transformThis = transObject;
    continious = true;
    const engine::Vector3 target = transObject ? transObject->position() : start;
    endPos = {target.x + xDispo, target.y + yDispo, target.z};
}

void lerpObject::destroyLocalLerp() {
    world().destroy(gameObject());
}

void lerpObject::placeFollowing(float eased) {
    if (!transformThis) return; // the object stays where it was last placed
    const engine::Vector3 target = transformThis->position();
    // The path is drawn afresh from startPos to wherever the target is now, so it bends as the
    // target moves. z is held at 0 until the time is up.
    objectToMove->transform().setPosition(
        {startPos.x + (target.x - startPos.x) * eased, startPos.y + (target.y - startPos.y) * eased, 0});
}

void lerpObject::update() {
    if (movedToPositionTransform) return;
    if (!objectToMove) {
        // The moved object went, usually with its scene: the motion has nothing left to do.
        world().destroy(gameObject());
        return;
    }
    const double elapsed = engine::Time::timeAsDouble() - startTime;
    // No length means there already: the end on the first step.
    currentLerpTime = lerpTime > 0 ? static_cast<float>(elapsed / lerpTime) : 1.0f;
    const float t = engine::Mathf::clamp01(currentLerpTime);
    // Smoothstep easing: at a quarter of the time, 0.0625 * 2.5 gives about 0.156 of the way, so a
    // move from 0 to 8 stands at 1.25.
    const float e = t * t * (3 - 2 * t);
    engine::Transform& moved = objectToMove->transform();

    if (continious) {
        placeFollowing(e);
        if (currentLerpTime < 1) return;
        if (transformThis) moved.setPosition(transformThis->position());
        // Without destroyContinous the motion stays alive with e at 1, keeping the object on its
        // target at every later step.
        if (destroyContinous) world().destroy(gameObject());
        return;
    }

    // On time the object stands exactly on the end, whatever rounding the eased path left.
    const engine::Vector3 at = t >= 1 ? endPos
                                      : engine::Vector3{startPos.x + (endPos.x - startPos.x) * e,
                                                        startPos.y + (endPos.y - startPos.y) * e, endPos.z};
    if (localPosition)
        moved.setLocalPosition(at);
    else
        moved.setPosition(at);
    // Coming within the tolerance ends the motion before its time, as when start and end coincide.
    // z cannot delay this, since it has its final value from the first step.
    const bool arrived = isAt(moved.position(), endPos) || (t >= 1 && !localPosition);
    if (!arrived) return;
    // Despite its name, the flag destroys the moved object, not a parent.
    if (destroyParent) world().destroy(*objectToMove);
    world().destroy(gameObject());
}

} // namespace paw
