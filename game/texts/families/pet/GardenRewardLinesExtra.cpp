/*
 * Looks up the pet's lines for the garden tutorial, new garden items and rewards. Nothing is drawn
 * at random here: the caller passes a position or item number, or the key has just one row. A
 * number without a row ends differently by method: gardenMovieSay and rewardRetentionSay answer
 * ":)", while newGardenItem has a general line for it. The reward countdown is the one text in two
 * parts, which takes two calls and a number placed between them.
 */
#include "game/texts/families/pet/GardenRewardLinesExtra.hpp"

#include "game/texts/TextLookup.hpp"
#include "game/texts/families/pet/PetLineRules.hpp"

namespace paw {

namespace {

using petlines::fallback;

// Line numbers are values the caller passes in, so they may have gaps and stand out of order: in
// gardenMovieSay 69 comes between 2 and 3. Renumbering rows to tidy them up would change which
// text a caller gets. The rows with an empty selector are the only one of their key, except in
// newGardenItem, where such a row is the general case beside three numbered ones.
constexpr TextRow rows[] = {
    {"gardenMovieSay",
     {.line = 1},
     {"Welcome to our garden :)", "Willkommen in unserem Garten :)", "Bienvenue dans notre jardin :)",
      "Bienvenido a nuestro jardín :)"}},
    {"gardenMovieSay",
     {.line = 2},
     {"Wow! Neighbours cat destroyed our garden!",
      "Wow! Die Katze der Nachbarn hat unseren Garten verwüstet!",
      "Waouh\u00A0! Le chat des voisins a détruit notre jardin\u00A0!",
      "¡Guau! ¡El gato de los vecinos destrozó nuestro jardín!"}},
    {"gardenMovieSay",
     {.line = 69},
     {"What the...?", "Was zum...?", "Mais qu’est-ce que...\u00A0?", "¿Pero qué...?"}},
    {"gardenMovieSay",
     {.line = 3},
     {"Well, looks like we still have one flower left in our inventory!",
      "Na, sieht so aus, als hätten wir noch eine Blume im Inventar!",
      "Bon, on dirait qu’il nous reste encore une fleur dans l’inventaire\u00A0!",
      "¡Bueno, parece que todavía nos queda una flor en el inventario!"}},
    {"gardenMovieSay",
     {.line = 4},
     {"Let's click on the flower button :)", "Klicken wir auf den Blumen-Knopf :)",
      "Cliquons sur le bouton des fleurs :)", "Hagamos clic en el botón de las flores :)"}},
    {"gardenMovieSay",
     {.line = 5},
     {"Now click on the flower in the selector box", "Jetzt klick auf die Blume in der Auswahlbox",
      "Maintenant, clique sur la fleur dans la boîte de sélection",
      "Ahora haz clic en la flor del cuadro de selección"}},
    {"gardenMovieSay",
     {.line = 6},
     {"We can plant the flower wherever we want!", "Wir können die Blume pflanzen, wo wir wollen!",
      "On peut planter la fleur où on veut\u00A0!", "¡Podemos plantar la flor donde queramos!"}},
    {"gardenMovieSay",
     {.line = 7},
     {"Click on this button to confirm the placement!", "Klick auf diesen Knopf, um den Platz zu bestätigen!",
      "Clique sur ce bouton pour confirmer l’emplacement\u00A0!",
      "¡Haz clic en este botón para confirmar el lugar!"}},
    {"gardenMovieSay",
     {.line = 8},
     {"Now the most important part! Let's harvest our coins!",
      "Jetzt kommt das Wichtigste! Lass uns unsere Münzen ernten!",
      "Et maintenant, le plus important\u00A0! Récoltons nos pièces\u00A0!",
      "¡Ahora lo más importante! ¡Cosechemos nuestras monedas!"}},
    {"gardenMovieSay",
     {.line = 9},
     {"Yay, let's grow our garden and in no time we can buy me all the toys in the world!",
      "Juhu, lass uns unseren Garten wachsen lassen, und im Handumdrehen können wir mir alle Spielsachen der "
      "Welt "
      "kaufen!",
      "Youpi, faisons pousser notre jardin, et en un rien de temps, on pourra m’acheter tous les jouets du "
      "monde\u00A0!",
      "¡Yupi, hagamos crecer nuestro jardín y en nada podremos comprarme todos los juguetes del mundo!"}},

    {"newGardenItem",
     {.line = 1},
     {"A new Flower! Our garden is the best!", "Eine neue Blume! Unser Garten ist der schönste!",
      "Une nouvelle fleur\u00A0! Notre jardin est le plus beau\u00A0!",
      "¡Una flor nueva! ¡Nuestro jardín es el mejor!"}},
    {"newGardenItem",
     {.line = 2},
     {"Yay what a wonderful butterfly!", "Juhu, was für ein wunderschöner Schmetterling!",
      "Youpi, quel magnifique papillon\u00A0!", "¡Yupi, qué mariposa tan bonita!"}},
    {"newGardenItem",
     {.line = 11},
     {"Yupi! A new friend! Lets send a gift to our new friend!",
      "Juhu! Ein neuer Freund! Lass uns unserem neuen Freund ein Geschenk schicken!",
      "Youpi\u00A0! Un nouvel ami\u00A0! Envoyons un cadeau à notre nouvel ami\u00A0!",
      "¡Yupi! ¡Un nuevo amigo! ¡Enviemos un regalo a nuestro nuevo amigo!"}},
    // Every other item: a flower is picked.
    {"newGardenItem",
     {},
     {"I love watching our garden grow and grow!",
      "Ich schaue so gern zu, wie unser Garten wächst und wächst!",
      "J’adore regarder notre jardin pousser, pousser\u00A0!",
      "¡Me encanta ver cómo nuestro jardín crece y crece!"}},

    {"timeToNextReward",
     {},
     {"Our flowers need some rest :)", "Unsere Blumen brauchen etwas Ruhe :)",
      "Nos fleurs ont besoin d’un peu de repos :)", "Nuestras flores necesitan descansar un poco :)"}},
    {"flowersNeedInternet",
     {},
     {"We need an internet connection to collect flowers!",
      "Wir brauchen eine Internetverbindung, um Blumen zu sammeln!",
      "Il nous faut une connexion Internet pour récolter les fleurs\u00A0!",
      "¡Necesitamos conexión a Internet para recoger flores!"}},
    {"tryAgainFlower",
     {},
     {"Oops :( Try clicking on the flower again!", "Hoppla :( Klick noch einmal auf die Blume!",
      "Oups :( Essaie de cliquer encore sur la fleur\u00A0!",
      "Ups :( ¡Intenta hacer clic otra vez en la flor!"}},

    {"rewardRetentionSay",
     {.line = 1},
     {"Our reward is ready! Let's claim it now! Yupi!",
      "Unsere Belohnung ist bereit! Holen wir sie uns jetzt! Juhu!",
      "Notre récompense est prête\u00A0! Allons la réclamer\u00A0! Youpi\u00A0!",
      "¡Nuestro premio está listo! ¡Vamos a reclamarlo ya! ¡Yupi!"}},
    // The hours go between these two, so each keeps its blank next to them.
    {"rewardRetentionDays", {.line = 1}, {"After ", "Nach ", "Après ", "Después de "}},
    {"rewardRetentionDays",
     {.line = 2},
     {" hours we can claim the prize again!", " Stunden können wir den Gewinn erneut einfordern",
      " heures, nous pouvons à nouveau réclamer le prix", " horas podemos reclamar el premio nuevamente"}},
    {"onSevenDayClaimSay",
     {},
     {"Yay! Soon I will get a new toy!", "Juhu! Bald bekomme ich ein neues Spielzeug!",
      "Youpi\u00A0! Bientôt, j’aurai un nouveau jouet\u00A0!", "¡Yupi! ¡Pronto tendré un juguete nuevo!"}},
};

} // namespace

// Gives the whole table as a view on static storage, valid for the whole run.
std::span<const TextRow> GardenRewardLinesExtra::textRows() {
    // Takes the size from the array, so added rows need no further change here.
    return rows;
}

// Steps through nothing by itself; the caller decides which position comes next. Position 3 gives
// the line about the one flower left, 69 gives "What the...?".
std::string_view GardenRewardLinesExtra::gardenMovieSay(std::string_view izberijezikan,
                                                        std::int32_t moviePos) const {
    // The tutorial texts are numbered 1 to 9 and 69. Another position, such as 10, has no row and
    // yields the fallback, so a new step needs its row before it is used.
    return lineIn(izberijezikan, linesOf(rows, "gardenMovieSay"), {.line = moviePos}, fallback);
}

std::string_view GardenRewardLinesExtra::newGardenItem(std::string_view language, std::int32_t item) const {
    // Holds the three numbered rows and the general one together, since both lookups below search
    // the same set.
    constexpr auto lines = linesOf(rows, "newGardenItem");
    // The inner lookup uses an empty selector to find the row without a number, and its result
    // serves as the fallback of the outer one. It is evaluated on every call, and removing that
    // row would leave other items without their text.
    return lineIn(language, lines, {.line = item}, lineIn(language, lines, {}));
}

// Returns a fixed sentence that names no remaining time; the countdown text comes from
// rewardRetentionDays.
std::string_view GardenRewardLinesExtra::timeToNextReward(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "timeToNextReward"));
}

// Does not test the connection; the caller has to know that it is missing before showing this.
std::string_view GardenRewardLinesExtra::flowersNeedInternet(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "flowersNeedInternet"));
}

// A single row, so each failed click gets the same text however often it happens.
std::string_view GardenRewardLinesExtra::tryAgainFlower(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "tryAgainFlower"));
}

// Position 1 is the only one with a text, so the method works as a switch between the "reward is
// ready" line and ":)".
std::string_view GardenRewardLinesExtra::rewardRetentionSay(std::string_view language,
                                                            std::int32_t pos) const {
    return lineIn(language, linesOf(rows, "rewardRetentionSay"), {.line = pos}, fallback);
}

// Needs two calls with the same language: position 1 for the part before the number and 2 for the
// part after it. With 5 in between they read "After 5 hours we can claim the prize again!".
std::string_view GardenRewardLinesExtra::rewardRetentionDays(std::string_view language,
                                                             std::int32_t pos) const {
    // The texts speak of hours, so the number placed between them has to be in hours. No fallback
    // is passed, unlike in rewardRetentionSay: a ":)" would make no sense inside a sentence, and
    // callers should keep to 1 and 2.
    return lineIn(language, linesOf(rows, "rewardRetentionDays"), {.line = pos});
}

// Returns the one line for this claim and counts no days; when the claim is due is decided by the
// caller.
std::string_view GardenRewardLinesExtra::onSevenDayClaimSay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "onSevenDayClaimSay"));
}

} // namespace paw
