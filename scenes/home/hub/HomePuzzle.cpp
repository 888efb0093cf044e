/*
 * Joins the puzzle button to the logic that watches the daily picture and to the component that
 * opens the puzzle, then adds a switched-off downloader. The logic knows the button and its
 * marker, the downloader knows the logic, and the day's check knows the download object, so the
 * chain is closed here and nowhere has to search by name. The button must already be set in
 * `buttons` before the call.
 */
#include "scenes/home/hub/HomePuzzle.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "game/minigames/checkCloudAndDown.hpp"
#include "game/minigames/donwloadPuzzle.hpp"
#include "game/minigames/openPuzzleGame.hpp"
#include "game/minigames/puzzleCheckLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/top/lifecycle/OnceAdayCodeRunLocal.hpp"

namespace paw::scenes::home {

namespace {
// In the button's top right corner, clear of its caption.
constexpr engine::Vector2 kMarkerSize{34, 34};
constexpr engine::Vector2 kMarkerAt{41, 18};
} // namespace

puzzleCheckLogic& buildHomePuzzle(engine::World& world, MainButtonsLogic& buttons,
                                  OnceAdayCodeRunLocal& day) {
    auto& logic = world.createObject("OnCreate").addComponent<puzzleCheckLogic>();
    logic.puzzleGameNOFF = buttons.puzzleBtn;
    logic.dogPlayLogicS = buttons.dogPlayLogicS;
    engine::GameObject& marker = ui::withPicture(
        ui::box(world, "puzzleGameNewNOFF", buttons.puzzleBtn->transform(), kMarkerSize, kMarkerAt),
        "puzzleNew");
    // Hidden until the logic shows it through the pointer it gets next.
    marker.setActive(false);
    logic.puzzleGameNewNOFF = &marker;
    auto& open = buttons.puzzleBtn->addComponent<openPuzzleGame>();
    // Without a Button on the object the opener is still added, but no press reaches it.
    if (auto* button = buttons.puzzleBtn->getComponent<engine::Button>())
        button->onClick().addListener(open, [&open] { open.openPuzzleGameCall(); });

    // Found through the reference: switched off, it is not found by name.
    engine::GameObject& download = world.createObject("DownloadPuzzle_NOFF");
    // Switched off before its components are added, so none of them is put on an active object.
    download.setActive(false);
    auto& downloadPuzzle = download.addComponent<donwloadPuzzle>();
    // Disabled apart from its object: when the day's check switches the object on, this component
    // still waits to be enabled. checkCloudAndDown gets a pointer to it for that reason.
    downloadPuzzle.setEnabled(false);
    downloadPuzzle.puzzleCheckLogicS = &logic;
    download.addComponent<checkCloudAndDown>().downloadPuzzle = &downloadPuzzle;
    day.DownloadPuzzle_NOFF = &download;
    return logic;
}

} // namespace paw::scenes::home
