#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

class callPlayOnClick;

// Zaru in the vehicle adventure's lobby: prompts for a level, then for a vehicle.
class zaruTalksAdventure : public engine::Component {
public:
    static constexpr float firstPrompt = 1;
    static constexpr int newLevelLine = 4;

    engine::Ref<callPlayOnClick> playSfx;
    engine::Ref<engine::Text> textZaruSay;
    std::string getLanguage;
    std::string breed;
    float repeatTime = 6;
    int countTalk = 0;

    void start() override;
    void startTalkingLevelSelect();
    void startTalkingLevelAgain();
    void startTalkingVehicleAgain();
    void startTalkingVehicleSelect();
    void zaruSayNewLevelUnlocked();

private:
    void prompt(bool vehicle);
    void startLevelPrompts();
};

} // namespace paw
