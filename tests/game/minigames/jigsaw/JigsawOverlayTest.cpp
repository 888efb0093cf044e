/*
 * Plays with the jigsaw overlay once it is open: moving and zooming the camera, the social link,
 * the layout on squarer screens, restarting, closing and what remains for the next game. Input is
 * either sent through the game's pointer and tap helpers or pushed as raw events, and a frame then
 * lets the game react. Several modes tested here are static, so their value is checked before and
 * after the step that should change it.
 */
#include "tests/game/minigames/jigsaw/JigsawHomeFixture.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/minigames/jigsaw/MoveLogicPuzzle.hpp"
#include "game/minigames/jigsaw/complexityRuvo.hpp"
#include "game/minigames/jigsaw/puzzleTabletHandle.hpp"
#include "game/minigames/jigsaw/zoomBodo.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/ClipBoardLogic.hpp"
#include "game/rewards/photos/takePicture.hpp"
#include "platform/save/SaveFile.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

using Kind = engine::InputEvent::Kind;

struct JigsawOverlay : JigsawHome {
    // A game under way with its pause and move buttons shown.
    void playing(int complexity) {
        open();
        play(complexity);
        game.advance(1);
    }
    void finish(int complexity) {
        game.saveFile().saveInt(keys::puzzleRewardMode(ReturnInfo::puzzleGameGetValuesInt("version"), complexity),
                                1);
    }
    // Reads one arrow as a sign of move mode. It is found by name, so it has to be on screen, as
    // it is after playing().
    engine::Color arrowTint() {
        return world().find("jigsawArrowUp")->getComponent<engine::Image>()->color();
    }
    // The result depends on where the camera stands now, so points needed for a drag must be
    // converted before the drag moves it.
    engine::Vector3 worldAt(engine::Vector2 screen) { return camera().screenToWorldPoint({screen.x, screen.y, 0}); }
    void drag(engine::Vector2 from, engine::Vector2 to) {
        game.pointer(Kind::PointerDown, from);
        game.pointer(Kind::PointerMove, to);
        // Runs a frame while the pointer is still down at its new place, so the game sees a held
        // drag and not just a press and a release.
        game.frame();
        game.pointer(Kind::PointerUp, to);
    }
    // Queues an event for a given finger without running a frame, so two fingers can go down
    // within the same frame. The caller runs the frame.
    void finger(Kind kind, int id, engine::Vector2 at) {
        engine::InputEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = at;
        world().input().push(e);
    }
    engine::Vector3 at(std::string_view name) { return world().find(name)->transform().position(); }
};

TEST_F(JigsawOverlay, OnlyMoveModeLetsADragPanTheCameraAndTheBackgroundTogether) {
    playing(0);
    ASSERT_TRUE(shown("moveButton"));
    EXPECT_EQ(arrowTint(), engine::Color::white());
    // The drag goes 60 px right and 40 px up, so both axes are tested with different distances.
    const engine::Vector2 from{200, 150}, to{260, 190};
    const engine::Vector3 camera0 = at("PuzzleCamera"), background0 = at("backgroundMain");
    drag(from, to);
    EXPECT_EQ(at("PuzzleCamera"), camera0);
    EXPECT_EQ(at("backgroundMain"), background0);

    ASSERT_TRUE(game.tap("moveButton"));
    EXPECT_EQ(arrowTint(), MoveLogicPuzzle::moveOnTint);
    EXPECT_EQ(MoveLogicPuzzle::moveOnTint, (engine::Color{52 / 255.0f, 152 / 255.0f, 219 / 255.0f, 1}));
    // The camera must move by a - b. Dragging right makes b.x larger than a.x, so the camera goes
    // left and the grabbed point stays under the finger. The background takes the same shift and
    // so keeps its place in the view.
    const engine::Vector3 a = worldAt(from), b = worldAt(to);
    drag(from, to);
    EXPECT_NEAR(at("PuzzleCamera").x, camera0.x + a.x - b.x, 1e-3);
    EXPECT_NEAR(at("PuzzleCamera").y, camera0.y + a.y - b.y, 1e-3);
    EXPECT_EQ(at("PuzzleCamera").z, camera0.z);
    EXPECT_NEAR(at("backgroundMain").x, background0.x + a.x - b.x, 1e-3);
    EXPECT_NEAR(at("backgroundMain").y, background0.y + a.y - b.y, 1e-3);

    // The same button switches the mode off again, which must reset both the tint and the static
    // flag.
    ASSERT_TRUE(game.tap("moveButton"));
    EXPECT_EQ(arrowTint(), engine::Color::white());
    EXPECT_FALSE(zoomBodo::move);
}

TEST_F(JigsawOverlay, PinchAndWheelZoomStayWithinTheirBoundsWithMoveModeOff) {
    playing(0);
    const zoomBodo& zoom = *overlay().getComponent<zoomBodo>();
    ASSERT_FALSE(zoomBodo::move);
    camera().setOrthographicSize(8);
    // Two fingers 80 px apart spread to 180: the camera comes 1 closer.
    finger(Kind::PointerDown, 1, {600, 360});
    finger(Kind::PointerDown, 2, {680, 360});
    game.frame();
    // The gap grows by 100 px and the size drops from 8 to 7, which is 0.01 for each pixel.
    finger(Kind::PointerMove, 2, {780, 360});
    game.frame();
    EXPECT_NEAR(camera().orthographicSize(), 7, 1e-4);
    // Both fingers are lifted before the wheel is tried, so no pinch is left to change the size as
    // well.
    finger(Kind::PointerUp, 1, {600, 360});
    finger(Kind::PointerUp, 2, {780, 360});
    game.frame();

    struct Case {
        float scroll, size;
    };
    // The cases build on one another, so their order matters: 7 - 2 gives 5, then 100 stops at the
    // minimum, -3 climbs 3 from there, and -1000 stops at the maximum.
    for (const Case& c : {Case{2, 5}, Case{100, zoom.zoomOutMin}, Case{-3, zoom.zoomOutMin + 3},
                          Case{-1000, zoom.zoomOutMax}}) {
        engine::InputEvent e;
        e.kind = Kind::Wheel;
        e.position = {0, c.scroll};
        if (c.scroll == 2) camera().setOrthographicSize(7);
        world().input().push(e);
        game.frame();
        EXPECT_NEAR(camera().orthographicSize(), c.size, 1e-4) << c.scroll;
    }
    // The cases above take the minimum from the component, so its actual value is pinned here.
    EXPECT_EQ(zoom.zoomOutMin, 1);
}

TEST_F(JigsawOverlay, TheSocialButtonOpensTheSavedHttpLinkAndAnythingElseOpensTheGamesPage) {
    // Complexity 0 of version 1 is finished, the state in which the opening test sees
    // instagramShow on the choice screen.
    game.saveFile().saveInt(std::string(keys::puzzleVersion), 1);
    finish(0);
    struct Case {
        std::string saved, opened;
    };
    const std::string page(webLinks::socialPage);
    // Only the first entry is a web link. Other schemes, an empty string and the text "null" must
    // all lead to the games' page.
    const std::vector<Case> cases{{"https://pictures.example/today?id=3", "https://pictures.example/today?id=3"},
                                  {"javascript:alert(1)", page},
                                  {"file:///etc/passwd", page},
                                  {"", page},
                                  {"null", page}};
    open();
    for (const Case& c : cases) {
        // The link is saved while the screen is already open, so the button has to read it at the
        // tap and not when the jigsaw opens.
        game.saveFile().saveString(keys::puzzleUrl, c.saved);
        ASSERT_TRUE(game.tap("instagramShow")) << c.saved;
        ASSERT_FALSE(game.deviceInfo().openedLinks().empty()) << c.saved;
        EXPECT_EQ(game.deviceInfo().openedLinks().back(), c.opened) << c.saved;
    }
    // Each tap must open exactly one link, so the count catches a tap that opens both the saved
    // link and the page.
    EXPECT_EQ(game.deviceInfo().openedLinks().size(), cases.size());
}

TEST_F(JigsawOverlay, ASquarerScreenThanOnePointFourLowersTheTabletPiece) {
    struct Case {
        int width, height;
        bool lowered;
    };
    // Switched off, the overlay's canvas is not found by name.
    engine::Transform* canvas = overlay().transform().find("PuzzleCanvas");
    ASSERT_NE(canvas, nullptr);
    // The limit itself counts as square: 1400 / 1000 is 1.4 and lowers the piece, while 1.401 and
    // about 1.78 leave it at -280.
    for (const Case& c : {Case{1400, 1000, true}, Case{1401, 1000, false}, Case{1280, 720, false}}) {
        // The size is set before the probe is built and shown, so the component cannot pick up the
        // previous case's size.
        engine::Screen::setSize(c.width, c.height);
        engine::GameObject& probe = scenes::ui::box(world(), "tabletProbe", *canvas, {100, 50}, {120, -280});
        probe.addComponent<puzzleTabletHandle>();
        overlay().setActive(true);
        game.frame();
        EXPECT_EQ(probe.rectTransform()->anchoredPosition(),
                  (engine::Vector2{120, c.lowered ? puzzleTabletHandle::tabletY : -280}))
            << c.width << " x " << c.height;
        // The overlay goes off and the probe is destroyed, so the next case starts with a fresh
        // piece at its original height.
        overlay().setActive(false);
        world().destroy(probe);
        game.frame();
    }
    // The size is set through a static call and could outlast the test, so it is put back
    // explicitly and not left to the last case.
    engine::Screen::setSize(1280, 720);
}

TEST_F(JigsawOverlay, ThePauseMenuComesBackForTheGameAfterAFinishedOneAndRestartKeepsTheOverlay) {
    playing(0);
    EXPECT_TRUE(shown("pauseMenu"));
    EXPECT_TRUE(shown("MusicBtn"));
    solve();
    // Gives the finished game time to reach its end, where the pause menu is gone. The two routes
    // to a new game below must each bring it back.
    game.advance(6);
    EXPECT_FALSE(shown("pauseMenu"));

    // First route: restarting removes the field and recentres the camera but stays in the overlay,
    // on the choice screen.
    ASSERT_TRUE(game.tap("puzzleRestart"));
    EXPECT_TRUE(overlay().activeSelf());
    EXPECT_EQ(world().find(deletePuzzleObject::fieldName), nullptr);
    EXPECT_TRUE(shown("gameStartCanvas"));
    EXPECT_FALSE(shown("moveButton"));
    EXPECT_EQ(at("PuzzleCamera").x, 0);
    EXPECT_EQ(at("PuzzleCamera").y, 0);
    play(1);
    game.advance(1);
    EXPECT_TRUE(shown("pauseMenu"));
    EXPECT_TRUE(shown("MusicBtn"));
    EXPECT_TRUE(shown("SoundBtn"));
    EXPECT_TRUE(shown("moveButton"));

    // Second route: leaving for the home and opening the jigsaw again.
    close();
    open();
    play(2);
    game.advance(1);
    EXPECT_TRUE(shown("pauseMenu"));
    EXPECT_TRUE(shown("MusicBtn"));
}

TEST_F(JigsawOverlay, TheHomesWindowsCloseAsItOpensUnderTheLoadingFadeAndTheTouchZonesComeBackForAnAwakePet) {
    DogPlayLogic& pet = *world().findObjectOfType<DogPlayLogic>();
    // Switched off, the windows are not found by name.
    engine::GameObject* checklistShown = pet.statsLogicS->clipBoardLogicS->CanvasEnable.get();
    engine::GameObject* photoShown = world().findObjectOfType<takePicture>()->activateThis.get();
    ASSERT_NE(checklistShown, nullptr);
    ASSERT_NE(photoShown, nullptr);
    engine::GameObject& checklist = *checklistShown;
    engine::GameObject& photo = *photoShown;
    checklist.setActive(true);
    photo.setActive(true);
    engine::GameObject& zones = pet.activateBreedTouchS->gameObject();
    ASSERT_TRUE(zones.activeSelf());
    engine::GameObject& transition = *GameManager::Instance()->Loading_NOFF;
    // The transition must be off beforehand, or seeing it on after opening would prove nothing.
    ASSERT_FALSE(transition.activeSelf());
    open();
    EXPECT_TRUE(transition.activeSelf());
    EXPECT_FALSE(zones.activeSelf());
    EXPECT_FALSE(photo.activeSelf());
    game.advance(2);
    close();
    // Checked after closing too, since the windows must stay shut while the touch zones return.
    EXPECT_FALSE(checklist.activeSelf());
    EXPECT_FALSE(photo.activeSelf());
    EXPECT_TRUE(zones.activeSelf());
}

TEST_F(JigsawOverlay, ClosingFadesOverTheChangeAndPutsARoomChangesCoverAway) {
    engine::GameObject& fade = *GameManager::Instance()->Loading_NOFF;
    engine::GameObject& roomCover = *world().findObjectOfType<SwitchHousesLogic>()->transRoom;
    open();
    // Opening has a fade of its own. It must have ended here, so that the fade seen after closing
    // belongs to the close.
    game.advance(2);
    ASSERT_FALSE(fade.activeSelf());
    // Shown while the jigsaw is open, so it is the close that has to put it away.
    roomCover.setActive(true);
    close();
    EXPECT_TRUE(fade.activeSelf());
    EXPECT_FALSE(roomCover.activeSelf());
    game.advance(1);
    EXPECT_FALSE(fade.activeSelf()) << "the fade ends by itself";
}

// The jigsaw's controller, stores and modes belong to the game that played it: the next game in
// the process starts with none of them.
TEST_F(JigsawOverlay, TheNextGameInTheProcessInheritsNoneOfTheJigsawsState) {
    // Complexity 2 differs from the reset value 0, so a value carried over would show.
    playing(2);
    ASSERT_TRUE(game.tap("moveButton"));
    ASSERT_TRUE(zoomBodo::move);
    ASSERT_EQ(complexityRuvo::complexityShare, 2);
    // These statics must be set before the restart, otherwise finding them null afterwards would
    // say nothing.
    ASSERT_NE(GAME::game, nullptr);
    ASSERT_NE(Settings::settings, nullptr);
    ASSERT_NE(PinchZoom::Instance(), nullptr);

    game.restart();
    EXPECT_FALSE(zoomBodo::move);
    EXPECT_EQ(complexityRuvo::complexityShare, 0);
    EXPECT_EQ(GAME::game, nullptr);
    EXPECT_EQ(Settings::settings, nullptr);
    EXPECT_EQ(Settings::setingTransform, nullptr);
    EXPECT_EQ(PinchZoom::pinchZoom, nullptr);
}

} // namespace
} // namespace paw::test
