#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// The character-stats card: five character stats, the XP, a world rank and the breed's picture.
class petStatsRpgShow : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::Text> txtValueHappy;
    engine::Ref<engine::Text> txtValueHealth;
    engine::Ref<engine::Text> txtValueWeight;
    engine::Ref<engine::Text> txtValueDiscipline;
    engine::Ref<engine::Text> txtValueLoyalty;
    engine::Ref<engine::Text> rankingNumberTxt;
    engine::Ref<engine::Text> worldRankingTxt;
    engine::Ref<engine::Text> petsXp;
    engine::Ref<engine::Image> petImg;
    engine::Ref<engine::Animator> animy;
    engine::Ref<engine::GameObject> closeBtn;

    float Happy = 0;
    float Health = 0;
    float Weight = 0;
    float Discipline = 0;
    float Loyalty = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;

    void onEnable() override;

    void showRpgStatsFromBtn();
    void showRpgStatsNewLevel();
    void onCloseRpgStats();
    float calculateWorldRanking();
    // A stat as the card shows it: two decimals, no trailing zeros.
    static std::string statText(float value);

private:
    void showAt(float x, float y, bool closable);
};

} // namespace paw
