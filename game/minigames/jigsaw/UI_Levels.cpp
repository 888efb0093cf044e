/*
 * Drives the settings panel of the jigsaw menus. start binds the buttons and creates one choice
 * per background; after that, each click changes the stored setting first and then redraws the
 * switch from it, so the picture shown follows what was saved.
 */
#include "game/minigames/jigsaw/UI_Levels.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/minigames/jigsaw/MenuButton.hpp"
#include "game/minigames/jigsaw/PanelBackground.hpp"
#include "game/minigames/jigsaw/Settings.hpp"


namespace paw {

namespace {
using jigsaw::bindMenuButton;

// A missing button, or one without an Image on its own object, is skipped.
void showSwitch(engine::Button* button, bool on, const std::string& onSprite, const std::string& offSprite) {
    if (auto* image = button ? button->gameObject().getComponent<engine::Image>() : nullptr)
        image->setSprite(on ? onSprite : offSprite);
}
} // namespace

void UI_Levels::start() {
    if (!settings) settings = Settings::Instance();
    // Without a store no button is bound, which is why the handlers below use settings unchecked.
    if (!settings) return;
    UpdMusic();
    UpdSound();
    bindMenuButton(Music.get(), *this, [this] {
        settings->SetMusic();
        UpdMusic();
    });
    bindMenuButton(Sound.get(), *this, [this] {
        settings->SetSound();
        UpdSound();
    });
    // Everything is redrawn on opening, since the stored choices may have changed while the panel
    // was hidden.
    bindMenuButton(OpenSetting.get(), *this, [this] {
        if (PanelSetting) PanelSetting->setActive(true);
        UpdMusic();
        UpdSound();
        UpdBacks();
    });
    bindMenuButton(CloseSetting.get(), *this, [this] {
        if (PanelSetting) PanelSetting->setActive(false);
    });
    if (PanelBackgroundTemplate && PanelBackgrounds)
        for (size_t i = 0; i < settings->SpriteBackgrounds.size(); ++i) {
            engine::GameObject& made = world().instantiate(PanelBackgroundTemplate, &PanelBackgrounds->transform());
            auto* choice = made.getComponent<PanelBackground>();
            if (!choice) continue;
            choice->UILevel = this;
            // Its own first frame waits until the panel opens.
            choice->settings = settings;
            choice->Sp = settings->SpriteBackgrounds[i];
            // The ID is the position in SpriteBackgrounds, the same index that backgroundSprite
            // looks up.
            choice->ID_list = static_cast<int>(i);
            ListBacks.emplace_back(choice);
        }
    SetBackgr();
    if (PanelSetting) PanelSetting->setActive(false);
}

void UI_Levels::UpdMusic() {
    if (settings) showSwitch(Music.get(), settings->GetMusic(), MusicOn, MusicOff);
}

void UI_Levels::UpdSound() {
    if (settings) showSwitch(Sound.get(), settings->GetSound(), SoundOn, SoundOff);
}

void UI_Levels::SetBackgr() {
    if (ImgBack && settings && !settings->SpriteBackgrounds.empty()) ImgBack->setSprite(settings->backgroundSprite());
}

// Refreshes the choices and the background together, so both reflect the stored index.
void UI_Levels::UpdBacks() {
    for (const auto& choice : ListBacks)
        if (choice) choice->UpdYes();
    SetBackgr();
}

} // namespace paw
