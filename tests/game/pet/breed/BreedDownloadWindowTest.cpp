/*
 * Checks that the breed choice opens its download window when a download is marked as running, and
 * that the download object does not survive the way home when none is.
 */
#include "tests/game/pet/breed/BreedChoiceFixture.hpp"

namespace paw::test {
namespace {

struct BreedDownloadWindow : BreedChoiceFixture {
    bool shown(std::string_view name) {
        engine::GameObject* o = game.world().find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(BreedDownloadWindow, AVisitDuringADownloadShowsItsProgress) {
    // The flag alone opens the window; no transfer is started here.
    DownloadLogic::calledDownload = true;
    open();
    EXPECT_TRUE(shown("downloadWindow"));
}

TEST_F(BreedDownloadWindow, GoingHomeWithoutADownloadLetsTheDownloadObjectGo) {
    open();
    EXPECT_FALSE(shown("downloadWindow"));
    ASSERT_NE(game.find("DownloadLogic"), nullptr);
    ASSERT_TRUE(game.tap("goHomeBtn"));
    landIn(sceneNames::MainActivity);
    EXPECT_EQ(game.find("DownloadLogic"), nullptr);
}

} // namespace
} // namespace paw::test
