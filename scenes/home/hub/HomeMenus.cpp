/*
 * Builds a row of picture buttons for each of the seven rooms and a state machine that decides
 * which row is visible. The table in roomMenus feeds both halves: its order pairs rows with
 * states, and its room names make the trigger names, so "kitchen" answers to "kitchenIN" and
 * "kitchenOUT". The hub receives the rows' parent, the animator and the single buttons it keeps a
 * field for. Kid mode is built on one of those buttons, so the menus have to come before it.
 */
#include "scenes/common/UiParts.hpp"
#include "scenes/home/hub/HomeButtons.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/core/behaviours/animation/params/setBoolDefined.hpp"
#include "game/core/behaviours/animation/buttons/stopTriggersSetOnOut.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

#include <array>
#include <vector>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Vector2;
using Hub = MainButtonsLogic;
using Press = void (Hub::*)();

// How long a room's menu takes to close; sub-buttons ignore presses meanwhile.
constexpr float kClosingLength = 0.35f;
// The row is visible from the start of this time; when it runs out the room moves on to its Shown
// state by itself.
constexpr float kOpeningLength = 0.25f;
constexpr Vector2 kSubButtonSize{120, 96};
constexpr float kRowY = -165;
// Measured from centre to centre: with buttons 120 wide it leaves a gap of 12 between neighbours.
constexpr float kSpacing = 132;

// What pictureButton needs for one button, with the hub's field and handler as member pointers, so
// the table names no particular hub.
struct SubButton {
    const char* name;
    const char* caption;
    const char* sprite;
    Hub::ObjectRef Hub::*field; // null: the hub keeps no reference
    Press press;
};

struct RoomMenu {
    // Also the prefix of the room's states and of its row object, as in "livingOpen" and
    // "livingMenu"; a new spelling here must be matched wherever the triggers are set.
    const char* room; // the prefix of its triggers
    std::vector<SubButton> buttons;
};

// The rooms in the hub's order: 1 living room ... 7 garden.
const std::array<RoomMenu, 7>& roomMenus() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. Another room needs the array size raised here and in the return type.
    static const std::array<RoomMenu, 7> menus{{
        {"living",
         {{"secretsShowBtn", "Secrets", "menuSecrets", &Hub::secretsShowBtn, &Hub::onClickSecrets},
          {"FortuneB_5", "Fortune", "menuFortune", &Hub::FortuneB_5, &Hub::onClickFortuneBall},
          {"parrotGameB_7", "Parrot", "menuParrot", &Hub::parrotGameB_7, &Hub::onParrotGameClicked},
          {"BoneB_4", "Bone", "menuBone", &Hub::BoneB_4, &Hub::onBoneClick},
          {"CatB_4", "Cat toy", "menuCatToy", &Hub::CatB_4, &Hub::onCatToyClick},
          {"WriteTalkB", "Write", "menuWrite", &Hub::WriteTalkB, &Hub::onClickWriteTalk},
          {"achivementsBtn", "Achievements", "menuAchievements", &Hub::achivementsBtn, &Hub::onAchievementsClick}}},
        {"kitchen",
         {{"FoodB_2", "Food", "menuFood", &Hub::FoodB_2, &Hub::onClickFood},
          {"WaterB_1", "Water", "menuWater", &Hub::WaterB_1, &Hub::onClickWater},
          {"SnackB_3", "Snack", "menuSnack", &Hub::SnackB_3, &Hub::onSnackClick},
          {"TranslatorBtn", "Translator", "menuTranslator", &Hub::TranslatorBtn, &Hub::onDogTranslatorClick}}},
        {"bedroom",
         {{"blanketBtn", "Blanket", "menuBlanket", nullptr, &Hub::onClickBlanketBtn},
          {"maskBtn", "Mask", "menuMask", nullptr, &Hub::onClickMaskBtn},
          {"diplomaBtn", "Diploma", "menuDiploma", &Hub::diplomaBtn, &Hub::onClickDiplomaShow}}},
        {"bathroom",
         {{"ToothB_1", "Teeth", "menuTeeth", &Hub::ToothB_1, &Hub::onToothClickNew},
          {"ShowerB_2", "Shower", "menuShower", &Hub::ShowerB_2, &Hub::onShowerClickNew},
          {"FleeB_1", "Fleas", "menuFleas", &Hub::FleeB_1, &Hub::onFleelClickNew},
          {"TicksB_2", "Ticks", "menuTicks", &Hub::TicksB_2, &Hub::onTickClickNew},
          {"toiletBtn", "Toilet", "menuToilet", &Hub::toiletBtn, &Hub::onClickToiletBtn}}},
        {"your",
         {{"PlayGamesB", "Games", "menuGames", &Hub::PlayGamesB, &Hub::onClickPlayGames},
          {"colorBtn", "Colour", "menuColour", &Hub::colorBtn, &Hub::onClickColorBtn},
          {"buildBtn", "Build", "menuBuild", &Hub::buildBtn, &Hub::onClickBuildBtn},
          {"toysBtn", "Toys", "menuToys", &Hub::toysBtn, &Hub::onClickToyBtn},
          {"kidMode_Btn", "Kid mode", "menuKidMode", &Hub::kidMode_Btn, &Hub::onClickKidModeNew}}},
        {"outdoors",
         {{"InviteWalkBtn", "Walk invite", "menuWalkInvite", &Hub::InviteWalkBtn, &Hub::onClickSocialWalkInvite},
          {"AddFriendBtn", "Add friend", "menuAddFriend", &Hub::AddFriendBtn, &Hub::onClickSocialFriendInvite},
          {"NaughtyBtn", "Naughty gift", "menuNaughtyGift", &Hub::NaughtyBtn, &Hub::onClickSocialNaughtySend},
          {"SendGiftBtn", "Send gift", "menuSendGift", &Hub::SendGiftBtn, &Hub::onClickSocialGiftSend}}},
        {"garden",
         {{"flowerBtn", "Flowers", "menuFlowers", &Hub::flowerBtn, &Hub::onClickGardenFlowers},
          {"butterflyBtn", "Butterflies", "menuButterflies", &Hub::butterflyBtn, &Hub::onClickGardenBut},
          {"fertBtn", "Fertiliser", "menuFertiliser", &Hub::fertBtn, &Hub::onClickGardenFert},
          {"toolsBtn", "Tools", "menuTools", &Hub::toolsBtn, &Hub::onClickGardenExtra}}},
    }};
    return menus;
}

// Shows one room's row with all its buttons (none: every row hidden).
void showOnly(GameObject& parent, GameObject* shown) {
    // Every child of the parent counts as a row, so anything else placed under it would be hidden
    // at each change as well.
    for (size_t i = 0; i < parent.childCount(); ++i)
        parent.child(i).setActive(false);
    if (!shown) return;
    shown->setActive(true);
    // The buttons are switched on one by one because the hub may have hidden some of them earlier.
    // A hide meant for this opening has to come after it, or it is undone here.
    for (size_t i = 0; i < shown->childCount(); ++i)
        shown->child(i).setActive(true);
}

// The rest state hides every row; each room's opening state shows its own, which stays through
// the closing state until the rest state comes back. Each room's buttons sit in a row of their own:
// the hub shows and hides single buttons itself, and one it shows must stay inside its closed menu.
std::shared_ptr<const engine::AnimatorController> layout(GameObject& parent,
                                                         const std::vector<GameObject*>& rows) {
    engine::AnimatorController::Builder b;
    b.boolParameter(std::string(Hub::stopClicks)).boolParameter(std::string(Hub::isReseted), true);
    b.state("rest", 1, true).onEnter([&parent](engine::Animator&, const std::string&) {
        showOnly(parent, nullptr);
    });
    attachStateHook<setBoolDefined>(b);
    // Row r must belong to room r of the table. The state keeps the row's pointer by value,
    // because the vector belongs to the caller and is gone by the time the states run.
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string room = roomMenus()[r].room;
        GameObject* row = rows[r];
        b.state(room + "Open", kOpeningLength)
            .onEnter([&parent, row](engine::Animator& a, const std::string&) {
                // A reset asked together with this opening came first: it is spent.
                a.resetTrigger("reset");
                showOnly(parent, row);
            });
        // Loops without changing anything, so the menu stays open until a closing request, another
        // room's opening or a reset.
        b.state(room + "Shown", 1, true);
        b.state(room + "Close", kClosingLength);
        attachStateHook<stopTriggersSetOnOut>(b);
    }
    b.defaultState("rest");
    // Traced for the kitchen: "kitchenIN" opens the row for 0.25 s, it stays Shown until
    // "kitchenOUT", closes for 0.35 s, and only the return to rest hides it.
    for (const RoomMenu& menu : roomMenus()) {
        const std::string room = menu.room;
        // Taken from any state, so a room can open while another is shown or closing; the opening
        // state swaps the rows itself and needs no closing request first.
        b.transitionFromAny(room + "Open").onTrigger(room + "IN");
        b.transition(room + "Open", room + "Shown").atEnd();
        // A closing request during the opening is obeyed at once and skips the Shown state.
        b.transition(room + "Open", room + "Close").onTrigger(room + "OUT");
        b.transition(room + "Shown", room + "Close").onTrigger(room + "OUT");
        b.transition(room + "Close", "rest").atEnd();
        // A closing request at rest is spent there, so it cannot close the next menu opened.
        b.transition("rest", "rest").onTrigger(room + "OUT");
    }
    // A reset leaves out the closing time: the machine goes straight to rest, and the row is
    // hidden on entry.
    b.transitionFromAny("rest").onTrigger("reset");
    // Spent at rest in the same way as the closing requests above.
    b.transition("rest", "rest").onTrigger("reset");
    return b.build();
}
} // namespace

void buildRoomMenus(engine::World& world, MainButtonsLogic& hub, engine::Transform& canvas) {
    GameObject& parent = ui::fill(world, "getTransformForAllBtns", canvas);
    hub.getTransformForAllBtns = &parent;
    std::vector<GameObject*> rows;
    for (const RoomMenu& menu : roomMenus()) {
        GameObject& row = ui::fill(world, std::string(menu.room) + "Menu", parent.transform());
        rows.push_back(&row);
        // Centres the row about x = 0: seven buttons run from -396 to 396, three stand at -132, 0
        // and 132.
        const float left = -0.5f * kSpacing * static_cast<float>(menu.buttons.size() - 1);
        for (size_t i = 0; i < menu.buttons.size(); ++i) {
            const SubButton& s = menu.buttons[i];
            GameObject& b = pictureButton(world, s.name, s.caption, s.sprite, row.transform(), kSubButtonSize,
                                          {left + kSpacing * static_cast<float>(i), kRowY}, hub, s.press);
            // The dot binds tighter than the member-pointer operator, so s.field is read first and
            // then applied to the hub. It is null for the blanket and the mask, which the hub
            // cannot reach through a field.
            if (s.field) hub.*s.field = &b;
        }
        // Hidden at once, so no row shows before the animator has entered its rest state.
        row.setActive(false);
    }
    // Comes last because the states keep pointers to the rows, which must all exist by now. The
    // animator sits on the parent that its states refer to.
    auto& animator = parent.addComponent<engine::Animator>(layout(parent, rows));
    hub.btnMainAnim = &animator;
}

} // namespace paw::scenes::home
