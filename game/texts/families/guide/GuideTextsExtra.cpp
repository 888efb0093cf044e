/*
 * Supplies the lines of the tutorials, the breed screens, the match map and the help replies from
 * one constant table in four languages. A request names a group through linesOf, then lineIn
 * selects inside it by line number or by breed; names with a single text skip that step and use
 * rowOf with textIn. One group, the diploma's, is drawn at random instead. Sequencing is left to
 * the callers: no method here records which line came last, so the numbers and breeds they pass
 * are the contract with the table.
 */
#include "game/texts/families/guide/GuideTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// The eleven constants from here to help each spell the name of the method that reads them, under
// a shorter alias. Rows and lookup share the alias, so a changed spelling moves both together,
// though code that reads names through textRows would see the change too. These groups have more
// than one row; the four names with a single row are written as literals, once in the table and
// once in the method.
constexpr std::string_view zaru = "newTutorialSayZaru";
constexpr std::string_view namePet = "zaruSayNamePet";
constexpr std::string_view doggo = "newTutorialSayDoggo";
constexpr std::string_view extra = "zaruTutorialSayExtra";
constexpr std::string_view interactive = "tutorialInteractiveExtra";
constexpr std::string_view social = "zaruSocialTutorialSay";
// This group and breeds are selected by breed; the other nine constants name groups that are
// selected by line number. A row here therefore sets .breed and leaves .line alone.
constexpr std::string_view intro = "introNewPetText";
constexpr std::string_view breeds = "choosebreedowly";
constexpr std::string_view matchy = "zaruMatchyTalk";
constexpr std::string_view diploma = "zaruSayDiploma";
constexpr std::string_view help = "petHelpSystem";

constexpr TextRow rows[] = {
    // The first-run tutorial, by the owl's line number; there is no line 36.
    {zaru,
     {.line = 1},
     {"I will teach you how to take care of your new pet :)",
      "Ich zeige dir, wie du dich um dein neues Haustier kümmerst :)",
      "Je vais t’apprendre à prendre soin de ton nouvel animal :)",
      "Te enseñaré a cuidar de tu nueva mascota :)"}},
    {zaru,
     {.line = 2},
     {"Go ahead! Interact with your pet...", "Los geht’s! Beschäftige dich mit deinem Haustier...",
      "Vas-y\u00A0! Amuse-toi avec ton animal...", "¡Adelante! Juega con tu mascota..."}},
    {zaru,
     {.line = 3},
     {"Now touch your pet's belly :)", "Jetzt streichle den Bauch deines Haustiers :)",
      "Maintenant, touche le ventre de ton animal :)", "Ahora toca la barriga de tu mascota :)"}},
    {zaru,
     {.line = 4},
     {"Your pet loves belly rubs :)", "Dein Haustier liebt Bauchkraulen :)",
      "Ton animal adore les caresses sur le ventre :)",
      "A tu mascota le encantan las caricias en la barriga :)"}},
    {zaru, {.line = 5}, {"Good job!", "Gut gemacht!", "Bien joué\u00A0!", "¡Buen trabajo!"}},
    {zaru,
     {.line = 6},
     {"Click on this to change rooms in your house!",
      "Klicke hier, um die Zimmer in deinem Haus zu wechseln!",
      "Clique ici pour changer de salle dans ta maison\u00A0!",
      "¡Haz clic aquí para cambiar de habitación en tu casa!"}},
    {zaru,
     {.line = 7},
     {"You need to take good care of your pet every day!",
      "Du musst dich jeden Tag gut um dein Haustier kümmern!",
      "Tu dois bien t’occuper de ton animal tous les jours\u00A0!",
      "¡Tienes que cuidar bien a tu mascota todos los días!"}},
    {zaru,
     {.line = 8},
     {"Click on this cloud to see what your pet needs :)",
      "Klicke auf diese Wolke, um zu sehen, was dein Haustier braucht :)",
      "Clique sur ce nuage pour voir ce dont ton animal a besoin :)",
      "Haz clic en esta nube para ver lo que necesita tu mascota :)"}},
    {zaru,
     {.line = 9},
     {"Looks like your pet is hungry, click here!", "Sieht aus, als hätte dein Haustier Hunger, klicke hier!",
      "On dirait que ton animal a faim, clique ici\u00A0!",
      "Parece que tu mascota tiene hambre, ¡haz clic aquí!"}},
    {zaru,
     {.line = 10},
     {"Let's drop some food in the bowl, click here...",
      "Lass uns etwas Futter in den Napf geben, klicke hier...",
      "Mettons un peu de nourriture dans la gamelle, clique ici...",
      "Echemos algo de comida en el plato, haz clic aquí..."}},
    {zaru,
     {.line = 11},
     {"Now shake the food bag on top of the bowl...", "Jetzt schüttle den Futtersack über dem Napf...",
      "Maintenant, secoue le sac de nourriture au-dessus de la gamelle...",
      "Ahora agita la bolsa de comida encima del plato..."}},
    {zaru,
     {.line = 12},
     {"Your pet's teeth need cleaning! (Click the cloud)",
      "Die Zähne deines Haustiers müssen geputzt werden! (Klicke auf die Wolke)",
      "Les dents de ton animal ont besoin d’être nettoyées\u00A0! (Clique sur le nuage)",
      "¡Hay que limpiar los dientes de tu mascota! (Haz clic en la nube)"}},
    {zaru, {.line = 13}, {"Click here!", "Klicke hier!", "Clique ici\u00A0!", "¡Haz clic aquí!"}},
    {zaru,
     {.line = 14},
     {"Now brush your pet's teeth.", "Jetzt putz deinem Haustier die Zähne.",
      "Maintenant, brosse les dents de ton animal.", "Ahora cepilla los dientes de tu mascota."}},
    {zaru,
     {.line = 15},
     {"Your pet is bored! It's time for some fun :) (Click on the cloud)",
      "Dein Haustier langweilt sich! Zeit für etwas Spaß :) (Klicke auf die Wolke)",
      "Ton animal s’ennuie\u00A0! C’est l’heure de s’amuser :) (Clique sur le nuage)",
      "¡Tu mascota está aburrida! Es hora de divertirse :) (Haz clic en la nube)"}},
    {zaru,
     {.line = 16},
     {"Pick up the ball and throw it around!", "Nimm den Ball und wirf ihn herum!",
      "Prends la balle et lance-la partout\u00A0!", "¡Agarra la pelota y lánzala por todas partes!"}},
    {zaru,
     {.line = 17},
     {"Flea attack! (Click on the cloud)", "Flohalarm! (Klicke auf die Wolke)",
      "Attaque de puces\u00A0! (Clique sur le nuage)", "¡Ataque de pulgas! (Haz clic en la nube)"}},
    {zaru,
     {.line = 18},
     {"Now spray those fleas away!", "Jetzt sprüh die Flöhe weg!",
      "Maintenant, chasse ces puces avec le spray\u00A0!", "¡Ahora rocía esas pulgas para que se vayan!"}},
    {zaru,
     {.line = 19},
     {"Looks like your pet is thirsty! (Click on the cloud)",
      "Sieht aus, als hätte dein Haustier Durst! (Klicke auf die Wolke)",
      "On dirait que ton animal a soif\u00A0! (Clique sur le nuage)",
      "¡Parece que tu mascota tiene sed! (Haz clic en la nube)"}},
    {zaru,
     {.line = 20},
     {"Let's drop some drinks in the jar, click here...",
      "Lass uns etwas zu trinken in den Krug füllen, klicke hier...",
      "Versons de quoi boire dans la carafe, clique ici...",
      "Echemos algo de beber en la jarra, haz clic aquí..."}},
    {zaru,
     {.line = 21},
     {"Now pour the drinks into the bowl...", "Jetzt gieß die Getränke in den Napf...",
      "Maintenant, verse la boisson dans la gamelle...", "Ahora vierte la bebida en el plato..."}},
    {zaru,
     {.line = 22},
     {"Our last task for today! Your pet wants a snack! (Click on the cloud)",
      "Unsere letzte Aufgabe für heute! Dein Haustier möchte ein Leckerli! (Klicke auf die Wolke)",
      "Notre dernière mission pour aujourd’hui\u00A0! Ton animal veut une friandise\u00A0! (Clique sur le "
      "nuage)",
      "¡Nuestra última tarea de hoy! ¡Tu mascota quiere una golosina! (Haz clic en la nube)"}},
    {zaru,
     {.line = 23},
     {"Bravo! You finished your first day!", "Bravo! Du hast deinen ersten Tag geschafft!",
      "Bravo\u00A0! Tu as terminé ta première journée\u00A0!", "¡Bravo! ¡Terminaste tu primer día!"}},
    {zaru,
     {.line = 24},
     {"Reach level 20 > Adopt a new pet!", "Erreiche Level 20 > Adoptiere ein neues Haustier!",
      "Atteins le niveau 20 > Adopte un nouvel animal\u00A0!",
      "Alcanza el nivel 20 > ¡Adopta una nueva mascota!"}},
    {zaru,
     {.line = 25},
     {"Complete tasks on this list once a day to level up your pet!",
      "Erledige einmal am Tag die Aufgaben auf dieser Liste, damit dein Haustier aufsteigt!",
      "Accomplis les tâches de cette liste une fois par jour pour faire monter ton animal de niveau\u00A0!",
      "¡Completa las tareas de esta lista una vez al día para que tu mascota suba de nivel!"}},
    {zaru,
     {.line = 26},
     {"Welcome to your pet's memories :)", "Willkommen bei den Erinnerungen deines Haustiers :)",
      "Bienvenue dans les souvenirs de ton animal :)",
      "Te damos la bienvenida a los recuerdos de tu mascota :)"}},
    {zaru,
     {.line = 27},
     {"Unlock 19 unique memory nodes of your pet!",
      "Schalte 19 einzigartige Erinnerungen deines Haustiers frei!",
      "Débloque 19 souvenirs uniques de ton animal\u00A0!",
      "¡Desbloquea 19 recuerdos únicos de tu mascota!"}},
    {zaru,
     {.line = 28},
     {"Select a photo memory!", "Wähle eine Foto-Erinnerung!", "Choisis un souvenir en photo\u00A0!",
      "¡Elige un recuerdo en foto!"}},
    {zaru,
     {.line = 29},
     {"Now select the diary!", "Jetzt wähle das Tagebuch!", "Maintenant, choisis le journal\u00A0!",
      "¡Ahora elige el diario!"}},
    {zaru,
     {.line = 30},
     {"And finally, click on the light bulb :)", "Und zum Schluss klicke auf die Glühbirne :)",
      "Et pour finir, clique sur l’ampoule :)", "Y por último, haz clic en la bombilla :)"}},
    {zaru,
     {.line = 31},
     {"Click on the house icon-return to your pet!",
      "Klicke auf das Haus-Symbol und kehre zu deinem Haustier zurück!",
      "Clique sur l’icône de la maison pour retourner auprès de ton animal\u00A0!",
      "¡Haz clic en el icono de la casa para volver con tu mascota!"}},
    {zaru,
     {.line = 32},
     {"Bravo, you learned the BASICS :)", "Bravo, du kennst jetzt die GRUNDLAGEN :)",
      "Bravo, tu as appris les BASES :)", "Bravo, ya aprendiste lo BÁSICO :)"}},
    {zaru,
     {.line = 33},
     {"Feel free to EXPLORE the world of Paw Ville!", "Jetzt kannst du die Welt von Paw Ville ERKUNDEN!",
      "N’hésite pas à EXPLORER le monde de Paw Ville\u00A0!",
      "¡Ahora puedes EXPLORAR el mundo de Paw Ville!"}},
    {zaru,
     {.line = 34},
     {"And most of all be sure to take care of your pet EVERY DAY!",
      "Und vor allem: Kümmere dich JEDEN TAG um dein Haustier!",
      "Et surtout, n’oublie pas de t’occuper de ton animal TOUS LES JOURS\u00A0!",
      "¡Y sobre todo, no olvides cuidar a tu mascota TODOS LOS DÍAS!"}},
    {zaru,
     {.line = 35},
     {"See you around, Bye Bye!", "Bis bald, tschüss!", "À bientôt, salut\u00A0!", "¡Hasta pronto, adiós!"}},
    {zaru,
     {.line = 37},
     {"Looks like your pet is tired.", "Sieht aus, als wäre dein Haustier müde.",
      "On dirait que ton animal est fatigué.", "Parece que tu mascota está cansada."}},
    {zaru,
     {.line = 38},
     {"Navigate to the bedroom!", "Geh ins Schlafzimmer!", "Va dans la chambre\u00A0!",
      "¡Ve al dormitorio!"}},
    {zaru,
     {.line = 39},
     {"Now turn off the lights!", "Jetzt mach das Licht aus!", "Maintenant, éteins la lumière\u00A0!",
      "¡Ahora apaga la luz!"}},
    {zaru,
     {.line = 40},
     {"Bravo! Your pet is asleep. Now let's turn on the light again :)",
      "Bravo! Dein Haustier schläft. Jetzt machen wir das Licht wieder an :)",
      "Bravo\u00A0! Ton animal dort. Maintenant, rallumons la lumière :)",
      "¡Bravo! Tu mascota está dormida. Ahora volvamos a encender la luz :)"}},
    {zaru,
     {.line = 41},
     {"Hmm...Try to tap on your pet!", "Hmm...Tipp mal auf dein Haustier!",
      "Hmm...Essaie de toucher ton animal\u00A0!", "Hmm...¡Intenta tocar a tu mascota!"}},
    {zaru,
     {.line = 42},
     {"Every day your pet will have some extra requests :)",
      "Jeden Tag hat dein Haustier ein paar Extrawünsche :)",
      "Chaque jour, ton animal aura quelques demandes en plus :)",
      "Cada día tu mascota tendrá algunos deseos extra :)"}},
    {zaru,
     {.line = 43},
     {"Finish extra activities for a BIG REWARD!", "Erledige Extra-Aktivitäten für eine GROSSE BELOHNUNG!",
      "Termine les activités bonus pour une GROSSE RÉCOMPENSE\u00A0!",
      "¡Completa las actividades extra para ganar una GRAN RECOMPENSA!"}},
    {zaru,
     {.line = 44},
     {"You will need to walk your pet every day!", "Du musst jeden Tag mit deinem Haustier spazieren gehen!",
      "Tu devras promener ton animal tous les jours\u00A0!",
      "¡Tendrás que pasear a tu mascota todos los días!"}},
    {zaru,
     {.line = 45},
     {"If you are too late for a walk... Well, you will find out :)",
      "Wenn du zu spät zum Spaziergang kommst... Na ja, das wirst du schon sehen :)",
      "Si tu es en retard pour la promenade... Eh bien, tu verras :)",
      "Si llegas tarde al paseo... Bueno, ya lo descubrirás :)"}},
    {zaru,
     {.line = 46},
     {"Choose the time you want to walk your pet. Then click here!",
      "Wähle die Uhrzeit, zu der du mit deinem Haustier spazieren gehen willst. Dann klicke hier!",
      "Choisis l’heure à laquelle tu veux promener ton animal. Puis clique ici\u00A0!",
      "Elige la hora a la que quieres pasear a tu mascota. ¡Luego haz clic aquí!"}},
    {zaru,
     {.line = 47},
     {"Wow! Your pet looks really excited :)", "Wow! Dein Haustier sieht ganz aufgeregt aus :)",
      "Waouh\u00A0! Ton animal a l’air super content :)", "¡Guau! Tu mascota parece muy emocionada :)"}},

    {namePet,
     {.line = 1},
     {"First let's give your new friend a name!", "Zuerst geben wir deinem neuen Freund einen Namen!",
      "D’abord, donnons un nom à ton nouvel ami\u00A0!", "¡Primero pongámosle un nombre a tu nuevo amigo!"}},
    {namePet,
     {.line = 2},
     {"Click here and enter a name :)", "Klicke hier und gib einen Namen ein :)",
      "Clique ici et écris un nom :)", "Haz clic aquí y escribe un nombre :)"}},
    {namePet,
     {.line = 3},
     {" is the best name I ever heard!", " ist der beste Name, den ich je gehört habe!",
      " est le plus beau prénom que j’aie jamais entendu\u00A0!",
      " es el mejor nombre que he escuchado. ¡Me encanta!"}},
    // Said in place of the first line on the tour of a newly adopted pet.
    {namePet,
     {.line = 4},
     {"Wow! What a beautiful golden boi! Congratulations!",
      "Wow! Was für ein hübscher Goldjunge! Herzlichen Glückwunsch!",
      "Waouh\u00A0! Quel magnifique toutou en or\u00A0! Félicitations\u00A0!",
      "¡Guau! ¡Qué chico de oro tan precioso! ¡Felicidades!"}},

    {doggo, {.line = 1}, {"What?", "Was?", "Quoi\u00A0?", "¿Qué?"}},
    {doggo,
     {.line = 2},
     {"Oh! it's my friend zaru!", "Oh! Das ist ja mein Freund Zaru!", "Oh\u00A0! C’est mon ami Zaru\u00A0!",
      "¡Oh! ¡Es mi amigo Zaru!"}},

    {extra,
     {.line = 1},
     {"This button is very important! Click here!", "Dieser Knopf ist sehr wichtig! Klicke hier!",
      "Ce bouton est très important\u00A0! Clique ici\u00A0!",
      "¡Este botón es muy importante! ¡Haz clic aquí!"}},
    {extra,
     {.line = 2},
     {"Here you can visit memories, the shop, your pets collection...",
      "Hier kannst du die Erinnerungen, den Laden und deine Haustiersammlung besuchen...",
      "Ici, tu peux voir les souvenirs, la boutique, ta collection d’animaux...",
      "Aquí puedes visitar los recuerdos, la tienda, tu colección de mascotas..."}},
    {extra,
     {.line = 3},
     {"Oh no! We are all out of drinks!", "Oh nein! Wir haben nichts mehr zu trinken!",
      "Oh non\u00A0! Nous n’avons plus rien à boire\u00A0!", "¡Oh, no! ¡Se nos acabó la bebida!"}},
    {extra,
     {.line = 4},
     {"We have to buy something to drink! Click here!", "Wir müssen etwas zu trinken kaufen! Klicke hier!",
      "Il faut acheter quelque chose à boire\u00A0! Clique ici\u00A0!",
      "¡Tenemos que comprar algo de beber! ¡Haz clic aquí!"}},
    {extra,
     {.line = 5},
     {"Now let's buy 3x fresh and healthy water! Click here!",
      "Jetzt kaufen wir 3x frisches, gesundes Wasser! Klicke hier!",
      "Maintenant, achetons 3x de l’eau fraîche et saine\u00A0! Clique ici\u00A0!",
      "¡Ahora compremos 3x agua fresca y saludable! ¡Haz clic aquí!"}},

    // The end-of-tutorial banner, and the pet's first line after it.
    {interactive,
     {.line = 4},
     {"TUTORIAL FINISHED :)", "TUTORIAL BEENDET :)", "TUTORIEL TERMINÉ :)", "TUTORIAL TERMINADO :)"}},
    {interactive,
     {.line = 5},
     {"Meow! Upsy, I mean Woof!", "Miau! Hoppla, ich meine Wuff!",
      "Miaou\u00A0! Oups, je veux dire Ouaf\u00A0!", "¡Miau! ¡Uy, digo Guau!"}},

    // The friends tutorial; 69 is its error line. Spanish writes the maker's name with a capital.
    {social,
     {.line = 1},
     {"Hello! Let me introduce you to the outdoors!", "Hallo! Lass mich dir die Welt draußen zeigen!",
      "Salut\u00A0! Laisse-moi te faire découvrir le monde extérieur\u00A0!",
      "¡Hola! ¡Déjame presentarte el mundo exterior!"}},
    {social,
     {.line = 2},
     {"First we have to invite a friend to play with us :) Click here!",
      "Zuerst müssen wir einen Freund einladen, der mit uns spielt :) Klicke hier!",
      "D’abord, il faut inviter un ami à jouer avec nous :) Clique ici\u00A0!",
      "Primero tenemos que invitar a un amigo a jugar con nosotros :) ¡Haz clic aquí!"}},
    {social,
     {.line = 3},
     {"For every new friend you receive a reward! Click here!",
      "Für jeden neuen Freund bekommst du eine Belohnung! Klicke hier!",
      "Pour chaque nouvel ami, tu reçois une récompense\u00A0! Clique ici\u00A0!",
      "¡Por cada nuevo amigo recibes una recompensa! ¡Haz clic aquí!"}},
    {social,
     {.line = 4},
     {"Click here! (Send Invite)", "Klicke hier! (Einladung senden)",
      "Clique ici\u00A0! (Envoyer l’invitation)", "¡Haz clic aquí! (Enviar invitación)"}},
    {social,
     {.line = 5},
     {"We need to sign in to start using the outdoors!",
      "Wir müssen uns anmelden, um die Welt draußen zu nutzen!",
      "Il faut se connecter pour profiter du monde extérieur\u00A0!",
      "¡Tenemos que iniciar sesión para empezar a usar el mundo exterior!"}},
    {social,
     {.line = 6},
     {"Bravo you are signed-in! Now click this button again!",
      "Bravo, du bist angemeldet! Jetzt klicke noch einmal auf diesen Knopf!",
      "Bravo, la connexion a réussi\u00A0! Maintenant, clique à nouveau sur ce bouton\u00A0!",
      "¡Bravo, ya iniciaste sesión! ¡Ahora haz clic en este botón otra vez!"}},
    {social,
     {.line = 7},
     {"You can send the created link over SMS, e-mail, Facebook...",
      "Du kannst den erstellten Link verschicken: per SMS, E-Mail, Facebook...",
      "Tu peux envoyer le lien créé par SMS, e-mail, Facebook...",
      "Puedes enviar el enlace creado por SMS, correo electrónico, Facebook..."}},
    {social,
     {.line = 8},
     {"That is it! Now wait for your friend to install the game and click on the link!",
      "Das war’s! Jetzt warte, bis dein Freund das Spiel installiert und auf den Link klickt!",
      "C’est tout\u00A0! Maintenant, attends que ton ami installe le jeu et clique sur le lien\u00A0!",
      "¡Eso es todo! ¡Ahora espera a que tu amigo instale el juego y haga clic en el enlace!"}},
    {social,
     {.line = 9},
     {"Have fun! And don't prank your friends too often ;)",
      "Viel Spaß! Und spiel deinen Freunden nicht zu oft Streiche ;)",
      "Amuse-toi bien\u00A0! Et ne fais pas trop de blagues à tes amis\u00A0;)",
      "¡Diviértete! Y no les hagas bromas a tus amigos demasiado seguido ;)"}},
    {social,
     {.line = 69},
     {"Something went wrong :( Please contact quibbo for help!",
      "Etwas ist schiefgelaufen :( Bitte wende dich an quibbo, um Hilfe zu bekommen!",
      "Un problème est survenu :( Contacte quibbo pour obtenir de l’aide\u00A0!",
      "Algo salió mal :( ¡Ponte en contacto con Quibbo para pedir ayuda!"}},

    // Five lines, the friend's three steps numbered, in every language.
    {"socialTutorialTexts",
     {},
     {"Now your friend has to:\n1. Install the game and Sign-in (Google-Play)\n2. Click on the link\n3. "
      "Accept "
      "the invite\nNow you are ready to party :)",
      "Jetzt muss dein Freund:\n1. Das Spiel installieren und sich anmelden (Google-Play)\n2. Auf den Link "
      "klicken\n3. Die Einladung annehmen\nJetzt kann die Party losgehen :)",
      "Maintenant, ton ami doit\u00A0:\n1. Installer le jeu et se connecter (Google-Play)\n2. Cliquer sur le "
      "lien\n3. Accepter l’invitation\nEt maintenant, place à la fête :)",
      "Ahora tu amigo tiene que:\n1. Instalar el juego e iniciar sesión (Google-Play)\n2. Hacer clic en el "
      "enlace\n3. Aceptar la invitación\n¡Ya están listos para la fiesta! :)"}},

    {intro,
     {.breed = "bordercolli"},
     {"In a dog's love,\nwe find a lifetime of loyalty.",
      "In der Liebe eines Hundes finden wir lebenslange Treue.",
      "Dans l’amour d’un chien, on trouve une vie entière de fidélité.",
      "En el amor de un perro encontramos toda una vida de lealtad."}},
    {intro,
     {.breed = "shibainu"},
     {"Dogs show love, every single day.", "Hunde zeigen ihre Liebe, jeden einzelnen Tag.",
      "Les chiens montrent leur amour, chaque jour.",
      "Los perros demuestran su amor, todos y cada uno de los días."}},

    // The breed carousel: two breeds, a cat and a puppy still to come.
    {breeds,
     {.breed = "bordercolli"},
     {"Border Collie (Blue merle), your very first pet!\nHe's got a heart of gold!",
      "Border Collie (Blue Merle), dein allererstes Haustier!\nEr hat ein Herz aus Gold!",
      "Border Collie (bleu merle), ton tout premier animal\u00A0!\nIl a un cœur d’or\u00A0!",
      "Border Collie (azul mirlo), ¡tu primerísima mascota!\n¡Tiene un corazón de oro!"}},
    {breeds,
     {.breed = "shibainu"},
     {"Shiba Inu, a very proud dog he is! Beautiful!",
      "Shiba Inu, ein sehr stolzer Hund er ist! Wunderschön!",
      "Shiba Inu, un chien très fier il est\u00A0! Magnifique\u00A0!",
      "Shiba Inu, ¡un perro muy orgulloso es! ¡Precioso!"}},
    {breeds,
     {.breed = "cassy"},
     {"British shorthair kitten! So cute so playful, purring heaven!",
      "Britisch-Kurzhaar-Kätzchen! So süß, so verspielt, ein Schnurr-Paradies!",
      "Chaton British Shorthair\u00A0! Si mignon, si joueur, le paradis des ronrons\u00A0!",
      "¡Gatito británico de pelo corto! ¡Tan lindo, tan juguetón, un paraíso de ronroneos!"}},
    {breeds,
     {.breed = "puppy"},
     {"Puppy! Yes, a puppy is coming soon :)", "Welpe! Ja, bald kommt ein Welpe :)",
      "Chiot\u00A0! Oui, un chiot arrive bientôt :)", "¡Cachorro! Sí, pronto llegará un cachorro :)"}},

    {"zaruSayCongratsShibaInu",
     {},
     {"Congratulations! Press the download button to adopt a Shiba Inu :)",
      "Herzlichen Glückwunsch! Drücke auf den Download-Knopf, um einen Shiba Inu zu adoptieren :)",
      "Félicitations\u00A0! Appuie sur le bouton de téléchargement pour adopter un Shiba Inu :)",
      "¡Felicidades! Presiona el botón de descarga para adoptar a un Shiba Inu :)"}},

    // The match map's owl; line 4 only on the intro tour.
    {matchy,
     {.line = 1},
     {"Adventure with me and unlock gifts for your pet :) ",
      "Erlebe Abenteuer mit mir und schalte Geschenke für dein Haustier frei :) ",
      "Pars à l’aventure avec moi et débloque des cadeaux pour ton animal :) ",
      "Vive aventuras conmigo y desbloquea regalos para tu mascota :) "}},
    {matchy,
     {.line = 2},
     {"A long and adventurous road lies ahead! We have to find the treasure :)",
      "Ein langer, abenteuerlicher Weg liegt vor uns! Wir müssen den Schatz finden :)",
      "Une longue route pleine d’aventures nous attend\u00A0! Nous devons trouver le trésor :)",
      "¡Nos espera un camino largo y lleno de aventuras! Tenemos que encontrar el tesoro :)"}},
    {matchy,
     {.line = 3},
     {"Together we can uncover every mystery and find all the treasures :)",
      "Ein Knochen-Leckerli? Ein Katzenspielzeug? Ein Schatz? Geheimnisvolle Dinge? Zusammen lüften wir "
      "jedes "
      "Geheimnis und finden alle Schätze :)",
      "Une friandise en os\u00A0? Un jouet pour chat\u00A0? Un trésor\u00A0? Des objets mystérieux\u00A0? "
      "Ensemble, nous pouvons percer tous les mystères et trouver tous les trésors :)",
      "¿Una golosina de hueso? ¿Un juguete para gatos? ¿Un tesoro? ¿Objetos misteriosos? Juntos podemos "
      "descubrir todos los misterios y encontrar todos los tesoros :)"}},
    {matchy,
     {.line = 4},
     {"Let's start our first adventure!", "Lass uns unser erstes Abenteuer beginnen!",
      "Commençons notre première aventure\u00A0!", "¡Empecemos nuestra primera aventura!"}},

    {"zaruMiniGames",
     {},
     {"From major adventuring to casual games, pick your favorite game and have FUN FUN FUN :)",
      "Von großen Abenteuern bis zu kleinen Spielen: Such dir dein Lieblingsspiel aus und hab SPASS SPASS "
      "SPASS :)",
      "Des grandes aventures aux petits jeux tranquilles, choisis ton jeu préféré et AMUSE-TOI, AMUSE-TOI, "
      "AMUSE-TOI :)",
      "Desde grandes aventuras hasta juegos sencillos, elige tu juego favorito y DIVIÉRTETE, DIVIÉRTETE, "
      "DIVIÉRTETE :)"}},

    {diploma,
     {.line = 1},
     {"Share your diploma with your friends or parents, and show them you are ready to adopt a real-life "
      "pet!",
      "Teile dein Diplom mit deinen Freunden oder Eltern und zeig ihnen, dass du bereit für ein echtes "
      "Haustier bist!",
      "Partage ton diplôme avec tes amis ou tes parents, et montre-leur que tu es capable d’adopter un vrai "
      "animal\u00A0!",
      "¡Comparte tu diploma con tus amigos o tus papás y demuéstrales que ya puedes adoptar una mascota de "
      "verdad!"}},
    {diploma,
     {.line = 2},
     {"Reach level 20 and get the official Quibbo certificate stating you are a professional pet owner ;)",
      "Erreiche Level 20 und hol dir das offizielle Quibbo-Zertifikat, das dich zum Haustier-Profi erklärt "
      ";)",
      "Atteins le niveau 20 et obtiens le certificat officiel Quibbo qui fait de toi un pro des "
      "animaux\u00A0;)",
      "Alcanza el nivel 20 y obtén el certificado oficial de Quibbo que te acredita como profesional del "
      "cuidado de mascotas ;)"}},

    {"scheduleZaruSay",
     {},
     {"Need discipline in your life? Discipline helps you and your pet stay healthy + coins :)",
      "Brauchst du Disziplin in deinem Leben? Disziplin hält dich und dein Haustier gesund + Münzen :)",
      "Besoin de discipline dans ta vie\u00A0? La discipline aide ton animal et toi à rester en bonne santé "
      "+ des pièces :)",
      "¿Necesitas disciplina en tu vida? La disciplina ayuda a que tú y tu mascota estén sanos + monedas "
      ":)"}},

    // Help buttons give 1 to 6; 7 whenever the room is dark.
    {help,
     {.line = 1},
     {"You have to wake up your pet :o (Try poking)",
      "Du musst dein Haustier aufwecken :o (Versuch mal anzustupsen)",
      "Tu dois réveiller ton animal :o (Essaie de le tapoter)",
      "Tienes que despertar a tu mascota :o (Prueba a darle toquecitos)"}},
    {help,
     {.line = 2},
     {"No,no,no! H2o is a no go!", "Nein,nein,nein! H2o geht gar nicht!",
      "Non,non,non\u00A0! H2o, c’est non\u00A0!", "¡No,no,no! ¡H2o ni hablar!"}},
    {help,
     {.line = 3},
     {"I feel,so,tired :( ", "Ich bin,so,müde :( ", "Je suis,si,fatigué :( ", "Estoy,tan,cansado :( "}},
    {help,
     {.line = 4},
     {"I'm so sad :(", "Ich bin so traurig :(", "Je suis si triste :(", "Estoy muy triste :("}},
    {help,
     {.line = 5},
     {"I feel great! Don't need that at all!", "Mir geht’s super! Das brauche ich gar nicht!",
      "Je me sens super bien\u00A0! Je n’en ai pas du tout besoin\u00A0!",
      "¡Me siento genial! ¡No necesito eso para nada!"}},
    {help,
     {.line = 6},
     {"I'm feelin fresh!", "Ich fühl mich frisch!", "Je me sens tout frais\u00A0!", "¡Me siento fresquito!"}},
    {help,
     {.line = 7},
     {"Turn on the lights first!", "Mach zuerst das Licht an!", "Allume d’abord la lumière\u00A0!",
      "¡Primero enciende la luz!"}},
};

} // namespace

// Exposes the whole table, 92 rows now, without copying it: a span is a pointer and a length, and
// the length comes from the array, so added rows are included without a change here. The rows have
// static storage, which lets a caller keep the span, and the const element type keeps it from
// writing through it.
std::span<const TextRow> GuideTextsExtra::textRows() {
    return rows;
}

// The position is passed on unchanged. Rows exist for 1 to 35 and 37 to 47, so a caller that
// counts upward has to step over 36 itself, and 0 or 48 match no row. The numbers are not one
// continuous script either: 23 closes the first day and 35 says goodbye, yet 37 to 40 cover
// putting the pet to sleep and 44 to 46 the daily walk. Which line comes next is up to the caller,
// and renumbering a row changes what is said at that step.
std::string_view GuideTextsExtra::newTutorialSayZaru(std::string_view izberijezikan, int position) const {
    return lineIn(izberijezikan, linesOf(rows, zaru), {.line = position});
}

std::string_view GuideTextsExtra::zaruSayNamePet(std::string_view izberijezikan, int pos) const {
    return lineIn(izberijezikan, linesOf(rows, namePet), {.line = pos});
}

// Rows exist for 1 and 2. The group is numbered on its own although its name starts like the
// owl's, so the position used for newTutorialSayZaru cannot be handed over: 3 has a text there and
// none here.
std::string_view GuideTextsExtra::newTutorialSayDoggo(std::string_view izberijezikan, int position) const {
    return lineIn(izberijezikan, linesOf(rows, doggo), {.line = position});
}

std::string_view GuideTextsExtra::zaruTutorialSayExtra(std::string_view izberijezikan, int position) const {
    return lineIn(izberijezikan, linesOf(rows, extra), {.line = position});
}

// The group begins at 4: rows exist for 4 and 5, while 1 to 3 match nothing. The position is thus
// a fixed label and not a count from the start of the group. A caller asks for 4 at the end of the
// tutorial and for 5 afterwards; renumbering the rows to 1 and 2 would leave both of those
// requests without a text.
std::string_view GuideTextsExtra::tutorialInteractiveExtra(std::string_view izberijezikan,
                                                           int position) const {
    return lineIn(izberijezikan, linesOf(rows, interactive), {.line = position});
}

std::string_view GuideTextsExtra::zaruSocialTutorialSay(std::string_view izberijezikan, int pos) const {
    return lineIn(izberijezikan, linesOf(rows, social), {.line = pos});
}

// One row holds the heading, the three steps and the closing line, parted by four \n, so whatever
// displays it has to honour line breaks. In the English text the compiler joins the pieces ending
// in "3. " and "Accept " with the one that starts "the invite", which gives "3. Accept the
// invite"; without the spaces inside the quotes the words would run together. A step added in one
// language has to be added in the other three to keep the numbering alike.
std::string_view GuideTextsExtra::socialTutorialTexts(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "socialTutorialTexts"));
}

// Rows exist for bordercolli and shibainu. The breeds cassy and puppy, which choosebreedowly also
// covers, have none here, so a breed that has a carousel text cannot be assumed to have an
// introduction. The key is the exact spelling stored in the table: "bordercollie" is a different
// string from "bordercolli" and would match no row.
std::string_view GuideTextsExtra::introNewPetText(std::string_view izberijezikan,
                                                  std::string_view breed) const {
    // Only .breed is named; other fields of the selector keep their defaults, just as they do in
    // the rows of this group, so request and row describe the same thing. Setting a line number
    // here as well would ask for a combination that no row states. The English text for
    // bordercolli contains a \n and its translations do not, so the display has to cope with one
    // line and with two.
    return lineIn(izberijezikan, linesOf(rows, intro), {.breed = breed});
}

// The first parameter is called language here and izberijezikan in the other methods, but it has
// the same place and the same use. Four breeds have rows. Carousel positions past them have no
// breed to pass and take their text from GuideTextsChange::owlyocalasaychoosebreedMoreTo, so a
// fifth breed needs its own row here before its position can stop using that method.
std::string_view GuideTextsExtra::choosebreedowly(std::string_view language, std::string_view breed) const {
    // The text for puppy says that it is coming soon. Making that breed available means rewording
    // this row in all four languages, and adding one to the intro group if the new pet is to be
    // introduced like the first two.
    return lineIn(language, linesOf(rows, breeds), {.breed = breed});
}

// Takes no breed, because the breed's name and the instruction to press the download button are
// part of the wording. Another breed would need a row and a method of its own, or a change to a
// group keyed by breed as in choosebreedowly.
std::string_view GuideTextsExtra::zaruSayCongratsShibaInu(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "zaruSayCongratsShibaInu"));
}

// Despite its name, random is a plain line number and nothing is drawn here. The caller makes the
// choice and has to stay within 1 to 3 outside the intro tour, because 4 announces the first
// adventure and would come up out of place. With half-open bounds such as those in zaruSayDiploma,
// that draw would run from 1 to 4, not from 1 to 5.
std::string_view GuideTextsExtra::zaruMatchyTalk(std::string_view izberijezikan, int random) const {
    return lineIn(izberijezikan, linesOf(rows, matchy), {.line = random});
}

// The name is written out twice, here and in the table, with no constant to tie the two together.
// They have to stay the same letter for letter, so rename both in one step; the same goes for the
// other methods that use rowOf.
std::string_view GuideTextsExtra::zaruMiniGames(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "zaruMiniGames"));
}

// Two calls with the same language may give different lines. Code that shows the text over several
// frames should ask once and keep the result, or the wording could change while it is being read.
std::string_view GuideTextsExtra::zaruSayDiploma(std::string_view izberijezikan) const {
    return randomLineIn(izberijezikan, linesOf(rows, diploma), {}, 1, 3);
}

// There is one fixed text, so repeated calls with the same language ask for the same wording,
// unlike zaruSayDiploma. It promises coins as well as health, which ties it to the schedule paying
// a reward: if that ends, the last words have to go in all four languages.
std::string_view GuideTextsExtra::scheduleZaruSay(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "scheduleZaruSay"));
}

std::string_view GuideTextsExtra::petHelpSystem(std::string_view izberijezikan, int stat) const {
    // A further help button should take 8, the next free number. Moving the dark-room line from 7
    // to make space would leave callers that pass 7 showing the new button's reply instead.
    return lineIn(izberijezikan, linesOf(rows, help), {.line = stat});
}

} // namespace paw
