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
        <source>No scanner was found.</source>
        <translation>Es wurde kein Scanner gefunden.</translation>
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
        <source>Lay the bill face down in the top-left corner of the scanner glass and press Enter; the answer appears in the result box, which keeps the keyboard focus. Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, and Escape goes back to the result box. Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. Menu key or Shift+F10: a menu to copy the answer, show About Notaro or this help. Escape in the result box: close Notaro.</source>
        <translation>Legen Sie den Geldschein mit der Vorderseite nach unten in die obere linke Ecke der Glasplatte des Scanners und drücken Sie die Eingabetaste; die Antwort erscheint im Ergebnisfeld, das den Tastaturfokus behält. Alt+W: die Währungsliste, Alt+S: die Scannerliste; mit den Pfeiltasten wählen, Escape führt zurück zum Ergebnisfeld. Strg+S oder Alt+B: den letzten Scan als nächste nummerierte TIFF-Datei speichern. Menütaste oder Umschalt+F10: ein Menü, um die Antwort zu kopieren, Über Notaro oder diese Hilfe zu zeigen. Escape im Ergebnisfeld: Notaro schließen.</translation>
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
        <translation>&amp;Scannerquelle</translation>
    </message>
    <message>
        <source>Scanner Source</source>
        <translation>Scannerquelle</translation>
    </message>
</context>
</TS>
