/*
 * Fits the video surface to the camera's view and chooses between its normal and simple green key.
 * start sets the size and applies a stored verdict. checkShader takes a picture of the screen
 * after a delay, samples three points for leftover green and stores the result, so later starts
 * need no new picture. The fitted scale is in world units and relies on sizeToWorldUnit having
 * made a canvas surface one unit square.
 */
#include "game/pet/video/scaleObjectToFullScreenVid.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/window/ScreenCapture.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw {

namespace {
// The first scenes fill the width whatever the screen.
constexpr int kSplashScene = 1;
constexpr int kIntroScene = 14;
// On a 0 to 255 scale these limits admit red up to 50 and blue up to 76.
constexpr float kGreenRed = 0.2f;
constexpr float kGreenBlue = 0.3f;
constexpr float kChannel = 255;
} // namespace

// The orthographic size is half the view's height. With size 5, a 1920x1080 screen gives about
// 17.78 by 10. A 1024x768 screen is narrower, so its width of 13.33 decides and the height is 7.5.
// A 2400x1080 screen keeps 17.78 by 10 and leaves the sides free, except in the two first scenes,
// where 22.22 by 12.5 runs past the top and bottom. screenHeight must not be 0.
engine::Vector3 scaleObjectToFullScreenVid::fitScale(int screenWidth, int screenHeight,
                                                     float orthographicSize, int scene) {
    const float height = 2 * orthographicSize;
    const float width =
        static_cast<float>(static_cast<double>(height) * static_cast<double>(screenWidth) / screenHeight);
    // narrowRatio lies just under 16:9, so rounding cannot make an exact 16:9 screen count as
    // narrow.
    if (width < narrowRatio * height || scene == kSplashScene || scene == kIntroScene)
        return {width, width / videoRatio, 1};
    return {videoRatio * height, height, 1};
}

// Both references are used without a null check in start or changeShaderToSimple.
void scaleObjectToFullScreenVid::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("cancelMiniGamesS", cancelMiniGamesS);
    needs.need("applyToMesh", applyToMesh);
}

void scaleObjectToFullScreenVid::start() {
    engine::Camera* camera = engine::Camera::main();
    // Both the fit and the unit size divide by values taken from the screen and camera. Without a
    // camera or a height the scale stays as it was, but the stored key is still applied.
    if (camera && engine::Screen::height() > 0) {
        sizeToWorldUnit(*camera);
        const engine::Vector3 scale = fitScale(engine::Screen::width(), engine::Screen::height(),
                                               camera->orthographicSize(), GameManager::getCurrentScene());
        transform().setLocalScale(scale);
        cancelMiniGamesS->dogNormalScale = scale;
    }
    // An untested device and one where the key worked both keep the normal key.
    if (shaderCheckGet() == shaderSimple) changeShaderToSimple();
}

// The fit's scale is in world units: a surface drawn on a canvas is made one world unit square, in
// the canvas's units, so the scale spans the screen. Only now is the scene's camera the main one.
void scaleObjectToFullScreenVid::sizeToWorldUnit(const engine::Camera& camera) {
    engine::RectTransform* rect = gameObject().rectTransform();
    // A surface without a rectangle is not on a canvas and needs no unit size.
    if (!rect) return;
    const engine::Canvas* canvas = engine::Canvas::rootOf(gameObject());
    const float canvasScale = canvas ? canvas->scaleFactor() : 1;
    // Pixels per world unit, divided by the canvas scale: height 1080, size 5 and canvas scale 2
    // give 1080 / 20 = 54 canvas units, which is 108 pixels. With no canvas the scale counts as 1.
    const float unit =
        static_cast<float>(engine::Screen::height()) / (2 * camera.orthographicSize() * canvasScale);
    // With both anchors on one point, the size delta is the full size and not an offset from the
    // parent's.
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setSizeDelta({unit, unit});
}

void scaleObjectToFullScreenVid::checkShader() {
    // Repeated calls within the delay end in a single check.
    cancelInvoke("delayCheckAB");
    invoke("delayCheckAB", checkDelay, [this] { startSequence(recordTextureCheckShader()); });
}

// Runs on a fresh failure and again on each start with the simple verdict stored, so the event is
// sent each time if CloudGet exists.
void scaleObjectToFullScreenVid::changeShaderToSimple() {
    applyToMesh->setEnabled(false);
    applyToMesh->keyThreshold = simpleThreshold;
    applyToMesh->setEnabled(true);
    const platform::DeviceInfo& device = device::info();
    if (CloudGet::instance)
        CloudGet::instance->sendAnalyticsEvent(
            std::string(errorEventPrefix) + device.deviceModel() + "_" + device.operatingSystem(), "", 0);
}

int scaleObjectToFullScreenVid::shaderCheckGet() const {
    // A device with no stored value reads as untested.
    return device::preferences().getInt(shaderCheckKey, shaderUntested);
}

// Tests only for low red and blue, so the bright and the dark key green of the videos, 255 and
// 150, both match.
bool scaleObjectToFullScreenVid::checkIfColorIsGreen(engine::Color colour) {
    return colour.r < kGreenRed && colour.b < kGreenBlue;
}

engine::Sequence scaleObjectToFullScreenVid::recordTextureCheckShader() {
    platform::ScreenCapture& capture = device::screenCapture();
    // The picture is taken once this frame is drawn.
    capture.request();
    co_await engine::waitUntil([&capture] { return capture.answered(); });
    ++checkTimes;
    // Nothing is stored when the capture fails, so the earlier verdict stands and the check can be
    // run again.
    if (!capture.picture()) {
        spdlog::warn("scaleObjectToFullScreenVid.recordTextureCheckShader: no picture of the screen");
        co_return;
    }
    // Green at a single point is enough, and the remaining points are then not read.
    const bool faulty =
        faultyAt(AdividerX, AdividerY) || faultyAt(BdividerX, BdividerY) || faultyAt(CdividerX, CdividerY);
    if (faulty) {
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showText("Shader Error!", 3, 13, 0.7f, 1.5f, 2, 1, 5, "", {0, 0, 0}, false, 0, 1.5f);
        changeShaderToSimple();
    }
    platform::PreferenceStore& preferences = device::preferences();
    preferences.setInt(shaderCheckKey, faulty ? shaderSimple : shaderWorks);
    // Saved at once so that the verdict is there for the next start.
    preferences.save();
}

// Heights count from the bottom of the picture.
bool scaleObjectToFullScreenVid::faultyAt(float xDivider, float yDivider) const {
    // The caller must already have made sure there is a picture.
    const platform::Screenshot& picture = *device::screenCapture().picture();
    const int w = picture.width(), h = picture.height();
    // The dividers turn into a pixel position: at 1920x1080 the three points are (384, 540), (960,
    // 982) and (960, 120). The clamp keeps a divider of 1 on the last pixel, since the division
    // would give the width itself.
    const int x = std::clamp(engine::Mathf::roundToInt(static_cast<float>(w) / xDivider), 0, w - 1);
    const int y = std::clamp(engine::Mathf::roundToInt(static_cast<float>(h) / yDivider), 0, h - 1);
    // Rows are stored from the top, so the height is flipped: 982 from the bottom of 1080 rows is
    // row 97.
    const auto rgba = picture.pixel(x, h - 1 - y);
    return checkIfColorIsGreen(
        {rgba[0] / kChannel, rgba[1] / kChannel, rgba[2] / kChannel, rgba[3] / kChannel});
}

} // namespace paw
