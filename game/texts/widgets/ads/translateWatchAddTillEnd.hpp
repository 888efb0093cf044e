#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The notice that a rewarded ad must run to its end, on its object's text.
class translateWatchAddTillEnd : public engine::Component {
public:
    void start() override;
};

} // namespace paw
