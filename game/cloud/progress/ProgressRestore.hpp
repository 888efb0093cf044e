#pragma once

#include "platform/cloud/Cloud.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace paw {

// What a restore takes from the player's cloud node, every member already parsed. A node is taken
// whole or refused, so a member that does not parse never leaves a half-restored save behind.
struct ProgressRestore {
    using IntArray = std::vector<std::int32_t>;

    std::optional<std::int32_t> progress01, progress02;
    std::optional<IntArray> levelMatchy, coins, levelWalk;
    std::optional<IntArray> skateInt, skateLevelInt, itemCoins, itemSecrets;
    std::optional<IntArray> achivements;
    std::optional<IntArray> flowers, butNumber, itemStock;
    std::optional<IntArray> QuibboGameBodyArray, QuibboGameMouthArray, QuibboGameEyesArray;
    std::optional<float> playerScoreQuibbo;
    // Friend id and name, the name as plain text.
    std::vector<std::pair<std::string, std::string>> friends;

    // The {uid} node as read; nullopt (and a log line naming the member) when a member does not parse.
    static std::optional<ProgressRestore> check(const cloud::Snapshot& node);
};

} // namespace paw
