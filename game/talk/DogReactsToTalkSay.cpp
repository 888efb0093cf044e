/*
 * Says the pet's fixed lines for games, care, purchases, rewards and the tutorial, and settles
 * what happens to the whines around each one. A plain operation is one table row, made of a
 * function that fetches the text and a Whine that describes the handling. sayRow looks the row up
 * by its Say value and sayLine carries it out: first cancels and stops, then the line, then
 * whatever is scheduled. Operations with an argument or an extra step build a row on the spot or
 * call dogsaytext directly, which leaves the whine handling here out of it.
 */
#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "game/ads/device/setPlatform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <array>
#include <string>

namespace paw {

namespace {
// Whine handling of a line, as flags (applied before the line in this order).
enum Flag : std::uint16_t {
    none = 0,
    cancelAll = 1 << 0,   // every pending timer of the component
    cancelTicks = 1 << 1, // "WhineSystem" and "resetWhineSystem"
    cancelReal = 1 << 2,  // and "exclusiveSetWhineSystemNowReal"
    stop = 1 << 3,        // stopWhineSystem
    xstop = 1 << 4,       // exclusiveStopWhine
    off = 1 << 5,         // startWhineSystem and whineEnabled false, timers left
    quiet = 1 << 6,       // whineEnabled false
    whineForm = 1 << 7,   // shown with dogsaytextWhine
    // While DogPlayLogic::tutorialRunning is true, the line is still shown and the cancels and
    // stops still apply, but nothing is restarted or scheduled afterwards.
    unlessTutorial = 1 << 8,
};
// A whine operation scheduled after the line.
enum class After : std::uint8_t { none, setWhineSystemNow, resetWhineSystem, exclusiveSetWhineSystemNowReal };

// The rows fill these by position. {} is a plain line that leaves the whines alone, {none, 3000}
// lets the line restart the tick, and {off, 0, 0, After::setWhineSystemNow, 6.5f} switches whining
// off and schedules setWhineSystemNow 6.5 seconds later. A new field belongs at the end, or every
// row shifts.
struct Whine {
    std::uint16_t flags = none;
    int restartMs = 0;   // the line restarts the tick after restartMs / 1000 whole seconds
    // For times that must not be cut to whole seconds, such as the 7.5 of the wake-up lines.
    // sayLine cancels a pending tick before it sets this one.
    float tickAfter = 0; // the operation schedules "WhineSystem" itself, fractions kept
    After after = After::none;
    // In seconds, unlike restartMs, and read only when after is not none.
    float afterDelay = 0;
};
} // namespace

// line is null in rows built on the spot, whose text is passed to sayLine directly. Only sayRow
// calls it, so such a row must not go through there.
struct DogReactsToTalk::SayRow {
    std::string (*line)(const DogReactsToTalk&);
    Whine whine;
};

// The values are indexes into the table below, so both lists have to keep the same order. A value
// added without its row shifts the later lines to the wrong operations.
enum class DogReactsToTalk::Say : std::uint8_t {
    foodsayinstruc,
    foodsayMore,
    saywatergameinstruct,
    saywatergamemoresay,
    sayToothBrushStart,
    sayToothBrushToothmore,
    tickSayInstruct1,
    tickSayMorePull,
    tickSayMoreToBeFound,
    tickSayFoundAll,
    tickSayEnd,
    fleaSayHelp,
    fleaSayMore,
    fleaSayEnd,
    showerSayInstruct,
    showerSayMoreBubbles,
    showerSayMoreWater,
    poopEmbarased1,
    poopcleanIt2,
    poopDontTakeApicture,
    poopThankYouMaster,
    wakeupSay,
    wakeupSayAfterSleep,
    sayIneedSomeSleep,
    saySoMuchEnergyGot,
    sayIfeelRealyGood,
    pettingReactionSayA,
    whyDidUstop,
    boneReactionSay,
    sayBoneBuyPlease,
    toyFunHaveSay,
    dogSaysOnChangeApperal,
    sayRoomChangeSayDesign,
    saySpinItDoggo,
    sayNewLevel,
    sayThankYouForAdopting,
    sayWelcomeBack,
    sayIcanReadToo,
    justAmomentSay,
    sayRateMePls,
    sayPleaseGiveMeAsnack,
    sayLoveYouButSnacks,
    sayPleasePlayCraneGame,
    sayFacebook,
    sayParrotGameStart,
    rewardRetentionSayYAY,
    sayOnClaimSevenDayReward,
    sayThankYouIloveIt,
    featureUnlockedDogSayA,
    dailyBonusDoneSay,
    sayDailyDoneThanks,
    sayComeBackTomorrow,
    sayOnceAdayGifts,
    sayWeMissedTimedEvent,
    sayFlowersNeedToRest,
    sayFlowersNeedInternet,
    sayFlowersTryAgain,
    sayFirstFlowerHarvest,
    thisTutMadeMeTiredSay,
    ohYouAreBackSayA,
    ohYouAreBackSayB,
    // Not a line but the size of the table: a row too many does not compile, while a row too few
    // leaves the last entry with a null line, which sayRow would call.
    count
};

namespace {
using T = DogReactsToTalk;
std::string s(std::string_view v) {
    return std::string(v);
}
// Shared by the table and by reactionsStatsSay and randomEventsSay further down, so a change moves
// the return of the whines for all of them.
constexpr float kWhineNow = 6.5f;

// One row per say operation, in the order of the enumeration above.
const std::array<T::SayRow, static_cast<size_t>(T::Say::count)>& sayTable() {
    using A = After;
    // Built once, on the first call, and only read after that. The functions take the component as
    // an argument and capture nothing, so one table serves every instance, and each line is
    // fetched anew in the language and breed of that moment.
    static const std::array<T::SayRow, static_cast<size_t>(T::Say::count)> table{{
        {[](const T& t) { return s(t.change().foodgameinstruct(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().foodgamesaymore(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().watergameinstruct(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().watergamemoresay(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().toothbrushsaystill(t.lang(), t.breed(), "start")); }, {}},
        {[](const T& t) { return s(t.change().toothbrushsaystill(t.lang(), t.breed(), "toothmore")); }, {}},
        {[](const T& t) { return s(t.change().tickgameinstruct(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().dogsaytickgame(t.lang(), t.breed(), "pullmore")); }, {}},
        {[](const T& t) { return s(t.change().dogsaytickgame(t.lang(), t.breed(), "stillmore")); }, {}},
        {[](const T& t) { return s(t.change().dogsaytickgame(t.lang(), t.breed(), "foundall")); }, {}},
        {[](const T& t) { return s(t.change().dogsaytickgame(t.lang(), t.breed(), "end")); },
         {none, 0, 0, A::setWhineSystemNow, kWhineNow}},
        {[](const T& t) { return s(t.change().fleehelp(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().fleegamemoresay(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().fleegameendsay(t.lang(), t.breed())); },
         {off, 0, 0, A::setWhineSystemNow, kWhineNow}},
        {[](const T& t) { return s(t.change().showergameinstruct(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().showergamesaymoreb(t.lang())); }, {}},
        {[](const T& t) { return s(t.change().showergamesaymorew(t.lang())); }, {}},
        {[](const T& t) { return s(t.extra().poopups(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.extra().pleasecleanit(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.extra().donottakeapicture(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.extra().thankyoupoop(t.lang(), t.breed())); }, {none, 3000}},
        {[](const T& t) { return s(t.extra().wakeUp(t.lang())); },
         {static_cast<std::uint16_t>(quiet | unlessTutorial), 0, 7.5f}},
        {[](const T& t) { return s(t.extra().wakeUpRefreshed(t.lang())); },
         {static_cast<std::uint16_t>(quiet | unlessTutorial), 0, 7.5f}},
        {[](const T& t) { return s(t.extra().needSleepSay(t.lang())); }, {}},
        {[](const T& t) { return s(t.extra().ifeelEnergetic(t.lang())); }, {}},
        {[](const T& t) { return s(t.extra().sayFellReallyGood(t.lang())); },
         {static_cast<std::uint16_t>(cancelTicks | stop), 0, 0, A::resetWhineSystem, 6}},
        {[](const T& t) { return s(t.extra().bozanjesayreaction(t.lang())); }, {cancelTicks}},
        {[](const T& t) { return s(t.extra().whyustopbozanje(t.lang())); }, {unlessTutorial, 4000}},
        {[](const T& t) { return s(t.change().bonebonus(t.lang(), true)); }, {}},
        {[](const T& t) { return s(t.change().bonebonus(t.lang(), false)); }, {}},
        {[](const T& t) { return s(t.change().dogSayToyFunHaveA(t.lang(), t.breed())); },
         {static_cast<std::uint16_t>(cancelAll | stop | xstop | whineForm | unlessTutorial), 0, 0,
          A::setWhineSystemNow, 8.5f}},
        {[](const T& t) { return s(t.change().dogSayOnMakeOver(t.lang())); }, {}},
        {[](const T& t) { return s(t.extra().yourRoomChangeSay(t.lang())); },
         {off, 0, 0, A::setWhineSystemNow, kWhineNow}},
        {[](const T& t) { return s(t.change().spinItDogSay(t.lang())); }, {stop}},
        {[](const T& t) { return s(t.extra().onNewLevelPetSay(t.lang(), ReturnInfo::getBreed)); }, {}},
        {[](const T& t) { return s(t.change().firsttimesay("thank", t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().dogsaywelcome(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.extra().yesicanreadtoo(t.lang())); }, {}},
        {[](const T& t) { return s(t.extra().momentplease(t.lang())); }, {none, 3000}},
        {[](const T& t) { return s(t.extra().dogsayplsrateur(t.lang())); }, {}},
        {[](const T& t) { return s(t.change().pleasegiveasnack(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().lovesnackneed(t.lang(), t.breed())); }, {}},
        {[](const T& t) { return s(t.change().craneGamePleaseLetsPlay(t.lang())); }, {}},
        {[](const T& t) { return s(t.change().facebookSay(t.lang())); }, {}},
        {[](const T& t) { return s(t.change().parrotGameStart(t.lang())); }, {}},
        {[](const T& t) { return s(t.extra().rewardRetentionSay(t.lang(), 1)); }, {stop}},
        {[](const T& t) { return s(t.extra().onSevenDayClaimSay(t.lang())); }, {none, 4000}},
        {[](const T& t) { return s(t.extra().sayThankYouForThisIloveIt(t.lang())); }, {none, 4500}},
        {[](const T& t) { return s(t.extra().featureUnlockedDogSay(t.lang())); }, {none, 6500}},
        {[](const T& t) { return s(t.change().extraBonusDoneSay(t.lang())); },
         {static_cast<std::uint16_t>(stop | xstop), 3500}},
        {[](const T& t) { return s(t.extra().dailyListDoneSay(t.lang())); }, {}},
        {[](const T& t) { return s(t.extra().comeBackTomorrowSay(t.breed(), t.lang())); },
         {static_cast<std::uint16_t>(cancelTicks | cancelReal | stop | xstop), 0, 0,
          A::exclusiveSetWhineSystemNowReal, 6}},
        // The same English line in every language.
        {[](const T&) { return std::string("Only once a day are we gifted my friend!"); },
         {static_cast<std::uint16_t>(cancelTicks | stop), 0, 0, A::resetWhineSystem, 7}},
        {[](const T& t) { return s(t.extra().youLackDiscipline(t.lang())); }, {none, 5000}},
        {[](const T& t) { return s(t.extra().timeToNextReward(t.lang())); }, {none, 4000}},
        {[](const T& t) { return s(t.extra().flowersNeedInternet(t.lang())); }, {}},
        {[](const T& t) { return s(t.extra().tryAgainFlower(t.lang())); }, {}},
        {[](const T& t) { return s(t.change().sayFirstFlowerHarvest(t.lang())); },
         {static_cast<std::uint16_t>(stop | xstop), 8000}},
        {[](const T& t) { return s(t.change().thisTutorialMadeMeTiredSay(t.lang())); },
         {static_cast<std::uint16_t>(stop | xstop)}},
        {[](const T& t) { return s(t.change().ohHiYouAreBackA(t.lang())); },
         {static_cast<std::uint16_t>(stop | xstop)}},
        {[](const T& t) { return s(t.extra().tutorialInteractiveExtra(t.lang(), 5)); },
         {none, 0, 0, A::exclusiveSetWhineSystemNowReal, 4.5f}},
    }};
    return table;
}
} // namespace

void DogReactsToTalk::sayLine(const SayRow& row, std::string line) {
    const Whine& w = row.whine;
    // Without a name this drops the timers of the whole component, not just those of the whines.
    // Cat toy lines still to come and a pending petting reaction go with them.
    if (w.flags & cancelAll) cancelInvoke();
    // cancelReal includes the two tick timers, so a row needs only one of the two flags.
    if (w.flags & (cancelTicks | cancelReal)) {
        cancelInvoke("WhineSystem");
        cancelInvoke("resetWhineSystem");
    }
    if (w.flags & cancelReal) cancelInvoke("exclusiveSetWhineSystemNowReal");
    if (w.flags & stop) stopWhineSystem();
    if (w.flags & xstop) exclusiveStopWhine();
    // Here stopWhineSystem is not called: timers already set stay pending, and only the two
    // switches are turned off.
    if (w.flags & off) startWhineSystem = false;
    if (w.flags & (off | quiet)) whineEnabled = false;
    // A tick left from an earlier line would come too soon, so it is replaced by the one scheduled
    // below.
    if (w.tickAfter > 0) cancelInvoke("WhineSystem");

    // Decided before the line is shown, because the restart passed along with the line depends on
    // it too.
    const bool schedules = !((w.flags & unlessTutorial) && DogPlayLogic::tutorialRunning);
    // Rows with restartMs 0 pass false and leave the return of the whines to tickAfter, after or
    // another caller. During the tutorial whyDidUstop, with its 4000, passes false as well.
    const bool restart = w.restartMs > 0 && schedules;
    if (w.flags & whineForm)
        dogsaytextWhine(std::move(line), false, w.restartMs, restart);
    else
        dogsaytext(std::move(line), false, w.restartMs, restart);
    // Everything scheduled comes after the line, so the cancels above cannot remove it.
    if (!schedules) return;
    if (w.tickAfter > 0) invoke("WhineSystem", w.tickAfter, [this] { WhineSystem(); });
    switch (w.after) {
    case After::none:
        break;
    case After::setWhineSystemNow:
        invoke("setWhineSystemNow", w.afterDelay, [this] { setWhineSystemNow(); });
        break;
    case After::resetWhineSystem:
        invoke("resetWhineSystem", w.afterDelay, [this] { resetWhineSystem(); });
        break;
    case After::exclusiveSetWhineSystemNowReal:
        // Dropping a pending one first means that repeating the line moves the whine back instead
        // of queuing a second one.
        cancelInvoke("exclusiveSetWhineSystemNowReal");
        invoke("exclusiveSetWhineSystemNowReal", w.afterDelay, [this] { exclusiveSetWhineSystemNowReal(); });
        break;
    }
}

void DogReactsToTalk::sayRow(Say which) {
    // The value is used as an index without a check, so Say::count must never be passed.
    const SayRow& row = sayTable()[static_cast<size_t>(which)];
    // The text is fetched before sayLine begins, so the row's cancels and stops have no influence
    // on which text is chosen.
    sayLine(row, row.line(*this));
}

// ---- the operations: one row each, a few with an argument or an extra step ----

#define PAW_SAY(op)                                                                                          \
    void DogReactsToTalk::op() {                                                                             \
        sayRow(Say::op);                                                                                     \
    }
// Each name has to be both a method of the class and a value of Say. Operations that do more than
// their row, such as tickSayEnd, wakeupSay and whyDidUstop, are not in this list and call sayRow
// themselves further down.
PAW_SAY(foodsayinstruc)
PAW_SAY(foodsayMore)
PAW_SAY(saywatergameinstruct)
PAW_SAY(saywatergamemoresay)
PAW_SAY(sayToothBrushStart)
PAW_SAY(sayToothBrushToothmore)
PAW_SAY(tickSayInstruct1)
PAW_SAY(tickSayMorePull)
PAW_SAY(tickSayMoreToBeFound)
PAW_SAY(tickSayFoundAll)
PAW_SAY(fleaSayHelp)
PAW_SAY(fleaSayMore)
PAW_SAY(fleaSayEnd)
PAW_SAY(showerSayInstruct)
PAW_SAY(showerSayMoreBubbles)
PAW_SAY(showerSayMoreWater)
PAW_SAY(poopEmbarased1)
PAW_SAY(poopcleanIt2)
PAW_SAY(poopDontTakeApicture)
PAW_SAY(poopThankYouMaster)
PAW_SAY(wakeupSayAfterSleep)
PAW_SAY(sayIneedSomeSleep)
PAW_SAY(saySoMuchEnergyGot)
PAW_SAY(sayIfeelRealyGood)
PAW_SAY(pettingReactionSayA)
PAW_SAY(boneReactionSay)
PAW_SAY(sayBoneBuyPlease)
PAW_SAY(toyFunHaveSay)
PAW_SAY(dogSaysOnChangeApperal)
PAW_SAY(sayRoomChangeSayDesign)
PAW_SAY(sayNewLevel)
PAW_SAY(sayThankYouForAdopting)
PAW_SAY(sayWelcomeBack)
PAW_SAY(sayIcanReadToo)
PAW_SAY(justAmomentSay)
PAW_SAY(sayRateMePls)
PAW_SAY(sayPleaseGiveMeAsnack)
PAW_SAY(sayLoveYouButSnacks)
PAW_SAY(sayPleasePlayCraneGame)
PAW_SAY(sayFacebook)
PAW_SAY(sayParrotGameStart)
PAW_SAY(sayOnClaimSevenDayReward)
PAW_SAY(sayThankYouIloveIt)
PAW_SAY(featureUnlockedDogSayA)
PAW_SAY(dailyBonusDoneSay)
PAW_SAY(sayDailyDoneThanks)
PAW_SAY(sayComeBackTomorrow)
PAW_SAY(sayOnceAdayGifts)
PAW_SAY(sayWeMissedTimedEvent)
PAW_SAY(sayFlowersNeedToRest)
PAW_SAY(sayFlowersNeedInternet)
PAW_SAY(sayFlowersTryAgain)
PAW_SAY(sayFirstFlowerHarvest)
PAW_SAY(thisTutMadeMeTiredSay)
PAW_SAY(ohYouAreBackSayA)
PAW_SAY(ohYouAreBackSayB)
#undef PAW_SAY

namespace {
// The need games' ends count the finished activity for the pet's statistics.
void countStat(int stat) {
    // Without a hub the line is still said, but the activity is not counted.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->incrementPetStats(stat);
}
} // namespace

void DogReactsToTalk::foodsayEnd() {
    dogsaytext(s(change().foodgamesay(lang(), breed())), false, 0, false);
    countStat(1);
}
void DogReactsToTalk::saywatergameendsay() {
    dogsaytext(s(change().watergameendsay(lang(), breed())), false, 0, false);
    countStat(2);
}
void DogReactsToTalk::sayToothBrushToothOkEnd() {
    dogsaytext(s(change().toothbrushsaystill(lang(), breed(), "toothok")), false, 0, false);
    // The same statistic as tickSayEnd: both activities add to number 5.
    countStat(5);
}
void DogReactsToTalk::tickSayEnd() {
    // Unlike the other game ends, this one uses its row, which schedules setWhineSystemNow after
    // 6.5 seconds.
    sayRow(Say::tickSayEnd);
    countStat(5);
}
void DogReactsToTalk::showerSayEnd() {
    dogsaytext(s(change().showergamesayclean(lang(), breed())), false, 0, false);
    countStat(6);
}

void DogReactsToTalk::kitchenSay(int foodWater, int startWhine) {
    // 1 gives the food line and every other value the drink line. startWhine only helps to choose
    // the text; the whines themselves are not touched.
    dogsaytext(s(foodWater == 1 ? extra().kitchenFoodSay(lang(), breed(), startWhine)
                                : extra().kitchenDrinkSay(lang(), breed(), startWhine)),
               false, 0, false);
}

void DogReactsToTalk::reactionsStatsSay(int stat) {
    // Whining goes off for the line and setWhineSystemNow follows 6.5 seconds later, the same
    // handling as the fleaSayEnd row but with a text chosen by stat.
    sayLine({nullptr, {off, 0, 0, After::setWhineSystemNow, kWhineNow}},
            s(extra().petTalksStats(lang(), stat)));
}

void DogReactsToTalk::sleepZZZ() {
    // The whines stop for every breed, while only the two breeds below get a line; the others
    // sleep in silence.
    stopWhineSystem();
    if (breed() == "bordercolli")
        dogsaytext("SNACKZZZZZZZ ZZZZ", false, 0, false);
    else if (breed() == "shibainu")
        dogsaytext("CHOMP CHOMPY CHOMPZ ZZZZ", false, 0, false);
}

void DogReactsToTalk::wakeupSay() {
    cancelInvoke("WhineSystem");
    sayRow(Say::wakeupSay);
}

void DogReactsToTalk::pettingReactionSay() {
    // Petting again within the second starts the wait anew: strokes at 0, 0.5 and 0.9 seconds give
    // one reaction, at 1.9.
    cancelInvoke("pettingReactionSayA");
    invoke("pettingReactionSayA", 1, [this] { pettingReactionSayA(); });
}

void DogReactsToTalk::whyDidUstop() {
    // A reaction still waiting from pettingReactionSay would otherwise come after the complaint
    // that the petting stopped.
    cancelInvoke("pettingReactionSayA");
    sayRow(Say::whyDidUstop);
}

void DogReactsToTalk::catToyReactionSay() {
    // Called before the first text is fetched, because lang() and breed() read the cached strings.
    setStringsIfnull();
    sayLine({nullptr, {stop}}, s(change().cattoysay(lang(), breed(), 1)));
    // Parts 2 to 4 of the cat toy talk, all timed from now and not from one another. They keep
    // coming until cancelCatToySayInvoked or a cancelInvoke() without a name drops them.
    invoke("catSayB1", 2.5f, [this] { catSayB1(); });
    invoke("catSayB2", 12.5f, [this] { catSayB2(); });
    invoke("catSayB3", 20, [this] { catSayB3(); });
}
void DogReactsToTalk::catSayB1() {
    dogsaytext(s(change().cattoysay(lang(), breed(), 2)), false, 0, false);
}
void DogReactsToTalk::catSayB2() {
    dogsaytext(s(change().cattoysay(lang(), breed(), 3)), false, 0, false);
}
void DogReactsToTalk::catSayB3() {
    dogsaytext(s(change().cattoysay(lang(), breed(), 4)), false, 0, false);
}
void DogReactsToTalk::cancelCatToySayInvoked() {
    // Takes back only the parts not yet said; a line already in the cloud stays. The names have to
    // match those in catToyReactionSay.
    for (const char* name : {"catSayB1", "catSayB2", "catSayB3"})
        cancelInvoke(name);
}

void DogReactsToTalk::sayBoneReaction(bool bought) {
    if (bought) {
        // The same text as boneReactionSay, but with the whines stopped first; the refusal below
        // relates to sayBoneBuyPlease in the same way.
        sayLine({nullptr, {stop}}, s(change().bonebonus(lang(), true)));
        if (callVideoScript) callVideoScript->boneReaction();
        return;
    }
    if (callVideoScript) callVideoScript->willYouBuyReaction(0);
    sayLine({nullptr, {stop}}, s(change().bonebonus(lang(), false)));
}

void DogReactsToTalk::sayCatReaction(bool bought) {
    if (bought) {
        // Starts the whole timed talk, not just one line. When the toy was not bought there is a
        // single plea, and the whines are left as they are.
        catToyReactionSay();
        if (callVideoScript) callVideoScript->catToyReaction();
        return;
    }
    if (callVideoScript) callVideoScript->willYouBuyReaction(0);
    dogsaytext(s(change().dogsaycattoyBuyPlease(lang())), false, 0, false);
}

void DogReactsToTalk::pleaseRateMemaster() {
    // Says nothing itself; it only passes the request on to the video script.
    if (callVideoScript) callVideoScript->setRateBool();
}

void DogReactsToTalk::testRateMeAndroid() {
    if (testRateMe) testRateMe->inAppReviewAndroid();
}

void DogReactsToTalk::bulbSay() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without a hub, idea 0 is used, so a line is asked for either way.
    const int idea = hub ? hub->countreturnidea() : 0;
    // whineEnabled goes false for the line, and the tick comes back after 9.5 seconds.
    sayLine({nullptr, {quiet, 0, 9.5f}}, s(change().ideadoggo(lang(), idea, breed())));
}

void DogReactsToTalk::saySpinItDoggo() {
    sayRow(Say::saySpinItDoggo);
    // Comes after the row, whose stop flag would otherwise hit a start that was already arranged.
    delayedWhineSystem(8.5f);
}

void DogReactsToTalk::saySuperPopular() {
    sayLine({nullptr, {quiet, 11000}}, s(change().starsay(lang())));
}

void DogReactsToTalk::rewardRetentionDays(int hours) {
    // With no hours left there is nothing to announce. For 5 the line is the first text part, "5"
    // and the second part.
    if (hours <= 0) return;
    dogsaytext(s(extra().rewardRetentionDays(lang(), 1)) + std::to_string(hours) +
                   s(extra().rewardRetentionDays(lang(), 2)),
               false, 0, false);
}

void DogReactsToTalk::rewardRetentionSayYAY(int) {
    sayRow(Say::rewardRetentionSayYAY);
}

void DogReactsToTalk::sayFeatureUnlock(int feature) {
    sayLine({nullptr, {stop, 6000}}, s(extra().dogSayWeHaveToLevelUp(lang(), feature)));
}

// A sponsor's visit: its line, and its logo in the bonus bubble.
void DogReactsToTalk::saySponsorReaction() {
    // The text comes from the saved settings, so it does not follow the language like the other
    // lines. With cancelReal and both stops no whine timer named here stays pending, and
    // resetWhineSystem allows whining again after 7 seconds.
    sayLine({nullptr,
             {static_cast<std::uint16_t>(cancelTicks | cancelReal | stop | xstop), 0, 0,
              After::resetWhineSystem, 7}},
            ReturnInfo::E3getString("sponsorshipA_dogtext"));
    // A pending image change would otherwise run later and could replace the logo set below.
    cancelInvoke("changeImageDelay");
    // An "out" trigger left over from before would send the bubble away again as soon as its
    // object is active.
    bonusDailyAnimator->resetTrigger("out");
    bonusDailyAnimator->gameObject().setActive(true);
    // Without a logo the bubble keeps the image it has.
    if (sponsorBtnImg && !sponsorBtnImg->sprite().empty()) bonusDailyImg->setSprite(sponsorBtnImg->sprite());
}

void DogReactsToTalk::randomEventsSay(int eventA) {
    constexpr int kCraneGame = 69, kSetNowEvent = 22;
    bubbleOut();
    // Follows bubbleOut, so nothing scheduled up to this point survives, and the event line starts
    // from a silent pet.
    cancelInvoke();
    stopWhineSystem();
    exclusiveStopWhine();
    countWhine = 1;
    // Three outcomes: 69 gets its own text and restarts the tick with 4500, 22 gets an event text
    // and setWhineSystemNow after 6.5 seconds, and any other number gets an event text with
    // nothing scheduled, so whining stays stopped until something else starts it.
    const bool crane = eventA == kCraneGame;
    dogsaytextWhine(
        s(crane ? change().craneGameSayOnEnd(lang()) : change().dogSayRandomEvents(eventA, lang())), false,
        crane ? 4500 : 0, crane);
    if (eventA == kSetNowEvent) invoke("setWhineSystemNow", kWhineNow, [this] { setWhineSystemNow(); });
}

void DogReactsToTalk::sayGardenMovie(int position) {
    // No flag covers this set of names, so they are cancelled by hand. The row below only stops
    // and schedules nothing, which keeps the movie free of whines.
    for (const char* name : {"WhineSystem", "setWhineSystemNow", "resetWhineSystem", "setWhineEnableAgain"})
        cancelInvoke(name);
    sayLine({nullptr, {static_cast<std::uint16_t>(stop | xstop)}},
            s(extra().gardenMovieSay(lang(), position)));
}

void DogReactsToTalk::gardenNewItemSay(int item) {
    dogsaytext(s(extra().newGardenItem(lang(), item)), false, 0, false);
}

void DogReactsToTalk::sayThankYouForSnacks() {
    // The same saved count that the access code rule in dogReactsToTalk resets. It is written even
    // when there is no hub.
    ReturnInfo::E3saveInt("fortuneQreset", 0);
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->resetLoveSnack();
    dogsaytext(s(change().snacksthankyou(lang(), breed())), false, 0, false);
}

// The voice window's test: straight into the cloud, spoken without the repeat check.
void DogReactsToTalk::sayLoveYouButSnacksTestBtn() {
    // say has to be filled before setText, which takes no argument. dogsaytext is bypassed, so no
    // whine handling takes place here.
    say = s(change().lovesnackneed(lang(), breed()));
    setText();
    speakCrossPlatform->speakForceNow(say);
}

namespace {
// The position is the step number, so reordering the keys reorders the tutorial. The first one,
// "thank", is also the text of sayThankYouForAdopting.
constexpr std::array<std::string_view, 12> kTutorialKeys{"thank", "hope",  "interact", "talk",
                                                         "daily", "level", "picture",  "button",
                                                         "adopt", "tts",   "explore",  "end"};
}
// Steps count from 1 and the keys from 0: tutSay5 reads kTutorialKeys[4], which is "daily". A
// thirteenth step needs its key first, or the index runs past the end. The lines pass no restart,
// so they set no whine going by themselves.
#define PAW_TUT(n)                                                                                           \
    void DogReactsToTalk::tutSay##n() {                                                                      \
        dogsaytext(s(change().firsttimesay(kTutorialKeys[n - 1], lang(), breed())), false, 0, false);        \
    }
PAW_TUT(1)
PAW_TUT(2)
PAW_TUT(3)
PAW_TUT(4)
PAW_TUT(5)
PAW_TUT(6)
PAW_TUT(7)
PAW_TUT(8)
PAW_TUT(9)
PAW_TUT(10)
PAW_TUT(11)
PAW_TUT(12)
#undef PAW_TUT

} // namespace paw
