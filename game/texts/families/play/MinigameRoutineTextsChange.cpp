/*
 * Serves the reward labels, pet facts and cup-game remarks from one constant table that holds
 * English, German, French and Spanish side by side. A method names its key, the lookup helpers
 * narrow the table to the matching row, by breed or line number where the key has several, and the
 * caller's language then picks the column. The breed names are the exception: they read the same
 * in each language, so the caller's code is ignored there. The methods keep no state and can be
 * called in any order, but the remarks with variants draw from the shared random generator.
 */
#include "game/texts/families/play/MinigameRoutineTextsChange.hpp"

#include "game/texts/LanguageCodes.hpp"
#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    // The coins, a blank, coinsTranslate, " + ", the XP and "xp" follow after a blank.
    {"levelCompletedReward",
     {},
     {"Level Completed\nReward:", "Level geschafft\nBelohnung:", "Niveau terminé\nRécompense\u00A0:",
      "Nivel completado\nRecompensa:"}},
    {"coinsTranslate", {}, {"Coins", "Münzen", "Pièces", "Monedas"}},
    // " #" and the node's number follow.
    {"factnaslovtran",
     {},
     {"Fact about your pet", "Fakt über dein Haustier", "Info sur ton animal", "Dato sobre tu mascota"}},
    sameInAll("translatedognames", {.breed = "bordercolli"}, " Border Collie"),
    sameInAll("translatedognames", {.breed = "shibainu"}, " Shiba Inu"),
    // German, French and Spanish tell the first breed's facts 1 to 9 in another order than English:
    // their numbers 1 to 9 hold the English facts 6, 2, 3, 4, 8, 1, 5, 7 and 9.
    {"factsshow",
     {.breed = "bordercolli", .line = 1},
     {"Today Border Collies are still used for working livestock and are family pets.",
      "Ihre Farben sind Schwarz mit oder ohne Weiß, Rot und Weiß, einfarbig, zweifarbig, dreifarbig, Merle, "
      "Zobel...",
      "Leurs couleurs\u00A0: noir avec ou sans blanc, rouge et blanc, unicolore, bicolore, tricolore, merle, "
      "sable...",
      "Sus colores son negro con o sin blanco, rojo y blanco, de un solo color, bicolor, tricolor, merle, "
      "sable..."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 2},
     {"Border Collies get their name because they were initially bred on the border of Scotland and England.",
      "Border Collies haben ihren Namen, weil sie zuerst an der Grenze (englisch „border“) zwischen "
      "Schottland und England gezüchtet wurden.",
      "Les Border Collies doivent leur nom au fait qu’ils ont d’abord été élevés à la frontière "
      "(«\u00A0border\u00A0» en anglais) entre l’Écosse et l’Angleterre.",
      "Los Border Collies se llaman así porque se criaron por primera vez en la frontera («border» en "
      "inglés) entre Escocia e Inglaterra."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 3},
     {"The word collie is used to describe sheepdogs.", "Mit dem Wort Collie werden Hütehunde bezeichnet.",
      "Le mot collie sert à désigner les chiens de berger.",
      "La palabra collie se usa para describir a los perros pastores."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 4},
     {"Border Collies are the ultimate herding dogs. They were originally bred to herd sheep. ",
      "Border Collies sind die besten Hütehunde überhaupt. Sie wurden ursprünglich zum Hüten von Schafen "
      "gezüchtet. ",
      "Les Border Collies sont les champions des chiens de troupeau. À l’origine, ils ont été élevés pour "
      "garder les moutons. ",
      "Los Border Collies son los mejores perros pastores. En su origen se criaron para pastorear ovejas. "}},
    {"factsshow",
     {.breed = "bordercolli", .line = 5},
     {"Border Collies are used for police work, narcotics and bomb detection and for search and rescue "
      "missions. They also make good guide dogs for the blind.",
      "Sie sehen dem Australian Shepherd ähnlich.", "Ils ressemblent au Berger australien.",
      "Se parecen al Pastor australiano."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 6},
     {"Their colors are black with or without white, red and white, solid color, bi-color, tri-color, merle, "
      "sable...",
      "Border Collies arbeiten auch heute noch mit Nutztieren und sind beliebte Familienhunde.",
      "Aujourd’hui, les Border Collies travaillent encore avec le bétail et sont aussi des chiens de "
      "famille.",
      "Hoy en día, los Border Collies todavía trabajan con el ganado y son perros de familia."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 7},
     {"Border Collies are famous for using -the eye-: staring intensely at members of the flock to "
      "intimidate them. This helps the dogs herd the animals.",
      "Border Collies helfen der Polizei, spüren Drogen und Sprengstoff auf und sind bei Such- und "
      "Rettungseinsätzen dabei. Sie sind auch gute Blindenführhunde.",
      "Les Border Collies aident la police, détectent la drogue et les explosifs et participent aux missions "
      "de recherche et de sauvetage. Ce sont aussi de bons chiens guides d’aveugles.",
      "Los Border Collies ayudan a la policía, detectan drogas y explosivos y participan en misiones de "
      "búsqueda y rescate. También son buenos perros guía para personas ciegas."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 8},
     {"They look similar to Australian Shepherd.",
      "Border Collies sind berühmt für -das Auge-: Sie starren die Tiere der Herde ganz fest an, um sie "
      "einzuschüchtern. So können sie die Tiere besser hüten.",
      "Les Border Collies sont célèbres pour -l’œil-\u00A0: ils fixent intensément les animaux du troupeau "
      "pour les impressionner. Cela les aide à rassembler le troupeau.",
      "Los Border Collies son famosos por usar -el ojo-: miran fijamente a los animales del rebaño para "
      "intimidarlos. Así les resulta más fácil pastorearlos."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 9},
     {"Their technique is crouching: Border Collies can move in a crouched position. This technique lets "
      "them herd animals with great precision.",
      "Ihre Technik ist das Ducken: Border Collies können sich geduckt fortbewegen. So hüten sie Tiere ganz "
      "genau.",
      "Leur technique, c’est de se baisser\u00A0: les Border Collies peuvent avancer accroupis. Cela leur "
      "permet de rassembler les animaux avec une grande précision.",
      "Su técnica es agacharse: los Border Collies pueden moverse agachados. Esta técnica les permite "
      "pastorear a los animales con gran precisión."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 10},
     {"Border Collies have been cast in many films: Babe, Animal Farm, Snow Dogs etc.",
      "Border Collies haben in vielen Filmen mitgespielt: Babe, Animal Farm, Snow Dogs usw.",
      "Les Border Collies ont joué dans de nombreux films\u00A0: Babe, Animal Farm, Snow Dogs, etc.",
      "Los Border Collies han salido en muchas películas: Babe, Animal Farm, Snow Dogs, etc."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 11},
     {"Famous Border Collie owners include shepherds, farmers, police officers, rescue teams, dog trainers, "
      "agility champions, film makers, TV stars, musicians, athletes and lots of happy families!",
      "Zu den bekannten Besitzern von Border Collies gehören Schäfer, Bauern, Polizisten, Rettungsteams, "
      "Hundetrainer, Agility-Champions, Filmemacher, Fernsehstars, Musiker, Sportler und viele glückliche "
      "Familien!",
      "Parmi les maîtres célèbres des Border Collies, il y a des bergers, des fermiers, des policiers, des "
      "équipes de secours, des dresseurs, des champions d’agility, des cinéastes, des stars de la télé, des "
      "musiciens, des sportifs et plein de familles heureuses\u00A0!",
      "¡Entre los dueños famosos de Border Collies hay pastores, granjeros, policías, equipos de rescate, "
      "adiestradores, campeones de agility, cineastas, estrellas de la tele, músicos, deportistas y "
      "muchísimas familias felices!"}},
    {"factsshow",
     {.breed = "bordercolli", .line = 12},
     {"Border Collies are extremely energetic dogs and must have the opportunity to get lots of exercise.",
      "Border Collies sind extrem energiegeladene Hunde und brauchen viel Gelegenheit, sich auszutoben.",
      "Les Border Collies sont des chiens extrêmement énergiques qui ont besoin de beaucoup se dépenser.",
      "Los Border Collies son perros con muchísima energía y necesitan hacer mucho ejercicio."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 13},
     {"Border Collies are best suited to country living.",
      "Border Collies fühlen sich auf dem Land am wohlsten.",
      "Les Border Collies sont faits pour la vie à la campagne.",
      "Los Border Collies viven mejor en el campo."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 14},
     {"Border Collies are one of the most intelligent dog breeds. They are capable of learning a remarkable "
      "number of words and commands.",
      "Border Collies gehören zu den klügsten Hunderassen. Sie können erstaunlich viele Wörter und Kommandos "
      "lernen.",
      "Les Border Collies font partie des races de chiens les plus intelligentes. Ils peuvent apprendre un "
      "nombre impressionnant de mots et d’ordres.",
      "Los Border Collies son una de las razas de perro más inteligentes. Pueden aprender una cantidad "
      "asombrosa de palabras y órdenes."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 15},
     {"The smartest dog in the world is Chaser, the Border Collie. She knows the names of 1,022 toys.",
      "Der klügste Hund der Welt ist Chaser, eine Border-Collie-Hündin. Sie kennt die Namen von 1.022 "
      "Spielsachen.",
      "Le chien le plus intelligent du monde s’appelle Chaser, une femelle Border Collie. Elle connaît le "
      "nom de 1\u00A0022 jouets.",
      "La perra más lista del mundo es Chaser, una Border Collie. Se sabe los nombres de 1022 juguetes."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 16},
     {"Border Collies can be reserved and sometimes snappish with strangers, nipping at the heels the same "
      "way they would nip at sheep if herding. ",
      "Border Collies können bei Fremden zurückhaltend und manchmal schnippisch sein und nach den Fersen "
      "schnappen, so wie sie es beim Hüten bei Schafen tun. ",
      "Les Border Collies peuvent être réservés et parfois grincheux avec les inconnus\u00A0: ils leur "
      "pincent les talons comme ils le feraient avec des moutons. ",
      "Los Border Collies pueden ser reservados y a veces ariscos con los desconocidos, y dar mordisquitos "
      "en los talones como harían con las ovejas al pastorearlas. "}},
    {"factsshow",
     {.breed = "bordercolli", .line = 17},
     {"Because of their herding instincts, they can have nipping behavior and a tendency to run off or chase "
      "cars.",
      "Wegen ihres Hüteinstinkts zwicken sie manchmal gern, laufen weg oder jagen Autos hinterher.",
      "À cause de leur instinct de berger, ils peuvent mordiller, avoir tendance à s’enfuir ou courir après "
      "les voitures.",
      "Por su instinto pastor, pueden dar mordisquitos y tienden a escaparse o a perseguir autos."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 18},
     {"Border Collies are working dogs and enjoy having tasks to keep them busy throughout the day, whether "
      "that be herding livestock or fetching a ball.",
      "Border Collies sind Arbeitshunde und lieben Aufgaben, die sie den ganzen Tag beschäftigen, egal ob "
      "Herden hüten oder einen Ball holen.",
      "Les Border Collies sont des chiens de travail qui aiment avoir des tâches pour s’occuper toute la "
      "journée, que ce soit garder le troupeau ou rapporter une balle.",
      "Los Border Collies son perros de trabajo y les encanta tener tareas que los mantengan ocupados todo "
      "el día, ya sea pastorear ganado o traer una pelota."}},
    {"factsshow",
     {.breed = "bordercolli", .line = 19},
     {"Their life span is about 12 to 15 years.", "Sie werden etwa 12 bis 15 Jahre alt.",
      "Leur espérance de vie est d’environ 12 à 15 ans.", "Su esperanza de vida es de unos 12 a 15 años."}},
    {"factsshow",
     {.breed = "shibainu", .line = 1},
     {"Their name Shiba Inu means Small Brushwood Dog.", "Ihr Name Shiba Inu bedeutet „kleiner Reisighund“.",
      "Leur nom, Shiba Inu, signifie «\u00A0petit chien des broussailles\u00A0».",
      "Su nombre, Shiba Inu, significa «perrito de la maleza»."}},
    {"factsshow",
     {.breed = "shibainu", .line = 2},
     {"Shiba Inu's life span is 12 – 15 years.", "Shiba Inus werden 12 – 15 Jahre alt.",
      "L’espérance de vie du Shiba Inu est de 12 – 15 ans.",
      "La esperanza de vida del Shiba Inu es de 12 – 15 años."}},
    {"factsshow",
     {.breed = "shibainu", .line = 3},
     {"Their color can be black & tan, cream, red or sesame.",
      "Ihr Fell kann schwarz-lohfarben, cremefarben, rot oder sesamfarben sein.",
      "Leur robe peut être noir et feu, crème, rouge ou sésame.",
      "Su color puede ser negro y fuego, crema, rojo o sésamo."}},
    {"factsshow",
     {.breed = "shibainu", .line = 4},
     {"Shibas are excellent hunting dogs. They were used for hunting animals but now they are used as a "
      "companion dog.",
      "Shibas sind ausgezeichnete Jagdhunde. Früher gingen sie mit auf die Jagd, heute sind sie vor allem "
      "Begleithunde.",
      "Les Shibas sont d’excellents chiens de chasse. Autrefois chasseurs, ce sont aujourd’hui surtout des "
      "chiens de compagnie.",
      "Los Shibas son excelentes perros de caza. Antes se usaban para cazar, pero ahora son perros de "
      "compañía."}},
    {"factsshow",
     {.breed = "shibainu", .line = 5},
     {"Shiba Inu is an ancient breed. But after World War II, they became almost extinct.",
      "Der Shiba Inu ist eine uralte Rasse. Nach dem Zweiten Weltkrieg wäre er aber fast ausgestorben.",
      "Le Shiba Inu est une race très ancienne. Mais après la Seconde Guerre mondiale, il a presque disparu.",
      "El Shiba Inu es una raza muy antigua. Pero después de la Segunda Guerra Mundial, casi se extinguió."}},
    {"factsshow",
     {.breed = "shibainu", .line = 6},
     {"The Japanese describe the essence of a Shiba with 3 words: Kan-i (breed’s alertness and bravery), "
      "Ryosei (being good-natured, loyal, and obedient) and Soboku (describes their easy, natural good "
      "looks).",
      "Die Japaner beschreiben das Wesen eines Shibas mit 3 Wörtern: Kan-i (Wachsamkeit und Mut der Rasse), "
      "Ryosei (gutmütig, treu und gehorsam) und Soboku (ihr schlichtes, natürliches gutes Aussehen).",
      "Les Japonais décrivent l’essence d’un Shiba en 3 mots\u00A0: Kan-i (la vigilance et le courage de la "
      "race), Ryosei (être gentil, fidèle et obéissant) et Soboku (sa beauté simple et naturelle).",
      "Los japoneses describen la esencia de un Shiba con 3 palabras: Kan-i (lo atenta y valiente que es la "
      "raza), Ryosei (ser bondadoso, leal y obediente) y Soboku (su belleza sencilla y natural)."}},
    {"factsshow",
     {.breed = "shibainu", .line = 7},
     {"In Japan, it is said that the Shiba Inu is 1/4 dog, 1/4 man, 1/4 cat and 1/4 monkey.",
      "In Japan sagt man, der Shiba Inu sei 1/4 Hund, 1/4 Mensch, 1/4 Katze und 1/4 Affe.",
      "Au Japon, on dit que le Shiba Inu est 1/4 chien, 1/4 homme, 1/4 chat et 1/4 singe.",
      "En Japón se dice que el Shiba Inu es 1/4 perro, 1/4 persona, 1/4 gato y 1/4 mono."}},
    {"factsshow",
     {.breed = "shibainu", .line = 8},
     {"Shibas are one of the most popular breeds in Japan and 46th most popular breed in the United States. "
      "They came to the United States in the 1950s.",
      "Shibas gehören zu den beliebtesten Rassen in Japan und sind in den USA auf Platz 46. Sie kamen in den "
      "1950er-Jahren in die USA.",
      "Les Shibas font partie des races les plus populaires au Japon et sont la 46e race la plus populaire "
      "aux États-Unis. Ils y sont arrivés dans les années 1950.",
      "Los Shibas son una de las razas más populares de Japón y la 46.ª más popular de Estados Unidos. "
      "Llegaron a Estados Unidos en los años 50."}},
    {"factsshow",
     {.breed = "shibainu", .line = 9},
     {"The breed was declared the natural monument of Japan and since 1936 has been under the protection of "
      "the Japanese government. ",
      "Die Rasse wurde zum Naturdenkmal Japans erklärt und steht seit 1936 unter dem Schutz der japanischen "
      "Regierung. ",
      "La race a été déclarée monument naturel du Japon et elle est protégée par le gouvernement japonais "
      "depuis 1936. ",
      "La raza fue declarada monumento natural de Japón y desde 1936 está protegida por el gobierno "
      "japonés. "}},
    {"factsshow",
     {.breed = "shibainu", .line = 10},
     {"The well-bred Shiba Inu is good-natured, alert, and bold. He is strong-willed and confident and often "
      "has his own ideas about things. ",
      "Ein gut gezüchteter Shiba Inu ist gutmütig, wachsam und mutig. Er ist willensstark und selbstbewusst "
      "und hat oft seine eigenen Ideen. ",
      "Un Shiba Inu bien élevé est gentil, vif et audacieux. Il a du caractère, il est sûr de lui et il a "
      "souvent ses propres idées. ",
      "Un Shiba Inu bien criado es bondadoso, atento y valiente. Tiene mucha voluntad, es seguro de sí mismo "
      "y a menudo tiene sus propias ideas. "}},
    {"factsshow",
     {.breed = "shibainu", .line = 11},
     {"Shibas have many qualities similar to cats: they are very independent, have cat-like agility and "
      "spend a lot of time grooming themselves.",
      "Shibas haben viele Eigenschaften von Katzen: Sie sind sehr unabhängig, geschickt wie eine Katze und "
      "putzen sich ganz oft.",
      "Les Shibas ressemblent aux chats sur bien des points\u00A0: ils sont très indépendants, agiles comme "
      "des chats et passent beaucoup de temps à faire leur toilette.",
      "Los Shibas se parecen mucho a los gatos: son muy independientes, ágiles como un gato y pasan mucho "
      "tiempo acicalándose."}},
    {"factsshow",
     {.breed = "shibainu", .line = 12},
     {"Shibas unleash an almost human-like wail if they’re upset, called the Shiba scream. Sources of stress "
      "include getting baths or having their nails cut.",
      "Wenn Shibas sich aufregen, stoßen sie ein fast menschliches Heulen aus, den sogenannten Shiba-Schrei. "
      "Stress machen ihnen zum Beispiel Baden oder Krallenschneiden.",
      "Quand ils sont contrariés, les Shibas poussent un cri presque humain, appelé le cri du Shiba. Le bain "
      "ou la coupe des griffes peuvent les stresser.",
      "Cuando se enojan, los Shibas sueltan un aullido casi humano, llamado el grito Shiba. Les estresa, "
      "por ejemplo, bañarse o que les corten las uñas."}},
    {"factsshow",
     {.breed = "shibainu", .line = 13},
     {"Shibas became recently very popular on social media sites such as YouTube and Instagram. Doge is an "
      "Internet meme that became popular in 2013. The meme typically consists of a picture of a Shiba Inu "
      "dog with text in Comic Sans font.",
      "Shibas sind in letzter Zeit in sozialen Netzwerken wie YouTube und Instagram sehr beliebt geworden. "
      "Doge ist ein Internet-Meme, das 2013 bekannt wurde. Es zeigt meistens ein Bild von einem Shiba Inu "
      "mit Text in der Schriftart Comic Sans.",
      "Les Shibas sont devenus très populaires sur les réseaux sociaux comme YouTube et Instagram. Doge est "
      "un mème Internet devenu célèbre en 2013. Il montre en général la photo d’un Shiba Inu avec du texte "
      "écrit en police Comic Sans.",
      "Los Shibas se han hecho muy populares en redes sociales como YouTube e Instagram. Doge es un meme de "
      "Internet que se hizo famoso en 2013. Suele ser una foto de un Shiba Inu con texto en la fuente Comic "
      "Sans."}},
    {"factsshow",
     {.breed = "shibainu", .line = 14},
     {"In 2004 Shiba named Mari saved her puppies and her owner from the earthquake. There is a Japanese "
      "movie after her: A Tale of Mari and Her Three Puppies.",
      "2004 rettete eine Shiba-Hündin namens Mari ihre Welpen und ihren Besitzer bei einem Erdbeben. Über "
      "sie gibt es einen japanischen Film: A Tale of Mari and Her Three Puppies.",
      "En 2004, une Shiba nommée Mari a sauvé ses chiots et son maître d’un tremblement de terre. Un film "
      "japonais raconte son histoire\u00A0: A Tale of Mari and Her Three Puppies.",
      "En 2004, una Shiba llamada Mari salvó a sus cachorros y a su dueño de un terremoto. Hay una película "
      "japonesa sobre ella: A Tale of Mari and Her Three Puppies."}},
    {"factsshow",
     {.breed = "shibainu", .line = 15},
     {"Shibas are very difficult to train because of their independence. They are highly intelligent, but "
      "they don't necessarily do what you want them to do.",
      "Shibas sind wegen ihrer Unabhängigkeit sehr schwer zu erziehen. Sie sind sehr klug, machen aber nicht "
      "unbedingt das, was du willst.",
      "Les Shibas sont très difficiles à dresser à cause de leur indépendance. Ils sont très intelligents, "
      "mais ils ne font pas forcément ce que tu veux.",
      "Los Shibas son muy difíciles de adiestrar por su independencia. Son muy inteligentes, pero no siempre "
      "hacen lo que tú quieres."}},
    {"factsshow",
     {.breed = "shibainu", .line = 16},
     {"Shibas are known for their possessiveness. They would guard their food, territory and toys.",
      "Shibas sind dafür bekannt, besitzergreifend zu sein. Sie bewachen ihr Futter, ihr Revier und ihre "
      "Spielsachen.",
      "Les Shibas sont connus pour être possessifs. Ils gardent jalousement leur nourriture, leur territoire "
      "et leurs jouets.",
      "Los Shibas son famosos por ser posesivos. Protegen su comida, su territorio y sus juguetes."}},
    {"factsshow",
     {.breed = "shibainu", .line = 17},
     {"Shibas are loyal and are good family dogs if they are properly socialized and if the children treat "
      "them respectfully.",
      "Shibas sind treu und gute Familienhunde, wenn sie gut sozialisiert sind und die Kinder sie "
      "respektvoll behandeln.",
      "Les Shibas sont fidèles et sont de bons chiens de famille s’ils sont bien socialisés et si les "
      "enfants les traitent avec respect.",
      "Los Shibas son leales y buenos perros de familia si están bien socializados y si los niños los tratan "
      "con respeto."}},
    {"factsshow",
     {.breed = "shibainu", .line = 18},
     {"Enthusiasts say that owning a Shiba isn't just owning a dog — it's a way of life.",
      "Fans sagen: Einen Shiba zu haben heißt nicht nur, einen Hund zu haben — es ist eine "
      "Lebenseinstellung.",
      "Les passionnés disent qu’avoir un Shiba, ce n’est pas juste avoir un chien — c’est un mode de vie.",
      "Los aficionados dicen que tener un Shiba no es solo tener un perro — es una forma de vida."}},
    {"factsshow",
     {.breed = "shibainu", .line = 19},
     {"Shiba Inu's homeland is Japan and they are the smallest of Japan's six native breeds.",
      "Die Heimat des Shiba Inu ist Japan, und er ist die kleinste der sechs japanischen Hunderassen.",
      "Le Shiba Inu vient du Japon et c’est la plus petite des six races originaires du Japon.",
      "El Shiba Inu es originario de Japón y es la más pequeña de las seis razas nativas japonesas."}},
    // The row without a breed is the default fact.
    {"factsshow",
     {},
     {"Facty fact fact about facts!", "Fakten, Fakten, Fakten über Fakten!",
      "Un fait, des faits, plein de faits sur les faits\u00A0!", "¡Datos y más datos sobre datos!"}},

    {"cupgamesayexciting",
     {.line = 0},
     {"This is the best game ever!", "Das ist das beste Spiel überhaupt!",
      "C’est le meilleur jeu du monde\u00A0!", "¡Es el mejor juego del mundo!"}},
    {"cupgamesayexciting",
     {.line = 1},
     {"I love this game.", "Ich liebe dieses Spiel.", "J’adore ce jeu.", "Me encanta este juego."}},
    {"cupgamesaynext",
     {.line = 0},
     {"Why is the cat eating a tennis ball?", "Warum frisst die Katze einen Tennisball?",
      "Pourquoi le chat mange une balle de tennis\u00A0?", "¿Por qué el gato se come una pelota de tenis?"}},
    {"cupgamesaynext",
     {.line = 1},
     {"I love this game, but these cats tho...", "Ich liebe dieses Spiel, aber diese Katzen...",
      "J’adore ce jeu, mais ces chats alors...", "Me encanta este juego, pero estos gatos..."}},
    {"cupgamesaywhichone",
     {},
     {"Which one is right?", "Welcher ist der richtige?", "Lequel est le bon\u00A0?", "¿Cuál es el bueno?"}},
    {"cupgamesaywin",
     {.line = 0},
     {"We did it!", "Wir haben es geschafft!", "On a réussi\u00A0!", "¡Lo logramos!"}},
    {"cupgamesaywin",
     {.line = 1},
     {"You are always right!", "Du liegst immer richtig!", "Tu as toujours raison\u00A0!",
      "¡Siempre aciertas!"}},
    {"cupgamesaywin",
     {.line = 2},
     {"Great choice!", "Gute Wahl!", "Excellent choix\u00A0!", "¡Gran elección!"}},
    {"cupgamesayloose",
     {.line = 0},
     {"We can't always win.", "Wir können nicht immer gewinnen.", "On ne peut pas toujours gagner.",
      "No siempre se puede ganar."}},
    {"cupgamesayloose",
     {.line = 1},
     {"Everyone makes mistakes.", "Jeder macht mal Fehler.", "Tout le monde fait des erreurs.",
      "Todo el mundo se equivoca."}},
    {"cupgamesayloose",
     {.line = 2},
     {"We will win next time!", "Nächstes Mal gewinnen wir!", "On gagnera la prochaine fois\u00A0!",
      "¡La próxima vez ganaremos!"}},
    {"cupgamerestart",
     {},
     {"Yes, let's play again!", "Ja, lass uns noch mal spielen!", "Oui, on rejoue\u00A0!",
      "¡Sí, juguemos otra vez!"}},
    // A line break, the coins left and "x" follow.
    {"cupgameThisMuchCoins",
     {},
     {"Your Reward:", "Deine Belohnung:", "Ta récompense\u00A0:", "Tu recompensa:"}},
    {"doYouWantToDoubleCoinsCupGame",
     {},
     {"Do you want to watch an Ad and get back your stolen items?",
      "Möchtest du Werbung ansehen und deine gestohlenen Gegenstände zurückbekommen?",
      "Tu veux regarder une pub pour récupérer tes objets volés\u00A0?",
      "¿Quieres ver un anuncio y recuperar tus objetos robados?"}},
};

} // namespace

// Hands out the whole table, all keys and languages together, for code that needs to go through
// the texts rather than ask for one. It is static, so no object is needed. The span is a view and
// not a copy: it points at the constant array above, which exists for the whole run of the
// program, so a caller may keep it.
std::span<const TextRow> MinigameRoutineTextsChange::textRows() {
    // The array converts to a span together with its length, so a row added to the table is
    // included here without a count to update.
    return rows;
}

// Gives only the heading of the reward message; the amounts are appended by whoever shows it. The
// text brings its own line break between the two parts and ends in a colon without a blank. With
// 50 coins and 20 XP the finished English message reads "Level Completed", then on the next line
// "Reward: 50 Coins + 20xp".
std::string_view MinigameRoutineTextsChange::levelCompletedReward(std::string_view izberijezikan) const {
    // The pattern for keys that have a single row: rowOf finds the row by its key and textIn takes
    // the text for the language from it. No breed or line is passed, so a key that gains variants
    // has to move to linesOf with lineIn or randomLineIn, as the methods further down do.
    return textIn(izberijezikan, rowOf(rows, "levelCompletedReward"));
}

// The word that stands behind the coin amount in the level reward. It takes no amount and
// therefore can't adapt to one: the plural is returned for 1 coin just as for 50.
std::string_view MinigameRoutineTextsChange::coinsTranslate(std::string_view izberijezikan) const {
    // The row's text has no blanks around it, so the spacing before the word and before the plus
    // sign comes from the code that joins the parts.
    return textIn(izberijezikan, rowOf(rows, "coinsTranslate"));
}

// Title over a pet fact, the same for both breeds since it takes no breed. It ends without a blank
// or number, because the appended part starts with its own blank: for number 7 the English title
// becomes "Fact about your pet #7".
std::string_view MinigameRoutineTextsChange::factnaslovtran(std::string_view izberijezikan) const {
    // The key has to match the spelling in the table letter for letter, so a rename must change
    // the row and this lookup together.
    return textIn(izberijezikan, rowOf(rows, "factnaslovtran"));
}

// Breed keys are internal spellings and not display names: "bordercolli" has no final e. The
// language parameter is left unnamed because the result doesn't depend on it; it only keeps the
// call in the same shape as the other text methods. The leading blank belongs to the returned
// text, so a caller that joins it to a preceding word must not add another.
std::string_view MinigameRoutineTextsChange::translatedognames(std::string_view breedchoicestring,
                                                               std::string_view /*izberijezikan*/) const {
    // Worked out at compile time, which is possible because the table itself is constexpr. The
    // span holds just the two name rows, so the lookups below can't hit a fact row that carries
    // the same breed.
    constexpr std::span<const TextRow> names = linesOf(rows, "translatedognames");
    // The last argument is the text to use when no row fits the breed. It is itself a lookup, and
    // C++ evaluates it before the outer call, so the collie row is searched even when the breed is
    // found. "shibainu" gives " Shiba Inu"; an empty or unknown breed gives " Border Collie". The
    // collie row must therefore stay in the table. The fixed language code is enough because
    // sameInAll rows hold one text for all columns.
    return lineIn(languages::usa, names, {.breed = breedchoicestring},
                  lineIn(languages::usa, names, {.breed = "bordercolli"}));
}

// The caller chooses the fact by number; nothing is drawn at random, so the same arguments give
// the same text each time. There is no upper limit in the code: a fact 20 needs only a new row,
// but it has to be added for both breeds, or the breed without it shows the default fact at that
// number. A few facts end in a blank in all four languages, and that blank is part of the result.
std::string_view MinigameRoutineTextsChange::factsshow(std::string_view izberijezikan,
                                                       std::string_view breedchoicestring, int n) const {
    // Covers 39 rows: 19 for each breed and the default one. The default row has to carry the same
    // key as the numbered facts, since the fallback below is searched in this span and not in the
    // whole table.
    constexpr std::span<const TextRow> facts = linesOf(rows, "factsshow");
    // Breed and number must both fit. "shibainu" with 7 finds the row about 1/4 dog and 1/4 cat;
    // "shibainu" with 20 finds none and takes the fallback. So does 0, because facts count from 1
    // while the cup-game lines count from 0. The fallback is looked up with empty selectors in the
    // same language, so a French player still reads French. An unknown breed ends here at the
    // default fact and not at the collie's, unlike in translatedognames.
    return lineIn(izberijezikan, facts, {.breed = breedchoicestring, .line = n},
                  lineIn(izberijezikan, facts, {}));
}

// Each call draws anew, so two calls in a row may return different remarks or the same one twice.
// Code that redraws its text should keep the returned view for as long as the remark is on screen
// instead of asking again.
std::string_view MinigameRoutineTextsChange::cupgamesayexciting(std::string_view izberijezikan) const {
    return randomLineIn(izberijezikan, linesOf(rows, "cupgamesayexciting"), {}, 0, 2);
}

std::string_view MinigameRoutineTextsChange::cupgamesaynext(std::string_view izberijezikan) const {
    return randomLineIn(izberijezikan, linesOf(rows, "cupgamesaynext"), {}, 0, 2);
}

// A question with one fixed wording, so unlike its neighbours it draws nothing and leaves the
// shared generator as it was. Repeated calls with the same language give the same text.
std::string_view MinigameRoutineTextsChange::cupgamesaywhichone(std::string_view izberijezikan) const {
    // The row has empty selectors, which suits rowOf; there is no line number to pass.
    return textIn(izberijezikan, rowOf(rows, "cupgamesaywhichone"));
}

// Remark for a won round, chosen from three. The method only picks words: whether the round was
// won is decided by the caller, and nothing here checks it.
std::string_view MinigameRoutineTextsChange::cupgamesaywin(std::string_view izberijezikan) const {
    return randomLineIn(izberijezikan, linesOf(rows, "cupgamesaywin"), {}, 0, 3);
}

// Counterpart of cupgamesaywin for a lost round, with a pool of its own, so a consoling line can't
// turn up after a win. Its size is independent of the winning pool, even though both hold three
// remarks now.
std::string_view MinigameRoutineTextsChange::cupgamesayloose(std::string_view izberijezikan) const {
    return randomLineIn(izberijezikan, linesOf(rows, "cupgamesayloose"), {}, 0, 3);
}

// Worded as an answer, "Yes, let's play again!", so it fits where another round is being agreed to
// and not where one is offered.
std::string_view MinigameRoutineTextsChange::cupgamerestart(std::string_view izberijezikan) const {
    // One row without selectors, so the wording stays the same from round to round.
    return textIn(izberijezikan, rowOf(rows, "cupgamerestart"));
}

// Only the label; the amount isn't passed in. The line break is not part of this text, unlike in
// levelCompletedReward, and has to come with the appended amount. With 30 coins left the English
// result is "Your Reward:" and below it "30x".
std::string_view MinigameRoutineTextsChange::cupgameThisMuchCoins(std::string_view izberijezikan) const {
    // This text is separate from the one for finished levels, so a change to the word for reward
    // in one of them doesn't reach the other.
    return textIn(izberijezikan, rowOf(rows, "cupgameThisMuchCoins"));
}

// Go by the text and not by the name: it asks whether the player wants to watch an ad to get
// stolen items back, and doubling isn't mentioned. The method returns just the question; showing
// the ad and returning the items are up to the caller.
std::string_view
MinigameRoutineTextsChange::doYouWantToDoubleCoinsCupGame(std::string_view izberijezikan) const {
    // The long key is the method's own name, as for the other texts here, which makes it easy to
    // find a row from its method and the other way round.
    return textIn(izberijezikan, rowOf(rows, "doYouWantToDoubleCoinsCupGame"));
}

} // namespace paw
