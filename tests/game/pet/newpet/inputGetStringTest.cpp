/*
 * Drives a name entry box wired to three text objects, calling its handlers directly instead of
 * going through a real keyboard. Each test picks a scene number and an arena flag, builds the box
 * and runs one frame before it types anything. After that it writes into the typed text, calls a
 * handler or advances a frame, and reads the caption, the mirror or the arena's player name. The
 * current breed and the arena instance are statics shared between tests, so the teardown resets
 * both.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/newpet/inputGetString.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

struct NameBoxOfPlayer : ::testing::Test {
    TestGame game;
    inputGetString* box = nullptr;
    engine::Text *typed = nullptr, *mirror = nullptr, *caption = nullptr;

    engine::Text& text(const char* name) {
        return game.world().createUIObject(name).addComponent<engine::Text>();
    }
    // The references and flags are set before the frame runs, because tests read the caption as
    // soon as this returns.
    void build(int scene, bool arena) {
        typed = &text("typed");
        mirror = &text("mirror");
        caption = &text("caption");
        box = &game.world().createUIObject("nameBox").addComponent<inputGetString>();
        box->getText = typed;
        box->setTextTuk = mirror;
        box->btnText = caption;
        box->selectCurrentSceneGet = scene;
        box->isQuibboGame = arena;
        game.frame();
    }
    void TearDown() override {
        // The arena belongs to this fixture's world, so the static pointer would otherwise outlive
        // it.
        GameLogicMultiplayer::instance = nullptr;
        ReturnInfo::getBreed = breeds::borderCollie;
    }
};

TEST_F(NameBoxOfPlayer, TheArenaBoxShowsPlayerAndThreeSeparatelyDrawnDigits) {
    engine::Random::seed(35);
    std::string digits;
    for (int i = 0; i < inputGetString::arenaDigits; ++i)
        digits += std::to_string(engine::Random::range(0, 10));
    // Seeding with 35 again replays the sequence, so the box has to make the same draws in the
    // same order. "Player" has 6 letters and the three single digits bring the length to 9.
    engine::Random::seed(35);
    build(inputGetString::multiplayerScene, true);
    EXPECT_EQ(caption->text(), "Player" + digits);
    EXPECT_EQ(caption->text().size(), 9u);
}

TEST_F(NameBoxOfPlayer, TheHomeBoxShowsTheNameOrTheBreedsDefault) {
    ReturnInfo::getBreed = breeds::shibaInu;
    build(inputGetString::mainActivity, false);
    EXPECT_EQ(caption->text(), "Bramzo");
}

TEST_F(NameBoxOfPlayer, TypingIsMirroredOnChangeAndOnDoneAndTheKeyboardOpensEmpty) {
    build(inputGetString::mainActivity, false);
    typed->setText("Rex");
    box->onValueChangedInputGetText();
    EXPECT_EQ(mirror->text(), "Rex");
    box->openKeyboardOnClick();
    EXPECT_EQ(mirror->text(), "");
    EXPECT_EQ(game.world().input().keyboard().status, engine::ScreenKeyboard::Status::Visible);
    EXPECT_EQ(game.world().input().keyboard().text, "");
    // The typed text changes with no handler call, so the mirror can only follow once the
    // keyboard's status is Done.
    typed->setText("Rexy");
    game.frame();
    EXPECT_EQ(mirror->text(), "") << "no change event and no Done yet";
    game.world().input().keyboard().status = engine::ScreenKeyboard::Status::Done;
    game.frame();
    EXPECT_EQ(mirror->text(), "Rexy");
}

TEST_F(NameBoxOfPlayer, OnlyTheArenaTakesTheConfirmedName) {
    struct Case {
        int scene;
        std::string typed, taken;
    };
    const Case cases[] = {
        {inputGetString::multiplayerScene, "Rex", "Rex"},
        {inputGetString::multiplayerScene, "", "Player"},
        {inputGetString::mainActivity, "Rex", ""},
    };
    // One arena, as a scene holds: a second copy would remove itself.
    GameLogicMultiplayer& arena = game.world().createObject("arena").addComponent<GameLogicMultiplayer>();
    arena.setEnabled(false); // no round here: only the name is handed over
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        arena.playerName.clear();
        GameLogicMultiplayer::instance = &arena;
        // Every round builds a new box and new texts, and the fixture's pointers move to the
        // newest ones.
        build(c.scene, c.scene == inputGetString::multiplayerScene);
        typed->setText(c.typed);
        box->onClickOk();
        // Only the start is compared, so an empty entry passes with any name beginning with
        // "Player". For the home case the expected text is empty and this check always holds; the
        // emptiness check below decides it.
        EXPECT_EQ(arena.playerName.substr(0, c.taken.size()), c.taken);
        EXPECT_EQ(arena.playerName.empty(), c.taken.empty());
    }
}

} // namespace
} // namespace paw::test
