#pragma once

#include "engine/Component.hpp"

namespace paw {

// The home screen's button hub, on "ButtonsScript".
class MainButtonsLogic : public engine::Component {
public:
    // TODO(pet): not built yet
    void setImageIntoSponsorHolder(bool /*setPositionNow*/) {}
    // TODO(pet): not built yet
    void snackCallFromAdsNew() {}
};

} // namespace paw
