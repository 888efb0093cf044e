/*
 * Picks what the pet says in the food and water games by language and breed, from a constexpr
 * table of rows in four languages. Most methods draw a line number at random and look it up among
 * the rows of their key and breed, so the upper bound of each draw has to agree with the number of
 * rows that breed has. The water instruction has one fixed line per breed and needs no draw. The
 * object holds no state, so the methods can be called in any order, and telling the start, the
 * early stop and the full bowl apart is left to the caller.
 */
#include "game/texts/families/pet/FeedingLinesChange.hpp"

#include "engine/math/Random.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageCodes.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/families/pet/PetLineRules.hpp"

#include <algorithm>

namespace paw {

namespace {

// The breed with the larger set: four variants under the keys where the two breeds differ in
// number.
constexpr std::string_view bc = breeds::borderCollie;
// Used in the table and also in foodgamesay, where this breed has a draw of its own in English.
constexpr std::string_view shiba = breeds::shibaInu;
using petlines::fallback;
using petlines::variantsFor;

// The number of rows per breed matters as much as the texts. foodgameinstruct has three for each
// breed, watergameinstruct one each without a number, and the other four keys have four for bc and
// two for shiba. Numbers start at 0 for each breed and run without gaps, because a drawn number
// with no row behind it would show ":)" in place of a sentence. Whoever adds or removes a variant
// must also change the bound in the method of the same name.
constexpr TextRow rows[] = {
    {"foodgameinstruct",
     {.breed = bc, .line = 0},
     {"Please, shake the box :)", "Bitte schüttel die Box :)", "S’il te plaît, secoue la boîte :)",
      "Por favor, agita la caja :)"}},
    {"foodgameinstruct",
     {.breed = bc, .line = 1},
     {"Shake the box, please!", "Schüttel die Box, bitte!", "Secoue la boîte, s’il te plaît\u00A0!",
      "¡Agita la caja, por favor!"}},
    {"foodgameinstruct",
     {.breed = bc, .line = 2},
     {"Come on, I am really hungry! Shake it!", "Komm schon, ich hab richtig Hunger! Schüttel sie!",
      "Allez, j’ai vraiment faim\u00A0! Secoue-la\u00A0!", "¡Vamos, tengo mucha hambre! ¡Agítala!"}},
    {"foodgameinstruct",
     {.breed = shiba, .line = 0},
     {"This box was made for shaking and that's just what we'll do!",
      "Diese Box ist zum Schütteln da, und genau das machen wir jetzt!",
      "Cette boîte est faite pour être secouée, et c’est exactement ce qu’on va faire\u00A0!",
      "¡Esta caja está hecha para agitarla, y eso es justo lo que vamos a hacer!"}},
    {"foodgameinstruct",
     {.breed = shiba, .line = 1},
     {"Shake it! Shake the box! Shake it now!", "Schüttel! Schüttel die Box! Schüttel sie jetzt!",
      "Secoue\u00A0! Secoue la boîte\u00A0! Secoue-la maintenant\u00A0!",
      "¡Agítala! ¡Agita la caja! ¡Agítala ya!"}},
    {"foodgameinstruct",
     {.breed = shiba, .line = 2},
     {"My tummy needs some yummy! Shake away!",
      "Hunger hat mein Bauch, und Hunger hab ich auch! Schüttel los!",
      "Mon bidon réclame du bon\u00A0! Secoue, secoue\u00A0!",
      "¡Mi barriguita quiere comidita! ¡Agita, agita!"}},

    {"foodgamesaymore",
     {.breed = bc, .line = 0},
     {"Food is good if the bowl is full.", "Futter ist nur gut, wenn der Napf voll ist.",
      "La nourriture, c’est bien quand la gamelle est pleine.",
      "La comida está buena si el plato está lleno."}},
    {"foodgamesaymore",
     {.breed = bc, .line = 1},
     {"Please, shake the box some more.", "Bitte schüttel die Box noch ein bisschen.",
      "S’il te plaît, secoue encore un peu la boîte.", "Por favor, agita la caja un poco más."}},
    {"foodgamesaymore",
     {.breed = bc, .line = 2},
     {"I like to have my food bowl full.", "Ich mag es, wenn mein Futternapf voll ist.",
      "J’aime quand ma gamelle est bien pleine.", "Me gusta tener mi plato lleno de comida."}},
    {"foodgamesaymore",
     {.breed = bc, .line = 3},
     {"Hey! My bowl holds more food!", "Hey! In meinen Napf passt noch mehr Futter!",
      "Hé\u00A0! Il y a encore de la place dans ma gamelle\u00A0!", "¡Oye! ¡En mi plato cabe más comida!"}},
    {"foodgamesaymore",
     {.breed = shiba, .line = 0},
     {"That is not nearly enough food!", "Das ist noch lange nicht genug Futter!",
      "Ce n’est pas du tout assez de nourriture\u00A0!", "¡Eso no es ni de lejos suficiente comida!"}},
    {"foodgamesaymore",
     {.breed = shiba, .line = 1},
     {"Is this a joke? I need more yummy food!", "Soll das ein Witz sein? Ich brauche mehr leckeres Futter!",
      "C’est une blague\u00A0? Il me faut plus de bonne nourriture\u00A0!",
      "¿Es una broma? ¡Necesito más comida rica!"}},

    {"foodgamesay",
     {.breed = bc, .line = 0},
     {"Tastes so good.", "Schmeckt so gut.", "C’est tellement bon.", "Qué rico está."}},
    {"foodgamesay",
     {.breed = bc, .line = 1},
     {"I like this food a lot! Thank you : )", "Das Futter mag ich sehr! Danke : )",
      "J’adore cette nourriture\u00A0! Merci : )", "¡Me gusta mucho esta comida! Gracias : )"}},
    {"foodgamesay",
     {.breed = bc, .line = 2},
     {"Sure would be nice to chew on a bone after a meal like that!",
      "Nach so einem Essen wäre ein Knochen zum Kauen echt schön!",
      "Après un repas pareil, un os à mâchouiller, ce serait super\u00A0!",
      "¡Después de una comida así, estaría genial mordisquear un hueso!"}},
    {"foodgamesay",
     {.breed = bc, .line = 3},
     {"This food is not good...It's the best food ever!",
      "Dieses Futter ist nicht gut...Es ist das beste Futter überhaupt!",
      "Cette nourriture n’est pas bonne...C’est la meilleure du monde\u00A0!",
      "Esta comida no está buena...¡Es la mejor comida del mundo!"}},
    {"foodgamesay",
     {.breed = shiba, .line = 0},
     {"Mmmm, my tummy approves!", "Mmmm, mein Bauch ist einverstanden!", "Mmmm, mon bidon approuve\u00A0!",
      "¡Mmmm, mi barriguita lo aprueba!"}},
    {"foodgamesay",
     {.breed = shiba, .line = 1},
     {"Oh yah! Yah yah nice food!", "Oh ja! Ja ja, feines Futter!",
      "Oh ouais\u00A0! Ouais ouais, c’est du bon\u00A0!", "¡Oh, sí! ¡Sí, sí, qué comida tan rica!"}},

    {"watergameinstruct",
     {.breed = bc},
     {"Turn over the jug to fill my water bowl.", "Kipp die Kanne, um meinen Wassernapf zu füllen.",
      "Renverse la carafe pour remplir ma gamelle d’eau.", "Inclina la jarra para llenar mi plato de agua."}},
    {"watergameinstruct",
     {.breed = shiba},
     {"It's not rocket science. The jug holds liquid just pour it into my bowl.",
      "Das ist keine Raketenwissenschaft. In der Kanne ist Wasser, gieß es einfach in meinen Napf.",
      "Ce n’est pas sorcier. Il y a de l’eau dans la carafe, verse-la dans ma gamelle.",
      "No hace falta ser un genio. La jarra tiene agua: solo viértela en mi plato."}},

    {"watergamemoresay",
     {.breed = bc, .line = 0},
     {"More water, please.", "Mehr Wasser, bitte.", "Plus d’eau, s’il te plaît.", "Más agua, por favor."}},
    {"watergamemoresay",
     {.breed = bc, .line = 1},
     {"I like my water bowl full.", "Ich mag meinen Wassernapf gern voll.",
      "J’aime quand ma gamelle d’eau est pleine.", "Me gusta tener mi plato de agua lleno."}},
    {"watergamemoresay",
     {.breed = bc, .line = 2},
     {"My water bowl has to be full.", "Mein Wassernapf muss voll sein.",
      "Ma gamelle d’eau doit être pleine.", "Mi plato de agua tiene que estar lleno."}},
    {"watergamemoresay",
     {.breed = bc, .line = 3},
     {"Please, fill it all up.", "Bitte füll ihn ganz auf.", "S’il te plaît, remplis-la jusqu’en haut.",
      "Por favor, llénalo hasta arriba."}},
    {"watergamemoresay",
     {.breed = shiba, .line = 0},
     {"Empty water bowl = not OK, not OK!", "Leerer Wassernapf = nicht OK, nicht OK!",
      "Gamelle d’eau vide = pas OK, pas OK\u00A0!", "¡Plato de agua vacío = nada OK, nada OK!"}},
    {"watergamemoresay",
     {.breed = shiba, .line = 1},
     {"No this will not do, the bowl has to be full.", "Nein, so geht das nicht, der Napf muss voll sein.",
      "Non, ça ne va pas du tout, la gamelle doit être pleine.",
      "No, así no se puede, el plato tiene que estar lleno."}},

    {"watergameendsay",
     {.breed = bc, .line = 0},
     {"One oxygen and two hydrogen atoms in liquid state! My favorite!",
      "Ein Sauerstoff- und zwei Wasserstoffatome in flüssiger Form! Mein Lieblingsgetränk!",
      "Un atome d’oxygène et deux d’hydrogène à l’état liquide\u00A0! Mon préféré\u00A0!",
      "¡Un átomo de oxígeno y dos de hidrógeno en estado líquido! ¡Mi favorito!"}},
    {"watergameendsay",
     {.breed = bc, .line = 1},
     {"Thirsty I was! Thank you :)", "Durstig ich war! Danke :)", "Assoiffé j’étais\u00A0! Merci :)",
      "¡Sediento estaba yo! Gracias :)"}},
    {"watergameendsay",
     {.breed = bc, .line = 2},
     {"Water is the best liquid ever!", "Wasser ist die beste Flüssigkeit überhaupt!",
      "L’eau, c’est le meilleur liquide du monde\u00A0!", "¡El agua es el mejor líquido del mundo!"}},
    {"watergameendsay",
     {.breed = bc, .line = 3},
     {"Water is my favorite drink!", "Wasser ist mein Lieblingsgetränk!",
      "L’eau, c’est ma boisson préférée\u00A0!", "¡El agua es mi bebida favorita!"}},
    {"watergameendsay",
     {.breed = shiba, .line = 0},
     {"Laa laa laa, drinking water from my bowl la la la.",
      "Laa laa laa, ich trink Wasser aus meinem Napf, la la la.",
      "Laa laa laa, je bois l’eau de ma gamelle, la la la.",
      "Laa laa laa, bebo agua de mi plato, la la la."}},
    {"watergameendsay",
     {.breed = shiba, .line = 1},
     {"Ooo good hydration I must say!", "Ooo, sehr gute Flüssigkeitszufuhr, muss ich schon sagen!",
      "Ooo, belle hydratation, je dois dire\u00A0!", "¡Ooo, qué buena hidratación, debo decir!"}},
};

} // namespace

// The returned span refers to the static table itself, so it stays valid for the whole run and
// must not be freed by the caller.
std::span<const TextRow> FeedingLinesChange::textRows() {
    // Covers all six keys and both breeds, unfiltered and in table order; the length follows the
    // array.
    return rows;
}

std::string_view FeedingLinesChange::foodgameinstruct(std::string_view Language,
                                                      std::string_view breed) const {
    return randomLineIn(Language, linesOf(rows, "foodgameinstruct"), breed, 0, 3, fallback);
}

// The breed is used twice: it sets how many variants the draw may reach, and it selects the rows
// that the drawn number is looked up in.
std::string_view FeedingLinesChange::foodgamesaymore(std::string_view Language,
                                                     std::string_view breed) const {
    // variantsFor yields 4 for the first breed and 2 for the second, so the draws run over 0 to 3
    // and 0 to 1. With a plain 4 for both, the second breed could draw 2 or 3, which it has no
    // rows for, and would answer ":)".
    return randomLineIn(Language, linesOf(rows, "foodgamesaymore"), breed, 0, variantsFor(breed, 4, 2),
                        fallback);
}

std::string_view FeedingLinesChange::foodgamesay(std::string_view Language, std::string_view breed) const {
    // Found once at compile time and used by both branches. The cap in the special branch is what
    // keeps a draw of 2 on an existing row, and that lookup can do without a fallback because the
    // breed is already known and has both lines.
    constexpr auto lines = linesOf(rows, "foodgamesay");
    // The English second breed draws from three and says its happy line for both 1 and 2.
    if (Language == languages::usa && breed == shiba)
        return lineIn(Language, lines, {.breed = breed, .line = std::min(engine::Random::range(0, 3), 1)});
    // Reached by the first breed in every language and by the second in all but English. A breed
    // without rows also comes through here and gets the fallback.
    return randomLineIn(Language, lines, breed, 0, variantsFor(breed, 4, 2), fallback);
}

// Always gives the same line for the same language and breed, as there is a single row for each
// breed and no random number is involved.
std::string_view FeedingLinesChange::watergameinstruct(std::string_view Language,
                                                       std::string_view breed) const {
    // The request sets only the breed and leaves the line number at its default, exactly as the
    // two rows do. Numbering these rows would break the match unless the request named a number
    // too.
    return lineIn(Language, linesOf(rows, "watergameinstruct"), {.breed = breed}, fallback);
}

// Asks for more water in the same way as foodgamesaymore asks for food, with the second breed
// again limited to its two lines.
std::string_view FeedingLinesChange::watergamemoresay(std::string_view Language,
                                                      std::string_view breed) const {
    // A draw of 3 is possible only for the first breed and gives "Please, fill it all up."; the
    // second breed stops at 1, "No this will not do, the bowl has to be full."
    return randomLineIn(Language, linesOf(rows, "watergamemoresay"), breed, 0, variantsFor(breed, 4, 2),
                        fallback);
}

// Unlike foodgamesay, its counterpart for food, this has no special case for English: both breeds
// draw straight from their own rows in all languages.
std::string_view FeedingLinesChange::watergameendsay(std::string_view Language,
                                                     std::string_view breed) const {
    // The 4 and 2 repeat the row counts under this key. They are separate from the same numbers in
    // the other methods, so a new variant here changes only this call.
    return randomLineIn(Language, linesOf(rows, "watergameendsay"), breed, 0, variantsFor(breed, 4, 2),
                        fallback);
}

} // namespace paw
