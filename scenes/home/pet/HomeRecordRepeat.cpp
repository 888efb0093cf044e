/*
 * Builds the voice changer's stage on a hidden layer and the parrot game logic on the button that
 * opens it. Clicks and slider moves go to the voice logic, which answers by setting triggers on
 * the record and play animators; the clips' start events then rewrite or hide the captions. The
 * voice logic and the parrot logic point at each other, and the hub and its game canceller get
 * pointers to them for opening and ending the game. The pet must already be registered with the
 * hub, and the dressing logic with the room switcher if the talking mouths are wanted.
 */
#include "scenes/home/pet/HomeRecordRepeat.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/minigames/parrotGameLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/recordRepeatLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "platform/audio/AudioService.hpp"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace paw::scenes::home {

namespace {
using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Above the rooms and the home buttons, below the windows.
constexpr int kParrotOrder = 21;
// A column right of the home's left buttons, the panel below the pet's face, clear of the
// action button, the right column and the stats.
constexpr Vector2 kButtonSize{160, 64};
// Shared by the three buttons, which stand 80 apart at y 40, -40 and -120; with a height of 64
// that leaves gaps of 16.
constexpr float kButtonsX = -400;
constexpr Vector2 kPanelSize{320, 220};
constexpr Vector2 kPanelAt{335, -110};
constexpr Vector2 kSliderSize{200, 26};
constexpr Vector2 kLabelSize{100, 30};
constexpr float kLabelX = -100;
constexpr float kSliderX = 45;
constexpr Vector2 kMouthSize{90, 36};
constexpr Vector2 kMouthAt{100, -70};
constexpr Color kRecordColor{0.85f, 0.3f, 0.3f, 1};
constexpr Color kPlayColor{0.35f, 0.7f, 0.35f, 1};
constexpr Color kEffectsColor{0.5f, 0.4f, 0.8f, 1};
constexpr Color kSliderFillColor{0.55f, 0.8f, 0.95f, 1};
constexpr Color kLabelColor{1, 1, 1, 1};

engine::Vector3 scaled(float s) {
    return {s, s, 1};
}

// The button's caption says what the next press does; a hidden button is neither drawn nor
// pressed.
void show(engine::Animator& animator, const std::optional<std::string>& caption) {
    // An empty caption disables the image and deactivates the label, but leaves the button's
    // object active: its animator lives there and has to receive the trigger that brings the
    // button back.
    GameObject& button = animator.gameObject();
    if (auto* image = button.getComponent<engine::Image>()) image->setEnabled(caption.has_value());
    Transform* label = button.transform().find("Label");
    // Without a "Label" child just the image is switched.
    if (!label) return;
    label->gameObject().setActive(caption.has_value());
    // A hidden label keeps its last text; the next clip with a caption replaces it.
    if (auto* text = label->gameObject().getComponent<engine::Text>(); text && caption)
        text->setText(*caption);
}

AnimationClip shown(std::string name, std::optional<std::string> caption) {
    AnimationClip clip(std::move(name), 0.2f);
    // The event at time 0 applies the look as soon as the state is entered. The caption is
    // captured by value because the clip outlives this call.
    clip.event(0, [caption](engine::Animator& a) { show(a, caption); });
    return clip;
}

// "rec" pulses the record button while the microphone listens, "normal" brings it back.
std::shared_ptr<const AnimatorController> recordController() {
    AnimatorController::Builder b;
    b.state("normal", shown("normal", homeCaption("Record")));
    AnimationClip rec("rec", 0.8f, true);
    // The first and last keys are equal, so the loop closes without a jump; the button is largest,
    // 12 percent up, halfway through.
    rec.scale({{0, scaled(1)}, {0.5f, scaled(1.12f)}, {1, scaled(1)}});
    // While recording the same button ends it, hence the "Stop" caption on entry.
    rec.event(0, [stop = homeCaption("Stop")](engine::Animator& a) { show(a, stop); });
    b.state("rec", std::move(rec));
    b.transitionFromAny("rec").onTrigger("rec").transitionFromAny("normal").onTrigger("normal");
    return b.build();
}

// "hide" while recording, "in" when there is something to play, "pause" while it plays, "play"
// when it stopped.
std::shared_ptr<const AnimatorController> playController() {
    AnimatorController::Builder b;
    // "in" and "play" look alike but stay separate states, since the logic sets a different
    // trigger for each.
    b.state("hidden", shown("hidden", std::nullopt))
        .state("in", shown("in", homeCaption("playRecording")))
        .state("pause", shown("pause", homeCaption("Stop")))
        .state("play", shown("play", homeCaption("playRecording")));
    for (const char* state : {"in", "pause", "play"})
        b.transitionFromAny(state).onTrigger(state);
    // Kept out of the loop above because here the trigger "hide" and the state "hidden" have
    // different names.
    b.transitionFromAny("hidden").onTrigger("hide");
    return b.build();
}

std::shared_ptr<const AnimatorController> mouthController() {
    AnimatorController::Builder b;
    b.state("still", 1, true);
    AnimationClip talk("talk", 0.3f, true);
    // The mouth keeps its width and opens from half height to 1.3 times and back, each 0.3 second
    // round ending where it began.
    talk.scale({{0, {1, 0.5f, 1}}, {0.5f, {1, 1.3f, 1}}, {1, {1, 0.5f, 1}}});
    b.state("talk", std::move(talk));
    // "stop" leads to "still", which has no scale keys of its own.
    b.transitionFromAny("talk").onTrigger("talk").transitionFromAny("still").onTrigger("stop");
    return b.build();
}

// The breed's talking mouth, last among the glasses it stands in for, under the eyes.
void talkingMouth(World& world, GameObject* holder, const char* picture) {
    // A breed without an apparel holder simply gets no mouth.
    if (!holder) return;
    GameObject& mouth =
        ui::withPicture(ui::box(world, "talkMouth", holder->transform(), kMouthSize, kMouthAt), picture);
    mouth.addComponent<engine::Animator>(mouthController());
    // Hidden until the game logic wants the mouth to be seen.
    mouth.setActive(false);
}

engine::Slider& effectSlider(World& world, Transform& panel, std::string name, std::string text, float y,
                             SliderRange range, recordRepeatLogic& logic,
                             void (recordRepeatLogic::*changed)()) {
    // The label has to come first: it derives its name from the slider's, "sliderFx5" giving
    // "sliderFx5Label", and the name is moved away right after.
    ui::label(world, name + "Label", panel, kLabelSize, {kLabelX, y}, kLabelColor, 22)
        .setText(std::move(text));
    GameObject& object = ui::framed(world, std::move(name), panel, kSliderSize, {kSliderX, y}, "barTrack");
    auto& fill = *ui::withPicture(ui::fill(world, "Fill", object.transform()), "barFill")
                      .getComponent<engine::Image>();
    fill.setColor(kSliderFillColor);
    auto& slider = object.addComponent<engine::Slider>();
    // The range is set before the listener is added, so a value change it causes cannot call the
    // logic while the logic's own slider field is still unset.
    slider.setMinValue(range.min);
    slider.setMaxValue(range.max);
    // No change event has reached the listener yet, so the bar's first length is set by hand. A
    // pitch of 1 in the range 0.5 to 2.5 fills (1 - 0.5) / 2 = 0.25 of it.
    fill.setFillAmount(slider.normalizedValue());
    // The event's value is ignored: the bar needs the normalised one, and the logic's method takes
    // no argument and has the slider's pointer. Logic, bar and slider are captured by reference,
    // which works because all three live under the same stage.
    slider.onValueChanged().addListener(logic, [&logic, &fill, &slider, changed](float) {
        fill.setFillAmount(slider.normalizedValue());
        (logic.*changed)();
    });
    return slider;
}

void mixerPanel(World& world, Transform& stage, recordRepeatLogic& logic) {
    GameObject& panel = ui::framed(world, "MIXER_NOFF", stage, kPanelSize, kPanelAt, "windowMixer");
    Transform& on = panel.transform();
    namespace r = recordRepeatRanges;
    // The rows lie 50 apart, from y 75 down to -75, inside a panel 220 high. Each field must match
    // the method passed with it, or a slider would drive another effect.
    logic.sliderFx5 = &effectSlider(world, on, "sliderFx5", homeCaption("Pitch"), 75, r::pitch, logic,
                                    &recordRepeatLogic::setPitchSlider);
    logic.sliderFx4 = &effectSlider(world, on, "sliderFx4", homeCaption("Robot"), 25, r::robot, logic,
                                    &recordRepeatLogic::setRoboVoiceSlider);
    logic.sliderFx3 = &effectSlider(world, on, "sliderFx3", homeCaption("Flanger"), -25, r::flanger, logic,
                                    &recordRepeatLogic::setFlangyVoiceFunny);
    logic.sliderFx2 = &effectSlider(world, on, "sliderFx2", homeCaption("Echo"), -75, r::echo, logic,
                                    &recordRepeatLogic::setEchoVoiceSlider);
    logic.MIXER_NOFF = &panel;
    // Closed at first; the logic holds the panel through MIXER_NOFF, and the effects button calls
    // onClickBtnMixer.
    panel.setActive(false);
}

// Takes a pointer to a member function without parameters and copies it into the listener; the
// logic is captured by reference and must outlive the clicks.
template <class Op> void onClick(engine::Button& button, recordRepeatLogic& logic, Op op) {
    button.onClick().addListener(logic, [&logic, op] { (logic.*op)(); });
}
} // namespace

void buildHomeRecordRepeat(World& world, Transform& canvas, MainButtonsLogic& buttons,
                           DogReactsToTalk& talk) {
    // Without the parrot button there is no way in, so nothing is built and the hub's pointers
    // stay as they were.
    if (!buttons.parrotGameB_7) return;
    GameObject& layer = ui::canvas(world, "ParrotCanvas", kParrotOrder, &canvas);
    // Hidden from the start: the voice changer wakes when the parrot button shows its stage.
    GameObject& stage = ui::fill(world, "parrotGameStuff", layer.transform());
    stage.setActive(false);
    Transform& on = stage.transform();

    auto& logic = stage.addComponent<recordRepeatLogic>();
    logic.audioMixer = &device::audio().mixer();
    logic.dogReactsScript = &talk;
    // The global object is optional; without it the logic's volume link is left unset.
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        logic.volumeSetCall = global->getComponent<volumeSettingsDo>();
    // buildHomePet fills this pointer, so it must have run before.
    DogPlayLogic& pet = *buttons.dogPlayLogicS;
    logic.glassesBaseAnimator = pet.GlassesAnimatorBase;

    engine::Button& record = ui::pictogramButton(world, "recBtn", on, kButtonSize, {kButtonsX, 40},
                                                 kRecordColor, homeCaption("Record"), "voiceRecord");
    // The animator goes on the button's own object because show() looks there for the image and
    // the "Label" child.
    logic.recBtn = &record.gameObject().addComponent<engine::Animator>(recordController());
    onClick(record, logic, &recordRepeatLogic::startRecordingAudioTalk);
    engine::Button& play = ui::pictogramButton(world, "pauseBtn", on, kButtonSize, {kButtonsX, -40},
                                               kPlayColor, homeCaption("playRecording"), "voicePlay");
    logic.pauseBtn = &play.gameObject().addComponent<engine::Animator>(playController());
    // One handler serves both the "playRecording" and the "Stop" caption, so the logic has to tell
    // from its own state which press it got.
    onClick(play, logic, &recordRepeatLogic::stopRecordingAndPlay);
    engine::Button& effects = ui::pictogramButton(world, "EffectsBtn", on, kButtonSize, {kButtonsX, -120},
                                                  kEffectsColor, homeCaption("Effects"), "voiceEffects");
    onClick(effects, logic, &recordRepeatLogic::onClickBtnMixer);
    mixerPanel(world, on, logic);

    // Lives on the button rather than on the stage, so it is there while the stage is still
    // inactive.
    auto& parrot = buttons.parrotGameB_7->addComponent<parrotGameLogic>();
    parrot.parrotGameStuff = &stage;
    parrot.recordRepeatLogicS = &logic;
    parrot.glassesBaseAnimator = pet.GlassesAnimatorBase;
    // The breed touch component sits on the pet's touch switch object, so this hands over that
    // object.
    if (pet.activateBreedTouchS) parrot.ChooseBreedHeadBody = &pet.activateBreedTouchS->gameObject();
    if (buttons.talkBtn) parrot.speechRecognitionButton = buttons.talkBtn->getComponent<engine::Image>();
    // Null when there is no room switcher or it has no dressing logic yet. The game is then built
    // without mouths and apparel links.
    if (setDogApperalOnStart* dressing =
            pet.switchHousesLogicS ? pet.switchHousesLogicS->setDogApperalS.get() : nullptr) {
        // The glasses' layer carries the mouth, worn glasses or not.
        parrot.MouthObjectGlasess = dressing->Apperal2;
        parrot.Dog1Apperal = dressing->Apperal2_BorderCollie;
        parrot.Dog2Apperal = dressing->Apperal2_ShibaInu;
        parrot.callResetDogApperal = dressing;
        talkingMouth(world, parrot.Dog1Apperal.get(), "parrotMouth_BorderCollie");
        // The Shiba's mouth hangs one level deeper than the Collie's, under the holder's first
        // child; if that child is missing, the mouth is left out.
        if (parrot.Dog2Apperal)
            if (Transform* models = parrot.Dog2Apperal->transform().getChild(0))
                talkingMouth(world, &models->gameObject(), "parrotMouth_ShibaInu");
    }
    // Closes the circle: the parrot logic already points at the voice logic.
    logic.parrotLogicGet = &parrot;
    buttons.parrotMainLogic = &logic;
    if (buttons.cancelGames) {
        buttons.cancelGames->parrotGameLogicS = &parrot;
        // Whatever stops the home's activities ends the stage too.
        buttons.cancelGames->parrotGameObj = &stage;
    }
}

} // namespace paw::scenes::home
