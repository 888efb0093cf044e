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
    void onSendNewFriendInviteBtnClick() {}
    // TODO(cloud): not built yet
    void onSendGiftBtnClick() {}
    // TODO(cloud): not built yet
    void onSendWalkInviteBtnClick() {}
};

} // namespace paw
