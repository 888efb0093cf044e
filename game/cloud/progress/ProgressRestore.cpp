/*
 * Turns a cloud snapshot of a player's node into typed optionals, or refuses it at the first
 * member that does not parse. check() runs one chain of take() calls, each pairing a path with a
 * CloudGet parser, and reads the friends only after the whole chain has passed. A member absent
 * from the node stays nullopt, so a caller can tell it from one that was stored.
 */
#include "game/cloud/progress/ProgressRestore.hpp"

#include "game/cloud/CloudGet.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {

using IntArray = ProgressRestore::IntArray;
using Parser = std::optional<IntArray> (*)(std::string_view);

// False when the member is there and does not parse; `into` is left empty when it is absent.
template <class T, class Parse>
bool take(const cloud::Snapshot& node, std::string_view path, std::optional<T>& into, Parse parse) {
    const cloud::Snapshot member = node.child(path);
    if (!member.exists()) return true;
    into = parse(member.rawJson());
    if (into) return true;
    spdlog::error("CloudGet.restoreProgressFromServer: {} does not parse; nothing is restored", path);
    return false;
}

std::optional<std::int32_t> xpText(std::string_view raw) {
    return CloudGet::convertJsonToIntWithoutBrackets(CloudGet::removeQoutationMarks(raw));
}

} // namespace

std::optional<ProgressRestore> ProgressRestore::check(const cloud::Snapshot& node) {
    ProgressRestore r;
    // SaveProgress::toJson() writes coins, levelWalk and levelMatchy as single numbers, yet they
    // go through the same parser as the lists and arrive as an IntArray.
    const Parser pieces = &CloudGet::intPieces;
    const Parser list = &CloudGet::convertJsonToIntArray;
    // The && chain stops at the first false, so one bad member gives one log line and the paths
    // after it are not read.
    const bool ok =
        take(node, "GeneralData/progress01", r.progress01, xpText) &&
        take(node, "GeneralData/progress02", r.progress02, xpText) &&
        take(node, "SaveData/levelMatchy", r.levelMatchy, pieces) &&
        take(node, "SaveData/coins", r.coins, pieces) &&
        take(node, "SaveData/levelWalk", r.levelWalk, pieces) &&
        take(node, "SaveData/skateInt", r.skateInt, pieces) &&
        take(node, "SaveData/skateLevelInt", r.skateLevelInt, pieces) &&
        take(node, "SaveData/itemCoins", r.itemCoins, pieces) &&
        take(node, "SaveData/itemSecrets", r.itemSecrets, pieces) &&
        take(node, "SaveData/achivements", r.achivements, &CloudGet::convertJsonToIntArrayAchivements) &&
        take(node, "SaveData/flowers", r.flowers, list) &&
        take(node, "SaveData/butNumber", r.butNumber, list) &&
        take(node, "SaveData/itemStock", r.itemStock, list) &&
        take(node, "SaveData/QuibboGameBodyArray", r.QuibboGameBodyArray, pieces) &&
        take(node, "SaveData/QuibboGameMouthArray", r.QuibboGameMouthArray, pieces) &&
        take(node, "SaveData/QuibboGameEyesArray", r.QuibboGameEyesArray, pieces) &&
        take(node, "SaveData/playerScoreQuibbo", r.playerScoreQuibbo, &CloudGet::convertJsonToFloat);
    if (!ok) return std::nullopt;
    // Friends have no parser that can fail, so nothing in this loop refuses the node.
    for (const cloud::Snapshot& f : node.child("friends").children())
        r.friends.emplace_back(f.key(), f.valueText());
    return r;
}

} // namespace paw
