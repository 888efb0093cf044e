#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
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

// The portrait screen is 405 wide and 720 high on the reference canvas.
constexpr Vector2 kRoundButton{96, 96};
constexpr Vector2 kJumpAt{140, -280}, kMouthAt{140, -170};
constexpr Vector2 kRollLeftAt{-150, -280}, kRollRightAt{-40, -280};
constexpr Vector2 kJoystickAt{-100, -260}, kJoystickSize{150, 150}, kKnobSize{64, 64};
constexpr Vector2 kInfoAt{-100, -270}, kInfoSize{96, 96};
constexpr Vector2 kControlsAt{150, 300}, kSmallButton{72, 72};
constexpr Vector2 kIndicatorAt{0, 220}, kIndicatorSize{200, 50};
// The shield's bar is scaled from 3 down by a quarter per hit.
constexpr Vector2 kShieldInfoAt{-150, 220}, kShieldInfoSize{60, 60}, kShieldBarUnit{20, 6}, kShieldBarAt{0, -40};

GameObject& held(World& world, std::string name, Transform& parent, Vector2 at, std::string picture,
                 std::function<void()> down, std::function<void()> up) {
    GameObject& o = ui::withPicture(ui::pressable(world, std::move(name), parent, kRoundButton, at, ui::kBlueColor),
                                    std::move(picture));
    auto& relay = o.addComponent<engine::PointerRelay>();
    relay.down = std::move(down);
    relay.up = std::move(up);
    return o;
}

// A panel's second child holds its jump button first.
void jumpButton(World& world, GameObject& panel, PlayerActual& player) {
    GameObject& holder = world.createUIObject("JumpHolder", &panel.transform());
    engine::Button& jump = ui::iconButton(world, "JumpBtn", holder.transform(), kRoundButton, kJumpAt, "arena/jump");
    jump.gameObject().addComponent<engine::Animator>().setController(triggersOnly({"reset", "jump", "wait"}));
    jump.onClick().addListener(jump, [&player] { player.btnDoJump(); });
}

GameObject& info(World& world, std::string name, Transform& parent, std::string picture) {
    return ui::withPicture(ui::box(world, std::move(name), parent, kInfoSize, kInfoAt), std::move(picture));
}
} // namespace

void buildControls(World& world, ArenaWiring& wiring) {
    PlayerActual& player = *wiring.player;
    Transform& canvas = *wiring.canvas;
    GameObject& controls = world.createUIObject("Controls", &canvas);

    GameObject& joystick = world.createUIObject("JoystickPanel", &controls.transform());
    GameObject& base = ui::withPicture(ui::pressable(world, "JoystickBase", joystick.transform(), kJoystickSize,
                                                     kJoystickAt, ui::kBlueColor),
                                       "arena/joystick");
    auto& rudder = base.addComponent<engine::PointerRelay>();
    rudder.down = [&player] { player.onRudderDown(); };
    rudder.up = [&player] { player.onRudderUp(); };
    jumpButton(world, joystick, player);
    GameObject& knob = ui::withPicture(ui::box(world, "JoystickKnob", base.transform(), kKnobSize), "arena/knob");
    player.joystickBase = &base.transform();
    player.joystickKnob = &knob.transform();

    GameObject& buttons = world.createUIObject("ButtonPanel", &controls.transform());
    GameObject& rolls = world.createUIObject("RollButtons", &buttons.transform());
    held(world, "RollLeftBtn", rolls.transform(), kRollLeftAt, "arena/rollLeft", [&player] { player.btnDoRollLeft(); },
         [&player] { player.btnDoRollOnUp(); });
    held(world, "RollRightBtn", rolls.transform(), kRollRightAt, "arena/rollRight",
         [&player] { player.btnDoRollRigth(); }, [&player] { player.btnDoRollOnUp(); });
    jumpButton(world, buttons, player);

    GameObject& tilt = world.createUIObject("TiltPanel", &controls.transform());
    info(world, "TiltInfo", tilt.transform(), "arena/tilt");
    jumpButton(world, tilt, player);

    GameObject& automatic = world.createUIObject("AutoPanel", &controls.transform());
    info(world, "AutoInfo", automatic.transform(), "arena/auto");
    jumpButton(world, automatic, player);

    player.panels = {&joystick, &buttons, &tilt, &automatic};
    for (GameObject* panel : {&joystick, &tilt, &automatic}) panel->setActive(false);

    held(world, "MouthBtn", controls.transform(), kMouthAt, "arena/mouth", [&player] { player.btnOpenMouth(); },
         [&player] { player.btnCloseMouth(); });
    engine::Button& mode =
        ui::iconButton(world, "ControlsBtn", controls.transform(), kSmallButton, kControlsAt, "arena/controls");
    mode.onClick().addListener(mode, [&player] { player.changeControllsWithAcc(); });
    player.ControlsBtn = &mode.gameObject();

    GameObject& shield = ui::withPicture(ui::box(world, "BoostInfo", controls.transform(), kShieldInfoSize, kShieldInfoAt),
                                         "arena/shield");
    GameObject& bar = ui::withPanel(ui::box(world, "BarMove", shield.transform(), kShieldBarUnit, kShieldBarAt),
                                    ui::kGreenColor);
    shield.setActive(false);
    player.boostInfo_NOFF = &shield;
    player.BarMove = &bar;

    GameObject& indicator = ui::box(world, "SizeIndicator", controls.transform(), kIndicatorSize, kIndicatorAt);
    indicator.addComponent<engine::Animator>().setController(triggersOnly({"food", "non"}));
    player.sizeIndicator = indicator.getComponent<engine::Animator>();
    player.sizeIndicatorText = &ui::outlined(*ui::withText(indicator, "", 26).getComponent<engine::Text>());
}

} // namespace paw::scenes::arena
