<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Notaro</source>
        <translation>À propos de Notaro</translation>
    </message>
    <message>
        <source>Names the banknote on your scanner.</source>
        <translation>Reconnaît le billet posé sur votre scanner.</translation>
    </message>
    <message>
        <source>Made by ORVA.</source>
        <translation>Réalisé par ORVA.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <source>Sorry, there wasn&apos;t anything to identify.</source>
        <translation>Désolé, il n&apos;y avait rien à identifier.</translation>
    </message>
    <message>
        <source>Sorry, the bill could not be identified.</source>
        <translation>Désolé, le billet n&apos;a pas pu être identifié.</translation>
    </message>
    <message>
        <source>Probably a %1</source>
        <extracomment>%1 is the denomination, a number such as 20.</extracomment>
        <translation>Probablement %1</translation>
    </message>
</context>
<context>
    <name>Notaro</name>
    <message>
        <source>Notaro banknote reader
by ORVA</source>
        <translation>Notaro, lecteur de billets
par ORVA</translation>
    </message>
    <message>
        <source>Notaro Version %1</source>
        <translation>Notaro version %1</translation>
    </message>
    <message>
        <source>Names the banknote on the scanner and speaks the answer through the screen reader.
Currencies (NAME.ezm) are looked for in $XDG_DATA_HOME/notaro/currencies, each folder of
$XDG_DATA_DIRS + /notaro/currencies, the program&apos;s folder and ../share/notaro/currencies.</source>
        <translation>Reconnaît le billet posé sur le scanner et énonce la réponse par le lecteur d&apos;écran.
Les devises (NOM.ezm) sont cherchées dans $XDG_DATA_HOME/notaro/currencies, chaque dossier de
$XDG_DATA_DIRS + /notaro/currencies, le dossier du programme et ../share/notaro/currencies.</translation>
    </message>
    <message>
        <source>Looking for scanners...</source>
        <translation>Recherche des scanners...</translation>
    </message>
    <message>
        <source>Still looking for scanners. Try again in a moment.</source>
        <translation>Recherche des scanners en cours. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Press enter to identify a bill.</source>
        <translation>Appuyez sur Entrée pour identifier un billet.</translation>
    </message>
    <message>
        <source>The scanner is not ready.</source>
        <translation>Le scanner n&apos;est pas prêt.</translation>
    </message>
    <message>
        <source>The scanner is not ready: it refused the setting %1.</source>
        <translation>Le scanner n&apos;est pas prêt : il a refusé le réglage %1.</translation>
    </message>
    <message>
        <source>Sorry, the scan failed.</source>
        <translation>Désolé, la numérisation a échoué.</translation>
    </message>
    <message>
        <source>The generated TIFF file could not be read!</source>
        <translation>Le fichier TIFF produit n&apos;a pas pu être lu !</translation>
    </message>
    <message>
        <source>There is no scan to save yet.</source>
        <translation>Il n&apos;y a encore aucune numérisation à enregistrer.</translation>
    </message>
    <message>
        <source>TIFF File Saved: %1 in %2.</source>
        <translation>Fichier TIFF enregistré : %1 dans %2.</translation>
    </message>
    <message>
        <source>Sorry, the image was not saved: %1.</source>
        <translation>Désolé, l&apos;image n&apos;a pas été enregistrée : %1.</translation>
    </message>
    <message>
        <source>Sorry, the file %1 could not be used: %2.</source>
        <translation>Désolé, le fichier %1 n&apos;a pas pu être utilisé : %2.</translation>
    </message>
    <message>
        <source>Sorry, the scanner reported an error: %1.</source>
        <translation>Désolé, le scanner a signalé une erreur : %1.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong: %1.</source>
        <translation>Désolé, une erreur s&apos;est produite : %1.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>le dossier %1 n&apos;a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existe déjà</translation>
    </message>
    <message>
        <source>the folder for saved images has no free number left</source>
        <translation>le dossier des images enregistrées n&apos;a plus de numéro libre</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;About Notaro...</source>
        <translation>À &amp;propos de Notaro...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Teach a currency...</source>
        <translation>Apprentissage d&apos;une &amp;devise...</translation>
    </message>
    <message>
        <source>Teach a currency</source>
        <translation>Apprentissage d&apos;une devise</translation>
    </message>
    <message>
        <source>Tell Notaro about the currency. Then it asks you to scan each denomination, both faces, both ways round, and a second bill of each if you have one.</source>
        <translation>Décrivez la devise à Notaro. Il vous demande ensuite de numériser chaque valeur faciale, les deux faces, dans les deux sens, et un deuxième billet de chacune si vous en avez un.</translation>
    </message>
    <message>
        <source>Currency &amp;name:</source>
        <translation>&amp;Nom de la devise :</translation>
    </message>
    <message>
        <source>&amp;Denominations, for example 5, 10, 20, 50:</source>
        <translation>&amp;Valeurs faciales, par exemple 5, 10, 20, 50 :</translation>
    </message>
    <message>
        <source>Bill &amp;width in millimetres, one for all or one per denomination:</source>
        <translation>&amp;Largeur du billet en millimètres, une pour tous ou une par valeur faciale :</translation>
    </message>
    <message>
        <source>Bill &amp;height in millimetres, one for all or one per denomination:</source>
        <translation>&amp;Hauteur du billet en millimètres, une pour tous ou une par valeur faciale :</translation>
    </message>
    <message>
        <source>&amp;Colour: tells apart notes that differ mostly in colour, and scans at a lower resolution</source>
        <translation>&amp;Couleur : pour les billets qui diffèrent surtout par leur couleur ; numérise à une résolution plus basse</translation>
    </message>
    <message>
        <source>&amp;Black and white: for notes told apart by their print, scanned finer</source>
        <translation>Noir et &amp;blanc : pour les billets qui se distinguent par leur impression ; numérise plus finement</translation>
    </message>
    <message>
        <source>Please give the currency a name, without a slash and not starting with a dot.</source>
        <translation>Veuillez donner un nom à la devise, sans barre oblique et sans point au début.</translation>
    </message>
    <message>
        <source>Please give the denominations as whole numbers, each once, for example 5, 10, 20, 50.</source>
        <translation>Veuillez indiquer les valeurs faciales en nombres entiers, chacune une seule fois, par exemple 5, 10, 20, 50.</translation>
    </message>
    <message>
        <source>Please give the width in millimetres, between 20 and 300: one for all bills, or one per denomination.</source>
        <translation>Veuillez indiquer la largeur en millimètres, entre 20 et 300 : une pour tous les billets, ou une par valeur faciale.</translation>
    </message>
    <message>
        <source>Please give the height in millimetres, between 20 and 300: one for all bills, or one per denomination.</source>
        <translation>Veuillez indiquer la hauteur en millimètres, entre 20 et 300 : une pour tous les billets, ou une par valeur faciale.</translation>
    </message>
    <message>
        <source>You already have a currency named %1. Replace it with the one you teach now?</source>
        <translation>Vous avez déjà une devise nommée %1. La remplacer par celle que Notaro apprend maintenant ?</translation>
    </message>
    <message>
        <source>face up</source>
        <extracomment>How the bill lies: %2 in &quot;Lay a %1 %2 in the top-left corner...&quot;.</extracomment>
        <translation>face vers le haut</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>How the bill lies: %2 in &quot;Lay a %1 %2 in the top-left corner...&quot;.</extracomment>
        <translation>face vers le bas</translation>
    </message>
    <message>
        <source>top</source>
        <extracomment>Which of the bill&apos;s edges: %3 in &quot;...its %3 edge against the top...&quot;.</extracomment>
        <translation>supérieur</translation>
    </message>
    <message>
        <source>bottom</source>
        <extracomment>Which of the bill&apos;s edges: %3 in &quot;...its %3 edge against the top...&quot;.</extracomment>
        <translation>inférieur</translation>
    </message>
    <message>
        <source>Lay a %1 %2 in the top-left corner of the glass, its %3 edge against the top, and press Enter.</source>
        <extracomment>%1 is the denomination, a number such as 20; %2 is &quot;face up&quot; or &quot;face down&quot;; %3 is &quot;top&quot; or &quot;bottom&quot;.</extracomment>
        <translation>Posez un billet de %1 %2 dans le coin supérieur gauche de la vitre, son bord %3 contre le haut, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Lay a second %1 %2 in the top-left corner of the glass, its %3 edge against the top, and press Enter, or Escape if you have no second %1.</source>
        <extracomment>%1 is the denomination; %2 is &quot;face up&quot; or &quot;face down&quot;; %3 is &quot;top&quot; or &quot;bottom&quot;.</extracomment>
        <translation>Posez un deuxième billet de %1 %2 dans le coin supérieur gauche de la vitre, son bord %3 contre le haut, puis appuyez sur Entrée, ou sur Échap si vous n&apos;avez pas de deuxième billet de %1.</translation>
    </message>
    <message>
        <source>Found. %1</source>
        <translation>Trouvé. %1</translation>
    </message>
    <message>
        <source>No bill was found on the glass. %1</source>
        <translation>Aucun billet n&apos;a été trouvé sur la vitre. %1</translation>
    </message>
    <message>
        <source>The bill found is not %1 by %2 millimetres. %3</source>
        <translation>Le billet trouvé ne mesure pas %1 sur %2 millimètres. %3</translation>
    </message>
    <message>
        <source>The bill&apos;s corners came out nearly blank. %1</source>
        <translation>Les coins du billet sont presque vides sur la numérisation. %1</translation>
    </message>
    <message>
        <source>This bill looks the same as the %1 scanned before. %2</source>
        <translation>Ce billet ressemble au billet de %1 numérisé avant. %2</translation>
    </message>
    <message>
        <source>Stop teaching %1? Its scans are dropped; the currencies you have stay as they are.</source>
        <translation>Arrêter l&apos;apprentissage de %1 ? Ses numérisations sont abandonnées ; vos devises restent telles quelles.</translation>
    </message>
    <message>
        <source>Teaching %1 was stopped. Press enter to identify a bill.</source>
        <translation>L&apos;apprentissage de %1 a été arrêté. Appuyez sur Entrée pour identifier un billet.</translation>
    </message>
    <message>
        <source>The currency %1 is ready.</source>
        <translation>La devise %1 est prête.</translation>
    </message>
    <message>
        <source>The currency %1 is ready, but some of its bills look so much alike that one may be taken for another.</source>
        <translation>La devise %1 est prête, mais certains de ses billets se ressemblent tant que l&apos;un peut être pris pour un autre.</translation>
    </message>
    <message>
        <source>Sorry, the currency %1 was not saved: %2.</source>
        <translation>Désolé, la devise %1 n&apos;a pas été enregistrée : %2.</translation>
    </message>
    <message>
        <source>The currency %1 was not saved, and the one you had stays.</source>
        <translation>La devise %1 n&apos;a pas été enregistrée, et celle que vous aviez reste.</translation>
    </message>
    <message>
        <source>Press Enter to try saving again, or Escape to stop teaching.</source>
        <translation>Appuyez sur Entrée pour réessayer d&apos;enregistrer, ou sur Échap pour arrêter l&apos;apprentissage.</translation>
    </message>
    <message>
        <source>Making the currency %1...</source>
        <translation>Création de la devise %1...</translation>
    </message>
    <message>
        <source>Counting. Total %1.</source>
        <translation>Comptage en cours. Total %1.</translation>
    </message>
    <message>
        <source>Total %1. Counting ended.</source>
        <translation>Total %1. Comptage terminé.</translation>
    </message>
    <message>
        <source>Another currency was chosen, so counting ended. Total %1.</source>
        <translation>Une autre devise a été choisie, le comptage est donc terminé. Total %1.</translation>
    </message>
    <message>
        <source>%1. Total %2.</source>
        <extracomment>%1 is the answer, a denomination such as 20; %2 the sum of the notes counted.</extracomment>
        <translation>%1. Total %2.</translation>
    </message>
    <message>
        <source>%1, not counted, scan it again. Total %2.</source>
        <extracomment>%1 is a doubtful answer such as &quot;Probably a 20&quot;; %2 the sum of the notes counted.</extracomment>
        <translation>%1, non compté, numérisez-le à nouveau. Total %2.</translation>
    </message>
    <message>
        <source>%1 Total %2.</source>
        <extracomment>%1 is a sentence beginning &quot;Sorry,&quot;; %2 the sum of the notes counted.</extracomment>
        <translation>%1 Total %2.</translation>
    </message>
    <message>
        <source>%1 taken off. Total %2.</source>
        <translation>%1 retiré. Total %2.</translation>
    </message>
    <message>
        <source>Nothing to take off. Total %1.</source>
        <translation>Rien à retirer. Total %1.</translation>
    </message>
    <message>
        <source>Not counting. Ctrl+N starts a count.</source>
        <translation>Aucun comptage en cours. Ctrl+N commence un comptage.</translation>
    </message>
    <message>
        <source>Counting can start once the teaching has ended.</source>
        <translation>Le comptage pourra commencer une fois l&apos;apprentissage terminé.</translation>
    </message>
    <message>
        <source>Start cou&amp;nting</source>
        <translation>Commencer le c&amp;omptage</translation>
    </message>
    <message>
        <source>End cou&amp;nting</source>
        <translation>Terminer le c&amp;omptage</translation>
    </message>
    <message>
        <source>%1 is not a regular file of at most %2 bytes, so the chosen currency and scanner are not remembered.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire d&apos;au plus %2 octets : la devise et le scanner choisis ne sont donc pas mémorisés.</translation>
    </message>
    <message>
        <source>no pictures folder is known, as HOME is not set</source>
        <translation>aucun dossier d&apos;images n&apos;est connu, car HOME n&apos;est pas défini</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: Notaro takes no files</source>
        <translation>argument inattendu &apos;%1&apos; : Notaro ne prend aucun fichier</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1 : %2
Essayez &apos;%1 --help&apos; pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>%1: no display could be opened (DISPLAY or WAYLAND_DISPLAY); Notaro&apos;s window needs a desktop session, and notaro-identify names scans without one.</source>
        <translation>%1 : aucun affichage n&apos;a pu être ouvert (DISPLAY ou WAYLAND_DISPLAY) ; la fenêtre de Notaro a besoin d&apos;une session de bureau, et notaro-identify reconnaît les numérisations sans elle.</translation>
    </message>
    <message>
        <source>No scanner was found. Press Enter to look again.</source>
        <translation>Aucun scanner n&apos;a été trouvé. Appuyez sur Entrée pour chercher à nouveau.</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Numérisation en cours...</translation>
    </message>
    <message>
        <source>Still scanning.</source>
        <translation>La numérisation est toujours en cours.</translation>
    </message>
    <message>
        <source>Scanners found: %1. %2</source>
        <extracomment>%1 is how many scanners were found, a number; %2 what Enter does then.</extracomment>
        <translation>Scanners trouvés : %1. %2</translation>
    </message>
    <message>
        <source>The currency %1 could not be loaded: %2.</source>
        <translation>La devise %1 n&apos;a pas pu être chargée : %2.</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>son chemin est trop long</translation>
    </message>
    <message>
        <source>its file could not be opened</source>
        <translation>son fichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>its file is not a regular file</source>
        <translation>son fichier n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its file is not a model file</source>
        <translation>son fichier n&apos;est pas un fichier de modèles</translation>
    </message>
    <message>
        <source>its file&apos;s header holds a value out of range</source>
        <translation>l&apos;en-tête de son fichier contient une valeur hors limites</translation>
    </message>
    <message>
        <source>its file holds more than 1000000 records</source>
        <translation>son fichier contient plus de 1000000 enregistrements</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire ne suffit pas</translation>
    </message>
    <message>
        <source>The features of the currency %1 could not be loaded, so each bill must lie in the top-left corner of the glass.</source>
        <translation>Les caractéristiques de la devise %1 n&apos;ont pas pu être chargées : chaque billet doit donc être posé dans le coin supérieur gauche de la vitre.</translation>
    </message>
    <message>
        <source>Lay the bill face down in the top-left corner of the scanner glass and press Enter; the answer appears in the result box, which keeps the keyboard focus. Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, and Escape goes back to the result box. Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. F5: look for scanners again, for one plugged in after Notaro started. Ctrl+T: teach Notaro a currency from your own bills. Ctrl+N: start or end counting a stack of notes; each note named plainly is added to the total, and Ctrl+Backspace takes the last one off again. Ctrl+R: hear the result box again. Menu key or Shift+F10: a menu to copy the answer, count notes, teach a currency, show About Notaro or this help. Escape in the result box: close Notaro.</source>
        <translation>Posez le billet face vers le bas dans le coin supérieur gauche de la vitre du scanner et appuyez sur Entrée ; la réponse s&apos;affiche dans la zone de résultat, qui garde le focus du clavier. Alt+D : la liste des devises, Alt+S : la liste des scanners ; choisissez avec les flèches, et Échap revient à la zone de résultat. Ctrl+S ou Alt+I : enregistrer la dernière numérisation comme prochain fichier TIFF numéroté. F5 : chercher à nouveau les scanners, par exemple un scanner branché après le démarrage de Notaro. Ctrl+T : enseigner à Notaro une devise avec vos propres billets. Ctrl+N : commencer ou terminer le comptage d&apos;une liasse de billets ; chaque billet nommé sans doute est ajouté au total, et Ctrl+Retour arrière retire le dernier. Ctrl+R : réentendre la zone de résultat. Touche Menu ou Maj+F10 : un menu pour copier la réponse, compter des billets, enseigner une devise, afficher À propos de Notaro ou cette aide. Échap dans la zone de résultat : fermer Notaro.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>Give the currency&apos;s name, its denominations separated by commas, and its bills&apos; width and height in millimetres, one number for all bills or one per denomination in the same order. Choose colour for notes that differ mostly in colour, black and white for notes told apart by their print. Tab goes to the next field; Enter starts the teaching, and Notaro then asks for each scan in the result box; Escape closes this form without teaching.</source>
        <translation>Indiquez le nom de la devise, ses valeurs séparées par des virgules, ainsi que la largeur et la hauteur de ses billets en millimètres, un nombre pour tous les billets ou un par valeur dans le même ordre. Choisissez la couleur pour des billets qui diffèrent surtout par leur couleur, le noir et blanc pour des billets qui se distinguent par leur impression. Tab passe au champ suivant ; Entrée commence l&apos;apprentissage, et Notaro demande ensuite chaque numérisation dans la zone de résultat ; Échap ferme ce formulaire sans rien enseigner.</translation>
    </message>
    <message>
        <source>No folder for the settings is known, as HOME is not set, so the chosen currency and scanner are not remembered.</source>
        <translation>Aucun dossier de réglages n&apos;est connu, car HOME n&apos;est pas défini : la devise et le scanner choisis ne sont donc pas mémorisés.</translation>
    </message>
    <message>
        <source>Sorry, no currency can be taught: %1.</source>
        <translation>Désolé, l&apos;apprentissage d&apos;une devise est impossible : %1.</translation>
    </message>
    <message>
        <source>no folder for your currencies is known, as HOME is not set</source>
        <translation>aucun dossier pour vos devises n&apos;est connu, car HOME n&apos;est pas défini</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>ReaderDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scan and identify the bill</source>
        <translation>Numériser et identifier le billet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close Notaro</source>
        <translation>Fermer Notaro</translation>
    </message>
    <message>
        <source>Save &amp;Image</source>
        <translation>Enregistrer l&apos;&amp;image</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Currency to be Recognized</source>
        <translation>&amp;Devise à reconnaître</translation>
    </message>
    <message>
        <source>Currency to be Recognized</source>
        <translation>Devise à reconnaître</translation>
    </message>
    <message>
        <source>&amp;Scanner Source</source>
        <translation>&amp;Scanner</translation>
    </message>
    <message>
        <source>Scanner Source</source>
        <translation>Scanner</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option &apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>l&apos;option &apos;%1&apos; est ambiguë</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 doit être un nombre entier de %2 à %3, pas &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 doit être un nombre de %2 à %3, pas &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--grid must look like WIDTHxHEIGHT, for example 10x10, not &apos;%1&apos;</source>
        <translation>--grid doit avoir la forme LARGEURxHAUTEUR, par exemple 10x10, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the grid width</source>
        <translation>la largeur de la grille</translation>
    </message>
    <message>
        <source>the grid height</source>
        <translation>la hauteur de la grille</translation>
    </message>
    <message>
        <source>--grid %1 has more than %2 cells</source>
        <translation>--grid %1 a plus de %2 cellules</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez &apos;%1 --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>reference scans are given as ID:SIDE:ORIENT:SCAN.tif, not &apos;%1&apos;</source>
        <translation>les numérisations de référence s&apos;écrivent ID:SIDE:ORIENT:SCAN.tif, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no scan file in &apos;%1&apos;</source>
        <translation>aucun fichier de numérisation dans &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the denomination</source>
        <translation>la valeur faciale</translation>
    </message>
    <message>
        <source>the side</source>
        <translation>la face</translation>
    </message>
    <message>
        <source>the orientation</source>
        <translation>l&apos;orientation</translation>
    </message>
    <message>
        <source>%1: not a file name</source>
        <translation>%1 : pas un nom de fichier</translation>
    </message>
    <message>
        <source>temporary folder %1</source>
        <translation>dossier temporaire %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>chargé</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>le chemin est trop long</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>le fichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the file has no valid model header</source>
        <translation>le fichier n&apos;a pas d&apos;en-tête de modèles valide</translation>
    </message>
    <message>
        <source>the file holds more than 1000000 records</source>
        <translation>le fichier contient plus de 1000000 enregistrements</translation>
    </message>
    <message>
        <source>there is not enough memory to load models</source>
        <translation>la mémoire ne suffit pas pour charger les modèles</translation>
    </message>
    <message>
        <source>give either --models or --folder with --currency, not both</source>
        <translation>donnez soit --models, soit --folder avec --currency, pas les deux</translation>
    </message>
    <message>
        <source>--models needs a file name, not &apos;%1&apos;</source>
        <translation>--models demande un nom de fichier, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>name the models with --models FILE.ezm, or --currency NAME</source>
        <translation>nommez les modèles avec --models FILE.ezm, ou --currency NAME</translation>
    </message>
    <message>
        <source>no scan file given</source>
        <translation>aucun fichier de numérisation donné</translation>
    </message>
    <message>
        <source>%1: no currency &apos;%2&apos; in:%3</source>
        <translation>%1 : aucune devise &apos;%2&apos; dans :%3</translation>
    </message>
    <message>
        <source>--out FILE.ezm is required</source>
        <translation>--out FILE.ezm est obligatoire</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height are required</source>
        <translation>--bill-width et --bill-height sont obligatoires</translation>
    </message>
    <message>
        <source>--threshold and --calibrate exclude each other</source>
        <translation>--threshold et --calibrate s&apos;excluent</translation>
    </message>
    <message>
        <source>no reference scan given</source>
        <translation>aucune numérisation de référence donnée</translation>
    </message>
    <message>
        <source>%1: refused: a %2-bit scan, but this currency needs %3-bit scans</source>
        <translation>%1 : refusé : une numérisation %2 bits, mais cette devise demande des numérisations %3 bits</translation>
    </message>
    <message>
        <source>%1: refused: a %2-bit scan, but this currency needs %3-bit scans (or give --colour)</source>
        <translation>%1 : refusé : une numérisation %2 bits, mais cette devise demande des numérisations %3 bits (ou donnez --colour)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--out FILE is required</source>
        <translation>--out FILE est obligatoire</translation>
    </message>
    <message>
        <source>give either --denomination N or --blank</source>
        <translation>donnez soit --denomination N, soit --blank</translation>
    </message>
    <message>
        <source>the currency has no bill of %1 (see --describe)</source>
        <translation>la devise n&apos;a pas de billet de %1 (voir --describe)</translation>
    </message>
    <message>
        <source>--offset is X,Y in pixels, not &apos;%1&apos;</source>
        <translation>--offset s&apos;écrit X,Y en pixels, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the x offset</source>
        <translation>le décalage x</translation>
    </message>
    <message>
        <source>the y offset</source>
        <translation>le décalage y</translation>
    </message>
    <message>
        <source>--format is tiff or pnm, not &apos;%1&apos;</source>
        <translation>--format vaut tiff ou pnm, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the TIFF file could not be written</source>
        <translation>le fichier TIFF n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>pictures are given as ID:SIDE:ORIENT:PICTURE (ORIENT 0, 1 or * for both), not &apos;%1&apos;</source>
        <translation>les images se donnent sous la forme ID:SIDE:ORIENT:PICTURE (ORIENT 0, 1 ou * pour les deux), pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2: no model record could be loaded: %3</source>
        <translation>%1 : %2 : aucun enregistrement de modèle n&apos;a pu être chargé : %3</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1 : %2 : %3</translation>
    </message>
    <message>
        <source>--allowance and --seed go with --pictures</source>
        <translation>--allowance et --seed vont avec --pictures</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height with --allowance must stay below 32768</source>
        <translation>--bill-width et --bill-height avec --allowance doivent rester sous 32768</translation>
    </message>
    <message>
        <source>no picture given</source>
        <translation>aucune image donnée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>l&apos;image est vide</translation>
    </message>
    <message>
        <source>%1: refused: no bill was found on it (an empty glass, or a bill too faint to find)</source>
        <translation>%1 : refusé : aucun billet n&apos;y a été trouvé (une vitre vide, ou un billet trop pâle pour être trouvé)</translation>
    </message>
    <message>
        <source>%1: refused: its bill is not the size given, %2 x %3 hundredths of an inch</source>
        <translation>%1 : refusé : son billet n&apos;a pas la taille donnée, %2 x %3 centièmes de pouce</translation>
    </message>
    <message>
        <source>%1: refused: its corners are nearly empty (%2 of 4 hold almost nothing), so it would match an empty glass</source>
        <translation>%1 : refusé : ses coins sont presque vides (%2 sur 4 ne contiennent presque rien), il correspondrait donc à une vitre vide</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4): refused: nearly the same bill under two denominations; is one of them labelled wrongly?</source>
        <translation>%1 (%2) et %3 (%4) : refusé : presque le même billet sous deux valeurs faciales ; l&apos;un d&apos;eux est-il mal étiqueté ?</translation>
    </message>
    <message>
        <source>%1: the records do not fit the model header</source>
        <translation>%1 : les enregistrements ne correspondent pas à l&apos;en-tête de modèles</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (1 scan)</source>
        <translation>%1 (1 numérisation)</translation>
    </message>
    <message>
        <source>%1 (%2 scans)</source>
        <translation>%1 (%2 numérisations)</translation>
    </message>
    <message>
        <source>--calibrate needs at least %1 scans of every label ID:SIDE:ORIENT, to leave one out and name it by the others; fewer of %2</source>
        <translation>--calibrate demande au moins %1 numérisations de chaque étiquette ID:SIDE:ORIENT, pour en laisser une de côté et la nommer d&apos;après les autres ; moins de %2</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>seuil</translation>
    </message>
    <message>
        <source>named right</source>
        <translation>bien nommées</translation>
    </message>
    <message>
        <source>named wrongly</source>
        <translation>mal nommées</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusées</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- choisi</translation>
    </message>
    <message>
        <source>threshold %1 chosen: the only threshold that names %2 of %3 left-out scans right and none wrongly</source>
        <translation>seuil %1 choisi : le seul seuil qui nomme correctement %2 des %3 numérisations laissées de côté et aucune mal</translation>
    </message>
    <message>
        <source>threshold %1 chosen: the middle of %2 to %3, the widest run of thresholds that name the most left-out scans right (%4 of %5) and none wrongly</source>
        <translation>seuil %1 choisi : le milieu de %2 à %3, la plus large suite de seuils qui nomment correctement le plus de numérisations laissées de côté (%4 sur %5) et aucune mal</translation>
    </message>
    <message>
        <source>every threshold tried names a left-out scan wrongly; no file written</source>
        <translation>chaque seuil essayé nomme mal une numérisation laissée de côté ; aucun fichier écrit</translation>
    </message>
    <message>
        <source>no threshold tried names a left-out scan right: the scans of each label differ too much from one another; no file written</source>
        <translation>aucun seuil essayé ne nomme correctement une numérisation laissée de côté : les numérisations de chaque étiquette diffèrent trop entre elles ; aucun fichier écrit</translation>
    </message>
    <message>
        <source>no threshold chosen; no file written</source>
        <translation>aucun seuil choisi ; aucun fichier écrit</translation>
    </message>
    <message>
        <source>calibration failed: %1</source>
        <translation>l&apos;étalonnage a échoué : %1</translation>
    </message>
    <message>
        <source>%1 records, views per denomination %2; threshold %3 (calibrated); written to %4</source>
        <translation>%1 enregistrements, vues par valeur faciale %2 ; seuil %3 (étalonné) ; écrit dans %4</translation>
    </message>
    <message>
        <source>%1 records, views per denomination %2; threshold %3; written to %4</source>
        <translation>%1 enregistrements, vues par valeur faciale %2 ; seuil %3 ; écrit dans %4</translation>
    </message>
    <message>
        <source>not a picture that can be read (PNG, JPEG, TIFF, BMP and the like): %1</source>
        <translation>pas une image lisible (PNG, JPEG, TIFF, BMP et semblables) : %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>ouverture impossible : %1</translation>
    </message>
    <message>
        <source>not a TIFF file</source>
        <translation>pas un fichier TIFF</translation>
    </message>
    <message>
        <source>a grey image; Notaro reads black-and-white and colour scans</source>
        <translation>une image en niveaux de gris ; Notaro lit les numérisations en noir et blanc et en couleur</translation>
    </message>
    <message>
        <source>a %1-bit image; Notaro reads black-and-white and colour scans</source>
        <translation>une image %1 bits ; Notaro lit les numérisations en noir et blanc et en couleur</translation>
    </message>
    <message>
        <source>a damaged TIFF file, or one Notaro cannot read</source>
        <translation>un fichier TIFF abîmé, ou que Notaro ne sait pas lire</translation>
    </message>
    <message>
        <source>the file holds no model record</source>
        <translation>le fichier ne contient aucun enregistrement de modèle</translation>
    </message>
    <message>
        <source>not a model file: it does not start with a model header</source>
        <translation>pas un fichier de modèles : il ne commence pas par un en-tête de modèles</translation>
    </message>
    <message>
        <source>%1: refused: too few key points on the bill for the feature file</source>
        <translation>%1 : refusé : trop peu de points caractéristiques sur le billet pour le fichier de caractéristiques</translation>
    </message>
    <message>
        <source>no reference scan for the feature file</source>
        <translation>aucune numérisation de référence pour le fichier de caractéristiques</translation>
    </message>
    <message>
        <source>%1: the feature file of an earlier model could not be removed: %2</source>
        <translation>%1 : le fichier de caractéristiques d&apos;un ancien modèle n&apos;a pas pu être retiré : %2</translation>
    </message>
    <message>
        <source>%1: %2: %3; the corners alone are used</source>
        <translation>%1 : %2 : %3 ; seuls les coins sont utilisés</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>not a feature file</source>
        <translation>pas un fichier de caractéristiques</translation>
    </message>
    <message>
        <source>a feature file of another version</source>
        <translation>un fichier de caractéristiques d&apos;une autre version</translation>
    </message>
    <message>
        <source>a feature file of another kind of key points</source>
        <translation>un fichier de caractéristiques d&apos;une autre sorte de points</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>le fichier se termine trop tôt</translation>
    </message>
    <message>
        <source>the file holds a size or point out of range</source>
        <translation>le fichier contient une taille ou un point hors limites</translation>
    </message>
    <message>
        <source>the file holds bytes past its last view</source>
        <translation>le fichier contient des octets après sa dernière vue</translation>
    </message>
    <message>
        <source>chosen from %1 of %2 left-out references named and %3 impostor trials (at most %4 inliers, %5 times)</source>
        <translation>choisies d&apos;après %1 sur %2 références laissées de côté nommées et %3 essais d&apos;imposteurs (au plus %4 points concordants, %5 fois)</translation>
    </message>
    <message>
        <source>second look: a bill is named with %1 inliers or more, %2 times those of any other bill, over %3% of its print, its size within %4%; without &quot;Probably&quot; from %5 inliers and %6 times; %7</source>
        <translation>second regard : un billet est nommé avec %1 points concordants ou plus, %2 fois ceux de tout autre billet, sur %3 % de son impression, sa taille à %4 % près ; sans « Probablement » à partir de %5 points concordants et %6 fois ; %7</translation>
    </message>
    <message>
        <source>no feature file written: the second look cannot tell %1 from %2: on a reference of %1 the best view of %2 reaches %3 inliers against %4 of %1&apos;s own, %5 times, where impostors ask for %6; is one of them labelled wrongly?</source>
        <translation>aucun fichier de caractéristiques écrit : le second regard ne distingue pas %1 de %2 : sur une référence de %1, la meilleure vue de %2 atteint %3 points concordants contre %4 pour les vues de %1, %5 fois, là où les imposteurs demandent %6 ; l&apos;un d&apos;eux est-il mal étiqueté ?</translation>
    </message>
    <message>
        <source>Usage: notaro-identify --models FILE.ezm [--corners-only] [--json] SCAN.tif...
   or: notaro-identify [--folder DIR] --currency NAME [--corners-only] [--json]
           SCAN.tif...

Reads each scan as the dialog does (&quot;-&quot;: the scan on standard input),
identifies the bill against the currency&apos;s models and prints the
dialog&apos;s answer, one line per file.
When the corners name no bill and FILE.ezf lies beside FILE.ezm, the
bill&apos;s features are looked for on the whole scan.

  --models FILE.ezm   the currency&apos;s model file
  --currency NAME     the currency: NAME.ezm is loaded from the first of
                      $XDG_DATA_HOME/notaro/currencies, each folder of
                      $XDG_DATA_DIRS + /notaro/currencies, this program&apos;s
                      folder and ../share/notaro/currencies beside it
  --folder DIR        load DIR/NAME.ezm instead (with --currency)
  --corners-only      the corner engine&apos;s answers alone, features unused
  --json              one JSON object per file and line: &quot;status&quot; is &quot;ok&quot;
                      or &quot;error&quot; (the reason then in &quot;error&quot;),
                      &quot;identified&quot; true or false, with the answer, the
                      located bill region, the corner samples and the
                      stage that answered (&quot;corners&quot; or &quot;features&quot;)
  -h, --help          show this text
  --version           show the version

Exit status: 0 when every file was read, 1 when a file could not be read
or the models hold no record, 2 on bad usage.
</source>
        <translation>Utilisation : notaro-identify --models FILE.ezm [--corners-only] [--json] SCAN.tif...
         ou : notaro-identify [--folder DIR] --currency NAME [--corners-only] [--json]
           SCAN.tif...

Lit chaque numérisation comme le fait la fenêtre du programme (« - » :
la numérisation sur l&apos;entrée standard), identifie le billet d&apos;après les
modèles de la devise et affiche la réponse de la fenêtre, une ligne par
fichier.
Quand les coins ne désignent aucun billet et que FILE.ezf se trouve à côté
de FILE.ezm, les caractéristiques du billet sont cherchées sur toute la
numérisation.

  --models FILE.ezm   le fichier de modèles de la devise
  --currency NAME     la devise : NAME.ezm est chargé du premier dossier parmi
                      $XDG_DATA_HOME/notaro/currencies, chaque dossier de
                      $XDG_DATA_DIRS + /notaro/currencies, le dossier de ce
                      programme et ../share/notaro/currencies à côté de lui
  --folder DIR        charger DIR/NAME.ezm à la place (avec --currency)
  --corners-only      les réponses des coins seules, sans les caractéristiques
  --json              un objet JSON par fichier et par ligne : &quot;status&quot; vaut &quot;ok&quot;
                      ou &quot;error&quot; (la raison est alors dans &quot;error&quot;),
                      &quot;identified&quot; vaut true ou false, avec la réponse, la zone
                      du billet trouvée, les échantillons des coins et l&apos;étape
                      qui a répondu (&quot;corners&quot; ou &quot;features&quot;)
  -h, --help          afficher ce texte
  --version           afficher la version

Code de sortie : 0 si chaque fichier a été lu, 1 si un fichier n&apos;a pas pu
être lu ou si les modèles ne contiennent aucun enregistrement, 2 en cas
d&apos;utilisation incorrecte.
</translation>
    </message>
    <message>
        <source>standard input was read already</source>
        <translation>l&apos;entrée standard a déjà été lue</translation>
    </message>
    <message>
        <source>cannot keep standard input: %1</source>
        <translation>impossible de conserver l&apos;entrée standard : %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>impossible de lire l&apos;entrée standard : %1</translation>
    </message>
    <message>
        <source>standard input is larger than any scan Notaro reads</source>
        <translation>l&apos;entrée standard est plus grande que toute numérisation que Notaro lit</translation>
    </message>
    <message>
        <source>second look: no other denomination to try each reference against, so no limits were chosen from them; the matcher&apos;s own apply</source>
        <translation>second regard : aucune autre valeur faciale contre laquelle essayer chaque référence, donc aucune limite n&apos;en a été tirée ; celles du rapprochement lui-même s&apos;appliquent</translation>
    </message>
    <message>
        <source>there is not enough memory to go on</source>
        <translation>il n&apos;y a pas assez de mémoire pour continuer</translation>
    </message>
    <message>
        <source>stopped by an unexpected failure: %1</source>
        <translation>arrêté par une défaillance inattendue : %1</translation>
    </message>
    <message>
        <source>%1: %2: the file ends inside a record, which is left out</source>
        <translation>%1 : %2 : le fichier se termine au milieu d&apos;un enregistrement, qui est ignoré</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; at most %3 on a side and %4 million in all are read</source>
        <translation>l&apos;image fait %1 x %2 pixels ; au plus %3 par côté et %4 millions en tout sont lus</translation>
    </message>
    <message>
        <source>the bill would be more than %1 million pixels as scanned; give a smaller bill size</source>
        <translation>le billet ferait plus de %1 millions de pixels une fois numérisé ; indiquez une taille de billet plus petite</translation>
    </message>
    <message>
        <source>the scanned glass would be more than %1 pixels on a side or %2 MB; give a smaller bill size</source>
        <translation>la vitre numérisée ferait plus de %1 pixels par côté ou %2 Mo ; indiquez une taille de billet plus petite</translation>
    </message>
    <message>
        <source>%1: not a regular file; only a regular file is written over</source>
        <translation>%1 : pas un fichier ordinaire ; seul un fichier ordinaire est remplacé</translation>
    </message>
    <message>
        <source>the model header&apos;s %1 is out of range</source>
        <translation>la valeur « %1 » de l&apos;en-tête du modèle est hors limites</translation>
    </message>
    <message>
        <source>a value of the model header is out of range</source>
        <translation>une valeur de l&apos;en-tête du modèle est hors limites</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>marque</translation>
    </message>
    <message>
        <source>bill width</source>
        <translation>largeur du billet</translation>
    </message>
    <message>
        <source>bill height</source>
        <translation>hauteur du billet</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>coins</translation>
    </message>
    <message>
        <source>grid width</source>
        <translation>largeur de la grille</translation>
    </message>
    <message>
        <source>grid height</source>
        <translation>hauteur de la grille</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>the feature file was made with another model file</source>
        <translation>le fichier de caractéristiques a été fait avec un autre fichier de modèle</translation>
    </message>
    <message>
        <source>--bill-size must look like ID=WIDTHxHEIGHT, for example 5=472x244, not &apos;%1&apos;</source>
        <translation>--bill-size doit avoir la forme ID=LARGEURxHAUTEUR, par exemple 5=472x244, et non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the denomination of --bill-size</source>
        <translation>la valeur faciale de --bill-size</translation>
    </message>
    <message>
        <source>the width of --bill-size</source>
        <translation>la largeur de --bill-size</translation>
    </message>
    <message>
        <source>the height of --bill-size</source>
        <translation>la hauteur de --bill-size</translation>
    </message>
    <message>
        <source>--bill-size is given twice for %1</source>
        <translation>--bill-size est donné deux fois pour %1</translation>
    </message>
    <message>
        <source>--bill-size %1: no reference of the denomination %2 is given</source>
        <translation>--bill-size %1 : aucune référence de la valeur faciale %2 n&apos;est donnée</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height are required, unless every denomination has its --bill-size</source>
        <translation>--bill-width et --bill-height sont requis, sauf si chaque valeur faciale a son --bill-size</translation>
    </message>
    <message>
        <source>Usage: notaro-make-model --out FILE.ezm --bill-width N --bill-height N
           [--bill-size ID=WxH...] [--no-size-check] [--corners N] [--grid WxH]
           [--colour]
           [--threshold N | --calibrate] [--no-features] ID:SIDE:ORIENT:SCAN.tif...
   or: notaro-make-model --pictures --out FILE.ezm --bill-width N
           --bill-height N [--allowance N] [options above] [--seed N]
           ID:SIDE:ORIENT:PICTURE...

Measures the four corners of the bill on each reference scan and writes
them, labelled with the denomination ID and the SIDE and ORIENT labels
(0 to 255), as the currency&apos;s model file. A reference on which no bill is
found, whose bill is larger than the size given, whose corners are nearly empty,
or that is nearly the same as one of another denomination is refused; the
file is replaced only when every reference was taken. Then the key points
of each whole bill go to FILE.ezf beside it, for the second look at a scan
whose corners name no bill.

  --out FILE.ezm      the model file to write, with FILE.ezf beside it; each
                      replaces only a regular file (a symbolic link is refused)
  --bill-width N      the width the model states, in hundredths of an inch:
                      the bill&apos;s own and room for laying it on the glass;
                      a bill found wider by more than 0.15 inch is refused;
                      one found narrower is warned of, as the edge search
                      reaches only 0.85 inch inside the size given
  --bill-height N     the height the model states, likewise
  --bill-size ID=WxH  the width and height of the denomination ID, as
                      --bill-width and --bill-height give them for the
                      others (which may be left out when every
                      denomination has its own); repeatable. The model
                      states the largest, FILE.ezf each denomination&apos;s
                      own, against which a bill named is checked
  --no-size-check     identify without locating the bill&apos;s edges
  --corners N         1: match the top-left corner only; 2 to 4: corners
                      that must agree, less one (default 4)
  --grid WxH          cells of each corner grid (default 10x10)
  --colour            a colour currency: 24-bit 100 dpi scans; otherwise
                      1-bit 300 dpi scans
  --threshold N       allowed mean mismatch per grid cell (default 33)
  --calibrate         choose the threshold: identify each scan, as it is and
                      laid otherwise on the glass, against the others (every
                      label needs two scans or more); of the thresholds that
                      name the most right and none wrongly, take the middle
                      of the widest run; unless --no-size-check is given, do
                      so with the bills&apos; edges located and without, and keep
                      the way that names more; prints the tables it chose
                      from and why
  --pictures          the references are pictures of one face of one bill
                      each, cropped to the bill, in any resolution and any
                      format Qt reads (PNG, JPEG, TIFF, BMP); ORIENT may be
                      * for both ways round. Each is laid at the glass&apos;s
                      corner at the size --bill-width and --bill-height
                      give (the bill&apos;s own size here) and scanned as the
                      scanner would; the model states that size plus
                      --allowance
  --allowance N       with --pictures: hundredths of an inch added to the
                      size the model states, room for laying a bill a
                      little off the corner (default 50)
  --seed N            with --pictures --calibrate: where the copies
                      scanned for calibration lie, how skewed, lit and
                      noisy (default 1)
  --no-features       write no key points to FILE.ezf (and remove an earlier
                      one, unless the sizes of --bill-size differ)
  -h, --help          show this text
  --version           show the version

Exit status: 0 when the file was written, 1 when a reference could not be
read or was refused or the file could not be written, 2 on bad usage.
</source>
        <translation>Utilisation : notaro-make-model --out FILE.ezm --bill-width N --bill-height N
           [--bill-size ID=WxH...] [--no-size-check] [--corners N] [--grid WxH]
           [--colour]
           [--threshold N | --calibrate] [--no-features] ID:SIDE:ORIENT:SCAN.tif...
         ou : notaro-make-model --pictures --out FILE.ezm --bill-width N
           --bill-height N [--allowance N] [options ci-dessus] [--seed N]
           ID:SIDE:ORIENT:PICTURE...

Mesure les quatre coins du billet sur chaque numérisation de référence et
les écrit, étiquetés avec la valeur faciale ID et les étiquettes SIDE et
ORIENT (0 à 255), comme fichier de modèles de la devise. Une référence sur
laquelle aucun billet n&apos;est trouvé, dont le billet dépasse la taille donnée,
dont les coins sont presque vides ou qui ressemble presque à une autre d&apos;une
autre valeur faciale est refusée ; le fichier n&apos;est remplacé que si chaque
référence a été retenue.
Puis les points caractéristiques de chaque billet entier vont dans FILE.ezf
à côté, pour le second regard sur une numérisation dont les coins ne désignent aucun billet.

  --out FILE.ezm      le fichier de modèles à écrire, avec FILE.ezf à côté ;
                      seul un fichier ordinaire est remplacé (un lien
                      symbolique est refusé)
  --bill-width N      la largeur que le modèle indique, en centièmes de
                      pouce : celle du billet et la place pour le poser sur
                      la vitre ; un billet trouvé plus large de plus de
                      0,15 pouce est refusé ; un plus étroit est signalé,
                      car la recherche des bords ne va qu&apos;à 0,85 pouce à
                      l&apos;intérieur de la taille donnée
  --bill-height N     la hauteur que le modèle indique, de même
  --bill-size ID=WxH  la largeur et la hauteur de la valeur faciale ID,
                      comme --bill-width et --bill-height les donnent pour
                      les autres (qu&apos;on peut omettre quand chaque valeur
                      faciale a la sienne) ; répétable. Le modèle indique la
                      plus grande, FILE.ezf celle de chaque valeur faciale,
                      à laquelle un billet nommé est comparé
  --no-size-check     identifier sans chercher les bords du billet
  --corners N         1 : comparer le coin supérieur gauche seulement ; 2 à 4 :
                      les coins qui doivent concorder, moins un (défaut 4)
  --grid WxH          cellules de chaque grille de coin (défaut 10x10)
  --colour            une devise en couleur : numérisations 24 bits à 100 dpi ;
                      sinon numérisations 1 bit à 300 dpi
  --threshold N       écart moyen permis par cellule de grille (défaut 33)
  --calibrate         choisir le seuil : identifier chaque numérisation,
                      telle quelle et posée autrement sur la vitre, d&apos;après
                      les autres (chaque étiquette en demande deux ou plus) ;
                      parmi les seuils qui en nomment le plus correctement et
                      aucune mal, prendre le milieu de la plus large suite ;
                      sans --no-size-check, le faire en cherchant les bords
                      des billets et sans, et garder la façon qui en nomme le
                      plus ; affiche les tableaux du choix et pourquoi
  --pictures          les références sont des images d&apos;une face d&apos;un billet
                      chacune, recadrées au billet, en toute résolution et
                      tout format que Qt lit (PNG, JPEG, TIFF, BMP) ; ORIENT
                      peut être * pour les deux sens. Chacune est posée au
                      coin de la vitre à la taille que donnent --bill-width
                      et --bill-height (ici celle du billet même) et
                      numérisée comme le ferait le scanner ; le modèle
                      indique cette taille plus --allowance
  --allowance N       avec --pictures : centièmes de pouce ajoutés à la
                      taille que le modèle indique, la place pour poser un
                      billet un peu à côté du coin (défaut 50)
  --seed N            avec --pictures --calibrate : où les copies numérisées
                      pour l&apos;étalonnage sont posées, leur inclinaison,
                      éclairage et bruit (défaut 1)
  --no-features       n&apos;écrire aucun point caractéristique dans FILE.ezf (et
                      retirer un ancien, sauf si les tailles de --bill-size
                      diffèrent)
  -h, --help          afficher ce texte
  --version           afficher la version

Code de sortie : 0 si le fichier a été écrit, 1 si une référence n&apos;a pas pu
être lue ou a été refusée ou si le fichier n&apos;a pas pu être écrit, 2 en cas
d&apos;utilisation incorrecte.
</translation>
    </message>
    <message>
        <source>%1: refused: the bill on it measures %2 x %3 hundredths of an inch, larger than the size given, %4 x %5, by more than %6 (or give --no-size-check)</source>
        <translation>%1 : refusé : le billet y mesure %2 x %3 centièmes de pouce, plus que la taille donnée, %4 x %5, de plus de %6 (ou donnez --no-size-check)</translation>
    </message>
    <message>
        <source>%1: warning: the bill on it measures %2 x %3 hundredths of an inch, more than %4 short of the size given, %5 x %6: a light margin or pale print at its edges scans as white; --calibrate tells whether its corners are found better without locating its edges</source>
        <translation>%1 : avertissement : le billet y mesure %2 x %3 centièmes de pouce, plus de %4 de moins que la taille donnée, %5 x %6 : une marge claire ou une impression pâle sur ses bords est numérisée en blanc ; --calibrate dit si ses coins sont mieux trouvés sans chercher ses bords</translation>
    </message>
    <message>
        <source>%1: warning: laid on the glass at %2 x %3 hundredths of an inch, the bill on it measures %4 x %5: a light margin or pale print at its edges scans as white, or the picture is not cropped to the bill&apos;s edges</source>
        <translation>%1 : avertissement : posé sur la vitre à %2 x %3 centièmes de pouce, le billet y mesure %4 x %5 : une marge claire ou une impression pâle sur ses bords est numérisée en blanc, ou l&apos;image n&apos;est pas recadrée aux bords du billet</translation>
    </message>
    <message>
        <source>%1: warning: laid on the glass, its corners hold almost nothing (%2 of 4), so it is left out of the corner model; the second look still knows it</source>
        <translation>%1 : avertissement : posé sur la vitre, ses coins ne contiennent presque rien (%2 sur 4), il est donc laissé hors du modèle des coins ; le second regard le connaît toujours</translation>
    </message>
    <message>
        <source>no reference shows anything in its corners; no file written</source>
        <translation>aucune référence ne montre quoi que ce soit dans ses coins ; aucun fichier écrit</translation>
    </message>
    <message>
        <source>%1: warning: no edge of the bill is found on it: its print is pale or its margin light; --calibrate tells whether its corners are found better without locating its edges</source>
        <translation>%1 : avertissement : aucun bord du billet n&apos;y est trouvé : son impression est pâle ou sa marge claire ; --calibrate dit si ses coins sont mieux trouvés sans chercher ses bords</translation>
    </message>
    <message>
        <source>%1: warning: searched for from the size given, the bill&apos;s edges are not found; the model is made without locating them (as --no-size-check)</source>
        <translation>%1 : avertissement : cherchés à partir de la taille donnée, les bords du billet ne sont pas trouvés ; le modèle est fait sans les chercher (comme --no-size-check)</translation>
    </message>
    <message>
        <source>with the bills&apos; edges located:</source>
        <translation>avec les bords des billets cherchés :</translation>
    </message>
    <message>
        <source>without locating the edges (as --no-size-check):</source>
        <translation>sans chercher les bords (comme --no-size-check) :</translation>
    </message>
    <message>
        <source>the bills&apos; edges are located: so the corners name %1 of %2 right and none wrongly, without locating them %3</source>
        <translation>les bords des billets sont cherchés : ainsi les coins en nomment %1 sur %2 correctement et aucun mal, sans les chercher %3</translation>
    </message>
    <message>
        <source>the bills&apos; edges are not located (as --no-size-check): so the corners name %1 of %2 right and none wrongly, locating them %3</source>
        <translation>les bords des billets ne sont pas cherchés (comme --no-size-check) : ainsi les coins en nomment %1 sur %2 correctement et aucun mal, en les cherchant %3</translation>
    </message>
    <message>
        <source>warning: no threshold tried names a left-out scan right: the corners cannot tell these bills apart as scanned; the strictest threshold, %1, which names none wrongly, is kept, and the second look names the bills</source>
        <translation>avertissement : aucun seuil essayé ne nomme correctement une numérisation laissée de côté : les coins ne savent pas distinguer ces billets ainsi numérisés ; le seuil le plus strict, %1, qui n&apos;en nomme aucune mal, est gardé, et le second regard nomme les billets</translation>
    </message>
    <message>
        <source>Usage: notaro-synth --denomination N [--side 0|1] [--orient 0|1] [--colour]
           [--effects] [--seed N] [--offset X,Y] [--skew DEG] [--noise SHARE]
           [--lid | --no-lid] [--lamp FACTOR] [--resolution DPI]
           [--notes [--series 0|1] [--wear SHARE] [--picture]]
           [--format tiff|pnm] --out FILE
   or: notaro-synth --blank [--colour] [--format tiff|pnm] --out FILE
   or: notaro-synth [--notes] --describe

Renders a bill of the demo currency lying in the top-left corner of the
scanner glass, as a 1-bit 300 dpi scan or, with --colour, a 24-bit
100 dpi scan.

  --denomination N    the bill to render (see --describe)
  --side 0|1          which face lies on the glass (default 0)
  --orient 0|1        which way round it lies (default 0)
  --colour            a 24-bit colour scan at 100 dpi
  --effects           scanner effects: noise, slight skew, offset and dark
                      lid margins, drawn from --seed
  --seed N            seed of the effects, 0 to 4294967295 (default 1)
  --offset X,Y        the bill&apos;s top-left pixel (default 0,0)
  --skew DEG          turn the bill clockwise, -45 to 45 degrees
  --noise SHARE       share of pixels replaced at random, 0 to 1
  --lid, --no-lid     show or hide the lid&apos;s dark margins
                      (these four set one effect each, with or without
                      --effects, whose drawn value they replace)
  --lamp FACTOR       the lamp&apos;s brightness, 0.5 to 1.5 (default 1)
  --resolution DPI    render at 25 to 1200 dpi instead (a picture of the
                      bill rather than what the scanner delivers)
  --notes             a note of Tessera instead, a currency drawn as real
                      notes are printed: an unprinted margin, pale tints,
                      fine lines, a size for each denomination
  --series 0|1        with --notes: the note&apos;s series (default 0)
  --wear SHARE        with --notes: how worn the note is, 0 to 1 (default 0)
  --picture           with --notes: the note alone in colour, cut along its
                      edges, at --resolution (default 300 dpi), for
                      notaro-make-model --pictures
  --blank             an empty glass: no bill at all
  --format tiff|pnm   TIFF (default), or PBM (1-bit) / PPM (colour)
  --out FILE          the file to write; it replaces only a regular file (a
                      symbolic link is refused)
  --describe          print the currency&apos;s name, bill size in hundredths
                      of an inch and denominations (with --notes, each
                      denomination&apos;s size)
  -h, --help          show this text
  --version           show the version

Exit status: 0 when the file was written, 1 when it could not be written,
2 on bad usage.
</source>
        <translation>Utilisation : notaro-synth --denomination N [--side 0|1] [--orient 0|1] [--colour]
           [--effects] [--seed N] [--offset X,Y] [--skew DEG] [--noise SHARE]
           [--lid | --no-lid] [--lamp FACTOR] [--resolution DPI]
           [--notes [--series 0|1] [--wear SHARE] [--picture]]
           [--format tiff|pnm] --out FILE
         ou : notaro-synth --blank [--colour] [--format tiff|pnm] --out FILE
         ou : notaro-synth [--notes] --describe

Dessine un billet de la devise de démonstration posé dans le coin supérieur
gauche de la vitre du scanner, comme numérisation 1 bit à 300 dpi ou, avec
--colour, comme numérisation 24 bits à 100 dpi.

  --denomination N    le billet à dessiner (voir --describe)
  --side 0|1          la face posée sur la vitre (défaut 0)
  --orient 0|1        le sens dans lequel il est posé (défaut 0)
  --colour            une numérisation en couleur 24 bits à 100 dpi
  --effects           effets de scanner : bruit, légère inclinaison, décalage
                      et marges sombres du couvercle, tirés de --seed
  --seed N            graine des effets, 0 à 4294967295 (défaut 1)
  --offset X,Y        le pixel supérieur gauche du billet (défaut 0,0)
  --skew DEG          tourner le billet dans le sens horaire, -45 à 45 degrés
  --noise SHARE       part des pixels remplacés au hasard, 0 à 1
  --lid, --no-lid     montrer ou cacher les marges sombres du couvercle
                      (ces quatre options règlent chacune un effet, avec ou
                      sans --effects, dont elles remplacent la valeur tirée)
  --lamp FACTOR       la luminosité de la lampe, 0,5 à 1,5 (défaut 1)
  --resolution DPI    dessiner plutôt de 25 à 1200 dpi (une image du billet
                      plutôt que ce que livre le scanner)
  --notes             plutôt un billet de Tessera, une devise dessinée comme
                      les vrais billets sont imprimés : une marge non
                      imprimée, des teintes pâles, des traits fins, une
                      taille par valeur faciale
  --series 0|1        avec --notes : la série du billet (défaut 0)
  --wear SHARE        avec --notes : l&apos;usure du billet, 0 à 1 (défaut 0)
  --picture           avec --notes : le billet seul en couleur, découpé à
                      ses bords, à --resolution (défaut 300 dpi), pour
                      notaro-make-model --pictures
  --blank             une vitre vide : aucun billet
  --format tiff|pnm   TIFF (défaut), ou PBM (1 bit) / PPM (couleur)
  --out FILE          le fichier à écrire
  --describe          afficher le nom de la devise, la taille des billets en
                      centièmes de pouce et les valeurs faciales (avec
                      --notes, la taille de chaque valeur)
  -h, --help          afficher ce texte
  --version           afficher la version

Code de sortie : 0 si le fichier a été écrit, 1 s&apos;il n&apos;a pas pu être écrit,
2 en cas d&apos;utilisation incorrecte.
</translation>
    </message>
    <message>
        <source>--series, --wear and --picture go with --notes</source>
        <translation>--series, --wear et --picture vont avec --notes</translation>
    </message>
    <message>
        <source>give either --notes or --blank</source>
        <translation>donnez soit --notes, soit --blank</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4): warning: laid on the glass, their corners are nearly the same under two denominations, so both are left out of the corner model; the second look still knows them</source>
        <translation>%1 (%2) et %3 (%4) : avertissement : posés sur la vitre, leurs coins sont presque les mêmes sous deux valeurs faciales, ils sont donc laissés tous deux hors du modèle des coins ; le second regard les connaît toujours</translation>
    </message>
    <message>
        <source>second look: no other denomination&apos;s views came near any reference, so nothing tells how little evidence is too little; the matcher&apos;s own limits apply</source>
        <translation>second regard : aucune vue d&apos;une autre valeur faciale n&apos;a approché une référence, donc rien n&apos;indique à partir de quand la preuve est trop mince ; les limites du rapprochement lui-même s&apos;appliquent</translation>
    </message>
    <message>
        <source>warning: at best the corners name %1 of %2 left-out scans right, too few to tell how often they would name a bill wrongly; the strictest threshold, %3, which names none wrongly, is kept, and the second look names the bills</source>
        <translation>avertissement : au mieux, les coins nomment correctement %1 des %2 numérisations laissées de côté, trop peu pour savoir combien de fois ils nommeraient mal un billet ; le seuil le plus strict, %3, qui n&apos;en nomme aucune mal, est gardé, et le second regard nomme les billets</translation>
    </message>
</context>
</TS>
