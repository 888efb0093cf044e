#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// The close button of a memory's photo window.
class closeMemoryPhoto : public engine::Component {
public:
    static constexpr int tutorialCloseStep = 78;
    engine::Ref<engine::GameObject> backMemPhoto; // set in the scene

    // During the tutorial only at its closing step.
    void closeMemoryOnClick();
};

} // namespace paw
