#include "scenes/home/hub/HomeKidMode.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/gate/KidModeLogic.hpp"
#include "game/ads/gate/KidModeLogicBack.hpp"
#include "game/minigames/puzzleCheckLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;
using Hub = MainButtonsLogic;

namespace {
// Above the coin counter and the settings button, so the wall covers them and takes their taps.
constexpr int kKidOrder = 21;
constexpr float kWallHeight = 110;
constexpr Vector2 kExitSize{170, 80};
constexpr Vector2 kExitAt{-520, -55};
constexpr Vector2 kNoticeSize{700, 60};
constexpr Vector2 kNoticeAt{60, -kWallHeight / 2};
constexpr Vector2 kToastySize{760, 70};
// Just under the wall, over the room's wallpaper and clear of the pet.
constexpr Vector2 kToastyAt{0, -kWallHeight - 40};
constexpr float kToastyLength = 1.8f;
constexpr engine::Color kExitColor{0.85f, 0.35f, 0.5f, 1};

// Stretched along the top of its parent.
void alongTheTop(GameObject& strip) {
    engine::RectTransform& rect = *strip.rectTransform();
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, kWallHeight});
}

// Placed from the middle of its parent's top edge.
void fromTheTop(GameObject& object, Vector2 at) {
    engine::RectTransform& rect = *object.rectTransform();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setAnchoredPosition(at);
}

// The countdown shows on each "click" and fades.
std::shared_ptr<const engine::AnimatorController> toastyStates() {
    engine::AnimatorController::Builder b;
    b.state("idle", engine::AnimationClip("idle", 1).alpha({{0, 0}, {1, 0}}));
    b.state("click", engine::AnimationClip("click", kToastyLength).alpha({{0, 1}, {0.7f, 1}, {1, 0}}));
    b.transitionFromAny("click").onTrigger(KidModeLogicBack::clickTrigger);
    b.transition("click", "idle").atEnd();
    return b.build();
}

// The home's own buttons go into the second canvas, which kid mode hides; each keeps its place
// among the canvas's children, so the windows still draw over them.
GameObject& homeButtonsCanvas(World& world, Transform& canvas, Hub& hub) {
    GameObject& holder = ui::fill(world, "canvasDisable2", canvas);
    holder.transform().setSiblingIndex(hub.ActionButton->transform().siblingIndex());
    for (const Hub::ObjectRef* button :
         {&hub.ActionButton, &hub.talkBtn, &hub.activitesBtn, &hub.disciplineBtn, &hub.coinsBtn, &hub.ShopB,
          &hub.lightSwitchBtn, &hub.trippleButton, &hub.salesRewardBtn, &hub.helperObject,
          &hub.talkBubbleDog})
        if (*button) (*button)->transform().setParent(&holder.transform(), false);
    return holder;
}

KidModeLogicBack& exitButton(World& world, Transform& wall, KidModeLogic& mode) {
    GameObject& exit = ui::pressable(world, "KidModeBackBtn", wall, kExitSize, {}, kExitColor);
    fromTheTop(exit, kExitAt);
    ui::withText(ui::fill(world, "caption", exit.transform()), homeCaption("Exit x5"), 24);
    ui::withPictogramBeside(exit, "btnKidExit");
    auto& back = exit.addComponent<KidModeLogicBack>();
    back.kidmodeLogic = &mode;
    back.noticePro = &ui::label(world, "noticePro", wall, kNoticeSize, {0, 0}, ui::kInkColor, 30);
    fromTheTop(back.noticePro->gameObject(), kNoticeAt);
    exit.addComponent<engine::Button>().onClick().addListener(back, [&back] { back.onClickLogic(); });
    return back;
}
} // namespace

void buildHomeKidMode(World& world, Transform& canvas, Hub& hub, puzzleCheckLogic& puzzle) {
    auto& mode = hub.kidMode_Btn->addComponent<KidModeLogic>();
    mode.buttonsLogic = &hub;
    mode.puzzleShowScript = &puzzle;
    mode.canvasDisable2 = &homeButtonsCanvas(world, canvas, hub);
    // Nothing of the home lives on the third canvas yet.
    mode.canvasDisable3 = &ui::fill(world, "canvasDisable3", canvas);
    if (Transform* cloud = canvas.find("DogSayHolder")) mode.cloudSay = &cloud->gameObject();
    if (Transform* badge = canvas.find("LevelSystem")) mode.badgeMain = &badge->gameObject();
    mode.cameraMain = hub.cameraBtn;
    if (SwitchHousesLogic* rooms = hub.switchHousesLogicS.get()) mode.switchHousesMain = &rooms->gameObject();
    mode.SevenDayRewardBtn = hub.dailyRewardBtn;
    mode.Sponsorship_NOFF = hub.Sponsorship_NOFF;

    // The kid layer lets touches through to the pet; only its exit button takes them.
    GameObject& layer = ui::canvas(world, "enableKidModeCanvas", kKidOrder);
    GameObject& wall = ui::framed(world, "TopWallKIDZ_NOFF", layer.transform(), {}, {}, "kidWall");
    alongTheTop(wall);
    KidModeLogicBack& back = exitButton(world, wall.transform(), mode);
    engine::Text& toasty =
        ui::label(world, "textToasty", layer.transform(), kToastySize, {}, ui::kInkColor, 34);
    fromTheTop(toasty.gameObject(), kToastyAt);
    back.textToasty = &toasty;
    back.textAnimator = &toasty.gameObject().addComponent<engine::Animator>(toastyStates());
    wall.setActive(false);
    layer.setActive(false);
    mode.enableKidModeCanvas = &layer;
    mode.topWallKidz = &wall;
}

} // namespace paw::scenes::home
