#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/breed/DogChoiceBreedLogic.hpp"
#include "game/pet/breed/DownloadLogic.hpp"
#include "game/texts/widgets/home/translateButtonLogic.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace paw::test {

// The breed choice opened on the first scene's services, for a returning player.
struct BreedChoiceFixture : ::testing::Test {
    static inline const std::int64_t kUnpackCap = DownloadLogic::maxUnpackedBytes;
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
    }
    void TearDown() override {
        DownloadLogic::storageBaseAddress = std::string(DownloadLogic::releaseStorage);
        DownloadLogic::maxUnpackedBytes = kUnpackCap;
        ReturnInfo::getBreed = breeds::borderCollie;
    }

    // Through the scene manager, as the home's breed button does; until its overlay has gone.
    void open() {
        GameManager& manager = *GameManager::Instance();
        for (int frame = 0; frame < 20 * 60 && manager.Loading_NOFF->activeSelf(); ++frame)
            game.frame();
        manager.goToScene(static_cast<int>(GameManager::sceneName::BreedChoice));
        landIn(sceneNames::BreedChoice);
        game.advance(1);
    }
    DogChoiceBreedLogic& logic() { return *game.world().findObjectOfType<DogChoiceBreedLogic>(); }
    float carouselX() { return logic().backMemGetPosInfo->localPosition().x; }
    // What a drag does: a press, the content moved to x, the release.
    void releaseAt(float x) {
        logic().onScroolPointerDown();
        logic().backMemGetPosInfo->setLocalPosition({x, 0, 0});
        logic().onScroolPointerUp();
    }
    // The first breed at that level.
    void setFirstBreedLevel(int level) {
        ReturnInfo& hub = *ReturnInfo::Instance();
        int xp = 0;
        while (hub.getcurrentlevel(xp) < level)
            ++xp;
        game.saveFile().saveInt(keys::forBreed(keys::currentxp, breeds::borderCollie), xp);
    }
    std::string button() { return logic().buttonCaption->buttonText->text(); }
    // Frames until the scene is on, at most 20 s of game time (the scene change waits for its
    // overlay and the interstitial).
    void landIn(std::string_view scene) {
        for (int frame = 0; frame < 20 * 60 && game.world().activeSceneName() != scene; ++frame)
            game.frame();
        EXPECT_EQ(game.world().activeSceneName(), scene);
    }
    int loadsOf(std::string_view scene) const {
        return static_cast<int>(std::count(loads.begin(), loads.end(), scene));
    }
    bool shown(std::string_view name) {
        engine::GameObject* object = game.find(name);
        return object && object->activeInHierarchy();
    }
    // The text of a child of a named object.
    std::string textIn(std::string_view object, std::string_view child) {
        engine::GameObject* parent = game.find(object);
        engine::Transform* found = parent ? parent->transform().find(child) : nullptr;
        engine::Text* text = found ? found->gameObject().getComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    std::string zaru() { return game.text("ZaruSayText"); }
    void markDownloaded() {
        std::ofstream(game.dataDir() / std::string(DownloadLogic::videoFile)) << "video";
    }
};

} // namespace paw::test
