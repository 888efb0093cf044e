/*
 * Declares the component that holds the achievement counters together with the windows that
 * announce rewards. Its methods are split over two source files, one for achievements and one for
 * the daily popups and claims, and both work on the fields declared here. On the achievement side
 * a count passes from a field to achivementsDict and on to the save file. On the daily side,
 * opening a window stores which reward it offers, and the claim reads that back. Scene references
 * may be empty, and the methods test them before use.
 */
#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/math/OrderedMap.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/PersistentService.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace paw::engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// The achievements and the popups and windows of the daily rewards, one for the whole run: its
// windows are children of its own object, so they follow it from scene to scene.
class AchievementsLogic : public engine::Component {
public:
    // Ids start at 1 and follow the order of the counter fields. They are also the keys in the
    // save file and the cloud array, so a new name belongs at the end; one inserted in the middle
    // would attach stored counts to other achievements.
    enum class achievementIdEnum {
        headTouched = 1,
        amountFlowerGarden,
        amountButGarden,
        amountFoodBought,
        timesTalked,
        pokeTouched,
        pettingTimes,
        roomItemChanged,
        roomItemColorChanged,
        playedWithPetTimes,
        sleepPetTimes,
        pooLooCleanTimes,
        fortuneGot,
        funnyParrot,
        outfitClassy,
        washedTimes,
        cleanTeethTimes,
        snacksEaten
    };
    using IntIntMap = engine::OrderedMap<std::int32_t, std::int32_t>;
    using CloudArray = std::vector<std::int32_t>;
    // Room for 32 pairs of id and count.
    static constexpr size_t cloudArraySize = 64;
    // Seconds added to a daily popup's delay for each entry waiting, itself included.
    static constexpr float popupStep = 2.5f;
    static constexpr float fireworksSeconds = 2;

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        AchievementsLogic* instance = nullptr;
    };
    static inline engine::StateField<&PerGame::instance> instance;

    // The live counts, one for each achievement and in id order. They are reached by id through
    // counter() and getIntegerAmountForAchivID().
    int headTouched = 0, amountFlowerGarden = 0, amountButGarden = 0, amountFoodBought = 0, timesTalked = 0,
        pokeTouched = 0, pettingTimes = 0, roomItemChanged = 0, roomItemColorChanged = 0,
        playedWithPetTimes = 0, sleepPetTimes = 0, pooLooCleanTimes = 0, fortuneGot = 0, funnyParrot = 0,
        outfitClassy = 0, washedTimes = 0, cleanTeethTimes = 0, snacksEaten = 0;
    // Count by achievement id, as of the last save, load or import; the fields above may already
    // be further on.
    IntIntMap achivementsDict;
    // Sum of levels found by start(). A level reached later does not raise it.
    int achievementsUnlocked = 0;

    // The level popup, set in the scene.
    engine::Ref<engine::GameObject> showAchievementHolder;
    engine::Ref<engine::Text> achievementsText, achievementsCoinsGotText, achievementsTextTitle;
    // The achievements window; a row's first child carries its text.
    engine::Ref<engine::GameObject> AchievementsListShow, parentAchivFab;
    engine::Prefab achievementFab;
    engine::Ref<engine::Text> achievementsUnlockedTxtTitle, completedTxt;

    // The daily popups and the claim window.
    std::vector<int> completedWaiter;
    // The delay given to the latest popup, in seconds.
    float timeSet = 0;
    // The claim button treats any value other than 1 as the full-stats reward.
    int windowID = 0; // 1: all bonus tasks done, 2: full stats
    // Worked out when the full-stats window opens and paid on the claim, so the player gets the
    // amount shown even if the level has changed meanwhile.
    int calculatedXpGive = 0;
    engine::Ref<engine::GameObject> DailyDoneChange_NOFF;
    engine::Ref<engine::Image> imageDaily;
    engine::Ref<engine::GameObject> rewardBonusWindow_NOFF;
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Text> mainBonusTxt, coinAmountTxt;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::GameObject> text_NOFF;
    engine::Ref<engine::Text> textSet;
    engine::Ref<engine::GameObject> centerPosition, dailyCompleted_NOFF;
    engine::Prefab fireworksTemplate;
    // The one copy of fireworksTemplate, made at the first burst and moved for later ones.
    engine::Ref<engine::GameObject> fireworks;

    void awake() override { claimInstance(instance, *this); }
    void onDestroy() override { releaseInstance(instance, *this); }
    void start() override;
    void onApplicationPause(bool paused) override;

    // ---- achievements (AchievementsLogic.cpp) ----
    void onCheckAchievement(int id);
    void showNewAchievement(int achivementID, int limitTimes, int level, int rewardCoins);
    static int returnLevelFromIntAmount(int achievementID, int achivAmount);
    int getIntegerAmountForAchivID(int achivID) const;
    void setIntegersForAchivID(int achievement, int value);
    static std::string achivementTextGet(int achivement);
    static std::string rewardTranslate();
    static std::string rewardNewAchievement();
    static std::string unlockedAchievements();
    void showAndgenerateAchivementsWindow();
    static IntIntMap getAchievementsListSaveFile();
    void saveAchievementsListSaveFile();
    void setIntegersFromAchivementsDict();
    int generateAchivGotInt() const;
    CloudArray getAchivementsDictIntArray() const;
    void saveArrayToDictAchivements(const CloudArray& intArray);
    void setAchivementsOnRetrieveFromServer(const std::array<int, 18>& counters);
    void tryStaticDebugLine(const std::string& text);
    void tesArrayToDictCode();

    // ---- daily popups and rewards (AchievementsLogicDaily.cpp) ----
    void onToDoListChange(int position, int kind);
    void giveRewardFullStats();
    void OnclickClaimWindowDailyBonusOrFullStats();
    void onClaimGiveRewardFullStats();
    void onDailyBonusChange();
    void onDailyBonusCompletedAll();
    void onClaimDailyBonusDo();
    void showClickClaimHandHelper();
    void translateDailyBonusComplete() {}
    void showText(const std::string& text);
    void showFireworksCenter();
    void showFireworksAt(engine::GameObject& screenObject);
    void delayedShowFireworks();
    // XP of the full-stats reward at a level.
    static int fullStatsXp(int level);

private:
    // Points into this object, so the caller can change the count in place; null for an unknown
    // id.
    int* counter(int id);
    void putInDict(int id);
    void showWindow(std::string_view picture, int id);
    void playFireworks(engine::GameObject& at, bool clearFirst);
    // A coroutine that outlives the call that starts it. Its arguments are plain values, so they
    // remain valid after the wait.
    engine::Sequence showDonePopup(int position, int kind, float delay);
};

} // namespace paw
