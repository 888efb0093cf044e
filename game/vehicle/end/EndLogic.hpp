#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

class CameraController1;

// A vehicle level's end panel: banks the coins picked, rates the run with stars, pays its XP and
// offers the ad rewards.
class EndLogic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    // The ad rewards the listener reports.
    enum position { doubleReward = 0, extraLife = 1 };
    static constexpr float doubleXpDelay = 1.65f;

    struct PerGame {
        bool hasRechedEnd = false;
    };
    // From the finish trigger until the next run's first frame.
    static inline engine::StateField<&PerGame::hasRechedEnd> hasRechedEnd;

    // ---- set in the scene ----
    float timeXpDelay = 2.5f, delay1 = 0.4f, delay2 = 0.8f;
    float factorTimePrize = 1.2f;
    int extraLifeCap = 1;
    ObjectRef Star1, Star2, Star3, buttonRestart, startNextLevel, threeOptions;
    engine::Ref<engine::Text> coinsGotText, textIntCoins, lineText;
    engine::Ref<engine::Animator> panelAnimator;
    engine::Ref<CameraController1> levelCamera;
    // The object the XP popup shows under: the level's canvas.
    std::string xpParent = "Canvas";
    // The XP popup's scale on its parent.
    static constexpr float xpScale = 80;

    int giveThisManyStars = 1;
    bool onlyOnceGiveFullXp = true;
    // Share of the course already paid in this scene.
    float percentageCompletedB = 0;
    int xpAmountGet = 0;
    int extraLifeCount = 0;
    int walkedThisMuch = 0;
    int currentWalkGameLevel = 0;
    std::string language;
    // Set by the finish trigger before it opens the next level: this finish is the level's first.
    bool firstCompletion = false;
    float confettiDelay = 0, setStartStarsDelay = 0, watchAdDelay = 0, buttonsDelay = 0;

    // The opening step.
    void onEnable() override;

    void showXpDoubleOnAds();
    void afterInterstitalEndUi();
    void AfterRewardsAnimationChange(int pos);
    void starAnimation();
    void buttonsGoIn();
    void anotherChance();
    void AskForWatchAdd();
    void showCoinsFirst();
    void showUIonEndCall(const std::string& line);
    void cancelAllInvokes();
    void delayedCallThree();
    int levelSceneGet() const;

private:
    // Language, daily marks, the coin lines and the stars: what both the opening and the return
    // from an ad show. The run time against the level's three-star time.
    void showRunResult();
    void scheduleFinishedSteps();
    void giveRewardXp(float share, bool firstTime);
};

} // namespace paw
