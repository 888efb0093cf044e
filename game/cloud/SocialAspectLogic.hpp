#pragma once

#include "engine/Component.hpp"

namespace paw {

// The social hub.
class SocialAspectLogic : public engine::Component {
public:
    // TODO(cloud): not built yet
    static inline SocialAspectLogic* instance = nullptr;
    // TODO(cloud): not built yet
    void checkAndRunSocial() {}
};

} // namespace paw
