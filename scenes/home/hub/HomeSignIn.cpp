/*
 * Builds the shared sign-in window and a game service notice on one canvas, and puts a name label
 * on the outdoor canvas of the house. The notice consists of two siblings, a dimming back and a
 * framed window, so each has to be switched on and off by itself. Both start hidden, and the
 * notice component holds the pointer to the back. Its texts are made empty here and handed to it.
 */
#include "scenes/home/hub/HomeSignIn.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/SignInWindows.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/screens/gameServiceDisabled.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Above the settings, whose buttons open other windows.
constexpr int kSignInOrder = 21;
// On the house's door, between the left column's buttons, below the helper and its caption.
constexpr Vector2 kHouseSignSize{104, 44};
constexpr Vector2 kHouseSignAt{-480, 65};
constexpr Vector2 kNoticeSize{820, 520};
constexpr Vector2 kNoticeButtonSize{300, 70};
constexpr engine::Color kDimColor{0.1f, 0.1f, 0.15f, 0.7f};

void houseSign(World& world, MainButtonsLogic& hub) {
    // With no houses logic or no outdoor canvas the label is left out, while the windows are built
    // all the same.
    GameObject* outdoors = hub.switchHousesLogicS ? hub.switchHousesLogicS->Canvas_Outdoors.get() : nullptr;
    if (!outdoors) return;
    ui::shrinkToFit(
        ui::outlined(ui::label(world, std::string(SocialAspectLogic::houseSignName), outdoors->transform(),
                               kHouseSignSize, kHouseSignAt, ui::kInkColor, 26)),
        12);
}

// Hidden until the game finds the game service switched off.
void gameServiceNotice(World& world, Transform& canvas) {
    // Made before the window, so it is drawn beneath it. As a sibling and not a child it keeps its
    // own active state.
    GameObject& back = ui::withPanel(ui::fill(world, "gameServiceDisabledBack", canvas), kDimColor);
    back.setActive(false);
    GameObject& window =
        ui::framed(world, "gameServiceDisabled_NOFF", canvas, kNoticeSize, {}, "windowGameService");
    Transform& in = window.transform();
    auto& notice = window.addComponent<gameServiceDisabled>();
    notice.backObj = &back;
    notice.secondText = &ui::label(world, "gameServiceTitle", in, {640, 50}, {0, 200}, ui::kInkColor, 36);
    notice.mainText =
        &ui::shrinkToFit(ui::label(world, "gameServiceText", in, {740, 260}, {0, 30}, ui::kInkColor, 28), 18);
    engine::Button& video = ui::button(world, "gameServiceVideoBtn", in, kNoticeButtonSize, {-170, -190},
                                       ui::kGreenColor, homeCaption("Instructions"));
    video.onClick().addListener(notice, [&notice] { notice.openUrlToVideo(); });
    engine::Button& close = ui::button(world, "gameServiceCloseBtn", in, kNoticeButtonSize, {170, -190},
                                       ui::kBlueColor, homeCaption("Close"));
    // The back is switched off here directly, so no dimming is left over the home after the press.
    close.onClick().addListener(notice, [&notice, &back] {
        notice.callOnCloseInfo();
        back.setActive(false);
    });
    window.setActive(false);
}
} // namespace

// The notice is made after the sign-in window on the same canvas, so it lies on top if both are
// shown. The house label comes last only by habit of reading: it goes to another canvas and
// depends on neither.
void buildHomeSignIn(World& world, MainButtonsLogic& hub) {
    GameObject& canvas = ui::canvas(world, "CanvasSignIn", kSignInOrder);
    ui::signInWindow(world, canvas.transform());
    gameServiceNotice(world, canvas.transform());
    houseSign(world, hub);
}

} // namespace paw::scenes::home
