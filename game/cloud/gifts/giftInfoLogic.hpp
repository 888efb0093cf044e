#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <string>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class SocialAspectLogic;

// One row of a gift list: who, how many and what; also a walk invitation's or a party member's row.
class giftInfoLogic : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> windowParent;
    engine::Ref<SocialAspectLogic> socialAspectLogicS;
    engine::Ref<engine::Text> playerNameText, quantityText;
    engine::Ref<engine::Image> itemImage;

    std::string inviterID;

    void setGiftPlayerNameAndQuantity(const std::string& playerName, int quantity, int itemID,
                                      const std::string& spriteSet, std::uint32_t setColor);
    void setPlayerNameAndImage(const std::string& playerName, const std::string& spriteSet,
                               std::uint32_t setColor);
    // A walk invitation's row keeps the inviter for its two buttons.
    void setWalkInviteInfo(const std::string& playerName, const std::string& passID);
    void setPlayerNameForWalkParty(const std::string& playerName);
    // Each answers the invitation and takes the row away at once, before the cloud answers.
    void onClickAccept();
    void onClickDeny();

private:
    void showName(const std::string& playerName);
};

} // namespace paw
