/*
 * Holds a pet's tutorial lines and its numbered tips in English, German, French and Spanish, and
 * looks them up by language. The texts sit in one constant table whose rows carry a name plus an
 * optional breed, key or number. A lookup narrows the table to the rows of its own name, picks one
 * by those selectors and then takes the text for the language. Some rows are shared by both breeds
 * and others exist once per breed, so the lookups must decide when the breed takes part. Nothing
 * is stored between calls, so they can come in any order.
 */
#include "game/texts/families/guide/TutorialIdeaLinesChange.hpp"

#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/families/pet/PetLineRules.hpp"

#include <array>

namespace paw {

namespace {

// Used both in the rows and in the breed test of ideadoggo, so the table and the lookup can't
// drift apart in spelling. A caller's breed is compared by its characters, so it has to equal this
// key exactly, case included.
constexpr std::string_view bc = breeds::borderCollie;
// Apart from marking rows, this is the set of tips that ideadoggo falls back to for a breed it
// doesn't recognise.
constexpr std::string_view shiba = breeds::shibaInu;
using petlines::fallback;

// One silly sum that the first breed tells last and the second breed fourth.
constexpr std::array<std::string_view, 4> smartDoggoSum{
    "If one plus one Equals three. That means three fiddy is twenty one million billion zillion gajillion! "
    "Smart "
    "doggo.",
    "Wenn eins plus eins gleich drei ist, dann ist drei fuffzig einundzwanzig Millionen Milliarden "
    "Trilliarden "
    "Fantastilliarden! Schlauer Hundi.",
    "Si un plus un égale trois, alors trois cinquante, ça fait vingt et un millions de milliards de zillions "
    "de "
    "gazillions\u00A0! Toutou malin.",
    "Si uno más uno es igual a tres, entonces tres cincuenta son ¡veintiún millones de billones de zillones "
    "de "
    "gazillones! Perrito listo."};

constexpr TextRow rows[] = {
    {"firsttimesay",
     {.breed = bc, .key = "thank"},
     {"Thank you for adopting me! You are the best!", "Danke, dass du mich adoptiert hast! Du bist spitze!",
      "Merci de m’avoir adopté\u00A0! Tu es super\u00A0!", "¡Gracias por adoptarme! ¡Eres lo mejor!"}},
    {"firsttimesay",
     {.breed = shiba, .key = "thank"},
     {"You! Wow, you are my new owner? You will have to take great care of me! I am no regular dog!",
      "Du! Wow, du bist mein neuer Mensch? Du musst dich richtig gut um mich kümmern! Ich bin kein "
      "gewöhnlicher "
      "Hund!",
      "Toi\u00A0! Waouh, c’est toi, mon nouvel humain\u00A0? Tu vas devoir prendre grand soin de moi\u00A0! "
      "Je ne "
      "suis pas un chien ordinaire\u00A0!",
      "¡Tú! Guau, ¿eres mi nuevo humano? ¡Vas a tener que cuidarme muchísimo! ¡No soy un perro cualquiera!"}},
    {"firsttimesay",
     {.key = "hope"},
     {"I hope you will take good care of me!", "Ich hoffe, du kümmerst dich gut um mich!",
      "J’espère que tu vas bien t’occuper de moi\u00A0!", "¡Espero que me cuides mucho!"}},
    {"firsttimesay",
     {.key = "interact"},
     {"You can interact and pet me. I love to be petted.",
      "Du kannst mit mir spielen und mich streicheln. Ich werde so gern gestreichelt.",
      "Tu peux jouer avec moi et me caresser. J’adore les caresses.",
      "Puedes jugar conmigo y acariciarme. Me encanta que me acaricien."}},
    {"firsttimesay",
     {.key = "talk"},
     {"Click on this button and talk to me. I understand dog commands plus some secret words ;)",
      "Klick auf diesen Knopf und sprich mit mir. Ich verstehe Hundekommandos und ein paar geheime Wörter ;)",
      "Clique sur ce bouton et parle-moi. Je comprends les ordres pour chiens et quelques mots "
      "secrets\u00A0;)",
      "Haz clic en este botón y háblame. Entiendo órdenes de perro y algunas palabras secretas ;)"}},
    {"firsttimesay",
     {.key = "daily"},
     {"Here you can find our daily to do list.", "Hier findest du unsere Aufgabenliste für jeden Tag.",
      "Ici, tu trouveras notre liste de choses à faire chaque jour.",
      "Aquí puedes encontrar nuestra lista de tareas diarias."}},
    {"firsttimesay",
     {.key = "level"},
     {"If you take good care of me, I will tell you my story! Need help? Click here!",
      "Wenn du gut für mich sorgst, erzähle ich dir meine Geschichte! Brauchst du Hilfe? Klick hier!",
      "Si tu prends bien soin de moi, je te raconterai mon histoire\u00A0! Besoin d’aide\u00A0? Clique "
      "ici\u00A0!",
      "¡Si me cuidas bien, te contaré mi historia! ¿Necesitas ayuda? ¡Haz clic aquí!"}},
    {"firsttimesay",
     {.key = "picture"},
     {"Take a picture of me and share it on social media! ;)",
      "Mach ein Foto von mir und teile es in den sozialen Medien! ;)",
      "Prends-moi en photo et partage-la sur les réseaux sociaux\u00A0!\u00A0;)",
      "¡Tómame una foto y compártela en redes sociales! ;)"}},
    {"firsttimesay",
     {.key = "button"},
     {"Touch this button, everything I need or want is right here.",
      "Tipp auf diesen Knopf, hier ist alles, was ich brauche oder mir wünsche.",
      "Touche ce bouton, tout ce dont j’ai besoin ou envie est juste ici.",
      "Toca este botón, aquí está todo lo que necesito o quiero."}},
    {"firsttimesay",
     {.key = "adopt"},
     {"Explore our house here.", "Hier kannst du unser Haus erkunden.", "Explore notre maison ici.",
      "Explora nuestra casa aquí."}},
    {"firsttimesay",
     {.key = "tts"},
     {"Here you can change my -WOOF- TRANSLATOR options :)",
      "Hier kannst du die Einstellungen meines -WUFF- ÜBERSETZERS ändern :)",
      "Ici, tu peux changer les options de mon TRADUCTEUR -OUAF- :)",
      "Aquí puedes cambiar las opciones de mi TRADUCTOR -GUAU- :)"}},
    {"firsttimesay",
     {.key = "explore"},
     {"You learned the basics, now explore my world and take care :)",
      "Jetzt kennst du das Wichtigste, also erkunde meine Welt und pass gut auf dich auf :)",
      "Tu connais les bases, maintenant explore mon monde et prends soin de toi :)",
      "Ya sabes lo básico, ahora explora mi mundo y cuídate :)"}},
    {"firsttimesay",
     {.key = "end"},
     {"One last thing: Remember - dogs are cooler than cats!",
      "Noch eine letzte Sache: Denk dran - Hunde sind cooler als Katzen!",
      "Une dernière chose\u00A0: n’oublie pas - les chiens sont plus cool que les chats\u00A0!",
      "Una última cosa: recuerda - ¡los perros son más geniales que los gatos!"}},

    {"thisTutorialMadeMeTiredSay",
     {},
     {"This tutorial made me really tired :(", "Dieses Tutorial hat mich richtig müde gemacht :(",
      "Ce tutoriel m’a vraiment fatigué :(", "Este tutorial me cansó muchísimo :("}},

    // Tips 1 and 2 name the words that start spelling and repeating in each language.
    {"ideadoggo",
     {.line = 1},
     {"I am a smart doggo! I can spell! Just say SPELL plus words or sentence...",
      "Ich bin ein schlauer Hundi! Ich kann buchstabieren! Sag einfach BUCHSTABIEREN und dazu Wörter oder "
      "einen "
      "Satz...",
      "Je suis un toutou malin\u00A0! Je sais épeler\u00A0! Dis simplement ÉPELER suivi de mots ou d’une "
      "phrase...",
      "¡Soy un perrito listo! ¡Sé deletrear! Solo di DELETREAR y luego unas palabras o una frase..."}},
    {"ideadoggo",
     {.line = 2},
     {"Sometimes I like to pretend to be a parrot! Just say REPEAT plus words or sentence...",
      "Manchmal tue ich gern so, als wäre ich ein Papagei! Sag einfach WIEDERHOLEN und dazu Wörter oder "
      "einen "
      "Satz...",
      "Parfois, j’aime faire semblant d’être un perroquet\u00A0! Dis simplement RÉPÉTER suivi de mots ou "
      "d’une "
      "phrase...",
      "¡A veces me gusta hacerme pasar por un loro! Solo di REPETIR y luego unas palabras o una frase..."}},
    {"ideadoggo",
     {.breed = bc, .line = 3},
     {"Can't wait to reach level 20! Bramzo is my best friend! I am sure you will love Bramzo too :)",
      "Ich kann Level 20 kaum erwarten! Bramzo ist mein bester Freund! Du wirst Bramzo bestimmt auch lieben "
      ":)",
      "J’ai hâte d’atteindre le niveau 20\u00A0! Bramzo est mon meilleur ami\u00A0! Je suis sûr que tu vas "
      "adorer "
      "Bramzo toi aussi :)",
      "¡Qué ganas de llegar al nivel 20! ¡Bramzo es mi mejor amigo! Seguro que a ti también te encantará "
      "Bramzo :)"}},
    {"ideadoggo",
     {.breed = shiba, .line = 3},
     {"Can't wait to reach level 20! I like that naive dog shepard but a puppy will be even more fun!",
      "Ich kann Level 20 kaum erwarten! Ich mag diesen naiven Hütehund, aber ein Welpe macht bestimmt noch "
      "mehr "
      "Spaß!",
      "J’ai hâte d’atteindre le niveau 20\u00A0! J’aime bien ce chien de berger un peu naïf, mais un chiot, "
      "ce "
      "sera encore plus drôle\u00A0!",
      "¡Qué ganas de llegar al nivel 20! Me cae bien ese perro pastor tan ingenuo, ¡pero un cachorro será "
      "todavía "
      "más divertido!"}},
    {"ideadoggo",
     {.breed = bc, .line = 4},
     {"What happens if we make all my stats green = like food, water, happiness?",
      "Was passiert wohl, wenn wir alle meine Werte grün machen = also Futter, Wasser, Glück?",
      "Que se passe-t-il si on met toutes mes jauges au vert = comme la nourriture, l’eau, le bonheur\u00A0?",
      "¿Qué pasa si ponemos todas mis barras en verde = como comida, agua, felicidad?"}},
    {"ideadoggo", {.breed = shiba, .line = 4}, smartDoggoSum},
    {"ideadoggo",
     {.line = 5},
     {"Ya ya ya, blah blah blah! Schla schla, flaschn flaschn. Ok! For real now ask me how I am!",
      "Ja ja ja, bla bla bla! Schla schla, flaschn flaschn. Okay! Jetzt mal im Ernst: Frag mich, wie es mir "
      "geht!",
      "Ya ya ya, bla bla bla\u00A0! Schla schla, flaschn flaschn. OK\u00A0! Sérieusement, maintenant, "
      "demande-moi "
      "comment je vais\u00A0!",
      "¡Ya ya ya, bla bla bla! Schla schla, flaschn flaschn. ¡Bueno! Ahora en serio, pregúntame cómo "
      "estoy."}},
    // The second breed drags out the last word.
    {"ideadoggo",
     {.breed = bc, .line = 6},
     {"Who am I? A dog? A parrot? A plane? A super duper genius mastermind hound? Well...that sound nice "
      "innit?",
      "Wer bin ich? Ein Hund? Ein Papagei? Ein Flugzeug? Ein superduper genialer Meisterhirn-Hund? "
      "Tja...klingt "
      "doch gut, oder?",
      "Qui suis-je\u00A0? Un chien\u00A0? Un perroquet\u00A0? Un avion\u00A0? Un super-méga génie de chien "
      "cerveau\u00A0? Eh bien...ça sonne bien, hein\u00A0?",
      "¿Quién soy? ¿Un perro? ¿Un loro? ¿Un avión? ¿Un sabueso supergenio y supercerebrito? Bueno...suena "
      "bien, "
      "¿no?"}},
    {"ideadoggo",
     {.breed = shiba, .line = 6},
     {"Who am I? A dog? A parrot? A plane? A super duper genius mastermind hound? Well...that sound nice "
      "innnit?",
      "Wer bin ich? Ein Hund? Ein Papagei? Ein Flugzeug? Ein superduper genialer Meisterhirn-Hund? "
      "Tja...klingt "
      "doch gut, odeeer?",
      "Qui suis-je\u00A0? Un chien\u00A0? Un perroquet\u00A0? Un avion\u00A0? Un super-méga génie de chien "
      "cerveau\u00A0? Eh bien...ça sonne bien, heeein\u00A0?",
      "¿Quién soy? ¿Un perro? ¿Un loro? ¿Un avión? ¿Un sabueso supergenio y supercerebrito? Bueno...suena "
      "bien, "
      "¿nooo?"}},
    // It fails to recall the word of praise that the pet listens for in each language.
    {"ideadoggo",
     {.line = 7},
     {"You are all breath...You are all taking breath...You are all breath and also taking...Oh well..I "
      "forget a "
      "lot of things.",
      "Du bist ganz Atem...Du bist ganz Atem raubend...Du bist ganz Atem und auch beraubend...Na ja..ich "
      "vergesse "
      "so viele Sachen.",
      "Tu es stupé...Tu es stupé-fiable...Tu es stupé et aussi fiant...Bon..j’oublie plein de choses.",
      "Eres asombro...Eres todo un asombro...Eres asombro y también oso...Bueno..se me olvidan muchas "
      "cosas."}},
    {"ideadoggo", {.breed = bc, .line = 8}, smartDoggoSum},
    {"ideadoggo",
     {.breed = shiba, .line = 8},
     {"What happens if we make all those progress bars green?",
      "Was passiert wohl, wenn wir all diese Fortschrittsbalken grün machen?",
      "Que se passe-t-il si on met toutes ces barres de progression au vert\u00A0?",
      "¿Qué pasa si ponemos en verde todas esas barras de progreso?"}},
};

} // namespace

// Exposes the whole table, not the rows of one method. The array has static storage duration, so
// the span stays valid after the call and needs no owner.
std::span<const TextRow> TutorialIdeaLinesChange::textRows() {
    return rows;
}

// The action comes first here, while the other lookups start with the language. All three
// parameters have the same type, so swapped arguments still compile and simply select the wrong
// thing. The action is the row's key, such as "hope" or "daily", and one that no row carries leads
// to the fallback.
std::string_view TutorialIdeaLinesChange::firsttimesay(std::string_view action,
                                                       std::string_view izberijezikan,
                                                       std::string_view breed) const {
    // Only the "thank" rows are split by breed, so the breed is passed on for that action and
    // blanked for the others. For example, "hope" with the second breed searches for key "hope"
    // and no breed, which is how that row is written. With "thank" the breed goes in unchanged:
    // one that is neither of the two keys has no row of its own and ends at the fallback, unlike
    // in ideadoggo. Another action with rows per breed would have to be added to this condition.
    return lineIn(izberijezikan, linesOf(rows, "firsttimesay"),
                  {.breed = action == "thank" ? breed : std::string_view{}, .key = action}, fallback);
}

// This line has a single row without selectors, so the name alone finds it and only the language
// is left to choose. The literal has to stay the same as the name in the table.
std::string_view TutorialIdeaLinesChange::thisTutorialMadeMeTiredSay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "thisTutorialMadeMeTiredSay"));
}

// Tips run from 1 to 8. Numbers 1, 2, 5 and 7 have one row for both breeds, while 3, 4, 6 and 8
// have a row for each. A new tip needs either one row without a breed or a row for both breeds,
// otherwise one of the pets answers that number with the fallback.
std::string_view TutorialIdeaLinesChange::ideadoggo(std::string_view izberijezikan, std::int32_t idea,
                                                    std::string_view breed) const {
    constexpr auto lines = linesOf(rows, "ideadoggo");
    // Anything but the first breed, an empty or unknown key included, gets the second breed's
    // tips, so a valid number still finds a text.
    const std::string_view tipsOf = breed == bc ? bc : shiba;
    // Two searches are nested, and the inner one runs first because its result is the outer one's
    // default. Tip 5 has no breed row, so the inner search yields the fallback and the outer one
    // replaces it with the shared text. Tip 4 for the second breed is found by the inner search as
    // the silly sum, and the outer one, finding no shared row, hands it through. Tip 9 misses in
    // both and gives the fallback. This relies on a search without a breed not matching rows that
    // have one. If a number had both kinds of row, the shared one would win.
    return lineIn(izberijezikan, lines, {.line = idea},
                  lineIn(izberijezikan, lines, {.breed = tipsOf, .line = idea}, fallback));
}

} // namespace paw
