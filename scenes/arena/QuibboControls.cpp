/*
 * Lays the arena's touch controls over the canvas and ties them to the player: presses and clicks
 * call its methods, while the parts it changes later are handed to it as pointers. Four panels,
 * one per way of steering, each carry a jump button of their own; the mouth button, mode button,
 * shield bar and size indicator lie beside the panels and so stay when a panel is hidden. The
 * canvas and the player must exist first, so buildMenu and buildCreature come before
 * buildControls.
 */
#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerRelay.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/PlayerActual.hpp"
#include "scenes/arena/QuibboParts.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include <functional>

namespace paw::scenes::arena {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// The portrait canvas is 1280 wide; each place is taken from a corner or edge of the screen.
constexpr Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1};
constexpr Vector2 kRoundButton{220, 220};
constexpr Vector2 kJumpAt{-170, 190}, kMouthAt{-170, 450};
// Two buttons 220 wide, placed 260 apart, leave 40 between them.
constexpr Vector2 kRollLeftAt{170, 190}, kRollRightAt{430, 190};
constexpr Vector2 kJoystickAt{280, 280}, kJoystickSize{360, 360}, kKnobSize{150, 150};
constexpr Vector2 kInfoAt{200, 190}, kInfoSize{220, 220};
constexpr Vector2 kControlsAt{-110, -110}, kSmallButton{160, 160};
constexpr Vector2 kIndicatorAt{0, -300}, kIndicatorSize{600, 120};
constexpr int kIndicatorFont = 64;
// The shield's bar is scaled from 3 down by a quarter per hit.
constexpr Vector2 kShieldInfoAt{110, -300}, kShieldInfoSize{160, 160}, kShieldBarUnit{50, 16},
    kShieldBarAt{0, -110};

// Reacts to the finger's press and release through a PointerRelay instead of a click, so an action
// can last as long as the button is held. Both callbacks are moved into the relay.
GameObject& held(World& world, std::string name, Transform& parent, Vector2 corner, Vector2 at,
                 std::string picture, std::function<void()> down, std::function<void()> up) {
    GameObject& o = pinned(
        ui::withPicture(ui::pressable(world, std::move(name), parent, kRoundButton, at, ui::kBlueColor),
                        std::move(picture)),
        corner);
    auto& relay = o.addComponent<engine::PointerRelay>();
    relay.down = std::move(down);
    relay.up = std::move(up);
    return o;
}

// A panel's second child holds its jump button first.
void jumpButton(World& world, GameObject& panel, PlayerActual& player) {
    // The holder is the panel's second child only if the panel already has exactly one, so each
    // panel makes its first child before calling this.
    GameObject& holder = ui::fill(world, "JumpHolder", panel.transform());
    engine::Button& jump =
        ui::iconButton(world, "JumpBtn", holder.transform(), kRoundButton, kJumpAt, "arena/jump");
    pinned(jump.gameObject(), kBottomRight);
    jump.gameObject().addComponent<engine::Animator>().setController(triggersOnly({"reset", "jump", "wait"}));
    // The player is captured by reference and has to outlive the button.
    jump.onClick().addListener(jump, [&player] { player.btnDoJump(); });
}

GameObject& info(World& world, std::string name, Transform& parent, std::string picture) {
    return pinned(
        ui::withPicture(ui::box(world, std::move(name), parent, kInfoSize, kInfoAt), std::move(picture)),
        kBottomLeft);
}
} // namespace

void buildControls(World& world, ArenaWiring& wiring) {
    PlayerActual& player = *wiring.player;
    Transform& canvas = *wiring.canvas;
    GameObject& controls = ui::fill(world, "Controls", canvas);

    GameObject& joystick = ui::fill(world, "JoystickPanel", controls.transform());
    GameObject& base = pinned(ui::withPicture(ui::pressable(world, "JoystickBase", joystick.transform(),
                                                            kJoystickSize, kJoystickAt, ui::kBlueColor),
                                              "arena/joystick"),
                              kBottomLeft);
    auto& rudder = base.addComponent<engine::PointerRelay>();
    rudder.down = [&player] { player.onRudderDown(); };
    rudder.up = [&player] { player.onRudderUp(); };
    // The base is the panel's first child by now; the knob, made next, goes under the base and
    // leaves the count alone.
    jumpButton(world, joystick, player);
    GameObject& knob =
        ui::withPicture(ui::box(world, "JoystickKnob", base.transform(), kKnobSize), "arena/knob");
    // The base takes the finger wherever it lands on it, the knob too.
    knob.getComponent<engine::Image>()->setRaycastTarget(false);
    player.joystickBase = &base.transform();
    player.joystickKnob = &knob.transform();
    // The knob reaches the base's rim; pushed all the way right it rolls right at full strength.
    player.joystickReach = kJoystickSize.x / 2;
    // The reach is 360 / 2 = 180, so a knob offset of 180 times this factor gives -knobRange:
    // right is negative here.
    player.factorJoystickSpeed = -PlayerActual::knobRange / player.joystickReach;

    GameObject& buttons = ui::fill(world, "ButtonPanel", controls.transform());
    GameObject& rolls = ui::fill(world, "RollButtons", buttons.transform());
    held(
        world, "RollLeftBtn", rolls.transform(), kBottomLeft, kRollLeftAt, "arena/rollLeft",
        [&player] { player.btnDoRollLeft(); }, [&player] { player.btnDoRollOnUp(); });
    // Both roll buttons end in the same call on release, whichever direction was pressed.
    held(
        world, "RollRightBtn", rolls.transform(), kBottomLeft, kRollRightAt, "arena/rollRight",
        [&player] { player.btnDoRollRigth(); }, [&player] { player.btnDoRollOnUp(); });
    jumpButton(world, buttons, player);

    GameObject& tilt = ui::fill(world, "TiltPanel", controls.transform());
    info(world, "TiltInfo", tilt.transform(), "arena/tilt");
    jumpButton(world, tilt, player);

    GameObject& automatic = ui::fill(world, "AutoPanel", controls.transform());
    info(world, "AutoInfo", automatic.transform(), "arena/auto");
    jumpButton(world, automatic, player);

    // Joystick, buttons, tilt, automatic: the player gets the panels in this order, and only the
    // buttons are left showing at the start.
    player.panels = {&joystick, &buttons, &tilt, &automatic};
    for (GameObject* panel : {&joystick, &tilt, &automatic})
        panel->setActive(false);

    // A child of the controls rather than of a panel, so one mouth button serves all four ways of
    // steering.
    held(
        world, "MouthBtn", controls.transform(), kBottomRight, kMouthAt, "arena/mouth",
        [&player] { player.btnOpenMouth(); }, [&player] { player.btnCloseMouth(); });
    engine::Button& mode = ui::iconButton(world, "ControlsBtn", controls.transform(), kSmallButton,
                                          kControlsAt, "arena/controls");
    pinned(mode.gameObject(), kTopRight);
    mode.onClick().addListener(mode, [&player] { player.changeControllsWithAcc(); });
    player.ControlsBtn = &mode.gameObject();

    GameObject& shield = pinned(
        ui::withPicture(ui::box(world, "BoostInfo", controls.transform(), kShieldInfoSize, kShieldInfoAt),
                        "arena/shield"),
        kTopLeft);
    // At a scale of 3 the bar is 3 * 50 = 150 wide, a little less than the 160 of the shield
    // picture.
    GameObject& bar = ui::withPanel(
        ui::box(world, "BarMove", shield.transform(), kShieldBarUnit, kShieldBarAt), ui::kGreenColor);
    shield.setActive(false);
    player.boostInfo_NOFF = &shield;
    player.BarMove = &bar;

    GameObject& indicator =
        pinned(ui::box(world, "SizeIndicator", controls.transform(), kIndicatorSize, kIndicatorAt), kTop);
    // The animator has to be on the object before the next line looks it up.
    indicator.addComponent<engine::Animator>().setController(triggersOnly({"food", "non"}));
    player.sizeIndicator = indicator.getComponent<engine::Animator>();
    player.sizeIndicatorText =
        &ui::outlined(*ui::withText(indicator, "", kIndicatorFont).getComponent<engine::Text>());
}

} // namespace paw::scenes::arena
