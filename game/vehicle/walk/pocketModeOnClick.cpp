/*
 * Counts taps on the pocket cover and hides it once timesToClick of them come between two runs of
 * a repeating reset. Enabling clears the count and starts that reset; the lifting tap cancels it.
 */
#include "game/vehicle/walk/pocketModeOnClick.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw {

void pocketModeOnClick::onEnable() {
    clickCount = 0;
    // The taps must come in quick succession: the count clears every few seconds.
    cancelInvoke("deleteClickCount");
    // The reset keeps its own beat rather than restarting at each tap, so quick taps on both sides
    // of it don't add up.
    invokeRepeating("deleteClickCount", 0, deleteClickTime, [this] { clickCount = 0; });
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languageClassExtra)
        setText = std::string(hub->languageClassExtra->translateClickyPocketMode(hub->returnLanguage()));
    objectSwitch::fireOn(disablePocketGameObj, "in");
}

void pocketModeOnClick::onClickPocketBtn() {
    ++clickCount;
    objectSwitch::show(showClickCount);
    objectSwitch::fireOn(showClickCount, "D");
    const bool lifted = clickCount >= timesToClick;
    // With 5 taps needed, the second shows 3 followed by setText.
    if (showClickCountText)
        showClickCountText->setText(lifted ? std::string("OK :)")
                                           : std::to_string(timesToClick - clickCount) + setText);
    if (!lifted) return;
    cancelInvoke("deleteClickCount");
    objectSwitch::hide(disablePocketGameObj);
}

} // namespace paw
