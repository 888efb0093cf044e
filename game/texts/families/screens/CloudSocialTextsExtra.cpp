/*
 * Supplies the texts for signing in, inviting friends, exchanging gifts and walks, and deleting
 * all data, in English, German, French and Spanish. Nearly every getter names its row in the one
 * constant table and leaves the choice of language to the shared lookup. Getters with a number
 * pick one row of a run, and two of them give a set text when the number has no row.
 * inviteFriendsTextShare builds a new string around the friend's name, and socialItemNames reads
 * the language from ReturnInfo where the others take it as an argument.
 */
#include "game/texts/families/screens/CloudSocialTextsExtra.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageCodes.hpp"
#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"loginbtnset", {}, {"Sign in", "Anmelden", "Se connecter", "Iniciar sesión"}},
    {"logoutbtn", {}, {"Sign out", "Abmelden", "Se déconnecter", "Cerrar sesión"}},
    {"notsignedin",
     {},
     {"Not signed in!", "Nicht angemeldet!", "Non connecté\u00A0!", "¡No has iniciado sesión!"}},
    {"loadingServer",
     {},
     {"Please wait!\nLoading Sign in process!", "Bitte warten!\nDie Anmeldung wird geladen!",
      "Patiente un peu\u00A0!\nConnexion en cours\u00A0!",
      "¡Espera un momento!\n¡Cargando el inicio de sesión!"}},
    // The warning reads: 1, a blank, the player's name, 2, a line break, 3; each language puts its
    // own words after the name.
    {"plsloginWithOther",
     {.line = 1},
     {"Please sign in with your", "Bitte melde dich mit deinem Profil", "Connecte-toi avec ton profil",
      "Inicia sesión con tu perfil"}},
    {"plsloginWithOther", {.line = 2}, {" profile", " an", " pour continuer", " para continuar"}},
    {"plsloginWithOther",
     {.line = 3},
     {"Only one Gmail account can be linked to Paw Ville!",
      "Nur ein Gmail-Konto kann mit Paw Ville verbunden werden!",
      "Un seul compte Gmail peut être associé à Paw Ville\u00A0!",
      "¡Solo se puede vincular una cuenta de Gmail a Paw Ville!"}},
    {"pleaseEnableGameService",
     {},
     {"Please enable Game Center in the settings menu of your phone to use advanced features :) Click the "
      "button for simple video instructions :)",
      "Bitte aktiviere Game Center im Einstellungsmenü deines Handys, um die erweiterten Funktionen zu "
      "nutzen :) Klicke auf den Knopf für eine einfache Video-Anleitung :)",
      "Active Game Center dans le menu des réglages de ton téléphone pour profiter des fonctions avancées :) "
      "Clique sur le bouton pour voir une vidéo d’explication toute simple :)",
      "Activa Game Center en el menú de ajustes de tu teléfono para usar las funciones avanzadas :) Presiona "
      "el "
      "botón para ver unas instrucciones sencillas en video :)"}},
    {"gameServiceDisabledInfo",
     {},
     {"Please Enable Game Center :(", "Bitte aktiviere Game Center :(",
      "Active Game Center, s’il te plaît :(", "Activa Game Center, por favor :("}},
    {"somethingWentWrong",
     {},
     {"Servers are very busy :(\nPlease try again a little bit later",
      "Die Server sind gerade sehr beschäftigt :(\nBitte versuche es etwas später noch einmal",
      "Les serveurs sont très occupés :(\nRéessaie un peu plus tard",
      "Los servidores están muy ocupados :(\nVuelve a intentarlo un poco más tarde"}},
    {"somethingWentWrongTryAgain",
     {},
     {"Something went wrong! Please try again!", "Etwas ist schiefgelaufen! Bitte versuche es noch einmal!",
      "Quelque chose s’est mal passé\u00A0! Réessaie, s’il te plaît\u00A0!",
      "¡Algo salió mal! ¡Inténtalo de nuevo!"}},

    {"winTranslate", {}, {"Win", "Gewinne", "Gagne", "Gana"}},
    {"loginToStartSendingInvites",
     {},
     {"Sign in to Pawville,\nSend invites to your friends\nand claim rewards! :)",
      "Melde dich bei Pawville an,\nschicke deinen Freunden Einladungen\nund hol dir Belohnungen! :)",
      "Connecte-toi à Pawville,\nenvoie des invitations à tes amis\net récupère des récompenses\u00A0! :)",
      "Inicia sesión en Pawville,\nenvía invitaciones a tus amigos\n¡y consigue recompensas! :)"}},
    // Two blanks after "*10" and "*20" line the rewards up.
    {"inviteTextMain2",
     {},
     {"*1-9 Invites = 9x75 coins + 200XP!\n*10  Invites = Bone Snack*\n*20  Invites = Cat toy***\nYOUR "
      "FRIENDS WILL ALSO RECEIVE COINS ;)",
      "*1-9 Einladungen = 9x75 Münzen + 200XP!\n*10  Einladungen = Knochen-Leckerli*\n*20  Einladungen = "
      "Katzenspielzeug***\nAUCH DEINE FREUNDE BEKOMMEN MÜNZEN ;)",
      "*1-9 invitations = 9x75 pièces + 200XP\u00A0!\n*10  invitations = Os à mâcher*\n*20  invitations = "
      "Jouet pour chat***\nTES AMIS RECEVRONT AUSSI DES PIÈCES\u00A0;)",
      "*1-9 invitaciones = ¡9x75 monedas + 200XP!\n*10  invitaciones = Golosina de hueso*\n*20  invitaciones "
      "= "
      "Juguete de gato***\nTUS AMIGOS TAMBIÉN RECIBIRÁN MONEDAS ;)"}},
    {"completedInvites",
     {},
     {"Completed invites:", "Abgeschlossene Einladungen:", "Invitations réussies\u00A0:",
      "Invitaciones completadas:"}},
    {"sendInvitesBtn",
     {},
     {"Send Invites", "Einladungen senden", "Envoyer des invitations", "Enviar invitaciones"}},
    // extraInfoInvite names this button by its caption.
    {"checkInvites", {}, {"Check rewards", "Belohnungen prüfen", "Voir les récompenses", "Ver recompensas"}},
    {"extraInfoInvite",
     {},
     {"Bravo!\nAfter your friend installs the game and gives the Border Collie a snack = click on the Check "
      "rewards button:)",
      "Bravo!\nSobald dein Freund das Spiel installiert und dem Border Collie ein Leckerli gegeben hat = "
      "klicke auf den Knopf „Belohnungen prüfen“ :)",
      "Bravo\u00A0!\nQuand ton ami aura installé le jeu et donné une friandise au Border Collie = clique sur "
      "le bouton «\u00A0Voir les récompenses\u00A0» :)",
      "¡Bravo!\nCuando tu amigo instale el juego y le dé una golosina al Border Collie = presiona el botón "
      "«Ver "
      "recompensas» :)"}},
    {"inviteTitleShare",
     {},
     {"Let's play Paw Ville together :)", "Lass uns zusammen Paw Ville spielen :)",
      "Jouons ensemble à Paw Ville :)", "¡Juguemos juntos a Paw Ville! :)"}},
    // The link follows after a blank.
    {"inviteTextShare",
     {},
     {"Install with this link and claim free gifts:",
      "Installiere das Spiel mit diesem Link und hol dir Gratis-Geschenke:",
      "Installe le jeu avec ce lien et récupère des cadeaux gratuits\u00A0:",
      "Instala el juego con este enlace y consigue regalos gratis:"}},
    // 1 stands before the friend's name and 2 after it.
    {"inviteFriendsTextShare",
     {.line = 1},
     {"Click on this link to add ", "Klicke auf diesen Link, um ", "Cliquez sur ce lien pour ajouter ",
      "Haz clic en este enlace para agregar "}},
    {"inviteFriendsTextShare",
     {.line = 2},
     {" as your friend :)", " als Freund hinzuzufügen :)", " comme ami :)", " como tu amigo :)"}},
    {"rewardInviteRecieved", {}, {"Your gift:", "Dein Geschenk:", "Ton cadeau\u00A0:", "Tu regalo:"}},
    {"invitesForNewUsersOnly",
     {},
     {"Sorry but it looks like you have already installed Paw Ville in the past :( Invite rewards are "
      "available only for new players.",
      "Tut uns leid, aber es sieht so aus, als hättest du Paw Ville schon einmal installiert :( "
      "Einladungsbelohnungen gibt es nur für neue Spieler.",
      "Désolé, mais on dirait que tu as déjà installé Paw Ville par le passé :( Les récompenses d’invitation "
      "sont réservées aux nouveaux joueurs.",
      "Lo sentimos, pero parece que ya instalaste Paw Ville antes :( Las recompensas por invitación son solo "
      "para jugadores nuevos."}},
    {"onlyNewPlayers",
     {},
     {"Sorry looks like you have already played Paw Ville before. Only new players get rewards!",
      "Tut uns leid, du hast Paw Ville wohl schon einmal gespielt. Nur neue Spieler bekommen Belohnungen!",
      "Désolé, on dirait que tu as déjà joué à Paw Ville. Seuls les nouveaux joueurs reçoivent des "
      "récompenses\u00A0!",
      "Lo sentimos, parece que ya has jugado a Paw Ville antes. ¡Solo los jugadores nuevos reciben "
      "recompensas!"}},
    {"mainTxtInviteInstructionsWindowFriendSide",
     {},
     {"You received an invite from your friend.\nComplete two steps to claim rewards:",
      "Du hast eine Einladung von deinem Freund bekommen.\nErledige zwei Schritte, um deine Belohnungen zu "
      "holen:",
      "Tu as reçu une invitation de ton ami.\nTermine deux étapes pour récupérer tes récompenses\u00A0:",
      "Has recibido una invitación de tu amigo.\nCompleta dos pasos para conseguir tus recompensas:"}},
    {"textInstructions",
     {.line = 1},
     {"1. Sign in with Google Play", "1. Melde dich mit Google Play an", "1. Connecte-toi avec Google Play",
      "1. Inicia sesión con Google Play"}},
    {"textInstructions",
     {.line = 2},
     {"2. Give your pet a snack", "2. Gib deinem Haustier ein Leckerli",
      "2. Donne une friandise à ton animal", "2. Dale una golosina a tu mascota"}},
    {"plsrateusButton", {}, {"-Click here-", "-Hier klicken-", "-Clique ici-", "-Presiona aquí-"}},

    {"SocialMainInfoTxt",
     {},
     {"Send/Receive gifts, double coins + more! :)", "Geschenke senden/empfangen, doppelte Münzen + mehr! :)",
      "Envoie/reçois des cadeaux, pièces doublées + plein d’autres choses\u00A0! :)",
      "¡Envía/recibe regalos, monedas dobles + más! :)"}},
    {"sendFirstInviteTxt",
     {},
     {"No friends :(\nSend Invite", "Keine Freunde :(\nEinladung senden",
      "Pas d’amis :(\nEnvoie une invitation", "Sin amigos :(\nEnvía una invitación"}},
    {"SocialInfoTxt",
     {},
     {"-Send receive gifts from your friends!\n-Earn DOUBLE COINS while walking!\n-More coming soon :)",
      "-Sende und empfange Geschenke von deinen Freunden!\n-Verdiene beim Spazierengehen DOPPELTE "
      "MÜNZEN!\n-Bald gibt es noch mehr :)",
      "-Envoie et reçois des cadeaux de tes amis\u00A0!\n-Gagne le DOUBLE DE PIÈCES en "
      "marchant\u00A0!\n-D’autres surprises arrivent bientôt :)",
      "-¡Envía y recibe regalos de tus amigos!\n-¡Gana MONEDAS DOBLES mientras caminas!\n-Pronto habrá más "
      ":)"}},
    {"SendGiftTxt",
     {},
     {"Send\na Gift :)", "Geschenk\nsenden :)", "Envoyer\nun cadeau :)", "Enviar\nun regalo :)"}},
    {"SendWalkTxt",
     {},
     {"Walk\nInvite :)", "Zum Gassi\neinladen :)", "Inviter\nà la balade :)", "Invitar\na pasear :)"}},
    {"SendGiftTxtBtn", {}, {"Send", "Senden", "Envoyer", "Enviar"}},
    {"removeFriendText", {}, {"Remove friend", "Freund entfernen", "Retirer l’ami", "Eliminar amigo"}},
    {"InfoLooseSentTxt",
     {},
     {"The item that will be sent to your friend will be removed from your stock.",
      "Der Gegenstand, den du deinem Freund schickst, wird aus deinem Vorrat entfernt.",
      "L’objet envoyé à ton ami sera retiré de ton stock.",
      "El objeto que le envíes a tu amigo se quitará de tu inventario."}},
    // Also the terms window's accept button, which bychoosing and bychoosingAge name.
    {"accept", {}, {"Accept", "Akzeptieren", "Accepter", "Aceptar"}},
    {"Deny", {}, {"Deny", "Ablehnen", "Refuser", "Rechazar"}},
    {"newFriendRequest",
     {},
     {"New friend request:", "Neue Freundschaftsanfrage:", "Nouvelle demande d’ami\u00A0:",
      "Nueva solicitud de amistad:"}},
    {"WalkInvites",
     {},
     {"Walk invites :)", "Gassi-Einladungen :)", "Invitations à la balade :)", "Invitaciones a pasear :)"}},
    {"FriendAcceptedWalkInviteTxt",
     {},
     {"Your walk invitation was accepted :)\nClick on the button and start walking!",
      "Deine Gassi-Einladung wurde angenommen :)\nKlicke auf den Knopf und lauf los!",
      "Ton invitation à la balade a été acceptée :)\nClique sur le bouton et commence à marcher\u00A0!",
      "Tu invitación a pasear fue aceptada :)\n¡Presiona el botón y empieza a caminar!"}},
    {"youHaveAnewGift", {}, {"A gift from:", "Ein Geschenk von:", "Un cadeau de\u00A0:", "Un regalo de:"}},
    {"extraInfoAfterSentLinkFriend",
     {},
     {"Waiting for your friend to click the link :)", "Warte, bis dein Freund auf den Link klickt :)",
      "On attend que ton ami clique sur le lien :)", "Esperando a que tu amigo pulse el enlace :)"}},
    {"youGotAnewFriendText",
     {.line = 1},
     {"Congratulations! You have a new friend :)", "Glückwunsch! Du hast einen neuen Freund :)",
      "Félicitations\u00A0! Tu as un nouvel ami :)", "¡Felicidades! Tienes un nuevo amigo :)"}},
    {"youGotAnewFriendText",
     {.line = 2},
     {"Your friend invitation has been declined :(", "Deine Freundschaftsanfrage wurde abgelehnt :(",
      "Ta demande d’ami a été refusée :(", "Tu invitación de amistad fue rechazada :("}},
    {"signInNewFriendNew",
     {},
     {"Sign-In to accept your friend's invite!",
      "Melde dich an, um die Einladung deines Freundes anzunehmen!",
      "Connecte-toi pour accepter l’invitation de ton ami\u00A0!",
      "¡Inicia sesión para aceptar la invitación de tu amigo!"}},
    {"friendInfoWindowSentLinksetExtraInfo",
     {},
     {"Now your friend has to click the link and accept your invite :)",
      "Jetzt muss dein Freund nur noch auf den Link klicken und deine Einladung annehmen :)",
      "Maintenant, ton ami doit cliquer sur le lien et accepter ton invitation :)",
      "Ahora tu amigo tiene que presionar el enlace y aceptar tu invitación :)"}},
    {"walkInviteSentLinksetExtraInfo",
     {},
     {"Bravo! Now your friend has to click on the social icon and accept the invite!",
      "Bravo! Jetzt muss dein Freund auf das Social-Symbol klicken und die Einladung annehmen!",
      "Bravo\u00A0! Maintenant, ton ami doit cliquer sur l’icône sociale et accepter l’invitation\u00A0!",
      "¡Bravo! ¡Ahora tu amigo tiene que presionar el icono social y aceptar la invitación!"}},
    {"titleFreeStuff",
     {},
     {"Win free items!", "Gewinne Gratis-Gegenstände!", "Gagne des objets gratuits\u00A0!",
      "¡Gana objetos gratis!"}},
    {"clickForMoreInfo",
     {},
     {"Click the button for more info :)", "Klicke auf den Knopf für mehr Infos :)",
      "Clique sur le bouton pour en savoir plus :)", "Presiona el botón para saber más :)"}},
    {"socialItemNames", {.line = 9900}, {"Chick!", "Küken!", "Poussin\u00A0!", "¡Pollito!"}},
    {"socialItemNames",
     {.line = 9901},
     {"Mega Chick!", "Mega-Küken!", "Méga poussin\u00A0!", "¡Mega pollito!"}},
    {"socialItemNames", {.line = 9902}, {"Message!", "Nachricht!", "Message\u00A0!", "¡Mensaje!"}},
    {"socialItemNames",
     {.line = 9903},
     {"Hidden\nMessage!", "Geheime\nNachricht!", "Message\ncaché\u00A0!", "¡Mensaje\noculto!"}},
    {"socialItemNames", {.line = 9995}, {"Poo!", "Kacke!", "Caca\u00A0!", "¡Caca!"}},
    {"socialItemNames", {.line = 9996}, {"Mega Poo!", "Mega Kacke!", "Méga caca\u00A0!", "¡Mega caca!"}},

    {"deleteAllData",
     {.line = 1},
     {"-Delete All Data-", "-Alle Daten löschen-", "-Supprimer toutes les données-",
      "-Borrar todos los datos-"}},
    {"deleteAllData",
     {.line = 2},
     {"This will delete all your progress and all your data! Are you sure you want to continue?",
      "Damit löschst du deinen ganzen Fortschritt und alle deine Daten! Bist du sicher, dass du weitermachen "
      "willst?",
      "Cela supprimera toute ta progression et toutes tes données\u00A0! Es-tu sûr de vouloir "
      "continuer\u00A0?",
      "¡Esto borrará todo tu progreso y todos tus datos! ¿Seguro que quieres continuar?"}},
    {"deleteAllData", {.line = 3}, {"Yes", "Ja", "Oui", "Sí"}},
    {"deleteAllData", {.line = 4}, {"No", "Nein", "Non", "No"}, Untranslated::spanish},
    {"deleteAllData", {.line = 5}, {"Confirm", "Bestätigen", "Confirmer", "Confirmar"}},
    // The number and the confirm button's caption are what the player has to type and press.
    {"deleteAllData",
     {.line = 6},
     {"Attention! Type: 6261 and click Confirm!\nTo delete all of your user data!",
      "Achtung! Tippe: 6261 und klicke auf Bestätigen!\nUm alle deine Nutzerdaten zu löschen!",
      "Attention\u00A0! Tape\u00A0: 6261 et clique sur Confirmer\u00A0!\nPour supprimer toutes tes données "
      "d’utilisateur\u00A0!",
      "¡Atención! ¡Escribe: 6261 y presiona Confirmar!\n¡Para borrar todos tus datos de usuario!"}},
    {"deleteAllData", {.line = 7}, {"Cancel", "Abbrechen", "Annuler", "Cancelar"}},
};

} // namespace

// Gives a view of the whole table. No text is copied, and the rows are constant, so the caller can
// read but not change them.
std::span<const TextRow> CloudSocialTextsExtra::textRows() {
    return rows;
}

std::string_view CloudSocialTextsExtra::loginbtnset(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "loginbtnset"));
}

std::string_view CloudSocialTextsExtra::logoutbtn(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "logoutbtn"));
}

std::string_view CloudSocialTextsExtra::notsignedin(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "notsignedin"));
}

// Holds a line break between the request to wait and the reason, so it needs a label with at least
// two lines.
std::string_view CloudSocialTextsExtra::loadingServer(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "loadingServer"));
}

std::string_view CloudSocialTextsExtra::plsloginWithOther(std::string_view izberijezikan, int cifra) const {
    return lineIn(izberijezikan, linesOf(rows, "plsloginWithOther"), {.line = cifra});
}

// Mentions a button that leads to video instructions, so it fits only where such a button is
// shown; gameServiceDisabledInfo is the short request without one.
std::string_view CloudSocialTextsExtra::pleaseEnableGameService(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "pleaseEnableGameService"));
}

std::string_view CloudSocialTextsExtra::gameServiceDisabledInfo(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "gameServiceDisabledInfo"));
}

// Puts the trouble down to busy servers and asks the player to come back later, while
// somethingWentWrongTryAgain gives no cause and simply asks for another try.
std::string_view CloudSocialTextsExtra::somethingWentWrong(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "somethingWentWrong"));
}

std::string_view CloudSocialTextsExtra::somethingWentWrongTryAgain(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "somethingWentWrongTryAgain"));
}

// The German, French and Spanish words read as a call to win something, so the text does not suit
// a message that the player has already won.
std::string_view CloudSocialTextsExtra::winTranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "winTranslate"));
}

// Broken into three lines in each language. The breaks are set by hand, so a longer wording needs
// them placed anew.
std::string_view CloudSocialTextsExtra::loginToStartSendingInvites(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "loginToStartSendingInvites"));
}

// Three reward steps and a closing line in capitals, all in one text. The figures, such as 9x75
// coins + 200XP, are part of the words: nothing is computed here, so a new reward means an edit in
// all four languages.
std::string_view CloudSocialTextsExtra::inviteTextMain2(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "inviteTextMain2"));
}

// Holds no count, like AdsConsentTextsExtra::completedPolls. The text ends at the colon, so a
// number written after it needs its own blank.
std::string_view CloudSocialTextsExtra::completedInvites(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "completedInvites"));
}

std::string_view CloudSocialTextsExtra::sendInvitesBtn(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sendInvitesBtn"));
}

std::string_view CloudSocialTextsExtra::checkInvites(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "checkInvites"));
}

// Tells the inviting player when to look for the reward: once the friend has installed the game
// and given the Border Collie a snack. The button it names is checkInvites, so the wording has to
// match in each language, in German Belohnungen prüfen and in French Voir les récompenses.
std::string_view CloudSocialTextsExtra::extraInfoInvite(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "extraInfoInvite"));
}

std::string_view CloudSocialTextsExtra::inviteTitleShare(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "inviteTitleShare"));
}

// Ends at the colon, so a link joined to it directly would touch the colon. This text asks the
// reader to install the game; the message that asks to be added as a friend comes from
// inviteFriendsTextShare.
std::string_view CloudSocialTextsExtra::inviteTextShare(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "inviteTextShare"));
}

// Puts the friend's name between two rows, because the sentence goes on after it: for a friend
// called Rex it gives Click on this link to add Rex as your friend :) in English and Klicke auf
// diesen Link, um Rex als Freund hinzuzufügen :) in German. The result is a string of its own and
// does not depend on the name that was passed in staying alive.
std::string CloudSocialTextsExtra::inviteFriendsTextShare(std::string_view izberijezikan,
                                                          std::string_view friendName) const {
    // Used by position below: words[0] must be the part before the name and words[1] the part
    // after it. Swapping the two rows in the table would turn the sentence around, even with their
    // line numbers unchanged.
    constexpr std::span<const TextRow> words = linesOf(rows, "inviteFriendsTextShare");
    // An unknown language code ends here with an empty string. Without the test the friend's name
    // would still be added and stand there with no sentence around it.
    if (!languageIndex(izberijezikan)) return {};
    // The rows bring the blanks on both sides of the name, so none is added here. An empty name is
    // not caught: the halves then meet with two blanks between them.
    return std::string(textIn(izberijezikan, words[0]))
        .append(friendName)
        .append(textIn(izberijezikan, words[1]));
}

std::string_view CloudSocialTextsExtra::rewardInviteRecieved(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "rewardInviteRecieved"));
}

// Turns down a player who has installed the game before, while onlyNewPlayers turns down one who
// has played it before. The two are close in wording but give different reasons, so the caller has
// to pick the one that fits its check.
std::string_view CloudSocialTextsExtra::invitesForNewUsersOnly(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "invitesForNewUsersOnly"));
}

std::string_view CloudSocialTextsExtra::onlyNewPlayers(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "onlyNewPlayers"));
}

// The text speaks of two steps, and textInstructions has exactly two rows. A third step would need
// a new row there and a new count here in all four languages.
std::string_view
CloudSocialTextsExtra::mainTxtInviteInstructionsWindowFriendSide(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "mainTxtInviteInstructionsWindowFriendSide"));
}

// The texts carry their own 1. and 2. in front, so the caller adds no numbering.
std::string_view CloudSocialTextsExtra::textInstructions(std::string_view izberijezikan, int number) const {
    constexpr std::span<const TextRow> steps = linesOf(rows, "textInstructions");
    // When the first lookup finds no line, the second step comes back in English, whatever
    // language was asked for: number 5 gives 2. Give your pet a snack. youGotAnewFriendText
    // differs here, as its fallback keeps the caller's language.
    return lineIn(izberijezikan, steps, {.line = number}, lineIn(languages::usa, steps, {.line = 2}));
}

std::string_view CloudSocialTextsExtra::plsrateusButton(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "plsrateusButton"));
}

// Sums up in one line what SocialInfoTxt lists as separate points, so a change to what friends can
// do together touches both texts.
std::string_view CloudSocialTextsExtra::SocialMainInfoTxt(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "SocialMainInfoTxt"));
}

// Says that there are no friends and, on a second line, asks for an invite. It does not look at
// any list, so the caller decides when it applies.
std::string_view CloudSocialTextsExtra::sendFirstInviteTxt(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sendFirstInviteTxt"));
}

// The dashes that open the three points and the breaks between them are part of the text, so the
// label needs no list layout of its own.
std::string_view CloudSocialTextsExtra::SocialInfoTxt(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "SocialInfoTxt"));
}

// Two lines in each language, like SendWalkTxt; SendGiftTxtBtn gives the single word without a
// break.
std::string_view CloudSocialTextsExtra::SendGiftTxt(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "SendGiftTxt"));
}

std::string_view CloudSocialTextsExtra::SendWalkTxt(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "SendWalkTxt"));
}

std::string_view CloudSocialTextsExtra::SendGiftTxtBtn(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "SendGiftTxtBtn"));
}

std::string_view CloudSocialTextsExtra::removeFriendText(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "removeFriendText"));
}

// Only words the warning and touches no stock: taking the item away is left to the code that sends
// it.
std::string_view CloudSocialTextsExtra::InfoLooseSentTxt(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "InfoLooseSentTxt"));
}

std::string_view CloudSocialTextsExtra::accept(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "accept"));
}

std::string_view CloudSocialTextsExtra::Deny(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "Deny"));
}

// The name of the person asking is not part of the text, and no blank follows the colon, so the
// caller adds both.
std::string_view CloudSocialTextsExtra::newFriendRequest(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "newFriendRequest"));
}

std::string_view CloudSocialTextsExtra::WalkInvites(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "WalkInvites"));
}

// Speaks to the player who sent the walk invitation and tells them to click a button to start, so
// that button has to be on screen together with the text.
std::string_view CloudSocialTextsExtra::FriendAcceptedWalkInviteTxt(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "FriendAcceptedWalkInviteTxt"));
}

// The sender comes last in all four languages, so one row is enough and the caller appends a blank
// and the name. A language that needs words after the name would call for two rows, as in
// inviteFriendsTextShare.
std::string_view CloudSocialTextsExtra::youHaveAnewGift(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "youHaveAnewGift"));
}

std::string_view CloudSocialTextsExtra::extraInfoAfterSentLinkFriend(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "extraInfoAfterSentLinkFriend"));
}

// Number 1 tells of a new friend and 2 of a declined invitation. Only 1 brings the good news: 0, 3
// or a negative number end in the declined text.
std::string_view CloudSocialTextsExtra::youGotAnewFriendText(std::string_view izberijezikan,
                                                             int acceptDeny) const {
    constexpr std::span<const TextRow> answers = linesOf(rows, "youGotAnewFriendText");
    // The fallback is looked up before the outer call, in the same language, and comes back when
    // acceptDeny has no row. A caller that passes 0 without meaning to therefore tells the player
    // that the friend said no.
    return lineIn(izberijezikan, answers, {.line = acceptDeny}, lineIn(izberijezikan, answers, {.line = 2}));
}

// Asks for the sign-in that has to come before accepting, while notsignedin only states that the
// player is signed out.
std::string_view CloudSocialTextsExtra::signInNewFriendNew(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "signInNewFriendNew"));
}

// Names both things the friend has to do, click the link and accept; extraInfoAfterSentLinkFriend
// speaks only of waiting for the click.
std::string_view
CloudSocialTextsExtra::friendInfoWindowSentLinksetExtraInfo(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "friendInfoWindowSentLinksetExtraInfo"));
}

// Sends the friend to the social icon and not to a link, so it cannot stand in for
// friendInfoWindowSentLinksetExtraInfo, nor the other way round.
std::string_view CloudSocialTextsExtra::walkInviteSentLinksetExtraInfo(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "walkInviteSentLinksetExtraInfo"));
}

std::string_view CloudSocialTextsExtra::titleFreeStuff(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "titleFreeStuff"));
}

std::string_view CloudSocialTextsExtra::clickForMoreInfo(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "clickForMoreInfo"));
}

// Takes the item's number and no language, so the caller cannot choose one. The numbers are the
// rows' line values, 9900 to 9903 and then 9995 and 9996; a number in the gap, such as 9950, has
// no row and gives the empty text. The name for 9903 is broken into two lines, while the others
// stay on one.
std::string_view CloudSocialTextsExtra::socialItemNames(int socialItem) const {
    // getLanguageInfo is read as a value and not called, despite its name, so it has to hold the
    // wanted language before this runs. A name fetched earlier keeps its old language until it is
    // asked for again.
    return lineIn(ReturnInfo::getLanguageInfo, linesOf(rows, "socialItemNames"), {.line = socialItem});
}

std::string_view CloudSocialTextsExtra::deleteAllData(std::string_view izberijezikan, int cifra) const {
    // The row for 4 carries Untranslated::spanish, as No is the right word in Spanish as well as
    // in English. Numbers outside 1 to 7 have no row and give the empty text.
    return lineIn(izberijezikan, linesOf(rows, "deleteAllData"), {.line = cifra});
}

} // namespace paw
