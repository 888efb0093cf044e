/*
 * Builds the gift and prank windows and the lawn where gifts land, and wires them into
 * SocialAspectLogic. Windows that exist once are built straight away and handed over as objects,
 * while list rows, emoji, buy windows and landed gifts are handed over as functions that build a
 * copy under the parent given at the call. Clicks go back to the hub or to the component on the
 * copy itself. A prank on the lawn has two halves: a box that holds its place in the row, and a
 * body in the play area that a lawn picture follows. Some parts are found by child position, so
 * build order matters.
 */
#include "scenes/home/social/HomeSocialGifts.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/ToyParts.hpp"
#include "scenes/home/care/HomeAccidents.hpp"
#include "scenes/home/pet/PetPlace.hpp"
#include "scenes/home/social/HomeSocialWindows.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "game/care/accidents/poopPickUp.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/gifts/emojiKeyboardSocial.hpp"
#include "game/cloud/gifts/giftBoxFriends.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/cloud/gifts/giftTemplate.hpp"
#include "game/cloud/gifts/naughtyItemSpot.hpp"
#include "game/cloud/gifts/onItemSelectSendInfo.hpp"
#include "game/cloud/gifts/pickUpNaughtyItem.hpp"
#include "game/cloud/social/onClickPassAction.hpp"
#include "game/shop/store/itemBuyTemplate.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/vehicle/course/chickLogic.hpp"

#include <string>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using engine::World;

// kBuySize serves both the buy window and the emoji frame. The buy window's X is placed from it,
// half the size less 50 on each axis, which comes to {362.5, 217.5}; a new size moves the X along
// with the corner.
constexpr Vector2 kListSize{960, 580}, kWindowSize{640, 380}, kBuySize{825, 535};
constexpr Vector2 kRowSize{700, 80}, kPicture{110, 110}, kWideButton{300, 70}, kCloseSize{70, 70};
// On the lawn above the social row, from right of where the bin shows when a prank is picked up
// to the room's buttons: a long row grows towards the pet, and on in a second line above.
constexpr Vector2 kDropSize{845, 220}, kDropAt{57, -11};
constexpr Vector2 kAllGiftsSize{200, 80}, kAllGiftsAt{20, 120};
// Between the pet video (-10) and the bin's picture (-8).
constexpr int kLawnOrder = -9;
constexpr float kAllGiftsFade = 0.3f;
// kEmoji is the large size; half of it, 24, is used for a message being written and for the buy
// window's row of items.
constexpr float kEmoji = 48, kKey = 56;
// A poo and a chick on the lawn, and their bodies in the units the main camera shows.
constexpr float kPoo = 55, kPooUnits = kPoo / kCanvasPerPetWorld;
// At a scale of 35 the chick's 2.2 units come to 77, a little more than a gift box's 70. The Units
// value is the same length divided by kCanvasPerPetWorld, so picture and body change together when
// the first number changes.
constexpr float kChick = 2.2f, kChickUnits = kChick / kCanvasPerPetWorld;

// The caption a component fills, found while its window is still hidden.
engine::Text* captionOf(engine::Button& button) {
    // Looks at direct children alone and takes the first one with a Text; a caption nested deeper
    // is not found. The callers store the result without checking it, so a button without such a
    // child leaves their text field null.
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().getComponent<engine::Text>()) return text;
    return nullptr;
}

// A copy made on the hub draws over the pet and over the social window it opened from.
void ownLayer(GameObject& root, int order = kSocialOrder + 1) {
    // The order picks the layer and the override makes it count apart from the parent canvas. With
    // the default order the copy stands one above kSocialOrder, the order CanvasSocial is given;
    // the lawn passes its own lower number instead.
    auto& layer = root.addComponent<engine::Canvas>();
    layer.setSortingOrder(order);
    layer.setOverrideSorting(true);
}

// Without a caption the title waits for the text its window gives it.
engine::Text& title(World& world, Transform& in, Vector2 size, Vector2 at, std::string text) {
    // An empty text skips the caption lookup and is kept empty. Either way the text starts at size
    // 32 and may shrink to 16, so a long translation still has room.
    if (!text.empty()) text = homeCaption(text);
    return ui::shrinkToFit(*ui::withText(ui::box(world, "title", in, size, at), text, 32)
                                .getComponent<engine::Text>(),
                           16);
}

// A list that scrolls, its rows stacked from the top at the size their scale draws them; the
// column takes their length, and rows past the view's edges are out of sight and reach.
GameObject& scrollingRows(World& world, std::string name, Transform& in, Vector2 size, Vector2 at) {
    // The name is copied for the view here and moved into the rows below, so these two lines can't
    // change places. The view keeps the fixed size and does the scrolling; the rows object inside
    // it is what callers get back and put their entries under.
    GameObject& view = ui::box(world, name + "View", in, size, at);
    GameObject& rows = ui::box(world, std::move(name), view.transform(), size, {});
    engine::RectTransform& column = *rows.rectTransform();
    // Anchors and pivot at the top centre make the column grow downwards as rows are added. The
    // position is set to zero after them because it is measured from the anchor, so the first row
    // starts at the view's upper edge.
    column.setAnchors({0.5f, 1}, {0.5f, 1});
    column.setPivot({0.5f, 1});
    column.setAnchoredPosition({0, 0});
    auto& layout = rows.addComponent<engine::VerticalLayoutGroup>();
    layout.setSpacing(6);
    layout.setChildAlignment(engine::TextAnchor::UpperCenter);
    // Example for the gift choice at full scale: five rows of 80 with gaps of 6 make 424, which
    // fits the view's 440. A sixth makes 510, and the last 70 are reached by scrolling.
    layout.setFitsChildren(true);
    layout.setUsesChildScale(true);
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setContent(&column);
    scroll.setHorizontal(false);
    scroll.setClipsContent(true);
    return rows;
}

// Everything is placed from the row's size, so one builder serves the send window and the received
// list. At {520, 100} the picture is 90 square centred at -210, the name gets 260 in the middle
// and the quantity 120 centred at 190. At {400, 60} the name is left with 140, which is why it may
// shrink to 12.
GameObject& row(World& world, Transform& in, std::string name, Vector2 size, int textSize) {
    GameObject& holder = ui::withPanel(ui::box(world, std::move(name), in, size), ui::kCreamColor);
    auto& info = holder.addComponent<giftInfoLogic>();
    info.itemImage = ui::withPicture(ui::box(world, "itemImage", holder.transform(), {size.y - 10, size.y - 10},
                                             {-size.x / 2 + size.y / 2, 0}),
                                     "giftFriend")
                         .getComponent<engine::Image>();
    info.playerNameText = &ui::shrinkToFit(
        ui::label(world, "playerNameText", holder.transform(), {size.x - 260, size.y}, {0, 0}, ui::kInkColor,
                  textSize),
        12);
    info.quantityText = &ui::label(world, "quantityText", holder.transform(), {120, size.y},
                                   {size.x / 2 - 70, 0}, ui::kInkColor, textSize);
    return holder;
}

// The whole row is a button, and its giftTemplate sits on the same object, so a press anywhere on
// the row reaches the component that holds its data. The position is left at zero because the
// column's layout places the row.
GameObject& choiceEntry(World& world, Transform* parent) {
    engine::Button& entry = ui::button(world, "giftChoiceTemplate", *parent, kRowSize, {}, ui::kCreamColor, "");
    Transform& in = entry.gameObject().transform();
    auto& choice = entry.gameObject().addComponent<giftTemplate>();
    choice.imageGift = ui::withPicture(ui::box(world, "imageGift", in, {70, 70}, {-300, 0}), "giftFriend")
                           .getComponent<engine::Image>();
    choice.stockTxt = &ui::label(world, "stockTxt", in, {140, 60}, {220, 0}, ui::kInkColor, 28);
    choice.levelTxt = &ui::label(world, "levelTxt", in, {140, 60}, {40, 0}, ui::kBrownColor, 24);
    Ref<giftTemplate> ref = &choice;
    // The listener holds a Ref and tests it, so a click that comes after the row is gone does
    // nothing.
    entry.onClick().addListener(choice, [ref] {
        if (ref) ref->OnPointerClick();
    });
    return entry.gameObject();
}

// The size is the caller's: 24 for a message being written or the buy window's items, 44 on a key
// and 48 in the reader.
GameObject& emojiView(World& world, Transform* parent, float size) {
    return ui::withPicture(ui::box(world, "EmojiFabView", *parent, {size, size}), "Emoji/A");
}

// Centred alignment keeps a short line in the middle however many pictures are added to it. It
// holds messages, the keyboard's keys and the buy window's repeated item.
GameObject& emojiLine(World& world, std::string name, Transform& in, Vector2 size, Vector2 at) {
    GameObject& line = ui::box(world, std::move(name), in, size, at);
    auto& layout = line.addComponent<engine::HorizontalLayoutGroup>();
    layout.setSpacing(2);
    layout.setChildAlignment(engine::TextAnchor::MiddleCenter);
    return line;
}

// The keyboard, or without keys the reader of a received message.
GameObject& emojiWindow(World& world, Transform* parent, bool keyboard) {
    // Both forms share the root, the frame and the component; the flag decides the name, the sizes
    // and whether the keys and the delete button exist. Each call makes a new copy with its own
    // layer.
    GameObject& root = ui::box(world, keyboard ? "EmojiKeyboard_NOFF" : "EmojiMessage_NOFF", *parent, {1280, 720});
    ownLayer(root);
    // The frame has to be built before fromHolder, as that makes fromHolder the second child.
    // Anything added to the root belongs after these two.
    GameObject& frame = ui::framed(world, "emojiFrame", root.transform(), kBuySize, {}, "windowHub");
    Transform& in = frame.transform();
    // The reader's second child names the sender.
    GameObject& from = ui::box(world, "fromHolder", root.transform(), {600, 60}, {0, 200});
    ui::shrinkToFit(ui::label(world, "fromTxt", from.transform(), {600, 60}, {}, ui::kInkColor, 30), 14);
    auto& logic = root.addComponent<emojiKeyboardSocial>();
    logic.isKeyboard = keyboard;
    // A written message holds up to 32 small emoji in one line; a read one shows them large.
    logic.MessageHolder = &emojiLine(world, "MessageHolder", in, {780, 80}, {0, keyboard ? 90.f : 0.f});
    const float view = keyboard ? kEmoji * 0.5f : kEmoji;
    // The size is captured by value because this function is called later, long after the local
    // variable has gone.
    logic.EmojiFabView = [view](World& w, Transform* p) -> GameObject& { return emojiView(w, p, view); };
    Ref<emojiKeyboardSocial> ref = &logic;
    if (keyboard) {
        // The holder of the keys and the key builder are set for the keyboard alone; in the reader
        // both fields stay as the component made them.
        logic.KeyboardItemsHolder = &emojiLine(world, "KeyboardItemsHolder", in, {820, 70}, {0, -30});
        logic.EmojiFabKeyStroke = [](World& w, Transform* p) -> GameObject& {
            engine::Button& key = ui::button(w, "EmojiFabKeyStroke", *p, {kKey, kKey}, {}, ui::kCreamColor, "");
            emojiView(w, &key.gameObject().transform(), kKey - 12);
            // Child 0 is the caption the button made for itself, even from an empty text, and the
            // emoji was added after it as child 1. Switching off child 0 leaves the picture alone
            // on the key; switching off another index would hide the emoji instead.
            key.gameObject().child(0).setActive(false);
            return key.gameObject();
        };
        ui::button(world, "deleteBtn", in, {200, 70}, {-150, -170}, ui::kRedColor, homeCaption("Delete"))
            .onClick()
            .addListener(logic, [ref] {
                if (ref) ref->onDeleteStroke();
            });
    }
    // With the keyboard, OK stands at 150 opposite Delete at -150; the reader has no Delete, so OK
    // moves to the middle.
    ui::button(world, "okBtn", in, {200, 70}, {keyboard ? 150.f : 0.f, -170}, ui::kGreenColor, homeCaption("OK"))
        .onClick()
        .addListener(logic, [ref] {
            if (ref) ref->onOkClick();
        });
    return root;
}

// A prank's picture on the lawn following its body where the bin is, `size` units square; a
// press goes through it to the body.
GameObject& lawnPicture(World& world, Transform& lawn, GameObject& of, float size, std::string sprite) {
    // The picture is given the lawn as its place and `of` as the object to follow, so it draws in
    // the lawn's layer while its position comes from the play area. The size is in the body's
    // units, not the canvas's.
    GameObject& look = spritePicture(ToyKit{world, lawn}, of, {size, size}, std::move(sprite));
    look.getComponent<engine::Image>()->setRaycastTarget(false);
    return look;
}

// Made anew for each purchase and destroyed by its X, unlike the one-off windows that are only
// hidden. The component sits on the root, so destroying the root takes the picture, prices and
// listeners with it.
GameObject& buyWindow(World& world, Transform* parent) {
    GameObject& root = ui::box(world, "itemBuyTemplate", *parent, {1280, 720});
    ownLayer(root);
    auto& buy = root.addComponent<itemBuyTemplate>();
    // This box of one unit holds the first child's place so that the frame comes second. Removing
    // it would shift the frame to index 0.
    ui::box(world, "dim", root.transform(), {1, 1});
    // Its second child is the frame the ad option widens.
    GameObject& frame = ui::framed(world, "buyFrame", root.transform(), kBuySize, {}, "windowHub");
    Transform& in = frame.transform();
    buy.mainTitleTxt = &title(world, in, {600, 60}, {0, 210}, "");
    buy.itemImg = ui::withPicture(ui::box(world, "itemImg", in, {150, 150}, {0, 70}), "Items/poopa")
                      .getComponent<engine::Image>();
    // The row of items has the same centre as the single picture above, so the two overlap
    // whenever both are shown.
    GameObject& holder = emojiLine(world, "MultipleItemsHolder", in, {780, 60}, {0, 70});
    buy.MultipleItemsHolder = &holder;
    buy.emojiFab = [](World& w, Transform* p) -> GameObject& { return emojiView(w, p, kEmoji * 0.5f); };
    GameObject& swatches = ui::box(world, "CollorGradeBacking_NOFF", in, {420, 70}, {0, -40});
    buy.CollorGradeBacking_NOFF = &swatches;
    Ref<itemBuyTemplate> ref = &buy;
    // Swatches stand 85 apart from -170 to 170. With a width of 64 that leaves gaps of 21, and the
    // outer edges at 202 stay inside the backing's 210.
    for (int c = 0; c < 5; ++c) {
        engine::Button& swatch = ui::iconButton(world, "color" + std::to_string(c + 1), swatches.transform(),
                                                {64, 64}, {-170.f + 85.f * static_cast<float>(c), 0}, "colorSwatch");
        buy.colors[static_cast<size_t>(c)] = swatch.gameObject().getComponent<engine::Image>();
        // The array counts from 0 but colours are numbered from 1. The third swatch has c = 2: it
        // is named color3, fills colors[2], stands at x = 0 and reports 3. c is captured by value,
        // so each listener keeps its own number.
        swatch.onClick().addListener(buy, [ref, c] {
            if (ref) ref->onColorSelected(c + 1);
        });
    }
    engine::Button& coins = ui::pictogramButton(world, "buyWcoinsBtn", in, kWideButton, {-200, -170},
                                                ui::kGreenColor, "0", "Items/coin2");
    // The logic gets the button's object and the caption inside it separately, so the price can be
    // written without searching the button again.
    buy.buyWcoinsBtn = &coins.gameObject();
    buy.itemPriceTxt_Btn = captionOf(coins);
    coins.onClick().addListener(buy, [ref] {
        if (ref) ref->onBuyWcoinsBtnClick();
    });
    engine::Button& ad = ui::button(world, "watchAdBtn", in, kWideButton, {200, -170}, ui::kBlueColor,
                                    homeCaption("Ads"));
    buy.watchAdBtn = &ad.gameObject();
    ad.onClick().addListener(buy, [ref] {
        if (ref) ref->onWatchAdBtnClick();
    });
    Ref<GameObject> self = &root;
    ui::iconButton(world, "CloseBtn", in, kCloseSize, {kBuySize.x / 2 - 50, kBuySize.y / 2 - 50}, "btnX")
        .onClick()
        .addListener(buy, [self, &world] {
            // The test keeps a second click from destroying a window that is already gone. The
            // world is held by reference and so has to outlive the window.
            if (self) world.destroy(*self);
        });
    return root;
}
} // namespace

// Builds the windows of one path: choose a gift, buy it if needed, confirm the sending, and on the
// other side see what arrived. Each is stored in the hub under its own field, and the hub fills
// the texts, pictures and lists left open here.
void giftWindows(World& world, Transform& canvas, SocialAspectLogic& social) {
    Ref<SocialAspectLogic> hub = &social;
    GameObject& choose = window(world, "sendGiftWindow_NOFF", canvas, kListSize, "windowStore");
    title(world, choose.transform(), {760, 60}, {0, 245}, "Send gift");
    closeButton(world, choose, kListSize);
    // The hub is given the inner column, not the view around it, and the builder for the entries
    // that go there. Entries put under the view instead would neither stack nor scroll.
    social.parentGiftChoice = &scrollingRows(world, "parentGiftChoice", choose.transform(), {860, 440}, {0, -30});
    social.giftChoiceTemplate = choiceEntry;
    social.sendGiftWindow_NOFF = &choose;

    GameObject& buy = window(world, "windowBuyGiftForFriend", canvas, kWindowSize, "windowHub");
    Transform& b = buy.transform();
    title(world, b, {520, 60}, {0, 130}, "Buy item?");
    social.giftBuyImage =
        ui::withPicture(ui::box(world, "giftBuyImage", b, kPicture, {0, 20}), "giftFriend").getComponent<engine::Image>();
    engine::Button& pay =
        ui::pictogramButton(world, "buyGiftBtn", b, kWideButton, {0, -120}, ui::kGreenColor, "0", "Items/coin2");
    social.coinsTextBuy = captionOf(pay);
    pay.onClick().addListener(social, [hub] { hub->buyGiftForFriendOnClickBuy(); });
    closeButton(world, buy, kWindowSize);
    social.windowBuyGiftForFriend = &buy;

    GameObject& confirm = window(world, "confirmSendGift_NOFF", canvas, kWindowSize, "windowHub");
    Transform& c = confirm.transform();
    title(world, c, {520, 60}, {0, 130}, "Send gift");
    social.confirmGiftLogic = row(world, c, "confirmGiftLogic", {520, 100}, 28).getComponent<giftInfoLogic>();
    // row() takes no position because its other use is inside a list that places its rows. This
    // one stands alone, so it is moved here, 20 above the middle.
    social.confirmGiftLogic->gameObject().transform().setLocalPosition({0, 20, 0});
    engine::Button& send = ui::button(world, "confirmSendBtn", c, kWideButton, {0, -120}, ui::kGreenColor,
                                      homeCaption("Send"));
    send.onClick().addListener(social, [hub] { hub->onSendGiftToFriendConfirm(""); });
    // The send button carries two listeners: the confirmation was added first, then the one that
    // hides the window.
    hideOnClick(send, confirm);
    closeButton(world, confirm, kWindowSize);
    social.confirmSendGift_NOFF = &confirm;

    GameObject& got = window(world, "youHaveNewGift_NOFF", canvas, kListSize, "windowStore");
    social.youRecievedAnewGiftTxt = &title(world, got.transform(), {760, 60}, {0, 245}, "A gift from a friend!");
    social.newGiftInfoParent = &scrollingRows(world, "newGiftInfoParent", got.transform(), {860, 360}, {0, 0});
    // Each arrived gift becomes a row of 60. Five with their gaps make 324 and fit the view's 360;
    // a sixth makes 390 and the list scrolls.
    social.newGiftInfo = [](World& w, Transform* parent) -> GameObject& {
        return row(w, *parent, "newGiftInfo", {400, 60}, 24);
    };
    hideOnClick(ui::button(world, "okBtn", got.transform(), kWideButton, {0, -230}, ui::kGreenColor, homeCaption("OK")),
           got);
    social.youHaveNewGift_NOFF = &got;
}

// The prank choice is built here once. The buy window, the keyboard and the reader are handed over
// as builders, so nothing of them exists until the hub calls for a copy.
void prankWindows(World& world, Transform& canvas, SocialAspectLogic& social) {
    Ref<SocialAspectLogic> hub = &social;
    GameObject& pranks = window(world, "WindowNaughtySend_NOFF", canvas, kListSize, "windowStore");
    Transform& in = pranks.transform();
    title(world, in, {760, 60}, {0, 245}, "Naughty gift");
    closeButton(world, pranks, kListSize);
    // The number is used twice, in the button's name and as the item the click sends, so picture
    // and number must be changed together. Buttons 180 wide at steps of 200 leave gaps of 20.
    const struct {
        int item;
        const char* picture;
        Vector2 at;
    } items[] = {{9900, "Items/Chick", {-300, 80}}, {9901, "Items/Chick", {-100, 80}},
                 {9995, "Items/poopa", {100, 80}},  {9996, "Items/poopa", {300, 80}}};
    for (const auto& item : items) {
        // The button makes its own caption first, even when empty, so the picture is the second
        // child and nameHolder the third. A part added between them would put the name at the
        // wrong index.
        engine::Button& pick = ui::button(world, "naughtyItem" + std::to_string(item.item), in, {180, 200}, item.at,
                                          ui::kCreamColor, "");
        Transform& p = pick.gameObject().transform();
        ui::withPicture(ui::box(world, "itemPicture", p, {110, 110}, {0, 25}), item.picture);
        // The name goes on the third child's first child.
        GameObject& name = ui::box(world, "nameHolder", p, {170, 50}, {0, -70});
        ui::shrinkToFit(ui::label(world, "itemNameText", name.transform(), {170, 50}, {}, ui::kInkColor, 24), 12);
        // The item number travels on the component rather than in the listener, so the same
        // handler serves every button in the table.
        auto& info = pick.gameObject().addComponent<onItemSelectSendInfo>();
        info.socialItemSet = item.item;
        info.socialAspectLogic = &social;
        Ref<onItemSelectSendInfo> ref = &info;
        pick.onClick().addListener(info, [ref] {
            if (ref) ref->onClickItemSend();
        });
    }
    ui::pictogramButton(world, "messageBtn", in, {340, 80}, {-190, -150}, ui::kGreenColor, homeCaption("Message"),
                        "Items/catyMessage")
        .onClick()
        .addListener(social, [hub] { hub->onClickNaughtyItemSelectMessage(); });
    ui::pictogramButton(world, "hiddenMessageBtn", in, {340, 80}, {190, -150}, ui::kBlueColor,
                        homeCaption("Hidden message"), "Items/catyMessage")
        .onClick()
        .addListener(social, [hub] { hub->onClickNaughtyItemSelectAnonymousMessage(); });
    social.WindowNaughtySend_NOFF = &pranks;
    social.itemBuyTemplateFab = buyWindow;
    social.EmojiKeyboard_NOFF = [](World& w, Transform* p) -> GameObject& { return emojiWindow(w, p, true); };
    social.EmojiMessage_NOFF = [](World& w, Transform* p) -> GameObject& { return emojiWindow(w, p, false); };
}

// Sets up the row where things land and the builders for each thing that can land there. The lawn
// holds the layer, the drop point inside it holds the row, and the prank builders rely on exactly
// this nesting to find the lawn again.
void giftDrops(World& world, Transform& outdoors, SocialAspectLogic& social) {
    // What friends left lies in front of the pet and behind the bin; the lawn's pictures of pranks
    // are the drop point's siblings, so its row does not move them.
    GameObject& lawn = ui::fill(world, "GiftsLawn", outdoors);
    // The order must be passed here: the default would lift the lawn above the social windows.
    ownLayer(lawn, kLawnOrder);
    GameObject& drop = ui::box(world, "GiftsDropPosition", lawn.transform(), kDropSize, kDropAt);
    auto& layout = drop.addComponent<engine::HorizontalLayoutGroup>();
    layout.setSpacing(16);
    layout.setChildAlignment(engine::TextAnchor::LowerLeft);
    // A chick is drawn a 35th of its size, a mega poo half as big again.
    layout.setUsesChildScale(true);
    // Ten gifts of 70 with gaps of 16 take 844 of the 845 units, so an eleventh starts the second
    // line. A slightly wider gift or gap brings that down to nine.
    layout.setWrapsLines(true);
    social.GiftsDropPosition = &drop;
    // Above the lawn's row, right of Zaru; shown while more gifts wait than the lawn takes.
    engine::Button& all =
        ui::pictogramButton(world, "giftBoxNewRecieved", lawn.transform(), kAllGiftsSize, kAllGiftsAt,
                            ui::kGreenColor, homeCaption("Open all"), "giftBoxAll");
    GameObject& box = all.gameObject();
    ui::withFade(box, kAllGiftsFade, true);
    box.setActive(false);
    Ref<SocialAspectLogic> hub = &social;
    Ref<GameObject> self = &box;
    // The box passes itself to the hub, so both references are tested before the call.
    all.onClick().addListener(social, [hub, self] {
        if (hub && self) hub->onNewGiftClickBox(*self);
    });
    social.giftBoxNewRecieved = &box;
    social.newGiftFromFriendFab = [](World& w, Transform* parent) -> GameObject& {
        engine::Button& box = ui::iconButton(w, "newGiftFromFriendFab", *parent, {70, 70}, {}, "giftFriend");
        auto& gift = box.gameObject().addComponent<giftBoxFriends>();
        Ref<giftBoxFriends> ref = &gift;
        box.onClick().addListener(gift, [ref] {
            if (ref) ref->onNewGiftClick();
        });
        return box.gameObject();
    };
    social.EmojiMessageDrop_NOFF = [](World& w, Transform* parent) -> GameObject& {
        engine::Button& envelope = ui::iconButton(w, "EmojiMessageDrop_NOFF", *parent, {65, 65}, {}, "envelopeDrop");
        auto& pass = envelope.gameObject().addComponent<onClickPassAction>();
        Ref<onClickPassAction> ref = &pass;
        envelope.onClick().addListener(pass, [ref] {
            if (ref) ref->onClickBtnWdata();
        });
        return envelope.gameObject();
    };
    // A chick is drawn a 35th of its size: the prank's scale brings it up. It is carried into the
    // bin as the poo is; there its look gives way to its feathers.
    social.NaughtyItem_Chick = [](World& w, Transform* parent) -> GameObject& {
        GameObject& root = ui::box(w, "NaughtyItem_Chick", *parent, {kChick, kChick});
        // The body may be null. The box is still returned then, with a null body in its
        // naughtyItemSpot, so the caller always gets an object for the row.
        poopPickUp* carrier = giftInPlayArea(w, "giftChick", {kChickUnits, kChickUnits});
        if (carrier) {
            GameObject& body = carrier->gameObject();
            carrier->carriedOnly = true;
            // Its pickup shows the bin through the hub.
            carrier->trashyBin.reset();
            // The parent is the drop point and its parent the lawn. This builder must be called
            // with the drop point itself; under another parent the pictures would land in that
            // parent's surroundings, and a parent with nothing above it would leave no object to
            // refer to.
            Transform& lawn = *parent->parent();
            // The picture follows a child of the body, not the body, so the look can be switched
            // apart from the feathers while the body goes on being carried.
            lawnPicture(w, lawn, worldObject(w, "chickLook", &body.transform(), {}), kChickUnits,
                        "Items/Chick");
            GameObject& feathers = worldObject(w, "Feathers", &body.transform(), {});
            lawnPicture(w, lawn, feathers, kChickUnits, "Course/feathers");
            // The feathers and their picture are ready from the start but off; chickLogic gets the
            // object so that it can turn them on.
            feathers.setActive(false);
            body.addComponent<chickLogic>().featherFx = &feathers;
            body.addComponent<pickUpNaughtyItem>();
        }
        root.addComponent<naughtyItemSpot>().body = carrier ? &carrier->gameObject() : nullptr;
        return root;
    };
    // The lawn keeps the poo's place; the poo is a body where the bin is, its picture on the lawn.
    social.naughtyItemPoopFab = [](World& w, Transform* parent) -> GameObject& {
        GameObject& root = ui::box(w, "naughtyItemPoopFab", *parent, {kPoo, kPoo});
        poopPickUp* body = giftInPlayArea(w, "giftPoop", {kPooUnits, kPooUnits});
        // Unlike the chick, the poo needs no second look, so its picture follows the body directly
        // and the body keeps the image. The null case is the same: no picture, and a box without a
        // body.
        if (body)
            body->poopySpritey =
                lawnPicture(w, *parent->parent(), body->gameObject(), kPooUnits, "Items/poopa")
                    .getComponent<engine::Image>();
        root.addComponent<naughtyItemSpot>().body = body ? &body->gameObject() : nullptr;
        return root;
    };
}

} // namespace paw::scenes::home
