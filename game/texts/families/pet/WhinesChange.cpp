/*
 * Holds the pet's spoken lines for what is wrong with it, for the day's bonus activity and for an
 * invitation to a show, in four languages. One constant table carries the texts, and the getters
 * read it without changing any state of their own. A getter first narrows the table to the rows
 * under its own name, then keyedLineIn looks for the breed and key, drawing at random where the
 * line has variants. The bonus getter first turns its numeric id into such a key through
 * activityOf. A request that matches no row ends in a fallback the getter chose, so a missing line
 * still gives the pet something to say.
 */
#include "game/texts/families/pet/WhinesChange.hpp"

#include "engine/math/Random.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/TextLookup.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace paw {

namespace {

// These two names are the breed values the table rows are written with. The breed a caller passes
// in is compared with them as text, so any other spelling matches no breed row and can only reach
// a line kept without a breed, or the fallback.
constexpr std::string_view collie = breeds::borderCollie;
constexpr std::string_view shiba = breeds::shibaInu;

// The fallback of dogsayingwhatswrong alone. The bonus getter doesn't use it, because it has a
// full sentence of its own to fall back on.
constexpr std::string_view unknownNeed = ":)";

// The bonus activities by the id the day's bonus list stores; 0 is none.
constexpr std::array<std::string_view, 19> bonusActivities{
    "",           "food",  "drink",        "talk", "fortune", "walk",    "snack",
    "roomColour", "skate", "cupGame",      "zaru", "puzzle",  "petting", "somethingNew",
    "photo",      "sleep", "weeklyReward", "sale", "crane",
};

// Turns a stored bonus id into the key its rows carry: 1 gives "food", 6 gives "snack" and 18, the
// last, gives "crane". 0, a negative id, or 19 and above give an empty key, which no breed row
// has, so the pet says the general wish. The array position is the id itself, so a new activity
// belongs at the end; inserting one in the middle would shift the stored ids after it onto other
// activities.
std::string_view activityOf(int Position) {
    // The sign is tested before the cast, so a negative id never becomes a huge unsigned index.
    // The second test keeps the index below 19, the size of the array, and follows that size if
    // activities are added.
    return Position > 0 && static_cast<std::size_t>(Position) < bonusActivities.size()
               ? bonusActivities[Position]
               : std::string_view{};
}

// A breed's line for a key. A line that comes in variants numbered from 0 has one drawn from
// [0, variants); a line both breeds say alike is keyed without a breed. Nothing is drawn for a code
// outside the four.
std::string_view keyedLineIn(std::string_view code, std::span<const TextRow> lines, std::string_view breed,
                             std::string_view key, int variants, std::string_view fallback) {
    // Tells whether a row exists for exactly this breed, line number and key together. The choice
    // below rests on which rows are present, so adding or removing a row in the table changes the
    // path taken for its key without any change to this function.
    const auto has = [&](const TextPick& pick) {
        // The search covers only the rows handed in, not the whole table. That matters because
        // keys repeat between getters: "food" is a hungry complaint in one group and a bonus wish
        // in another, and with the full table the two would be mixed.
        return std::any_of(lines.begin(), lines.end(), [&](const TextRow& r) { return r.pick == pick; });
    };
    // Leaving here, before the draw below, means an unknown language code doesn't use up a random
    // number. The caller gets back just the fallback it passed in, whatever the breed and key are.
    if (!languageIndex(code)) return fallback;
    // A row numbered 0 marks a line that has variants, so it is looked for first. For the shiba's
    // "energy" the draw gives 0 or 1, and so either the "Yawn!" or the "Alert!" line. The number
    // of variants comes from the caller and isn't counted here: rows must be numbered from 0
    // without gaps up to that count. A third variant would never be drawn while the caller passes
    // 2, and a key with only variant 0 would end in the fallback on a draw of 1.
    if (has({.breed = breed, .line = 0, .key = key}))
        return lineIn(code, lines, {.breed = breed, .line = engine::Random::range(0, variants), .key = key},
                      fallback);
    // Reached when the breed has no variant 0 for the key. Rows written without a line number keep
    // the default of TextPick, which has to differ from 0, or the test above would take single
    // lines for variants. The row is known to exist at this point, so no fallback is passed.
    if (has({.breed = breed, .key = key})) return lineIn(code, lines, {.breed = breed, .key = key});
    // The last try drops the breed. It finds lines such as "photo", "weeklyReward" and "sale",
    // which are stored once for both breeds and so also answer a breed that isn't in the table. If
    // a breed row were added for one of these keys, it would win over the shared row for that
    // breed. When nothing is found here either, the fallback is the answer.
    return lineIn(code, lines, {.key = key}, fallback);
}

constexpr TextRow rows[] = {
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "food"},
     {"I'm really hungry.", "Ich hab so einen Hunger.", "J’ai vraiment faim.", "Tengo muchísima hambre."}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "food"},
     {"My tummy is ready to digest some quality food!",
      "Mein Bauch ist bereit, erstklassiges Futter zu verdauen!",
      "Mon ventre est prêt à digérer de la nourriture de qualité\u00A0!",
      "¡Mi pancita está lista para digerir comida de calidad!"}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "water"},
     {"I'm really thirsty.", "Ich hab so einen Durst.", "J’ai vraiment soif.", "Tengo muchísima sed."}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "water"},
     {"Hmm...I think I'm getting thirsty right about now.",
      "Hmm...ich glaube, ich bekomme genau jetzt Durst.",
      "Hmm...je crois que je commence à avoir soif, là, maintenant.",
      "Mmm...creo que justo ahora me está dando "
      "sed."}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "energy"},
     {"Feel so tired :( Think I need a snack!", "Ich bin so müde :( Ich glaub, ich brauche ein Leckerli!",
      "Je suis tellement fatigué :( Je crois qu’il me faut une friandise\u00A0!",
      "Estoy tan cansado :( ¡Creo que necesito una golosina!"}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .line = 0, .key = "energy"},
     {"Yawn! My energy is really low, Oh! Yes! Snack! Snack gives me energy and motivation.",
      "Gähn! Meine Energie ist ganz unten, oh! Ja! Leckerli! Leckerli geben mir Energie und Motivation.",
      "Ouaaah, je bâille\u00A0! Mon énergie est au plus bas, oh\u00A0! Oui\u00A0! Une friandise\u00A0! Les "
      "friandises me donnent de l’énergie et de la motivation.",
      "¡Aaah, qué bostezo! Mi energía está muy baja, ¡oh! ¡Sí! ¡Una golosina! Las golosinas me dan energía y "
      "motivación."}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .line = 1, .key = "energy"},
     {"Alert! Alert! Snack emergency! Give it now!", "Alarm! Alarm! Leckerli-Notfall! Sofort her damit!",
      "Alerte\u00A0! Alerte\u00A0! Urgence friandise\u00A0! Donne-la-moi tout de suite\u00A0!",
      "¡Alerta! ¡Alerta! ¡Emergencia de golosinas! ¡Dámela ya!"}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "play"},
     {"I want to play! Play, Play! Ball? Yes? Let's do something please :)",
      "Ich will spielen! Spielen, spielen! Ball? Ja? Lass uns bitte was machen :)",
      "Je veux jouer\u00A0! Jouer, jouer\u00A0! La balle\u00A0? Oui\u00A0? Faisons quelque chose, s’il te "
      "plaît :)",
      "¡Quiero jugar! ¡A jugar, a jugar! ¿La pelota? ¿Sí? Hagamos algo, por favor :)"}},
    // The proud dog's fancy foreign "yes"; French hears it in English.
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "play"},
     {"Oui! Where are my toys! Toys, toys, toys, toys?",
      "Oui! Wo sind meine Spielsachen! Spielsachen, Spielsachen, Spielsachen, Spielsachen?",
      "Yes\u00A0! Où sont mes jouets\u00A0! Jouets, jouets, jouets, jouets\u00A0?",
      "¡Oui! ¡Dónde están mis juguetes! ¿Juguetes, juguetes, juguetes, juguetes?"}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "bored"},
     {"I am kind of bored! Please entertain me :)", "Mir ist irgendwie langweilig! Bitte unterhalte mich :)",
      "Je m’ennuie un peu\u00A0! Amuse-moi, s’il te plaît :)",
      "¡Estoy un poco aburrido! Entretenme, por favor :)"}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "bored"},
     {"Boring! Entertain me!", "Langweilig! Unterhalte mich!", "Ennuyeux\u00A0! Divertis-moi\u00A0!",
      "¡Qué aburrido! ¡Entretenme!"}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "flee"},
     {"Help me! Fleeees!", "Hilfe! Flöööhe!", "Au secours\u00A0! Des puuuces\u00A0!", "¡Ayuda! ¡Pulgaaas!"}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "flee"},
     {"Scratchy doggo! We have to get rid of fleas!", "Kratz-Hundi! Wir müssen die Flöhe loswerden!",
      "Toutou qui gratte\u00A0! Il faut se débarrasser des puces\u00A0!",
      "¡Perrito con comezón! ¡Tenemos que deshacernos de las pulgas!"}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "tick"},
     {"I think I have ticks on me!", "Ich glaube, ich hab Zecken!", "Je crois que j’ai des tiques\u00A0!",
      "¡Creo que tengo garrapatas!"}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "tick"},
     {"Looks like I caught some ticks while adventuring...",
      "Sieht so aus, als hätte ich mir auf meinen Abenteuern ein paar Zecken eingefangen...",
      "On dirait que j’ai attrapé des tiques pendant mes aventures...",
      "Parece que se me pegaron unas garrapatas en mis aventuras..."}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "teeth"},
     {"My teeth are kinda dirty.", "Meine Zähne sind irgendwie schmutzig.", "Mes dents sont un peu sales.",
      "Mis dientes están algo sucios."}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "teeth"},
     {"Ah yes! My teeth need to be brushed! Now!", "Ah ja! Meine Zähne müssen geputzt werden! Sofort!",
      "Ah oui\u00A0! Il faut me brosser les dents\u00A0! Tout de suite\u00A0!",
      "¡Ah, sí! ¡Hay que cepillarme los dientes! ¡Ya!"}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "dirty"},
     {"Neighbour's cat said I stink.", "Die Katze von nebenan hat gesagt, dass ich stinke.",
      "Le chat des voisins a dit que je sentais mauvais.", "El gato del vecino dijo que huelo mal."}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "dirty"},
     {"Ugh...that pesky cat...Hissing at me that I stink...",
      "Igitt...diese nervige Katze...faucht mich an, dass ich stinke...",
      "Beurk...ce fichu chat...qui me crache dessus en disant que je pue...",
      "Uf...ese gato latoso...me bufa que huelo mal..."}},
    {"dogsayingwhatswrong",
     {.breed = collie, .key = "ok"},
     {"Good job! Feel great! Time to earn some coins so you can buy me awesome stuff :)",
      "Gut gemacht! Ich fühl mich super! Zeit, ein paar Münzen zu verdienen, damit du mir tolle Sachen "
      "kaufen "
      "kannst :)",
      "Bien joué\u00A0! Je me sens super bien\u00A0! C’est l’heure de gagner des pièces pour m’acheter des "
      "trucs "
      "géniaux :)",
      "¡Buen trabajo! ¡Me siento genial! Es hora de ganar monedas para que me compres cosas increíbles :)"}},
    {"dogsayingwhatswrong",
     {.breed = shiba, .key = "ok"},
     {"Ah, fine work you did! Now earn some more coins for my entertainment!",
      "Ah, feine Arbeit hast du geleistet! Jetzt verdiene noch ein paar Münzen für meine Unterhaltung!",
      "Ah, tu as fait du beau travail\u00A0! Maintenant, gagne encore des pièces pour me divertir\u00A0!",
      "¡Ah, qué buen trabajo hiciste! ¡Ahora gana más monedas para mi entretenimiento!"}},

    {"sayLetsVisitOurFriends",
     {},
     {"Zaru prepared a show! Let's check it out!", "Zaru hat eine Show vorbereitet! Lass sie uns anschauen!",
      "Zaru a préparé un spectacle\u00A0! Allons voir ça\u00A0!",
      "¡Zaru preparó un espectáculo! ¡Vamos a verlo!"}},

    // The wish for an id without a line of its own; the first breed's snack wish is this one too.
    {"dailyBonusTexts",
     {},
     {"One snack is nice but two snacks are nicer :)",
      "Ein Leckerli ist schön, aber zwei Leckerli sind schöner :)",
      "Une friandise, c’est bien, mais deux friandises, c’est encore mieux :)",
      "Una golosina está bien, pero dos golosinas están mejor :)"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "food"},
     {"I can't get this food out of my mind!", "Ich muss die ganze Zeit an dieses Futter denken!",
      "Je n’arrive pas à me sortir ce plat de la tête\u00A0!",
      "¡No puedo sacarme esta comida de la cabeza!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "food"},
     {"I would like to make an order for this exact food! Yes, yes this food makes me good!",
      "Ich möchte genau dieses Futter bestellen! Ja, ja, dieses Futter tut mir gut!",
      "Je voudrais commander exactement ce plat\u00A0! Oui, oui, ce plat me fait du bien\u00A0!",
      "¡Quisiera pedir exactamente esta comida! ¡Sí, sí, esta comida me sienta bien!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "drink"},
     {"This drink would suit me perfectly right now.",
      "Dieses Getränk wäre jetzt genau das Richtige für mich.",
      "Cette boisson me ferait vraiment du bien, là, tout de suite.",
      "Esta bebida me vendría de maravilla ahora mismo."}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "drink"},
     {"Hydration is not so simple...I need these exact molecules in my drink right now!",
      "Trinken ist nicht so einfach...Ich brauche genau diese Moleküle in meinem Getränk, und zwar sofort!",
      "S’hydrater, ce n’est pas si simple...Il me faut exactement ces molécules dans ma boisson, tout de "
      "suite\u00A0!",
      "Hidratarse no es tan simple...¡Necesito exactamente estas moléculas en mi bebida ahora mismo!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "talk"},
     {"Hi, you haven't said anything for some time now!",
      "Hallo, du hast schon eine ganze Weile nichts mehr "
      "gesagt!",
      "Coucou, ça fait un moment que tu ne m’as rien dit\u00A0!", "¡Hola, hace rato que no me dices nada!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "talk"},
     {"Your voice? Come on talk to me!", "Deine Stimme? Komm schon, rede mit mir!",
      "Ta voix\u00A0? Allez, "
      "parle-moi\u00A0!",
      "¿Tu voz? ¡Vamos, háblame!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "fortune"},
     {"I wonder what your future holds?", "Was wohl deine Zukunft für dich bereithält?",
      "Qu’est-ce que l’avenir te réserve, à ton avis\u00A0?", "¿Qué te deparará el futuro?"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "fortune"},
     {"Let's predict our future! I wonder if we will become very rich and have lots of snacks?",
      "Lass uns unsere Zukunft vorhersagen! Ob wir wohl sehr reich werden und ganz viele Leckerli haben?",
      "Prédisons notre avenir\u00A0! Est-ce qu’on va devenir très riches et avoir plein de friandises\u00A0?",
      "¡Vamos a predecir nuestro futuro! ¿Nos haremos muy ricos y tendremos montones de golosinas?"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "walk"},
     {"Wiggle my tail and shake my paws, I gotta get moving, just because! Walk time!",
      "Wackel mit dem Schwanz und schüttel die Pfoten, ich muss mich bewegen, Stillsitzen verboten! Zeit zum "
      "Gassigehen!",
      "Je remue la queue, je secoue les pattes, il faut que je bouge, allez, on se carapate\u00A0! C’est "
      "l’heure "
      "de la promenade\u00A0!",
      "Muevo la colita, sacudo las patitas, ¡tengo que moverme ya, a dar vueltitas! ¡Hora de pasear!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .line = 0, .key = "walk"},
     {"Yo Fo Sho let's go! I said so, so no no, just go go! In plain words let's go for a walk!",
      "Yo, kein Ding, los geht’s! Ich sag’s, kein Nee, kein Nö, einfach los, los! Im Klartext: Lass uns "
      "Gassi "
      "gehen!",
      "Yo, fo sho, on y go\u00A0! Je l’ai dit, alors pas de non-non, juste zou, zou\u00A0! En clair\u00A0: "
      "allons nous promener\u00A0!",
      "¡Yo, seguro, vámonos! ¡Lo dije yo, así que nada de no-no, solo vamos, vamos! En pocas palabras: "
      "¡vamos a "
      "pasear!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .line = 1, .key = "walk"},
     {"I put my paw up and I put my paw down, walking around town we don't slow down!",
      "Ich heb die Pfote hoch und ich stell die Pfote hin, wir laufen durch die Stadt, weil ich nicht "
      "langsam "
      "bin!",
      "Patte en haut, patte en bas, on fait le tour de la ville et on ne ralentit pas\u00A0!",
      "¡Pata arriba, pata abajo, por la ciudad paseamos sin freno ni atajo!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "snack"},
     {"You know...One snack = Laim! Two snacks = very nice!",
      "Weißt du...Ein Leckerli = lahm! Zwei Leckerli = "
      "sehr schön!",
      "Tu sais...Une friandise = bof\u00A0! Deux friandises = trop bien\u00A0!",
      "Ya sabes...Una golosina = ¡meh! Dos golosinas = ¡genial!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "roomColour"},
     {"Our room is so boring! Let's change colors!",
      "Unser Zimmer ist so langweilig! Lass uns die Farben ändern!",
      "Notre chambre est trop ennuyeuse\u00A0! Changeons les couleurs\u00A0!",
      "¡Nuestro cuarto es muy aburrido! ¡Cambiemos los colores!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "roomColour"},
     {"I don't see colors! Just blue and yellow. The color of our room needs to be changed!",
      "Ich sehe keine Farben! Nur Blau und Gelb. Die Farbe unseres Zimmers muss geändert werden!",
      "Je ne vois pas les couleurs\u00A0! Juste le bleu et le jaune. Il faut changer la couleur de notre "
      "chambre\u00A0!",
      "¡Yo no veo colores! Solo azul y amarillo. ¡Hay que cambiar el color de nuestro cuarto!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "skate"},
     {"Woofy paw pro skater time! I wanna skate!", "Zeit für den Wuff-Pfoten-Profi-Skater! Ich will skaten!",
      "C’est l’heure du toutou skateur pro\u00A0! Je veux faire du skate\u00A0!",
      "¡Hora del perrito skater profesional! ¡Quiero patinar!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .line = 0, .key = "skate"},
     {"Let's roll! Roll down a hill, roll up a hill! We rollin'!",
      "Lass uns rollen! Den Hügel runterrollen, den Hügel raufrollen! Wir rollen!",
      "C’est parti, on roule\u00A0! On descend la colline, on monte la colline\u00A0! Ça roule\u00A0!",
      "¡A rodar! ¡Rodar colina abajo, rodar colina arriba! ¡Vamos rodando!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .line = 1, .key = "skate"},
     {"Skating is an awesome sport! Rolling up and down and down and up! Let's go!",
      "Skaten ist ein toller Sport! Rauf und runter und runter und rauf rollen! Los geht’s!",
      "Le skate, c’est un sport génial\u00A0! Rouler en haut, en bas, en bas, en haut\u00A0! C’est "
      "parti\u00A0!",
      "¡Patinar es un deporte increíble! ¡Rodar arriba y abajo, abajo y arriba! ¡Vamos!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "cupGame"},
     {"I lost my ball again! I bet the neighbor's cat stole it!",
      "Ich hab meinen Ball schon wieder verloren! Ich wette, die Katze von nebenan hat ihn geklaut!",
      "J’ai encore perdu ma balle\u00A0! Je parie que c’est le chat des voisins qui l’a volée\u00A0!",
      "¡Perdí mi pelota otra vez! ¡Seguro que el gato del vecino me la robó!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "cupGame"},
     {"My ball is just that! Mine! Let's go visit that pesky cat and get my ball back!",
      "Mein Ball ist genau das! Meiner! Lass uns diese nervige Katze besuchen und meinen Ball zurückholen!",
      "Ma balle, c’est exactement ça\u00A0: la mienne\u00A0! Allons rendre visite à ce fichu chat et "
      "récupérer "
      "ma balle\u00A0!",
      "¡Mi pelota es eso mismo! ¡Mía! ¡Vamos a visitar a ese gato latoso y a recuperar mi pelota!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "zaru"},
     {"Where is Zaru? Let's go and visit Zaru.", "Wo ist Zaru? Lass uns Zaru besuchen.",
      "Où est Zaru\u00A0? Allons rendre visite à Zaru.", "¿Dónde está Zaru? Vamos a visitar a Zaru."}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "zaru"},
     {"Haven't seen Zaru for some time now! Let's look up what that owl is up to.",
      "Ich hab Zaru schon eine Weile nicht gesehen! Lass uns nachschauen, was die Eule so treibt.",
      "Ça fait un moment que je n’ai pas vu Zaru\u00A0! Allons voir ce que fabrique ce hibou.",
      "¡Hace tiempo que no veo a Zaru! Vamos a ver en qué anda ese búho."}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "puzzle"},
     {"It's super-duper puzzle time! I wanna solve a puzzle!",
      "Es ist Super-Duper-Puzzlezeit! Ich will ein Puzzle "
      "machen!",
      "C’est l’heure du super-méga puzzle\u00A0! Je veux faire un puzzle\u00A0!",
      "¡Es la súper hora del rompecabezas! ¡Quiero armar un rompecabezas!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "puzzle"},
     {"One piece here and one piece there...Let's finish a puzzle!",
      "Ein Teil hier und ein Teil da...Lass uns ein Puzzle fertig machen!",
      "Une pièce par-ci, une pièce par-là...Finissons un puzzle\u00A0!",
      "Una pieza aquí y una pieza allá...¡Terminemos un rompecabezas!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "petting"},
     {"Hi there, I would love some belly rubs :)", "Hallo du, ich hätte so gern den Bauch gekrault :)",
      "Coucou, j’adorerais qu’on me gratouille le ventre :)",
      "Hola, me encantarían unas caricias en la pancita :)"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "petting"},
     {"Belly rubs, belly rubs, yes belly rubs :)", "Bauchkraulen, Bauchkraulen, ja, Bauchkraulen :)",
      "Gratouilles du ventre, gratouilles du ventre, oui, des gratouilles :)",
      "Caricias en la panza, caricias en la panza, sí, caricias en la panza :)"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "somethingNew"},
     {"I want something new! A Butterfly, flower, or a toy! Please I am a good boy!",
      "Ich will was Neues! Einen Schmetterling, eine Blume oder ein Spielzeug! Bitte, ich bin doch ein "
      "braver "
      "Junge!",
      "Je veux quelque chose de nouveau\u00A0! Un papillon, une fleur ou un jouet\u00A0! S’il te plaît, je "
      "suis "
      "un gentil garçon\u00A0!",
      "¡Quiero algo nuevo! ¡Una mariposa, una flor o un juguete! ¡Por favor, soy un buen chico!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "somethingNew"},
     {"All that hard work is not for nothing! Buy me something new! A Butterfly, flower, toy...",
      "All die harte Arbeit ist nicht umsonst! Kauf mir was Neues! Einen Schmetterling, eine Blume, ein "
      "Spielzeug...",
      "Tout ce dur labeur n’est pas pour rien\u00A0! Achète-moi quelque chose de nouveau\u00A0! Un papillon, "
      "une "
      "fleur, un jouet...",
      "¡Tanto trabajo duro no es en vano! ¡Cómprame algo nuevo! Una mariposa, una flor, un juguete..."}},
    {"dailyBonusTexts",
     {.key = "photo"},
     {"So nice! I look so nice today! Please do take a picture of me.",
      "So schön! Ich sehe heute so schön aus! Mach bitte ein Foto von mir.",
      "Trop beau\u00A0! Je suis trop beau aujourd’hui\u00A0! Prends-moi en photo, s’il te plaît.",
      "¡Qué bonito! ¡Hoy me veo muy guapo! Tómame una foto, por favor."}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "sleep"},
     {"ZZZ...Oh, I am still awake? Feel so sleepy.", "ZZZ...Oh, ich bin noch wach? Ich bin so müde.",
      "ZZZ...Oh, je suis encore réveillé\u00A0? J’ai tellement sommeil.",
      "ZZZ...Oh, ¿sigo despierto? Tengo mucho "
      "sueño."}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "sleep"},
     {"Need for sleep! I need sleep! Sleep is what I need!",
      "Schlafbedürfnis! Ich brauche Schlaf! Schlaf ist, "
      "was ich brauche!",
      "Besoin de sommeil\u00A0! J’ai besoin de sommeil\u00A0! Le sommeil, c’est ce qu’il me faut\u00A0!",
      "¡Necesidad de dormir! ¡Necesito dormir! ¡Dormir es lo que necesito!"}},
    {"dailyBonusTexts",
     {.key = "weeklyReward"},
     {"Hey! We have to claim the reward! Every week we will get a free toy!",
      "Hey! Wir müssen die Belohnung abholen! Jede Woche bekommen wir ein Spielzeug geschenkt!",
      "Hé\u00A0! Il faut récupérer la récompense\u00A0! Chaque semaine, on reçoit un jouet gratuit\u00A0!",
      "¡Oye! ¡Tenemos que reclamar la recompensa! ¡Cada semana recibimos un juguete gratis!"}},
    {"dailyBonusTexts",
     {.key = "sale"},
     {"Ya! Sale! We can buy a hat, glasses, or a cute mini pet! Let's go!",
      "Jaaa! Angebote! Wir können einen Hut, eine Brille oder ein süßes Mini-Haustier kaufen! Los geht’s!",
      "Ouais\u00A0! Des soldes\u00A0! On peut acheter un chapeau, des lunettes ou un adorable "
      "mini-animal\u00A0! C’est parti\u00A0!",
      "¡Sí! ¡Ofertas! ¡Podemos comprar un sombrero, unos lentes o una mini mascota adorable! ¡Vamos!"}},
    {"dailyBonusTexts",
     {.breed = collie, .key = "crane"},
     {"Let's pick up some items. Cake, fruits, vegetables, drinks, toothpaste, shampoo...Yay, let's go!",
      "Lass uns ein paar Sachen einsammeln. Kuchen, Obst, Gemüse, Getränke, Zahnpasta, Shampoo...Juhu, los "
      "geht’s!",
      "Allons attraper quelques objets. Gâteau, fruits, légumes, boissons, dentifrice, shampoing...Youpi, "
      "c’est "
      "parti\u00A0!",
      "Vamos a atrapar algunas cosas. Pastel, frutas, verduras, bebidas, pasta de dientes, champú...¡Yupi, "
      "vamos!"}},
    {"dailyBonusTexts",
     {.breed = shiba, .key = "crane"},
     {"Pick up food! Pick up drinks! Pick up toys! Pick up snacks! Let's go!",
      "Futter schnappen! Getränke schnappen! Spielzeug schnappen! Leckerli schnappen! Los geht’s!",
      "Attrape la nourriture\u00A0! Attrape les boissons\u00A0! Attrape les jouets\u00A0! Attrape les "
      "friandises\u00A0! C’est parti\u00A0!",
      "¡Atrapa comida! ¡Atrapa bebidas! ¡Atrapa juguetes! ¡Atrapa golosinas! ¡Vamos!"}},
};

} // namespace

// Gives the whole table, with the rows of every getter in this class, and not just one group. The
// span points at constant data that lives as long as the program, so a caller may keep it, but it
// can't change the rows through it.
std::span<const TextRow> WhinesChange::textRows() {
    return rows;
}

// Says what the pet needs, for the key in whatswrong: "food", "water", "energy", "play", "bored",
// "flee", "tick", "teeth", "dirty" or "ok", the last being the contented line. Keys are matched as
// spelled here, and thirst is "water" although the bonus wishes call theirs "drink". Every one of
// these keys has a row for both breeds and none has a shared row, so an unknown key or breed
// always gives ":)". The shiba's "energy" is drawn from two lines, so two calls with the same
// arguments can differ.
std::string_view WhinesChange::dogsayingwhatswrong(std::string_view Language, std::string_view whatswrong,
                                                   std::string_view breed) const {
    // The 2 is the number of variants of the shiba's "energy" line, the one key in this group that
    // has any. It has no effect on the other keys, whose rows carry no line number. Giving another
    // key variants means giving it two as well, or changing how this count is passed.
    return keyedLineIn(Language, linesOf(rows, "dogsayingwhatswrong"), breed, whatswrong, 2, unknownNeed);
}

// The invitation is a single row with an empty pick, so neither breed nor chance plays a part: the
// same language code gives the same sentence on each call. It doesn't go through keyedLineIn, and
// so has no fallback of its own here.
std::string_view WhinesChange::sayLetsVisitOurFriends(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sayLetsVisitOurFriends"));
}

// Voices the wish for the bonus activity with the id in Position. For 5, activityOf gives "walk":
// the collie has one line for it, while the shiba draws between two, as it also does for 8,
// "skate". For 14, "photo", both breeds share a line. An id outside 1 to 18 gives the general wish
// about one snack and two snacks, and so does an unknown breed, unless the activity has a shared
// line.
std::string_view WhinesChange::dailyBonusTexts(std::string_view izberijezikan, int Position,
                                               std::string_view breed) const {
    // The group is cut out of the table at compile time, which works because rows is itself a
    // constant with static storage. It is named once because it is needed twice below, for the
    // search and for the fallback, and both must look at the same group.
    constexpr std::span<const TextRow> lines = linesOf(rows, "dailyBonusTexts");
    // The fallback is the row with the empty pick, fetched in the caller's language before
    // keyedLineIn runs, even when a closer line is then found. It is needed for the collie at id
    // 6: "snack" has a row for the shiba but none for the collie and none shared, so all the
    // searches miss and the general wish is returned. Removing that empty-pick row would therefore
    // take away the collie's snack wish as well as the answer for unknown ids.
    return keyedLineIn(izberijezikan, lines, breed, activityOf(Position), 2,
                       lineIn(izberijezikan, lines, {}));
}

} // namespace paw
