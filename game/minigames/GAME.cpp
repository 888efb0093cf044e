/*
 * Drives one jigsaw game from making its field to paying for it. Enabling registers the
 * controller, makes the field from the stored picture and difficulty and hands it to the zoom. The
 * fixed step then watches the field: it fits the camera once the pieces exist, and on the end flag
 * saves the scores and pays. Five seconds after completion the offers appear, and a watched ad
 * pays a second time through the same reward method.
 */
#include "game/minigames/GAME.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Transform.hpp"
#include "game/ads/offers/watchAddYesPuzzle.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeveloperRun.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/jigsaw/FindInScene.hpp"
#include "game/minigames/jigsaw/PinchZoom.hpp"
#include "game/minigames/jigsaw/Puzzle_Field.hpp"
#include "game/minigames/jigsaw/Settings.hpp"
#include "game/minigames/jigsaw/complexityRuvo.hpp"
#include "game/minigames/jigsaw/loadingPuzzleHandle.hpp"
#include "game/minigames/jigsaw/restartPuzzle.hpp"
#include "game/shop/coins/coinAnimateToCenter.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr engine::Vector3 kXpAt{-25, -115, 0};
constexpr float kXpScale = 130;
} // namespace

void GAME::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("restartScript", restartScript);
    needs.need("watchAndAdd", watchAndAdd);
    needs.need("watchAddScript", watchAddScript);
    needs.need("coinAnimateLogicS", coinAnimateLogicS);
    needs.need("pauseMenu", pauseMenu);
    needs.need("loadingPuzzle", loadingPuzzle);
    needs.need("loadingShow", loadingShow);
    needs.need("instagramShow", instagramShow);
}

GAME* GAME::Instance() {
    return jigsaw::findInScene(game.get(), "Error GAME script class not found in scene ");
}

void GAME::onDestroy() {
    // Another controller may have registered itself in the meantime; only the one still registered
    // clears the pointer.
    if (game == this) game = nullptr;
}

void GAME::onEnable() {
    game = this;
    settings = Settings::Instance();
    if (!settings || !PuzzleField) return;
    // The stored difficulty is an index into the grids. With three grids 0 to 2 are valid; -1
    // (none) or 3 is logged and played as 0.
    int c = settings->GetComplexity();
    const auto grids = settings->SizeFieldComplexity.size();
    if (c < 0 || static_cast<size_t>(c) >= grids) {
        spdlog::error("GAME.onEnable: no grid for difficulty {}, playing easy", c);
        c = 0;
    }
    // Checked after the fallback too, because 0 is no valid index either when there are no grids.
    if (grids == 0 || settings->SpriteLevels.empty()) {
        spdlog::error("GAME.onEnable: the settings store has no picture or grid");
        return;
    }
    // From here on puzzle_Field may still be null if the prefab lacks the component, which is why
    // the other methods test it.
    engine::GameObject& field = world().instantiate(PuzzleField);
    field.transform().setPosition({0, 0, 0});
    puzzle_Field = field.getComponent<Puzzle_Field>();
    if (puzzle_Field) {
        puzzle_Field->Sp = settings->SpriteLevels[static_cast<size_t>(settings->GetLevel())];
        puzzle_Field->SizeField = settings->SizeFieldComplexity[static_cast<size_t>(c)];
    }
    if (PinchZoom* zoom = PinchZoom::Instance()) zoom->scrollPanel = &field;
    loadingPuzzle->callLoadingOut();
    coinAnimateLogicS->setCoinsTextSimple();
}

void GAME::start() {
    pinchZoom = PinchZoom::Instance();
    ResetCam();
}

void GAME::ResetCam() {
    // The box as the pieces lie now: a fit moves them, and a second fit on the old box would
    // move them again (a one-piece game is fitted twice in its first step).
    if (puzzle_Field) puzzle_Field->UpdMinMaxPos(false);
    if (pinchZoom && puzzle_Field)
        pinchZoom->ResetPosition(puzzle_Field->Min_pos.x, puzzle_Field->Min_pos.y, puzzle_Field->Max_pos.x,
                                 puzzle_Field->Max_pos.y);
    if (auto* animator = loadingShow->getComponent<engine::Animator>()) animator->setTrigger("out");
}

void GAME::fixedUpdate() {
    if (!puzzle_Field) return;
    // The pieces are cut at the field's first frame: the first fit waits for them.
    if (is_first && !puzzle_Field->sr_puzzles.empty()) {
        is_first = false;
        ResetCam();
    }
    // The field's end flag stays readable on later steps, so is_end_go is what keeps the reward to
    // one payment per game. resetBoolToEnd arms it again.
    if (puzzle_Field->IsEnd && !is_end_go) {
        ResetCam();
        if (settings) settings->SaveScores();
        is_end_go = true;
        onCompletePuzzle();
    }
    // The field's flag is the opposite of the controller's and is written on each step, so a value
    // set on the field directly lasts only until the next one.
    puzzle_Field->IsMove = !IsMove;
}

void GAME::lateUpdate() {
    // Finishing by key pays every time, so only the makers have it.
    if (device::developer() && world().input().getKeyDown("x")) onCompletePuzzle();
}

// The coins don't depend on the hub. The XP is worked out only with a hub, and its display also
// needs the effects object.
void GAME::payReward(int complexity) {
    coinAnimateLogicS->showCoinsAndSaveCoins(ReturnInfo::getPuzzleReward(complexity));
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        const int xp = hub->getXpBalance(xpScene, complexity, false, 0, 0);
        if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->showLargeXp(xp, kXpAt, kXpScale, xpParent);
    }
    if (playWin) playWin->play();
}

// Finishing is recorded before the reward is paid, both for the same difficulty; without settings
// that is 0, the easy one. The offers wait 5 seconds so that the reward is seen first.
void GAME::onCompletePuzzle() {
    restartScript->resetCam();
    const int c = settings ? settings->GetComplexity() : 0;
    ReturnInfo::puzzleGameVersionFinishedSAVE(c);
    setNewVersionAwayIfFinished();
    payReward(c);
    invoke("showInstagram", offerDelay, [this] { showInstagram(); });
}

// The difficulty comes from the shared value, not from the settings as in onCompletePuzzle. The
// claim is marked before the payment.
void GAME::onCompletePuzzleAfterAds() {
    ReturnInfo::puzzleGameSetValuesInt("claimReward", 1);
    payReward(complexityRuvo::complexityShare);
}

// The age check holds back only the first object; the pause menu goes and the ad offer appears
// either way.
void GAME::showInstagram() {
    if (ReturnInfo::isOldEnoguh()) instagramShow->setActive(true);
    pauseMenu->setActive(false);
    watchAndAdd->setActive(true);
    if (engine::Transform* first = watchAndAdd->transform().getChild(0)) first->gameObject().setActive(true);
    watchAddScript->showAddOnEndGame();
}

void GAME::setNewVersionAwayIfFinished() {
    if (puzzleGameNewNOFF) puzzleGameNewNOFF->setActive(false);
}

void GAME::SetPause(bool b) {
    if (puzzle_Field) puzzle_Field->IsPause = b;
}

// Without a field the game counts as not paused.
bool GAME::GetPause() const {
    return puzzle_Field && puzzle_Field->IsPause;
}
bool GAME::HasEnd() const {
    // A restart's field is on its way out: the next game has no end yet.
    return puzzle_Field && !puzzle_Field->gameObject().isDestroyed() && puzzle_Field->IsEnd;
}

} // namespace paw
