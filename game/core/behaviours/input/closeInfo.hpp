#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Plays an information panel out.
class closeInfo : public engine::Component {
public:
    engine::Ref<engine::GameObject> infoStuff; // set in the scene

    void closeInfoOnClick();
};

} // namespace paw
