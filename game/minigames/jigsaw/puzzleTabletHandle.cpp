#include "game/minigames/jigsaw/puzzleTabletHandle.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/RectTransform.hpp"

namespace paw {

float puzzleTabletHandle::checkScreenRatio() {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

void puzzleTabletHandle::start() {
    // In single precision 1400 x 1000 lies just below 1.4, so it takes the tablet place.
    if (static_cast<double>(checkScreenRatio()) >= tabletRatio) return;
    if (engine::RectTransform* rect = gameObject().rectTransform())
        rect->setAnchoredPosition({rect->localPosition().x, tabletY});
}

} // namespace paw
