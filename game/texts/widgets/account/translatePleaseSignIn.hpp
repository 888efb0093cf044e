#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The request to sign in before adopting a new pet.
class translatePleaseSignIn : public engine::Component {
public:
    engine::Ref<engine::Text> textSetObject; // set in the scene

    void start() override;
};

} // namespace paw
