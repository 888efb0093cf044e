/*
 * Checks the small objects of a round: the burst of an eaten creature, coins and xp orbs, and the
 * walls that turn bots back. Handlers are partly called directly and partly reached through touch,
 * which goes through the ball's own eating rules. Effects are recognised by the names of their
 * clones, and since destroyed objects disappear only with a frame, the tests run one before they
 * check that something is gone.
 */
#include "tests/game/arena/ArenaFixture.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "game/arena/coinFabLogic.hpp"
#include "game/arena/explodeFab.hpp"
#include "game/arena/playerFab.hpp"
#include "game/arena/pointAwayFabsWall.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

#include <vector>

namespace paw::test {
namespace {

struct Pieces : ArenaFixture {
    // Collects every match, where find gives a single object. It searches untagged objects only,
    // and the pointers must not be used once the objects are destroyed.
    std::vector<engine::GameObject*> named(std::string_view name) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* o : world().findAllWithTag("Untagged"))
            if (o->name() == name) found.push_back(o);
        return found;
    }
    // Parks the pickup far from the play field with physics off, so it neither falls nor meets
    // anything before the test acts on it, and its position stays exact for later comparison.
    engine::GameObject& coinOrOrb(bool xp) {
        engine::GameObject& o = world().instantiate(xp ? round().XpFab : round().CoinFab);
        o.transform().setPosition({300, -500, 0});
        o.getComponent<engine::Rigidbody2D>()->setSimulated(false);
        return o;
    }
};

TEST_F(Pieces, AnEatenCreatureOfSizeTwoBurstsIntoTwentyPiecesInItsColourThatGo) {
    openArena();
    playAndLand();
    player().definePlayerSize(2);
    // Size and drawn scale are separate values, so both are set to 2 to keep them in step.
    player().transform().setLocalScale({2, 2, 1});
    player().bodyLook()->setColor({1, 0, 0, 1});
    player().btnOpenMouth();
    touch(creature(3, false));
    const auto pieces = named("ExplosionPiece(Clone)");
    ASSERT_EQ(pieces.size(), 20u);
    for (engine::GameObject* p : pieces) {
        const float scale = p->transform().localScale().x;
        // For a ball of size 2 the limits 1.2 and 3.0 are 0.6 and 1.5 times its size.
        EXPECT_GE(scale, 1.2f);
        EXPECT_LE(scale, 3.0f);
        EXPECT_EQ(p->getComponent<engine::SpriteRenderer>()->color(), (engine::Color{1, 0, 0, 1}));
    }
    game.frame();
    EXPECT_EQ(world().find("Explosion(Clone)"), nullptr) << "the burst itself is gone at once";
    game.advance(3);
    EXPECT_TRUE(named("ExplosionPiece(Clone)").empty()) << "the pieces go after their lifetime";
}

TEST_F(Pieces, ACoinSparklesForAnyEaterAnOrbShowsItsXpOnlyToTheUser) {
    openArena();
    lerpingGlobal& effects = *lerpingGlobal::Instance();
    // Cleared first, so that a value found later can only come from a pickup in this test.
    effects.XpFab_Small = nullptr;
    // The first argument tells whether the user is the eater; false stands for a bot.
    coinOrOrb(false).getComponent<coinFabLogic>()->onCoinXpPickup(false, 3);
    game.frame();
    EXPECT_NE(world().find("CoinSparkle(Clone)"), nullptr) << "a coin a bot ate";
    EXPECT_EQ(world().find("Coin(Clone)"), nullptr);

    coinOrOrb(true).getComponent<coinFabLogic>()->onCoinXpPickup(false, 3);
    game.frame();
    EXPECT_EQ(world().find("XpOrb(Clone)"), nullptr);
    EXPECT_EQ(effects.XpFab_Small.get(), nullptr) << "an orb a bot ate shows nothing";

    engine::GameObject& orb = coinOrOrb(true);
    orb.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    orb.getComponent<coinFabLogic>()->onCoinXpPickup(true, 3);
    ASSERT_NE(effects.XpFab_Small.get(), nullptr);
    // The height is -500 + 0.5 + 2.75 = -496.75. All terms are exact in binary floating point, so
    // plain equality holds.
    EXPECT_EQ(effects.XpFab_Small->transform().position(), (engine::Vector3{300, -500 + 0.5f + 2.75f, 0}));
}

TEST_F(Pieces, TheUserPicksCoinsAndOrbsWithItsMouthOpen) {
    openArena();
    playAndLand();
    player().btnOpenMouth();
    const int xp = player().xpCounter;
    // The orb comes first, so the coin counter still at 0 shows that orbs do not count as coins.
    touch(coinOrOrb(true));
    EXPECT_EQ(player().xpCounter, xp + player().xpAmount);
    EXPECT_EQ(player().countCoinsPickedUp, 0);
    touch(coinOrOrb(false));
    EXPECT_EQ(player().countCoinsPickedUp, 1);
    game.frame();
    EXPECT_NE(world().find("CoinSparkle(Clone)"), nullptr);
}

TEST_F(Pieces, AWallTriggerTurnsABotBackButNeverTheUser) {
    openArena();
    playAndLand();
    engine::GameObject& wallObject = world().createObject("Wall");
    wallObject.transform().setPosition({-40, 0, 0});
    auto& wall = wallObject.addComponent<pointAwayFabsWall>();
    // Must be set before the first frame, because the wall shifts then: here from -40 by 20 to
    // -20.
    wall.isLeft = true;
    game.frame();
    EXPECT_EQ(wallObject.transform().position().x, -20) << "a moving wall shifts at its first frame";

    engine::GameObject& bot = creature(1, false);
    bot.transform().setPosition({-25, 3, 0});
    auto& fab = bot.addComponent<playerFab>();
    wall.onTriggerEnter2D(*bot.getComponent<engine::CircleCollider2D>());
    ASSERT_TRUE(fab.pointedAwayX.has_value());
    // With the wall at -20 and the bot at -25, the expected -5 equals the bot's x minus the
    // wall's.
    EXPECT_FLOAT_EQ(*fab.pointedAwayX, -5);

    // Even a bot's steering on the user's creature would not be asked.
    auto& userFab = player().gameObject().addComponent<playerFab>();
    wall.onTriggerEnter2D(*player().getComponent<engine::CircleCollider2D>());
    EXPECT_FALSE(userFab.pointedAwayX.has_value()) << "the user is not pushed";
    // A removal would take effect with the next frame, so the check below waits for one.
    player().getComponent<stateGet>()->onEatenDestroy();
    game.frame();
    EXPECT_TRUE(player().gameObject().activeSelf()) << "an eat request on the user does nothing";
}

} // namespace
} // namespace paw::test
