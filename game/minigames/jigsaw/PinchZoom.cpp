/*
 * Centres scrollPanel on a box and sizes the main camera's view to hold it. ResetPosition takes
 * the box and goes through Move and SetZoom, so the DeltaPos offset and the scale limits apply
 * there too.
 */
#include "game/minigames/jigsaw/PinchZoom.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/minigames/jigsaw/FindInScene.hpp"

#include <algorithm>

namespace paw {

PinchZoom* PinchZoom::Instance() {
    return jigsaw::findInScene(pinchZoom.get(), "Error PinchZoom script class not found in scene");
}

void PinchZoom::onDestroy() {
    if (pinchZoom == this) pinchZoom = nullptr;
}

void PinchZoom::ResetPosition(float minX, float minY, float maxX, float maxY) {
    // Move adds DeltaPos, so an old offset would push the box off centre.
    DeltaPos = {};
    if (scrollPanel) {
        const engine::Vector3 at = scrollPanel->transform().localPosition();
        // A box from x 2 to 6 has its centre at 4, so the panel moves 4 to the left.
        Move({at.x - (minX + maxX) / 2, at.y - (minY + maxY) / 2});
    }
    const float w = maxX - minX, h = maxY - minY;
    const float screenW = static_cast<float>(engine::Screen::width()),
                screenH = static_cast<float>(engine::Screen::height());
    // The larger need wins, so both height and width fit: a box 19 high asks for size 10. With no
    // screen width only the height counts, which avoids a division by zero.
    SetZoom(std::max(h / fitDivisor, screenW > 0 ? w / fitDivisor * screenH / screenW : 0.0f));
}

void PinchZoom::SetZoom(float zoom) {
    if (engine::Camera* camera = engine::Camera::main())
        camera->setOrthographicSize(std::clamp(zoom, minScale, maxScale));
}

void PinchZoom::Move(engine::Vector2 p) {
    if (!scrollPanel) return;
    engine::Transform& t = scrollPanel->transform();
    t.setLocalPosition({p.x + DeltaPos.x, p.y + DeltaPos.y, t.localPosition().z});
}

} // namespace paw
