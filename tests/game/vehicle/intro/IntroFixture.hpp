/*
 * Opens the first level in a chosen start mode and moves the clock relative to that load, so tests
 * can state times as seconds into the level. openIntro and skip both refresh openedAt, the origin
 * that until counts from; a reload the game makes by itself leaves it on the earlier load. The
 * remaining helpers read the scene and the guide texts for comparison.
 */
#pragma once

#include "tests/game/vehicle/LevelFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "game/guide/GuideTexts.hpp"
#include "game/vehicle/DirectorMovieLogic.hpp"
#include "game/vehicle/directorTutorialLogic.hpp"

#include <string>

namespace paw::test {

// The first level opened in a start mode: 0 plays the movie, 2 the tutorial.
struct IntroFixture : LevelFixture {
    static constexpr std::string_view level1 = "WalkGameLevel1";
    double openedAt = 0;

    void openIntro(int mode, int vehicle = 1) {
        startMode = mode;
        openLevel(1, vehicle);
        openedAt = lastLoadOf(level1);
    }
    // To `t` seconds after the level's last load.
    void until(double t) {
        // A time already past leaves the clock alone, so calls must go forward: with openedAt 10
        // and now 14, until(6) advances 2 s and until(3) does nothing.
        const double left = openedAt + t - now();
        if (left > 0) game.advance(left);
    }
    // Presses the skip button and waits for the reload.
    void skip() {
        // Counted before the tap, because the wait below ends on the first load beyond this
        // number.
        const int before = loadsOf(level1);
        ASSERT_TRUE(game.tap("skipBtn"));
        runUntil([&] { return loadsOf(level1) > before; }, 2);
        openedAt = lastLoadOf(level1);
        game.frame();
    }
    int mode() const { return BetweenScenesSave::Instance()->startMorT; }
    bool shown(std::string_view name) const { return game.find(name) != nullptr; }
    std::string cloud() const { return game.text("speechText"); }
    std::string movieLine(int n) const {
        return n == 5 ? std::string(DirectorMovieLogic::line5)
                      : std::string(guideTexts::extra()->movieSay(n, guideTexts::language()));
    }
    std::string tutorialLine(int n) const {
        return std::string(guideTexts::extra()->walkTutorialSay(n, guideTexts::language()));
    }
    engine::Animator& animatorOf(std::string_view name) const {
        return *game.find(name)->getComponent<engine::Animator>();
    }
    directorTutorialLogic& tutorial() { return *world().findObjectOfType<directorTutorialLogic>(); }
};

} // namespace paw::test
