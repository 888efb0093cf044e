/*
 * Scales the sprite evenly at start until its height equals the camera's visible height.
 */
#include "game/core/layout/screen/ScaleSprite.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

void ScaleSprite::start() {
    readScreenSize();
    ResizeMobile();
}

void ScaleSprite::ResizeMobile() {
    transform().setLocalScale(engine::Vector3::one());
    engine::Camera* camera = engine::Camera::main();
    auto* sprite = getComponent<engine::SpriteRenderer>();
    if (!camera || !sprite || sprite->size().y <= 0) return;
    // The orthographic size is half the view's height: a size of 5 and a sprite 4 units high give
    // 10 / 4 = 2.5.
    const float s = 2 * camera->orthographicSize() / sprite->size().y;
    transform().setLocalScale({s, s, 1});
}

} // namespace paw
