#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Image;
class Slider;
class Text;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class MainButtonsLogic;
class RandomEventsLogic;
class SwitchHousesLogic;
class petStatsRpgShow;
class xpLogicGive;

// The home's level bar, on "LevelSystem". Every XP gain of the home goes through it: the total is
// saved at once, the flying counter counts the gain, and a new level runs the level-up sequence.
class ProgressBar : public engine::Component {
public:
    static constexpr std::string_view dayCardClone = "DayShowIntro_NOFF(Clone)";
    // Where the day card shows, from the top-left corner: below the home's buttons, over the pet.
    static constexpr engine::Vector2 dayCardAt{547, -515};
    static constexpr std::string_view retryTimer = "onNewLevelDoCheckAgain";
    static constexpr int tutorialCheckpoint = 68;
    // The feature card's picture, over the card's own backing.
    static constexpr std::string_view featurePicture = "featureImg";

    // ---- set in the scene ----
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<RandomEventsLogic> randomEvents;
    engine::Ref<engine::GameObject> rewardRandomWindow; // "shown" means active
    engine::Prefab newFeatureShow;
    engine::Prefab DayShowIntro_NOFF;
    engine::Ref<engine::GameObject> CanvasCoins;
    engine::Ref<petStatsRpgShow> petStatsRpg_NOFF;
    engine::Ref<engine::GameObject> DiplomaDoggo_NOFF;
    engine::Ref<engine::GameObject> SomethingNew;
    engine::Ref<engine::Text> DayCompletedTxt;
    engine::Ref<engine::Text> LevelCompletedText;
    engine::Ref<engine::Slider> levelProgress;
    engine::Ref<engine::Text> levelIntText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> petImg;
    engine::Ref<xpLogicGive> xplogicGive;
    engine::Ref<engine::GameObject> XpObjectActivate;

    // ---- own state ----
    int currentLevel = 0;
    std::string getLanguage;
    std::string dogName;
    int passLevelCheck = 0;
    int newLevelPass = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;

    void addToProgress(int xpAmount);
    void addToProgressRewardDaily();
    void addToProgressCatOrBoneFeature(int boneCat);
    void onNewLevelDo(int newLevel);
    void refreshXpBar();
    void setNameForced(const std::string& name);
    int getCurrentLevel();
    int getLevelXpCap(int level);
    static bool isNewFeatureUnlocked(int newLevel);
    // The pet's picture beside a level: the first breed's, the other breed's otherwise.
    static std::string petPicture();
    // The level line: the name as typed, a blank and the level's mood phrase.
    static std::string levelLine(int level, std::string_view name, std::string_view language);
    // XP from the start of the level to the start of the next.
    static int levelSpan(int level);

    // Developer grants, through the steps of an ordinary gain.
    void testLevelUpTo18();
    void addToProgressRewardTest_A();
    void testLevelUpDaily();

private:
    enum class Gain { added, daily };
    // The shared steps of every gain; the daily reward draws its value instead of adding it.
    void gainXp(int xpAmount, Gain kind, bool tutorialCheckpointOnLevel);
    void drawBar(int totalXp);
    void drawLevelLine(int level, std::string_view name);
    void bounce();
    bool randomEventShown() const;

    // The level-up sequence (ProgressBarSequence.cpp).
    void newLevelDoAnimations();
    void scheduleSteps(int level);
    void stepFireworks();
    void stepStatsWindow();
    void stepNewLevelText();
    void stepBanner();
    void stepEnd(int level);
    void stepFeatureCard(int level);
    void lockHome(bool locked);
};

} // namespace paw
