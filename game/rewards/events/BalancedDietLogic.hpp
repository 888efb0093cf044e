#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class RandomEventsLogic;

// The balanced-diet random event: a panel asking for one meat, one vegetable and one fruit while the
// kitchen's food game runs; the meal wins when every portion was served.
class BalancedDietLogic : public engine::Component {
public:
    int food1Set = 0, food2Set = 0, food3Set = 0;
    int countFood1 = 1, countFood2 = 1, countFood3 = 1;

    // ---- set in the scene ----
    std::array<engine::Ref<engine::Image>, 3> pictures;
    std::array<engine::Ref<engine::Text>, 3> countTexts;
    engine::Ref<engine::GameObject> food1OK, food2OK, food3OK;
    engine::Ref<engine::Text> title;
    engine::Ref<platform::AudioSourceComponent> popSound;
    engine::Ref<engine::Button> buyBtnShop;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;

    void setFood(int meat, int vegetable, int fruit);
    void countItemDropped(int item);
    void GameDoneWinFailSet();
    bool allServed() const { return countFood1 <= 0 && countFood2 <= 0 && countFood3 <= 0; }
};

} // namespace paw
