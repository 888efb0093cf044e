/*
 * Gathers the local progress into one struct and writes it out as a JSON object. build() reads the
 * save file, the hub and the achievements, with zeros standing in for saved numbers that are
 * missing. toJson() then appends the members through the put() overloads, which share member() for
 * the separator and the quoted name. The output string is the only state between those calls:
 * while it is empty, the next member opens the object.
 */
#include "game/cloud/progress/SaveProgress.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "platform/save/SaveFile.hpp"

#include <charconv>
#include <cmath>
#include <functional>

namespace paw {

namespace {

constexpr std::string_view kWalkMaxLevel = keys::walkMaxLevel;
// What the arena's arrays upload as when it never saved them, and when it saved them empty.
constexpr size_t kArenaMissing = 3, kArenaEmpty = 7;

// Entry i belongs to key(i), and a key with no saved value gives 0, so the result has `count`
// entries even on a fresh save: six zeros for the vehicles. A negative count would turn into a
// huge size in the cast.
SaveProgress::IntArray numbered(int count, const std::function<std::string(int)>& key) {
    SaveProgress::IntArray out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        out[static_cast<size_t>(i)] = ReturnInfo::E3getInt(key(i), 0);
    return out;
}

// The length tells the two empty cases apart: three zeros for a key never saved, seven for one
// saved empty. A stored array with entries goes up at its own length.
SaveProgress::IntArray arena(std::string_view base) {
    const std::string key = std::string(base) + "Save";
    auto& save = device::saveFile();
    if (!save.exists(key)) return SaveProgress::IntArray(kArenaMissing, 0);
    SaveProgress::IntArray stored = save.loadIntArray(key);
    return stored.empty() ? SaveProgress::IntArray(kArenaEmpty, 0) : stored;
}

// Names are written unescaped, so they must hold no quote or backslash. With coins 5 and levelWalk
// 2 the text so far is {"coins":5,"levelWalk":2 and the object is still open.
void member(std::string& out, std::string_view name) {
    out += out.empty() ? '{' : ',';
    out += '"';
    out += name;
    out += "\":";
}

void put(std::string& out, std::string_view name, std::int32_t value) {
    member(out, name);
    out += std::to_string(value);
}

void put(std::string& out, std::string_view name, const SaveProgress::IntArray& values) {
    member(out, name);
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    out += ']';
}

void put(std::string& out, std::string_view name, float value) {
    member(out, name);
    // JSON has no infinities; the save file never holds one either.
    if (!std::isfinite(value)) value = 0.0f;
    // to_chars ignores the locale, so the decimal sign is always a point, and 12.5f becomes 12.5.
    // It writes no terminator, hence the append by range; 32 characters hold any float in this
    // form.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

} // namespace

SaveProgress SaveProgress::build() {
    SaveProgress p;
    p.coins = ReturnInfo::E3getInt(keys::coins, 0);
    p.levelWalk = ReturnInfo::E3getInt(kWalkMaxLevel, 0);
    p.levelMatchy = ReturnInfo::E3getInt(maxLevelMatchyKey, 0);
    p.skateInt = numbered(vehicles, keys::vehicleState);
    p.skateLevelInt = numbered(vehicles, keys::vehicleLevel);
    p.itemCoins =
        numbered(itemCoinsCount, [](int i) { return std::string(keys::coinItem) + std::to_string(i); });
    p.itemSecrets =
        numbered(secretsCount, [](int i) { return std::string(keys::secretA) + std::to_string(i); });
    p.butNumber = ReturnInfo::createButsArrayStockForSave();
    p.flowers = ReturnInfo::createFlowerArrayStockForSave();
    // Without a hub itemStock stays empty and uploads as [], whereas missing achievements below
    // keep their full length in zeros.
    if (ReturnInfo* hub = ReturnInfo::Instance()) p.itemStock = hub->createItemArrayForSavingCloud();
    p.achivements = AchievementsLogic::instance ? AchievementsLogic::instance->getAchivementsDictIntArray()
                                                : IntArray(AchievementsLogic::cloudArraySize, 0);
    p.discipline = ReturnInfo::E3getInt(keys::RoutineDoneCount, 0);
    p.QuibboGameBodyArray = arena(arenaBodyBase);
    p.QuibboGameMouthArray = arena(arenaMouthBase);
    p.QuibboGameEyesArray = arena(arenaEyesBase);
    p.playerScoreQuibbo = device::saveFile().loadFloat(arenaScoreKey, 0.0f);
    return p;
}

std::string SaveProgress::toJson() const {
    std::string out;
    put(out, "coins", coins);
    put(out, "levelWalk", levelWalk);
    put(out, "levelMatchy", levelMatchy);
    put(out, "skateInt", skateInt);
    put(out, "skateLevelInt", skateLevelInt);
    put(out, "itemCoins", itemCoins);
    put(out, "itemSecrets", itemSecrets);
    put(out, "butNumber", butNumber);
    put(out, "flowers", flowers);
    put(out, "itemStock", itemStock);
    put(out, "achivements", achivements);
    put(out, "discipline", discipline);
    put(out, "QuibboGameBodyArray", QuibboGameBodyArray);
    put(out, "QuibboGameMouthArray", QuibboGameMouthArray);
    put(out, "QuibboGameEyesArray", QuibboGameEyesArray);
    put(out, "playerScoreQuibbo", playerScoreQuibbo);
    // The opening brace comes from the first put(), so this one balances only after at least one
    // member was written.
    out += '}';
    return out;
}

} // namespace paw
