#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <array>

#include <functional>
#include <string>
#include <vector>

namespace paw::engine {
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// The buy pop-up for one item or a message of emojis: coins or an ad, with an optional colour.
// It never changes coins or stock itself: its caller's actions do.
class itemBuyTemplate : public engine::Component {
public:
    using Action = std::function<void(const std::string&, int)>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Set in the scene.
    ObjectRef Ribbon, BackingMultiple, MultipleItemsHolder;
    engine::Ref<engine::Text> mainTitleTxt;
    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Text> itemPriceTxt_Btn;
    ObjectRef CollorGradeBacking_NOFF, buyWcoinsBtn, watchAdBtn, makeAchoice;
    engine::Vector3 buyWithCoinsBtnPositionNoAds{0, -135, 0};
    engine::Vector3 buyWithCoinsBtnPositionWads{-260, -135, 0};
    float windowWidth_ADS_width = 825, windowWidth_ADS_height = 535;
    float windowWidth_noADS_width = 550, windowWidth_noADS_height = 535;
    std::array<engine::Ref<engine::Image>, 5> colors;
    // One emoji of a message, placed in the multiple holder.
    engine::Prefab emojiFab;

    Action buyAction, watchAdAction;
    int itemID = 0;
    std::string extraInfo;

    void setItemToBuy(int item, int price, const std::string& itemImage, bool adsWatchOption, Action buy,
                      Action watchAd, bool colorChoice, const std::string& overrideMainText);
    void setItemToBuyMessage(const std::vector<int>& message, int item, int price,
                             const std::string& itemImage, bool adsWatchOption, Action buy, Action watchAd,
                             bool colorChoice, const std::string& overrideMainText);
    void setItemPresentationImageAndColor(int item, int colorID);
    void onColorSelected(int color);
    void onBuyWcoinsBtnClick();
    void onWatchAdBtnClick();
    void setOneOrMultiplePresentation(bool isOne);

private:
    void fill(int item, int price, const std::string& itemImage, bool adsWatchOption, Action buy,
              Action watchAd, bool colorChoice, const std::string& overrideMainText);
};

} // namespace paw
