#include "scenes/first/EffectsPrefabs.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/tutorial/skipTutorial.hpp"
#include "game/guide/zaru/starsController.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <memory>
#include <utility>
#include <string>

// Zaru's template and the tutorial's stars row.
namespace paw::scenes::prefabs {

using engine::AnimatorController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {
constexpr int zaruOrder = 40;
constexpr Vector2 owlSize{160, 160};
// The bubble's holder takes the paddings; the text, on its own panel, is its one child.
constexpr Vector2 bubbleSize{560, 1000};
constexpr Vector2 textSize{zaruTalksMain::bubbleWidest, 200};
constexpr Vector2 bubbleAt{380, 240};
constexpr engine::Color skipColor{0.7f, 0.2f, 0.18f, 1};
constexpr engine::Color yesColor{0.45f, 0.75f, 0.4f, 1};
constexpr float slotSize = 1.4f;

// An animator that only takes the given triggers, for looks that have no clips yet.
std::shared_ptr<const AnimatorController> triggersOnly(std::initializer_list<const char*> triggers) {
    AnimatorController::Builder builder;
    builder.state("idle", 1, true);
    for (const char* trigger : triggers)
        builder.trigger(trigger);
    return builder.build();
}

// "in" and "out" play; the end of "out" hides the row, the end of "destroy" removes it.
std::shared_ptr<const AnimatorController> starsRowController() {
    static const auto controller = AnimatorController::Builder()
                                       .state("idle", 1, true)
                                       .state("in", 0.3f)
                                       .state("out", 0.3f)
                                       .deactivateAtEnd()
                                       .state("destroy", 0.3f)
                                       .onExit([](engine::Animator& animator, const std::string&) {
                                           animator.world().destroy(animator.gameObject());
                                       })
                                       .transitionFromAny("in")
                                       .onTrigger("in")
                                       .transition("in", "idle")
                                       .atEnd()
                                       .transitionFromAny("out")
                                       .onTrigger("out")
                                       .transitionFromAny("destroy")
                                       .onTrigger("destroy")
                                       .transition("destroy", "idle")
                                       .atEnd()
                                       .build();
    return controller;
}

// Zaru's looks: each state of the owl shows its own picture. "fly" brings him in, "happy" has him
// talk, "poke" point, and the exit triggers show him leaving; the short ones settle back to idle.
std::shared_ptr<const AnimatorController> owlController() {
    const auto look = [](const char* sprite) {
        return [sprite](engine::Animator& animator, const std::string&) {
            if (auto* image = animator.gameObject().getComponent<engine::Image>()) image->setSprite(sprite);
        };
    };
    static const auto controller = [&] {
        AnimatorController::Builder builder;
        builder.state("idle", 1, true).onEnter(look("zaru"));
        builder.state("flying", 1).onEnter(look("zaruFly"));
        builder.state("talking", 1.5f).onEnter(look("zaruTalk"));
        builder.state("pointing", 1.5f).onEnter(look("zaruPoint"));
        builder.state("leaving", 1, true).onEnter(look("zaruLeave"));
        const std::pair<const char*, const char*> triggers[] = {{"fly", "flying"},   {"happy", "talking"},
                                                                {"poke", "pointing"}, {"outNOW", "leaving"},
                                                                {"outMid", "leaving"}, {"out", "leaving"}};
        for (const auto& [trigger, state] : triggers)
            builder.transitionFromAny(state).onTrigger(trigger);
        for (const char* state : {"flying", "talking", "pointing"})
            builder.transition(state, "idle").atEnd();
        builder.trigger("happyEnd").trigger("sad");
        return builder.build();
    }();
    return controller;
}

// Asks the running tutorial for the confirmation window.
void askToSkip() {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->zaruScriptGet().startTutorialGet().onSkipBtnShowWindow();
}

GameObject& skipButtonFab(World& world, Transform* parent) {
    GameObject& button = ui::withText(
        ui::pressable(world, "skipTutorialBtn", *parent, {200, 70}, {}, skipColor), homeCaption("Skip"), 26);
    ui::withPictogramBeside(button, "btnSkip");
    button.addComponent<engine::Button>().onClick().addListener(button, [] { askToSkip(); });
    return button;
}

GameObject& confirmSkipFab(World& world, Transform* parent) {
    GameObject& window = ui::withPicture(ui::box(world, "ConfirmSkip", *parent, {600, 320}), "windowSkip");
    auto& skip = window.addComponent<skipTutorial>();
    ui::withText(ui::box(world, "Question", window.transform(), {560, 80}, {0, 90}),
                 homeCaption("Skip the tutorial?"));
    GameObject& yes = ui::pressable(world, "SkipBtn", window.transform(), {200, 80}, {-130, -70}, yesColor);
    skip.SkipTxt = ui::withText(yes, "").getComponent<engine::Text>();
    yes.addComponent<engine::Button>().onClick().addListener(skip, [&skip] { skip.onSkipBtn(); });
    GameObject& no = ui::pressable(world, "CancelBtn", window.transform(), {200, 80}, {130, -70}, skipColor);
    skip.CancelTxt = ui::withText(no, "").getComponent<engine::Text>();
    no.addComponent<engine::Button>().onClick().addListener(skip, [&skip] { skip.onCancelBtn(); });
    return window;
}

GameObject& tutorialFab(World& world, Transform* parent) {
    GameObject& machine = world.createObject("tutorialFab", parent);
    machine.addComponent<StartTutorial>();
    return machine;
}
} // namespace

GameObject& starsFab(World& world, Transform* parent) {
    // Drawn on Zaru's canvas under the bubble, over every screen; sized in world units, which the row's
    // scale turns into the canvas's.
    GameObject& root = world.createUIObject("starsGlobal", parent);
    auto& row = root.addComponent<starsController>();
    row.animy = &root.addComponent<engine::Animator>(starsRowController());
    row.coinFab = prefabs::coinFab;
    auto image = [&world](std::string name, Transform& under, std::string_view sprite) -> GameObject& {
        GameObject& object = world.createUIObject(std::move(name), &under);
        object.rectTransform()->setSizeDelta({1, 1});
        auto& picture = object.addComponent<engine::Image>();
        picture.setSprite(std::string(sprite));
        // The row never takes a press meant for the home under it.
        picture.setRaycastTarget(false);
        return object;
    };
    for (int i = 0; i < starsController::slots; ++i) {
        GameObject& slot = image("star" + std::to_string(i + 1) + "backing", root.transform(), "starSlot");
        slot.transform().setLocalScale({slotSize, slotSize, 1});
        image("star" + std::to_string(i + 1), slot.transform(), "star");
    }
    return root;
}

GameObject& zaruMainFab(World& world, Transform* parent) {
    // The root is Zaru's canvas, over every scene's own.
    GameObject& root = ui::canvas(world, "zaruMain", zaruOrder, parent);
    auto& canvas = *root.getComponent<engine::Canvas>();
    auto& zaru = root.addComponent<zaruTalksMain>();
    zaru.zaruCanvas = &canvas;

    GameObject& owl =
        ui::withPanel(ui::box(world, "Zaru", root.transform(), owlSize), {0.55f, 0.42f, 0.3f, 1});
    ui::withPicture(owl, "zaru");
    zaru.zaruCharacter = &owl;
    zaru.zaruAnimy = &owl.addComponent<engine::Animator>(owlController());

    GameObject& bubble = ui::box(world, "textbg", owl.transform(), bubbleSize, bubbleAt);
    auto& layout = bubble.addComponent<engine::VerticalLayoutGroup>();
    layout.setPadding({20, 20, 380, 335});
    // The stars row stacks centred under the words.
    layout.setChildAlignment(engine::TextAnchor::UpperCenter);
    zaru.textbg = &layout;
    zaru.textAnimy = &bubble.addComponent<engine::Animator>(triggersOnly({"say"}));
    // Framed like the game's windows, at whatever size its words take; presses pass through it.
    GameObject& said = ui::withPicture(
        ui::withPanel(ui::box(world, "textZaruSay", bubble.transform(), textSize), engine::Color::white()), "zaruBubble");
    auto& text = *ui::withText(said, "", 26).getComponent<engine::Text>();
    text.setColor({0.1f, 0.1f, 0.1f, 1});
    text.setSupportRichText(true);
    zaru.textZaruSay = &text;

    zaru.skipTutorialBtn = skipButtonFab;
    zaru.ConfirmSkipFab = confirmSkipFab;
    zaru.tutorialFab = tutorialFab;
    root.setActive(false);
    return root;
}

} // namespace paw::scenes::prefabs
