/*
 * Builds the ways to talk to the pet: the speech recognizer with its notices, the talk button, the
 * typed text box and the fortune ball. Speech and typed words both lead to the shared talk logic,
 * which in turn holds the recognizer and the objects for its reactions. The box, the button and
 * the ball are attached to windows the hub already owns, and each is skipped if its window is
 * absent. The pet must be registered with the hub and the talk logic must have its speaker before
 * this runs, because both are copied from there.
 */
#include "scenes/home/pet/HomeSpeech.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/loveYouClickLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/SecretsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/FortuneLogic.hpp"
#include "game/talk/SpeakLogic.hpp"
#include "game/talk/SpeechRecognizerVexa.hpp"
#include "game/talk/WriteTextLogic.hpp"
#include "game/talk/howToTalk.hpp"
#include "game/talk/sayThisTxt.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// One above the parrot stage (21) and below the video error pop-up (30).
constexpr int kSpeechOrder = 22;
constexpr Vector2 kNoticeSize{620, 300};
constexpr Vector2 kSmallNoticeSize{480, 120};
constexpr Vector2 kCloseSize{200, 60};
constexpr Vector2 kFieldSize{560, 70};
constexpr Vector2 kFieldAt{0, 40};
constexpr Vector2 kOkSize{160, 60};
constexpr Vector2 kOkAt{190, -50};
constexpr Color kFieldColor{0.95f, 0.95f, 1, 1};
constexpr Color kOkColor{0.35f, 0.7f, 0.35f, 1};
constexpr Color kNoticeColor{1, 0.97f, 0.85f, 1};

// Returns its argument, so a builder can deactivate an object and hand it on in one expression.
GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// A notice that a tap on its close button hides.
GameObject& notice(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                   std::string closeName) {
    GameObject& panel = ui::pressable(world, std::move(name), parent, size, at, kNoticeColor);
    // The button's centre lies 40 above the lower edge: for a notice 300 high that is y -110, and
    // its own height of 60 leaves 10 free beneath it.
    engine::Button& close = ui::button(world, std::move(closeName), panel.transform(), kCloseSize,
                                       {0, -size.y / 2 + 40}, ui::kBlueColor, homeCaption("OK"), 26);
    close.onClick().addListener(panel, [&panel] { panel.setActive(false); });
    // Still active here; the callers add their texts first and then hide it.
    return panel;
}

// A one-line notice that hides when tapped.
GameObject& shortNotice(World& world, std::string name, Transform& parent, Vector2 at, std::string text) {
    GameObject& panel = ui::pressable(world, std::move(name), parent, kSmallNoticeSize, at, kNoticeColor);
    ui::label(world, "text", panel.transform(), {460, 100}, {}, ui::kInkColor, 24).setText(std::move(text));
    // The whole panel is the button, so there is no separate close button to hit.
    panel.addComponent<engine::Button>().onClick().addListener(panel, [&panel] { panel.setActive(false); });
    return hidden(panel);
}

// The "writeStuff" window takes a text field, an OK button and the box's logic.
void typedBox(World& world, GameObject& box, MainButtonsLogic& buttons, DogReactsToTalk& talk) {
    GameObject& field = ui::pressable(world, "InputTalk", box.transform(), kFieldSize, kFieldAt, kFieldColor);
    auto& input = field.addComponent<engine::InputField>();
    // The limit comes from the logic's own constant, so the field cannot accept more than the
    // logic is written for.
    input.setCharacterLimit(WriteTextLogic::maxCharacters);
    auto& typed = ui::label(world, "text", field.transform(), {540, 60}, {}, ui::kInkColor, 26);
    // What the player types shows as typed.
    typed.setSupportRichText(false);
    input.setTextComponent(&typed);
    auto& write = box.addComponent<WriteTextLogic>();
    write.inputGety = &input;
    write.dogPlayLogic = buttons.dogPlayLogicS;
    // The object that also carries the pet's breed touch, so the box can control touches on the
    // pet while the player types.
    write.touchObject = buttons.dogPlayLogicS->touchDisable;
    write.callThisScript = &talk;
    // The listener drops the new string; the logic holds the field through inputGety and takes the
    // text without an argument.
    input.onValueChanged().addListener(write,
                                       [&write](const std::string&) { write.onValueChangedSetString(); });
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true).state("ok", 0.3f, false).defaultState("idle");
    // "ok" plays once for 0.3 seconds and returns to "idle", ready for the next trigger.
    b.transitionFromAny("ok").onTrigger("ok").transition("ok", "idle").atEnd();
    box.addComponent<engine::Animator>(b.build());
    engine::Button& ok =
        ui::button(world, "OkTalk", box.transform(), kOkSize, kOkAt, kOkColor, homeCaption("OK"), 28);
    ok.onClick().addListener(write, [&write] { write.onClickOk(); });
}

GameObject& howToTalkNotice(World& world, Transform& parent) {
    GameObject& panel = notice(world, "howToTalk_NOFF", parent, kNoticeSize, {0, 20}, "CloseBtnHtoS");
    // The component owns the wording: both labels are created without text and handed to it.
    auto& texts = panel.addComponent<howToTalk>();
    texts.title =
        &ui::label(world, "titleHowTalk", panel.transform(), {580, 50}, {0, 110}, ui::kInkColor, 32);
    texts.body =
        &ui::label(world, "talkToYourPet", panel.transform(), {580, 140}, {0, 20}, ui::kInkColor, 24);
    return hidden(panel);
}

GameObject& hint(World& world, Transform& parent) {
    GameObject& panel = notice(world, "hintShow_NOFF", parent, kNoticeSize, {0, 20}, "CloseHint");
    // As with howToTalk, the labels stay blank here and are filled through these pointers.
    auto& texts = panel.addComponent<sayThisTxt>();
    texts.trySayingTxt =
        &ui::label(world, "trySayingTxt", panel.transform(), {580, 50}, {0, 90}, ui::kInkColor, 28);
    texts.wordTxt = &ui::label(world, "wordTxt", panel.transform(), {580, 80}, {0, 20}, ui::kInkColor, 32);
    return hidden(panel);
}

void fortuneBall(World& world, MainButtonsLogic& buttons, DogReactsToTalk& talk, SpeakLogic& speak) {
    // The ball needs the hub's window; without it there is no fortune logic at all.
    if (!buttons.fortuneBall_NOFF) return;
    GameObject& window = *buttons.fortuneBall_NOFF;
    // The logic sits on the window, while the tap and the jump animation belong to the ball inside
    // it.
    auto& fortune = window.addComponent<FortuneLogic>();
    fortune.speakLogic = &speak;
    fortune.dogReactsToTalk = &talk;
    // The ball's picture above, the caption written under it.
    GameObject& ballObject = ui::withPicture(
        ui::pressable(world, "FortuneBallTap", window.transform(), {160, 160}, {0, 0}, ui::kPurpleColor),
        "fortuneBall");
    ui::outlined(*ui::withText(ui::box(world, "caption", ballObject.transform(), {160, 50}, {0, -48}),
                               homeCaption("Ask"), 30)
                      .getComponent<engine::Text>());
    auto& ball = ballObject.addComponent<engine::Button>();
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true).state("jump", 0.4f, false).defaultState("idle");
    b.transitionFromAny("jump").onTrigger("jump").transition("jump", "idle").atEnd();
    // The jump's animator is on the ball's object, so the caption, its child, moves along.
    fortune.jumpAnimator = &ball.gameObject().addComponent<engine::Animator>(b.build());
    ball.onClick().addListener(fortune, [&fortune] { fortune.onClickLogic(); });
}
} // namespace

void buildHomeSpeech(World& world, Transform& homeCanvas, MainButtonsLogic& buttons, DogReactsToTalk& talk) {
    GameObject& canvas = ui::canvas(world, "SpeechCanvas", kSpeechOrder, &homeCanvas);
    Transform& on = canvas.transform();
    // Created at the root of the world and not under a canvas, so hiding the home's canvases does
    // not deactivate the recognizer.
    GameObject& controllerObject = world.createObject("SpeechRecognizer");
    auto& vexa = controllerObject.addComponent<SpeechRecognizerVexa>();
    // Null when the global object does not exist; the recognizer and the talk logic both receive
    // the same pointer.
    volumeSettingsDo* volume =
        lerpingGlobal::Instance() ? lerpingGlobal::Instance()->getComponent<volumeSettingsDo>() : nullptr;
    vexa.dogReactsScript = &talk;
    // Copied now, so the talk logic must already have its speaker.
    vexa.speakerCrossPlatformS = talk.speakCrossPlatform;
    vexa.volumeSetCall = volume;
    vexa.mainButtonsLogicS = &buttons;
    vexa.dogPlayLogicS = buttons.dogPlayLogicS;
    vexa.busyYah =
        &shortNotice(world, "busyYah", on, {0, 120}, homeCaption("Your pet is busy. Try again in a moment."));
    vexa.infoPermissionHow = &shortNotice(world, "infoPermissionHow", on, {0, 0},
                                          homeCaption("Allow the microphone to talk to your pet."));
    vexa.hintShow = &hint(world, on);
    vexa.fortuneBall = buttons.fortuneBall_NOFF;
    // The window is optional, and the recognizer learns of it just when it has been fitted with
    // its field and button.
    if (buttons.writeStuff) {
        typedBox(world, *buttons.writeStuff, buttons, talk);
        vexa.writeItCauseCantSpeak = buttons.writeStuff;
    }

    // The talk button; the tutorial finds it by this name.
    if (buttons.talkBtn) {
        GameObject& button = *buttons.talkBtn;
        // The hub keeps its pointer to the button, so renaming does not disturb it.
        button.setName("SpeakButton");
        vexa.buttonObject = &button;
        auto& speak = button.addComponent<SpeakLogic>();
        speak.recordingCanvas = &vexa;
        speak.fortuneBall = buttons.fortuneBall_NOFF;
        speak.howToTalkShow = &howToTalkNotice(world, on);
        // The same notice as the recognizer's, so the permission hint exists once whichever of the
        // two shows it.
        speak.infoPermissionHow = vexa.infoPermissionHow;
        // The sign is the holder's first child. If the holder is not found or has no child,
        // noInternetSign stays unset.
        if (GameObject* holder = world.find(sceneObjects::noInternetFind))
            if (Transform* sign = holder->transform().getChild(0)) speak.noInternetSign = &sign->gameObject();
        vexa.speakLogScript = &speak;
        if (auto* b = button.getComponent<engine::Button>())
            b->onClick().addListener(speak, [&speak] { speak.onClickListen(); });
        // The ball's logic needs the speak logic, so without a talk button the ball is not built
        // either.
        fortuneBall(world, buttons, talk, speak);
    }

    talk.callVoidsSpeech = &vexa;
    talk.volumeSetCall = volume;
    talk.hintShow = vexa.hintShow;
    // Deactivated before its component is added, so the logic waits with its object until that is
    // switched on.
    GameObject& banner = hidden(world.createUIObject("secretsLogic", &on));
    talk.secretsLogic = &banner.addComponent<SecretsLogic>();
    talk.jokeSfx = &hidden(world.createUIObject("jokeSfx", &on));
    // Both objects are found by name under the home canvas, so they must be built before this and
    // keep these names; otherwise the links stay unset.
    if (Transform* stats = homeCanvas.find("statInfo_NOFF")) talk.statisticsInfo = &stats->gameObject();
    if (Transform* heart = homeCanvas.find("HeartXp_NOFF"))
        talk.loveYouCall = heart->gameObject().getComponent<loveYouClickLogic>();
    // Lets the room switcher reach the recognizer; skipped when the hub has no switcher.
    if (buttons.switchHousesLogicS) buttons.switchHousesLogicS->speechRecognizerVexaS = &vexa;
}

} // namespace paw::scenes::home
