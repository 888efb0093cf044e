#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class Rigidbody2D;
class Text;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;
class EventInfoLogic;
class MainButtonsLogic;
class activateBreedTouch;

// The sponsor's visit: a plane drops a crate on a parachute; eight taps open the sponsor's window,
// whose Claim pays a reward once in 16 hours and opens the sponsor's link after a count-down. While
// the plane shows, room switches start no random event.
class sponsorshipLogic : public engine::Component {
public:
    static constexpr int countDownStart = 3;
    // More counted taps than this open the window.
    static constexpr int tapsBeforeOpening = 7;
    static constexpr float pathLerpTime = 6.0f;
    static constexpr float hideDelay = 0.7f;
    static constexpr float countDownDelay = 3.5f;
    // The parachute comes off once the crate has landed, when the pet's line has been said.
    static constexpr float landingTime = pathLerpTime * 0.5f + 1.0f;

    int countTouches = 0;
    int countDown = countDownStart;
    // Set in the scene.
    float MaxCrateforce = 0, forceAmountOnTouch = 0, forceAmountOnTochX = 0, forceAmountOnTochR = 0;

    engine::Ref<engine::GameObject> plane_NOFF, parachute, sponsorCrateImgA, boxImage, SponsorWindow_NOFF,
        claimButton, envelopeWorldMessage;
    // The room's world the crate's body falls in, laid out in this object's units; and how far under
    // the plane the crate hangs while carried.
    engine::Ref<engine::GameObject> cratePen;
    float crateBelowPlane = 0;
    engine::Ref<engine::Rigidbody2D> crateBody;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Text> SponsorTxt, VisitSponsorTxt, claimTxt, declineTxt;
    engine::Ref<engine::Animator> choiceAnimator;
    engine::Ref<engine::Image> sponsorshipSpriteLogoA, sponsorshipSpriteProductAa;
    engine::Ref<EventInfoLogic> eventInfoLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<activateBreedTouch> activateBreedTouchS;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void lateUpdate() override;
    void startSponsorshipCheck();
    // Online, 16 hours since the last claim, prepared, no feature trial or greeting pending, a flower picked.
    bool visitMayStart() const;
    void checkAndSetLoadingSponsor();
    // 1 the logo, anything else the product picture.
    void loadSpriteIntoImageUI(int sponsorship, engine::Image& target);
    void startSponsorshipA();
    // The plane lets the crate go: it falls on its parachute from there.
    void dropCrateFromPlane();
    void onClickImageBoxSponsorshipA();
    void onClickClaimGiftSponsorshipA();
    void onClickSponsorImageSponsorshipA() { onClickClaimGiftSponsorshipA(); }
    void onClickDecline();
    // The developer's way in: a visit without the conditions.
    void testSponsorhip();

private:
    // Set while the developer's visit starts: the conditions are not asked.
    bool conditionsWaived_ = false;
    // Until the plane drops it, the crate rides under the plane, its body out of the world.
    bool crateCarried_ = false;
    void sayLine();
    // The pen keeps this object's units on any screen, so the crate lands where the scene put its
    // floor, clear of the home's panels. Measured at the drop, once a tablet's canvas has taken its
    // shape, and while the pen is hidden: its walls and the crate's body take the measure when
    // they appear.
    void fitPenToScreen();
    // The crate's picture rides on its body, and its parachute on the crate: placing the body
    // under the plane places all three.
    void hangCrateUnderPlane();
    void ignoreRoomColliders();
    void showCountDownText(const std::string& text);
    void countDownTick();
    // The hand's pending steps stop and the visit hides a moment later.
    void endVisit();
    void hideVisit();
};

} // namespace paw
