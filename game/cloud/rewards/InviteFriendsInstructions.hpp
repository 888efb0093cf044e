#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class Button;
class Text;
} // namespace paw::engine

namespace paw {

// What an invited player does to claim the welcome gift: sign in, then give the pet a snack.
class InviteFriendsInstructions : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> buttonSnack;
    engine::Ref<engine::GameObject> checkMark1, checkMark2;
    engine::Ref<engine::Text> mainTxt, txtinstr1, txtinstr2, btnSignInTxt, btnGiveSnackTxt;
    // The welcome window the snack button opens once both steps are done.
    engine::Prefab giveInviteRewardWindow;
    bool onlyOnce = false;

    void onEnable() override;
    void lateUpdate() override;

    void setImageAndButton(bool on);
    void closeWindowInvite();
    // The snack button.
    void onClickSnack();

private:
    static bool snackGiven();
};

} // namespace paw
