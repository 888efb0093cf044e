/*
 * Spawns one-off floating texts from two templates, one parented to the stats canvas and one
 * placed in the world without a parent. Each call makes a new popup, remembers it as the latest,
 * scales it and hands the text and its styling to the popup's own component, which runs the
 * animation. Canvas popups are also multiplied by a screen-size factor that is worked out once and
 * cached.
 */
#include "game/core/effects/lerpingGlobal.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/effects/textInfoWorldShow.hpp"

namespace paw {

namespace {
// The screen sizes the popups were laid out for, landscape and portrait.
constexpr float kReferenceLandscapeWidth = 2960;
constexpr float kReferencePortraitHeight = 3600;
} // namespace

// Zero in scaleForText means not worked out yet. The first result is kept, so a later change of
// screen size has no effect while the field stays non-zero.
float lerpingGlobal::scaleTextGet() {
    if (scaleForText == 0) {
        const auto w = static_cast<float>(engine::Screen::width());
        const auto h = static_cast<float>(engine::Screen::height());
        // The longer side is measured against its reference: 1480 x 720 gives 1480 / 2960 = 0.5,
        // and 900 x 1800 gives 1800 / 3600 = 0.5. A square screen takes the portrait branch.
        scaleForText = w > h ? w / kReferenceLandscapeWidth : h / kReferencePortraitHeight;
    }
    return scaleForText;
}

void lerpingGlobal::showText(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                             float readTextPauseSpeedFactor, int sfxShow, int txtColorFace, int txtColorOut,
                             std::string extraPass, engine::Vector3 position, bool backingShow,
                             int fontMaxSize, float scale) {
    if (!TextShowFabOnce || !canvasRpgStatsGlobal_Canvas) return;
    const float k = scaleTextGet() * scale;
    engine::GameObject& popup =
        world().instantiate(TextShowFabOnce, &canvasRpgStatsGlobal_Canvas->gameObject().transform());
    // Only the newest popup is remembered; an earlier one is not removed by this overwrite.
    textShowFabOnceObject = &popup;
    canvasRpgStatsGlobal_Canvas->setRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    popup.transform().setLocalScale({k, k, 1});
    if (!canvasRpgStatsGlobal_Canvas->worldCamera())
        canvasRpgStatsGlobal_Canvas->setWorldCamera(getCameraForCurrentScene());
    // The canvas object may have been switched off, and a popup under an inactive parent would not
    // show.
    if (canvasRpgStatsGlobal_NOFF && !canvasRpgStatsGlobal_NOFF->activeSelf())
        canvasRpgStatsGlobal_NOFF->setActive(true);
    // The component gets the combined factor k, not the caller's scale, because it sets the local
    // scale again itself.
    if (auto* text = popup.getComponent<textInfoShow>())
        text->showTextOnce(std::move(textSet), animation, loopAnimation, animationSpeed,
                           readTextPauseSpeedFactor, sfxShow, txtColorFace, txtColorOut, std::move(extraPass),
                           position, backingShow, fontMaxSize, k);
}

void lerpingGlobal::showTextWorldPos(std::string textSet, int animation, int loopAnimation,
                                     float animationSpeed, float readTextPauseSpeedFactor, int sfxShow,
                                     int txtColorFace, int txtColorOut, std::string extraPass,
                                     engine::Vector3 position, bool backingShow, int fontMaxSize,
                                     float scale) {
    if (!TextShowWorldFabOnce) return;
    engine::GameObject& popup = world().instantiate(TextShowWorldFabOnce);
    textShowWorldFabOnceObject = &popup;
    // The caller's scale is used as it is here, without the screen factor that showText applies.
    popup.transform().setLocalScale({scale, scale, 1});
    if (auto* text = popup.getComponent<textInfoWorldShow>())
        text->showTextWorldPosition(std::move(textSet), animation, loopAnimation, animationSpeed,
                                    readTextPauseSpeedFactor, sfxShow, txtColorFace, txtColorOut, extraPass,
                                    position, backingShow, fontMaxSize, scale);
}

} // namespace paw
