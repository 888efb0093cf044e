#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class poopPickUp;

// Where a friend's poo or chick lies on the outdoors' lawn. The prank itself is a body in the
// accident play area's world, where the bin is, so a finger can carry it there; its picture follows
// it. Until it is first picked up the body keeps to this spot, wherever the lawn's row puts it.
class naughtyItemSpot : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> body;

    poopPickUp* poo() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;

private:
    void keepBodyHere();
    bool pickedUp_ = false;
};

} // namespace paw
