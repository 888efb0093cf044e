#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The warning that progress is kept only after signing in.
class translateWarningSignIn : public engine::Component {
public:
    engine::Ref<engine::Text> translateText; // set in the scene

    void start() override;
};

} // namespace paw
