#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The information panel beside the needs: XP to the next level, secrets, the pet's XP. It fills
// itself each time it opens.
class statLogic : public engine::Component {
public:
    engine::Ref<engine::Text> infoTitle;     // set in the scene
    engine::Ref<engine::Text> xpToNextLevel; // set in the scene
    engine::Ref<engine::Text> unlockedSecrets;
    engine::Ref<engine::Text> PetsXpPoints;
    engine::Ref<engine::Text> highScoreText;

    void onEnable() override { setStringsText(); }
    void setStringsText();
};

} // namespace paw
