#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

// The window that invites the player to win free items.
class LetsgetSocialLogic : public engine::Component {
public:
    // Save-file text: the message of the current giveaway; nothing in the game writes it.
    static constexpr std::string_view messageKey = "champworldMessage";
    static constexpr std::string_view noMessage = "POO POO HAS BEEN MADE :(";

    // ---- set in the scene ----
    engine::Ref<engine::Text> TitleText, contentText, buttonMoreInfoText;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
};

} // namespace paw
