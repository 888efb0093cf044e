/*
 * Supplies the wording of the minigame and routine screens in English, German, French and Spanish
 * from one constant table. A caller passes a language code and, for texts with several variants, a
 * number; the method finds its rows by a key equal to its own name and takes the text for that
 * language. A number without a row ends in a default row or, for toiletWatchAdd, in the empty
 * text. Nothing here changes state, so the calls may come in any order. Only descriptionTask
 * builds a new string; the other text methods hand out views of constant text.
 */
#include "game/texts/families/play/MinigameRoutineTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"matchGameIntro",
     {.line = 1},
     {"Earn prizes for your pets!", "Verdiene Preise für deine Haustiere!",
      "Gagne des prix pour tes animaux\u00A0!", "¡Gana premios para tus mascotas!"}},
    {"matchGameIntro",
     {.line = 2},
     {"Play every day and you'll uncover the hidden treasure in no time :)",
      "Spiel jeden Tag, dann findest du den versteckten Schatz im Handumdrehen :)",
      "Joue tous les jours et tu découvriras le trésor caché en un rien de temps :)",
      "Juega todos los días y descubrirás el tesoro escondido en un abrir y cerrar de ojos :)"}},
    {"youHaveUnlockedItem",
     {},
     {"You have unlocked an item:", "Du hast einen Gegenstand freigeschaltet:",
      "Tu as débloqué un objet\u00A0:", "Has desbloqueado un objeto:"}},
    {"youHaveUnlockedItemDescr1",
     {},
     {"Bone snack for your Border Collie :)", "Knochen-Leckerli für deinen Border Collie :)",
      "Os à mâcher pour ton Border Collie :)", "Golosina de hueso para tu Border Collie :)"}},
    {"alreadyClaimedTheGift",
     {},
     {"You have already claimed this gift :)", "Dieses Geschenk hast du schon abgeholt :)",
      "Tu as déjà récupéré ce cadeau :)", "Ya has recogido este regalo :)"}},
    {"endMoreComingMatchy",
     {},
     {"More levels and rewards for your pet coming soon! Please check for updates :)",
      "Bald gibt es mehr Level und Belohnungen für dein Haustier! Schau nach Updates :)",
      "D’autres niveaux et récompenses pour ton animal arrivent bientôt\u00A0! Pense à vérifier les mises à "
      "jour :)",
      "¡Pronto habrá más niveles y recompensas para tu mascota! Busca actualizaciones :)"}},

    {"sayORwrite", {}, {"Say/Write:", "Sag/Schreib:", "Dis/Écris\u00A0:", "Di/Escribe:"}},
    // Each phrase holds the words the talking pet listens for in that language.
    {"secretSetTextHint", {.line = 1}, {"I love you", "Ich liebe dich", "Je t'aime", "Te quiero"}},
    {"secretSetTextHint",
     {.line = 2},
     {"Shake hands/Give paw", "Pfote/Gib fuss", "Donne la patte/Patte", "Dame la pat/La pat"}},
    {"secretSetTextHint", {.line = 3}, {"Roll", "Umdrehen", "Rouleau", "Vueltas"}},
    {"secretSetTextHint",
     {.line = 4},
     {"What is you favorite drink?", "Lieblingsgetränk?", "Boisson préférée\u00A0?", "¿Bebida favorita?"}},
    {"secretSetTextHint", {.line = 5}, {"Sit", "Sitz", "Assis", "Sentado"}},
    {"secretSetTextHint",
     {.line = 6},
     {"What is the meaning of life?", "Sinn des Lebens?", "Sens de la vie\u00A0?",
      "¿Significado de la vida?"}},
    {"secretSetTextHint",
     {.line = 7},
     {"How are you?", "Wie geht es dir?", "Comment vas-tu\u00A0?", "¿Cómo estás?"}},
    {"secretSetTextHint", {.line = 8}, {"Voice", "Gib Laut", "Aboie", "Voz"}},
    {"secretSetTextHint",
     {.line = 9},
     {"Do you love me?", "Liebst du mich?", "Est-ce que tu m'aimes\u00A0?", "¿Me amas?"}},
    {"secretSetTextHint",
     {.line = 10},
     {"What is your name?", "Wie ist dein Name?", "Votre nom\u00A0?", "¿Cuál es tu nombre?"}},
    {"secretSetTextHint",
     {.line = 11},
     {"How can I get rich?", "Wie kann ich reich werden?", "Comment puis-je devenir riche\u00A0?",
      "¿Cómo puedo hacerme rico?"}},
    {"secretSetTextHint",
     {.line = 12},
     {"Who is the real iron man?", "Wer ist der echte Eisenmann?", "Qui est le vrai homme de fer\u00A0?",
      "¿Quién es el verdadero hombre de acero?"}},
    {"secretSetTextHint",
     {.line = 13},
     {"What is your favourite colour?", "Was ist deine Lieblingsfarbe?",
      "Quelle est ta couleur préférée\u00A0?", "¿Cuál es tu color favorito?"}},
    {"secretSetTextHint",
     {.line = 14},
     {"Who's a good boy?", "Wer ist ein guter Junge?", "Qui est un bon garçon\u00A0?",
      "¿Quién es un buen chico?"}},
    {"secretSetTextHint",
     {.line = 15},
     {"What time is it?", "Wie spät ist es?", "Quelle heure est-il\u00A0?", "¿Qué hora es?"}},
    {"secretSetTextHint",
     {.line = 16},
     {"Who are you?", "Wer bist du?", "Qui es-tu\u00A0?", "¿Quién eres tú?"}},
    {"secretSetTextHint",
     {.line = 17},
     {"Tell me a joke :)", "Erzähl mir einen Witz :)", "Raconte-moi une blague :)", "Cuéntame un chiste :)"}},
    {"secretSetTextHint",
     {.line = 18},
     {"What is love?", "Was ist Liebe?", "Qu'est-ce que l'amour\u00A0?", "¿Sabes lo que es el amor?"}},
    {"secretSetTextHint", {.line = 19}, {"Good night", "Gute Nacht", "Bonne nuit", "Buenas noches"}},
    {"secretSetTextHint",
     {.line = 20},
     {"What is your favorite food?", "Was ist dein Lieblingsessen?", "Quel est ton plat préféré\u00A0?",
      "¿Cuál es tu comida favorita?"}},
    {"secretSetTextHint",
     {.line = 21},
     {"What is your favorite food?", "Was ist dein Lieblingsessen?", "Quel est ton plat préféré\u00A0?",
      "¿Cuál es tu comida favorita?"}},
    {"secretSetTextHint",
     {.line = 22},
     {"How much is the fish?", "Wie viel kostet der Fisch?", "Combien coûte le poisson\u00A0?",
      "¿Cuánto cuesta el pescado?"}},
    {"secretSetTextHint",
     {.line = 23},
     {"Are you stupid?", "Bist du dumm?", "Es-tu stupide\u00A0?", "¿Eres estúpido?"}},
    {"secretSetTextHint", {.line = 24}, {"You are breathtaking", "Atemberaubend", "Stupéfiant", "Asombroso"}},
    {"secretSetTextHint",
     {},
     {"Something went really wrong :( Please contact our support.",
      "Da ist etwas richtig schiefgelaufen :( Bitte wende dich an unseren Support.",
      "Quelque chose s’est vraiment mal passé :( Contacte notre assistance, s’il te plaît.",
      "Algo salió muy mal :( Ponte en contacto con nuestro soporte."}},

    {"translateKeepLoose",
     {.line = 1},
     {"Keep items!", "Gegenstände behalten!", "Garder les objets\u00A0!", "¡Conservar los objetos!"}},
    {"translateKeepLoose",
     {.line = 2},
     {"Lose items!", "Gegenstände verlieren!", "Perdre les objets\u00A0!", "¡Perder los objetos!"}},
    {"outOfFuel",
     {},
     {"Get more fuel to continue!", "Hol dir mehr Sprit, um weiterzumachen!",
      "Trouve plus de carburant pour continuer\u00A0!", "¡Consigue más combustible para seguir!"}},
    {"bravoFuel",
     {},
     {"Bravo, you got fuel!", "Bravo, du hast Sprit bekommen!", "Bravo, tu as du carburant\u00A0!",
      "¡Bravo, conseguiste combustible!"}},

    {"toiletStatus", {}, {"Toilet Status", "Klo-Status", "État des toilettes", "Estado del baño"}},
    {"toiletMainText",
     {},
     {"Take your pet to the toilet right now and skip schedule event :)",
      "Bring dein Haustier jetzt gleich aufs Klo und überspring den geplanten Termin :)",
      "Emmène ton animal aux toilettes tout de suite et saute l’événement prévu :)",
      "Lleva a tu mascota al baño ahora mismo y sáltate el evento programado :)"}},
    // 1, a line break, then 2 before noon or 3 from noon.
    {"toiletWatchAdd",
     {.line = 1},
     {"Watch an ad?", "Werbung ansehen?", "Regarder une pub\u00A0?", "¿Ver un anuncio?"}},
    {"toiletWatchAdd",
     {.line = 2},
     {"Start morning task!", "Morgenaufgabe starten!", "Lancer la tâche du matin\u00A0!",
      "¡Empezar la tarea de la mañana!"}},
    {"toiletWatchAdd",
     {.line = 3},
     {"Start evening task!", "Abendaufgabe starten!", "Lancer la tâche du soir\u00A0!",
      "¡Empezar la tarea de la noche!"}},
    {"toiletWaitSomeTime",
     {},
     {"Your pet does not need to go to the toilet right now!", "Dein Haustier muss gerade nicht aufs Klo!",
      "Ton animal n’a pas besoin d’aller aux toilettes pour l’instant\u00A0!",
      "¡Tu mascota no necesita ir al baño ahora!"}},
    {"toiletComeBackAfterTime",
     {},
     {"Try again after 12:00 o'clock!", "Versuch es nach 12:00 Uhr noch mal!", "Réessaie après 12h00\u00A0!",
      "¡Vuelve a intentarlo después de las 12:00!"}},
    {"toiletMainTextNoMore",
     {},
     {"Your pet is good for today :)\nGood job!", "Dein Haustier ist für heute versorgt :)\nGut gemacht!",
      "Ton animal est tranquille pour aujourd’hui :)\nBeau travail\u00A0!",
      "Tu mascota está bien por hoy :)\n¡Buen trabajo!"}},
    {"toiletMainTextNoMoreBadJob",
     {},
     {"Your pet did lots of poo :(\n Try again tomorrow!",
      "Dein Haustier hat ganz viel Kacka gemacht :(\n Versuch es morgen noch mal!",
      "Ton animal a fait plein de cacas :(\n Réessaie demain\u00A0!",
      "Tu mascota hizo mucha caca :(\n ¡Inténtalo otra vez mañana!"}},
    // 1 stands before the minutes and 2 after them.
    {"descriptionTask",
     {.line = 1},
     {"Walk/Move at least ", "Geh/Beweg dich mindestens ", "Marche/Bouge au moins ",
      "Camina/Muévete al menos "}},
    {"descriptionTask",
     {.line = 2},
     {" minutes and earn a reward", " Minuten und verdiene dir eine Belohnung",
      " minutes et gagne une récompense", " minutos y gana una recompensa"}},
    {"noEnergyDoggo",
     {},
     {"Your pet needs some sleep or an energy bar!", "Dein Haustier braucht Schlaf oder einen Energieriegel!",
      "Ton animal a besoin de dormir ou d’une barre énergétique\u00A0!",
      "¡Tu mascota necesita dormir o una barrita energética!"}},
};

} // namespace

// The whole table in its written order, without a copy. The span stays valid for the life of the
// program because the table is a namespace-scope constant. The unnamed namespace gives the table
// internal linkage, so the name rows in another source file means a different table.
std::span<const TextRow> MinigameRoutineTextsExtra::textRows() {
    return rows;
}

// Number 1 matches the first row. 2 matches the second, and 0 or 3 reach that same text through
// the fallback, so a caller may pass a running counter without capping it.
std::string_view MinigameRoutineTextsExtra::matchGameIntro(std::string_view izberijezikan, int number) const {
    // The span is constexpr, so the run of rows is settled during compilation; only the language
    // and the number are left to resolve on a call.
    constexpr std::span<const TextRow> intro = linesOf(rows, "matchGameIntro");
    // The inner lookup runs on every call, since C++ evaluates arguments before entering a
    // function, but its text counts only when no row has the number. Row 2 thus serves two
    // purposes, and renumbering it would take the default away as well.
    return lineIn(izberijezikan, intro, {.line = number}, lineIn(izberijezikan, intro, {.line = 2}));
}

// Ends at the colon with no blank or line break, so whatever is shown after it has to bring its
// own separator.
std::string_view MinigameRoutineTextsExtra::youHaveUnlockedItem(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "youHaveUnlockedItem"));
}

// The item is written into the text itself, in all four languages. Rewording this row changes the
// item named for every caller; a second item needs a row and a method of its own.
std::string_view MinigameRoutineTextsExtra::youHaveUnlockedItemDescr1(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "youHaveUnlockedItemDescr1"));
}

std::string_view MinigameRoutineTextsExtra::alreadyClaimedTheGift(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "alreadyClaimedTheGift"));
}

std::string_view MinigameRoutineTextsExtra::endMoreComingMatchy(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "endMoreComingMatchy"));
}

// Like youHaveUnlockedItem this stops at the colon, so a phrase joined to it needs a blank or a
// line break in between.
std::string_view MinigameRoutineTextsExtra::sayORwrite(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sayORwrite"));
}

// Node 5 in German gives "Sitz", while 0, 25 or a negative node ends in the support notice. The
// notice is ordinary text and not an empty one, so a caller cannot detect an unknown node by
// testing for emptiness and has to check the number. Nodes 20 and 21 share one phrase, so the
// phrase alone does not tell which of them was asked for.
std::string_view MinigameRoutineTextsExtra::secretSetTextHint(std::string_view izberijezikan,
                                                              int node) const {
    // The span takes in the 24 phrases and the notice together, as they share one key. A phrase
    // for node 25 belongs next to them with that line number; until it has a row, that node gives
    // the notice.
    constexpr std::span<const TextRow> hints = linesOf(rows, "secretSetTextHint");
    // The row without a line number is the notice for an unknown node.
    return lineIn(izberijezikan, hints, {.line = node}, lineIn(izberijezikan, hints, {}));
}

// The losing side is the default: 1 gives "Keep items!", while 2, 0 or -1 all give "Lose items!".
// A choice that was left at zero is therefore worded as a loss.
std::string_view MinigameRoutineTextsExtra::translateKeepLoose(std::string_view izberijezikan,
                                                               int keepLoose) const {
    constexpr std::span<const TextRow> choices = linesOf(rows, "translateKeepLoose");
    // Row 2 is both a choice of its own and the fallback, so it has to keep its number for either
    // use to work.
    return lineIn(izberijezikan, choices, {.line = keepLoose}, lineIn(izberijezikan, choices, {.line = 2}));
}

std::string_view MinigameRoutineTextsExtra::outOfFuel(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "outOfFuel"));
}

std::string_view MinigameRoutineTextsExtra::bravoFuel(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "bravoFuel"));
}

std::string_view MinigameRoutineTextsExtra::toiletStatus(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "toiletStatus"));
}

std::string_view MinigameRoutineTextsExtra::toiletMainText(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "toiletMainText"));
}

// The method returns one piece per call, so the full caption takes two calls that the caller
// joins: in English before noon, position 1, a line break and position 2 give "Watch an ad?" above
// "Start morning task!".
std::string_view MinigameRoutineTextsExtra::toiletWatchAdd(std::string_view izberijezikan,
                                                           int position) const {
    // No fallback is passed here, unlike in the other numbered texts, so a wrong position such as
    // 4 shows nothing instead of a misleading task. The caller decides between 2 and 3; the clock
    // is not read here.
    return lineIn(izberijezikan, linesOf(rows, "toiletWatchAdd"), {.line = position});
}

std::string_view MinigameRoutineTextsExtra::toiletWaitSomeTime(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "toiletWaitSomeTime"));
}

// The hour is part of the text in each language. It agrees with the noon switch between the
// morning and evening lines of toiletWatchAdd, so moving that switch means editing this row too.
std::string_view MinigameRoutineTextsExtra::toiletComeBackAfterTime(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "toiletComeBackAfterTime"));
}

// The text holds a line break, so its label has to allow for at least two lines.
std::string_view MinigameRoutineTextsExtra::toiletMainTextNoMore(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "toiletMainTextNoMore"));
}

// The counterpart to toiletMainTextNoMore for a day that went badly, also broken over two lines.
// Which of the two applies is up to the caller, as neither method takes the pet's state.
std::string_view MinigameRoutineTextsExtra::toiletMainTextNoMoreBadJob(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "toiletMainTextNoMoreBadJob"));
}

// Returns an owning string because the sentence is put together on each call; a view would point
// at a temporary. For 15 minutes in English the pieces "Walk/Move at least ", "15" and " minutes
// and earn a reward" join into one sentence. The number is printed as given, with no range check,
// so a negative value keeps its minus sign.
std::string MinigameRoutineTextsExtra::descriptionTask(std::string_view izberijezikan, int minuteSet) const {
    // The two halves are taken by position below and not by line number, so their order in the
    // table matters: swapped rows would put the ending before the minutes.
    constexpr std::span<const TextRow> words = linesOf(rows, "descriptionTask");
    // Has to come before the joining. Without it an unknown language code would still get the
    // minutes appended, and the caller would see at least a bare number where it expects an empty
    // text.
    if (!languageIndex(izberijezikan)) return {};
    // The blanks around the number belong to the table texts, one at the end of the first half and
    // one at the start of the second. Nothing is added here, so trimming a row would glue the
    // number to a word.
    return std::string(textIn(izberijezikan, words[0]))
        .append(std::to_string(minuteSet))
        .append(textIn(izberijezikan, words[1]));
}

// Names both remedies, sleep and an energy bar, in one sentence, so the text has to follow if
// either stops restoring energy.
std::string_view MinigameRoutineTextsExtra::noEnergyDoggo(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "noEnergyDoggo"));
}

} // namespace paw
