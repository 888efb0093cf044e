/*
 * Picks one of two placements from the screen size at start, applies it half a second later, and
 * then disables itself; a screen that fits neither case disables it at once.
 */
#include "game/core/layout/tablet/checkIfSmallScreenAndMoveX.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
// Compared for equality, so a 799 or 801 pixel width falls through to the tablet test.
constexpr int smallScreenWidth = 800;
} // namespace

void checkIfSmallScreenAndMoveX::start() {
    readScreenSize();
    spdlog::debug("checkIfSmallScreenAndMoveX.start: screen width {}", x);
    // The small screen wins over the tablet test.
    if (x == smallScreenWidth)
        invoke("moveXsmallScreen", 0.5f, [this] { moveXsmallScreen(); });
    else if (screenShape::isTablet(checkScreenRatio(), screenShape::tabletRatio))
        invoke("moveXsquareScreen", 0.5f, [this] { moveXsquareScreen(); });
    else
        setEnabled(false);
}

void checkIfSmallScreenAndMoveX::moveXsmallScreen() {
    // The width is read afresh because it may have changed during the delay; if so, the object
    // stays put.
    if (engine::Screen::width() == smallScreenWidth)
        moveThisTransformX->setLocalPosition({17, 0, -1300});
    setEnabled(false);
}

void checkIfSmallScreenAndMoveX::moveXsquareScreen() {
    moveThisTransformX->setLocalScale({0.8f, 0.8f, 0.8f});
    moveThisTransformX->setLocalPosition({13.7f, -3.1f, -1300});
    setEnabled(false);
}

} // namespace paw
