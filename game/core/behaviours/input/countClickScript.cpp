/*
 * Raises a stored preference by one per call, so the count is kept in the store and not in the
 * component.
 */
#include "game/core/behaviours/input/countClickScript.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

void countClickScript::callOnClickCount() {
    platform::PreferenceStore& prefs = device::preferences();
    prefs.setInt(keys::clicky, prefs.getInt(keys::clicky) + 1);
}

} // namespace paw
