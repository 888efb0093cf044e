/*
 * Reveals a text step by step and can then light a next button with a hand that keeps pointing at
 * it. startWriting loads the text and clears finished; update adds at most one character a call
 * until all of it shows, then calls showBtnEnable if showBtn is set. The hand's glides queue one
 * another until canceHelperBtn stops them.
 */
#include "game/guide/zaru/typeWriter.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

namespace paw {

namespace {
constexpr float handGlide = 0.5f;
constexpr float handRepeat = 4.5f;
constexpr float secondChain = 1.5f;
constexpr engine::Vector3 handOffset{0.75f, -0.75f, 0};
} // namespace

void typeWriter::awake() {
    uiText = getComponent<engine::Text>();
}

void typeWriter::startWriting(std::string text, float timePerCharacterSet, bool invisible, bool showButton) {
    textToWrite = std::move(text);
    timePerCharacter = timePerCharacterSet;
    invisibleCharacters = invisible;
    showBtn = showButton;
    characterIndex = 0;
    finished = false;
}

void typeWriter::update() {
    if (finished) return;
    timer -= engine::Time::deltaTime();
    if (timer > 0) return;
    // Added rather than set, so an overrun shortens the next wait: at 0.05 a character, a timer of
    // -0.02 becomes 0.03.
    timer += timePerCharacter;
    if (characterIndex < static_cast<int>(textToWrite.size())) ++characterIndex;
    showTyped();
    // An empty text passes here on its first step, so its button still lights.
    if (characterIndex < static_cast<int>(textToWrite.size())) return;
    finished = true;
    if (showBtn) showBtnEnable();
}

void typeWriter::showTyped() {
    if (!uiText) return;
    const size_t shown = static_cast<size_t>(characterIndex);
    std::string text = textToWrite.substr(0, shown);
    if (invisibleCharacters && shown < textToWrite.size())
        text += std::string(hiddenOpen) + textToWrite.substr(shown) + std::string(hiddenClose);
    uiText->setText(std::move(text));
}

void typeWriter::showBtnEnable() {
    if (nextBtn) {
        nextBtn->setActive(true);
        if (auto* image = nextBtn->getComponent<engine::Image>()) image->setRaycastTarget(true);
        if (auto* animator = nextBtn->getComponent<engine::Animator>()) {
            animator->setEnabled(true);
            animator->setTrigger("green");
        }
    }
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx("unlocksfx", 1);
    // Cancelled first, so that chains from an earlier button do not pile up. Two chains then run:
    // one glides at 0, 4.5 and 9, the other at 1.5, 6 and 10.5.
    cancelInvoke("showHandHelperBtn");
    invoke("showHandHelperBtn", secondChain, [this] { showHandHelperBtn(); });
    showHandHelperBtn();
}

void typeWriter::showHandHelperBtn() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (HandTutGlobal_NOFF && nextBtn && global) {
        HandTutGlobal_NOFF->setActive(true);
        const engine::Vector3 from = HandTutGlobal_NOFF->transform().position();
        global->startLerpingNewObject(HandTutGlobal_NOFF.get(), from, nextBtn->transform().position(),
                                      handOffset.x, handOffset.y, handGlide);
    }
    // Queued even when the hand or button is missing, so the chain lasts until cancelled.
    invoke("showHandHelperBtn", handRepeat, [this] { showHandHelperBtn(); });
}

} // namespace paw
