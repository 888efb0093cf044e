/*
 * Builds the object trees that the effects service and its popups spawn: each function creates a
 * root under the given parent, adds the components and returns the root. Where an animator is
 * present, it also ends the object's use: a trigger plays a state to its end, and entering the
 * short "gone" state then destroys the object or hides it. The burst effects have no animator and
 * are removed by a timer. Controllers are function-local statics, built on first use and shared by
 * all instances, so their hooks keep no per-object data and find their target through the animator
 * passed in.
 */
#include "scenes/first/EffectsPrefabs.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/progressXpFab.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpObject.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/effects/textInfoWorldShow.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace paw::scenes::prefabs {

using engine::AnimatorController;
using engine::GameObject;
using engine::Transform;
using engine::World;

namespace {
// Seconds until a burst effect is removed. It has to outlast the emission and the particles, at
// most 0.5 + 0.8 = 1.3 s, or the last ones would vanish in mid-flight. The sound source sits on
// the same object and goes with it.
constexpr float kEffectLifetime = 2;
// Side before scaling: a coin about 40 units wide in flight means a scale of roughly 0.2.
constexpr float kCoinSide = 200;
// The popup text's backing picture, drawn at this size.
constexpr engine::Vector2 kTextBackingSize{400, 160};

// A state hook that removes the object `levels` above the animator's own.
AnimatorController::StateHook destroyUp(int levels) {
    // The count is captured by value because the hook lives on in a shared controller long after
    // this call has returned.
    return [levels](engine::Animator& animator, const std::string&) {
        GameObject* target = &animator.gameObject();
        // Climbs one parent per level and stops early at an object without a parent. With 0 the
        // animator's own object is removed; with 1, as in xpSmallFab, the climb goes from "Anim"
        // to the root above it.
        for (int i = 0; i < levels && target->parent(); ++i)
            target = target->parent();
        animator.world().destroy(*target);
    };
}

// Sits until "out", plays it, then removes its object.
std::shared_ptr<const AnimatorController> outController() {
    // In the chain, onEnter belongs to the state named just before it, and onTrigger and atEnd to
    // the transition just before them, so the order of the calls matters. "gone" is a state of its
    // own so that the removal comes only after the 0.3 s of "out" have played.
    static const auto controller = AnimatorController::Builder()
                                       .state("idle", 1, true)
                                       .state("out", 0.3f)
                                       .state("gone", 0.01f)
                                       .onEnter(destroyUp(0))
                                       .transitionFromAny("out")
                                       .onTrigger("out")
                                       .transition("out", "gone")
                                       .atEnd()
                                       .build();
    return controller;
}

// Entrances on the triggers "1".."4", loops "10".."13"; removed after a pass of the loop when "destroy".
std::shared_ptr<const AnimatorController> textPopupController() {
    static const auto controller = [] {
        AnimatorController::Builder b;
        b.state("idle", 1, true).state("in", 0.4f).state("loop", 1.5f, true).state("gone", 0.01f);
        b.onEnter(destroyUp(0));
        // The four loop flags are only declared: no transition reads them, so each choice of loop
        // runs the same "loop" state.
        for (const char* loop : {"10", "11", "12", "13"})
            b.boolParameter(loop);
        b.floatParameter(std::string(textPopupBase::loopSpeedParameter), 1);
        b.boolParameter(std::string(textPopupBase::destroyParameter));
        // The entrances share one "in" state and start from any state, so a trigger sent while the
        // popup loops plays the entrance again.
        for (const char* entrance : {"1", "2", "3", "4"})
            b.transitionFromAny("in").onTrigger(entrance);
        b.transition("in", "loop").atEnd();
        // Both conditions must hold. A flag set in the middle of a pass waits for the pass to end,
        // and without the flag the loop goes on. With the flag set from the start, a popup lasts
        // about 0.4 + 1.5 = 1.9 s at normal speed.
        b.transition("loop", "gone").when(std::string(textPopupBase::destroyParameter), true).atEnd();
        return b.build();
    }();
    return controller;
}

// Makes a one-shot effect that needs no further call: its removal is already scheduled when it is
// returned. A caller may still place it, but must not keep the reference beyond kEffectLifetime.
GameObject& effect(World& world, Transform* parent, std::string name, std::string_view clip, int burst) {
    GameObject& root = world.createObject(std::move(name), parent);
    engine::ParticleSystem::Settings settings;
    settings.looping = false;
    settings.duration = 0.5f;
    settings.startLifetime = 0.8f;
    // With no steady rate and no looping, the particles come from the single burst alone.
    settings.rateOverTime = 0;
    settings.burstCount = burst;
    root.addComponent<engine::ParticleSystem>(settings);
    platform::AudioSourceComponent::addTo(root, clip).playOnAwake = true;
    world.destroy(root, kEffectLifetime);
    return root;
}
} // namespace

// Has neither an animator nor a timer, so its removal is left to the component or to whoever
// spawned it.
GameObject& lerpObjectFab(World& world, Transform* parent) {
    GameObject& root = world.createObject("lerpObject", parent);
    root.addComponent<lerpObject>();
    return root;
}

// The panel brings its own canvas, so it can be spawned under a parent that has none. The widgets
// are handed to progressXpFab through its fields; the texts and the picture are left for later
// code to fill.
GameObject& xpLargeFab(World& world, Transform* parent) {
    constexpr engine::Color kPanelColor{0.16f, 0.18f, 0.24f, 0.9f};
    constexpr engine::Color kInk{0.95f, 0.95f, 0.95f, 1};
    GameObject& root = world.createUIObject("XpFab_Large", parent);
    root.addComponent<engine::Canvas>();
    auto& panel = root.addComponent<progressXpFab>();
    GameObject& back = ui::withPanel(ui::box(world, "panel", root.transform(), {420, 170}), kPanelColor);
    Transform& in = back.transform();
    // Two columns, with offsets taken from the middle: the picture spans -195 to -105 and the
    // texts beside it, 280 wide around 50, span -90 to 190. That leaves a gap of 15, so a wider
    // text box would run into the picture.
    panel.petImg = ui::withPanel(ui::box(world, "petImg", in, {90, 90}, {-150, 25}), engine::Color::white())
                       .getComponent<engine::Image>();
    panel.levelIntText = &ui::label(world, "levelIntText", in, {90, 44}, {-150, -50}, ui::kGoldColor, 34);
    // The pet's name and its level's phrase may take two lines.
    panel.levelText = &ui::shrinkToFit(ui::label(world, "levelText", in, {280, 50}, {50, 45}, kInk, 22), 14);
    panel.levelProgress = &ui::levelBar(world, "levelProgress", in, {280, 30}, {50, -5});
    panel.amountXp = &ui::label(world, "amountXp", in, {280, 44}, {50, -55}, ui::kGoldColor, 34);
    return root;
}

// The animator sits on a child, which leaves the root free to be placed by the spawner while
// "Anim" plays. The trigger decides how long the popup stays, 0.8 s for "short" or 1.6 s for
// "long"; until one is sent it idles and is not removed.
GameObject& xpSmallFab(World& world, Transform* parent) {
    static const auto controller = AnimatorController::Builder()
                                       .state("idle", 1, true)
                                       .state("short", 0.8f)
                                       .state("long", 1.6f)
                                       .state("gone", 0.01f)
                                       .onEnter(destroyUp(1))
                                       .transitionFromAny("short")
                                       .onTrigger("short")
                                       .transitionFromAny("long")
                                       .onTrigger("long")
                                       .transition("short", "gone")
                                       .atEnd()
                                       .transition("long", "gone")
                                       .atEnd()
                                       .build();
    GameObject& root = world.createObject("XpFab_Small", parent);
    GameObject& animated = world.createObject("Anim", &root.transform());
    animated.addComponent<engine::Animator>(controller);
    world.createObject("Icon", &animated.transform()).addComponent<engine::SpriteRenderer>().setSprite("xp");
    world.createUIObject("Text", &animated.transform()).addComponent<engine::Text>();
    return root;
}

// A UI coin: it flies on the effects overlay, at the service's coin scale about 40 units wide.
GameObject& coinFab(World& world, Transform* parent) {
    GameObject& root = world.createUIObject("coin", parent);
    root.rectTransform()->setSizeDelta({kCoinSide, kCoinSide});
    auto& image = root.addComponent<engine::Image>();
    image.setSprite("coin");
    // A flying coin never takes a press meant for what lies under it.
    image.setRaycastTarget(false);
    // The coin idles for as long as it flies. Whoever moves it must send "out" on arrival, since
    // nothing else here removes it.
    root.addComponent<engine::Animator>(outController());
    return root;
}

// Unlike the burst effects, this one keeps the particle system's default settings and has no
// timer: it stays until "out" is sent.
GameObject& attentionFab(World& world, Transform* parent) {
    GameObject& root = world.createObject("attentionSfx", parent);
    root.addComponent<engine::ParticleSystem>();
    root.addComponent<engine::Animator>(outController());
    return root;
}

// The animator is on the root, above the holder, so the end of its loop removes this one text with
// its backing and leaves its siblings alone.
GameObject& textCopyFab(World& world, Transform* parent) {
    GameObject& root = world.createUIObject("TextTemplate", parent);
    root.addComponent<engine::Animator>(textPopupController());
    // At its backing's size: the text fits itself into the holder, which a bare object keeps too
    // small to read.
    GameObject& holder = ui::box(world, "Holder", root.transform(), kTextBackingSize, {});
    holder.addComponent<engine::Image>().setSprite("textBacking");
    auto& text = ui::fill(world, "Text", holder.transform()).addComponent<engine::Text>();
    text.setResizeTextForBestFit(true);
    return root;
}

// Builds a popup with its first text already in place. This root and the copy inside it each have
// an animator with the same controller: "gone" on the root takes the whole popup away, "gone" on a
// copy takes only that copy.
GameObject& textShowFab(World& world, Transform* parent) {
    GameObject& root = world.createUIObject("TextShowFabOnce", parent);
    auto& popup = root.addComponent<textInfoShow>();
    popup.animator = &root.addComponent<engine::Animator>(textPopupController());
    GameObject& first = textCopyFab(world, &root.transform());
    // Reaches into textCopyFab's tree by position: child(0) is "Holder" and its child(0) is
    // "Text". Adding a child before either of them there would make these lookups find the wrong
    // object.
    popup.backingMainImg = first.child(0).getComponent<engine::Image>();
    popup.textHolder = first.child(0).child(0).getComponent<engine::Text>();
    GameObject& backing = world.createUIObject("Backing_NOFF", &root.transform());
    backing.addComponent<engine::Image>().setSprite("extraBacking");
    popup.backing_NOFF = &backing;
    popup.extraText = &world.createUIObject("ExtraText", &backing.transform()).addComponent<engine::Text>();
    // Functions are handed over, not objects, so no further copy or effect exists until the popup
    // calls one of them.
    popup.textCopyFab = prefabs::textCopyFab;
    popup.electricSfx = electricFab;
    popup.magicPoofSfx = magicPoofFab;
    popup.smokePoofSfx = smokePuffFab;
    return root;
}

// The world-space counterpart of textShowFab, with a single text and no backing or copies. It
// shares the controller, so the same triggers and destroy flag drive it.
GameObject& textShowWorldFab(World& world, Transform* parent) {
    GameObject& root = world.createObject("TextShowWorldFabOnce", parent);
    auto& popup = root.addComponent<textInfoWorldShow>();
    popup.animator = &root.addComponent<engine::Animator>(textPopupController());
    popup.textHolder = &world.createUIObject("Text", &root.transform()).addComponent<engine::Text>();
    popup.electricSfx = electricFab;
    popup.magicPoofSfx = magicPoofFab;
    popup.smokePoofSfx = smokePuffFab;
    return root;
}

namespace {
// The stroking hand, squeezed and stretched as it rubs.
engine::AnimationClip petStroke() {
    // The first and last keys are equal, so the loop repeats without a jump. The middle key widens
    // the hand by 12% and flattens it by 10%, which keeps its area nearly the same (1.12 × 0.9 =
    // 1.008).
    return engine::AnimationClip("pet", 0.8f, true)
        .scale({{0, engine::Vector3::one()}, {0.5f, {1.12f, 0.9f, 1}}, {1, engine::Vector3::one()}});
}
} // namespace

// "click" plays once and returns to idle, while "pet" loops until another trigger interrupts it.
// "throw" is accepted as a trigger but starts no transition.
GameObject& handHelperFab(World& world, Transform* parent) {
    // "out" (or "GoOut") plays the exit, at whose end the whole hand is hidden.
    static const auto controller = AnimatorController::Builder()
                                       .state("idle", 1, true)
                                       .state("click", 0.4f)
                                       .state("pet", petStroke())
                                       .state("out", 0.3f)
                                       .state("gone", 0.01f)
                                       .onEnter([](engine::Animator& animator, const std::string&) {
                                           // Goes from "Animated" past "Holder" to the root, so
                                           // the animator must stay exactly two levels below the
                                           // root. Hiding the hand instead of destroying it lets
                                           // the same one be shown again.
                                           animator.gameObject().parent()->parent()->setActive(false);
                                       })
                                       .trigger("throw")
                                       .transitionFromAny("click")
                                       .onTrigger("click")
                                       .transition("click", "idle")
                                       .atEnd()
                                       .transitionFromAny("pet")
                                       .onTrigger("pet")
                                       .transitionFromAny("out")
                                       .onTrigger("out")
                                       .transitionFromAny("out")
                                       .onTrigger("GoOut")
                                       .transition("out", "gone")
                                       .atEnd()
                                       .build();
    GameObject& root = world.createUIObject("handHelper", parent);
    GameObject& holder = world.createUIObject("Holder", &root.transform());
    GameObject& animated = world.createUIObject("Animated", &holder.transform());
    animated.addComponent<engine::Animator>(controller);
    // A hint: a press where it points goes to what it points at.
    auto& hand = world.createUIObject("UiHand", &animated.transform()).addComponent<engine::Image>();
    hand.setSprite("hand");
    hand.setRaycastTarget(false);
    // The canvas hand and the world hand share one animated parent, so both follow the same clips;
    // choosing which one is visible is left to the user of the template.
    world.createObject("WorldHand", &animated.transform())
        .addComponent<engine::SpriteRenderer>()
        .setSprite("hand");
    return root;
}

// The four effects from here on differ only in name, sound and burst size, from 10 to 40
// particles.
GameObject& magicPoofFab(World& world, Transform* parent) {
    return effect(world, parent, "magicPoof", sfx::magicPoofSfx, 20);
}
GameObject& smokePuffFab(World& world, Transform* parent) {
    return effect(world, parent, "SmokePuff", sfx::cloudPop, 15);
}
GameObject& electricFab(World& world, Transform* parent) {
    return effect(world, parent, "electricSfx", sfx::thunder, 10);
}
GameObject& confettiFab(World& world, Transform* parent) {
    return effect(world, parent, "confettiSfx", sfx::ftimebravo, 40);
}

} // namespace paw::scenes::prefabs
