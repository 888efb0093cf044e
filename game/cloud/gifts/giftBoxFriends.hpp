#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace paw {

class SocialAspectLogic;

// A friend's gift waiting outdoors as a box; a tap opens it.
class giftBoxFriends : public engine::Component {
public:
    engine::Ref<SocialAspectLogic> socialAspectLogic;
    int giftItemID = 0;
    std::vector<int> giftQuantity;
    // The sender as shown.
    std::string giftFriendNameID;
    // The gift's key in the received gifts.
    std::string keyDelete;
    std::string giftSprite;
    std::uint32_t giftColor = 0xFFFFFFFFu;

    void setGiftInformation(int itemID, std::vector<int> quantity, std::string friendName, std::string sprite,
                            std::uint32_t color, std::string key);
    void onNewGiftClick();
};

} // namespace paw
