#pragma once

#include "engine/Component.hpp"

namespace paw {

// The watch-an-ad offer.
class SnackAddWatchLogic : public engine::Component {
public:
    // The form last opened, 0 before any.
    // TODO(ads): not built yet
    int windowOpened = 0;
    // TODO(ads): not built yet
    void setAddWindowLogic(int form) { windowOpened = form; }
    // TODO(ads): not built yet
    void afterCloseRewardedVideoOnlyResumeVideo() {}
};

} // namespace paw
