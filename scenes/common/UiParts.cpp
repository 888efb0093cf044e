/*
 * Builds the screens' objects in layers: `fill` and `box` place a bare object, the with-functions
 * add an image, a text or an animation to it, and `pressable`, `button` and the bars chain them.
 * The order of a chain matters, because the functions look at what is already there. A text takes
 * its ink from the plain panel under it, so it has to come before a picture replaces that panel's
 * colour. A picture resets the tint to white, so a tint has to come after it.
 */
#include "scenes/common/UiParts.hpp"

#include "scenes/common/Palette.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/math/Contrast.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/layout/tablet/scaleCanvasToTablets.hpp"

namespace paw::scenes::ui {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::Slider;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {
// Every screen is laid out for a 16:9 landscape screen of this size.
constexpr Vector2 kReferenceResolution{1280, 720};
// Wider screens keep the layout's height and gain room at the sides...
constexpr float kFollowHeight = 1;
// ...and a tablet keeps its width and gains room above and below, so nothing leaves the screen.
constexpr float kTabletFollowsWidth = 0;
} // namespace

GameObject& canvas(engine::World& world, std::string name, int sortingOrder, engine::Transform* parent) {
    GameObject& root = world.createUIObject(std::move(name), parent);
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.setSortingOrder(sortingOrder);
    // A canvas under another one stops here, as the root's scaling already covers it.
    if (!canvas.isRootCanvas()) return root;
    auto& scaler = root.addComponent<engine::CanvasScaler>();
    scaler.setReferenceResolution(kReferenceResolution);
    // On a 2400 by 1080 screen the scale is 1080 / 720 = 1.5, so the canvas is 1600 by 720 units
    // and gains 160 at either side.
    scaler.setMatchWidthOrHeight(kFollowHeight);
    // On a 2048 by 1536 tablet, following the width gives 2048 / 1280 = 1.6, so the canvas is 1280
    // by 960 units and gains 120 above and below.
    root.addComponent<scaleCanvasToTablets>().scaleTo = kTabletFollowsWidth;
    return root;
}

GameObject& fill(engine::World& world, std::string name, engine::Transform& parent) {
    GameObject& o = world.createUIObject(std::move(name), &parent);
    o.rectTransform()->setAnchors({0, 0}, {1, 1});
    // The anchors sit on the parent's corners, so a size delta of zero means exactly the parent's
    // size, also after the parent is resized.
    o.rectTransform()->setSizeDelta({0, 0});
    return o;
}

GameObject& box(engine::World& world, std::string name, engine::Transform& parent, engine::Vector2 size,
                engine::Vector2 at) {
    GameObject& o = world.createUIObject(std::move(name), &parent);
    o.rectTransform()->setSizeDelta(size);
    o.rectTransform()->setAnchoredPosition(at);
    return o;
}

GameObject& withPanel(GameObject& object, engine::Color color) {
    auto& image = object.addComponent<engine::Image>();
    image.setColor(color);
    // pressable() turns this back on for images that have to take the pointer.
    image.setRaycastTarget(false);
    return object;
}

GameObject& withPicture(GameObject& object, std::string sprite) {
    auto* image = object.getComponent<engine::Image>();
    // An image that is already there keeps its raycast setting, so a picture on a pressable still
    // takes the pointer and one on a panel still lets it through.
    if (!image) image = &object.addComponent<engine::Image>();
    image->setSprite(std::move(sprite));
    image->setColor(engine::Color::white());
    return object;
}

engine::Color inkOn(engine::Color backing) {
    // A mid tone reads with neither the ink nor white at this ratio, but always with black.
    constexpr float kReadable = 4.5f;
    // A tie goes to the ink. Should white reach 3.9 and the ink 3.8, white is the better one but
    // still under 4.5, so the result is black.
    const engine::Color best = engine::contrast(kInkColor, backing) >= engine::contrast(kWhiteColor, backing)
                                   ? kInkColor
                                   : kWhiteColor;
    return engine::contrast(best, backing) >= kReadable ? best : engine::Color::black();
}

namespace {
// A panel this opaque shows its own colour far more than what lies under it.
constexpr float kMostlyOpaque = 0.85f;

// The plain coloured panel a text is laid on, if it is one: a picture's colours are its own.
const engine::Image* panelUnder(const GameObject& object) {
    const auto* image = object.getComponent<engine::Image>();
    // The parent is asked only when the object has no image of its own. An own image with a sprite
    // therefore gives null, even on a plain coloured parent.
    if (!image && object.transform().parent())
        image = object.transform().parent()->gameObject().getComponent<engine::Image>();
    return image && image->sprite().empty() && image->color().a >= kMostlyOpaque ? image : nullptr;
}
} // namespace


GameObject& withPictogramBeside(GameObject& button, std::string sprite) {
    withPicture(button, std::move(sprite));
    // The table's left pictograms are as wide as the button is high, less the rim.
    const float pictogram = button.rectTransform()->sizeDelta().y * 0.85f;
    if (auto* own = button.getComponent<engine::Text>()) {
        // A caption on the button itself keeps its rectangle: it is set against the right side.
        own->setAlignment(engine::TextAnchor::MiddleRight);
        return button;
    }
    for (Transform* child : button.transform().children()) {
        if (!child->gameObject().getComponent<engine::Text>()) continue;
        engine::RectTransform& caption = *child->gameObject().rectTransform();
        // Anchors come first, since the offsets are measured from them. On a button 380 by 64 the
        // pictogram takes 64 * 0.85 = 54.4, which leaves the caption 325.6.
        caption.setAnchors({0, 0}, {1, 1});
        caption.setOffsetMin({pictogram, 0});
        caption.setOffsetMax({0, 0});
        // Narrower than the button, a long caption comes down in size rather than spill out.
        auto& text = *child->gameObject().getComponent<engine::Text>();
        text.setResizeTextMaxSize(text.fontSize());
        text.setResizeTextForBestFit(true);
    }
    return button;
}

GameObject& withText(GameObject& object, std::string text, int fontSize) {
    auto& label = object.addComponent<engine::Text>();
    if (const engine::Image* panel = panelUnder(object)) label.setColor(inkOn(panel->color()));
    label.setText(std::move(text));
    label.setFontSize(fontSize);
    label.setAlignment(engine::TextAnchor::MiddleCenter);
    label.setRaycastTarget(false);
    return object;
}

engine::Text& outlined(engine::Text& text) {
    text.setOutlineColor(inkOn(text.color()));
    return text;
}

// Call it after the font size is set: the size at this moment becomes the upper limit.
engine::Text& shrinkToFit(engine::Text& text, int minSize) {
    text.setResizeTextForBestFit(true);
    text.setResizeTextMaxSize(text.fontSize());
    text.setResizeTextMinSize(minSize);
    return text;
}

// The popup's scale is multiplied by the holder's, so the holder cancels it beforehand. With
// `scaleAsked` 0.02 and `size` 0.8 the holder gets 40, and 40 * 0.02 shows the popup at 0.8.
// `scaleAsked` must not be zero.
GameObject& popupHolder(engine::World& world, std::string name, engine::Transform& canvas, engine::Vector2 at,
                        float scaleAsked, float size) {
    GameObject& holder = world.createUIObject(std::move(name), &canvas);
    holder.transform().setLocalPosition({at.x, at.y, 0});
    holder.transform().setLocalScale({size / scaleAsked, size / scaleAsked, 1});
    return holder;
}

engine::Animator& withFade(GameObject& object, float seconds, bool deactivateAfterOut, FadeNames names) {
    AnimatorController::Builder b;
    b.state("idle", AnimationClip("idle", 1, true).alpha({{0, 1}}))
        .state(names.in, AnimationClip(names.in, seconds).alpha({{0, 0}, {1, 1}}))
        .state(names.out, AnimationClip(names.out, seconds).alpha({{0, 1}, {1, 0}}));
    if (deactivateAfterOut) b.deactivateAtEnd();
    // The in state goes on to idle when it ends, but only a trigger leads out of the out state, so
    // the object does not come back by itself. Triggers work from any state, so an out can cut a
    // running in short.
    b.transitionFromAny(names.in)
        .onTrigger(names.in)
        .transition(names.in, "idle")
        .atEnd()
        .transitionFromAny(names.out)
        .onTrigger(names.out);
    // The pulse lasts twice the fade: 0.3 gives 0.6, with the largest size halfway. Without a name
    // neither its state nor its trigger is made.
    if (names.pulse) {
        const engine::Vector3 swollen{1.04f, 1.04f, 1};
        b.state(names.pulse,
                AnimationClip(names.pulse, 2 * seconds)
                    .scale({{0, engine::Vector3::one()}, {0.5f, swollen}, {1, engine::Vector3::one()}}))
            .transition(names.pulse, "idle")
            .atEnd()
            .transitionFromAny(names.pulse)
            .onTrigger(names.pulse);
    }
    return object.addComponent<engine::Animator>(b.build());
}

GameObject& mainCamera(engine::World& world) {
    GameObject& camera = world.createObject("Main Camera");
    camera.setTag(std::string(engine::Camera::mainCameraTag));
    camera.addComponent<engine::Camera>();
    return camera;
}

engine::Text& label(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                    engine::Color color, int fontSize) {
    auto& text =
        *withText(box(world, std::move(name), parent, size, at), "", fontSize).getComponent<engine::Text>();
    // withText may have picked an ink for the panel beneath, so the asked colour is set after it.
    text.setColor(color);
    return text;
}

GameObject& pressable(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                      engine::Color color) {
    GameObject& o = withPanel(box(world, std::move(name), parent, size, at), color);
    o.getComponent<engine::Image>()->setRaycastTarget(true);
    return o;
}

GameObject& framed(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                   std::string frame) {
    return withPicture(pressable(world, std::move(name), parent, size, at, engine::Color::white()),
                       std::move(frame));
}

engine::Button& button(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                       engine::Color color, std::string caption, int fontSize) {
    GameObject& object = pressable(world, std::move(name), parent, size, at, color);
    withText(fill(world, "Label", object.transform()), std::move(caption), fontSize);
    return object.addComponent<engine::Button>();
}

engine::Button& pictogramButton(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                                engine::Color color, std::string caption, std::string sprite, int fontSize) {
    // The button is built first so that the caption's ink is chosen against `color`. The picture
    // then replaces that colour, so a dark `color` shows only in the caption being white.
    engine::Button& shown = button(world, std::move(name), parent, size, at, color, std::move(caption), fontSize);
    withPictogramBeside(shown.gameObject(), std::move(sprite));
    return shown;
}

engine::Button& iconButton(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                           std::string sprite) {
    GameObject& object = withPicture(pressable(world, std::move(name), parent, size, at, engine::Color::white()),
                                     std::move(sprite));
    return object.addComponent<engine::Button>();
}

// The track is made first so that the fill is drawn over it, and the tint is set after
// withPicture, which would reset it. The fill starts at 0, so the bar is empty until its amount is
// raised.
engine::Image& barPictures(World& world, Transform& bar, engine::Color color) {
    withPicture(withPanel(fill(world, "Background", bar), engine::Color::white()), "barTrack");
    auto& shown = *withPicture(withPanel(fill(world, "Fill", bar), engine::Color::white()), "barFill")
                       .getComponent<engine::Image>();
    shown.setColor(color);
    shown.setFillAmount(0);
    return shown;
}

Slider& levelBar(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at) {
    // Built on the first call and then shared by the Animator of every bar, since nothing in it
    // differs from one bar to the next.
    static const auto swell = [] {
        AnimatorController::Builder b;
        b.state("idle", AnimationClip("idle", 1, true))
            .state("bounce", AnimationClip("bounce", 0.35f)
                                 .scale({{0, engine::Vector3::one()},
                                         {0.5f, {1.1f, 1.3f, 1}},
                                         {1, engine::Vector3::one()}}))
            .transitionFromAny("bounce")
            .onTrigger("bounce")
            .transition("bounce", "idle")
            .atEnd();
        return b.build();
    }();
    GameObject& object = box(world, std::move(name), parent, size, at);
    auto& slider = object.addComponent<engine::Slider>();
    slider.setMinValue(0);
    slider.setInteractable(false);
    auto& shown = barPictures(world, object.transform(), {0.45f, 0.8f, 0.35f, 1});
    // The picture follows the slider only through this event. With a maximum of 40, a value of 10
    // fills 0.25 of the bar.
    slider.onValueChanged().addListener(
        slider, [&shown, &slider](float) { shown.setFillAmount(slider.normalizedValue()); });
    object.addComponent<engine::Animator>(swell);
    return slider;
}

} // namespace paw::scenes::ui
