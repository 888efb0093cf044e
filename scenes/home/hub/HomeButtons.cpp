/*
 * Builds the home's hub: the MainButtonsLogic component, its buttons and its windows, storing the
 * objects in the component's fields so that the game logic can reach them. Tables pair a name with
 * a pointer to a hub field, and loops create the object and assign it through that pointer.
 * Presses go either to a hub method given at creation or to a listener added afterwards. Order
 * counts in places: the hub comes first, and the menu button must stand in its field before
 * buildMenuWindow puts the menu's logic on it. Most windows and helpers start hidden and wait for
 * other logic to show them.
 */
#include "scenes/home/hub/HomeButtons.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/lockedFeature.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/texts/widgets/home/translateTripleBtn.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using Hub = MainButtonsLogic;

constexpr Color kActionColor{0.93f, 0.55f, 0.2f, 1};
constexpr Color kRibbonColor{0.95f, 0.8f, 0.2f, 0.8f};
// From level 2 the helper grows to twice this: small enough then to keep clear of Talk beside it.
constexpr Vector2 kHelperSize{76, 76};
constexpr Vector2 kActionSize{150, 150};
constexpr Vector2 kActionAt{0, -280};
constexpr Vector2 kFixedSize{120, 70};
constexpr int kCaptionMinSize = 12;
constexpr Vector2 kWindowSize{640, 380};
constexpr Vector2 kCloseSize{200, 64};
constexpr float kLeftColumn = -560;
constexpr float kRightColumn = 560;
// Centre of row 0. With a step of 82 and buttons 70 high, 12 units stay free between two rows.
constexpr float kColumnTop = 235;
constexpr float kColumnStep = 82;
// Serves as the length of the button flash states and is also passed to the window fades, so
// changing it alters both.
constexpr float kButtonFlash = 0.2f;
// The menu's window stands left of its button, below Zaru's speech, its entries two by two with the
// close below them.
constexpr Vector2 kMenuSize{290, 260};
constexpr Vector2 kMenuCloseSize{70, 50};
// Distance from the centre of the right column to the centre of the menu: 560 - 215 = 345. The
// menu is 290 wide and so ends at 490, 10 short of the button's left edge at 500.
constexpr float kMenuBeside = 215;
constexpr float kMenuY = -60;
// Entries are 120 wide, so columns at -70 and 70 leave 20 between them and end at 130, inside the
// menu's half width of 145.
constexpr float kMenuColumn = 70;
constexpr float kMenuTop = 85;

// The action button: a click flash, the busy state while locked, "back" to normal.
std::shared_ptr<const engine::AnimatorController> actionButtonStates() {
    engine::AnimatorController::Builder b;
    b.boolParameter(std::string(Hub::busy));
    // Back from busy the button shows its own sprite again; the pet's back arrow stays.
    b.state("idle", 1, true).onEnter([](engine::Animator& a, const std::string&) {
        // The image may be absent, and an override other than the busy icon is left alone, so
        // entering idle does not wipe a picture that other logic has put there.
        auto* image = a.gameObject().getComponent<engine::Image>();
        if (image && image->overrideSprite() == Hub::busyicon) image->setOverrideSprite("");
    });
    b.state("click", kButtonFlash).state("BUSY", 1, true);
    // The click state runs out into idle by itself, while BUSY has no such exit and holds until a
    // trigger comes. As the click transition starts from any state, a "click" sent during BUSY
    // also ends in idle and takes the busy icon away; whoever sets the trigger must allow for
    // that.
    b.transitionFromAny("click").onTrigger("click").transition("click", "idle").atEnd();
    b.transitionFromAny("BUSY").onTrigger("BUSY");
    b.transitionFromAny("idle").onTrigger("back");
    return b.build();
}

GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

GameObject& window(World& world, std::string name, std::string title, Transform& parent) {
    // Gives the frame and the title only. The caller adds a close button and decides whether the
    // window starts hidden.
    GameObject& w = ui::framed(world, std::move(name), parent, kWindowSize, {}, "windowHub");
    ui::label(world, "title", w.transform(), {600, 70}, {0, 130}, ui::kInkColor, 36)
        .setText(homeCaption(title));
    return w;
}

} // namespace

void closes(World& world, GameObject& w) {
    GameObject& close = ui::withPictogramBeside(
        ui::withText(ui::pressable(world, "closeBtn", w.transform(), kCloseSize, {0, -130}, ui::kBlueColor), homeCaption("Close")),
        "btnCloseWide");
    // pressable() supplies the look and the Button component is added here. The callback binds to
    // the window object itself and just switches it off; windows whose closing has to run logic
    // wire their own button instead.
    close.addComponent<engine::Button>().onClick().addListener(w, [&w] { w.setActive(false); });
}

namespace {

// The locked-feature window: the level that opens the feature, or its price in coins.
GameObject& buildLockedWindow(World& world, Transform& canvas) {
    GameObject& locked =
        hidden(ui::framed(world, "LockedFeature_NOFF", canvas, kWindowSize, {}, "windowHub"));
    // This local hides the function window() for the rest of the body, so the helper cannot be
    // called by its plain name below this line.
    auto& window = locked.addComponent<lockedFeature>();
    Transform& t = locked.transform();
    // The fade's animator is kept by the feature's logic, which can then drive the window's
    // appearance itself.
    window.animy = &ui::withFade(locked, kButtonFlash, true);
    // The labels are created without text; lockedFeature holds pointers to them and is the place
    // where level, price and wording are put in.
    window.LockedText = &ui::label(world, "LockedText", t, {600, 60}, {0, 140}, ui::kInkColor, 36);
    window.ReachLvlTxt = &ui::label(world, "ReachLvlTxt", t, {400, 44}, {0, 75}, ui::kInkColor, 28);
    window.lvlTxt = &ui::label(world, "lvlTxt", t, {120, 44}, {-200, 10}, ui::kInkColor, 34);
    window.OrTxt = &ui::label(world, "OrTxt", t, {120, 44}, {0, 10}, ui::kInkColor, 28);
    window.coinsIntTxt = &ui::label(world, "coinsIntTxt", t, {160, 44}, {200, 10}, ui::kInkColor, 30);
    GameObject& buy =
        ui::withText(ui::pressable(world, "buyWithCoinsBtn", t, kCloseSize, {150, -120}, kActionColor),
                     homeCaption("Buy"), 24);
    buy.addComponent<engine::Button>().onClick().addListener(window,
                                                             [&window] { window.onClickBuyWithCoins(); });
    GameObject& close = ui::withPictogramBeside(
        ui::withText(ui::pressable(world, "closeBtn", t, kCloseSize, {-150, -120}, ui::kBlueColor), homeCaption("Close"), 24),
        "btnCloseWide");
    // Closing goes through the component's own method, unlike the windows using closes(), which
    // are simply switched off.
    close.addComponent<engine::Button>().onClick().addListener(window,
                                                               [&window] { window.onClickCloseBtn(); });
    return locked;
}

// A caption longer in another language ("Einstellungen") comes down in size to fit its button.
void captionOn(GameObject& box, const std::string& caption, int fontSize) {
    // An empty caption skips the homeCaption() lookup but still creates the Text. Buttons without
    // words therefore keep a label that can be filled later, as the menu entries do, and the
    // dereference here has something to point at.
    ui::shrinkToFit(
        *ui::withText(box, caption.empty() ? caption : homeCaption(caption), fontSize).getComponent<engine::Text>(),
        kCaptionMinSize);
}

Vector2 column(float x, int row) {
    // Rows count downwards from 0: row 0 is at 235, row 3 at 235 - 246 = -11 and row 5 at 235 -
    // 410 = -175.
    return {x, kColumnTop - kColumnStep * static_cast<float>(row)};
}

engine::Text* captionOf(const GameObject* button) {
    // Relies on hubButton() and pictureButton() naming the label's object "caption"; renaming it
    // there makes this return null. A null button, a missing child and a child without Text all
    // give null too.
    Transform* caption = button ? button->transform().find("caption") : nullptr;
    return caption ? caption->gameObject().getComponent<engine::Text>() : nullptr;
}

// The menu button's window slides in beside it with the menu's entries and a close button.
void buildMenuWindow(World& world, Hub& hub, Transform& canvas) {
    GameObject& w = hidden(ui::framed(world, "WindowSlideInTripple_NOFF", canvas, kMenuSize,
                                      {kRightColumn - kMenuBeside, kMenuY}, "windowMenu"));
    ui::withFade(w, kButtonFlash, true);
    int slot = 0;
    for (auto [name, field, sprite] : {std::tuple{"ShopBtnT", &Hub::ShopBtnT, "menuItemsShop"},
                                       std::tuple{"MemoriesBtnT", &Hub::MemoriesBtnT, "menuMemories"},
                                       std::tuple{"DogChoiceBtnT", &Hub::DogChoiceBtnT, "menuBreeds"},
                                       std::tuple{"SettingsBtnT", &Hub::SettingsBtnT, "menuSettings"}}) {
        // Even slots go left, odd ones right, and the integer division moves down a row after two.
        // Slots 0 and 1 are at y 85, slots 2 and 3 at 85 - 82 = 3.
        const Vector2 at{slot % 2 ? kMenuColumn : -kMenuColumn,
                         kMenuTop - kColumnStep * static_cast<float>(slot / 2)};
        // No hub method is passed because the listeners are added below: scene changes for breeds
        // and memories, closing the menu for shop and settings. The caption is empty, as
        // translateTripleBtn is given the labels.
        hub.*field = &pictureButton(world, name, "", sprite, w.transform(), kFixedSize, at, hub, nullptr);
        ++slot;
    }
    // The breed choice and the memories, through the scene manager.
    for (auto [entry, scene] : {std::pair{&hub.DogChoiceBtnT, GameManager::sceneName::BreedChoice},
                                std::pair{&hub.MemoriesBtnT, GameManager::sceneName::Memories}})
        // Copied, not captured: clang before 16 cannot capture a structured binding.
        (*entry)->getComponent<engine::Button>()->onClick().addListener(hub, [target = scene] {
            // The manager is fetched at each press, not when the button is built, so it may come
            // into being later; without one the press does nothing.
            if (GameManager* manager = GameManager::Instance()) manager->goToScene(static_cast<int>(target));
        });
    // The logic lives on the menu button and not on the window, so it stays on an active object
    // while the window is hidden. hub.trippleButton must already be set when this runs.
    auto& menu = hub.trippleButton->addComponent<translateTripleBtn>();
    menu.WindowSlideInTripple_NOFF = &w;
    menu.shopBtn = captionOf(hub.ShopBtnT.get());
    menu.settingsBtn = captionOf(hub.SettingsBtnT.get());
    menu.memoriesBtn = captionOf(hub.MemoriesBtnT.get());
    menu.dogChoiceBtn = captionOf(hub.DogChoiceBtnT.get());
    // The store and the settings open over the home and take the menu's place.
    for (const Hub::ObjectRef* entry : {&hub.ShopBtnT, &hub.SettingsBtnT})
        (*entry)->getComponent<engine::Button>()->onClick().addListener(menu,
                                                                        [&menu] { menu.closeWindow(); });
    // The fixed table leaves this button's press empty, so this listener is the one wired here to
    // open the menu.
    hub.trippleButton->getComponent<engine::Button>()->onClick().addListener(
        menu, [&menu] { menu.onClickTripleBtn(); });
    // Stands one row below the entries: 85 - 164 = -79.
    ui::iconButton(world, "CloseBtnTripple", w.transform(), kMenuCloseSize, {0, kMenuTop - 2 * kColumnStep}, "btnX")
        .onClick()
        .addListener(menu, [&menu] { menu.onCloseBtnClick(); });
}
} // namespace

std::shared_ptr<const engine::AnimatorController> flashes(std::initializer_list<const char*> triggers) {
    engine::AnimatorController::Builder b;
    // The resting state shares its name space with the triggers, so a trigger must not be called
    // "idle".
    b.state("idle", 1, true);
    for (const char* t : triggers)
        b.state(t, kButtonFlash);
    // Each trigger bears the name of its state. With {"red", "blue"}, setting "red" enters the red
    // state from wherever the animator is, even from blue, and after 0.2 it falls back to idle.
    for (const char* t : triggers)
        b.transitionFromAny(t).onTrigger(t).transition(t, "idle").atEnd();
    return b.build();
}

// The button on the object, calling the hub's operation when pressed (none: wired elsewhere).
GameObject& pressedBy(GameObject& b, Hub& hub, void (Hub::*press)()) {
    // The Button is added even when no method is given, because callers such as buildMenuWindow()
    // fetch it afterwards to attach their own listeners.
    auto& button = b.addComponent<engine::Button>();
    if (press) button.onClick().addListener(hub, [&hub, press] { (hub.*press)(); });
    return b;
}

GameObject& hubButton(World& world, std::string name, std::string caption, Transform& parent, Vector2 size,
                      Vector2 at, Color color, Hub& hub, void (Hub::*press)()) {
    GameObject& b = ui::pressable(world, std::move(name), parent, size, at, color);
    // The caption covers the whole button here, while pictureButton() keeps it to a strip at the
    // bottom so the picture stays visible.
    captionOn(ui::fill(world, "caption", b.transform()), caption, 20);
    return pressedBy(b, hub, press);
}

GameObject& pictureButton(World& world, std::string name, std::string caption, std::string sprite,
                          Transform& parent, Vector2 size, Vector2 at, Hub& hub, void (Hub::*press)()) {
    GameObject& b = ui::pressable(world, std::move(name), parent, size, at, ui::kBlueColor);
    ui::withPicture(b, std::move(sprite));
    // The strip scales with the button. At 120 by 70 it is 29.4 high and centred 18.9 below the
    // middle, so it ends at -33.6, just inside the lower edge at -35.
    captionOn(ui::box(world, "caption", b.transform(), {size.x, size.y * 0.42f}, {0, -size.y * 0.27f}), caption,
              18);
    return pressedBy(b, hub, press);
}

MainButtonsLogic& buildHomeButtons(World& world, Transform& canvas) {
    // Created before any button, since the builders below store objects in its fields and bind
    // their presses to it.
    Hub& hub = world.createObject(std::string(sceneObjects::ButtonsScript)).addComponent<Hub>();
    // Runs while the fields assigned further down are still unset, so it must not count on the
    // action button, the fixed buttons or the windows.
    buildRoomMenus(world, hub, canvas);

    // Its look changes with what the pet does (rest, busy, back).
    GameObject& action = hubButton(world, "ActionButton", "", canvas, kActionSize, kActionAt, kActionColor,
                                   hub, &Hub::onActionButtonClickHouses);
    ui::withPicture(action, std::string(Hub::actionbtn));
    hub.ActionButton = &action;
    // The logic keeps the animator and steers the button's look through the triggers "click",
    // "BUSY" and "back" defined in actionButtonStates().
    hub.actionButtonAnimy = &action.addComponent<engine::Animator>(actionButtonStates());

    // The fixed buttons: the pet's side on the left, the player's on the right.
    struct Fixed {
        const char* name;
        const char* caption;
        const char* sprite;
        // Says which hub field receives the created button, so one loop can fill different fields.
        Hub::ObjectRef Hub::*field;
        float x;
        int row;
        // Null where the press is wired outside this table. The button is still a working Button,
        // it just starts with no listener.
        void (Hub::*press)();
    };
    // Row numbers restart for each column, and two entries with the same column and row would lie
    // on top of each other. A new button needs its field in the hub and a free row.
    static const Fixed fixed[] = {
        {"talkBtn", "Talk", "homeTalk", &Hub::talkBtn, kLeftColumn, 0, nullptr},
        {"activitesBtn", "Activities", "homeActivities", &Hub::activitesBtn, kLeftColumn, 1, nullptr},
        {"puzzleBtn", "Puzzle", "homePuzzle", &Hub::puzzleBtn, kLeftColumn, 2, nullptr},
        {"cameraBtn", "Camera", "homeCamera", &Hub::cameraBtn, kLeftColumn, 3, nullptr},
        {"disciplineBtn", "Discipline", "homeDiscipline", &Hub::disciplineBtn, kLeftColumn, 4, nullptr},
        {"coinsBtn", "Coins", "homeCoins", &Hub::coinsBtn, kRightColumn, 0, nullptr},
        {"ShopB", "Coin shop", "homeShop", &Hub::ShopB, kRightColumn, 1, &Hub::onClickShop},
        {"lightSwitchBtn", "Light", "homeLight", &Hub::lightSwitchBtn, kRightColumn, 2, nullptr},
        {"trippleButton", "Menu", "homeMenu", &Hub::trippleButton, kRightColumn, 3, nullptr},
        {"dailyRewardBtn", "Daily reward", "homeDaily", &Hub::dailyRewardBtn, kRightColumn, 4, nullptr},
        {"salesRewardBtn", "Sales reward", "homeSales", &Hub::salesRewardBtn, kRightColumn, 5, nullptr},
    };
    for (const Fixed& f : fixed)
        hub.*f.field = &pictureButton(world, f.name, f.caption, f.sprite, canvas, kFixedSize, column(f.x, f.row),
                                      hub, f.press);
    // Only the daily picture's logic shows it, once a picture is there to play.
    hidden(*hub.puzzleBtn);
    hub.talkBubbleDog = &ui::framed(world, "talkBubbleDog", canvas, {200, 90}, {-330, 140}, "talkBubble");

    // Has to follow the loop above, which fills hub.trippleButton; the menu's logic is added to
    // that object.
    buildMenuWindow(world, hub, canvas);

    // The wish helper with its ribbon and the hands that point.
    GameObject& helper = pictureButton(world, "helperObject", "Help!", "btnHelp", canvas, kHelperSize, {-440, 250},
                                       hub, &Hub::onHelperLogicClick);
    // The state names are the triggers to set on the helper: "red" or "blue" flashes once and
    // returns to idle.
    helper.addComponent<engine::Animator>(flashes({"red", "blue"}));
    hub.helperObject = &helper;
    GameObject& ribbon =
        hidden(ui::withPanel(ui::box(world, "helperRibbon", canvas, {140, 30}), kRibbonColor));
    ribbon.addComponent<engine::Animator>(flashes({"restart"}));
    hub.helperRibbon = &ribbon;
    GameObject& hand = hidden(ui::withPanel(ui::box(world, "handHelp_NOFF", canvas, {70, 70}), kRibbonColor));
    hub.handHelp_NOFF = &hand;
    GameObject& petHand = hidden(ui::box(world, "handShow", canvas, {90, 90}, {0, 40}));
    petHand.addComponent<engine::Animator>(flashes({"info"}));
    hub.handShow = &petHand;
    hub.energyBarShow =
        &hidden(ui::withPanel(ui::box(world, "energyBarShow", canvas, {300, 30}, {0, 300}), kActionColor));

    // The hub's windows.
    hub.LockedFeature_NOFF = &buildLockedWindow(world, canvas);

    // The name the random events, the guide and the pet close it by.
    GameObject& games = hidden(window(world, "MiniGameChoice_NOFF", "Play games", canvas));
    ui::withFade(games, kButtonFlash, true);
    // The order decides the place in the window, five to a row, so moving an entry moves its
    // button.
    static const std::tuple<const char*, const char*, Hub::ObjectRef Hub::*> gameButtons[] = {
        {"CupB_1", "Cup game", &Hub::CupB_1},
        {"WalkB_2", "Walk", &Hub::WalkB_2},
        {"RealWalkB_3", "Real walk", &Hub::RealWalkB_3},
        {"WheelB_6", "Wheel", &Hub::WheelB_6},
        {"matchGameBtn", "Match game", &Hub::matchGameBtn},
        {"craneGameBtn", "Crane", &Hub::craneGameBtn},
        {"quibboGameBtn", "Quibbo", &Hub::quibboGameBtn},
        {"realWalkBtn", "Real walk", &Hub::realWalkBtn},
        {"fortuneGameIcon", "Fortune", &Hub::fortuneGameIcon},
    };
    int slot = 0;
    for (auto [name, caption, field] : gameButtons) {
        // Slots 0 to 4 lie at y 50 from x -240 to 240, and slots 5 to 8 at y -40. Slot 7, for
        // example, is at -240 + 120 * 2 = 0. At 110 by 70 the buttons keep 10 between columns and
        // 20 between rows.
        const Vector2 at{-240 + 120 * static_cast<float>(slot % 5), 50 - 90 * static_cast<float>(slot / 5)};
        // The nine buttons share one method and it takes no argument, so the press itself does not
        // tell it which game was picked.
        GameObject& g = hubButton(world, name, caption, games.transform(), {110, 70}, at, ui::kBlueColor, hub,
                                  &Hub::onClickSelectMiniGame);
        g.addComponent<engine::Animator>(flashes({"attention", "stop"}));
        hub.*field = &g;
        ++slot;
    }
    hub.miniGames = &games;
    // A box of 1 by 1 without panel or picture: its part here is to carry the animator that the
    // hub keeps.
    hub.cloudyAnimator =
        &hidden(ui::box(world, "cloudy", canvas, {1, 1})).addComponent<engine::Animator>(flashes({"out"}));

    GameObject& shop = hidden(window(world, "BuyStuff_NOFF", "Coin shop", canvas));
    ui::withFade(shop, kButtonFlash, true);
    // Closing calls the hub's onClickShopClose and not the plain hiding of closes(), so the hub
    // takes part when the shop shuts.
    ui::withPictogramBeside(hubButton(world, "closeShopBtn", "Close", shop.transform(), kCloseSize, {0, -130},
                                      ui::kBlueColor, hub, &Hub::onClickShopClose),
                            "btnCloseWide");
    hub.buyStuffWindow = &shop;

    for (auto [name, field, title] : {std::tuple{"toiletWindow_NOFF", &Hub::toiletWindow_NOFF, "Toilet"},
                                      std::tuple{"secretsShow_NOFF", &Hub::secretsShow_NOFF, "Secrets"},
                                      std::tuple{"fortuneBall_NOFF", &Hub::fortuneBall_NOFF, "Fortune ball"},
                                      std::tuple{"writeStuff", &Hub::writeStuff, "Write to your pet"}}) {
        GameObject& w = hidden(window(world, name, title, canvas));
        // Adding the button to a window that is already hidden is fine: it becomes visible
        // together with the window.
        closes(world, w);
        hub.*field = &w;
    }
    GameObject& diploma = hidden(ui::fill(world, "CanvasDiploma_NOFF", canvas));
    // Two objects with separate active flags: the diploma is seen only when both the canvas-wide
    // parent and this inner window are on. The close button switches off the inner one and leaves
    // the parent, which the hub's field points at, as it is.
    closes(world, hidden(window(world, "diploma", "Diploma", diploma.transform())));
    hub.CanvasDiploma_NOFF = &diploma;

    // Objects other features show; hidden until then.
    for (auto [name, field] :
         {std::pair{"fortuneBall", &Hub::fortuneBall}, std::pair{"cloudyTablet", &Hub::cloudyTablet},
          std::pair{"trashy", &Hub::trashy}, std::pair{"Ticks", &Hub::Ticks},
          std::pair{"lightBulb", &Hub::lightBulb}, std::pair{"resetedSFX", &Hub::resetedSFX}})
        hub.*field = &hidden(world.createUIObject(name, &canvas));

    // The sponsor's logo group, hidden until a sponsorship is prepared, and the sponsor's visit.
    GameObject& group =
        hidden(ui::box(world, "sponsorImageBtns_NOFF", canvas, {Hub::logoFrameWidth, Hub::logoFrameHeight}));
    // Logo and group take their size from the same hub constants, so a change there keeps them
    // matched.
    hub.sponsorLogoImg = ui::withPanel(ui::box(world, "sponsorLogoImg", group.transform(),
                                               {Hub::logoFrameWidth, Hub::logoFrameHeight}),
                                       Color::white())
                             .getComponent<engine::Image>();
    hub.sponsorImageBtns_NOFF = &group;
    hub.sponsorImageTxt =
        &ui::label(world, "sponsorImageTxt", group.transform(), {175, 30}, {}, ui::kInkColor, 18);
    // Shown: each time it becomes active, the visit checks whether it may start.
    hub.Sponsorship_NOFF = &world.createUIObject("Sponsorship_NOFF", &canvas);
    // Reads the field set on the line before, so the two must stay in this order. The crate is
    // hidden by its own flag while its parent stays active.
    hub.sponsorCrateImgA = &hidden(ui::box(world, "sponsorCrateImgA", hub.Sponsorship_NOFF->transform(), {120, 120}, {-380, 60}));
    // The component belongs to its object in the world; the caller gets a reference, not
    // ownership.
    return hub;
}

} // namespace paw::scenes::home
