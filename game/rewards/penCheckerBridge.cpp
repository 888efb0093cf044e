/*
 * Forwards three calls to the checklist unchanged. The reference is declared as required because
 * the forwards use it without a null test.
 */
#include "game/rewards/penCheckerBridge.hpp"

#include "game/rewards/ClipBoardLogic.hpp"

namespace paw {

void penCheckerBridge::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("clipBoardLogicS", clipBoardLogicS);
}

void penCheckerBridge::checkStrife(int number) {
    clipBoardLogicS->activateLine(number);
}

void penCheckerBridge::countPlusPlus() {
    clipBoardLogicS->countPlusPlus();
}

void penCheckerBridge::CheckInLine() {
    clipBoardLogicS->CheckInLine();
}

} // namespace paw
