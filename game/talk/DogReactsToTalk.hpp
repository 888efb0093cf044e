#pragma once

#include "engine/Component.hpp"

namespace paw {

// The pet's voice in the home.
class DogReactsToTalk : public engine::Component {
public:
    // TODO(talk): not built yet
    void dailyBonusDoneSay() {}
};

} // namespace paw
