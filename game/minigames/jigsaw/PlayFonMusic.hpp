#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>
#include <vector>

namespace paw {

// The jigsaw menus' music player: one kept across scene loads, for the menus or for the game; a
// player of the other mode takes its place.
class PlayFonMusic : public engine::Component {
public:
    // What each game keeps under the class-wide names below.
    struct PerGame {
        engine::Ref<PlayFonMusic> musicTransform;
        bool isMenu = true;
    };
    static inline engine::StateField<&PerGame::musicTransform> musicTransform;
    static inline engine::StateField<&PerGame::isMenu> isMenu;

    // ---- set in the scene ----
    bool isGame = false;
    engine::Ref<platform::AudioSourceComponent> Music;
    std::vector<std::string> Musics; // clip names

    void awake() override;
    // The source has no mute: volume 0.
    void SetMute(bool b);
    void PlayMusic();
};

} // namespace paw
