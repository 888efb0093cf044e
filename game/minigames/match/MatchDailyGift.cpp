/*
 * Compares the saved date with the device's local date at start and, when they differ, refills the
 * lives and opens the window. The new date is stored first, so a later start on the same day does
 * nothing.
 */
#include "game/minigames/match/MatchDailyGift.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/minigames/InitScript.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/SaveFile.hpp"

#include <string>

namespace paw {

void MatchDailyGift::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("init", init);
    needs.need("window", window);
}

void MatchDailyGift::start() {
    auto& save = device::saveFile();
    const std::string today = device::clock().localDateText();
    // Any difference counts, so a calendar set back also brings the gift.
    if (save.loadString(dayKey) == today) return;
    save.saveString(dayKey, today);
    init->refillLives();
    window->setActive(true);
}

} // namespace paw
