/*
 * Checks the pop-up texts of the effects code: their scale on different screens, their colour
 * codes and how long they live. An overlay popup switches its canvas on, plays its animation and
 * is removed when that ends; until then disableCanvas leaves the canvas on. A textInfoShow placed
 * in a scene works differently, adding a copy under itself for each call and keeping it. The popup
 * tests share EffectsFixture, while the scale test starts its own game for each case and the
 * colour test needs no scene.
 */
#include "tests/game/core/effects/EffectsFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "scenes/first/EffectsPrefabs.hpp"

#include <set>
#include <tuple>

namespace paw::test {
namespace {

using engine::Color;
using engine::Vector3;

// The float divisor matters: with a plain 255, 229 / 255 would be an integer division and give 0.
Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// The factor shrinks x and y and leaves z at 1. Half of 2960x1440 gives half the factor, while the
// portrait screen gives 2960 / 3600, about 0.82, so a size of 1.5 comes out near 1.23.
TEST(EffectsText, PopupScaleFollowsTheScreenShape) {
    struct Case {
        int width, height;
        float factor;
    };
    for (const Case& c : {Case{2960, 1440, 1.0f}, Case{1440, 2960, 2960.0f / 3600}, Case{1480, 720, 0.5f}}) {
        // A new game for each case keeps the scale of the last one out, and the size is set before
        // the scene loads so that the whole scene sees it.
        TestGame game;
        engine::Screen::setSize(c.width, c.height);
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        lerpingGlobal& fx = *lerpingGlobal::Instance();
        fx.showText("Max!", 3, 13, 0.7f, 1.5f, 6, 1, 5, "", {0, 0, 0}, false, 0, 1.5f);
        EXPECT_FLOAT_EQ(fx.scaleTextGet(), c.factor) << c.width << "x" << c.height;
        const Vector3 scale = fx.textShowFabOnceObject->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, 1.5f * c.factor);
        EXPECT_FLOAT_EQ(scale.y, 1.5f * c.factor);
        EXPECT_EQ(scale.z, 1);
    }
}

TEST(EffectsText, ColourCodes) {
    // Codes 0 and 99 have no colour of their own and fall back to black, the same as code 4. Code
    // 6 is random, so it is drawn separately below.
    const std::tuple<int, Color> table[] = {
        {1, rgb(229, 80, 57)},   {2, rgb(184, 233, 148)}, {3, rgb(74, 105, 189)}, {4, rgb(0, 0, 0)},
        {5, rgb(255, 255, 255)}, {7, rgb(255, 219, 71)},  {0, rgb(0, 0, 0)},      {99, rgb(0, 0, 0)},
    };
    for (const auto& [code, colour] : table)
        EXPECT_EQ(textPopupBase::txtColorGet(code), colour) << code;

    // The seed makes the draws repeatable. The set drops repeats, so its size is the number of
    // different colours seen, and 300 draws are plenty for each of five to turn up.
    engine::Random::seed(7);
    std::set<std::tuple<float, float, float>> drawn;
    for (int i = 0; i < 300; ++i) {
        const Color c = textPopupBase::txtColorGet(6);
        ASSERT_NE(c, rgb(255, 219, 71)) << "random never gives yellow";
        drawn.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(drawn.size(), 5u) << "each of red, green, blue, black and white";
}

struct EffectsTextPopups : EffectsFixture {};

TEST_F(EffectsTextPopups, OverlayPopupIsStyledAnimatedAndRemovedAtItsEnd) {
    fx().showText("Your pet is sleeping!", 3, 13, 0.7f, 1.5f, 2, 3, 4, "", {-12.5f, 6, 0}, false, 0, 1.5f);
    // A plain reference, as is the component taken from it below: neither may be used once the
    // animation has removed the popup. After that the test asks only the handle in fx(), which
    // then reads as false.
    engine::GameObject& popup = *fx().textShowFabOnceObject;
    EXPECT_TRUE(fx().canvasRpgStatsGlobal_NOFF->activeSelf());
    EXPECT_EQ(popup.parent(), fx().canvasRpgStatsGlobal_NOFF.get());
    auto& shown = *popup.getComponent<textInfoShow>();
    EXPECT_EQ(shown.textHolder->text(), "Your pet is sleeping!");
    // Text and outline have the colours that txtColorGet gives for codes 3 and 4.
    EXPECT_EQ(shown.textHolder->color(), rgb(74, 105, 189));
    EXPECT_EQ(shown.textHolder->outlineColor(), rgb(0, 0, 0));
    EXPECT_FALSE(shown.backing_NOFF->activeSelf()) << "no extra line";
    EXPECT_TRUE(shown.animator->getBool("13"));
    EXPECT_FLOAT_EQ(shown.animator->getFloat("loopSpeed"), 1.5f);
    game.frame();
    EXPECT_EQ(shown.animator->currentStateName(), "in");
    EXPECT_NE(game.find("magicPoof(Clone)"), nullptr) << "effect 2 is the magic poof";

    // Asking too early is harmless: the canvas stays on while it holds a popup, and the same call
    // works after the removal.
    fx().disableCanvas();
    EXPECT_TRUE(fx().canvasRpgStatsGlobal_NOFF->activeSelf()) << "a popup is still on it";
    game.advance(5);
    EXPECT_FALSE(fx().textShowFabOnceObject) << "removed by its own animation";
    fx().disableCanvas();
    EXPECT_FALSE(fx().canvasRpgStatsGlobal_NOFF->activeSelf());
}

TEST_F(EffectsTextPopups, PlacedTextShowsOneCopyPerCall) {
    loadScene("Arena", [](engine::World& w) {
        engine::GameObject& canvas = w.createUIObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        scenes::prefabs::textShowFab(w, &canvas.transform());
    });
    auto* placed = game.find("TextShowFabOnce")->getComponent<textInfoShow>();
    placed->showText("+5", 1, 10, 1.5f, 0.7f, 6, 7, 4, "", {0, 0, 0}, false, true);
    placed->showText("+8", 1, 10, 1.5f, 0.7f, 6, 7, 4, "", {0, 40, 0}, false, true);
    std::vector<std::string> copies;
    // The name and active checks leave out the other children. The list keeps child order, so it
    // also shows that the second call neither replaced the first copy nor went before it.
    for (engine::Transform* child : placed->transform().children())
        if (child->gameObject().name() == "TextTemplate(Clone)" && child->gameObject().activeSelf())
            copies.push_back(child->gameObject().getComponentInChildren<engine::Text>()->text());
    EXPECT_EQ(copies, (std::vector<std::string>{"+5", "+8"}));
    game.advance(3);
    EXPECT_EQ(placed->transform().childCount(), 4u) << "the copies stay; only one-offs remove themselves";
}

} // namespace
} // namespace paw::test
