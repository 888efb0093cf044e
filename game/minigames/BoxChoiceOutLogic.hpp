#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"

namespace paw {

// A memory's choice box, which leads to its photo, diary and facts screens.
class BoxChoiceOutLogic : public engine::Component {
public:
    // TODO(minigames): not built yet
    void activateOverTime() { gameObject().setActive(true); }
};

} // namespace paw
