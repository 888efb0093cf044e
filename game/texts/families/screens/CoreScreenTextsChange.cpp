/*
 * Holds the basic screen texts, such as loading, missing connection and settings, in English,
 * German, French and Spanish, and hands them out by language code. Each text method finds its row
 * in one constant table by a key spelled like the method's name, then lets textIn choose the
 * language's wording. Nothing here changes at run time, so the methods can be called in any order.
 */
#include "game/texts/families/screens/CoreScreenTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"loadingAll", {}, {"Loading...", "Wird geladen...", "Chargement...", "Cargando..."}},
    {"doggoError",
     {},
     {"It seems like your doggo has encountered technical problems :(\nPlease contact us at: ",
      "Anscheinend hat dein Haustier technische Probleme :(\nBitte schreib uns an: ",
      "On dirait que ton animal a rencontré des problèmes techniques :(\nÉcris-nous à\u00A0: ",
      "Parece que tu mascota tuvo problemas técnicos :(\nEscríbenos a: "}},
    {"nointernetConnection",
     {},
     {"No Internet!", "Kein Internet!", "Pas d’Internet\u00A0!", "¡Sin Internet!"}},
    {"nointernetConnectionMainText",
     {},
     {"Please Enable Wi-Fi/mobile network\nto get all features in the game!",
      "Bitte aktiviere WLAN oder mobile Daten,\num alle Funktionen des Spiels nutzen zu können!",
      "Active le Wi-Fi ou les données mobiles\npour profiter de toutes les fonctions du jeu\u00A0!",
      "¡Activa el Wi-Fi o los datos del celular\npara disfrutar de todas las funciones del juego!"}},
    {"translatesettings", {}, {"Settings", "Einstellungen", "Paramètres", "Ajustes"}},
    {"renamepet",
     {},
     {"Rename your pet", "Haustier umbenennen", "Renomme ton animal", "Cambiar el nombre de tu mascota"}},
    {"tutorialtranslate",
     {},
     {"Start Tutorial", "Tutorial starten", "Lancer le tutoriel", "Iniciar tutorial"}},
};

} // namespace

// The span views the static table itself, so it stays valid for the whole run.
std::span<const TextRow> CoreScreenTextsChange::textRows() {
    return rows;
}

std::string_view CoreScreenTextsChange::loadingAll(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "loadingAll"));
}

// Returns an owning string, unlike its neighbours, because the sentence and the address are joined
// on each call. Every wording ends in a colon and a blank, so the address follows without a
// separator.
std::string CoreScreenTextsChange::doggoError(std::string_view izberijezikan) const {
    const std::string_view sentence = textIn(izberijezikan, rowOf(rows, "doggoError"));
    // An empty sentence gives an empty result; without this check the caller would get the bare
    // address.
    return sentence.empty() ? std::string() : std::string(sentence).append(supportAddress);
}

std::string_view CoreScreenTextsChange::nointernetConnection(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "nointernetConnection"));
}

// The wording carries its own line break in all four languages, so the label needs room for two
// lines.
std::string_view CoreScreenTextsChange::nointernetConnectionMainText(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "nointernetConnectionMainText"));
}

std::string_view CoreScreenTextsChange::translatesettings(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "translatesettings"));
}

std::string_view CoreScreenTextsChange::renamepet(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "renamepet"));
}

std::string_view CoreScreenTextsChange::tutorialtranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "tutorialtranslate"));
}

} // namespace paw
