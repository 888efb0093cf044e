#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <string>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class itemGridSelect;

// The window that confirms buying one of the arena game's cosmetics for coins.
class confirmBuyItem : public engine::Component {
public:
    enum selectReturnScript { itemGridSelectS_ = 1 };
    static constexpr float poofScale = 5;
    static constexpr float bravoVolume = 0.8f;

    // ---- set in the scene ----
    engine::Ref<itemGridSelect> itemGridSelectS;
    int selectReturnScriptS = itemGridSelectS_;
    engine::Prefab magicPoofSfx;
    engine::Ref<engine::Image> itemImg, coinsHaveImgBack;
    engine::Ref<engine::Text> itemPriceTxt, btnText;
    int itemID = 0;
    int itemPrice = 0;
    std::string prefixForItemBought, itemFullNameID;

    void start() override;
    void showItemToBuy(int itemIDpass, int itemPricePass, std::string prefix, std::string fullNameID,
                       std::string itemSprite);
    void onItemBuyDo();
};

} // namespace paw
