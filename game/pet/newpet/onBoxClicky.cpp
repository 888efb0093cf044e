/*
 * Counts presses on the box and runs a timed show at the fifth. press() gives feedback each time,
 * until openBox() mutes the shake sound, opens the box and sets two timers, one for the
 * congratulation and one for the name prompt. The prompt sends the first text out, then chains the
 * request for a name, the hand hint and the hiding of the parent object. Language and texts come
 * from the shared hub, and the steps that need it also handle its absence.
 */
#include "game/pet/newpet/onBoxClicky.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/objects/PointerEvent.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>

namespace paw {

namespace {
void show(engine::GameObject* object) {
    if (object) object->setActive(true);
}

void hide(engine::GameObject* object) {
    if (object) object->setActive(false);
}

const LanguageChangeClass* texts() {
    // The result is null both when there is no hub and when the hub has no texts linked, so
    // callers need just one check.
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->languagechangeclass.get() : nullptr;
}
} // namespace

void onBoxClicky::start() {
    invoke("setPoofOnDrop", dropFxDelay, [this] { show(onDropFx.get()); });
}

void onBoxClicky::onPointerDown(const engine::PointerEvent& event) {
    // Other pointers are ignored, so a second finger on the box does not count as a further press.
    if (event.pointerId == 0) press();
}

void onBoxClicky::press() {
    // Once switched off at the opening, later presses stay silent.
    if (boxShakeSfx && boxShakeSfx->enabled()) boxShakeSfx->play();
    if (boxyAnimator) boxyAnimator->setTrigger("click");
    ++clickCount;
    if (onClickFx) {
        // The effect object is switched on by the first press. Once openBox() has hidden it, it
        // stays hidden: a sixth press makes clickCount 6, which is above pressesToOpen.
        if (!onClickFx->activeSelf() && clickCount <= pressesToOpen) onClickFx->setActive(true);
        if (auto* particles = onClickFx->getComponent<engine::ParticleSystem>()) particles->play();
    }
    // Testing for equality makes the box open once, because clickCount goes on rising past 5 with
    // later presses.
    if (clickCount == pressesToOpen) openBox();
}

void onBoxClicky::openBox() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
    hide(onClickFx.get());
    if (boxShakeSfx) boxShakeSfx->setEnabled(false);
    show(openBoxSfx.get());
    if (boxyAnimator) boxyAnimator->setTrigger("open");
    if (dogAnimator) dogAnimator->gameObject().setActive(true);
    // Both delays count from the opening, not from each other, so the congratulation has 5.3 s on
    // screen before the prompt sends it out.
    invoke("setCOngratulationsText", congratulationDelay, [this] { setCOngratulationsText(); });
    invoke("showNameSet", namePromptDelay, [this] { showNameSet(); });
    show(onOpenFx.get());
    show(fireworks.get());
}

void onBoxClicky::setCOngratulationsText() {
    show(bravoSoundSfx.get());
    ReturnInfo* hub = ReturnInfo::Instance();
    const std::string language = hub ? hub->returnLanguage() : std::string();
    // Border Collie is the name used for every breed but Shiba Inu. Only the Shiba Inu branch
    // reports a changed pet to the hub and to the object carried between scenes.
    std::string_view breedName = borderCollieName;
    if (ReturnInfo::getBreed == breeds::shibaInu) {
        const std::string breed(breeds::shibaInu);
        if (hub) {
            hub->setDefaultBreed(breed);
            hub->onChangedPetSetDo(breed);
        }
        if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) {
            carried->hasChangedPet = true;
            carried->onPetChangeDo(breed);
        }
        breedName = shibaInuName;
    }
    if (textIntro) {
        const LanguageChangeClass* lines = texts();
        // Without texts the first half stays empty, and the player sees just a space and the breed
        // name.
        const std::string adopted = lines ? std::string(lines->yournewdogbravo(language)) : std::string();
        textIntro->setText(adopted + " " + std::string(breedName));
    }
    introTrigger("in");
}

void onBoxClicky::showNameSet() {
    introTrigger("out");
    show(writeNameHere.get());
    invoke("pleaseNameYourPet", pleaseNameDelay, [this] { pleaseNameYourPet(); });
}

// Counted from the opening, the prompt comes at 6 s, this request at 7 s, the hand at 7.5 s, and
// the parent is hidden at 9 s.
void onBoxClicky::pleaseNameYourPet() {
    invoke("delayShowHand", handDelay, [this] { delayShowHand(); });
    show(happyVileSfx.get());
    if (textIntro)
        if (const LanguageChangeClass* lines = texts())
            textIntro->setText(std::string(lines->translatenamepet(ReturnInfo::getLanguageInfo)));
    introTrigger("in2");
    // This object is a child of the one being hidden and disappears with it, so the step has to be
    // the last of the show.
    invoke("disableParentObject", hideParentDelay, [this] {
        if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
    });
}

void onBoxClicky::delayShowHand() {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->showHandHelperIn(nullptr, applyNameBtn.get(), false, 0, false, true, 0, -0.5f);
}

void onBoxClicky::introTrigger(std::string_view trigger) {
    if (!textIntro) return;
    if (auto* animator = textIntro->gameObject().getComponent<engine::Animator>())
        animator->setTrigger(trigger);
}

} // namespace paw
