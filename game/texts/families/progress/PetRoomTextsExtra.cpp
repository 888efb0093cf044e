/*
 * Answers requests for home, outdoor and new-pet texts from one constant table, first by row name
 * and then by language. Where a name has several rows, linesOf narrows the table and lineIn picks
 * one row by line number or key; a name with a single row goes through rowOf and textIn. The class
 * has no fields and the table never changes, so calls may come in any order. Ids without a row are
 * handled in the calls themselves: housePosition swaps the id before the lookup, while
 * extraPetInfo hands lineIn a substitute text.
 */
#include "game/texts/families/progress/PetRoomTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Has to stay the line of a housePosition row, because housePosition uses it in place of ids it
// does not know.
constexpr int livingRoom = 1;
// Shown as it stands in every language, since it is handed to lineIn as a plain text and has no
// row of its own.
constexpr std::string_view unknownPet = "default";

constexpr TextRow rows[] = {
    {"housePosition", {.line = 1}, {"Living Room", "Wohnzimmer", "Salon", "Sala de estar"}},
    {"housePosition", {.line = 2}, {"Kitchen", "Küche", "Cuisine", "Cocina"}},
    {"housePosition", {.line = 3}, {"Bedroom", "Schlafzimmer", "Chambre", "Dormitorio"}},
    {"housePosition", {.line = 4}, {"Bathroom", "Badezimmer", "Salle de bain", "Baño"}},
    {"housePosition", {.line = 5}, {"PlayRoom", "Spielzimmer", "Salle de jeux", "Sala de juegos"}},
    {"housePosition", {.line = 6}, {"Outdoors", "Draußen", "Dehors", "Al aire libre"}},
    {"housePosition", {.line = 7}, {"Garden", "Garten", "Jardin", "Jardín"}},
    {"outdoorsSay",
     {.line = 1},
     {"We have no friends :( Lets send our first invite now!",
      "Wir haben keine Freunde :( Lass uns jetzt unsere erste Einladung verschicken!",
      "On n’a pas d’amis :( Envoyons notre première invitation tout de suite\u00A0!",
      "No tenemos amigos :( ¡Enviemos ya nuestra primera invitación!"}},
    {"outdoorsSay",
     {.line = 2},
     {"Yupi I love outdoors! Let's do something fun, maybe prank our friend :) LOL",
      "Juhu, ich bin so gern draußen! Lass uns was Lustiges machen, vielleicht unserem Freund einen Streich "
      "spielen :) LOL",
      "Youpi, j’adore être dehors\u00A0! Faisons un truc rigolo, peut-être une farce à notre ami :) MDR",
      "¡Yupi, me encanta estar al aire libre! Hagamos algo divertido, quizá hacerle una broma a nuestro "
      "amigo :) JAJA"}},
    {"outdoorsSay",
     {.line = 3},
     {"Oh No! Who did that? It wasn't me! One of our friends is messing with us :)",
      "Oh nein! Wer war das? Ich war's nicht! Einer unserer Freunde will uns veräppeln :)",
      "Oh non\u00A0! Qui a fait ça\u00A0? C’est pas moi\u00A0! Un de nos amis nous joue un tour :)",
      "¡Oh, no! ¿Quién ha sido? ¡Yo no he sido! Uno de nuestros amigos nos está haciendo una broma :)"}},
    {"outdoorsSay",
     {.line = 4},
     {"Wow! We got something from your friend!", "Wow! Wir haben etwas von deinem Freund bekommen!",
      "Waouh\u00A0! On a reçu quelque chose de ton ami\u00A0!", "¡Órale! ¡Recibimos algo de tu amigo!"}},
    {"extraPetInfo",
     {.key = "all"},
     {"Get this pet for free!\n\nAll you have to do is get your Border Collie to level 20!\nMore pets will "
      "be "
      "available in the future :)",
      "Hol dir dieses Haustier gratis!\n\nDu musst nur deinen Border Collie auf Level 20 bringen!\nIn "
      "Zukunft wird es noch mehr Haustiere geben :)",
      "Obtiens cet animal gratuitement\u00A0!\n\nIl te suffit d’amener ton Border Collie au niveau "
      "20\u00A0!\nD’autres animaux arriveront plus tard :)",
      "¡Consigue esta mascota gratis!\n\n¡Solo tienes que llevar a tu Border Collie al nivel 20!\nEn el "
      "futuro habrá más mascotas :)"}},
    {"extraPetInfo",
     {.key = "cassy"},
     {"Get this pet for free!\n\nAll you have to do is get your Shiba Inu to level 20!    \nMore pets will "
      "be "
      "available in the future :)",
      "Hol dir dieses Haustier gratis!\n\nDu musst nur deinen Shiba Inu auf Level 20 bringen!    \nIn "
      "Zukunft wird es noch mehr Haustiere geben :)",
      "Obtiens cet animal gratuitement\u00A0!\n\nIl te suffit d’amener ton Shiba Inu au niveau "
      "20\u00A0!    \nD’autres animaux arriveront plus tard :)",
      "¡Consigue esta mascota gratis!\n\n¡Solo tienes que llevar a tu Shiba Inu al nivel 20!    \nEn el "
      "futuro habrá más mascotas :)"}},
    {"comingSoonSay",
     {},
     {"Reach level 20 with your Shiba Inu to unlock this pet!",
      "Erreiche mit deinem Shiba Inu Level 20, um dieses Haustier freizuschalten!",
      "Atteins le niveau 20 avec ton Shiba Inu pour débloquer cet animal\u00A0!",
      "¡Llega al nivel 20 con tu Shiba Inu para desbloquear esta mascota!"}},
    {"alreadydownloading",
     {},
     {"Please wait, I am already preparing paperwork for your new pet!",
      "Bitte warte, ich bereite die Papiere für dein neues Haustier schon vor!",
      "Patiente un peu, je prépare déjà les papiers de ton nouvel animal\u00A0!",
      "Espera, por favor, ¡ya estoy preparando los papeles de tu nueva mascota!"}},
    {"downloadingpetsayowly",
     {},
     {"Congratulations! I'm preparing all the paperwork for your new pet :) Please, don't close the game. ",
      "Herzlichen Glückwunsch! Ich bereite alle Papiere für dein neues Haustier vor :) Bitte schließ das "
      "Spiel nicht. ",
      "Félicitations\u00A0! Je prépare tous les papiers de ton nouvel animal :) S’il te plaît, ne ferme pas "
      "le jeu. ",
      "¡Felicidades! Estoy preparando todos los papeles de tu nueva mascota :) Por favor, no cierres el "
      "juego. "}},
    {"donwloadprogresstext",
     {},
     {"Download in progress \n !Please do not close this application!",
      "Download läuft \n !Bitte schließe diese App nicht!",
      "Téléchargement en cours \n Attention\u00A0: ne ferme pas cette application\u00A0!",
      "Descarga en curso \n ¡Por favor, no cierres esta aplicación!"}},
    {"workinghardfornewdogs",
     {},
     {"Congratulations! You take great care of your pet! Expanding our pets lineup is a long and expensive "
      "process and our Team is working hard on it right now. As soon as new pets become avaliable, you will "
      "be rewarded. Thank you for playing and stay tuned for new pets!",
      "Herzlichen Glückwunsch! Du kümmerst dich großartig um dein Haustier! Neue Haustiere ins Spiel zu "
      "bringen ist ein langer und teurer Weg, und unser Team arbeitet gerade fleißig daran. Sobald neue "
      "Haustiere verfügbar sind, wirst du belohnt. Danke fürs Spielen und bleib dran für neue Haustiere!",
      "Félicitations\u00A0! Tu prends très bien soin de ton animal\u00A0! Ajouter de nouveaux animaux est un "
      "travail long et coûteux, et notre équipe y travaille dur en ce moment. Dès que de nouveaux animaux "
      "seront disponibles, tu seras récompensé. Merci de jouer et reste à l’écoute pour les nouveaux "
      "animaux\u00A0!",
      "¡Felicidades! ¡Cuidas muy bien de tu mascota! Ampliar nuestra familia de mascotas es un proceso largo "
      "y costoso, y nuestro equipo está trabajando duro en ello ahora mismo. En cuanto haya mascotas nuevas, "
      "recibirás una recompensa. ¡Gracias por jugar y atento a las nuevas mascotas!"}},
};

// The bounds repeat the lines of the housePosition rows. A new room needs both a row and a higher
// upper bound; with the row alone, id 8 would still be turned into the living room.
constexpr bool isRoom(int stat) {
    return stat >= 1 && stat <= 7;
}

} // namespace

// The table has static storage, so the span stays valid for the whole run and the caller owns
// nothing.
std::span<const TextRow> PetRoomTextsExtra::textRows() {
    return rows;
}

// The id is checked before the lookup, so lineIn is given a line that has a row. For example 5
// passes isRoom and gives "PlayRoom" in English, while 0, 8 or -3 become 1 and give "Living Room".
std::string_view PetRoomTextsExtra::housePosition(std::string_view language, int stat) const {
    return lineIn(language, linesOf(rows, "housePosition"), {.line = isRoom(stat) ? stat : livingRoom});
}

// Unlike housePosition, this passes the id on unchecked, so an id outside 1 to 4 is not replaced
// by another line. A new line needs just a row here, with no bound to raise.
std::string_view PetRoomTextsExtra::outdoorsSay(std::string_view language, int ID) const {
    return lineIn(language, linesOf(rows, "outdoorsSay"), {.line = ID});
}

// Both parameters are string views, so swapping them compiles but searches for a breed named like
// the language. The key picks whose level the text asks for: "all" speaks of the Border Collie and
// "cassy" of the Shiba Inu, both at level 20.
std::string_view PetRoomTextsExtra::extraPetInfo(std::string_view language, std::string_view breed) const {
    // The last argument is what comes back when no key matches, so the caller gets a visible word
    // instead of an empty text.
    return lineIn(language, linesOf(rows, "extraPetInfo"), {.key = breed}, unknownPet);
}

// The breed and the level 20 are written into the sentence in each language, and also into the
// "cassy" row of extraPetInfo. If the condition changes, both rows have to change with it.
std::string_view PetRoomTextsExtra::comingSoonSay(std::string_view language) const {
    return textIn(language, rowOf(rows, "comingSoonSay"));
}

std::string_view PetRoomTextsExtra::alreadydownloading(std::string_view language) const {
    return textIn(language, rowOf(rows, "alreadydownloading"));
}

// The four texts end with a blank, which is part of what the caller receives; a comparison or a
// join has to allow for it.
std::string_view PetRoomTextsExtra::downloadingpetsayowly(std::string_view language) const {
    return textIn(language, rowOf(rows, "downloadingpetsayowly"));
}

// The text carries its own line break, so it needs room for at least two lines.
std::string_view PetRoomTextsExtra::donwloadprogresstext(std::string_view language) const {
    return textIn(language, rowOf(rows, "donwloadprogresstext"));
}

// The longest text of the table, with no line breaks of its own, so wrapping it is left to whoever
// shows it.
std::string_view PetRoomTextsExtra::workinghardfornewdogs(std::string_view language) const {
    return textIn(language, rowOf(rows, "workinghardfornewdogs"));
}

} // namespace paw
