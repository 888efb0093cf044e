#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// Up to three need changes of a scene outside the home, on the stored needs: when enabled, on a
// repeating clock or when asked; each shown as a small badge.
class decrementStatsTest : public engine::Component {
public:
    enum class petStatsSetA { Food = 1, Water = 2, Energy = 3, Fun = 4, Health = 5, Hygiene = 6 };
    enum class petStatsSetB { skipIt = 0, Food = 1, Water = 2, Energy = 3, Fun = 4, Health = 5, Hygiene = 6 };
    enum class petStatsSetC { skipIt = 0, Food = 1, Water = 2, Energy = 3, Fun = 4, Health = 5, Hygiene = 6 };

    // ---- set in the scene ----
    petStatsSetA petStatsSetSelectA = petStatsSetA::Fun;
    petStatsSetB petStatsSetSelectB = petStatsSetB::skipIt;
    petStatsSetC petStatsSetSelectC = petStatsSetC::skipIt;
    int amountA = 0, amountB = 0, amountC = 0;
    bool isUpStatA = false, isUpStatB = false, isUpStatC = false;
    bool doStatOnEnableA = false, doStatOnEnableB = false, doStatOnEnableC = false;
    bool doStatOnTimerA = false, doStatOnTimerB = false, doStatOnTimerC = false;
    bool everySecondsDecrementEnable = false;
    float everySecondsDecrement = 60;
    engine::Ref<engine::Image> statImage;
    engine::Ref<engine::Text> showStatAmount;
    engine::Ref<engine::Animator> showStatAnimator;

    float countTimer = 0;

    void onEnable() override { setStatsCallThisOnEnable(); }
    void update() override;

    void setStatsCallThisFromScript(int petStat, int amount, bool up);
    void setStatsCallThisOnEnable();
    void updateStats();

private:
    struct Change {
        int petStat;
        int amount;
        bool up;
        bool onEnable;
        bool onTimer;
    };
    Change change(int which) const;
    static void apply(int petStat, int amount, bool up);
    void showBadge(const Change& c);
};

} // namespace paw
