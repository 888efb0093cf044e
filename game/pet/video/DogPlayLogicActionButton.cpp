/*
 * Moves the action button between a busy, a go-back and a normal look, and shows or hides the hub
 * buttons to match. A clip makes the button busy through busyStart, and a call queued by name
 * restores it when the clip should be over. isSetNormal and toMainLoop decide which look it
 * returns to, while poopyGameHave holds some resets back during an accident. Queued calls are
 * cancelled before being queued again, so the latest clip sets the timing.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

namespace {
constexpr float kHideButtonsDelay = 0.6f;

// An object without a Button component is left alone, so callers need no check of their own.
void setButtonEnabled(engine::GameObject& button, bool on) {
    if (auto* b = button.getComponent<engine::Button>()) b->setEnabled(on);
}

void setSprite(engine::GameObject& button, const std::string& sprite) {
    if (auto* image = button.getComponent<engine::Image>()) image->setOverrideSprite(sprite);
}
} // namespace

// ---- looks ----

void DogPlayLogic::busyLook() {
    ++testint;
    setButtonEnabled(*actionButton, false);
    setSprite(*actionButton, BusyS);
    if (auto* anim = actionButton->getComponent<engine::Animator>()) {
        // A reset the button's animation has not taken yet would end the busy look at once.
        anim->resetTrigger("back");
        anim->setTrigger("BUSY");
    }
}

void DogPlayLogic::normalLook() {
    isSetNormal = true;
    setSprite(*actionButton, NormalS);
}

void DogPlayLogic::hubShowAndReset() {
    callShowHideButtons->showAllButtons();
    callShowHideButtons->setActionTotallyReset();
}

// Covers the poop game only; isPooLooGameRunning adds the loo game.
bool DogPlayLogic::accidentShown() const {
    return poopGameObject->activeInHierarchy();
}

// ---- busy ----

void DogPlayLogic::busyStart(bool lowerApparel) {
    // The way back to idle passes false here, so the apparel is not lowered a second time.
    if (lowerApparel) apperalItemDown();
    isSetNormal = false;
    busyLook();
    // Restarts the 0.6 s countdown, so clips in quick succession hide the hub buttons once,
    // counted from the last of them.
    cancelInvoke("delayCall");
    invoke("delayCall", kHideButtonsDelay, [this] { delayCall(); });
}

void DogPlayLogic::actionButtonBusy() {
    busyStart(true);
    cancelInvoke("actionButtonToNormal");
    // The delay is the time left until the loop begins: with setTime at 10 s and the loop at 12.5
    // s, the button changes after 2.5 s. The clip must therefore be started first, because
    // playCareLoop is what sets setTime.
    invoke("actionButtonToNormal", static_cast<float>(goToNewLoopFrameStartLoop - setTime),
           [this] { actionButtonToNormal(); });
}

void DogPlayLogic::actionButtonBusy2() {
    busyStart(false);
    cancelInvoke("actionButtonToNormal");
    // Here the delay runs to the end of the way back, so playCareReturn has to set setTime before
    // this is called.
    invoke("actionButtonToNormal", static_cast<float>(goToMainLoopGeneralFrameFind - setTime),
           [this] { actionButtonToNormal(); });
}

// Queues no return of its own, so the button stays busy until one of the reset methods is called.
void DogPlayLogic::actionButtonBusyWelcome() {
    busyStart(true);
}

// The button stays busy for the whole segment. Measuring from the last care loop's start instead
// kept it busy long after a second-breed pet was idle again.
void DogPlayLogic::busyForSegment(double startFrame, double endFrame) {
    busyStart(true);
    cancelInvoke("actionButtonResetWelcome");
    // Frames are turned into seconds: a segment from frame 100 to 220 with onFrameTime at 0.04
    // keeps the button busy for 4.8 s.
    invoke("actionButtonResetWelcome",
           static_cast<float>(endFrame - startFrame) * static_cast<float>(onFrameTime),
           [this] { actionButtonResetWelcome(); });
}

void DogPlayLogic::actionButtonBusyWillYouBuy() {
    busyForSegment(willyoubuystartat, willyoubuylength);
}

void DogPlayLogic::actionButtonBusyItemBoughtBone() {
    busyForSegment(bonestartat, bonelength);
}

void DogPlayLogic::actionButtonBusyItemBoughtCat() {
    busyForSegment(cattoystartat, cattoylength);
}

void DogPlayLogic::actionButtonBusyFlee() {
    apperalItemDown();
    // Marked as normal although the button looks busy, so that actionButtonToNormal goes to the
    // normal look once the pet is idle. No timer is queued, and the hub buttons are not hidden.
    isSetNormal = true;
    busyLook();
}

// The end of petting leaves the button alone while an accident is shown or pending, since the
// reset would enable it in the middle of the accident.
void DogPlayLogic::actionButtonBusyPetting(bool on) {
    if (on)
        busyLook();
    else if (!accidentShown() && poopyGameHave == 0)
        actionButtonToNormalResetTotal();
}

// ---- back and normal ----

void DogPlayLogic::actionButtonToNormal() {
    // The way back ends on the frame the pet is idle again, and the frame's idle check may have run
    // first: there is nothing to go back from, so the normal look.
    if (toMainLoop && isSetNormal) {
        actionButtonResetInMain();
        return;
    }
    // Reached when the pet waits in a loop: the button becomes clickable again with the go-back
    // sprite.
    setButtonEnabled(*actionButton, true);
    setSprite(*actionButton, goBack);
    callShowHideButtons->setActionTotallyReset();
    callShowHideButtons->setActionToResetState();
}

// Unlike normalLook, this leaves isSetNormal untouched, so the next actionButtonToNormal still
// chooses by the earlier state.
void DogPlayLogic::actionButtonToNormalResetTotal() {
    setSprite(*actionButton, NormalS);
    callShowHideButtons->setActionTotallyReset();
    setButtonEnabled(*actionButton, true);
}

void DogPlayLogic::actionButtonResetInMain() {
    if (poopyGameHave != 0) return;
    setButtonEnabled(*actionButton, true);
    normalLook();
    hubShowAndReset();
    // A missing cancelMiniGameS counts as no crane game. While the crane game runs, touching the
    // head and body is not enabled.
    if (!cancelMiniGameS || !cancelMiniGameS->isCraneGameRunning()) enableHeadBody();
}

void DogPlayLogic::actionButtonResetWelcome() {
    // Both conditions are needed: a pending accident that is not yet on screen does not hold the
    // reset back.
    if (poopyGameHave != 0 && accidentShown()) return;
    // A late actionButtonToNormal could swap the normal look for the go-back one.
    cancelInvoke("actionButtonToNormal");
    normalLook();
    callShowHideButtons->setActionTotallyReset();
    // During the tutorial or the crane game only the look is reset; clicks, hub buttons, touch and
    // whining are not switched on from here.
    if (tutorialRunning || cancelMiniGameS->isCraneGameRunning()) return;
    setButtonEnabled(*actionButton, true);
    callShowHideButtons->showAllButtons();
    enableHeadBody();
    dogReactsToTalkS->setWhineSystemNow();
}

void DogPlayLogic::actionButtonResetAfterAdds() {
    callShowHideButtons->setActionTotallyReset();
    setButtonEnabled(*actionButton, true);
    normalLook();
}

// Restores everything without the accident check of actionButtonResetInMain, so it works even
// while poopyGameHave is set.
void DogPlayLogic::actionButtonResetFlee() {
    setButtonEnabled(*actionButton, true);
    normalLook();
    hubShowAndReset();
    enableHeadBody();
}

void DogPlayLogic::actionButtonResetWelcomePooLoo() {
    // With the flag at 0, later calls of actionButtonResetInMain get through again.
    poopyGameHave = 0;
    cancelInvoke("actionButtonToNormal");
    setButtonEnabled(*actionButton, true);
    normalLook();
    hubShowAndReset();
    enableHeadBody();
}

void DogPlayLogic::delayCall() {
    callShowHideButtons->hideAllButtons();
}

} // namespace paw
