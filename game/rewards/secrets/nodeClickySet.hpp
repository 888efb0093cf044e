#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Transform;
}

namespace paw {

// Whether the secrets map's nodes take touches: not while a secret window is open.
class nodeClickySet : public engine::Component {
public:
    engine::Ref<engine::Transform> nodes; // set in the scene: the nodes' container

    void setNodesNOTclickable() { setClickable(false); }
    void setNodesClickable() { setClickable(true); }

private:
    void setClickable(bool on);
};

} // namespace paw
