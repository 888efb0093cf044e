#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

class tutorialLogic;

// The day panel beside the checklist: the pet's day and the pet that comes next.
class setDayShow : public engine::Component {
public:
    static constexpr float handDelay = 1.25f;

    // Set in the scene.
    engine::Ref<engine::Text> isDayTxt, yourNextPetTxt, petName;
    engine::Ref<engine::Image> imagePet;
    engine::Ref<engine::GameObject> checkMarkFab;
    engine::Ref<tutorialLogic> tutorialLogicS;

    void onEnable() override;
    // The day shown: the level, one less on the day of a level-up.
    static int dayNumber(int level, int levelUpDay, int today);
};

} // namespace paw
