#pragma once

#include "engine/Component.hpp"

namespace paw {

// The room switcher of the home.
class switchHousesLogic : public engine::Component {
public:
    // The home offers the social-page reward.
    // TODO(pet): not built yet
    bool setFacebookShow = false;
};

} // namespace paw
