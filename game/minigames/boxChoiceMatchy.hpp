#pragma once

#include "game/minigames/BoxChoiceOutLogic.hpp"

namespace paw {

// The match game map's box: it opens each time the node shows it, and the map's level taps wait
// until its close allows them again.
class boxChoiceMatchy : public BoxChoiceOutLogic {
public:
    void onEnable() override { activateOverTime(); }
    void activateOverTime() override;
};

} // namespace paw
