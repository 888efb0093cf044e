/*
 * Counts what the player does, pays coins when a count reaches a level, and keeps the counts in
 * the save file. The live counts are the int fields; achivementsDict is a copy of them by id, used
 * for saving, for the window and for the cloud array. start() loads the dictionary and fills the
 * fields from it, and this has to come before the first save, because a save rewrites the
 * dictionary from the fields. After that, onCheckAchievement() raises one field and hands a
 * reached level to showNewAchievement(), which saves and pays.
 */
#include "game/rewards/AchievementsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/math/Log.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementTable.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

namespace {

// Maps id - 1 to the field that counts it, so the order here must match the rows of the table and
// titles. Id 4, for instance, takes index 3, amountFoodBought, and is judged by the steps 25, 100
// and 350.
constexpr std::array<int AchievementsLogic::*, achievements::count> counters{
    &AchievementsLogic::headTouched,          &AchievementsLogic::amountFlowerGarden,
    &AchievementsLogic::amountButGarden,      &AchievementsLogic::amountFoodBought,
    &AchievementsLogic::timesTalked,          &AchievementsLogic::pokeTouched,
    &AchievementsLogic::pettingTimes,         &AchievementsLogic::roomItemChanged,
    &AchievementsLogic::roomItemColorChanged, &AchievementsLogic::playedWithPetTimes,
    &AchievementsLogic::sleepPetTimes,        &AchievementsLogic::pooLooCleanTimes,
    &AchievementsLogic::fortuneGot,           &AchievementsLogic::funnyParrot,
    &AchievementsLogic::outfitClassy,         &AchievementsLogic::washedTimes,
    &AchievementsLogic::cleanTeethTimes,      &AchievementsLogic::snacksEaten,
};

// Does no range check of its own; callers test the id first.
const std::array<achievements::Level, achievements::levels>& levelsOf(int id) {
    return achievements::table[static_cast<size_t>(id - 1)];
}

// Looked up anew for each text, so a changed language shows in the next text built.
size_t column() {
    return achievements::languageColumn(ReturnInfo::getLanguageInfo);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Null when the current scene has no such object or the object lacks the component.
coinAnimateGetCoinsLogic* coinCounter(engine::World& world) {
    engine::GameObject* counter = world.find(effectNames::coinCounter);
    return counter ? counter->getComponent<coinAnimateGetCoinsLogic>() : nullptr;
}

} // namespace

// The order matters: the fields are filled from the loaded dictionary, and the unlocked levels are
// then counted from that same dictionary.
void AchievementsLogic::start() {
    achivementsDict = getAchievementsListSaveFile();
    setIntegersFromAchivementsDict();
    achievementsUnlocked = generateAchivGotInt();
    ReturnInfo* info = ReturnInfo::Instance();
    if (completedTxt && info && info->languageClassExtra)
        completedTxt->setText(
            std::string(info->languageClassExtra->completedTranslate(ReturnInfo::getLanguageInfo)));
    completedWaiter.clear();
}

// Between two levels a count rises in memory only, so this save keeps the steps made since the
// last level.
void AchievementsLogic::onApplicationPause(bool paused) {
    if (paused) saveAchievementsListSaveFile();
}

// Null for an unknown id, which the callers use as their range check.
int* AchievementsLogic::counter(int id) {
    return achievements::isId(id) ? &(this->*counters[static_cast<size_t>(id - 1)]) : nullptr;
}

// Adds one and compares for equality, so a level pays at the step that lands on it and not on
// later steps. For id 2, going from 9 to 10 gives level 2 and 25 coins, while 11 matches nothing.
// A count set from outside to a value past a step skips that step's popup and coins.
void AchievementsLogic::onCheckAchievement(int id) {
    int* count = counter(id);
    if (!count) return;
    ++*count;
    const auto& levels = levelsOf(id);
    for (int level = 1; level <= achievements::levels; ++level) {
        const achievements::Level& reached = levels[static_cast<size_t>(level - 1)];
        if (reached.at != 0 && reached.at == *count) {
            showNewAchievement(id, 0, level, reached.coins);
            return;
        }
    }
}

// Fills the popup, saves, then pays. Level 2 of id 2 reads "Flower power! Level: 2" and "Your
// gift: 25x" in English. The limitTimes argument is ignored.
void AchievementsLogic::showNewAchievement(int achivementID, int /*limitTimes*/, int level, int rewardCoins) {
    if (showAchievementHolder) showAchievementHolder->setActive(true);
    setText(achievementsText, achivementTextGet(achivementID) + " " + std::to_string(level));
    setText(achievementsCoinsGotText, rewardTranslate() + " " + std::to_string(rewardCoins) + "x");
    setText(achievementsTextTitle, rewardNewAchievement());
    putInDict(achivementID);
    // Saved with the level, so a paid level cannot pay again after a crash.
    saveAchievementsListSaveFile();
    // The coins are paid whether or not a counter can show them flying.
    if (ReturnInfo* info = ReturnInfo::Instance()) info->coinHandler("+", rewardCoins);
    if (coinAnimateGetCoinsLogic* coins = coinCounter(world())) coins->lerpToPosition(rewardCoins);
}

// Counts the steps the amount has reached. For id 3 and amount 12, the steps 3 and 10 count and
// the result is 2; without the test for 0, the empty third step would count as well and give 3.
int AchievementsLogic::returnLevelFromIntAmount(int achievementID, int achivAmount) {
    if (!achievements::isId(achievementID)) return 0;
    int level = 0;
    for (const achievements::Level& reached : levelsOf(achievementID))
        if (reached.at != 0 && achivAmount >= reached.at) ++level;
    return level;
}

int AchievementsLogic::getIntegerAmountForAchivID(int achivID) const {
    return achievements::isId(achivID) ? this->*counters[static_cast<size_t>(achivID - 1)] : 0;
}

// Sets the count without a popup, coins or a save; an unknown id is ignored.
void AchievementsLogic::setIntegersForAchivID(int achievement, int value) {
    if (int* count = counter(achievement)) *count = value;
}

std::string AchievementsLogic::achivementTextGet(int achivement) {
    if (!achievements::isId(achivement)) return {};
    return std::string(achievements::titles[static_cast<size_t>(achivement - 1)][column()]);
}

std::string AchievementsLogic::rewardTranslate() {
    return std::string(achievements::giftTexts[column()]);
}

std::string AchievementsLogic::rewardNewAchievement() {
    return std::string(achievements::newAchievementTexts[column()]);
}

std::string AchievementsLogic::unlockedAchievements() {
    return std::string(achievements::unlockedTexts[column()]);
}

// Rebuilds the list from achivementsDict. The dictionary may lag behind the fields, but reaching a
// level in play saves at once, so counting up does not leave a level out.
void AchievementsLogic::showAndgenerateAchivementsWindow() {
    if (AchievementsListShow) AchievementsListShow->setActive(true);
    if (!parentAchivFab) return;
    engine::Transform& rows = parentAchivFab->transform();
    // Runs from the last child to the first, so the remaining indices stay valid even if a
    // destroyed child leaves the list at once.
    for (size_t i = rows.childCount(); i-- > 0;)
        world().destroy(rows.getChild(i)->gameObject());
    int shown = 0;
    for (const auto& [id, value] : achivementsDict) {
        const int level = returnLevelFromIntAmount(id, value);
        // One row for each level reached, highest first: level 3 gives rows Lvl.3, Lvl.2 and
        // Lvl.1.
        for (int row = level; row >= 1; --row) {
            if (!achievementFab) break;
            engine::GameObject& copy = world().instantiate(achievementFab, &rows);
            copy.transform().setLocalScale({1, 1, 1});
            copy.transform().setLocalRotationZ(0);
            copy.setActive(true);
            if (copy.childCount() > 0)
                if (auto* text = copy.child(0).getComponent<engine::Text>())
                    text->setText(achivementTextGet(id) + " Lvl." + std::to_string(row));
            ++shown;
        }
    }
    setText(achievementsUnlockedTxtTitle, std::to_string(shown) + "/" +
                                              std::to_string(achievements::shownLevelTotal) + " \n" +
                                              unlockedAchievements());
}

AchievementsLogic::IntIntMap AchievementsLogic::getAchievementsListSaveFile() {
    return device::saveFile().loadIntIntMap(keys::AchievementsList);
}

void AchievementsLogic::putInDict(int id) {
    achivementsDict.insert_or_assign(id, getIntegerAmountForAchivID(id));
}

// Copies all 18 fields into the dictionary, zeros included, before writing. A change made in the
// dictionary alone is therefore lost here for ids 1 to 18.
void AchievementsLogic::saveAchievementsListSaveFile() {
    for (int id = 1; id <= achievements::count; ++id)
        putInDict(id);
    device::saveFile().saveIntIntMap(keys::AchievementsList, achivementsDict);
}

// Ids that the dictionary lacks keep the value their field already has.
void AchievementsLogic::setIntegersFromAchivementsDict() {
    for (const auto& [id, value] : achivementsDict)
        setIntegersForAchivID(id, value);
}

int AchievementsLogic::generateAchivGotInt() const {
    int levels = 0;
    for (const auto& [id, value] : achivementsDict)
        levels += returnLevelFromIntAmount(id, value);
    return levels;
}

// Flattens the dictionary to id, value, id, value and so on. The 18 achievements take 36 of the 64
// cells; the rest stay 0, which the import reads as empty.
AchievementsLogic::CloudArray AchievementsLogic::getAchivementsDictIntArray() const {
    CloudArray array(cloudArraySize, 0);
    size_t at = 0;
    for (const auto& [id, value] : achivementsDict) {
        if (at + 1 >= cloudArraySize) break;
        array[at] = id;
        array[at + 1] = value;
        at += 2;
    }
    return array;
}

// Reads the pairs back, and a last cell without a partner is ignored. Achievements absent from the
// array keep their current counts, and the save at the end puts them back into the dictionary.
void AchievementsLogic::saveArrayToDictAchivements(const CloudArray& intArray) {
    IntIntMap imported;
    for (size_t at = 0; at + 1 < intArray.size(); at += 2) {
        const int id = intArray[at];
        if (id == 0) continue;
        // The game never writes an id twice: a repeat is damage, and the first pair stands.
        if (imported.contains(id)) {
            spdlog::error("AchievementsLogic.saveArrayToDictAchivements: achievement {} repeats; its first "
                          "value is kept",
                          id);
            continue;
        }
        imported.insert_or_assign(id, intArray[at + 1]);
        setIntegersForAchivID(id, intArray[at + 1]);
    }
    achivementsDict = imported;
    saveAchievementsListSaveFile();
}

// Takes the values in id order, index 0 being id 1. Only the fields change; the dictionary and the
// save file follow at the next save.
void AchievementsLogic::setAchivementsOnRetrieveFromServer(const std::array<int, 18>& values) {
    for (int id = 1; id <= achievements::count; ++id)
        setIntegersForAchivID(id, values[static_cast<size_t>(id - 1)]);
}

// Borrows the level popup to show any text; the coin line and the title keep what they last held.
void AchievementsLogic::tryStaticDebugLine(const std::string& text) {
    if (showAchievementHolder) showAchievementHolder->setActive(true);
    setText(achievementsText, text);
}

// Replaces the stored list with three test pairs, giving ids 18, 17 and 16 a count of 3. The
// fields stay untouched, so the next full save writes their counts over these.
void AchievementsLogic::tesArrayToDictCode() {
    CloudArray array(cloudArraySize, 0);
    const std::array<int, 6> pairs{18, 3, 17, 3, 16, 3};
    std::copy(pairs.begin(), pairs.end(), array.begin());
    achivementsDict.clear();
    for (size_t at = 0; at + 1 < array.size(); at += 2)
        if (array[at] != 0) achivementsDict.insert_or_assign(array[at], array[at + 1]);
    device::saveFile().saveIntIntMap(keys::AchievementsList, achivementsDict);
}

} // namespace paw
