/*
 * Sets the delete warning at start from a one-row table of its own rather than from the hub's
 * tables. The hub is still needed, because the language code comes from it.
 */
#include "game/texts/widgets/account/translateThisDeleteAreUsure.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"translateThisDeleteAreUsure",
     {},
     {"This will delete all your saved data! and progress! You will lose all your game progress!",
      "Damit werden alle deine gespeicherten Daten gelöscht! Und dein Fortschritt! Du verlierst deinen "
      "ganzen "
      "Spielfortschritt!",
      "Cela va effacer toutes tes données sauvegardées\u00A0! Et ta progression\u00A0! Tu vas perdre toute "
      "ta "
      "progression dans le jeu\u00A0!",
      "¡Esto borrará todos tus datos guardados! ¡Y tu progreso! ¡Perderás todo tu progreso en el juego!"}},
};

} // namespace

// The row lives outside the hub's tables, so this is how other code can reach it.
std::span<const TextRow> translateThisDeleteAreUsure::textRows() {
    return rows;
}

void translateThisDeleteAreUsure::start() {
    // Without a hub the test fails and the scene's own text stays.
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(textSet, textIn(texts.code, rowOf(rows, "translateThisDeleteAreUsure")));
}

} // namespace paw
