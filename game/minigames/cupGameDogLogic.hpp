#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The cup game's pet video.
class cupGameDogLogic : public engine::Component {
public:
    // 1 a right answer, 2 a wrong one.
    // TODO(minigames): not built yet
    void wrongCorrectVidReaction(int /*reaction*/) {}
};

} // namespace paw
