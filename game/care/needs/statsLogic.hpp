#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
class Animator;
class Image;
class Slider;
} // namespace paw::engine

namespace paw {

class ClipBoardLogic;
class DogReactsToTalk;

// The needs panel of the home: six bars, their gain popups and the mood emoji. Care activities
// hand their gains over in BetweenScenesSave.statsValueHolder and call setStatsValue; the bars are
// what the player sees, the cached values what the panel's tests read, and the stored needs reach
// the save file with the hub's next save. Value logic in statsLogic.cpp and statsLogicCare.cpp,
// display in statsLogicDisplay.cpp.
class statsLogic : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::Slider> food_S, drinks_S, health_S, hygiene_S, fun_S, energy_S;
    engine::Ref<engine::Image> foodFill, drinksFill, healthFill, hygieneFill, funFill, energyFill;
    engine::Ref<engine::Animator> food_A, drinks_A, health_A, hygiene_A, fun_A, energy_A;
    engine::Prefab textShowStat_NOFF;
    engine::Ref<engine::GameObject> holderPosition;
    engine::Ref<engine::Image> petEmoji;
    engine::Ref<engine::Animator> petEmojiAnimy;
    engine::Ref<engine::GameObject> emojiOriginalPosition;
    engine::Ref<engine::GameObject> emojiRestPosition;
    engine::Ref<engine::GameObject> shineBackingFullSreward;
    engine::Ref<engine::GameObject> particlesShowFun_NOFF;
    engine::Ref<ClipBoardLogic> clipBoardLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    // A start level while building the game; 0 is off.
    int test = 0;

    // ---- state ----
    int food_Val = 0, drinks_Val = 0, health_Val = 0, hygiene_Val = 0, fun_Val = 0, energy_Val = 0;
    int food_Aa = -75, drinks_Aa = -75, health_Aa = -75, fun_Aa = -75, hygiene_Aa = -75, energy_Aa = -75;
    int petEmoCountState = 1;
    int PetEmoCurrentState = 1;
    bool onceMoveSmiley = false;
    int countFunStats = 0;
    std::vector<int> toyzArray;
    int toyzCountInt = 0;
    int beforeDailyFunUp = 10;
    int countRpgStatUp = 0;
    bool onceDO = false;

    void start() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;

    // ---- values (statsLogic.cpp) ----
    void setStatsValue();
    void decrementStats();
    void saveKeyToDict(int petStat, int value);
    void afterTutorialSetBackStats();
    void resetStatsOnDaily();
    void showNextLevelDailyReward();
    void giveRewardForFullStats();
    void delayShowClaimWindow();

    // ---- care entries, tutorial and developer entries (statsLogicCare.cpp) ----
    void incrementFunStatUpPetting();
    void onTouchDownSetNumberOfToyzFunStat(int toy);
    void incrementFunStatUpToys(int toy);
    void onResetFunDeleteArray();
    void incrementFunStatUpSnack();
    void onBoneSetStats();
    void onToyReaction();
    void incrementStatForItem(int item);
    void incrementStatForItemWakeUp(int item, int firstValue, int secondValue);
    void setStatsForTutorial();
    void setStatsTestingTutorial();
    void setEnergyToZeroTutorial();
    void setEnergyToZero();
    void setEnergyToFull();
    void giveRewardForFullStatsYellowNoDailyRewardTESTING();
    void giveRewardBEFOREforFullStats();
    void giveRewardForFullStatsYellowNoDailyRewardTESTING2();
    void testgiveFullStatsReward();
    void testgiveDailyBonusCompleteAllReward();

    // ---- display (statsLogicDisplay.cpp) ----
    void setCollorForSlider(int value, engine::Image* fill);
    void showStatChange(const std::string& text, engine::GameObject& bar);
    void setEmojiImage();
    void setEmojiImageOnStart();
    void setEmojiPositionToActivitesBtn();
    void setEmojiPositionToRest();
    void setEmojiPositionToOriginal();
    void foodStatUpdate();
    void drinkStatUpdate();
    void healthStatUpdate();
    void hygieneStatUpdate();
    void funStatUpdate();
    void energyStatUpdate();
    void testCollors();
    void tutorialAnimationStats(int greenRed);
    void setAllMovesToZero();
    void onStatsUpdatedAll();

    static constexpr engine::Color red{1, 0.46666667f, 0.44705883f, 1};
    static constexpr engine::Color yellow{0.89411765f, 0.99215686f, 0.3137255f, 1};
    static constexpr engine::Color green{0.45490196f, 0.99215686f, 0.3137255f, 1};

private:
    // One need's pieces on the panel.
    struct Need {
        int id;
        engine::Ref<engine::Slider>& bar;
        engine::Ref<engine::Image>& fill;
        engine::Ref<engine::Animator>& pulse;
        int& value;
    };
    Need need(int id);
    // Need ids in the order the values are stored, and in the order their popups show.
    static constexpr int storeOrder[6] = {1, 2, 5, 6, 4, 3};
    static constexpr int popupOrder[6] = {1, 2, 5, 4, 6, 3};

    int barValue(const Need& n) const;
    // Bar, cached value and colour take the value; the pulse plays when asked.
    void showValue(Need& n, int value, bool pulse);
    // The six stored needs back on the panel.
    void loadFromStored();
    // Steps 1 to 5 of an apply; the full-stats test and the daily timer follow in setStatsValue.
    void applyPendingGains();
    // A need set outright, outside the pending gains: energy by the bone, fun by the cat toy.
    void setNeedFull(int id);
    // Empties the pending gains, then sets these, then applies.
    void applyGains(std::initializer_list<std::pair<int, int>> gains);
    // Reads the bar into the cached value and recolours it.
    void readBar(int id);
    int moodState() const;
    void moveEmojiTo(engine::GameObject& anchor);
    int* popupOffsetForTag(std::string_view tag);
    // The developer's yellow test fills five needs first, then fun.
    bool testingStarted_ = false;
};

} // namespace paw
