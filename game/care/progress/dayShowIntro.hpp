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

// The day card: the pet's days with the player counted by its level, with the day's memory title,
// or, on the day a level was reached, the completed day and a full heart.
class dayShowIntro : public engine::Component {
public:
    static constexpr float heartDelayAtStart = 2.65f, heartDelayNewLevel = 2.85f;

    // Set in the scene.
    engine::Ref<engine::Animator> animy;
    engine::Ref<engine::Text> dayTxt;
    engine::Ref<engine::Text> dayNameTxt;
    engine::Ref<engine::Image> DayImg;
    std::string language;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;

    // The card as the home opens.
    void showDayIntro();
    // The card of the level-up.
    void showCompletedDayNewLevel();
    void setImageHeart();

    // The day shown at level L when the last level was reached on day `saved` of the year and it is
    // day `today` now; `completed` tells whether that was today.
    static int dayNumber(int level, int saved, int today, bool& completed);

private:
    void showDay(int day, const std::string& title);
};

} // namespace paw
