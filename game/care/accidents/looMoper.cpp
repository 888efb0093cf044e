/*
 * Turns horizontal strokes of the dragged mop into a fading puddle. lateUpdate handles grabbing,
 * following and releasing, while two timers do the rest: one samples whether the finger is over
 * the loo area, the other measures how far the mop moved since its last sample. Their meeting
 * point is isInLooSpace, which decides whether a stroke lowers mopCount. When mopCount falls below
 * zero, endGameMop stops the sampling, saves, pays and later hides the game. Being enabled starts
 * a fresh puddle.
 */
#include "game/care/accidents/looMoper.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/careParts.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/touch/bodyTouchGeneral.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

namespace {
constexpr float kPleaseCleanDelay = 4, kPictureLineDelay = 3.5f;
constexpr float kHelpOnStart = 0.5f, kHelpOnRelease = 0.3f;
constexpr float kNoPettingFor = 2, kWhineDelay = 7.5f, kHideDelay = 2;
constexpr int kLineCycle = 7;
constexpr float kReleasedZ = 20;
} // namespace

using careParts::setActive;

// The references listed here are used below without a null test. rbd, particleSystemFx and mopySfx
// are not listed, and so are tested before use.
void looMoper::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("bodyTouchGeneralS", bodyTouchGeneralS);
    needs.need("mopAnimy", mopAnimy);
    needs.need("holdBoxy", holdBoxy);
    needs.need("playWinSfx", playWinSfx);
    needs.need("audioSource", audioSource);
    needs.need("spriter", spriter);
    needs.need("btnInstructionPetS", btnInstructionPetS);
    needs.need("coinAnimateGetCoinsLogicS", coinAnimateGetCoinsLogicS);
}

void looMoper::trigger(std::string_view name) {
    mopAnimy->setTrigger(name);
}

// The picture is the puddle's own colour; only its alpha tells what is left.
void looMoper::setPuddleAlpha(float alpha) {
    engine::Color c = spriter->color();
    c.a = alpha;
    spriter->setColor(c);
}

void looMoper::showHideHelp(bool show) {
    if (show)
        drag.showHint(btnInstructionPetS.get());
    else if (drag.hintAllowed())
        careToolDrag::hideHint(btnInstructionPetS.get());
}

void looMoper::onEnable() {
    setActive(TouchDoggo, false);
    dogReactsToTalkS->poopEmbarased1();
    invoke("sayAfterTime2", kPleaseCleanDelay, [this] { dogReactsToTalkS->poopcleanIt2(); });
    mopCount = fullPuddle;
    setPuddleAlpha(1);
    // An "out" trigger still pending from the last finished game could otherwise send the mop away
    // as it comes in.
    mopAnimy->resetTrigger("out");
    trigger("In");
    // Enabling the mop again must not add a second probing timer.
    cancelInvoke("checkIfLocatedInDogC");
    invokeRepeating("checkIfLocatedInDogC", 0, probePeriod, [this] { checkIfLocatedInDogC(); });
    isInLooSpace = drag.isBeingHeld = false;
    started = true;
    invoke("delayHelp", kHelpOnStart, [this] { showHideHelp(true); });
    showerHeadPosition = restAt;
}

void looMoper::onDisable() {
    careToolDrag::hideHint(btnInstructionPetS.get());
    setActive(TouchDoggo, true);
}

void looMoper::start() {
    if (gameObject().activeInHierarchy()) {
        trigger("In");
        mopCount = fullPuddle;
    }
    compare = restAt;
}

// Shifts the finger's position down in the play area's own space and back to the world, so the
// distance scales with the area. An empty result means that no collider was met, which is
// different from meeting one without the loo tag.
std::optional<bool> looMoper::probe(float below) {
    const engine::Transform* area = transform().parent();
    const engine::Vector3 finger = drag.finger(world());
    engine::Vector3 at = area ? area->inverseTransformPoint(finger) : finger;
    at.y -= below;
    if (area) at = area->transformPoint(at);
    const auto hit = world().physics().raycast({at.x, at.y}, {});
    if (!hit || !hit->collider) return std::nullopt;
    return hit->collider->gameObject().compareTag(looTag);
}

void looMoper::checkIfLocatedInDogC() {
    const std::optional<bool> a = probe(probeA), b = probe(probeB);
    // The lower probe is applied last and wins when both meet something: loo above and another
    // collider below gives false. When neither meets anything, the previous answer stays.
    if (a) isInLooSpace = *a;
    if (b) isInLooSpace = *b;
}

void looMoper::countMoping() {
    xpos = transform().localPosition().x;
    ypos = transform().localPosition().y;
    // A stroke is a move of more than 0.2 since the last sample. From 1.0 to 1.3 counts; from 1.0
    // to 1.15 does not.
    const bool right = xpos > historyX + minDiff, left = xpos < historyX - minDiff;
    // Stored even when the move was too small, so slow steps do not add up to a stroke.
    historyX = xpos;
    if (!right && !left) return;
    oneWay = right ? 1 : 2;
    trigger(right ? "left" : "right");
    if (particleSystemFx) particleSystemFx->emit(1);
    if (mopySfx && !mopySfx->isPlaying()) mopySfx->play();
    // Strokes beside the puddle still animate and sound, but take nothing from it.
    if (!isInLooSpace) return;
    mopCount -= mopSpeed;
    // Zero is not yet the end. With a mopSpeed of 50, five strokes leave 5 and the sixth gives
    // -45, which ends the game; with 1 it takes 256 strokes.
    if (mopCount < 0) {
        endGameMop();
        return;
    }
    // Negative counts have returned above, so within 0 to 255 the mask changes nothing. A count of
    // 51 gives an alpha of 0.2.
    setPuddleAlpha(static_cast<float>(mopCount & 0xff) / fullPuddle);
}

void looMoper::grab() {
    historyX = 0;
    holdBoxy->setEnabled(false);
    // A timer from an earlier grab may still be running; two of them would sample the same stroke
    // twice as often.
    cancelInvoke("countMoping");
    invokeRepeating("countMoping", 0, mopRepeat, [this] { countMoping(); });
    showHideHelp(false);
    drag.recordRest(transform());
    trigger("Stay");
    drag.isBeingHeld = true;
    if (rbd) rbd->setBodyType(engine::RigidbodyType2D::Dynamic);
}

// The picture line comes on the first release and delays the plea, so that the two are not spoken
// together. The seventh release sets the count back to 0, and the eighth speaks again.
void looMoper::releaseLine() {
    if (countTimesUp++ == 0) {
        dogReactsToTalkS->poopDontTakeApicture();
        cancelInvoke("sayAfterTime2");
        invoke("sayAfterTime2", kPictureLineDelay, [this] { dogReactsToTalkS->poopcleanIt2(); });
    }
    if (countTimesUp == kLineCycle) countTimesUp = 0;
}

void looMoper::release() {
    isInLooSpace = true;
    holdBoxy->setEnabled(true);
    if (rbd) rbd->setBodyType(engine::RigidbodyType2D::Static);
    const engine::Vector3 at = transform().localPosition();
    positionOnUp = {at.x, at.y, kReleasedZ};
    if (careToolDrag::outside(drag.tool, at)) transform().setLocalPosition(showerHeadPosition);
    audioSource->stop();
    // The end comes while the mop is still held, so the release after it finds a negative count.
    // It is brought to 0, and the pet does not plead again.
    if (mopCount <= 0) {
        mopCount = 0;
        trigger("Out");
    } else {
        releaseLine();
    }
    drag.isBeingHeld = false;
    if (started) {
        cancelInvoke("delayHelp");
        invoke("delayHelp", kHelpOnRelease, [this] { showHideHelp(true); });
    }
}

// A release is handled before a new grab, and the following comes last, so a mop just grabbed
// already moves with the finger in the same frame.
void looMoper::lateUpdate() {
    if (drag.releasedNow(world())) release();
    if (drag.grabbed(world(), transform())) grab();
    if (drag.isBeingHeld) {
        drag.follow(world(), transform());
        // The first stroke that takes something from the puddle clears started; from then on a
        // release no longer brings the help back.
        if (mopCount <= fullPuddle - 1 && started) {
            showHideHelp(false);
            started = false;
        }
    } else if (positionOnUp != compare) {
        // positionOnUp gets a z of 20 at a release while compare has 0, so the two differ and the
        // mop goes back to its rest.
        transform().setLocalPosition(restAt);
    }
}

void looMoper::endGameMop() {
    bodyTouchGeneralS->disablePettingForXseconds(kNoPettingFor);
    cancelInvoke("sayAfterTime2");
    // Called from this very timer; without the cancel the next stroke would end the game and pay a
    // second time.
    cancelInvoke("countMoping");
    dogReactsToTalkS->poopThankYouMaster();
    dogPlayLogicS->endPoopGame();
    dogPlayLogicS->actionButtonResetWelcomePooLoo();
    device::saveFile().saveInt(poopGameKey, 0);
    playWinSfx->play();
    setActive(enableTouchCollider, false);
    trigger("out");
    device::saveFile().saveInt(doneKey, 1);
    invoke("restartWhineSys", kWhineDelay, [this] { dogReactsToTalkS->setWhineSystemNow(); });
    dogPlayLogicS->onEndLooGame();
    invoke("setUnactiveAll", kHideDelay, [this] { setActive(looGame_NOFF, false); });
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub) coinAnimateGetCoinsLogicS->showCoinsAndSaveCoins(hub->rewardCoinsAmountGet(coinsReward, 0));
}

} // namespace paw
