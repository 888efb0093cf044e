/*
 * Holds three texts in English, German, French and Spanish and hands back the one for the language
 * code the caller passes: two are looked up by name alone, the child-mode notice by name and line
 * number.
 */
#include "game/texts/families/screens/AdsConsentTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"doYouWantToDoubleCoins",
     {},
     {"Watch an Ad = double your coins and Xp?", "Werbung ansehen = doppelte Münzen und Xp?",
      "Regarder une pub = pièces et Xp doublés\u00A0?", "¿Ver un anuncio = monedas y Xp dobles?"}},
    {"fullPrivacyPolicy",
     {},
     {"Read our up to date Privacy Policy Online", "Lies unsere aktuelle Datenschutzerklärung online",
      "Lis notre Politique de confidentialité à jour en ligne",
      "Lee nuestra Política de privacidad actualizada en línea"}},
    // 1, the number of taps still needed, 2.
    {"toastyChild", {.line = 1}, {"Click ", "Noch ", "Clique encore ", "Hacer clic "}},
    {"toastyChild",
     {.line = 2},
     {" more times to exit Child mode", " Mal klicken, um den Kindermodus zu beenden",
      " fois pour quitter le mode enfant", " más veces para salir del modo Niño"}},
    {"toastyChild",
     {.line = 3},
     {"Child mode running :)", "Kindermodus läuft :)", "Mode enfant activé :)", "Modo niño activado :)"}},
};

} // namespace

std::span<const TextRow> AdsConsentTextsChange::textRows() {
    return rows;
}

std::string_view AdsConsentTextsChange::doYouWantToDoubleCoins(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "doYouWantToDoubleCoins"));
}

std::string_view AdsConsentTextsChange::fullPrivacyPolicy(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "fullPrivacyPolicy"));
}

std::string_view AdsConsentTextsChange::toastyChild(std::string_view izberijezikan, int number) const {
    return lineIn(izberijezikan, linesOf(rows, "toastyChild"), {.line = number});
}

} // namespace paw
