#pragma once

#include "engine/Component.hpp"

namespace paw {

// The home's handler of full-screen ads: it covers the home and pauses the pet video.
class handleAdsiOS : public engine::Component {
public:
    // TODO(ads): not built yet
    void handleOnAdStart() {}
    // TODO(ads): not built yet
    void handleOnAdEnd() {}
};

} // namespace paw
