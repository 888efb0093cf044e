/*
 * Fills the daily activities list and sends an effect flying from each unfinished care line to its
 * stat. Starting the component sets the texts after a short delay, and each enabling schedules the
 * flights anew. The flights take their positions from the same line texts that updateActivites
 * fills. Closing the list drops the scheduled call and the flights still waiting.
 */
#include "game/texts/widgets/home/translateAcitivtesList.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/ActivitesAway.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <cstddef>

namespace paw {

namespace {

constexpr float textsDelay = 0.1f;
// Longer than textsDelay, so when both delays begin together the texts are set before the first
// flight.
constexpr float attentionDelay = 0.25f;
constexpr float flightSpacing = 0.425f;
constexpr float flightStartLeft = 3.2f;
// The effect lands a little left of the stat's centre.
constexpr float flightEndDx = -2;
constexpr float flightTime = 2;
// The crane game's position in the daily bonus texts, used for the fourth bonus line.
constexpr int crane = 18;

// The care lines in the order of their flights, with the need each one stands for.
struct CareLine {
    // Pointers to members let one constant table serve any instance; this->* turns them into that
    // object's line and stat.
    ReturnInfo::petStats need;
    engine::Ref<engine::Text> translateAcitivtesList::*line;
    engine::Ref<engine::GameObject> translateAcitivtesList::*stat;
};
// The order here decides which flight goes first. A new care line also needs its text set in
// updateActivites.
constexpr CareLine careLines[] = {
    {ReturnInfo::petStats::Food, &translateAcitivtesList::foodch, &translateAcitivtesList::foodStat},
    {ReturnInfo::petStats::Water, &translateAcitivtesList::waterch, &translateAcitivtesList::waterStat},
    {ReturnInfo::petStats::Health, &translateAcitivtesList::healthch, &translateAcitivtesList::healthStat},
    {ReturnInfo::petStats::Hygiene, &translateAcitivtesList::hygienech, &translateAcitivtesList::hygieneStat},
    {ReturnInfo::petStats::Fun, &translateAcitivtesList::funch, &translateAcitivtesList::funStat},
    {ReturnInfo::petStats::Energy, &translateAcitivtesList::energych, &translateAcitivtesList::energyStat},
};

} // namespace

void translateAcitivtesList::start() {
    invoke("updateActivites", textsDelay, [this] { updateActivites(); });
}

// Cancelling first keeps a quick disable and enable from leaving two scheduled calls, which would
// send each effect twice.
void translateAcitivtesList::onEnable() {
    cancelInvoke("showHideAttentionToDaily");
    invoke("showHideAttentionToDaily", attentionDelay, [this] { showHideAttentionToDaily(); });
}

void translateAcitivtesList::updateActivites() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    const LanguageChangeClass& t = *texts.change;
    const std::string& code = texts.code;
    putText(title, t.dailyAlanguageset("titledailyactA", code));
    putText(titleBonus, t.dailyAlanguageset("titleBonus", code));
    putText(foodch, t.dailyAlanguageset("foodch", code));
    putText(waterch, t.dailyAlanguageset("waterch", code));
    // The table's keys don't always follow the field names: "flee" fills the health line and
    // "snack" the energy line.
    putText(healthch, t.dailyAlanguageset("flee", code));
    putText(hygienech, t.dailyAlanguageset("washyourpetch", code));
    putText(funch, t.dailyAlanguageset("playwithyourpetch", code));
    putText(energych, t.dailyAlanguageset("snack", code));
    updateListBonus();
}

void translateAcitivtesList::updateListBonus() {
    const WidgetTexts texts = WidgetTexts::current();
    // A non-empty result also means the hub exists, which is why the hub is used below without a
    // test of its own.
    if (!texts) return;
    // Today's list holds three drawn positions and the crane game; without them the lines show
    // position 0.
    const ReturnInfo::IntList& today = ReturnInfo::Instance()->keepDailyBonHolder;
    // The list counts only as a whole: {5, 9, 2} gives 5, 9 and 2, but {5, 9} gives 0 for all
    // three lines.
    const auto drawn = [&](std::size_t i) { return today.size() > 2 ? today[i] : 0; };
    putText(bonusChA, texts.change->dailyBonusListSet(texts.code, drawn(0)));
    putText(bonusChB, texts.change->dailyBonusListSet(texts.code, drawn(1)));
    putText(bonusChC, texts.change->dailyBonusListSet(texts.code, drawn(2)));
    putText(bonusChD, texts.change->dailyBonusListSet(texts.code, crane));
}

void translateAcitivtesList::showHideAttentionToDaily() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    int open = 0;
    for (const CareLine& care : careLines) {
        if (hub->dailyActivityDone(ReturnInfo::ConvertEnumToInt(care.need))) continue;
        // Counts open needs only, so finished ones leave no gap. With just Water and Fun open,
        // Water waits 0.425 and Fun 0.85.
        ++open;
        startSequence(
            attentionFlight(static_cast<float>(open) * flightSpacing, this->*care.line, this->*care.stat));
    }
}

void translateAcitivtesList::cancelShowHideAttentionToDaily() {
    cancelInvoke("showHideAttentionToDaily");
    // Stops flights still waiting; an effect already handed to lerpingGlobal isn't touched here.
    stopAllSequences();
}

void translateAcitivtesList::onCloseActivityPass() {
    if (activitesAwayS) activitesAwayS->AwayWeGo();
    cancelShowHideAttentionToDaily();
}

// The references are taken by value, so the suspended sequence keeps its own copies during the
// wait.
engine::Sequence translateAcitivtesList::attentionFlight(float wait, engine::Ref<engine::Text> line,
                                                         engine::Ref<engine::GameObject> stat) {
    co_await engine::wait(wait);
    lerpingGlobal* fx = lerpingGlobal::Instance();
    // Tested after the wait, because with six open needs the last flight waits 2.55 and things may
    // have changed by then.
    if (!fx || !line || !stat || !attentionSfxOneTime) co_return;
    const engine::Vector3 at = line->transform().position();
    engine::GameObject& attention = world().instantiate(attentionSfxOneTime);
    attention.transform().setLocalScale(engine::Vector3::one());
    attention.transform().setPosition(at);
    // The flight begins left of the line and at depth 0: a line at x 5 gives a start at x 1.8.
    fx->startLerpingNewObject(&attention, {at.x - flightStartLeft, at.y, 0}, stat->transform().position(),
                              flightEndDx, 0, flightTime);
}

} // namespace paw
