#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The titles of the adventure lobby.
class translateTitles : public engine::Component {
public:
    engine::Ref<engine::Text> adventureTitle; // set in the scene
    engine::Ref<engine::Text> levelTitle;     // set in the scene

    void start() override;
};

} // namespace paw
