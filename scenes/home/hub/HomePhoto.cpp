/*
 * Assembles the photo feature around one takePicture component and hands it the objects it works
 * on. Some are looked up among the scene's roots, some come from the hub, and the rest are built
 * here switched off: the share overlay, the photo window, the flash and the room's backdrop. A
 * press on the camera button goes to takeScreenshotLogic, which holds takePicture; the window's
 * Share and Close buttons call takePicture directly. What is looked up or read from the hub has to
 * exist before the call.
 */
#include "scenes/home/hub/HomePhoto.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/photos/takePicture.hpp"
#include "game/rewards/photos/takeScreenshotLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/saySuperPopularOnFocus.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Over the kid layer at 21 and under the turning cover at 90.
constexpr int kShareOverlayOrder = 40;
constexpr float kFade = 0.25f;
constexpr Color kFlashColor{1, 1, 1, 0.85f};
constexpr Color kBackingColor{0, 0, 0, 0.45f};
constexpr Color kWindowColor{0.1f, 0.1f, 0.15f, 0.92f};
constexpr Color kShareColor{0.3f, 0.7f, 0.35f, 1};
constexpr Vector2 kButtonSize{200, 64};

// Returns the object it switches off, so a piece can be built, hidden and stored in one
// expression.
GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// While the scene is built nothing is active yet, so the builders' roots are looked up by name.
template <class T> T* rootComponent(World& world, std::string_view name) {
    // The first root of that name decides: the result is null when it lacks the component, just as
    // when no root matches.
    for (engine::Transform* root : world.rootTransforms())
        if (root->gameObject().name() == name) return root->gameObject().getComponent<T>();
    return nullptr;
}

// What the picture carries and the screen never shows: the game's name on a dark strip.
void shareOverlay(World& world, takePicture& photo) {
    // The canvas object itself stays active and only its pieces are hidden, so photo needs a
    // reference to each piece to bring it up.
    GameObject& overlay = ui::canvas(world, "canvasForImageShare", kShareOverlayOrder);
    Transform& t = overlay.transform();
    photo.canvasForImageShare = overlay.getComponent<engine::Canvas>();
    photo.imageBackHide =
        &hidden(ui::withPanel(ui::box(world, "imageBackHide", t, {360, 90}, {430, -300}), kBackingColor));
    engine::Text& name = ui::label(world, "text2Hide", t, {340, 50}, {430, -285}, Color::white(), 34);
    name.setText("Pawville");
    photo.text2Hide = &hidden(name.gameObject());
    engine::Text& line = ui::label(world, "text3Hide", t, {340, 30}, {430, -325}, Color::white(), 20);
    line.setText(homeCaption("my pet at home"));
    photo.text3Hide = &hidden(line.gameObject());
    // An empty box without a panel; it draws nothing by itself.
    photo.shareStuffImages = &hidden(ui::box(world, "shareStuffImages", t, {90, 90}, {-560, -290}));
}

void photoWindow(World& world, Transform& canvas, takePicture& photo) {
    GameObject& window = hidden(ui::withPanel(ui::fill(world, "photoWindow", canvas), kWindowColor));
    // The backing fills the canvas and takes the taps, so they do not reach the home's buttons
    // beneath it.
    window.getComponent<engine::Image>()->setRaycastTarget(true);
    photo.activateThis = &window;
    photo.windowAnimator = &ui::withFade(window, kFade, true);
    // 1100 by 619 is 16:9 rounded to whole units (1100 * 9 / 16 = 618.75). The frame's own Image
    // is the one that photo receives, and its rectangle is the one photo scales.
    GameObject& frame =
        ui::withPanel(ui::box(world, "photoFrame", window.transform(), {1100, 619}, {}), Color::white());
    photo.scaleRect = frame.rectTransform();
    photo.image = frame.getComponent<engine::Image>();
    engine::Button& share = ui::button(world, "sharePhotoBtn", window.transform(), kButtonSize, {460, -320},
                                       kShareColor, homeCaption("Share"), 26);
    share.onClick().addListener(photo, [&photo] { photo.onShareBtnClickDo(); });
    engine::Button& close = ui::pictogramButton(world, "closePhotoBtn", window.transform(), kButtonSize,
                                                {-460, -320}, ui::kBlueColor, homeCaption("Close"),
                                                "btnCloseWide", 26);
    // Closing goes through photo and does not just hide the window, so the component takes part in
    // ending the photo.
    close.onClick().addListener(photo, [&photo] { photo.closeButtonCallThis(); });
}
} // namespace

void buildHomePhoto(World& world, Transform& canvas, MainButtonsLogic& buttons, DogReactsToTalk& talk) {
    GameObject& holder = world.createObject("takePicture");
    auto& photo = holder.addComponent<takePicture>();
    photo.buttonsCript = &buttons;
    photo.CanvasMain = canvas.gameObject().getComponent<engine::Canvas>();
    photo.myCamera = rootComponent<engine::Camera>(world, "Main Camera");
    // One camera fills both roles; both references are null if the scene has no such root.
    photo.videoCamera = photo.myCamera;
    // The object is switched off before it gets its Camera, so the second camera does not start
    // out drawing over the main one.
    GameObject& shotCamera = hidden(world.createObject("takePictureCamera"));
    photo.takePictureCamera = &shotCamera.addComponent<engine::Camera>();
    photo.roomCanvas = rootComponent<engine::Canvas>(world, "RoomCanvas");
    photo.toyYourRoomCanvas = rootComponent<engine::Canvas>(world, "YourRoomToys");
    photo.bedroomCanvas = rootComponent<engine::Canvas>(world, "SleepItems");
    for (std::string_view name : {"CanvasCoins", "CanvasSettings"})
        if (auto* interface = rootComponent<engine::Canvas>(world, name))
            photo.interfaceCanvases.emplace_back(interface);
    photo.trashBinHide = buttons.trashy;
    photo.switchLights = buttons.lightSwitchBtn;
    // Without sleep logic the clock and the sheep game stay unset in photo, and the rest is built
    // all the same.
    if (SleepLogic* sleep = buttons.sleepLogicS.get()) {
        photo.clockShow = sleep->showTimeWind;
        photo.bucketSheep = sleep->sheepGame_NOFF;
    }
    // The backdrop and the lower strip belong to the room's canvas, so without that canvas neither
    // is made.
    if (photo.roomCanvas) {
        Transform& room = photo.roomCanvas->gameObject().transform();
        GameObject& back = hidden(ui::withPanel(ui::fill(world, "backgroundSprite", room), Color::white()));
        // First among the siblings means drawn first: the white backdrop lies behind everything
        // else in the room.
        back.transform().setAsFirstSibling();
        photo.backgroundSprite = back.getComponent<engine::Image>();
        // 60 high and centred at -330, the strip covers y from -360 to -300.
        photo.bottomWallXtra = &hidden(
            ui::withPanel(ui::box(world, "bottomWallXtra", room, {1280, 60}, {0, -330}), ui::kPaperColor));
    }
    shareOverlay(world, photo);
    photoWindow(world, canvas, photo);
    // Made after the photo window on the same canvas, so the flash is drawn over it.
    photo.flashImage = &hidden(ui::withPanel(ui::fill(world, "flashImage", canvas), kFlashColor));

    auto& popular = world.createObject("sayPopular").addComponent<saySuperPopularOnFocus>();
    popular.dogReactsToTalk = &talk;
    // Starts disabled; photo holds the reference through which it can be switched on.
    popular.setEnabled(false);
    photo.enableSayPopScript = &popular;

    // A hub without a camera button still gets the window and the overlay, only without the press
    // that starts a picture. Nothing that must always be built may go below this line.
    if (!buttons.cameraBtn) return;
    auto& camera = buttons.cameraBtn->addComponent<takeScreenshotLogic>();
    camera.takePictureScript = &photo;
    camera.audioPlayIt = &buttons.cameraBtn->addComponent<platform::AudioSourceComponent>();
    // May be null if the object has no Button; photo then holds a null reference and no listener
    // is added.
    auto* button = buttons.cameraBtn->getComponent<engine::Button>();
    photo.cameraButton = button;
    if (button) button->onClick().addListener(camera, [&camera] { camera.takeScreenshot(); });
}

} // namespace paw::scenes::home
