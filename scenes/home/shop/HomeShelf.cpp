/*
 * Builds the item shelf, its shop button, the preview of the pet's needs and the sleep activity,
 * and wires them to the hub. SelectItemsLogic is the centre: arrows, picture and window buttons
 * call into it, and it holds references to the objects it has to show, fill or hide. The link to
 * the store stays open here, because buildHomeStore takes the finished shelf and fills it in.
 * Shelf panel and need chips share one set of animation states, each driven by triggers named
 * after the states.
 */
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/shop/HomeShop.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/kitchen/dropItemsLogic.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/shop/shelf/itemOnClickLogic.hpp"
#include "game/shop/shelf/showStatsFromItemSelector.hpp"
#include "game/shop/store/StoreGeneralLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <utility>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using Chip = showStatsFromItemSelector::ObjectRef showStatsFromItemSelector::*;

constexpr Color kArrowColor{0.45f, 0.6f, 0.85f, 1};
constexpr Color kShopColor{0.95f, 0.6f, 0.2f, 1};
constexpr Color kBarBack{0.3f, 0.3f, 0.3f, 1};
constexpr Vector2 kShelfSize{230, 380};
// The shop button's place is derived from this and kShelfSize: 20 - 380 / 2 - 40 gives y -210.
// With a half height of 28 its top lies at -182, 12 units under the shelf's bottom edge at -170.
constexpr Vector2 kShelfAt{-60, 20};
constexpr Vector2 kArrowSize{90, 56};
constexpr Vector2 kChipSize{200, 34};
// Close enough to the shelf that a need's first four amounts stay on the screen beside its chip.
constexpr Vector2 kPreviewAt{60, 60};
constexpr float kSlide = 0.25f;
constexpr float kMiniScale = 0.55f;

// Scales the animator's own object, so the panel's children shrink with it; z stays 1.
void scaleTo(engine::Animator& a, float s) {
    a.gameObject().transform().setLocalScale({s, s, 1});
}

// "in" and "out" slide the shelf, "min" and "max" shrink and restore it, "stock" flashes it.
std::shared_ptr<const engine::AnimatorController> shelfStates() {
    engine::AnimatorController::Builder b;
    b.boolParameter("mini");
    b.state("idle", 1, true);
    b.state("in", engine::AnimationClip("in", kSlide).alpha({{0, 0}, {1, 1}}));
    b.state("min", 1, true).onEnter([](engine::Animator& a, const std::string&) { scaleTo(a, kMiniScale); });
    // The only state that sets the scale back to 1. Neither "in" nor "idle" touches it, so a shelf
    // that was shrunk keeps that size until "max" runs.
    b.state("max", kSlide).onEnter([](engine::Animator& a, const std::string&) { scaleTo(a, 1); });
    b.state("stock", kSlide);
    b.state("out", engine::AnimationClip("out", kSlide).alpha({{0, 1}, {1, 0}})).deactivateAtEnd();
    // Trigger and state share a name, so a new state needs its name in this list to be reachable
    // by a trigger.
    for (const char* t : {"in", "min", "max", "stock", "out"})
        b.transitionFromAny(t).onTrigger(t);
    // "min" is left out so that the shrunk shelf stays in that state until another trigger
    // arrives, and "out" because it ends by deactivating the object.
    for (const char* t : {"in", "max", "stock"})
        b.transition(t, "idle").atEnd();
    return b.build();
}

// Makes a captioned button whose press handler is registered under owner. The handlers passed in
// capture the shelf, so the shelf is given as owner too.
GameObject& button(World& world, std::string name, std::string caption, Transform& parent, Vector2 size,
                   Vector2 at, Color color, std::function<void()> press, engine::Component& owner) {
    GameObject& b =
        ui::withText(ui::pressable(world, std::move(name), parent, size, at, color), std::move(caption), 20);
    b.addComponent<engine::Button>().onClick().addListener(owner, std::move(press));
    return b;
}

// The six need chips beside the shelf, each a bar whose fill is three levels down.
showStatsFromItemSelector& buildPreview(World& world, Transform& canvas, SelectItemsLogic& shelf) {
    GameObject& panel = ui::box(world, "StatsItemSelector_NOFF", canvas, {220, 260}, kPreviewAt);
    auto& preview = panel.addComponent<showStatsFromItemSelector>();
    GameObject& show = ui::box(world, "statsShowHolder", panel.transform(), {220, 260});
    GameObject& pick = ui::box(world, "statsPickHolder", panel.transform(), {220, 260});
    // Both holders fill the same area of the panel. The chips live in this one, which starts
    // hidden.
    pick.setActive(false);
    preview.statsShowHolder = &show;
    preview.statsPickHolder = &pick;
    // Pairs each object name with the preview member that keeps the chip, so one loop can build
    // all of them and store each through its member pointer.
    static const std::pair<const char*, Chip> chips[] = {
        {"statFood", &showStatsFromItemSelector::statFood},
        {"statWater", &showStatsFromItemSelector::statWater},
        {"statEnergy", &showStatsFromItemSelector::statEnergy},
        {"statFun", &showStatsFromItemSelector::statFun},
        {"statHealth", &showStatsFromItemSelector::statHealth},
        {"statHygiene", &showStatsFromItemSelector::statHygiene}};
    float y = 100;
    // The chips are stacked downwards in steps of 40, so six of them run from y 100 to y -100,
    // evenly around the panel's centre.
    for (auto [name, field] : chips) {
        GameObject& chip = ui::box(world, name, pick.transform(), kChipSize, {0, y});
        y -= 40;
        GameObject& bar = ui::withPanel(ui::box(world, "bar", chip.transform(), kChipSize), kBarBack);
        auto& slider = bar.addComponent<engine::Slider>();
        // The maximum must match the divisor in the listener below: a value of 35 becomes a fill
        // amount of 0.35.
        slider.setMaxValue(100);
        GameObject& area = ui::fill(world, "fillArea", bar.transform());
        auto& fill = *ui::withPanel(ui::fill(world, "fill", area.transform()), Color::white())
                          .getComponent<engine::Image>();
        slider.onValueChanged().addListener(fill, [&fill](float v) { fill.setFillAmount(v / 100); });
        // Skips the four letters of "stat", so "statFood" asks for the caption "Food". A chip name
        // without that prefix would lose its first letters.
        ui::withText(ui::box(world, "name", chip.transform(), kChipSize), homeCaption(name + 4), 18)
            .getComponent<engine::Text>()
            ->setColor(ui::kInkColor);
        chip.addComponent<engine::Animator>(shelfStates());
        preview.*field = &chip;
    }
    // Captures nothing, since world and parent arrive with each call. The parent is dereferenced
    // at once and must not be null.
    preview.showStatNmbrTxt_NOFF = [](World& w, Transform* parent) -> GameObject& {
        engine::Text& t =
            ui::outlined(ui::label(w, "showStatNmbrTxt_NOFF", *parent, {80, 34}, {}, ui::kWhiteColor, 22));
        return t.gameObject();
    };
    panel.setActive(false);
    shelf.StatsItemSelector_NOFF = &panel;
    shelf.showStatsFromItemSelectorS = &preview;
    return preview;
}
} // namespace

// Must run before buildHomeStore, which needs the returned shelf. The hub's cancelGames has to be
// set beforehand if room switches are to reach the panel, because it is read once, here.
SelectItemsLogic& buildHomeShelf(World& world, Transform& canvas, MainButtonsLogic& hub) {
    GameObject& holder = ui::fill(world, std::string(SelectItemsLogic::objectName), canvas);
    auto& shelf = holder.addComponent<SelectItemsLogic>();
    GameObject& panel =
        ui::framed(world, "Items_General_NOFF", holder.transform(), kShelfSize, kShelfAt, "windowShelf");
    shelf.Items_General_NOFF = &panel;
    // The animator sits on the panel while the logic sits on the holder. When "out" deactivates
    // the panel, the holder and its logic stay active and can bring it back.
    shelf.animator = &panel.addComponent<engine::Animator>(shelfStates());

    GameObject& picture =
        ui::pressable(world, "itemImage", panel.transform(), {140, 140}, {0, 25}, Color::white());
    shelf.itemImage = picture.getComponent<engine::Image>();
    picture.addComponent<engine::Button>().onClick().addListener(shelf, [&shelf] { shelf.onItemClick(); });
    shelf.lvlTxt = &ui::label(world, "lvlTxt", panel.transform(), {150, 30}, {0, -50}, ui::kInkColor, 22);
    shelf.stocTxt = &ui::label(world, "stocTxt", panel.transform(), {150, 30}, {0, -80}, ui::kInkColor, 22);
    // The argument gives the direction: 1 for the up arrow, 0 for the down arrow.
    ui::iconButton(world, "upBtn", panel.transform(), kArrowSize, {0, 125}, "arrowUp")
        .onClick()
        .addListener(shelf, [&shelf] { shelf.onClick(1); });
    ui::iconButton(world, "downBtn", panel.transform(), kArrowSize, {0, -150}, "arrowDown")
        .onClick()
        .addListener(shelf, [&shelf] { shelf.onClick(0); });
    ui::iconButton(world, "minimizeBtn", panel.transform(), {40, 40}, {-90, 170}, "btnMinus")
        .onClick()
        .addListener(shelf, [&shelf] { shelf.onMinimize(); });
    ui::iconButton(world, "maximizeBtn", panel.transform(), {40, 40}, {-45, 170}, "btnPlus")
        .onClick()
        .addListener(shelf, [&shelf] { shelf.onMaximize(); });

    auto& actions = world.createObject("itemOnClickLogic").addComponent<itemOnClickLogic>();
    shelf.itemOnClickLogicS = &actions;
    ui::iconButton(world, "closeItemsBtn", panel.transform(), {40, 40}, {90, 170}, "btnX")
        .onClick()
        .addListener(shelf, [&shelf, &actions] {
            // storeSelectInt is read at the moment of the press, so the selection current at that
            // time is passed on before the shelf is hidden.
            actions.onClosePass(shelf.storeSelectInt);
            shelf.hideItemSelectorNOW();
        });

    // The shop button beside the shelf.
    GameObject& shop = button(
        world, "buyShopBtn", homeCaption("Shop"), holder.transform(), {120, 56},
        {kShelfAt.x, kShelfAt.y - kShelfSize.y / 2 - 40}, kShopColor,
        [&shelf] {
            // The store is built after the shelf and sets this reference itself; until then a
            // press does nothing.
            if (shelf.storeGeneralLogicS) shelf.storeGeneralLogicS->openStoreEasy();
        },
        shelf);
    shelf.buyShopAnim = &ui::withFade(shop, kSlide, true);
    shelf.buyBtnimgRay = shop.getComponent<engine::Image>();
    GameObject& walls = ui::box(world, "extraSelector", holder.transform(), {kShelfSize.x, 60},
                                {kShelfAt.x, kShelfAt.y + 230});
    button(
        world, "leftBtn", "<", walls.transform(), {56, 56}, {-60, 0}, kArrowColor,
        [&shelf] { shelf.itemSelectorExtraLeftClick(); }, shelf);
    button(
        world, "rightBtn", ">", walls.transform(), {56, 56}, {60, 0}, kArrowColor,
        [&shelf] { shelf.itemSelectorExtraRightClick(); }, shelf);
    shelf.extraSelector = &walls;
    // The left and right buttons are children of this box, so switching the box alone shows or
    // hides both.
    walls.setActive(false);

    // The flying tool's template.
    shelf.ConsumableItemApplyFab = [](World& w, Transform* parent) -> GameObject& {
        return ui::withPanel(ui::box(w, "ConsumableItemApplyFab", *parent, {90, 90}), Color::white());
    };
    shelf.dropItemsFoodWater = &world.createObject("dropItemsFoodWater").addComponent<dropItemsLogic>();
    buildPreview(world, canvas, shelf);

    // One sleep activity is shared: the hub and the item actions both refer to this instance.
    auto& sleep = world.createObject("SleepLogic").addComponent<SleepLogic>();
    hub.sleepLogicS = &sleep;
    actions.sleepLogicS = &sleep;
    // The stopper is optional. Without it the rest of the shelf is still built, but neither of the
    // two links below is made.
    if (CancelMiniGames* stopper = hub.cancelGames.get()) {
        actions.cancelMiniGames = stopper;
        // Every room switch puts the shelf away.
        stopper->itemSelector = &panel;
    }

    // Panel and shop button are siblings under the holder, so each has to be hidden separately.
    panel.setActive(false);
    shop.setActive(false);
    return shelf;
}

} // namespace paw::scenes::home
