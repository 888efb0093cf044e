/*
 * Sets up the rating window, the survey window and the refused-microphone notice, and links them
 * to the platform component, the pet and the talk logic. The rating window already exists on the
 * pet and is only filled in, while the other two are built whole on the canvas and start hidden.
 * Their buttons call the component on their own window or just switch the window on or off. The
 * kid mode's canvases should be built earlier, since the survey button looks for its place among
 * them.
 */
#include "scenes/home/hub/HomePlatform.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/feedback/SurveyListener.hpp"
#include "game/ads/feedback/SurveyLogic.hpp"
#include "game/ads/device/permissionCheckUpdate.hpp"
#include "game/ads/device/permissionDeniedLog.hpp"
#include "game/ads/feedback/plsRateUsLogic.hpp"
#include "game/ads/device/setPlatform.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw::scenes::home {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {
constexpr Vector2 kRateButtonSize{300, 70};
constexpr Vector2 kRateButtonAt{0, -60};
constexpr Vector2 kCloseSize{70, 70};
constexpr Vector2 kCloseAt{310, 170};
constexpr Vector2 kInAppAt{0, -150};
constexpr Vector2 kLineSize{640, 50};
constexpr engine::Color kWaitColor{0.1f, 0.1f, 0.15f, 0.7f};
constexpr Vector2 kSurveyWindowSize{820, 560};
constexpr Vector2 kSurveyOpenSize{140, 50};
// In the top row, between the room's name and the coin counter (the garden's waiting pieces hold
// the left of it).
constexpr Vector2 kSurveyOpenAt{210, 331};
// The titles sit in the window's band.
constexpr Vector2 kTitleSize{170, 50};
constexpr float kTitleY = 226;
constexpr Vector2 kPrizesSize{760, 150};

// The window the start-up placed gets its texts, its button, the loading sign and a close.
plsRateUsLogic& rateWindow(World& world, GameObject& window, MainButtonsLogic& buttons) {
    // The component is added first because the listeners below are registered under it and capture
    // it.
    auto& rate = window.addComponent<plsRateUsLogic>();
    Transform& t = window.transform();
    // The caption comes from whoever made the window; if it is absent, mainText simply stays
    // unset.
    if (Transform* caption = t.find("text"))
        rate.mainText = caption->gameObject().getComponent<engine::Text>();
    engine::Button& press =
        ui::button(world, "rateUsBtn", t, kRateButtonSize, kRateButtonAt, ui::kGreenColor, "");
    // The button starts with an empty caption and the component gets its text to fill in. This
    // relies on ui::button naming the text child "Label" even then.
    rate.buttonText = press.transform().find("Label")->gameObject().getComponent<engine::Text>();
    press.onClick().addListener(rate, [&rate] { rate.onClickRateUs(); });
    rate.inAppTxt = &ui::label(world, "inAppTxt", t, kLineSize, kInAppAt, ui::kInkColor, 22);
    engine::Button& close = ui::iconButton(world, "rateCloseBtn", t, kCloseSize, kCloseAt, "btnX");
    close.onClick().addListener(rate, [&window] { window.setActive(false); });
    // Added after the texts and buttons, so when shown the loading sign is drawn over all of them.
    GameObject& wait = ui::withPanel(ui::fill(world, "loadingWait", t), kWaitColor);
    ui::withText(ui::box(world, "loadingText", wait.transform(), kLineSize), "...", 36);
    wait.setActive(false);
    rate.loadingWait = &wait;
    rate.puzzleGameBtn_NOFF = buttons.puzzleBtn;
    return rate;
}
// The survey window, its listener switched off until the first request, and the button that opens
// it among the home's own buttons (kid mode hides them together).
void surveyWindow(World& world, Transform& canvas) {
    GameObject& window = ui::framed(world, "SurveyWindow_NOFF", canvas, kSurveyWindowSize, {}, "windowSurvey");
    Transform& t = window.transform();
    auto& survey = window.addComponent<SurveyLogic>();
    const float titleX[] = {-240, 0, 240};
    // Pointers to the three fields let one loop fill them: i = 0 makes "titleText1" at x = -240.
    // Titles 170 wide at steps of 240 leave 70 between them.
    engine::Ref<engine::Text>* titles[] = {&survey.titleText1, &survey.titleText2, &survey.titleText3};
    for (int i = 0; i < 3; ++i)
        *titles[i] = &ui::label(world, "titleText" + std::to_string(i + 1), t, kTitleSize,
                                {titleX[i], kTitleY}, ui::kInkColor, 36);
    survey.textMain1 = &ui::label(world, "textMain1", t, kLineSize, {0, 145}, ui::kInkColor, 28);
    survey.textMain2 = &ui::label(world, "textMain2", t, kPrizesSize, {0, 50}, ui::kInkColor, 22);
    // The status box spans x from -210 to 90 and the number's box from 100 to 200. The status text
    // shrinks, down to size 16, so a long one does not run into the number.
    survey.textStatus =
        &ui::shrinkToFit(ui::label(world, "textStatus", t, {300, 50}, {-60, -70}, ui::kInkColor, 28), 16);
    survey.textStatusNumber =
        &ui::label(world, "textStatusNumber", t, {100, 50}, {150, -70}, ui::kInkColor, 32);
    engine::Button& request = ui::button(world, "surveyRequestBtn", t, kRateButtonSize, {0, -180},
                                         ui::kGreenColor, homeCaption("Take a survey"));
    request.onClick().addListener(survey, [&survey] { survey.onButtonClick(); });
    engine::Button& close = ui::iconButton(world, "surveyCloseBtn", t, kCloseSize, {360, 230}, "btnX");
    close.onClick().addListener(survey, [&window] { window.setActive(false); });
    window.setActive(false);

    // The listener has an object of its own, so hiding the survey window does not stop it. It and
    // the survey refer to each other, and the survey needs its reference to switch the listener
    // on.
    auto& listener = world.createObject("SurveyListener").addComponent<SurveyListener>();
    listener.surveyLogic = &survey;
    listener.setEnabled(false);
    survey.listener = &listener;

    // This is the holder that kid mode hides. If it has not been built yet the button lands on the
    // canvas itself, and kid mode would leave it showing.
    Transform* buttons = canvas.find("canvasDisable2");
    engine::Button& open = ui::button(world, "SurveysBtn", buttons ? *buttons : canvas, kSurveyOpenSize,
                                      kSurveyOpenAt, ui::kBlueColor, homeCaption("Win prizes"), 20);
    ui::withPictogramBeside(open.gameObject(), "btnWinPrizes");
    // Only the button lives in the holder; the window it opens is a direct child of the canvas.
    open.onClick().addListener(survey, [&window] { window.setActive(true); });
}
// The notice of a refused microphone over its backdrop, and the re-check on coming back.
void microphoneNotice(World& world, Transform& canvas, MainButtonsLogic& buttons) {
    // Made before the window so that it lies beneath it. It is a sibling and not a child, because
    // it fills the canvas while the window has a fixed size.
    GameObject& back = ui::withPanel(ui::fill(world, "permissionBack_NOFF", canvas), kWaitColor);
    back.setActive(false);
    GameObject& window =
        ui::framed(world, "permissionDeniedLog_NOFF", canvas, kSurveyWindowSize, {}, "windowSurvey");
    Transform& t = window.transform();
    auto& notice = window.addComponent<permissionDeniedLog>();
    notice.noPermTxt = &ui::label(world, "noPermTxt", t, kLineSize, {0, kTitleY}, ui::kInkColor, 36);
    notice.mainTextInfo = &ui::label(world, "mainTextInfo", t, {760, 260}, {0, 40}, ui::kInkColor, 26);
    notice.writeItCauseCantSpeak = buttons.writeStuff;
    // The notice needs this reference because switching its own window on does not bring up the
    // backdrop.
    notice.enableBackObj = &back;
    engine::Button& help = ui::button(world, "permissionHelpBtn", t, kRateButtonSize, {-170, -200},
                                      ui::kGreenColor, homeCaption("Instructions"));
    help.onClick().addListener(notice, [&notice] { notice.openUrlToVideo(); });
    engine::Button& close = ui::button(world, "permissionCloseBtn", t, kRateButtonSize, {170, -200},
                                       ui::kBlueColor, homeCaption("Write instead"));
    // The notice does its own closing work first; the backdrop is then hidden here, since as a
    // sibling it would not vanish with the window.
    close.onClick().addListener(notice, [&notice, &back] {
        notice.callOnCloseInfo();
        back.setActive(false);
    });
    window.setActive(false);

    // On a separate object that stays active, so the check does not depend on the notice being
    // open.
    auto& check = world.createObject("permissionCheckUpdate").addComponent<permissionCheckUpdate>();
    check.recordingCanvas = &buttons;
}
} // namespace

// The hub must already have its pet logic, and the pet its rating window, as both are used without
// a fallback.
void buildHomePlatform(World& world, Transform& canvas, MainButtonsLogic& buttons, DogReactsToTalk& talk) {
    GameObject& holder = world.createObject("setPlatform");
    auto& platform = holder.addComponent<setPlatform>();
    platform.Iphone_set = false;
    // Both platform holders start empty and hidden; setPlatform gets them by reference.
    GameObject& android = world.createUIObject("AndroidStuff", &canvas);
    android.setActive(false);
    platform.AndroidStuff = &android;
    GameObject& iphone = world.createUIObject("iPhoneStuff", &canvas);
    iphone.setActive(false);
    platform.iPhoneStuff = &iphone;
    DogPlayLogic& pet = *buttons.dogPlayLogicS;
    platform.dogPlayLogicS = &pet;
    platform.dogTalksScript = &talk;
    // Talk and platform point at each other, as platform and rating do below, so each pair needs
    // both of its assignments.
    talk.testRateMe = &platform;
    plsRateUsLogic& rate = rateWindow(world, *pet.plsRateUsObject, buttons);
    rate.setPlatyScript = &platform;
    platform.scriptRateUs = &rate;
    surveyWindow(world, canvas);
    microphoneNotice(world, canvas, buttons);
}

} // namespace paw::scenes::home
