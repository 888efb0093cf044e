/*
 * Supplies the wording of the skate story and its tutorial, the vehicles, the real walks, the
 * server connection and the growing contest from one constant table. Most methods take a language
 * code and return a view of the text stored under their own name; some also take a number that
 * selects a line. Several texts are only fragments, to which the caller adds a number or title, so
 * their blanks and line breaks are part of the contract. randomStartWord is the one method whose
 * answer can change between equal calls, as it draws its line at random.
 */
#include "game/texts/families/play/VehicleWalkArenaTextsExtra.hpp"

#include "engine/math/Random.hpp"
#include "game/texts/LanguageCodes.hpp"
#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr std::string_view smile = ":)";

// Texts stand in the order English, German, French, Spanish, and rows with one key stay together
// so that linesOf can return them as one span. sameInAll rows carry a single text for all
// languages. An Untranslated flag marks a text that is blank or equal to the English on purpose,
// as with the French " calories". Where a long text is split over two literals, the compiler joins
// them with nothing in between, so the blank at the end of the first piece has to stay.
constexpr TextRow rows[] = {
    {"movieSay",
     {.line = 1},
     {"I'm so excited! I can't wait to visit my best friend!",
      "Ich bin so aufgeregt! Ich kann es kaum erwarten, meinen besten Freund zu besuchen!",
      "Je suis trop impatient\u00A0! J’ai hâte de rendre visite à mon meilleur ami\u00A0!",
      "¡Qué emoción! ¡Estoy deseando visitar a mi mejor amigo!"}},
    {"movieSay",
     {.line = 2},
     {"I miss playing catch and talking about... well, doggo stuff with him :)",
      "Ich vermisse es, mit ihm Fangen zu spielen und über... na ja, Hundekram zu reden :)",
      "Ça me manque de jouer à la balle avec lui et de parler de... enfin, de trucs de toutous :)",
      "Extraño jugar a la pelota con él y hablar de... bueno, cosas de perritos :)"}},
    {"movieSay",
     {.line = 3},
     {"Now I'm ready for my journey! I have the awesome skate that you bought me!",
      "Jetzt bin ich bereit für meine Reise! Ich habe das tolle Skateboard, das du mir gekauft hast!",
      "Maintenant, je suis prêt pour mon voyage\u00A0! J’ai le super skate que tu m’as acheté\u00A0!",
      "¡Ya estoy listo para mi viaje! ¡Tengo la patineta genial que me compraste!"}},
    {"movieSay",
     {.line = 4},
     {"Nothing can go wrong now! To the stars! I'm ready for major adventuring!",
      "Jetzt kann nichts mehr schiefgehen! Auf zu den Sternen! Ich bin bereit für ein riesiges Abenteuer!",
      "Plus rien ne peut mal tourner\u00A0! En route vers les étoiles\u00A0! Je suis prêt pour une méga "
      "aventure\u00A0!",
      "¡Ya nada puede salir mal! ¡Hasta las estrellas! ¡Estoy listo para una gran aventura!"}},
    // The movie has no fifth line.
    {"movieSay", {.line = 5}, {}, Untranslated::english | Untranslated::others},
    {"movieSay", {.line = 6}, {"Oh nooooo!", "Oh neiiiiin!", "Oh nooooon\u00A0!", "¡Oh, nooooo!"}},
    {"movieSay",
     {.line = 7},
     {"Oh noo! Neighbor's cat destroyed my skate!",
      "Oh nein! Die Katze der Nachbarn hat mein Skateboard kaputt gemacht!",
      "Oh nooon\u00A0! Le chat des voisins a cassé mon skate\u00A0!",
      "¡Oh, nooo! ¡El gato de los vecinos rompió mi patineta!"}},
    {"movieSay",
     {.line = 8},
     {"Oh well, I'll use my backup skate for now and we'll work hard to buy a better one!",
      "Na ja, dann nehme ich erst mal mein Ersatz-Skateboard, und wir strengen uns an, ein besseres zu "
      "kaufen!",
      "Bon, j’utiliserai mon skate de secours pour l’instant et on travaillera dur pour en acheter un "
      "meilleur\u00A0!",
      "Bueno, por ahora usaré mi patineta de repuesto, ¡y nos esforzaremos para comprar una mejor!"}},
    {"movieSay",
     {.line = 9},
     {"Like I said before nothing can stop us! Let the adventuring start!",
      "Wie gesagt, nichts kann uns aufhalten! Das Abenteuer kann beginnen!",
      "Comme je l’ai dit, rien ne peut nous arrêter\u00A0! Que l’aventure commence\u00A0!",
      "¡Como dije antes, nada puede detenernos! ¡Que empiece la aventura!"}},

    {"walkTutorialSay",
     {.line = 0},
     {"I have to show you how to control my skate!", "Ich muss dir zeigen, wie man mein Skateboard steuert!",
      "Je dois te montrer comment piloter mon skate\u00A0!", "¡Tengo que enseñarte a manejar mi patineta!"}},
    {"walkTutorialSay",
     {.line = 1},
     {"Press here to make my doggo transporter move forward!",
      "Drück hier, damit mein Hundetransporter vorwärts fährt!",
      "Appuie ici pour faire avancer mon transporteur à toutou\u00A0!",
      "¡Presiona aquí para que mi transportador perruno avance!"}},
    {"walkTutorialSay",
     {.line = 2},
     {"Press here to brake or to reverse!", "Drück hier, um zu bremsen oder rückwärts zu fahren!",
      "Appuie ici pour freiner ou reculer\u00A0!", "¡Presiona aquí para frenar o ir marcha atrás!"}},
    {"walkTutorialSay",
     {.line = 3},
     {"Swipe up to make me jump! VERY IMPORTANT!", "Wisch nach oben, damit ich springe! SEHR WICHTIG!",
      "Glisse vers le haut pour me faire sauter\u00A0! TRÈS IMPORTANT\u00A0!",
      "¡Desliza hacia arriba para que salte! ¡MUY IMPORTANTE!"}},
    {"walkTutorialSay",
     {.line = 4},
     {"We don't have unlimited fuel! SUPER SERIAL!", "Wir haben nicht unendlich viel Sprit! GANZ IM ERNST!",
      "On n’a pas de carburant à l’infini\u00A0! SUPER SÉRIEUX\u00A0!",
      "¡No tenemos combustible infinito! ¡SÚPER EN SERIO!"}},
    {"walkTutorialSay",
     {.line = 5},
     {"We can buy a better doggo transporter by picking up coins!",
      "Wenn wir Münzen sammeln, können wir einen besseren Hundetransporter kaufen!",
      "En ramassant des pièces, on pourra acheter un meilleur transporteur à toutou\u00A0!",
      "¡Si recogemos monedas, podremos comprar un transportador perruno mejor!"}},
    {"walkTutorialSay",
     {.line = 6},
     {"Here we can see how far we traveled!", "Hier sehen wir, wie weit wir schon gefahren sind!",
      "Ici, on voit jusqu’où on est allés\u00A0!", "¡Aquí vemos lo lejos que hemos llegado!"}},
    {"walkTutorialSay",
     {.line = 7},
     {"That is it! Let's GO GO GO! MAJOR ADVENTURE TIME!",
      "Das war’s! LOS LOS LOS! ZEIT FÜR EIN RIESEN-ABENTEUER!",
      "C’est tout\u00A0! ALLEZ ALLEZ ALLEZ\u00A0! C’EST L’HEURE DE LA GRANDE AVENTURE\u00A0!",
      "¡Eso es todo! ¡VAMOS, VAMOS, VAMOS! ¡HORA DE UNA GRAN AVENTURA!"}},

    sameInAll("VehicleNames", {.line = 1}, "Wooden skate \n (Totally not cool)"),
    sameInAll("VehicleNames", {.line = 2}, "Aluminium skate"),
    sameInAll("VehicleNames", {.line = 3}, "-SkaTerminator-"),
    sameInAll("VehicleNames", {.line = 4}, "THE best BIKE 2000!"),
    sameInAll("VehicleNames", {.line = 5}, "Big Truck!\n*Awesome*"),
    {"lockedTranslate", {}, {"Locked :(", "Gesperrt :(", "Verrouillé :(", "Bloqueado :("}},
    {"walkEndLevel",
     {},
     {"Bravo! You are a great adventurer!", "Bravo! Du bist ein großartiger Abenteurer!",
      "Bravo\u00A0! Tu es un grand aventurier\u00A0!", "¡Bravo! ¡Eres un gran aventurero!"}},
    {"walkTryAgainNextTime",
     {},
     {"You were doing great! Give it another go :)", "Du warst super! Versuch es gleich noch einmal :)",
      "Tu t’en sortais très bien\u00A0! Essaie encore une fois :)",
      "¡Lo estabas haciendo genial! Inténtalo otra vez :)"}},

    // The minutes of all walks follow on a line of their own.
    {"realWalkInfoMainText",
     {},
     {"All of your walks\naccount to:", "Alle deine Spaziergänge\nzusammen:",
      "Toutes tes balades\nau total\u00A0:", "Todos tus paseos\nsuman:"}},
    // Today's minutes follow.
    {"todaysWalked",
     {},
     {"Walked today: ", "Heute gelaufen: ", "Marché aujourd’hui\u00A0: ", "Caminado hoy: "}},
    // After the number of calories.
    {"caloriesTranslate", {}, {" calories", " Kalorien", " calories", " calorías"}, Untranslated::french},
    // After the number of taps still needed.
    {"translateClickyPocketMode",
     {},
     {" clicks left\nto exit pocket mode!", " Klicks übrig,\num den Taschenmodus zu beenden!",
      " clics restants\npour quitter le mode poche\u00A0!",
      " clics restantes\npara salir del modo bolsillo"}},
    {"zaruHasGone",
     {},
     {"Zaru has left the party :)\n(1 Ad = 5 min)", "Zaru hat die Party verlassen :)\n(1 Werbung = 5 Min.)",
      "Zaru a quitté la fête :)\n(1 pub = 5 min)", "Zaru se ha ido de la fiesta :)\n(1 anuncio = 5 min)"}},
    // The routine's title follows directly.
    {"youCompletedRoutine",
     {},
     {"You completed your ", "Erledigt: ", "Tu as terminé\u00A0: ", "Has completado: "}},

    {"serverUIhandlerStrings",
     {.line = 1},
     {"Finding server...", "Server wird gesucht...", "Recherche du serveur...", "Buscando servidor..."}},
    {"serverUIhandlerStrings",
     {.line = 2},
     {"Server Found :)", "Server gefunden :)", "Serveur trouvé :)", "Servidor encontrado :)"}},
    {"serverUIhandlerStrings",
     {.line = 3},
     {"Connection Established!", "Verbindung hergestellt!", "Connexion établie\u00A0!",
      "¡Conexión establecida!"}},
    {"serverUIhandlerStrings",
     {.line = 4},
     {"Connection Lost!", "Verbindung verloren!", "Connexion perdue\u00A0!", "¡Conexión perdida!"}},
    {"connectionIsBack",
     {},
     {"Connection Established :)", "Verbindung hergestellt :)", "Connexion établie :)",
      "Conexión establecida :)"}},
    {"nameYourQuibbo",
     {},
     {"Give your Quibbo a name :)", "Gib deinem Quibbo einen Namen :)", "Donne un nom à ton Quibbo :)",
      "Ponle un nombre a tu Quibbo :)"}},
    {"setNameHere",
     {},
     {"Type name here...", "Namen hier eingeben...", "Écris le nom ici...", "Escribe el nombre aquí..."}},
    {"goalIsToGetBig",
     {},
     {"Your goal is to get as big as possible!", "Dein Ziel ist es, so groß wie möglich zu werden!",
      "Ton but est de devenir le plus gros possible\u00A0!",
      "¡Tu objetivo es hacerte lo más grande posible!"}},
    {"getReady", {}, {"GET READY!", "MACH DICH BEREIT!", "PRÉPARE-TOI\u00A0!", "¡PREPÁRATE!"}},
    {"randomStartWord",
     {.line = 0},
     {"Become a big boi!", "Werde ein ganz Großer!", "Deviens un gros costaud\u00A0!",
      "¡Conviértete en un grandullón!"}},
    {"randomStartWord",
     {.line = 1},
     {"Go, Go, Gooo!", "Los, los, loooos!", "Allez, allez, alleeez\u00A0!", "¡Vamos, vamos, vamooos!"}},
    {"randomStartWord",
     {.line = 2},
     {"Carnage time!", "Zeit für Chaos!", "C’est l’heure du chaos\u00A0!", "¡Hora del caos!"}},
    {"randomStartWord",
     {.line = 3},
     {"Eat the whole cake ;)", "Iss den ganzen Kuchen ;)", "Mange tout le gâteau\u00A0;)",
      "Cómete todo el pastel ;)"}},
    // The growth in percent follows on the next line.
    {"grewByPercentage",
     {},
     {"You grew by:", "Du bist gewachsen um:", "Tu as grandi de\u00A0:", "Has crecido un:"}},
    {"newRanking",
     {},
     {"Bravo!\nNew Rank:", "Bravo!\nNeuer Rang:", "Bravo\u00A0!\nNouveau rang\u00A0:",
      "¡Bravo!\nNuevo rango:"}},
};

} // namespace

// Exposes every row, the fragments and the blank fifth movie line included, so code that walks the
// span must not expect each row to be a full sentence. The span refers to the static table and
// never dangles.
std::span<const TextRow> VehicleWalkArenaTextsExtra::textRows() {
    return rows;
}

// The story counts from 1, so 1 to 9 have rows, while 0 and 10 give the smile. The number comes
// before the language here and in walkTutorialSay, the reverse of serverUIhandlerStrings.
std::string_view VehicleWalkArenaTextsExtra::movieSay(int number, std::string_view izberijezikan) const {
    // Number 5 does have a row, though a blank one; deleting it would turn 5 into a number without
    // a row and bring up the smile in the middle of the story.
    return lineIn(izberijezikan, linesOf(rows, "movieSay"), {.line = number}, smile);
}

// The tutorial counts from 0, unlike movieSay, so the two cannot share a counter without an
// offset: 0 is the opening sentence, 7 the send-off, and 8 already gives the smile.
std::string_view VehicleWalkArenaTextsExtra::walkTutorialSay(int number,
                                                             std::string_view izberijezikan) const {
    return lineIn(izberijezikan, linesOf(rows, "walkTutorialSay"), {.line = number}, smile);
}

// Takes no language because the names are the same in all of them. Numbers 1 to 5 have a name; 0
// or 6 gives the name of vehicle 1, so a wrong number looks like the wooden skate and not like an
// error. Names 1 and 5 contain a line break and need a label with two lines.
std::string_view VehicleWalkArenaTextsExtra::VehicleNames(int number) const {
    constexpr std::span<const TextRow> vehicles = linesOf(rows, "VehicleNames");
    // Any supported code would do, since sameInAll gives each language the same text; the lookup
    // merely needs one. If a name is ever translated, this fixed code would hide the translation,
    // and the method would need a language parameter.
    return lineIn(languages::usa, vehicles, {.line = number}, lineIn(languages::usa, vehicles, {.line = 1}));
}

std::string_view VehicleWalkArenaTextsExtra::lockedTranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "lockedTranslate"));
}

std::string_view VehicleWalkArenaTextsExtra::walkEndLevel(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "walkEndLevel"));
}

std::string_view VehicleWalkArenaTextsExtra::walkTryAgainNextTime(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "walkTryAgainNextTime"));
}

// Has one line break inside but none at the end, so the caller adds the break before the total. In
// English, 340 minutes show as "All of your walks", "account to:" and "340" on three lines.
std::string_view VehicleWalkArenaTextsExtra::realWalkInfoMainText(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "realWalkInfoMainText"));
}

// Ends in a blank in all four languages, so the minutes can be joined on directly: "Walked today:
// " and 12 give "Walked today: 12".
std::string_view VehicleWalkArenaTextsExtra::todaysWalked(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "todaysWalked"));
}

// Begins with a blank because it comes after a number: 120 and this text give "120 calories".
// Shown alone it would look indented.
std::string_view VehicleWalkArenaTextsExtra::caloriesTranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "caloriesTranslate"));
}

// Also a tail with a leading blank: with 3 taps to go, the caller gets "3 clicks left" and, on the
// next line, "to exit pocket mode!". The count is not a parameter, so the caller has to rebuild
// the label after each tap.
std::string_view VehicleWalkArenaTextsExtra::translateClickyPocketMode(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "translateClickyPocketMode"));
}

// The rate of one ad for five minutes is written into all four texts. It is not read from any
// setting, so changing the reward means editing the whole row.
std::string_view VehicleWalkArenaTextsExtra::zaruHasGone(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "zaruHasGone"));
}

// Ends in a blank so that the title can follow at once. The English is the start of a sentence,
// while the other three languages end in a colon and let the title stand apart from the grammar.
std::string_view VehicleWalkArenaTextsExtra::youCompletedRoutine(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "youCompletedRoutine"));
}

// The ids run from 1 to 4: searching, found, connected and lost. An id outside that range, such as
// 0 or 5, gives "Server Found :)".
std::string_view VehicleWalkArenaTextsExtra::serverUIhandlerStrings(std::string_view izberijezikan,
                                                                    int enumID) const {
    constexpr std::span<const TextRow> states = linesOf(rows, "serverUIhandlerStrings");
    // The default is row 2 and not the first row, so inserting a state and renumbering the rows
    // would also change what unknown ids show unless this number is moved along.
    return lineIn(izberijezikan, states, {.line = enumID}, lineIn(izberijezikan, states, {.line = 2}));
}

// Close in wording to state 3 of serverUIhandlerStrings, but a row of its own that ends in a
// smile. Editing one leaves the other as it is, so a change of wording has to be made in both.
std::string_view VehicleWalkArenaTextsExtra::connectionIsBack(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "connectionIsBack"));
}

std::string_view VehicleWalkArenaTextsExtra::nameYourQuibbo(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "nameYourQuibbo"));
}

std::string_view VehicleWalkArenaTextsExtra::setNameHere(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "setNameHere"));
}

std::string_view VehicleWalkArenaTextsExtra::goalIsToGetBig(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "goalIsToGetBig"));
}

std::string_view VehicleWalkArenaTextsExtra::getReady(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "getReady"));
}

// Each call draws anew, so a caller that shows the word more than once has to keep the result;
// asking again may give a different one.
std::string_view VehicleWalkArenaTextsExtra::randomStartWord(std::string_view izberijezikan) const {
    // Four words over five numbers, so the first comes up twice as often.
    const int drawn = engine::Random::range(0, 5);
    return lineIn(izberijezikan, linesOf(rows, "randomStartWord"), {.line = drawn == 4 ? 0 : drawn});
}

// Stops at the colon with neither blank nor break, so the caller adds the line break and the
// percent sign along with the number.
std::string_view VehicleWalkArenaTextsExtra::grewByPercentage(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "grewByPercentage"));
}

// Already broken once after the cheer and open at the colon. The rank is not a parameter, so the
// caller adds it with a separator of its own.
std::string_view VehicleWalkArenaTextsExtra::newRanking(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "newRanking"));
}

} // namespace paw
