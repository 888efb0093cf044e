#pragma once

#include "engine/Component.hpp"

#include <string>

namespace paw {

// The countdown text of the garden flowers.
class showTimeLeft : public engine::Component {
public:
    // TODO(care): not built yet
    void showTimeText(const std::string& /*text*/) {}
};

} // namespace paw
