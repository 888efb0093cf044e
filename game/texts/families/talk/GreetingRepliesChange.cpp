/*
 * Looks up the words and sentences of a talking pet in one constant table. A row holds a key,
 * optional conditions on breed and line number, and its English, German, French and Spanish text.
 * A getter passes its own name as the key, and the language code picks the column. Search words
 * and replies shared by both pets come from the plain row lookup; replies that differ by breed
 * first collect the rows of their key, then pick by breed alone or by breed and a random line
 * number. The class holds no data, so its getters depend on no order of calls.
 */
#include "game/texts/families/talk/GreetingRepliesChange.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// A breedchoice has to equal this id to reach the collie rows; a different spelling of the breed
// ends at the fallback text of the getter.
constexpr std::string_view collie = breeds::borderCollie;
// The second breed with replies of its own. A third one would need an alias here and, in each
// group split by breed, a row for every line number that the group's getter can draw.
constexpr std::string_view shiba = breeds::shibaInu;

// Another breed id hears these in English, whatever the code.
constexpr std::string_view loveYouToo = "I love you toooo!";
constexpr std::string_view absolutelyLoveYou = "Absolutely, I love you!";
// Has no words to translate, so it fits every language. hellohi, whatislove and goodnight fall
// back to it, while loveyoutoo and dogloveu use the sentences above.
constexpr std::string_view otherBreed = ":)";

// The searched words are lower case: the sentence is lower-cased before the search. The English
// second and third time words are never spoken, so English matches on the first word alone.
constexpr TextRow rows[] = {
    {"timetrasnlation", {}, {"time", "spät", "combien de temps", "que"}},
    {"timetrasnlation2", {}, {"time2", "wie", "heure", "tiempo"}},
    {"timetrasnlation3", {}, {"time3", "zeit", "est", "hora"}},
    sameInAll("songTitleWord", {}, "saddle up doggo"),
    {"memesayReaction", {}, {"breathtaking", "atemberaubend", "stupéfiant", "asombroso"}},
    {"spell", {}, {"spell", "buchstabieren", "épeler", "deletrear"}},
    {"repeatafterme", {}, {"repeat", "wiederholen", "répéter", "repetir"}},

    {"loveyoutoo",
     {.breed = collie},
     {loveYouToo, "Ich hab dich auch soooo lieb!", "Moi aussi, je t’aiiiime\u00A0!",
      "¡Yo también te quierooo!"}},
    {"loveyoutoo",
     {.breed = shiba},
     {"Love, what is love? Love is snacks!", "Liebe? Was ist schon Liebe? Liebe ist Leckerli!",
      "L’amour, qu’est-ce que l’amour\u00A0? L’amour, c’est les friandises\u00A0!",
      "Amor, ¿qué es el amor? ¡El amor son las golosinas!"}},

    {"dogloveu",
     {.breed = collie, .line = 0},
     {"I have loved you from the first day we met!",
      "Ich hab dich lieb seit dem allerersten Tag, an dem wir uns getroffen haben!",
      "Je t’aime depuis le premier jour où on s’est rencontrés\u00A0!",
      "¡Te quiero desde el primer día que nos conocimos!"}},
    {"dogloveu",
     {.breed = collie, .line = 1},
     {absolutelyLoveYou, "Na klar hab ich dich lieb!", "Bien sûr que je t’aime\u00A0!",
      "¡Claro que te quiero!"}},
    {"dogloveu",
     {.breed = collie, .line = 2},
     {"I love you more than anyone on this world!",
      "Ich hab dich lieber als alle anderen auf der ganzen Welt!",
      "Je t’aime plus que n’importe qui au monde\u00A0!", "¡Te quiero más que a nadie en el mundo!"}},
    {"dogloveu",
     {.breed = collie, .line = 3},
     {"My love for you is bigger than the universe!",
      "Meine Liebe zu dir ist größer als das ganze Universum!",
      "Mon amour pour toi est plus grand que l’univers\u00A0!",
      "¡Mi amor por ti es más grande que el universo!"}},
    {"dogloveu",
     {.breed = shiba, .line = 0},
     {"Love is a thing. You can ask the VOID about that, but sometimes the VOID makes mistakes!",
      "Liebe ist so eine Sache. Da kannst du die LEERE fragen, aber manchmal irrt sich die LEERE!",
      "L’amour, c’est un truc. Tu peux demander au NÉANT, mais parfois le NÉANT se trompe\u00A0!",
      "El amor es una cosa. Puedes preguntarle al VACÍO, ¡pero a veces el VACÍO se equivoca!"}},
    {"dogloveu",
     {.breed = shiba, .line = 1},
     {"Asking me if I love you? Well, I am Bramzo I do love you!",
      "Du fragst, ob ich dich lieb hab? Also, ich bin Bramzo, und ich hab dich lieb!",
      "Tu me demandes si je t’aime\u00A0? Eh bien, je suis Bramzo, et oui, je t’aime\u00A0!",
      "¿Me preguntas si te quiero? Pues yo soy Bramzo, ¡y sí que te quiero!"}},
    {"dogloveu",
     {.breed = shiba, .line = 2},
     {"Well, I do, I do love you. I really love you!",
      "Na ja, schon, ich hab dich schon lieb. Ich hab dich wirklich lieb!",
      "Eh bien oui, oui, je t’aime. Je t’aime vraiment\u00A0!",
      "Pues sí, sí que te quiero. ¡Te quiero de verdad!"}},
    {"dogloveu",
     {.breed = shiba, .line = 3},
     {"Some people say that my kind is a mix between a dog and a cat. I can tell you I am a dog and I love "
      "you!",
      "Manche sagen, meine Sorte ist eine Mischung aus Hund und Katze. Ich sag dir: Ich bin ein Hund, und "
      "ich "
      "hab dich lieb!",
      "Certains disent que ma race est un mélange de chien et de chat. Moi, je te le dis\u00A0: je suis un "
      "chien, "
      "et je t’aime\u00A0!",
      "Hay quien dice que mi raza es una mezcla de perro y gato. Yo te digo que soy un perro, ¡y que te "
      "quiero!"}},

    {"nikasay",
     {},
     {"Nika, I love you forever!", "Nika, ich hab dich für immer lieb!", "Nika, je t’aimerai toujours\u00A0!",
      "¡Nika, te querré por siempre!"}},

    {"hellohi",
     {.breed = collie, .line = 0},
     {"Hi, my bestest friend! You are my owner and I am your sunshine!",
      "Hallo, mein allerallerbester Freund! Du bist mein Mensch und ich bin dein Sonnenschein!",
      "Salut, mon meilleur copain du monde entier\u00A0! Tu es mon humain et je suis ton rayon de "
      "soleil\u00A0!",
      "¡Hola, mi mejor amigo del mundo mundial! ¡Tú eres mi humano y yo soy tu rayito de sol!"}},
    {"hellohi",
     {.breed = collie, .line = 1},
     {"Hello, world! My binary is on fleek!", "Hallo, Welt! Mein Binärcode ist heute voll on fleek!",
      "Bonjour, le monde\u00A0! Mon code binaire est au top du top\u00A0!",
      "¡Hola, mundo! ¡Mi código binario está de lujo!"}},
    {"hellohi",
     {.breed = collie, .line = 2},
     {"A,B,C,D,E,F,G. Oh, hi! I have been working on my alphabet, so that I can tell you I-love-you "
      "flawlessly!",
      "A,B,C,D,E,F,G. Oh, hallo! Ich übe gerade das Alphabet, damit ich dir ganz ohne Fehler "
      "Ich-hab-dich-lieb sagen kann!",
      "A,B,C,D,E,F,G. Oh, salut\u00A0! Je révise mon alphabet pour pouvoir te dire je-t’aime sans une seule "
      "faute\u00A0!",
      "A,B,C,D,E,F,G. ¡Oh, hola! ¡He estado practicando el abecedario para poder decirte te-quiero sin ni un "
      "solo error!"}},
    {"hellohi",
     {.breed = shiba, .line = 0},
     {"Hi, I know you missed me. Because I am the best dog in the world. By far the best and the cutest too!",
      "Hallo, ich weiß, dass du mich vermisst hast. Weil ich der beste Hund der Welt bin. Mit Abstand der "
      "beste "
      "und auch der süßeste!",
      "Salut, je sais que je t’ai manqué. Parce que je suis le meilleur chien du monde. De loin le meilleur, "
      "et "
      "le plus mignon aussi\u00A0!",
      "Hola, sé que me extrañaste. Porque soy el mejor perro del mundo. ¡De lejos el mejor y también el más "
      "lindo!"}},
    {"hellohi",
     {.breed = shiba, .line = 1},
     {"Hello from this side too!", "Hallo auch von dieser Seite!", "Bonjour de ce côté-ci aussi\u00A0!",
      "¡Hola también desde este lado!"}},
    // A Japanese greeting, written in German as it is in English.
    {"hellohi",
     {.breed = shiba, .line = 2},
     {"Konichiwa!", "Konichiwa!", "Konichiwa\u00A0!", "¡Konichiwa!"},
     Untranslated::german},

    {"whatislove",
     {.breed = collie, .line = 0},
     {"To be or not to be! Love is you and me. Love is also something that I can sink my teeth into. Like, "
      "snack for example.",
      "Sein oder nicht sein! Liebe, das sind du und ich. Liebe ist auch etwas, in das ich meine Zähne "
      "schlagen "
      "kann. Ein Leckerli zum Beispiel.",
      "Être ou ne pas être\u00A0! L’amour, c’est toi et moi. L’amour, c’est aussi un truc dans lequel je "
      "peux "
      "planter mes crocs. Comme une friandise, par exemple.",
      "¡Ser o no ser! El amor somos tú y yo. El amor también es algo a lo que le puedo hincar el diente. "
      "Como "
      "una golosina, por ejemplo."}},
    {"whatislove",
     {.breed = collie, .line = 1},
     {"Love is caring and sharing. And by sharing I mean SNACKS!",
      "Liebe heißt kümmern und teilen. Und mit teilen meine ich LECKERLI!",
      "L’amour, c’est prendre soin et partager. Et par partager, je veux dire les FRIANDISES\u00A0!",
      "El amor es cuidar y compartir. ¡Y con compartir me refiero a las GOLOSINAS!"}},
    {"whatislove",
     {.breed = shiba, .line = 0},
     {"Love for me is to be respected! DO YOU RESPECT ME? YOU DO? THEN I LOVE YOU! SIMPLE YOU SEE!",
      "Liebe heißt für mich, respektiert zu werden! RESPEKTIERST DU MICH? JA? DANN HAB ICH DICH LIEB! GANZ "
      "EINFACH!",
      "Pour moi, l’amour, c’est être respecté\u00A0! TU ME RESPECTES\u00A0? OUI\u00A0? ALORS JE "
      "T’AIME\u00A0! "
      "C’EST SIMPLE, TU VOIS\u00A0!",
      "¡Para mí, el amor es ser respetado! ¿ME RESPETAS? ¿SÍ? ¡ENTONCES TE QUIERO! ¡ASÍ DE SIMPLE!"}},
    {"whatislove",
     {.breed = shiba, .line = 1},
     {"What is love? Well, love can be something beautiful, like a tasty, fresh and expensive SNACK!",
      "Was ist Liebe? Nun, Liebe kann etwas Wunderschönes sein, wie ein leckeres, frisches und teures "
      "LECKERLI!",
      "Qu’est-ce que l’amour\u00A0? Eh bien, l’amour peut être une chose magnifique, comme une FRIANDISE "
      "savoureuse, fraîche et hors de prix\u00A0!",
      "¿Qué es el amor? Pues el amor puede ser algo precioso, ¡como una GOLOSINA rica, fresca y carísima!"}},

    {"goodnight",
     {.breed = collie, .line = 0},
     {"Good night! Sleep tight :)", "Gute Nacht! Schlaf schön :)", "Bonne nuit\u00A0! Fais de beaux rêves :)",
      "¡Buenas noches! Que descanses :)"}},
    {"goodnight",
     {.breed = collie, .line = 1},
     {"Good night! It's time to party! Can't wait to start chewing on my owner's couch! Wait, am I speaking "
      "loudly? Uh, just kidding!",
      "Gute Nacht! Zeit für eine Party! Ich kann es kaum erwarten, am Sofa meines Menschen zu knabbern! "
      "Moment, "
      "hab ich das gerade laut gesagt? Äh, war nur Spaß!",
      "Bonne nuit\u00A0! C’est l’heure de faire la fête\u00A0! J’ai hâte de mâchouiller le canapé de mon "
      "humain\u00A0! Attends, j’ai dit ça à voix haute\u00A0? Euh, je rigole\u00A0!",
      "¡Buenas noches! ¡Hora de fiesta! ¡Me muero de ganas de mordisquear el sofá de mi humano! Un momento, "
      "¿lo "
      "dije en voz alta? ¡Eh, es broma!"}},
    {"goodnight",
     {.breed = shiba, .line = 0},
     {"Good night to you too! I feel sleepy!", "Dir auch eine gute Nacht! Ich bin schon ganz müde!",
      "Bonne nuit à toi aussi\u00A0! J’ai sommeil\u00A0!", "¡Buenas noches a ti también! ¡Tengo sueño!"}},
    {"goodnight",
     {.breed = shiba, .line = 1},
     {"Good night! See you tomorrow!", "Gute Nacht! Bis morgen!", "Bonne nuit\u00A0! À demain\u00A0!",
      "¡Buenas noches! ¡Hasta mañana!"}},

    {"gvoiceunderstand",
     {.line = 0},
     {"All that noise. I can't figure out what you are saying.",
      "So ein Lärm. Ich verstehe gar nicht, was du sagst.",
      "Tout ce bruit... Je n’arrive pas à comprendre ce que tu dis.",
      "Cuánto ruido. No logro entender lo que dices."}},
    {"gvoiceunderstand",
     {.line = 1},
     {"Please start talking when the button turns green! The doggo communicator is finicky sometimes :)",
      "Bitte fang erst an zu sprechen, wenn der Knopf grün wird! Der Hunde-Kommunikator ist manchmal etwas "
      "zickig :)",
      "Commence à parler quand le bouton devient vert, s’il te plaît\u00A0! Le communicateur à toutous est "
      "parfois capricieux :)",
      "¡Empieza a hablar cuando el botón se ponga verde, por favor! El comunicador perruno a veces es un "
      "poco "
      "caprichoso :)"}},
};

} // namespace

// Hands out the whole table, search words and spoken replies together. The span only borrows the
// array, which has static storage, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const TextRow> GreetingRepliesChange::textRows() {
    return rows;
}

// Picks by language code alone, as the row has no conditions. The French and German entries show
// that a column may hold a phrase or an accented letter: "combien de temps" has to be found with
// its spaces, "spät" with its umlaut.
std::string_view GreetingRepliesChange::timetrasnlation(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "timetrasnlation"));
}

// Gives "wie" for "GERMAN", "heure" for "FRANCE" and "tiempo" for "MEXICO". The remaining codes
// get "time2", a word nobody says, so a search for it finds nothing and the first time word
// decides.
std::string_view GreetingRepliesChange::timetrasnlation2(std::string_view izberijezikan) const {
    // constexpr moves the table search to compile time. A reference can be constexpr here because
    // the table has static storage; a table local to the function would not allow it.
    constexpr const TextRow& row = rowOf(rows, "timetrasnlation2");
    // front() is the English column. Passed as the third argument, it is the text for a code that
    // has no column of its own, here "time2".
    return textIn(izberijezikan, row, row.text.front());
}

// Works like timetrasnlation2 with the third word: "zeit", "est" or "hora", and "time3" otherwise.
// The three time words are separate rows with separate keys, not numbered lines of one key,
// because each is asked for by itself and none is drawn at random.
std::string_view GreetingRepliesChange::timetrasnlation3(std::string_view izberijezikan) const {
    // The key must match the row letter for letter, including the swapped letters in its spelling,
    // so a rename has to touch the row and this call together.
    constexpr const TextRow& row = rowOf(rows, "timetrasnlation3");
    return textIn(izberijezikan, row, row.text.front());
}

// The parameter has no name because the language is never read; it keeps the signature in line
// with the other search words.
std::string_view GreetingRepliesChange::songTitleWord(std::string_view) const {
    // sameInAll fills the row with a single text, so the first column stands for all of them and
    // no choice by code is needed. The title is in lower case because it is compared with a
    // lower-cased sentence.
    return rowOf(rows, "songTitleWord").text.front();
}

// The word that JokeRepliesChange::memesayWordTo shouts back: "breathtaking" here, "YOU'RE
// BREATHTAKING!" there, and likewise "atemberaubend", "stupéfiant" and "asombroso". Change a
// column in both tables, or the reply no longer echoes what was heard.
std::string_view GreetingRepliesChange::memesayReaction(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "memesayReaction"));
}

// The German, French and Spanish columns hold the infinitive, the form that follows a verb such as
// "can": "kannst du hund buchstabieren" contains the German word.
std::string_view GreetingRepliesChange::spell(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "spell"));
}

// Holds just the opening word of the request. In "repeat after me" the English column matches
// "repeat", and the rest of the phrase is not part of the search word.
std::string_view GreetingRepliesChange::repeatafterme(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "repeatafterme"));
}

// Each breed has one fixed answer, so the same arguments give the same text on each call. With the
// collie id and "GERMAN" that is "Ich hab dich auch soooo lieb!".
std::string_view GreetingRepliesChange::loveyoutoo(std::string_view Language,
                                                   std::string_view breedchoice) const {
    // linesOf narrows the table to the two rows of this key, and the breed condition chooses
    // between them. Only .breed is set because these rows carry no line number. The last argument
    // answers a breed that has no row.
    return lineIn(Language, linesOf(rows, "loveyoutoo"), {.breed = breedchoice}, loveYouToo);
}

std::string_view GreetingRepliesChange::dogloveu(std::string_view Language,
                                                 std::string_view breedchoice) const {
    return randomLineIn(Language, linesOf(rows, "dogloveu"), breedchoice, 0, 4, absolutelyLoveYou);
}

// Takes no breed because its single row has no conditions: either pet says the same sentence, and
// only the language changes it.
std::string_view GreetingRepliesChange::nikasay(std::string_view Language) const {
    return textIn(Language, rowOf(rows, "nikasay"));
}

std::string_view GreetingRepliesChange::hellohi(std::string_view izberijezikan,
                                                std::string_view breedchoice) const {
    // The upper bound is 3 because the lines of both breeds run from 0 to 2. An unknown breed gets
    // the smiley instead of a draw from another pet's greetings.
    return randomLineIn(izberijezikan, linesOf(rows, "hellohi"), breedchoice, 0, 3, otherBreed);
}

// Answers what love is in general, while loveyoutoo and dogloveu speak about the pet's own
// feelings. The three keys are separate, so their line numbers are independent and each can grow
// without the others.
std::string_view GreetingRepliesChange::whatislove(std::string_view izberijezikan,
                                                   std::string_view breedchoice) const {
    // Two lines per breed, 0 and 1. Removing one would also mean lowering the bound to 1, since a
    // draw of 1 would have no row left for that breed.
    return randomLineIn(izberijezikan, linesOf(rows, "whatislove"), breedchoice, 0, 2, otherBreed);
}

std::string_view GreetingRepliesChange::goodnight(std::string_view izberijezikan,
                                                  std::string_view breedchoice) const {
    return randomLineIn(izberijezikan, linesOf(rows, "goodnight"), breedchoice, 0, 2, otherBreed);
}

std::string_view GreetingRepliesChange::gvoiceunderstand(std::string_view Language) const {
    // The rows set .line but no .breed, so the breed argument is left empty and no text for other
    // breeds is passed. Giving one of these rows a breed would break the match for this call.
    return randomLineIn(Language, linesOf(rows, "gvoiceunderstand"), {}, 0, 2);
}

} // namespace paw
