/*
 * Draws the needs panel: bar colours, gain popups and the mood emoji. Colour and mood are both
 * judged from cached values, so showValue or readBar must have refreshed those before
 * setEmojiImage runs. Popups for the same need are spread sideways by offsets that start over once
 * their holder has nearly emptied. When no daily activity is left, the emoji plays its way out and
 * a delayed call puts it in its rest place.
 */
#include "game/care/needs/statsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {
constexpr int kPopupStart = -75;
constexpr int kPopupStep = 85;
constexpr float kEmojiRestDelay = 2;
} // namespace

// 44 is still red, 45 to 74 are yellow, and 75 and above are green.
void statsLogic::setCollorForSlider(int value, engine::Image* fill) {
    if (!fill) return;
    fill->setColor(value <= 44 ? red : value < 75 ? yellow : green);
}

// The tags do not follow the need ids: extra3 is health, whose id is 5. An unknown tag gives null,
// and its popup appears without a shift.
int* statsLogic::popupOffsetForTag(std::string_view tag) {
    if (tag == "extra1") return &food_Aa;
    if (tag == "extra2") return &drinks_Aa;
    if (tag == "extra3") return &health_Aa;
    if (tag == "extra4") return &fun_Aa;
    if (tag == "extra5") return &hygiene_Aa;
    if (tag == "extra6") return &energy_Aa;
    return nullptr;
}

void statsLogic::setAllMovesToZero() {
    for (int* offset : {&food_Aa, &drinks_Aa, &health_Aa, &fun_Aa, &hygiene_Aa, &energy_Aa})
        *offset = kPopupStart;
}

void statsLogic::showStatChange(const std::string& text, engine::GameObject& bar) {
    if (!holderPosition || !textShowStat_NOFF) return;
    // The popups of earlier gains have gone: each need starts next to its bar again.
    if (holderPosition->childCount() <= 1) setAllMovesToZero();
    // The step is added before use: from -75 the first popup sits 10 to the right of the bar's
    // position, the next 95, then 180, so they do not cover each other.
    int shift = 0;
    if (int* offset = popupOffsetForTag(bar.tag())) {
        *offset += kPopupStep;
        shift = *offset;
    }
    engine::GameObject& popup = world().instantiate(textShowStat_NOFF, &holderPosition->transform());
    // This local position is reused under holderPosition, so the bar's parent and the holder must
    // share a coordinate space for the popup to land beside the bar.
    engine::Vector3 at = bar.transform().localPosition();
    at.x += static_cast<float>(shift);
    popup.transform().setLocalPosition(at);
    popup.transform().setLocalScale(engine::Vector3::one());
    popup.setTag(bar.tag());
    popup.setActive(true);
    // The label is looked for on the popup's first child only; without one the popup appears with
    // its text unchanged.
    if (popup.childCount() > 0)
        if (auto* label = popup.child(0).getComponent<engine::Text>()) label->setText(text);
}

// Gives 1 to 8: one plus the number of needs above 44, or 8 when all have reached 75. Three needs
// at 60 and three at 20 make 4; all six at 50 make 7.
int statsLogic::moodState() const {
    const std::array<int, 6> values{food_Val, drinks_Val, health_Val, hygiene_Val, fun_Val, energy_Val};
    if (std::all_of(values.begin(), values.end(), [](int v) { return v >= 75; })) return 8;
    return 1 + static_cast<int>(std::count_if(values.begin(), values.end(), [](int v) { return v > 44; }));
}

void statsLogic::setEmojiImage() {
    petEmoCountState = moodState();
    // Comparing with the state last shown keeps the change animation from playing on gains that
    // leave the mood as it was.
    if (petEmoCountState != PetEmoCurrentState) {
        petEmojiAnimy->setTrigger("change");
        petEmoji->setSprite(ReturnInfo::getPetEmojiImage(petEmoCountState));
        PetEmoCurrentState = petEmoCountState;
    }
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->getdailyActivitesNewSize() == 0) setEmojiPositionToActivitesBtn();
}

void statsLogic::setEmojiImageOnStart() {
    petEmoCountState = moodState();
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->getdailyActivitesNewSize() == 0) setEmojiPositionToActivitesBtn();
    // Set without a comparison, so the picture is right even when the mood equals the default
    // state of 1.
    petEmoji->setSprite(ReturnInfo::getPetEmojiImage(petEmoCountState));
    PetEmoCurrentState = petEmoCountState;
}

void statsLogic::setEmojiPositionToActivitesBtn() {
    // The flag is set when the move happens, not when it is asked for. Calls during the two-second
    // wait therefore restart the timer, and calls after the move do nothing until
    // resetStatsOnDaily clears the flag.
    if (onceMoveSmiley) return;
    cancelInvoke("setEmojiPositionToRest");
    invoke("setEmojiPositionToRest", kEmojiRestDelay, [this] { setEmojiPositionToRest(); });
    petEmojiAnimy->setTrigger("away");
}

void statsLogic::moveEmojiTo(engine::GameObject& anchor) {
    if (!petEmoji) return;
    auto* emoji = petEmoji->gameObject().rectTransform();
    auto* place = anchor.rectTransform();
    if (emoji && place) emoji->setAnchors(place->anchorMin(), place->anchorMax());
    // As a child at local zero, the emoji sits on the anchor and moves along with it.
    petEmoji->transform().setParent(&anchor.transform(), false);
    petEmoji->transform().setLocalPosition({0, 0, 0});
    petEmojiAnimy->setTrigger("back");
}

void statsLogic::setEmojiPositionToRest() {
    if (emojiRestPosition) moveEmojiTo(*emojiRestPosition);
    onceMoveSmiley = true;
}

void statsLogic::setEmojiPositionToOriginal() {
    if (emojiOriginalPosition) moveEmojiTo(*emojiOriginalPosition);
    setEmojiImage();
}

// Brings the cached value and colour in line with a bar that was moved directly: 62.7 is cached as
// 62 and shown yellow. Nothing is stored.
void statsLogic::readBar(int id) {
    Need n = need(id);
    n.value = barValue(n);
    setCollorForSlider(n.value, n.fill.get());
}

void statsLogic::foodStatUpdate() {
    readBar(1);
}
void statsLogic::drinkStatUpdate() {
    readBar(2);
}
void statsLogic::energyStatUpdate() {
    readBar(3);
}
void statsLogic::funStatUpdate() {
    readBar(4);
}
void statsLogic::healthStatUpdate() {
    readBar(5);
}
void statsLogic::hygieneStatUpdate() {
    readBar(6);
}
void statsLogic::testCollors() {
    readBar(1);
}

void statsLogic::onStatsUpdatedAll() {
    for (int id = 1; id <= 6; ++id) {
        readBar(id);
        if (Need n = need(id); n.pulse) n.pulse->setTrigger("change");
    }
    // onceDO limits this save to one per component, however often the bars are updated.
    if (!onceDO && fun_Val > 50) {
        onceDO = true;
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("playwithyourpetch");
    }
}

// 1 paints a demonstration, every bar at 50 and yellow, without writing the cached values here.
// Any other number loads the stored needs back, which also lets the emoji move again.
void statsLogic::tutorialAnimationStats(int greenRed) {
    if (greenRed == 1) {
        for (int id = 1; id <= 6; ++id) {
            Need n = need(id);
            if (n.bar) n.bar->setValue(50);
            if (n.fill) n.fill->setColor(yellow);
        }
    } else {
        resetStatsOnDaily();
    }
    for (int id = 1; id <= 6; ++id)
        if (Need n = need(id); n.pulse) n.pulse->setTrigger("change");
}

} // namespace paw
