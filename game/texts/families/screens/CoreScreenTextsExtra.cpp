/*
 * Pairs a constant table of captions in four languages with the lookups that read it. A lookup
 * names its row by key and hands the row and the wanted language to textIn. The friend pop-up
 * instead has two rows under one key and picks between them by line number through lineIn. Nothing
 * here changes after start-up, so the lookups need no order of calls.
 */
#include "game/texts/families/screens/CoreScreenTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"allPetsAreReal",
     {},
     {"*All pets in this game are real living pets",
      "*Alle Haustiere in diesem Spiel sind echte, lebende Tiere",
      "*Tous les animaux de ce jeu sont de vrais animaux vivants",
      "*Todas las mascotas de este juego son animales reales y vivos"}},
    {"tutorialFriendAddDynamic",
     {.line = 1},
     {"Friend Request", "Freundschaftsanfrage", "Demande d’ami", "Solicitud de amistad"}},
    {"tutorialFriendAddDynamic",
     {.line = 2},
     {"Finish the tutorial to add your friend!", "Beende das Tutorial, um deinen Freund hinzuzufügen!",
      "Termine le tutoriel pour ajouter ton ami\u00A0!", "¡Termina el tutorial para añadir a tu amigo!"}},
    {"internetFullFunction",
     {},
     {"Internet connection is needed to harvest coins :)",
      "Du brauchst eine Internetverbindung, um Münzen zu ernten :)",
      "Il faut une connexion Internet pour récolter des pièces :)",
      "Necesitas conexión a Internet para recoger monedas :)"}},
    {"dontHaveEnoughCoins",
     {},
     {"You don't have enough coins!", "Du hast nicht genug Münzen!", "Tu n’as pas assez de pièces\u00A0!",
      "¡No tienes suficientes monedas!"}},
    {"scheduleTranslate", {}, {"Schedule", "Tagesplan", "Planning", "Horario"}},
    {"changeAgeButton", {}, {"Change Age+", "Alter ändern+", "Changer l’âge+", "Cambiar edad+"}},
    {"privacypolicy",
     {},
     {"Privacy Policy", "Datenschutzerklärung", "Politique de confidentialité", "Política de privacidad"}},
};

} // namespace

std::span<const TextRow> CoreScreenTextsExtra::textRows() {
    // The array has static storage, so the span stays valid for the whole run of the program.
    return rows;
}

std::string_view CoreScreenTextsExtra::allPetsAreReal(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "allPetsAreReal"));
}

std::string_view CoreScreenTextsExtra::tutorialFriendAddDynamic(std::string_view izberijezikan,
                                                                int titleOrMain) const {
    // Folds every number but 1 into 2 before the lookup: 0 or 7 reads the body row, and a line
    // without a row is never asked for.
    return lineIn(izberijezikan, linesOf(rows, "tutorialFriendAddDynamic"),
                  {.line = titleOrMain == 1 ? 1 : 2});
}

std::string_view CoreScreenTextsExtra::internetFullFunction(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "internetFullFunction"));
}

std::string_view CoreScreenTextsExtra::dontHaveEnoughCoins(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "dontHaveEnoughCoins"));
}

std::string_view CoreScreenTextsExtra::scheduleTranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "scheduleTranslate"));
}

std::string_view CoreScreenTextsExtra::changeAgeButton(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "changeAgeButton"));
}

std::string_view CoreScreenTextsExtra::privacypolicy(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "privacypolicy"));
}

} // namespace paw
