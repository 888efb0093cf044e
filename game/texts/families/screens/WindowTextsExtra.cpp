/*
 * Supplies the wording of pop-up windows: hints, sign-in requests, advert notices, the puzzle
 * game's captions and the texts about secrets. A key with a single text goes through rowOf and
 * textIn; a key with several goes through linesOf and lineIn, where the caller's number picks the
 * row. The texts are finished wording with their own punctuation and line breaks, and no method
 * here fills in or joins anything. The table is constant, so the lookups neither affect each other
 * nor need an order.
 */
#include "game/texts/families/screens/WindowTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"thisItemIslockedMatchy",
     {},
     {"Unlock this item for your pet by finishing bottom levels :)",
      "Schalte diesen Gegenstand für dein Haustier frei, indem du die Level darunter schaffst :)",
      "Débloque cet objet pour ton animal en terminant les niveaux du dessous :)",
      "Desbloquea este objeto para tu mascota completando los niveles de abajo :)"}},
    {"extraInfoTwoInvites",
     {},
     {"Send Game Invites to your friends and earn free gifts!",
      "Schicke deinen Freunden Spieleinladungen und verdiene gratis Geschenke!",
      "Envoie des invitations au jeu à tes amis et gagne des cadeaux gratuits\u00A0!",
      "¡Envía invitaciones del juego a tus amigos y gana regalos gratis!"}},
    {"extraInfoPlayGames",
     {},
     {"Play games to earn coins and items!", "Spiele Minispiele und verdiene Münzen und Gegenstände!",
      "Joue à des jeux pour gagner des pièces et des objets\u00A0!",
      "¡Juega a los juegos para ganar monedas y objetos!"}},
    {"easyNormalHard", {.line = 1}, {"Easy", "Leicht", "Facile", "Fácil"}},
    {"easyNormalHard", {.line = 2}, {"Normal", "Mittel", "Moyen", "Medio"}},
    {"easyNormalHard", {.line = 3}, {"Hard", "Schwer", "Difficile", "Difícil"}},
    sameInAll("puzzleGameStringsmayn", {.line = 1}, "*Quibbo*"),
    {"puzzleGameStringsmayn",
     {.line = 2},
     {"Solve a puzzle and get to know cute pets across the world + win coins :)",
      "Löse ein Puzzle, lerne süße Haustiere aus aller Welt kennen + gewinne Münzen :)",
      "Résous un puzzle, découvre d’adorables animaux du monde entier + gagne des pièces :)",
      "Resuelve un puzle, conoce mascotas adorables de todo el mundo + gana monedas :)"}},
    {"puzzleGameStringsmayn",
     {.line = 3},
     {"Share your own pet's picture on your Facebook/Instagram profile with #Quibbo to enroll in our *Pet "
      "of the day* mini-game.",
      "Teile ein Bild deines eigenen Haustiers auf deinem Facebook/Instagram-Profil mit #Quibbo, um bei "
      "unserem Minispiel *Haustier des Tages* mitzumachen.",
      "Partage une photo de ton propre animal sur ton profil Facebook/Instagram avec #Quibbo pour "
      "participer à notre mini-jeu *Animal du jour*.",
      "Comparte una foto de tu propia mascota en tu perfil de Facebook/Instagram con #Quibbo para "
      "participar en nuestro minijuego *Mascota del día*."}},
    {"instagramFollow",
     {},
     {"Want to see more of this awesome pet?", "Willst du mehr von diesem tollen Haustier sehen?",
      "Tu veux en voir plus sur cet animal génial\u00A0?", "¿Quieres ver más de esta mascota genial?"}},
    {"moreInfoBtnOnly", {}, {"More info :)", "Mehr Infos :)", "Plus d’infos :)", "Más información :)"}},
    {"mainMoreInfo",
     {},
     {"To enroll in our pet of the day puzzle mini-game simply make a public post with a hashtag: "
      "#QuibboPets + an image of your pet on your favorite social media profile (Facebook or Instagram) If "
      "we choose your picture to star in our Pet Of The Day we will contact you with simple further "
      "instructions :)",
      "Um bei unserem Puzzle-Minispiel Haustier des Tages mitzumachen, poste einfach öffentlich ein Bild "
      "deines Haustiers mit dem Hashtag: #QuibboPets auf deinem liebsten Social-Media-Profil (Facebook "
      "oder Instagram). Wenn wir dein Bild als Star für unser Haustier des Tages auswählen, melden wir uns "
      "bei dir mit ein paar einfachen Anweisungen :)",
      "Pour participer à notre mini-jeu de puzzle Animal du jour, publie simplement un post public avec le "
      "hashtag\u00A0: #QuibboPets + une photo de ton animal sur ton réseau social préféré (Facebook ou "
      "Instagram). Si nous choisissons ta photo comme vedette de notre Animal du jour, nous te "
      "contacterons avec quelques instructions simples :)",
      "Para participar en nuestro minijuego de puzle Mascota del día, simplemente haz una publicación "
      "pública con el hashtag: #QuibboPets + una foto de tu mascota en tu red social favorita (Facebook o "
      "Instagram). Si elegimos tu foto como protagonista de nuestra Mascota del día, te contactaremos con "
      "unas sencillas instrucciones :)"}},
    {"bravoFinishedAllTxtString",
     {},
     {"Bravo! You finished all three difficulties!\nWhen a new puzzle will be avaliable, an icon in the "
      "top screen will appear again :)",
      "Bravo! Du hast alle drei Schwierigkeitsstufen geschafft!\nSobald ein neues Puzzle verfügbar ist, "
      "erscheint oben auf dem Bildschirm wieder ein Symbol :)",
      "Bravo\u00A0! Tu as terminé les trois niveaux de difficulté\u00A0!\nQuand un nouveau puzzle sera "
      "disponible, une icône réapparaîtra en haut de l’écran :)",
      "¡Bravo! ¡Has terminado las tres dificultades!\nCuando haya un puzle nuevo, volverá a aparecer un "
      "icono en la parte de arriba de la pantalla :)"}},
    {"upgradeYouCan",
     {},
     {"You have enough coins for an upgrade :)", "Du hast genug Münzen für eine Verbesserung :)",
      "Tu as assez de pièces pour une amélioration :)", "Tienes suficientes monedas para una mejora :)"}},
    // The desktop game signs in with its own account, not a phone platform's.
    {"signInCoins",
     {},
     {"Please sign in with your Pawville account to save your coins and items (and take your progress "
      "to another computer).",
      "Bitte melde dich mit deinem Pawville-Konto an, um deine Münzen und Gegenstände zu speichern "
      "(und deinen Fortschritt auf einen anderen Computer mitzunehmen).",
      "Connecte-toi avec ton compte Pawville pour sauvegarder tes pièces et tes objets (et transférer ta "
      "progression sur un autre ordinateur).",
      "Inicia sesión con tu cuenta de Pawville para guardar tus monedas y objetos (y pasar tu progreso "
      "a otra computadora)."}},
    {"tutorialTranslateWalk", {}, {"Tutorial!", "Anleitung!", "Tutoriel\u00A0!", "¡Tutorial!"}},
    {"downloadPleaseSignIn",
     {},
     {"Please sign in with your Pawville account to adopt your new pet :)",
      "Bitte melde dich mit deinem Pawville-Konto an, um dein neues Haustier zu adoptieren :)",
      "Connecte-toi avec ton compte Pawville pour adopter ton nouvel animal :)",
      "Inicia sesión con tu cuenta de Pawville para adoptar a tu nueva mascota :)"}},
    {"unlockSignInFeatures",
     {},
     {"Sign in and unlock all features!", "Melde dich an und schalte alle Funktionen frei!",
      "Connecte-toi et débloque toutes les fonctionnalités\u00A0!",
      "¡Inicia sesión y desbloquea todas las funciones!"}},
    {"translateSignInForExtraFeatures",
     {},
     {"\nSign in with your Account to:\n\n-Save/restore your progress!\n-Play games with your "
      "friends!\n-Send and receive gifts!\n-Highscores access!\n-Win awesome free prizes!\nand much more :)",
      "\nMelde dich mit deinem Konto an und:\n\n-Speichere deinen Fortschritt/stelle ihn wieder "
      "her!\n-Spiele mit deinen Freunden!\n-Sende und empfange Geschenke!\n-Sieh dir die Bestenlisten "
      "an!\n-Gewinne tolle Gratis-Preise!\nund vieles mehr :)",
      "\nConnecte-toi avec ton compte pour\u00A0:\n\n-Sauvegarder/restaurer ta progression\u00A0!\n-Jouer "
      "avec tes amis\u00A0!\n-Envoyer et recevoir des cadeaux\u00A0!\n-Accéder aux meilleurs "
      "scores\u00A0!\n-Gagner de super prix gratuits\u00A0!\net bien plus encore :)",
      "\nInicia sesión con tu cuenta para:\n\n-¡Guardar/restaurar tu progreso!\n-¡Jugar con tus "
      "amigos!\n-¡Enviar y recibir regalos!\n-¡Ver las mejores puntuaciones!\n-¡Ganar premios geniales "
      "gratis!\ny mucho más :)"}},
    {"translateAwesome", {}, {"AWESOME!", "KLASSE!", "GÉNIAL\u00A0!", "¡GENIAL!"}},
    {"translateWarningSignIn",
     {},
     {"Sign in to restore and/or save your progress!",
      "Melde dich an, um deinen Fortschritt wiederherzustellen und/oder zu speichern!",
      "Connecte-toi pour restaurer et/ou sauvegarder ta progression\u00A0!",
      "¡Inicia sesión para restaurar y/o guardar tu progreso!"}},
    {"watchAddTillEnd",
     {},
     {"You have to watch the Add until\nthe -timer- runs out to receive the award!",
      "Du musst dir die Werbung ansehen, bis\nder -Timer- abgelaufen ist, um die Belohnung zu bekommen!",
      "Tu dois regarder la pub jusqu’à ce que\nle -minuteur- soit écoulé pour recevoir la récompense\u00A0!",
      "¡Tienes que ver el anuncio hasta que\nel -temporizador- llegue a cero para recibir el premio!"}},
    {"pleasewaitaddsloading",
     {},
     {"Loading...Thank you :)", "Wird geladen...Danke :)", "Chargement...Merci :)", "Cargando...Gracias :)"}},
    {"thisCanTakeAFewSeconds",
     {},
     {"(This can take a few seconds)", "(Das kann ein paar Sekunden dauern)",
      "(Cela peut prendre quelques secondes)", "(Esto puede tardar unos segundos)"}},
    {"sorrynoaddstryagainlater",
     {},
     {"Please try again later,\ncurrently there are no Ads :(",
      "Bitte versuche es später noch einmal,\nim Moment gibt es keine Werbung :(",
      "Réessaie plus tard,\nil n’y a pas de pub pour le moment :(",
      "Inténtalo de nuevo más tarde,\nahora mismo no hay anuncios :("}},
    {"coinsDoYouWantSecret",
     {},
     {"Unlock this Secret?", "Dieses Geheimnis freischalten?", "Débloquer ce secret\u00A0?",
      "¿Desbloquear este secreto?"}},
    {"unlockSecretTextMain",
     {},
     {"Read your pet's diary for tips OR simply try to talk with your pet. You can also unlock secrets with "
      "coins :)",
      "Lies im Tagebuch deines Haustiers nach Tipps ODER versuch einfach, mit deinem Haustier zu reden. Du "
      "kannst Geheimnisse auch mit Münzen freischalten :)",
      "Lis le journal de ton animal pour trouver des astuces OU essaie simplement de lui parler. Tu peux "
      "aussi débloquer des secrets avec des pièces :)",
      "Lee el diario de tu mascota para encontrar pistas O simplemente intenta hablar con ella. También "
      "puedes desbloquear secretos con monedas :)"}},
    {"youGotItemsTranslate",
     {.line = 1},
     {"Extra life :)", "Extraleben :)", "Vie supplémentaire :)", "Vida extra :)"}},
    {"youGotItemsTranslate",
     {.line = 2},
     {"Extra moves :)", "Extrazüge :)", "Coups supplémentaires :)", "Movimientos extra :)"}},
    {"adventuresTranslate", {}, {"Adventures", "Abenteuer", "Aventures", "Aventuras"}},
    {"levelTranslate", {}, {"Magical Forest", "Zauberwald", "Forêt magique", "Bosque mágico"}},
};

} // namespace

std::span<const TextRow> WindowTextsExtra::textRows() {
    // A view over the table and not a copy, so two calls give spans over the same rows.
    return rows;
}

std::string_view WindowTextsExtra::thisItemIslockedMatchy(std::string_view izberijezikan) const {
    // The sentence points to the levels below without naming a number, so the caller has nothing
    // to fill in.
    return textIn(izberijezikan, rowOf(rows, "thisItemIslockedMatchy"));
}

std::string_view WindowTextsExtra::extraInfoTwoInvites(std::string_view izberijezikan) const {
    // Whatever the key suggests, the text names no number of invites, so it can stay as it is if
    // that number changes.
    return textIn(izberijezikan, rowOf(rows, "extraInfoTwoInvites"));
}

std::string_view WindowTextsExtra::extraInfoPlayGames(std::string_view izberijezikan) const {
    // The punctuation belongs to the text: Spanish opens with an inverted mark and French puts a
    // no-break space before the closing one. A caller that adds its own mark would double it.
    return textIn(izberijezikan, rowOf(rows, "extraInfoPlayGames"));
}

std::string_view WindowTextsExtra::easyNormalHard(std::string_view izberijezikan, int mode) const {
    // Modes 1, 2 and 3 are easy, normal and hard; a caller that counts from 0 has to add one. No
    // fallback text is passed, so the result for any other mode is left to lineIn.
    return lineIn(izberijezikan, linesOf(rows, "easyNormalHard"), {.line = mode});
}

std::string_view WindowTextsExtra::puzzleGameStringsmayn(std::string_view izberijezikan, int position) const {
    // Position 1 is a name between asterisks, the same in all four languages; 2 explains the
    // puzzle and 3 tells how to enter a picture. The number goes to lineIn unchecked, so a further
    // text needs only a row with the next line number.
    return lineIn(izberijezikan, linesOf(rows, "puzzleGameStringsmayn"), {.line = position});
}

std::string_view WindowTextsExtra::instagramFollow(std::string_view izberijezikan) const {
    // The question names no service, although the key does, so the wording doesn't depend on where
    // the button leads.
    return textIn(izberijezikan, rowOf(rows, "instagramFollow"));
}

std::string_view WindowTextsExtra::moreInfoBtnOnly(std::string_view izberijezikan) const {
    // Only the short caption; the long instructions are a row of their own under mainMoreInfo, so
    // either can be reworded alone.
    return textIn(izberijezikan, rowOf(rows, "moreInfoBtnOnly"));
}

std::string_view WindowTextsExtra::mainMoreInfo(std::string_view izberijezikan) const {
    // The longest text of the table. It has no line break in any language, so wrapping is left to
    // whatever draws it. The hashtag is spelled alike in all four; translating it would spread the
    // posts over several tags.
    return textIn(izberijezikan, rowOf(rows, "mainMoreInfo"));
}

std::string_view WindowTextsExtra::bravoFinishedAllTxtString(std::string_view izberijezikan) const {
    // One \n after the praise puts the notice about the next puzzle on a new line, at the same
    // place in all four languages.
    return textIn(izberijezikan, rowOf(rows, "bravoFinishedAllTxtString"));
}

std::string_view WindowTextsExtra::upgradeYouCan(std::string_view izberijezikan) const {
    // Only words the good news: no coins are compared here and no price is named, so the caller
    // has to know that the coins suffice before showing it.
    return textIn(izberijezikan, rowOf(rows, "upgradeYouCan"));
}

std::string_view WindowTextsExtra::signInCoins(std::string_view izberijezikan) const {
    // The account's name is written out in each translation and not inserted, so renaming it means
    // editing all four texts here and the four under downloadPleaseSignIn.
    return textIn(izberijezikan, rowOf(rows, "signInCoins"));
}

std::string_view WindowTextsExtra::tutorialTranslateWalk(std::string_view izberijezikan) const {
    // Gives just a heading, "Tutorial!" in English; the steps to follow aren't part of it.
    return textIn(izberijezikan, rowOf(rows, "tutorialTranslateWalk"));
}

std::string_view WindowTextsExtra::downloadPleaseSignIn(std::string_view izberijezikan) const {
    // Asks for the same account as signInCoins but gives adopting a pet as the reason, so choose
    // between the two by what the player was about to do.
    return textIn(izberijezikan, rowOf(rows, "downloadPleaseSignIn"));
}

std::string_view WindowTextsExtra::unlockSignInFeatures(std::string_view izberijezikan) const {
    // A one-line call to sign in; the list of what signing in brings is under
    // translateSignInForExtraFeatures.
    return textIn(izberijezikan, rowOf(rows, "unlockSignInFeatures"));
}

std::string_view WindowTextsExtra::translateSignInForExtraFeatures(std::string_view izberijezikan) const {
    // The text carries its own layout: it opens with a line break, leaves a blank line after the
    // first sentence and starts each benefit on a new line with a dash. Trimming it or collapsing
    // its line breaks would spoil the list.
    return textIn(izberijezikan, rowOf(rows, "translateSignInForExtraFeatures"));
}

std::string_view WindowTextsExtra::translateAwesome(std::string_view izberijezikan) const {
    // The capitals are typed into the table, the French accent included, so the caller needs no
    // upper-casing, which would have to cope with letters outside ASCII.
    return textIn(izberijezikan, rowOf(rows, "translateAwesome"));
}

std::string_view WindowTextsExtra::translateWarningSignIn(std::string_view izberijezikan) const {
    // Speaks of progress alone, in one sentence, where translateSignInForExtraFeatures lists all
    // the benefits.
    return textIn(izberijezikan, rowOf(rows, "translateWarningSignIn"));
}

std::string_view WindowTextsExtra::watchAddTillEnd(std::string_view izberijezikan) const {
    // A single \n breaks the sentence in the middle, in each language where its own wording
    // allows. A new translation has to choose its own break, or the first line may grow too long.
    return textIn(izberijezikan, rowOf(rows, "watchAddTillEnd"));
}

std::string_view WindowTextsExtra::pleasewaitaddsloading(std::string_view izberijezikan) const {
    // A fixed text: the three full stops are plain characters, so any movement while loading has
    // to come from the caller.
    return textIn(izberijezikan, rowOf(rows, "pleasewaitaddsloading"));
}

std::string_view WindowTextsExtra::thisCanTakeAFewSeconds(std::string_view izberijezikan) const {
    // The brackets are part of the text, so the caller shouldn't add a pair.
    return textIn(izberijezikan, rowOf(rows, "thisCanTakeAFewSeconds"));
}

std::string_view WindowTextsExtra::sorrynoaddstryagainlater(std::string_view izberijezikan) const {
    // Broken by one \n like watchAddTillEnd, here right after the comma, so the request and its
    // reason each get a line.
    return textIn(izberijezikan, rowOf(rows, "sorrynoaddstryagainlater"));
}

std::string_view WindowTextsExtra::coinsDoYouWantSecret(std::string_view izberjezikan) const {
    // Asks only whether to unlock; the text names neither coins nor a price, so a price has to be
    // shown beside it.
    return textIn(izberjezikan, rowOf(rows, "coinsDoYouWantSecret"));
}

std::string_view WindowTextsExtra::unlockSecretTextMain(std::string_view izberjezikan) const {
    // Names three ways to a secret: the diary, talking to the pet and coins. If one of them goes,
    // all four translations must change.
    return textIn(izberjezikan, rowOf(rows, "unlockSecretTextMain"));
}

std::string_view WindowTextsExtra::youGotItemsTranslate(std::string_view izberijezikan, int items) const {
    // 1 gives the extra life and 2 the extra moves. No fallback text is passed, so a third kind of
    // item needs its own row before callers may ask for it.
    return lineIn(izberijezikan, linesOf(rows, "youGotItemsTranslate"), {.line = items});
}

std::string_view WindowTextsExtra::adventuresTranslate(std::string_view izberijezikan) const {
    // A single word in all four languages, without punctuation, so it can serve as a heading or a
    // button.
    return textIn(izberijezikan, rowOf(rows, "adventuresTranslate"));
}

std::string_view WindowTextsExtra::levelTranslate(std::string_view izberijezikan) const {
    // Gives the name of a place, "Magical Forest" in English, and no level number, whatever the
    // key suggests.
    return textIn(izberijezikan, rowOf(rows, "levelTranslate"));
}

} // namespace paw
