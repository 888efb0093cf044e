#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <string_view>

namespace paw {

class somethingWentWrongCall;

// What the sign-in window and the settings' sign-in button share: the press signs in or out and
// shows the waiting window; after each frame's updates the outcome the cloud hub reports is shown,
// once per press. The two differ in a few codes and in how a finished restore reloads the scene.
class SignInScreen : public engine::Component {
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
    // The labels from the game service's state.
    virtual void setSignInButton();
    virtual void setSignOutButtonWithDelay();
    virtual void setSignInButtonWithDelaySIGNEDIN();
    virtual void hideSignInHint();

protected:
    virtual void showNoInternet() = 0;
    // The outcome of the current attempt; false when `code` is none this screen acts on.
    virtual bool handleCode(int code);
    // The restored lists are saved; the scene is loaded again.
    virtual void onRestoreFinished() = 0;
    void successSequence();
    void showSignedOut();
    // The waiting window's success, unless the attempt met another account: its warning stays.
    void showDelayedSuccess();
};

} // namespace paw
