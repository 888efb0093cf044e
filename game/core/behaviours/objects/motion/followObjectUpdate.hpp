#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Keeps its object above another one, at a fixed depth.
class followObjectUpdate : public engine::Component {
public:
    engine::Ref<engine::GameObject> followThisObject; // none by default
    float ypos = 0;
    float zPos = 0;

    void setFollowObject(engine::GameObject* followObject, float yposSet, float zPosSet);
    void lateUpdate() override;
};

} // namespace paw
