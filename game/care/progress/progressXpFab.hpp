#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Image;
class Slider;
class Text;
} // namespace paw::engine

namespace paw {

// The large XP panel of the end of a minigame: level, bar, pet picture and the gain. A gain that
// reaches a new level leaves it pending and takes the player home, where the level-up runs.
class progressXpFab : public engine::Component {
public:
    static constexpr float animationDelay = 0.85f;
    static constexpr float homeDelay = 1.5f;

    // ---- set with the template ----
    engine::Ref<engine::Text> levelIntText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Slider> levelProgress;
    engine::Ref<engine::Image> petImg;
    engine::Ref<engine::Text> amountXp;

    std::string getLanguage;
    std::string dogName;
    int xpToGive = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void addToProgress(int xpAmount, float scale);
    void setObjectParent(engine::GameObject& CameraObject, engine::Vector3 position);
    void SetBeforeAdding();
    void refreshXpOnMain();

private:
    void drawLevel(int level, int valueInLevel);
    void animateGain(int totalAfter, bool newLevel);
    void goHomeForNewLevel();
};

} // namespace paw
