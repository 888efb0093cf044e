#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

// One timed motion of one object, on its own motion object under the effects service. The path is
// eased (slow start, slow end); only x and y travel, z takes its final value at once.
class lerpObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToMove;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float lerpTime = 0;
    float currentLerpTime = 0;
    bool movedToPositionTransform = false;
    bool localPosition = false;
    engine::Ref<engine::Transform> transformThis;
    bool continious = false;
    double startTime = 0;
    bool destroyParent = false;
    bool destroyContinous = false;

    void startLerpingObject(engine::GameObject* objectToMove, engine::Vector3 startPos,
                            engine::Vector3 endPos, float xDispo, float yDispo, float lerpTime);
    void startLerpingObjectDestroy(engine::GameObject* objectToMove, engine::Vector3 startPos,
                                   engine::Vector3 endPos, float xDispo, float yDispo, float lerpTime);
    void startLerpingObjectLocalPosition(engine::GameObject* objectToMove, engine::Vector3 startPos,
                                         engine::Vector3 endPos, float xDispo, float yDispo, float lerpTime);
    void startLerpingObjectContinous(engine::GameObject* objectToMove, engine::Vector3 startPos,
                                     engine::Transform* transObject, float xDispo, float yDispo,
                                     bool destroyContinous, float lerpTime);
    void destroyLocalLerp();
    // Within 0.00001 of the point: where a motion counts as arrived.
    static bool isAt(engine::Vector3 position, engine::Vector3 point);

    void update() override;

private:
    // False, and the motion object on its way out, when there is nothing to move.
    bool begin(engine::GameObject* object, engine::Vector3 start, float duration);
    void setFixed(engine::Vector3 end, float xDispo, float yDispo);
    void placeFollowing(float eased);
};

} // namespace paw
