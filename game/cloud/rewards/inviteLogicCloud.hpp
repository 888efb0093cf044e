#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

class DogPlayLogic;
class coinAnimateGetCoinsLogic;

// The invite window: sends the player's referral link and pays for the referrals the server
// counted, once per count it finds.
class inviteLogicCloud : public engine::Component {
public:
    // Set in the scene; the pet may be absent.
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<coinAnimateGetCoinsLogic> coinsCallGive;
    engine::Ref<engine::GameObject> noInternet, somethingWrong, onSuccess, onFailed, nothingNew, newInvite;
    engine::Ref<engine::Text> btnSendInvitesTxt, btnCheckRewardsTxt, textMain1, textMain2, textStatus,
        textStatusNumber, titleText1, titleText2, titleText3, extraInfoNoff;

    bool checkForInvites = false;
    bool dynamicLinkReq = false;
    // The check made when the window opens stays silent about finding nothing.
    bool onStartCalled = false;

    void onEnable() override;
    void lateUpdate() override;

    // "Send Invites"
    void onButtonClick();
    // "Check rewards"
    void checkRewards();
    void checkRewardsOnStart();
    void showSignInWindow();
    void setCoinsRewards();
    void sendDynamicLink();
    void youCompletedApoll();

private:
    // Offline or signed out, the window says so and the cloud is left alone.
    bool readyForCloud();
    void pollInviteCheck();
    // The check is over: its window shows, unless it was the silent one made on opening.
    void endCheck(const engine::Ref<engine::GameObject>& window);
    void pollDynamicLink();
    void showInvitesCount();
};

} // namespace paw
