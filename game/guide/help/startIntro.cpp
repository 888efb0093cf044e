/*
 * Runs the intro on timers set in start: the car appears after delay1, the box after delay2, and
 * the pointing hand half a second after the box. A separate component fills in the text for a new
 * pet from the current breed.
 */
#include "game/guide/help/startIntro.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/guide/GuideTexts.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

namespace {
constexpr float boxHandDelay = 0.5f;
}

void startIntro::start() {
    // Stored before the intro plays, so the mark stands even if the player quits halfway.
    device::preferences().setInt(welcomeKey, 1);
    device::preferences().save();
    // delay2 is given as the gap after the car but used as a time from the start: 3 + 4.15 = 7.15
    // seconds. The field is overwritten, so running start again would add delay1 once more.
    delay2 = delay1 + delay2;
    if (textIntro) {
        textIntro->gameObject().setActive(true);
        if (const auto* texts = guideTexts::change())
            textIntro->setText(std::string(texts->welcomefirstrun(guideTexts::language())));
        if (auto* animator = textIntro->getComponent<engine::Animator>()) animator->setTrigger("intro");
    }
    invoke("startIntroNow", delay1, [this] { startIntroNow(); });
    invoke("boxOut", delay2, [this] { boxOut(); });
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->hasChangedPet = true;
}

void startIntro::startIntroNow() {
    if (baseCar) baseCar->setActive(true);
}

void startIntro::boxOut() {
    if (!box) return;
    box->setActive(true);
    invoke("boxHand", boxHandDelay, [this] {
        // The box is checked again because it may be gone by the time this timer fires.
        if (lerpingGlobal* global = lerpingGlobal::Instance(); global && box)
            global->showHandHelperIn(nullptr, box.get(), false, 0, false, true, 0.45f, -0.85f);
    });
}

void setIntroStuff::start() {
    if (!textPro) return;
    if (const auto* texts = guideTexts::extra())
        textPro->setText(
            std::string(texts->introNewPetText(guideTexts::language(), BetweenScenesSave::returnBreed())));
}

} // namespace paw
