/*
 * Holds what the pet says about treats, bones, toys, a make-over, the crane game and support for
 * the game, in four languages, and picks the text to show. One constant table serves every getter:
 * a key string selects a group of rows, the breed and line number narrow the group to one row, and
 * the language argument selects the text inside that row. The getters differ in how they reach the
 * row: some draw a variant at random, some compute or receive the number, and some have a single
 * row under their key. They read no members and store nothing themselves, so they can be called in
 * any order.
 */
#include "game/texts/families/pet/TreatToyLinesChange.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/families/pet/PetLineRules.hpp"

namespace paw {

namespace {

// Short names for the shared breed constants, so that a row's breed and the breed argument of a
// getter are compared as the same text. A row written with its own spelling of a breed would not
// be found for a pet that carries the constant.
constexpr std::string_view bc = breeds::borderCollie;
constexpr std::string_view shiba = breeds::shibaInu;
using petlines::fallback;

constexpr TextRow rows[] = {
    {"lovesnackneed",
     {.breed = bc, .line = 0},
     {"I love you too! Also I sure would like a snack!",
      "Ich hab dich auch lieb! Und ein Leckerli hätte ich auch gern!",
      "Moi aussi, je t’aime\u00A0! Et puis, une friandise me ferait bien plaisir\u00A0!",
      "¡Yo también te quiero! ¡Y también me encantaría una golosina!"}},
    {"lovesnackneed",
     {.breed = bc, .line = 1},
     {"I love you too! But long time no snacks!",
      "Ich hab dich auch lieb! Aber schon lange keine Leckerlis mehr!",
      "Moi aussi, je t’aime\u00A0! Mais ça fait longtemps que je n’ai pas eu de friandise\u00A0!",
      "¡Yo también te quiero! ¡Pero hace mucho que no me das golosinas!"}},
    {"lovesnackneed",
     {.breed = bc, .line = 2},
     {"I love you too! Dreaming of snacks!", "Ich hab dich auch lieb! Ich träume von Leckerlis!",
      "Moi aussi, je t’aime\u00A0! Je rêve de friandises\u00A0!",
      "¡Yo también te quiero! ¡Sueño con golosinas!"}},
    {"lovesnackneed",
     {.breed = shiba, .line = 0},
     {"Really? Love flows both ways! You give me a snack and I tell you I love you!",
      "Wirklich? Liebe geht in beide Richtungen! Du gibst mir ein Leckerli, und ich sage dir, dass ich dich "
      "lieb "
      "hab!",
      "Vraiment\u00A0? L’amour, ça marche dans les deux sens\u00A0! Tu me donnes une friandise et je te dis "
      "que "
      "je t’aime\u00A0!",
      "¿De verdad? ¡El amor va en los dos sentidos! ¡Tú me das una golosina y yo te digo que te quiero!"}},
    {"lovesnackneed",
     {.breed = shiba, .line = 1},
     {"I do love you, but I do need a snack!",
      "Ich hab dich ja lieb, aber ich brauche wirklich ein Leckerli!",
      "Je t’aime, c’est vrai, mais il me faut vraiment une friandise\u00A0!",
      "¡Claro que te quiero, pero de verdad necesito una golosina!"}},
    {"lovesnackneed",
     {.breed = shiba, .line = 2},
     {"Love you too! Suddenly I feel like I need some extra energy. Hint, I need a snack!",
      "Hab dich auch lieb! Plötzlich brauche ich irgendwie Extra-Energie. Kleiner Tipp: Ich brauche ein "
      "Leckerli!",
      "Moi aussi, je t’aime\u00A0! D’un coup, j’ai besoin d’un peu plus d’énergie. Petit indice\u00A0: il me "
      "faut une friandise\u00A0!",
      "¡Yo también te quiero! De repente siento que necesito energía extra. Una pista: ¡necesito una "
      "golosina!"}},

    {"snacksthankyou",
     {.breed = bc, .line = 0},
     {"Yey! Thank you! I love snacks! Cham, Chew, Cham, Chew!",
      "Juhu! Danke! Ich liebe Leckerlis! Mampf, Schmatz, Mampf, Schmatz!",
      "Youpi\u00A0! Merci\u00A0! J’adore les friandises\u00A0! Miam, Crac, Miam, Crac\u00A0!",
      "¡Yupi! ¡Gracias! ¡Me encantan las golosinas! ¡Ñam, Crunch, Ñam, Crunch!"}},
    {"snacksthankyou",
     {.breed = bc, .line = 1},
     {"You are the best in the world! I love you so much! So good, so good, really nice snack, best snack "
      "ever!",
      "Niemand auf der Welt ist so toll wie du! Ich hab dich so lieb! So gut, so gut, echt feines Leckerli, "
      "das "
      "beste Leckerli aller Zeiten!",
      "Personne au monde n’est aussi génial que toi\u00A0! Je t’aime tellement\u00A0! Trop bon, trop bon, "
      "super "
      "friandise, la meilleure de toutes\u00A0!",
      "¡Eres lo mejor del mundo! ¡Te quiero muchísimo! ¡Qué rico, qué rico, qué golosina tan buena, la mejor "
      "golosina de la historia!"}},
    {"snacksthankyou",
     {.breed = bc, .line = 2},
     {"I...Have...Been waiting for a snack so long! I love you! Ok now I will chew away like a champion!",
      "Ich...Habe...So lange auf ein Leckerli gewartet! Ich hab dich lieb! Okay, jetzt kaue ich los wie ein "
      "Champion!",
      "J’ai...Attendu...Une friandise si longtemps\u00A0! Je t’aime\u00A0! OK, maintenant je mâchouille "
      "comme un "
      "champion\u00A0!",
      "¡He...Estado...Esperando una golosina tanto tiempo! ¡Te quiero! ¡Bueno, ahora voy a masticar como un "
      "campeón!"}},
    {"snacksthankyou",
     {.breed = shiba, .line = 0},
     {"You bring great honor to my belly! My belly is very happy and I am very happy!",
      "Du erweist meinem Bauch große Ehre! Mein Bauch ist sehr glücklich, und ich bin sehr glücklich!",
      "Tu fais un grand honneur à mon ventre\u00A0! Mon ventre est très heureux et moi aussi, je suis très "
      "heureux\u00A0!",
      "¡Honras mucho a mi barriga! ¡Mi barriga está muy feliz y yo estoy muy feliz!"}},
    {"snacksthankyou",
     {.breed = shiba, .line = 1},
     {"Shiba is happy happy happy! I really love to chew on snacks! You are the best human ever!",
      "Shiba ist glücklich, glücklich, glücklich! Ich kaue sooo gern Leckerlis! Du bist der beste Mensch "
      "aller "
      "Zeiten!",
      "Shiba est content, content, content\u00A0! J’adore mâchouiller des friandises\u00A0! Tu es le "
      "meilleur "
      "humain du monde\u00A0!",
      "¡Shiba está feliz, feliz, feliz! ¡Me encanta masticar golosinas! ¡Eres el mejor humano de todos!"}},
    {"snacksthankyou",
     {.breed = shiba, .line = 2},
     {"Oh, this is really happening? I have received a snack! So good, so tasty! Thank you!",
      "Oh, passiert das wirklich? Ich habe ein Leckerli bekommen! So gut, so lecker! Danke!",
      "Oh, c’est vraiment en train d’arriver\u00A0? J’ai reçu une friandise\u00A0! Trop bon, trop "
      "savoureux\u00A0! Merci\u00A0!",
      "Oh, ¿esto está pasando de verdad? ¡Recibí una golosina! ¡Qué buena, qué sabrosa! ¡Gracias!"}},

    {"pleasegiveasnack",
     {.breed = bc, .line = 0},
     {"Yes, please, give me a snack! I love snacks and I love you! I want snacks! I want snacks! I want "
      "snacks! "
      "Snacky, snacky, snack, snack!",
      "Ja, bitte, gib mir ein Leckerli! Ich liebe Leckerlis und ich hab dich lieb! Ich will Leckerlis! Ich "
      "will "
      "Leckerlis! Ich will Leckerlis! Lecker, lecker, Leckerli, Leckerli!",
      "Oui, s’il te plaît, donne-moi une friandise\u00A0! J’adore les friandises et je t’aime\u00A0! Je veux "
      "des "
      "friandises\u00A0! Je veux des friandises\u00A0! Je veux des friandises\u00A0! Friandi-friandise, "
      "miam, "
      "miam\u00A0!",
      "¡Sí, por favor, dame una golosina! ¡Me encantan las golosinas y te quiero! ¡Quiero golosinas! ¡Quiero "
      "golosinas! ¡Quiero golosinas! ¡Golosi, golosi, golosina, golosina!"}},
    {"pleasegiveasnack",
     {.breed = bc, .line = 1},
     {"Give it up for snacks! I will jump for snacks! I will tell you I love you for snacks! Snack is life, "
      "snack "
      "is what I want, please!",
      "Ein Hoch auf Leckerlis! Für Leckerlis springe ich! Für Leckerlis sag ich dir, dass ich dich lieb hab! "
      "Leckerli ist Leben, Leckerli ist, was ich will, bitte!",
      "Vive les friandises\u00A0! Je sauterais pour une friandise\u00A0! Je te dirais que je t’aime pour une "
      "friandise\u00A0! La friandise, c’est la vie, c’est tout ce que je veux, s’il te plaît\u00A0!",
      "¡Un aplauso para las golosinas! ¡Saltaré por golosinas! ¡Te diré que te quiero por golosinas! ¡La "
      "golosina es la vida, la golosina es lo que quiero, por favor!"}},
    {"pleasegiveasnack",
     {.breed = bc, .line = 2},
     {"What, a snack? Yes! Snack, give it, give it, give me a snack! I really want a snack! I love snacks, "
      "please, "
      "pretty please!",
      "Was, ein Leckerli? Ja! Leckerli, her damit, her damit, gib mir ein Leckerli! Ich will so gern ein "
      "Leckerli! Ich liebe Leckerlis, bitte, bitte, bitte!",
      "Quoi, une friandise\u00A0? Oui\u00A0! Friandise, donne, donne, donne-moi une friandise\u00A0! Je veux "
      "vraiment une friandise\u00A0! J’adore les friandises, s’il te plaît, s’il te plaît\u00A0!",
      "¿Qué, una golosina? ¡Sí! ¡Golosina, dámela, dámela, dame una golosina! ¡De verdad quiero una "
      "golosina! "
      "¡Me encantan las golosinas, por favor, porfa, porfis!"}},
    {"pleasegiveasnack",
     {.breed = shiba, .line = 0},
     {"Ey! This is serial! A snack would be very good for both of us! You give me a snack I give you my "
      "trademark "
      "smile! Snack, snacky snack!",
      "Ey! Das ist voll ärnst! Ein Leckerli wäre für uns beide sehr gut! Du gibst mir ein Leckerli, ich "
      "schenke "
      "dir mein berühmtes Lächeln! Leckerli, Lecker-Leckerli!",
      "Hé\u00A0! Je suis sérieusement sérieux\u00A0! Une friandise, ce serait très bien pour nous "
      "deux\u00A0! Tu "
      "me donnes une friandise, je te fais mon célèbre sourire\u00A0! Friandise, friandi-friandise\u00A0!",
      "¡Ey! ¡Esto va en serio, serísimo! ¡Una golosina nos vendría muy bien a los dos! ¡Tú me das una "
      "golosina y "
      "yo te regalo mi famosa sonrisa! ¡Golosina, golosi-golosina!"}},
    {"pleasegiveasnack",
     {.breed = shiba, .line = 1},
     {"Yes, yes, yes! Bramzo wants a snack! Please, give me one or two, maybe three, maybe one ton would be "
      "just "
      "the amount I need! Snacks, please!",
      "Ja, ja, ja! Bramzo will ein Leckerli! Bitte gib mir eins oder zwei, vielleicht drei, vielleicht wäre "
      "eine "
      "Tonne genau die Menge, die ich brauche! Leckerlis, bitte!",
      "Oui, oui, oui\u00A0! Bramzo veut une friandise\u00A0! S’il te plaît, donne-m’en une ou deux, "
      "peut-être "
      "trois, peut-être qu’une tonne, ce serait juste ce qu’il me faut\u00A0! Des friandises, s’il te "
      "plaît\u00A0!",
      "¡Sí, sí, sí! ¡Bramzo quiere una golosina! Por favor, dame una o dos, quizá tres, ¡quizá una tonelada "
      "sería justo lo que necesito! ¡Golosinas, por favor!"}},
    {"pleasegiveasnack",
     {.breed = shiba, .line = 2},
     {"Do you want to give me snacks? I have been a good boy and I did not chew the couch yesterday and make "
      "poopy "
      "on the floor! I am serial!",
      "Willst du mir Leckerlis geben? Ich war ein braver Junge, ich habe gestern nicht am Sofa geknabbert "
      "und "
      "kein Häufchen auf den Boden gemacht! Ganz ärnst!",
      "Tu veux me donner des friandises\u00A0? J’ai été sage, hier je n’ai pas mâchouillé le canapé et je "
      "n’ai "
      "pas fait caca par terre\u00A0! Sérieusement sérieux\u00A0!",
      "¿Quieres darme golosinas? ¡Fui un buen chico, ayer no mordí el sofá ni hice popó en el suelo! ¡Lo "
      "digo en "
      "serio, serísimo!"}},

    {"bonebonus",
     {.line = 0},
     {"Yes, I sure would like a bone to chew on!\nI think my friend Zaru sells them.",
      "Ja, ich hätte so gern einen Knochen zum Kauen!\nIch glaube, mein Freund Zaru verkauft welche.",
      "Oui, j’aimerais bien un os à mâchouiller\u00A0!\nJe crois que mon ami Zaru en vend.",
      "¡Sí, me encantaría un hueso para morder!\nCreo que mi amigo Zaru los vende."}},
    {"bonebonus",
     {.line = 1},
     {"Bone! My very own Bone!\nChew away I will!",
      "Knochen! Mein ganz eigener Knochen!\nKauen ich jetzt werde!",
      "Un os\u00A0! Mon os à moi\u00A0!\nMâchouiller je vais\u00A0!",
      "¡Hueso! ¡Mi propio hueso!\n¡A morderlo voy!"}},

    {"dogsaycattoyBuyPlease",
     {},
     {"A cat thingy? Yes, I want one, please! I really like cats, yes I do!",
      "Ein Katzending? Ja, ich will eins, bitte! Ich mag Katzen echt gern, ja, wirklich!",
      "Un truc de chat\u00A0? Oui, j’en veux un, s’il te plaît\u00A0! J’aime vraiment les chats, oh "
      "oui\u00A0!",
      "¿Una cosita de gato? ¡Sí, quiero una, por favor! ¡Me gustan mucho los gatos, de verdad que sí!"}},

    {"cattoysay",
     {.breed = bc, .line = 1},
     {"Holy ####... ", "Heiliger ####... ", "Nom d’un ####... ", "Santo ####... "}},
    {"cattoysay",
     {.breed = shiba, .line = 1},
     {"WOOOOO!!!", "JUHUUUU!!!", "YOUHOUUU\u00A0!!!", "¡¡¡YUJUUUU!!!"}},
    {"cattoysay", {.line = 2}, {"What is that?", "Was ist das?", "C’est quoi, ça\u00A0?", "¿Qué es eso?"}},
    {"cattoysay",
     {.breed = bc, .line = 3},
     {"Looks fluffy and cute!", "Sieht flauschig und süß aus!", "Ça a l’air tout doux et mignon\u00A0!",
      "¡Se ve suavecito y tierno!"}},
    {"cattoysay",
     {.breed = shiba, .line = 3},
     {"Chewy, chew, chew...", "Kau, kau, kau...", "Mâchouille, mâche, mâche...",
      "Mordisquito, muerde, muerde..."}},
    {"cattoysay",
     {.breed = bc, .line = 4},
     {"See you! I'm going out to play with my new friend!",
      "Bis dann! Ich gehe raus und spiele mit meinem neuen Freund!",
      "À plus\u00A0! Je sors jouer avec mon nouvel ami\u00A0!",
      "¡Hasta luego! ¡Salgo a jugar con mi nuevo amigo!"}},
    {"cattoysay",
     {.breed = shiba, .line = 4},
     {"Yes, I will play with this cutie! Goodbye, see you soon!",
      "Ja, ich spiele mit diesem Süßen! Tschüss, bis bald!",
      "Oui, je vais jouer avec ce petit mignon\u00A0! Au revoir, à bientôt\u00A0!",
      "¡Sí, voy a jugar con esta cosita tan linda! ¡Adiós, hasta pronto!"}},

    {"dogSayToyFunHaveA",
     {.breed = bc, .line = 1},
     {"Fun Fun Fun, so much Fun :)", "Spaß, Spaß, Spaß, so viel Spaß :)",
      "Youpi, youpi, youpi, qu’est-ce qu’on s’amuse :)",
      "Diversión, diversión, diversión, muchísima diversión :)"}},
    {"dogSayToyFunHaveA",
     {.breed = bc, .line = 2},
     {"Yay way I can say I like to play!", "Juchhe, juchhei, ich spiel so gern, das sag ich frei!",
      "Youpi, youpla, jouer, j’adore ça\u00A0!", "¡Yupi, yupi, lo digo así: jugar me encanta a mí!"}},
    {"dogSayToyFunHaveA",
     {.breed = bc, .line = 3},
     {"What? Fun Time? You do love me I knew it!",
      "Was? Spielzeit? Du hast mich ja doch lieb, ich wusste es!",
      "Quoi\u00A0? C’est l’heure de jouer\u00A0? Tu m’aimes, je le savais\u00A0!",
      "¿Qué? ¿Hora de jugar? ¡Sí que me quieres, lo sabía!"}},
    {"dogSayToyFunHaveA",
     {.breed = bc, .line = 4},
     {"My favorite time! Playing with my best friend!",
      "Meine Lieblingszeit! Spielen mit meinem besten Freund!",
      "Mon moment préféré\u00A0! Jouer avec mon meilleur ami\u00A0!",
      "¡Mi momento favorito! ¡Jugar con mi mejor amigo!"}},
    {"dogSayToyFunHaveA",
     {.breed = bc, .line = 5},
     {"1 2 3 4 5 6 7 let's turn it up to eleven!", "1 2 3 4 5 6 7, jetzt wird’s richtig wild, ihr Lieben!",
      "1 2 3 4 5 6 7, on met le son à fond, c’est la fête\u00A0!",
      "¡1 2 3 4 5 6 7, a jugar como un cohete!"}},
    {"dogSayToyFunHaveA",
     {.breed = shiba, .line = 1},
     {"WooFoo! Playing around!", "WuFu! Ich tobe herum!", "OuaFou\u00A0! On fait les fous\u00A0!",
      "¡GuauFuu! ¡A jugar por ahí!"}},
    {"dogSayToyFunHaveA",
     {.breed = shiba, .line = 2},
     {"I play with this and play with that! Fun with this and Fun with that! As long as its not a cat!",
      "Ich spiel mit dies und spiel mit das! Hier ein Spaß und da ein Spaß! Nur keine Katze, das ist kein "
      "Spaß!",
      "Je joue avec ci, je joue avec ça\u00A0! Je m’amuse par-ci, je m’amuse par-là\u00A0! Tant que ce n’est "
      "pas "
      "un chat\u00A0!",
      "¡Juego con esto y juego con aquello! ¡Me divierto con esto y con aquello! ¡Mientras no sea un gato, "
      "todo "
      "es bello!"}},
    {"dogSayToyFunHaveA",
     {.breed = shiba, .line = 3},
     {"Fun fun fun, run run run, chum chum chum!", "Spaß, Spaß, Spaß, renn, renn, renn, mampf, mampf, mampf!",
      "Youpi, youpi, youpi, cours, cours, cours, miam, miam, miam\u00A0!",
      "¡Juega, juega, juega, corre, corre, corre, ñam, ñam, ñam!"}},
    {"dogSayToyFunHaveA",
     {.breed = shiba, .line = 4},
     {"One paw up! One paw down! Rolling all around! Playing on the ground!",
      "Eine Pfote hoch! Eine Pfote runter! Ich roll mich rum und werd ganz munter!",
      "Une patte en haut\u00A0! Une patte en bas\u00A0! Je roule par-ci, je roule par-là\u00A0! Je joue "
      "comme "
      "ça\u00A0!",
      "¡Una pata arriba! ¡Una pata abajo! ¡Rodando voy de arriba abajo! ¡Jugar en el suelo es mi trabajo!"}},
    {"dogSayToyFunHaveA",
     {.breed = shiba, .line = 5},
     {"And a one, and a two...Do you wanna play to?", "Und eins, und zwei...Bist du beim Spielen dabei?",
      "Et un, et deux...Tu veux jouer, dis, tu veux\u00A0?", "Y una, y dos...¿Jugamos los dos?"}},

    {"dogSayOnMakeOver",
     {},
     {"Ya ya ya! Very nice! I like it!", "Ja ja ja! Sehr schön! Gefällt mir!",
      "Oui oui oui\u00A0! Très joli\u00A0! Ça me plaît\u00A0!", "¡Sí, sí, sí! ¡Muy bonito! ¡Me gusta!"}},
    {"craneGamePleaseLetsPlay",
     {},
     {"Crane! Yes, let's do it! We can grab all sorts of items and even toys!",
      "Greifarm! Ja, los geht’s! Wir können alle möglichen Sachen schnappen, sogar Spielzeug!",
      "La pince\u00A0! Oui, allons-y\u00A0! On peut attraper plein d’objets et même des jouets\u00A0!",
      "¡La grúa! ¡Sí, vamos! ¡Podemos atrapar toda clase de cosas y hasta juguetes!"}},
    {"facebookSay",
     {},
     {"Please, let's show some support to the creators of this game! Yay!",
      "Bitte, lass uns den Machern dieses Spiels ein bisschen Unterstützung zeigen! Juhu!",
      "S’il te plaît, montrons un peu de soutien aux créateurs de ce jeu\u00A0! Youpi\u00A0!",
      "¡Por favor, vamos a apoyar a los creadores de este juego! ¡Yupi!"}},
};

} // namespace

// Exposes the whole table, all keys and breeds together in the order written above, for code that
// needs the rows themselves and not one chosen text.
std::span<const TextRow> TreatToyLinesChange::textRows() {
    // The array turns into a span that takes its length from the array type, so added rows are
    // included without a count to update. The table has static storage, so the span stays valid
    // after the call and the receiver must not free it.
    return rows;
}

// Answers affection with a hint that the pet wants a treat. The text is drawn anew on each call,
// so a caller that shows the same line twice has to keep the result and not call again.
std::string_view TreatToyLinesChange::lovesnackneed(std::string_view izberijezikan,
                                                    std::string_view breedchoice) const {
    // The bounds 0 and 3 cover the rows 0, 1 and 2 that each breed has under this key; 3 itself
    // has no row. Both breeds have equally many variants, so one bound does for both. If only the
    // first breed gained a row 3, petlines::variantsFor(breedchoice, 4, 3) would give 4 for it and
    // still 3 for the second. A breed with no rows here ends in the fallback.
    return randomLineIn(izberijezikan, linesOf(rows, "lovesnackneed"), breedchoice, 0, 3, fallback);
}

// Thanks for a treat that was given, where lovesnackneed and pleasegiveasnack ask for one. It
// draws in the same way as those two, from a group of its own.
std::string_view TreatToyLinesChange::snacksthankyou(std::string_view izberijezikan,
                                                     std::string_view breedchoice) const {
    // The key has to be spelled exactly as in the table, since it alone ties this getter to its
    // rows. The breed narrows the six rows to three before a number counts: number 1 means "You
    // are the best in the world!..." for the first breed and "Shiba is happy happy happy!..." for
    // the second.
    return randomLineIn(izberijezikan, linesOf(rows, "snacksthankyou"), breedchoice, 0, 3, fallback);
}

// Begs for a treat in longer texts than lovesnackneed uses. Some rows run to several sentences in
// every language, so the place that shows them needs room for the longest translation and not just
// for the English one.
std::string_view TreatToyLinesChange::pleasegiveasnack(std::string_view izberijezikan,
                                                       std::string_view breedchoice) const {
    // Numbers start at 0 here, as in the two getters above but unlike dogSayToyFunHaveA. Removing
    // a row from the middle would leave a number that can be drawn but has no text, so the
    // remaining rows must be renumbered and the upper bound lowered along with it.
    return randomLineIn(izberijezikan, linesOf(rows, "pleasegiveasnack"), breedchoice, 0, 3, fallback);
}

// Gives the wish for a bone while bought is false and the joy over owning one when it is true. The
// breed plays no part, and nothing is drawn, so equal arguments give equal text.
std::string_view TreatToyLinesChange::bonebonus(std::string_view Language, bool bought) const {
    // The flag becomes the line number: false gives 0, the row that tells where bones are sold,
    // and true gives 1, "Bone! My very own Bone!...". Both values have a row, so this lookup
    // passes no fallback; turning the flag into a number with more states would call for one. Each
    // of these texts contains a \n, so it is meant to fill two lines.
    return lineIn(Language, linesOf(rows, "bonebonus"), {.line = bought ? 1 : 0});
}

// Asks for the cat toy before it is bought; cattoysay has the lines that react to it. The wording
// is the same for both breeds, hence no breed parameter.
std::string_view TreatToyLinesChange::dogsaycattoyBuyPlease(std::string_view izberijezikan) const {
    // The key has exactly one row, written with {} for breed and line, so the row is fetched by
    // key alone and only the language is left to choose. Adding a second row under this key would
    // need a lookup by breed or number instead, as in cattoysay.
    return textIn(izberijezikan, rowOf(rows, "dogsaycattoyBuyPlease"));
}

// Steps through a short scene about the cat toy: 1 is an outcry, 2 asks what it is, 3 judges it
// and 4 says goodbye to go and play. The caller supplies the number, so the order of the scene is
// in its hands; nothing here remembers which line came last.
std::string_view TreatToyLinesChange::cattoysay(std::string_view izberijezikan,
                                                std::string_view breedchoicestring, int number) const {
    return lineIn(izberijezikan, linesOf(rows, "cattoysay"),
                  {.breed = number == 2 ? std::string_view{} : breedchoicestring, .line = number}, fallback);
}

// Gives a cheerful line for play time, drawn from five variants for the pet's breed. As with the
// treat lines, repeated calls can return different texts or the same one again.
std::string_view TreatToyLinesChange::dogSayToyFunHaveA(std::string_view izberijezikan,
                                                        std::string_view breed) const {
    // These rows are numbered from 1, so the bounds are 1 and 6 for the numbers 1 to 5. Starting
    // at 0 would let a number be drawn that has no row, and an upper bound of 5 would keep "1 2 3
    // 4 5 6 7 let's turn it up to eleven!" and its counterpart for the second breed from ever
    // being said.
    return randomLineIn(izberijezikan, linesOf(rows, "dogSayToyFunHaveA"), breed, 1, 6, fallback);
}

// Approves of a new look. There is one text per language, whatever the breed and whatever was
// changed, so the wording has to stay general enough to fit every make-over.
std::string_view TreatToyLinesChange::dogSayOnMakeOver(std::string_view izberijezikan) const {
    // A plain lookup by key, with no draw and no breed. The key repeats the method's name,
    // capitals included, and both places have to change together if the row is renamed.
    return textIn(izberijezikan, rowOf(rows, "dogSayOnMakeOver"));
}

// Agrees to play the crane game and mentions that toys can be won as well as other items. The text
// is fixed for each language, so a change to what the crane offers means editing all four
// translations in the row.
std::string_view TreatToyLinesChange::craneGamePleaseLetsPlay(std::string_view izberijezikan) const {
    // The row carries neither breed nor number, so the language is the only thing that can alter
    // the result.
    return textIn(izberijezikan, rowOf(rows, "craneGamePleaseLetsPlay"));
}

// Asks the player to support the makers of the game. Only the words come from here; opening a page
// or recording that the player was asked is left to the caller.
std::string_view TreatToyLinesChange::facebookSay(std::string_view izberijezikan) const {
    // Fetches the last row of the table by its key and not by its position, so rows may be added
    // after it without touching this call.
    return textIn(izberijezikan, rowOf(rows, "facebookSay"));
}

} // namespace paw
