/*
 * Serves reward labels from a constant table, by name and then by language, with a further key for
 * the labels that share one name. Some texts are fragments that the caller joins with a number, so
 * their blanks are part of the wording. Calls keep no state and may come in any order.
 */
#include "game/texts/families/progress/RewardTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr std::string_view labels = "achivements";

constexpr TextRow rows[] = {
    {"Bravo", {}, {"Bonus reward!", "Bonus-Belohnung!", "Récompense bonus\u00A0!", "¡Recompensa extra!"}},
    // The windows write "dayA", a day number and "dayB", or "newlvl" and a level, with nothing between.
    {labels, {.key = "dayA"}, {"Day ", "Tag ", "Jour ", "Día "}},
    {labels, {.key = "dayB"}, {" Completed :)", " geschafft :)", " terminé :)", " completado :)"}},
    {labels, {.key = "newlvl"}, {"Level.", "Level.", "Niveau.", "Nivel."}, Untranslated::german},
    {labels,
     {.key = "newmemory"},
     {"A new memory\nhas been unlocked!", "Eine neue Erinnerung\nwurde freigeschaltet!",
      "Un nouveau souvenir\na été débloqué\u00A0!", "¡Se ha desbloqueado\nun nuevo recuerdo!"}},
    {"anniversary",
     {},
     {"Anniversary gift 4 you :)", "Jubiläumsgeschenk für dich :)", "Cadeau d’anniversaire pour toi :)",
      "Regalo de aniversario para ti :)"}},
};

} // namespace

std::span<const TextRow> RewardTextsChange::textRows() {
    return rows;
}

std::string_view RewardTextsChange::Bravo(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "Bravo"));
}

// The key comes first and the language second, the reverse of extraPetInfo; both are string views,
// so a swap compiles and finds no label. For day 3 in English, "dayA", the number and "dayB" join
// to "Day 3 Completed :)", with both blanks coming from the rows.
std::string_view RewardTextsChange::achivements(std::string_view what, std::string_view izberijezikan) const {
    return lineIn(izberijezikan, linesOf(rows, labels), {.key = what});
}

// The row has no leading blank, so the caller supplies it: gift 2 reads "#2 Anniversary gift 4 you
// :)".
std::string_view RewardTextsChange::anniversary(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "anniversary"));
}

} // namespace paw
