/*
 * Sets the snack button's mark from the saved snack preference each time the component is enabled.
 */
#include "game/care/kitchen/onAwakeCheckSnack.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

namespace {
constexpr std::string_view kSnacks = "snacks";
} // namespace

void onAwakeCheckSnack::onEnable() {
    image = gameObject().getComponent<engine::Image>();
    // A key that was never saved reads as 0 and shows the cross, as does any value other than 1.
    if (device::preferences().getInt(kSnacks, 0) == 1)
        setHasSnack();
    else
        setNoSnack();
}

void onAwakeCheckSnack::setHasSnack() {
    if (image) image->setOverrideSprite(std::string(checkIcon));
}

void onAwakeCheckSnack::setNoSnack() {
    if (image) image->setOverrideSprite(std::string(crossIcon));
}

} // namespace paw
