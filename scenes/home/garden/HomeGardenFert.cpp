/*
 * Builds the fertiliser selector and ties it to the garden and the item shelf. The visible parts
 * sit on a canvas of their own in front of the pet, while the lift point stays in the garden's
 * space. Up, down and apply call the selector, but close goes to the garden. The garden's flower
 * holder must be set before this runs, because the selector takes its object from there.
 */
#include "scenes/home/garden/HomeGarden.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/garden/flowerSelectLogicFert.hpp"
#include "game/garden/showTXT.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

constexpr Color kRibbonColor{0.95f, 0.85f, 0.3f, 1};
constexpr Color kBagColor{0.6f, 0.45f, 0.25f, 1};
constexpr Color kButtonColor{0.3f, 0.65f, 0.35f, 1};
// The pet stands in front of the garden, so the flower is lifted left of it, between the home's
// buttons and the pet's head; the selector's own parts are drawn in front of the pet.
constexpr int kSelectorOrder = -9;
constexpr Vector2 kLiftAt{-340, 110};
constexpr Vector2 kBagSize{120, 150};
constexpr Vector2 kBagAt{-170, 110};
constexpr Vector2 kButtonSize{70, 60};
// The four buttons form a block: up and close share y 160, down and apply share y 70. Between the
// columns, at x -60 and 25, a gap of 20 remains.
constexpr Vector2 kUpAt{-60, 160};
constexpr Vector2 kDownAt{-60, 70};
constexpr Vector2 kApplySize{60, 60};
constexpr Vector2 kApplyAt{25, 70};
constexpr Vector2 kCloseSize{60, 60};
constexpr Vector2 kCloseAt{25, 160};
constexpr Vector2 kRibbonSize{600, 50};
constexpr Vector2 kRibbonAt{0, -60};
constexpr Vector2 kMessageSize{420, 50};
constexpr Vector2 kMessageAt{-250, 185};
constexpr float kMessageSeconds = 0.4f;
// The message starts this far below kMessageAt, so it rises from y 165 to 185 and ends where its
// box was laid out.
constexpr float kMessageRise = 20;

// Every entry of the message rises into place; the four differ only in name.
std::shared_ptr<const engine::AnimatorController> messageEntries() {
    engine::AnimatorController::Builder b;
    // A new clip is made on each pass because it is moved into the builder. No state leads on to
    // another, so the message stays in its last entry until another is triggered.
    for (const char* entry : {"A", "B", "C", "D"}) {
        engine::AnimationClip clip(entry, kMessageSeconds);
        clip.position({{0, Vector3{kMessageAt.x, kMessageAt.y - kMessageRise, 0}},
                       {kMessageSeconds, Vector3{kMessageAt.x, kMessageAt.y, 0}}});
        b.state(entry, std::move(clip)).transitionFromAny(entry).onTrigger(entry);
    }
    return b.build();
}

// Makes an icon button that calls one method of the selector. The method pointer is captured by
// value, since the parameter is gone by the time of the click.
void press(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at, std::string sprite,
           flowerSelectLogicFert& selector, void (flowerSelectLogicFert::*action)()) {
    ui::iconButton(world, std::move(name), parent, size, at, std::move(sprite))
        .onClick()
        .addListener(selector, [&selector, action] { (selector.*action)(); });
}
} // namespace

// Dereferences garden.parentGet, so the caller has to create the flower holder first.
void buildFertiliserSelector(World& world, GardenLogic& garden, SelectItemsLogic& shelf, Transform& canvas) {
    GameObject& frontCanvas = ui::canvas(world, "FertSelectorCanvas", kSelectorOrder, &canvas);
    // The canvas is nested in the garden's, so its own order counts only with the override on.
    frontCanvas.getComponent<engine::Canvas>()->setOverrideSorting(true);
    Transform& front = frontCanvas.transform();
    // Hangs beside the selector's holder, not in it, so hiding the holder leaves the ribbon as it
    // is; the garden gets its own pointer to it.
    GameObject& ribbon = ui::withPanel(ui::box(world, "ribbon", front, kRibbonSize, kRibbonAt), kRibbonColor);
    ribbon.setActive(false);
    garden.ribbon = &ribbon;

    // Starts hidden, so opening it takes the lift point anew.
    GameObject& holder = world.createUIObject("flowerSelectLogicFert", &front);
    auto& selector = holder.addComponent<flowerSelectLogicFert>();
    garden.flowerSelectLogicFertyS = &selector;
    selector.gardenLogic = &garden;
    selector.selectItemsLogic = &shelf;
    selector.flowerParent = &garden.parentGet->gameObject();
    // In the garden's own space, where the flower moves.
    selector.centerIS = &ui::box(world, "centerIS", canvas, {1, 1}, kLiftAt).transform();

    // Bag, buttons, message and sound are placed under this panel, so switching the holder on or
    // off shows or hides them together.
    GameObject& panel = world.createUIObject("selector", &holder.transform());
    GameObject& bag =
        ui::withPanel(ui::box(world, "fertBag", panel.transform(), kBagSize, kBagAt), kBagColor);
    selector.fertBag = &bag;
    press(world, "up", panel.transform(), kButtonSize, kUpAt, "arrowUp", selector, &flowerSelectLogicFert::onClickUP);
    press(world, "down", panel.transform(), kButtonSize, kDownAt, "arrowDown", selector,
          &flowerSelectLogicFert::onClickDOWN);
    auto& apply = ui::button(world, "apply", panel.transform(), kApplySize, kApplyAt, kButtonColor, "");
    apply.onClick().addListener(selector, [&selector] { selector.onClickApply(); });
    // The selector gets the apply button's own image, so a picture it sets there appears on the
    // button itself.
    selector.imageSetCheckMark = apply.gameObject().getComponent<engine::Image>();
    ui::iconButton(world, "close", panel.transform(), kCloseSize, kCloseAt, "btnX")
        .onClick()
        .addListener(garden, [&garden] { garden.onFertClickCloseSelector(); });

    GameObject& message = ui::box(world, "showText", panel.transform(), kMessageSize, kMessageAt);
    auto& said = message.addComponent<showTXT>();
    said.text = &ui::label(world, "resultText", message.transform(), kMessageSize, {}, ui::kInkColor, 30);
    // This animator moves the whole message box, label included, which is why its clips use
    // kMessageAt in the panel's space and not an offset from zero.
    said.animator = &message.addComponent<engine::Animator>(messageEntries());
    message.setActive(false);
    selector.showText = &message;

    GameObject& sfx = world.createUIObject("upgradeSfx", &panel.transform());
    sfx.setActive(false);
    selector.upgradeSfx = &sfx;
    // Switched off last, once the parts are wired. The lift point and the ribbon lie outside the
    // holder and are not affected.
    holder.setActive(false);
}

} // namespace paw::scenes::home
