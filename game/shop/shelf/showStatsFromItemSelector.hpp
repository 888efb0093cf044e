#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <vector>

namespace paw::engine {
class Image;
}

namespace paw {

// Beside the shelf: for each need an item changes, a bar chip with the need raised by the gain,
// a "+n" text and a colour for low, medium or high.
class showStatsFromItemSelector : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    static constexpr float firstTextX = 200;
    static constexpr float textStep = 85;
    static constexpr float textOffset = 30;

    // Set in the scene.
    ObjectRef statFood, statWater, statEnergy, statFun, statHealth, statHygiene;
    ObjectRef statsShowHolder, statsPickHolder;
    engine::Prefab showStatNmbrTxt_NOFF;

    std::vector<ObjectRef> holderForStats;

    void onEnable() override { unparentAllStats(); }

    void addStatInfo(int statID, float statAmountAdd);
    void unparentAllStats();
    void setTransformToList(engine::GameObject& chip);
    void showTextAmountStat(engine::GameObject& chip, float amount);
    static void setCollorForSlider(int value, engine::Image* image);

private:
    engine::GameObject* chipOf(int statID) const;
};

} // namespace paw
