/*
 * Supplies one line of pet speech per call, taken from a constexpr table whose rows hold a key, an
 * optional breed and number, and the English, German, French and Spanish texts. A method passes
 * its key to linesOf or rowOf, and what that finds goes with the language code to a lookup: textIn
 * for a key with a single row, lineIn for a line chosen by number, randomLineIn for a drawn one.
 * The class has no data members, so a caller that wants to repeat a fortune answer must keep it
 * itself. textRows hands out the same table as a whole.
 */
#include "game/texts/families/pet/EventFortuneLinesChange.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageCodes.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/families/pet/PetLineRules.hpp"

namespace paw {

namespace {

// Keeps the breed column of the table short. The value has to match the breed a caller passes, so
// new rows should use this constant and not a retyped name.
constexpr std::string_view bc = breeds::borderCollie;
constexpr std::string_view shiba = breeds::shibaInu;
using petlines::fallback;

constexpr TextRow rows[] = {
    {"dogSayRandomEvents",
     {.line = 1},
     {"Fun time! Throw the ball and let it bounce :)", "Spielzeit! Wirf den Ball und lass ihn hüpfen :)",
      "C’est l’heure de jouer\u00A0! Lance la balle et fais-la rebondir :)",
      "¡Hora de jugar! Lanza la pelota y déjala rebotar :)"}},
    {"dogSayRandomEvents",
     {.line = 2},
     {"So sleepy but I can't fall a sleep...I have an idea! Help me count sheeps!",
      "So müde, aber ich kann nicht einschlafen...Ich hab eine Idee! Hilf mir, Schäfchen zu zählen!",
      "J’ai tellement sommeil mais je n’arrive pas à dormir...J’ai une idée\u00A0! Aide-moi à compter les "
      "moutons\u00A0!",
      "Tengo mucho sueño pero no puedo dormirme...¡Tengo una idea! ¡Ayúdame a contar ovejitas!"}},
    {"dogSayRandomEvents",
     {.line = 3},
     {"I don't feel too good...Maybe some quality food will help :)",
      "Mir geht’s nicht so gut...Vielleicht hilft mir richtig gutes Futter :)",
      "Je ne me sens pas très bien...Peut-être que de la nourriture de qualité m’aidera :)",
      "No me siento muy bien...Quizá algo de comida de calidad me ayude :)"}},
    {"dogSayRandomEvents",
     {.line = 4},
     {"Help! What are these flying things? And what is that smell?",
      "Hilfe! Was sind das für fliegende Dinger? Und was riecht hier so?",
      "Au secours\u00A0! C’est quoi, ces trucs qui volent\u00A0? Et c’est quoi, cette odeur\u00A0?",
      "¡Socorro! ¿Qué son estas cosas que vuelan? ¿Y qué es ese olor?"}},
    {"dogSayRandomEvents",
     {.line = 5},
     {"Woof Woof! Major problem! Snails! Snails have attacked our garden!",
      "Wuff Wuff! Großes Problem! Schnecken! Schnecken haben unseren Garten angegriffen!",
      "Ouaf ouaf\u00A0! Gros problème\u00A0! Des escargots\u00A0! Des escargots ont attaqué notre "
      "jardin\u00A0!",
      "¡Guau, guau! ¡Gran problema! ¡Caracoles! ¡Los caracoles atacaron nuestro jardín!"}},
    {"dogSayRandomEvents",
     {.line = 6},
     {"Woo & foo! Lets do a give me five!", "Wuh & fuh! Lass uns abklatschen, gib mir fünf!",
      "Ouh & fou\u00A0! Allez, tape m’en cinq\u00A0!", "¡Uh y fu! ¡Choca esos cinco!"}},
    {"dogSayRandomEvents",
     {.line = 7},
     {"Quibbo prepared something special for our anniversary :)",
      "Quibbo hat etwas Besonderes für unser Jubiläum vorbereitet :)",
      "Quibbo a préparé quelque chose de spécial pour notre anniversaire :)",
      "Quibbo preparó algo especial para nuestro aniversario :)"}},
    {"dogSayRandomEvents",
     {.line = 8},
     {"Noo :( I think we should try this one more time?",
      "Neiin :( Ich glaube, wir sollten es noch einmal versuchen?",
      "Nooon :( Je crois qu’on devrait réessayer encore une fois\u00A0?",
      "Nooo :( Creo que deberíamos intentarlo otra vez, ¿no?"}},
    {"dogSayRandomEvents",
     {.line = 11},
     {"Yupi! We got a reward! You are the best :)",
      "Juhu! Wir haben eine Belohnung bekommen! Du bist spitze :)",
      "Youpi\u00A0! On a gagné une récompense\u00A0! Tu assures :)",
      "¡Yupi! ¡Ganamos un premio! Eres lo mejor :)"}},
    {"dogSayRandomEvents",
     {.line = 12},
     {"I am truly a good boy! That is a good-looking cake! Please give it, give it, give it, give it :)",
      "Ich bin wirklich ein braver Junge! Das ist eine tolle Torte! Bitte gib sie her, gib sie her, gib sie "
      "her, "
      "gib sie her :)",
      "Je suis vraiment un bon chien\u00A0! Quel beau gâteau\u00A0! Donne-le, donne-le, donne-le, donne-le, "
      "s’il te plaît :)",
      "¡De verdad soy un buen chico! ¡Qué pastel tan bonito! Por favor, dámelo, dámelo, dámelo, dámelo :)"}},
    {"dogSayRandomEvents",
     {.line = 22},
     {"Oh well...Next time we will figure it out :(", "Na ja...Nächstes Mal schaffen wir das :(",
      "Bon...La prochaine fois, on y arrivera :(", "Bueno...La próxima vez lo lograremos :("}},

    {"craneGameSayOnEnd",
     {},
     {"Wow! Awesome we can practically get everything we need with the crane!",
      "Wow! Super, mit dem Greifarm bekommen wir fast alles, was wir brauchen!",
      "Waouh\u00A0! Génial, avec la pince, on peut avoir presque tout ce dont on a besoin\u00A0!",
      "¡Guau! ¡Genial, con la grúa podemos conseguir casi todo lo que necesitamos!"}},

    {"dogsaywelcome",
     {.breed = bc, .line = 0},
     {"I am allways here for you!", "Ich bin immer für dich da!", "Je suis toujours là pour toi\u00A0!",
      "¡Siempre estoy aquí para ti!"}},
    {"dogsaywelcome",
     {.breed = bc, .line = 1},
     {"You are my best friend!", "Du bist mein allerbester Freund!", "Tu es mon meilleur ami\u00A0!",
      "¡Eres mi mejor amigo!"}},
    {"dogsaywelcome",
     {.breed = bc, .line = 2},
     {"It's you! My best friend!", "Du bist es! Mein bester Freund!",
      "C’est toi\u00A0! Mon meilleur ami\u00A0!", "¡Eres tú! ¡Mi mejor amigo!"}},
    {"dogsaywelcome",
     {.breed = bc, .line = 3},
     {"I missed you so much!", "Ich hab dich so vermisst!", "Tu m’as tellement manqué\u00A0!",
      "¡Te extrañé muchísimo!"}},
    {"dogsaywelcome",
     {.breed = shiba, .line = 0},
     {"Oh...It's you. Ok, I kinda missed you.", "Oh...Du bist es. Okay, ich hab dich irgendwie vermisst.",
      "Oh...C’est toi. Bon, tu m’as un peu manqué.", "Oh...Eres tú. Bueno, como que te extrañé un poquito."}},
    {"dogsaywelcome",
     {.breed = shiba, .line = 1},
     {"Look at my Bramzo smile! So nice!", "Schau dir mein Bramzo-Lächeln an! So schön!",
      "Regarde mon sourire de Bramzo\u00A0! Trop beau\u00A0!", "¡Mira mi sonrisa Bramzo! ¡Qué bonita!"}},
    {"dogsaywelcome",
     {.breed = shiba, .line = 2},
     {"Wiii! You like me! I am a doggo!", "Wiii! Du magst mich! Ich bin ein Hundi!",
      "Wiii\u00A0! Tu m’aimes bien\u00A0! Je suis un toutou\u00A0!",
      "¡Wiii! ¡Te caigo bien! ¡Soy un perrito!"}},
    // "extinguished" for "distinguished": each language slips on its own word.
    {"dogsaywelcome",
     {.breed = shiba, .line = 3},
     {"I am an extinguished gentleman!", "Ich bin ein äußerst destillierter Herr!",
      "Je suis un gentleman très distillé\u00A0!", "¡Soy un caballero extinguido!"}},

    {"ohHiYouAreBackA",
     {},
     {"Woof! Woof! Oh, It's you my new best friend.", "Wuff! Wuff! Oh, du bist es, mein neuer bester Freund.",
      "Ouaf\u00A0! Ouaf\u00A0! Oh, c’est toi, mon nouveau meilleur ami.",
      "¡Guau! ¡Guau! Oh, eres tú, mi nuevo mejor amigo."}},
    {"extraBonusDoneSay",
     {},
     {"Perfect! Exactly what I need!", "Perfekt! Genau das, was ich brauche!",
      "Parfait\u00A0! Exactement ce qu’il me faut\u00A0!", "¡Perfecto! ¡Justo lo que necesito!"}},
    {"sayFirstFlowerHarvest",
     {},
     {"Yupi! Shiny coins from our first flower :)", "Juhu! Glänzende Münzen von unserer ersten Blume :)",
      "Youpi\u00A0! Des pièces toutes brillantes de notre première fleur :)",
      "¡Yupi! Monedas brillantes de nuestra primera flor :)"}},
    {"starsay",
     {},
     {"I will become a superstar, superpopular! I am a very handsome doggo!",
      "Ich werde ein Superstar, superberühmt! Ich bin ein bildschöner Hundi!",
      "Je vais devenir une superstar, super populaire\u00A0! Je suis un toutou vraiment très beau\u00A0!",
      "¡Voy a ser una superestrella, superpopular! ¡Soy un perrito muy guapo!"}},
    {"spinItDogSay",
     {},
     {"Yes, yes spin it! Spin away! I like the sound this spinner makes! Very nice sound! Doggo happy!",
      "Ja, ja, dreh es! Dreh los! Ich mag das Geräusch, das dieses Rad macht! Sehr schönes Geräusch! Hundi "
      "glücklich!",
      "Oui, oui, fais-la tourner\u00A0! Tourne, tourne\u00A0! J’adore le bruit que fait cette roue\u00A0! "
      "Très "
      "joli bruit\u00A0! Toutou content\u00A0!",
      "¡Sí, sí, gírala! ¡Gira, gira! ¡Me gusta el sonido que hace esta ruleta! ¡Qué sonido tan bonito! "
      "¡Perrito "
      "feliz!"}},
    {"parrotGameStart",
     {},
     {"Record something and let's play around with the way your voice sounds!",
      "Nimm etwas auf, und dann spielen wir mit dem Klang deiner Stimme!",
      "Enregistre quelque chose et amusons-nous avec le son de ta voix\u00A0!",
      "¡Graba algo y juguemos con cómo suena tu voz!"}},
    {"fortunetellingsay",
     {},
     {"The VOID will tell me a YES or NO answer. But, you have to talk clearly. Otherwise the VOID could "
      "fail to "
      "answer!",
      "Die LEERE verrät mir eine Antwort: JA oder NEIN. Aber du musst deutlich sprechen. Sonst kann die "
      "LEERE vielleicht nicht antworten!",
      "Le NÉANT va me donner une réponse, OUI ou NON. Mais tu dois parler clairement. Sinon, le NÉANT "
      "pourrait ne pas répondre\u00A0!",
      "El VACÍO me dará una respuesta de SÍ o NO. Pero tienes que hablar claro. ¡Si no, el VACÍO podría no "
      "responder!"}},
    {"fortuneneedSnacks",
     {},
     {"I...Feel...So tired. I think I need a snack to get my energy back for fortune telling ;)",
      "Ich...Bin...So müde. Ich glaube, ich brauche ein Leckerli, damit ich wieder Energie zum Wahrsagen "
      "habe ;)",
      "Je...Suis...Si fatigué. Je crois qu’il me faut une friandise pour retrouver mon énergie de "
      "voyant\u00A0;)",
      "Estoy...Tan...Cansado. Creo que necesito una golosina para recuperar energía y adivinar el futuro "
      ";)"}},

    {"odgovornaVprasanje",
     {.line = 0},
     {"MOST CERTAINLY YES", "GANZ SICHER JA", "OUI, TRÈS CERTAINEMENT", "SÍ, CON TODA SEGURIDAD"}},
    {"odgovornaVprasanje",
     {.line = 1},
     {"MORE OR LESS NO", "MEHR ODER WENIGER NEIN", "PLUS OU MOINS NON", "MÁS O MENOS NO"}},
    {"odgovornaVprasanje",
     {.line = 2},
     {"MAYBE (~˘▾˘)~ ", "VIELLEICHT (~˘▾˘)~ ", "PEUT-ÊTRE (~˘▾˘)~ ", "QUIZÁS (~˘▾˘)~ "}},
    {"odgovornaVprasanje",
     {.line = 3},
     {"THE VOID IS NOT TALKING TO ME ABOUT THAT", "DIE LEERE SAGT MIR DARÜBER NICHTS",
      "LE NÉANT NE ME DIT RIEN LÀ-DESSUS", "EL VACÍO NO ME HABLA DE ESO"}},
    {"odgovornaVprasanje",
     {.line = 4},
     {"POSSIBLY BUT NOT CERTAIN", "MÖGLICH, ABER NICHT SICHER", "POSSIBLE, MAIS PAS CERTAIN",
      "POSIBLEMENTE, PERO NO ES SEGURO"}},
    {"odgovornaVprasanje",
     {.line = 5},
     {"COULD BE BUT MORE OR LESS NO", "KÖNNTE SEIN, ABER EHER NEIN", "ÇA SE POURRAIT, MAIS PLUTÔT NON",
      "PODRÍA SER, PERO MÁS BIEN NO"}},
    {"odgovornaVprasanje",
     {.line = 6},
     {"THAT IS A 100% YES", "DAS IST EIN 100-PROZENTIGES JA", "C’EST UN OUI À 100\u00A0%",
      "ES UN SÍ AL 100%"}},
    {"odgovornaVprasanje",
     {.line = 7},
     {"THAT IS A 100% NO", "DAS IST EIN 100-PROZENTIGES NEIN", "C’EST UN NON À 100\u00A0%",
      "ES UN NO AL 100%"}},
    // The last answer reads "MAYBE" in German and French as well.
    {"odgovornaVprasanje",
     {.line = 8},
     {"MAYBE", "MAYBE", "MAYBE", "TAL VEZ"},
     Untranslated::german | Untranslated::french},

    {"odgovornaVprasanjeAlreadyToldYou",
     {.line = 0},
     {"I already told you ", "Ich habe es dir schon gesagt ", "Je te l’ai déjà dit ", "Ya te dije "}},
    {"odgovornaVprasanjeAlreadyToldYou",
     {.line = 1},
     {"You don't believe my predictions :) Like I told you before the answer is ",
      "Du glaubst meinen Vorhersagen nicht :) Wie ich dir schon gesagt habe, ist die Antwort ",
      "Tu ne crois pas à mes prédictions :) Comme je te l’ai déjà dit, la réponse est ",
      "No crees mis predicciones :) Como te dije antes, la respuesta es "}},
    {"odgovornaVprasanjeAlreadyToldYou",
     {.line = 2},
     {"Why are you asking me the same questions? Answer is the same ",
      "Warum stellst du mir immer die gleichen Fragen? Die Antwort bleibt die gleiche ",
      "Pourquoi me poses-tu toujours les mêmes questions\u00A0? La réponse est la même ",
      "¿Por qué me haces siempre las mismas preguntas? La respuesta es la misma "}},
    {"odgovornaVprasanjeAlreadyToldYou",
     {.line = 3},
     {"Sometimes THE VOID tells me a different answer. But this answer stays the same ",
      "Manchmal sagt mir die LEERE eine andere Antwort. Aber diese Antwort bleibt gleich ",
      "Parfois, le NÉANT me donne une autre réponse. Mais celle-ci reste la même ",
      "A veces el VACÍO me dice una respuesta diferente. Pero esta respuesta sigue siendo la misma "}},
    {"odgovornaVprasanjeAlreadyToldYou",
     {.line = 4},
     {"Think I am a brainless robot? I am a doggy dog, I love you and the answer is as I told you ",
      "Denkst du, ich bin ein hirnloser Roboter? Ich bin ein Hundehund, ich hab dich lieb, und die Antwort "
      "ist, wie ich dir gesagt habe ",
      "Tu crois que je suis un robot sans cervelle\u00A0? Je suis un toutou, je t’aime et la réponse est "
      "celle que je t’ai donnée ",
      "¿Crees que soy un robot sin cerebro? Soy un perrito, te quiero y la respuesta es la que te dije "}},
};

} // namespace

// Returns a view of the table and not a copy. The array sits at namespace scope and is constexpr,
// so it has static storage and the span stays valid for the whole run; the caller owns nothing.
std::span<const TextRow> EventFortuneLinesChange::textRows() {
    // The span takes its length from the array type, so an added row is included here with no
    // count to update.
    return rows;
}

// The number is matched against the .line of the rows and is not an index: the set is 1 to 8, 11,
// 12 and 22, with gaps. Event 11 finds the reward line, while 9 has no row and ends up with "Oh
// well...Next time we will figure it out :(".
std::string_view EventFortuneLinesChange::dogSayRandomEvents(std::int32_t eventA,
                                                             std::string_view izberijezikan) const {
    // Being constexpr, this search for the key runs at compile time, and both lookups below share
    // its result.
    constexpr auto lines = linesOf(rows, "dogSayRandomEvents");
    return lineIn(izberijezikan, lines, {.line = eventA}, lineIn(izberijezikan, lines, {.line = 22}));
}

// Works by rowOf, which fits a key with exactly one row and an empty selector. Giving this key a
// second variant would mean numbering the rows and moving to linesOf with lineIn or randomLineIn,
// as the numbered keys do.
std::string_view EventFortuneLinesChange::craneGameSayOnEnd(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "craneGameSayOnEnd"));
}

std::string_view EventFortuneLinesChange::dogsaywelcome(std::string_view izberijezikan,
                                                        std::string_view breed) const {
    return randomLineIn(izberijezikan.empty() ? languages::usa : izberijezikan,
                        linesOf(rows, "dogsaywelcome"), breed, 0, 4, fallback);
}

// Takes no breed, unlike dogsaywelcome, because its row has an empty selector: the same greeting
// serves whatever pet is speaking.
std::string_view EventFortuneLinesChange::ohHiYouAreBackA(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "ohHiYouAreBackA"));
}

// Depends on the language code alone, so repeated calls with the same code give the same text.
std::string_view EventFortuneLinesChange::extraBonusDoneSay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "extraBonusDoneSay"));
}

// The text speaks of the first flower, but nothing here checks or records that; calling it at the
// right moment is up to the caller.
std::string_view EventFortuneLinesChange::sayFirstFlowerHarvest(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sayFirstFlowerHarvest"));
}

std::string_view EventFortuneLinesChange::starsay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "starsay"));
}

// The longer translations are split into adjacent literals that the compiler joins without adding
// anything. Each piece therefore has to carry its own blank at the seam: "Très " followed by "joli
// bruit" would otherwise read "Trèsjoli bruit".
std::string_view EventFortuneLinesChange::spinItDogSay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "spinItDogSay"));
}

// Only returns the invitation to record something; the recording and the change of voice happen
// elsewhere.
std::string_view EventFortuneLinesChange::parrotGameStart(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "parrotGameStart"));
}

// Introduces the fortune teller, whose answers come from odgovornaVprasanje. The VOID is "LEERE",
// "NÉANT" and "VACÍO" in the translations, and the answer and repeat lines numbered 3 use the same
// words, so a change of term has to be made in all three keys.
std::string_view EventFortuneLinesChange::fortunetellingsay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "fortunetellingsay"));
}

std::string_view EventFortuneLinesChange::fortuneneedSnacks(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "fortuneneedSnacks"));
}

// Each call makes a new draw and stores nothing, so asking twice for the same question can give
// two different answers. A caller that wants the answer to stand has to save the returned text and
// use odgovornaVprasanjeAlreadyToldYou the next time.
std::string_view EventFortuneLinesChange::odgovornaVprasanje(std::string_view izberijezikan) const {
    return randomLineIn(izberijezikan, linesOf(rows, "odgovornaVprasanje"), {}, 0, 9);
}

std::string_view
EventFortuneLinesChange::odgovornaVprasanjeAlreadyToldYou(std::string_view izberijezikan) const {
    return randomLineIn(izberijezikan, linesOf(rows, "odgovornaVprasanjeAlreadyToldYou"), {}, 0, 5);
}

} // namespace paw
