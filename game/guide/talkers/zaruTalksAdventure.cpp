/*
 * Runs Zaru's repeating prompts in the adventure lobby. One timer asks for a level and another for
 * a vehicle, and both use prompt and the shared countTalk. The two "Again" methods cancel both
 * timers before starting their own, so the prompts do not mix.
 */
#include "game/guide/talkers/zaruTalksAdventure.hpp"

#include "engine/ui/Text.hpp"
#include "game/core/behaviours/sound/callPlayOnClick.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/guide/GuideTexts.hpp"

namespace paw {

void zaruTalksAdventure::start() {
    getLanguage = guideTexts::language();
    breed = BetweenScenesSave::returnBreed();
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    // With a level already carried over to open, no level prompts are started here.
    if (!carried || carried->skateLevelToOpen == 0) startLevelPrompts();
}

void zaruTalksAdventure::startLevelPrompts() {
    invokeRepeating("startTalkingLevelSelect", firstPrompt, repeatTime,
                    [this] { startTalkingLevelSelect(); });
}

void zaruTalksAdventure::prompt(bool vehicle) {
    if (playSfx) playSfx->playClickSound();
    if (countTalk > 2) countTalk = 0;
    ++countTalk;
    const auto* texts = guideTexts::change();
    if (!textZaruSay || !texts) return;
    textZaruSay->setText(std::string(vehicle ? texts->walkLobbyZaruVehicle(getLanguage, countTalk)
                                             : texts->walkLobbyZaru(getLanguage, countTalk)));
}

void zaruTalksAdventure::startTalkingLevelSelect() {
    prompt(false);
}

void zaruTalksAdventure::startTalkingVehicleSelect() {
    prompt(true);
}

void zaruTalksAdventure::startTalkingLevelAgain() {
    if (playSfx) playSfx->playClickSound();
    countTalk = 0;
    cancelInvoke("startTalkingVehicleSelect");
    cancelInvoke("startTalkingLevelSelect");
    startLevelPrompts();
}

void zaruTalksAdventure::startTalkingVehicleAgain() {
    countTalk = 0;
    cancelInvoke("startTalkingLevelSelect");
    cancelInvoke("startTalkingVehicleSelect");
    invokeRepeating("startTalkingVehicleSelect", firstPrompt, repeatTime,
                    [this] { startTalkingVehicleSelect(); });
}

void zaruTalksAdventure::zaruSayNewLevelUnlocked() {
    cancelInvoke("startTalkingLevelSelect");
    if (const auto* texts = guideTexts::change(); texts && textZaruSay)
        textZaruSay->setText(std::string(texts->walkLobbyZaru(getLanguage, newLevelLine)));
}

} // namespace paw
