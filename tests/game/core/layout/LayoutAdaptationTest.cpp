/*
 * Runs the layout components against simulated screens and checks the positions, scales, animator
 * states and orientation they produce. The bare ratio and notch functions come first; the later
 * tests set the screen, build a small stage with the components on it and advance game time past
 * their delays. The screen settings and the stored orientation ratio are global state that
 * components read while the stage is built or some frames later, so the order of setting, staging
 * and advancing decides the result. ScreenTurns adds scene changes to this, where the screen has
 * to turn before the next scene loads.
 */
#include "tests/game/core/behaviours/BehaviourFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/animation/AnimationResources.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/layout/camera/BackgroundLogic.hpp"
#include "game/core/layout/camera/CameraBlur.hpp"
#include "game/core/layout/OrientationChange.hpp"
#include "game/core/layout/screen/OrientationSetiOS.hpp"
#include "game/core/layout/screen/ScaleSprite.hpp"
#include "game/core/layout/screen/ScreenShape.hpp"
#include "game/core/layout/tablet/checkIfSmallScreenAndMoveX.hpp"
#include "game/core/layout/tablet/homeButtonTablet.hpp"
#include "game/core/layout/camera/iOScameraHandle.hpp"
#include "game/core/layout/screen/moveBottomiOS.hpp"
#include "game/core/layout/tablet/moveButtonTablet.hpp"
#include "game/core/layout/tablet/moveDogSayTablet.hpp"
#include "game/core/layout/tablet/moveTrgovinaTablet.hpp"
#include "game/core/layout/screen/safeAreaExtraBtns.hpp"
#include "game/core/layout/tablet/scaleCanvasMatchy.hpp"
#include "game/core/layout/tablet/scaleCanvasToTablets.hpp"
#include "game/core/layout/tablet/scaleImage.hpp"
#include "game/core/layout/tablet/scaleMainCanvasForTablets.hpp"
#include "game/core/layout/tablet/scaleObjectForTablet.hpp"
#include "game/core/layout/tablet/scaleObjectMatchy.hpp"
#include "game/core/layout/screen/scaleTransition.hpp"
#include "game/core/layout/screen/setRightAnimationStoreBtn.hpp"
#include "game/core/layout/tablet/tabletSetSpritesize.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <cmath>
#include <set>

namespace paw::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The ratio is rounded to float and then compared with a double, which decides the cases that lie
// exactly on a threshold. 1400x1000 rounds to just below 1.4 and is a tablet, while 1920x1200
// rounds to just above 1.6 and is not. Comparing in a single precision throughout would make both
// quotients equal to their thresholds, and the two cases could no longer differ.
TEST(ScreenRatio, TheQuotientIsSinglePrecisionAndTheThresholdDouble) {
    using screenShape::homeTabletRatio, screenShape::imageTabletRatio, screenShape::tabletRatio;
    // Pairs such as 1400x1000 and 2800x2000 have the same quotient, which shows that the pixel
    // count plays no part. 0x0 divides to NaN, for which every ordered comparison is false, so the
    // test must ask whether the ratio is below the threshold and not whether it is above.
    const struct {
        int width, height;
        double threshold;
        bool tablet;
    } cases[] = {
        {1400, 1000, tabletRatio, true},       // 1.39999998 in single precision
        {2800, 2000, tabletRatio, true},       //
        {1920, 1200, homeTabletRatio, false},  // 1.60000002
        {2560, 1600, homeTabletRatio, false},  //
        {1440, 1000, imageTabletRatio, false}, // 1.44000006
        {1400, 1000, imageTabletRatio, true},  //
        {2048, 1536, tabletRatio, true},       // 4:3 is a tablet for every test
        {2048, 1536, imageTabletRatio, true},  //
        {2048, 1536, homeTabletRatio, true},   //
        {1920, 1080, homeTabletRatio, false},  //
        {1280, 720, tabletRatio, false},       //
        {0, 0, homeTabletRatio, false},        // not a number: a phone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.threshold);
        const float ratio = screenShape::ratio(static_cast<float>(c.width), static_cast<float>(c.height));
        EXPECT_EQ(screenShape::isTablet(ratio, c.threshold), c.tablet);
    }
}

// The left inset is the one value that counts, compared with 0 and with the full width. 88 of 2400
// is a notch, and so is 1, but an inset of 2400 leaves no usable width and is not taken for one.
TEST(ScreenRatio, ANotchIsALeftInsetThatIsNeitherNoneNorTheWholeWidth) {
    const struct {
        engine::Rect safeArea;
        bool notch;
    } cases[] = {
        {{0, 0, 2400, 1080}, false}, {{0, 40, 2300, 1000}, false}, // no left inset, whatever the rest
        {{88, 0, 2224, 1080}, true}, {{1, 0, 2399, 1080}, true},   //
        {{2400, 0, 0, 1080}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenShape::hasNotch(c.safeArea, 2400), c.notch) << c.safeArea.x;
}

struct LayoutAdaptation : BehaviourFixture {
    // Steps whole frames, so the returned time can lie up to a frame after the condition came
    // true, and callers compare it with a tolerance. A timeout records a failure but does not end
    // the test; the caller goes on with the time reached.
    double runUntil(const std::function<bool()>& done, double limit) {
        const double end = now() + limit;
        while (!done() && now() < end)
            game.frame();
        EXPECT_TRUE(done()) << "not within " << limit << " s";
        return now();
    }
};

// The components of the 1.4 test (and the image's 1.44) on a set of screens.
TEST_F(LayoutAdaptation, EveryTabletAdaptationFollowsTheScreenRatio) {
    // None of these ratios lies between 1.4 and 1.44, so one flag can serve the image as well as
    // the other components. The gap between the two thresholds has its own test below.
    const struct {
        int width, height;
        bool tablet;
    } screens[] = {{1400, 1000, true},  {2800, 2000, true},  {2048, 1536, true},
                   {1920, 1200, false}, {2560, 1600, false}, {1280, 720, false}};
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        engine::Screen::setSize(s.width, s.height);
        homeButtonTablet* home = nullptr;
        moveButtonTablet* button = nullptr;
        engine::RectTransform* store = nullptr;
        engine::CanvasScaler* scaler = nullptr;
        scaleCanvasToTablets* scalerFit = nullptr;
        engine::Canvas* matchyCanvas = nullptr;
        scaleObjectForTablet* panel = nullptr;
        engine::GameObject* world3d = nullptr;
        scaleObjectMatchy* matchy = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        moveDogSayTablet* bubble = nullptr;
        checkIfSmallScreenAndMoveX* mover = nullptr;
        engine::GameObject* moved = nullptr;
        engine::GameObject* image = nullptr;
        stage([&](engine::World& w) {
            home = &w.createUIObject("HomeButton").addComponent<homeButtonTablet>();

            engine::GameObject& b = object("StoreButton", {10, 20, 3});
            b.addComponent<engine::Animator>(triggerStates({}));
            button = &b.addComponent<moveButtonTablet>();

            // The store stretches over its parent, so its two offsets act as margins. On a tablet
            // only their vertical parts are expected to change, from 40 to 0 and from -40 to -585,
            // while the 5 at each side stays.
            engine::GameObject& shop = w.createUIObject("Trgovina");
            store = shop.rectTransform();
            store->setAnchors({0, 0}, {1, 1});
            store->setOffsetMin({5, 40});
            store->setOffsetMax({-5, -40});
            shop.addComponent<moveTrgovinaTablet>();

            engine::GameObject& c = w.createUIObject("CanvasShop");
            c.addComponent<engine::Canvas>();
            scaler = &c.addComponent<engine::CanvasScaler>();
            scalerFit = &c.addComponent<scaleCanvasToTablets>();
            scalerFit->scaleTo = 0.8f;

            engine::GameObject& m = w.createUIObject("CanvasMatchy");
            matchyCanvas = &m.addComponent<engine::Canvas>();
            m.addComponent<scaleCanvasMatchy>();

            // The two flags select what is scaled: the panel goes through its RectTransform and
            // also moves its child, the wheel through its plain Transform. The wheel starts at
            // scale 2 so that multiplying by 0.8, which gives 1.6, can be told from setting the
            // scale to 0.8.
            engine::GameObject& p = w.createUIObject("Panel");
            w.createUIObject("PanelChild", &p.transform()).transform().setLocalPosition({5, 1, 2});
            panel = &p.addComponent<scaleObjectForTablet>();
            panel->RectTransform = true;
            panel->moveTooRectTransform = true;
            world3d = &object("Wheel");
            world3d->transform().setLocalScale({2, 2, 2});
            world3d->addComponent<scaleObjectForTablet>().Transform = true;

            // One UI object and one world object share the same target scale, and moveObj1 adds a
            // new position for the first of them.
            matchy = &object("MatchyScaler").addComponent<scaleObjectMatchy>();
            matchy->scaleObject1 = &w.createUIObject("Board");
            matchy->scaleObject3 = &object("Stars");
            matchy->scaleVector = {0.5f, 0.5f, 1};
            matchy->moveObj1 = true;
            matchy->movePosition = {30, 40};

            engine::GameObject& tall = object("Tall");
            sprite = &tall.addComponent<engine::SpriteRenderer>();
            sprite->setSize({4, 10});
            tall.addComponent<tabletSetSpritesize>();

            bubble = &object("DogSay", {1, 2, 3}).addComponent<moveDogSayTablet>();

            moved = &object("HeadBody", {1, 1, 1});
            mover = &object("SmallScreen").addComponent<checkIfSmallScreenAndMoveX>();
            mover->moveThisTransformX = &moved->transform();

            image = &w.createUIObject("Wallpaper");
            image->addComponent<scaleImage>();
        });
        // On a tablet the component has to stay enabled until its delayed step has run. After the
        // wait below it is off on both kinds of screen.
        EXPECT_EQ(bubble->enabled(), s.tablet) << "a phone's bubble stays and switches off at once";
        // Two frames more than the half second, so that the delayed steps have run before anything
        // is compared.
        game.advance(0.5 + 2 * kFrame);

        const engine::RectTransform& homeRect = *home->gameObject().rectTransform();
        expectNear(homeRect.localScale(), s.tablet ? Vector3{1.5f, 1.5f, 1} : Vector3::one(), "home button");
        EXPECT_EQ(homeRect.anchoredPosition(), (s.tablet ? Vector2{-160, -160} : Vector2{}));

        EXPECT_EQ(button->isTablet, s.tablet);
        EXPECT_EQ(button->getComponent<engine::Animator>()->enabled(), !s.tablet);
        // Only the height changes, from 20 to 450. The x of 10 and the z of 3 are kept.
        expectNear(button->transform().localPosition(), s.tablet ? Vector3{10, 450, 3} : Vector3{10, 20, 3},
                   "store button");
        button->onClickHideButtonTablet();
        EXPECT_EQ(button->gameObject().activeSelf(), !s.tablet) << "hidden by its press on a tablet only";

        EXPECT_EQ(store->offsetMin(), (s.tablet ? Vector2{5, 0} : Vector2{5, 40}));
        EXPECT_EQ(store->offsetMax(), (s.tablet ? Vector2{-5, -585} : Vector2{-5, -40}));

        // The match value is taken from scaleTo, set to 0.8 above. A phone keeps the scaler's 0,
        // and the fitting component switches itself off there.
        EXPECT_EQ(scaler->matchWidthOrHeight(), s.tablet ? 0.8f : 0.0f);
        EXPECT_EQ(scalerFit->enabled(), s.tablet);
        EXPECT_EQ(matchyCanvas->scaleFactor(), s.tablet ? 0.7f : 1.0f);

        expectNear(panel->transform().localScale(), s.tablet ? Vector3::one() * 0.8f : Vector3::one(),
                   "panel");
        // The scale from before the change is kept in scaleVector, so the original size can still
        // be read after shrinking.
        if (s.tablet) expectNear(panel->scaleVector, Vector3::one(), "the panel's old scale");
        expectNear(panel->transform().getChild(0)->localPosition(),
                   s.tablet ? Vector3{2.28f, 0, 0} : Vector3{5, 1, 2}, "panel child");
        expectNear(world3d->transform().localScale(), s.tablet ? Vector3::one() * 1.6f : Vector3::one() * 2,
                   "wheel");

        expectNear(matchy->scaleObject1->transform().localScale(),
                   s.tablet ? matchy->scaleVector : Vector3::one(), "board");
        EXPECT_EQ(matchy->scaleObject1->rectTransform()->anchoredPosition(),
                  (s.tablet ? Vector2{30, 40} : Vector2{}));
        expectNear(matchy->scaleObject3->transform().localScale(),
                   s.tablet ? matchy->scaleVector : Vector3::one(), "stars");

        // The height grows and the width of 4 is left alone.
        EXPECT_EQ(sprite->size(), (s.tablet ? Vector2{4, 28.5f} : Vector2{4, 10}));

        // The whole vector is replaced, z included, unlike the store button, which keeps its other
        // coordinates.
        expectNear(bubble->transform().localPosition(), s.tablet ? Vector3{835, 300, 0} : Vector3{1, 2, 3},
                   "bubble");
        EXPECT_FALSE(bubble->enabled());

        expectNear(moved->transform().localPosition(),
                   s.tablet ? Vector3{13.7f, -3.1f, -1300} : Vector3{1, 1, 1}, "head and body");
        expectNear(moved->transform().localScale(), s.tablet ? Vector3::one() * 0.8f : Vector3::one(),
                   "head scale");
        EXPECT_FALSE(mover->enabled());

        const float ratio = static_cast<float>(s.width) / static_cast<float>(s.height);
        // The formula reduces to ratio / 1.7777, so the image shrinks in proportion to how much
        // narrower than 16:9 the screen is. 1400x1000 gives about 0.79 and 2048x1536 about 0.75.
        const float shrink = 1 - (1.7777f - ratio) / 1.7777f;
        expectNear(image->transform().localScale(), s.tablet ? Vector3{shrink, shrink, 1} : Vector3::one(),
                   "image");
    }
}

// 1430x1000 is the telling case: at 1.43 it is above the 1.4 of the other components but below the
// image's 1.44, so the image alone shrinks. The scale is read straight after staging, with no
// frame in between, because the component measures as the stage is built.
TEST_F(LayoutAdaptation, TheImageTestsAt144AndRepeatsItsTestOnCall) {
    const struct {
        int width, height;
        bool shrinks;
    } cases[] = {{1440, 1000, false}, {1430, 1000, true}, {1400, 1000, true}, {1920, 1080, false}};
    scaleImage* image = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::setSize(c.width, c.height);
        stage([&](engine::World& w) { image = &w.createUIObject("Wallpaper").addComponent<scaleImage>(); });
        EXPECT_EQ(image->transform().localScale() != Vector3::one(), c.shrinks);
    }
    // The image left over from the loop was staged on 1920x1080 and still has scale one. Only the
    // call can bring it to about 0.75, so the component must read the current screen again and not
    // a value kept from its start.
    engine::Screen::setSize(2048, 1536);
    image->testIt();
    const float shrink = 1 - (1.7777f - 2048.0f / 1536.0f) / 1.7777f;
    expectNear(image->transform().localScale(), {shrink, shrink, 1}, "measured anew");
}

// The step runs half a second after staging and decides by the screen it finds then. The width of
// 800 is tested ahead of the ratio: 800x600 has the tablet ratio 1.33, yet it gets the small
// screen's position and keeps its scale.
TEST_F(LayoutAdaptation, AnEightHundredPixelScreenTakesTheSmallScreenPlaceEvenWhenSquare) {
    const struct {
        int width, height, widthWhenItRuns;
        Vector3 position, scale;
    } cases[] = {
        {800, 600, 800, {17, 0, -1300}, Vector3::one()}, // 1.33: the small screen wins over the tablet
        {800, 480, 800, {17, 0, -1300}, Vector3::one()}, // 1.67
        {800, 600, 1024, {1, 1, 1}, Vector3::one()},     // no longer 800 when the step runs
        {1024, 768, 1024, {13.7f, -3.1f, -1300}, Vector3::one() * 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " then " << c.widthWhenItRuns);
        engine::Screen::setSize(c.width, c.height);
        checkIfSmallScreenAndMoveX* mover = nullptr;
        engine::GameObject* moved = nullptr;
        stage([&](engine::World&) {
            moved = &object("HeadBody", {1, 1, 1});
            mover = &object("SmallScreen").addComponent<checkIfSmallScreenAndMoveX>();
            mover->moveThisTransformX = &moved->transform();
        });
        // Stops two frames short of the delay, which leaves room to change the screen before the
        // step looks at it. The three frames further down carry the time across the half second.
        game.advance(0.5 - 2 * kFrame);
        expectNear(moved->transform().localPosition(), {1, 1, 1}, "not before 0.5 s");
        EXPECT_TRUE(mover->enabled());
        // Only the width changes. In the third case 800x600 becomes 1024x600, a ratio of about
        // 1.71, which is neither the small screen nor a tablet, so the object stays where it was.
        engine::Screen::setSize(c.widthWhenItRuns, c.height);
        game.advance(3 * kFrame);
        expectNear(moved->transform().localPosition(), c.position, "position");
        expectNear(moved->transform().localScale(), c.scale, "scale");
        EXPECT_FALSE(mover->enabled());
    }
}

// Plain pointers into the staged scene, which owns the objects. The test reads each instance
// before it stages the next one.
struct HomeCanvas {
    engine::GameObject* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    scaleMainCanvasForTablets* fit = nullptr;

    engine::RectTransform& child(size_t i) const { return *canvas->child(i).rectTransform(); }
};

TEST_F(LayoutAdaptation, TheHomeCanvasMeasuresOnceAndUsesTheStoredRatioFromThenOn) {
    engine::Screen::setSize(2048, 1536);
    // Stops the test if a ratio is already stored, because the first canvas below would then use
    // it instead of measuring.
    ASSERT_EQ(SingletonClassLifecycle::getOrientationRatio, 0) << "a first start";
    // Builds a canvas with seven children, of which those at index 2 and 6 can carry the names the
    // component looks for. The canvas name, the name of child 6 and the request to measure again
    // are the three things the cases below vary.
    auto homeCanvas = [&](std::string name, std::string child6 = std::string(homeCanvasNames::YourRoom_NOFF),
                          bool resetCalc = false) {
        HomeCanvas h;
        stage([&](engine::World& w) {
            h.canvas = &w.createUIObject(name);
            h.canvas->addComponent<engine::Canvas>();
            h.scaler = &h.canvas->addComponent<engine::CanvasScaler>();
            // A value that differs from both tablet results, 0.6 and 1. A match still at 0.3
            // afterwards means that the component left the scaler alone.
            h.scaler->setMatchWidthOrHeight(0.3f);
            for (int i = 0; i < 7; ++i) {
                std::string childName = i == 2   ? std::string(homeCanvasNames::LivingRoom_NON)
                                        : i == 6 ? child6
                                                 : "Room" + std::to_string(i);
                w.createUIObject(childName, &h.canvas->transform());
            }
            h.fit = &h.canvas->addComponent<scaleMainCanvasForTablets>();
            h.fit->resetCalc = resetCalc;
        });
        return h;
    };
    const float ratio = 2048.0f / 1536.0f;

    // Even a rooms canvas gets the plain 0.6 and unmoved children while nothing is stored. The
    // measured ratio goes both to the static value, which serves this run, and to the preferences,
    // which serve later starts.
    HomeCanvas first = homeCanvas(std::string(homeCanvasNames::CanvasRooms));
    EXPECT_EQ(first.scaler->matchWidthOrHeight(), 0.6f) << "the first measure takes the plain match";
    EXPECT_EQ(first.child(6).anchoredPosition(), Vector2{});
    EXPECT_EQ(SingletonClassLifecycle::getOrientationRatio, ratio);
    EXPECT_EQ(game.preferences().getFloat(keys::ScreenRatio), ratio);

    // The same canvas again, now with a stored ratio: the match becomes 1, and the two children
    // with known names move up by 100 and 20. Child 0 has no such name and stays.
    HomeCanvas later = homeCanvas(std::string(homeCanvasNames::CanvasRooms));
    EXPECT_EQ(later.scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(later.child(6).anchoredPosition(), (Vector2{0, 100}));
    EXPECT_EQ(later.child(2).anchoredPosition(), (Vector2{0, 20}));
    EXPECT_EQ(later.child(0).anchoredPosition(), Vector2{});
    EXPECT_TRUE(later.fit->enabled());

    later.canvas->setActive(false);
    // Resetting the child while the canvas is off makes a repeated adjustment visible; without it
    // the old 100 would pass the check below.
    later.child(6).setAnchoredPosition({});
    later.canvas->setActive(true);
    EXPECT_EQ(later.child(6).anchoredPosition(), (Vector2{0, 100})) << "each time it is enabled";

    // The index alone is not enough to move a child, its name has to match too. The canvas still
    // gets the match of 1, so the two decisions are independent.
    HomeCanvas odd = homeCanvas(std::string(homeCanvasNames::CanvasRooms), "Garden");
    EXPECT_EQ(odd.scaler->matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(odd.child(6).anchoredPosition(), Vector2{}) << "a child of another name stays";

    // The canvas name selects the special treatment. Any tablet canvas called something else gets
    // 0.6, with its children left in place.
    HomeCanvas other = homeCanvas("CanvasMain");
    EXPECT_EQ(other.scaler->matchWidthOrHeight(), 0.6f);
    EXPECT_EQ(other.child(6).anchoredPosition(), Vector2{});

    // The stored ratio wins over the screen until a canvas asks to measure anew.
    engine::Screen::setSize(1920, 1200);
    // The screen is now 16:10, but the stored 1.33 still counts as a tablet and gives 0.6.
    HomeCanvas stored = homeCanvas("CanvasMain");
    EXPECT_EQ(stored.scaler->matchWidthOrHeight(), 0.6f);
    // With resetCalc the screen itself is measured and the stored ratio replaced. 1920 / 1200 in
    // single precision lies just above 1.6, so the match keeps its 0.3 and the component turns
    // itself off.
    HomeCanvas remeasured = homeCanvas("CanvasMain", "Room6", true);
    EXPECT_EQ(remeasured.scaler->matchWidthOrHeight(), 0.3f) << "16:10 is no tablet at 1.6";
    EXPECT_FALSE(remeasured.fit->enabled());
    EXPECT_EQ(SingletonClassLifecycle::getOrientationRatio, 1920.0f / 1200.0f);
}

// A stored ratio other than 0 decides alone, even against the actual screen: 1.3 moves the bubble
// on a 16:9 screen, and 1.7 leaves it in place on a 1.4 one. 0 means that nothing is stored, and
// then the screen is measured.
TEST_F(LayoutAdaptation, TheSpeechCloudTrustsTheStoredRatio) {
    const struct {
        float stored;
        int width, height;
        bool moves;
    } cases[] = {
        {1.3f, 1920, 1080, true}, {1.7f, 1400, 1000, false}, {0, 1400, 1000, true}, {0, 1920, 1080, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " stored, " << c.width << "x" << c.height);
        // Written before staging, since on a phone the component already makes its decision while
        // the stage is being built.
        SingletonClassLifecycle::getOrientationRatio = c.stored;
        engine::Screen::setSize(c.width, c.height);
        moveDogSayTablet* bubble = nullptr;
        stage([&](engine::World&) {
            bubble = &object("DogSay", {1, 2, 3}).addComponent<moveDogSayTablet>();
        });
        game.advance(0.5 + 2 * kFrame);
        expectNear(bubble->transform().localPosition(), c.moves ? Vector3{835, 300, 0} : Vector3{1, 2, 3},
                   "bubble");
    }
}

TEST_F(LayoutAdaptation, ExtraButtonsTestTheNotchOnceAfterTheirStart) {
    engine::Screen::setSize(2400, 1080);
    const struct {
        float leftInset;
        bool notch;
    } cases[] = {{0, false}, {88, true}, {2400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leftInset);
        // The inset is taken off the width, so the area still ends at the right edge. At 2400 it
        // is empty.
        engine::Screen::setSafeArea({c.leftInset, 0, 2400 - c.leftInset, 1080});
        engine::Animator* animator = nullptr;
        safeAreaExtraBtns* buttons = nullptr;
        stage([&](engine::World& w) {
            engine::GameObject& o = w.createUIObject("ExtraButtons");
            // The controller has a bool and a trigger because the component sets both: the bool is
            // visible at once, while the trigger named in setTrigger leads from any state to
            // notchIn.
            animator = &o.addComponent<engine::Animator>(engine::AnimatorController::Builder()
                                                             .state("rest", 1, true)
                                                             .boolParameter("safe")
                                                             .state("notchIn", 1, true)
                                                             .transitionFromAny("notchIn")
                                                             .onTrigger("notchIn")
                                                             .build());
            buttons = &o.addComponent<safeAreaExtraBtns>();
            buttons->setTrigger = "notchIn";
        });
        EXPECT_EQ(buttons->Panel.get(), buttons->gameObject().rectTransform());
        // The notch is tested 0.4 s after the start. The check falls two frames before that and
        // the next one a frame after it.
        game.advance(0.4 - 2 * kFrame);
        EXPECT_FALSE(animator->getBool("safe")) << "not before 0.4 s";
        EXPECT_TRUE(buttons->enabled());
        game.advance(3 * kFrame);
        EXPECT_EQ(animator->getBool("safe"), c.notch);
        EXPECT_EQ(animator->keepStateOnDisable(), c.notch);
        // A trigger takes effect when the animator next updates, so the state name is read one
        // frame later than the bool.
        game.frame();
        EXPECT_EQ(animator->currentStateName(), c.notch ? "notchIn" : "rest");
        // The area is recorded with or without a notch, which shows that the test has run in the
        // cases where the animator does not change.
        EXPECT_EQ(buttons->LastSafeArea.x, c.leftInset);
        EXPECT_FALSE(buttons->enabled()) << "tested once";
    }
}

TEST_F(LayoutAdaptation, AStoreButtonTakesItsNotchAnimationAndKeepsIt) {
    // Registered under the name the component looks up, so the swap can be recognised by comparing
    // the controller with this very object.
    auto notchController = triggerStates({"open"});
    animationResources::add(std::string(setRightAnimationStoreBtn::notchController), notchController);
    auto plain = triggerStates({});
    engine::Screen::setSize(2400, 1080);
    // The swap needs both a notch and RightOrientation. The last two rows each leave out one of
    // the two.
    const struct {
        float leftInset;
        bool rightOrientation, swapped;
    } cases[] = {{88, true, true}, {88, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftInset << (c.rightOrientation ? " right" : " left"));
        engine::Screen::setSafeArea({c.leftInset, 0, 2400 - c.leftInset, 1080});
        setRightAnimationStoreBtn* button = nullptr;
        stage([&](engine::World& w) {
            engine::GameObject& o = w.createUIObject("StoreButton");
            button = &o.addComponent<setRightAnimationStoreBtn>();
            button->animator = &o.addComponent<engine::Animator>(plain);
            button->RightOrientation = c.rightOrientation;
        });
        EXPECT_EQ(button->animator->controller() == notchController, c.swapped);
        // Takes the notch away after the decision. The component notes the new area, but a
        // controller once swapped stays, so the expectation below is the same as before.
        engine::Screen::setSafeArea({0, 0, 2400, 1080});
        game.frame();
        EXPECT_EQ(button->LastSafeArea.x, 0) << "followed every frame";
        EXPECT_EQ(button->animator->controller() == notchController, c.swapped) << "never switched back";
    }

    // A notch that appears later (the screen turned) is seen at the next frame.
    setRightAnimationStoreBtn* late = nullptr;
    // Starts without a notch, because the loop's last pass left the safe area at full width. The
    // button therefore begins with its plain controller.
    stage([&](engine::World& w) {
        engine::GameObject& o = w.createUIObject("StoreButton");
        late = &o.addComponent<setRightAnimationStoreBtn>();
        late->animator = &o.addComponent<engine::Animator>(plain);
        late->RightOrientation = true;
    });
    EXPECT_EQ(late->animator->controller(), plain);
    // The swap is not limited to the start: the component compares the area in every frame, so one
    // frame is enough here.
    engine::Screen::setSafeArea({88, 0, 2312, 1080});
    game.frame();
    EXPECT_EQ(late->animator->controller(), notchController);
}

// The sprite is fitted by height alone. At the camera's size of 5 the view is 10 high, and 10 over
// the sprite's 2 gives a scale of 5. The earlier scale of 7 is replaced and not multiplied, z
// becomes 1, and the sprite's width of 3 has no influence.
TEST_F(LayoutAdaptation, SpritesAndCoversAreFittedToTheViewAndTheScreen) {
    engine::Screen::setSize(1400, 1000);
    ScaleSprite* shower = nullptr;
    engine::RectTransform* cover = nullptr;
    stage([&](engine::World& w) {
        engine::GameObject& s = object("Shower");
        s.addComponent<engine::SpriteRenderer>().setSize({3, 2});
        s.transform().setLocalScale({7, 7, 7});
        shower = &s.addComponent<ScaleSprite>();
        engine::GameObject& c = w.createUIObject("Cover");
        cover = c.rectTransform();
        c.addComponent<scaleTransition>().recty = cover;
    });
    expectNear(shower->transform().localScale(), {5, 5, 1},
               "twice the view's half height over the sprite's height");
    // With a size of 8 the view is 16 high, and 16 / 2 = 8. The new size is picked up through the
    // explicit call.
    camera().setOrthographicSize(8);
    shower->ResizeMobile();
    expectNear(shower->transform().localScale(), {8, 8, 1}, "again on call");
    // The cover takes the screen's size in pixels, without regard to the camera.
    EXPECT_EQ(cover->sizeDelta(), (Vector2{1400, 1000}));
}

// The component works in two steps, and the test keeps them apart. On activation the screen is
// forced to landscape while portrait rotation is still permitted; a frame later the orientation
// becomes automatic with the two landscape directions alone allowed.
TEST_F(LayoutAdaptation, OrientationSetPutsItsSceneIntoLandscape) {
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    engine::GameObject* holder = nullptr;
    stage([&](engine::World&) {
        holder = &object("Orientation");
        // Inactive while the component is added, so its first step runs at the activation below
        // and not inside the staging.
        holder->setActive(false);
        holder->addComponent<OrientationSetiOS>();
    });
    holder->setActive(true);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft) << "at creation";
    EXPECT_TRUE(engine::Screen::autorotateToPortrait());
    game.frame();
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_FALSE(engine::Screen::autorotateToPortrait());
    EXPECT_FALSE(engine::Screen::autorotateToPortraitUpsideDown());
    EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(engine::Screen::autorotateToLandscapeRight());
}

// Adds the two scenes that can be left for as empty ones, so a scene change can finish without
// their content. Time also moves on by a second before each test, because a later change of
// orientation from elsewhere would spoil the measured times.
struct ScreenTurns : LayoutAdaptation {
    OrientationChange* turn = nullptr;
    engine::GameObject* cover = nullptr;

    void SetUp() override {
        LayoutAdaptation::SetUp();
        for (std::string_view scene : {sceneNames::WalkReal, sceneNames::Quibbo})
            world().registerScene(std::string(scene), [](engine::World&) {});
        // The scene manager's own turn to automatic at its start is over.
        game.advance(1);
    }
    // isMain tells the component which side it is on, true for the home and false for the walk.
    // The cover starts hidden, so seeing it active proves that the transition has shown it.
    void turnStage(bool isMain) {
        stage([&](engine::World&) {
            cover = &object("OrientCover");
            cover->setActive(false);
            turn = &object("Orientation").addComponent<OrientationChange>();
            turn->isMain = isMain;
            turn->fullScreenOrientChangeImage = cover;
        });
    }
    bool in(std::string_view scene) { return world().activeSceneName() == scene; }
};

// Follows the order of a departure: the cover shows at once, the screen turns after 0.3 s, and the
// scene changes 0.5 s plus the manager's load delay after the turn. Both exits share these times
// and also record the intent 2 and the coin balance.
TEST_F(ScreenTurns, FromTheHomeTheScreenTurnsToPortraitBeforeTheWalkOrTheArenaLoads) {
    const struct {
        std::function<void(OrientationChange&)> leave;
        std::string_view scene;
    } cases[] = {
        {[](OrientationChange& o) { o.niceOrientationTransition(); }, sceneNames::WalkReal},
        {[](OrientationChange& o) { o.niceOrientationTransitionGoToQuibboGame(); }, sceneNames::Quibbo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // The previous case ended in portrait. Without the reset the wait for portrait would be
        // over at once and the measured time would be 0.
        engine::Screen::reset();
        ReturnInfo::E3saveInt(keys::coins, 123);
        // Cleared for the same reason: the first case leaves a 2 here, which would hide a second
        // exit that does not set it.
        BetweenScenesSave::Instance()->sceneIntentInt = 0;
        turnStage(true);
        const double asked = now();
        c.leave(*turn);
        EXPECT_TRUE(cover->activeSelf());
        EXPECT_EQ(BetweenScenesSave::Instance()->sceneIntentInt, 2);
        EXPECT_EQ(BetweenScenesSave::Instance()->coinAmountBeforeGames, 123);
        const double turned =
            runUntil([] { return engine::Screen::orientation() == engine::ScreenOrientation::Portrait; }, 1);
        // Allows for the frames between the request, the timer and the check. The load time below
        // passes through one more step and gets a frame more.
        EXPECT_NEAR(turned - asked, 0.3, 2.5 * kFrame);
        // The old stage must still be active at this moment, so the turn happens behind the cover
        // before the new scene exists.
        EXPECT_TRUE(in(stageName)) << "the turn comes before the change";
        const double loaded = runUntil([&] { return in(c.scene); }, 3);
        EXPECT_NEAR(loaded - asked, 0.3 + 0.5 + GameManager::loadDelay, 3.5 * kFrame);
    }
}

// The way back uses the same times with the opposite turn. The orientation ends as automatic, not
// as a fixed landscape, so the four rotation flags are what keeps portrait out.
TEST_F(ScreenTurns, BackFromTheWalkTheScreenTurnsToLandscapeBeforeTheHomeLoads) {
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
    turnStage(false);
    const double asked = now();
    turn->realWalkGoToMain();
    EXPECT_TRUE(cover->activeSelf());
    const double turned =
        runUntil([] { return engine::Screen::orientation() == engine::ScreenOrientation::AutoRotation; }, 1);
    EXPECT_NEAR(turned - asked, 0.3, 2.5 * kFrame);
    EXPECT_FALSE(engine::Screen::autorotateToPortrait());
    EXPECT_FALSE(engine::Screen::autorotateToPortraitUpsideDown());
    EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(engine::Screen::autorotateToLandscapeRight());
    const double loaded = runUntil([&] { return in(sceneNames::MainActivity); }, 3);
    EXPECT_NEAR(loaded - asked, 0.3 + 0.5 + GameManager::loadDelay, 3.5 * kFrame);
}

TEST_F(LayoutAdaptation, TheMatchBackgroundBlursInByScreenWidth) {
    // The widths test both sides of each limit, and a limit belongs to the lower band: 1900 still
    // gives 0.3 and 1901 gives 0.52. The values do not rise steadily, as 2101 drops from 0.52 to
    // 0.51, so they cannot be replaced by a formula that grows with the width.
    const struct {
        int width;
        float blur;
    } widths[] = {{1280, 0.3f},  {1900, 0.3f},  {1901, 0.52f},  {2099, 0.52f},  {2100, 0.52f},  {2101, 0.51f},
                  {2499, 0.51f}, {2500, 0.51f}, {2501, 0.655f}, {2899, 0.655f}, {2900, 0.655f}, {2901, 0.7f}};
    BackgroundLogic* background = nullptr;
    CameraBlur* blur = nullptr;
    engine::GameObject* back = nullptr;
    std::vector<engine::GameObject*> pictures;
    stage([&](engine::World&) {
        blur = &camera().gameObject().addComponent<CameraBlur>();
        back = &object("Background");
        background = &back->addComponent<BackgroundLogic>();
        background->postScript = blur;
        background->mainCamera = &camera();
        background->transy = &back->transform();
        background->blurSpeed = 0.5f;
        background->zDepthMove = 40;
        // The nine pictures go into separate members, and the list keeps the same objects so that
        // the test can count which of them are active.
        for (auto* slot :
             {&background->b1, &background->b2, &background->b3, &background->b4, &background->b5,
              &background->b6, &background->b7, &background->b8, &background->b9}) {
            pictures.push_back(&object("Picture", {}, &back->transform()));
            *slot = pictures.back();
        }
    });
    for (const auto& w : widths) {
        engine::Screen::setSize(w.width, 1000);
        EXPECT_EQ(background->calculateBlur(), w.blur) << w.width;
    }
    // Back to a width whose target is 0.3, the value the blend below is measured against.
    engine::Screen::setSize(1280, 720);

    std::set<engine::GameObject*> shown;
    // Enabling draws one picture and hides the one shown before, so exactly one is active after
    // each round. No frame runs inside the loop, so all rounds happen at the same game time and
    // the wait for the blur is not shortened.
    for (int enable = 0; enable < 40; ++enable) {
        back->setActive(false);
        back->setActive(true);
        int active = 0;
        for (engine::GameObject* p : pictures)
            if (p->activeSelf()) {
                ++active;
                shown.insert(p);
            }
        ASSERT_EQ(active, 1);
    }
    EXPECT_EQ(shown.size(), 9u) << "drawn from all nine";

    // The background answers the camera's x of 10 with -2, ignores its y of 3 and takes its z from
    // zDepthMove.
    camera().transform().setPosition({10, 3, -10});
    game.advance(5.5 - 2 * kFrame);
    EXPECT_EQ(blur->blurAmount, 0) << "no blur for 5.5 s";
    expectNear(back->transform().position(), {-2, 0, 40}, "slides with the camera");
    // The blend advances by blurSpeed per second, so one second at 0.5 covers half of the way to
    // 0.3, about 0.15. The tolerance absorbs the extra frames around the start.
    game.advance(1 + 2 * kFrame);
    EXPECT_NEAR(blur->blurAmount, 0.15f, 0.01f) << "half way at half a blend";
    // More than two seconds of blending at 0.5 per second would pass the full way. The exact
    // comparison shows that the result ends on the target and does not overshoot.
    game.advance(1.2);
    EXPECT_EQ(blur->blurAmount, 0.3f);
    EXPECT_FALSE(background->startLerping) << "the blend stops at its target";
}

TEST_F(LayoutAdaptation, TheCameraTestPanelZoomsAndSwitchesTheMove) {
    iOScameraHandle* panel = nullptr;
    engine::Animator* mover = nullptr;
    engine::Animator* note = nullptr;
    stage([&](engine::World& w) {
        engine::GameObject& o = object("CameraPanel");
        // The panel fills its text, slider and camera when it is activated, so its members have to
        // be assigned before that.
        o.setActive(false);
        panel = &o.addComponent<iOScameraHandle>();
        panel->cameraZoom = &camera();
        panel->zoomSlider = &w.createUIObject("Zoom").addComponent<engine::Slider>();
        engine::GameObject& text = w.createUIObject("MoveText");
        panel->moveText = &text.addComponent<engine::Text>();
        note = &text.addComponent<engine::Animator>(triggerStates({"move"}));
        panel->textAnimator = note;
        mover = &object("Mover").addComponent<engine::Animator>(triggerStates({"one", "two"}));
        panel->animatormoveIT = mover;
    });
    panel->gameObject().setActive(true);
    EXPECT_EQ(panel->moveText->text(), iOScameraHandle::moveOnText);
    EXPECT_EQ(panel->zoomSlider->value(), 5);
    EXPECT_EQ(panel->zoomSlider->minValue(), 5);
    EXPECT_EQ(panel->zoomSlider->maxValue(), 7);
    // The starting size is 5 x 1.15 = 5.75 and does not match the slider's 5. The factor belongs
    // to the start; a slider change below sets its value unscaled.
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 5 * 1.15f);

    panel->zoomSlider->setValue(6.5f);
    panel->zoomCameraOnSliderChanged();
    EXPECT_EQ(camera().orthographicSize(), 6.5f);

    // Hidden on purpose, so the check after the click shows that the click itself turns the text
    // on again.
    panel->moveText->gameObject().setActive(false);
    // Clicks alternate: the first fires "one" on the mover, the second fires "two" and changes the
    // text. A frame follows each click because the triggers act at the animator's next update.
    panel->onMoveClick();
    game.frame();
    EXPECT_EQ(mover->currentStateName(), "one");
    EXPECT_EQ(note->currentStateName(), "move");
    EXPECT_TRUE(panel->moveText->gameObject().activeSelf());
    panel->onMoveClick();
    game.frame();
    EXPECT_EQ(panel->moveText->text(), iOScameraHandle::moveOffText);
    EXPECT_EQ(mover->currentStateName(), "two");

    // Each frame puts the camera back to y 0.6 and z 0 but leaves x alone, so it can still move
    // sideways.
    camera().transform().setPosition({4, 9, -10});
    game.frame();
    expectNear(camera().transform().position(), {4, 0.6f, 0}, "held at its height");
}

// The two calls build on each other. The first switches the disabled animator on, and the second
// sends it to "out", which becomes visible after one frame.
TEST_F(LayoutAdaptation, TheRoomsBottomWallAnimatesOnCall) {
    moveBottomiOS* wall = nullptr;
    engine::Animator* animator = nullptr;
    stage([&](engine::World&) {
        engine::GameObject& o = object("BottomWall");
        animator = &o.addComponent<engine::Animator>(triggerStates({"out"}));
        animator->setEnabled(false);
        wall = &o.addComponent<moveBottomiOS>();
    });
    wall->callToMoveShit();
    EXPECT_TRUE(animator->enabled());
    wall->callToNeutraliOS();
    game.frame();
    EXPECT_EQ(animator->currentStateName(), "out");
}

} // namespace
} // namespace paw::test
