/*
 * Routes an item picked on the shelf to the sleep, bathroom, garden or room logic, chosen by the
 * kind number in generalItem. itemClickLogicStart handles the pick and onClosePass the closing of
 * the shelf, and the two do not cover the same kinds. Mask, blanket and tool picks also leave
 * their mark in ReturnInfo, which other code can read later.
 */
#include "game/shop/shelf/itemOnClickLogic.hpp"

#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/moveSponge.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"

namespace paw {

// moveSpongeS is left out because it is optional and tested before use.
void itemOnClickLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("sleepLogicS", sleepLogicS);
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("yourRoomLogicS", yourRoomLogicS);
    needs.need("gardenLogic", gardenLogic);
    needs.need("cancelMiniGames", cancelMiniGames);
}

// The level stored so far and the new item are both handed to the hub. Without a hub the mask is
// still put on, only nothing is saved.
void itemOnClickLogic::onClickMaskLogic(int item) {
    if (ReturnInfo* hub = ReturnInfo::Instance())
        hub->currentBiggestLevelItemMaskSave(hub->getCurrentBiggestLevelItemMask(), item);
    sleepLogicS->setItemMask(item);
}

void itemOnClickLogic::onClickBlanketLogic(int item) {
    if (ReturnInfo* hub = ReturnInfo::Instance())
        hub->currentBiggestLevelItemBlanketSave(hub->getCurrentBiggestLevelItemBlanket(), item);
    sleepLogicS->setItemBlanket(item);
}

void itemOnClickLogic::itemClickLogicStart(int item, int generalItem) {
    switch (generalItem) {
    case 0:
        onClickMaskLogic(item);
        break;
    case 1:
        onClickBlanketLogic(item);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        // Set before the bathroom call, so whatever that call reaches already sees the new item.
        ReturnInfo::itemSelected = item;
        bathroomLogicS->setItemColorAndStuff(item);
        // Only kind 4 asks for the delayed help; 5, 6 and 7 stop after the bathroom call.
        if (generalItem == 4 && moveSpongeS) moveSpongeS->delayedShowHelp();
        break;
    case 10:
        yourRoomLogicS->onItemSelectorActivateToy(item);
        break;
    case 300:
        gardenLogic->activateBoughtFlower(item);
        break;
    case 400:
        gardenLogic->activateBoughtBut(item);
        break;
    case 500:
        gardenLogic->onFertClicked(item);
        break;
    case 600:
        gardenLogic->onExtraItemSelect(item);
        break;
    case 700:
        yourRoomLogicS->onItemSelectorBuildHouse(item);
        break;
    default:
        break;
    }
}

// Kinds 0, 1 and 4 to 7 hide the bathroom selector and then stop the games; 2 and 3 only stop
// them. The garden kinds 300 to 600 go to the garden's own cancel call, and others such as 10 or
// 700 do nothing.
void itemOnClickLogic::onClosePass(int generalItem) {
    const bool bathroomKind = generalItem == 0 || generalItem == 1 || (generalItem >= 4 && generalItem <= 7);
    if (bathroomKind) bathroomLogicS->hideSelector();
    if (bathroomKind || generalItem == 2 || generalItem == 3) {
        cancelMiniGames->StopAllGames();
        return;
    }
    if ((generalItem == 300 || generalItem == 400 || generalItem == 500 || generalItem == 600) && gardenLogic)
        gardenLogic->onCancelGamesCall();
}

} // namespace paw
