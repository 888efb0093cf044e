#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "engine/objects/World.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class PinchZoom;
class Puzzle_Field;
class Settings;
class coinAnimateToCenter;
class loadingPuzzleHandle;
class restartPuzzle;
class watchAddYesPuzzle;

// The jigsaw's difficulties.
enum class Complexity { none = -1, easy = 0, normal = 1, heavy = 2 };

// The jigsaw's game controller: makes the field of the chosen difficulty, fits the camera and pays
// when it is finished.
class GAME : public engine::Component {
public:
    static constexpr int xpScene = 50;
    static constexpr float offerDelay = 5;
    static constexpr const char* xpParent = "PuzzleGame_NOFF";

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> puzzleGameNewNOFF;
    engine::Ref<restartPuzzle> restartScript;
    engine::Ref<engine::GameObject> watchAndAdd;
    engine::Ref<watchAddYesPuzzle> watchAddScript;
    engine::Ref<platform::AudioSourceComponent> playWin;
    engine::Ref<coinAnimateToCenter> coinAnimateLogicS;
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<loadingPuzzleHandle> loadingPuzzle;
    engine::Ref<engine::GameObject> loadingShow;
    engine::Prefab PuzzleField;
    engine::Ref<engine::GameObject> instagramShow;

    bool is_end_go = false;
    bool is_first = true;
    bool IsMove = false;
    engine::Ref<Settings> settings;
    engine::Ref<PinchZoom> pinchZoom;
    engine::Ref<Puzzle_Field> puzzle_Field;

    struct PerGame {
        GAME* game = nullptr;
    };
    static inline engine::StateField<&PerGame::game> game;
    static GAME* Instance();

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDestroy() override;

    void ResetCam();
    void onCompletePuzzle();
    void onCompletePuzzleAfterAds();
    void showInstagram();
    void setNewVersionAwayIfFinished();
    void SetPause(bool b);
    bool GetPause() const;
    bool HasEnd() const;
    bool HasMove() const { return IsMove; }
    void SetMove() { IsMove = !IsMove; }
    void resetBoolToEnd() { is_end_go = false; }

private:
    // The coins and XP of one completion, paid at the end and again after the ad.
    void payReward(int complexity);
};

} // namespace paw
