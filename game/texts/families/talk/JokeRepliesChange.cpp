/*
 * Gives a pet's answers to jokes and teasing questions from one constant table, in English,
 * German, French or Spanish. Questions with a single answer per breed select the row by breed;
 * insults and swear words have several numbered answers per breed, from which one is drawn at
 * random. The meme reply depends on the language alone. Keys in the table equal the names of the
 * getters, and a breed without rows gets a smiley. Two answers belong to words that
 * GreetingRepliesChange supplies for the search, the song title and the meme word, so those tables
 * have to change together.
 */
#include "game/texts/families/talk/JokeRepliesChange.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Compared with the breedchoice argument. The constant comes from the shared breed ids, so the
// table holds no second spelling of the id that could drift from it.
constexpr std::string_view collie = breeds::borderCollie;
// Each group below that has a collie row also has Shiba rows with the same line numbers. Keep the
// two sets equal, because one pair of bounds serves both breeds.
constexpr std::string_view shiba = breeds::shibaInu;

// Fallback of all getters here that take a breed. It reads the same in each language, so it needs
// no row in the table.
constexpr std::string_view otherBreed = ":)";

constexpr TextRow rows[] = {
    {"meaningoflifedog",
     {.breed = collie},
     {"The meaning of life is to love and be loved.",
      "Der Sinn des Lebens ist, zu lieben und geliebt zu werden.",
      "Le sens de la vie, c’est d’aimer et d’être aimé.", "El sentido de la vida es amar y ser amado."}},
    {"meaningoflifedog",
     {.breed = shiba},
     {"The meaning of life is for Shiba to be happy! Happy is relative, I am happy if you are happy!",
      "Der Sinn des Lebens ist, dass Shiba glücklich ist! Glück ist relativ: Ich bin glücklich, wenn du "
      "glücklich bist!",
      "Le sens de la vie, c’est que Shiba soit heureux\u00A0! Le bonheur, c’est relatif\u00A0: je suis "
      "heureux "
      "si tu es heureux\u00A0!",
      "¡El sentido de la vida es que Shiba sea feliz! La felicidad es relativa: ¡yo soy feliz si tú eres "
      "feliz!"}},

    {"flatearth",
     {.breed = collie},
     {"I am a dog. I don't think I am qualified to talk about science.",
      "Ich bin ein Hund. Ich glaube nicht, dass ich mich mit Wissenschaft genug auskenne.",
      "Je suis un chien. Je ne crois pas être qualifié pour parler de science.",
      "Soy un perro. No creo que esté capacitado para hablar de ciencia."}},
    {"flatearth",
     {.breed = shiba},
     {"I am a dog. I am 100% qualified to talk about science. But, I don't feel like it today.",
      "Ich bin ein Hund. Ich bin zu 100% qualifiziert, über Wissenschaft zu reden. Aber heute hab ich keine "
      "Lust dazu.",
      "Je suis un chien. Je suis qualifié à 100\u00A0% pour parler de science. Mais aujourd’hui, je n’en ai "
      "pas "
      "envie.",
      "Soy un perro. Estoy 100% capacitado para hablar de ciencia. Pero hoy no tengo ganas."}},

    {"getrichhow",
     {.breed = collie},
     {"You can get rich by buying me a toy or a bone, then my incredible love for you will make you rich!",
      "Du wirst reich, wenn du mir ein Spielzeug oder einen Knochen kaufst, denn dann macht dich meine "
      "unglaubliche Liebe zu dir reich!",
      "Tu peux devenir riche en m’achetant un jouet ou un os\u00A0: mon incroyable amour pour toi te rendra "
      "riche\u00A0!",
      "Puedes hacerte rico comprándome un juguete o un hueso, ¡y entonces mi increíble amor por ti te hará "
      "rico!"}},
    {"getrichhow",
     {.breed = shiba},
     {"Rich is what we are! We are rich, not if we have money, we become rich by becoming honorable and "
      "worthy "
      "of being rich!",
      "Reich sind wir schon! Wir sind nicht reich, weil wir Geld haben, wir werden reich, indem wir "
      "ehrenhaft "
      "werden und es wert sind, reich zu sein!",
      "Riches, nous le sommes\u00A0! On n’est pas riche parce qu’on a de l’argent, on devient riche en "
      "devenant "
      "honorable et digne de l’être\u00A0!",
      "¡Ricos es lo que somos! No somos ricos por tener dinero: ¡nos hacemos ricos cuando nos volvemos "
      "honorables y dignos de serlo!"}},

    {"ironmansay",
     {.breed = collie},
     {"Legend I heard goes like this: A great man will colonize Mars, revolutionize transport, manufacture "
      "High-Tech cars and change the world for the better!",
      "Die Legende, die ich gehört habe, geht so: Ein großer Mann wird den Mars besiedeln, den Verkehr "
      "revolutionieren, Hightech-Autos bauen und die Welt zu einem besseren Ort machen!",
      "La légende que j’ai entendue raconte ceci\u00A0: un grand homme colonisera Mars, révolutionnera les "
      "transports, fabriquera des voitures high-tech et rendra le monde meilleur\u00A0!",
      "La leyenda que escuché dice así: ¡Un gran hombre colonizará Marte, revolucionará el transporte, "
      "fabricará autos de alta tecnología y hará del mundo un lugar mejor!"}},
    {"ironmansay",
     {.breed = shiba},
     {"Real legend goes like this: Iron man is a great man! BUT Shiba Inu is the best living creature on the "
      "world with most pride and honor!",
      "Die echte Legende geht so: Der Eisenmann ist ein großer Mann! ABER der Shiba Inu ist das beste "
      "Lebewesen "
      "der Welt, mit dem meisten Stolz und der größten Ehre!",
      "La vraie légende raconte ceci\u00A0: l’Homme de fer est un grand homme\u00A0! MAIS le Shiba Inu est "
      "la "
      "meilleure créature vivante au monde, avec le plus de fierté et d’honneur\u00A0!",
      "La verdadera leyenda dice así: ¡El Hombre de Hierro es un gran hombre! PERO el Shiba Inu es la mejor "
      "criatura viviente del mundo, ¡con el mayor orgullo y honor!"}},

    {"goodboysay",
     {.breed = collie},
     {"I'm a good boy! 4 sho! (ᵔᴥᵔ)", "Ich bin ein guter Junge! Aber sowas von! (ᵔᴥᵔ)",
      "Je suis un bon garçon\u00A0! Carrément\u00A0! (ᵔᴥᵔ)", "¡Soy un buen chico! ¡Segurísimo! (ᵔᴥᵔ)"}},
    {"goodboysay",
     {.breed = shiba},
     {"I don't need to tell you I am a good boy! I know I am a good boy! Barky bark!",
      "Ich muss dir nicht sagen, dass ich ein guter Junge bin! Ich weiß, dass ich ein guter Junge bin! Wuffi "
      "wuff!",
      "Pas besoin de te dire que je suis un bon garçon\u00A0! Je sais que je suis un bon garçon\u00A0! Ouafi "
      "ouaf\u00A0!",
      "¡No necesito decirte que soy un buen chico! ¡Ya sé que soy un buen chico! ¡Guau guauuu!"}},

    // The first breed answers the song title in the song's own language, whatever the code.
    sameInAll(
        "songTitleSay", {.breed = collie},
        "Yeehaw! Boots on my paws and a bone in my saddlebag, I'm the fanciest pup that ever trotted into "
        "town!"),
    {"songTitleSay",
     {.breed = shiba},
     {"I feel like line dancing...WEIRD!", "Mir ist nach Line Dance...KOMISCH!",
      "J’ai envie de danser en ligne...BIZARRE\u00A0!", "Me dan ganas de bailar en línea...¡QUÉ RARO!"}},

    {"cursewords",
     {.breed = collie, .line = 0},
     {"What kind of words are that? I don’t like them :(",
      "Was sind denn das für Wörter? Die mag ich nicht :(",
      "C’est quoi, ces mots\u00A0? Je ne les aime pas :(", "¿Qué palabras son esas? No me gustan :("}},
    {"cursewords",
     {.breed = collie, .line = 1},
     {"What are you saying? No no no no no :(", "Was sagst du da? Nein nein nein nein nein :(",
      "Qu’est-ce que tu dis\u00A0? Non non non non non :(", "¿Qué estás diciendo? No no no no no :("}},
    {"cursewords",
     {.breed = collie, .line = 2},
     {"Those words do not spark joy in my life :(", "Diese Wörter machen mich gar nicht froh :(",
      "Ces mots ne m’apportent aucune joie :(", "Esas palabras no me traen ninguna alegría :("}},
    // A made-up foreign "no" in every language.
    {"cursewords",
     {.breed = collie, .line = 3},
     {"No no no! That is a nischt nischt :(", "Nein nein nein! Das ist ein Njet-Njet :(",
      "Non non non\u00A0! Ça, c’est un niet-niet :(", "¡No no no! Eso es un nein-nein :("}},
    {"cursewords",
     {.breed = shiba, .line = 0},
     {"What are you saying! I like nice words that bring me honor! :(",
      "Was sagst du da! Ich mag schöne Wörter, die mir Ehre bringen! :(",
      "Qu’est-ce que tu racontes\u00A0! J’aime les mots gentils qui me font honneur\u00A0! :(",
      "¡Pero qué dices! ¡Me gustan las palabras bonitas que me dan honor! :("}},
    {"cursewords",
     {.breed = shiba, .line = 1},
     {"I can't understand bad words. No, I really do not want to listen to this :(",
      "Böse Wörter verstehe ich nicht. Nein, das will ich wirklich nicht hören :(",
      "Je ne comprends pas les gros mots. Non, je ne veux vraiment pas écouter ça :(",
      "No entiendo las groserías. No, de verdad que no quiero escuchar esto :("}},
    {"cursewords",
     {.breed = shiba, .line = 2},
     {"No, that kind of language does not bring honor to me :(",
      "Nein, so eine Sprache bringt mir keine Ehre :(", "Non, ce genre de langage ne me fait pas honneur :(",
      "No, ese lenguaje no me trae ningún honor :("}},
    {"cursewords",
     {.breed = shiba, .line = 3},
     {"That kind of language does not spark joy in my life... No no no :(",
      "So eine Sprache macht mich gar nicht froh... Nein nein nein :(",
      "Ce genre de langage ne m’apporte aucune joie... Non non non :(",
      "Ese lenguaje no me trae ninguna alegría... No no no :("}},

    {"notanidiot",
     {.breed = collie, .line = 0},
     {":( I am a smart dog! One plus one is three fiddy and five cents",
      ":( Ich bin ein schlauer Hund! Eins plus eins ist drei Fuffzich und fünf Cent",
      ":( Je suis un chien intelligent\u00A0! Un plus un, ça fait trois balles cinquante et cinq centimes",
      ":( ¡Soy un perro listo! Uno más uno son tres cincuenta y cinco centavos"}},
    {"notanidiot",
     {.breed = collie, .line = 1},
     {":( No, I am not. I hope I am good enough for you...",
      ":( Nein, bin ich nicht. Ich hoffe, ich bin gut "
      "genug für dich...",
      ":( Non, je ne le suis pas. J’espère que je suis assez bien pour toi...",
      ":( No, no lo soy. Espero ser lo bastante bueno para ti..."}},
    {"notanidiot",
     {.breed = collie, .line = 2},
     {":( No no no. I don’t want to disappoint you, but I am just a dog, lovely heart-warming dog...",
      ":( Nein nein nein. Ich will dich nicht enttäuschen, aber ich bin nur ein Hund, ein lieber Hund, der "
      "dir "
      "das Herz wärmt...",
      ":( Non non non. Je ne veux pas te décevoir, mais je ne suis qu’un chien, un adorable chien qui "
      "réchauffe "
      "le cœur...",
      ":( No no no. No quiero decepcionarte, pero solo soy un perro, un perrito adorable que te calienta el "
      "corazón..."}},
    {"notanidiot",
     {.breed = shiba, .line = 0},
     {"I AM A DOGGO 2000! I AM THE BEST DOGGO!", "ICH BIN EIN HUNDI 2000! ICH BIN DER BESTE HUNDI!",
      "JE SUIS UN TOUTOU 2000\u00A0! JE SUIS LE MEILLEUR TOUTOU\u00A0!",
      "¡SOY UN PERRITO 2000! ¡SOY EL MEJOR "
      "PERRITO!"}},
    {"notanidiot",
     {.breed = shiba, .line = 1},
     {"You can't tell me that! I can say the same thing about you. But I won't cause I love you!",
      "Das darfst du mir nicht sagen! Ich könnte dasselbe über dich sagen. Mach ich aber nicht, weil ich "
      "dich "
      "lieb hab!",
      "Tu ne peux pas me dire ça\u00A0! Je pourrais dire la même chose de toi. Mais je ne le ferai pas, "
      "parce "
      "que je t’aime\u00A0!",
      "¡No puedes decirme eso! Yo podría decir lo mismo de ti. ¡Pero no lo haré, porque te quiero!"}},
    {"notanidiot",
     {.breed = shiba, .line = 2},
     {"I have an IQ score of tree fiddy! Tree fiddy is very high and honorous!",
      "Ich habe einen IQ von drei Fuffzich! Drei Fuffzich ist sehr hoch und ehrenhaftig!",
      "J’ai un QI de trois balles cinquante\u00A0! Trois balles cinquante, c’est très haut et très "
      "honorifiquement honorable\u00A0!",
      "¡Tengo un coeficiente intelectual de tres cincuenta! ¡Tres cincuenta es altísimo y honorabilísimo!"}},

    {"memesayWordTo",
     {},
     {"YOU'RE BREATHTAKING! YOU'RE ALL BREATHTAKING!", "DU BIST ATEMBERAUBEND! IHR SEID ALLE ATEMBERAUBEND!",
      "TU ES STUPÉFIANT\u00A0! TOUT LE MONDE EST STUPÉFIANT\u00A0!",
      "¡ERES ASOMBROSO! ¡TODOS SON ASOMBROSOS!"}},
};

} // namespace

// A view of the static table, not a copy. It stays valid until the program ends, and its const
// elements keep callers from changing a text.
std::span<const TextRow> JokeRepliesChange::textRows() {
    return rows;
}

// One answer per breed, with nothing random. The collie id with "MEXICO" gives "El sentido de la
// vida es amar y ser amado.".
std::string_view JokeRepliesChange::meaningoflifedog(std::string_view izberijezikan,
                                                     std::string_view breedchoice) const {
    // The key leaves two rows, and the breed decides between them. Neither row has a line number,
    // so the condition names the breed only; adding a second answer for a breed would mean
    // numbering the rows and switching to randomLineIn, as in cursewords.
    return lineIn(izberijezikan, linesOf(rows, "meaningoflifedog"), {.breed = breedchoice}, otherBreed);
}

// Both pets dodge the question, the collie out of modesty and the Shiba out of laziness, so a
// translation has to keep the two reasons apart.
std::string_view JokeRepliesChange::flatearth(std::string_view izberijezikan,
                                              std::string_view breedchoice) const {
    // Without the fallback, a breed outside the two would have no row to answer from; with it, the
    // pet smiles and the caller still gets a text to show.
    return lineIn(izberijezikan, linesOf(rows, "flatearth"), {.breed = breedchoice}, otherBreed);
}

// The breeds contradict each other on purpose: the collie asks for a toy or a bone, the Shiba
// talks of honor. Mixing up the two .breed values would give each pet the other's character.
std::string_view JokeRepliesChange::getrichhow(std::string_view izberijezikan,
                                               std::string_view breedchoice) const {
    return lineIn(izberijezikan, linesOf(rows, "getrichhow"), {.breed = breedchoice}, otherBreed);
}

// The Shiba's answer names its own breed, "Shiba Inu", inside the text. That name is part of the
// sentence and is not filled in from breedchoice, so the row suits no other breed.
std::string_view JokeRepliesChange::ironmansay(std::string_view izberijezikan,
                                               std::string_view breedchoice) const {
    return lineIn(izberijezikan, linesOf(rows, "ironmansay"), {.breed = breedchoice}, otherBreed);
}

// The collie's text ends in a face made of non-ASCII characters, as do its translations. Code that
// shows or measures the text must treat it as encoded text, where the number of bytes is larger
// than the number of characters.
std::string_view JokeRepliesChange::goodboysay(std::string_view izberijezikan,
                                               std::string_view breedchoice) const {
    return lineIn(izberijezikan, linesOf(rows, "goodboysay"), {.breed = breedchoice}, otherBreed);
}

// The answer to the title that GreetingRepliesChange::songTitleWord holds. With "GERMAN" the
// collie still says the English "Yeehaw!" line, since its row has one text for all languages,
// while the Shiba says "Mir ist nach Line Dance...KOMISCH!".
std::string_view JokeRepliesChange::songTitleSay(std::string_view izberijezikan,
                                                 std::string_view breedchoice) const {
    // The code is passed for both breeds, although it makes a difference only for the Shiba. The
    // exception lives in the collie's row, so this call needs no special case.
    return lineIn(izberijezikan, linesOf(rows, "songTitleSay"), {.breed = breedchoice}, otherBreed);
}

std::string_view JokeRepliesChange::cursewords(std::string_view izberijezikan,
                                               std::string_view breedchoice) const {
    return randomLineIn(izberijezikan, linesOf(rows, "cursewords"), breedchoice, 0, 4, otherBreed);
}

// Three answers per breed to being called stupid. The sums and scores are wrong as part of the
// joke: "One plus one is three fiddy and five cents" is not to be corrected in a translation.
std::string_view JokeRepliesChange::notanidiot(std::string_view izberijezikan,
                                               std::string_view breedchoice) const {
    return randomLineIn(izberijezikan, linesOf(rows, "notanidiot"), breedchoice, 0, 3, otherBreed);
}

// The pet's answer after hearing the word from GreetingRepliesChange::memesayReaction. It has no
// breed parameter, so both pets shout the same sentence.
std::string_view JokeRepliesChange::memesayWordTo(std::string_view izberijezikan) const {
    // The key has a single row without conditions, so the direct row lookup is enough, and there
    // is no fallback for other breeds to pass.
    return textIn(izberijezikan, rowOf(rows, "memesayWordTo"));
}

} // namespace paw
