#include "tests/game/minigames/jigsaw/JigsawHomeFixture.hpp"

#include "game/care/sleep/SleepLogic.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/save/SaveFile.hpp"

#include <functional>
#include <map>
#include <string>

namespace paw::test {
namespace {

struct JigsawOpening : JigsawHome {
    MainButtonsLogic& buttons() { return *world().findObjectOfType<MainButtonsLogic>(); }
    // Whether each root object of the home is switched on.
    std::map<std::string, bool> homeRoots() {
        std::map<std::string, bool> on;
        for (engine::Transform* root : world().rootTransforms())
            if (root->gameObject().name() != GAME::xpParent)
                on[root->gameObject().name()] = root->gameObject().activeSelf();
        return on;
    }
    void finish(int complexity) {
        game.saveFile().saveInt(keys::puzzleRewardMode(ReturnInfo::puzzleGameGetValuesInt("version"), complexity),
                                1);
    }
};

TEST_F(JigsawOpening, OpeningHidesTheHomeAndClosingShowsAgainExactlyWhatWasShown) {
    engine::GameObject* coinsCanvas = world().find("CanvasCoins");
    ASSERT_NE(coinsCanvas, nullptr);
    coinsCanvas->setActive(false);
    const auto before = homeRoots();
    open();
    EXPECT_FALSE(shown("Main Camera"));
    EXPECT_FALSE(shown("Canvas"));
    EXPECT_TRUE(shown("PuzzleCamera"));
    EXPECT_TRUE(shown("gameStartCanvas"));
    // The double reward's ad needs its cover over the jigsaw.
    EXPECT_TRUE(shown("AdsCanvas"));
    close();
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_EQ(homeRoots(), before);
    EXPECT_FALSE(coinsCanvas->activeSelf());
}

TEST_F(JigsawOpening, TheButtonIsRefusedWhileThePetSleepsOrAnotherActivityHoldsTheHome) {
    DogPlayLogic& pet = *buttons().dogPlayLogicS;
    engine::GameObject& trash = *buttons().trashy;
    engine::GameObject& bucket = *buttons().sleepLogicS->sheepGame_NOFF;
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    const std::vector<Case> cases{
        {"about to sleep", [&](bool on) { pet.calledSleep = on; }},
        {"trash bin shown", [&](bool on) { trash.setActive(on); }},
        {"sheep bucket shown", [&](bool on) { bucket.setActive(on); }},
    };
    auto& opening = *buttons().puzzleBtn->getComponent<openPuzzleGame>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = homeRoots();
        c.set(true);
        opening.openPuzzleGameCall();
        game.frame();
        EXPECT_FALSE(overlay().activeSelf());
        EXPECT_EQ(homeRoots(), before);
        c.set(false);
    }
}

TEST_F(JigsawOpening, TheChoiceScreenOffersWhatIsLeftAndClosingStartsTheNextOpeningOnIt) {
    game.saveFile().saveInt(std::string(keys::puzzleVersion), 1);
    finish(0);
    open();
    EXPECT_FALSE(shown("choiceGameA"));
    EXPECT_TRUE(shown("choiceGameB"));
    EXPECT_TRUE(shown("choiceGameC"));
    EXPECT_TRUE(shown("instagramShow"));

    play(1);
    EXPECT_FALSE(shown("gameStartCanvas"));
    close();
    EXPECT_EQ(world().find(deletePuzzleObject::fieldName), nullptr);
    EXPECT_FALSE(shown("instagramShow"));

    finish(1);
    finish(2);
    open();
    EXPECT_TRUE(shown("gameStartCanvas"));
    for (const char* choice : {"choiceGameA", "choiceGameB", "choiceGameC"})
        EXPECT_FALSE(shown(choice)) << choice;
    EXPECT_TRUE(shown("instagramShow"));
}

} // namespace
} // namespace paw::test
