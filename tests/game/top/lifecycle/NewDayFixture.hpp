#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "game/top/lifecycle/OnceAdayCodeRunLocal.hpp"
#include "platform/device/Clock.hpp"

#include <string>
#include <string_view>

namespace paw::test {

// A returning player in the home, with the device clock settable to any instant.
struct NewDayFixture : StartupFixture {
    void TearDown() override { ReturnInfo::getBreed = breeds::borderCollie; }

    void setClock(std::string_view iso) { game.clock().setUtcMilliseconds(*platform::Clock::parseUtc(iso)); }
    // Back from the background: the home's checks run again.
    void pauseAndResume() {
        game.pause();
        game.frame();
        game.resume();
        game.frame();
    }
    platform::SaveFile& save() { return game.saveFile(); }
    std::string gameDay() { return save().loadString("savedDayOnceDoCode"); }
    std::string petDay(std::string_view breed) {
        return save().loadString("savedDayOnceDoCodePerPet" + std::string(breed));
    }
    int daysPlayed(std::string_view breed) {
        return game.preferences().getInt("obletnica" + std::string(breed));
    }
    // A value only the game-wide reset clears.
    void markGameWide() { save().saveInt("randomDone", 5); }
    bool gameWideRan() { return save().loadInt("randomDone") == 0; }
};

} // namespace paw::test
