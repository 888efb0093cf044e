/*
 * Holds the fixed data behind the achievements: the counter values that reach each level, the
 * coins paid for them, and the texts in four languages. An achievement id runs from 1 to 18 and
 * serves as a row number plus one, so table and titles must keep the same order. Logic code checks
 * an id with isId(), subtracts one to find the row, and picks the text column with
 * languageColumn(). All of it is constant, so no set-up call is needed before reading it.
 */
#pragma once

#include "game/texts/LanguageCodes.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace paw::achievements {

// Sizes table and titles, and bounds isId() and the loops over ids. A further achievement also
// needs its counter in the counters array of AchievementsLogic.cpp, and a wider array where the
// server's 18 values come in.
inline constexpr int count = 18;
inline constexpr int levels = 3;
// Written over the reachable 53 (one achievement has only two levels).
inline constexpr int shownLevelTotal = 54;

// One step of an achievement. Within a row the used steps stand first and their values rise, so
// the position in the row plus one is the level: a counter of 80 in the first row has passed 11
// and 75 but not 250, which is level 2.
struct Level {
    int at = 0;    // counter value that reaches the level; 0: no such level
    int coins = 0; // paid once, on reaching it
};

// Levels of achievements 1..18.
inline constexpr std::array<std::array<Level, levels>, count> table{{
    {{{11, 5}, {75, 11}, {250, 25}}},
    {{{1, 11}, {10, 25}, {20, 50}}},
    {{{3, 11}, {10, 50}, {0, 0}}},
    {{{25, 11}, {100, 25}, {350, 45}}},
    {{{11, 15}, {75, 35}, {200, 75}}},
    {{{30, 5}, {90, 11}, {150, 25}}},
    {{{11, 5}, {75, 11}, {150, 25}}},
    {{{7, 7}, {33, 11}, {50, 25}}},
    {{{3, 11}, {11, 25}, {25, 50}}},
    {{{25, 7}, {150, 11}, {250, 25}}},
    {{{5, 7}, {50, 11}, {150, 25}}},
    {{{22, 7}, {90, 11}, {200, 22}}},
    {{{3, 7}, {33, 11}, {81, 27}}},
    {{{4, 5}, {27, 11}, {70, 23}}},
    {{{4, 11}, {27, 22}, {150, 35}}},
    {{{11, 5}, {50, 11}, {100, 29}}},
    {{{25, 7}, {55, 11}, {120, 25}}},
    {{{7, 21}, {33, 34}, {66, 66}}},
}};

// Must hold before an id is turned into a row. Id 0 minus one, cast to size_t, would become a huge
// index far outside the arrays.
inline constexpr bool isId(int id) {
    return id >= 1 && id <= count;
}

// Titles of achievements 1..18 in the four languages: USA, GERMAN, FRANCE, MEXICO.
inline constexpr std::array<std::array<std::string_view, 4>, count> titles{{
    {"Poke queen :) (Head) Level:", "Poke-Königin :) (Kopf) Level:", "Poke reine :) (Corps) Niveau:",
     "Poke reina :) (Cuerpo) Nivel:"},
    {"Flower power! Level:", "Flower power! Level:", "Le pouvoir des fleurs! Niveau:",
     "Poder de la flor! Nivel:"},
    {"Butterflies kingdom :) Level:", "Schmetterlingskönigreich :) Level:",
     "Royaume des papillons :) Niveau:", "Reino de las mariposas :) Nivel:"},
    {"Food shopper :o Level:", "Lebensmittelkäufer :o Level:", "Acheteur alimentaire :o Niveau:",
     "Comprador de alimentos :o Nivel:"},
    {"Coins are made for shopping :) Level:", "Münzen sind zum Einkaufen gemacht :) Level:",
     "Les pièces sont faites pour faire du shopping :) Niveau:",
     "Las monedas están hechas para comprar :) Nivel:"},
    {"Poke queen :) (Body) Level:", "Poke-Königin :) (Körper) Level:", "Poke reine :) (Corps) Niveau:",
     "Poke reina :) (Cuerpo) Nivel:"},
    {"Show me your love :) Level:", "Zeig mir deine Liebe :) Level:", "Montre-moi ton amour :) Niveau:",
     "Muéstrame tu amor :) Nivel:"},
    {"Designer of the year! Level:", "Designerin des Jahres! Niveau:", "Créateur de l'année! Niveau:",
     "Diseñador del año! Nivel:"},
    {"Colors of Quibbo :) Level:", "Farben von Quibbo :) Niveau:", "Couleurs de Quibbo :) Niveau:",
     "Colores de Quibbo :) Nivel:"},
    {"Fun times-the best times! Level:", "Lustige Zeiten–die besten Zeiten! Niveau:",
     "Des moments amusants-les meilleurs moments! Niveau:",
     "Momentos divertidos-los mejores momentos! Nivel:"},
    {"Sleeping beauty queen :) Level:", "Dornröschenkönigin :) Level:",
     "Reine de la belle au bois dormant :) Niveau:", "Reina de la bella durmiente :) Nivel:"},
    {"Clean house-clean life! Level:", "Sauberes Haus-sauberes Leben! Niveau:",
     "Maison propre-vie propre! Niveau:", "Casa limpia-vida limpia! Nivel:"},
    {"Fortune teller! Level:", "Wahrsager! Niveau:", "Diseuse de bonne aventure! Niveau:", "Adivino! Nivel:"},
    {"Vocalizer! Level:", "Vocalizer! Niveau:", "Vocaliseur! Niveau:", "Vocalizador! Nivel:"},
    {"Smooth dresser :) Level:", "Glatte Kommode :) Niveau:", "Commode lisse :) Niveau:",
     "Tocador liso :) Nivel:"},
    {"Washing machine :) Level:", "Waschmaschine :) Niveau:", "Lave-linge :) Niveau:", "Lavadora :) Nivel:"},
    {"Toothbrush professional :) Level:", "Zahnbürstenprofi :) Niveau:",
     "Brosse à dents professionnelle :) Niveau :", "Cepillo de dientes profesional :) Nivel:"},
    {"Snacks make our day :) Level:", "Snacks machen unseren Tag :) Level:",
     "Les collations font notre journée :) Niveau:", "Los bocadillos nos alegran el día :) Nivel:"},
}};

// The three short texts below use the same column order as titles, so one languageColumn() result
// fits them all.
inline constexpr std::array<std::string_view, 4> giftTexts{
    "Your gift:", "Ihr Geschenk:", "Ton cadeau:", "Tu regalo:"};
inline constexpr std::array<std::string_view, 4> newAchievementTexts{
    "New Achievement!", "Neue Errungenschaft!", "Nouveau succès!", "Nuevo logro!"};
inline constexpr std::array<std::string_view, 4> unlockedTexts{
    "Achievements unlocked :)", "Erfolge freigeschaltet :)", "Succès débloqués :)",
    "Logros desbloqueados :)"};

// Column of a language code; every other code reads English.
inline size_t languageColumn(std::string_view language) {
    // The position in languages::all is used directly as the column. That list must therefore keep
    // the order USA, GERMAN, FRANCE, MEXICO and stay within four entries, or texts would come from
    // the wrong column or from beyond the arrays.
    for (size_t i = 0; i < languages::all.size(); ++i)
        if (languages::all[i] == language) return i;
    return 0;
}

} // namespace paw::achievements
