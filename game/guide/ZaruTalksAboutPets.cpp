/*
 * Writes the guide's remark into zaruText in the current language, together with a chirp. Both
 * entry points fetch the text tables first and return without sound or change when those are not
 * there.
 */
#include "game/guide/ZaruTalksAboutPets.hpp"

#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <array>
#include <string_view>

namespace paw {

namespace {
constexpr float kChirpVolume = 0.6f;
constexpr std::array<std::string_view, 4> kSlotPets{"bordercolli", "shibainu", "cassy", "puppy"};

void chirp() {
    if (lerpingGlobal* global = lerpingGlobal::Instance())
        global->playOneShotSfx(sfx::owlybrrrr, kChirpVolume);
}
} // namespace

void ZaruTalksAboutPets::owlyistalkingaboutpets(int position) {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    chirp();
    // Slots count from 1 and the array from 0: position 2 reads kSlotPets[1], "shibainu".
    // Positions such as 0 or 5 take the other line, which keeps the index in range.
    if (position >= 1 && position <= static_cast<int>(kSlotPets.size()))
        putText(zaruText, texts.extra->choosebreedowly(texts.code, kSlotPets[position - 1]));
    else
        putText(zaruText, texts.change->owlyocalasaychoosebreedMoreTo(texts.code));
}

void ZaruTalksAboutPets::zaruCongratsNewPet() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    chirp();
    putText(zaruText, texts.extra->zaruSayCongratsShibaInu(texts.code));
}

} // namespace paw
