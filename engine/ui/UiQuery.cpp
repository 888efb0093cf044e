/*
 * An object under a root canvas is placed through that canvas, any other through the main camera.
 * With neither, an error is logged and a default point returned.
 */
#include "engine/ui/UiQuery.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/SpriteRenderer.hpp"

#include <spdlog/spdlog.h>

namespace paw::engine {

Vector2 UiQuery::screenCenterOf(const GameObject& object) {
    const RectTransform* rt = object.rectTransform();
    if (Canvas* canvas = rt ? Canvas::rootOf(object) : nullptr) {
        // The corners depend on how the canvas fits the screen, so it is refreshed before they are
        // read.
        canvas->refresh();
        Vector3 corners[4];
        rt->worldCorners(corners);
        // The midpoint of opposite corners is the centre whatever the pivot or rotation.
        return canvas->worldToScreenPoint((corners[0] + corners[2]) / 2);
    }
    Camera* camera = Camera::main();
    if (!camera) {
        spdlog::error("UiQuery.screenCenterOf: '{}' is on no canvas and there is no main camera",
                      object.name());
        return {};
    }
    auto* sprite = object.getComponent<SpriteRenderer>();
    Vector3 centre = sprite ? Vector3{sprite->bounds().center()} : object.transform().position();
    return camera->worldToScreenPoint(centre).xy();
}

} // namespace paw::engine
