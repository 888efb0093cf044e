/*
 * Draws small scenes through the window's renderer and judges them mainly by the pixels of a
 * screenshot. A test builds objects in the fixture's world, draws with frame(), reads the result
 * with shot() and checks colours at points chosen inside and outside the expected shapes. Those
 * points count from the lower-left corner, and (24, 26, 32) is the background where the scene sets
 * no other. Several tests draw one scene over several frames, because the painter keeps scaled
 * copies and pictures of steady content, and a frame drawn from those must look like one drawn
 * afresh.
 */
#include "tests/platform/window/SdlTestWindow.hpp"
#include "tests/support/CapturedLog.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "platform/window/SdlDraw.hpp"
#include "platform/window/SpritePainter.hpp"

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>

namespace paw::platform::test {
namespace {

using engine::Color;
using engine::Vector2;

// Alpha is dropped, since screenshots are compared here by red, green and blue.
std::array<int, 3> bytes(Color c) {
    return {colorByte(c.r), colorByte(c.g), colorByte(c.b)};
}

// Pixels in a rectangle of screen pixels that are not the given colour.
int otherThan(const Screenshot& s, engine::Rect area, std::array<int, 3> rgb) {
    // Walks whole pixels from the area's lower-left corner and leaves out its far edges: {215, 42,
    // 70, 16} visits 70 * 16 = 1120 of them. Colours that are merely near the given one are not
    // counted, so slight rounding does not add up.
    int count = 0;
    for (float y = area.y; y < area.yMax(); ++y)
        for (float x = area.x; x < area.xMax(); ++x)
            count += nearRgb(SdlTestWindow::rgbAt(s, {x, y}), rgb) ? 0 : 1;
    return count;
}

using SdlRendererSprites = SdlTestWindow;

// A picture file of one colour with a band of another: a copy scaled
// smoothly and the picture drawn as it is differ at the band's edges.
void writeBanded(const std::filesystem::path& file, int size, SDL_Rect band, SDL_Color base, SDL_Color other) {
    // IMG_SavePNG does not create directories, and Sprites may not exist yet in the test's assets.
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, base.r, base.g, base.b, base.a));
    SDL_FillRect(picture, &band, SDL_MapRGBA(picture->format, other.r, other.g, other.b, other.a));
    ASSERT_EQ(IMG_SavePNG(picture, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);
}

TEST_F(SdlRendererSprites, AnImageFileIsUsedWhereOneExistsElseAPanelInTheNamesColour) {
    writeSprite(assets.path() / "Sprites" / "Bowl.png", {250, 40, 40, 255});
    writeSprite(assets.path() / "Collar.png", {40, 40, 250, 255});
    element("Bowl", {0, 0, 100, 100}).addComponent<engine::Image>().setSprite("Bowl");
    element("Collar", {100, 0, 100, 100}).addComponent<engine::Image>().setSprite("Collar");
    element("Bone", {200, 0, 100, 100}).addComponent<engine::Image>().setSprite("Bone");
    element("Ball", {300, 0, 100, 100}).addComponent<engine::Image>().setSprite("Ball");
    auto& tinted = element("Tinted", {400, 0, 100, 100}).addComponent<engine::Image>();
    tinted.setSprite("Bowl");
    tinted.setColor({1, 1, 1, 0.5f});
    frame();
    Screenshot s = shot();
    EXPECT_TRUE(nearRgb(rgbAt(s, {50, 50}), {250, 40, 40})) << "Sprites/Bowl.png";
    EXPECT_TRUE(nearRgb(rgbAt(s, {150, 50}), {40, 40, 250})) << "Collar.png at the assets' top";
    // Away from the centred name and the panel's edge.
    EXPECT_TRUE(nearRgb(rgbAt(s, {210, 90}), bytes(SpritePainter::panelColor("Bone"))));
    EXPECT_TRUE(nearRgb(rgbAt(s, {310, 90}), bytes(SpritePainter::panelColor("Ball"))));
    EXPECT_FALSE(nearRgb(rgbAt(s, {210, 90}), rgbAt(s, {310, 90}))) << "two names, two colours";
    // A strip across the middle of Bone's panel, where the centred name runs. More than 20 pixels
    // must differ from the panel's colour, which a few stray edge pixels would not reach.
    EXPECT_GT(otherThan(s, {215, 42, 70, 16}, bytes(SpritePainter::panelColor("Bone"))), 20)
        << "the name is written on the panel";
    // Half of the red over the background (24, 26, 32).
    EXPECT_TRUE(nearRgb(rgbAt(s, {450, 50}), {137, 33, 36}));
}

// A broken install: the picture of one sprite is gone. It is drawn as its labelled panel, named once
// in the log however many frames show it, and listed; the sprites that have pictures are not.
TEST_F(SdlRendererSprites, ADeletedPictureGivesTheLabelledPanelAndOneLogLine) {
    writeSprite(assets.path() / "Sprites" / "coin.png", {250, 200, 40, 255});
    writeSprite(assets.path() / "Sprites" / "zaru.png", {150, 100, 60, 255});
    // Written and then removed, so zaru differs from coin only in that its file is gone by the
    // time of drawing.
    std::filesystem::remove(assets.path() / "Sprites" / "zaru.png");
    element("Coin", {0, 0, 100, 100}).addComponent<engine::Image>().setSprite("coin");
    element("Zaru", {100, 0, 100, 100}).addComponent<engine::Image>().setSprite("zaru");
    ::paw::test::CapturedLog log;
    // With five frames, a line logged per frame would be counted five times instead of once.
    for (int i = 0; i < 5; ++i)
        frame();
    Screenshot s = shot();
    EXPECT_TRUE(nearRgb(rgbAt(s, {50, 50}), {250, 200, 40})) << "the coin's picture";
    EXPECT_TRUE(nearRgb(rgbAt(s, {110, 90}), bytes(SpritePainter::panelColor("zaru")))) << "zaru's panel";
    EXPECT_EQ(log.count("no picture for the sprite zaru"), 1) << log.text();
    // The message without a name counts such lines for any sprite, so this also proves that coin
    // caused none.
    EXPECT_EQ(log.count("no picture for the sprite"), 1) << log.text();
    EXPECT_EQ(painter->labelledPanels(), std::vector<std::string>{"zaru"});
}

// A small icon shows its colour alone: a name cut to its width would read as another word.
TEST_F(SdlRendererSprites, ANameTooWideForItsPanelIsNotWrittenAtAll) {
    element("food", {0, 0, 22, 22}).addComponent<engine::Image>().setSprite("food");
    // The same sprite name at the same height as the small icon, so only the width decides whether
    // the name is written.
    element("food wide", {100, 0, 100, 22}).addComponent<engine::Image>().setSprite("food");
    frame();
    Screenshot s = shot();
    const auto panel = bytes(SpritePainter::panelColor("food"));
    // One pixel is left out on each side of the 22 pixel square, so that the panel's edge is not
    // taken for writing.
    EXPECT_EQ(otherThan(s, {1, 1, 20, 20}, panel), 0) << "nothing written on the small panel";
    EXPECT_GT(otherThan(s, {101, 1, 98, 20}, panel), 10) << "the whole name fits the wide one";
}

TEST_F(SdlRendererSprites, FillShowsOnlyThePartFromTheLeftOrFromTheBottom) {
    auto& across = element("Across", {0, 0, 200, 100}).addComponent<engine::Image>();
    // A quarter of 200 pixels: filled from 0 to 50, so x 20 is white and x 80 is background.
    across.setFillAmount(0.25f);
    auto& up = element("Up", {300, 0, 100, 200}).addComponent<engine::Image>();
    up.setFillMethod(engine::Image::FillMethod::Vertical);
    // Half of 200 pixels from the bottom: y 60 is filled and y 160 is not.
    up.setFillAmount(0.5f);
    frame();
    Screenshot s = shot();
    EXPECT_TRUE(nearRgb(rgbAt(s, {20, 50}), {255, 255, 255}));
    EXPECT_TRUE(nearRgb(rgbAt(s, {80, 50}), {24, 26, 32}));
    EXPECT_TRUE(nearRgb(rgbAt(s, {350, 60}), {255, 255, 255}));
    EXPECT_TRUE(nearRgb(rgbAt(s, {350, 160}), {24, 26, 32}));
}

TEST_F(SdlRendererSprites, WorldSpritesGoByOrderThenNearnessAndTheUiOnTop) {
    engine::GameObject& cameraObject = world->createObject("Main Camera");
    cameraObject.setTag(std::string(engine::Camera::mainCameraTag));
    // The orthographic size is half the visible height, so 360 pixels / (2 * 5) gives the 36.
    cameraObject.addComponent<engine::Camera>().setOrthographicSize(5); // 36 pixels a unit
    auto sprite = [this](std::string name, Vector2 at, float z, int order, Color color) {
        engine::GameObject& o = world->createObject(std::move(name));
        o.transform().setPosition({at.x, at.y, z});
        auto& s = o.addComponent<engine::SpriteRenderer>();
        s.setSize({2, 2});
        s.setSortingOrder(order);
        s.setColor(color);
    };
    // Both depth and creation order speak against this one: it is farther, at z 5 against -5, and
    // made before Behind. Only its sorting order can put it on top.
    sprite("FrontByOrder", {-4, 0}, 5, 1, {0, 0, 1, 1});
    sprite("Behind", {-4, 0}, -5, 0, {1, 0, 0, 1});
    sprite("Far", {4, 0}, 5, 0, {1, 0, 0, 1});
    sprite("Near", {4, 0}, -5, 0, {0, 1, 0, 1});
    auto& cover = element("Cover", {320 - 20, 180 - 20, 40, 40}).addComponent<engine::Image>();
    cover.setColor({1, 1, 0, 1});
    // Nearest of the sprites, with the highest order and made after the cover, and still beneath
    // it. It is 2 * 36 = 72 pixels wide, from 284 to 356, while the cover spans 300 to 340, so x
    // 350 below shows the sprite itself.
    sprite("UnderTheUi", {0, 0}, -9, 99, {1, 0, 0, 1});
    frame();
    Screenshot s = shot();
    EXPECT_TRUE(nearRgb(rgbAt(s, {320 - 4 * 36, 180}), {0, 0, 255})) << "the higher sorting order";
    EXPECT_TRUE(nearRgb(rgbAt(s, {320 + 4 * 36, 180}), {0, 255, 0})) << "the smaller z";
    EXPECT_TRUE(nearRgb(rgbAt(s, {320, 180}), {255, 255, 0})) << "an overlay canvas covers every sprite";
    EXPECT_TRUE(nearRgb(rgbAt(s, {320 + 30, 180}), {255, 0, 0})) << "the sprite around the cover";
}

TEST_F(SdlRendererSprites, ATurnedWorldSpriteIsDrawnAtItsOwnSizeTurned) {
    writeSprite(assets.path() / "Sprites" / "Bar.png", {250, 40, 40, 255});
    engine::GameObject& cameraObject = world->createObject("Main Camera");
    cameraObject.setTag(std::string(engine::Camera::mainCameraTag));
    cameraObject.addComponent<engine::Camera>().setOrthographicSize(5); // 36 pixels a unit
    engine::GameObject& bar = world->createObject("Bar");
    auto& s = bar.addComponent<engine::SpriteRenderer>();
    s.setSprite("Bar");
    s.setSize({4, 1});
    // The bar measures 144 by 36 pixels. Turned, it spans 302 to 338 across and 108 to 252 in
    // height: the points at y 120 and 240 lie on it, those at x 350 and 380 beside it.
    bar.transform().setRotationZ(90);
    frame();
    Screenshot shown = shot();
    EXPECT_TRUE(nearRgb(rgbAt(shown, {320, 180 - 60}), {250, 40, 40})) << "standing up";
    EXPECT_TRUE(nearRgb(rgbAt(shown, {320, 180 + 60}), {250, 40, 40}));
    EXPECT_TRUE(nearRgb(rgbAt(shown, {320 + 60, 180}), {24, 26, 32})) << "not lying along x";
    EXPECT_TRUE(nearRgb(rgbAt(shown, {320 + 30, 180 - 60}), {24, 26, 32})) << "not stretched over its bounds";
}

// A game seen through a camera of its own, far from what the main camera sees: its sprites and its
// effects show where and as large as its camera shows them, the rest of the world through the main one.
TEST_F(SdlRendererSprites, AGroupWithACameraOfItsOwnShowsItsSpritesAndParticlesThroughIt) {
    engine::GameObject& mainCamera = world->createObject("Main Camera");
    mainCamera.setTag(std::string(engine::Camera::mainCameraTag));
    mainCamera.addComponent<engine::Camera>().setOrthographicSize(5); // 36 pixels a unit
    engine::GameObject& game = world->createObject("Game");
    game.transform().setPosition({-50, 0, 0});
    // The camera is a child of Game, as are GamePuff and Piece, which is what makes them its
    // group. HomePuff has no parent and so stays with the main camera.
    engine::GameObject& gameCamera = world->createObject("GameCamera", &game.transform());
    gameCamera.transform().setPosition({-50, 0, -10});
    // Half the main camera's size doubles the scale: 360 / (2 * 2.5) = 72.
    gameCamera.addComponent<engine::Camera>().setOrthographicSize(2.5f); // 72 pixels a unit
    auto effect = [this](std::string name, engine::GameObject* under, Vector2 at, Color color) {
        engine::GameObject& o = world->createObject(std::move(name), under ? &under->transform() : nullptr);
        o.transform().setPosition({at.x, at.y, 0});
        engine::ParticleSystem::Settings still;
        // Without speed, emission rate or start on awake, and with a long lifetime, the one
        // particle emitted by hand stays at the object's position, so its pixels can be worked
        // out.
        still.startSpeed = 0;
        still.startLifetime = 60;
        still.rateOverTime = 0;
        still.playOnAwake = false;
        still.startColor = color;
        o.addComponent<engine::ParticleSystem>(still).emit(1);
    };
    effect("GamePuff", &game, {-49, 0}, {1, 0, 0, 1});
    effect("HomePuff", nullptr, {-2, 0}, {0, 1, 0, 1});
    engine::GameObject& piece = world->createObject("Piece", &game.transform());
    piece.transform().setPosition({-50, 1.5f, 0});
    auto& sprite = piece.addComponent<engine::SpriteRenderer>();
    sprite.setSize({1, 1});
    sprite.setColor({0, 0, 1, 1});
    frame();
    Screenshot s = shot();
    // One unit right of the game's camera: 320 + 72 = 392. Half a unit is 36 pixels, so the puff
    // spans 356 to 428; x 422 is inside and x 432 outside.
    EXPECT_TRUE(nearRgb(rgbAt(s, {392, 180}), {255, 0, 0})) << "the game's puff where its camera shows it";
    EXPECT_TRUE(nearRgb(rgbAt(s, {392 + 30, 180 + 30}), {255, 0, 0})) << "a unit of the game's camera wide";
    EXPECT_TRUE(nearRgb(rgbAt(s, {392 + 40, 180}), {24, 26, 32}));
    // Two units left at the main camera's scale: 320 - 2 * 36 = 248. It reaches 18 pixels to each
    // side, so x 270 is already outside.
    EXPECT_TRUE(nearRgb(rgbAt(s, {248, 180}), {0, 255, 0})) << "the puff outside the game by the main camera";
    EXPECT_TRUE(nearRgb(rgbAt(s, {248 + 22, 180}), {24, 26, 32})) << "a unit of the main camera wide";
    // 1.5 units above the centre at 72 pixels a unit: 180 + 108 = 288.
    EXPECT_TRUE(nearRgb(rgbAt(s, {320, 288}), {0, 0, 255})) << "the game's sprite by the same camera";
}

TEST_F(SdlRendererSprites, OverlayCanvasesStackBySortingOrder) {
    auto overlay = [this](std::string name, int order, Color color) {
        engine::GameObject& o = world->createUIObject(std::move(name));
        o.addComponent<engine::Canvas>().setSortingOrder(order);
        engine::GameObject& panel = world->createUIObject("Panel", &o.transform());
        panel.rectTransform()->setSizeDelta({100, 100});
        panel.addComponent<engine::Image>().setColor(color);
    };
    // Made before Middle, so creation order alone would leave Middle in front.
    overlay("Top", 5, {0, 0, 1, 1});
    overlay("Middle", 2, {0, 1, 0, 1});
    // The same square as the centred panels of the other two canvases, 270 to 370 across and 130
    // to 230 in height, so all three compete for the pixel checked.
    element("Bottom", {270, 130, 100, 100}).addComponent<engine::Image>().setColor({1, 0, 0, 1});
    frame();
    EXPECT_TRUE(nearRgb(rgbAt(shot(), {320, 180}), {0, 0, 255}));
}

TEST_F(SdlRendererSprites, ANestedCanvasThatOverridesTheSortingIsDrawnAtItsOwnOrder) {
    auto canvas = [this](std::string name, int order, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& o =
            world->createUIObject(std::move(name), parent ? &parent->transform() : nullptr);
        o.addComponent<engine::Canvas>().setSortingOrder(order);
        // Stretched over its parent, a nested canvas has the same centre as the root ones, so
        // panels at equal x in different canvases fall on each other.
        o.rectTransform()->setAnchors({0, 0}, {1, 1});
        return o;
    };
    auto panel = [this](engine::GameObject& on, float x, Color color) {
        engine::GameObject& p = world->createUIObject("Panel", &on.transform());
        p.rectTransform()->setSizeDelta({40, 40});
        p.rectTransform()->setAnchoredPosition({x, 0});
        p.addComponent<engine::Image>().setColor(color);
    };
    engine::GameObject& back = canvas("Back", -20, nullptr);
    engine::GameObject& front = canvas("Front", -10, nullptr);
    panel(front, 0, {1, 0, 0, 1});
    panel(front, 100, {1, 0, 0, 1});
    engine::GameObject& overriding = canvas("Overriding", -5, &back);
    // With this set, -5 is weighed against Front's -10 and wins. Without it the canvas would be
    // drawn with its root Back, at -20, behind Front.
    overriding.getComponent<engine::Canvas>()->setOverrideSorting(true);
    panel(overriding, 0, {0, 0, 1, 1});
    // The same -5 as Overriding but without the override, so the number has no effect against
    // Front, whose red panel covers this one at 320 + 100 = 420.
    panel(canvas("Nested", -5, &back), 100, {0, 1, 0, 1});
    frame();
    Screenshot s = shot();
    EXPECT_TRUE(nearRgb(rgbAt(s, {320, 180}), {0, 0, 255})) << "in front of the canvas its root is behind";
    EXPECT_TRUE(nearRgb(rgbAt(s, {420, 180}), {255, 0, 0})) << "a plain nested canvas goes with its root";
}

TEST_F(SdlRendererSprites, ACameraWithATargetDrawsItsCanvasIntoAPictureOfThatSizeOnly) {
    engine::GameObject& holder = world->createObject("Cam");
    auto& cam = holder.addComponent<engine::Camera>();
    cam.setTargetTexture(engine::Camera::RenderTarget{200, 120});
    cam.setBackgroundColor({1, 0, 0, 1});
    engine::GameObject& pictured = world->createUIObject("Pictured");
    auto& canvas = pictured.addComponent<engine::Canvas>();
    canvas.setRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas.setWorldCamera(&cam);
    engine::GameObject& panel = world->createUIObject("Panel", &pictured.transform());
    // Centred in the 200 by 120 picture, the panel covers 50 to 150 across and 30 to 90 in height;
    // (100, 60) is on it and (10, 10) on the background.
    panel.rectTransform()->setSizeDelta({100, 60});
    panel.addComponent<engine::Image>().setColor({0, 0, 1, 1});
    frame();
    EXPECT_TRUE(nearRgb(rgbAt(shot(), {kWidth / 2, kHeight / 2}), {24, 26, 32})) << "not on the screen";

    std::optional<Screenshot> picture = painter->paintCamera(*world, cam);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 200);
    EXPECT_EQ(picture->height(), 120);
    EXPECT_TRUE(nearRgb(rgbAt(*picture, {100, 60}), {0, 0, 255})) << "the canvas fills the picture's middle";
    EXPECT_TRUE(nearRgb(rgbAt(*picture, {10, 10}), {255, 0, 0})) << "over the camera's background";
    cam.setClearFlags(engine::Camera::ClearFlags::Depth);
    picture = painter->paintCamera(*world, cam);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixel(10, 10)[3], 0) << "clearing depth only leaves it transparent";
    // Painting the camera's picture draws into another target, so a further screen frame shows
    // that the window is drawn to again.
    frame();
    EXPECT_TRUE(nearRgb(rgbAt(shot(), {kWidth / 2, kHeight / 2}), {24, 26, 32}))
        << "the screen is drawn as before";
}

// Where nothing is drawn the screen shows the main camera's background, once its scene set one,
// also when the rest of the frame comes from the kept picture of what stayed the same.
TEST_F(SdlRendererSprites, TheScreenIsClearedToTheMainCamerasBackgroundWhereItsSceneSetOne) {
    engine::GameObject& holder = world->createObject("Main Camera");
    holder.setTag(std::string(engine::Camera::mainCameraTag));
    auto& camera = holder.addComponent<engine::Camera>();
    // Steady and over most of the screen, so the frames after the first few reuse its picture.
    element("Wall", {0, 0, 440, kHeight}).addComponent<engine::Image>().setColor({0, 0, 1, 1});
    // Well to the right of the wall, which ends at x 440.
    const engine::Vector2 open{560, 180};
    struct Case {
        const char* what;
        std::function<void()> set;
        std::array<int, 3> rgb;
    };
    // The cases run in order on one camera and build on each other. In the last one the orange
    // background is still set, and only the changed clear flags bring the default colour back.
    const Case cases[] = {
        {"none set", [] {}, {24, 26, 32}},
        {"a sky set", [&] { camera.setBackgroundColor({0.4f, 0.7f, 0.9f, 1}); }, {102, 179, 230}},
        {"another colour", [&] { camera.setBackgroundColor({1, 0.5f, 0, 1}); }, {255, 128, 0}},
        {"depth only", [&] { camera.setClearFlags(engine::Camera::ClearFlags::Depth); }, {24, 26, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // The first frame follows the change itself and the later ones may use the kept picture,
        // so both ways of drawing have to show the new background.
        for (int i = 0; i < 6; ++i) {
            frame();
            EXPECT_TRUE(nearRgb(rgbAt(shot(), open), c.rgb)) << "frame " << i;
        }
        EXPECT_TRUE(nearRgb(rgbAt(shot(), {200, 180}), {0, 0, 255}));
    }
    // Without this check the loop above could pass with every frame drawn whole, and would say
    // nothing about the kept picture.
    EXPECT_GT(painter->stillDraws(), 0u) << "the wall came from the kept picture";
}

// A picture kept at its drawn size once that size has held for a second frame: every frame must
// look as the first, with its own see-through pixels and today's tint, and making the
// copy in the middle of a camera's picture must not pull the rest of that picture off its target.
TEST_F(SdlRendererSprites, APictureKeptAtItsSizeLooksTheSameEveryFrame) {
    writeSprite(assets.path() / "Sprites" / "Glass.png", {40, 200, 40, 128});
    writeSprite(assets.path() / "Sprites" / "Plate.png", {200, 40, 40, 255});
    auto& glass = element("Glass", {0, 0, 100, 100}).addComponent<engine::Image>();
    glass.setSprite("Glass");
    element("Plate", {120, 0, 60, 40}).addComponent<engine::Image>().setSprite("Plate");
    struct Case {
        const char* what;
        Color tint;
        std::array<int, 3> glassRgb; // half see-through green over the background (24, 26, 32)
    };
    // The green channel, with alpha 128 of 255, about 0.502: untinted 200 * 0.502 + 26 * 0.498 is
    // 113. Half the alpha, 0.251, gives 200 * 0.251 + 26 * 0.749, about 70. The red tint removes
    // the picture's green and leaves 26 * 0.498, about 13.
    const Case cases[] = {
        {"untinted", Color::white(), {32, 113, 36}},
        {"tinted half see-through", {1, 1, 1, 0.5f}, {28, 70, 34}},
        {"tinted red only", {1, 0, 0, 1}, {32, 13, 16}},
    };
    for (const Case& c : cases) {
        glass.setColor(c.tint);
        // In the first case the size settles within these frames. The later cases change only the
        // tint, so they meet a copy that is already kept and must not show the former tint.
        for (int i = 0; i < 3; ++i) {
            frame();
            Screenshot s = shot();
            EXPECT_TRUE(nearRgb(rgbAt(s, {50, 50}), c.glassRgb)) << c.what << ", frame " << i;
            EXPECT_TRUE(nearRgb(rgbAt(s, {150, 20}), {200, 40, 40})) << c.what << ", frame " << i;
            EXPECT_TRUE(nearRgb(rgbAt(s, {190, 20}), {24, 26, 32})) << "nothing beside the plate";
        }
    }

    engine::GameObject& holder = world->createObject("Cam");
    auto& cam = holder.addComponent<engine::Camera>();
    cam.setTargetTexture(engine::Camera::RenderTarget{200, 120});
    cam.setBackgroundColor({0, 0, 1, 1});
    engine::GameObject& pictured = world->createUIObject("Pictured");
    auto& inPicture = pictured.addComponent<engine::Canvas>();
    inPicture.setRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    inPicture.setWorldCamera(&cam);
    engine::GameObject& plate = world->createUIObject("PlateInPicture", &pictured.transform());
    // The screen shows the plate at 60 by 40, so 50 by 30 needs a copy of its own, made while the
    // camera's picture is the target.
    plate.rectTransform()->setSizeDelta({50, 30});
    plate.addComponent<engine::Image>().setSprite("Plate");
    engine::GameObject& after = world->createUIObject("After", &pictured.transform());
    after.rectTransform()->setSizeDelta({20, 20});
    // Centred at 100 + 60 = 160, clear of the plate, which ends at x 125. It comes next after the
    // plate, so if the target were not put back after the copying, this square would be missing.
    after.rectTransform()->setAnchoredPosition({60, 0});
    after.addComponent<engine::Image>().setColor({1, 1, 0, 1});
    // Repeated so that the plate's size settles within the run and the copy is made during one of
    // these pictures, not before them.
    for (int i = 0; i < 3; ++i) {
        std::optional<Screenshot> picture = painter->paintCamera(*world, cam);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(nearRgb(rgbAt(*picture, {100, 60}), {200, 40, 40})) << "the plate, picture " << i;
        EXPECT_TRUE(nearRgb(rgbAt(*picture, {160, 60}), {255, 255, 0})) << "drawn after it, picture " << i;
        EXPECT_TRUE(nearRgb(rgbAt(*picture, {10, 10}), {0, 0, 255})) << "the background, picture " << i;
    }
    frame();
    EXPECT_TRUE(nearRgb(rgbAt(shot(), {150, 20}), {200, 40, 40})) << "the screen is drawn as before";
}

// The same bar in two panels of different sizes: each size keeps its copy, so the frame drawn from
// them stays the same and no copy is made again every frame.
TEST_F(SdlRendererSprites, APictureShownAtTwoSizesInOneFrameLooksTheSameEveryFrame) {
    // Red left, blue right.
    writeBanded(assets.path() / "Sprites" / "Track.png", 4, {2, 0, 2, 4}, {220, 30, 30, 255}, {30, 30, 220, 255});
    for (int i = 0; i < 3; ++i)
        element("Needs" + std::to_string(i), {0, 50.0f * static_cast<float>(i), 200, 40})
            .addComponent<engine::Image>()
            .setSprite("Track");
    // A fourth use of the same file at 90 by 18 beside three at 200 by 40, so both sizes are
    // wanted within one frame.
    element("Level", {300, 0, 90, 18}).addComponent<engine::Image>().setSprite("Track");
    // Two frames let both sizes hold long enough to be kept before the reference is taken.
    frame();
    frame();
    const Screenshot settled = shot();
    for (int i = 0; i < 3; ++i) {
        frame();
        const Screenshot again = shot();
        ASSERT_EQ(again.width(), settled.width());
        // Compared byte for byte, since a tolerant colour check would let a slightly different
        // copy pass.
        EXPECT_EQ(std::memcmp(again.rgba(), settled.rgba(), 4 * size_t(settled.width()) * settled.height()), 0)
            << "frame " << i << " after the sizes settled";
    }
}

// An opaque picture copied without blending carries its tint in its kept copy: each tint must give
// the pixels the picture has when tinted as it is drawn (skips off), frame after frame.
TEST_F(SdlRendererSprites, AnOpaquePictureTintedInItsCopyLooksAsWhenTintedAsItIsDrawn) {
    writeBanded(assets.path() / "Sprites" / "Wall.png", 8, {3, 0, 2, 8}, {250, 240, 230, 255}, {90, 160, 200, 255});
    // 301 and 157 are no multiples of the picture's 8 pixels, so the band's edges fall between
    // screen pixels. There a copy scaled or tinted in another way would give other bytes.
    auto& wall = element("Wall", {10, 10, 301, 157}).addComponent<engine::Image>();
    wall.setSprite("Wall");
    frame();
    for (const Color tint : {Color{0.8f, 0.55f, 0.3f, 1}, Color{0.5f, 0.5f, 0.5f, 1}, Color::white()}) {
        wall.setColor(tint);
        std::vector<Screenshot> seen;
        // Off comes first and gives the reference, seen[0]; seen[1] is the same scene with the
        // skips on.
        for (const bool skipping : {false, true}) {
            painter->setSkipping(skipping);
            // Three frames per setting, so that with skips on the shot comes from a copy that has
            // had time to be made for this tint.
            for (int i = 0; i < 3; ++i)
                frame();
            seen.push_back(shot());
        }
        ASSERT_EQ(seen[0].width(), seen[1].width());
        EXPECT_EQ(std::memcmp(seen[0].rgba(), seen[1].rgba(), 4 * size_t(seen[0].width()) * seen[0].height()), 0)
            << "tint " << bytes(tint)[0] << "," << bytes(tint)[1] << "," << bytes(tint)[2];
        // Guards against both ways agreeing by ignoring the tint. The point is two pixels inside
        // the wall's corner at (10, 10), in the base colour; the first tint gives 250 * 0.8 = 200,
        // 240 * 0.55 = 132 and 230 * 0.3 = 69.
        EXPECT_TRUE(nearRgb(rgbAt(seen[1], {12, 12}), {colorByte(tint.r * 250 / 255), colorByte(tint.g * 240 / 255),
                                                       colorByte(tint.b * 230 / 255)}))
            << "the tint shows";
    }
    painter->setSkipping(true);
}

TEST_F(SdlRendererSprites, SlidersAndTogglesWithoutImagesShowTheirState) {
    auto& slider = element("Volume", {0, 0, 400, 40}).addComponent<engine::Slider>();
    // Half of a track 400 pixels wide: x 100 lies in the filled part and x 300 in the rest.
    slider.setValue(0.5f);
    auto& toggle = element("Sound", {500, 0, 40, 40}).addComponent<engine::Toggle>();
    frame();
    Screenshot s = shot();
    const auto filled = rgbAt(s, {100, 20}), empty = rgbAt(s, {300, 20});
    EXPECT_FALSE(nearRgb(filled, empty)) << "the filled part of the track differs from the rest";
    EXPECT_FALSE(nearRgb(empty, {24, 26, 32})) << "the track is drawn";
    // Kept from the frame with the toggle still on, to compare with the same pixel once it is off.
    const auto on = rgbAt(s, {520, 20});

    slider.setValue(1);
    toggle.setIsOn(false);
    frame();
    s = shot();
    // At value 1 the fill reaches this point too, so it must take the colour that x 100 had
    // before.
    EXPECT_TRUE(nearRgb(rgbAt(s, {300, 20}), filled)) << "full now";
    EXPECT_FALSE(nearRgb(rgbAt(s, {520, 20}), on)) << "the check is gone";
}

// A list in a view that clips: a red row larger than the view shows only inside it, also past a
// labelled panel drawn inside it, and what is drawn after the view is not clipped; frame after
// frame, kept picture or not.
TEST_F(SdlRendererSprites, AViewThatClipsShowsWhatItHoldsOnlyInsideItself) {
    engine::GameObject& view = element("View", {100, 100, 200, 100});
    view.addComponent<engine::ScrollRect>().setClipsContent(true);
    const auto under = [&](const char* name, engine::Rect pixels) -> engine::GameObject& {
        engine::GameObject& o = world->createUIObject(name, &view.transform());
        engine::RectTransform& rt = *o.rectTransform();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        // The rectangles are given in screen pixels, and the view's corner at (100, 100) is taken
        // off to make them relative to it: Row at x 50 becomes -50 and so starts outside the view.
        rt.setAnchoredPosition({pixels.x - 100, pixels.y - 100});
        rt.setSizeDelta({pixels.width, pixels.height});
        return o;
    };
    // Sticks out of the view to the left and below. Having no picture, it is drawn with its label
    // ahead of Row, and the view's clip must still hold when Row follows.
    under("Panel", {80, 80, 120, 60}).addComponent<engine::Image>().setSprite("NoSuchPicture");
    under("Row", {50, 150, 400, 150}).addComponent<engine::Image>().setColor({1, 0, 0, 1});
    // Lies wholly outside the view, so it would vanish if the clip were still in force after the
    // view's contents.
    element("After", {400, 20, 100, 60}).addComponent<engine::Image>().setColor({0, 1, 0, 1});
    // The painter is used on the next lines, before this test has drawn a frame.
    startDrawing();
    for (const bool skipping : {true, false}) {
        painter->setSkipping(skipping);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(skipping ? "kept picture" : "drawn whole") + ", frame " +
                         std::to_string(i));
            frame();
            const Screenshot s = shot();
            EXPECT_TRUE(nearRgb(rgbAt(s, {200, 170}), {255, 0, 0})) << "inside the view";
            // Row reaches up to y 300 and from 50 to 450 across, so unclipped it would fill this
            // whole area red; the view ends at y 200.
            EXPECT_EQ(otherThan(s, {60, 210, 380, 80}, {24, 26, 32}), 0) << "above it";
            EXPECT_EQ(otherThan(s, {310, 150, 130, 140}, {24, 26, 32}), 0) << "right of it";
            // Unclipped, the panel would show here from 80 to 90 across and 80 to 120 in height.
            EXPECT_EQ(otherThan(s, {60, 60, 30, 60}, {24, 26, 32}), 0) << "the panel left of it";
            EXPECT_TRUE(nearRgb(rgbAt(s, {450, 50}), {0, 255, 0})) << "drawn after the view";
        }
    }
}

} // namespace
} // namespace paw::platform::test
