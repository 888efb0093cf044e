/*
 * Holds the wording of the daily checklist in English, German, French and Spanish and picks one
 * line of it per call. One constant table serves two sets of lines, told apart by the name in each
 * row's first field: the activities are picked by a text key, the bonus tasks by a number. Both
 * lookups narrow the table to their own set, search it and hand over a fixed text for a miss.
 * Nothing is kept between calls, so they can be made in any order.
 */
#include "game/texts/families/progress/DailyChecklistChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Passed as the fallback for a key that has no row. It stands outside the table and has no
// translations, so a misspelt key shows up as this smiley in every language.
constexpr std::string_view anyOtherActivity = ":)";
// Fallback for a bonus position without a row. It stays English whatever language is asked for,
// because it is a plain constant and not a row with four texts.
constexpr std::string_view noBonusTask = "No puzzle for us? :(";

// The first field must equal the name that a lookup passes to linesOf, and the second holds the
// key or number that callers send, so neither can be renamed here alone. The texts stand in the
// order English, German, French, Spanish. A last field, as on the bonus heading, marks the texts
// that equal the English one on purpose. French has a no-break space before its exclamation marks,
// which keeps the mark from wrapping onto a line of its own.
constexpr TextRow rows[] = {
    {"dailyAlanguageset",
     {.key = "activitiesbutton"},
     {"Activities", "Aktivitäten", "Activités", "Actividades"}},
    {"dailyAlanguageset",
     {.key = "titledailyactA"},
     {"Daily Activities", "Tägliche Aufgaben", "Activités du jour", "Actividades diarias"}},
    {"dailyAlanguageset",
     {.key = "titleBonus"},
     {"Bonus/Extra", "Bonus/Extra", "Bonus/Extra", "Bono/Extra"},
     Untranslated::german | Untranslated::french},
    {"dailyAlanguageset",
     {.key = "foodch"},
     {"Feed your pet", "Füttere dein Haustier", "Nourris ton animal", "Dale de comer a tu mascota"}},
    {"dailyAlanguageset",
     {.key = "waterch"},
     {"Fill the water bowl", "Fülle den Wassernapf", "Remplis la gamelle d’eau", "Llena el cuenco del agua"}},
    {"dailyAlanguageset",
     {.key = "flee"},
     {"Health check", "Gesundheitscheck", "Bilan de santé", "Revisión de salud"}},
    {"dailyAlanguageset",
     {.key = "washyourpetch"},
     {"Wash your pet", "Wasche dein Haustier", "Lave ton animal", "Baña a tu mascota"}},
    {"dailyAlanguageset",
     {.key = "playwithyourpetch"},
     {"Play with your pet", "Spiele mit deinem Haustier", "Joue avec ton animal", "Juega con tu mascota"}},
    {"dailyAlanguageset",
     {.key = "snack"},
     {"Your pet's energy is low!", "Dein Haustier hat wenig Energie!", "Ton animal manque d’énergie\u00A0!",
      "¡Tu mascota tiene poca energía!"}},
    {"dailyAlanguageset",
     {.key = "walkpet"},
     {"Walk your pet", "Geh mit deinem Haustier spazieren", "Promène ton animal", "Pasea a tu mascota"}},
    {"dailyAlanguageset",
     {.key = "cleanteethch"},
     {"Clean teeth", "Zähne putzen", "Brosser les dents", "Limpiar los dientes"}},
    {"dailyAlanguageset",
     {.key = "talkwithyourpetch"},
     {"Talk to your pet", "Sprich mit deinem Haustier", "Parle à ton animal", "Habla con tu mascota"}},
    {"dailyAlanguageset",
     {.key = "interactwithyourpetch"},
     {"Rub your pet's belly", "Kraule den Bauch deines Haustiers", "Gratouille le ventre de ton animal",
      "Rasca la barriga de tu mascota"}},
    {"dailyAlanguageset",
     {.key = "healthch"},
     {"Health check", "Gesundheitscheck", "Bilan de santé", "Revisión de salud"}},
    {"dailyAlanguageset",
     {.key = "ticks"},
     {"Health check", "Gesundheitscheck", "Bilan de santé", "Revisión de salud"}},
    {"dailyAlanguageset",
     {.key = "readfact"},
     {"Click on the Zaru", "Klicke auf Zaru", "Clique sur Zaru", "Haz clic en Zaru"}},
    {"dailyBonusListSet",
     {.line = 1},
     {"Give your pet specific food", "Gib deinem Haustier ein bestimmtes Futter",
      "Donne une nourriture précise à ton animal", "Dale a tu mascota una comida concreta"}},
    {"dailyBonusListSet",
     {.line = 2},
     {"Give your pet a specific drink", "Gib deinem Haustier ein bestimmtes Getränk",
      "Donne une boisson précise à ton animal", "Dale a tu mascota una bebida concreta"}},
    {"dailyBonusListSet",
     {.line = 3},
     {"Your pet would like to talk to you", "Dein Haustier möchte mit dir reden",
      "Ton animal aimerait te parler", "A tu mascota le gustaría hablar contigo"}},
    {"dailyBonusListSet",
     {.line = 4},
     {"It's time for fortune telling", "Zeit für einen Blick in die Zukunft", "C’est l’heure de la voyance",
      "Es hora de adivinar el futuro"}},
    {"dailyBonusListSet", {.line = 5}, {"Go for a walk", "Geh spazieren", "Va te promener", "Sal a pasear"}},
    {"dailyBonusListSet",
     {.line = 6},
     {"Your pet wants another snack", "Dein Haustier will noch ein Leckerli",
      "Ton animal veut une autre friandise", "Tu mascota quiere otra golosina"}},
    {"dailyBonusListSet",
     {.line = 7},
     {"Change your room color", "Ändere die Farbe deines Zimmers", "Change la couleur de ta chambre",
      "Cambia el color de tu habitación"}},
    {"dailyBonusListSet",
     {.line = 8},
     {"Your pet wants to skate", "Dein Haustier will skaten", "Ton animal veut faire du skate",
      "Tu mascota quiere patinar"}},
    {"dailyBonusListSet",
     {.line = 9},
     {"Find the tennis ball", "Finde den Tennisball", "Trouve la balle de tennis",
      "Encuentra la pelota de tenis"}},
    {"dailyBonusListSet",
     {.line = 10},
     {"Visit your friend zaru", "Besuche deinen Freund zaru", "Rends visite à ton ami zaru",
      "Visita a tu amigo zaru"}},
    {"dailyBonusListSet",
     {.line = 11},
     {"Complete a puzzle", "Löse ein Puzzle", "Termine un puzzle", "Completa un puzle"}},
    {"dailyBonusListSet",
     {.line = 12},
     {"Your pet wants belly rubs", "Dein Haustier will am Bauch gekrault werden",
      "Ton animal veut des gratouilles sur le ventre", "Tu mascota quiere que le rasquen la barriga"}},
    {"dailyBonusListSet",
     {.line = 13},
     {"Buy something for your pet", "Kauf etwas für dein Haustier", "Achète quelque chose pour ton animal",
      "Compra algo para tu mascota"}},
    {"dailyBonusListSet",
     {.line = 14},
     {"Take a picture of your pet", "Mach ein Foto von deinem Haustier", "Prends une photo de ton animal",
      "Hazle una foto a tu mascota"}},
    {"dailyBonusListSet",
     {.line = 15},
     {"Your pet needs some sleep", "Dein Haustier braucht etwas Schlaf", "Ton animal a besoin de dormir",
      "Tu mascota necesita dormir un poco"}},
    {"dailyBonusListSet",
     {.line = 18},
     {"Play the crane game", "Spiele am Greifautomaten", "Joue au jeu de la pince",
      "Juega a la máquina de gancho"}},
};

} // namespace

// Hands out activities and bonus tasks together, so a reader has to tell them apart by the first
// field of each row.
std::span<const TextRow> DailyChecklistChange::textRows() {
    // The span points into a constant table that lives as long as the program, so it may be kept.
    return rows;
}

// Both parameters are string views, so swapped arguments still compile; the language would then be
// searched for among the keys and the call would end at the smiley.
std::string_view DailyChecklistChange::dailyAlanguageset(std::string_view title,
                                                         std::string_view izberijezikan) const {
    // The key "foodch" with German, for example, leaves the activity rows, then the one with that
    // key, and gives "Füttere dein Haustier".
    return lineIn(izberijezikan, linesOf(rows, "dailyAlanguageset"), {.key = title}, anyOtherActivity);
}

// The language comes first here, the other way round from dailyAlanguageset. Position 11 in
// English gives "Complete a puzzle".
std::string_view DailyChecklistChange::dailyBonusListSet(std::string_view izberijezikan, int Position) const {
    // The position is not checked beforehand: 0, negative numbers, the gap at 16 and 17 and
    // anything above 18 match no row and so reach the fallback.
    return lineIn(izberijezikan, linesOf(rows, "dailyBonusListSet"), {.line = Position}, noBonusTask);
}

} // namespace paw
