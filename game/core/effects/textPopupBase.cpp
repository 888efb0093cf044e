/*
 * Styles, animates and decorates floating texts for the popup components built on it. Styling
 * comes first and returns a Look in which random numbers are already replaced by concrete ones;
 * animating turns that Look into animator parameters named after the numbers. Effects run apart
 * from both: poofs appear at once, while the electric one waits in a sequence and may find its
 * text gone.
 */
#include "game/core/effects/textPopupBase.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"

#include <string>

namespace paw {

namespace {
constexpr float kElectricDelay = 0.45f;
constexpr float kPoofScale = 3;

constexpr engine::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}
} // namespace

engine::Color textPopupBase::txtColorGet(int colorID) {
    switch (static_cast<txtColor>(colorID)) {
    case txtColor::red:
        return rgb(229, 80, 57);
    case txtColor::green:
        return rgb(184, 233, 148);
    case txtColor::blue:
        return rgb(74, 105, 189);
    case txtColor::white:
        return rgb(255, 255, 255);
    case txtColor::random:
        // The upper bound is excluded, so this draws 1 to 5 and the recursion ends after one step.
        return txtColorGet(engine::Random::range(1, 6));
    case txtColor::yellow:
        return rgb(255, 219, 71);
    default:
        // Black, number 4, has no case of its own and lands here, as does 0.
        return rgb(0, 0, 0);
    }
}

void textPopupBase::start() {
    if (animator) animator->setKeepStateOnDisable(true);
}

textPopupBase::Look textPopupBase::styleText(engine::Text* text, std::string textSet, int animation,
                                             int loopAnimation, int txtColorFace, int txtColorOut,
                                             int txtMaxSize) {
    if (text && txtMaxSize != 0) text->setResizeTextMaxSize(txtMaxSize);
    if (text) text->setText(std::move(textSet));
    Look look{animation, loopAnimation};
    // The bound is exclusive here too: 1 to 4, and 10 to 13 for the loop below. A draw therefore
    // never yields the random number itself, which animate would ignore.
    if (animation == static_cast<int>(mainAnimSet::random)) look.animation = engine::Random::range(1, 5);
    if (loopAnimation == static_cast<int>(loopAnimSet::random))
        look.loopAnimation = engine::Random::range(10, 14);
    const engine::Color face = txtColorGet(txtColorFace);
    if (text) text->setColor(face);
    // Outline 0 keeps the outline the text already has, whereas a face colour of 0 turns the text
    // black.
    if (txtColorOut == 0) return look;
    const engine::Color outline = txtColorGet(txtColorOut);
    if (text) text->setOutlineColor(outline);
    return look;
}

void textPopupBase::animate(engine::Animator& target, Look look, float animationSpeed,
                            float readTextPauseSpeedFactor, bool destroyAtEnd) {
    target.setFloat(loopSpeedParameter, readTextPauseSpeedFactor);
    target.setSpeed(animationSpeed);
    // Numbers with no state behind them start nothing.
    if (look.loopAnimation >= static_cast<int>(loopAnimSet::smallToBig) &&
        look.loopAnimation <= static_cast<int>(loopAnimSet::rotateAndScale))
        target.setBool(std::to_string(look.loopAnimation), true);
    // Parameter names are plain decimal numbers: Look{2, 11} sets the bool "11" and fires the
    // trigger "2".
    if (look.animation >= static_cast<int>(mainAnimSet::normalIn) &&
        look.animation <= static_cast<int>(mainAnimSet::bounceIn))
        target.setTrigger(std::to_string(look.animation));
    if (destroyAtEnd) target.setBool(destroyParameter, true);
}

void textPopupBase::poof(const engine::Prefab& prefab, engine::Vector3 at) {
    if (!prefab) return;
    engine::GameObject& effect = world().instantiate(prefab);
    effect.transform().setLocalScale({kPoofScale, kPoofScale, kPoofScale});
    effect.transform().setPosition(at);
}

engine::Sequence textPopupBase::electricLater(bool attached, engine::Ref<engine::GameObject> text,
                                              engine::Vector3 at) {
    co_await engine::wait(kElectricDelay);
    // Checked after the wait because the text can disappear during it. `attached` travels
    // separately, since an empty `text` alone would not tell a vanished popup from a one-off one,
    // which passes none from the start.
    if (!electricSfx || (attached && !text)) co_return;
    engine::GameObject& effect = world().instantiate(electricSfx, attached ? &text->transform() : nullptr);
    engine::Transform& t = effect.transform();
    t.setLocalRotationZ(0);
    if (attached) {
        t.setLocalPosition({});
        t.setLocalScale({150, 130, 0});
    } else {
        t.setPosition(at);
        t.setLocalScale({1.154f, 1, 0});
    }
}

void textPopupBase::showEffect(int sfx, engine::GameObject* text, engine::Vector3 at) {
    // With a text object the draw is 1 to 4; without one it is only 1 or 2.
    if (sfx == static_cast<int>(sfxShow::random))
        sfx = text ? engine::Random::range(1, 5) : engine::Random::range(1, 3);
    const bool electric =
        sfx == static_cast<int>(sfxShow::electricSfx) || sfx == static_cast<int>(sfxShow::puffAndElectric);
    if (sfx == static_cast<int>(sfxShow::magicPoofSfx)) poof(magicPoofSfx, at);
    // Number 4 gets its smoke here at once and its electric part 0.45 s later, from the sequence
    // below.
    if (sfx == static_cast<int>(sfxShow::smokePoofSfx) || sfx == static_cast<int>(sfxShow::puffAndElectric))
        poof(smokePoofSfx, at);
    if (electric) startSequence(electricLater(text != nullptr, text, at));
}

void textPopupBase::showEffectOnce(int sfx, engine::Vector3 at) {
    showEffect(sfx, nullptr, at);
}

void textPopupBase::showEffectOn(int sfx, engine::GameObject& text) {
    showEffect(sfx, &text, text.transform().position());
}

} // namespace paw
