#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw::keys {
inline constexpr std::string_view clicky = "clicky"; // preference int: presses counted
} // namespace paw::keys

namespace paw {

// Counts presses of its button in the preferences.
class countClickScript : public engine::Component {
public:
    void callOnClickCount();
};

} // namespace paw
