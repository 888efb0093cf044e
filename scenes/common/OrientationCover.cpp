/*
 * Makes a black image that fills the cover canvas, hides it and hands it to an OrientationChange
 * component, which shows it for a turn.
 */
#include "scenes/common/OrientationCover.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/layout/OrientationChange.hpp"

namespace paw::scenes::ui {

OrientationChange& orientationCover(engine::World& world, engine::GameObject& holder,
                                    engine::GameObject& coverCanvas, bool isMain) {
    engine::GameObject& cover = fill(world, "fullScreenOrientChangeImage", coverCanvas.transform());
    // It takes the presses too: nothing is pressed while the screen turns.
    cover.addComponent<engine::Image>().setColor(engine::Color::black());
    cover.setActive(false);
    // The component goes on the holder, not on the cover, so hiding the cover does not switch it
    // off as well.
    auto& turn = holder.addComponent<OrientationChange>();
    turn.isMain = isMain;
    turn.fullScreenOrientChangeImage = &cover;
    return turn;
}

} // namespace paw::scenes::ui
