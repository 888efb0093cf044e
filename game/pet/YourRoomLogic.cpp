/*
 * Runs the player's room: colours for five surfaces, patterns for the walls and carpet, and toys
 * that are switched on and off. Showing the room brings back the saved patterns and colours.
 * Painting previews on the pictures first and is stored by saveColorOfItem or onCloseSaveCollors,
 * whereas a pattern is stored as soon as it is picked. itemID and itemIDbuild hold the two
 * selections separately, but both selectors load colorPass. Colours go through ReturnInfo,
 * patterns straight to the preferences under a key for each surface and breed.
 */
#include "game/pet/YourRoomLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/offers/WatchAnAddLogic.hpp"
#include "game/ads/listeners/AdsNetworkListener.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/ballChoice.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

namespace {
constexpr int kPaintAchievement = 9, kBuildAchievement = 8, kDailyPaint = 7;
constexpr int kBuildPage = 700, kBuildPageItem = 9, kToyKind = 10;
constexpr int kWallSurfaces = 3, kSurfaces = 5;
constexpr std::string_view kPaintPlacement = "get_yourroom_color";
constexpr std::string_view kSheepPlacement = "get_sheepgame_life";

ReturnInfo* hub() {
    return ReturnInfo::Instance();
}

void achievement(int id) {
    if (AchievementsLogic::instance) AchievementsLogic::instance->onCheckAchievement(id);
}

void trigger(engine::Image* picture, std::string_view name) {
    if (!picture) return;
    if (auto* animator = picture->gameObject().getComponent<engine::Animator>()) animator->setTrigger(name);
}

// Counts 1..last round in either direction.
int wrap(int value, int last) {
    if (value > last) return 1;
    if (value < 1) return last;
    return value;
}
} // namespace

// These are used further down without a null test, apart from toysWorld in onDisable. The ads
// listener, the buy window, the pictures and the single toys are not listed; the code tests them
// where it uses them.
void YourRoomLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("switchHouseLogicS", switchHouseLogicS);
    needs.need("coinsAnimateSetText", coinsAnimateSetText);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("dogVideoLogic", dogVideoLogic);
    needs.need("colorPick_NOFF", colorPick_NOFF);
    needs.need("selectItemsLogicS", selectItemsLogicS);
    needs.need("mainBtnsLogicS", mainBtnsLogicS);
    needs.need("toysWorld", toysWorld);
    needs.need("ballChoiceS", ballChoiceS);
}

engine::Color YourRoomLogic::convertFloatsToColor(const std::vector<float>& array) {
    // Fewer than four numbers give white, so a short or empty saved entry leaves the surface
    // untinted.
    if (array.size() < 4) return engine::Color::white();
    return {array[0], array[1], array[2], array[3]};
}

std::vector<float> YourRoomLogic::colorToFloat(engine::Color passColor) {
    return {passColor.r, passColor.g, passColor.b, passColor.a};
}

std::string YourRoomLogic::patternSprite(int item) {
    // Item 700 gives "YourRoom/wall1"; resetPattern, 768, gives "YourRoom/wall69", which is
    // plainWall.
    return "YourRoom/wall" + std::to_string(item - 699);
}

engine::Image* YourRoomLogic::paintSurface(int item) const {
    switch (item) {
    case 1:
        return Wallpaper1.get();
    case 2:
        return Wallpaper2.get();
    case 3:
        return Wallpaper3.get();
    case 4:
        return carpet.get();
    case 5:
        return lining1.get();
    default:
        return nullptr;
    }
}

// Narrower than paintSurface: with maxItemsBuild at 4, item 5 gives null here, so the linings can
// be painted but take no pattern.
engine::Image* YourRoomLogic::buildSurface(int item) const {
    return item >= 1 && item <= maxItemsBuild ? paintSurface(item) : nullptr;
}

void YourRoomLogic::onEnable() {
    toysWorld->setActive(true);
    setWallCarpet();
    setAllColors();
    ballChoiceS->enableBallToyDefault();
}

void YourRoomLogic::onDisable() {
    // The scene's teardown may have taken the toys first.
    if (toysWorld) toysWorld->setActive(false);
}

// ---- painting ----

void YourRoomLogic::paint(int item, engine::Color color) {
    // Item 5 stands for all three linings, which are coloured together; paintSurface would give
    // only the first.
    if (item == kSurfaces) {
        for (engine::Image* lining : {lining1.get(), lining2.get(), lining3.get()})
            if (lining) lining->setColor(color);
        return;
    }
    if (engine::Image* surface = paintSurface(item)) surface->setColor(color);
}

void YourRoomLogic::bump(int item) {
    if (item == kSurfaces) {
        for (engine::Image* lining : {lining1.get(), lining2.get(), lining3.get()})
            trigger(lining, "bump");
        return;
    }
    trigger(paintSurface(item), "bump");
}

void YourRoomLogic::onColorBtnClick() {
    mainBtnsLogicS->onActionButtonClickHouses();
    auto& prefs = device::preferences();
    // The first use of the paint is free. The stored flag then becomes 1, and from the next click
    // on the buy window opens instead.
    if (prefs.getInt(firstColor) == 0) {
        onColorBoughtDo();
        prefs.setInt(firstColor, 1);
        prefs.save();
        return;
    }
    if (!colorBuyWindow) return;
    colorBuyWindow->setActive(true);
    if (auto* offer = colorBuyWindow->getComponent<WatchAnAddLogic>()) offer->onWatchAddColorSet();
}

void YourRoomLogic::onColorBoughtDo() {
    colorPick_NOFF->setActive(true);
    // Locks the house switcher while the colour picker is open; onCloseSaveCollors unlocks it.
    switchHouseLogicS->setClickableSwitcher(false);
}

void YourRoomLogic::onBuyPaintWithCoins() {
    ReturnInfo* info = hub();
    if (!info) return;
    const int price = info->rewardCoinsAmountGet(paintPriceReward, 0);
    // Having exactly the price is enough. With too few coins nothing is taken and the paint window
    // stays open behind the offer of more coins.
    if (info->getCoinNumber() < price) {
        info->showBuyMoreCoinsMain();
        return;
    }
    if (colorBuyWindow) colorBuyWindow->setActive(false);
    info->coinHandler("-", price);
    coinsAnimateSetText->updateCoinAmount();
    onColorBoughtDo();
    coinsAnimateSetText->setCoinsTextSimple();
}

void YourRoomLogic::onWatchAdd() {
    if (!ReturnInfo::checkForInternet()) {
        if (hub()) hub()->noInternetShow();
        return;
    }
    // The listener is switched on before the ad is asked for, so that it is already in place when
    // the ad reports back.
    if (adsListener) adsListener->setEnabled(true);
    if (AdsNetwork::instance)
        AdsNetwork::instance->showRewardedVideoAd(paintAdReward, std::string(kPaintPlacement));
    dogVideoLogic->pauseVideoPlayForAdds();
}

// Ends like the coin purchase, without taking coins.
void YourRoomLogic::onWatchAddRewardPaint() {
    if (colorBuyWindow) colorBuyWindow->setActive(false);
    onColorBoughtDo();
}

void YourRoomLogic::onWatchAddSleepSheep() {
    if (!ReturnInfo::checkForInternet()) {
        if (hub()) hub()->noInternetShow();
        return;
    }
    if (AdsNetwork::instance)
        AdsNetwork::instance->showRewardedVideoAd(sheepLifeAdReward, std::string(kSheepPlacement));
}

// Only a preview: the colour is shown and kept in colorPass, but not saved.
void YourRoomLogic::sendColorChanged(engine::Color color) {
    colorPass = color;
    paint(itemID, color);
}

void YourRoomLogic::RightClickSelectorItem() {
    itemID = wrap(itemID + 1, maxItems);
    bumpSelection(itemID);
}

void YourRoomLogic::LeftClickSelectorItem() {
    itemID = wrap(itemID - 1, maxItems);
    bumpSelection(itemID);
}

void YourRoomLogic::bumpSelection(int item) {
    // Loads the new surface's saved colour, so that saveColorOfItem right after a change of
    // selection does not write the previous surface's colour to this one.
    if (hub()) colorPass = convertFloatsToColor(hub()->getItemColorYourRoom(item));
    bump(item);
}

void YourRoomLogic::saveColorOfItem() {
    if (hub()) hub()->saveItemColorYourRoom(colorToFloat(colorPass), itemID);
    achievement(kPaintAchievement);
}

void YourRoomLogic::onCloseSaveCollors() {
    saySomethingOnRoomDesign();
    if (ReturnInfo* info = hub()) {
        // Reads the colours off the pictures rather than colorPass, so every previewed surface is
        // saved, not just the selected one. For item 5 the first lining speaks for all three,
        // since paint gives them the same colour. A missing picture is skipped and keeps its saved
        // colour.
        for (int item = 1; item <= kSurfaces; ++item)
            if (engine::Image* surface = paintSurface(item))
                info->saveItemColorYourRoom(colorToFloat(surface->color()), item);
        info->dailyBonusSetDone(kDailyPaint);
    }
    switchHouseLogicS->setClickableSwitcher(true);
}

void YourRoomLogic::setAllColors() {
    ReturnInfo* info = hub();
    if (!info) return;
    for (int item = 1; item <= kSurfaces; ++item)
        paint(item, convertFloatsToColor(info->getItemColorYourRoom(item)));
}

// ---- patterns ----

void YourRoomLogic::onBuildBtnClick() {
    mainBtnsLogicS->onActionButtonClickHouses();
    selectItemsLogicS->setShowSelectItemCorrect(kBuildPageItem, kBuildPage);
    selectItemsLogicS->buildSelectorSetShowIn();
}

void YourRoomLogic::onRightBuildSelect() {
    itemIDbuild = wrap(itemIDbuild + 1, maxItemsBuild);
    bumpSelectionBuild(itemIDbuild);
}

void YourRoomLogic::onLeftBuildSelect() {
    itemIDbuild = wrap(itemIDbuild - 1, maxItemsBuild);
    bumpSelectionBuild(itemIDbuild);
}

void YourRoomLogic::bumpSelectionBuild(int item) {
    if (hub()) colorPass = convertFloatsToColor(hub()->getItemColorYourRoom(item));
    trigger(buildSurface(item), "bump");
}

// An ID outside 1 to maxItemsBuild reads the last surface's entry. 0 means nothing was ever saved.
// The key has to be built as in saveBuild, or saved patterns would not be found again.
int YourRoomLogic::returnSavedInt(int ID) const {
    const int surface = ID >= 1 && ID <= maxItemsBuild ? ID : maxItemsBuild;
    return device::preferences().getInt(
        keys::forBreed(std::string(savedBuildHouse) + std::to_string(surface), ReturnInfo::getBreed), 0);
}

void YourRoomLogic::showPattern(int surface, int item) {
    engine::Image* picture = buildSurface(surface);
    if (!picture) return;
    spriteSet = patternSprite(item);
    picture->setSprite(spriteSet);
    // Walls show a pattern at 1.5 and the plain wall at 1; the carpet's multiplier is left alone.
    // Item 768 on a wall therefore gets 1, item 705 gets 1.5.
    if (surface <= kWallSurfaces)
        picture->setPixelsPerUnitMultiplier(spriteSet == plainWall ? 1 : wallPattern);
}

// Picking the pattern already in place takes it off. With 705 saved, picking 705 brings back the
// plain picture and stores 768; picking 705 once more no longer matches and puts "YourRoom/wall6"
// up again. The saved value has to be read before saveBuild overwrites it.
void YourRoomLogic::onItemSelectorBuildHouse(int item) {
    if (item == returnSavedInt(itemIDbuild)) {
        onItemSelectorBuildHouseResetIt();
        saveBuild(resetPattern);
    } else {
        showPattern(itemIDbuild, item);
        saySomethingOnRoomDesign();
        saveBuild(item);
    }
    achievement(kBuildAchievement);
}

void YourRoomLogic::saveBuild(int item) {
    auto& prefs = device::preferences();
    prefs.setInt(
        keys::forBreed(std::string(savedBuildHouse) + std::to_string(itemIDbuild), ReturnInfo::getBreed),
        item);
    prefs.save();
}

void YourRoomLogic::setWallsMultiplier(float m) {
    for (engine::Image* wall : {Wallpaper1.get(), Wallpaper2.get(), Wallpaper3.get()})
        if (wall) wall->setPixelsPerUnitMultiplier(m);
}

// Changes only what is shown; storing resetPattern is left to the caller.
void YourRoomLogic::onItemSelectorBuildHouseResetIt() {
    if (engine::Image* picture = buildSurface(itemIDbuild)) {
        const bool wall = itemIDbuild <= kWallSurfaces;
        picture->setSprite(std::string(wall ? plainWall : plainCarpet));
        if (wall) picture->setPixelsPerUnitMultiplier(1);
    }
    saySomethingOnRoomDesign();
    setWallsMultiplier(1);
}

void YourRoomLogic::setWallCarpet() {
    // A surface with nothing saved keeps the picture it has.
    for (int surface = 1; surface <= maxItemsBuild; ++surface)
        if (const int saved = returnSavedInt(surface); saved != 0) showPattern(surface, saved);
}

// ---- toys ----

void YourRoomLogic::onToyBtnClick() {
    if (hub())
        selectItemsLogicS->setShowSelectItemCorrect(hub()->getlastItemSelected(kToyKind), kToyKind);
}

// Looks the toy up by its distance from firstToy: 1000 is the first slot and 1011 the last. The
// null in the fourth slot belongs to 1003, the balls, and must stay so that the toys after it keep
// their numbers; 1004 is toy_5box. Any other number, or a toy not set in the scene, gives null.
engine::GameObject* YourRoomLogic::toyOf(int item) const {
    const engine::Ref<engine::GameObject>* toys[] = {&toy_1mill,   &toy_2bubbles, &toy_3mouthy, nullptr,
                                                     &toy_5box,    &toy_6horse,   &toy_7spring, &toy_8kite,
                                                     &toy_9baloon, &toy_10bale,   &toy_11ufo,   &toy_12canon};
    const int index = item - firstToy;
    if (index < 0 || index >= static_cast<int>(std::size(toys)) || !toys[index]) return nullptr;
    return toys[index]->get();
}

// The balls are handed to ballChoice before the lookup, as toyOf has no object for them. Any other
// toy is flipped: picking it once shows it, picking it again hides it.
void YourRoomLogic::onItemSelectorActivateToy(int itemName) {
    if (itemName == ballToys) {
        ballChoiceS->enableBallToy();
        return;
    }
    if (engine::GameObject* toy = toyOf(itemName)) toy->setActive(!toy->activeSelf());
}

void YourRoomLogic::saySomethingOnRoomDesign() {
    dogReactsToTalk->sayRoomChangeSayDesign();
}

} // namespace paw
