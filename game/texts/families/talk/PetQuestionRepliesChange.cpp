/*
 * Answers the player's questions about the pet from one constant table, in English, German, French
 * or Spanish. Each method selects its own group of rows by a text key and returns the text that
 * fits the language and breed. Groups with a single answer per breed go through lineIn, while
 * groups with several numbered answers go through randomLineIn with the range to draw from. The
 * class keeps no state, so no method depends on an earlier call. Row keys, line numbers and ranges
 * are tied together only by their values and have to be changed together.
 */
#include "game/texts/families/talk/PetQuestionRepliesChange.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Short names for the breed ids the rows are written against. Because they come from the breeds
// constants, the table follows when an id changes there, whereas a literal copied into a row would
// still compile and quietly stop fitting.
constexpr std::string_view collie = breeds::borderCollie;
// Every answer group has rows for both this breed and the one above, with the same line numbers. A
// third breed would need its own rows in all nine groups, and until then it gets the fallback that
// each method passes along.
constexpr std::string_view shiba = breeds::shibaInu;

// Another breed id still gets a start its name can follow.
constexpr std::string_view myNameIs = "My name is ";
// Fallback of the eight methods other than mynameis. A bare smiley needs no translation, so it
// reads the same in the four languages. It would not do for mynameis, where the pet's name would
// end up glued to it.
constexpr std::string_view otherBreed = ":)";

constexpr TextRow rows[] = {
    // The German second-breed start keeps its two blanks before the name.
    {"mynameis", {.breed = collie}, {myNameIs, "Mein Name ist ", "Mon nom est ", "Mi nombre es "}},
    {"mynameis",
     {.breed = shiba},
     {"You ask about my name? OK, my name is ", "Du fragst nach meinem Namen, Herrchen? OK, mein Name ist  ",
      "Tu me demandes mon nom, maître\u00A0? OK, mon nom est ",
      "¿Me preguntas mi nombre, dueño? OK, mi nombre es "}},

    {"whoareyoudogsay",
     {.breed = collie},
     {"Wooooofy! Doggo that does lotz of woof!", "Wuuuuuffi! Ein Hundi, der gaaanz viel wufft!",
      "Ouaaaaaf\u00A0! Le toutou qui fait plein de ouafs\u00A0!",
      "¡Guauuuuu! ¡Un perrito que hace muchos guaus!"}},
    {"whoareyoudogsay",
     {.breed = shiba},
     {"I,AM,A,DOG,4 REALZ!", "ICH,BIN,EIN,HUND,ECHT JETZT!", "JE,SUIS,UN,CHIEN,POUR DE VRAI\u00A0!",
      "¡YO,SOY,UN,PERRO,DE VERDAD!"}},

    {"howareyou",
     {.breed = collie, .line = 0},
     {"So many dreams of snacks, just can't take it no more. I, really, need, a snack!",
      "So viele Träume von Leckerli, ich halt’s einfach nicht mehr aus. Ich, brauche, echt, ein Leckerli!",
      "Tant de rêves de friandises, je n’en peux plus. J’ai, vraiment, besoin, d’une friandise\u00A0!",
      "Tantos sueños con golosinas, ya no aguanto más. ¡Yo, de verdad, necesito, una golosina!"}},
    {"howareyou",
     {.breed = collie, .line = 1},
     {"I'm doing great!", "Mir geht’s super!", "Je vais super bien\u00A0!", "¡Estoy genial!"}},
    {"howareyou",
     {.breed = collie, .line = 2},
     {"I would be perfect if I would get a snack, maybe two snacks, no wait unlimited amount of snacks will "
      "do!",
      "Mir ginge es perfekt, wenn ich ein Leckerli bekäme, vielleicht zwei Leckerli, nein, warte, unendlich "
      "viele Leckerli wären gut!",
      "Je serais parfait si j’avais une friandise, peut-être deux, non attends, une quantité illimitée de "
      "friandises, ça ira\u00A0!",
      "Estaría perfecto si me dieras una golosina, o tal vez dos, no, espera, ¡con golosinas ilimitadas me "
      "basta!"}},
    {"howareyou",
     {.breed = collie, .line = 3},
     {"Feel great. I like spending time with you :) ",
      "Mir geht’s prima. Ich bin so gern mit dir zusammen :)",
      "Je me sens super bien. J’aime passer du temps avec toi :)",
      "Me siento genial. Me encanta pasar tiempo contigo :)"}},
    {"howareyou",
     {.breed = shiba, .line = 0},
     {"Well bark, bark, bark! I am barking at you! I am doing great by the way.",
      "Also: Wuff, wuff, wuff! Ich belle dich an! Mir geht’s übrigens großartig.",
      "Eh bien, ouaf, ouaf, ouaf\u00A0! Je t’aboie dessus\u00A0! Je vais très bien, au passage.",
      "Pues ¡guau, guau, guau! ¡Te estoy ladrando! Por cierto, estoy de maravilla."}},
    {"howareyou",
     {.breed = shiba, .line = 1},
     {"You are my owner! I have a good owner, that means I am very good!",
      "Du bist mein Mensch! Ich habe einen guten Menschen, also geht es mir sehr gut!",
      "Tu es mon humain\u00A0! J’ai un bon humain, donc je vais très bien\u00A0!",
      "¡Tú eres mi humano! Tengo un buen humano, ¡así que estoy muy bien!"}},
    {"howareyou",
     {.breed = shiba, .line = 2},
     {"I'm fine and you?", "Mir geht’s gut, und dir?", "Je vais bien, et toi\u00A0?", "Estoy bien, ¿y tú?"}},
    {"howareyou",
     {.breed = shiba, .line = 3},
     {"I'm good, but you know SNACKS! I'd sure like some snacks!",
      "Mir geht’s gut, aber du weißt ja: LECKERLI! Ein paar Leckerli hätte ich wirklich gern!",
      "Je vais bien, mais tu sais\u00A0: FRIANDISES\u00A0! J’en prendrais bien quelques-unes\u00A0!",
      "Estoy bien, pero ya sabes: ¡GOLOSINAS! ¡Me encantaría comer unas golosinas!"}},

    {"favoritefood",
     {.breed = collie, .line = 0},
     {"Favorite food? Snacks, all sorts of snacks...", "Lieblingsessen? Leckerli, alle möglichen Leckerli...",
      "Mon plat préféré\u00A0? Les friandises, toutes sortes de friandises...",
      "¿Mi comida favorita? Golosinas, toda clase de golosinas..."}},
    {"favoritefood",
     {.breed = collie, .line = 1},
     {"Chewy, chewy, snacky, snacks!", "Knabber, knabber, Lecker, Leckerli!",
      "Mâchouille, mâchouille, friandi, friandises\u00A0!",
      "¡Mordisqui, mordisquito, golosina, golosinita!"}},
    {"favoritefood",
     {.breed = collie, .line = 2},
     {"I have a sweet tooth for snacks!", "Bei Leckerli werde ich einfach schwach!",
      "Je suis un vrai gourmand de friandises\u00A0!", "¡Soy un goloso de las golosinas!"}},
    {"favoritefood",
     {.breed = shiba, .line = 0},
     {"My favorite food is sweet mochi! Japan's best snack!",
      "Mein Lieblingsessen ist süßer Mochi! Japans bester Snack!",
      "Mon plat préféré, ce sont les mochis sucrés\u00A0! La meilleure friandise du Japon\u00A0!",
      "¡Mi comida favorita es el mochi dulce! ¡El mejor bocadito de Japón!"}},
    {"favoritefood",
     {.breed = shiba, .line = 1},
     {"I like snacks. I am a dog, what did you expect?",
      "Ich mag Leckerli. Ich bin ein Hund, was hast du denn "
      "erwartet?",
      "J’aime les friandises. Je suis un chien, tu t’attendais à quoi\u00A0?",
      "Me gustan las golosinas. Soy un perro, ¿qué esperabas?"}},
    {"favoritefood",
     {.breed = shiba, .line = 2},
     {"Snacks, noodles, mochi AND! SNACKAROO!", "Leckerli, Nudeln, Mochi UND! LECKERLIRAMA!",
      "Friandises, nouilles, mochis ET\u00A0! FRIANDISSIMO\u00A0!",
      "Golosinas, fideos, mochi ¡Y! ¡GOLOSINOTAAA!"}},

    {"favoritedrink",
     {.breed = collie, .line = 0},
     {"Favorite drink? Water is what I swear by.", "Lieblingsgetränk? Ich schwöre auf Wasser.",
      "Ma boisson préférée\u00A0? Moi, je ne jure que par l’eau.",
      "¿Mi bebida favorita? Yo no cambio el agua por "
      "nada."}},
    {"favoritedrink",
     {.breed = collie, .line = 1},
     {"I only drink water. Healthy and fresh!", "Ich trinke nur Wasser. Gesund und frisch!",
      "Je ne bois que de l’eau. C’est sain et frais\u00A0!", "Yo solo bebo agua. ¡Sana y fresquita!"}},
    {"favoritedrink",
     {.breed = collie, .line = 2},
     {"Water can flow or it can crash! Drink water, my friend!",
      "Wasser kann fließen oder es kann krachen! Trink Wasser, mein Freund!",
      "L’eau peut couler ou elle peut frapper\u00A0! Bois de l’eau, mon ami\u00A0!",
      "¡El agua puede fluir o puede golpear! ¡Bebe agua, amigo mío!"}},
    {"favoritedrink",
     {.breed = shiba, .line = 0},
     {"I have a favorite drink! It is called WATER! WATER WATER WATER!",
      "Ich habe ein Lieblingsgetränk! Es heißt WASSER! WASSER WASSER WASSER!",
      "J’ai une boisson préférée\u00A0! Elle s’appelle l’EAU\u00A0! EAU EAU EAU\u00A0!",
      "¡Tengo una bebida favorita! ¡Se llama AGUA! ¡AGUA AGUA AGUA!"}},
    {"favoritedrink",
     {.breed = shiba, .line = 1},
     {"Drink, drinks are good for Bramzo. My main drink is H 2 O!",
      "Trinken, Getränke sind gut für Bramzo. Mein Hauptgetränk ist H 2 O!",
      "Boire, les boissons, c’est bon pour Bramzo. Ma boisson principale, c’est le H 2 O\u00A0!",
      "Beber, las bebidas son buenas para Bramzo. ¡Mi bebida principal es el H 2 O!"}},
    {"favoritedrink",
     {.breed = shiba, .line = 2},
     {"My favorite liquid is, let me spell it for you: W A T E R!",
      "Meine Lieblingsflüssigkeit ist, ich buchstabiere es dir: W A S S E R!",
      "Mon liquide préféré, c’est, je te l’épelle\u00A0: E A U\u00A0!",
      "Mi líquido favorito es, te lo deletreo: ¡A G U A!"}},

    {"favoritesong",
     {.breed = collie, .line = 0},
     {"My favorite song goes like this: Snacky, snack snack. It’s all about snacky snacks...",
      "Mein Lieblingslied geht so: Lecker, Leckerli, Leckerli. Es dreht sich alles um Leckerli-Leckerli...",
      "Ma chanson préférée, ça fait comme ça\u00A0: Friandi, friandise, friandise. Ça ne parle que de "
      "friandises-friandises...",
      "Mi canción favorita dice así: Golosina, golosina, golosinita. Todo se trata de golosinas y "
      "golosinitas..."}},
    {"favoritesong",
     {.breed = collie, .line = 1},
     {"My favorite song goes like this: A one and a two and a three and a five, oh no wait I meant a four, I "
      "am "
      "a dog not a rocket scientist :)",
      "Mein Lieblingslied geht so: Und eins und zwei und drei und fünf, oh nein, warte, ich meinte vier, ich "
      "bin "
      "ein Hund und kein Raketenforscher :)",
      "Ma chanson préférée, ça fait comme ça\u00A0: Et un, et deux, et trois et cinq, oh non attends, je "
      "voulais "
      "dire quatre, je suis un chien, pas un ingénieur en fusées :)",
      "Mi canción favorita dice así: Y un, y dos, y tres y cinco, ay no, espera, quería decir cuatro, soy un "
      "perro, no un científico de cohetes :)"}},
    {"favoritesong",
     {.breed = collie, .line = 2},
     {"Oh yeah, I forgot about this one: Paws up high, tail to the sky, run that extra mile and give it one "
      "more "
      "try... Prime snack time!",
      "Ach ja, das hier hab ich ganz vergessen: Pfoten hoch, der Himmel lacht, lauf noch eine Runde, gib "
      "alles "
      "mit Macht... Beste Leckerli-Zeit!",
      "Ah oui, j’avais oublié celle-là\u00A0: Pattes en l’air, queue vers le ciel, cours encore un tour, "
      "donne "
      "tout, c’est l’essentiel... L’heure suprême des friandises\u00A0!",
      "Ah, sí, me olvidé de esta: Patas arriba, cola al cielo, corre una vuelta más y dalo todo sin miedo... "
      "¡Hora suprema de golosinas!"}},
    {"favoritesong",
     {.breed = shiba, .line = 0},
     {"I like this one: Crunch the treats and munch them loud, I'm the proudest pup around, chewing, "
      "chomping, "
      "nice and slow... Hello snacks, anyone?",
      "Das hier mag ich: Knusper-Leckerli, laut und fein, ich bin der stolzeste Hund, das muss so sein, "
      "knabbern, kauen, ganz gemach... Hallo Leckerli, jemand da?",
      "J’aime bien celle-là\u00A0: Croque les friandises, croque-les fort, je suis le toutou le plus fier du "
      "décor, je mâche, je mâchouille tout doux... Allô les friandises, y a quelqu’un\u00A0?",
      "Me gusta esta: Crujen las golosinas, crujen sin parar, soy el perro más orgulloso del lugar, mastico "
      "y "
      "mordisqueo despacito... Hola, golosinas, ¿hay alguien ahí?"}},
    {"favoritesong",
     {.breed = shiba, .line = 1},
     {"Favorite song? Oh my do you really think I have a favorite song? Well maybe I have BUT first I need a "
      "snack! And then I just might tell you...",
      "Lieblingslied? Ach du meine Güte, glaubst du wirklich, ich hätte ein Lieblingslied? Na ja, vielleicht "
      "schon, ABER zuerst brauche ich ein Leckerli! Und dann verrate ich es dir vielleicht...",
      "Ma chanson préférée\u00A0? Oh là là, tu crois vraiment que j’ai une chanson préférée\u00A0? Bon, "
      "peut-être bien, MAIS d’abord, il me faut une friandise\u00A0! Et après, je te le dirai peut-être...",
      "¿Mi canción favorita? Ay, ¿de verdad crees que tengo una canción favorita? Bueno, quizás sí, ¡PERO "
      "primero necesito una golosina! Y luego, a lo mejor te lo digo..."}},
    // "serial" is the proud dog's way of saying serious; each language has its own play on the word.
    {"favoritesong",
     {.breed = shiba, .line = 2},
     {"Songs are for people that are not serial, do I look like I'm not a serial dog? I am a serial dog.",
      "Lieder sind für Leute, die nicht ernst sind. Sehe ich etwa aus wie ein Hund, der nicht ernst ist? Ich "
      "bin "
      "ein ernster Hund. Mein zweiter Vorname ist Ernst.",
      "Les chansons, c’est pour les gens pas sérieux. Est-ce que j’ai l’air d’un chien pas sérieux\u00A0? Je "
      "suis un chien sérieux. Sérieux comme un pape.",
      "Las canciones son para gente que no es seria. ¿Acaso parezco un perro poco serio? Soy un perro serio. "
      "¡En serio!"}},

    {"collorsay",
     {.breed = collie},
     {"My favorite color? Blue! My ball is blue, my bowl is blue, my dreams are blue, woofa-dee-woofa-doo...",
      "Meine Lieblingsfarbe? Blau! Mein Ball ist blau, mein Napf ist blau, meine Träume sind blau, "
      "wuffa-di-wuffa-du...",
      "Ma couleur préférée\u00A0? Le bleu\u00A0! Ma balle est bleue, ma gamelle est bleue, mes rêves sont "
      "bleus, "
      "ouafa-di-ouafa-dou...",
      "¿Mi color favorito? ¡El azul! Mi pelota es azul, mi plato es azul, mis sueños son azules, "
      "guaua-di-guaua-du..."}},
    {"collorsay",
     {.breed = shiba},
     {"Red is my color. Fierce, meaningful and powerful! Shiba likes red!",
      "Rot ist meine Farbe. Wild, bedeutungsvoll und mächtig! Shiba mag Rot!",
      "Le rouge est ma couleur. Féroce, plein de sens et puissant\u00A0! Shiba aime le rouge\u00A0!",
      "El rojo es mi color. ¡Feroz, profundo y poderoso! ¡A Shiba le gusta el rojo!"}},

    {"timeisitsaydoggy",
     {.breed = collie},
     {"I believe it's SNACK TIME!", "Ich glaube, es ist LECKERLI-ZEIT!",
      "Je crois que c’est l’HEURE DES FRIANDISES\u00A0!", "¡Creo que es la HORA DE LA GOLOSINA!"}},
    {"timeisitsaydoggy",
     {.breed = shiba},
     {"The time on my clock is telling me. SNACKS,SNACKS,SNACKING SNACKAROO, SNACKADOODLE, POODLE, what a "
      "poodle?",
      "Die Uhr sagt mir gerade: LECKERLI,LECKERLI,LECKERLI-LECKEREI, LECKERDUDEL, PUDEL, was, ein Pudel?",
      "L’heure sur mon horloge me dit\u00A0: FRIANDISES,FRIANDISES,FRIANDISONS FRIANDOU, FRIANDICHE, "
      "CANICHE, "
      "quoi, un caniche\u00A0?",
      "La hora de mi reloj me dice: GOLOSINAS,GOLOSINAS,GOLOSINEANDO GOLOSINOTAS, GOLOSINOCHE, CANICHE, "
      "¿qué, un "
      "caniche?"}},

    // "tree fiddy" is a silly way to say three fifty: German says it the Berlin way, French in slang.
    {"howmuchis",
     {.breed = collie, .line = 0},
     {"I would say it is about tree fiddy!", "Ich würde sagen, so ungefähr drei Fuffzich!",
      "Je dirais à peu près trois balles cinquante\u00A0!", "¡Yo diría que unos tres cincuenta!"}},
    {"howmuchis",
     {.breed = collie, .line = 1},
     {"Loch Ness monster! Took my tree fiddy", "Das Ungeheuer von Loch Ness! Hat meine drei Fuffzich geklaut",
      "Le monstre du Loch Ness\u00A0! Il m’a piqué mes trois balles cinquante",
      "¡El monstruo del lago Ness! Se llevó mis tres cincuenta"}},
    {"howmuchis",
     {.breed = collie, .line = 2},
     {"Should be around...3.50 $!", "Müsste so ungefähr... 3,50 $ sein!",
      "Ça devrait faire dans les... 3,50 $\u00A0!", "Debe de ser como... ¡3.50 $!"}},
    {"howmuchis",
     {.breed = shiba, .line = 0},
     {"Aha! 4 sure it is about tree fiddy!", "Aha! Hundert pro so um die drei Fuffzich!",
      "Aha\u00A0! C’est sûr, c’est dans les trois balles cinquante\u00A0!",
      "¡Ajá! ¡Seguro que son unos tres "
      "cincuenta!"}},
    {"howmuchis",
     {.breed = shiba, .line = 1},
     {"That evil Loch Ness monster! Took my tree fiddy!",
      "Dieses fiese Ungeheuer von Loch Ness! Hat meine drei Fuffzich geklaut!",
      "Ce méchant monstre du Loch Ness\u00A0! Il m’a piqué mes trois balles cinquante\u00A0!",
      "¡Ese malvado monstruo del lago Ness! ¡Se llevó mis tres cincuenta!"}},
    {"howmuchis",
     {.breed = shiba, .line = 2},
     {"I am guessing but...3.50 $!", "Ich rate nur, aber... 3,50 $!", "Je devine, mais... 3,50 $\u00A0!",
      "Solo adivino, pero... ¡3.50 $!"}},
};

} // namespace

// Hands out the whole table, with both breeds, all line numbers and all languages, rather than the
// answer to one question. The span owns nothing: it points into a constant array with static
// storage, so it stays valid for the whole run and needs no object of the class.
std::span<const TextRow> PetQuestionRepliesChange::textRows() {
    // The array converts to a span that takes its length from the array type, so rows added above
    // are included without a count to update.
    return rows;
}

// Chooses the opening by breed and language, for example "Mi nombre es " for the collie in
// Spanish. The shiba gets a longer sentence that also ends in a blank. That blank has to survive
// any edit of the rows, or the name runs into the word before it.
std::string_view PetQuestionRepliesChange::mynameis(std::string_view izberijezikan,
                                                    std::string_view breedchoice) const {
    // The fallback is one fixed text and not a row, so a breed without rows gets the English "My
    // name is " whatever the language. The collie's English text is the same constant, so a change
    // to it alters both.
    return lineIn(izberijezikan, linesOf(rows, "mynameis"), {.breed = breedchoice}, myNameIs);
}

// Gives the one answer each breed has to this question. The rows carry no line number, so nothing
// is drawn, and the same breed and language lead to the same text on each call.
std::string_view PetQuestionRepliesChange::whoareyoudogsay(std::string_view izberijezikan,
                                                           std::string_view breedchoice) const {
    // The quoted key has to equal the first column of the rows letter for letter. It is plain text
    // and not a name the compiler knows, so a rename has to touch this line and both rows.
    return lineIn(izberijezikan, linesOf(rows, "whoareyoudogsay"), {.breed = breedchoice}, otherBreed);
}

// Draws one of four answers for the breed. Language plays the part that izberijezikan plays in the
// other methods, as the first argument of the lookup. Two calls in a row can give different
// answers, so a caller that needs the same text twice has to keep the first result.
std::string_view PetQuestionRepliesChange::howareyou(std::string_view Language,
                                                     std::string_view breedchoice) const {
    return randomLineIn(Language, linesOf(rows, "howareyou"), breedchoice, 0, 4, otherBreed);
}

// Draws one of three answers from the breed's own rows. The two breeds share no food text: the
// collie speaks of snacks in general, while the shiba also names mochi and noodles, so an answer
// edited for one breed leaves the other as it was.
std::string_view PetQuestionRepliesChange::favoritefood(std::string_view izberijezikan,
                                                        std::string_view breedchoice) const {
    return randomLineIn(izberijezikan, linesOf(rows, "favoritefood"), breedchoice, 0, 3, otherBreed);
}

std::string_view PetQuestionRepliesChange::favoritedrink(std::string_view izberijezikan,
                                                         std::string_view breedchoice) const {
    // The 3 is the number of drink answers per breed, not the last line number, which is 2.
    return randomLineIn(izberijezikan, linesOf(rows, "favoritedrink"), breedchoice, 0, 3, otherBreed);
}

std::string_view PetQuestionRepliesChange::favoritesong(std::string_view izberijezikan,
                                                        std::string_view breedchoice) const {
    // Song texts are the longest in the table and are split over many literals, sometimes after a
    // single word. The blank at the end of each piece belongs to the answer: without it, "I " and
    // "am " would join as "Iam".
    return randomLineIn(izberijezikan, linesOf(rows, "favoritesong"), breedchoice, 0, 3, otherBreed);
}

// Each breed has a single favourite, blue for the collie and red for the shiba, so the pet does
// not contradict itself when asked twice. The colour is written into the texts, and changing it
// means editing all four languages of the row.
std::string_view PetQuestionRepliesChange::collorsay(std::string_view izberijezikan,
                                                     std::string_view breedchoice) const {
    // Both rows spell the key collorsay as well, so this line and the rows can only be renamed
    // together.
    return lineIn(izberijezikan, linesOf(rows, "collorsay"), {.breed = breedchoice}, otherBreed);
}

// Reads no clock: language and breed are the only inputs, and the answer is snack time at whatever
// hour the player asks.
std::string_view PetQuestionRepliesChange::timeisitsaydoggy(std::string_view izberijezikan,
                                                            std::string_view breedchoice) const {
    // For the collie in German, the key leaves two rows, the breed leaves one, and its second text
    // is "Ich glaube, es ist LECKERLI-ZEIT!". A breed id that fits neither row ends in the smiley.
    return lineIn(izberijezikan, linesOf(rows, "timeisitsaydoggy"), {.breed = breedchoice}, otherBreed);
}

// Answers a price question without knowing what is being priced, as no parameter carries the item.
// Each answer turns on the same sum of three fifty, either guessed at or blamed on the monster
// that took it.
std::string_view PetQuestionRepliesChange::howmuchis(std::string_view izberijezikan,
                                                     std::string_view breedchoice) const {
    return randomLineIn(izberijezikan, linesOf(rows, "howmuchis"), breedchoice, 0, 3, otherBreed);
}

} // namespace paw
