/*
 * Puts the start logic on the games window the hub already holds and joins it to the window's
 * buttons. A press reaches the hub's own handler first and then one start method of
 * gameLogicGeneral, which is given the hub, the talk logic, the energy animator, the turning cover
 * and the no-energy notice to work with. The window and its game buttons must therefore be on the
 * hub before this runs, while the jigsaw button and the notice are made here.
 */
#include "scenes/home/hub/HomeGames.hpp"

#include "scenes/common/OrientationCover.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/home/hub/HomeButtons.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/layout/OrientationChange.hpp"
#include "game/minigames/hub/gameLogicGeneral.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using Hub = MainButtonsLogic;

constexpr engine::Vector2 kNoticeSize{640, 380};
constexpr engine::Vector2 kNoticeLine{560, 150};
constexpr engine::Vector2 kGameSize{110, 70};
// The last place of the window's second row, after the nine game buttons.
constexpr engine::Vector2 kPuzzleAt{240, -40};
// The screen turns for the walk behind a cover over everything of the home.
constexpr int kTurnOrder = 90;
} // namespace

void buildHomeGames(engine::World& world, engine::Transform& canvas, Hub& hub, DogReactsToTalk& talk,
                    statsLogic& stats) {
    GameObject& games = *hub.miniGames;
    auto& logic = games.addComponent<gameLogicGeneral>();
    logic.mainBtnsLogicS = &hub;
    logic.dogReactsToTalkS = &talk;
    logic.energyStatAnimator = stats.energy_A;
    engine::GameObject& turnCanvas = ui::canvas(world, "OrientationCanvas", kTurnOrder);
    logic.orientationChangeS = &ui::orientationCover(world, turnCanvas, turnCanvas, true);

    // Each start runs after the hub's own handling of the press.
    static const std::pair<Hub::ObjectRef Hub::*, void (gameLogicGeneral::*)()> starts[] = {
        {&Hub::WalkB_2, &gameLogicGeneral::onAdventuresSkateClick},
        {&Hub::CupB_1, &gameLogicGeneral::onFindTheBallGame},
        {&Hub::RealWalkB_3, &gameLogicGeneral::onRealWalkClickDo},
        {&Hub::realWalkBtn, &gameLogicGeneral::onRealWalkClickDo},
        {&Hub::matchGameBtn, &gameLogicGeneral::onMatchGameClick},
        {&Hub::quibboGameBtn, &gameLogicGeneral::onQuibboGameClickDo},
    };
    // The table holds member pointers, not objects, so one static copy serves whichever hub is
    // passed in. Both real-walk buttons share a start. The listener keeps its own copy of the
    // method pointer and does not lean on the loop's binding.
    for (const auto& [button, start] : starts)
        (hub.*button)->getComponent<engine::Button>()->onClick().addListener(logic, [&logic, run = start] {
            (logic.*run)();
        });

    // The jigsaw's own logic takes its press.
    logic.puzzleGameBtn = &hubButton(world, "puzzleGameBtn", "Puzzle", games.transform(), kGameSize,
                                     kPuzzleAt, ui::kBlueColor, hub, nullptr);

    // The notice hangs on the canvas, not inside the games window, so closing that window does not
    // take the notice away with it.
    GameObject& notice = ui::framed(world, "dontHaveEnoughEnergy_NOFF", canvas, kNoticeSize, {}, "windowHub");
    logic.textSetMain =
        &ui::label(world, "textSetMain", notice.transform(), kNoticeLine, {0, 40}, ui::kInkColor, 30);
    closes(world, notice);
    notice.setActive(false);
    logic.dontHaveEnoughEnergyObj = &notice;
}

} // namespace paw::scenes::home
