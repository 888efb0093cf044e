/*
 * Builds the start gate's windows for choosing an age, accepting the terms and reading the privacy
 * policy. Each builder makes a framed box, puts a logic component on it, hands that component
 * pointers to the labels and buttons it works with, and then routes the button presses to it. The
 * age and terms windows also share the splash object, which their logic keeps by pointer, so it
 * has to outlive them. Those two come back hidden and fade when shown, while the privacy window
 * comes back active and has no fade.
 */
#include "scenes/splash/GateWindows.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/gate/AgeArrowHold.hpp"
#include "game/ads/gate/AgeLogic.hpp"
#include "game/ads/gate/AgeSetCodeLerp.hpp"
#include "game/ads/gate/TermsLogic.hpp"
#include "game/ads/gate/privacyPolicyLogic.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/flow/splashyLogicNew.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace paw::scenes {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr float kWindowFade = 0.5f;
constexpr float kOkPulse = 0.3f;
constexpr Vector2 kWindowSize{800, 500};
// 20 units narrower than the window on either side: (800 - 760) / 2.
constexpr Vector2 kLineSize{760, 50};
constexpr Vector2 kButtonSize{240, 80};
constexpr Vector2 kArrowSize{100, 100};

engine::Text& label(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                    int fontSize = 28) {
    return ui::label(world, std::move(name), parent, size, at, ui::kInkColor, fontSize);
}

// A pictured button with a caption; the caption's Text is returned through `caption`.
engine::Button& button(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                       std::string sprite, engine::Ref<engine::Text>* caption = nullptr, std::string text = {}) {
    engine::Button& b =
        ui::pictogramButton(world, std::move(name), parent, size, at, ui::kBlueColor, std::move(text),
                            std::move(sprite), 26);
    // Needs a child named "Label" even when the text is empty, as with both terms buttons, because
    // the lookup result is used unchecked. Without a caption pointer the lookup is skipped.
    if (caption) *caption = b.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
    return b;
}

GameObject& window(World& world, std::string name, Transform& parent) {
    GameObject& w = ui::withPicture(ui::box(world, std::move(name), parent, kWindowSize), "windowGate");
    // Hidden before the builders add their logic and children, so the half-built window is not
    // displayed.
    w.setActive(false);
    return w;
}

// The set button's short pulse each time an arrow is released.
void withOkPulse(GameObject& object) {
    engine::AnimatorController::Builder b;
    // The pulse jumps to 1.15 and shrinks back to 1 over kOkPulse seconds, then returns to "idle",
    // which holds the scale at 1. The trigger name "ok" is the contract with whoever starts the
    // pulse.
    b.state("idle", engine::AnimationClip("idle", 1, true).scale({{0, {1, 1, 1}}}))
        .state("ok", engine::AnimationClip("ok", kOkPulse).scale({{0, {1.15f, 1.15f, 1}}, {1, {1, 1, 1}}}))
        .transitionFromAny("ok")
        .onTrigger("ok")
        .transition("ok", "idle")
        .atEnd();
    object.addComponent<engine::Animator>(b.build());
}

void arrow(World& world, std::string name, std::string sprite, Transform& parent, Vector2 at,
           AgeSetCodeLerp& picker, AgeLogic& logic, bool stepsUp) {
    engine::Button& b = ui::iconButton(world, std::move(name), parent, kArrowSize, at, std::move(sprite));
    // The tap's own step; the hold only repeats from 0.2 s on.
    b.onClick().addListener(picker, [&picker, &logic, stepsUp] {
        logic.playClicky();
        stepsUp ? picker.onClickRight() : picker.onClickLeft();
    });
    // Gets the same direction flag as the tap, so holding an arrow and tapping it move the age the
    // same way.
    auto& hold = b.gameObject().addComponent<AgeArrowHold>();
    hold.picker = &picker;
    hold.stepsUp = stepsUp;
}
} // namespace

GameObject& ageSelectWindow(World& world, Transform& parent, splashyLogicNew& splash) {
    GameObject& w = window(world, "ageSelectWindow", parent);
    auto& logic = w.addComponent<AgeLogic>();
    logic.windowAnimy = &ui::withFade(w, kWindowFade, true);
    logic.clipyPlay = &platform::AudioSourceComponent::addTo(w, sfx::click);
    logic.splashyLogicNew = &splash;
    logic.ageSelectText = &label(world, "ageSelectText", w.transform(), kLineSize, {0, 180}, 36);

    GameObject& pickerObject = ui::box(world, "AgePicker", w.transform(), {500, 120}, {0, 40});
    auto& picker = pickerObject.addComponent<AgeSetCodeLerp>();
    picker.splashyLogicS = &splash;
    picker.A0 = &label(world, "A0", pickerObject.transform(), {200, 120}, {0, 0}, 64);
    // Shows the starting age in the label from the moment the window is built.
    picker.A0->setText(std::to_string(AgeSetCodeLerp::startAge));
    // The arrows sit at 190 either side and are 100 wide, so they cover 140 to 240: clear of the
    // number, which ends at 100, and inside the picker's half width of 250.
    arrow(world, "ArrowLeft", "roomLeft", pickerObject.transform(), {-190, 0}, picker, logic, false);
    arrow(world, "ArrowRight", "roomRight", pickerObject.transform(), {190, 0}, picker, logic, true);
    logic.ageSetScrypt = &picker;

    engine::Button& set = button(world, "ButtonSet", w.transform(), kButtonSize, {0, -150}, "btnOk", nullptr, "OK");
    withOkPulse(set.gameObject());
    logic.acceptPlay = &platform::AudioSourceComponent::addTo(set.gameObject(), sfx::positiveA);
    // The same object that carries the pulse animator, so the picker can reach the animator
    // through it.
    picker.buttonSetClicky = &set.gameObject();
    set.onClick().addListener(logic, [&logic] { logic.onClickButtonSet(); });
    return w;
}

// The labels and both button captions are built without text; the logic holds a pointer to each so
// that it can fill them. Accepting goes through this window's logic, whereas the terms button
// calls the splash object directly.
GameObject& termsWindow(World& world, Transform& parent, splashyLogicNew& splash) {
    GameObject& w = window(world, "TermsAndConditionsWindow", parent);
    auto& logic = w.addComponent<TermsLogic>();
    ui::withFade(w, kWindowFade, false);
    logic.splashyLogicNewS = &splash;
    logic.titleWindow = &label(world, "titleWindow", w.transform(), kLineSize, {0, 200}, 40);
    logic.termsText = &label(world, "termsText", w.transform(), {760, 200}, {0, 60});
    logic.textObjectSet = &label(world, "textObjectSet", w.transform(), {760, 80}, {0, -80}, 20);
    engine::Button& accept =
        button(world, "AcceptButton", w.transform(), kButtonSize, {160, -190}, "btnOk", &logic.acceptButtonText);
    accept.onClick().addListener(logic, [&logic] { logic.onAcceptButtonCLick(); });
    engine::Button& terms =
        button(world, "TermsButton", w.transform(), kButtonSize, {-160, -190}, "btnTerms", &logic.termsButtonText);
    terms.onClick().addListener(splash, [&splash] { splash.onOpenTermsAndConditions(); });
    return w;
}

// The parent comes as a pointer but is dereferenced at once, so it must not be null.
GameObject& privacyWindowFab(World& world, Transform* parent) {
    GameObject& w =
        ui::withPicture(ui::box(world, "showTermsAndConditions", *parent, kWindowSize), "windowGate");
    auto& logic = w.addComponent<privacyPolicyLogic>();
    logic.windowPolicy = &w;
    logic.titlePrivacy = &label(world, "titlePrivacy", w.transform(), kLineSize, {0, 210}, 32);
    GameObject& intro = ui::box(world, "PrivacyContent", w.transform(), {760, 40}, {0, 165});
    // The link button is a child of this box, so switching the box off also takes the link away.
    logic.PrivacyContent = &intro;
    engine::Button& online =
        button(world, "FullPrivacyPolicy", intro.transform(), {500, 40}, {0, 0}, "btnLink", &logic.fullPrivacyPolicy);
    online.onClick().addListener(logic, [&logic] { logic.openOnlinePolicy(); });
    // Fills the space between link and buttons: 300 high around -10, it runs from 140 down to
    // -160, just under the link box's lower edge at 145 and exactly to the buttons' top edge.
    logic.testTexter = &label(world, "testTexter", w.transform(), {760, 300}, {0, -10}, 18);
    engine::Button& next = ui::iconButton(world, "nextPageButton", w.transform(), kButtonSize, {160, -200}, "btnNext");
    next.onClick().addListener(logic, [&logic] { logic.onclickNextPage(); });
    engine::Button& close = ui::iconButton(world, "Close", w.transform(), kButtonSize, {-160, -200}, "btnXWide");
    // Closing only deactivates the window; the object and its logic stay in the world.
    close.onClick().addListener(w, [&w] { w.setActive(false); });
    return w;
}

} // namespace paw::scenes
