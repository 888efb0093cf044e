/*
 * Sets the loading line as early as awake, from its own row. The language comes from the stored
 * preference, so the line is translated even when no hub exists.
 */
#include "game/texts/widgets/ads/translateInterstitialLoad.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"translateInterstitialLoad",
     {},
     {"Loading...Thank you :)", "Wird geladen...Danke :)", "Chargement...Merci :)", "Cargando...Gracias :)"}},
};

} // namespace

std::span<const TextRow> translateInterstitialLoad::textRows() {
    return rows;
}

void translateInterstitialLoad::awake() {
    putText(getComponent<engine::Text>(),
            textIn(preferredLanguage(), rowOf(rows, "translateInterstitialLoad")));
}

} // namespace paw
