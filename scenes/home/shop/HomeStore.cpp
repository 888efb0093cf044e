/*
 * Builds the store with its pages of cards, and the two coin windows on a canvas above it. The
 * pages come from one table: buildPage turns each row into a hidden page, fills it through card
 * and stores it in the StoreGeneralLogic member that the row names. General cards stand for a kind
 * and sub-kind, item cards for one catalogue id. Every card gets references to the store, the
 * shelf and the coin logic, and hands its presses to its own itemBuyLogic. The shelf and the coin
 * counter must exist first, since both are passed in.
 */
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/shop/HomeShop.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/coins/coinTabletHack.hpp"
#include "game/shop/coins/setCoinsAmountOnstart.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/store/BuyCoinsMoney.hpp"
#include "game/shop/store/EarnOrBuyCoins.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/shop/store/itemBuyLogic.hpp"
#include "game/shop/store/setStoreSpecifics.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <map>
#include <string>
#include <vector>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using S = StoreGeneralLogic;
using Card = itemBuyLogic;

// The three shop canvases are layered by order: store 4, coin windows 5, coin counter 6. The coin
// windows therefore cover the store while the balance stays above both.
constexpr int kStoreOrder = 4;
constexpr int kCoinWindowsOrder = 5;
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Vector2 kPageSize{960, 580};
constexpr Vector2 kCardSize{145, 150};
// slot() centres a row with the factor 2.5, which is (6 - 1) / 2, so a change here needs that
// factor changed too. Six cards of 145 with gaps of 8 take 910 of the page's 960 units.
constexpr int kColumns = 6;
constexpr float kFade = 0.25f;

// What a page holds: general cards (kind and sub-kind each), or one card per catalogue id.
struct StorePage {
    // The store member that receives the finished page; buildPage assigns through it.
    S::ObjectRef S::*page;
    const char* name;
    int kind;
    int sub;
    bool top = false;
    std::vector<std::pair<int, int>> general = {};
    // Both ends are inclusive. The default range 0 to -1 is empty, so a row that lists only
    // general cards gets no item cards.
    int first = 0, last = -1;
    // These two flags are copied to each item card of the page, as isOneTimeItem and
    // dontChangeName.
    bool oneTime = false;
    bool keepName = false;
};

const std::vector<StorePage>& storePages() {
    // Built once, on the first call, and handed out by reference after that. In the row for
    // storeFood_Meats_NOFF, 3 and 1 are kind and sub-kind, and 60, 66 yield seven cards. The {3,
    // 1} card on storeFood_General_NOFF carries the same pair.
    static const std::vector<StorePage> pages{
        {&S::storeGeneral_NOFF,
         "storeGeneral_NOFF",
         100,
         0,
         true,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}},
        {&S::storeFood_General_NOFF, "storeFood_General_NOFF", 3, 0, false, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {&S::storeFood_Meats_NOFF, "storeFood_Meats_NOFF", 3, 1, false, {}, 60, 66},
        {&S::storeFood_Vegetables_NOFF, "storeFood_Vegetables_NOFF", 3, 2, false, {}, 80, 86},
        {&S::storeFood_Candy_NOFF, "storeFood_Candy_NOFF", 3, 3, false, {}, 120, 125},
        {&S::storeFood_Fruit_NOFF, "storeFood_Fruit_NOFF", 3, 4, false, {}, 100, 104},
        {&S::storeDrinks_NOFF, "storeDrinks_NOFF", 2, 0, false, {}, 40, 45},
        {&S::storeMasks_NOFF, "storeMasks_NOFF", 0, 0, false, {}, 1, 6, true},
        {&S::storeBlanket_NOFF, "storeBlanket_NOFF", 1, 0, false, {}, 20, 25, true},
        {&S::storeSponge_NOFF, "storeSponge_NOFF", 4, 0, false, {}, 200, 205},
        {&S::storeToothBrush_NOFF, "storeToothBrush_NOFF", 5, 0, false, {}, 160, 165},
        {&S::storeMagnify_NOFF, "storeMagnify_NOFF", 6, 0, false, {}, 140, 145},
        {&S::storeSprayCan_NOFF, "storeSprayCan_NOFF", 7, 0, false, {}, 180, 185},
        {&S::Store_Garden_General_NOFF,
         "Store_Garden_General_NOFF",
         8,
         0,
         false,
         {{8, 5}, {8, 6}, {8, 7}, {8, 8}}},
        {&S::Store_Garden_Flowers_NOFF, "Store_Garden_Flowers_NOFF", 8, 5, false, {}, 300, 311},
        {&S::Store_Garden_Butterflies_NOFF, "Store_Garden_Butterflies_NOFF", 8, 6, false, {}, 400, 411},
        {&S::Store_Garden_Fert_NOFF, "Store_Garden_Fert_NOFF", 8, 7, false, {}, 500, 503},
        {&S::Store_Garden_Extra_NOFF, "Store_Garden_Extra_NOFF", 8, 8, false, {}, 600, 605, true},
        {&S::Store_Toys_NOFF, "Store_Toys_NOFF", 10, 12, false, {}, 1000, 1011, true},
        {&S::Store_BuildHouse_NOFF, "Store_BuildHouse_NOFF", 9, 0, false, {{9, 9}, {9, 11}}},
        {&S::Store_BuildH_Wall_NOFF, "Store_BuildH_Wall_NOFF", 9, 9, false, {}, 700, 714, true, true},
        {&S::Store_BuildH_Decor_NOFF, "Store_BuildH_Decor_NOFF", 9, 11, false, {}, 900, 911, true, true},
    };
    return pages;
}

// The picture of a card that opens a page: one of the things the page sells.
std::string pagePicture(int kind, int sub) {
    // The key is the kind and sub-kind of a general card. Each pair listed under general in
    // storePages has an entry here, so a new general card needs one as well.
    static const std::map<std::pair<int, int>, const char*> pictures{
        {{0, 0}, "Items/Mask_1"},     {{1, 0}, "Items/Blanket_1"},    {{2, 0}, "Items/Water"},
        {{3, 0}, "Items/Chicken"},    {{3, 1}, "Items/Chicken"},      {{3, 2}, "Items/Carrot"},
        {{3, 3}, "Items/Cake"},       {{3, 4}, "Items/Apple"},        {{4, 0}, "Items/sponges"},
        {{5, 0}, "Items/toothbrush"}, {{6, 0}, "Items/Magnifyglass"}, {{7, 0}, "Items/spraycans"},
        {{8, 0}, "Items/flower1"},    {{8, 5}, "Items/flower1"},      {{8, 6}, "Items/butterfly"},
        {{8, 7}, "Items/fertBas"},    {{8, 8}, "Items/hosey"},        {{9, 0}, "YourRoom/wall1"},
        {{9, 9}, "YourRoom/wall1"},   {{9, 11}, "YourRoom/decor1"},   {{10, 0}, "Items/BallA"}};
    // Uses find because the map is const and cannot insert a missing key; an unknown pair yields
    // an empty string.
    const auto found = pictures.find({kind, sub});
    return found == pictures.end() ? std::string() : found->second;
}

// Returns the button object so that callers can add a pictogram or fetch the caption's Text from
// it.
GameObject& pressButton(World& world, std::string name, std::string caption, Transform& parent, Vector2 size,
                        Vector2 at, Color color, engine::Component& owner, std::function<void()> press) {
    GameObject& b =
        ui::withText(ui::pressable(world, std::move(name), parent, size, at, color), std::move(caption), 22);
    b.addComponent<engine::Button>().onClick().addListener(owner, std::move(press));
    return b;
}

// Turns a running card index into a position, filling rows from left to right and then downwards.
// Index 7 is column 1 of row 1: x is -382.5 + 153 = -229.5 and y is 140 - 158 = -18. The largest
// page has 15 cards, so its third row is centred at y -176.
Vector2 slot(int i) {
    const float x = -2.5f * (kCardSize.x + 8) + static_cast<float>(i % kColumns) * (kCardSize.x + 8);
    // The integer division has to happen before the cast, because it is what gives a whole row
    // number.
    const float y = 140 - static_cast<float>(i / kColumns) * (kCardSize.y + 8);
    return {x, y};
}

// Builds the frame, pictures and labels common to both sorts of card and links them to the card's
// logic. What the card stands for is not set here: buildPage fills in the kind, sub-kind and id on
// the returned logic.
Card& card(World& world, std::string name, Transform& page, int i, bool general, S& store,
           SelectItemsLogic& shelf, coinAnimateGetCoinsLogic& coins) {
    GameObject& c = ui::withPicture(ui::pressable(world, std::move(name), page, kCardSize, slot(i), Color::white()),
                                    general ? "cardGeneral" : "cardItem");
    auto& logic = c.addComponent<Card>();
    logic.storeGeneralS = &store;
    logic.SelectItemsGeneral = &shelf;
    logic.coinAnimateGetCoinsLogicS = &coins;
    logic.isGeneralItem = general;
    Transform& t = c.transform();
    logic.setMainImage = ui::withPanel(ui::box(world, "itemImage", t, {80, 56}, {0, 38}), Color::white())
                             .getComponent<engine::Image>();
    logic.itemTxt = &ui::label(world, "itemTxt", t, {140, 26}, {0, -6}, ui::kInkColor, 17);
    logic.stat1img = ui::withPanel(ui::box(world, "stat1img", t, {22, 22}, {-55, -34}), Color::white())
                         .getComponent<engine::Image>();
    logic.stat1txt = &ui::label(world, "stat1txt", t, {44, 22}, {-22, -34}, ui::kInkColor, 16);
    // The second stat's icon and number share this parent, so a card with a single stat can drop
    // both by hiding one object.
    GameObject& second = ui::box(world, "stats2", t, {70, 22}, {35, -34});
    logic.stats2 = &second;
    logic.stat2img =
        ui::withPanel(ui::box(world, "stat2img", second.transform(), {22, 22}, {-20, 0}), Color::white())
            .getComponent<engine::Image>();
    logic.stat2txt = &ui::label(world, "stat2txt", second.transform(), {44, 22}, {12, 0}, ui::kInkColor, 16);
    // A general card opens a page: it has no stock and no price of its own to show.
    if (!general) {
        logic.textStock = &ui::label(world, "textStock", t, {60, 22}, {-38, -60}, ui::kInkColor, 17);
        logic.textPrice = &ui::label(world, "textPrice", t, {70, 22}, {35, -60}, ui::kInkColor, 17);
    }
    GameObject& owned = ui::withText(
        ui::withPicture(ui::withPanel(ui::box(world, "boughtImg", t, {60, 24}, {40, 62}), Color::white()),
                        "badgeOwned"),
        homeCaption("owned"), 14);
    owned.getComponent<engine::Text>()->setColor(ui::kWhiteColor);
    logic.boughtImg = &owned;
    // logic is a reference to the component, so the captured reference outlives this function's
    // scope. The component is also the listener's owner.
    c.addComponent<engine::Button>().onClick().addListener(logic, [&logic] { logic.onClick(); });
    return logic;
}

// Builds one table row into a page: frame, title, navigation buttons, then cards. Close and back
// go to the page's own setStoreSpecifics, not directly to the store.
void buildPage(World& world, Transform& parent, const StorePage& entry, S& store, SelectItemsLogic& shelf,
               coinAnimateGetCoinsLogic& coins) {
    GameObject& page = ui::framed(world, entry.name, parent, kPageSize, {}, "windowStore");
    auto& specifics = page.addComponent<setStoreSpecifics>();
    specifics.storeGeneralS = &store;
    specifics.isTopStore = entry.top;
    // The top page's kind of 100 is not passed on; it gets 0 instead. The masks page has kind 0 as
    // well, so isTopStore is what tells the two apart.
    specifics.storeSelectName = entry.top ? 0 : entry.kind;
    specifics.storeSelectExtra = entry.sub;
    specifics.setStoreTxt =
        &ui::label(world, "storeTitle", page.transform(), {600, 50}, {0, 250}, ui::kInkColor, 32);
    ui::withPictogramBeside(
        pressButton(world, "closeBtn", homeCaption("Close"), page.transform(), {130, 54}, {400, 250}, ui::kBlueColor,
                specifics, [&specifics] { specifics.onClickClose(); }),
        "btnClose");
    ui::withPictogramBeside(
        pressButton(world, "backBtn", homeCaption("Back"), page.transform(), {130, 54}, {-400, 250}, ui::kBlueColor, specifics,
                [&specifics] { specifics.onClickReturn(); }),
        "btnBack");
    // One index runs through both loops, so item cards would continue after general cards if a row
    // had both.
    int i = 0;
    for (auto [kind, sub] : entry.general) {
        Card& c = card(world, "cardGeneral" + std::to_string(kind) + "_" + std::to_string(sub),
                       page.transform(), i++, true, store, shelf, coins);
        c.selectGeneralItem = kind;
        c.selectSubItem = sub;
        c.dontShowStats = true;
        // Only general cards get their picture here, since they have no catalogue id to go by.
        c.setMainImage->setSprite(pagePicture(kind, sub));
    }
    // For the range 60 to 66 this makes seven cards: six fill the first row and the seventh starts
    // the second.
    for (int id = entry.first; id <= entry.last; ++id) {
        Card& c = card(world, "card" + std::to_string(id), page.transform(), i++, false, store, shelf, coins);
        c.itemGet = id;
        c.selectGeneralItem = entry.kind;
        c.selectSubItem = entry.sub;
        c.isOneTimeItem = entry.oneTime;
        c.dontChangeName = entry.keepName;
        c.itemLevel = ReturnInfo::getItemLevelNumber(id);
        // Tinting is asked for only when the catalogue gives the item a level above 0.
        c.setItemCollor = c.itemLevel > 0;
    }
    page.setActive(false);
    // Member access binds tighter than the pointer-to-member operator, so this reads as
    // store.*(entry.page). The page is registered already hidden, leaving it to the store to show
    // one.
    store.*entry.page = &page;
}

// Makes the frame and title that both coin windows share. The window is returned active;
// buildCoinWindows hides it once its contents are in place.
GameObject& coinWindow(World& world, std::string name, std::string title, Transform& parent) {
    GameObject& w = ui::framed(world, std::move(name), parent, {620, 360}, {}, "windowCoins");
    ui::label(world, "title", w.transform(), {580, 60}, {0, 130}, ui::kInkColor, 32)
        .setText(std::move(title));
    return w;
}

// The balance on the earn-coins window, read again each time the window opens.
void earnBalance(World& world, GameObject& window) {
    GameObject& badge =
        ui::withPanel(ui::box(world, "coinsAmount", window.transform(), {120, 44}, {0, 72}), ui::kGoldColor);
    auto& balance = badge.addComponent<setCoinsAmountOnstart>();
    balance.setCoinsText =
        &ui::label(world, "coinsAmountTxt", badge.transform(), {120, 44}, {}, ui::kInkColor, 24);
    badge.addComponent<coinTabletHack>();
    // The hook is attached to the window, not to the badge, so the window's own activation
    // triggers the refresh. The null check lets onEnable run harmlessly while balance is unset, as
    // it is until the assignment that follows addComponent.
    struct OnEnable : engine::Component {
        engine::Ref<setCoinsAmountOnstart> balance;
        void onEnable() override {
            if (balance) balance->seCoinsText();
        }
    };
    window.addComponent<OnEnable>().balance = &balance;
}

void buildCoinWindows(World& world, MainButtonsLogic& hub) {
    GameObject& canvas = ui::canvas(world, "CanvasBuyCoins", kCoinWindowsOrder);
    GameObject& holder = ui::fill(world, "BuyMoreCoins", canvas.transform());

    GameObject& earn = coinWindow(world, "EarnCoins_NOFF", homeCaption("Earn coins"), holder.transform());
    auto& earnLogic = earn.addComponent<EarnOrBuyCoins>();
    earnLogic.animator = &ui::withFade(earn, kFade, true);
    // These three references are taken from the hub at build time, so the hub must have them
    // filled in before the store is built.
    earnLogic.dogPlayLogicS = hub.dogPlayLogicS;
    earnLogic.cancelMiniGames = hub.cancelGames;
    earnLogic.randomEventsLogicS = hub.randomEventsS;
    // The caption's Text is kept as well as the button, which gives the window's logic a handle to
    // the wording; watchTxt below is set the same way.
    earnLogic.earnTxt =
        ui::withPictogramBeside(pressButton(world, "playGamesBtn", homeCaption("Play"), earn.transform(), {160, 70},
                                            {-190, 0}, ui::kBlueColor, earnLogic,
                                            [&earnLogic] { earnLogic.onEarnCoinsClick(); }),
                                "btnPlay")
            .getComponent<engine::Text>();
    ui::withPictogramBeside(pressButton(world, "craneBtn", homeCaption("Crane"), earn.transform(), {160, 70}, {0, 0},
                                        ui::kBlueColor, earnLogic, [&earnLogic] { earnLogic.onCranePlayClick(); }),
                            "btnCrane");
    earnLogic.watchTxt =
        ui::withPictogramBeside(pressButton(world, "watchAdsBtn", homeCaption("Ads"), earn.transform(), {160, 70},
                                            {190, 0}, ui::kBlueColor, earnLogic,
                                            [&earnLogic] { earnLogic.onWatchAdsClick(); }),
                                "btnAds")
            .getComponent<engine::Text>();
    ui::withPictogramBeside(
        pressButton(world, "closeEarnBtn", homeCaption("Close"), earn.transform(), {160, 60}, {0, -120}, ui::kBlueColor,
                earnLogic, [&earnLogic] { earnLogic.onClose(); }),
        "btnCloseWide");
    earnBalance(world, earn);

    GameObject& buy = coinWindow(world, "BuyCoins_NOFF", homeCaption("Coins for an ad"), holder.transform());
    auto& buyLogic = buy.addComponent<BuyCoinsMoney>();
    buyLogic.animator = &ui::withFade(buy, kFade, true);
    ui::withPictogramBeside(pressButton(world, "watchAdBtn", homeCaption("Watch an ad"), buy.transform(), {220, 70},
                                        {0, 0}, ui::kBlueColor, buyLogic, [&buyLogic] { buyLogic.onWatchAddClick(); }),
                            "btnWatchAd");
    ui::withPictogramBeside(
        pressButton(world, "closeCoinsBtn", homeCaption("Close"), buy.transform(), {160, 60}, {0, -120}, ui::kBlueColor,
                buyLogic, [&buyLogic] { buyLogic.closeBuyMoreCoinsWindow(); }),
        "btnCloseWide");
    // Can only be linked now that both windows exist; it gives the earn window its way to the ad
    // window.
    earnLogic.buyCoinsMoneyS = &buyLogic;
    // Both windows are hidden last, after all their children and components are attached. Opening
    // one is then a real activation, which the balance refresh relies on.
    earn.setActive(false);
    buy.setActive(false);
}
} // namespace

// Ties store and shelf together in both directions, which completes the reference the shelf's shop
// button checks. The hub's switchHousesLogicS is dereferenced without a check and must be set
// before the call.
StoreGeneralLogic& buildHomeStore(World& world, MainButtonsLogic& hub, SelectItemsLogic& shelf,
                                  coinAnimateGetCoinsLogic& coins) {
    GameObject& canvas = ui::canvas(world, "CanvasStore", kStoreOrder);
    GameObject& root = ui::fill(world, "BuyItemsGeneral", canvas.transform());
    auto& store = root.addComponent<StoreGeneralLogic>();
    store.selectItemsLogicS = &shelf;
    shelf.storeGeneralLogicS = &store;
    // A full room change closes the store.
    hub.switchHousesLogicS->storeGeneralLogicS = &store;
    GameObject& dim = ui::withPanel(ui::fill(world, "mask_NOFF", root.transform()), kDim);
    // As a raycast target the full-size dim catches presses that miss the open page. It is created
    // before the pages and so comes ahead of them among the root's children.
    dim.getComponent<engine::Image>()->setRaycastTarget(true);
    dim.setActive(false);
    store.mask_NOFF = &dim;
    // Each pass fills a different store member, so after the loop the store holds a reference to
    // every page in the table.
    for (const StorePage& entry : storePages())
        buildPage(world, root.transform(), entry, store, shelf, coins);

    // The triple menu's shop entry always opens the general page.
    if (hub.ShopBtnT)
        if (auto* entry = hub.ShopBtnT->getComponent<engine::Button>())
            entry->onClick().addListener(store, [&store] { store.openStoreOnTrippleBtn(); });
    // The coin windows depend on the hub alone and hang on their own canvas, so hiding the store's
    // root does not hide them.
    buildCoinWindows(world, hub);
    return store;
}

} // namespace paw::scenes::home
