#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The sign-in window's title, body and unlock line.
class translateAwesomeSignIn : public engine::Component {
public:
    engine::Ref<engine::Text> titleTxt;        // set in the scene
    engine::Ref<engine::Text> mainTxt;         // set in the scene
    engine::Ref<engine::Text> unlockSignInTxt; // set in the scene

    void start() override;
};

} // namespace paw
