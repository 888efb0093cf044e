#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/game/minigames/jigsaw/JigsawFixture.hpp"

#include "engine/objects/Camera.hpp"
#include "game/minigames/GAME.hpp"
#include "game/minigames/jigsaw/deletePuzzleObject.hpp"
#include "game/minigames/openPuzzleGame.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/minigames/jigsaw/PinchZoom.hpp"

namespace paw::test {

// A returning player in the home who opens the jigsaw with the puzzle button: the home's camera
// away, so the puzzle camera is the main one.
struct JigsawHome : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        engine::Random::seed(5);
        beforeHome();
        reachHome();
        game.advance(1);
    }
    // What the player chose before this start.
    virtual void beforeHome() {}
    engine::GameObject& overlay() {
        for (engine::Transform* root : world().rootTransforms())
            if (root->gameObject().name() == GAME::xpParent) return root->gameObject();
        throw std::runtime_error("no jigsaw overlay in the home");
    }
    // The home's puzzle button pressed.
    void open() {
        world().findObjectOfType<MainButtonsLogic>()->puzzleBtn->getComponent<openPuzzleGame>()->openPuzzleGameCall();
        ASSERT_TRUE(overlay().activeSelf()) << "the puzzle button refused to open";
        game.frame();
    }
    // The overlay's close button pressed.
    void close() {
        overlay().getComponentInChildren<deletePuzzleObject>(true)->callOnClickDeleteObject();
        game.frame();
    }
    GAME& controller() { return *overlay().getComponentInChildren<GAME>(true); }
    Puzzle_Field* field() { return controller().puzzle_Field.get(); }
    engine::Camera& camera() { return *engine::Camera::main(); }
    // The difficulty button pressed and the game under way.
    void play(int complexity) {
        constexpr const char* buttons[] = {"choiceGameA", "choiceGameB", "choiceGameC"};
        ASSERT_TRUE(game.tap(buttons[complexity]));
        game.advance(1);
        ASSERT_NE(field(), nullptr);
    }
    // Every piece put in its place and joined there, as drops would.
    void solve() {
        Puzzle_Field& f = *field();
        const int cols = static_cast<int>(f.SizeField.x);
        for (size_t i = 0; i < f.sr_puzzles.size(); ++i) {
            Puzzle_obj& p = *f.sr_puzzles[i].po;
            const engine::Vector2 size = p.Sp.worldSize();
            JigsawFixture::place(
                p, {size.x * static_cast<float>(int(i) % cols), -size.y * static_cast<float>(int(i) / cols)});
        }
        for (ListPuzzle& entry : f.sr_puzzles)
            entry.po->UpdJoin();
        // Until the controller's next physics step has seen the end.
        game.advance(0.1);
    }
    int coins() { return ReturnInfo::Instance()->getCoinNumber(); }
    int xp() { return ReturnInfo::Instance()->getCurrentXpInt(); }
    bool shown(std::string_view name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
};

} // namespace paw::test
