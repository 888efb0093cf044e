/*
 * Supplies the pet's lines for everyday care: eating, sleeping, cuddling, a redecorated room, new
 * levels and little accidents. All texts sit in one constexpr table, and a getter reaches its rows
 * by name. Single lines go through rowOf and textIn, lines chosen by breed or number go through
 * lineIn, and random variants go through drawnLine, which draws a number first and looks up the
 * row afterwards. The getters touch no member and leave the table unchanged. The number ranges
 * written in the getters have to match the line numbers in the table, which start at 0 in some
 * groups and at 1 in others.
 */
#include "game/texts/families/pet/PetCareLinesExtra.hpp"

#include "engine/math/Random.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/families/pet/PetLineRules.hpp"

namespace paw {

namespace {

// Short names for the table's breed fields. A getter's breed argument has to equal one of these
// strings exactly to find a breed's row.
constexpr std::string_view bc = breeds::borderCollie;
constexpr std::string_view shiba = breeds::shibaInu;
using petlines::fallback;

// These two numbers serve as line numbers of the kitchen rows, and start is also the value the
// kitchen getters test their argument against. Changing start therefore changes what callers have
// to pass, not just the table.
constexpr int start = 1;
// The line for every kitchen argument other than start, so callers need not pass exactly 2 to get
// it.
constexpr int empty = 2;

// Line numbers mean different things from group to group. "comeBackTomorrowSay", "whyustopbozanje"
// and "doggoSayDisciplineTime" count variants from 0; the "water" rows, "wakeUp" and
// "yourRoomChangeSay" count them from 1; the kitchen rows use start and empty;
// "dogSayWeHaveToLevelUp" uses the level that its text names. A new variant takes the next number
// of its group, and the end value in the getter goes up by one. The four texts run English,
// German, French, Spanish, and some carry their own line breaks, which a translation has to place
// for itself.
constexpr TextRow rows[] = {
    {"petTalksStats",
     {.key = "food"},
     {"I'm not hungry. But there's always room for a snack!",
      "Ich hab keinen Hunger. Aber für ein Leckerli ist immer Platz!",
      "Je n’ai pas faim. Mais il y a toujours de la place pour une friandise\u00A0!",
      "No tengo hambre. ¡Pero siempre hay lugar para una golosina!"}},
    {"petTalksStats",
     {.line = 1, .key = "water"},
     {"I am not thirsty right now :(", "Ich habe gerade keinen Durst :(",
      "Je n’ai pas soif pour l’instant :(", "Ahora mismo no tengo sed :("}},
    {"petTalksStats",
     {.line = 2, .key = "water"},
     {"No,no,no! H2o is a no go!", "Nein, nein, nein! H2O muss jetzt nicht sein!",
      "Non, non, non\u00A0! H2O, c’est non\u00A0!", "¡No, no, no! ¡H2O ahora no!"}},

    {"kitchenFoodSay",
     {.breed = bc, .line = start},
     {"What will I eat today? Drop something really good in the box please :)",
      "Was gibt es heute zu essen? Wirf bitte etwas richtig Gutes in die Box :)",
      "Qu’est-ce que je vais manger aujourd’hui\u00A0? Mets quelque chose de très bon dans la boîte, s’il te "
      "plaît :)",
      "¿Qué voy a comer hoy? Pon algo muy rico en la caja, por favor :)"}},
    {"kitchenFoodSay",
     {.breed = shiba, .line = start},
     {"This is what I have been waiting for all day! Drop some food and I will chomp chomp!",
      "Darauf habe ich den ganzen Tag gewartet! Wirf Futter rein, und ich mache mampf mampf!",
      "J’ai attendu ça toute la journée\u00A0! Mets de la nourriture et moi, je croque, croque\u00A0!",
      "¡Esto es lo que estuve esperando todo el día! ¡Pon comida y haré ñam, ñam!"}},
    {"kitchenFoodSay",
     {.breed = bc, .line = empty},
     {"The food bag is empty! No, no, no empty no good :(",
      "Der Futtersack ist leer! Nein, nein, nein, leer ist nicht gut :(",
      "Le sac de nourriture est vide\u00A0! Non, non, non, vide, c’est pas bien :(",
      "¡La bolsa de comida está vacía! No, no, no, vacía no está bien :("}},
    {"kitchenFoodSay",
     {.breed = shiba, .line = empty},
     {"Empty bag! What a disappointment!", "Leerer Sack! Was für eine Enttäuschung!",
      "Sac vide\u00A0! Quelle déception\u00A0!", "¡Bolsa vacía! ¡Qué decepción!"}},

    {"kitchenDrinkSay",
     {.breed = bc, .line = start},
     {"Drink? While yes, I could surely drink some tea or water.",
      "Trinken? Na ja, ich könnte bestimmt etwas Tee oder Wasser trinken.",
      "Boire\u00A0? Eh bien oui, je boirais volontiers un peu de thé ou d’eau.",
      "¿Beber? Pues sí, seguro que podría beber un poco de té o de agua."}},
    {"kitchenDrinkSay",
     {.breed = shiba, .line = start},
     {"Nana nana naa, I m the dogo dringking wata!", "Nana nana naa, ich bin der Hundi, der Wassa trinkt!",
      "Nana nana naa, ze suis le toutou qui boit de l’au\u00A0!",
      "¡Nana nana naa, soy el perrito que bebe awita!"}},
    {"kitchenDrinkSay",
     {.breed = bc, .line = empty},
     {"Come on, really? An empty jug is a sad jug!",
      "Ach komm, echt jetzt? Eine leere Kanne ist eine traurige Kanne!",
      "Allez, sérieux\u00A0? Une carafe vide est une carafe triste\u00A0!",
      "Vamos, ¿en serio? ¡Una jarra vacía es una jarra triste!"}},
    {"kitchenDrinkSay",
     {.breed = shiba, .line = empty},
     {"It's not like our jug has a hole in it! Fill it with something!",
      "Unsere Kanne hat doch kein Loch! Füll was rein!",
      "Ce n’est pas comme si notre carafe avait un trou\u00A0! Remplis-la\u00A0!",
      "¡Ni que nuestra jarra tuviera un agujero! ¡Llénala de algo!"}},

    {"dailyListDoneSay",
     {},
     {"Wow! I feel so much better now :)", "Wow! Jetzt geht es mir viel besser :)",
      "Waouh\u00A0! Je me sens tellement mieux maintenant :)", "¡Guau! Ahora me siento mucho mejor :)"}},
    {"sayFellReallyGood",
     {},
     {"I feel perfect! Everything is perfect! You are the best :)",
      "Ich fühle mich perfekt! Alles ist perfekt! Du bist spitze :)",
      "Je me sens parfaitement bien\u00A0! Tout est parfait\u00A0! Tu assures :)",
      "¡Me siento perfecto! ¡Todo es perfecto! Eres lo mejor :)"}},
    {"ifeelEnergetic",
     {},
     {"I feel like I can jump to Mount Everest!",
      "Ich fühle mich, als könnte ich bis auf den Mount Everest springen!",
      "J’ai l’impression que je pourrais sauter jusqu’en haut de l’Everest\u00A0!",
      "¡Siento que podría saltar hasta el Everest!"}},
    {"needSleepSay",
     {},
     {"I am so tired...I..need...sleep.", "Ich bin so müde...Ich..brauche...Schlaf.",
      "Je suis si fatigué...Il..me faut...dormir.", "Estoy tan cansado...Yo..necesito...dormir."}},
    {"wakeUp",
     {.line = 1},
     {"I had a dream...Snacky snacks!", "Ich hatte einen Traum...Leckerlis, Leckerlis!",
      "J’ai fait un rêve...Des friandises, des friandises\u00A0!",
      "Tuve un sueño...¡Golosinas y más golosinas!"}},
    {"wakeUp",
     {.line = 2},
     {"Rise and shine, It's almost snack time!", "Raus aus den Federn, gleich ist Leckerli-Zeit!",
      "Debout là-dedans, c’est bientôt l’heure de la friandise\u00A0!",
      "¡Arriba, que ya casi es la hora de la golosina!"}},
    {"wakeUp",
     {.line = 3},
     {"Wow! That was a weird dream.", "Wow! Das war ein komischer Traum.",
      "Waouh\u00A0! C’était un rêve bizarre.", "¡Guau! Qué sueño tan raro."}},
    {"wakeUpRefreshed",
     {},
     {"Woof! That was a good sleep! Feel so refreshed :)",
      "Wuff! Das war ein guter Schlaf! Ich fühle mich so erfrischt :)",
      "Ouaf\u00A0! J’ai bien dormi\u00A0! Je me sens tout frais :)",
      "¡Guau! ¡Qué bien dormí! Me siento como nuevo :)"}},

    {"comeBackTomorrowSay",
     {.breed = bc, .line = 0},
     {"Yah, I feel like today was a good day! We should do this every day!",
      "Jaa, ich finde, heute war ein guter Tag! Das sollten wir jeden Tag machen!",
      "Ouais, j’ai l’impression qu’aujourd’hui, c’était une bonne journée\u00A0! On devrait faire ça tous "
      "les "
      "jours\u00A0!",
      "¡Sí, siento que hoy fue un buen día! ¡Deberíamos hacer esto todos los días!"}},
    {"comeBackTomorrowSay",
     {.breed = bc, .line = 1},
     {"Finished for today? Well, please don't forget about me tomorrow :)",
      "Fertig für heute? Na gut, aber vergiss mich morgen bitte nicht :)",
      "C’est fini pour aujourd’hui\u00A0? Bon, mais ne m’oublie pas demain, s’il te plaît :)",
      "¿Terminamos por hoy? Bueno, por favor no te olvides de mí mañana :)"}},
    {"comeBackTomorrowSay",
     {.breed = bc, .line = 2},
     {"You took great care of me today. Tomorrow I will need your help again :)",
      "Du hast dich heute super um mich gekümmert. Morgen brauche ich wieder deine Hilfe :)",
      "Tu as super bien pris soin de moi aujourd’hui. Demain, j’aurai encore besoin de ton aide :)",
      "Hoy me cuidaste muy bien. Mañana voy a necesitar tu ayuda otra vez :)"}},
    {"comeBackTomorrowSay",
     {.breed = shiba, .line = 0},
     {"Today was a good day, but tomorrow will be an even better day!",
      "Heute war ein guter Tag, aber morgen wird ein noch besserer Tag!",
      "Aujourd’hui, c’était une bonne journée, mais demain sera encore meilleur\u00A0!",
      "¡Hoy fue un buen día, pero mañana será un día todavía mejor!"}},
    {"comeBackTomorrowSay",
     {.breed = shiba, .line = 1},
     {"Ah, today was OK, we need to do this again tomorrow!",
      "Ach, heute war ganz OK, das machen wir morgen noch mal!",
      "Ah, aujourd’hui, c’était pas mal, il faudra recommencer demain\u00A0!",
      "¡Ah, hoy estuvo bien, tenemos que volver a hacerlo mañana!"}},
    {"comeBackTomorrowSay",
     {.breed = shiba, .line = 2},
     {"I have to say, today was a day, tomorrow is another day!",
      "Ich muss schon sagen, heute war ein Tag, und morgen ist ein anderer Tag!",
      "Je dois dire qu’aujourd’hui, c’était une journée, et demain sera une autre journée\u00A0!",
      "Tengo que decirlo: hoy fue un día, ¡y mañana será otro día!"}},

    {"bozanjesayreaction",
     {},
     {"That feels good...", "Das tut gut...", "Ça fait du bien...", "Qué rico se siente..."}},
    {"whyustopbozanje",
     {.line = 0},
     {"Why did you stop? ", "Warum hast du aufgehört? ", "Pourquoi tu arrêtes\u00A0? ",
      "¿Por qué paraste? "}},
    sameInAll("whyustopbozanje", {.line = 1}, "Mmmm"),
    {"momentplease",
     {},
     {"Just a moment, please!", "Einen Moment, bitte!", "Un instant, s’il te plaît\u00A0!",
      "¡Un momento, por favor!"}},

    {"yourRoomChangeSay",
     {.line = 1},
     {"Ya Ya Ya! Very nice! I like this a lot!", "Ja, ja, ja! Sehr schön! Das gefällt mir richtig gut!",
      "Oui, oui, oui\u00A0! Très joli\u00A0! Ça me plaît beaucoup\u00A0!",
      "¡Sí, sí, sí! ¡Muy bonito! ¡Me gusta muchísimo!"}},
    {"yourRoomChangeSay",
     {.line = 2},
     {"Wow! Much class, much nice!", "Wow! Viel Klasse, viel schön!",
      "Waouh\u00A0! Beaucoup classe, beaucoup joli\u00A0!", "¡Guau! ¡Mucha clase, mucho bonito!"}},
    {"yourRoomChangeSay",
     {.line = 3},
     {"Designer of the year! This is so good!", "Design des Jahres! Das ist so gut!",
      "Le design de l’année\u00A0! C’est trop bien\u00A0!", "¡El diseño del año! ¡Esto está genial!"}},
    {"yourRoomChangeSay",
     {.line = 4},
     {"Unbelievable! The talent you have for decorating...Quastavo!",
      "Unglaublich! Was für ein Talent zum Einrichten du hast...Quastavo!",
      "Incroyable\u00A0! Quel talent pour la déco...Quastavo\u00A0!",
      "¡Increíble! Qué talento tienes para decorar...¡Quastavo!"}},
    {"yourRoomChangeSay",
     {.line = 5},
     {"Well..I'm gonna be honest...I LOVE IT!", "Also..ich sag’s ganz ehrlich...ICH LIEBE ES!",
      "Bon..je vais être honnête...J’ADORE\u00A0!", "Bueno..voy a ser sincero...¡ME ENCANTA!"}},
    {"yourRoomChangeSay",
     {.line = 6},
     {"This matches so nicely with the rest of the design!", "Das passt so schön zum Rest der Einrichtung!",
      "Ça va tellement bien avec le reste de la déco\u00A0!",
      "¡Esto combina muy bien con el resto de la decoración!"}},
    {"yourRoomChangeSay",
     {.line = 7},
     {"Yes...Yes, Yes Yes this is a Yes from me!", "Ja...Ja, Ja Ja, von mir gibt’s ein Ja!",
      "Oui...Oui, Oui Oui, pour moi c’est un Oui\u00A0!", "Sí...Sí, Sí Sí, ¡por mi parte es un Sí!"}},

    {"onNewLevelPetSay",
     {.breed = bc},
     {"Yupi! You are the best! I feel like I'm getting better every day!",
      "Juhu! Du bist spitze! Ich habe das Gefühl, ich werde jeden Tag besser!",
      "Youpi\u00A0! Tu assures\u00A0! J’ai l’impression de m’améliorer chaque jour\u00A0!",
      "¡Yupi! ¡Eres lo mejor! ¡Siento que cada día soy mejor!"}},
    {"onNewLevelPetSay",
     {.breed = shiba},
     {"Yey, Yey, Yey, Hey! Thank you :) I will become true master of all arts soon!",
      "Jey, Jey, Jey, Hey! Danke :) Bald werde ich ein wahrer Meister aller Künste!",
      "Ouais, ouais, ouais, hé\u00A0! Merci :) Bientôt, je serai un vrai maître de tous les arts\u00A0!",
      "¡Yei, yei, yei, hey! Gracias :) ¡Pronto seré un verdadero maestro de todas las artes!"}},
    {"featureUnlockedDogSay",
     {},
     {"Yay! Yay! Yay! Let's try the new feature now!",
      "Juhu! Juhu! Juhu! Lass uns das Neue gleich ausprobieren!",
      "Youpi\u00A0! Youpi\u00A0! Youpi\u00A0! Essayons tout de suite la nouveauté\u00A0!",
      "¡Yupi! ¡Yupi! ¡Yupi! ¡Probemos ya la nueva función!"}},
    {"dogSayWeHaveToLevelUp",
     {.line = 4},
     {"Yes I can speak actual words! Woof translator opens at level 4!",
      "Ja, ich kann richtige Wörter sprechen! Der Wuff-Übersetzer öffnet sich ab Level 4!",
      "Oui, je peux dire de vrais mots\u00A0! Le traducteur Ouaf s’ouvre au niveau 4\u00A0!",
      "¡Sí, puedo decir palabras de verdad! ¡El traductor Guau se abre en el nivel 4!"}},
    {"dogSayWeHaveToLevelUp",
     {.line = 7},
     {"We will have so much fun! But we have to reach level 7!",
      "Wir werden so viel Spaß haben! Aber wir müssen Level 7 erreichen!",
      "On va tellement s’amuser\u00A0! Mais il faut atteindre le niveau 7\u00A0!",
      "¡Nos vamos a divertir muchísimo! ¡Pero tenemos que llegar al nivel 7!"}},
    {"dogSayWeHaveToLevelUp",
     {.line = 10},
     {"We have to reach level 10! Then we can ask the VOID anything we want!",
      "Wir müssen Level 10 erreichen! Dann können wir die LEERE alles fragen, was wir wollen!",
      "Il faut atteindre le niveau 10\u00A0! Ensuite, on pourra demander tout ce qu’on veut au NÉANT\u00A0!",
      "¡Tenemos que llegar al nivel 10! ¡Entonces podremos preguntarle al VACÍO lo que queramos!"}},
    {"dogsayplsrateur",
     {},
     {"Do i deserve five stars? Do I? Do I? Ay? Good boy here? Five stars maybe? Please! :)",
      "Hab ich fünf Sterne verdient? Hab ich? Hab ich? Hm? Braver Junge hier? Vielleicht fünf Sterne? Bitte! "
      ":)",
      "Est-ce que je mérite cinq étoiles\u00A0? Hein\u00A0? Hein\u00A0? Dis\u00A0? Un bon chien, ici\u00A0? "
      "Cinq "
      "étoiles, peut-être\u00A0? S’il te plaît\u00A0! :)",
      "¿Me merezco cinco estrellas? ¿Sí? ¿Sí? ¿Eh? ¿Aquí hay un buen chico? ¿Cinco estrellas, quizá? ¡Por "
      "favor! "
      ":)"}},
    {"sayThankYouForThisIloveIt",
     {},
     {"Wow! Wonderful! Truly amazing! I love it!", "Wow! Wunderbar! Echt fantastisch! Ich liebe es!",
      "Waouh\u00A0! Merveilleux\u00A0! Vraiment incroyable\u00A0! J’adore\u00A0!",
      "¡Guau! ¡Maravilloso! ¡Realmente increíble! ¡Me encanta!"}},

    {"poopups",
     {.breed = bc},
     {"I really needed to go outside :( I'm sorry...", "Ich musste ganz dringend raus :( Es tut mir leid...",
      "J’avais vraiment besoin de sortir :( Je suis désolé...",
      "De verdad necesitaba salir :( Lo siento..."}},
    {"poopups",
     {.breed = shiba},
     {"Well...This just happened and It is all your fault!",
      "Tja...Das ist jetzt einfach passiert, und es ist alles deine Schuld!",
      "Bon...C’est arrivé comme ça, et tout est de ta faute\u00A0!",
      "Bueno...Esto acaba de pasar, ¡y es todo culpa tuya!"}},
    {"pleasecleanit",
     {.breed = bc},
     {"Can you... like \n clean it up, please?", "Kannst du... also \n das bitte sauber machen?",
      "Tu pourrais... genre \n nettoyer ça, s’il te plaît\u00A0?",
      "¿Puedes... o sea \n limpiarlo, por favor?"}},
    {"pleasecleanit",
     {.breed = shiba},
     {"I... think you need \n to clean this mess up!", "Ich... glaube, du musst \n diese Sauerei wegmachen!",
      "Je... crois que tu dois \n nettoyer ce bazar\u00A0!",
      "¡Yo... creo que tienes \n que limpiar este desastre!"}},
    {"thankyoupoop",
     {.breed = bc},
     {"Thank you! \n I'm really sorry for that.", "Danke! \n Das tut mir wirklich leid.",
      "Merci\u00A0! \n Je suis vraiment désolé pour ça.", "¡Gracias! \n De verdad lo siento."}},
    // One line in English, two in the other languages.
    {"thankyoupoop",
     {.breed = shiba},
     {"Yes, this is better now. We need to keep it clean!",
      "Ja, das ist jetzt besser.\nWir müssen es sauber halten!",
      "Oui, c’est mieux maintenant.\nIl faut que ça reste propre\u00A0!",
      "Sí, esto es mejor ahora.\n¡Tenemos que mantenerlo limpio! "}},
    {"donottakeapicture",
     {.breed = bc},
     {"Please, do not take a picture of me right now.", "Bitte mach jetzt kein Foto von mir.",
      "S’il te plaît, ne me prends pas en photo maintenant.", "Por favor, no me tomes una foto ahora."}},
    {"donottakeapicture",
     {.breed = shiba},
     {"Don't you dare! Do not I repeat do not take a picture of me!",
      "Wehe dir! Mach kein, ich wiederhole, kein Foto von mir!",
      "N’y pense même pas\u00A0! Ne me prends pas, je répète, ne me prends pas en photo\u00A0!",
      "¡Ni se te ocurra! ¡No me tomes, repito, no me tomes una foto!"}},
    {"doggoSayDisciplineTime",
     {.line = 0},
     {"Woof! I...really need to go outside for a minute :)", "Wuff! Ich...muss ganz dringend kurz raus :)",
      "Ouaf\u00A0! Je...dois vraiment sortir une minute :)",
      "¡Guau! Yo...de verdad necesito salir un minuto :)"}},
    {"doggoSayDisciplineTime",
     {.line = 1},
     {"Time for a walk! Sorry but i really need to go :(",
      "Zeit für einen Spaziergang! Tut mir leid, aber ich muss wirklich :(",
      "C’est l’heure de la promenade\u00A0! Désolé, mais je dois vraiment y aller :(",
      "¡Hora de pasear! Lo siento, pero de verdad tengo que ir :("}},
    {"doggoSayDisciplineTime",
     {.line = 2},
     {"I...I...I...need...to...pee!", "Ich...ich...ich...muss...mal...Pipi!",
      "Je...je...je...dois...faire...pipi\u00A0!", "¡Yo...yo...yo...tengo...que...hacer pipí!"}},
    {"youLackDiscipline",
     {},
     {"You lack discipline!", "Dir fehlt es an Disziplin!", "Tu manques de discipline\u00A0!",
      "¡Te falta disciplina!"}},
};

// These lines are drawn before the language is looked at, so every call draws once.
std::string_view drawnLine(std::string_view code, std::span<const TextRow> lines, std::string_view breed,
                           int first, int end) {
    // The range is an argument, so it is evaluated before lineIn starts, and even an unknown
    // language or breed uses up one random value. Moving the draw behind a language check would
    // change how many values are taken from engine::Random. The end is one past the last line:
    // first 1 and end 4 give 1, 2 or 3. Each number in that range needs a row for the breed, or
    // some calls would answer with the fallback.
    return lineIn(code, lines, {.breed = breed, .line = engine::Random::range(first, end)}, fallback);
}

} // namespace

// Hands out the full table and not one getter's share. It refers to a namespace-scope constant, so
// the span does not dangle.
std::span<const TextRow> PetCareLinesExtra::textRows() {
    return rows;
}

// Stat 1 has a single row and needs no draw, stat 2 has two variants, and other values get the
// fallback without touching the table or the random generator.
std::string_view PetCareLinesExtra::petTalksStats(std::string_view izberijezikan, std::int32_t stat) const {
    // The group is worked out at compile time and shared by both branches; it can be constexpr
    // because the table has static storage.
    constexpr auto lines = linesOf(rows, "petTalksStats");
    // The "food" row has a key but no line number, so the key alone is asked for. Adding a line
    // here would no longer describe that row.
    if (stat == 1) return lineIn(izberijezikan, lines, {.key = "food"}, fallback);
    if (stat == 2)
        return lineIn(izberijezikan, lines, {.line = engine::Random::range(1, 3), .key = "water"}, fallback);
    // Reached for 0, negative numbers and everything above 2.
    return fallback;
}

// Has two situations per breed and no random choice: the same arguments give the same text each
// time.
std::string_view PetCareLinesExtra::kitchenFoodSay(std::string_view izberijezikan, std::string_view breed,
                                                   std::int32_t startOrWhine) const {
    // The argument is reduced to one of the two line numbers before the lookup. 1 stays start; 0,
    // 2 or 7 all become empty. An odd value thus still gets a real line for a known breed, and the
    // fallback is left for an unknown breed.
    return lineIn(izberijezikan, linesOf(rows, "kitchenFoodSay"),
                  {.breed = breed, .line = startOrWhine == start ? start : empty}, fallback);
}

// Follows the same rule as kitchenFoodSay with its own rows, so a change to the meaning of
// startOrWhine has to be made in both.
std::string_view PetCareLinesExtra::kitchenDrinkSay(std::string_view izberijezikan, std::string_view breed,
                                                    std::int32_t startOrWhine) const {
    return lineIn(izberijezikan, linesOf(rows, "kitchenDrinkSay"),
                  {.breed = breed, .line = startOrWhine == start ? start : empty}, fallback);
}

// The group is a single row without breed, line or key, so the name is enough for rowOf. The same
// holds for the other getters below that use textIn. Giving one of them a second variant means
// numbering the rows and switching the getter to drawnLine, since rowOf is given nothing to tell
// two rows apart.
std::string_view PetCareLinesExtra::dailyListDoneSay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "dailyListDoneSay"));
}

std::string_view PetCareLinesExtra::sayFellReallyGood(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sayFellReallyGood"));
}

std::string_view PetCareLinesExtra::ifeelEnergetic(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "ifeelEnergetic"));
}

std::string_view PetCareLinesExtra::needSleepSay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "needSleepSay"));
}

std::string_view PetCareLinesExtra::wakeUp(std::string_view izberjezikan) const {
    return drawnLine(izberjezikan, linesOf(rows, "wakeUp"), {}, 1, 4);
}

std::string_view PetCareLinesExtra::wakeUpRefreshed(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "wakeUpRefreshed"));
}

// The breed comes first here and the language second, the reverse of the other getters with a
// breed. Both are string views, so swapped arguments compile without complaint, and the lookup
// would then search for a language as if it were a breed.
std::string_view PetCareLinesExtra::comeBackTomorrowSay(std::string_view breedchoice,
                                                        std::string_view izberjezikan) const {
    return drawnLine(izberjezikan, linesOf(rows, "comeBackTomorrowSay"), breedchoice, 0, 3);
}

std::string_view PetCareLinesExtra::bozanjesayreaction(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "bozanjesayreaction"));
}

std::string_view PetCareLinesExtra::whyustopbozanje(std::string_view izberijezikan) const {
    return drawnLine(izberijezikan, linesOf(rows, "whyustopbozanje"), {}, 0, 2);
}

std::string_view PetCareLinesExtra::momentplease(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "momentplease"));
}

// Seven variants numbered 1 to 7, hence the end of 8. With 7 as the end the last line, the
// repeated "Yes", would not be heard.
std::string_view PetCareLinesExtra::yourRoomChangeSay(std::string_view izberijezikan) const {
    return drawnLine(izberijezikan, linesOf(rows, "yourRoomChangeSay"), {}, 1, 8);
}

// Each breed has one line without a number, so nothing is drawn, and a breed outside the two gets
// the fallback.
std::string_view PetCareLinesExtra::onNewLevelPetSay(std::string_view izberijezikan,
                                                     std::string_view breed) const {
    return lineIn(izberijezikan, linesOf(rows, "onNewLevelPetSay"), {.breed = breed}, fallback);
}

std::string_view PetCareLinesExtra::featureUnlockedDogSay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "featureUnlockedDogSay"));
}

// featureID is used directly as the line number, and the table holds only 4, 7 and 10, the same
// levels that the texts mention. It is neither a position in a list nor a random choice. The value
// 7 finds the line about reaching level 7, while 5 finds no row and gives the fallback.
std::string_view PetCareLinesExtra::dogSayWeHaveToLevelUp(std::string_view izberjezikan,
                                                          std::int32_t featureID) const {
    // If a feature's level changes, three places move together: the row's line number, the level
    // written in all four texts, and the value that callers pass.
    return lineIn(izberjezikan, linesOf(rows, "dogSayWeHaveToLevelUp"), {.line = featureID}, fallback);
}

std::string_view PetCareLinesExtra::dogsayplsrateur(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "dogsayplsrateur"));
}

std::string_view PetCareLinesExtra::sayThankYouForThisIloveIt(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sayThankYouForThisIloveIt"));
}

// The breed picks between an apology and a reproach. There is one row for each, so repeated calls
// with the same arguments return the same text.
std::string_view PetCareLinesExtra::poopups(std::string_view izberijezikan, std::string_view breed) const {
    return lineIn(izberijezikan, linesOf(rows, "poopups"), {.breed = breed}, fallback);
}

// Every text of this group contains a line break with a space on either side, so what comes back
// is meant to fill two lines. Code that measures or trims the text has to expect the break in the
// middle.
std::string_view PetCareLinesExtra::pleasecleanit(std::string_view izberijezikan,
                                                  std::string_view breedchoice) const {
    return lineIn(izberijezikan, linesOf(rows, "pleasecleanit"), {.breed = breedchoice}, fallback);
}

// Whether the text has a line break depends on both breed and language: the first breed's has one
// in all four, the second's has none in English. A caller cannot rely on a fixed number of lines.
std::string_view PetCareLinesExtra::thankyoupoop(std::string_view izberijezikan,
                                                 std::string_view breedchoice) const {
    return lineIn(izberijezikan, linesOf(rows, "thankyoupoop"), {.breed = breedchoice}, fallback);
}

// Picks by breed alone, as poopups does. The answer is only a text; nothing here stops a picture
// from being taken.
std::string_view PetCareLinesExtra::donottakeapicture(std::string_view izberijezikan,
                                                      std::string_view breed) const {
    return lineIn(izberijezikan, linesOf(rows, "donottakeapicture"), {.breed = breed}, fallback);
}

std::string_view PetCareLinesExtra::doggoSayDisciplineTime(std::string_view izberijezikan) const {
    return drawnLine(izberijezikan, linesOf(rows, "doggoSayDisciplineTime"), {}, 0, 3);
}

// Has one text for both breeds and takes no breed argument, so it uses no random value and gives
// the same answer each time for a language.
std::string_view PetCareLinesExtra::youLackDiscipline(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "youLackDiscipline"));
}

} // namespace paw
