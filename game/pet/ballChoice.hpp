#pragma once

#include "engine/Component.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// The balls of the play wish.
class ballChoice : public engine::Component {
public:
    // TODO(pet): not built yet
    engine::GameObject* getActiveBall() const { return nullptr; }
};

} // namespace paw
