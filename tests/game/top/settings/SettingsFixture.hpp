#pragma once

#include "tests/game/core/effects/EffectsFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/top/settings/settingsLogic.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "scenes/home/hub/SettingsWindow.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace paw::test {

// The first scene's services, then a home stand-in holding the settings window, something that
// draws shadows and the sign-in holder with its hidden window.
struct SettingsFixture : EffectsFixture {
    static constexpr std::string_view kHome = "SettingsHome";

    settingsLogic* logic = nullptr;
    engine::GameObject* shadows = nullptr;

    void SetUp() override {
        EffectsFixture::SetUp();
        buildHome();
    }

    // Registers the stand-in on the running world and loads it.
    void buildHome() {
        loadScene(kHome, [this](engine::World& w) {
            shadows = &w.createObject("shadows");
            engine::GameObject& signIn = w.createObject("SignInFind");
            w.createObject("SignInWindow", &signIn.transform()).setActive(false);
            logic = &scenes::home::buildSettingsWindow(w);
            logic->shadowsObject = shadows;
        });
    }
    // The home again, as after a scene change.
    void reloadHome() { game.loadScene(kHome); }

    void open() { ASSERT_TRUE(game.tap("SettingsBtnT")); }
    bool windowShown() { return game.find("SettingsPanel_NOFF") != nullptr; }

    platform::AudioMixer& mixer() { return game.device().audio->mixer(); }
    float masterDb() { return mixer().parameter(platform::AudioMixer::kMasterVolume).value_or(1); }
    std::optional<float> savedSetting(std::string_view key) {
        if (!game.preferences().hasKey(key)) return std::nullopt;
        return game.preferences().getFloat(key);
    }
    audioManipulator& music() { return *fx().audioManipulatorS; }

    // The loudest sample of the next 10 ms the speakers would get.
    float loudness() {
        constexpr int kFrames = platform::AudioMixer::kSampleRate / 100;
        std::vector<float> out(static_cast<size_t>(kFrames) * platform::AudioMixer::kChannels);
        mixer().render(out.data(), kFrames);
        float peak = 0;
        for (float s : out)
            peak = std::max(peak, std::abs(s));
        return peak;
    }
};

} // namespace paw::test
