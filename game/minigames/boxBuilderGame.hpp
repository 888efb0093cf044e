/*
 * Declares the crane game's component: its tuning values, round state, scene references and the
 * methods that move the claw, draw prizes and end a round. One call of spawnItem puts one prize on
 * the belt: rewardGiveLogic picks an id, the pick usually leaves a size in scaleItem, and
 * makeSpawn applies it. The draw's counters are fields, so a draw can depend on the ones before
 * it. Timers are started and cancelled by name, and gameIDget decides both what is drawn and how a
 * round ends.
 */
#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <map>
#include <string>
#include <vector>

namespace paw::engine {
class Button;
class Camera;
class Collider2D;
class HingeJoint2D;
class Image;
class RelativeJoint2D;
class Rigidbody2D;
class Slider;
class Text;
} // namespace paw::engine
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogPlayLogic;
class cupGameLogic;
class sendHoldCrate;

// The crane game: a claw over a belt of crates and items, one button, a few tries. It runs in the
// home, in the cup game and on the developer screen (gameID).
class boxBuilderGame : public engine::Component {
public:
    // Compared with gameIDget, whose default 0 matches none of them. With cupgame the stop button
    // leads to stopCraneGameCupGame, with the other values to goBackToMainActivitySetup; only
    // mainActivity mixes XP crates into the coin crates.
    enum gameID { cupgame = 1, mainActivity = 2, testing = 3 };
    using ObjectRef = engine::Ref<engine::GameObject>;

    static constexpr float spawnTimeDefault = 2.55f;
    static constexpr float descentTime = 1, closeDelay = 1.1f, ascentTime = 2, counterDelay = 0.5f;
    // Seconds between the end of the normal tries and the start of the fuel round.
    static constexpr float stopDelay = 2;
    static constexpr float fuelSpawnTime = 2.15f;

    // ---- state (constructor defaults) ----
    int gameIDget = 0;
    int maxNumberOfTries = 0;
    int numberOfTries = 0;
    // Moves the odds from crates to the other prizes as it grows; see rewardRanges. The crate
    // range is 50 minus this value, so above 50 no crate numbers are left.
    int rewardComplexity = 1;
    bool openClose = true;
    float angleAopen = 25, angleAclose = 12;
    bool interUpDown = true;
    float moveDownAmount = 6.8f;
    bool moveDownUntilHitColider = false;
    bool useRelativeJointFix = false;
    engine::Vector3 position1;
    engine::Vector2 startPosition, endPosition;
    float startTime = 0;
    float factorTime = 1;
    float xPositionRigid = 0, xPositionMoveEditor = 0;
    bool setOnlyOnce = false;
    int timeCounter = 0;
    int timeCounterReward = 5;
    // Set when a round ends with a prize. Both stop methods read it together with the id and
    // quantity below, so the three have to agree before a stop.
    bool haveReward = false;
    // In the cup game, ids 0 and 1 are paid out as coins by quantity; other ids drop the held
    // object itself.
    int rewardIdPass = 0, rewardQuantityPass = 0;
    std::vector<int> rewardItems;
    // Coins in a crate for each step of kCoinSteps. They start at 0 and are read at the moment of
    // the draw, so they need their values before the first crate is spawned.
    int coins1v = 0, coins2v = 0, coins3v = 0, coins10v = 0, coins30v = 0, coins50v = 0, coins100v = 0,
        coins200v = 0;
    // Size for the next spawn, written by the picks and read by makeSpawn. 0 means that the spawn
    // keeps the scale it has.
    float scaleItem = 0;
    float spawnTime = spawnTimeDefault;
    // False sends the end of the tries to the fuel round, true to the ad offer, so the fuel round
    // comes once before the offer.
    bool fuelGameTried = false;
    // The highest number in the draw for cans and also the one that means a can: with 2, one draw
    // in three.
    int fuelIndex = 2;
    // Starts at the limit of four rocks, so the first spawn of the fuel round is a can.
    int countRocks = 4;
    float fuelScale1x = 0.55f, fuelScale3x = 0.575f, fuelScale5x = 0.59f;
    float fuelScale1xHolder = 0.55f, fuelScale3xHolder = 0.575f, fuelScale5xHolder = 0.59f;
    float fuelScaleMultiplier = 1.035f;
    int interstitialShowCount = 0;
    // The draw's counters.
    int otherThanCoinsGeneratedThisTimes = 0;
    // Bounds for a whole-number draw that leaves out the upper one: 1 and 4 give 1 to 3.
    int coinsGeneratedBottomR = 1, coinsGeneratedTopR = 4;
    int itemGeneratedThisTimes = 0;
    // Crates since one was last swapped for food or drink. Other prizes in between do not reset
    // it.
    int cratesInArow = 0;
    // Coin crates since the last XP crate.
    int countCrateXpRatio = 0;
    // Raised before makeSpawn, which adds it to the spawn's name to tell copies of one template
    // apart.
    int genereatedItemsCount = 0;

    // ---- scene ----
    engine::Ref<engine::Rigidbody2D> craneBaseRigidy, leftPivotArigidy, rightPivotArigidy;
    engine::Ref<engine::Collider2D> leftClawPoly, rightClawPoly, ConveyorPhysics;
    engine::Ref<engine::HingeJoint2D> craneHJ;
    engine::Ref<engine::RelativeJoint2D> relativeJoint;
    engine::Ref<sendHoldCrate> sendHoldCrateS;
    ObjectRef MoveEditor, spawnItems, rewardHolder, background, ShelfDoggo, MainActivityItemHolder;
    engine::Prefab CupGameBacking, CupgameShelf, MainActivityBacking, MainActivityShelf, puffSfx;
    engine::Ref<platform::AudioSourceComponent> craneStartSfx, craneLoopSfx, craneStopSfx;
    ObjectRef UI_Canvas, CanvasAnimator, CountHoldTime, TryAgainAd_NOFF;
    engine::Ref<engine::Button> pickUpBtn;
    engine::Ref<engine::Text> tryTimesText, countHoldText, watchAdText, yesText, noText;
    engine::Ref<engine::Slider> fuelSlider;
    engine::Ref<engine::Image> fuelSliderFill;
    engine::Prefab noInternetFab;
    ObjectRef noInternetShow;
    ObjectRef backgroundPlayerPet;
    // Spawn templates: coin and XP crates, fuel can, rock and one per item kind by its name.
    engine::Prefab crateFab, CrateXp, fuel, rock;
    // The transparent std::less<> lets find take a string_view, as getItemToSpawnForID returns,
    // without building a std::string.
    std::map<std::string, engine::Prefab, std::less<>> itemTemplates;

    // ---- game ----
    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void onEnable() override;
    void fixedUpdate() override;

    void setGameParameters(int gameIdpass, int maxNumberOfTriesPass, int rewardComplexityPass,
                           engine::Camera* cameraSet);
    void onClickStartGame();
    void hideWatchAdOnAdReward();
    void UIcontroller(int position);

    void onClicStartPickUpGoDown();
    void onClickStopGame();
    void onYesWatchAdd();
    // Declining the offer ends the game the same way as the stop button does outside the cup game.
    void onCloseWatchAdd() { goBackToMainActivitySetup(); }
    void pickUpBox();
    void openCloseClaw();

    void setFuelSlider(int n);
    void pickUpBtnSetClickable(bool clickable);
    bool isPickUpBtnClickable() const;

    void moveCraneToAbsPosition(float x, float y, float duration);
    void stopCraneMainActivity();
    void startFuelGetGame();
    void spawnFuelGameItem();
    void destroyTheseSpawns();
    void showWatchAddWindow();
    void goBackToMainActivitySetup();
    void stopCraneGameCupGame();
    void showAddOnFailedCupGameCrane();

    // ---- the draw and spawns (boxBuilderGameDraw.cpp) ----
    // The draw's ten ranges, both ends included: crates, food, drink, sponge, magnifier,
    // toothbrush, spray can, mask, blanket, garden.
    struct RewardRanges {
        static constexpr int count = 10;
        int start[count];
        int end[count];
    };
    // The ranges join without gaps, starting at 0, so one random number selects one kind of prize.
    static RewardRanges rewardRanges(int complexity);
    int rewardGiveLogic();
    // Not a mere query: it moves the draw's counters and can add a garden prize to the player's
    // lists.
    int getItemToSpawn() { return rewardGiveLogic(); }
    void spawnItem();
    int giveCoinAmount();
    static float getItemSize(int item);
    static std::string_view getItemToSpawnForID(int itemID);
    int giveFoodReward();
    int giveDrinkReward();
    int giveSpongeReward() { return scaledPick(200, 205); }
    int giveToothbrushReward() { return scaledPick(160, 165); }
    int giveSpraycanReward() { return scaledPick(180, 185); }
    int giveMagnifyReward() { return scaledPick(140, 145); }
    int giveMaskReward();
    int giveBlankedReward();
    int giveGardenReward();
    static int returnRewardPossibilty(int startInt, int endInt);
    static void buyBut(int butItem);
    static void buyFlower(int flowerItem);
    static bool intIsInRange(int pass, int min, int max) { return pass >= min && pass <= max; }

private:
    // ---- claw (boxBuilderGame.cpp) ----
    void restartTimer(std::string_view name, float delay, void (boxBuilderGame::*method)());
    // The name is the handle for cancelInvoke, so it has to be the same string there, as with
    // "spawnFuelGameItem".
    void restartRepeating(std::string_view name, float delay, float period, void (boxBuilderGame::*method)());
    void startGoDown();
    void closeClaw();
    void startCounter();
    void counterSet();
    void judge();
    void giveReward();
    void showFailed();
    void playSfxCrane(int n);
    void restartMotor(float delay);
    void showTriesLeft(int left);
    void armClaw();
    void startSpawning();
    void destroyHeldCrate(bool sparePoop);
    void showHandToButton();
    void repeatShowHandToBtn();
    void setFingerColliders(bool on);
    void floatingText(std::string text, int face, float speed, float pause, float scale);
    void petReaction(bool won);
    void rebuildScene(const engine::Prefab& backing, const engine::Prefab& shelf);
    void puffAt(engine::GameObject& at);
    void putOnShelf(engine::GameObject& prize, engine::Collider2D* collider);

    // ---- draw ----
    int scaledPick(int start, int end);
    int firstNotOwned(int first, int last, int (boxBuilderGame::*otherwise)());
    void makeSpawn(engine::GameObject& spawn);
    engine::GameObject& makeItem(int item);
    engine::GameObject& makeCrate(const engine::Prefab& from, int quantity);
    void finishItem(engine::GameObject& item, int id);
    void coinAmounts(int firstRewardID);

    float now() const;
    // Where each finger's pivot sits on the base: the pivots travel with it at its speed.
    engine::Vector2 pivotOffsets_[2];
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<cupGameLogic> cupgameLogicS;
};

} // namespace paw
