/*
 * Runs a row of star slots that light one after another and pay out coins. setStarsModeTutorial
 * has to come first: it sets how many slots are in use, puts the count back to zero and darkens
 * the row, and each countUpStars then lights the next star. When the count reaches activeStars, a
 * timer leads to starsAway, which fires the exit trigger that destroy selects. The coins fly in a
 * sequence run by lerpingGlobal, apart from the row's own timers.
 */
#include "game/guide/zaru/starsController.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/effects/ClipNames.hpp"

#include <string>
#include <string_view>

namespace paw {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float litScale = 0.8f;
constexpr float hideDelay = 1;
constexpr float coinsStart = 0.5f;
constexpr float starVolume = 0.5f;
constexpr float coinVolume = 0.45f;
constexpr engine::Color slotTint{41 / 255.f, 41 / 255.f, 41 / 255.f, 130 / 255.f};

// The slot x positions by number of slots in use.
std::array<float, starsController::slots> slotLayout(int count) {
    // Neighbours stand 1.6 apart. Entries past the count are 0 and belong to slots that stay
    // hidden; four and five stars take the first places of the six-slot layout, so four run from
    // -4 to 0.8.
    switch (count) {
    case 1:
        return {0, 0, 0, 0, 0, 0};
    case 2:
        return {-1.6f, 1.6f, 0, 0, 0, 0};
    case 3:
        return {-1.6f, 0, 1.6f, 0, 0, 0};
    default:
        return {-4, -2.4f, -0.8f, 0.8f, 2.4f, 4};
    }
}

void tint(GameObject& slot, engine::Color colour) {
    if (auto* image = slot.getComponent<engine::Image>()) image->setColor(colour);
}
} // namespace

void starsController::awake() {
    // Stops at the sixth slot or the last child, whichever comes first. Entries without a child
    // are left as they were, which is why the other methods test each one before use.
    for (size_t i = 0; i < slots && i < gameObject().childCount(); ++i) {
        GameObject& slot = gameObject().child(i);
        starBackings[i] = &slot;
        if (slot.childCount() > 0) stars[i] = &slot.child(0);
    }
}

void starsController::onEnable() {
    for (auto& star : stars)
        if (star) star->setActive(false);
}

void starsController::enterRow() {
    // The row is made active before its animator is driven. The exit triggers are cleared before
    // "in" is set, since one left over from an earlier exit could send the row straight off again.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    if (!animy) return;
    animy->setEnabled(true);
    animy->resetTrigger("out");
    animy->resetTrigger("destroy");
    animy->setTrigger("in");
}

void starsController::setStarsModeTutorial(int activeStarsSet, float scaleSize, Vector3 position,
                                           bool dontPosition, bool destroyOnEnd) {
    activeStars = activeStarsSet;
    activatedStars = 0;
    // A starsAway still pending from the previous row would take the new one away before its stars
    // are lit.
    cancelInvoke("starsAway");
    enterRow();
    for (auto& star : stars)
        if (star) {
            star->transform().setLocalScale({litScale, litScale, litScale});
            star->setActive(false);
        }
    for (auto& slot : starBackings)
        if (slot) slot->setActive(false);
    destroy = destroyOnEnd;
    // The row is placed once: later calls leave it where it is until debugRepositionSet clears the
    // flag. A call with dontPosition does not set the flag, so a later call can still place the
    // row.
    if (!dontPosition && !isPositioned) {
        transform().setPosition(position);
        transform().setLocalScale({scaleSize, scaleSize, 1});
        isPositioned = true;
    }
    const auto layout = slotLayout(activeStars);
    // A count outside 1 to 6 leaves all the slots hidden.
    const bool shown = activeStars >= 1 && activeStars <= slots;
    // Above three the whole row is tinted, shown or not: with four stars, slots five and six are
    // tinted but stay hidden.
    const int tinted = activeStars > 3 ? slots : activeStars;
    for (int i = 0; i < slots; ++i) {
        GameObject* slot = starBackings[i].get();
        if (!slot) continue;
        slot->transform().setLocalPosition({layout[i], 0, 0});
        if (shown && i < activeStars) slot->setActive(true);
        if (i < tinted) tint(*slot, slotTint);
    }
}

void starsController::countUpStars(int coinsAmount) {
    // Woken before the star is lit, because onEnable switches all the stars off.
    if (!gameObject().activeSelf()) enterRow();
    if (animy && !animy->enabled()) animy->setEnabled(true);
    if (activatedStars >= slots) return;
    // Counts from 1, so the star just lit and its sound are both at activatedStars - 1. From the
    // third star on the clip stays the same and its pitch climbs by 0.5 a star, up to 2.5 for the
    // sixth.
    ++activatedStars;
    GameObject* star = stars[activatedStars - 1].get();
    if (star) star->setActive(true);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) {
        static constexpr std::array<std::pair<std::string_view, float>, slots> sounds{
            {{sfx::star1, 1}, {sfx::star2, 1}, {sfx::star3, 1}, {sfx::star3, 1.5f}, {sfx::star3, 2}, {sfx::star3, 2.5f}}};
        const auto& [clip, pitch] = sounds[activatedStars - 1];
        global->playPitchSfx(clip, starVolume, pitch);
    }
    // The exit waits longer the more coins there are to send. For 3 coins it waits 3 * 0.55 + 0.75
    // = 2.4, while at the default gap the last coin leaves at 0.5 + 2 * 0.3 = 1.1.
    if (activatedStars == activeStars)
        invoke("starsAway", static_cast<float>(coinsAmount) * 0.55f + 0.75f, [this] { starsAway(); });
    // The coins fly on the service, so they land even when the row hides first; they are paid now.
    if (coinsAmount > 0 && star)
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->startSequence(sendCoins(star, coinsAmount, coinFab, delayCoinsBetweenGen, delayCoinsLerp,
                                            global->payCoinsToLand(coinsAmount)));
}

// Static and given its own copies, so it reads no field of the row while it waits. The star, the
// prefab and the service are tested again for each coin, as they may be gone after a wait; a coin
// that fails the test is skipped and the loop goes on.
engine::Sequence starsController::sendCoins(engine::Ref<GameObject> star, int coinsAmount, engine::Prefab fab,
                                            float gap, float lerpDelay, CoinsInTheAir::Flight coins) {
    co_await engine::wait(coinsStart);
    for (int i = 0; i < coinsAmount; ++i) {
        if (i > 0) co_await engine::wait(gap);
        lerpingGlobal* global = lerpingGlobal::Instance();
        if (!star || !fab || !global) continue;
        global->playOneShotSfx("coinPickUp", coinVolume);
        // Sized and flown as every other coin, on the effects overlay: it lands even when Zaru leaves first.
        global->launchCoin(fab, *star, lerpDelay, coins);
    }
}

void starsController::setStarsParent(engine::Transform* parent) {
    transform().setParent(parent, true);
}

void starsController::forceShowHideStars(bool showHide) {
    if (showHide) {
        if (!gameObject().activeSelf()) {
            cancelInvoke("delayedHide");
            gameObject().setActive(true);
        }
        return;
    }
    if (gameObject().activeSelf()) {
        // Asking to hide again restarts the wait, so the delay runs from the latest request.
        cancelInvoke("delayedHide");
        invoke("delayedHide", hideDelay, [this] { delayedHide(); });
    }
}

void starsController::delayedHide() {
    // The exit animation is dropped as well, since there is no visible row left to send away.
    cancelInvoke("starsAway");
    gameObject().setActive(false);
}

GameObject* starsController::getStar(int starNumber) const {
    // Numbers start from 1, and one outside 2 to 6 gives the first star, so 0 and 7 both do. The
    // result may be null, and callers must test it.
    return (starNumber >= 2 && starNumber <= slots ? stars[starNumber - 1] : stars[0]).get();
}

void starsController::starsAway() {
    if (animy) animy->setTrigger(destroy ? "destroy" : "out");
}

} // namespace paw
