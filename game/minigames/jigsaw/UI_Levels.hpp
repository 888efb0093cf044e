#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <string>
#include <vector>

namespace paw::engine {
class Button;
class Image;
} // namespace paw::engine

namespace paw {

class PanelBackground;
class Settings;

// The jigsaw menus' settings panel: music and sound switches and the background choices.
class UI_Levels : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> PanelSetting;
    engine::Ref<engine::GameObject> PanelBackgrounds;
    // One background choice, with a PanelBackground on its root.
    engine::Prefab PanelBackgroundTemplate;
    engine::Ref<engine::Image> ImgBack;
    engine::Ref<engine::Button> OpenSetting, CloseSetting, Music, Sound;
    std::string MusicOn, MusicOff, SoundOn, SoundOff;
    engine::Ref<Settings> settings;

    std::vector<engine::Ref<PanelBackground>> ListBacks;

    void start() override;
    void UpdMusic();
    void UpdSound();
    void SetBackgr();
    void UpdBacks();
};

} // namespace paw
