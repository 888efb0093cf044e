#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class ClipBoardLogic;

// The checklist's pen: its animation states reach the checklist through it.
class penCheckerBridge : public engine::Component {
public:
    engine::Ref<ClipBoardLogic> clipBoardLogicS; // set in the scene

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void checkStrife(int number);
    void countPlusPlus();
    void CheckInLine();
};

} // namespace paw
