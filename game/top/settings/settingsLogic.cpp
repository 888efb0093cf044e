/*
 * Moves the settings between their controls and the saved values. Opening the window fills the
 * controls without raising change events, then sets the labels; a change by the player is saved
 * and handed to volumeSettingsDo. Volume and switches go through the hub as floats, while the
 * shadows choice is an int read and written through static calls, so it works without a hub.
 */
#include "game/top/settings/settingsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <spdlog/spdlog.h>

#include <string>

namespace paw {

namespace {

constexpr int kShadowsShown = 0;
constexpr int kShadowsHidden = 1;

void show(const engine::Ref<engine::Text>& field, std::string_view text) {
    if (field) field->setText(std::string(text));
}

// A switch's state reaches its player at once and goes into the preferences.
void saveSwitch(const engine::Toggle* sw, volumeSettingsDo* volume, void (volumeSettingsDo::*apply)(int),
                std::string_view key) {
    // A missing toggle counts as off, and that is what gets applied and saved.
    const int value = sw && sw->isOn() ? volumeSettingsDo::switchOn : volumeSettingsDo::switchOff;
    if (volume) (volume->*apply)(value);
    if (ReturnInfo::Instance()) ReturnInfo::Instance()->SaveSettingsFloat(key, static_cast<float>(value));
}

// Uses the hub without a test, so the caller must have made sure it exists, as setSwitches does.
void showSwitch(engine::Toggle* sw, std::string_view key) {
    // Showing the saved state is no change of the setting.
    if (sw)
        sw->setIsOnWithoutNotify(volumeSettingsDo::isSwitchOn(ReturnInfo::Instance()->getSettingsFloat(key)));
}

} // namespace

void settingsLogic::onEnable() {
    if (!ReturnInfo::Instance()) return;
    if (sliderVolume)
        sliderVolume->setValueWithoutNotify(ReturnInfo::Instance()->getSettingsFloat(keys::volume));
    setSwitches();
    setAllTexts();
}

void settingsLogic::start() {
    // A missing value reads as shown. In that case only the caption is set and the object stays as
    // the scene has it; a value other than 0 or 1 changes neither.
    const int saved = ReturnInfo::E3getInt(keys::shadows, kShadowsShown);
    if (saved == kShadowsHidden)
        showShadows(false);
    else if (saved == kShadowsShown)
        show(shadowsOnOff, homeCaption(shadowsOnLabel));
}

void settingsLogic::saveVolumeSetting() {
    if (!sliderVolume || !ReturnInfo::Instance()) return;
    // Read once, so the level saved and the level heard are the same.
    const float level = sliderVolume->value();
    ReturnInfo::Instance()->SaveSettingsFloat(keys::volume, level);
    if (setVolumeOnchange) setVolumeOnchange->setGeneralVolume(level);
}

void settingsLogic::saveSettingMusicOn() {
    saveSwitch(musicSw.get(), setVolumeOnchange.get(), &volumeSettingsDo::setMusicVolume, keys::music);
}

void settingsLogic::saveSettingSfxOn() {
    saveSwitch(sfSw.get(), setVolumeOnchange.get(), &volumeSettingsDo::setSfxVolume, keys::sfx);
}

// Has its own hub test because it is public and can be called without onEnable.
void settingsLogic::setSwitches() {
    if (!ReturnInfo::Instance()) return;
    showSwitch(sfSw.get(), keys::sfx);
    showSwitch(musicSw.get(), keys::music);
}

// Flips the saved value, not the object's current state: a saved 1 shows the shadows and stores 0,
// a saved 0 hides them and stores 1. Another value is left alone.
void settingsLogic::onShadowsBtnClick() {
    const int saved = ReturnInfo::E3getInt(keys::shadows, kShadowsShown);
    if (saved != kShadowsShown && saved != kShadowsHidden) return;
    const bool nowShown = saved == kShadowsHidden;
    showShadows(nowShown);
    ReturnInfo::E3saveInt(keys::shadows, nowShown ? kShadowsShown : kShadowsHidden);
}

void settingsLogic::restartGameBug() {
    // The item stock must be written before the quit below, as nothing after it here would save
    // it.
    if (ReturnInfo::Instance()) ReturnInfo::Instance()->saveItemsListToSaveFile();
    spdlog::info("settingsLogic.restartGameBug: the item stock is saved; quitting");
    world().quit();
}

// Needs the hub and both language tables; if one is missing every label keeps its text, the Sfx
// and Music captions included. Single labels may be unset, since show skips them.
void settingsLogic::setAllTexts() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languagechangeclass || !hub->languageClassExtra) return;
    const std::string code = hub->returnLanguage();
    const LanguageChangeClass& change = *hub->languagechangeclass;
    const LanguageClassExtra& extra = *hub->languageClassExtra;
    show(volumeText, change.voiceSettings(code, "volume"));
    show(languageText, change.voiceSettings(code, "language"));
    show(renamePetText, change.renamepet(code));
    show(startTutorialText, change.tutorialtranslate(code));
    show(TitleSettings, change.translatesettings(code));
    show(privacyPolicyText_, extra.privacypolicy(code));
    show(deleteAllServerDataText, extra.deleteAllData(code, 1));
    show(deleteAllConfirmText, extra.deleteAllData(code, 2));
    show(scheduleSetT, extra.scheduleTranslate(code));
    show(changeAgeButton, extra.changeAgeButton(code));
    show(sfwText, homeCaption(sfxLabel));
    show(musicText, homeCaption(musicLabel));
}

// Changes caption and object together but saves nothing, which lets start use it to restore a
// saved choice.
void settingsLogic::showShadows(bool shown) {
    show(shadowsOnOff, homeCaption(shown ? shadowsOnLabel : shadowsOffLabel));
    if (shadowsObject) shadowsObject->setActive(shown);
}

} // namespace paw
