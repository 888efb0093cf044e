#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class RectTransform;
}

namespace paw {

// Pulls a scrolled panel back when it went too far right.
class scriptMoveBackScroll : public engine::Component {
public:
    engine::Ref<engine::RectTransform> recty; // set in the scene

    void moveBack();
};

} // namespace paw
