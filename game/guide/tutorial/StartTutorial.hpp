#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/World.hpp"

#include <string>
#include <string_view>

namespace paw {

class referencesForTutorial;
class zaruTalksMain;

// The first-run tutorial's step machine: one step counter that it and other components advance,
// and the performing of the step the counter names, from the step tables of TutorialSteps.
// Zaru owns it (zaruTalksMain::startTutorialGet). Its operations are spread over
// StartTutorial*.cpp: the counter here, the step actions, and the end, skip and resume.
class StartTutorial : public engine::Component {
public:
    static constexpr std::string_view checkpointKey = "tutorialPosition"; // save file
    static constexpr std::string_view doneKey = "tutDoneN";               // preference
    static constexpr std::string_view finishedEvent = "MainTutorialFinished";
    static constexpr std::string_view errorEvent = "TutorialError";
    static constexpr int notStarted = -3;
    static constexpr int firstStep = -2;
    static constexpr int checkpointStep = 68;
    static constexpr int lastStep = 116;

    // The machine on the guide, made when missing; null without the effects service.
    static StartTutorial* current();

    engine::Ref<referencesForTutorial> referencesForTutorialS;
    std::string language;
    engine::Ref<engine::GameObject> ChooseBreedHeadBody;
    engine::Ref<engine::GameObject> DogReactsToTalkObject;
    engine::Ref<engine::GameObject> Video_LOGIC;
    engine::Prefab RenameYourPet_NOFF;
    // The tutorial's step; -3 until it starts.
    int position = notStarted;
    int finalPosition = 200;
    bool canShowFriendsIfThereAre = false;

    void start() override;

    // ---- the counter (StartTutorial.cpp) ----
    void getReferencesForTutorialScript();
    void startTutorial();
    // 0 advances by one, a positive number jumps there.
    void tutorialPositions(int forcePosition);
    void tutorialPositionsSafe(int forcePosition);
    bool isTutorialActive() const;
    int getTutorialPosition() const { return position; }
    void delayTutorialPosition(float seconds, int forcePosition);
    // An object a step needs: a field of the references, else a scene object by name; null when missing.
    engine::GameObject* need(std::string_view name) const;

    // ---- the step actions (StartTutorialActions.cpp) ----
    void zaruSay(std::string_view text, bool stars);
    void sayLine(int line, bool stars);
    void flyTo(std::string_view name, float dx, float dy, float seconds);
    void moveBy(float dx, float dy, float seconds);
    void owlTrigger(std::string_view trigger);
    void objHandHelper(engine::GameObject* target, float lifeSpan, float dx, float dy, bool flip = false);
    void findObjHandHelper(std::string_view name, float lifeSpan, float dx, float dy, bool flip = false);
    void ObjHandHelperCont(engine::GameObject* target, float dx, float dy);
    void hideHand();
    void showHandAttentionToZaru();
    void repeatShowHandToZaru();
    void showAttentionZaruToObject(engine::GameObject* target);
    void showAttentionZaruToFindObject(std::string_view name);
    void ObjDisImgRay(engine::GameObject* target, bool on);
    void findObjDisImgRay(std::string_view name, bool on);
    void findObjDisBtn(std::string_view name, bool on);
    void oneStar(int coins = 1);
    void starsRowAtZaru(int stars, float scale);
    void starsRowInPlace(int stars);
    void delayedStarSet();
    void setStockIfNoMinQuantity(int item, int min);
    void delayedShowHandHelper(std::string name, float wait, float xChange, float yChange);
    void skipBtnPosition(int anchor, float x, float y);
    void setStatsForTutorial();
    void safetyStatsDo();

    // ---- start, end, skip and resume (StartTutorialLife.cpp) ----
    void prepareForTutorial();
    void startTutorialSecond();
    void onEndTutorial(bool showText);
    void onNewPetEnd() { onEndTutorial(false); }
    void onEndTutorialError();
    void onSkipBtnShowWindow();
    void skipTutorialLogic();
    void stopTutorial();

    // ---- the friends-screen tutorial (StartTutorialSocial.cpp) ----
    // Zaru's part of the friends hub's step `position`; the hub keeps its own counter.
    void startTutorialSocial(int position, engine::GameObject* passObject);

private:
    bool bindReferences();
    void performStep(int step);
    bool ended() const { return ended_ || gameObject().isDestroyed(); }
    zaruTalksMain* zaru() const;
    void delayedHand(const std::string& name, float xChange, float yChange);
    void releaseHomeButtons();
    engine::GameObject* handMark(engine::GameObject* target, float dx, float dy);
    engine::Ref<engine::GameObject> handMark_;
    bool ended_ = false;
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool loggedNoTable_ = false;
    };
    static inline engine::StateField<&PerGame::loggedNoTable_> loggedNoTable_;
};

} // namespace paw
