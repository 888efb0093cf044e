/*
 * Follows rewards from the call that shows them to what the player sees, hears and has saved. Coin
 * tests load a home scene with a start and a counter, let coins fly, and compare the saved amount
 * with the shown balance at chosen moments. The two differ on purpose while coins are in the air:
 * the save is credited at once, the balance later. The remaining tests cover XP popups, a delayed
 * character stat, particle effects and the attention effect, checking placement, sound and
 * lifetime.
 */
#include "tests/game/core/effects/EffectsFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/SaveFile.hpp"

#include <cmath>

namespace paw::test {
namespace {

using engine::Vector3;

struct EffectsPopups : EffectsFixture {
    const Vector3 start{-3, 2, 0};
    const Vector3 counter{5, 4, 0};

    // The scene's name and the counter object together make it a home where coins pay out. The
    // counter is a plain world object here, not part of a canvas.
    void loadHome() {
        loadScene(sceneNames::MainActivity, [this](engine::World& w) {
            w.createObject("CoinStart").transform().setPosition(start);
            engine::GameObject& coins = w.createObject(std::string(effectNames::coinCounter));
            coins.transform().setPosition(counter);
            coins.addComponent<coinAnimateGetCoinsLogic>();
        });
    }
    // Coins fly on an overlay canvas and the counter stands in the world, so their positions can
    // be compared only after both are turned into screen points.
    engine::Vector2 counterSeen() { return engine::Camera::main()->worldToScreenPoint(counter).xy(); }
    engine::Vector2 onScreen(Vector3 onTheOverlay) {
        return fx().canvasRpgStatsGlobal_Canvas->worldToScreenPoint(onTheOverlay);
    }
    // XP is stored under a key for the current breed, so the same key must be built for reading
    // and for writing.
    int savedXp() { return ReturnInfo::E3getInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), 0); }
    int savedCoins() { return ReturnInfo::E3getInt(keys::coins, 0); }
    int shownCoins() { return ReturnInfo::Instance()->getCoinNumber(); }
    // Three coins from the start, the first leaving at once: they land 0.25 s after they leave,
    // 0.3 s apart, and each shows on the balance a second after it lands.
    void threeCoinsFly() {
        // A known starting balance: three coins in the home then make 43, and outside it the
        // amount stays at 40.
        ReturnInfo::E3saveInt(keys::coins, 40);
        fx().showCoinsLerp(&game.find("CoinStart")->transform(), 3, 0);
    }
};

TEST_F(EffectsPopups, CoinsSoundAtTheirSpacingAndLandOnTheCounterInTheHome) {
    loadHome();
    const double t0 = now();
    // The last argument delays the first coin by 1 s, which gives the expected sounds at 1.0, 1.3
    // and 1.6 s.
    fx().showCoinsLerp(&game.find("CoinStart")->transform(), 3, 1);

    std::vector<double> sounded, flying;
    while (now() - t0 < 3) {
        const size_t motionsBefore = motions().size();
        game.frame();
        // A loop rather than a single check, so that two sounds starting in the same frame would
        // both be recorded.
        while (sounded.size() < plays(sfx::coinPickUp).size())
            sounded.push_back(now() - t0);
        // A rise in the number of motions over one frame marks a coin setting off. Its end point
        // is checked at that moment, while the motion still exists.
        if (motions().size() > motionsBefore) {
            flying.push_back(now() - t0);
            for (lerpObject* m : motions())
                EXPECT_LT(engine::Vector2::distance(onScreen(m->endPos), counterSeen()), 0.01f)
                    << "bound for the counter";
        }
    }
    const double expected[] = {1.0, 1.3, 1.6};
    ASSERT_EQ(sounded.size(), 3u);
    ASSERT_EQ(flying.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Times are sampled after whole frames, so an event may be noted up to one frame late; the
        // small extra absorbs rounding.
        EXPECT_NEAR(sounded[i], expected[i], kFrame + 1e-4) << "coin " << i;
        EXPECT_NEAR(flying[i] - sounded[i], fx().delayCoinsLerp, kFrame + 1e-4) << "coin " << i;
    }
    EXPECT_EQ(plays(sfx::coinPickUp)[0].volume, 0.45f);
    EXPECT_EQ(game.find("coin(Clone)"), nullptr) << "every coin arrived and went";
    EXPECT_TRUE(motions().empty());
}

// The coins are saved with the action that earned them; the balance the player sees and can spend
// gains each a second after it lands, as the counter counts them in.
TEST_F(EffectsPopups, ARewardsCoinsAreSavedAtOnceAndShowOnTheBalanceAsEachLands) {
    loadHome();
    threeCoinsFly();
    EXPECT_EQ(savedCoins(), 43);
    const double t0 = now();
    // The coins land at 0.25, 0.55 and 0.85 s and show a second later, at 1.25, 1.55 and 1.85 s.
    // Each moment sits 0.15 s away from the nearest change, so frame rounding cannot tip it to the
    // wrong side.
    const struct {
        double at;
        int shown;
    } moments[] = {{1.1, 40}, {1.4, 41}, {1.7, 42}, {2.0, 43}};
    for (const auto& m : moments) {
        // Advances to a mark measured from t0 rather than by a fixed step, so rounding to frames
        // does not add up across the moments.
        game.advance(m.at - (now() - t0));
        EXPECT_EQ(shownCoins(), m.shown) << "at " << m.at << " s";
        EXPECT_EQ(savedCoins(), 43) << "at " << m.at << " s";
    }
}

// Paying while coins fly: only what landed can be spent, and what is still flying stays the player's.
TEST_F(EffectsPopups, APaymentWhileCoinsFlySpendsOnlyWhatLandedAndKeepsTheRest) {
    loadHome();
    threeCoinsFly();
    ReturnInfo& hub = *ReturnInfo::Instance();
    // The save already holds 43, yet 41 is refused, because a payment is measured against the
    // shown 40.
    EXPECT_FALSE(hub.coinHandler("-", 41)) << "the flying coins cannot be spent yet";
    EXPECT_TRUE(hub.coinHandler("-", 40));
    EXPECT_EQ(shownCoins(), 0);
    // The last coin shows at 1.85 s, so all three are in by now. The payment took 40 from the
    // saved 43, which leaves the same 3 on both sides.
    game.advance(2);
    EXPECT_EQ(shownCoins(), 3);
    EXPECT_EQ(savedCoins(), 3);
}

// Leaving the home before the coins land loses none of them: they were saved when earned, and the
// balance shows them once their flights are over.
TEST_F(EffectsPopups, CoinsStillFlyingWhenTheHomeIsLeftAreKept) {
    loadHome();
    threeCoinsFly();
    game.advance(0.4); // the first one has landed, none shows yet
    EXPECT_EQ(shownCoins(), 40);
    // This scene is built with nothing but a camera, so the balance has to catch up without help
    // from a counter in it.
    loadScene("CupGame");
    game.advance(3);
    EXPECT_EQ(savedCoins(), 43);
    EXPECT_EQ(shownCoins(), 43);
}

// The harvest's case: a flower on a camera canvas, the counter on an overlay of another scale.
TEST_F(EffectsPopups, CoinsFlyAboveEveryCanvasFromWhereTheStartIsSeenToTheCounter) {
    loadScene(sceneNames::MainActivity, [](engine::World& w) {
        engine::GameObject& garden = w.createUIObject("GardenCanvas");
        auto& gardenCanvas = garden.addComponent<engine::Canvas>();
        gardenCanvas.setRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        // The builder runs after the fixture has made the main camera, so it can be looked up
        // here.
        gardenCanvas.setWorldCamera(engine::Camera::main());
        // Higher than a default canvas, to prove below that the coins' overlay is sorted above it.
        gardenCanvas.setSortingOrder(50);
        engine::GameObject& flower = w.createUIObject("Flower", &garden.transform());
        flower.rectTransform()->setSizeDelta({80, 80});
        flower.rectTransform()->setAnchoredPosition({-250, -120});
        engine::GameObject& coins = w.createUIObject("CanvasCoins");
        // At this scale a canvas unit is not a pixel, so an end point copied over without
        // conversion would miss the counter.
        coins.addComponent<engine::Canvas>().setScaleFactor(1.5f);
        engine::GameObject& counter =
            w.createUIObject(std::string(effectNames::coinCounter), &coins.transform());
        counter.rectTransform()->setSizeDelta({190, 64});
        counter.rectTransform()->setAnchoredPosition({300, 200});
        counter.addComponent<coinAnimateGetCoinsLogic>();
    });
    // Both places are measured before any coin exists and serve as the reference for the flight's
    // two ends.
    const engine::Vector2 flowerSeen = engine::UiQuery::screenCenterOf(*game.find("Flower"));
    const engine::Vector2 counterSeen = engine::UiQuery::screenCenterOf(*game.find(effectNames::coinCounter));
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    // Guards the setup: matching positions would prove little about what the player sees if either
    // end lay off the screen.
    for (engine::Vector2 p : {flowerSeen, counterSeen}) {
        ASSERT_GT(p.x, 0);
        ASSERT_LT(p.x, screen.x);
        ASSERT_GT(p.y, 0);
        ASSERT_LT(p.y, screen.y);
    }

    fx().showCoinsLerp(&game.find("Flower")->transform(), 1, 0);
    game.frame();
    engine::GameObject* coin = game.find("coin(Clone)");
    ASSERT_NE(coin, nullptr);
    engine::GameObject& overlay = *fx().canvasRpgStatsGlobal_NOFF;
    // The coin is a child of the service's overlay, not of the flower's canvas, so the garden's
    // sorting order cannot hide it.
    EXPECT_EQ(coin->parent(), &overlay);
    EXPECT_TRUE(overlay.activeInHierarchy());
    EXPECT_GT(fx().canvasRpgStatsGlobal_Canvas->sortingOrder(), 50);
    EXPECT_EQ(fx().canvasRpgStatsGlobal_Canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_LT(engine::Vector2::distance(engine::UiQuery::screenCenterOf(*coin), flowerSeen), 0.5f);

    // The coin first waits at its start for this delay, and only then does a motion towards the
    // counter exist.
    game.advance(fx().delayCoinsLerp + kFrame);
    ASSERT_EQ(motions().size(), 1u);
    EXPECT_LT(engine::Vector2::distance(onScreen(motions()[0]->endPos), counterSeen), 0.5f);
    game.advance(1);
    EXPECT_EQ(game.find("coin(Clone)"), nullptr);
    EXPECT_FALSE(overlay.activeSelf()) << "the overlay goes off with its last coin";
}

TEST_F(EffectsPopups, CoinsOutsideTheHomePlayOutWhereTheyAreAndPayNothing) {
    // There is a start but no counter, and the scene is not the home.
    loadScene("CupGame", [](engine::World& w) { w.createObject("CoinStart"); });
    threeCoinsFly();
    // Checked before any time passes, because in the home the save would already have risen to 43
    // at this point.
    EXPECT_EQ(savedCoins(), 40);
    game.advance(0.25 + 2 * kFrame);
    engine::GameObject* coin = game.find("coin(Clone)");
    ASSERT_NE(coin, nullptr);
    // The coin goes into its exit animation in place. No motion is created for it, which the next
    // check confirms.
    EXPECT_EQ(coin->getComponent<engine::Animator>()->currentStateName(), "out");
    EXPECT_TRUE(motions().empty());
    game.advance(2);
    EXPECT_EQ(game.find("coin(Clone)"), nullptr) << "its animation removes it";
    EXPECT_EQ(savedCoins(), 40);
    EXPECT_EQ(shownCoins(), 40);
}

TEST_F(EffectsPopups, SmallXpSavesExactlyItsAmountOnlyWhenAsked) {
    ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), 120);
    struct Case {
        bool saveXpNow;
        int expected;
    };
    // The cases build on each other: 120 stays when saving is not asked for, then 25 is added
    // twice for 145 and 170. Saving twice per call or overwriting the total would show up here.
    for (const Case& c : {Case{false, 120}, Case{true, 145}, Case{true, 170}}) {
        fx().showSmallXp(25, {1, 2, 0}, 1.5f, true, "", false, c.saveXpNow);
        EXPECT_EQ(savedXp(), c.expected) << "saveXpNow " << c.saveXpNow;
    }
    // The popup is read after three showings through one pointer held by the service, so text,
    // position and scale are those of the last call.
    engine::GameObject& popup = *fx().XpFab_Small;
    EXPECT_EQ(popup.child(0).child(1).getComponent<engine::Text>()->text(), "+25");
    EXPECT_EQ(popup.transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(popup.transform().localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
}

TEST_F(EffectsPopups, LargeXpOnTheCameraAddsTheXpAndSounds) {
    loadScene("CupGame");
    const int before = savedXp();
    // With the camera as parent the position counts as local to it, which is why localPosition()
    // is compared below.
    fx().showLargeXp(50, {0, 0.85f, 0}, 0.65f, std::string(effectNames::cameraParent));
    engine::GameObject& panel = *fx().XpFab_Large;
    EXPECT_EQ(panel.parent(), game.find("Main Camera"));
    EXPECT_EQ(panel.transform().localPosition(), (Vector3{0, 0.85f, 0}));
    // Measured against the value read beforehand, and no separate save request is made: this popup
    // adds its XP itself.
    EXPECT_EQ(savedXp(), before + 50);
    ASSERT_EQ(plays(sfx::niceRuvo).size(), 1u);
    EXPECT_EQ(plays(sfx::niceRuvo)[0].volume, 0.8f);
}

TEST_F(EffectsPopups, CharacterStatRisesAfterItsDelay) {
    BetweenScenesSave& carried = *BetweenScenesSave::Instance();
    const float before = carried.getRpgStatPetValue(1);
    fx().rpgStatShowAndSave(1, 0.5f);
    // One frame before the 0.5 s delay is up; the next step of two frames ends one frame after it.
    game.advance(0.5 - kFrame);
    EXPECT_EQ(carried.getRpgStatPetValue(1), before);
    game.advance(2 * kFrame);
    // One call raises the stat by 0.1, compared as floats because the sum need not be exact.
    EXPECT_FLOAT_EQ(carried.getRpgStatPetValue(1), before + 0.1f);
}

TEST_F(EffectsPopups, UnknownParticleIdsShowConfettiWithItsSound) {
    // Neither number selects an effect of its own, so one below and one above fall back to
    // confetti.
    for (int id : {0, 9}) {
        fx().showSfxEffectVoidVolume(id, nullptr, {2, 2, 2}, {1, -1, 0}, 0.3f);
        // The sound is looked for in the history only after the effect has lived through a frame.
        game.frame();
        engine::GameObject* confetti = game.find("confettiSfx(Clone)");
        ASSERT_NE(confetti, nullptr) << "id " << id;
        EXPECT_EQ(confetti->transform().position(), (Vector3{1, -1, 0}));
        EXPECT_EQ(confetti->transform().localScale(), (Vector3{2, 2, 2}));
        EXPECT_EQ(confetti->getComponent<platform::AudioSourceComponent>()->volume(), 0.3f);
        // Removed before the next id, so that the lookup by name cannot return the first effect
        // again. The frame afterwards lets the removal take effect.
        world().destroy(*confetti);
        game.frame();
    }
    const auto heard = plays(sfx::ftimebravo);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].volume, 0.3f) << "the volume is set before the effect sounds";
}

TEST_F(EffectsPopups, AttentionEffectPointsBackAndPlaysOutAfterItsFlight) {
    engine::GameObject& from = object("From", {0, 0, 0});
    engine::GameObject& to = object("To", {0, 4, 0});
    fx().showAttentionSfx(1, &from.transform(), &to.transform(), 1, true);
    engine::GameObject* effect = game.find("attentionSfx(Clone)");
    ASSERT_NE(effect, nullptr);
    // The direction from (0, 0) to (0, 4) is 90 degrees; turned round by 180 it becomes -90.
    EXPECT_FLOAT_EQ(effect->transform().rotationZ(), -90) << "flies up, points down";
    game.advance(1 + kFrame);
    EXPECT_EQ(effect->transform().position(), to.transform().position());
    // The motion is gone but the effect object it moved lives on, so the pointer is still used
    // below.
    EXPECT_TRUE(motions().empty()) << "asked to remove itself at the end";
    // The effect rests at its target for about 0.75 s after the flight before its exit starts; the
    // extra frames cover the state change.
    game.advance(0.75 + 3 * kFrame);
    EXPECT_EQ(effect->getComponent<engine::Animator>()->currentStateName(), "out");
}

} // namespace
} // namespace paw::test
