/*
 * Holds the texts about ads, age, consent, privacy, permissions, rating and polls in four
 * languages and hands out one per call. All of them stand in one constant table. Each getter names
 * its rows by a string that is resolved while compiling, so only the language code, and for three
 * getters a number, is left to look up at run time. The getters keep no state and draw nothing at
 * random, so the same arguments give the same text in any order of calls. A code outside the four
 * gives an empty text.
 */
#include "game/texts/families/AdsConsentTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Pieces of text that stand side by side join with nothing between them, so a piece that breaks
// off inside a sentence ends with its own blank. Only a comma starts the next language: a comma
// lost between two languages would join them, move the later ones up a place and leave the fourth
// text empty, and it would still compile. Rows of one getter must be neighbours, but the getters
// may stand in any order. The literals live as long as the program, so the views handed out stay
// valid.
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
     {"Watch an Ad?\n(Get 1 snack)", "Werbung ansehen?\n(Hol dir 1 Snack)",
      "Regarder une pub\u00A0?\n(Gagne 1 friandise)", "¿Ver un anuncio?\n(Consigue 1 snack)"}},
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
    {"important", {}, {"Important!", "Wichtig!", "Important!", "¡Importante!"}, Untranslated::french},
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
    // Shown on the policy window's first page above the offline policy; it names only what the game
    // does: saves on the device, the cloud account, analytics, ads behind the age and consent gate
    // and the deletion of the saved data.
    {"policytextis",
     {},
     {"Thank you for downloading our game!\n\n"
      "At Quibbo we value the privacy of our users, and we use every outside service only to make your game "
      "experience better.\n\n"
      "You can ask us at any time to delete all of your personal data, including the account details we keep "
      "to store your progress and to find you quickly when you contact our support team.\n\n"
      "Paw Ville shows ads from two advertising networks: which ads you see depends on the age you chose, "
      "and where your consent is needed we ask for it first, before any ad is shown.\n"
      "We also use an analytics service, a realtime database for your cloud save, friends and gifts, and a "
      "file storage that serves downloads of extra content such as new pets.\n\n"
      "Your progress is saved on this device. When you sign in, an account is made for you on our cloud "
      "servers so that your progress can be restored.\n"
      "You can delete all of your user data at any time from the settings menu in the top right corner of "
      "the main screen.\n\n"
      "If you have a problem or a question about your personal data, please contact us, the makers of Paw "
      "Ville.\n"
      "Our online privacy policy, opened with the button at the bottom of this scrollable page, is always "
      "the current one.\n\n"
      "Below is our offline privacy policy.",
      "Danke, dass du unser Spiel heruntergeladen hast!\n\n"
      "Bei Quibbo ist uns der Schutz der Daten unserer Spieler sehr wichtig.\n"
      "Dienste anderer Anbieter nutzen wir nur, um dein Spielerlebnis noch besser zu machen.\n\n"
      "Du kannst jederzeit alle deine persönlichen Daten bei uns löschen lassen.\n"
      "Dazu gehören auch die Kontodaten, mit denen wir deinen Fortschritt speichern und dich schnell finden, "
      "wenn du dich an unseren Support wendest.\n\n"
      "Paw Ville zeigt Werbung von zwei Werbenetzwerken. Welche Werbung du siehst, hängt von dem Alter ab, "
      "das du gewählt hast.\n"
      "Wo deine Einwilligung nötig ist, fragen wir dich vorher danach, noch bevor Werbung gezeigt wird.\n"
      "Außerdem nutzen wir einen Analysedienst, der uns zeigt, welche Teile des Spiels gespielt werden, und "
      "eine Echtzeit-Datenbank für deinen Cloud-Spielstand, deine Freunde und Geschenke.\n"
      "Über einen Dateispeicher kannst du Extra-Inhalte wie neue Haustiere herunterladen.\n\n"
      "Dein Fortschritt wird auf diesem Gerät gespeichert.\n"
      "Wenn du dich anmeldest, bekommst du ein Konto auf unseren Cloud-Servern, damit dein Fortschritt "
      "wiederhergestellt werden kann.\n"
      "Alle deine Nutzerdaten kannst du jederzeit im Einstellungsmenü oben rechts auf dem Hauptbildschirm "
      "löschen.\n\n"
      "Wenn du ein Problem oder eine Frage zu deinen persönlichen Daten hast, melde dich bei uns, den "
      "Machern von Paw Ville.\n"
      "Unsere Online-Datenschutzerklärung öffnest du mit dem Knopf ganz unten auf dieser Seite zum "
      "Scrollen.\n"
      "Sie ist immer die aktuelle Fassung.\n\n"
      "Unten findest du unsere Offline-Datenschutzerklärung.",
      "Merci d’avoir téléchargé notre jeu\u00A0!\n\n"
      "Chez Quibbo, nous tenons à la vie privée de nos joueurs, et nous n’utilisons chaque service extérieur "
      "que pour rendre ton expérience de jeu encore meilleure.\n\n"
      "Tu peux nous demander à tout moment de supprimer toutes tes données personnelles.\n"
      "Cela comprend aussi les informations de compte que nous gardons pour enregistrer ta progression et "
      "pour te retrouver rapidement quand tu contactes notre équipe d’assistance.\n\n"
      "Paw Ville affiche des publicités de deux réseaux publicitaires\u00A0: les publicités que tu vois "
      "dépendent de l’âge que tu as choisi, et quand ton accord est nécessaire, nous te le demandons "
      "d’abord, avant toute publicité.\n"
      "Nous utilisons aussi un service d’analyse et une base de données en temps réel pour ta sauvegarde en "
      "ligne, tes amis et tes cadeaux.\n"
      "Un espace de stockage de fichiers sert à télécharger du contenu en plus, comme de nouveaux "
      "animaux.\n\n"
      "Ta progression est enregistrée sur cet appareil. Quand tu te connectes, un compte est créé pour toi "
      "sur nos serveurs en ligne afin de pouvoir restaurer ta progression.\n"
      "Tu peux supprimer à tout moment toutes tes données d’utilisateur depuis le menu des réglages, en haut "
      "à droite de l’écran principal.\n\n"
      "Si tu as un problème ou une question sur tes données personnelles, contacte-nous, les créateurs de "
      "Paw Ville.\n"
      "Notre politique de confidentialité en ligne, accessible avec le bouton en bas de cette page "
      "déroulante, est toujours la version à jour.\n\n"
      "Voici ci-dessous notre politique de confidentialité hors ligne.",
      "¡Gracias por descargar nuestro juego!\n\n"
      "En Quibbo valoramos la privacidad de nuestros jugadores, y solo usamos cada servicio externo para que "
      "tu experiencia en el juego sea todavía mejor.\n\n"
      "Puedes pedirnos en cualquier momento que borremos todos tus datos personales, incluidos los datos de "
      "la cuenta que guardamos para almacenar tu progreso y para encontrarte rápidamente cuando escribes a "
      "nuestro equipo de ayuda.\n\n"
      "Paw Ville muestra anuncios de dos redes publicitarias: los anuncios que ves dependen de la edad que "
      "elegiste y, cuando hace falta tu consentimiento, te lo pedimos primero, antes de mostrar ningún "
      "anuncio.\n"
      "También usamos un servicio de análisis, una base de datos en tiempo real para tu partida en la nube, "
      "tus amigos y tus regalos, y un almacenamiento de archivos para descargar contenido extra, como "
      "mascotas nuevas.\n\n"
      "Tu progreso se guarda en este dispositivo. Cuando inicias sesión, se crea una cuenta para ti en "
      "nuestros servidores en la nube para poder recuperar tu progreso.\n"
      "Puedes borrar todos tus datos de usuario en cualquier momento desde el menú de ajustes, en la esquina "
      "superior derecha de la pantalla principal.\n\n"
      "Si tienes un problema o una pregunta sobre tus datos personales, ponte en contacto con nosotros, los "
      "creadores de Paw Ville.\n"
      "Nuestra política de privacidad en línea, a la que llegas con el botón al final de esta página "
      "desplazable, es siempre la versión actual.\n\n"
      "A continuación encontrarás nuestra política de privacidad sin conexión."}},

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
      "los permisos, PULSA EL BOTÓN PARA VER LAS INSTRUCCIONES. Si no quieres activar estos permisos, "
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
      "*1-9 Umfragen = 50 Xp-Punkte! (schneller ein neues Haustier)\n*10  Umfragen = Knochen-Snack\n*20  "
      "Umfragen = Katzenspielzeug\n*20+ Umfragen = 75 Xp-Punkte! (schneller ein neues Haustier)",
      "*1-9 sondages = 50 points d’Xp\u00A0! (un nouvel animal plus vite)\n*10  sondages = Os à mâcher\n*20  "
      "sondages = Jouet pour chat\n*20+ sondages = 75 points d’Xp\u00A0! (un nouvel animal plus vite)",
      "*1-9 encuestas = ¡50 puntos de Xp! (consigue antes una mascota nueva)\n*10  encuestas = Snack de "
      "hueso\n*20  encuestas = Juguete de gato\n*20+ encuestas = ¡75 puntos de Xp! (consigue antes una "
      "mascota nueva)"}},
    {"completedPolls",
     {},
     {"Completed polls:", "Abgeschlossene Umfragen:", "Sondages terminés\u00A0:", "Encuestas completadas:"}},
};

} // namespace

// Gives the whole table with all its languages, for TextFamilies::familyRows to gather beside the
// other families.
std::span<const TextRow> AdsConsentTextsExtra::textRows() {
    // The array becomes a span that carries its own length, so a new row is included without a
    // change here. The span points at the table itself and copies no row.
    return rows;
}

// Position 1 tells that the color has run out and 2 offers coins or an ad. Any other position, 0
// included, matches no row and gives an empty text.
std::string_view AdsConsentTextsExtra::watchAddColor(std::string_view izberijezikan, int position) const {
    // A pick matches only when breed, number and key are all equal. The rows leave breed and key
    // empty, as this pick does, so the number decides. Position 2 with "GERMAN" finds the second
    // row and takes text[1], "Münzen oder Werbung?".
    return lineIn(izberijezikan, linesOf(rows, "watchAddColor"), {.line = position});
}

// Position 1 asks for another try and 2 offers the ad. The numbers start at 1, so a caller that
// counts from 0 would get an empty text for its first line.
std::string_view AdsConsentTextsExtra::watchAddRandomE(std::string_view izberijezikan, int position) const {
    // A third row placed right after the second would answer position 3 with no change here;
    // placed apart from them it would stop the build.
    return lineIn(izberijezikan, linesOf(rows, "watchAddRandomE"), {.line = position});
}

// The line break parts the question from the reward in brackets. The one free spin is written into
// the text and is not an argument, so another reward means a change in all four languages.
std::string_view AdsConsentTextsExtra::watchAdsSpin(std::string_view izberijezikan) const {
    // rowOf wants exactly one row: a second one with this name would stop the build instead of
    // being passed over in silence.
    return textIn(izberijezikan, rowOf(rows, "watchAdsSpin"));
}

std::string_view AdsConsentTextsExtra::doyouwanttowatch(std::string_view izberijezikan,
                                                        int snackOrCrane) const {
    // Resolved while compiling and shared by both lookups below, so they search the same three
    // rows.
    constexpr std::span<const TextRow> offers = linesOf(rows, "doyouwanttowatch");
    // The inner call is worked out first in every case, since its result is the outer call's
    // fallback. With "USA", 1 gives the snack offer, while 7 finds no row and ends in the "Try
    // again?" text. With an unknown code the inner result is already empty, so the outer one is
    // empty too.
    return lineIn(izberijezikan, offers, {.line = snackOrCrane}, lineIn(izberijezikan, offers, {.line = 3}));
}

// The emoticon is the same in every language but the words before it differ, so the row needs no
// Untranslated mark. The text names no amount and so fits a bonus of any size.
std::string_view AdsConsentTextsExtra::quibboAdGrowthReward(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "quibboAdGrowthReward"));
}

// The French text has a no-break space before its exclamation mark, which keeps the mark from
// wrapping alone onto a new line. An ordinary blank there would look the same in the table but
// lose that.
std::string_view AdsConsentTextsExtra::pleaseSelectYourAge(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "pleaseSelectYourAge"));
}

// English and French share the word, which the row declares with Untranslated::french. Without
// that mark the French text would count as one that lacks its own translation.
std::string_view AdsConsentTextsExtra::important(std::string_view izberijezikan) const {
    // The mark plays no part in the lookup: "FRANCE" reads text[2] here as in any other row.
    return textIn(izberijezikan, rowOf(rows, "important"));
}

// A new caption for the accept button has to be carried into this row and into bychoosingAge in
// the same language, or the sentence names a button the player cannot find.
std::string_view AdsConsentTextsExtra::bychoosing(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "bychoosing"));
}

// The text stops at the colon, and the caller adds both the blank and the age: for 12 the English
// line reads "By choosing Accept, you confirm your age is: 12". A blank added at the end here
// would be doubled.
std::string_view AdsConsentTextsExtra::bychoosingAge(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "bychoosingAge"));
}

// A caption of its own, not cut out of the sentence in bychoosing, so a new wording for the terms
// has to be made in both rows.
std::string_view AdsConsentTextsExtra::termstranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "termstranslate"));
}

// The leading asterisk is part of the text in all four languages, so a caller that adds one would
// show two. No age is named, so one text serves every choice.
std::string_view AdsConsentTextsExtra::addForUnderAge(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "addForUnderAge"));
}

// The name of the game stays as it is in all four texts and only the words before it are
// translated, so the row carries no Untranslated mark.
std::string_view AdsConsentTextsExtra::privacytitle(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "privacytitle"));
}

// A double line break parts the paragraphs, and a single one only ends a line inside a paragraph.
// Each language has the same seven paragraphs but its own line breaks, so compare translations by
// paragraph and not by line. Nothing in the code ties their meaning together: a changed statement
// has to be changed in all four.
std::string_view AdsConsentTextsExtra::policytextis(std::string_view izberijezikan) const {
    // The result is a view of the literal, so even this longest text of the table is handed over
    // without a copy.
    return textIn(izberijezikan, rowOf(rows, "policytextis"));
}

// The text sends the player to a button with instructions and offers letters as the other way. A
// screen that shows it needs that button, or the sentence in capitals leads nowhere.
std::string_view AdsConsentTextsExtra::deniedPermissions(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "deniedPermissions"));
}

// Says only that permissions are lacking; the reason and the way out are in deniedPermissions.
std::string_view AdsConsentTextsExtra::noPermissions(std::string_view izberijezikan) const {
    // "MEXICO" is at index 3 and gives "Sin permisos :(". The comparison is exact, so "mexico" in
    // small letters would give an empty text.
    return textIn(izberijezikan, rowOf(rows, "noPermissions"));
}

// The store is named inside each of the four texts, so the wording fits only where the rating is
// given on Google Play.
std::string_view AdsConsentTextsExtra::plsrateus(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "plsrateus"));
}

// Ends with a colon and no line break, so a caller that sets the list of pollTextMain2 under it
// has to break the line itself.
std::string_view AdsConsentTextsExtra::pollTextMain1(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "pollTextMain1"));
}

// Four rewards in one string, parted by three line breaks. The counts and prizes, such as 50 Xp
// points for 1 to 9 polls and 75 for more than 20, are plain words here: new values in the game do
// not reach this text and must be written into all four languages.
std::string_view AdsConsentTextsExtra::pollTextMain2(std::string_view izberijezikan) const {
    // The list is a single row, so one lookup gives all of it and a caller cannot ask for one
    // reward.
    return textIn(izberijezikan, rowOf(rows, "pollTextMain2"));
}

// Ends at the colon with no number and no blank. A caller that adds a count adds the blank too: 12
// polls then read "Completed polls: 12".
std::string_view AdsConsentTextsExtra::completedPolls(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "completedPolls"));
}

} // namespace paw
