#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class GameObject;
class Slider;
class Text;
class Toggle;
} // namespace paw::engine

namespace paw::keys {
// Save file: 1 while the player has the shadows hidden, 0 (or missing) while they show.
inline constexpr std::string_view shadows = "shadows";
} // namespace paw::keys

namespace paw {

class volumeSettingsDo;

// The settings window: master volume, music and sound switches, shadows, restart, and
// the labels of the buttons whose windows other parts of the game open.
class settingsLogic : public engine::Component {
public:
    static constexpr std::string_view shadowsOnLabel = "Shadows:ON";
    static constexpr std::string_view shadowsOffLabel = "Shadows:OFF";
    static constexpr std::string_view sfxLabel = "Sfx";
    static constexpr std::string_view musicLabel = "Music";

    // Set in the scene.
    engine::Ref<volumeSettingsDo> setVolumeOnchange;
    engine::Ref<engine::Slider> sliderVolume;
    engine::Ref<engine::Toggle> sfSw;
    engine::Ref<engine::Toggle> musicSw;
    engine::Ref<engine::GameObject> shadowsObject;
    engine::Ref<engine::Text> scheduleSetT;
    engine::Ref<engine::Text> changeAgeButton;
    engine::Ref<engine::Text> TitleSettings;
    engine::Ref<engine::Text> sfwText;
    engine::Ref<engine::Text> musicText;
    engine::Ref<engine::Text> volumeText;
    engine::Ref<engine::Text> languageText;
    engine::Ref<engine::Text> renamePetText;
    engine::Ref<engine::Text> startTutorialText;
    engine::Ref<engine::Text> privacyPolicyText_;
    engine::Ref<engine::Text> deleteAllServerDataText;
    engine::Ref<engine::Text> deleteAllConfirmText;
    engine::Ref<engine::Text> shadowsOnOff;

    // The saved volume and switches, and the texts in the current language.
    void onEnable() override;
    // The saved shadows choice.
    void start() override;

    void saveVolumeSetting();
    void saveSettingMusicOn();
    void saveSettingSfxOn();
    void setSwitches();
    void onShadowsBtnClick();
    void restartGameBug();
    void setAllTexts();

private:
    void showShadows(bool shown);
};

} // namespace paw
