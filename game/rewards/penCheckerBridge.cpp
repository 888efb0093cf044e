#include "game/rewards/penCheckerBridge.hpp"

#include "game/rewards/ClipBoardLogic.hpp"

namespace paw {

void penCheckerBridge::checkStrife(int number) {
    if (clipBoardLogicS) clipBoardLogicS->activateLine(number);
}

void penCheckerBridge::countPlusPlus() {
    if (clipBoardLogicS) clipBoardLogicS->countPlusPlus();
}

void penCheckerBridge::CheckInLine() {
    if (clipBoardLogicS) clipBoardLogicS->CheckInLine();
}

} // namespace paw
