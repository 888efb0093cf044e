/*
 * Keeps a screen picture matched to a world object by projecting its position, copying its turn
 * and converting its size to pixels after the frame's updates. Enabling, disabling and destroying
 * the object carry over to the picture.
 */
#include "game/pet/toys/toyPicture.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

#include <cmath>

namespace paw {

void toyPicture::onEnable() {
    if (picture) picture->setActive(true);
    // Run at once so the picture doesn't show at an old place until the next late update.
    lateUpdate();
}

void toyPicture::onDisable() {
    if (picture) picture->setActive(false);
}

void toyPicture::onDestroy() {
    if (picture) world().destroy(*picture);
}

void toyPicture::lateUpdate() {
    const engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
    if (!picture || !camera) return;
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) {
        if (followsSprite) picture->setActive(sprite->enabled());
        // A sprite named on the object, such as a dropped item's, is what the picture shows.
        auto* image = picture->getComponent<engine::Image>();
        // An empty sprite name leaves the picture's own image in place, and an unchanged one is
        // not set again.
        if (image && !sprite->sprite().empty() && image->sprite() != sprite->sprite()) image->setSprite(sprite->sprite());
    }
    engine::Transform& t = picture->transform();
    const engine::Vector3 screen = camera->worldToScreenPoint(transform().position());
    t.setPosition({screen.x, screen.y, 0});
    t.setRotationZ(transform().rotationZ());
    // The orthographic size is half the view's height: 1080 pixels at size 5 give 108 pixels per
    // unit.
    const float pixelsPerUnit = static_cast<float>(camera->pixelHeight()) / (2 * camera->orthographicSize());
    const engine::Vector3 scale = transform().lossyScale();
    // A mirrored object has a negative scale, so abs keeps the picture's size positive.
    if (auto* rect = picture->rectTransform())
        rect->setSizeDelta(
            {size.x * std::abs(scale.x) * pixelsPerUnit, size.y * std::abs(scale.y) * pixelsPerUnit});
}

} // namespace paw
