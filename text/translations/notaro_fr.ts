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
        <translation>Les scanners sont encore recherchés. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No scanner was found.</source>
        <translation>Aucun scanner n&apos;a été trouvé.</translation>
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
        <source>Lay the bill face down in the top-left corner of the scanner glass and press Enter; the answer appears in the result box, which keeps the keyboard focus. Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, and Escape goes back to the result box. Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. Menu key or Shift+F10: a menu to copy the answer, show About Notaro or this help. Escape in the result box: close Notaro.</source>
        <translation>Posez le billet face vers le bas dans le coin supérieur gauche de la vitre du scanner et appuyez sur Entrée ; la réponse s&apos;affiche dans la zone de résultat, qui garde le focus du clavier. Alt+D : la liste des devises, Alt+S : la liste des scanners ; choisissez avec les flèches, et Échap revient à la zone de résultat. Ctrl+S ou Alt+I : enregistrer la dernière numérisation comme prochain fichier TIFF numéroté. Touche Menu ou Maj+F10 : un menu pour copier la réponse, afficher À propos de Notaro ou cette aide. Échap dans la zone de résultat : fermer Notaro.</translation>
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
        <translation>&amp;Source du scanner</translation>
    </message>
    <message>
        <source>Scanner Source</source>
        <translation>Source du scanner</translation>
    </message>
</context>
</TS>
