#pragma once

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <optional>
#include <string>
#include <vector>

namespace paw {

class ReturnInfo;

// The hub's values of one running game by domain; ReturnInfo's class-wide names reach them.
struct HubServiceState {
    ReturnInfo* instance = nullptr;
    std::string getLanguageInfo;
};

struct PetIdentityState {
    std::string getBreed{breeds::borderCollie};
    bool canReact = false;
    bool hit = false;
    bool foodToRestore = false;
};

struct LevelState {
    int currentLevelInfo = 0;
};

struct StockState {
    int itemSelected = 0;
    platform::SaveFile::IntIntMap itemsDictionary;
    // Saved coins still flying to the counter (CoinsInTheAir): not yet in the shown balance.
    int coinsInTheAir = 0;
};

struct FortuneState {
    // The stored questions 1..n as saved, read once; empty until the first lookup.
    std::optional<std::vector<std::string>> storedQuestions;
};

struct GardenState {
    std::vector<std::vector<float>> flowersHave;
    std::vector<std::vector<float>> butsHave;
};

} // namespace paw
