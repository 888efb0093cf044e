// The restore's whole-record check on any text as the player's cloud node: it never crashes, and
// it takes a node whole or refuses it (an accepted node has every member it holds parsed).
#include "cloud/Snapshot.hpp"
#include "cloud/Tree.hpp"
#include "game/cloud/progress/ProgressRestore.hpp"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using paw::ProgressRestore;
using Lists = std::optional<ProgressRestore::IntArray> ProgressRestore::*;

// Pairs a path in the node with the pointer to the result field that must be filled from it.
struct Member {
    const char* path;
    Lists list;
};

// Only members named here or in the checks at the end are tested, so a new list in the restore
// needs its own row.
const Member kLists[] = {
    {"SaveData/levelMatchy", &ProgressRestore::levelMatchy},
    {"SaveData/coins", &ProgressRestore::coins},
    {"SaveData/levelWalk", &ProgressRestore::levelWalk},
    {"SaveData/skateInt", &ProgressRestore::skateInt},
    {"SaveData/skateLevelInt", &ProgressRestore::skateLevelInt},
    {"SaveData/itemCoins", &ProgressRestore::itemCoins},
    {"SaveData/itemSecrets", &ProgressRestore::itemSecrets},
    {"SaveData/achivements", &ProgressRestore::achivements},
    {"SaveData/flowers", &ProgressRestore::flowers},
    {"SaveData/butNumber", &ProgressRestore::butNumber},
    {"SaveData/itemStock", &ProgressRestore::itemStock},
    {"SaveData/QuibboGameBodyArray", &ProgressRestore::QuibboGameBodyArray},
    {"SaveData/QuibboGameMouthArray", &ProgressRestore::QuibboGameMouthArray},
    {"SaveData/QuibboGameEyesArray", &ProgressRestore::QuibboGameEyesArray},
};

} // namespace

// The bytes go through parseRaw and then the restore's check. A refusal at either step is a normal
// result and ends the run; only an accepted node is held to the rule that nothing present was
// dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initializer runs once per process, so logging is turned off on the first input and
    // stays off for the rest.
    static const bool quiet = [] {
        spdlog::set_level(spdlog::level::off);
        return true;
    }();
    (void)quiet;
    std::string why;
    const auto tree = paw::cloud::parseRaw(std::string_view(reinterpret_cast<const char*>(data), size), why);
    if (!tree) return 0;
    const paw::cloud::Snapshot node("uid", *tree);
    const auto checked = ProgressRestore::check(node);
    if (!checked) return 0;
    // A member missing from the node may stay empty. One that exists but has no value after
    // acceptance was lost silently, and the abort makes the fuzzer report that input.
    for (const Member& m : kLists)
        if (node.child(m.path).exists() && !((*checked).*(m.list)).has_value()) std::abort();
    // The same rule for the members outside the table.
    if (node.child("SaveData/playerScoreQuibbo").exists() && !checked->playerScoreQuibbo) std::abort();
    if (node.child("GeneralData/progress01").exists() && !checked->progress01) std::abort();
    if (node.child("GeneralData/progress02").exists() && !checked->progress02) std::abort();
    return 0;
}
