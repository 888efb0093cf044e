#pragma once

#include "engine/Component.hpp"

namespace paw {

// The social hub.
class SocialAspectLogic : public engine::Component {
public:
    // TODO(cloud): not built yet
    static inline SocialAspectLogic* instance = nullptr;
    // TODO(cloud): not built yet
    void checkAndRunSocial() {}
    // TODO(cloud): not built yet
    void onSendNaughtyGiftBtnClick() {}
    // TODO(cloud): not built yet
    void sendNaughtyItemNow() {}
    // TODO(cloud): not built yet
    void onSendNewFriendInviteBtnClick() {}
    // TODO(cloud): not built yet
    void onSendGiftBtnClick() {}
    // TODO(cloud): not built yet
    void onSendWalkInviteBtnClick() {}
    // TODO(cloud): not built yet
    void setSignedInHouseSign() {}
    // TODO(cloud): not built yet
    void safetySocialTutorialCancel() {}
    // TODO(cloud): not built yet
    void socialTutorial(int /*step*/) {}
    // TODO(cloud): not built yet
    void onSwitchHouseSetItemsSocialWdelay() {}
    // TODO(cloud): not built yet
    bool onNewRewardForNewFriendShow() { return false; }
    // TODO(cloud): not built yet
    void deletePreviewWindow() {}
    // TODO(cloud): not built yet
    void onEndTutorialCheckIfFriendInvite() {}
};

} // namespace paw
