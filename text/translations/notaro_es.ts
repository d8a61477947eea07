<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Notaro</source>
        <translation>Acerca de Notaro</translation>
    </message>
    <message>
        <source>Names the banknote on your scanner.</source>
        <translation>Reconoce el billete que está en su escáner.</translation>
    </message>
    <message>
        <source>Made by ORVA.</source>
        <translation>Hecho por ORVA.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Answer</name>
    <message>
        <source>Sorry, there wasn&apos;t anything to identify.</source>
        <translation>Lo siento, no había nada que identificar.</translation>
    </message>
    <message>
        <source>Sorry, the bill could not be identified.</source>
        <translation>Lo siento, no se pudo identificar el billete.</translation>
    </message>
    <message>
        <source>Probably a %1</source>
        <extracomment>%1 is the denomination, a number such as 20.</extracomment>
        <translation>Probablemente %1</translation>
    </message>
</context>
<context>
    <name>Notaro</name>
    <message>
        <source>Notaro banknote reader
by ORVA</source>
        <translation>Notaro, lector de billetes
de ORVA</translation>
    </message>
    <message>
        <source>Notaro Version %1</source>
        <translation>Notaro versión %1</translation>
    </message>
    <message>
        <source>Names the banknote on the scanner and speaks the answer through the screen reader.
Currencies (NAME.ezm) are looked for in $XDG_DATA_HOME/notaro/currencies, each folder of
$XDG_DATA_DIRS + /notaro/currencies, the program&apos;s folder and ../share/notaro/currencies.</source>
        <translation>Reconoce el billete que está en el escáner y dice la respuesta a través del lector de pantalla.
Las monedas (NOMBRE.ezm) se buscan en $XDG_DATA_HOME/notaro/currencies, en cada carpeta de
$XDG_DATA_DIRS + /notaro/currencies, en la carpeta del programa y en ../share/notaro/currencies.</translation>
    </message>
    <message>
        <source>Looking for scanners...</source>
        <translation>Buscando escáneres...</translation>
    </message>
    <message>
        <source>Still looking for scanners. Try again in a moment.</source>
        <translation>Todavía se están buscando escáneres. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No scanner was found.</source>
        <translation>No se encontró ningún escáner.</translation>
    </message>
    <message>
        <source>Press enter to identify a bill.</source>
        <translation>Pulse Intro para identificar un billete.</translation>
    </message>
    <message>
        <source>The scanner is not ready.</source>
        <translation>El escáner no está listo.</translation>
    </message>
    <message>
        <source>The scanner is not ready: it refused the setting %1.</source>
        <translation>El escáner no está listo: rechazó el ajuste %1.</translation>
    </message>
    <message>
        <source>Sorry, the scan failed.</source>
        <translation>Lo siento, el escaneo falló.</translation>
    </message>
    <message>
        <source>The generated TIFF file could not be read!</source>
        <translation>¡No se pudo leer el archivo TIFF generado!</translation>
    </message>
    <message>
        <source>There is no scan to save yet.</source>
        <translation>Todavía no hay ningún escaneo que guardar.</translation>
    </message>
    <message>
        <source>TIFF File Saved: %1 in %2.</source>
        <translation>Archivo TIFF guardado: %1 en %2.</translation>
    </message>
    <message>
        <source>Sorry, the image was not saved: %1.</source>
        <translation>Lo siento, la imagen no se guardó: %1.</translation>
    </message>
    <message>
        <source>Sorry, the file %1 could not be used: %2.</source>
        <translation>Lo siento, no se pudo usar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Sorry, the scanner reported an error: %1.</source>
        <translation>Lo siento, el escáner informó de un error: %1.</translation>
    </message>
    <message>
        <source>Sorry, something went wrong: %1.</source>
        <translation>Lo siento, algo salió mal: %1.</translation>
    </message>
    <message>
        <source>Lay the bill face down in the top-left corner of the scanner glass and press Enter; the answer appears in the result box, which keeps the keyboard focus. Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, and Escape goes back to the result box. Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. Menu key or Shift+F10: a menu to copy the answer, show About Notaro or this help. Escape in the result box: close Notaro.</source>
        <translation>Coloque el billete boca abajo en la esquina superior izquierda del cristal del escáner y pulse Intro; la respuesta aparece en el cuadro de resultado, que conserva el foco del teclado. Alt+M: la lista de monedas, Alt+S: la lista de escáneres; elija con las flechas, y Esc vuelve al cuadro de resultado. Ctrl+S o Alt+I: guardar el último escaneo como el siguiente archivo TIFF numerado. Tecla de menú o Mayús+F10: un menú para copiar la respuesta, mostrar Acerca de Notaro o esta ayuda. Esc en el cuadro de resultado: cerrar Notaro.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>no se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 ya existe</translation>
    </message>
    <message>
        <source>the folder for saved images has no free number left</source>
        <translation>la carpeta de imágenes guardadas no tiene ningún número libre</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;About Notaro...</source>
        <translation>&amp;Acerca de Notaro...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>ReaderDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Scan and identify the bill</source>
        <translation>Escanear e identificar el billete</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close Notaro</source>
        <translation>Cerrar Notaro</translation>
    </message>
    <message>
        <source>Save &amp;Image</source>
        <translation>Guardar &amp;imagen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Currency to be Recognized</source>
        <translation>&amp;Moneda a reconocer</translation>
    </message>
    <message>
        <source>Currency to be Recognized</source>
        <translation>Moneda a reconocer</translation>
    </message>
    <message>
        <source>&amp;Scanner Source</source>
        <translation>Origen del e&amp;scáner</translation>
    </message>
    <message>
        <source>Scanner Source</source>
        <translation>Origen del escáner</translation>
    </message>
</context>
</TS>
