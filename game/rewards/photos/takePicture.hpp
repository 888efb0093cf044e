#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "platform/window/Screenshot.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
class Animator;
class Button;
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
} // namespace paw::engine

namespace paw {

class MainButtonsLogic;
class saySuperPopularOnFocus;

// One photo of the pet in its room: the interface goes, the screen flashes, the frame is kept as a
// numbered picture in the player's pictures folder and as the picture to share, then the photo window shows
// it.
class takePicture : public engine::Component {
public:
    static constexpr std::string_view numberedPicture = "Pawville_", sharedPicture = "Pawville.png";
    // The captured frame as the photo window's image shows it.
    static constexpr std::string_view photoSprite = "picture:takePicture";
    static constexpr int bonusTask = 14;
    static constexpr float flashSeconds = 0.45f, windowDelay = 0.6f, resizeDelay = 0.5f, endDelay = 1;
    static constexpr float frameWidth = 1100;

    // Set in the scene.
    engine::Ref<engine::Camera> myCamera, takePictureCamera, videoCamera;
    engine::Ref<engine::Canvas> roomCanvas, toyYourRoomCanvas, bedroomCanvas, canvasForImageShare;
    engine::Ref<engine::Canvas> CanvasMain, DogSayCloudCanvas;
    // The interface's canvases besides the main one (the coin counter with its offers, the settings
    // button): the shot hides them too, and gives back only those it hid.
    std::vector<engine::Ref<engine::Canvas>> interfaceCanvases;
    engine::Ref<engine::GameObject> trashBinHide, clockShow, switchLights, bucketSheep;
    engine::Ref<engine::GameObject> bottomWallXtra, shareStuffImages, text2Hide, text3Hide, imageBackHide;
    engine::Ref<engine::Image> backgroundSprite;
    engine::Ref<engine::GameObject> activateThis, flashImage;
    engine::Ref<engine::Animator> windowAnimator;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> scaleRect;
    engine::Ref<engine::Button> cameraButton;
    engine::Ref<MainButtonsLogic> buttonsCript;
    engine::Ref<saySuperPopularOnFocus> enableSayPopScript;

    bool didHappen = false, sleepTimeActive = false, bucketSheepOn = false;
    // From the press until the frame is captured.
    bool doOnce = true;
    std::optional<platform::Screenshot> captured;
    std::string passPath;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void callThisToStartScreensShot();
    void doItWithDelay();
    void saveScreenToLocal();
    void flashSetAndPrepare();
    void hideEverythingForCapture();
    void showBackEverythingForCapture();
    void EnableShareImageAndText();
    void DisableAfterShareImageAndText();
    void setForShotRoom();
    void setForShotRoomBack();
    void goInAnimation();
    void resizeNow();
    void onShareBtnClickDo();
    void closeButtonCallThis();
    void endThis();
    void fixActionButtonLockScript();
    // The jigsaw's windows call it on close; the photo keeps nothing to free there.
    void destroyTextureOnClose() {}

    // The frame while capturing: the screen, smaller on wide screens.
    static engine::Vector2 captureFrame(int width, int height);
    // 1100 by the height that keeps the screen's shape.
    static int frameHeight(int width, int height);

private:
    engine::Sequence captureFrameAtEnd(std::string numbered);
    void roomCanvasesTo(engine::Camera* camera);
    std::vector<engine::Ref<engine::Canvas>> hiddenForShot_;
};

} // namespace paw
