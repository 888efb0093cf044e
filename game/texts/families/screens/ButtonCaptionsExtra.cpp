/*
 * Returns the captions of buttons in four languages from one constant table. A plain getter finds
 * its row by name; the three getters with a second argument first take the run of rows under their
 * name and then pick one by number or by key word. Nothing is stored between calls, and the result
 * is a view, so the caller has nothing to free.
 */
#include "game/texts/families/screens/ButtonCaptionsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// The texts run English, German, French, Spanish. The caption *2x!* has no words to translate, so
// sameInAll gives it one text for all languages.
constexpr TextRow rows[] = {
    {"unlockNow",
     {},
     {"Unlock now :)", "Jetzt freischalten :)", "Débloquer maintenant :)", "Desbloquear ahora :)"}},
    {"buttonExtraBackToHouse", {}, {"To house", "Nach Hause", "À la maison", "A casa"}},
    {"buttonExtraWalkLife", {}, {"*+1 Try*", "*+1 Versuch*", "*+1 essai*", "*+1 intento*"}},
    sameInAll("buttonExtraWalkCoins", {}, "*2x!*"),
    {"ContinueText", {}, {"Continue\n--->", "Weiter\n--->", "Continuer\n--->", "Continuar\n--->"}},
    {"skipOnly", {}, {"Skip", "Überspringen", "Passer", "Saltar"}},
    {"backtoLevelSelect", {}, {"Select level", "Level wählen", "Choisir un niveau", "Elegir nivel"}},
    {"skipintrotranslate",
     {},
     {"Skip Tutorial", "Tutorial überspringen", "Passer le tutoriel", "Saltar el tutorial"}},
    {"TitleButtons", {.key = "restart"}, {"Restart", "Neustart", "Recommencer", "Reiniciar"}},
    {"TitleButtons",
     {.key = "start"},
     {"START LEVEL", "LEVEL STARTEN", "COMMENCER LE NIVEAU", "EMPEZAR NIVEL"}},
    {"TitleButtons",
     {.key = "claim"},
     {"CLAIM YOUR PRIZE", "HOL DIR DEINEN PREIS", "RÉCUPÈRE TON PRIX", "RECLAMA TU PREMIO"}},
    {"setbtnbreedtxt", {.line = 1}, {"Download", "Herunterladen", "Télécharger", "Descargar"}},
    {"setbtnbreedtxt", {.line = 2}, {"Play", "Spielen", "Jouer", "Jugar"}},
    {"setbtnbreedtxt", {.line = 3}, {"Buy", "Kaufen", "Acheter", "Comprar"}},
    {"setbtnbreedtxt", {.line = 4}, {"Coming soon", "Demnächst", "Bientôt disponible", "Próximamente"}},
    {"translateTrippleBtns", {.line = 1}, {"Social :)", "Gemeinschaft :)", "Communauté :)", "Comunidad :)"}},
    {"translateTrippleBtns",
     {.line = 2},
     {"Items shop", "Artikel-Shop", "Boutique d’objets", "Tienda de objetos"}},
    {"translateTrippleBtns", {.line = 3}, {"Settings", "Einstellungen", "Paramètres", "Ajustes"}},
    {"translateTrippleBtns", {.line = 4}, {"Breeds", "Rassen", "Races", "Razas"}},
};

} // namespace

std::span<const TextRow> ButtonCaptionsExtra::textRows() {
    return rows;
}

std::string_view ButtonCaptionsExtra::unlockNow(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "unlockNow"));
}

std::string_view ButtonCaptionsExtra::buttonExtraBackToHouse(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "buttonExtraBackToHouse"));
}

std::string_view ButtonCaptionsExtra::buttonExtraWalkLife(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "buttonExtraWalkLife"));
}

std::string_view ButtonCaptionsExtra::buttonExtraWalkCoins(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "buttonExtraWalkCoins"));
}

// The arrow stands on its own line under the word, so the button has to fit two lines.
std::string_view ButtonCaptionsExtra::ContinueText(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "ContinueText"));
}

std::string_view ButtonCaptionsExtra::skipOnly(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "skipOnly"));
}

std::string_view ButtonCaptionsExtra::backtoLevelSelect(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "backtoLevelSelect"));
}

std::string_view ButtonCaptionsExtra::skipintrotranslate(std::string_view Language) const {
    return textIn(Language, rowOf(rows, "skipintrotranslate"));
}

// The key comes first and the language second, the reverse of the other getters here. Both are
// string views, so swapped arguments still compile, but they find no row and give no caption.
std::string_view ButtonCaptionsExtra::TitleButtons(std::string_view what,
                                                   std::string_view izberijezikan) const {
    return lineIn(izberijezikan, linesOf(rows, "TitleButtons"), {.key = what});
}

// The numbers are the rows' line values and not positions in an array, so counting starts at 1,
// and 0 gives the empty text.
std::string_view ButtonCaptionsExtra::setbtnbreedtxt(std::string_view izberijezikan, int enaaldva) const {
    return lineIn(izberijezikan, linesOf(rows, "setbtnbreedtxt"), {.line = enaaldva});
}

// Number 4 has a row as well and gives the breeds caption, Breeds in English and Rassen in German.
std::string_view ButtonCaptionsExtra::translateTrippleBtns(std::string_view izberijezikan, int btnID) const {
    return lineIn(izberijezikan, linesOf(rows, "translateTrippleBtns"), {.line = btnID});
}

} // namespace paw
