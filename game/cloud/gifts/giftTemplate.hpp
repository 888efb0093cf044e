#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <cstdint>
#include <string>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class SocialAspectLogic;

// One item of the gift choice: its picture, its stock and its level.
class giftTemplate : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<SocialAspectLogic> socialAspectLogicS;
    engine::Ref<engine::Image> imageGift;
    engine::Ref<engine::Text> stockTxt, levelTxt;

    int GiftID = 0;
    int currentStock = 0;

    void setGiftDetails(int giftIDpass, int stock, const std::string& level, const std::string& setSprite,
                        std::uint32_t passColor);
    void OnPointerClick();
    void setStockAgainRemoveOne() { updateStock(currentStock - 1); }
    void setStockAgainAddOne() { updateStock(currentStock + 1); }
    void updateStock(int stockSet);
    int getGiftID() const { return GiftID; }
};

} // namespace paw
