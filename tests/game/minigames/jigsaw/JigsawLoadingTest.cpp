/*
 * Checks the waits and scene loads that the jigsaw's Settings store runs, and the start screen
 * that picks a scene from the stored difficulty. Time is advanced to just before and just after
 * each limit, while a callback gathers the reported percentages in order. Most tests use a bare
 * store that survives scene changes; the last one uses the full home, where closing the overlay
 * must end whatever the store still has running.
 */
#include "tests/game/minigames/jigsaw/JigsawHomeFixture.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/jigsaw/Logo.hpp"

#include <vector>

namespace paw::test {
namespace {

// The store's scene loading, watched from a store that outlives the scene it leaves.
struct JigsawLoading : JigsawFixture {
    std::vector<float> reports;
    void SetUp() override {
        JigsawFixture::SetUp();
        world().registerScene("GAME", [](engine::World& w) { w.createObject("GameRoot"); });
        // The load runs on the store, so the store has to survive the scene change to report the
        // final 100.
        world().dontDestroyOnLoad(settings->gameObject());
    }
    void load(const char* scene) {
        settings->LoadingLevel(scene, [this](float percent) { reports.push_back(percent); });
    }
};

TEST_F(JigsawLoading, ASceneBuiltWithinAFrameReportsNoneThenAllAfterASecond) {
    load("GAME");
    game.advance(0.95);
    EXPECT_TRUE(reports.empty()) << "the load waits a second";
    EXPECT_EQ(world().find("GameRoot"), nullptr);
    game.advance(0.1);
    EXPECT_EQ(reports, (std::vector<float>{0, 100}));
    EXPECT_NE(world().find("GameRoot"), nullptr);
    game.advance(1);
    EXPECT_EQ(reports.size(), 2u) << "done: no more reports";
}

TEST_F(JigsawLoading, AnUnknownSceneReportsNothingLoadedOnceAndChangesNothing) {
    const std::string before = world().activeSceneName();
    load("Levels");
    game.advance(2);
    // A lone 0 with no 100 after it is how a scene that was never registered shows up.
    EXPECT_EQ(reports, (std::vector<float>{0}));
    EXPECT_EQ(world().activeSceneName(), before);
}

TEST_F(JigsawLoading, TheDelayActsAfterItsTimeAndTheConnectionIsKept) {
    int acted = 0;
    settings->startSequence(settings->Delay(0.5f, [&acted] { ++acted; }));
    // The checks at 0.4 and 0.6 seconds enclose the delay of 0.5, and the exact count of 1 rules
    // out a second call.
    game.advance(0.4);
    EXPECT_EQ(acted, 0);
    game.advance(0.2);
    EXPECT_EQ(acted, 1);
    for (bool connected : {true, false}) {
        settings->SetConnection(connected);
        EXPECT_EQ(settings->GetConnection(), connected);
    }
}

TEST_F(JigsawLoading, TheStartScreenOpensThePictureListWithoutADifficultyElseTheGame) {
    world().registerScene("Levels", [](engine::World& w) { w.createObject("LevelsRoot"); });
    // -1 stands for no difficulty chosen, which sends the start screen to the picture list.
    game.preferences().setInt("Complexity", -1);
    auto& logo = world().createObject("Logo").addComponent<Logo>();
    game.advance(1.05);
    EXPECT_TRUE(logo.isLevels);
    EXPECT_EQ(world().find("LevelsRoot"), nullptr);
    EXPECT_EQ(settings->GetConnection(), ReturnInfo::checkForInternet());
    // The list scene needs this further second, whereas with a difficulty set the game scene is
    // there within the first 1.05.
    game.advance(1);
    ASSERT_NE(world().find("LevelsRoot"), nullptr);

    settings->SetComplexity(1);
    world().createObject("Logo").addComponent<Logo>();
    game.advance(1.05);
    EXPECT_NE(world().find("GameRoot"), nullptr) << "a difficulty chosen: the game at once";
}

TEST_F(JigsawHome, ClosingStopsTheStoresWaitsAndLoads) {
    open();
    Settings& store = *Settings::Instance();
    int acted = 0;
    std::vector<float> reports;
    store.startSequence(store.Delay(0.5f, [&acted] { ++acted; }));
    store.LoadingLevel("MainActivity", [&reports](float percent) { reports.push_back(percent); });
    close();
    // Two seconds outlast both the half-second delay and the one-second wait of the load, so
    // silence means they were stopped and not merely late.
    game.advance(2);
    EXPECT_EQ(acted, 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(world().activeSceneName(), "MainActivity");
    EXPECT_FALSE(world().sceneLoadPending());
}

} // namespace
} // namespace paw::test
