/*
 * Runs the arena from lobby to round and keeps the user's creature, the level and the music in
 * step. start dresses the creature and fits the lobby to its size; playGameBtn then builds a level
 * through startLevel the first time and only brings the creature back on later plays. startLevel
 * swaps the level, sets the creature at drop height and starts the spawners, and delayed calls
 * attach the parachute. startLevelNewRoom clears the old round before going through startLevel
 * again.
 */
#include "game/arena/GameLogicMultiplayer.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/RequiredReferences.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/arena/PlayerActual.hpp"
#include "game/arena/cameraMainPlayer.hpp"
#include "game/arena/parachuteLogicS.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <array>
#include <cmath>
#include <string>

namespace paw {

namespace {
constexpr float kLobbyMusicVolume = 0.7f;
constexpr float kRoundMusicVolume = 0.35f;
constexpr float kParachuteDelay = 0.1f;
constexpr float kAttachDelay = 0.3f;
constexpr float kParallaxScale = 2;
constexpr float kLobbyLevelDrop = -0.363f;
constexpr float kParallaxHiddenAbove = 15;
constexpr float kNewRoomLift = 6;
// The hub's tables: the coin and orb timer bounds, and how many coins fall before an orb may.
constexpr int kCoinTimerMin = 120, kCoinTimerMax = 121;
constexpr int kQuibboScene = 12, kXpFrequency = 1;
// Tags of the objects that startLevelNewRoom removes from the old round.
constexpr std::array<std::string_view, 5> kRoundLeftovers{"foodDrop", "Gas", "Rock", "coins", "foodBag"};
// Children of a level template.
constexpr size_t kPointsHolder = 0, kWallMarkers = 2;
// Children of the creature.
constexpr size_t kBodySprite = 0, kMouthSprite = 1, kEyesSprite = 2;

// A big creature stands in a lobby scaled to fit it.
float lobbyScale(float size) {
    // Fixed steps up to 200, then proportional: size 150 gives 3 and size 300 gives 5.
    if (size < 50) return 1;
    if (size < 100) return 2;
    if (size < 200) return 3;
    return size / 60;
}

void setSprite(engine::GameObject& creature, size_t child, const std::string& id) {
    // A missing child or sprite renderer leaves the creature's look as it is.
    engine::Transform* part = creature.transform().getChild(child);
    if (!part) return;
    if (auto* sprite = part->gameObject().getComponent<engine::SpriteRenderer>())
        sprite->setSprite("genItems/" + id);
}

void destroyChildren(engine::World& world, engine::GameObject* holder) {
    if (!holder) return;
    engine::Transform& t = holder->transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        world.destroy(t.getChild(i)->gameObject());
}

void playMusic(std::string_view clip, float volume) {
    if (lerpingGlobal* effects = lerpingGlobal::Instance())
        effects->playMainAudio(clip, true, volume, GameLogicMultiplayer::musicFade);
}
} // namespace

void GameLogicMultiplayer::awake() {
    // A second instance removes itself and returns before it can take over the pointer or load the
    // save.
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    passGameData = loadGameDataFromSaveFile();
}

void GameLogicMultiplayer::onDestroy() {
    // Only the registered instance clears the pointer; a duplicate being destroyed must not
    // unregister the real one.
    if (instance == this) instance = nullptr;
}

// These five are used below without a null check, so each must be set in the scene; the other
// references are tested where they are used.
void GameLogicMultiplayer::requiredReferences(engine::RequiredReferences& refs) const {
    refs.need("LevelParent", LevelParent);
    refs.need("playerBodyMain", playerBodyMain);
    refs.need("playerActualS", playerActualS);
    refs.need("menuUiLogicS", menuUiLogicS);
    refs.need("cameraMain", cameraMain);
}

void GameLogicMultiplayer::start() {
    // A duplicate that awake has marked for destruction must not set up the lobby.
    if (instance != this) return;
    generateMainPlayerOnStart(true);
    playMusic(windHowling, kLobbyMusicVolume);
    // Until the first round the lobby is the first child of LevelParent; startLevel later clears
    // that parent.
    engine::Transform* lobby = LevelParent->transform().getChild(0);
    currentGameLevel = lobby ? &lobby->gameObject() : nullptr;
    playerScoreStart = passGameData.playerScore;
    if (grewFromStartUItxt) grewFromStartUItxt->setText("0g");
    engine::Transform& creature = playerBodyMain->transform();
    const float size = creature.localScale().y;
    // Raised by half its height so that it stands on the ground line: size 10 gives y 5.
    creature.setLocalPosition({0, size * 0.5f, 0});
    playerScoreStart = size;
    if (lobby) {
        const float scale = lobbyScale(size);
        lobby->setLocalScale({scale, scale, scale});
        // A larger lobby also moves down: size 101 gives 100 * -0.363, so y is -36.3.
        if (size >= 50) lobby->setLocalPosition({0, (size - 1) * kLobbyLevelDrop, 0});
    }
    if (paralaxObject && size > kParallaxHiddenAbove) paralaxObject->setActive(false);
    // Gives 0 to 2, which startLevel turns into a level from 1 to 3, so the first level is random
    // and later ones follow in turn.
    countLevels = engine::Random::range(0, levelCount);
    playerActualS->setPlayerName(passGameData.playerName);
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        // Without a hub the values set in the scene stay in force.
        randomCoinGenMin = hub->rewardCoinsAmountGet(kCoinTimerMin, 0);
        randomCoinGenMax = hub->rewardCoinsAmountGet(kCoinTimerMax, 0);
        XpFrequency = hub->getXpBalance(kQuibboScene, kXpFrequency, false, 0, 0);
    }
}

void GameLogicMultiplayer::lateUpdate() {
    stopCoinsWhenIdle();
}

// Brings the creature back with its saved look and takes the round's starting figures from it. The
// size is read only after defineMainPlayerOnStartLevel has run, and it is written back into
// passGameData.
void GameLogicMultiplayer::generateMainPlayerOnStart(bool setRealSize) {
    mainPlayerPresent = true;
    playerBodyMain->setActive(true);
    playerActualS->defineMainPlayerOnStartLevel(setRealSize);
    playerActualS->setEnabled(true);
    setSprite(*playerBodyMain, kEyesSprite, passGameData.eyesID);
    setSprite(*playerBodyMain, kMouthSprite, passGameData.mouthID);
    setSprite(*playerBodyMain, kBodySprite, passGameData.bodyID);
    if (engine::Transform* body = playerBodyMain->transform().getChild(kBodySprite))
        if (auto* sprite = body->gameObject().getComponent<engine::SpriteRenderer>())
            sprite->setColor(passGameData.bodyCollor);
    const float size = playerActualS->getPlayerSize();
    passGameData.playerActualSize = size;
    playerScore = passGameData.playerScore;
    // Keeps the gap between score and body size to two decimals: score 12.5 at size 10 gives 2.5.
    addToFabScoreOfRealPlayerDiff = engine::Mathf::round(playerScore - size, 2);
    sizeOnStart = playerScore;
}

void GameLogicMultiplayer::playGameBtn() {
    if (audioListenerCamera) audioListenerCamera->setActive(false);
    onPlayGameBtnHideMainMenu();
    // The first play builds the whole level; later plays keep the current one, switch to the round
    // music and only restore the creature.
    if (firstPlay) {
        startLevel();
        firstPlay = false;
        return;
    }
    startMusic();
    onSecondPlayBtnDo();
}

engine::Prefab GameLogicMultiplayer::levelTemplate(int level) const {
    return level == 1 ? level1 : level == 2 ? level2 : level3;
}

void GameLogicMultiplayer::readLevelWalls(engine::GameObject& level) {
    engine::Transform& t = level.transform();
    // With fewer than two markers the walls of the previous level stay in force.
    if (engine::Transform* walls = t.getChild(kWallMarkers); walls && walls->childCount() >= 2) {
        levelWallLeftX = walls->getChild(0)->position().x;
        levelWallRightX = walls->getChild(1)->position().x;
    }
    if (engine::Transform* points = t.getChild(kPointsHolder)) {
        points->setLocalPosition({0, 0, 0});
        // Read after the holder is moved to its local origin, so the spawn height is 25 above its
        // final place.
        yPosSpawn = points->position().y + dropHeight;
    }
}

void GameLogicMultiplayer::startLevel() {
    if (paralaxObject) {
        paralaxObject->transform().setLocalScale({kParallaxScale, kParallaxScale, kParallaxScale});
        paralaxObject->setActive(true);
    }
    // Has to come before the parachute and the spawners are scheduled, or it would cancel them as
    // well.
    cancelInvoke();
    // The value -11 means no camera height was stored, so the offset is left alone.
    if (cameraYHolder != noCameraY) {
        cameraMain->offsetY = cameraYHolder;
        cameraMain->resetOnGettingEaten();
    }
    resetBoard();
    resetPointsHolder();
    for (engine::GameObject* left : world().findAllWithTag("Finish"))
        world().destroy(*left);

    // Steps through 1, 2, 3 and back to 1: 0 becomes 1, 2 becomes 3, and 3 becomes 1.
    countLevels = countLevels % levelCount + 1;
    destroyChildren(world(), LevelParent.get());
    if (engine::Prefab level = levelTemplate(countLevels)) {
        engine::GameObject& made = world().instantiate(level, &LevelParent->transform());
        made.setActive(true);
        currentGameLevel = &made;
        readLevelWalls(made);
    }

    // Set before generateMainPlayerOnStart, which overwrites it with the size the creature
    // reports.
    passGameData.playerActualSize = 1;
    generateMainPlayerOnStart(false);
    ensureHowling();
    // Physics stays off so the creature does not fall while it waits for the parachute.
    if (auto* body = playerBodyMain->getComponent<engine::Rigidbody2D>()) body->setSimulated(false);
    playerActualS->setEnabled(false);
    engine::Transform& creature = playerBodyMain->transform();
    creature.setLocalScale({1, 1, 1});
    creature.setPosition({0, dropHeight, 0});
    invoke("setParachuteToMainPlayer", kParachuteDelay, [this] { setParachuteToMainPlayer(); });
    countAllPlayers = 1;
    startSpawners(foodFrequency, rockFrequency);
    // The food limit follows the arena's width: walls at -40 and 40 with a divider of 2 allow 40
    // pieces. The sum of absolute values equals the width only when the walls lie on opposite
    // sides of zero.
    maxAmountOfFoodCalc =
        static_cast<int>((std::abs(levelWallLeftX) + std::abs(levelWallRightX)) / maxAmountOfFoodDivider);
    countPlayers(0);
    firstPlay = false;
}

void GameLogicMultiplayer::setParachuteToMainPlayer() {
    playerActualS->setAutoControllsOff();
    if (!parachuteFab) return;
    engine::GameObject& parachute = world().instantiate(parachuteFab);
    parachute.transform().setPosition({0, 0, 0});
    parachuteMain = &parachute;
    // The creature's own control stays off while physics comes back on; speed, spin, position and
    // rotation are reset so the drop starts from rest at drop height.
    playerActualS->setEnabled(false);
    if (auto* body = playerBodyMain->getComponent<engine::Rigidbody2D>()) {
        body->setSimulated(true);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
    playerBodyMain->transform().setPosition({0, dropHeight, 0});
    playerBodyMain->transform().setRotationZ(0);
    invoke("parachutePlayerStartSet", kAttachDelay, [this] {
        // Tested again because this runs 0.3 seconds later, when the parachute may no longer be
        // there.
        if (!parachuteMain) return;
        if (auto* chute = parachuteMain->getComponent<parachuteLogicS>())
            chute->parachutePlayerStartSet(*playerBodyMain, dropHeight, 1, true);
    });
}

void GameLogicMultiplayer::onSecondPlayBtnDo() {
    generateMainPlayerOnStart(false);
    countPlayers(0);
}

void GameLogicMultiplayer::startLevelNewRoom() {
    // Both board bounds go back to their starting value of 1, so the old room's scores do not
    // carry over.
    highestScore = lowestScore = 1;
    cancelInvoke();
    // startLevel cancels delayed calls but not sequences, so a rock wave still running has to be
    // stopped here or it would go on into the new room.
    stopAllSequences();
    for (std::string_view tag : kRoundLeftovers)
        for (engine::GameObject* left : world().findAllWithTag(tag))
            world().destroy(*left);
    destroyChildren(world(), playerHolder.get());
    engine::Transform& creature = playerBodyMain->transform();
    creature.setPosition({0, creature.localScale().x + kNewRoomLift, 0});
    startLevel();
}

void GameLogicMultiplayer::showHideMenuFindNewRoomAndPlayOptions(bool trueFalse) {
    menuUiLogicS->hidePlayNewRoomButtons(trueFalse);
}

void GameLogicMultiplayer::onPlayGameBtnHideMainMenu() {
    menuUiLogicS->hideGameMenu();
}

void GameLogicMultiplayer::startMusic() {
    if (menuUiLogicS->getIsMusicON()) playMusic(roundMusic, kRoundMusicVolume);
}

void GameLogicMultiplayer::ensureHowling() {
    lerpingGlobal* effects = lerpingGlobal::Instance();
    // Starts the wind only when another clip is current, so a track already playing does not begin
    // again.
    if (menuUiLogicS->getIsMusicON() && effects && effects->getCurrentMusicPlaying() != windHowling)
        playMusic(windHowling, howlingVolume);
}

void GameLogicMultiplayer::musicOnOffOnClick() {
    lerpingGlobal* effects = lerpingGlobal::Instance();
    // The call flips the setting and returns the new state, so false means the music has just been
    // switched off.
    if (!menuUiLogicS->setMusicOnOffImg()) {
        if (effects) effects->stopAudioSourceNow();
        return;
    }
    // The wind belongs to the lobby and to the time when the creature is inactive; otherwise a
    // round is on and gets its own music.
    if (!playerBodyMain->activeSelf() || firstPlay)
        playMusic(windHowling, howlingVolume);
    else
        playMusic(roundMusic, kRoundMusicVolume);
}

} // namespace paw
