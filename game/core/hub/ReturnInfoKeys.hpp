#pragma once

#include <string>
#include <string_view>

// Save-file and preference keys of the state hub. Keys that other classes share are spelled here
// only. A per-pet key is the base followed by the breed id, a numbered key the base followed by
// the number in decimal, both without a separator.
namespace paw::keys {

inline std::string forBreed(std::string_view base, std::string_view breed) {
    std::string key(base);
    key += breed;
    return key;
}

inline std::string numbered(std::string_view base, int number) {
    return std::string(base) + std::to_string(number);
}

// Both stores.
inline constexpr std::string_view breed = "breed"; // preference only
inline constexpr std::string_view language = "Language";
inline constexpr std::string_view coins = "coins";
inline constexpr std::string_view currentxp = "currentxp"; // + breed
inline constexpr std::string_view ageSet = "AgeSet";

// Preference store.
inline constexpr std::string_view versionCheck = "VersionCheck";
inline constexpr std::string_view terms = "terms";
// Completed paid surveys, in the save file.
inline constexpr std::string_view survey = "survey";
inline constexpr std::string_view firstRunDone = "once"; // + breed
inline constexpr std::string_view oldEnough = "OldEnough";
inline constexpr std::string_view userName = "UserName";
inline constexpr std::string_view userId = "user";
inline constexpr std::string_view ideas = "ideas";
inline constexpr std::string_view picture = "picture";
inline constexpr std::string_view saveServer = "saveServer";
inline constexpr std::string_view welcome = "welcome";
inline constexpr std::string_view dailyIs = "dailyIs";
inline constexpr std::string_view missedDiscipline = "missedDisc";             // + routine number
inline constexpr std::string_view scheduleOn = "scheduleON";                   // + schedule number
inline constexpr std::string_view scheduleTimeHours = "scheduleTimeHours";     // + schedule number
inline constexpr std::string_view scheduleTimeMinutes = "scheduleTimeMinutes"; // + schedule number
inline constexpr std::string_view signedIn = "SignedIn";

// Save file: items and coins.
inline constexpr std::string_view itemStock = "itemStock";
inline constexpr std::string_view itemsSavedForPetList = "itemsSavedForPetList"; // + breed
inline constexpr std::string_view timedItems = "timedItems";                     // + timed item id
inline constexpr std::string_view serverUnix = "serverUnix";                     // + timed item id
inline constexpr std::string_view timedItemsBool = "timedItemsBool";             // + timed item id
inline constexpr std::string_view serverUnixBoneCat = "serverUnixBoneCat";       // + treat item
inline constexpr std::string_view defStockSet = "DefStockSet";
inline constexpr std::string_view itemSelected = "ItemSelected"; // + shelf kind
inline constexpr std::string_view coinItem = "coinItem";         // + apparel number
inline constexpr std::string_view blanketMax = "blanketMax";
inline constexpr std::string_view maskMax = "maskMax";
inline constexpr std::string_view coloredItem = "coloredItem";   // + breed + room item
inline constexpr std::string_view featureState = "featureState"; // + feature id
inline constexpr std::string_view restored = "restored";
inline constexpr std::string_view socialItemsSent = "SocialItemsSent";
inline constexpr std::string_view defaultPriceForItem = "defaultPriceForItem";
inline constexpr std::string_view defaultPriceForFoodWater = "defaultPriceForFoodWater";
inline constexpr std::string_view defaultPriceForConsumables = "defaultPriceForConsumables";
inline constexpr std::string_view defaultStatForFoodWaterFirst = "defaultStatForFoodWaterFirst";
inline constexpr std::string_view defaultStatForFoodWaterSecond = "defaultStatForFoodWaterSecond";
inline constexpr std::string_view defaultStatForConsumablesFirst = "defaultStatForConsumablesFirst";
inline constexpr std::string_view defaultStatForConsumablesSecond = "defaultStatForConsumablesSecond";

// Save file: garden.
inline constexpr std::string_view flower = "flower"; // + flower number
inline constexpr std::string_view firstHarvest = "firstHarvest";
inline constexpr std::string_view flowerList = "flowerList";
inline constexpr std::string_view butsList = "butsList";
inline constexpr std::string_view sprinkler = "sprinkler"; // + sprinkler id

// Save file: the per-need copies of setPetStats, each + breed.
inline constexpr std::string_view foodStat = "foodStat";
inline constexpr std::string_view waterStat = "waterStat";
inline constexpr std::string_view energyStat = "energyStat";
inline constexpr std::string_view funStat = "funStat";
inline constexpr std::string_view healthStat = "healthStat";
inline constexpr std::string_view hygieneStat = "hygieneStat";

// Save file: daily activities and bonus, each + breed unless noted.
inline constexpr std::string_view dailyActivites = "dailyActivites";
inline constexpr std::string_view dailyBonusHolderAll = "dailyBonusHolderAll";
inline constexpr std::string_view dailyBonusHolderOneDay = "dailyBonusHolderOneDay";
inline constexpr std::string_view dailyBonusHolderOneDayKeep = "dailyBonusHolderOneDayKeep";
inline constexpr std::string_view eatSpecif = "eatSpecif";     // one for both breeds
inline constexpr std::string_view drinkSpecif = "drinkSpecif"; // one for both breeds
inline constexpr std::string_view savedDayDaily = "savedDayDaily";
inline constexpr std::string_view dailyBonus = "dailyBonus";
inline constexpr std::string_view routineDone = "RoutineDone"; // + routine number
inline constexpr std::string_view secretCount = "secretCount";
// Followed by the secret's number.
inline constexpr std::string_view secretA = "secretA";

// Save file: flags, time stamps and settings of the hub's services.
inline constexpr std::string_view sleepStartedAt = "sleepStartedAt"; // + breed
inline constexpr std::string_view serverUrl = "serverUrl";
inline constexpr std::string_view friendRewardsHolder = "friendRewardsHolder";
// How many friends' rewards wait on the meter.
inline constexpr std::string_view friendsMeterFriendsReward = "friendsMeterFriendsReward";

// Save file: vehicles and the real walk.
inline std::string vehicleLevel(int vehicle) {
    return "Vehicle_" + std::to_string(vehicle) + "_Level";
}
inline std::string vehicleState(int vehicle) {
    return "VehicleState" + std::to_string(vehicle);
}
inline constexpr std::string_view walkMaxLevel = "walkMaxLevel";
inline constexpr std::string_view walkStarLevel = "walkStarLevel"; // + level number
// Walked minutes, whatever the keys say.
inline constexpr std::string_view metersToday = "metersToday";
inline constexpr std::string_view metersAllTime = "metersAllTime";
inline constexpr std::string_view instanceMetersSave = "instanceMetersSave";
// Preferences of the real walk: the first-walk hint closed, more than 5 coins in one walk, and
// the day's checklist item.
inline constexpr std::string_view WalkDoneOnce = "WalkDoneOnce";
inline constexpr std::string_view coinsPicked = "coinsPicked";
inline constexpr std::string_view walkpet = "walkpet";
inline constexpr std::string_view RoutineDoneCount = "RoutineDoneCount"; // routines done in total

// The pet's voice: preferences, then save-file integers.
inline constexpr std::string_view voiceSetting = "voice"; // + Speed, Pitch, Volume, Language, Engine
inline constexpr std::string_view savedVoice = "savedVoice";
inline constexpr std::string_view saveAndroidEngine = "saveAndroidEngine";
inline constexpr std::string_view savedVoiceNEW = "savedVoiceNEW";
inline constexpr std::string_view voiceOn = "voiceOn";
inline constexpr std::string_view turnedOn = "turnedOn";
inline constexpr std::string_view voiceChanged = "voiceChanged";
inline constexpr std::string_view firstTimeSetVoice = "firstTimeSetVoice";
inline constexpr std::string_view switchedOnce = "switchedOnce";
// Save file: the daily login reward.
inline constexpr std::string_view retentionRewardClaimedUnixTime = "retentionRewardClaimedUnixTime";

// The shelter: save-file ints + breed, and the preference of a taking not yet paid back.
inline constexpr std::string_view shelterxp = "shelterxp";
inline constexpr std::string_view shelterxpBreed = "shelterxpBreed";
inline constexpr std::string_view sheltTookA = "sheltTookA";
// Preference: 1 while a new memory waits to be opened on the level map.
inline constexpr std::string_view newmem = "newmem";

} // namespace paw::keys

// Breed ids as the keys and the texts spell them.
namespace paw::breeds {
inline constexpr std::string_view borderCollie = "bordercolli";
inline constexpr std::string_view shibaInu = "shibainu";
} // namespace paw::breeds
