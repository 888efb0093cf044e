#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

// The final prize's info: how many levels are left to the next pet.
class prizeFinalOnClick : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> infoAboutPrize;
    engine::Ref<engine::Text> infoText;

    std::string getLanguage;
    int currentXp = 0;
    int currentLevel = 0;
    std::string breed;
    std::string textToSet;

    void start() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onClickPrizeFinalDo();

private:
    void showPanel(const std::string& text);
};

} // namespace paw
