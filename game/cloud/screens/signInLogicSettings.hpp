#pragma once

#include "game/cloud/screens/SignInScreen.hpp"

namespace paw {

// The settings' sign-in button: signs in or out, shows the waiting window and, after each frame's
// updates, the outcome the cloud hub reports; a finished restore loads the scene again.
class signInLogicSettings : public SignInScreen {
protected:
    // The settings' own notice, or the home's when it has none.
    void showNoInternet() override;
    void onRestoreFinished() override;
};

} // namespace paw
