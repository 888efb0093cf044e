#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

// The jigsaw's button-sound player: one kept across scene loads, for the menus or for the game; its
// buttons sound through it, and the jigsaw's sound switch mutes it.
class PlayButtonSound : public engine::Component {
public:
    // What each game keeps under the class-wide names below.
    struct PerGame {
        engine::Ref<PlayButtonSound> musicTransform;
        bool isMenu = true;
    };
    static inline engine::StateField<&PerGame::musicTransform> musicTransform;
    static inline engine::StateField<&PerGame::isMenu> isMenu;

    // ---- set in the scene ----
    bool isGame = false;
    engine::Ref<platform::AudioSourceComponent> Sound;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void awake() override;
    void SetMute(bool b);
    // From the start, stopping the sound first when it still plays.
    void PlaySound();
};

} // namespace paw
