#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A phone's own silent-sign-in listener. The desktop's silent sign-ins all run in the cloud hub, so
// here it only switches itself off at its first frame.
class silentLoginListeneriOS : public engine::Component {
public:
    void start() override { setEnabled(false); }
};

} // namespace paw
