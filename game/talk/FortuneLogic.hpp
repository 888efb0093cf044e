#pragma once

#include "engine/Component.hpp"

namespace paw {

// The fortune ball.
class FortuneLogic : public engine::Component {
public:
    // TODO(talk): not built yet
    void sayStartFortune() {}
};

} // namespace paw
