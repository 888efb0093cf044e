/*
 * Decides when a random event or an anniversary starts, and which event it is. Calls to
 * randomEventsStartLogic raise a counter; once it reaches a random threshold and the home is free,
 * a named timer starts the anniversary if one is due, otherwise startRandomEvent. That draws an id
 * from a round kept in the save file and hands over to the matching start method. The flag
 * randomEventRunning is raised before the timer, and the ending methods lower it and unlock the
 * room arrows again.
 */
#include "game/rewards/events/RandomEventsLogic.hpp"

#include "engine/ui/Image.hpp"
#include "engine/math/Random.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/BalancedDietLogic.hpp"
#include "game/rewards/events/RandomEventKeys.hpp"
#include "game/rewards/events/ShownSteps.hpp"
#include "game/rewards/events/flyLogicTogether.hpp"
#include "game/rewards/sponsorshipLogic.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr int kOutdoors = 6, kGarden = 7;
// The first two limits are compared with > and the third with >=, so the stages open at counters
// 7, 14 and 30.
constexpr int kStage1After = 6, kStage2After = 13, kStage3From = 30;
constexpr int kRoundSize = 6;
const std::vector<std::int32_t> kFullRound{1, 2, 3, 4, 5, 6};

int pref(std::string_view key) {
    return device::preferences().getInt(key);
}

int stagePref(std::string_view stage) {
    return pref(keys::forBreed(stage, ReturnInfo::getBreed));
}

// One food of each group; what is out of stock has to be bought.
int drawFood(int first, int last) {
    // The upper bound of the integer range is exclusive, hence the + 1: drawFood(60, 66) can
    // return 66.
    return engine::Random::range(first, last + 1);
}
} // namespace

void RandomEventsLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("bodyTouchGeneralS", bodyTouchGeneralS);
    needs.need("switchHousesLogicS", switchHousesLogicS);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("kitchenLogicS", kitchenLogicS);
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("gardenLogicS", gardenLogicS);
    needs.need("ballChoiceS", ballChoiceS);
    needs.need("energyBarLogicS", energyBarLogicS);
    needs.need("eventInfoLogicS", eventInfoLogicS);
    needs.need("sponsorshipLogicS", sponsorshipLogicS);
    needs.need("pawGame", pawGame);
    needs.need("balancedDietLogicS", balancedDietLogicS);
    needs.need("flies", flies);
    needs.need("sheepCountSleepS", sheepCountSleepS);
    needs.need("snailsLogicS", snailsLogicS);
    needs.need("cakeSound", cakeSound);
    needs.need("puzzleButton_NOFF", puzzleButton_NOFF);
    needs.need("showHaveFun_NOFF", showHaveFun_NOFF);
}

void RandomEventsLogic::start() {
    // Gives a threshold of 8, 9 or 10.
    randomEventsStartAtInt = engine::Random::range(8, 11);
    hasCollectedOneFlower = device::saveFile().exists(keys::firstHarvest);
}

bool RandomEventsLogic::planeShown() const {
    return events::shown(sponsorshipLogicS->plane_NOFF);
}

bool RandomEventsLogic::inOutdoorRoom() const {
    const int room = switchHousesLogicS->getHousePosition();
    return room == kOutdoors || room == kGarden;
}

void RandomEventsLogic::lockArrows() {
    switchHousesLogicS->setClickableSwitcher(false);
}

// The flies object being active is the sign that this event runs; onCancelRandomEvent picks its
// branch by it too.
bool RandomEventsLogic::isRandomEventShowerRunning() const {
    return flies->gameObject().activeInHierarchy();
}

void RandomEventsLogic::randomEventsStartLogic() {
    const bool plane = planeShown();
    // Counting waits for the first harvested flower and pauses while a sponsor's plane is shown.
    if (!plane && hasCollectedOneFlower) ++randomEventsStartCount;
    if (randomEventsStartCount < randomEventsStartAtInt || plane) return;

    // A due anniversary goes before the randomDone check and leaves the counter alone, so the
    // threshold stays reached for later calls.
    if (anniversaryON) {
        if (inOutdoorRoom()) return;
        lockArrows();
        // Cleared at once so that the next call does not start it again; onNewDaySetRandomEvents
        // raises it anew while a reached stage is not marked done.
        anniversaryON = false;
        cancelInvoke("aniverseryON");
        invoke("aniverseryON", startDelay, [this] { aniverseryON(); });
        return;
    }
    // These early returns keep the counter, so a blocked event is tried again at the next call
    // instead of after a new count.
    if (ReturnInfo::E3getInt(keys::randomDone, 0) != 0 || inOutdoorRoom()) return;
    if (gardenLogicS->isMovieRunning()) return;
    if (!dogPlayLogicS->isInMainLoop()) return;
    // Set before the delay so that the getters already report an event during the half second
    // until it starts.
    randomEventRunning = true;
    lockArrows();
    cancelInvoke("startRandomEvent");
    invoke("startRandomEvent", startDelay, [this] { startRandomEvent(); });
    puzzleButton_NOFF->setRaycastTarget(false);
    randomEventsStartCount = 0;
}

void RandomEventsLogic::onNewDaySetRandomEvents() {
    thisDayAniversery = pref(keys::forBreed(keys::obletnica, ReturnInfo::getBreed));
    // A stage not yet marked done stays due after its first day: counter 20 with stage 2 open
    // still raises the flag.
    const int d = thisDayAniversery;
    if ((stagePref(keys::obletnica1Done) == 0 && d > kStage1After) ||
        (stagePref(keys::obletnica2Done) == 0 && d > kStage2After) ||
        (stagePref(keys::obletnica3Done) == 0 && d >= kStage3From))
        anniversaryON = true;
    randomEventsStartAtInt = engine::Random::range(7, 14);
}

// Each round deals the ids 1 to 6 without repeats, as every drawn id leaves the saved list. After
// six draws the list is removed and the count restarts: a draw of 4 from the new list saves 1, 2,
// 3, 5, 6 and a count of 1.
int RandomEventsLogic::drawRandomEventId() {
    auto& prefs = device::preferences();
    auto& save = device::saveFile();
    int finished = prefs.getInt(keys::randomEventsFinished);
    if (finished >= kRoundSize) {
        prefs.setInt(keys::randomEventsFinished, 0);
        save.remove(keys::randomElist);
        finished = 0;
    }
    std::vector<std::int32_t> round =
        save.exists(keys::randomElist) ? save.loadIntList(keys::randomElist, kFullRound) : kFullRound;
    // An empty list would leave no valid index, so the id is then drawn from the whole range.
    int id = round.empty()
                 ? engine::Random::range(1, kRoundSize + 1)
                 : round[static_cast<size_t>(engine::Random::range(0, static_cast<int>(round.size())))];
    // The very first event is the paw game whatever was drawn; the drawn id stays in the round and
    // pawEvent is the one taken out.
    if (prefs.getInt(keys::firstRandom) == 0) {
        prefs.setInt(keys::firstRandom, 1);
        id = pawEvent;
    }
    if (auto it = std::find(round.begin(), round.end(), id); it != round.end()) round.erase(it);
    save.saveIntList(keys::randomElist, round);
    prefs.setInt(keys::randomEventsFinished, finished + 1);
    prefs.save();
    return id;
}

void RandomEventsLogic::startRandomEvent() {
    if (engine::GameObject* choice = world().find("MiniGameChoice_NOFF")) choice->setActive(false);
    events::setShown(envelopeWorldMessage_NOFF, false);
    randomEventRunning = true;
    switch (drawRandomEventId()) {
    case pawEvent:
        pawGameOn();
        break;
    case sheepEvent:
        countSheepsON();
        break;
    case fliesEvent:
        fliesON();
        break;
    case snailsEvent:
        snailGardenON();
        break;
    // The diet costs the fifth stats entry of each food that is out of stock. If two are out at 5
    // and 8, the player needs 13 coins; with fewer the paw game runs instead, though the diet has
    // already left the round. Without a hub both sums stay 0 and the diet starts.
    case dietEvent: {
        const int foods[3] = {drawFood(60, 66), drawFood(80, 86), drawFood(100, 104)};
        int cost = 0, coins = 0;
        if (ReturnInfo* hub = ReturnInfo::Instance()) {
            for (int food : foods)
                if (hub->itemStockGet(food) == 0) cost += hub->getItemsStats(food)[4];
            coins = hub->getCoinNumber();
        }
        if (coins >= cost)
            balancedDietON(foods[0], foods[1], foods[2]);
        else
            pawGameOn();
        break;
    }
    default:
        ballGameOn();
        break;
    }
}

// Starts the event named by testThisGame without a draw, so the saved round is untouched, and the
// diet uses fixed foods with no coin check.
void RandomEventsLogic::testGame() {
    randomEventRunning = true;
    switch (testThisGame) {
    case pawEvent:
        pawGameOn();
        break;
    case sheepEvent:
        countSheepsON();
        break;
    case dietEvent:
        balancedDietON(60, 80, 100);
        break;
    case fliesEvent:
        fliesON();
        break;
    case snailsEvent:
        snailGardenON();
        break;
    default:
        ballGameOn();
        break;
    }
}

void RandomEventsLogic::testAniverseryOnAndSetRandomTEST() {
    // Counter 10 lies in the first stage, which runs from 7 to 13.
    device::preferences().setInt(keys::forBreed(keys::obletnica, ReturnInfo::getBreed), 10);
    thisDayAniversery = 10;
    anniversaryON = true;
    randomEventsStartAtInt = engine::Random::range(4, 8);
    ReturnInfo::E3saveInt(keys::randomDone, 0);
}

void RandomEventsLogic::randomEventsDisableTestingTESTING() {
    // Stops a start that is still waiting out startDelay.
    cancelInvoke("startRandomEvent");
    anniversaryON = false;
    randomEventsStartCount = 0;
}

} // namespace paw
