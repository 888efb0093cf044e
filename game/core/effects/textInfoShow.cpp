/*
 * Styles a floating text and plays it in one of two ways. Both start in style, which fills the
 * text holder and the backing and returns the Look that the animation needs. showText then spawns
 * an independent copy under this object, while showTextOnce and showTextWorldPosition go through
 * showOnce, which places and animates this object itself.
 */
#include "game/core/effects/textInfoShow.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

namespace {
constexpr float kReferenceWidth = 1280;
constexpr float kReferenceHeight = 720;
} // namespace

textPopupBase::Look textInfoShow::style(std::string textSet, int animation, int loopAnimation,
                                        int txtColorFace, int txtColorOut, const std::string& extraPass,
                                        bool backingShow, int txtMaxSize) {
    if (backingMainImg) backingMainImg->setEnabled(backingShow);
    // An empty extraPass hides the extra backing and leaves the old words in extraText; a
    // non-empty one shows the backing and replaces them.
    if (backing_NOFF) backing_NOFF->setActive(!extraPass.empty());
    if (extraText && !extraPass.empty()) extraText->setText(extraPass);
    return styleText(textHolder.get(), std::move(textSet), animation, loopAnimation, txtColorFace,
                     txtColorOut, txtMaxSize);
}

void textInfoShow::showText(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                            float readTextPauseSpeedFactor, int sfxShow, int txtColorFace, int txtColorOut,
                            std::string extraPass, engine::Vector3 position, bool backingShow,
                            bool /*destroyOnEnd*/) {
    const Look look = style(std::move(textSet), animation, loopAnimation, txtColorFace, txtColorOut,
                            extraPass, backingShow, 0);
    // The styling above has already changed this object's own text, even when there is no template
    // to copy from.
    if (!textCopyFab) return;
    engine::GameObject& copy = world().instantiate(textCopyFab, &transform());
    // The copy takes the first child's styled text.
    auto* text = copy.getComponentInChildren<engine::Text>(true);
    // The copy is built from the template and knows nothing of the styling just done, so words,
    // colours and size limit are carried over by hand. Later calls can then restyle textHolder
    // without changing the copies already on show.
    if (text && textHolder) {
        text->setText(textHolder->text());
        text->setColor(textHolder->color());
        text->setOutlineColor(textHolder->outlineColor());
        text->setResizeTextMaxSize(textHolder->resizeTextMaxSize());
    }
    copy.transform().setLocalScale(engine::Vector3::one());
    // The position is local to this object, since the copy is its child.
    copy.transform().setLocalPosition(position);
    copy.setActive(true);
    if (auto* copyAnimator = copy.getComponent<engine::Animator>())
        animate(*copyAnimator, look, animationSpeed, readTextPauseSpeedFactor, false);
    // The effect hangs on the first grandchild of the copy. Both counts are checked before the
    // children are fetched, and a copy without that depth simply gets no effect.
    if (copy.childCount() > 0 && copy.child(0).childCount() > 0)
        showEffectOn(sfxShow, copy.child(0).child(0));
}

// Shared end of the two one-off paths. It needs a Look from style, so the text must be styled
// before this runs.
void textInfoShow::showOnce(Look look, float animationSpeed, float readTextPauseSpeedFactor, int sfxShow,
                            engine::Vector3 localPosition, float scale) {
    transform().setLocalScale({scale, scale, 1});
    transform().setLocalPosition(localPosition);
    // Scale and place are set before activation, so the popup does not come up at its former spot.
    gameObject().setActive(true);
    if (animator) animate(*animator, look, animationSpeed, readTextPauseSpeedFactor, true);
    showEffectOnce(sfxShow, localPosition);
}

void textInfoShow::showTextOnce(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                                float readTextPauseSpeedFactor, int sfxShow, int txtColorFace,
                                int txtColorOut, std::string extraPass, engine::Vector3 position,
                                bool backingShow, int txtMaxSize, float scale) {
    const Look look = style(std::move(textSet), animation, loopAnimation, txtColorFace, txtColorOut,
                            extraPass, backingShow, txtMaxSize);
    showOnce(look, animationSpeed, readTextPauseSpeedFactor, sfxShow, position, scale);
}

void textInfoShow::showTextWorldPosition(std::string textSet, int animation, int loopAnimation,
                                         float animationSpeed, float readTextPauseSpeedFactor, int sfxShow,
                                         int txtColorFace, int txtColorOut, std::string extraPass,
                                         engine::Vector3 position, bool backingShow, int txtMaxSize,
                                         float scale) {
    const Look look = style(std::move(textSet), animation, loopAnimation, txtColorFace, txtColorOut,
                            extraPass, backingShow, txtMaxSize);
    engine::Vector3 onCanvas;
    // Without a main camera the popup is still shown, at the default value of onCanvas.
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 v = camera->worldToViewportPoint(position);
        // The viewport point is a fraction of the screen, so (0.5, 0.25) becomes (640, 180, 0).
        // Depth is dropped because the popup lies flat on the canvas.
        onCanvas = {v.x * kReferenceWidth, v.y * kReferenceHeight, 0};
    }
    showOnce(look, animationSpeed, readTextPauseSpeedFactor, sfxShow, onCanvas, scale);
}

} // namespace paw
