#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class SwitchHousesLogic;

// Puts the home in a fixed room when its object is enabled.
class SwitchHousesInEditor : public engine::Component {
public:
    enum class houseSelect { LivingRoom = 1, Kitchen = 2, Bedroom = 3, Garden = 7 };

    engine::Ref<SwitchHousesLogic> switchHousesLogic;
    houseSelect storeSelectName = houseSelect::LivingRoom;
    bool changeHouse = false;

    void onEnable() override;
};

} // namespace paw
