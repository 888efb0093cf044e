#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "platform/save/SaveFile.hpp"

#include <string>
#include <string_view>

namespace paw::keys {
inline constexpr std::string_view statsOfPet = "StatsOfPet";       // + breed: the six needs
inline constexpr std::string_view rpgStatsOfPet = "rpgStatsOfPet"; // + breed: the five character stats
} // namespace paw::keys

namespace paw {

// The persistent holder of the current pet's needs and character stats, the pending gains of a
// care activity, and the values one scene leaves for the next. Created in the first scene with
// the state hub and reached through Instance().
class BetweenScenesSave : public engine::Component {
public:
    using NeedMap = platform::SaveFile::IntIntMap;
    using RpgMap = platform::SaveFile::IntFloatMap;

    enum class sceneIntent { dailyActivitesMemoryClick = 1, goBackToYourRoomAndOpenGameSelect = 2 };

    static BetweenScenesSave* Instance() { return _instance; }

    NeedMap statsPet;
    RpgMap rpgStats;
    NeedMap statsValueHolder;
    int defFood = 36;
    int defWater = 38;
    int defEnergy = 30;
    int defFun = 15;
    int defHealth = 30;
    int defHygiene = 30;
    int sceneIntentInt = 0;
    bool newPetIntroShow = false;
    std::string stringHolder;
    bool setMatchClickable = true;
    bool hasChangedPet = false;
    int hasDoneToilet = 0;
    bool haveNewMemory = false;
    int newMemoryLevelOpen = 0;
    bool isTesting = false;      // settable in the scene
    int DefaulVehicleSelect = 0; // settable in the scene
    int ActiveVehicle = 0;
    int skateLevelToOpen = 0;
    int startMorT = 0;
    bool overrideIntro = false; // settable in the scene
    int coinAmountBeforeGames = 0;
    bool listenCoins = false;
    int newFeatureToTry = 0;

    // ---- engine calls ----
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    // ---- stats store (BetweenScenesSave.cpp) ----
    static std::string returnBreed();
    static std::string returnBreedStringFromEnum(int petBreddInt);
    NeedMap loadStatsOfPet(std::string_view breed);
    RpgMap loadRpgStats(std::string_view breed);
    void onPetChangeDo(std::string_view breedChoice);
    void saveStatsPet();
    int getStatPetValue(int petStatKey);
    int getPetsStatsFromDict(int key);
    float getRpgStatPetValue(int petStatKey);
    void setPetStatSolo(int petStatKey, int valueStat);
    void incrementStatByAmountDifferentScene(int petStatKey, int amount, bool saveNow);
    void decrementStatByAmountDifferentScene(int petStatKey, int amount, bool saveNow);
    void RpgStatInDictionaryAddValue(int dictKeyRpgStatID, float valueToAdd);
    bool hasEnoughEnergy();
    void safelyRemoveAkeyIntStatsPet(int key);
    void decrementStatsInMiniGames(int whatTo);
    void resetPetStats(std::string_view breed);
    void resetStatsValueHolder();

    // ---- carried values and full-screen ads (BetweenScenesSaveCarried.cpp) ----
    void setAmountOfCoinsBeforeGame(int coinsHave);
    void setActiveVehicle(int someint) { ActiveVehicle = someint; }
    int getActiveVehicle();
    void saveNewMemoryLevel(int setInt);
    int getNewMemoryLevel() const { return newMemoryLevelOpen; }
    bool haveNewMemoryGet();
    void setNoNewMemory() { haveNewMemory = false; }
    int newFeatureToTryGet() const { return newFeatureToTry; }
    void newFeatureToTrySet(int featureID) { newFeatureToTry = featureID; }
    void handleAdsonStartiOS();
    void handleAdsonEndiOS();
    void safetyNullMain();

private:
    NeedMap defaultNeeds() const;
    // The breed whose needs and stats the maps hold: they are saved under it, whatever the
    // preference says by then.
    std::string loadedBreed_;

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        BetweenScenesSave* _instance = nullptr;
    };
    static inline engine::StateField<&PerGame::_instance> _instance;
};

} // namespace paw
