#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace paw {

// The player's progress as the cloud keeps it at {uid}/SaveData. Its members, their names and
// their order are what other computers read back, older records included: change none of them.
struct SaveProgress {
    using IntArray = std::vector<std::int32_t>;

    static constexpr int vehicles = 6;
    static constexpr int itemCoinsCount = 22;
    static constexpr int secretsCount = 25;
    static constexpr std::string_view firstXpKey = "currentxpbordercolli";
    static constexpr std::string_view secondXpKey = "currentxpshibainu";
    static constexpr std::string_view maxLevelMatchyKey = "maxLevelMatchy";
    static constexpr std::string_view arenaScoreKey = "MultyGameplayerScore";
    // The arena's bought marks: kept whole under "<base>Save", restored one per key as base + i.
    static constexpr std::string_view arenaBodyBase = "MultyGameBoughtBody";
    static constexpr std::string_view arenaMouthBase = "MultyGameBoughtMouth";
    static constexpr std::string_view arenaEyesBase = "MultyGameBoughtEyes";

    std::int32_t coins = 0;
    std::int32_t levelWalk = 0;
    std::int32_t levelMatchy = 0;
    IntArray skateInt;
    IntArray skateLevelInt;
    IntArray itemCoins;
    IntArray itemSecrets;
    IntArray butNumber;
    IntArray flowers;
    IntArray itemStock;
    IntArray achivements;
    std::int32_t discipline = 0;
    IntArray QuibboGameBodyArray;
    IntArray QuibboGameMouthArray;
    IntArray QuibboGameEyesArray;
    float playerScoreQuibbo = 0.0f;

    // From the save file and the hub's garden, stock and achievements, as they are now.
    static SaveProgress build();
    // Compact JSON, the members in their fixed order; the float in its shortest form that reads back.
    std::string toJson() const;
};

} // namespace paw
