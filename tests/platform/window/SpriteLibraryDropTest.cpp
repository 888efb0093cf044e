#include "tests/platform/window/SdlTestWindow.hpp"

#include "engine/ui/Image.hpp"

namespace paw::platform::test {
namespace {

using SpritesOnLowMemory = SdlTestWindow;

// A dropped picture is read from its file again when next shown; a kept one is not. The files are
// repainted after the first frame to tell the two apart.
TEST_F(SpritesOnLowMemory, OnlyThePicturesTheLastFrameDidNotShowAreLetGo) {
    writeSprite(assets.path() / "Sprites" / "shown.png", {250, 40, 40, 255});
    writeSprite(assets.path() / "Sprites" / "hidden.png", {40, 40, 250, 255});
    element("Shown", {0, 0, 100, 100}).addComponent<engine::Image>().setSprite("shown");
    engine::GameObject& hidden = element("Hidden", {100, 0, 100, 100});
    hidden.addComponent<engine::Image>().setSprite("hidden");
    frame();
    writeSprite(assets.path() / "Sprites" / "shown.png", {40, 250, 40, 255});
    writeSprite(assets.path() / "Sprites" / "hidden.png", {250, 250, 40, 255});
    hidden.setActive(false);
    frame();
    painter->dropUnusedTextures();
    hidden.setActive(true);
    frame();
    const Screenshot s = shot();
    EXPECT_TRUE(nearRgb(rgbAt(s, {50, 50}), {250, 40, 40})) << "kept: still the first picture";
    EXPECT_TRUE(nearRgb(rgbAt(s, {150, 50}), {250, 250, 40})) << "let go: read again";
}

} // namespace
} // namespace paw::platform::test
