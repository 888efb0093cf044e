/*
 * Takes a photo of the room and shows it in a share window. The button starts a flash; after it
 * the interface is hidden and a coroutine asks for the screen, while a separate timer brings the
 * interface back and opens the window. The coroutine puts the picture into the window and writes a
 * second copy for sharing, whose path appears in passPath only once the file exists. Fields such
 * as didHappen and hiddenForShot_ remember what was hidden, so that just those objects return.
 * Closing drops the picture and frees the camera button.
 */
#include "game/rewards/photos/takePicture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/talk/saySuperPopularOnFocus.hpp"
#include "platform/window/PictureSprites.hpp"
#include "platform/window/PictureWriter.hpp"
#include "platform/window/ScreenCapture.hpp"

#include <spdlog/spdlog.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

namespace paw {

namespace {
constexpr int kWideScreen = 1280;
constexpr float kWideShrink = 2.6f, kMiddleShrink = 1.3f;
// The one screen shape whose frame sits apart.
constexpr int kShiftedHeight = 535;
constexpr engine::Vector2 kShiftedAt{550, 235};

void show(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

// The next photo number whose file is not there: the count starts again after a data reset or on a
// new install, and the player's earlier photos in the pictures folder must stay as they are.
std::string freePictureName(ReturnInfo* info) {
    // Without a ReturnInfo the numbers run from 1. A photo still queued in the writer is not on
    // disk yet, so pending names count as taken too. The error code keeps a failed file test from
    // throwing; it then reads as "not there".
    const std::filesystem::path folder = device::picturesFolder();
    int number = 0;
    std::string name;
    std::error_code error;
    do {
        number = info ? info->returnIntForCapture() : number + 1;
        name = std::string(takePicture::numberedPicture) + std::to_string(number) + ".png";
    } while (std::filesystem::exists(folder / name, error) || device::pictureWriter().pending(folder / name));
    return name;
}

// Queues a picture's file; what it returns says, once the writer is done, whether the file is there.
// Made outside the coroutine, whose frame must not hold the writer's shared state.
std::function<std::optional<bool>()> writeInBackground(platform::PictureWriter& writer,
                                                       const platform::Screenshot& picture,
                                                       const std::filesystem::path& file) {
    // 0 means still writing, 1 written, 2 failed. The writer's callback and the returned function
    // share ownership, so either may outlive the other.
    auto outcome = std::make_shared<std::atomic<int>>(0);
    writer.write(picture, file, [outcome](bool ok) { *outcome = ok ? 1 : 2; });
    return [outcome]() -> std::optional<bool> {
        const int now = *outcome;
        if (now == 0) return std::nullopt;
        return now == 1;
    };
}

// A colour channel as a picture stores it: 0..1 in steps of 1/255.
float toByteStep(float channel) {
    // For example 0.25 * 255 = 63.75 rounds to 64, giving about 0.251; values outside 0..1 are
    // clamped first.
    return engine::Mathf::round(engine::Mathf::clamp01(channel) * 255) / 255;
}
} // namespace

// The frame's size during the shot, by screen width: 1920 x 1080 is divided by 2.6 to about 738 x
// 415, exactly 1280 is divided by 1.3, and anything narrower keeps its size.
engine::Vector2 takePicture::captureFrame(int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    if (width > kWideScreen) return {w / kWideShrink, h / kWideShrink};
    if (width < kWideScreen) return {w, h};
    return {w / kMiddleShrink, h / kMiddleShrink};
}

int takePicture::frameHeight(int width, int height) {
    // The casts matter: as integers 1920 / 1080 would be 1 and the frame would lose the screen's
    // proportions.
    return engine::Mathf::roundToInt(frameWidth / (static_cast<float>(width) / static_cast<float>(height)));
}

// Nearly all of these are dereferenced below without a test; the optional objects go through
// show() or an if instead.
void takePicture::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("myCamera", myCamera);
    needs.need("videoCamera", videoCamera);
    needs.need("takePictureCamera", takePictureCamera);
    needs.need("roomCanvas", roomCanvas);
    needs.need("canvasForImageShare", canvasForImageShare);
    needs.need("CanvasMain", CanvasMain);
    needs.need("backgroundSprite", backgroundSprite);
    needs.need("windowAnimator", windowAnimator);
    needs.need("image", image);
    needs.need("scaleRect", scaleRect);
    needs.need("cameraButton", cameraButton);
    needs.need("buttonsCript", buttonsCript);
}

void takePicture::callThisToStartScreensShot() {
    fixActionButtonLockScript();
    // Armed for one photo; the coroutine lowers it when it takes the picture over.
    doOnce = true;
    // Stays off until endThis, so no second photo starts while the window is in use.
    cameraButton->setInteractable(false);
    scaleRect->setSizeDelta(captureFrame(engine::Screen::width(), engine::Screen::height()));
    show(flashImage.get(), true);
    invoke("doItWithDelay", flashSeconds, [this] { doItWithDelay(); });
}

void takePicture::doItWithDelay() {
    saveScreenToLocal();
    flashSetAndPrepare();
}

// The hiding has to come before the sequence starts, because the capture reads this very frame.
void takePicture::saveScreenToLocal() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (info) info->dailyBonusSetDone(bonusTask);
    hideEverythingForCapture();
    startSequence(captureFrameAtEnd(freePictureName(info)));
}

// The screen is read once this frame, with the interface gone, is drawn.
engine::Sequence takePicture::captureFrameAtEnd(std::string numbered) {
    platform::ScreenCapture& capture = device::screenCapture();
    // The capture writes the photo itself, so it is kept even when the game ends before it answers.
    capture.request(device::picturesFolder() / numbered);
    co_await engine::waitUntil([&capture] { return capture.answered(); });
    // On failure doOnce stays raised and the window still opens by its own timer, without a new
    // picture.
    if (!capture.picture()) {
        spdlog::error("takePicture.saveScreenToLocal: no picture of the screen");
        co_return;
    }
    platform::PictureWriter& writer = device::pictureWriter();
    if (!doOnce) co_return;
    doOnce = false;
    // Kept as a member because the background writer and the sprite are both fed from it; endThis
    // releases it.
    captured = capture.picture();
    device::pictures().put(photoSprite, *captured);
    image->setSprite(std::string(photoSprite));
    invoke("resizeNow", resizeDelay, [this] { resizeNow(); });
    // The share button takes the file once it is written.
    passPath.clear();
    const std::filesystem::path shared = device::temporaryFolder() / sharedPicture;
    const std::function<std::optional<bool>()> written = writeInBackground(writer, *captured, shared);
    // Off and on again, so every photo gets its line.
    if (enableSayPopScript) {
        enableSayPopScript->setEnabled(false);
        enableSayPopScript->setEnabled(true);
    }
    co_await engine::waitUntil([&written] { return written().has_value(); });
    // After a failed write the path stays empty and the share button does nothing.
    if (*written()) passPath = shared.string();
}

void takePicture::flashSetAndPrepare() {
    // The delay must outlast the captured frame, since goInAnimation brings the interface back.
    invoke("goInAnimation", windowDelay, [this] { goInAnimation(); });
}

void takePicture::hideEverythingForCapture() {
    show(bottomWallXtra.get(), true);
    takePictureCamera->gameObject().setActive(true);
    canvasForImageShare->setWorldCamera(takePictureCamera.get());
    EnableShareImageAndText();
    show(shareStuffImages.get(), true);
    CanvasMain->setEnabled(false);
    if (DogSayCloudCanvas) DogSayCloudCanvas->setEnabled(false);
    // Only canvases that are enabled now are remembered, so one that was already off stays off
    // after the shot.
    for (const engine::Ref<engine::Canvas>& canvas : interfaceCanvases)
        if (canvas && canvas->enabled()) {
            canvas->setEnabled(false);
            hiddenForShot_.push_back(canvas);
        }
    if (trashBinHide && trashBinHide->activeSelf()) {
        trashBinHide->setActive(false);
        didHappen = true;
    }
}

// Undoes hideEverythingForCapture. The lists and flags are emptied as they are used, so a second
// run brings back no stale object.
void takePicture::showBackEverythingForCapture() {
    show(bottomWallXtra.get(), false);
    DisableAfterShareImageAndText();
    show(shareStuffImages.get(), false);
    CanvasMain->setEnabled(true);
    if (DogSayCloudCanvas) DogSayCloudCanvas->setEnabled(true);
    for (const engine::Ref<engine::Canvas>& canvas : hiddenForShot_)
        if (canvas) canvas->setEnabled(true);
    hiddenForShot_.clear();
    if (didHappen) show(trashBinHide.get(), true);
    didHappen = false;
    // The share canvas moves to the normal camera before the picture camera is switched off.
    canvasForImageShare->setWorldCamera(myCamera.get());
    takePictureCamera->gameObject().setActive(false);
}

void takePicture::EnableShareImageAndText() {
    setForShotRoom();
    for (engine::GameObject* o : {text2Hide.get(), text3Hide.get(), imageBackHide.get()})
        show(o, true);
}

void takePicture::DisableAfterShareImageAndText() {
    setForShotRoomBack();
    for (engine::GameObject* o : {text2Hide.get(), text3Hide.get(), imageBackHide.get()})
        show(o, false);
}

void takePicture::roomCanvasesTo(engine::Camera* camera) {
    for (engine::Canvas* canvas : {roomCanvas.get(), toyYourRoomCanvas.get(), bedroomCanvas.get()})
        if (canvas) canvas->setWorldCamera(camera);
}

void takePicture::setForShotRoom() {
    buttonsCript->setActionBtnToResetNew();
    roomCanvasesTo(takePictureCamera.get());
    // The room's colour comes from the video camera: the sprite gets it in byte steps, the picture
    // camera gets it as it is.
    const engine::Color c = videoCamera->backgroundColor();
    backgroundSprite->gameObject().setActive(true);
    backgroundSprite->setColor({toByteStep(c.r), toByteStep(c.g), toByteStep(c.b), toByteStep(c.a)});
    takePictureCamera->setBackgroundColor(c);
    if (clockShow && clockShow->activeSelf()) {
        // Noted only if the clock was showing; the light switch is hidden and restored together
        // with it.
        sleepTimeActive = true;
        clockShow->setActive(false);
        show(switchLights.get(), false);
    }
    if (bucketSheep && bucketSheep->activeSelf()) {
        bucketSheepOn = true;
        bucketSheep->setActive(false);
    }
}

// Runs twice per photo, through showBackEverythingForCapture and again from goInAnimation. The
// first run lowers both flags, so the second leaves the clock and the bucket alone.
void takePicture::setForShotRoomBack() {
    backgroundSprite->gameObject().setActive(false);
    roomCanvasesTo(myCamera.get());
    if (sleepTimeActive) {
        show(clockShow.get(), true);
        show(switchLights.get(), true);
    }
    if (bucketSheepOn) show(bucketSheep.get(), true);
    sleepTimeActive = bucketSheepOn = false;
}

void takePicture::goInAnimation() {
    showBackEverythingForCapture();
    show(flashImage.get(), false);
    show(activateThis.get(), true);
    windowAnimator->setTrigger("in");
    DisableAfterShareImageAndText();
}

// Gives the frame its size in the window, after the shot used the one from captureFrame. A
// computed height of 535 also moves the frame, keeping its z.
void takePicture::resizeNow() {
    const int n = frameHeight(engine::Screen::width(), engine::Screen::height());
    if (n == kShiftedHeight) {
        const engine::Vector3 at = scaleRect->localPosition();
        scaleRect->setLocalPosition({kShiftedAt.x, kShiftedAt.y, at.z});
    }
    scaleRect->setSizeDelta({frameWidth, static_cast<float>(n)});
}

void takePicture::onShareBtnClickDo() {
    // Empty both while the file is being written and after a failed write.
    if (passPath.empty()) return;
    device::shareFile(passPath);
}

void takePicture::closeButtonCallThis() {
    ReturnInfo::canReact = true;
    windowAnimator->setTrigger("out");
    // The picture is kept through the exit animation and dropped only after the delay.
    invoke("endThis", endDelay, [this] { endThis(); });
}

void takePicture::endThis() {
    captured.reset();
    device::pictures().remove(photoSprite);
    cameraButton->setInteractable(true);
}

void takePicture::fixActionButtonLockScript() {
    buttonsCript->actionButtonLockFix();
}

} // namespace paw
