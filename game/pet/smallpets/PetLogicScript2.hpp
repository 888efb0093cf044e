#pragma once

#include "game/pet/smallpets/PetLogicScript.hpp"

namespace paw {

// As PetLogicScript, but while held only its own object follows the finger, and otherwise nothing.
class PetLogicScript2 : public PetLogicScript {
public:
    PetLogicScript2() { moveOnlyThis = true; }
};

} // namespace paw
