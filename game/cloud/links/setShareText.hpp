#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The card that goes with a shared link: the breed, the pet's name and its XP.
class setShareText : public engine::Component {
public:
    engine::Ref<engine::Text> setText; // set in the scene

    void start() override;
};

} // namespace paw
