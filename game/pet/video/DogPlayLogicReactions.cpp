/*
 * Plays the pet's one-shot reactions to touch, commands, toys and the garden, each through
 * playOnce or playOnceThenIdle, which lead back to idle. Around the clip a reaction may move the
 * apparel, switch the shadow, delay the whining, speak, earn an achievement or advance the
 * tutorial, and the variants differ mainly in which of these they leave out. resetToMainNow is the
 * hard way back that clears the petting and loop state first. The garden and crane reactions run
 * their clips only from the garden loop.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

namespace {
constexpr int kHeadTutorialStep = 6;
constexpr int kBodyTutorialStep = 7;
constexpr float kGardenVoicePause = 1;
constexpr float kToyLineDelay = 0.2f;
constexpr float kDisciplineFirst = 1;
constexpr float kDisciplineEvery = 2.5f;
constexpr double kGardenVoiceLead = 6;

bool tutorialAt(int step) {
    StartTutorial* t = StartTutorial::current();
    return DogPlayLogic::tutorialRunning && t && t->position == step;
}
} // namespace

// ---- shared extras ----

void DogPlayLogic::playOnce(double startFrame, double endFrame) {
    playOnceThenIdle(seekTime(startFrame), endTime(endFrame));
}

void DogPlayLogic::whineAfter(double startFrame, double endFrame) {
    // The clip's length in seconds plus one spare second: frames 50 to 125 with onFrameTime at
    // 0.04 give 3 s, so whining waits 4 s.
    const float delay = static_cast<float>(endFrame - startFrame) * static_cast<float>(onFrameTime) + 1.0f;
    dogReactsToTalkS->delayedWhineSystem(delay);
}

void DogPlayLogic::shadowPerBreed(std::string_view first, std::string_view second) {
    // Any breed other than bordercolli gets the second animation.
    setShadowAnim(breed == petvideo::bordercolli ? first : second);
}

void DogPlayLogic::achievement(int id) {
    if (AchievementsLogic::instance) AchievementsLogic::instance->onCheckAchievement(id);
}

// ---- one-shot reactions ----

void DogPlayLogic::headReactionPlay() {
    playOnce(toucheadstartat, toucheadlength);
    apperalItemOnHeadAndPoke();
}

void DogPlayLogic::headReaction() {
    headReactionPlay();
    if (tutorialRunning) {
        // Advances only on the step that asks for a head touch, so touches at other steps do not
        // skip ahead. Outside the tutorial the same touch counts for an achievement instead.
        if (tutorialAt(kHeadTutorialStep)) StartTutorial::current()->tutorialPositions(0);
    } else {
        achievement(1);
    }
}

void DogPlayLogic::bodyReaction() {
    playOnce(touchpokestartat, touchpokelength);
    if (tutorialAt(kBodyTutorialStep)) StartTutorial::current()->tutorialPositions(0);
    apperalItemOnHeadAndPoke();
    if (!tutorialRunning) achievement(6);
    // The garden has its own lines, so the poke stays silent there.
    if (!gardenStart) dogReactsToTalkS->touchPokeReactionSay();
}

// For reactions the player did not cause, such as those of randomReactionDiscipline: no
// achievement and no tutorial step.
void DogPlayLogic::headReactionNoAchivements() {
    headReactionPlay();
}

void DogPlayLogic::headReactionTutorial() {
    headReactionPlay();
    isMain = false;
}

void DogPlayLogic::bodyReactionTutorial() {
    playOnce(touchpokestartat, touchpokelength);
    apperalItemOnHeadAndPoke();
    isMain = false;
}

void DogPlayLogic::CommandReactionSit() {
    playOnce(sitstartat, sitlength);
    isMain = false;
    // Keeps the pet from whining over the command clip.
    whineAfter(sitstartat, sitlength);
    shadowPerBreed("sitcommand", "sitcommandb");
    apperalItemDown();
}

void DogPlayLogic::CommandReactionRoll() {
    playOnce(rollstartat, rolllength);
    isMain = false;
    apperalItemDown();
}

void DogPlayLogic::CommandReactionPaw() {
    playOnce(pawstartat, pawlength);
    isMain = false;
    whineAfter(pawstartat, pawlength);
    shadowPerBreed("paw", "pawb");
    apperalItemDown();
}

void DogPlayLogic::CommandReactionVoice() {
    playOnce(voicestartat, voicelength);
    apperalItemDown();
}

// The same clip as CommandReactionSit, but the whining is not rescheduled.
void DogPlayLogic::CommandReactionSitToyz() {
    playOnce(sitstartat, sitlength);
    isMain = false;
    shadowPerBreed("sitcommand", "sitcommandb");
    apperalItemDown();
}

void DogPlayLogic::CommandReactionRollToyz() {
    CommandReactionRoll();
}

void DogPlayLogic::CommandReactionVoiceToyz() {
    playOnce(voicestartat, voicelength);
    isMain = false;
    apperalItemDown();
}

// For shibainu the head reaction stands in for the roll, along with its achievement or tutorial
// step. A breed that is neither of the two plays no clip.
void DogPlayLogic::CommandReactionRollRandom() {
    if (breed == petvideo::bordercolli) {
        playOnce(rollstartat, rolllength);
        isMain = false;
    } else if (breed == petvideo::shibainu) {
        headReaction();
    }
    apperalItemDown();
}

void DogPlayLogic::CommandReactionVoiceRandom() {
    if (breed == petvideo::bordercolli)
        playOnce(voicestartat, voicelength);
    else if (breed == petvideo::shibainu)
        headReaction();
    apperalItemDown();
}

// Moves nothing itself; it arms the return to idle with the end of the paw clip as its time.
void DogPlayLogic::resetToMain() {
    startAtAndGoToMainLoopBool = true;
    startAtAndGoToMainLoopEndFrame = endTime(pawlength);
}

void DogPlayLogic::resetToMainNow(bool enableReactions) {
    startGoToNewLoop = false;
    goToMainLoopGeneral = false;
    hasEndedPetting = true;
    stopPettingNice = hasComeToNice = false;
    startAtAndGoToMainLoopEndFrame = 0;
    starPettingStartAt = starPettingStartAtLoop = starPettingStartLooping = false;
    // This starts the petting's way-out clip and sets isMain to false, so the jump to the main
    // loop and isMain = true have to come later.
    cancelPettingPlugin();
    cancelPettingLoop();
    // A queued enableHeadBody would switch touch on even when enableReactions is false.
    cancelInvoke("enableHeadBody");
    // Needed again because cancelPettingLoop has just set stopPettingNice; left set, the next
    // petting would end after its lead-in.
    stopPettingNice = hasComeToNice = false;
    startAtAndGoToMainLoopBool = false;
    starPetting = startedPetingVid = starPettingStartAt = false;
    toMainLoop = hasEndedPetting = true;
    seekVideo(mainloopstartat);
    startWhineSystem();
    seekAudio(static_cast<float>(mainloopstartat));
    setShadowAnim("lay");
    isMain = true;
    if (enableReactions) enableHeadBody();
}

// ---- apparel ----

// The bases' "jump" is a bool: its rise is what starts the bounce.
void DogPlayLogic::apperalItemOnHeadAndPoke() {
    // The bool is still true from the previous reaction, so without this pass a second poke would
    // cause no rise.
    for (engine::Animator* base : {hatAnimatorBase.get(), GlassesAnimatorBase.get()})
        base->setBool("jump", false);
    for (engine::Animator* base : {hatAnimatorBase.get(), GlassesAnimatorBase.get()})
        base->setBool("jump", true);
}

void DogPlayLogic::AnimateApperalItemLoop() {
    startApparelLoop();
}

void DogPlayLogic::apperalItemDown() {
    apperalAnimatorS->apperalDownStopAnimating();
}

void DogPlayLogic::restartApperal() {
    // Apparel comes back up only on an idle pet, since the clips move the head away from where it
    // sits.
    if (!isInMainLoop()) return;
    cancelInvoke("restartApperal");
    for (engine::Animator* upDown : {hatUpDownAnimator.get(), GlassesUpDownAnimator.get()})
        upDown->setTrigger("up");
}

void DogPlayLogic::restartApperalHard() {
    for (engine::Animator* base : {hatAnimatorBase.get(), GlassesAnimatorBase.get()})
        base->setTrigger("start");
}

// ---- garden and crane ----

void DogPlayLogic::headReactionGarden() {
    if (!isInGardenLoop()) return;
    // Skips the first half second of the clip.
    playOnceThenIdle(seekTime(wrongstart) + 0.5, endTime(wronglength));
    // A pause still queued from an earlier reaction would cut the new voice short.
    cancelInvoke("pauseAudio");
    invoke("pauseAudio", kGardenVoicePause, [this] { pauseAudio(); });
    // The voice starts 6 frames before the head clip: with toucheadstartat at 156 and onFrameTime
    // at 0.04, that is 6 s plus extraTime.
    seekAudioGarden(static_cast<float>(toucheadstartat - kGardenVoiceLead) * static_cast<float>(onFrameTime) +
                    static_cast<float>(extraTime));
    if (!gardenStart) dogReactsToTalkS->touchHeadReactionSay();
}

void DogPlayLogic::happyReactionCrane() {
    if (!isInGardenLoop()) return;
    playOnce(correctstart, correctlength);
    cancelInvoke("pauseAudio");
    invoke("pauseAudio", kGardenVoicePause, [this] { pauseAudio(); });
    seekAudioGarden(static_cast<float>(seekTime(welcomestart)));
}

void DogPlayLogic::happyReactionGarden(int butOrFlower) {
    happyReactionCrane();
    // The line is spoken even when the clip was refused outside the garden loop.
    dogReactsToTalkS->gardenNewItemSay(butOrFlower);
}

// ---- toys and discipline ----

void DogPlayLogic::sayToyReaction() {
    // Quick repeats restart the 0.2 s wait, so a burst of toy reactions gives a single line.
    cancelInvoke("delayedToyzSay");
    invoke("delayedToyzSay", kToyLineDelay, [this] {
        dogReactsToTalkS->setIntWhine();
        dogReactsToTalkS->toyFunHaveSay();
    });
}

void DogPlayLogic::enableHeadBodyToyz() {
    // The tutorial controls touch itself, so toys leave the colliders alone while it runs.
    if (!tutorialRunning) activateBreedTouchS->enableColiderForToyzRandomDogPlay();
}

void DogPlayLogic::disableHeadBodyToyz() {
    if (!tutorialRunning) activateBreedTouchS->disableColiderForToyzRandomDogPlay();
}

void DogPlayLogic::showReactionForDisciplineGame() {
    // Without the cancel, a second call could leave two series running and double the pace of one
    // reaction every 2.5 s.
    cancelInvoke("randomReactionDiscipline");
    invokeRepeating("randomReactionDiscipline", kDisciplineFirst, kDisciplineEvery,
                    [this] { randomReactionDiscipline(); });
}

void DogPlayLogic::randomReactionDiscipline() {
    // A tick that falls into a running clip is skipped, so reactions do not cut each other off.
    if (!isInMainLoop()) return;
    const int draw = engine::Random::range(1, 5);
    // A draw of 3 plays the head reaction and 2 the voice; the rest, such as 1 or 4, roll.
    if (draw == 3)
        headReactionNoAchivements();
    else if (draw == 2)
        CommandReactionVoiceToyz();
    else
        CommandReactionRollToyz();
}

} // namespace paw
