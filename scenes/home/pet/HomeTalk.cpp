/*
 * Builds the pet's talking side: one object carries DogReactsToTalk and speakerCrossPlatform,
 * which point at each other, and the speech cloud, bonus bubble and voice settings window are
 * wired to them. Sliders, arrows and buttons call methods of the speaker, which reads and fills
 * the widgets through the pointers stored here. The window also carries the pet-voice switch,
 * whose sign lies outside it on the home canvas. The settings panel gets a second switch for the
 * same stored choice. The main buttons must have their trashy and TranslatorBtn set before
 * buildHomeTalk, which reads both.
 */
#include "scenes/home/pet/HomeTalk.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/top/settings/settingsLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/VoiceButtonLogic.hpp"
#include "game/talk/closeVoiceSettings.hpp"
#include "game/talk/setSpeechSett.hpp"
#include "game/talk/setTextLanguageLoveYou.hpp"
#include "game/talk/setTextsLanguage.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/talk/voiceLogicOnOff.hpp"
#include "game/talk/voiceLogicSwitch.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr int kVoiceWindowOrder = 25;
constexpr Color kSignColor{0.65f, 0.35f, 0.1f, 1};
constexpr Color kBubbleColor{1, 0.95f, 0.7f, 1};
// Flat, between the top row and the stat gains the shelf writes right of its bars. It grows up from
// near its lower edge, so the point the guide flies to beside it stays where it was.
constexpr Vector2 kCloudSize{430, 64};
constexpr Vector2 kCloudAt{278, 185};
// With a height of 64 the pivot is about 9 above the lower edge, so the cloud at y = 185 reaches
// from about 176 to 240.
constexpr Vector2 kCloudPivot{0.5f, 0.14f};
// The pet's words keep inside the cloud's edge, shrinking for a long line rather than running out.
constexpr Vector2 kCloudTextSize{kCloudSize.x - 30, kCloudSize.y - 14};
// The words start at 26 and may shrink to 14 inside a 400 x 50 box, which leaves 15 free at each
// side and 7 above and below.
constexpr int kCloudFontSize = 26;
constexpr int kCloudFontMinSize = 14;
// Right of the help button, above the day's panel of the checklist that opens over the talk corner.
constexpr Vector2 kWoofSignSize{150, 44};
constexpr Vector2 kWoofSignAt{-332, 246};
// The longer captions ("Ouaf seulement") shrink onto the sign's one line.
constexpr int kWoofSignFontSize = 22;
constexpr int kWoofSignFontMinSize = 14;
// At y = 110 the bubble's top is 110 + 55 = 165, just under the cloud's lower edge at about 176.
// Growing the bubble or lowering the cloud makes them meet.
constexpr Vector2 kBubbleSize{110, 110};
// Under the right end of the pet's cloud, so the words stay in sight.
constexpr Vector2 kBubbleAt{380, 110};
constexpr Vector2 kVoiceWindowSize{900, 560};
constexpr Vector2 kSliderSize{420, 40};
constexpr Vector2 kLabelSize{200, 44};
constexpr Vector2 kArrowSize{60, 50};
constexpr Vector2 kSwitchSize{60, 50};
// The voice settings' ranges.
constexpr float kSpeedMin = 0.5f, kSpeedMax = 2, kPitchMin = 0.5f, kPitchMax = 3, kVolumeMin = 0,
                kVolumeMax = 1;

// "newsay" returns to idle by itself after 0.35 seconds, but "busy" loops with no timed way out.
// Triggering "newsay" is what ends it, so whoever starts "busy" must follow with words.
std::shared_ptr<const engine::AnimatorController> cloudController() {
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true).state("newsay", 0.35f, false).state("busy", 1, true).defaultState("idle");
    b.transitionFromAny("newsay").onTrigger("newsay");
    b.transitionFromAny("busy").onTrigger("busy");
    b.transition("newsay", "idle").atEnd();
    return b.build();
}

// "change" falls back to "shown" by itself. "out" neither returns nor deactivates the object, so
// after it the bubble must be hidden by other means, or brought back through "change".
std::shared_ptr<const engine::AnimatorController> bubbleController() {
    engine::AnimatorController::Builder b;
    b.state("shown", 1, true).state("change", 0.5f, false).state("out", 0.3f, false).defaultState("shown");
    b.transitionFromAny("change").onTrigger("change");
    b.transitionFromAny("out").onTrigger("out");
    b.transition("change", "shown").atEnd();
    return b.build();
}

engine::Button& button(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                       std::string caption) {
    GameObject& object = ui::pressable(world, std::move(name), parent, size, at, ui::kDarkColor);
    // The child's name "Label" is relied on: voiceWindow finds the test button's caption by it.
    ui::withText(ui::fill(world, "Label", object.transform()), std::move(caption), 24);
    return object.addComponent<engine::Button>();
}

// The target is captured by reference and also passed as the listener's owner. Only methods
// without arguments or result fit.
template <class C> void onClick(engine::Button& b, C& target, void (C::*op)()) {
    b.onClick().addListener(target, [&target, op] { (target.*op)(); });
}

engine::Toggle& voiceSwitch(World& world, std::string name, Transform& parent, Vector2 at) {
    return ui::pressable(world, std::move(name), parent, kSwitchSize, at, ui::kDarkColor)
        .addComponent<engine::Toggle>();
}

engine::Slider& slider(World& world, std::string name, Transform& parent, float y, float min, float max,
                       speakerCrossPlatform& speaker, void (speakerCrossPlatform::*changed)()) {
    auto& s = ui::pressable(world, std::move(name), parent, kSliderSize, {60, y}, Color::clear())
                  .addComponent<engine::Slider>();
    // The range is set before the listener is added, so a value clamped into it is not reported as
    // the player's change. At that moment the speaker does not yet have its pointer to this
    // slider, which the caller stores after the return.
    s.setMinValue(min);
    s.setMaxValue(max);
    // The new value is dropped, so the speaker's method has to read it from the slider.
    s.onValueChanged().addListener(speaker, [&speaker, changed](float) { (speaker.*changed)(); });
    return s;
}

engine::Text& label(World& world, std::string name, Transform& parent, Vector2 at) {
    return ui::label(world, std::move(name), parent, kLabelSize, at, ui::kInkColor, 24);
}

// Engine and voice rows: a label between two arrows.
engine::Text& chooser(World& world, const std::string& name, Transform& parent, float y,
                      speakerCrossPlatform& speaker, void (speakerCrossPlatform::*left)(),
                      void (speakerCrossPlatform::*right)()) {
    onClick(button(world, name + "L", parent, kArrowSize, {-120, y}, "<"), speaker, left);
    onClick(button(world, name + "R", parent, kArrowSize, {240, y}, ">"), speaker, right);
    // The text is 300 wide around x = 60, from -90 to 210, and exactly fills the gap between the
    // arrows, whose inner edges are at -120 + 30 and 240 - 30. Widen one and the others must move.
    return ui::label(world, name + "Text", parent, {300, 44}, {60, y}, ui::kInkColor, 22);
}

void voiceWindow(World& world, Transform& homeCanvas, speakerCrossPlatform& speaker,
                 MainButtonsLogic& buttons) {
    GameObject& canvas = ui::canvas(world, "VoiceSettingsCanvas", kVoiceWindowOrder, &homeCanvas);
    GameObject& window =
        ui::pressable(world, "VoiceSettings_NOFF", canvas.transform(), kVoiceWindowSize, {}, ui::kPaperColor);
    Transform& in = window.transform();
    // Fills its labels when the window opens.
    struct OnEnable : engine::Component {
        // Assigned after addComponent returns, so the check in onEnable covers an enabling that
        // comes before it.
        engine::Ref<speakerCrossPlatform> speaker;
        void onEnable() override {
            if (speaker) speaker->setVoiceTextsOnEnable();
        }
    };
    window.addComponent<OnEnable>().speaker = &speaker;

    auto& texts = window.addComponent<setTextsLanguage>();
    texts.disableThisC = &window;
    texts.setTitleVoice = &ui::label(world, "TitleVoice", in, {600, 60}, {0, 230}, ui::kInkColor, 36);
    // The rows below step down by 60, from 140 to -100; labels 44 high leave 16 between them.
    texts.voiceEngineText = &label(world, "voiceEngineText", in, {-320, 140});
    speaker.engineTextAndr =
        &chooser(world, "Engine", in, 140, speaker, &speakerCrossPlatform::SetNextEngineL,
                 &speakerCrossPlatform::SetNextEngineR);
    texts.languageText = &label(world, "languageText", in, {-320, 80});
    speaker.voiceTextAndr = &chooser(world, "Voice", in, 80, speaker, &speakerCrossPlatform::SetNextVoiceL,
                                     &speakerCrossPlatform::SetNextVoiceR);
    speaker.languageTextAndr = &ui::label(world, "VoiceCulture", in, {200, 40}, {360, 80}, ui::kInkColor, 22);
    texts.speedText = &label(world, "speedText", in, {-320, 20});
    speaker.SpeedSand = &slider(world, "SpeedSlider", in, 20, kSpeedMin, kSpeedMax, speaker,
                                &speakerCrossPlatform::onSpeedSliderChange);
    texts.pitchText = &label(world, "pitchText", in, {-320, -40});
    speaker.PitchSand = &slider(world, "PitchSlider", in, -40, kPitchMin, kPitchMax, speaker,
                                &speakerCrossPlatform::onPitchSliderChange);
    texts.volumeText = &label(world, "volumeText", in, {-320, -100});
    speaker.VolumeSand = &slider(world, "VolumeSlider", in, -100, kVolumeMin, kVolumeMax, speaker,
                                 &speakerCrossPlatform::onVolumeSliderChange);

    // The pet-voice switch and its woof-only sign.
    auto& sw = window.addComponent<voiceLogicSwitch>();
    sw.switchy = &voiceSwitch(world, "VoiceSwitch", in, {-320, -170});
    // The flag is dropped here too: the switch logic has to read its toggle, so switchy must be
    // set first.
    sw.switchy->onValueChanged().addListener(sw, [&sw](bool) { sw.OnValueChanged(); });

    engine::Button& test = button(world, "TestVoiceBtn", in, {300, 60}, {60, -170}, "");
    onClick(test, speaker, &speakerCrossPlatform::sayIloveYou);
    // Fills the test button's caption, reached through the child named "Label". That name must
    // match the one given in button().
    auto& testCaption = window.addComponent<setTextLanguageLoveYou>();
    testCaption.setTextTestSay =
        test.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
    onClick(button(world, "ResetVoiceBtn", in, {200, 60}, {330, -170}, homeCaption("Reset")), speaker,
            &speakerCrossPlatform::onResetClick);
    // The game's version, in the window's corner.
    speaker.setVersionText = &ui::label(world, "VersionText", in, {200, 30}, {-330, -250}, ui::kInkColor, 18);

    engine::Button& close = ui::iconButton(world, "CloseVoiceBtn", in, {60, 60}, {410, 240}, "btnX");
    // Close has two listeners, the speaker's check for changed values registered ahead of the
    // closer that hides the window.
    onClick(close, speaker, &speakerCrossPlatform::onCloseCheckIfValuesChanged);
    auto& closer = close.gameObject().addComponent<closeVoiceSettings>();
    closer.disableThisObject = &window;
    onClick(close, closer, &closeVoiceSettings::setNotActive);
    // Hidden after all is built, so opening it is a real enabling and runs the OnEnable above.
    window.setActive(false);

    // The translator button opens the window.
    if (buttons.TranslatorBtn) {
        auto& opener = buttons.TranslatorBtn->addComponent<VoiceButtonLogic>();
        opener.canvasAndroid = &window;
        sw.scriptyCall = &opener;
    }
    // A child of the home canvas, not of the window, so it can stay in sight while the window is
    // closed.
    GameObject& sign =
        ui::withText(ui::withPanel(ui::box(world, "woofyNoff", homeCanvas, kWoofSignSize, kWoofSignAt), kSignColor),
                     homeCaption("Woof only"), kWoofSignFontSize);
    ui::shrinkToFit(*sign.getComponent<engine::Text>(), kWoofSignFontMinSize);
    // Must be set before the onEnable call below, which decides whether the sign shows.
    sw.woofyNoff = &ui::withPictogramBeside(sign, "signWoofOnly");
    // The window's switch decides the sign from the first frame, opened or not.
    sw.onEnable();
}
} // namespace

DogReactsToTalk& buildHomeTalk(World& world, Transform& homeCanvas, MainButtonsLogic& buttons) {
    GameObject& object = world.createObject(std::string(DogReactsToTalk::objectName));
    auto& talk = object.addComponent<DogReactsToTalk>();
    auto& speaker = object.addComponent<speakerCrossPlatform>();
    talk.speakCrossPlatform = &speaker;
    speaker.dogReactsTalkScript = &talk;
    talk.mainBtnsLogicS = &buttons;
    // Copied once, so a trashy set on the buttons after this does not reach the talk controller.
    talk.trashy = buttons.trashy;
    buttons.dogReactsToTalk = &talk;

    // The speech cloud over the pet; the tutorial and the garden find it by name.
    GameObject& cloud = ui::withPicture(
        ui::withPanel(ui::box(world, "DogSayHolder", homeCanvas, kCloudSize, kCloudAt), Color::white()),
        "speechCloud");
    cloud.rectTransform()->setPivot(kCloudPivot);
    talk.dogSayCloudAnimator = &cloud.addComponent<engine::Animator>(cloudController());
    talk.dogSayTextObject = &ui::shrinkToFit(
        ui::label(world, "DogSayText", cloud.transform(), kCloudTextSize, {}, ui::kInkColor, kCloudFontSize),
        kCloudFontMinSize);
    talk.dogSayTextObject->setText(":)");

    // The woof, heard where the pet does not speak.
    GameObject& woof = world.createObject("woofyPlay", &object.transform());
    auto& woofSound = woof.addComponent<platform::AudioSourceComponent>();
    woofSound.setClip(platform::AudioSourceComponent::loadClip("woof"));
    // The talk controller and the speaker share this one source, so a change either makes to it,
    // such as its volume, holds for both.
    talk.woofyPlay = &woofSound;
    speaker.dogyWoofSfx = &woofSound;

    buildBonusBubble(world, homeCanvas, talk);
    voiceWindow(world, homeCanvas, speaker, buttons);
    return talk;
}

// Points the talk controller at the new bubble, so after a second call it drives the latest one
// and no longer the one before. The Image is looked up after withPanel, which puts it on the
// bubble.
GameObject& buildBonusBubble(World& world, Transform& canvas, DogReactsToTalk& talk) {
    GameObject& bubble =
        ui::withPanel(ui::box(world, "bonusDaily", canvas, kBubbleSize, kBubbleAt), kBubbleColor);
    talk.bonusDailyAnimator = &bubble.addComponent<engine::Animator>(bubbleController());
    talk.bonusDailyImg = bubble.getComponent<engine::Image>();
    bubble.setActive(false);
    return bubble;
}

void addSettingsVoiceSwitch(World& world, settingsLogic& settings) {
    Transform* panel = settings.gameObject().transform().find("SettingsPanel_NOFF");
    // A settings object without this panel simply gets no switch.
    if (!panel) return;
    auto& onOff = panel->gameObject().addComponent<voiceLogicOnOff>();
    // At the end of the volume row, which the slider leaves free.
    ui::label(world, "voiceOnOffText", *panel, {160, 50}, {270, 180}, ui::kInkColor, 24)
        .setText(homeCaption("Voice"));
    // The label ends at 270 + 80 = 350 and the switch starts at 400 - 30 = 370, so they stay 20
    // apart.
    onOff.switchVoice = &voiceSwitch(world, "voiceOnOffSw", *panel, {400, 180});
    // The player's change here is the same change as on the voice window's switch.
    onOff.switchVoice->onValueChanged().addListener(onOff,
                                                    [](bool on) { voiceLogicSwitch::storeChoice(on); });
}

} // namespace paw::scenes::home
