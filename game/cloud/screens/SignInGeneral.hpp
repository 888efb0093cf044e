#pragma once

#include "game/cloud/screens/SignInScreen.hpp"

#include <string>

namespace paw {

// The sign-in window's logic, in the home and the breed choice. Besides what it shares with the
// settings' button it opens the other-account warning, closes its window after a success, keeps the
// house sign current and, in the breed choice, falls back to the anonymous sign-in.
class SignInGeneral : public SignInScreen {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> mainWindowSignIn;
    engine::Ref<engine::GameObject> sameIdWarningWindow;
    engine::Ref<engine::Text> sameIdWarningText;
    bool signInBreed = false;

    std::string sceneName;

    void start() override;

    void setSignInButton() override;
    void setSignOutButtonWithDelay() override;
    void setSignInButtonWithDelaySIGNEDIN() override;
    void hideSignInHint() override;
    void signInWithIdWarningSet();
    void onDoneSignedIn();
    // GameManager.restartCurrentScene, 0.1 s on.
    void restartScene();

protected:
    void showNoInternet() override;
    bool handleCode(int code) override;
    void onRestoreFinished() override;
};

} // namespace paw
