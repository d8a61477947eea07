<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Notaro</source>
        <translation>Über Notaro</translation>
    </message>
    <message>
        <source>Names the banknote on your scanner.</source>
        <translation>Erkennt den Geldschein auf Ihrem Scanner.</translation>
    </message>
    <message>
        <source>Made by ORVA.</source>
        <translation>Entwickelt von ORVA.</translation>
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
        <translation>Leider war nichts zu erkennen.</translation>
    </message>
    <message>
        <source>Sorry, the bill could not be identified.</source>
        <translation>Leider wurde der Geldschein nicht erkannt.</translation>
    </message>
    <message>
        <source>Probably a %1</source>
        <extracomment>%1 is the denomination, a number such as 20.</extracomment>
        <translation>Wahrscheinlich %1</translation>
    </message>
</context>
<context>
    <name>Notaro</name>
    <message>
        <source>Notaro banknote reader
by ORVA</source>
        <translation>Notaro Geldscheinleser
von ORVA</translation>
    </message>
    <message>
        <source>Notaro Version %1</source>
        <translation>Notaro Version %1</translation>
    </message>
    <message>
        <source>Names the banknote on the scanner and speaks the answer through the screen reader.
Currencies (NAME.ezm) are looked for in $XDG_DATA_HOME/notaro/currencies, each folder of
$XDG_DATA_DIRS + /notaro/currencies, the program&apos;s folder and ../share/notaro/currencies.</source>
        <translation>Erkennt den Geldschein auf dem Scanner und spricht die Antwort über den Bildschirmleser.
Währungen (NAME.ezm) werden gesucht in $XDG_DATA_HOME/notaro/currencies, in jedem Ordner von
$XDG_DATA_DIRS + /notaro/currencies, im Ordner des Programms und in ../share/notaro/currencies.</translation>
    </message>
    <message>
        <source>Looking for scanners...</source>
        <translation>Scanner werden gesucht...</translation>
    </message>
    <message>
        <source>Still looking for scanners. Try again in a moment.</source>
        <translation>Die Scanner werden noch gesucht. Bitte gleich noch einmal versuchen.</translation>
    </message>
    <message>
        <source>Press enter to identify a bill.</source>
        <translation>Eingabetaste drücken, um einen Geldschein zu erkennen.</translation>
    </message>
    <message>
        <source>The scanner is not ready.</source>
        <translation>Der Scanner ist nicht bereit.</translation>
    </message>
    <message>
        <source>The scanner is not ready: it refused the setting %1.</source>
        <translation>Der Scanner ist nicht bereit: Er hat die Einstellung %1 abgelehnt.</translation>
    </message>
    <message>
        <source>Sorry, the scan failed.</source>
        <translation>Leider ist das Scannen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The generated TIFF file could not be read!</source>
        <translation>Die erzeugte TIFF-Datei konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>There is no scan to save yet.</source>
        <translation>Es gibt noch keinen Scan zum Speichern.</translation>
    </message>
    <message>
        <source>TIFF File Saved: %1 in %2.</source>
        <translation>TIFF-Datei gespeichert: %1 in %2.</translation>
    </message>
    <message>
        <source>Sorry, the image was not saved: %1.</source>
        <translation>Leider wurde das Bild nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Sorry, the file %1 could not be used: %2.</source>
        <translation>Leider konnte die Datei %1 nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>Sorry, the scanner reported an error: %1.</source>
        <translation>Leider hat der Scanner einen Fehler gemeldet: %1.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong: %1.</source>
        <translation>Leider ist etwas schiefgegangen: %1.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existiert bereits</translation>
    </message>
    <message>
        <source>the folder for saved images has no free number left</source>
        <translation>im Ordner für gespeicherte Bilder ist keine Nummer mehr frei</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;About Notaro...</source>
        <translation>&amp;Über Notaro...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Teach a currency...</source>
        <translation>Eine Währung &amp;beibringen...</translation>
    </message>
    <message>
        <source>Teach a currency</source>
        <translation>Eine Währung beibringen</translation>
    </message>
    <message>
        <source>Tell Notaro about the currency. Then it asks you to scan each denomination, both faces, both ways round, and a second bill of each if you have one.</source>
        <translation>Beschreiben Sie Notaro die Währung. Danach bittet es Sie, jeden Nennwert zu scannen, beide Seiten, in beiden Richtungen, und einen zweiten Geldschein von jedem, falls Sie einen haben.</translation>
    </message>
    <message>
        <source>Currency &amp;name:</source>
        <translation>&amp;Name der Währung:</translation>
    </message>
    <message>
        <source>&amp;Denominations, for example 5, 10, 20, 50:</source>
        <translation>Nenn&amp;werte, zum Beispiel 5, 10, 20, 50:</translation>
    </message>
    <message>
        <source>Bill &amp;width in millimetres, one for all or one per denomination:</source>
        <translation>&amp;Breite des Geldscheins in Millimetern, eine für alle oder eine je Nennwert:</translation>
    </message>
    <message>
        <source>Bill &amp;height in millimetres, one for all or one per denomination:</source>
        <translation>&amp;Höhe des Geldscheins in Millimetern, eine für alle oder eine je Nennwert:</translation>
    </message>
    <message>
        <source>&amp;Colour: tells apart notes that differ mostly in colour, and scans at a lower resolution</source>
        <translation>&amp;Farbe: für Geldscheine, die sich vor allem in der Farbe unterscheiden; scannt mit geringerer Auflösung</translation>
    </message>
    <message>
        <source>&amp;Black and white: for notes told apart by their print, scanned finer</source>
        <translation>&amp;Schwarzweiß: für Geldscheine, die sich im Druck unterscheiden; scannt feiner</translation>
    </message>
    <message>
        <source>Please give the currency a name, without a slash and not starting with a dot.</source>
        <translation>Bitte geben Sie der Währung einen Namen, ohne Schrägstrich und nicht mit einem Punkt am Anfang.</translation>
    </message>
    <message>
        <source>Please give the denominations as whole numbers, each once, for example 5, 10, 20, 50.</source>
        <translation>Bitte geben Sie die Nennwerte als ganze Zahlen an, jeden nur einmal, zum Beispiel 5, 10, 20, 50.</translation>
    </message>
    <message>
        <source>Please give the width in millimetres, between 20 and 300: one for all bills, or one per denomination.</source>
        <translation>Bitte geben Sie die Breite in Millimetern an, zwischen 20 und 300: eine für alle Geldscheine oder eine je Nennwert.</translation>
    </message>
    <message>
        <source>Please give the height in millimetres, between 20 and 300: one for all bills, or one per denomination.</source>
        <translation>Bitte geben Sie die Höhe in Millimetern an, zwischen 20 und 300: eine für alle Geldscheine oder eine je Nennwert.</translation>
    </message>
    <message>
        <source>You already have a currency named %1. Replace it with the one you teach now?</source>
        <translation>Sie haben schon eine Währung namens %1. Soll sie durch die ersetzt werden, die Sie jetzt beibringen?</translation>
    </message>
    <message>
        <source>face up</source>
        <extracomment>How the bill lies: %2 in &quot;Lay a %1 %2 in the top-left corner...&quot;.</extracomment>
        <translation>mit der Vorderseite nach oben</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>How the bill lies: %2 in &quot;Lay a %1 %2 in the top-left corner...&quot;.</extracomment>
        <translation>mit der Vorderseite nach unten</translation>
    </message>
    <message>
        <source>top</source>
        <extracomment>Which of the bill&apos;s edges: %3 in &quot;...its %3 edge against the top...&quot;.</extracomment>
        <translation>obere</translation>
    </message>
    <message>
        <source>bottom</source>
        <extracomment>Which of the bill&apos;s edges: %3 in &quot;...its %3 edge against the top...&quot;.</extracomment>
        <translation>untere</translation>
    </message>
    <message>
        <source>Lay a %1 %2 in the top-left corner of the glass, its %3 edge against the top, and press Enter.</source>
        <extracomment>%1 is the denomination, a number such as 20; %2 is &quot;face up&quot; or &quot;face down&quot;; %3 is &quot;top&quot; or &quot;bottom&quot;.</extracomment>
        <translation>Legen Sie einen Geldschein zu %1 %2 in die obere linke Ecke der Glasplatte, die %3 Kante oben, und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Lay a second %1 %2 in the top-left corner of the glass, its %3 edge against the top, and press Enter, or Escape if you have no second %1.</source>
        <extracomment>%1 is the denomination; %2 is &quot;face up&quot; or &quot;face down&quot;; %3 is &quot;top&quot; or &quot;bottom&quot;.</extracomment>
        <translation>Legen Sie einen zweiten Geldschein zu %1 %2 in die obere linke Ecke der Glasplatte, die %3 Kante oben, und drücken Sie die Eingabetaste, oder Esc, wenn Sie keinen zweiten zu %1 haben.</translation>
    </message>
    <message>
        <source>Found. %1</source>
        <translation>Gefunden. %1</translation>
    </message>
    <message>
        <source>No bill was found on the glass. %1</source>
        <translation>Auf der Glasplatte wurde kein Geldschein gefunden. %1</translation>
    </message>
    <message>
        <source>The bill found is not %1 by %2 millimetres. %3</source>
        <translation>Der gefundene Geldschein ist nicht %1 mal %2 Millimeter groß. %3</translation>
    </message>
    <message>
        <source>The bill&apos;s corners came out nearly blank. %1</source>
        <translation>Die Ecken des Geldscheins sind im Scan fast leer. %1</translation>
    </message>
    <message>
        <source>This bill looks the same as the %1 scanned before. %2</source>
        <translation>Dieser Geldschein sieht aus wie der zuvor gescannte zu %1. %2</translation>
    </message>
    <message>
        <source>Stop teaching %1? Its scans are dropped; the currencies you have stay as they are.</source>
        <translation>Das Beibringen von %1 abbrechen? Die Scans dazu werden verworfen; Ihre vorhandenen Währungen bleiben unverändert.</translation>
    </message>
    <message>
        <source>Teaching %1 was stopped. Press enter to identify a bill.</source>
        <translation>Das Beibringen von %1 wurde abgebrochen. Eingabetaste drücken, um einen Geldschein zu erkennen.</translation>
    </message>
    <message>
        <source>The currency %1 is ready.</source>
        <translation>Die Währung %1 ist bereit.</translation>
    </message>
    <message>
        <source>The currency %1 is ready, but some of its bills look so much alike that one may be taken for another.</source>
        <translation>Die Währung %1 ist bereit, aber einige ihrer Geldscheine sehen sich so ähnlich, dass einer für einen anderen gehalten werden kann.</translation>
    </message>
    <message>
        <source>Sorry, the currency %1 was not saved: %2.</source>
        <translation>Leider wurde die Währung %1 nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>The currency %1 was not saved, and the one you had stays.</source>
        <translation>Die Währung %1 wurde nicht gespeichert; die bisherige bleibt.</translation>
    </message>
    <message>
        <source>Press Enter to try saving again, or Escape to stop teaching.</source>
        <translation>Eingabetaste drücken, um erneut zu speichern, oder Esc, um das Beibringen abzubrechen.</translation>
    </message>
    <message>
        <source>Making the currency %1...</source>
        <translation>Die Währung %1 wird erstellt...</translation>
    </message>
    <message>
        <source>Counting. Total %1.</source>
        <translation>Zählung läuft. Summe %1.</translation>
    </message>
    <message>
        <source>Total %1. Counting ended.</source>
        <translation>Summe %1. Zählung beendet.</translation>
    </message>
    <message>
        <source>Another currency was chosen, so counting ended. Total %1.</source>
        <translation>Eine andere Währung wurde gewählt, daher ist die Zählung beendet. Summe %1.</translation>
    </message>
    <message>
        <source>%1. Total %2.</source>
        <extracomment>%1 is the answer, a denomination such as 20; %2 the sum of the notes counted.</extracomment>
        <translation>%1. Summe %2.</translation>
    </message>
    <message>
        <source>%1, not counted, scan it again. Total %2.</source>
        <extracomment>%1 is a doubtful answer such as &quot;Probably a 20&quot;; %2 the sum of the notes counted.</extracomment>
        <translation>%1, nicht gezählt, bitte noch einmal scannen. Summe %2.</translation>
    </message>
    <message>
        <source>%1 Total %2.</source>
        <extracomment>%1 is a sentence beginning &quot;Sorry,&quot;; %2 the sum of the notes counted.</extracomment>
        <translation>%1 Summe %2.</translation>
    </message>
    <message>
        <source>%1 taken off. Total %2.</source>
        <translation>%1 abgezogen. Summe %2.</translation>
    </message>
    <message>
        <source>Nothing to take off. Total %1.</source>
        <translation>Nichts abzuziehen. Summe %1.</translation>
    </message>
    <message>
        <source>Not counting. Ctrl+N starts a count.</source>
        <translation>Es wird nicht gezählt. Strg+N beginnt eine Zählung.</translation>
    </message>
    <message>
        <source>Counting can start once the teaching has ended.</source>
        <translation>Die Zählung kann beginnen, sobald das Beibringen beendet ist.</translation>
    </message>
    <message>
        <source>Start cou&amp;nting</source>
        <translation>&amp;Zählung beginnen</translation>
    </message>
    <message>
        <source>End cou&amp;nting</source>
        <translation>&amp;Zählung beenden</translation>
    </message>
    <message>
        <source>%1 is not a regular file of at most %2 bytes, so the chosen currency and scanner are not remembered.</source>
        <translation>%1 ist keine reguläre Datei von höchstens %2 Bytes, daher werden die gewählte Währung und der gewählte Scanner nicht gespeichert.</translation>
    </message>
    <message>
        <source>no pictures folder is known, as HOME is not set</source>
        <translation>es ist kein Bilderordner bekannt, da HOME nicht gesetzt ist</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: Notaro takes no files</source>
        <translation>unerwartetes Argument &apos;%1&apos;: Notaro nimmt keine Dateien an</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
&apos;%1 --help&apos; zeigt mehr Informationen.
</translation>
    </message>
    <message>
        <source>%1: no display could be opened (DISPLAY or WAYLAND_DISPLAY); Notaro&apos;s window needs a desktop session, and notaro-identify names scans without one.</source>
        <translation>%1: Es konnte keine Anzeige geöffnet werden (DISPLAY oder WAYLAND_DISPLAY); das Fenster von Notaro braucht eine Desktop-Sitzung, und notaro-identify erkennt Scans auch ohne eine.</translation>
    </message>
    <message>
        <source>No scanner was found. Press Enter to look again.</source>
        <translation>Es wurde kein Scanner gefunden. Drücken Sie die Eingabetaste, um erneut zu suchen.</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Wird gescannt...</translation>
    </message>
    <message>
        <source>Still scanning.</source>
        <translation>Der Scan läuft noch.</translation>
    </message>
    <message>
        <source>Scanners found: %1. %2</source>
        <extracomment>%1 is how many scanners were found, a number; %2 what Enter does then.</extracomment>
        <translation>Gefundene Scanner: %1. %2</translation>
    </message>
    <message>
        <source>The currency %1 could not be loaded: %2.</source>
        <translation>Die Währung %1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>ihr Pfad ist zu lang</translation>
    </message>
    <message>
        <source>its file could not be opened</source>
        <translation>ihre Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>its file is not a regular file</source>
        <translation>ihre Datei ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>its file is not a model file</source>
        <translation>ihre Datei ist keine Modelldatei</translation>
    </message>
    <message>
        <source>its file&apos;s header holds a value out of range</source>
        <translation>der Kopf ihrer Datei enthält einen Wert außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>its file holds more than 1000000 records</source>
        <translation>ihre Datei enthält mehr als 1000000 Einträge</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>The features of the currency %1 could not be loaded, so each bill must lie in the top-left corner of the glass.</source>
        <translation>Die Merkmale der Währung %1 konnten nicht geladen werden; jeder Geldschein muss daher in der oberen linken Ecke der Glasplatte liegen.</translation>
    </message>
    <message>
        <source>Lay the bill face down in the top-left corner of the scanner glass and press Enter; the answer appears in the result box, which keeps the keyboard focus. Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, and Escape goes back to the result box. Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. F5: look for scanners again, for one plugged in after Notaro started. Ctrl+T: teach Notaro a currency from your own bills. Ctrl+N: start or end counting a stack of notes; each note named plainly is added to the total, and Ctrl+Backspace takes the last one off again. Ctrl+R: hear the result box again. Menu key or Shift+F10: a menu to copy the answer, count notes, teach a currency, show About Notaro or this help. Escape in the result box: close Notaro.</source>
        <translation>Legen Sie den Geldschein mit der Vorderseite nach unten in die obere linke Ecke der Glasplatte des Scanners und drücken Sie die Eingabetaste; die Antwort erscheint im Ergebnisfeld, das den Tastaturfokus behält. Alt+W: die Währungsliste, Alt+S: die Scannerliste; mit den Pfeiltasten wählen, Esc führt zurück zum Ergebnisfeld. Strg+S oder Alt+B: den letzten Scan als nächste nummerierte TIFF-Datei speichern. F5: erneut nach Scannern suchen, etwa nach einem, der nach dem Start von Notaro angeschlossen wurde. Strg+T: Notaro eine Währung mit Ihren eigenen Geldscheinen beibringen. Strg+N: das Zählen eines Stapels Geldscheine beginnen oder beenden; jeder ohne Zweifel genannte Schein wird zur Summe gezählt, und Strg+Rücktaste zieht den letzten wieder ab. Strg+R: das Ergebnisfeld noch einmal hören. Menütaste oder Umschalt+F10: ein Menü, um die Antwort zu kopieren, Scheine zu zählen, eine Währung beizubringen, Über Notaro oder diese Hilfe zu zeigen. Esc im Ergebnisfeld: Notaro schließen.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>Give the currency&apos;s name, its denominations separated by commas, and its bills&apos; width and height in millimetres, one number for all bills or one per denomination in the same order. Choose colour for notes that differ mostly in colour, black and white for notes told apart by their print. Tab goes to the next field; Enter starts the teaching, and Notaro then asks for each scan in the result box; Escape closes this form without teaching.</source>
        <translation>Geben Sie den Namen der Währung an, ihre Nennwerte durch Kommas getrennt sowie Breite und Höhe ihrer Geldscheine in Millimetern, eine Zahl für alle Scheine oder eine je Nennwert in derselben Reihenfolge. Wählen Sie Farbe für Scheine, die sich vor allem in der Farbe unterscheiden, Schwarzweiß für Scheine, die sich im Druckbild unterscheiden. Tab führt zum nächsten Feld; die Eingabetaste beginnt das Beibringen, und Notaro bittet dann im Ergebnisfeld um jeden Scan; Esc schließt dieses Formular, ohne etwas beizubringen.</translation>
    </message>
    <message>
        <source>No folder for the settings is known, as HOME is not set, so the chosen currency and scanner are not remembered.</source>
        <translation>Es ist kein Ordner für die Einstellungen bekannt, da HOME nicht gesetzt ist, daher werden die gewählte Währung und der gewählte Scanner nicht gespeichert.</translation>
    </message>
    <message>
        <source>Sorry, no currency can be taught: %1.</source>
        <translation>Leider kann keine Währung beigebracht werden: %1.</translation>
    </message>
    <message>
        <source>no folder for your currencies is known, as HOME is not set</source>
        <translation>es ist kein Ordner für Ihre Währungen bekannt, da HOME nicht gesetzt ist</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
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
        <translation>Geldschein scannen und erkennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close Notaro</source>
        <translation>Notaro schließen</translation>
    </message>
    <message>
        <source>Save &amp;Image</source>
        <translation>&amp;Bild speichern</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Currency to be Recognized</source>
        <translation>Zu erkennende &amp;Währung</translation>
    </message>
    <message>
        <source>Currency to be Recognized</source>
        <translation>Zu erkennende Währung</translation>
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
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; erwartet keinen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>Option &apos;%1&apos; ist mehrdeutig</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 muss eine Zahl von %2 bis %3 sein, nicht &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--grid must look like WIDTHxHEIGHT, for example 10x10, not &apos;%1&apos;</source>
        <translation>--grid muss die Form BREITExHÖHE haben, zum Beispiel 10x10, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the grid width</source>
        <translation>die Rasterbreite</translation>
    </message>
    <message>
        <source>the grid height</source>
        <translation>die Rasterhöhe</translation>
    </message>
    <message>
        <source>--grid %1 has more than %2 cells</source>
        <translation>--grid %1 hat mehr als %2 Zellen</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>&apos;%1 --help&apos; zeigt mehr Informationen.</translation>
    </message>
    <message>
        <source>reference scans are given as ID:SIDE:ORIENT:SCAN.tif, not &apos;%1&apos;</source>
        <translation>Referenzscans werden als ID:SIDE:ORIENT:SCAN.tif angegeben, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no scan file in &apos;%1&apos;</source>
        <translation>keine Scandatei in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the denomination</source>
        <translation>der Nennwert</translation>
    </message>
    <message>
        <source>the side</source>
        <translation>die Seite</translation>
    </message>
    <message>
        <source>the orientation</source>
        <translation>die Ausrichtung</translation>
    </message>
    <message>
        <source>%1: not a file name</source>
        <translation>%1: kein Dateiname</translation>
    </message>
    <message>
        <source>temporary folder %1</source>
        <translation>temporärer Ordner %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>geladen</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the file has no valid model header</source>
        <translation>die Datei hat keinen gültigen Modellkopf</translation>
    </message>
    <message>
        <source>the file holds more than 1000000 records</source>
        <translation>die Datei enthält mehr als 1000000 Einträge</translation>
    </message>
    <message>
        <source>there is not enough memory to load models</source>
        <translation>es ist nicht genug Speicher frei, um Modelle zu laden</translation>
    </message>
    <message>
        <source>give either --models or --folder with --currency, not both</source>
        <translation>entweder --models oder --folder mit --currency angeben, nicht beides</translation>
    </message>
    <message>
        <source>--models needs a file name, not &apos;%1&apos;</source>
        <translation>--models braucht einen Dateinamen, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>name the models with --models FILE.ezm, or --currency NAME</source>
        <translation>die Modelle mit --models FILE.ezm oder --currency NAME angeben</translation>
    </message>
    <message>
        <source>no scan file given</source>
        <translation>keine Scandatei angegeben</translation>
    </message>
    <message>
        <source>%1: no currency &apos;%2&apos; in:%3</source>
        <translation>%1: keine Währung &apos;%2&apos; in:%3</translation>
    </message>
    <message>
        <source>--out FILE.ezm is required</source>
        <translation>--out FILE.ezm fehlt</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height are required</source>
        <translation>--bill-width und --bill-height fehlen</translation>
    </message>
    <message>
        <source>--threshold and --calibrate exclude each other</source>
        <translation>--threshold und --calibrate schließen einander aus</translation>
    </message>
    <message>
        <source>no reference scan given</source>
        <translation>kein Referenzscan angegeben</translation>
    </message>
    <message>
        <source>%1: refused: a %2-bit scan, but this currency needs %3-bit scans</source>
        <translation>%1: abgelehnt: ein %2-Bit-Scan, aber diese Währung braucht %3-Bit-Scans</translation>
    </message>
    <message>
        <source>%1: refused: a %2-bit scan, but this currency needs %3-bit scans (or give --colour)</source>
        <translation>%1: abgelehnt: ein %2-Bit-Scan, aber diese Währung braucht %3-Bit-Scans (oder --colour angeben)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--out FILE is required</source>
        <translation>--out FILE fehlt</translation>
    </message>
    <message>
        <source>give either --denomination N or --blank</source>
        <translation>entweder --denomination N oder --blank angeben</translation>
    </message>
    <message>
        <source>the currency has no bill of %1 (see --describe)</source>
        <translation>die Währung hat keinen Geldschein zu %1 (siehe --describe)</translation>
    </message>
    <message>
        <source>--offset is X,Y in pixels, not &apos;%1&apos;</source>
        <translation>--offset ist X,Y in Pixeln, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the x offset</source>
        <translation>der x-Versatz</translation>
    </message>
    <message>
        <source>the y offset</source>
        <translation>der y-Versatz</translation>
    </message>
    <message>
        <source>--format is tiff or pnm, not &apos;%1&apos;</source>
        <translation>--format ist tiff oder pnm, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the TIFF file could not be written</source>
        <translation>die TIFF-Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>pictures are given as ID:SIDE:ORIENT:PICTURE (ORIENT 0, 1 or * for both), not &apos;%1&apos;</source>
        <translation>Bilder werden als ID:SIDE:ORIENT:PICTURE angegeben (ORIENT 0, 1 oder * für beide), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2: no model record could be loaded: %3</source>
        <translation>%1: %2: kein Modelleintrag konnte geladen werden: %3</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>--allowance and --seed go with --pictures</source>
        <translation>--allowance und --seed gehören zu --pictures</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height with --allowance must stay below 32768</source>
        <translation>--bill-width und --bill-height mit --allowance müssen unter 32768 bleiben</translation>
    </message>
    <message>
        <source>no picture given</source>
        <translation>kein Bild angegeben</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>%1: refused: no bill was found on it (an empty glass, or a bill too faint to find)</source>
        <translation>%1: abgelehnt: darauf wurde kein Geldschein gefunden (eine leere Glasplatte oder ein zu blasser Geldschein)</translation>
    </message>
    <message>
        <source>%1: refused: its bill is not the size given, %2 x %3 hundredths of an inch</source>
        <translation>%1: abgelehnt: sein Geldschein hat nicht die angegebene Größe %2 x %3 Hundertstel Zoll</translation>
    </message>
    <message>
        <source>%1: refused: its corners are nearly empty (%2 of 4 hold almost nothing), so it would match an empty glass</source>
        <translation>%1: abgelehnt: seine Ecken sind fast leer (%2 von 4 enthalten fast nichts), so würde es zu einer leeren Glasplatte passen</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4): refused: nearly the same bill under two denominations; is one of them labelled wrongly?</source>
        <translation>%1 (%2) und %3 (%4): abgelehnt: fast derselbe Geldschein unter zwei Nennwerten; ist einer davon falsch gekennzeichnet?</translation>
    </message>
    <message>
        <source>%1: the records do not fit the model header</source>
        <translation>%1: die Einträge passen nicht zum Modellkopf</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (1 scan)</source>
        <translation>%1 (1 Scan)</translation>
    </message>
    <message>
        <source>%1 (%2 scans)</source>
        <translation>%1 (%2 Scans)</translation>
    </message>
    <message>
        <source>--calibrate needs at least %1 scans of every label ID:SIDE:ORIENT, to leave one out and name it by the others; fewer of %2</source>
        <translation>--calibrate braucht mindestens %1 Scans jeder Kennung ID:SIDE:ORIENT, um einen wegzulassen und ihn durch die anderen zu benennen; weniger von %2</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>named right</source>
        <translation>richtig benannt</translation>
    </message>
    <message>
        <source>named wrongly</source>
        <translation>falsch benannt</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- gewählt</translation>
    </message>
    <message>
        <source>threshold %1 chosen: the only threshold that names %2 of %3 left-out scans right and none wrongly</source>
        <translation>Schwellenwert %1 gewählt: der einzige Schwellenwert, der %2 von %3 weggelassenen Scans richtig und keinen falsch benennt</translation>
    </message>
    <message>
        <source>threshold %1 chosen: the middle of %2 to %3, the widest run of thresholds that name the most left-out scans right (%4 of %5) and none wrongly</source>
        <translation>Schwellenwert %1 gewählt: die Mitte von %2 bis %3, der breitesten Folge von Schwellenwerten, die die meisten weggelassenen Scans richtig (%4 von %5) und keinen falsch benennen</translation>
    </message>
    <message>
        <source>every threshold tried names a left-out scan wrongly; no file written</source>
        <translation>jeder versuchte Schwellenwert benennt einen weggelassenen Scan falsch; keine Datei geschrieben</translation>
    </message>
    <message>
        <source>no threshold tried names a left-out scan right: the scans of each label differ too much from one another; no file written</source>
        <translation>kein versuchter Schwellenwert benennt einen weggelassenen Scan richtig: die Scans jeder Kennung unterscheiden sich zu sehr voneinander; keine Datei geschrieben</translation>
    </message>
    <message>
        <source>no threshold chosen; no file written</source>
        <translation>kein Schwellenwert gewählt; keine Datei geschrieben</translation>
    </message>
    <message>
        <source>calibration failed: %1</source>
        <translation>die Kalibrierung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 records, views per denomination %2; threshold %3 (calibrated); written to %4</source>
        <translation>%1 Einträge, Ansichten je Nennwert %2; Schwellenwert %3 (kalibriert); geschrieben nach %4</translation>
    </message>
    <message>
        <source>%1 records, views per denomination %2; threshold %3; written to %4</source>
        <translation>%1 Einträge, Ansichten je Nennwert %2; Schwellenwert %3; geschrieben nach %4</translation>
    </message>
    <message>
        <source>not a picture that can be read (PNG, JPEG, TIFF, BMP and the like): %1</source>
        <translation>kein lesbares Bild (PNG, JPEG, TIFF, BMP und ähnliche): %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>not a TIFF file</source>
        <translation>keine TIFF-Datei</translation>
    </message>
    <message>
        <source>a grey image; Notaro reads black-and-white and colour scans</source>
        <translation>ein Graustufenbild; Notaro liest Schwarz-Weiß- und Farbscans</translation>
    </message>
    <message>
        <source>a %1-bit image; Notaro reads black-and-white and colour scans</source>
        <translation>ein %1-Bit-Bild; Notaro liest Schwarz-Weiß- und Farbscans</translation>
    </message>
    <message>
        <source>a damaged TIFF file, or one Notaro cannot read</source>
        <translation>eine beschädigte TIFF-Datei oder eine, die Notaro nicht lesen kann</translation>
    </message>
    <message>
        <source>the file holds no model record</source>
        <translation>die Datei enthält keinen Modelleintrag</translation>
    </message>
    <message>
        <source>not a model file: it does not start with a model header</source>
        <translation>keine Modelldatei: sie beginnt nicht mit einem Modellkopf</translation>
    </message>
    <message>
        <source>%1: refused: too few key points on the bill for the feature file</source>
        <translation>%1: abgelehnt: zu wenige Merkmalspunkte auf dem Geldschein für die Merkmalsdatei</translation>
    </message>
    <message>
        <source>no reference scan for the feature file</source>
        <translation>kein Referenzscan für die Merkmalsdatei</translation>
    </message>
    <message>
        <source>%1: the feature file of an earlier model could not be removed: %2</source>
        <translation>%1: die Merkmalsdatei eines früheren Modells konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>%1: %2: %3; the corners alone are used</source>
        <translation>%1: %2: %3; nur die Ecken werden verwendet</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a feature file</source>
        <translation>keine Merkmalsdatei</translation>
    </message>
    <message>
        <source>a feature file of another version</source>
        <translation>eine Merkmalsdatei einer anderen Version</translation>
    </message>
    <message>
        <source>a feature file of another kind of key points</source>
        <translation>eine Merkmalsdatei mit einer anderen Art von Merkmalspunkten</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>the file holds a size or point out of range</source>
        <translation>die Datei enthält eine Größe oder einen Punkt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the file holds bytes past its last view</source>
        <translation>die Datei enthält Bytes nach ihrer letzten Ansicht</translation>
    </message>
    <message>
        <source>chosen from %1 of %2 left-out references named and %3 impostor trials (at most %4 inliers, %5 times)</source>
        <translation>gewählt aus %1 von %2 weggelassenen Referenzen, die benannt wurden, und %3 Versuchen mit Fremden (höchstens %4 Inlier, das %5-Fache)</translation>
    </message>
    <message>
        <source>second look: a bill is named with %1 inliers or more, %2 times those of any other bill, over %3% of its print, its size within %4%; without &quot;Probably&quot; from %5 inliers and %6 times; %7</source>
        <translation>zweiter Blick: ein Geldschein wird mit %1 Inliern oder mehr benannt, dem %2-Fachen jedes anderen Geldscheins, über %3% seines Drucks, seine Größe innerhalb von %4%; ohne „Wahrscheinlich“ ab %5 Inliern und dem %6-Fachen; %7</translation>
    </message>
    <message>
        <source>no feature file written: the second look cannot tell %1 from %2: on a reference of %1 the best view of %2 reaches %3 inliers against %4 of %1&apos;s own, %5 times, where impostors ask for %6; is one of them labelled wrongly?</source>
        <translation>keine Merkmalsdatei geschrieben: der zweite Blick kann %1 nicht von %2 unterscheiden: auf einer Referenz von %1 erreicht die beste Ansicht von %2 %3 Inlier gegen %4 der eigenen von %1, das %5-Fache, wo Fremde das %6-Fache verlangen; ist einer davon falsch gekennzeichnet?</translation>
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
        <translation>Aufruf: notaro-identify --models FILE.ezm [--corners-only] [--json] SCAN.tif...
  oder: notaro-identify [--folder DIR] --currency NAME [--corners-only] [--json]
           SCAN.tif...

Liest jeden Scan wie das Programmfenster („-“: den Scan von der
Standardeingabe), erkennt den Geldschein anhand der Modelle der Währung
und gibt die Antwort des Fensters aus, eine Zeile je Datei.
Nennen die Ecken keinen Geldschein und liegt FILE.ezf neben FILE.ezm,
werden die Merkmale des Scheins auf dem ganzen Scan gesucht.

  --models FILE.ezm   die Modelldatei der Währung
  --currency NAME     die Währung: NAME.ezm wird aus dem ersten Ordner geladen
                      von $XDG_DATA_HOME/notaro/currencies, jedem Ordner von
                      $XDG_DATA_DIRS + /notaro/currencies, dem Ordner dieses
                      Programms und ../share/notaro/currencies daneben
  --folder DIR        stattdessen DIR/NAME.ezm laden (mit --currency)
  --corners-only      nur die Antworten der Ecken, ohne die Merkmale
  --json              ein JSON-Objekt je Datei und Zeile: &quot;status&quot; ist &quot;ok&quot;
                      oder &quot;error&quot; (der Grund dann in &quot;error&quot;),
                      &quot;identified&quot; true oder false, dazu die Antwort, der
                      gefundene Bereich des Geldscheins, die Eckproben und
                      die Stufe, die geantwortet hat (&quot;corners&quot; oder &quot;features&quot;)
  -h, --help          diesen Text zeigen
  --version           die Version zeigen

Rückgabewert: 0, wenn jede Datei gelesen wurde, 1, wenn eine Datei nicht
gelesen werden konnte oder die Modelle keinen Eintrag enthalten, 2 bei
falschem Aufruf.
</translation>
    </message>
    <message>
        <source>standard input was read already</source>
        <translation>die Standardeingabe wurde bereits gelesen</translation>
    </message>
    <message>
        <source>cannot keep standard input: %1</source>
        <translation>die Standardeingabe kann nicht zwischengespeichert werden: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>standard input is larger than any scan Notaro reads</source>
        <translation>die Standardeingabe ist größer als jeder Scan, den Notaro liest</translation>
    </message>
    <message>
        <source>second look: no other denomination to try each reference against, so no limits were chosen from them; the matcher&apos;s own apply</source>
        <translation>zweiter Blick: kein anderer Nennwert, an dem jede Referenz zu versuchen wäre, also wurden keine Grenzen aus ihnen gewählt; es gelten die des Abgleichs selbst</translation>
    </message>
    <message>
        <source>there is not enough memory to go on</source>
        <translation>es ist nicht genug Speicher vorhanden, um fortzufahren</translation>
    </message>
    <message>
        <source>stopped by an unexpected failure: %1</source>
        <translation>durch einen unerwarteten Fehler abgebrochen: %1</translation>
    </message>
    <message>
        <source>%1: %2: the file ends inside a record, which is left out</source>
        <translation>%1: %2: Die Datei endet mitten in einem Datensatz, der weggelassen wird</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; at most %3 on a side and %4 million in all are read</source>
        <translation>das Bild hat %1 x %2 Pixel; gelesen werden höchstens %3 je Seite und %4 Millionen insgesamt</translation>
    </message>
    <message>
        <source>the bill would be more than %1 million pixels as scanned; give a smaller bill size</source>
        <translation>der Schein hätte gescannt mehr als %1 Millionen Pixel; geben Sie eine kleinere Scheingröße an</translation>
    </message>
    <message>
        <source>the scanned glass would be more than %1 pixels on a side or %2 MB; give a smaller bill size</source>
        <translation>das gescannte Glas hätte mehr als %1 Pixel je Seite oder %2 MB; geben Sie eine kleinere Scheingröße an</translation>
    </message>
    <message>
        <source>%1: not a regular file; only a regular file is written over</source>
        <translation>%1: keine reguläre Datei; überschrieben wird nur eine reguläre Datei</translation>
    </message>
    <message>
        <source>the model header&apos;s %1 is out of range</source>
        <translation>der Wert „%1“ im Modellkopf liegt außerhalb des erlaubten Bereichs</translation>
    </message>
    <message>
        <source>a value of the model header is out of range</source>
        <translation>ein Wert im Modellkopf liegt außerhalb des erlaubten Bereichs</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>bill width</source>
        <translation>Scheinbreite</translation>
    </message>
    <message>
        <source>bill height</source>
        <translation>Scheinhöhe</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>grid width</source>
        <translation>Rasterbreite</translation>
    </message>
    <message>
        <source>grid height</source>
        <translation>Rasterhöhe</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>the feature file was made with another model file</source>
        <translation>die Merkmalsdatei wurde mit einer anderen Modelldatei erstellt</translation>
    </message>
    <message>
        <source>--bill-size must look like ID=WIDTHxHEIGHT, for example 5=472x244, not &apos;%1&apos;</source>
        <translation>--bill-size muss wie ID=BREITExHÖHE aussehen, zum Beispiel 5=472x244, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the denomination of --bill-size</source>
        <translation>der Nennwert von --bill-size</translation>
    </message>
    <message>
        <source>the width of --bill-size</source>
        <translation>die Breite von --bill-size</translation>
    </message>
    <message>
        <source>the height of --bill-size</source>
        <translation>die Höhe von --bill-size</translation>
    </message>
    <message>
        <source>--bill-size is given twice for %1</source>
        <translation>--bill-size ist für %1 zweimal angegeben</translation>
    </message>
    <message>
        <source>--bill-size %1: no reference of the denomination %2 is given</source>
        <translation>--bill-size %1: es ist keine Referenz des Nennwerts %2 angegeben</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height are required, unless every denomination has its --bill-size</source>
        <translation>--bill-width und --bill-height sind nötig, außer wenn jeder Nennwert sein --bill-size hat</translation>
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
        <translation>Aufruf: notaro-make-model --out FILE.ezm --bill-width N --bill-height N
           [--bill-size ID=WxH...] [--no-size-check] [--corners N] [--grid WxH]
           [--colour]
           [--threshold N | --calibrate] [--no-features] ID:SIDE:ORIENT:SCAN.tif...
  oder: notaro-make-model --pictures --out FILE.ezm --bill-width N
           --bill-height N [--allowance N] [Optionen oben] [--seed N]
           ID:SIDE:ORIENT:PICTURE...

Misst die vier Ecken des Geldscheins auf jedem Referenzscan und schreibt
sie, versehen mit dem Nennwert ID und den Kennungen SIDE und ORIENT
(0 bis 255), als Modelldatei der Währung. Eine Referenz, auf der kein
Geldschein gefunden wird, deren Geldschein größer als die angegebene ist,
deren Ecken fast leer sind oder die einer eines anderen Nennwerts fast
gleicht, wird abgelehnt; die Datei wird nur ersetzt, wenn jede Referenz
übernommen wurde.
Danach kommen die Merkmale jedes ganzen Scheins in FILE.ezf daneben, für
den zweiten Blick auf einen Scan, dessen Ecken keinen Schein nennen.

  --out FILE.ezm      die zu schreibende Modelldatei, mit FILE.ezf daneben;
                      ersetzt wird nur eine reguläre Datei (ein symbolischer
                      Link wird abgelehnt)
  --bill-width N      die Breite, die das Modell angibt, in Hundertstel Zoll:
                      die des Geldscheins und Raum zum Auflegen auf das Glas;
                      ein um mehr als 0,15 Zoll breiter gefundener
                      Geldschein wird abgelehnt; vor einem schmaleren wird
                      gewarnt, da die Kantensuche nur 0,85 Zoll in die
                      angegebene Größe hineinreicht
  --bill-height N     die Höhe, die das Modell angibt, ebenso
  --bill-size ID=WxH  Breite und Höhe des Nennwerts ID, wie --bill-width und
                      --bill-height sie für die anderen angeben (die
                      wegfallen dürfen, wenn jeder Nennwert seine eigene hat);
                      wiederholbar. Das Modell gibt die größte an, FILE.ezf
                      die jedes Nennwerts, mit der ein benannter Geldschein
                      geprüft wird
  --no-size-check     erkennen, ohne die Kanten des Geldscheins zu suchen
  --corners N         1: nur die obere linke Ecke vergleichen; 2 bis 4: Ecken,
                      die übereinstimmen müssen, weniger eins (Standard 4)
  --grid WxH          Zellen jedes Eckenrasters (Standard 10x10)
  --colour            eine Farbwährung: 24-Bit-Scans mit 100 dpi; sonst
                      1-Bit-Scans mit 300 dpi
  --threshold N       erlaubte mittlere Abweichung je Rasterzelle (Standard 33)
  --calibrate         den Schwellenwert wählen: jeden Scan, so wie er ist und
                      anders auf das Glas gelegt, gegen die anderen erkennen
                      (jede Kennung braucht zwei Scans oder mehr); von den
                      Schwellenwerten, die die meisten richtig und keinen
                      falsch benennen, die Mitte der breitesten Folge nehmen;
                      ohne --no-size-check das mit und ohne Suche nach den
                      Kanten der Geldscheine tun und den Weg behalten, der
                      mehr benennt; gibt die Tabellen aus, aus denen gewählt
                      wurde, und warum
  --pictures          die Referenzen sind Bilder je einer Seite eines
                      Geldscheins, auf den Geldschein zugeschnitten, in jeder
                      Auflösung und jedem Format, das Qt liest (PNG, JPEG,
                      TIFF, BMP); ORIENT darf * für beide Richtungen sein.
                      Jedes wird in der Ecke des Glases in der Größe von
                      --bill-width und --bill-height (hier die des
                      Geldscheins selbst) aufgelegt und gescannt, wie es der
                      Scanner täte; das Modell gibt diese Größe plus
                      --allowance an
  --allowance N       mit --pictures: Hundertstel Zoll, die zur Größe im
                      Modell hinzukommen, Raum für einen etwas neben der Ecke
                      liegenden Geldschein (Standard 50)
  --seed N            mit --pictures --calibrate: wo die zur Kalibrierung
                      gescannten Kopien liegen, wie schräg, belichtet und
                      verrauscht (Standard 1)
  --no-features       keine Merkmalspunkte in FILE.ezf schreiben (und eine
                      frühere entfernen, außer die Größen von --bill-size
                      unterscheiden sich)
  -h, --help          diesen Text zeigen
  --version           die Version zeigen

Rückgabewert: 0, wenn die Datei geschrieben wurde, 1, wenn eine Referenz
nicht gelesen werden konnte oder abgelehnt wurde oder die Datei nicht
geschrieben werden konnte, 2 bei falschem Aufruf.
</translation>
    </message>
    <message>
        <source>%1: refused: the bill on it measures %2 x %3 hundredths of an inch, larger than the size given, %4 x %5, by more than %6 (or give --no-size-check)</source>
        <translation>%1: abgelehnt: der Geldschein darauf misst %2 x %3 Hundertstel Zoll, mehr als %6 größer als die angegebene Größe %4 x %5 (oder --no-size-check angeben)</translation>
    </message>
    <message>
        <source>%1: warning: the bill on it measures %2 x %3 hundredths of an inch, more than %4 short of the size given, %5 x %6: a light margin or pale print at its edges scans as white; --calibrate tells whether its corners are found better without locating its edges</source>
        <translation>%1: Warnung: der Geldschein darauf misst %2 x %3 Hundertstel Zoll, mehr als %4 weniger als die angegebene Größe %5 x %6: ein heller Rand oder blasser Druck an seinen Kanten wird weiß gescannt; --calibrate zeigt, ob seine Ecken ohne Suche nach seinen Kanten besser gefunden werden</translation>
    </message>
    <message>
        <source>%1: warning: laid on the glass at %2 x %3 hundredths of an inch, the bill on it measures %4 x %5: a light margin or pale print at its edges scans as white, or the picture is not cropped to the bill&apos;s edges</source>
        <translation>%1: Warnung: mit %2 x %3 Hundertstel Zoll auf das Glas gelegt, misst der Geldschein darauf %4 x %5: ein heller Rand oder blasser Druck an seinen Kanten wird weiß gescannt, oder das Bild ist nicht auf die Kanten des Geldscheins zugeschnitten</translation>
    </message>
    <message>
        <source>%1: warning: laid on the glass, its corners hold almost nothing (%2 of 4), so it is left out of the corner model; the second look still knows it</source>
        <translation>%1: Warnung: auf das Glas gelegt, enthalten seine Ecken fast nichts (%2 von 4), daher bleibt es aus dem Eckenmodell; der zweite Blick kennt es weiterhin</translation>
    </message>
    <message>
        <source>no reference shows anything in its corners; no file written</source>
        <translation>keine Referenz zeigt etwas in ihren Ecken; keine Datei geschrieben</translation>
    </message>
    <message>
        <source>%1: warning: no edge of the bill is found on it: its print is pale or its margin light; --calibrate tells whether its corners are found better without locating its edges</source>
        <translation>%1: Warnung: darauf wird keine Kante des Geldscheins gefunden: sein Druck ist blass oder sein Rand hell; --calibrate zeigt, ob seine Ecken ohne Suche nach seinen Kanten besser gefunden werden</translation>
    </message>
    <message>
        <source>%1: warning: searched for from the size given, the bill&apos;s edges are not found; the model is made without locating them (as --no-size-check)</source>
        <translation>%1: Warnung: von der angegebenen Größe aus gesucht, werden die Kanten des Geldscheins nicht gefunden; das Modell wird ohne Suche nach ihnen erstellt (wie mit --no-size-check)</translation>
    </message>
    <message>
        <source>with the bills&apos; edges located:</source>
        <translation>mit gesuchten Kanten der Geldscheine:</translation>
    </message>
    <message>
        <source>without locating the edges (as --no-size-check):</source>
        <translation>ohne Suche nach den Kanten (wie mit --no-size-check):</translation>
    </message>
    <message>
        <source>the bills&apos; edges are located: so the corners name %1 of %2 right and none wrongly, without locating them %3</source>
        <translation>die Kanten der Geldscheine werden gesucht: so benennen die Ecken %1 von %2 richtig und keinen falsch, ohne Suche nach ihnen %3</translation>
    </message>
    <message>
        <source>the bills&apos; edges are not located (as --no-size-check): so the corners name %1 of %2 right and none wrongly, locating them %3</source>
        <translation>die Kanten der Geldscheine werden nicht gesucht (wie mit --no-size-check): so benennen die Ecken %1 von %2 richtig und keinen falsch, mit Suche nach ihnen %3</translation>
    </message>
    <message>
        <source>warning: no threshold tried names a left-out scan right: the corners cannot tell these bills apart as scanned; the strictest threshold, %1, which names none wrongly, is kept, and the second look names the bills</source>
        <translation>Warnung: kein versuchter Schwellenwert benennt einen weggelassenen Scan richtig: die Ecken können diese Geldscheine so gescannt nicht unterscheiden; der strengste Schwellenwert, %1, der keinen falsch benennt, wird behalten, und der zweite Blick benennt die Geldscheine</translation>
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
        <translation>Aufruf: notaro-synth --denomination N [--side 0|1] [--orient 0|1] [--colour]
           [--effects] [--seed N] [--offset X,Y] [--skew DEG] [--noise SHARE]
           [--lid | --no-lid] [--lamp FACTOR] [--resolution DPI]
           [--notes [--series 0|1] [--wear SHARE] [--picture]]
           [--format tiff|pnm] --out FILE
  oder: notaro-synth --blank [--colour] [--format tiff|pnm] --out FILE
  oder: notaro-synth [--notes] --describe

Zeichnet einen Geldschein der Demo-Währung, der in der oberen linken Ecke
der Glasplatte des Scanners liegt, als 1-Bit-Scan mit 300 dpi oder, mit
--colour, als 24-Bit-Scan mit 100 dpi.

  --denomination N    der zu zeichnende Geldschein (siehe --describe)
  --side 0|1          welche Seite auf dem Glas liegt (Standard 0)
  --orient 0|1        wie herum er liegt (Standard 0)
  --colour            ein 24-Bit-Farbscan mit 100 dpi
  --effects           Scannereffekte: Rauschen, leichte Schräglage, Versatz
                      und dunkle Deckelränder, gezogen aus --seed
  --seed N            Startwert der Effekte, 0 bis 4294967295 (Standard 1)
  --offset X,Y        das obere linke Pixel des Geldscheins (Standard 0,0)
  --skew DEG          den Geldschein im Uhrzeigersinn drehen, -45 bis 45 Grad
  --noise SHARE       Anteil der zufällig ersetzten Pixel, 0 bis 1
  --lid, --no-lid     die dunklen Ränder des Deckels zeigen oder verbergen
                      (diese vier setzen je einen Effekt, mit oder ohne
                      --effects, dessen gezogenen Wert sie ersetzen)
  --lamp FACTOR       die Helligkeit der Lampe, 0,5 bis 1,5 (Standard 1)
  --resolution DPI    stattdessen mit 25 bis 1200 dpi zeichnen (ein Bild des
                      Geldscheins statt dessen, was der Scanner liefert)
  --notes             stattdessen eine Banknote von Tessera, einer Währung,
                      gezeichnet wie echte Banknoten gedruckt werden: ein
                      unbedruckter Rand, blasse Tönungen, feine Linien, eine
                      Größe je Nennwert
  --series 0|1        mit --notes: die Serie der Banknote (Standard 0)
  --wear SHARE        mit --notes: wie abgenutzt die Banknote ist, 0 bis 1
                      (Standard 0)
  --picture           mit --notes: die Banknote allein in Farbe, an ihren
                      Kanten zugeschnitten, mit --resolution (Standard
                      300 dpi), für notaro-make-model --pictures
  --blank             ein leeres Glas: gar kein Geldschein
  --format tiff|pnm   TIFF (Standard) oder PBM (1 Bit) / PPM (Farbe)
  --out FILE          die zu schreibende Datei
  --describe          Name der Währung, Größe der Geldscheine in Hundertstel
                      Zoll und Nennwerte ausgeben (mit --notes die Größe
                      jedes Nennwerts)
  -h, --help          diesen Text zeigen
  --version           die Version zeigen

Rückgabewert: 0, wenn die Datei geschrieben wurde, 1, wenn sie nicht
geschrieben werden konnte, 2 bei falschem Aufruf.
</translation>
    </message>
    <message>
        <source>--series, --wear and --picture go with --notes</source>
        <translation>--series, --wear und --picture gehören zu --notes</translation>
    </message>
    <message>
        <source>give either --notes or --blank</source>
        <translation>entweder --notes oder --blank angeben</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4): warning: laid on the glass, their corners are nearly the same under two denominations, so both are left out of the corner model; the second look still knows them</source>
        <translation>%1 (%2) und %3 (%4): Warnung: auf das Glas gelegt, sind ihre Ecken unter zwei Nennwerten fast gleich, daher bleiben beide aus dem Eckenmodell; der zweite Blick kennt sie weiterhin</translation>
    </message>
    <message>
        <source>second look: no other denomination&apos;s views came near any reference, so nothing tells how little evidence is too little; the matcher&apos;s own limits apply</source>
        <translation>zweiter Blick: keine Ansicht eines anderen Nennwerts kam einer Referenz nahe, also zeigt nichts, wie wenig Übereinstimmung zu wenig ist; es gelten die Grenzen des Abgleichs selbst</translation>
    </message>
    <message>
        <source>warning: at best the corners name %1 of %2 left-out scans right, too few to tell how often they would name a bill wrongly; the strictest threshold, %3, which names none wrongly, is kept, and the second look names the bills</source>
        <translation>Warnung: die Ecken benennen bestenfalls %1 von %2 weggelassenen Scans richtig, zu wenige, um zu sagen, wie oft sie einen Geldschein falsch benennen würden; der strengste Schwellenwert, %3, der keinen falsch benennt, wird behalten, und der zweite Blick benennt die Geldscheine</translation>
    </message>
</context>
</TS>
