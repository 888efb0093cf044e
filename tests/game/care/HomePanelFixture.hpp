#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace paw::test {

// The home scene on the first scene's services, its needs panel found; the day checks have run.
struct HomePanelFixture : ::testing::Test {
    TestGame game;
    statsLogic* panel = nullptr;

    void SetUp() override {
        game.setReturningPlayer(17);
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        game.loadScene(sceneNames::MainActivity);
        // Past the start's daily-reward check.
        game.advance(1.1);
        panel = game.world().findObjectOfType<statsLogic>();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override { ReturnInfo::getBreed = breeds::borderCollie; }

    ReturnInfo& hub() { return *ReturnInfo::Instance(); }
    BetweenScenesSave& carried() { return *BetweenScenesSave::Instance(); }

    // food, drinks, energy, fun, health, hygiene: stored and shown.
    void setNeeds(const std::array<int, 6>& values) {
        for (int id = 1; id <= 6; ++id)
            carried().statsPet[id] = values[static_cast<size_t>(id - 1)];
        panel->afterTutorialSetBackStats();
    }
    void apply(const std::map<int, int>& gains) {
        carried().resetStatsValueHolder();
        for (const auto& [id, gain] : gains)
            carried().statsValueHolder[id] = gain;
        panel->setStatsValue();
    }
    int stored(int id) { return carried().statsPet[id]; }
    // The wall the small pets jump over: a care game's end takes it down for a while.
    bool ghostWallUp() {
        return game.world().find("ghostWall")->getComponent<engine::BoxCollider2D>()->enabled();
    }
    engine::GameObject& holder() { return *panel->holderPosition; }
    // The copies shown, without the template.
    std::vector<engine::GameObject*> popups() {
        std::vector<engine::GameObject*> shown;
        for (size_t i = 0; i < holder().childCount(); ++i)
            if (holder().child(i).activeSelf()) shown.push_back(&holder().child(i));
        return shown;
    }
    std::vector<std::string> popupTexts() {
        std::vector<std::string> texts;
        for (engine::GameObject* popup : popups())
            texts.push_back(popup->child(0).getComponent<engine::Text>()->text());
        return texts;
    }
    bool open(std::string_view activity) {
        const auto& list = hub().dailyActivitesNew;
        return std::find(list.begin(), list.end(), activity) != list.end();
    }
};

} // namespace paw::test
