#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The level map's two sections: which one shows follows the height of the view's lower edge.
class FollowScript : public engine::Component {
public:
    float position1change = 0;                 // set in the scene: a world height
    engine::Ref<engine::GameObject> levels100; // set in the scene
    engine::Ref<engine::GameObject> levels200; // set in the scene
    int positionScrollReached = 0;             // 0 until a section is chosen, then 1 or 2
    engine::Vector3 screenPositioAn;           // a viewport point

    // The section for a height of the view's lower edge.
    int returnPosition(float ObjectYcoordinate) const { return position1change < ObjectYcoordinate ? 2 : 1; }
    void onEnable() override { screenPositioAn = {0, 0, 0}; }
    void fixedUpdate() override;
};

} // namespace paw
