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
    <message>
        <source>&amp;Teach a currency...</source>
        <translation>&amp;Enseñar una moneda a Notaro...</translation>
    </message>
    <message>
        <source>Teach a currency</source>
        <translation>Enseñar una moneda a Notaro</translation>
    </message>
    <message>
        <source>Tell Notaro about the currency. Then it asks you to scan each denomination, both faces, both ways round, and a second bill of each if you have one.</source>
        <translation>Describa la moneda a Notaro. Después le pide escanear cada valor, por las dos caras, en los dos sentidos, y un segundo billete de cada uno si lo tiene.</translation>
    </message>
    <message>
        <source>Currency &amp;name:</source>
        <translation>&amp;Nombre de la moneda:</translation>
    </message>
    <message>
        <source>&amp;Denominations, for example 5, 10, 20, 50:</source>
        <translation>&amp;Valores, por ejemplo 5, 10, 20, 50:</translation>
    </message>
    <message>
        <source>Bill &amp;width in millimetres, one for all or one per denomination:</source>
        <translation>&amp;Ancho del billete en milímetros, uno para todos o uno por valor:</translation>
    </message>
    <message>
        <source>Bill &amp;height in millimetres, one for all or one per denomination:</source>
        <translation>Al&amp;to del billete en milímetros, uno para todos o uno por valor:</translation>
    </message>
    <message>
        <source>&amp;Colour: tells apart notes that differ mostly in colour, and scans at a lower resolution</source>
        <translation>&amp;Color: para billetes que se distinguen sobre todo por el color; escanea a menor resolución</translation>
    </message>
    <message>
        <source>&amp;Black and white: for notes told apart by their print, scanned finer</source>
        <translation>&amp;Blanco y negro: para billetes que se distinguen por su impresión; escanea con más detalle</translation>
    </message>
    <message>
        <source>Please give the currency a name, without a slash and not starting with a dot.</source>
        <translation>Por favor, dé un nombre a la moneda, sin barra y sin un punto al principio.</translation>
    </message>
    <message>
        <source>Please give the denominations as whole numbers, each once, for example 5, 10, 20, 50.</source>
        <translation>Por favor, indique los valores como números enteros, cada uno una sola vez, por ejemplo 5, 10, 20, 50.</translation>
    </message>
    <message>
        <source>Please give the width in millimetres, between 20 and 300: one for all bills, or one per denomination.</source>
        <translation>Por favor, indique el ancho en milímetros, entre 20 y 300: uno para todos los billetes, o uno por valor.</translation>
    </message>
    <message>
        <source>Please give the height in millimetres, between 20 and 300: one for all bills, or one per denomination.</source>
        <translation>Por favor, indique el alto en milímetros, entre 20 y 300: uno para todos los billetes, o uno por valor.</translation>
    </message>
    <message>
        <source>You already have a currency named %1. Replace it with the one you teach now?</source>
        <translation>Ya tiene una moneda llamada %1. ¿Reemplazarla por la que le enseña ahora?</translation>
    </message>
    <message>
        <source>face up</source>
        <extracomment>How the bill lies: %2 in &quot;Lay a %1 %2 in the top-left corner...&quot;.</extracomment>
        <translation>boca arriba</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>How the bill lies: %2 in &quot;Lay a %1 %2 in the top-left corner...&quot;.</extracomment>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>top</source>
        <extracomment>Which of the bill&apos;s edges: %3 in &quot;...its %3 edge against the top...&quot;.</extracomment>
        <translation>superior</translation>
    </message>
    <message>
        <source>bottom</source>
        <extracomment>Which of the bill&apos;s edges: %3 in &quot;...its %3 edge against the top...&quot;.</extracomment>
        <translation>inferior</translation>
    </message>
    <message>
        <source>Lay a %1 %2 in the top-left corner of the glass, its %3 edge against the top, and press Enter.</source>
        <extracomment>%1 is the denomination, a number such as 20; %2 is &quot;face up&quot; or &quot;face down&quot;; %3 is &quot;top&quot; or &quot;bottom&quot;.</extracomment>
        <translation>Coloque un billete de %1 %2 en la esquina superior izquierda del cristal, con el borde %3 arriba, y pulse Intro.</translation>
    </message>
    <message>
        <source>Lay a second %1 %2 in the top-left corner of the glass, its %3 edge against the top, and press Enter, or Escape if you have no second %1.</source>
        <extracomment>%1 is the denomination; %2 is &quot;face up&quot; or &quot;face down&quot;; %3 is &quot;top&quot; or &quot;bottom&quot;.</extracomment>
        <translation>Coloque un segundo billete de %1 %2 en la esquina superior izquierda del cristal, con el borde %3 arriba, y pulse Intro, o Esc si no tiene un segundo billete de %1.</translation>
    </message>
    <message>
        <source>Found. %1</source>
        <translation>Encontrado. %1</translation>
    </message>
    <message>
        <source>No bill was found on the glass. %1</source>
        <translation>No se encontró ningún billete en el cristal. %1</translation>
    </message>
    <message>
        <source>The bill found is not %1 by %2 millimetres. %3</source>
        <translation>El billete encontrado no mide %1 por %2 milímetros. %3</translation>
    </message>
    <message>
        <source>The bill&apos;s corners came out nearly blank. %1</source>
        <translation>Las esquinas del billete salieron casi en blanco. %1</translation>
    </message>
    <message>
        <source>This bill looks the same as the %1 scanned before. %2</source>
        <translation>Este billete parece igual al de %1 escaneado antes. %2</translation>
    </message>
    <message>
        <source>Stop teaching %1? Its scans are dropped; the currencies you have stay as they are.</source>
        <translation>¿Dejar de enseñar %1? Sus escaneos se descartan; las monedas que tiene quedan como están.</translation>
    </message>
    <message>
        <source>Teaching %1 was stopped. Press enter to identify a bill.</source>
        <translation>Se dejó de enseñar %1. Pulse Intro para identificar un billete.</translation>
    </message>
    <message>
        <source>The currency %1 is ready.</source>
        <translation>La moneda %1 está lista.</translation>
    </message>
    <message>
        <source>The currency %1 is ready, but some of its bills look so much alike that one may be taken for another.</source>
        <translation>La moneda %1 está lista, pero algunos de sus billetes se parecen tanto que uno puede confundirse con otro.</translation>
    </message>
    <message>
        <source>Sorry, the currency %1 was not saved: %2.</source>
        <translation>Lo siento, la moneda %1 no se guardó: %2.</translation>
    </message>
    <message>
        <source>The currency %1 was not saved, and the one you had stays.</source>
        <translation>La moneda %1 no se guardó, y la que tenía se mantiene.</translation>
    </message>
    <message>
        <source>Press Enter to try saving again, or Escape to stop teaching.</source>
        <translation>Pulse Intro para intentar guardar de nuevo, o Esc para dejar de enseñar.</translation>
    </message>
    <message>
        <source>Making the currency %1...</source>
        <translation>Creando la moneda %1...</translation>
    </message>
    <message>
        <source>No scanner was found. Press Enter to look again.</source>
        <translation>No se encontró ningún escáner. Pulse Intro para buscar de nuevo.</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Escaneando...</translation>
    </message>
    <message>
        <source>Still scanning.</source>
        <translation>Todavía se está escaneando.</translation>
    </message>
    <message>
        <source>Scanners found: %1. %2</source>
        <extracomment>%1 is how many scanners were found, a number; %2 what Enter does then.</extracomment>
        <translation>Escáneres encontrados: %1. %2</translation>
    </message>
    <message>
        <source>The currency %1 could not be loaded: %2.</source>
        <translation>No se pudo cargar la moneda %1: %2.</translation>
    </message>
    <message>
        <source>its path is too long</source>
        <translation>su ruta es demasiado larga</translation>
    </message>
    <message>
        <source>its file could not be opened</source>
        <translation>no se pudo abrir su archivo</translation>
    </message>
    <message>
        <source>its file is not a regular file</source>
        <translation>su archivo no es un archivo normal</translation>
    </message>
    <message>
        <source>its file is not a model file</source>
        <translation>su archivo no es un archivo de modelos</translation>
    </message>
    <message>
        <source>its file holds more than 1000000 records</source>
        <translation>su archivo contiene más de 1000000 registros</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>The features of the currency %1 could not be loaded, so each bill must lie in the top-left corner of the glass.</source>
        <translation>No se pudieron cargar las características de la moneda %1, así que cada billete debe estar en la esquina superior izquierda del cristal.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Counting. Total %1.</source>
        <translation>Contando. Total %1.</translation>
    </message>
    <message>
        <source>Total %1. Counting ended.</source>
        <translation>Total %1. Recuento terminado.</translation>
    </message>
    <message>
        <source>Another currency was chosen, so counting ended. Total %1.</source>
        <translation>Se eligió otra moneda, así que el recuento terminó. Total %1.</translation>
    </message>
    <message>
        <source>%1. Total %2.</source>
        <extracomment>%1 is the answer, a denomination such as 20; %2 the sum of the notes counted.</extracomment>
        <translation>%1. Total %2.</translation>
    </message>
    <message>
        <source>%1, not counted, scan it again. Total %2.</source>
        <extracomment>%1 is a doubtful answer such as &quot;Probably a 20&quot;; %2 the sum of the notes counted.</extracomment>
        <translation>%1, no contado, escanéelo de nuevo. Total %2.</translation>
    </message>
    <message>
        <source>%1 Total %2.</source>
        <extracomment>%1 is a sentence beginning &quot;Sorry,&quot;; %2 the sum of the notes counted.</extracomment>
        <translation>%1 Total %2.</translation>
    </message>
    <message>
        <source>%1 taken off. Total %2.</source>
        <translation>%1 descontado. Total %2.</translation>
    </message>
    <message>
        <source>Nothing to take off. Total %1.</source>
        <translation>Nada que descontar. Total %1.</translation>
    </message>
    <message>
        <source>Not counting. Ctrl+N starts a count.</source>
        <translation>No se está contando. Ctrl+N empieza un recuento.</translation>
    </message>
    <message>
        <source>Counting can start once the teaching has ended.</source>
        <translation>El recuento podrá empezar cuando termine la enseñanza.</translation>
    </message>
    <message>
        <source>Start cou&amp;nting</source>
        <translation>Empezar a co&amp;ntar</translation>
    </message>
    <message>
        <source>End cou&amp;nting</source>
        <translation>Terminar de co&amp;ntar</translation>
    </message>
    <message>
        <source>Lay the bill face down in the top-left corner of the scanner glass and press Enter; the answer appears in the result box, which keeps the keyboard focus. Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, and Escape goes back to the result box. Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. F5: look for scanners again, for one plugged in after Notaro started. Ctrl+T: teach Notaro a currency from your own bills. Ctrl+N: start or end counting a stack of notes; each note named plainly is added to the total, and Ctrl+Backspace takes the last one off again. Ctrl+R: hear the result box again. Menu key or Shift+F10: a menu to copy the answer, count notes, teach a currency, show About Notaro or this help. Escape in the result box: close Notaro.</source>
        <translation>Coloque el billete boca abajo en la esquina superior izquierda del cristal del escáner y pulse Intro; la respuesta aparece en el cuadro de resultado, que conserva el foco del teclado. Alt+M: la lista de monedas, Alt+S: la lista de escáneres; elija con las flechas, y Esc vuelve al cuadro de resultado. Ctrl+S o Alt+I: guardar el último escaneo como el siguiente archivo TIFF numerado. F5: buscar escáneres de nuevo, por ejemplo uno conectado después de iniciar Notaro. Ctrl+T: enseñar a Notaro una moneda con sus propios billetes. Ctrl+N: empezar o terminar el recuento de un fajo de billetes; cada billete nombrado sin duda se suma al total, y Ctrl+Retroceso descuenta el último. Ctrl+R: volver a oír el cuadro de resultado. Tecla de menú o Mayús+F10: un menú para copiar la respuesta, contar billetes, enseñar una moneda, mostrar Acerca de Notaro o esta ayuda. Esc en el cuadro de resultado: cerrar Notaro.</translation>
    </message>
    <message>
        <source>Give the currency&apos;s name, its denominations separated by commas, and its bills&apos; width and height in millimetres, one number for all bills or one per denomination in the same order. Choose colour for notes that differ mostly in colour, black and white for notes told apart by their print. Tab goes to the next field; Enter starts the teaching, and Notaro then asks for each scan in the result box; Escape closes this form without teaching.</source>
        <translation>Indique el nombre de la moneda, sus valores separados por comas y el ancho y el alto de sus billetes en milímetros, un número para todos los billetes o uno por valor en el mismo orden. Elija color para billetes que se distinguen sobre todo por el color, blanco y negro para billetes que se distinguen por su impresión. Tab pasa al campo siguiente; Intro empieza la enseñanza, y Notaro pide después cada escaneo en el cuadro de resultado; Esc cierra este formulario sin enseñar nada.</translation>
    </message>
    <message>
        <source>%1 is not a regular file of at most %2 bytes, so the chosen currency and scanner are not remembered.</source>
        <translation>%1 no es un archivo regular de %2 bytes como máximo, así que no se recuerdan la moneda ni el escáner elegidos.</translation>
    </message>
    <message>
        <source>no pictures folder is known, as HOME is not set</source>
        <translation>no se conoce ninguna carpeta de imágenes, porque HOME no está definido</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;: Notaro takes no files</source>
        <translation>argumento inesperado &apos;%1&apos;: Notaro no admite archivos</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Pruebe &apos;%1 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>%1: no display could be opened (DISPLAY or WAYLAND_DISPLAY); Notaro&apos;s window needs a desktop session, and notaro-identify names scans without one.</source>
        <translation>%1: no se pudo abrir ninguna pantalla (DISPLAY o WAYLAND_DISPLAY); la ventana de Notaro necesita una sesión de escritorio, y notaro-identify reconoce los escaneos sin ella.</translation>
    </message>
    <message>
        <source>its file&apos;s header holds a value out of range</source>
        <translation>la cabecera de su archivo contiene un valor fuera de rango</translation>
    </message>
    <message>
        <source>No folder for the settings is known, as HOME is not set, so the chosen currency and scanner are not remembered.</source>
        <translation>No se conoce ninguna carpeta para los ajustes, porque HOME no está definido, así que no se recuerdan la moneda ni el escáner elegidos.</translation>
    </message>
    <message>
        <source>Sorry, no currency can be taught: %1.</source>
        <translation>Lo siento, no se puede enseñar ninguna moneda a Notaro: %1.</translation>
    </message>
    <message>
        <source>no folder for your currencies is known, as HOME is not set</source>
        <translation>no se conoce ninguna carpeta para sus monedas, porque HOME no está definido</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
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
        <translation>E&amp;scáner</translation>
    </message>
    <message>
        <source>Scanner Source</source>
        <translation>Escáner</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción &apos;%1&apos; no admite ningún valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>la opción &apos;%1&apos; es ambigua</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 debe ser un número entero de %2 a %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 debe ser un número de %2 a %3, no &apos;%4&apos;</translation>
    </message>
    <message>
        <source>--grid must look like WIDTHxHEIGHT, for example 10x10, not &apos;%1&apos;</source>
        <translation>--grid debe tener la forma ANCHOxALTO, por ejemplo 10x10, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the grid width</source>
        <translation>el ancho de la cuadrícula</translation>
    </message>
    <message>
        <source>the grid height</source>
        <translation>el alto de la cuadrícula</translation>
    </message>
    <message>
        <source>--grid %1 has more than %2 cells</source>
        <translation>--grid %1 tiene más de %2 celdas</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <source>reference scans are given as ID:SIDE:ORIENT:SCAN.tif, not &apos;%1&apos;</source>
        <translation>los escaneos de referencia se dan como ID:SIDE:ORIENT:SCAN.tif, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no scan file in &apos;%1&apos;</source>
        <translation>ningún archivo de escaneo en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the denomination</source>
        <translation>el valor</translation>
    </message>
    <message>
        <source>the side</source>
        <translation>la cara</translation>
    </message>
    <message>
        <source>the orientation</source>
        <translation>la orientación</translation>
    </message>
    <message>
        <source>%1: not a file name</source>
        <translation>%1: no es un nombre de archivo</translation>
    </message>
    <message>
        <source>temporary folder %1</source>
        <translation>carpeta temporal %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
    <message>
        <source>loaded</source>
        <translation>cargado</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>la ruta es demasiado larga</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>the file has no valid model header</source>
        <translation>el archivo no tiene una cabecera de modelos válida</translation>
    </message>
    <message>
        <source>the file holds more than 1000000 records</source>
        <translation>el archivo tiene más de 1000000 registros</translation>
    </message>
    <message>
        <source>there is not enough memory to load models</source>
        <translation>no hay memoria suficiente para cargar los modelos</translation>
    </message>
    <message>
        <source>give either --models or --folder with --currency, not both</source>
        <translation>dé --models o --folder con --currency, no ambos</translation>
    </message>
    <message>
        <source>--models needs a file name, not &apos;%1&apos;</source>
        <translation>--models necesita un nombre de archivo, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>name the models with --models FILE.ezm, or --currency NAME</source>
        <translation>indique los modelos con --models FILE.ezm o --currency NAME</translation>
    </message>
    <message>
        <source>no scan file given</source>
        <translation>no se dio ningún archivo de escaneo</translation>
    </message>
    <message>
        <source>%1: no currency &apos;%2&apos; in:%3</source>
        <translation>%1: ninguna moneda &apos;%2&apos; en:%3</translation>
    </message>
    <message>
        <source>--out FILE.ezm is required</source>
        <translation>falta --out FILE.ezm</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height are required</source>
        <translation>faltan --bill-width y --bill-height</translation>
    </message>
    <message>
        <source>--threshold and --calibrate exclude each other</source>
        <translation>--threshold y --calibrate se excluyen</translation>
    </message>
    <message>
        <source>no reference scan given</source>
        <translation>no se dio ningún escaneo de referencia</translation>
    </message>
    <message>
        <source>%1: refused: a %2-bit scan, but this currency needs %3-bit scans</source>
        <translation>%1: rechazado: un escaneo de %2 bits, pero esta moneda necesita escaneos de %3 bits</translation>
    </message>
    <message>
        <source>%1: refused: a %2-bit scan, but this currency needs %3-bit scans (or give --colour)</source>
        <translation>%1: rechazado: un escaneo de %2 bits, pero esta moneda necesita escaneos de %3 bits (o dé --colour)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--out FILE is required</source>
        <translation>falta --out FILE</translation>
    </message>
    <message>
        <source>give either --denomination N or --blank</source>
        <translation>dé --denomination N o --blank</translation>
    </message>
    <message>
        <source>the currency has no bill of %1 (see --describe)</source>
        <translation>la moneda no tiene ningún billete de %1 (véase --describe)</translation>
    </message>
    <message>
        <source>--offset is X,Y in pixels, not &apos;%1&apos;</source>
        <translation>--offset es X,Y en píxeles, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the x offset</source>
        <translation>el desplazamiento x</translation>
    </message>
    <message>
        <source>the y offset</source>
        <translation>el desplazamiento y</translation>
    </message>
    <message>
        <source>--format is tiff or pnm, not &apos;%1&apos;</source>
        <translation>--format es tiff o pnm, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the TIFF file could not be written</source>
        <translation>no se pudo escribir el archivo TIFF</translation>
    </message>
    <message>
        <source>pictures are given as ID:SIDE:ORIENT:PICTURE (ORIENT 0, 1 or * for both), not &apos;%1&apos;</source>
        <translation>las imágenes se dan como ID:SIDE:ORIENT:PICTURE (ORIENT 0, 1 o * para ambos), no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2: no model record could be loaded: %3</source>
        <translation>%1: %2: no se pudo cargar ningún registro de modelo: %3</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>--allowance and --seed go with --pictures</source>
        <translation>--allowance y --seed van con --pictures</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height with --allowance must stay below 32768</source>
        <translation>--bill-width y --bill-height con --allowance deben quedar por debajo de 32768</translation>
    </message>
    <message>
        <source>no picture given</source>
        <translation>no se dio ninguna imagen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the picture is empty</source>
        <translation>la imagen está vacía</translation>
    </message>
    <message>
        <source>%1: refused: no bill was found on it (an empty glass, or a bill too faint to find)</source>
        <translation>%1: rechazado: no se encontró ningún billete (un cristal vacío, o un billete demasiado pálido)</translation>
    </message>
    <message>
        <source>%1: refused: its bill is not the size given, %2 x %3 hundredths of an inch</source>
        <translation>%1: rechazado: su billete no tiene el tamaño dado, %2 x %3 centésimas de pulgada</translation>
    </message>
    <message>
        <source>%1: refused: its corners are nearly empty (%2 of 4 hold almost nothing), so it would match an empty glass</source>
        <translation>%1: rechazado: sus esquinas están casi vacías (%2 de 4 no contienen casi nada), así que coincidiría con un cristal vacío</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4): refused: nearly the same bill under two denominations; is one of them labelled wrongly?</source>
        <translation>%1 (%2) y %3 (%4): rechazado: casi el mismo billete con dos valores; ¿está uno de ellos mal etiquetado?</translation>
    </message>
    <message>
        <source>%1: the records do not fit the model header</source>
        <translation>%1: los registros no coinciden con la cabecera de modelos</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (1 scan)</source>
        <translation>%1 (1 escaneo)</translation>
    </message>
    <message>
        <source>%1 (%2 scans)</source>
        <translation>%1 (%2 escaneos)</translation>
    </message>
    <message>
        <source>--calibrate needs at least %1 scans of every label ID:SIDE:ORIENT, to leave one out and name it by the others; fewer of %2</source>
        <translation>--calibrate necesita al menos %1 escaneos de cada etiqueta ID:SIDE:ORIENT, para dejar uno fuera y nombrarlo por los demás; menos de %2</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>umbral</translation>
    </message>
    <message>
        <source>named right</source>
        <translation>bien nombrados</translation>
    </message>
    <message>
        <source>named wrongly</source>
        <translation>mal nombrados</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazados</translation>
    </message>
    <message>
        <source>&lt;- chosen</source>
        <translation>&lt;- elegido</translation>
    </message>
    <message>
        <source>threshold %1 chosen: the only threshold that names %2 of %3 left-out scans right and none wrongly</source>
        <translation>umbral %1 elegido: el único umbral que nombra bien %2 de %3 escaneos dejados fuera y ninguno mal</translation>
    </message>
    <message>
        <source>threshold %1 chosen: the middle of %2 to %3, the widest run of thresholds that name the most left-out scans right (%4 of %5) and none wrongly</source>
        <translation>umbral %1 elegido: el centro de %2 a %3, la serie más amplia de umbrales que nombran bien la mayoría de los escaneos dejados fuera (%4 de %5) y ninguno mal</translation>
    </message>
    <message>
        <source>every threshold tried names a left-out scan wrongly; no file written</source>
        <translation>cada umbral probado nombra mal un escaneo dejado fuera; no se escribió ningún archivo</translation>
    </message>
    <message>
        <source>no threshold tried names a left-out scan right: the scans of each label differ too much from one another; no file written</source>
        <translation>ningún umbral probado nombra bien un escaneo dejado fuera: los escaneos de cada etiqueta difieren demasiado entre sí; no se escribió ningún archivo</translation>
    </message>
    <message>
        <source>no threshold chosen; no file written</source>
        <translation>no se eligió ningún umbral; no se escribió ningún archivo</translation>
    </message>
    <message>
        <source>calibration failed: %1</source>
        <translation>la calibración falló: %1</translation>
    </message>
    <message>
        <source>%1 records, views per denomination %2; threshold %3 (calibrated); written to %4</source>
        <translation>%1 registros, vistas por valor %2; umbral %3 (calibrado); escrito en %4</translation>
    </message>
    <message>
        <source>%1 records, views per denomination %2; threshold %3; written to %4</source>
        <translation>%1 registros, vistas por valor %2; umbral %3; escrito en %4</translation>
    </message>
    <message>
        <source>not a picture that can be read (PNG, JPEG, TIFF, BMP and the like): %1</source>
        <translation>no es una imagen legible (PNG, JPEG, TIFF, BMP y similares): %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>not a TIFF file</source>
        <translation>no es un archivo TIFF</translation>
    </message>
    <message>
        <source>a grey image; Notaro reads black-and-white and colour scans</source>
        <translation>una imagen en escala de grises; Notaro lee escaneos en blanco y negro y en color</translation>
    </message>
    <message>
        <source>a %1-bit image; Notaro reads black-and-white and colour scans</source>
        <translation>una imagen de %1 bits; Notaro lee escaneos en blanco y negro y en color</translation>
    </message>
    <message>
        <source>a damaged TIFF file, or one Notaro cannot read</source>
        <translation>un archivo TIFF dañado, o uno que Notaro no puede leer</translation>
    </message>
    <message>
        <source>the file holds no model record</source>
        <translation>el archivo no tiene ningún registro de modelo</translation>
    </message>
    <message>
        <source>not a model file: it does not start with a model header</source>
        <translation>no es un archivo de modelos: no empieza con una cabecera de modelos</translation>
    </message>
    <message>
        <source>%1: refused: too few key points on the bill for the feature file</source>
        <translation>%1: rechazado: muy pocos puntos característicos en el billete para el archivo de características</translation>
    </message>
    <message>
        <source>no reference scan for the feature file</source>
        <translation>ningún escaneo de referencia para el archivo de características</translation>
    </message>
    <message>
        <source>%1: the feature file of an earlier model could not be removed: %2</source>
        <translation>%1: no se pudo quitar el archivo de características de un modelo anterior: %2</translation>
    </message>
    <message>
        <source>%1: %2: %3; the corners alone are used</source>
        <translation>%1: %2: %3; solo se usan las esquinas</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>not a feature file</source>
        <translation>no es un archivo de características</translation>
    </message>
    <message>
        <source>a feature file of another version</source>
        <translation>un archivo de características de otra versión</translation>
    </message>
    <message>
        <source>a feature file of another kind of key points</source>
        <translation>un archivo de características de otro tipo de puntos</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>the file holds a size or point out of range</source>
        <translation>el archivo contiene un tamaño o un punto fuera de rango</translation>
    </message>
    <message>
        <source>the file holds bytes past its last view</source>
        <translation>el archivo contiene bytes después de su última vista</translation>
    </message>
    <message>
        <source>chosen from %1 of %2 left-out references named and %3 impostor trials (at most %4 inliers, %5 times)</source>
        <translation>elegidos a partir de %1 de %2 referencias dejadas fuera que se nombraron y %3 pruebas de impostores (como mucho %4 puntos coincidentes, %5 veces)</translation>
    </message>
    <message>
        <source>second look: a bill is named with %1 inliers or more, %2 times those of any other bill, over %3% of its print, its size within %4%; without &quot;Probably&quot; from %5 inliers and %6 times; %7</source>
        <translation>segunda mirada: un billete se nombra con %1 puntos coincidentes o más, %2 veces los de cualquier otro billete, en el %3% de su impresión, su tamaño dentro del %4%; sin «Probablemente» desde %5 puntos coincidentes y %6 veces; %7</translation>
    </message>
    <message>
        <source>no feature file written: the second look cannot tell %1 from %2: on a reference of %1 the best view of %2 reaches %3 inliers against %4 of %1&apos;s own, %5 times, where impostors ask for %6; is one of them labelled wrongly?</source>
        <translation>no se escribió ningún archivo de características: la segunda mirada no distingue %1 de %2: en una referencia de %1 la mejor vista de %2 alcanza %3 puntos coincidentes frente a %4 de las propias de %1, %5 veces, donde los impostores piden %6; ¿está uno de ellos mal etiquetado?</translation>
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
        <translation>Uso: notaro-identify --models FILE.ezm [--corners-only] [--json] SCAN.tif...
  o: notaro-identify [--folder DIR] --currency NAME [--corners-only] [--json]
           SCAN.tif...

Lee cada escaneo como lo hace la ventana del programa (&quot;-&quot;: el escaneo de
la entrada estándar), identifica el billete según los modelos de la moneda
y escribe la respuesta de la ventana, una línea por archivo.
Si las esquinas no nombran ningún billete y FILE.ezf está junto a FILE.ezm,
se buscan las características del billete en todo el escaneo.

  --models FILE.ezm   el archivo de modelos de la moneda
  --currency NAME     la moneda: NAME.ezm se carga de la primera carpeta de
                      $XDG_DATA_HOME/notaro/currencies, cada carpeta de
                      $XDG_DATA_DIRS + /notaro/currencies, la carpeta de este
                      programa y ../share/notaro/currencies a su lado
  --folder DIR        cargar DIR/NAME.ezm en su lugar (con --currency)
  --corners-only      solo las respuestas de las esquinas, sin las
                      características
  --json              un objeto JSON por archivo y línea: &quot;status&quot; es &quot;ok&quot;
                      o &quot;error&quot; (el motivo está entonces en &quot;error&quot;),
                      &quot;identified&quot; es true o false, con la respuesta, la zona
                      del billete encontrada, las muestras de las esquinas y
                      la etapa que respondió (&quot;corners&quot; o &quot;features&quot;)
  -h, --help          mostrar este texto
  --version           mostrar la versión

Estado de salida: 0 si se leyó cada archivo, 1 si no se pudo leer un
archivo o los modelos no tienen ningún registro, 2 si el uso es incorrecto.
</translation>
    </message>
    <message>
        <source>standard input was read already</source>
        <translation>la entrada estándar ya se leyó</translation>
    </message>
    <message>
        <source>cannot keep standard input: %1</source>
        <translation>no se puede guardar la entrada estándar: %1</translation>
    </message>
    <message>
        <source>cannot read standard input: %1</source>
        <translation>no se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>standard input is larger than any scan Notaro reads</source>
        <translation>la entrada estándar es mayor que cualquier escaneo que Notaro lee</translation>
    </message>
    <message>
        <source>second look: no other denomination to try each reference against, so no limits were chosen from them; the matcher&apos;s own apply</source>
        <translation>segunda mirada: no hay otro valor contra el que probar cada referencia, así que no se eligieron límites a partir de ellas; se aplican los del propio cotejo</translation>
    </message>
    <message>
        <source>there is not enough memory to go on</source>
        <translation>no hay memoria suficiente para continuar</translation>
    </message>
    <message>
        <source>stopped by an unexpected failure: %1</source>
        <translation>detenido por un fallo inesperado: %1</translation>
    </message>
    <message>
        <source>%1: %2: the file ends inside a record, which is left out</source>
        <translation>%1: %2: el archivo termina en mitad de un registro, que se omite</translation>
    </message>
    <message>
        <source>the picture is %1 x %2 pixels; at most %3 on a side and %4 million in all are read</source>
        <translation>la imagen tiene %1 x %2 píxeles; se leen como máximo %3 por lado y %4 millones en total</translation>
    </message>
    <message>
        <source>the bill would be more than %1 million pixels as scanned; give a smaller bill size</source>
        <translation>el billete tendría más de %1 millones de píxeles escaneado; indique un tamaño de billete menor</translation>
    </message>
    <message>
        <source>the scanned glass would be more than %1 pixels on a side or %2 MB; give a smaller bill size</source>
        <translation>el cristal escaneado tendría más de %1 píxeles por lado o %2 MB; indique un tamaño de billete menor</translation>
    </message>
    <message>
        <source>%1: not a regular file; only a regular file is written over</source>
        <translation>%1: no es un archivo normal; solo se sobrescribe un archivo normal</translation>
    </message>
    <message>
        <source>the model header&apos;s %1 is out of range</source>
        <translation>el valor «%1» de la cabecera del modelo está fuera de rango</translation>
    </message>
    <message>
        <source>a value of the model header is out of range</source>
        <translation>un valor de la cabecera del modelo está fuera de rango</translation>
    </message>
    <message>
        <source>tag</source>
        <translation>marca</translation>
    </message>
    <message>
        <source>bill width</source>
        <translation>anchura del billete</translation>
    </message>
    <message>
        <source>bill height</source>
        <translation>altura del billete</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>esquinas</translation>
    </message>
    <message>
        <source>grid width</source>
        <translation>anchura de la cuadrícula</translation>
    </message>
    <message>
        <source>grid height</source>
        <translation>altura de la cuadrícula</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>color</translation>
    </message>
    <message>
        <source>the feature file was made with another model file</source>
        <translation>el archivo de características se hizo con otro archivo de modelo</translation>
    </message>
    <message>
        <source>--bill-size must look like ID=WIDTHxHEIGHT, for example 5=472x244, not &apos;%1&apos;</source>
        <translation>--bill-size debe tener la forma ID=ANCHOxALTO, por ejemplo 5=472x244, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the denomination of --bill-size</source>
        <translation>el valor de --bill-size</translation>
    </message>
    <message>
        <source>the width of --bill-size</source>
        <translation>el ancho de --bill-size</translation>
    </message>
    <message>
        <source>the height of --bill-size</source>
        <translation>el alto de --bill-size</translation>
    </message>
    <message>
        <source>--bill-size is given twice for %1</source>
        <translation>--bill-size se da dos veces para %1</translation>
    </message>
    <message>
        <source>--bill-size %1: no reference of the denomination %2 is given</source>
        <translation>--bill-size %1: no se da ninguna referencia del valor %2</translation>
    </message>
    <message>
        <source>--bill-width and --bill-height are required, unless every denomination has its --bill-size</source>
        <translation>se necesitan --bill-width y --bill-height, salvo que cada valor tenga su --bill-size</translation>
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
        <translation>Uso: notaro-make-model --out FILE.ezm --bill-width N --bill-height N
           [--bill-size ID=WxH...] [--no-size-check] [--corners N] [--grid WxH]
           [--colour]
           [--threshold N | --calibrate] [--no-features] ID:SIDE:ORIENT:SCAN.tif...
  o: notaro-make-model --pictures --out FILE.ezm --bill-width N
           --bill-height N [--allowance N] [opciones de arriba] [--seed N]
           ID:SIDE:ORIENT:PICTURE...

Mide las cuatro esquinas del billete en cada escaneo de referencia y las
escribe, etiquetadas con el valor ID y las etiquetas SIDE y ORIENT
(0 a 255), como archivo de modelos de la moneda. Se rechaza una referencia
en la que no se encuentra ningún billete, cuyo billete es mayor que el
tamaño dado, cuyas esquinas están casi vacías o que es casi igual a una de otro
valor; el archivo solo se reemplaza si se aceptó cada referencia.
Después, los puntos característicos de cada billete entero van a FILE.ezf
al lado, para la segunda mirada a un escaneo cuyas esquinas no nombran ningún billete.

  --out FILE.ezm      el archivo de modelos que escribir, con FILE.ezf al lado;
                      solo se sustituye un archivo regular (un enlace
                      simbólico se rechaza)
  --bill-width N      el ancho que indica el modelo, en centésimas de
                      pulgada: el del billete y espacio para colocarlo en el
                      cristal; se rechaza un billete encontrado más ancho en
                      más de 0,15 pulgadas; de uno más estrecho se avisa,
                      pues la búsqueda de bordes solo llega 0,85 pulgadas
                      dentro del tamaño dado
  --bill-height N     el alto que indica el modelo, igualmente
  --bill-size ID=WxH  el ancho y el alto del valor ID, como --bill-width y
                      --bill-height los dan para los demás (que pueden
                      omitirse si cada valor tiene el suyo); repetible. El
                      modelo indica el mayor, FILE.ezf el de cada valor,
                      con el que se comprueba un billete nombrado
  --no-size-check     identificar sin buscar los bordes del billete
  --corners N         1: comparar solo la esquina superior izquierda; 2 a 4:
                      las esquinas que deben coincidir, menos una (por
                      defecto 4)
  --grid WxH          celdas de cada cuadrícula de esquina (por defecto 10x10)
  --colour            una moneda en color: escaneos de 24 bits a 100 ppp; si
                      no, escaneos de 1 bit a 300 ppp
  --threshold N       diferencia media permitida por celda (por defecto 33)
  --calibrate         elegir el umbral: identificar cada escaneo, tal cual y
                      colocado de otro modo en el cristal, frente a los demás
                      (cada etiqueta necesita dos escaneos o más); de los
                      umbrales que nombran más bien y ninguno mal, tomar el
                      centro de la serie más amplia; sin --no-size-check,
                      hacerlo buscando los bordes de los billetes y sin
                      buscarlos, y quedarse con la forma que nombra más;
                      escribe las tablas de las que eligió y por qué
  --pictures          las referencias son imágenes de una cara de un billete
                      cada una, recortadas al billete, en cualquier
                      resolución y formato que Qt lea (PNG, JPEG, TIFF, BMP);
                      ORIENT puede ser * para ambos sentidos. Cada una se
                      coloca en la esquina del cristal al tamaño que dan
                      --bill-width y --bill-height (aquí el del propio
                      billete) y se escanea como lo haría el escáner; el
                      modelo indica ese tamaño más --allowance
  --allowance N       con --pictures: centésimas de pulgada añadidas al
                      tamaño que indica el modelo, espacio para colocar un
                      billete algo apartado de la esquina (por defecto 50)
  --seed N            con --pictures --calibrate: dónde están las copias
                      escaneadas para la calibración, cuán inclinadas,
                      iluminadas y ruidosas (por defecto 1)
  --no-features       no escribir puntos característicos en FILE.ezf (y quitar
                      uno anterior, salvo que los tamaños de --bill-size
                      difieran)
  -h, --help          mostrar este texto
  --version           mostrar la versión

Estado de salida: 0 si se escribió el archivo, 1 si no se pudo leer una
referencia, se rechazó o no se pudo escribir el archivo, 2 si el uso es
incorrecto.
</translation>
    </message>
    <message>
        <source>%1: refused: the bill on it measures %2 x %3 hundredths of an inch, larger than the size given, %4 x %5, by more than %6 (or give --no-size-check)</source>
        <translation>%1: rechazado: el billete mide %2 x %3 centésimas de pulgada, más que el tamaño dado, %4 x %5, en más de %6 (o indique --no-size-check)</translation>
    </message>
    <message>
        <source>%1: warning: the bill on it measures %2 x %3 hundredths of an inch, more than %4 short of the size given, %5 x %6: a light margin or pale print at its edges scans as white; --calibrate tells whether its corners are found better without locating its edges</source>
        <translation>%1: aviso: el billete mide %2 x %3 centésimas de pulgada, más de %4 menos que el tamaño dado, %5 x %6: un margen claro o una impresión pálida en sus bordes se escanea como blanco; --calibrate indica si sus esquinas se encuentran mejor sin buscar sus bordes</translation>
    </message>
    <message>
        <source>%1: warning: laid on the glass at %2 x %3 hundredths of an inch, the bill on it measures %4 x %5: a light margin or pale print at its edges scans as white, or the picture is not cropped to the bill&apos;s edges</source>
        <translation>%1: aviso: colocado en el cristal a %2 x %3 centésimas de pulgada, el billete mide %4 x %5: un margen claro o una impresión pálida en sus bordes se escanea como blanco, o la imagen no está recortada a los bordes del billete</translation>
    </message>
    <message>
        <source>%1: warning: laid on the glass, its corners hold almost nothing (%2 of 4), so it is left out of the corner model; the second look still knows it</source>
        <translation>%1: aviso: colocado en el cristal, sus esquinas no tienen casi nada (%2 de 4), así que queda fuera del modelo de esquinas; la segunda mirada lo sigue conociendo</translation>
    </message>
    <message>
        <source>no reference shows anything in its corners; no file written</source>
        <translation>ninguna referencia muestra nada en sus esquinas; no se escribió ningún archivo</translation>
    </message>
    <message>
        <source>%1: warning: no edge of the bill is found on it: its print is pale or its margin light; --calibrate tells whether its corners are found better without locating its edges</source>
        <translation>%1: aviso: no se encuentra ningún borde del billete: su impresión es pálida o su margen claro; --calibrate indica si sus esquinas se encuentran mejor sin buscar sus bordes</translation>
    </message>
    <message>
        <source>%1: warning: searched for from the size given, the bill&apos;s edges are not found; the model is made without locating them (as --no-size-check)</source>
        <translation>%1: aviso: buscados desde el tamaño dado, no se encuentran los bordes del billete; el modelo se hace sin buscarlos (como --no-size-check)</translation>
    </message>
    <message>
        <source>with the bills&apos; edges located:</source>
        <translation>buscando los bordes de los billetes:</translation>
    </message>
    <message>
        <source>without locating the edges (as --no-size-check):</source>
        <translation>sin buscar los bordes (como --no-size-check):</translation>
    </message>
    <message>
        <source>the bills&apos; edges are located: so the corners name %1 of %2 right and none wrongly, without locating them %3</source>
        <translation>se buscan los bordes de los billetes: así las esquinas nombran bien %1 de %2 y ninguno mal, sin buscarlos %3</translation>
    </message>
    <message>
        <source>the bills&apos; edges are not located (as --no-size-check): so the corners name %1 of %2 right and none wrongly, locating them %3</source>
        <translation>no se buscan los bordes de los billetes (como --no-size-check): así las esquinas nombran bien %1 de %2 y ninguno mal, buscándolos %3</translation>
    </message>
    <message>
        <source>warning: no threshold tried names a left-out scan right: the corners cannot tell these bills apart as scanned; the strictest threshold, %1, which names none wrongly, is kept, and the second look names the bills</source>
        <translation>aviso: ningún umbral probado nombra bien un escaneo dejado fuera: las esquinas no distinguen estos billetes así escaneados; se mantiene el umbral más estricto, %1, que no nombra ninguno mal, y la segunda mirada nombra los billetes</translation>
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
        <translation>Uso: notaro-synth --denomination N [--side 0|1] [--orient 0|1] [--colour]
           [--effects] [--seed N] [--offset X,Y] [--skew DEG] [--noise SHARE]
           [--lid | --no-lid] [--lamp FACTOR] [--resolution DPI]
           [--notes [--series 0|1] [--wear SHARE] [--picture]]
           [--format tiff|pnm] --out FILE
  o: notaro-synth --blank [--colour] [--format tiff|pnm] --out FILE
  o: notaro-synth [--notes] --describe

Dibuja un billete de la moneda de demostración colocado en la esquina
superior izquierda del cristal del escáner, como escaneo de 1 bit a
300 ppp o, con --colour, de 24 bits a 100 ppp.

  --denomination N    el billete que dibujar (véase --describe)
  --side 0|1          la cara que está sobre el cristal (por defecto 0)
  --orient 0|1        en qué sentido está (por defecto 0)
  --colour            un escaneo en color de 24 bits a 100 ppp
  --effects           efectos del escáner: ruido, ligera inclinación,
                      desplazamiento y márgenes oscuros de la tapa, sacados
                      de --seed
  --seed N            semilla de los efectos, 0 a 4294967295 (por defecto 1)
  --offset X,Y        el píxel superior izquierdo del billete (por defecto 0,0)
  --skew DEG          girar el billete en sentido horario, -45 a 45 grados
  --noise SHARE       parte de los píxeles sustituidos al azar, 0 a 1
  --lid, --no-lid     mostrar u ocultar los márgenes oscuros de la tapa
                      (estas cuatro fijan un efecto cada una, con o sin
                      --effects, cuyo valor sacado sustituyen)
  --lamp FACTOR       el brillo de la lámpara, 0,5 a 1,5 (por defecto 1)
  --resolution DPI    dibujar en cambio de 25 a 1200 ppp (una imagen del
                      billete en vez de lo que entrega el escáner)
  --notes             en cambio un billete de Tessera, una moneda dibujada
                      como se imprimen los billetes reales: un margen sin
                      imprimir, tintes pálidos, líneas finas, un tamaño por
                      valor
  --series 0|1        con --notes: la serie del billete (por defecto 0)
  --wear SHARE        con --notes: cuán gastado está el billete, 0 a 1
                      (por defecto 0)
  --picture           con --notes: el billete solo en color, recortado por
                      sus bordes, a --resolution (por defecto 300 ppp), para
                      notaro-make-model --pictures
  --blank             un cristal vacío: ningún billete
  --format tiff|pnm   TIFF (por defecto), o PBM (1 bit) / PPM (color)
  --out FILE          el archivo que escribir
  --describe          escribir el nombre de la moneda, el tamaño de los
                      billetes en centésimas de pulgada y sus valores (con
                      --notes, el tamaño de cada valor)
  -h, --help          mostrar este texto
  --version           mostrar la versión

Estado de salida: 0 si se escribió el archivo, 1 si no se pudo escribir,
2 si el uso es incorrecto.
</translation>
    </message>
    <message>
        <source>--series, --wear and --picture go with --notes</source>
        <translation>--series, --wear y --picture van con --notes</translation>
    </message>
    <message>
        <source>give either --notes or --blank</source>
        <translation>indique --notes o --blank</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4): warning: laid on the glass, their corners are nearly the same under two denominations, so both are left out of the corner model; the second look still knows them</source>
        <translation>%1 (%2) y %3 (%4): aviso: colocados en el cristal, sus esquinas son casi iguales con dos valores, así que ambos quedan fuera del modelo de esquinas; la segunda mirada los sigue conociendo</translation>
    </message>
    <message>
        <source>second look: no other denomination&apos;s views came near any reference, so nothing tells how little evidence is too little; the matcher&apos;s own limits apply</source>
        <translation>segunda mirada: ninguna vista de otro valor se acercó a ninguna referencia, así que nada indica cuán poca evidencia es demasiado poca; se aplican los límites del propio cotejo</translation>
    </message>
    <message>
        <source>warning: at best the corners name %1 of %2 left-out scans right, too few to tell how often they would name a bill wrongly; the strictest threshold, %3, which names none wrongly, is kept, and the second look names the bills</source>
        <translation>aviso: en el mejor caso las esquinas nombran bien %1 de %2 escaneos dejados fuera, demasiado pocos para saber con qué frecuencia nombrarían mal un billete; se mantiene el umbral más estricto, %3, que no nombra ninguno mal, y la segunda mirada nombra los billetes</translation>
    </message>
</context>
</TS>
