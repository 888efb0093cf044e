/*
 * Runs the visit as a chain of delayed calls started by becoming active. If the conditions hold,
 * the plane appears with the crate placed under it every frame until the drop hands the crate to
 * physics. Taps after the parachute is gone are counted and open the window, where claiming or
 * declining stamps the shared timer and ends the visit. After a claim the count-down outlives the
 * hidden pictures, so this object has to stay active until the link opens.
 */
#include "game/rewards/sponsorshipLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SponsorKeys.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/rewards/EventInfoLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/window/RichText.hpp"

#include <utility>

namespace paw {

namespace {
// The wait check and the claim stamp both use this item, so they refer to the same timer.
constexpr int kSponsorItem = static_cast<int>(ReturnInfo::timedFunctions::sponsorGift);
constexpr float kHandDelay = 6.0f;
constexpr float kColliderDelay = 0.1f;
constexpr float kClaimHandDelay = 1.0f;
constexpr int kTapParticles = 20;
constexpr int kPoofEffect = 1;
constexpr float kPoofScale = 6.0f;

bool shown(const engine::GameObject* object) {
    return object && object->activeSelf();
}
void show(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

lerpingGlobal* effects() {
    return lerpingGlobal::Instance();
}

void sound(std::string_view clip, float volume) {
    if (lerpingGlobal* global = effects()) global->playOneShotSfx(clip, volume);
}

const LanguageClassExtra* texts() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->languageClassExtra.get() : nullptr;
}

std::string language() {
    return ReturnInfo::Instance() ? ReturnInfo::Instance()->returnLanguage() : std::string("en");
}

// Without a hub the answer is no, so neither a visit nor a reward depends on an unknown time.
bool sixteenHoursPassed() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub && hub->hasEnoughTimePassedForTimedItemServerCheck(kSponsorItem);
}

// Restarts the 16-hour wait, so the time has to be checked before this is called.
void markClaimed() {
    if (CloudGet::instance) CloudGet::instance->setSponsorshipClaimedA(1);
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->savedServerTimeForItemSet(kSponsorItem);
}
} // namespace

// These references are used elsewhere without a null check; the optional ones are tested where
// they are used.
void sponsorshipLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("claimTxt", claimTxt);
    needs.need("declineTxt", declineTxt);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("activateBreedTouchS", activateBreedTouchS);
    needs.need("particles", particles);
    needs.need("choiceAnimator", choiceAnimator);
    needs.need("eventInfoLogicS", eventInfoLogicS);
    needs.need("crateBody", crateBody);
}

void sponsorshipLogic::onEnable() {
    startSponsorshipCheck();
}

bool sponsorshipLogic::visitMayStart() const {
    const BetweenScenesSave* carried = BetweenScenesSave::Instance();
    ReturnInfo* hub = ReturnInfo::Instance();
    // A missing carrier object blocks nothing, but a missing welcome preference reads as 1 and
    // does block the visit.
    return ReturnInfo::checkForInternet() && sixteenHoursPassed() && CloudGet::instance &&
           CloudGet::instance->sponsorshipIsPrepared() && (!carried || carried->newFeatureToTry == 0) &&
           device::preferences().getInt(keys::welcome, 1) == 0 && hub && hub->hasCollectedAtLeastOneFlower();
}

void sponsorshipLogic::startSponsorshipCheck() {
    if (const LanguageClassExtra* words = texts()) {
        claimTxt->setText(std::string(words->claimTranslate(language())));
        declineTxt->setText(std::string(words->declineTranslate(language())));
    }
    // Switching itself off here means the conditions are asked again only when something activates
    // the object anew.
    if (!conditionsWaived_ && !visitMayStart()) {
        gameObject().setActive(false);
        return;
    }
    // A visible plane means a visit is under way; starting again would take the crate back to the
    // plane and repeat the timed steps.
    if (shown(plane_NOFF.get())) return;
    show(envelopeWorldMessage.get(), false);
    checkAndSetLoadingSponsor();
    startSponsorshipA();
    invoke("sayLine", pathLerpTime * 0.5f, [this] { sayLine(); });
}

void sponsorshipLogic::checkAndSetLoadingSponsor() {
    CloudGet* cloud = CloudGet::instance;
    // A waived visit can get here with nothing prepared; the pictures set in the scene then stay.
    if (!cloud || !cloud->sponsorshipIsPrepared()) return;
    if (sponsorshipSpriteLogoA) loadSpriteIntoImageUI(CloudGet::sponsorshipA, *sponsorshipSpriteLogoA);
    if (sponsorshipSpriteProductAa)
        loadSpriteIntoImageUI(CloudGet::sponsorshipAa, *sponsorshipSpriteProductAa);
}

void sponsorshipLogic::loadSpriteIntoImageUI(int sponsorship, engine::Image& target) {
    CloudGet* cloud = CloudGet::instance;
    if (!cloud) return;
    const std::string path = sponsorship == CloudGet::sponsorshipA
                                 ? cloud->getPathForImageFileSponsorshipA()
                                 : cloud->getPathForImageFileSponsorshipAa();
    // A picture that does not decode keeps the scene's.
    if (const std::string sprite = CloudGet::sponsorshipSprite(path); !sprite.empty())
        target.setSprite(sprite);
}

void sponsorshipLogic::lateUpdate() {
    // Follows the plane after the frame's ordinary updates, so the crate does not trail a frame
    // behind it.
    if (crateCarried_) hangCrateUnderPlane();
}

void sponsorshipLogic::startSponsorshipA() {
    mainButtonsLogicS->ifActionButtonOpenedClose();
    dogReactsToTalkS->whinePosition = 0;
    sound("movieWind", 0.7f);
    invoke("showHand", kHandDelay, [this] {
        if (lerpingGlobal* global = effects(); global && boxImage)
            global->showHandHelperInContinous(nullptr, boxImage.get(), false, 0, false, true, 0, 0, false,
                                              &boxImage->transform());
    });
    // The pet's body and head at once; the garden's touch area and the walls once all shows.
    activateBreedTouchS->sponsorshipSafetyCollidersIgnoreSet();
    // A restarted visit leaves one pending call, timed from the latest start.
    cancelInvoke("ignoreRoomColliders");
    invoke("ignoreRoomColliders", kColliderDelay, [this] { ignoreRoomColliders(); });
    // The plane first: showing it starts its flight, at the edge of the sky the crate hangs from.
    show(plane_NOFF.get(), true);
    crateCarried_ = true;
    // While carried, the crate is moved by hand, so the pen stays hidden until the drop.
    show(cratePen.get(), false);
    // Placed before its picture is shown, so the crate does not flash where the last visit left
    // it.
    hangCrateUnderPlane();
    show(sponsorCrateImgA.get(), true);
    show(parachute.get(), true);
    // Comes 4 s in (6 * 0.5 + 1). Until then the parachute shows and taps do not count.
    invoke("landCrate", landingTime, [this] { show(parachute.get(), false); });
}

void sponsorshipLogic::fitPenToScreen() {
    const engine::Camera* camera = engine::Camera::main();
    if (!cratePen || !camera) return;
    // One of this object's units, measured on the screen and carried into the room's world.
    const engine::Vector3 centre = transform().position();
    const engine::Vector3 at = camera->screenToWorldPoint(centre);
    // Two screen points one unit apart, converted to world points, give the scale. If a unit spans
    // 2 pixels and 100 pixels make one world unit, the pen's scale becomes 0.02.
    const float unit =
        camera->screenToWorldPoint(centre + engine::Vector3{transform().lossyScale().x, 0, 0}).x - at.x;
    engine::Transform& pen = cratePen->transform();
    // Depth is kept, since only the place on the screen is being matched.
    pen.setPosition({at.x, at.y, pen.position().z});
    pen.setLocalScale({unit, unit, 1});
}

void sponsorshipLogic::hangCrateUnderPlane() {
    const engine::Camera* camera = engine::Camera::main();
    if (!plane_NOFF || !crateBody || !camera) return;
    // The plane is on the screen, the crate's body in the room's world under it.
    const engine::Vector3 under = plane_NOFF->transform().position() -
                                  engine::Vector3{0, crateBelowPlane * transform().lossyScale().y, 0};
    const engine::Vector3 at = camera->screenToWorldPoint(under);
    engine::Transform& crate = crateBody->transform();
    crate.setPosition({at.x, at.y, crate.position().z});
    crate.setRotationZ(0);
    // Clearing speed and spin each time makes the crate fall from rest, with nothing left over
    // from an earlier fall or tap.
    crateBody->setVelocity({});
    crateBody->setAngularVelocity(0);
}

void sponsorshipLogic::dropCrateFromPlane() {
    // A flight that plays again while the crate is down leaves it there.
    if (!std::exchange(crateCarried_, false)) return;
    // Order matters: moving or scaling the pen after placing the crate could shift it away from
    // the plane, and showing the pen first would start the fall too early.
    fitPenToScreen();
    hangCrateUnderPlane();
    show(cratePen.get(), true);
}

void sponsorshipLogic::ignoreRoomColliders() {
    activateBreedTouchS->sponsorshipSafetyCollidersIgnoreSetSwitchHouses();
}

void sponsorshipLogic::sayLine() {
    show(envelopeWorldMessage.get(), false);
    dogReactsToTalkS->saySponsorReaction();
    mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
}

void sponsorshipLogic::onClickImageBoxSponsorshipA() {
    particles->emit(kTapParticles);
    sound("boxyshake", 0.75f);
    // Taps during the descent still shake the crate but do not count towards opening, and they
    // leave the helping hand alone.
    if (!shown(parachute.get())) {
        ++countTouches;
        if (lerpingGlobal* global = effects()) global->hideHandHelper();
    }
    // A crate already rising at the limit gets no further push, so fast tapping cannot speed it up
    // without end.
    if (crateBody->velocity().y < MaxCrateforce) {
        // The divisors add a small random share to each push: 10 makes the lift 1.1 times its
        // base, 15 about 1.07 times. Push and spin share one side, so their directions stay
        // matched.
        const float a = static_cast<float>(engine::Random::range(10, 15));
        const float b = static_cast<float>(engine::Random::range(6, 15));
        const float c = static_cast<float>(engine::Random::range(6, 15));
        const float side = engine::Random::range(-1, 1) < 0 ? -1.0f : 1.0f;
        crateBody->addForce({(forceAmountOnTochX + forceAmountOnTochX / b) * side,
                             forceAmountOnTouch + forceAmountOnTouch / a});
        crateBody->setAngularVelocity((forceAmountOnTochR + forceAmountOnTochR / c) * side);
    }
    // The eighth counted tap passes this test, as 8 > 7. The count restarts at 0 for the next
    // visit.
    if (countTouches > tapsBeforeOpening) {
        countTouches = 0;
        platform::SaveFile& save = device::saveFile();
        if (SponsorTxt) {
            SponsorTxt->setResizeTextForBestFit(true);
            SponsorTxt->setResizeTextMinSize(save.loadInt(keys::sponsorshipMinTextSize));
            SponsorTxt->setResizeTextMaxSize(save.loadInt(keys::sponsorshipMaxTextSize));
            // The sponsor's text shows as typed: its markup never styles the window.
            SponsorTxt->setText(platform::RichText::escape(save.loadString(keys::sponsorshipText)));
        }
        if (VisitSponsorTxt && texts())
            VisitSponsorTxt->setText(std::string(texts()->sponsorshipClickHere(language())));
        show(SponsorWindow_NOFF.get(), true);
        sound("egyptNice", 0.7f);
        // The hand and the button animation wait a second after the window opens; ending the visit
        // sooner cancels them.
        invoke("handToClaim", kClaimHandDelay, [this] {
            if (lerpingGlobal* global = effects(); global && claimButton)
                global->showHandHelperLerpToWspeed(nullptr, claimButton.get(), false, 0, false, true, 1.5f,
                                                   -0.5f, 1.0f);
            choiceAnimator->setTrigger("upDown");
        });
        if (lerpingGlobal* global = effects(); global && sponsorCrateImgA)
            global->showSfxEffectVoid(kPoofEffect, nullptr, {kPoofScale, kPoofScale, kPoofScale},
                                      sponsorCrateImgA->transform().position());
        // Hiding the crate once the effect has its position makes it seem to vanish in the puff.
        show(sponsorCrateImgA.get(), false);
    }
    mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
}

void sponsorshipLogic::onClickClaimGiftSponsorshipA() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (ReturnInfo::checkForInternet()) {
        // The product picture leads here too, so a second tap restarts the count-down instead of
        // running two.
        countDown = countDownStart;
        cancelInvoke("startCountDown");
        cancelInvoke("countDownTick");
        invoke("startCountDown", countDownDelay, [this] {
            if (texts()) showCountDownText(std::string(texts()->sponsorshipVisiting(language())));
            invokeRepeating("countDownTick", 0, 1, [this] { countDownTick(); });
        });
        choiceAnimator->setTrigger("out");
        // Only the reward depends on the 16 hours; a claim made too early gets a spoken line
        // instead, and its count-down and link still follow. Paying comes before stamping the
        // time, which would make this check fail.
        if (sixteenHoursPassed()) {
            eventInfoLogicS->rewardGiveLogicSponsor();
            markClaimed();
        } else if (dogReactsToTalkS) {
            dogReactsToTalkS->sayOnceAdayGifts();
        }
        if (lerpingGlobal* global = effects()) global->hideHandHelper();
    } else if (hub) {
        hub->noInternetShow();
    }
    dogReactsToTalkS->setWhineSystemNow();
    endVisit();
}

void sponsorshipLogic::showCountDownText(const std::string& text) {
    // Where the crate opened: by then the plane has flown off the screen.
    if (lerpingGlobal* global = effects(); global && boxImage)
        global->showTextWorldPos(text, 3, 13, 0.7f, 1.5f, 2, 1, 5, "", boxImage->transform().position(),
                                 false, 0, 1.0f);
}

void sponsorshipLogic::countDownTick() {
    // The pitch climbs with the count: 3, 2, 1, 0 play at 1.5, 3, 4.5 and 6.
    if (lerpingGlobal* global = effects())
        global->playOneShotWithPitchSfx("cloudPop", 1.0f,
                                        static_cast<float>(countDownStart + 1 - countDown) * 1.5f);
    showCountDownText(std::to_string(countDown));
    // Compares before decreasing, so 0 is shown too: four ticks in all, the last of which opens
    // the link and switches this object off.
    if (countDown-- > 0) return;
    cancelInvoke("countDownTick");
    device::openLink(CloudGet::sponsorshipStringsGet(3));
    gameObject().setActive(false);
}

void sponsorshipLogic::onClickDecline() {
    choiceAnimator->setTrigger("out");
    // Declining uses up the turn just as a claim does, so the sponsor stays away for the same 16
    // hours. Offline nothing is stamped.
    if (ReturnInfo::checkForInternet() && sixteenHoursPassed()) markClaimed();
    dogReactsToTalkS->setWhineSystemNow();
    endVisit();
}

void sponsorshipLogic::testSponsorhip() {
    conditionsWaived_ = true;
    // Becoming active starts the check; an object already shown is checked here.
    if (gameObject().activeSelf())
        startSponsorshipCheck();
    else
        gameObject().setActive(true);
    // Cleared before returning, so later activations ask the conditions again.
    conditionsWaived_ = false;
}

void sponsorshipLogic::endVisit() {
    // Left pending, these would bring the hand back over a closed window or act on the next
    // visit's parachute. The count-down is not cancelled, because a claim relies on it running on.
    cancelInvoke("showHand");
    cancelInvoke("handToClaim");
    cancelInvoke("landCrate");
    if (lerpingGlobal* global = effects()) global->hideHandHelper();
    // The short delay leaves time for the "out" animation before the window disappears.
    invoke("hideVisit", hideDelay, [this] { hideVisit(); });
}

void sponsorshipLogic::hideVisit() {
    // With the plane hidden, the next check no longer takes this visit for one still running.
    show(plane_NOFF.get(), false);
    show(SponsorWindow_NOFF.get(), false);
    // The count-down keeps running on this component: only its pictures hide.
    show(parachute.get(), false);
    show(sponsorCrateImgA.get(), false);
}

} // namespace paw
