/*
 * Starts the removal of all saved data once there is a connection, a cloud object and a signed-in
 * player; otherwise it shows the no-internet notice and deletes nothing.
 */
#include "game/top/settings/deleteAllData.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/cloud/screens/somethingWentWrongCall.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

void deleteAllData::callDeleteAllDataOnClick() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!ReturnInfo::checkForInternet() || !CloudGet::instance || !CloudGet::instance->isSignedIn()) {
        if (hub) hub->noInternetShow();
        return;
    }
    // The answer may come after the window is gone, so the callback holds a Ref and tests it
    // before touching the text.
    CloudGet::instance->deleteAllSavedData([self = engine::Ref<deleteAllData>(this)] {
        if (self && self->resultText)
            self->resultText->setText(
                somethingWentWrongCall::failureText(device::preferences().getString(keys::language)));
    });
}

} // namespace paw
