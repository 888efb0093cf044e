/*
 * Declares a difficulty button whose click stores its complexityID and schedules the start of the
 * puzzle.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "game/minigames/GAME.hpp"

namespace paw::engine {
class Camera;
}

namespace paw {

// A difficulty button of the jigsaw.
class complexityRuvo : public engine::Component {
public:
    // Seconds between the click and startGame, during which the loading object is already active.
    static constexpr float startDelay = 0.5f;
    static constexpr float startCameraSize = 12;

    // ---- set in the scene ----
    engine::Ref<GAME> gameScript;
    engine::Ref<engine::Camera> puzzleCamera;
    Complexity complexityID = Complexity::easy;
    engine::Ref<Settings> settings;
    engine::Ref<engine::GameObject> puzzleGame;
    engine::Ref<engine::GameObject> loadingObject;

    // Reached through a static field, so the buttons share one value instead of each holding its
    // own.
    struct PerGame {
        int complexityShare = 0;
    };
    // The difficulty of the running game.
    static inline engine::StateField<&PerGame::complexityShare> complexityShare;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void setComplexityOnClick();
    void startGame();
};

} // namespace paw
