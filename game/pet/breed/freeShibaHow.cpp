/*
 * Picks the unlock notice for the chosen breed and offers a trailer for one of them.
 * watchPetTrailer switches the button and then the text, and onTrailerBtnClick relies on the
 * breedGet stored there.
 */
#include "game/pet/breed/freeShibaHow.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

namespace {
constexpr std::string_view kCassy = "cassy";
constexpr std::string_view kAllPets = "all";

void putNotice(const engine::Ref<engine::Text>& text, std::string_view which) {
    // Without current texts the notice keeps what it showed before.
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(text, texts.extra->extraPetInfo(texts.code, which));
}
} // namespace

void freeShibaHow::start() {
    putNotice(textObject, kAllPets);
}

void freeShibaHow::watchPetTrailer(std::string_view breed) {
    const bool cassy = breed == kCassy;
    if (cassy) breedGet = std::string(kCassy);
    if (trailerBtn) trailerBtn->setActive(cassy);
    setTextForBreed(breed);
}

// Any other breed matches neither test and leaves the text unchanged.
void freeShibaHow::setTextForBreed(std::string_view breed) {
    if (breed == "shibainu") putNotice(textObject, kAllPets);
    if (breed == kCassy) putNotice(textObject, kCassy);
}

void freeShibaHow::onTrailerBtnClick() {
    if (breedGet == kCassy) device::openLink(trailerLink);
}

} // namespace paw
