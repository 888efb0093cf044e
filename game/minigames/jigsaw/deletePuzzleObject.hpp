#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class Settings;

// Ends the jigsaw game: the close button leaves the overlay, the restart keeps it.
class deletePuzzleObject : public engine::Component {
public:
    static constexpr const char* fieldName = "Puzzle_Field(Clone)";
    // ---- set in the scene ----
    engine::Ref<Settings> settingsCall;
    engine::Ref<engine::GameObject> puzzleLogic;
    engine::Ref<engine::GameObject> pauseMenuUI;
    engine::Ref<engine::GameObject> puzzleGame;
    engine::Ref<engine::GameObject> instagramObject;
    engine::Ref<engine::GameObject> gameStartCanvas;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void callOnClickDeleteObject();
    void callOnClickDeleteObjectRestart();
};

} // namespace paw
