#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/save/SaveFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace paw::test {

// The level map opened from the home through the scene manager, for a returning player.
struct MemoriesFixture : ::testing::Test {
    TestGame game;
    std::vector<std::string> loads;

    void SetUp() override {
        engine::GameObject& probe = game.world().createObject("SceneProbe");
        game.world().dontDestroyOnLoad(probe);
        game.world().sceneLoaded.connect(probe, [this](const std::string& scene) { loads.push_back(scene); });
        game.setReturningPlayer(17);
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        game.cloud().answerStartup(platform::Cloud::Status::Available);
        landIn(sceneNames::MainActivity);
        settle();
    }
    void TearDown() override {
        ReturnInfo::getBreed = breeds::borderCollie;
        DogPlayLogic::tutorialRunning = false;
    }

    // The played breed at that level.
    void setLevel(int level) {
        ReturnInfo& hub = *ReturnInfo::Instance();
        int xp = 0;
        while (hub.getcurrentlevel(xp) < level)
            ++xp;
        game.saveFile().saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), xp);
    }
    // Opened as the menu's button does, or after a level-up with its new memory.
    void open(int newMemory = 0) {
        if (newMemory) BetweenScenesSave::Instance()->saveNewMemoryLevel(newMemory);
        GameManager::Instance()->goToScene(static_cast<int>(GameManager::sceneName::Memories));
        landIn(sceneNames::Memories);
    }
    // Frames until the scene is on, at most 20 s.
    void landIn(std::string_view scene) {
        for (int frame = 0; frame < 20 * 60 && game.world().activeSceneName() != scene; ++frame)
            game.frame();
        ASSERT_EQ(game.world().activeSceneName(), scene);
    }
    // Frames until the scene manager's overlay has gone, at most 20 s: it takes no scene change before.
    void settle() {
        GameManager& manager = *GameManager::Instance();
        for (int frame = 0; frame < 20 * 60 && manager.Loading_NOFF->activeSelf(); ++frame)
            game.frame();
    }
    int loadsOf(std::string_view scene) const {
        return static_cast<int>(std::count(loads.begin(), loads.end(), scene));
    }
    bool shown(std::string_view name) {
        engine::GameObject* object = game.find(name);
        return object && object->activeInHierarchy();
    }
    // A panel's text.
    std::string caption(std::string_view panel) { return game.text(panel); }
    nodeLogic& node(int number) {
        return *game.find("level" + std::to_string(number))->getComponent<nodeLogic>();
    }
    bool lockShown(int number) { return node(number).transform().find("lock")->gameObject().activeSelf(); }
};

} // namespace paw::test
