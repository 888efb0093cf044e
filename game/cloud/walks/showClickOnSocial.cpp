#include "game/cloud/walks/showClickOnSocial.hpp"

#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <string>

namespace paw {

namespace {
constexpr const char* kRepeat = "repeatShow";

bool acceptedOnce() {
    return ReturnInfo::E3getInt(SocialAspectLogic::socialClickedKey, 0) != 0;
}
} // namespace

void showClickOnSocial::onEnable() {
    cancelInvoke(kRepeat);
    if (acceptedOnce()) return;
    repeatShow();
    invoke(kRepeat, repeatAfter, [this] { repeatShow(); });
}

void showClickOnSocial::repeatShow() {
    // An invitation accepted in the meantime ends the hint too.
    if (handHelper && !acceptedOnce()) handHelper->setActive(true);
}

} // namespace paw
