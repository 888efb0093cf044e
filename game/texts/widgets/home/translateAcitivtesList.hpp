#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

class ActivitesAway;

// The home's daily activities checklist: the six care activities and today's bonus activities in
// the current language, and a small effect that flies from each care activity not yet done today
// to the pet's stat for that need, one after the other.
class translateAcitivtesList : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> titleBonus;
    engine::Ref<engine::Text> foodch;
    engine::Ref<engine::Text> waterch;
    engine::Ref<engine::Text> healthch;
    engine::Ref<engine::Text> hygienech;
    engine::Ref<engine::Text> funch;
    engine::Ref<engine::Text> energych;
    engine::Ref<engine::Text> bonusChA;
    engine::Ref<engine::Text> bonusChB;
    engine::Ref<engine::Text> bonusChC;
    engine::Ref<engine::Text> bonusChD;
    engine::Ref<engine::GameObject> foodStat;
    engine::Ref<engine::GameObject> waterStat;
    engine::Ref<engine::GameObject> healthStat;
    engine::Ref<engine::GameObject> hygieneStat;
    engine::Ref<engine::GameObject> funStat;
    engine::Ref<engine::GameObject> energyStat;
    engine::Prefab attentionSfxOneTime;
    engine::Ref<ActivitesAway> activitesAwayS;

    void start() override;
    void onEnable() override;

    void updateActivites();
    void updateListBonus();
    void showHideAttentionToDaily();
    void cancelShowHideAttentionToDaily();
    void onCloseActivityPass();
    // The list's closing calls it; the list has no animation of its own to end.
    void setOutAnim() {}

private:
    engine::Sequence attentionFlight(float wait, engine::Ref<engine::Text> line,
                                     engine::Ref<engine::GameObject> stat);
};

} // namespace paw
