#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/handleAdsiOS.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/audio/AudioService.hpp"

namespace paw {

namespace {

constexpr std::string_view homeScene = "MainActivity";

// The object of the home that carries its ad handler; none outside the home.
engine::GameObject* homeAdObject(engine::World& world) {
    return world.activeSceneName() == homeScene ? world.find("MainActivityiOSads") : nullptr;
}

// Full-screen ads bring their own sound: the game's output is muted while one runs.
void setAudioOutputVolume(float volume) {
    device::audio().mixer().setOutputVolume(volume);
}

void endAdInHome(engine::GameObject& holder) {
    if (auto* handler = holder.getComponent<handleAdsiOS>()) handler->handleOnAdEnd();
}

} // namespace

void BetweenScenesSave::setAmountOfCoinsBeforeGame(int coinsHave) {
    coinAmountBeforeGames = coinsHave;
    listenCoins = true;
}

int BetweenScenesSave::getActiveVehicle() {
    if (!isTesting) return ActiveVehicle;
    if (DefaulVehicleSelect == 0) DefaulVehicleSelect = 1;
    return DefaulVehicleSelect;
}

void BetweenScenesSave::saveNewMemoryLevel(int setInt) {
    haveNewMemory = true;
    newMemoryLevelOpen = setInt;
}

bool BetweenScenesSave::haveNewMemoryGet() {
    // The news is told once: a second asker a moment later hears nothing new.
    invoke("setNoNewMemory", 1.0f, [this] { setNoNewMemory(); });
    return haveNewMemory;
}

void BetweenScenesSave::handleAdsonStartiOS() {
    if (engine::GameObject* holder = homeAdObject(world()))
        if (auto* handler = holder->getComponent<handleAdsiOS>()) handler->handleOnAdStart();
    setAudioOutputVolume(0.0f);
}

void BetweenScenesSave::handleAdsonEndiOS() {
    setAudioOutputVolume(1.0f);
    if (world().activeSceneName() != homeScene) return;
    if (engine::GameObject* holder = homeAdObject(world()))
        endAdInHome(*holder);
    else // the home may still be loading when the ad ends: one more try a second later
        invoke("safetyNullMain", 1.0f, [this] { safetyNullMain(); });
}

void BetweenScenesSave::safetyNullMain() {
    if (engine::GameObject* holder = homeAdObject(world())) endAdInHome(*holder);
}

} // namespace paw
