#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The notice of a newly unlocked memory.
class translateBravochoice : public engine::Component {
public:
    engine::Ref<engine::Text> textSetY; // set in the scene

    void start() override;
};

} // namespace paw
