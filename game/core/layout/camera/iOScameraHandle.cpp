/*
 * Sets up the zoom slider from the camera's own size, then lets the slider drive that size, while
 * the move button flips a flag that picks both the note and the animation trigger.
 */
#include "game/core/layout/camera/iOScameraHandle.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"

namespace paw {

void iOScameraHandle::onEnable() {
    if (moveText) moveText->setText(std::string(moveOnText));
    if (!cameraZoom) return;
    const float size = cameraZoom->orthographicSize();
    if (zoomSlider) {
        // The range comes from the size before it is widened below: a size of 5 gives a slider
        // from 5 to 7, while the camera itself starts at 5.75.
        zoomSlider->setMaxValue(size + 2);
        zoomSlider->setMinValue(size);
        zoomSlider->setValue(size);
    }
    cameraZoom->setOrthographicSize(size * 1.15f);
}

void iOScameraHandle::lateUpdate() {
    // Height and depth are pinned every frame, so other code can move this camera only along x.
    if (cameraZoom) cameraZoom->transform().setPosition({cameraZoom->transform().position().x, 0.6f, 0});
}

void iOScameraHandle::onMoveClick() {
    moveIsOn = !moveIsOn;
    showNote(moveIsOn ? moveOnText : moveOffText);
    objectSwitch::fire(animatormoveIT, moveIsOn ? "one" : "two");
}

void iOScameraHandle::zoomCameraOnSliderChanged() {
    if (cameraZoom && zoomSlider) cameraZoom->setOrthographicSize(zoomSlider->value());
}

void iOScameraHandle::showNote(std::string_view note) {
    if (moveText) {
        moveText->setText(std::string(note));
        moveText->gameObject().setActive(true);
    }
    objectSwitch::fire(textAnimator, "move");
}

} // namespace paw
