#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <vector>

namespace paw::engine {
class GameObject;
class Image;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class AdsNetworkListener;
class SelectItemsLogic;
class SwitchHousesLogic;
class ballChoice;
class coinAnimateGetCoinsLogic;

// The player's own room: painting its surfaces with the colour wheel, putting patterns on the walls
// and the carpet, and showing or hiding its toys.
class YourRoomLogic : public engine::Component {
public:
    static constexpr int paintPriceReward = 28;
    static constexpr int paintAdReward = -3;
    static constexpr int sheepLifeAdReward = -4;
    static constexpr int resetPattern = 768;
    static constexpr int firstToy = 1000, ballToys = 1003;
    static constexpr float wallPattern = 1.5f;
    static constexpr std::string_view firstColor = "firstColor";
    static constexpr std::string_view savedBuildHouse = "savedBuildHouse";
    static constexpr std::string_view plainWall = "YourRoom/wall69";
    static constexpr std::string_view plainCarpet = "YourRoom/carpetNice";

    // ---- set in the scene ----
    engine::Ref<SwitchHousesLogic> switchHouseLogicS;
    engine::Ref<coinAnimateGetCoinsLogic> coinsAnimateSetText;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<DogPlayLogic> dogVideoLogic;
    engine::Ref<AdsNetworkListener> adsListener;
    engine::Ref<engine::GameObject> colorBuyWindow;
    engine::Ref<SelectItemsLogic> selectItemsLogic, selectItemsLogicS;
    engine::Ref<MainButtonsLogic> mainBtnsLogicS;
    engine::Ref<engine::Image> carpet, Wallpaper1, Wallpaper2, Wallpaper3, lining1, lining2, lining3;
    int itemID = 1;
    int maxItems = 5;
    int itemIDbuild = 1;
    int maxItemsBuild = 4;
    engine::Color colorPass{1, 1, 1, 1};
    engine::Ref<engine::GameObject> colorPick_NOFF;
    engine::Ref<engine::GameObject> toy_1mill, toy_2bubbles, toy_3mouthy, toy_5box, toy_6horse, toy_7spring,
        toy_8kite, toy_9baloon, toy_10bale, toy_11ufo, toy_12canon;
    engine::Ref<ballChoice> ballChoiceS;
    // The room's toys and balls in the world: out only while the room is shown.
    engine::Ref<engine::GameObject> toysWorld;
    bool ballClick = true;
    std::string spriteSet, spriteSet2;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;

    // ---- painting ----
    void onColorBtnClick();
    void onColorBoughtDo();
    void onBuyPaintWithCoins();
    void onWatchAdd();
    void onWatchAddRewardPaint();
    void onCloseSaveCollors();
    void saveColorOfItem();
    void sendColorChanged(engine::Color color);
    void LeftClickSelectorItem();
    void RightClickSelectorItem();
    void bumpSelection(int item);
    void setAllColors();

    // ---- patterns ----
    void onBuildBtnClick();
    void onLeftBuildSelect();
    void onRightBuildSelect();
    void bumpSelectionBuild(int item);
    void onItemSelectorBuildHouse(int item);
    void onItemSelectorBuildHouseResetIt();
    int returnSavedInt(int ID) const;
    void setWallCarpet();

    // ---- toys and the rest ----
    void onToyBtnClick();
    void onItemSelectorActivateToy(int itemName);
    void onWatchAddSleepSheep();
    void saySomethingOnRoomDesign();
    static engine::Color convertFloatsToColor(const std::vector<float>& array);
    static std::vector<float> colorToFloat(engine::Color passColor);
    void showCato() {}

    // The picture of a painting surface (5: the first lining) and of a pattern surface.
    engine::Image* paintSurface(int item) const;
    engine::Image* buildSurface(int item) const;
    // The sprite of a pattern item: "YourRoom/wall" and the item less 699.
    static std::string patternSprite(int item);

private:
    void paint(int item, engine::Color color);
    void bump(int item);
    void showPattern(int surface, int item);
    void setWallsMultiplier(float m);
    void saveBuild(int item);
    engine::GameObject* toyOf(int item) const;
};

} // namespace paw
