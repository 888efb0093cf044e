#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <functional>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
class Transform;
class World;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogPlayLogic;
class RandomEventsLogic;

// The sheep-counting game, as random event 3 or at bedtime: tap every falling sheep before the
// clock runs out, never a wolf.
class SheepCountSleep : public engine::Component {
public:
    // A sheep or wolf made under the holder; the creature's logic sits on the root's first child.
    using Creature = std::function<engine::GameObject&(engine::World&, engine::Transform&)>;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> ActivitesButton;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<engine::GameObject> startBtn;
    engine::Ref<engine::Text> timesToTryTxt;
    engine::Ref<engine::Animator> bucketAnimy;  // triggers "in", "out"
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<engine::Animator> animatorClock; // state "radialFill", float "Speed", triggers "touch", "restart"
    Creature sheep, wolf;
    engine::Ref<engine::GameObject> sheepsCollect, wolfCollect;
    engine::Ref<platform::AudioSourceComponent> failSound, sheepSound;
    engine::Ref<engine::Text> counterText;
    float generateSheepIntervalTime = 0;

    int wolfFrequencyMin = 0, wolfFrequencyMax = 5;
    int generateWolfFreq = 0;
    // Spawns since the last wolf, kept from round to round.
    int spawnCount = 0;
    int countSheeps = 0;
    int CountThisMuchSheeps = 0;
    int score = 0;
    float delayMin = 1.3f, delayMax = 0.5f;
    int timesToTry = 3;
    int timesFailed = 0;
    int adaptiveDifficulty = 0;
    float timeOnStart = 0, countTime = 0;
    bool countTimeEnabled = false;
    float timePerOneSheep = 0, extraTime = 0;
    float dividerFine = 20;
    float calcTimeForEndGame = 0;
    float animationSpeedModifyer = 1;
    bool isGameFromSleep = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void setGameRandomEvents() { isGameFromSleep = false; }
    void setGameFromSleep() { isGameFromSleep = true; }
    void bucketOff();
    void restartGame();
    void restartGameForSheepSleep();
    void endGameFromSwitch();
    void cancelGame();

    void onStartGameClick();
    void countSheep(bool isWolf);
    void generateSheepWolf();
    void GameOver();
    // The ends of a round: the value is the level to store after a win.
    void onGameWon(int value);
    void onGameLost();

private:
    void gameWIN();
    void gameFAIL();
    void resetClock();
    void idleAgain();
    void showTries(int left);
    void deleteAllCreated();
    void activitiesClickable(bool on);
};

} // namespace paw
