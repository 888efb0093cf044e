/*
 * Hands out the talk box's words and sentences in English, German, French and Spanish. A getter
 * finds its row in one constant table by key, then picks the text for the language code. The
 * who-are-you getters also pass the English text as a fallback, and trySayingHintWORD chooses by
 * line number among three rows that share a key. Nothing is stored between calls, so they can come
 * in any order. The same table is given out whole by textRows.
 */
#include "game/texts/families/talk/TalkBoxTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    sameInAll("whoareyou", {}, "who are you"),
    {"whoareyou1", {}, {"who are you", "wer", "qui", "quién"}},
    {"whoareyou2", {}, {"who are you", "du", "tu", "tú"}},
    {"tellmeajoke", {}, {"joke", "witz", "blague", "chiste"}},

    // Each language gets a pun of its own where the English one does not carry over.
    {"barkjoke",
     {},
     {"What did the dog say to the tree?...\nBark.",
      "Was sagt ein Hund, der sich auf einen Kaktus setzt?...\nWautsch!",
      "Que dit un chien devant un feu d’artifice\u00A0?...\nOuah\u00A0!",
      "¿Qué hace un perro con un taladro?...\n¡Taladrando!"}},
    {"wooferjoke",
     {},
     {"What do you call a dog with a surround system?...\nA sub-woofer.",
      "Wie nennt man einen Hund, der zaubern kann?...\nEinen Labrakadabrador!",
      "Comment appelle-t-on un chien magicien\u00A0?...\nUn labracadabrador\u00A0!",
      "¿Qué dice un perro cuando ve fuegos artificiales?...\n¡Guau!"}},
    {"bulljoke",
     {},
     {"What kind of dog chases anything red?...\nA bulldog!",
      "Welcher Hund gewinnt jeden Kampf im Ring?...\nDer Boxer!",
      "Quel chien est toujours le plus près du sol\u00A0?...\nLe basset, il est si bas\u00A0!",
      "¿Qué perro gana siempre al dominó?...\n¡El dálmata, tiene todos los puntos!"}},
    {"watchjoke",
     {},
     {"What dog keeps the best time?\nA watch dog!", "Welcher Hund schläft nie?\nDer Wachhund!",
      "Quel chien sait tout, tout, tout\u00A0?\nLe toutou\u00A0!",
      "¿Cuál es el perro que más se ríe?\n¡El chihuahua, jua, jua!"}},
    {"hotdogjoke",
     {},
     {"Why was the dog sweating so much?\nShe was a hot dog!",
      "Warum schwitzt der Hund im Sommer so sehr?\nEs sind eben Hundstage!",
      "Pourquoi le chien reste-t-il à la maison quand il pleut\u00A0?\nParce qu’il fait un temps de "
      "chien\u00A0!",
      "¿Por qué sudaba tanto el perro?\n¡Porque era un hot dog!"}},
    {"catjoke",
     {},
     {"What is a cat's favorite subject in school? HISS-tory.",
      "Was ist das Lieblingsfach einer Katze? MIAU-sik.",
      "Quelle est la matière préférée d’un chat à l’école\u00A0? La MIAOU-sique.",
      "¿Cuál es la materia favorita de un gato en la escuela? Las MIAU-temáticas."}},

    {"iLikeYourVoiceMaster",
     {},
     {"Don't know what you are saying but I like your voice!",
      "Ich weiß nicht, was du sagst, aber ich mag deine Stimme!",
      "Je ne sais pas ce que tu dis, mais j’aime ta voix\u00A0!",
      "¡No sé lo que dices, pero me gusta tu voz!"}},
    {"yesicanreadtoo",
     {},
     {"Yes, I can read too!", "Ja, ich kann auch lesen!", "Oui, je sais lire aussi\u00A0!",
      "¡Sí, también sé leer!"}},
    {"tutorialSpeak",
     {},
     {"Click here! When the button turns green-say something :)",
      "Klick hier! Wenn der Knopf grün wird, sag etwas :)",
      "Clique ici\u00A0! Quand le bouton devient vert, dis quelque chose :)",
      "¡Haz clic aquí! Cuando el botón se ponga verde, di algo :)"}},
    {"trySayingHint",
     {},
     {"Try saying/writing:", "Sag oder schreib mal:", "Essaie de dire/écrire\u00A0:",
      "Intenta decir/escribir:"}},
    // Typed as shown, each must hold the words of its reaction: the straight apostrophe of
    // "je t'aime" and the whole "patita".
    {"trySayingHintWORD", {.line = 1}, {"I love you", "Ich liebe dich", "Je t'aime", "Te quiero"}},
    {"trySayingHintWORD", {.line = 2}, {"Shake hands", "Pfote", "Patte", "Dame la patita"}},
    {"trySayingHintWORD",
     {.line = 3},
     {"What is the meaning of life", "Was ist der Sinn des Lebens", "Quel est le sens de la vie",
      "Cuál es el significado de la vida"}},
    {"titleHowTalk",
     {},
     {"Talk to your pet :)", "Sprich mit deinem Haustier :)", "Parle à ton animal :)",
      "Habla con tu mascota :)"}},
    {"talkToYourPet",
     {},
     {"Try saying/writting :\n¨I love you¨, ¨Hello¨, ¨Sit¨, ¨Shake hands¨...\n\nYou can also ask questions "
      "like "
      ":\n¨How are you¨, ¨What is your favorite food¨\n+ Much more! Uncover secrets by finishing Daily "
      "Activities "
      "and reading your pets Diary (Tips). Have Fun :)",
      "Sag oder schreib mal:\n„Ich liebe dich“, „Hallo“, „Sitz“, „Pfote“...\n\nDu kannst auch Fragen stellen "
      "wie:\n„Wie geht es dir“, „Was ist dein Lieblingsessen“\n+ Noch viel mehr! Entdecke Geheimnisse, indem "
      "du "
      "die täglichen Aufgaben erledigst und das Tagebuch deines Haustiers liest (Tipps). Viel Spaß :)",
      "Essaie de dire/écrire\u00A0:\n«\u00A0Je t'aime\u00A0», «\u00A0Bonjour\u00A0», «\u00A0Assis\u00A0», "
      "«\u00A0Donne la "
      "patte\u00A0»...\n\nTu peux aussi poser des questions comme\u00A0:\n«\u00A0Comment vas-tu\u00A0», "
      "«\u00A0Quel "
      "est ton plat préféré\u00A0»\n+ Et bien plus "
      "encore\u00A0! "
      "Découvre des secrets en terminant les activités du jour et en lisant le journal de ton animal "
      "(Astuces). "
      "Amuse-toi bien :)",
      "Intenta decir/escribir:\n«Te quiero», «Hola», «Siéntate», «Dame la patita»...\n\nTambién puedes hacer "
      "preguntas como:\n«Cómo estás», «Cuál es tu comida favorita»\n+ ¡Y mucho más! Descubre secretos "
      "completando las actividades diarias y leyendo el diario de tu mascota (Consejos). Diviértete :)"}},
};

// The matcher's words fall back on English for any other code.
std::string_view orEnglish(std::string_view code, const TextRow& row) {
    // The first text of a row is its English one, so this relies on the column order of the table.
    // An unknown code with the row "whoareyou1" therefore gives "who are you", while the German
    // code still gives "wer". Only the three who-are-you getters come through here.
    return textIn(code, row, row.text.front());
}

} // namespace

// Covers every row, including the three with the key "trySayingHintWORD", so a caller that indexes
// the rows by key alone meets that key three times.
std::span<const TextRow> TalkBoxTextsExtra::textRows() {
    // The table has static storage, so the span stays valid for the whole run.
    return rows;
}

std::string_view TalkBoxTextsExtra::whoareyou(std::string_view izberijezikan) const {
    // sameInAll gives this row one text for all languages, so the column and the fallback agree.
    return orEnglish(izberijezikan, rowOf(rows, "whoareyou"));
}

// Splitting the question in two leaves room for the verb: "wer bist du" holds "wer" from here and
// "du" from whoareyou2. In English both getters give the whole "who are you", so the pair asks for
// nothing more than the phrase itself.
std::string_view TalkBoxTextsExtra::whoareyou1(std::string_view izberijezikan) const {
    return orEnglish(izberijezikan, rowOf(rows, "whoareyou1"));
}

// Must be changed together with whoareyou1, since the two rows are halves of one question: "qui"
// with "tu", "quién" with "tú".
std::string_view TalkBoxTextsExtra::whoareyou2(std::string_view izberijezikan) const {
    return orEnglish(izberijezikan, rowOf(rows, "whoareyou2"));
}

// A single key word stands for the whole request, so a sentence needs only "joke" or "blague" in
// it, not a fixed wording.
std::string_view TalkBoxTextsExtra::tellmeajoke(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "tellmeajoke"));
}

// The question ends in "?..." before the line break here and in wooferjoke and bulljoke. In
// watchjoke and hotdogjoke the break follows the question mark directly, so code that splits a
// joke should rely on the break, not on the dots.
std::string_view TalkBoxTextsExtra::barkjoke(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "barkjoke"));
}

std::string_view TalkBoxTextsExtra::wooferjoke(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "wooferjoke"));
}

std::string_view TalkBoxTextsExtra::bulljoke(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "bulljoke"));
}

std::string_view TalkBoxTextsExtra::watchjoke(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "watchjoke"));
}

std::string_view TalkBoxTextsExtra::hotdogjoke(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "hotdogjoke"));
}

// Has no line break in any language, so splitting at one would leave the answer attached to the
// question.
std::string_view TalkBoxTextsExtra::catjoke(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "catjoke"));
}

std::string_view TalkBoxTextsExtra::iLikeYourVoiceMaster(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "iLikeYourVoiceMaster"));
}

std::string_view TalkBoxTextsExtra::yesicanreadtoo(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "yesicanreadtoo"));
}

std::string_view TalkBoxTextsExtra::tutorialSpeak(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "tutorialSpeak"));
}

std::string_view TalkBoxTextsExtra::trySayingHint(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "trySayingHint"));
}

// The three rows under this key differ in their line number, which count is compared with. With
// count 2 the Spanish code gives "Dame la patita" and the German one "Pfote". Lines start at 1, so
// 0 finds no row.
std::string_view TalkBoxTextsExtra::trySayingHintWORD(std::string_view izberijezikan,
                                                      std::int32_t count) const {
    // linesOf takes the rows of the key together, where the other getters need just one row;
    // lineIn then settles both the line and the language.
    return lineIn(izberijezikan, linesOf(rows, "trySayingHintWORD"), {.line = count});
}

std::string_view TalkBoxTextsExtra::titleHowTalk(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "titleHowTalk"));
}

// The text carries its own line breaks and quotes sample sentences, two of which also appear in
// trySayingHintWORD in English. Its French sample keeps the straight apostrophe of "Je t'aime",
// unlike the running French texts, which use the curly one.
std::string_view TalkBoxTextsExtra::talkToYourPet(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "talkToYourPet"));
}

} // namespace paw
