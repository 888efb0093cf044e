#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <functional>
#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
class Transform;
class World;
} // namespace paw::engine

namespace paw {

class RandomEventsLogic;

// The snail game of the garden, random event 6: drag ten crawling snails into the leaf basket
// before the clock runs out.
class SnailsLogic : public engine::Component {
public:
    static constexpr float offAfter = 1;
    static constexpr int slots = 12;
    static constexpr float lowestSpawn = -400;

    // A snail made under the holder: a root whose first child is the moving part.
    using Snail = std::function<engine::GameObject&(engine::World&, engine::Transform&)>;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    Snail snail;
    engine::Ref<engine::GameObject> timerClockACT;
    engine::Ref<engine::Transform> parentSet, pickedParentSet;
    engine::Ref<engine::Animator> basketAnimy; // trigger "out"
    engine::Ref<engine::Text> textPicked;
    engine::Ref<engine::Animator> timeAnimy;   // triggers "in", "touch", "out"
    int extraSnailsGenerat = 0;

    bool onceDo = false;
    engine::Ref<engine::GameObject> snailGenerated;
    engine::Ref<engine::Transform> moveTransform;
    int countSnail = 0;
    int amountOfSnailsToPickup = 10;
    int generateThisMuchSnails = 10;
    int generatedSnails = 0;
    float timeToFinishGame = 0;
    int score = 0;
    bool onceG = false;
    int adaptiveDifficulty = 0;
    float timeForOneSnailToPickUp = 0;
    float timeOnStart = 0, countTime = 0;
    bool countTimeEnabled = false;
    float dividerFine = 20;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void update() override;

    void restartGame();
    void destroyAllSnails(std::string_view voidDebug = {});
    void onSnailOFFactivate();
    void countSnailPicked();
    void generateSnail();
    void GameOver();
    void GameOverTIME();
    // The ends of a round: the value is the level to store after a win.
    void onGameWon(int value);
    void onGameLost();

private:
    void setGameParameters();
    void decide(std::string_view whyLost);
    void gameWin();
    void gameFail(std::string_view debugVoid);
};

} // namespace paw
