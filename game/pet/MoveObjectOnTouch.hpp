#pragma once

#include "game/core/behaviours/input/PickAndDrag.hpp"

namespace paw {

// A garden sprinkler, dragged while the garden's sprinkler mode is on; where it is let go is saved.
class MoveObjectOnTouch : public PickAndDrag {
public:
    // The item ids of the four sprinklers.
    enum class sprinklerSelect { Extra1 = 600, Extra2 = 601, Extra3 = 602, Extra4 = 603 };

    sprinklerSelect sprinkler = sprinklerSelect::Extra1; // set in the scene

    void onMouseDown() override;
    void onMouseUp() override;
};

} // namespace paw
