/*
 * Looks up the texts around ads, consent, permissions and surveys in one constant table, by the
 * text's name and, where a name has several rows, by a number as well. Most getters pass the
 * language code and their row straight to the shared lookup and return a view, so they keep no
 * state and may be called in any order. Two work differently: doyouwanttowatch answers a number
 * without a row with its third row, and policytextis joins two rows around the support address and
 * returns a string of its own.
 */
#include "game/texts/families/screens/AdsConsentTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"
#include "game/texts/families/screens/CoreScreenTextsChange.hpp"

namespace paw {

namespace {

// Each row gives a name, a selector and the texts in the order English, German, French, Spanish;
// an empty selector marks a name with a single row. Rows that share a name stand next to each
// other, because linesOf returns them as one span. A long text is several literals the compiler
// joins, so only the commas part the languages: a lost comma would merge two of them and shift the
// rest.
constexpr TextRow rows[] = {
    {"watchAddColor",
     {.line = 1},
     {"Out of color!", "Keine Farbe mehr!", "Plus de couleur\u00A0!", "¡Te has quedado sin color!"}},
    {"watchAddColor",
     {.line = 2},
     {"Coins or Ad?", "Münzen oder Werbung?", "Pièces ou pub\u00A0?", "¿Monedas o anuncio?"}},
    {"watchAddRandomE",
     {.line = 1},
     {"Try once more?", "Noch ein Versuch?", "Encore un essai\u00A0?", "¿Otro intento?"}},
    {"watchAddRandomE",
     {.line = 2},
     {"Watch an Ad :)", "Werbung ansehen :)", "Regarde une pub :)", "Mira un anuncio :)"}},
    {"watchAdsSpin",
     {},
     {"Watch an Ad?\n(Get 1 free spin)", "Werbung ansehen?\n(Hol dir 1 Gratis-Dreh)",
      "Regarder une pub\u00A0?\n(Gagne 1 tour gratuit)", "¿Ver un anuncio?\n(Consigue 1 giro gratis)"}},
    {"doyouwanttowatch",
     {.line = 1},
     {"Watch an Ad?\n(Get 1 snack)", "Werbung ansehen?\n(Hol dir 1 Leckerli)",
      "Regarder une pub\u00A0?\n(Gagne 1 friandise)", "¿Ver un anuncio?\n(Consigue 1 golosina)"}},
    {"doyouwanttowatch",
     {.line = 2},
     {"Watch an Ad?\n(Play game)", "Werbung ansehen?\n(Spiel spielen)", "Regarder une pub\u00A0?\n(Jouer)",
      "¿Ver un anuncio?\n(Jugar)"}},
    {"doyouwanttowatch",
     {.line = 3},
     {"Try again?\n(Watch Ad)", "Nochmal versuchen?\n(Werbung ansehen)",
      "Réessayer\u00A0?\n(Regarder une pub)", "¿Intentarlo de nuevo?\n(Ver anuncio)"}},
    {"quibboAdGrowthReward",
     {},
     {"Size bonus :o", "Größenbonus :o", "Bonus de taille :o", "Bono de tamaño :o"}},

    {"pleaseSelectYourAge",
     {},
     {"Select your age!", "Wähle dein Alter!", "Choisis ton âge\u00A0!", "¡Elige tu edad!"}},
    // The same word in French.
    {"important", {}, {"Important!", "Wichtig!", "Important\u00A0!", "¡Importante!"}},
    // Both name the accept button by its caption.
    {"bychoosing",
     {},
     {"Please read our Privacy policy and Terms of use!\nBy choosing Accept, you agree with our Privacy "
      "Policy and Terms of Use.",
      "Bitte lies unsere Datenschutzerklärung und Nutzungsbedingungen!\nWenn du „Akzeptieren“ wählst, "
      "stimmst du unserer Datenschutzerklärung und unseren Nutzungsbedingungen zu.",
      "Lis notre Politique de confidentialité et nos Conditions d’utilisation\u00A0!\nEn choisissant "
      "Accepter, tu acceptes notre Politique de confidentialité et nos Conditions d’utilisation.",
      "¡Lee nuestra Política de privacidad y nuestras Condiciones de uso!\nAl elegir Aceptar, aceptas "
      "nuestra Política de privacidad y nuestras Condiciones de uso."}},
    // The chosen age follows after a blank.
    {"bychoosingAge",
     {},
     {"By choosing Accept, you confirm your age is:", "Mit „Akzeptieren“ bestätigst du dein Alter:",
      "En choisissant Accepter, tu confirmes que ton âge est\u00A0:",
      "Al elegir Aceptar, confirmas que tu edad es:"}},
    {"termstranslate",
     {},
     {"Terms of use", "Nutzungsbedingungen", "Conditions d’utilisation", "Condiciones de uso"}},
    {"addForUnderAge",
     {},
     {"*Based on your selected age, you will be presented with appropriate advertising and functions of this "
      "application.",
      "*Passend zu deinem gewählten Alter zeigen wir dir geeignete Werbung und Funktionen dieser App.",
      "*En fonction de l’âge choisi, tu verras des publicités et des fonctions de cette application adaptées "
      "à ton âge.",
      "*Según la edad que elijas, verás publicidad y funciones de esta aplicación adecuadas para ti."}},

    {"privacytitle",
     {},
     {"Privacy Policy of Quibbo - Paw Ville", "Datenschutzerklärung von Quibbo - Paw Ville",
      "Politique de confidentialité de Quibbo - Paw Ville", "Política de privacidad de Quibbo - Paw Ville"}},
    // Shown on the policy window's first page above the offline policy, in two parts around the
    // support address: what the game saves and where, analytics kept on the device, its own ads, the
    // cloud account in the desktop's shared folder, leaving it only for a server.
    {"policytextis",
     {.line = 1},
     {"Thank you for downloading our game!\n\nPaw Ville is a game for this computer. Your pet, your coins, "
      "items, rooms, garden, progress and settings are saved in one save file in the game's data folder: "
      "$XDG_DATA_HOME/pawville (usually ~/.local/share/pawville), or the folder given with --data-dir. "
      "Deleting that folder deletes all of your progress.\n\nThe game keeps its analytics events (for "
      "example that a screen was opened) only in that folder on this device. They are sent nowhere.\n\nThe "
      "ads in Paw Ville are the game's own simulated ads. No ad network receives anything from the game. The "
      "age you chose still decides which ads are shown.\n\nSigning in to the cloud is your choice. Your "
      "cloud "
      "account, the copy of your progress and your friends live in a folder on this computer that the games "
      "of your desktop user share ($XDG_DATA_HOME/pawville-cloud, or the folder given with --cloud); they "
      "leave this computer only when a cloud server is set. \"-Delete All Data-\" in the settings deletes "
      "them.\n\nIf you "
      "have a problem or a question about your data, write to us at ",
      "Danke, dass du unser Spiel heruntergeladen hast!\n\nPaw Ville ist ein Spiel für diesen Computer. Dein "
      "Haustier, deine Münzen, Gegenstände, Räume, dein Garten, dein Fortschritt und deine Einstellungen "
      "stehen in einer Speicherdatei im Datenordner des Spiels: $XDG_DATA_HOME/pawville (meist "
      "~/.local/share/pawville) oder der Ordner, den du mit --data-dir angibst. Löschst du diesen Ordner, "
      "ist dein ganzer Fortschritt gelöscht.\n\nAnalyse-Ereignisse (zum Beispiel, dass ein Bildschirm "
      "geöffnet wurde) behält das Spiel nur in diesem Ordner auf diesem Gerät. Sie werden nirgendwohin "
      "gesendet.\n\nDie Werbung in Paw Ville ist die eigene, simulierte Werbung des Spiels. Kein "
      "Werbenetzwerk bekommt irgendetwas vom Spiel. Welche Werbung du siehst, hängt weiter von dem Alter ab, "
      "das du gewählt hast.\n\nOb du dich in der Cloud anmeldest, entscheidest du. Dein Cloud-Konto, die "
      "Kopie deines Fortschritts und deine Freunde liegen in einem Ordner auf diesem Computer, den die "
      "Spiele deines Benutzers teilen ($XDG_DATA_HOME/pawville-cloud oder der Ordner, den du mit --cloud "
      "angibst); sie verlassen diesen Computer nur, wenn ein Cloud-Server eingerichtet ist. „-Alle Daten "
      "löschen-“ in den Einstellungen löscht sie.\n\nWenn du ein "
      "Problem oder eine Frage zu deinen Daten hast, schreib uns an ",
      "Merci d’avoir téléchargé notre jeu\u00A0!\n\nPaw Ville est un jeu pour cet ordinateur. Ton animal, "
      "tes pièces, tes objets, les salles de ta maison, ton jardin, ta progression et tes réglages sont "
      "enregistrés dans un seul fichier de sauvegarde, dans le dossier de données du jeu\u00A0: "
      "$XDG_DATA_HOME/pawville (en général ~/.local/share/pawville), ou le dossier indiqué avec --data-dir. "
      "Supprimer ce dossier efface toute ta progression.\n\nLe jeu garde ses événements d’analyse (par "
      "exemple qu’un écran a été ouvert) uniquement dans ce dossier, sur cet appareil. Ils ne sont envoyés "
      "nulle part.\n\nLes publicités de Paw Ville sont des publicités simulées, propres au jeu. Aucun réseau "
      "publicitaire ne reçoit quoi que ce soit du jeu. L’âge que tu as choisi décide toujours des publicités "
      "montrées.\n\nTe connecter au compte en ligne est ton choix. Ton compte, la copie de ta progression et "
      "tes amis sont gardés dans un dossier de cet ordinateur que partagent les jeux de ton utilisateur "
      "($XDG_DATA_HOME/pawville-cloud, ou le dossier indiqué avec --cloud)\u00A0; ils ne quittent cet "
      "ordinateur que si un serveur est configuré. «\u00A0-Supprimer toutes les données-\u00A0» dans les "
      "réglages les efface.\n\nSi tu as un "
      "problème ou une question sur tes données, écris-nous à ",
      "¡Gracias por descargar nuestro juego!\n\nPaw Ville es un juego para esta computadora. Tu mascota, tus "
      "monedas, objetos, cuartos, jardín, progreso y ajustes se guardan en un solo archivo de guardado, en "
      "la carpeta de datos del juego: $XDG_DATA_HOME/pawville (normalmente ~/.local/share/pawville), o la "
      "carpeta que indiques con --data-dir. Si borras esa carpeta, se borra todo tu progreso.\n\nEl juego "
      "guarda sus eventos de análisis (por ejemplo, que se abrió una pantalla) solo en esa carpeta, en este "
      "dispositivo. No se envían a ningún lado.\n\nLos anuncios de Paw Ville son anuncios simulados del "
      "propio juego. Ninguna red publicitaria recibe nada del juego. La edad que elegiste sigue decidiendo "
      "qué anuncios se muestran.\n\nIniciar sesión en la nube es tu decisión. Tu cuenta, la copia de tu "
      "progreso y tus amigos se guardan en una carpeta de esta computadora que comparten los juegos de tu "
      "usuario ($XDG_DATA_HOME/pawville-cloud, o la carpeta que indiques con --cloud); solo salen de esta "
      "computadora cuando hay un servidor configurado. «-Borrar todos los datos-» en los ajustes los "
      "borra.\n\nSi tienes un problema o una "
      "pregunta sobre tus datos, escríbenos a "}},
    {"policytextis",
     {.line = 2},
     {".\n\nBelow is our offline privacy policy.",
      ".\n\nUnten findest du unsere Offline-Datenschutzerklärung.",
      ".\n\nVoici ci-dessous notre politique de confidentialité hors ligne.",
      ".\n\nA continuación encontrarás nuestra política de privacidad sin conexión."}},

    {"deniedPermissions",
     {},
     {"You have denied permissions that are needed to talk to your new pet :( If you want to enable "
      "permissions CLICK ON THE BUTTON FOR INSTRUCTIONS. If you do not want to enable these permissions you "
      "can also write letters to your pet instead :)",
      "Du hast Berechtigungen abgelehnt, die du brauchst, um mit deinem neuen Haustier zu sprechen :( Wenn "
      "du die Berechtigungen aktivieren möchtest, KLICKE AUF DEN KNOPF FÜR EINE ANLEITUNG. Wenn du diese "
      "Berechtigungen nicht aktivieren möchtest, kannst du deinem Haustier stattdessen auch Briefe schreiben "
      ":)",
      "Tu as refusé des autorisations nécessaires pour parler à ton nouvel animal :( Si tu veux activer les "
      "autorisations, CLIQUE SUR LE BOUTON POUR VOIR LES INSTRUCTIONS. Si tu ne veux pas activer ces "
      "autorisations, tu peux aussi écrire des lettres à ton animal à la place :)",
      "Has rechazado unos permisos que hacen falta para hablar con tu nueva mascota :( Si quieres activar "
      "los permisos, PRESIONA EL BOTÓN PARA VER LAS INSTRUCCIONES. Si no quieres activar estos permisos, "
      "también puedes escribirle cartas a tu mascota :)"}},
    {"noPermissions",
     {},
     {"No Permissions :(", "Keine Berechtigungen :(", "Pas d’autorisations :(", "Sin permisos :("}},
    {"plsrateus",
     {},
     {"If you like our App, please help us with a rating on Google Play :)",
      "Wenn dir unsere App gefällt, hilf uns bitte mit einer Bewertung bei Google Play :)",
      "Si tu aimes notre appli, aide-nous en laissant une note sur Google Play :)",
      "Si te gusta nuestra app, ayúdanos con una valoración en Google Play :)"}},
    {"pollTextMain1",
     {},
     {"Complete Polls/surveys and win prizes:", "Beantworte Umfragen und gewinne Preise:",
      "Réponds à des sondages et gagne des prix\u00A0:", "Completa encuestas y gana premios:"}},
    // Two blanks after "*10" and "*20" line the rewards up.
    {"pollTextMain2",
     {},
     {"*1-9 Polls = 50 Xp points! (get a new pet faster)\n*10  Polls = Bone Snack\n*20  Polls = Cat "
      "toy\n*20+ Polls = 75 Xp points! (get a new pet faster)",
      "*1-9 Umfragen = 50 Xp-Punkte! (schneller ein neues Haustier)\n*10  Umfragen = Knochen-Leckerli\n*20  "
      "Umfragen = Katzenspielzeug\n*20+ Umfragen = 75 Xp-Punkte! (schneller ein neues Haustier)",
      "*1-9 sondages = 50 points d’Xp\u00A0! (un nouvel animal plus vite)\n*10  sondages = Os à mâcher\n*20  "
      "sondages = Jouet pour chat\n*20+ sondages = 75 points d’Xp\u00A0! (un nouvel animal plus vite)",
      "*1-9 encuestas = ¡50 puntos de Xp! (consigue antes una mascota nueva)\n*10  encuestas = Golosina de "
      "hueso\n*20  encuestas = Juguete de gato\n*20+ encuestas = ¡75 puntos de Xp! (consigue antes una "
      "mascota nueva)"}},
    {"completedPolls",
     {},
     {"Completed polls:", "Abgeschlossene Umfragen:", "Sondages terminés\u00A0:", "Encuestas completadas:"}},
};

} // namespace

// The span covers the whole table without copying it. The table lives as long as the program, so
// the caller may keep the span.
std::span<const TextRow> AdsConsentTextsExtra::textRows() {
    return rows;
}

// The two rows make up one offer, so showing it in full takes two calls: position 1 for Out of
// color! and position 2 for Coins or Ad?.
std::string_view AdsConsentTextsExtra::watchAddColor(std::string_view izberijezikan, int position) const {
    return lineIn(izberijezikan, linesOf(rows, "watchAddColor"), {.line = position});
}

// Split like watchAddColor, but with no choice of coins: 1 gives Try once more? and 2 gives Watch
// an Ad :).
std::string_view AdsConsentTextsExtra::watchAddRandomE(std::string_view izberijezikan, int position) const {
    return lineIn(izberijezikan, linesOf(rows, "watchAddRandomE"), {.line = position});
}

// Question and reward sit in one text with a line break between them, so there is no position to
// pass and the label needs room for two lines. The 1 free spin is written into each language and
// has to be changed in all four.
std::string_view AdsConsentTextsExtra::watchAdsSpin(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "watchAdsSpin"));
}

// Picks the offer by number: 1 asks about an ad for 1 snack, 2 about an ad to play a game. A
// number without a row, such as 0 or 7, ends in the third row's Try again? text, and so does 3
// itself.
std::string_view AdsConsentTextsExtra::doyouwanttowatch(std::string_view izberijezikan,
                                                        int snackOrCrane) const {
    // The table is a constant with static storage, so its run of three rows can be found while
    // compiling. Both lookups below share it.
    constexpr std::span<const TextRow> offers = linesOf(rows, "doyouwanttowatch");
    // The inner lookup is an argument and so runs on every call, also when the outer one finds its
    // row. It uses the same language code, so the retry text matches the language of the offers,
    // but a code the table does not know gets no help from it.
    return lineIn(izberijezikan, offers, {.line = snackOrCrane}, lineIn(izberijezikan, offers, {.line = 3}));
}

std::string_view AdsConsentTextsExtra::quibboAdGrowthReward(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "quibboAdGrowthReward"));
}

std::string_view AdsConsentTextsExtra::pleaseSelectYourAge(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "pleaseSelectYourAge"));
}

// English and French differ only by the no-break space before the exclamation mark, which keeps
// the mark from wrapping onto a line of its own. Other French question marks and colons in the
// table have it too.
std::string_view AdsConsentTextsExtra::important(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "important"));
}

// The button words Accept, Akzeptieren, Accepter and Aceptar are the ones
// CloudSocialTextsExtra::accept returns. If that caption changes, this text and bychoosingAge have
// to follow, or the player is told to press a button that goes by another name.
std::string_view AdsConsentTextsExtra::bychoosing(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "bychoosing"));
}

// Ends at the colon without a blank, so the caller adds the blank and the age: with 12, English
// reads By choosing Accept, you confirm your age is: 12. The age stands last in all four
// languages, so one row is enough, where policytextis needs two.
std::string_view AdsConsentTextsExtra::bychoosingAge(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "bychoosingAge"));
}

std::string_view AdsConsentTextsExtra::termstranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "termstranslate"));
}

// The leading asterisk is part of the text and makes it read as a footnote. The method takes no
// age: the wording is the same whatever the player selected.
std::string_view AdsConsentTextsExtra::addForUnderAge(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "addForUnderAge"));
}

std::string_view AdsConsentTextsExtra::privacytitle(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "privacytitle"));
}

std::string AdsConsentTextsExtra::policytextis(std::string_view izberijezikan) const {
    const std::span<const TextRow> parts = linesOf(rows, "policytextis");
    const std::string_view before = lineIn(izberijezikan, parts, {.line = 1});
    // An empty first part means there is no text for this language code. Without this stop the
    // result would still hold the support address, with no sentence around it.
    if (before.empty()) return {};
    // The string is new on each call and belongs to the caller, unlike the views the other getters
    // return. The address comes from CoreScreenTextsChange, so one edit there changes it in all
    // four languages.
    return std::string(before)
        .append(CoreScreenTextsChange::supportAddress)
        .append(lineIn(izberijezikan, parts, {.line = 2}));
}

// One long paragraph without line breaks, so the label that shows it has to wrap. It tells the
// player to click a button for instructions and therefore only makes sense next to such a button;
// noPermissions is the short form that mentions none.
std::string_view AdsConsentTextsExtra::deniedPermissions(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "deniedPermissions"));
}

std::string_view AdsConsentTextsExtra::noPermissions(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "noPermissions"));
}

// The store's name is written into each of the four texts, so naming another store means four
// edits.
std::string_view AdsConsentTextsExtra::plsrateus(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "plsrateus"));
}

// Reads as the lead-in to the list that pollTextMain2 gives. The two are separate rows, so the
// caller has to put them in that order.
std::string_view AdsConsentTextsExtra::pollTextMain1(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "pollTextMain1"));
}

// Four list lines in one text, split by line breaks. The steps and rewards, such as 50 Xp points
// for 1-9 polls, are fixed words in each of the four languages: nothing is worked out from the
// player's count, and a changed reward means four edits.
std::string_view AdsConsentTextsExtra::pollTextMain2(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "pollTextMain2"));
}

// The count is not part of the text and no blank follows the colon, so a caller that writes a
// number after it has to add the blank too.
std::string_view AdsConsentTextsExtra::completedPolls(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "completedPolls"));
}

} // namespace paw
