/*
 * Opens the shop's shelf for a blanket or a mask; both buttons go through openShelf with their own
 * item and shelf kind.
 */
#include "game/care/SleepLogic.hpp"

#include "engine/World.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"

namespace paw {

namespace {
// Does nothing when the world has no shelf object or it lacks its logic.
void openShelf(engine::World& world, int item, int kind) {
    if (engine::GameObject* shelf = world.find(SelectItemsLogic::objectName))
        if (auto* logic = shelf->getComponent<SelectItemsLogic>())
            logic->setShowSelectItemCorrect(item, kind);
}
} // namespace

void SleepLogic::onBtnClickCallSelector_BLANKET() {
    openShelf(world(), 20, blanketShelf);
}

void SleepLogic::onBtnClickCallSelector_MASK() {
    openShelf(world(), 1, maskShelf);
}

} // namespace paw
