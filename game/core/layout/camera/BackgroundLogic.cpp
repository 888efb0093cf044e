/*
 * Shows one of nine pictures picked at random on each enable and clears the blur, then after 5.5
 * seconds lets lateUpdate raise it frame by frame to the target for the screen's width. The
 * startLerping flag gates only the blur; the sideways slide against the camera runs every frame.
 */
#include "game/core/layout/camera/BackgroundLogic.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/layout/camera/CameraBlur.hpp"

namespace paw {

void BackgroundLogic::onEnable() {
    startLerping = false;
    lerpy = 0;
    blurSet = calculateBlur();
    setBlur(0);
    auto all = pictures();
    for (auto* picture : all)
        objectSwitch::hide(*picture);
    // The array's size is passed as the upper bound, so the index relies on that bound being
    // exclusive.
    objectSwitch::show(*all[static_cast<size_t>(engine::Random::range(0, static_cast<int>(all.size())))]);
    invoke("startBluring", 5.5f, [this] { startBluring(); });
}

void BackgroundLogic::lateUpdate() {
    moveBackgroundToCamera();
    if (!startLerping) return;
    lerpy = blurSet * engine::Mathf::clamp01(t);
    setBlur(lerpy);
    t += blurSpeed * engine::Time::deltaTime();
    // The clamp makes lerpy equal blurSet once t reaches 1, which ends the blend; at a blurSpeed
    // of 0.5 that takes about two seconds.
    if (lerpy >= blurSet) startLerping = false;
}

// The widths between the bands (2100, 2500, 2900) take the narrower band's blur.
float BackgroundLogic::calculateBlur() const {
    const int width = engine::Screen::width();
    if (width <= 1900) return 0.3f;
    if (width <= 2100) return 0.52f;
    if (width <= 2500) return 0.51f;
    if (width <= 2900) return 0.655f;
    return 0.7f;
}

void BackgroundLogic::moveBackgroundToCamera() {
    if (transy && mainCamera)
        transy->setPosition({-0.2f * mainCamera->transform().position().x, 0, zDepthMove});
}

std::array<engine::Ref<engine::GameObject>*, 9> BackgroundLogic::pictures() {
    return {&b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &b9};
}

void BackgroundLogic::setBlur(float amount) {
    if (postScript) postScript->blurAmount = amount;
}

} // namespace paw
