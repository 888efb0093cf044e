/*
 * Builds the settings panel and binds its controls to a settingsLogic component. The logic sits on
 * a holder that stays active, while the panel below it is switched on and off. Most texts are made
 * empty and stored in fields of the logic, so this code decides place and look and leaves the
 * wording to others. Presses and changes run the other way, through listeners that call the logic
 * or a small component on the button or panel. Opening and closing go through stateSet components
 * that flip one shared window. The order of building also matters, since later siblings are drawn
 * over earlier ones.
 */
#include "scenes/home/hub/SettingsWindow.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/SignInWindows.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/cloud/screens/signInLogicSettings.hpp"
#include "game/cloud/screens/somethingWentWrongCall.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/settings/stateSet.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/texts/DropDownRuvo.hpp"
#include "game/top/settings/deleteAllData.hpp"
#include "game/top/settings/deleteUserData.hpp"
#include "game/top/settings/settingsLogic.hpp"

#include <string>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

// Above the home's own canvas.
constexpr int kSettingsOrder = 20;
constexpr Color kChoiceColor{0.32f, 0.34f, 0.45f, 1};
constexpr Vector2 kWindowSize{960, 620};
constexpr Vector2 kButtonSize{380, 64};
constexpr Vector2 kLabelSize{220, 50};
constexpr Vector2 kSwitchSize{50, 50};
constexpr Vector2 kDropDownSize{150, 50};
constexpr Vector2 kConfirmSize{640, 360};
constexpr const char* kNoticePicture = "windowSettingsNotice";
constexpr float kDropDownX = 395;
constexpr float kLeftColumn = -210;
constexpr float kRightColumn = 210;
// The slider runs from silence to full volume, in whole decibels.
constexpr float kQuietestDb = -80;
constexpr float kLoudestDb = 0;

// Fixes the ink colour and passes no wording. Each caller stores the returned Text in a field,
// through which it can be filled later.
engine::Text& label(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at,
                    int fontSize = 28) {
    return ui::label(world, std::move(name), parent, size, at, ui::kInkColor, fontSize);
}

// Only a dark surface that takes presses. The callers add the caption or the picture and the
// listener.
engine::Button& button(World& world, std::string name, Transform& parent, Vector2 size, Vector2 at) {
    return ui::pressable(world, std::move(name), parent, size, at, ui::kDarkColor)
        .addComponent<engine::Button>();
}

// A button whose caption is the Text named `caption`.
engine::Button& captioned(World& world, std::string name, std::string caption, std::string sprite, Transform& parent,
                          Vector2 at, engine::Ref<engine::Text>& field) {
    // The caption fills the button and starts empty. `field` refers to a field of the logic that
    // owns the wording, so the Text is bound in the same call that makes it and no caption is left
    // without its field.
    engine::Button& b = button(world, std::move(name), parent, kButtonSize, at);
    field =
        ui::withText(ui::fill(world, std::move(caption), b.transform()), "", 26).getComponent<engine::Text>();
    ui::withPictogramBeside(b.gameObject(), std::move(sprite));
    return b;
}

// Binds an operation without arguments. The member pointer is captured by value because the
// parameter is gone once this returns, whereas the logic is a component that stays in the scene.
void onClick(engine::Button& b, settingsLogic& logic, void (settingsLogic::*operation)()) {
    b.onClick().addListener(logic, [&logic, operation] { (logic.*operation)(); });
}

// Each press shows the window when hidden and hides it when shown.
void togglesWindow(engine::Button& b, GameObject& window) {
    // Each button gets a stateSet of its own, but the state that flips is the window's. Buttons
    // sharing a window therefore need not know of each other: one can open it and another close
    // it.
    auto& toggle = b.gameObject().addComponent<stateSet>();
    toggle.objectToDisable = &window;
    b.onClick().addListener(toggle, [&toggle] { toggle.onClickChangeState(""); });
}

// The listener drops the new state and calls `save` without it. The returned Toggle goes into a
// field of the logic, where the state can be read. The surface is clear, so it only serves to take
// the press.
engine::Toggle& switchControl(World& world, std::string name, Transform& parent, Vector2 at,
                              settingsLogic& logic, void (settingsLogic::*save)()) {
    auto& sw = ui::pressable(world, std::move(name), parent, kSwitchSize, at, Color::clear())
                   .addComponent<engine::Toggle>();
    sw.onValueChanged().addListener(logic, [&logic, save](bool) { (logic.*save)(); });
    return sw;
}

engine::Slider& volumeSlider(World& world, Transform& parent, settingsLogic& logic) {
    // Short of the row's end, where the voice switch sits.
    auto& slider = ui::pressable(world, "sliderVolume", parent, {380, 40}, {-20, 180}, Color::clear())
                       .addComponent<engine::Slider>();
    // The limits are set before the listener is added, so a value moved by the new range is not
    // saved as if the player had chosen it. Whole numbers from -80 to 0 give 81 positions.
    slider.setMinValue(kQuietestDb);
    slider.setMaxValue(kLoudestDb);
    slider.setWholeNumbers(true);
    slider.onValueChanged().addListener(logic, [&logic](float) { logic.saveVolumeSetting(); });
    return slider;
}

// The delete button counts presses; the fourth opens a confirmation whose confirm button deletes
// everything and whose X closes it.
void deleteButton(World& world, Transform& window, settingsLogic& logic) {
    // The caption belongs to the settings logic, but the press goes to the counter added below.
    // Nothing on this button deletes by itself.
    engine::Button& press = captioned(world, "DeleteAllServerDataBtn", "deleteAllServerDataText", "setDeleteData",
                                      window, {kRightColumn, -130}, logic.deleteAllServerDataText);
    GameObject& confirm = ui::framed(world, "DeleteAllConfirm_NOFF", window, kConfirmSize, {0, -20}, kNoticePicture);
    Transform& in = confirm.transform();
    logic.deleteAllConfirmText = &label(world, "deleteAllConfirmText", in, {560, 170}, {0, 50}, 26);
    // The counter sits on the button and gets only the window to show. The deletion is a separate
    // component on the confirm button, out of reach until that window is open.
    auto& counter = press.gameObject().addComponent<deleteUserData>();
    counter.confirmDo = &confirm;
    press.onClick().addListener(counter, [&counter] { counter.callOnClickFirst(); });
    engine::Button& yes = ui::iconButton(world, "DeleteAllConfirmBtn", in, {110, 110}, {0, -90}, "confirmBtn");
    auto& deletion = yes.gameObject().addComponent<deleteAllData>();
    // Question and outcome share one Text: the logic's field and resultText point to the same
    // object, so the result takes the place of the question.
    deletion.resultText = logic.deleteAllConfirmText;
    yes.onClick().addListener(deletion, [&deletion] { deletion.callDeleteAllDataOnClick(); });
    // The X lies inside the window it flips, so it can be pressed only while the window is shown,
    // and the flip then hides it.
    togglesWindow(ui::iconButton(world, "DeleteAllCloseBtn", in, {60, 60}, {290, 140}, "btnX"), confirm);
    confirm.setActive(false);
}

// The sign-in button on the panel, whose logic follows the outcome in the waiting window.
signInLogicSettings& signInButton(World& world, GameObject& panel) {
    Transform& in = panel.transform();
    // Sits on the panel itself, so unlike settingsLogic it goes off and on together with the
    // panel.
    auto& signIn = panel.addComponent<signInLogicSettings>();
    engine::Button& press = captioned(world, "SignInBtn", "signInText", "setSignIn", in, {kRightColumn, 30}, signIn.signInBtn);
    // 700 wide around x -60, it ends at 290 and leaves the restart button, which begins at 380,
    // clear on the same row.
    signIn.signedInAsText = &label(world, "signedInAsText", in, {700, 40}, {-60, -270}, 22);
    press.onClick().addListener(signIn, [&signIn] { signIn.callSignInOnClick(); });
    return signIn;
}

// Two columns at x -210 and 210, with rows 80 apart from y 30 down to -210. Buttons of 380 by 64
// leave 40 units between the columns and 16 between the rows. The right column's first place, at y
// 30, stays free here because signInButton fills it.
void buttons(World& world, Transform& window, settingsLogic& logic) {
    onClick(captioned(world, "ShadowsBtn", "shadowsOnOff", "setShadows", window, {kLeftColumn, 30}, logic.shadowsOnOff),
            logic, &settingsLogic::onShadowsBtnClick);
    // These open windows of other parts of the game, which wire them.
    captioned(world, "RenamePetBtn", "renamePetText", "setRename", window, {kLeftColumn, -50}, logic.renamePetText);
    captioned(world, "StartTutorialBtn", "startTutorialText", "setTutorial", window, {kRightColumn, -50},
              logic.startTutorialText);
    captioned(world, "PrivacyPolicyBtn", "privacyPolicyText_", "setPrivacy", window, {kLeftColumn, -130},
              logic.privacyPolicyText_);
    deleteButton(world, window, logic);
    captioned(world, "ScheduleBtn", "scheduleSetT", "setSchedule", window, {kLeftColumn, -210}, logic.scheduleSetT);
    captioned(world, "ChangeAgeBtn", "changeAgeButton", "setChangeAge", window, {kRightColumn, -210}, logic.changeAgeButton);
    // An icon button: its picture says what it does.
    engine::Button& restart = button(world, "RestartBtn", window, {80, 60}, {420, -270});
    ui::withPicture(restart.gameObject(), "restart");
    onClick(restart, logic, &settingsLogic::restartGameBug);
}

// The language drop-down beside its label: the button shows the language in force, and the list
// of the four choices opens under it, over the buttons.
void languageDropDown(World& world, Transform& window) {
    engine::Button& opener = button(world, "DropDownRuvo", window, kDropDownSize, {kDropDownX, 110});
    auto& dropDown = opener.gameObject().addComponent<DropDownRuvo>();
    dropDown.currentLanguageText =
        ui::withText(ui::fill(world, "currentLanguageText", opener.transform()), "", 24)
            .getComponent<engine::Text>();
    opener.onClick().addListener(dropDown, [&dropDown] { dropDown.onCLickDo(); });

    // The list hangs directly below the opener. Four rows of 50 make it 200 high, and its centre
    // lies at 110 - 125 = -15, so its top is at 85, which is also the opener's lower edge.
    GameObject& list = ui::box(world, "LanguageChoices", window, {kDropDownSize.x, 4 * kDropDownSize.y},
                               {kDropDownX, 110 - 2.5f * kDropDownSize.y});
    // Choices count from 1 and the names from 0. Choice 1 lies at (2.5 - 1) * 50 = 75 and choice 4
    // at -75, which fills the list from 100 to -100. Both the 2.5 and the list's height assume
    // four names, so they have to change along with the number of languages.
    for (int choice = 1; choice <= static_cast<int>(DropDownRuvo::languageNames.size()); ++choice) {
        const float y = (2.5f - static_cast<float>(choice)) * kDropDownSize.y;
        engine::Button& b = ui::pressable(world, "LanguageChoice" + std::to_string(choice), list.transform(),
                                          kDropDownSize, {0, y}, kChoiceColor)
                                .addComponent<engine::Button>();
        ui::withText(ui::fill(world, "Label", b.transform()),
                     std::string(DropDownRuvo::languageNames[static_cast<std::size_t>(choice - 1)]), 24);
        // `choice` is captured by value, so each listener keeps its own number after the loop has
        // moved on.
        b.onClick().addListener(dropDown, [&dropDown, choice] { dropDown.changeLanguage(choice); });
    }
    // The drop-down gets the list only once it is filled, and the list starts closed.
    dropDown.onClickShowEnable = &list;
    list.setActive(false);
}
} // namespace

// The caller may pass no hub. The returned logic lets the scene add what only it knows.
settingsLogic& buildSettingsWindow(World& world, const MainButtonsLogic* hub) {
    GameObject& canvas = ui::canvas(world, "CanvasSettings", kSettingsOrder);
    // The logic sits on an object that is always there, so the saved shadows hold from the start.
    GameObject& holder = ui::fill(world, "SettingsWindow", canvas.transform());
    auto& logic = holder.addComponent<settingsLogic>();
    // Without a lerpingGlobal the volume field stays unset, and the window is built all the same.
    if (lerpingGlobal* fx = lerpingGlobal::Instance())
        logic.setVolumeOnchange = fx->getComponent<volumeSettingsDo>();

    // A child of the holder, not the holder itself, so hiding the panel leaves the logic active.
    GameObject& window =
        ui::framed(world, "SettingsPanel_NOFF", holder.transform(), kWindowSize, {}, "windowSettings");
    Transform& in = window.transform();
    logic.TitleSettings = &label(world, "TitleSettings", in, {600, 70}, {0, 260}, 44);
    engine::Button& close = ui::iconButton(world, "CloseSettingsBtn", in, {60, 60}, {440, 270}, "btnX");
    togglesWindow(close, window);

    logic.volumeText = &label(world, "volumeText", in, kLabelSize, {-330, 180});
    logic.sliderVolume = &volumeSlider(world, in, logic);
    logic.musicText = &label(world, "musicText", in, {160, 50}, {-330, 110});
    logic.musicSw =
        &switchControl(world, "musicSw", in, {-200, 110}, logic, &settingsLogic::saveSettingMusicOn);
    logic.sfwText = &label(world, "sfwText", in, {160, 50}, {-40, 110});
    logic.sfSw = &switchControl(world, "sfSw", in, {90, 110}, logic, &settingsLogic::saveSettingSfxOn);
    logic.languageText = &label(world, "languageText", in, {160, 50}, {225, 110});
    buttons(world, in, logic);
    signInLogicSettings& signIn = signInButton(world, window);
    // Called after the buttons are made, so the opened list is drawn over those it covers.
    languageDropDown(world, in);
    // Made last, so it lies over everything on the panel.
    signIn.pleaseWaitLoading = &ui::signInWaitingWindow(world, window.transform());
    window.setActive(false);

    // The top row's settings button and the home menu's Settings entry both open the panel.
    engine::Button& opener = button(world, "SettingsBtnT", canvas.transform(), {120, 60}, {560, 310});
    ui::withPicture(opener.gameObject(), "settings");
    togglesWindow(opener, window);
    // No hub, no entry or an entry without a Button only leaves out this second way in. The entry
    // gets a stateSet of its own on the same panel, so both ways stay in step.
    if (GameObject* entry = hub ? hub->SettingsBtnT.get() : nullptr)
        if (auto* press = entry->getComponent<engine::Button>()) togglesWindow(*press, window);
    return logic;
}

} // namespace paw::scenes::home
