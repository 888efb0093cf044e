/*
 * Puts Zaru's lines for the pet carousel on screen. Each public line method picks a text in the
 * current language and hands it to say, which plays the sound and then sets the text. When the
 * text tables are missing, an empty line is shown and the sound still plays.
 */
#include "game/guide/talkers/ZaruTalksAboutPets.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/guide/GuideTexts.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <array>

namespace paw {

void ZaruTalksAboutPets::start() {
    getLanguage = guideTexts::language();
    breed = BetweenScenesSave::returnBreed();
}

// The carousel may ask for a line before this component's own start.
std::string_view ZaruTalksAboutPets::language() {
    // Looked up once and kept, until start sets it afresh.
    if (getLanguage.empty()) getLanguage = guideTexts::language();
    return getLanguage;
}

void ZaruTalksAboutPets::say(std::string_view text) {
    if (brrSfx) brrSfx->play();
    if (textZaruSay) textZaruSay->setText(std::string(text));
}

void ZaruTalksAboutPets::owlyistalkingaboutpets(int position) {
    static constexpr std::array<std::string_view, 4> pets{"bordercolli", "shibainu", "cassy", "puppy"};
    // Places count from 1 and the array from 0, so place 3 gives pets[2], "cassy". A place outside
    // 1 to 4 gets the line about more pets.
    if (position >= 1 && position <= 4) {
        const auto* texts = guideTexts::extra();
        say(texts ? texts->choosebreedowly(language(), pets[position - 1]) : std::string_view());
        return;
    }
    const auto* texts = guideTexts::change();
    say(texts ? texts->owlyocalasaychoosebreedMoreTo(language()) : std::string_view());
}

void ZaruTalksAboutPets::zaruCongratsNewPet() {
    const auto* texts = guideTexts::extra();
    say(texts ? texts->zaruSayCongratsShibaInu(language()) : std::string_view());
}

void ZaruTalksAboutPets::goOUTowlyNOW() {
    if (animatorZaru) animatorZaru->setTrigger("out");
}

} // namespace paw
