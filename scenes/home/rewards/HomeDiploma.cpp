/*
 * Sets up the diploma window on a canvas of its own: its texts, belt, approval mark and stamp, the
 * panel for typing a name, and the cameras, one of which draws into a picture. One DiplomaLogic
 * added to the window holds these parts, and the name, share and close buttons call back into it.
 * A typed name goes from the input field to writeAnswer, which holds the diploma logic. The window
 * itself comes from the hub and has to contain a child named diploma.
 */
#include "scenes/home/rewards/HomeDiploma.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/DiplomaLogic.hpp"
#include "game/care/progress/writeAnswer.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Color kStampColor{0.85f, 0.2f, 0.25f, 0.8f};
constexpr Color kApproveColor{0.3f, 0.7f, 0.35f, 1};
constexpr Color kOkColor{0.45f, 0.8f, 0.45f, 1};
constexpr int kDiplomaOrder = 7;
// The shared picture is the diploma's window, edge to edge.
constexpr engine::Camera::RenderTarget kPicture{640, 380};
constexpr Vector2 kCornerButton{130, 50}, kNameBtnAt{-240, 150}, kShareBtnAt{240, 150};
constexpr Vector2 kBeltSize{80, 30}, kBeltAt{-60, -75};
// Left of the middle, where Zaru stands while presenting the diploma.
constexpr Vector2 kAskAt{-160, 110}, kFieldAt{-160, 30}, kOkAt{-160, -80};

// The stamp lands with a thump on "stamp".
std::shared_ptr<const engine::AnimatorController> stampLands() {
    // The controller is built on the first call and shared afterwards. Its clip starts at 1.6,
    // dips to 0.9 after 0.24 s and settles at 1, so the change to idle shows no jump.
    static const auto controller = [] {
        engine::AnimatorController::Builder b;
        b.state("idle", engine::AnimationClip("idle", 1, true))
            .state("stamp",
                   engine::AnimationClip("stamp", 0.4f)
                       .scale({{0, {1.6f, 1.6f, 1}}, {0.6f, {0.9f, 0.9f, 1}}, {1, engine::Vector3::one()}}))
            .transitionFromAny("stamp")
            .onTrigger("stamp")
            .transition("stamp", "idle")
            .atEnd();
        return b.build();
    }();
    return controller;
}

GameObject& nameInput(World& world, Transform& diploma, DiplomaLogic& logic) {
    GameObject& panel = ui::framed(world, "WriteInputField_NOFF", diploma, {640, 380}, {}, "windowDiplomaName");
    ui::label(world, "askName", panel.transform(), {280, 50}, kAskAt, ui::kInkColor, 30)
        .setText(homeCaption("Your name:"));
    GameObject& field = ui::framed(world, "nameInput", panel.transform(), {280, 70}, kFieldAt, "fieldDiplomaName");
    auto& input = field.addComponent<engine::InputField>();
    // The limit comes from the diploma logic, so field and diploma agree on the longest name.
    input.setCharacterLimit(static_cast<int>(DiplomaLogic::maxNameCharacters));
    auto& typed = ui::label(world, "text", field.transform(), {260, 60}, {}, ui::kInkColor, 30);
    // With rich text off, markup typed into the name is shown as plain characters.
    typed.setSupportRichText(false);
    // The field and writeAnswer share this one label: the field shows its text in it, and
    // textShowSet points to it.
    input.setTextComponent(&typed);
    auto& write = panel.addComponent<writeAnswer>();
    write.changeNameInput = true;
    write.diplomaLogicS = &logic;
    write.inputGety = &input;
    write.textShowSet = &typed;
    // The text passed by the event is ignored here; writeAnswer has the field itself in inputGety.
    input.onValueChanged().addListener(write,
                                       [&write](const std::string&) { write.onValueChangedSetString(); });
    engine::Button& ok = ui::pictogramButton(world, "OkName", panel.transform(), {220, 70}, kOkAt, kOkColor,
                                             homeCaption("OK"), "btnDiplomaOk", 30);
    ok.onClick().addListener(write, [&write] { write.onClickOKname(); });
    panel.setActive(false);
    return panel;
}

// The three cameras: the pet video's, the canvas's own and the picture's.
void diplomaCameras(World& world, MainButtonsLogic& buttons, DiplomaLogic& logic, engine::Canvas& canvas) {
    // The main camera draws the pet's video; the scene is still being built, so it is not active yet.
    for (engine::Camera* camera : world.cameras.items())
        if (camera->gameObject().compareTag(engine::Camera::mainCameraTag)) logic.videoCam = camera;
    // The loop above does not stop at a match, so with several main cameras the last one is kept.
    // Without cancelGames no overlay camera is assigned.
    if (buttons.cancelGames) logic.OverlayCam = buttons.cancelGames->OverlayCamera;
    auto& cam = world.createObject("Cam").addComponent<engine::Camera>();
    // This camera draws into the 640 by 380 picture instead of the screen, and it is left
    // disabled, so it draws nothing until something enables it.
    cam.setTargetTexture(kPicture);
    cam.setBackgroundColor(ui::kPaperColor);
    cam.setEnabled(false);
    logic.Cam = &cam;
    logic.canvas = &canvas;
    // Has to come after OverlayCam is assigned, since it passes that value on, null included.
    canvas.setWorldCamera(logic.OverlayCam.get());
}
} // namespace

void buildHomeDiploma(World& world, MainButtonsLogic& buttons) {
    // Both the hub's window and its diploma child are needed; if either is missing, the function
    // returns before making anything.
    Transform* found =
        buttons.CanvasDiploma_NOFF ? buttons.CanvasDiploma_NOFF->transform().find("diploma") : nullptr;
    if (!found) return;
    Transform& diploma = *found;
    // On a canvas of its own, above the stats card that opens with it.
    GameObject& canvas = ui::canvas(world, "DiplomaCanvas", kDiplomaOrder);
    // With false the window keeps its local placement and is laid out relative to the new canvas.
    // Only its parent changes, so the diploma reference found above still holds.
    buttons.CanvasDiploma_NOFF->transform().setParent(&canvas.transform(), false);
    auto& logic = diploma.gameObject().addComponent<DiplomaLogic>();
    diplomaCameras(world, buttons, logic, *canvas.getComponent<engine::Canvas>());
    logic.isMainSceneZaru = true;
    logic.petStatsRpgShowS = buttons.petStatsRpgShowS;
    logic.txtMain = &ui::label(world, "txtMain", diploma, {600, 150}, {0, 30}, ui::kInkColor, 22);
    logic.disciplineTxt =
        &ui::label(world, "disciplineTxt", diploma, {200, 40}, {-200, -75}, ui::kInkColor, 22);
    // Beside its label; the diploma tints it with the belt of the routines done.
    engine::Image& belt = ui::box(world, "beltImage", diploma, kBeltSize, kBeltAt).addComponent<engine::Image>();
    belt.setSprite("belt");
    belt.setRaycastTarget(false);
    logic.beltImage = &belt;
    // The captions take their ink from the colours the pictures are drawn in.
    logic.approve = &ui::withPicture(
        ui::withText(ui::withPanel(ui::box(world, "approve", diploma, {90, 40}, {-200, -130}), kApproveColor),
                     homeCaption("OK"), 20),
        "diplomaApprove");
    GameObject& stamp = ui::withPicture(
        ui::withText(ui::withPanel(ui::box(world, "stamp", diploma, {110, 110}, {230, -90}), kStampColor),
                     "Pawville", 18),
        "diplomaStamp");
    logic.stamp = &stamp.addComponent<engine::Animator>(stampLands());
    logic.WriteInputField_NOFF = &nameInput(world, diploma, logic);
    engine::Button& name = ui::pictogramButton(world, "BtnSetYourName", diploma, kCornerButton, kNameBtnAt,
                                               ui::kBlueColor, homeCaption("Name"), "btnDiplomaName", 24);
    name.onClick().addListener(logic, [&logic] { logic.OnClickBtnSetYourNameShow(); });
    engine::Button& share = ui::pictogramButton(world, "ShareBtn", diploma, kCornerButton, kShareBtnAt,
                                                ui::kBlueColor, homeCaption("Share"), "btnDiplomaShare", 24);
    share.onClick().addListener(logic, [&logic] { logic.onShareClick(); });
    // The order is name, share, close, title. The two null entries make sure that the indexes 2
    // and 3 used below exist, and they stay null if the window has no such child.
    logic.hide = {&name.gameObject(), &share.gameObject(), nullptr, nullptr};
    if (Transform* close = diploma.find("closeBtn")) {
        // The close button is already part of the window and must carry a Button; onClose is added
        // to whatever that button calls already.
        close->gameObject().getComponent<engine::Button>()->onClick().addListener(
            logic, [&logic] { logic.onClose(); });
        logic.hide[2] = &close->gameObject();
    }
    if (Transform* title = diploma.find("title")) logic.hide[3] = &title->gameObject();
    // The name input opens over the buttons.
    logic.WriteInputField_NOFF->transform().setAsLastSibling();
}

} // namespace paw::scenes::home
