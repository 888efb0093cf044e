/*
 * Builds a small framed warning with a cloud picture, a text and an X, and leaves it hidden. The
 * wording is left to a component on the window, which gets the label. The listener that shows the
 * warning lives on a separate object and holds a pointer to the window.
 */
#include "scenes/home/hub/HomeSignInWarning.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/hub/cloudAutoSignInListener.hpp"
#include "game/texts/widgets/account/translateWarningSignIn.hpp"

namespace paw::scenes::home {

namespace {
constexpr engine::Vector2 kWindowSize{620, 300};
constexpr engine::Vector2 kCloudSize{110, 110};
constexpr engine::Vector2 kTextSize{400, 180};
constexpr engine::Vector2 kCloseSize{64, 64};
} // namespace

void buildHomeSignInWarning(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& warning = ui::framed(world, "warningNotSignedIn_NOFF", canvas, kWindowSize, {}, "windowSignIn");
    engine::Transform& in = warning.transform();
    ui::withPicture(ui::box(world, "cloud", in, kCloudSize, {-220, -10}), "signInCloud");
    engine::Text& text = ui::shrinkToFit(ui::label(world, "warningText", in, kTextSize, {60, -10}, ui::kInkColor, 30), 18);
    warning.addComponent<translateWarningSignIn>().translateText = &text;
    // Placed from the window's centre: 620 / 2 - 40 = 270 across and 300 / 2 - 40 = 110 up. Half
    // of the X is 32, so 8 units stay free to the right and top edges.
    auto& close = ui::iconButton(world, "closeBtn", in, kCloseSize,
                                 {kWindowSize.x / 2 - 40, kWindowSize.y / 2 - 40}, "btnX");
    close.onClick().addListener(warning, [&warning] { warning.setActive(false); });
    warning.setActive(false);

    // Kept off the window, because switching the window off would switch the listener off with it.
    world.createObject("cloudAutoSignInListener").addComponent<cloudAutoSignInListener>().warningNotSignedIn =
        &warning;
}

} // namespace paw::scenes::home
