/*
 * Tests how canvases map to the screen and which of them gets a press. The scaling cases change
 * the screen size and check the factor and the pixels hit; the others place canvases on a camera's
 * view, in the world, or nested with an order of their own. A tap on an object goes through its
 * computed screen centre, so a click that arrives shows that drawing position and hit test agree.
 */
#include "UiFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"

using namespace paw::engine;

namespace {

struct UiCanvas : paw::engine::test::UiFixture {
    int clicks = 0;
    // A square of 100 UI units in the top-right corner of the canvas.
    GameObject& cornerButton() {
        GameObject& o = world.createUIObject("Corner", &canvasObject.transform());
        RectTransform& rt = *o.rectTransform();
        // Anchors and pivot all at (1, 1) tie the button's top-right corner to the canvas's. On a
        // 1280x720 screen it covers x 1180 to 1280 and y 620 to 720, with its centre at (1230,
        // 670).
        rt.setAnchors({1, 1}, {1, 1});
        rt.setPivot({1, 1});
        rt.setSizeDelta({100, 100});
        o.addComponent<Image>();
        o.addComponent<Button>().onClick().addListener(o, [this] { ++clicks; });
        return o;
    }
    // Tagged as the main camera, which the world canvas test relies on.
    GameObject& camera(Vector3 at) {
        GameObject& o = world.createObject("Camera");
        o.setTag(std::string(Camera::mainCameraTag));
        o.transform().setPosition(at);
        o.addComponent<Camera>();
        return o;
    }
};

struct Scaling {
    Vector2 reference;
    float match;
    int width, height;
    float factor;
};

TEST_F(UiCanvas, ScalerFollowsTheScreenSize) {
    CanvasScaler& scaler = canvasObject.addComponent<CanvasScaler>();
    const Scaling cases[] = {
        {{1280, 720}, 0.5f, 2560, 1440, 2}, {{1280, 720}, 0.5f, 1920, 720, 1.2247449f},
        {{1280, 720}, 0, 1920, 720, 1.5f},  {{1280, 720}, 1, 1920, 720, 1},
        {{800, 600}, 0.5f, 1600, 300, 1},
    };
    for (const Scaling& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        scaler.setReferenceResolution(c.reference);
        scaler.setMatchWidthOrHeight(c.match);
        Screen::setSize(c.width, c.height);
        world.tick(frame);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.factor);
    }
}

TEST_F(UiCanvas, ScaledOverlayStillMapsUiToScreenPixels) {
    CanvasScaler& scaler = canvasObject.addComponent<CanvasScaler>();
    scaler.setReferenceResolution({1280, 720});
    GameObject& corner = cornerButton();

    // Both ratios are 2, so the factor is 2 whatever the match value. The button then covers x
    // 2360 to 2560 and y 1240 to 1440.
    Screen::setSize(2560, 1440);
    // No frame in between: the press itself sees the new size. The corner is 200 pixels wide now.
    tap(Vector2{2400, 1300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiQuery::screenCenterOf(corner), (Vector2{2460, 1340}));

    Screen::setSize(1280, 720);
    // Inside a button 200 pixels wide, which would begin at x 1080, but outside one of 100, which
    // begins at 1180. A factor left over from the larger screen would count a click here.
    tap(Vector2{1150, 650});
    EXPECT_EQ(clicks, 1) << "back to 100 pixels";
    EXPECT_EQ(UiQuery::screenCenterOf(corner), (Vector2{1230, 670}));
    tap(corner);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiCanvas, CameraCanvasFillsItsCameraView) {
    Camera& cam = *camera({3, 2, -10}).getComponent<Camera>();
    canvas.setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas.setWorldCamera(&cam);
    GameObject& corner = cornerButton();

    Vector3 c[4];
    // Corner 0 is the lower left and corner 2 the upper right, so their difference is the size and
    // their mean the centre.
    canvasObject.rectTransform()->worldCorners(c);
    // Orthographic size 5 on a 16:9 screen: 160/9 by 10 world units around the camera.
    EXPECT_FLOAT_EQ(c[2].x - c[0].x, 10 * 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(c[2].y - c[0].y, 10);
    EXPECT_FLOAT_EQ((c[0].x + c[2].x) / 2, 3);
    // The canvas stands 100 units in front of the camera at z -10.
    EXPECT_FLOAT_EQ(c[0].z, 90);

    Vector2 centre = UiQuery::screenCenterOf(corner);
    // The same pixels as on an overlay canvas, although the canvas now has a size in world units
    // and the camera is off the origin.
    EXPECT_NEAR(centre.x, 1230, 1e-3);
    EXPECT_NEAR(centre.y, 670, 1e-3);
    tap(corner);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiCanvas, WorldCanvasIsHitThroughTheMainCameraAndBelowOverlays) {
    camera({0, 0, -10});
    GameObject& worldCanvas = world.createUIObject("WorldCanvas");
    worldCanvas.addComponent<Canvas>().setRenderMode(Canvas::RenderMode::WorldSpace);
    // Higher than the fixture's overlay at 0, to show further down that the sorting order does not
    // lift a world canvas above an overlay.
    worldCanvas.getComponent<Canvas>()->setSortingOrder(10);
    worldCanvas.rectTransform()->setSizeDelta({4, 4});
    worldCanvas.transform().setPosition({2, 1, 0});
    GameObject& sign = world.createUIObject("Sign", &worldCanvas.transform());
    sign.rectTransform()->setSizeDelta({1, 1});
    sign.addComponent<Image>();
    int signClicks = 0;
    sign.addComponent<Button>().onClick().addListener(sign, [&] { ++signClicks; });

    // World (2, 1) is 2 of 160/9 units right of centre and 1 of 10 up.
    Vector2 centre = UiQuery::screenCenterOf(sign);
    // The view is 10 units high on 720 pixels, so one unit is 72 pixels and the sign's centre is
    // at (784, 432).
    EXPECT_NEAR(centre.x, 640 + 2 * 72, 1e-3);
    EXPECT_NEAR(centre.y, 360 + 1 * 72, 1e-3);
    tap(sign);
    EXPECT_EQ(signClicks, 1);

    GameObject& cover = element("Cover", {0, 0, 1280, 720});
    int coverClicks = 0;
    cover.addComponent<Button>().onClick().addListener(cover, [&] { ++coverClicks; });
    tap(sign);
    EXPECT_EQ(signClicks, 1) << "an overlay is above every camera and world canvas";
    EXPECT_EQ(coverClicks, 1);
}

TEST_F(UiCanvas, ANestedCanvasThatOverridesTheSortingTakesPressesAtItsOwnOrder) {
    GameObject& back = world.createUIObject("Back");
    back.addComponent<Canvas>().setSortingOrder(-20);
    GameObject& nested = world.createUIObject("Nested", &back.transform());
    Canvas& nestedCanvas = nested.addComponent<Canvas>();
    // Has no effect until the override is switched on. Until then the flower counts with its root
    // at -20, below the cover on the fixture's canvas at 0.
    nestedCanvas.setSortingOrder(5);
    GameObject& flower = world.createUIObject("Flower", &nested.transform());
    flower.rectTransform()->setSizeDelta({100, 100});
    flower.addComponent<Image>();
    int flowerClicks = 0;
    flower.addComponent<Button>().onClick().addListener(flower, [&] { ++flowerClicks; });
    GameObject& cover = element("Cover", {0, 0, 1280, 720});
    int coverClicks = 0;
    cover.addComponent<Button>().onClick().addListener(cover, [&] { ++coverClicks; });

    tap(flower);
    EXPECT_EQ(coverClicks, 1) << "without the override the root's order counts";
    nestedCanvas.setOverrideSorting(true);
    tap(flower);
    EXPECT_EQ(flowerClicks, 1);
    // The override changes the order of presses, not the canvas that rootOf finds.
    EXPECT_EQ(Canvas::rootOf(flower), back.getComponent<Canvas>()) << "placed by its root all the same";
    nestedCanvas.setSortingOrder(-1);
    tap(flower);
    EXPECT_EQ(coverClicks, 2) << "below the fixture's canvas at order 0";
}

} // namespace
