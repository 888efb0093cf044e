#pragma once

#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw {

// Showing its object counts as playing with the pet for today's activities.
class onEnableSaveSharedPref : public engine::Component {
public:
    static constexpr std::string_view dailyKey = "playwithyourpetch";

    void onEnable() override;
};

} // namespace paw
