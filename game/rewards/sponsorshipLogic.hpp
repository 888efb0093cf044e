#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// The sponsor's visit: a plane over the home. While it shows, room switches start no random event.
class sponsorshipLogic : public engine::Component {
public:
    // TODO(rewards): not built yet
    engine::Ref<engine::GameObject> plane;
};

} // namespace paw
