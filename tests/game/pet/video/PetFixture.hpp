#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/video/VideoPlayer.hpp"

#include <fstream>
#include <string>
#include <string_view>

namespace paw::test {

// A returning player in the home with the pet of a breed, its video on the clock-driven player.
struct PetFixture : StartupFixture {
    DogPlayLogic* pet = nullptr;

    void TearDown() override {
        ReturnInfo::getBreed = breeds::borderCollie;
        DogPlayLogic::isMain = false;
        DogPlayLogic::startedPetingVid = false;
    }

    void goHome(std::string_view breed) {
        game.preferences().setString(keys::breed, breed);
        reachHome();
        pet = world().findObjectOfType<DogPlayLogic>();
        ASSERT_NE(pet, nullptr);
    }
    // The home of a breed, until its video is ready and the pet idles; the second breed's video is
    // downloaded into the data folder first.
    void readyAs(std::string_view breed) {
        if (breed == breeds::shibaInu)
            std::ofstream(game.dataDir() / DogPlayLogic::secondBreedVideo) << "video";
        goHome(breed);
        runUntil([this] { return pet->videoPlayerPrepared && pet->isInMainLoop(); }, 2);
    }
    // The first breed's home, until its video is ready and idling.
    void becomeReady() {
        goHome("bordercolli");
        runUntil([this] { return pet->videoPlayerPrepared; }, 2);
    }

    platform::VideoPlayer& video() { return *pet->videoPlayer(); }
    platform::AudioSourceComponent& voice() { return *pet->audioPlayer; }
    SwitchHousesLogic& rooms() { return *pet->switchHousesLogicS; }

    void expectVideoError(std::string_view code) {
        bool found = false;
        for (const auto& logged : game.analytics().events()) {
            if (logged.event.name != "MediaPlayerEventError_Android") continue;
            found = true;
            ASSERT_EQ(logged.event.parameters.size(), 1u);
            EXPECT_EQ(logged.event.parameters[0].name, code);
            EXPECT_EQ(std::get<std::int64_t>(logged.event.parameters[0].value), 0);
        }
        EXPECT_TRUE(found);
        engine::GameObject* popUp = world().find("VideoErrorPopUp");
        ASSERT_NE(popUp, nullptr);
        EXPECT_TRUE(popUp->activeSelf());
        EXPECT_FALSE(game.text("/Canvas/VideoErrorCanvas/VideoErrorPopUp/text").empty());
        EXPECT_FALSE(pet->videoPlayerPrepared);
        EXPECT_EQ(pet->currentFrame, 0);
    }
};

} // namespace paw::test
