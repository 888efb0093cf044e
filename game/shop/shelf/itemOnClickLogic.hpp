#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class CancelMiniGames;
class GardenLogic;
class SleepLogic;
class YourRoomLogic;
class bathroomLogic;
class moveSponge;

// Hands the item picked on the shelf to the room activity that uses it.
class itemOnClickLogic : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<CancelMiniGames> cancelMiniGames;
    engine::Ref<SleepLogic> sleepLogicS;
    engine::Ref<GardenLogic> gardenLogic;
    engine::Ref<bathroomLogic> bathroomLogicS;
    engine::Ref<YourRoomLogic> yourRoomLogicS;
    engine::Ref<moveSponge> moveSpongeS;
    int countClickBuild = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override { countClickBuild = 0; }

    void itemClickLogicStart(int item, int generalItem);
    void onClosePass(int generalItem);
    void onClickBlanketLogic(int item);
    void onClickMaskLogic(int item);
};

} // namespace paw
