#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <string_view>

namespace paw {

class somethingWentWrongCall;

// The settings' sign-in button: signs in or out, shows the waiting window and, after each frame's
// updates, the outcome the cloud hub reports; a finished restore loads the scene again.
class signInLogicSettings : public engine::Component {
public:
    // Names the game service's sign-in; shown in the home's captions' language.
    static constexpr std::string_view signedOutLabel = "Sign in to the game service :)";

    // Set in the scene.
    engine::Ref<engine::Text> signInBtn;
    engine::Ref<engine::Text> signedInAsText;
    engine::Ref<somethingWentWrongCall> pleaseWaitLoading;
    engine::Ref<engine::GameObject> infoSigninBreed;
    engine::Ref<engine::GameObject> noInternet;
    bool isBreedChoice = false;

    bool onceDo = false;
    bool onceDoOnShow = false;
    std::string language;

    void onEnable() override;
    void lateUpdate() override;

    void callSignInOnClick();
    void setSignInButton();
    void setSignOutButtonWithDelay();
    void setSignInButtonWithDelaySIGNEDIN();
    void hideSignInHint();

private:
    void successSequence();
    void showSignedOut();
    // The outcome of the current attempt, once.
    void handleCode(int code);
};

} // namespace paw
