/*
 * Joins the finished jigsaw overlay to the home it covers. Two scripts are added to the overlay's
 * root: one gets the home's camera and canvases with the pet's touch parts, the other the windows
 * and effects that could show over the game. Then the puzzle button's opener receives the overlay
 * and the home's parts. Missing home parts are passed over, leaving their references unset.
 */
#include "scenes/home/HomeJigsaw.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/minigames/GAME.hpp"
#include "game/minigames/jigsaw/HandleCamerasPuzzle.hpp"
#include "game/minigames/jigsaw/handleWindowsPuzzle.hpp"
#include "game/minigames/jigsaw/restartPuzzle.hpp"
#include "game/minigames/openPuzzleGame.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/ClipBoardLogic.hpp"
#include "game/rewards/photos/takeScreenshotLogic.hpp"

#include <array>
#include <string_view>

namespace paw::scenes::home {

namespace {
// Stays over the jigsaw: the double reward's ad shows its cover there.
constexpr std::string_view kAdsCanvas = "AdsCanvas";
constexpr std::string_view kHomeCamera = "Main Camera";
constexpr std::string_view kSurveyWindow = "SurveyWindow_NOFF";

// The home's camera and its own canvases, which the overlay covers.
bool coveredByJigsaw(engine::GameObject& o) {
    // The camera is taken by name since it has no canvas. For the rest, a canvas counts only if it
    // ends with the scene, so overlays of the persistent services are left alone.
    if (o.name() == kHomeCamera) return true;
    return o.getComponent<engine::Canvas>() && !o.persistent() && o.name() != kAdsCanvas &&
           o.name() != GAME::xpParent;
}

// The platform's rating and survey windows, switched off and so not found by name.
std::array<engine::Ref<engine::GameObject>, 2> platformWindows(engine::World& world, DogPlayLogic* pet) {
    std::array<engine::Ref<engine::GameObject>, 2> windows;
    if (pet) windows[0] = pet->plsRateUsObject;
    // Goes through the roots' children, which also reaches a window that is off. If no root has
    // it, the second slot stays empty.
    for (engine::Transform* root : world.rootTransforms())
        if (engine::Transform* survey = root->find(kSurveyWindow)) windows[1] = &survey->gameObject();
    return windows;
}
} // namespace

void connectHomeJigsaw(engine::World& world, MainButtonsLogic& buttons, GAME& game) {
    // The GAME component sits on a child, so the overlay is the root above it.
    engine::GameObject& overlay = game.transform().root().gameObject();
    auto& cover = overlay.addComponent<HandleCamerasPuzzle>();
    // Looks at root objects only, and once: a canvas made after this call is not in the list.
    for (engine::Transform* root : world.rootTransforms())
        if (coveredByJigsaw(root->gameObject())) cover.homeObjects.emplace_back(&root->gameObject());
    cover.dogPlayLogicS = buttons.dogPlayLogicS;
    cover.cancelMiniGames = buttons.cancelGames;
    cover.switchHouses = buttons.switchHousesLogicS;
    cover.mainBtnsLogic = &buttons;
    auto& windows = overlay.addComponent<handleWindowsPuzzle>();
    // The home's coin effect, which the room switcher also waits for.
    engine::Ref<engine::GameObject> coinEffect =
        buttons.switchHousesLogicS ? buttons.switchHousesLogicS->coinSFX : engine::Ref<engine::GameObject>();
    windows.coinEffects[0] = coinEffect;
    windows.platformCanvases = platformWindows(world, buttons.dogPlayLogicS.get());
    if (buttons.cameraBtn)
        if (auto* shot = buttons.cameraBtn->getComponent<takeScreenshotLogic>())
            windows.photoShare = shot->takePictureScript;
    // The pet's parts hang on one another, so each link is tested before the next is read.
    if (DogPlayLogic* pet = buttons.dogPlayLogicS.get()) {
        if (activateBreedTouch* rig = pet->activateBreedTouchS.get()) {
            cover.touchZones = &rig->gameObject();
            cover.pettingReset = rig;
        }
        if (statsLogic* stats = pet->statsLogicS.get())
            if (ClipBoardLogic* clip = stats->clipBoardLogicS.get()) windows.clipboard = clip->activitesAwayS;
    }
    cover.watchAndAdd = game.watchAndAdd;
    // The restart script lives on the choice screen, whose parent is the jigsaw's canvas.
    if (restartPuzzle* choices = game.restartScript.get()) {
        cover.gameCanvas = choices->gameObject().parent();
        cover.choices = choices->choices;
    }

    auto* open = buttons.puzzleBtn ? buttons.puzzleBtn->getComponent<openPuzzleGame>() : nullptr;
    // Without an opener the covering scripts stay wired but the button gets nothing. Past this
    // line puzzleBtn is known to be set, as the opener was read from it.
    if (!open) return;
    // A finished game takes the button's new-picture marker away.
    if (engine::Transform* marker = buttons.puzzleBtn->transform().find("puzzleGameNewNOFF"))
        game.puzzleGameNewNOFF = &marker->gameObject();
    open->dogPlayLogicS = buttons.dogPlayLogicS;
    open->mainBtnsLogic = &buttons;
    open->helpRibbon = buttons.helperRibbon;
    open->coinSFX = coinEffect;
    open->callAnimator = buttons.cloudyAnimator;
    open->puzzleGame = &overlay;
    open->trashBin = buttons.trashy;
    if (SleepLogic* sleep = buttons.sleepLogicS.get()) open->sheepBucket = sleep->sheepGame_NOFF;
}

} // namespace paw::scenes::home
