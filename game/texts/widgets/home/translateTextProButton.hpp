#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// A button caption that becomes the checklist's "Activities" when translateActivites is set, and
// keeps its own text otherwise.
class translateTextProButton : public engine::Component {
public:
    engine::Ref<engine::Text> textSet; // set in the scene
    bool translateActivites = false;

    void start() override;
};

} // namespace paw
