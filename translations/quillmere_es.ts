<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../cli/cli_arguments.cpp" line="+27"/>
        <source>every tablet, application and curve, with its INDEX</source>
        <extracomment>--help, after &quot;list&quot;: what the command prints. INDEX stays as it is.</extracomment>
        <translation>cada tableta, aplicación y curva, con su INDEX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one curve&apos;s values (--plot draws it, --response FORCE
gives the output it makes of a force)</source>
        <extracomment>--help, after &quot;show SELECTOR&quot;. Keep the options and FORCE; break the line where it gets long.</extracomment>
        <translation>los valores de una curva (--plot la dibuja, --response FORCE
da la salida que produce a partir de una fuerza)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the values, in the curve editor&apos;s order (opacity
before force), each clamped to 0..resolution</source>
        <extracomment>--help, under &quot;set SELECTOR P1X P1Y ...&quot;: the eight values. Opacity and force are the graph&apos;s axes.</extracomment>
        <translation>los valores, en el orden del editor de curvas (opacidad
antes que fuerza), cada uno limitado a 0..resolución</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one curve&apos;s values onto others (or --to-all), scaled
to their resolution</source>
        <extracomment>--help, after &quot;copy SELECTOR --to SELECTOR...&quot;. Keep --to-all.</extracomment>
        <translation>los valores de una curva sobre otras (o --to-all), escalados
a su resolución</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one curve into a curve file (.qmcurve)</source>
        <extracomment>--help, after &quot;export SELECTOR FILE&quot;. Keep .qmcurve.</extracomment>
        <translation>una curva en un archivo de curva (.qmcurve)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a curve file onto curves, scaled to their resolution</source>
        <extracomment>--help, after &quot;import FILE SELECTOR...&quot;.</extracomment>
        <translation>un archivo de curva sobre curvas, escalado a su resolución</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a preset&apos;s control points (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest); the thresholds stay</source>
        <extracomment>--help, after &quot;preset SELECTOR NAME&quot;. Keep the presets&apos; names in English: they are typed as they are.</extracomment>
        <translation>los puntos de control de un preajuste (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest); los umbrales se mantienen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lists, shows and changes the pressure curves of the Wacom driver&apos;s preference file.</source>
        <translation>Enumera, muestra y cambia las curvas de presión del archivo de preferencias del controlador Wacom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands:</source>
        <extracomment>--help: the heading of the commands&apos; list.</extracomment>
        <translation>Comandos:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A SELECTOR is a curve&apos;s INDEX as list numbers them (from 0), or TABLET/APPLICATION/BUTTON
or TABLET/APPLICATION/PEN/BUTTON (each a name or a number; empty or * for any), or the
options --tablet, --app, --pen and --button. A button&apos;s number counts the curves of its
application entry from 0. A PEN is a pen&apos;s name as list gives it, its serial number, or
its number among the tablet&apos;s pens (from 0, as --json gives it).</source>
        <extracomment>--help. Keep the words in capitals, the options and &quot;list&quot; and &quot;--json&quot; as they are; keep the line breaks at about the same length.</extracomment>
        <translation>Un SELECTOR es el INDEX de una curva tal como list las numera (desde 0), o TABLET/APPLICATION/BUTTON
o TABLET/APPLICATION/PEN/BUTTON (cada uno un nombre o un número; vacío o * para cualquiera), o las
opciones --tablet, --app, --pen y --button. El número de un botón cuenta las curvas de su entrada
de aplicación desde 0. Un PEN es el nombre de un lápiz tal como lo da list, su número de serie,
o su número entre los lápices de la tableta (desde 0, como lo da --json).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>set, copy, import and preset write nothing by themselves: they print what would change.
--save writes the changed curves into the file; --apply also stops the tablet
services first and starts them again afterwards, so the driver takes them at once.</source>
        <extracomment>--help. Keep the command and option names; keep the line breaks at about the same length.</extracomment>
        <translation>set, copy, import y preset no escriben nada por sí mismos: muestran lo que cambiaría.
--save escribe las curvas cambiadas en el archivo; --apply además detiene antes los servicios
de la tableta y los vuelve a iniciar después, para que el controlador las tome al instante.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit codes: 0 done, 1 failed, 2 bad arguments (nothing read or written), 3 written
without its backup (the file holds the changes; the timestamped backup could not be made).</source>
        <extracomment>--help: what the program&apos;s exit codes mean. Keep the line breaks at about the same length.</extracomment>
        <translation>Códigos de salida: 0 hecho, 1 fallo, 2 argumentos incorrectos (nada leído ni escrito), 3 escrito
sin su copia de seguridad (el archivo tiene los cambios; no se pudo hacer la copia con fecha y hora).</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&apos;%1&apos; is no curve: an INDEX counts from 0</source>
        <extracomment>%1 is the selector as typed, a negative number.</extracomment>
        <translation>&apos;%1&apos; no es una curva: un INDEX cuenta desde 0</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no curve: give its INDEX, TABLET/APPLICATION/BUTTON or TABLET/APPLICATION/PEN/BUTTON</source>
        <extracomment>%1 is the selector as typed. Keep the words in capitals as they are.</extracomment>
        <translation>&apos;%1&apos; no es una curva: indique su INDEX, TABLET/APPLICATION/BUTTON o TABLET/APPLICATION/PEN/BUTTON</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 or %2</source>
        <extracomment>The end of a list of the presets&apos; names: %1 is all but the last, joined by &quot;, &quot;, %2 the last.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is no preset: %2</source>
        <extracomment>%1 is the name as typed, %2 the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>&apos;%1&apos; no es un preajuste: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--response takes a force of 0 or more in the curve&apos;s units, not &apos;%1&apos;</source>
        <translation>--response espera una fuerza de 0 o más en las unidades de la curva, no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The preference file (else the driver&apos;s own).</source>
        <translation>El archivo de preferencias (si no, el del controlador).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Which driver file, when several exist: intuos (Intuos or Cintiq), pen (Bamboo) or tabletpc (Tablet PC).</source>
        <extracomment>--help on --config. Keep intuos, pen and tabletpc: they are typed as they are.</extracomment>
        <translation>Qué archivo del controlador, cuando hay varios: intuos (Intuos o Cintiq), pen (Bamboo) o tabletpc (Tablet PC).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tablet, by name or number.</source>
        <translation>La tableta, por nombre o número.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application, by name or number.</source>
        <translation>La aplicación, por nombre o número.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pen, by name, serial number or number on its tablet.</source>
        <translation>El lápiz, por nombre, número de serie o número en su tableta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pen end (Tip, Eraser), by name or number.</source>
        <extracomment>--help on --button. Tip and Eraser are the names the file gives the pen&apos;s ends.</extracomment>
        <translation>El extremo del lápiz (Tip, Eraser), por nombre o número.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: a curve to copy onto; may be repeated.</source>
        <extracomment>--help on --to. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy: una curva sobre la que copiar; puede repetirse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: onto the same end of the same pen in every other application of its tablet.</source>
        <extracomment>--help on --to-all. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy: sobre el mismo extremo del mismo lápiz en cada otra aplicación de su tableta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output as JSON.</source>
        <translation>Salida en JSON.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show: draw the curve into a .png or .svg file.</source>
        <extracomment>--help on --plot. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show: dibujar la curva en un archivo .png o .svg.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show: the output the curve gives this force (in its units).</source>
        <extracomment>--help on --response. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show: la salida que da la curva para esta fuerza (en sus unidades).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export: the curve file&apos;s name for the curve.</source>
        <extracomment>--help on --name. &quot;export&quot; is the command&apos;s name.</extracomment>
        <translation>export: el nombre de la curva en el archivo de curva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the changes into the file.</source>
        <translation>Escribir los cambios en el archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the changes with the tablet services stopped, and start them again (administrator rights on Windows).</source>
        <translation>Escribir los cambios con los servicios de la tableta detenidos y volver a iniciarlos (derechos de administrador en Windows).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>list, show, set, copy, export, import or preset.</source>
        <extracomment>--help on the command argument: the commands&apos; names, which stay as they are.</extracomment>
        <translation>list, show, set, copy, export, import o preset.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--config takes intuos, pen or tabletpc, not &apos;%1&apos;</source>
        <extracomment>Keep intuos, pen and tabletpc: they are typed as they are. %1 is what was given.</extracomment>
        <translation>--config espera intuos, pen o tabletpc, no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--file and --config do not go together</source>
        <translation>--file y --config no van juntos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--%1 goes with %2, not with %3</source>
        <extracomment>%1 is an option&apos;s name (&quot;save&quot;), %2 the commands it goes with (&quot;show&quot;; &quot;set, copy, import and preset&quot;), %3 the command given.</extracomment>
        <translation>--%1 va con %2, no con %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>set, copy, import and preset</source>
        <extracomment>The commands --save and --apply go with, in &quot;--save goes with %1, not with list&quot;. Keep the commands&apos; names.</extracomment>
        <translation>set, copy, import y preset</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--save and --apply do not go together</source>
        <translation>--save y --apply no van juntos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>--%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (&quot;tablet&quot;).</extracomment>
        <translation>--%1 se indicó dos veces</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>tablet %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is tablet Bamboo&quot;); %1 is the tablet&apos;s name or number as given. The parts given follow each other with a blank: &quot;tablet 0 application Krita button Tip&quot;.</extracomment>
        <translation>tableta %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>application %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;application Krita means 4 curves&quot;); %1 is the application&apos;s name or number as given.</extracomment>
        <translation>aplicación %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pen %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is pen 0&quot;); %1 is the pen&apos;s name, serial number or number as given.</extracomment>
        <translation>lápiz %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>button %1</source>
        <extracomment>A curve chosen by options, as messages name it; %1 is the pen end&apos;s name or number as given (&quot;Tip&quot;, &quot;1&quot;).</extracomment>
        <translation>botón %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 needs a curve: its INDEX, TABLET/APPLICATION/BUTTON or --tablet/--app/--pen/--button</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;). Keep the words in capitals and the options as they are.</extracomment>
        <translation>%1 necesita una curva: su INDEX, TABLET/APPLICATION/BUTTON o --tablet/--app/--pen/--button</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>too many arguments for %1: &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;), %2 the words left over.</extracomment>
        <translation>demasiados argumentos para %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--plot draws into a .png or .svg file, not &apos;%1&apos;</source>
        <translation>--plot dibuja en un archivo .png o .svg, no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</source>
        <extracomment>Keep the values&apos; names (P1X ... LOWER) as they are.</extracomment>
        <translation>set necesita ocho valores: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no whole number (%2)</source>
        <extracomment>%1 is the value as typed, %2 the value&apos;s name (&quot;P2Y&quot;).</extracomment>
        <translation>&apos;%1&apos; no es un número entero (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copy needs either --to SELECTOR (once or more) or --to-all</source>
        <translation>copy necesita --to SELECTOR (una vez o más) o --to-all</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export needs the curve file to write</source>
        <translation>export necesita el archivo de curva que escribir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs the curve file to read</source>
        <translation>import necesita el archivo de curva que leer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>import needs the curves to import onto</source>
        <translation>import necesita las curvas sobre las que importar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>preset needs the preset&apos;s name: %1</source>
        <extracomment>%1 is the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>preset necesita el nombre del preajuste: %1</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <location filename="../cli/cli_commands.cpp" line="+34"/>
        <source>%1: this curve has no valid pressure resolution</source>
        <extracomment>%1 names the curve: &quot;[3] Intuos Pro M / Krita / Tip&quot;.</extracomment>
        <translation>%1: esta curva no tiene una resolución de presión válida</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>--apply writes the driver&apos;s own files; %1 is written with --save</source>
        <extracomment>%1 is the path of the file given with --file.</extracomment>
        <translation>--apply escribe los archivos del controlador; %1 se escribe con --save</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drawn into %1</source>
        <extracomment>Said once the plot is written; %1 is its path.</extracomment>
        <translation>Dibujado en %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exported %1 to %2</source>
        <extracomment>%1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;), %2 is the curve file&apos;s path.</extracomment>
        <translation>%1 exportada a %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No other application has a curve for this pen.</source>
        <translation>Ninguna otra aplicación tiene una curva para este lápiz.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The curve file %1 cannot be used: %2</source>
        <extracomment>%1 is the curve file&apos;s path, %2 why it cannot be used.</extracomment>
        <translation>El archivo de curva %1 no se puede usar: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Dry run: nothing was written. --save or --apply writes these changes.</source>
        <translation>Simulación: no se escribió nada. --save o --apply escribe estos cambios.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--apply needs administrator rights to stop and start the tablet services: run it from a console opened as administrator (--save writes without them)</source>
        <translation>--apply necesita derechos de administrador para detener e iniciar los servicios de la tableta: ejecútelo desde una consola abierta como administrador (--save escribe sin ellos)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Applied to %1</source>
        <extracomment>Said once --apply has written the file; %1 is its path.</extracomment>
        <translation>Aplicado a %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved to %1</source>
        <extracomment>Said once --save has written the file; %1 is its path.</extracomment>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Usage: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; &apos;quillmere-cli --help&apos; tells more.</source>
        <extracomment>After a refusal of the arguments. Keep &quot;quillmere-cli&quot;, the words in capitals and --help as they are.</extracomment>
        <translation>Uso: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; &apos;quillmere-cli --help&apos; da más información.</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <location filename="../cli/cli_output.cpp" line="+173"/>
        <source>%1: unchanged</source>
        <extracomment>What set, copy, import or preset does to a curve whose values stay; %1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;).</extracomment>
        <translation>%1: sin cambios</translation>
    </message>
</context>
<context>
    <name>CliPlot</name>
    <message>
        <location filename="../cli/cli_plot.cpp" line="+50"/>
        <source>The picture could not be made.</source>
        <translation>No se pudo crear la imagen.</translation>
    </message>
</context>
<context>
    <name>CliPreferences</name>
    <message>
        <location filename="../cli/cli_preferences.cpp" line="+26"/>
        <source>several driver files exist: %1; choose one with --config</source>
        <extracomment>%1 lists the files, each with the option that chooses it: &quot;Wacom_Tablet.dat (--config intuos), ...&quot;.</extracomment>
        <translation>existen varios archivos del controlador: %1; elija uno con --config</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, %2 or %3</source>
        <extracomment>Where the driver&apos;s preference file was looked for, after &quot;Wacom preference file not found...&quot;: three paths.</extracomment>
        <translation>%1, %2 o %3</translation>
    </message>
</context>
<context>
    <name>CliSelection</name>
    <message numerus="yes">
        <location filename="../cli/cli_selection.cpp" line="+142"/>
        <source>there is no curve %1: the file has %n (0 to %2)</source>
        <extracomment>%1 is the index asked for, %n how many curves the file has, %2 the last index.</extracomment>
        <translation>
            <numerusform>no hay curva %1: el archivo tiene %n (0 a %2)</numerusform>
            <numerusform>no hay curva %1: el archivo tiene %n (0 a %2)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>no curve is %1 (list shows them all)</source>
        <extracomment>%1 is the curve as chosen: what was typed (&quot;Intuos Pro M/Krita/Tip&quot;) or the options (&quot;tablet Bamboo&quot;). &quot;list&quot; is the command&apos;s name.</extracomment>
        <translation>ninguna curva es %1 (list las muestra todas)</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 means %n curves; name one (list shows their INDEX)</source>
        <extracomment>%1 is the curves as chosen: what was typed (&quot;*/Krita/Tip&quot;) or the options (&quot;application Krita&quot;); %n, always 2 or more, is how many curves that means. Keep &quot;list&quot; and INDEX as they are.</extracomment>
        <translation>
            <numerusform>%1 indica %n curva; nombre una (list muestra su INDEX)</numerusform>
            <numerusform>%1 indica %n curvas; nombre una (list muestra su INDEX)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../model/curve_file.cpp" line="+51"/>
        <location line="+167"/>
        <source>Missing value: %1.</source>
        <translation>Falta un valor: %1.</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Not a whole number: %1 is %2.</source>
        <translation>No es un número entero: %1 es %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value out of range: %1 is %2.</source>
        <translation>Valor fuera de rango: %1 es %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not a text: %1 is %2.</source>
        <translation>No es un texto: %1 es %2.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot read the curve file %1: %2.</source>
        <extracomment>%1 is the curve file&apos;s path in quotes, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>No se puede leer el archivo de curva %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read the curve file %1: it is not a file.</source>
        <translation>No se puede leer el archivo de curva %1: no es un archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the curve file %1: there is no such file.</source>
        <translation>No se puede leer el archivo de curva %1: no existe ese archivo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not a curve file: %1 is larger than 1 MiB.</source>
        <translation>No es un archivo de curva: %1 ocupa más de 1 MiB.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+119"/>
        <source>Negative resolution: %1.</source>
        <translation>Resolución negativa: %1.</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Value out of range: %1 is %2, outside 0..%3.</source>
        <extracomment>%1 is the value&apos;s name in the file, as &quot;P1X&quot;; %3 is the curve&apos;s pressure resolution.</extracomment>
        <translation>Valor fuera de rango: %1 es %2, fuera de 0..%3.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Not a curve file: the text is not JSON (error at line %1, column %2).</source>
        <translation>No es un archivo de curva: el texto no es JSON (error en la línea %1, columna %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value out of range: a number is too large.</source>
        <translation>Valor fuera de rango: un número es demasiado grande.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value out of range: %1 is too large.</source>
        <translation>Valor fuera de rango: %1 es demasiado grande.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a curve file: the text is not JSON.</source>
        <translation>No es un archivo de curva: el texto no es JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not a curve file: the JSON text is not an object.</source>
        <translation>No es un archivo de curva: el texto JSON no es un objeto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a curve file: it names no &quot;format&quot;.</source>
        <extracomment>&quot;format&quot; is the name of a member of the JSON text; it stays as it is.</extracomment>
        <translation>No es un archivo de curva: no indica ningún &quot;format&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another format: %1, not %2.</source>
        <extracomment>%1 is the format the file names, %2 the one this program reads, both as the file spells them.</extracomment>
        <translation>Otro formato: %1, no %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version: the curve file is version %1, this program reads version %2.</source>
        <translation>Otra versión: el archivo de curva es de la versión %1, este programa lee la versión %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not a curve: &quot;curve&quot; is %1.</source>
        <extracomment>&quot;curve&quot; is the name of a member of the JSON text; it stays as it is. %1 is its value.</extracomment>
        <translation>No es una curva: &quot;curve&quot; es %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot read the curve file %1: reading failed.</source>
        <translation>No se puede leer el archivo de curva %1: falló la lectura.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The target curve has a negative resolution: %1.</source>
        <translation>La curva de destino tiene una resolución negativa: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The curve was made for a resolution of 0: there is nothing to scale to %1.</source>
        <translation>La curva se hizo para una resolución de 0: no hay nada que escalar a %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scaled from a pressure resolution of %1 to %2.</source>
        <translation>Escalada de una resolución de presión de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>CurveFit</name>
    <message>
        <location filename="../pad/curve_fit.cpp" line="+25"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>Esta curva no tiene una resolución de presión válida.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every round needs at least one stroke.</source>
        <translation>Cada ronda necesita al menos un trazo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The hard strokes were no harder than the light ones: try the rounds again.</source>
        <translation>Los trazos fuertes no fueron más fuertes que los ligeros: repita las rondas.</translation>
    </message>
</context>
<context>
    <name>CurvePresets</name>
    <message>
        <location filename="../model/curve_presets.cpp" line="+41"/>
        <source>Softest</source>
        <extracomment>A curve preset: the pen reacts most strongly to light pressure.</extracomment>
        <translation>Muy suave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Softer</source>
        <extracomment>A curve preset, between &quot;Softest&quot; and &quot;Soft&quot;.</extracomment>
        <translation>Más suave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Soft</source>
        <extracomment>A curve preset, a little softer than &quot;Linear&quot;.</extracomment>
        <translation>Suave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linear</source>
        <extracomment>A curve preset: output in proportion to pressure, the driver&apos;s default.</extracomment>
        <translation>Lineal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firm</source>
        <extracomment>A curve preset, a little firmer than &quot;Linear&quot;.</extracomment>
        <translation>Firme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmer</source>
        <extracomment>A curve preset, between &quot;Firm&quot; and &quot;Firmest&quot;.</extracomment>
        <translation>Más firme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmest</source>
        <extracomment>A curve preset: the pen needs the most pressure.</extracomment>
        <translation>Muy firme</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/error_report.h" line="+29"/>
        <source>Unknown error</source>
        <extracomment>The whole text of an error message box, for an error that came with no description of its own.</extracomment>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>FileHandler</name>
    <message>
        <location filename="../model/data_class.cpp" line="+20"/>
        <source>Cannot write %1</source>
        <extracomment>Why a backup was not made; %1 is the backup file&apos;s path.</extracomment>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot make the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another Quillmere is making a backup in %1</source>
        <translation>Otro Quillmere está haciendo una copia de seguridad en %1</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <location filename="../model/file_system.cpp" line="+120"/>
        <location line="+6"/>
        <location line="+398"/>
        <location line="+26"/>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Not a file path: %1</source>
        <translation>No es una ruta de archivo: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+43"/>
        <source>Cannot create a temporary file beside %1</source>
        <translation>No se puede crear un archivo temporal junto a %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+34"/>
        <source>Cannot replace %1</source>
        <translation>No se puede reemplazar %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
</context>
<context>
    <name>NullServiceController</name>
    <message>
        <location filename="../service/null_service_controller.cpp" line="+13"/>
        <source>The specified service does not exist as an installed service.</source>
        <extracomment>Windows&apos; own text for its error ERROR_SERVICE_DOES_NOT_EXIST; best in the words Windows uses in the language.</extracomment>
        <translation>El servicio especificado no existe como servicio instalado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows error %1</source>
        <extracomment>%1 is the number of a Windows system error.</extracomment>
        <translation>Error de Windows %1</translation>
    </message>
</context>
<context>
    <name>PenNames</name>
    <message>
        <location filename="../model/pen_names.cpp" line="+27"/>
        <source>Pen</source>
        <extracomment>The name of a pen that the preference file neither names nor gives a type.</extracomment>
        <translation>Lápiz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pen %1</source>
        <extracomment>The name of a pen of an unknown type; %1 is the type&apos;s number in hexadecimal, as &quot;0x4802&quot;.</extracomment>
        <translation>Lápiz %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFile</name>
    <message>
        <location filename="../model/data_class_xml.cpp" line="+44"/>
        <source>(text or comment)</source>
        <extracomment>Stands for an element&apos;s name in a reason why the preference file cannot be read, where the file has text or a comment instead of an element.</extracomment>
        <translation>(texto o comentario)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The element &quot;%1&quot; is missing in %2.</source>
        <extracomment>%1 is the missing element&apos;s name, %2 the name of the element it should be in, both in quotes.</extracomment>
        <translation>Falta el elemento &quot;%1&quot; en %2.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The element %1 holds &quot;%2&quot;, which is not six integers separated by single blanks.</source>
        <translation>El elemento %1 contiene &quot;%2&quot;, que no son seis enteros separados por espacios simples.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The element %1 holds &quot;%2&quot;, which is not a 32-bit integer.</source>
        <extracomment>%1 is the element&apos;s name in quotes, %2 the text it holds.</extracomment>
        <translation>El elemento %1 contiene &quot;%2&quot;, que no es un entero de 32 bits.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The application entry &quot;%1&quot; does not end in an application number after five characters.</source>
        <extracomment>%1 is the name of an application&apos;s entry in the preference file, as &quot;AppID12&quot;.</extracomment>
        <translation>La entrada de aplicación &quot;%1&quot; no termina en un número de aplicación tras cinco caracteres.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>No preference document to write to %1</source>
        <translation>No hay documento de preferencias que escribir en %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The file holds no pressure curve.</source>
        <translation>El archivo no contiene ninguna curva de presión.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>application %1</source>
        <extracomment>Names an application by its number where the preference file gives it no name, in a list of curves written as &quot;tablet / application / button&quot;.</extracomment>
        <translation>aplicación %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The preference file cannot be read again: %1</source>
        <extracomment>%1 is the reason, as &quot;The file is empty.&quot;</extracomment>
        <translation>No se puede volver a leer el archivo de preferencias: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Unable to create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../model/settings_file.cpp" line="+42"/>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot store %1 in the settings</source>
        <extracomment>%1 is the name of a setting as the settings file spells it.</extracomment>
        <translation>No se puede guardar %1 en los ajustes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1; it was left as it is</source>
        <extracomment>%1 is why the settings file could not be read, as &quot;Cannot read &lt;path&gt;&quot;; the file was not written.</extracomment>
        <translation>%1; se dejó como estaba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings to %1</source>
        <translation>No se pueden escribir los ajustes en %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/start_arguments.cpp" line="+17"/>
        <source>Quillmere has no option &quot;%1&quot;; it was left out.</source>
        <translation>Quillmere no tiene la opción &quot;%1&quot;; se omitió.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quillmere imports one curve file at a time; %1 was left out.</source>
        <translation>Quillmere importa un archivo de curva cada vez; se omitió %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The curve file %1 does not exist.</source>
        <translation>El archivo de curva %1 no existe.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <location filename="../model/system_error_text.cpp" line="+52"/>
        <source>The disk is full</source>
        <extracomment>Why a file could not be written; it follows &quot;Cannot write &lt;path&gt;: &quot;.</extracomment>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: %2</source>
        <extracomment>%1 is what failed, as &quot;Cannot write &lt;path&gt;&quot;, %2 why, as &quot;The disk is full&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../forms/form_about.cpp" line="+80"/>
        <source>About</source>
        <extracomment>The about box&apos;s window title.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Quillmere version: %1 - %2</source>
        <extracomment>%1 is the version number, %2 the build&apos;s word size (&quot;x64&quot; or &quot;x32&quot;).</extracomment>
        <translation>Versión de Quillmere: %1 - %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Homepage: %1</source>
        <extracomment>The about box&apos;s link line; %1 is the program&apos;s web address or the path of its local page.</extracomment>
        <translation>Página web: %1</translation>
    </message>
</context>
<context>
    <name>TCurveHistory</name>
    <message>
        <location filename="../history/curve_history.cpp" line="+20"/>
        <source>drag of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s first control point (at the lowest pressure).</extracomment>
        <translation>arrastre del punto inferior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s middle control point.</extracomment>
        <translation>arrastre del punto central</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s last control point (at the highest pressure).</extracomment>
        <translation>arrastre del punto superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the higher of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>arrastre del umbral superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the lower of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>arrastre del umbral inferior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drag of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag on the pressure curve.</extracomment>
        <translation>arrastre de la curva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keyboard move of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s first control point (at the lowest pressure) moved with the arrow keys.</extracomment>
        <translation>movimiento con teclado del punto inferior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s middle control point moved with the arrow keys.</extracomment>
        <translation>movimiento con teclado del punto central</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s last control point (at the highest pressure) moved with the arrow keys.</extracomment>
        <translation>movimiento con teclado del punto superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the higher of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>movimiento con teclado del umbral superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the lower of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>movimiento con teclado del umbral inferior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the pressure curve changed with the arrow keys.</extracomment>
        <translation>movimiento con teclado de la curva</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1 (%2)</source>
        <extracomment>An undo step&apos;s name (%1, such as &quot;paste of a curve&quot;) with the pen whose curve it changed (%2, a name from the tablet driver), shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TDrawClass</name>
    <message>
        <location filename="../graph/graph_captions.h" line="+13"/>
        <source>Opacity:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the output value (the x axis, how much ink or opacity the pressure gives) of the point under the mouse, of a dragged point or of the pen.</extracomment>
        <translation>Opac.:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pen pressure value (the y axis) of the point under the mouse, of a dragged point or of the pen.</extracomment>
        <translation>Fza.:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pressure value of the threshold under the mouse or being dragged.</extracomment>
        <translation>Valor:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <extracomment>Title in the narrow information line above the pressure graph while nothing in particular is pointed at.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen</source>
        <extracomment>Title in the narrow information line above the pressure graph: the values are those of the tablet pen pressing now.</extracomment>
        <translation>Lápiz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen, not touching</source>
        <extracomment>Title in the narrow information line above the pressure graph: the tablet pen is near the tablet but its tip does not touch it.</extracomment>
        <translation>Lápiz, sin contacto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the higher of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the left edge), under the mouse or being dragged.</extracomment>
        <translation>Umbral superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lower Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the lower of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the right edge), under the mouse or being dragged.</extracomment>
        <translation>Umbral inferior</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lower Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s first control point, at the lowest pressure.</extracomment>
        <translation>Punto inferior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Middle Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s middle control point.</extracomment>
        <translation>Punto central</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s last control point, at the highest pressure.</extracomment>
        <translation>Punto superior</translation>
    </message>
</context>
<context>
    <name>TFitWalk</name>
    <message>
        <location filename="../pad/fit_walk.cpp" line="+14"/>
        <source>Round %1 of %2: the lightest touch you still want to register. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The test pad&apos;s &quot;Fit to my strokes&quot;, first round. %1: the round&apos;s number, %2: the number of rounds, %3: the strokes a round takes, %4: those drawn so far.</extracomment>
        <translation>Ronda %1 de %2: el toque más ligero que aún quiere registrar. Dibuje %3 trazos (%4 de %3 dibujados).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Round %1 of %2: your normal drawing. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The second round; the numbers as in the first.</extracomment>
        <translation>Ronda %1 de %2: su forma normal de dibujar. Dibuje %3 trazos (%4 de %3 dibujados).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round %1 of %2: the hardest press you use comfortably. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The third round; the numbers as in the first.</extracomment>
        <translation>Ronda %1 de %2: la presión más fuerte que usa con comodidad. Dibuje %3 trazos (%4 de %3 dibujados).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>All three rounds are drawn.</source>
        <translation>Las tres rondas están dibujadas.</translation>
    </message>
</context>
<context>
    <name>TFormChoose</name>
    <message>
        <location filename="../forms/form_choose_conf.cpp" line="+31"/>
        <source>Choose Default Config - (multiple files present)</source>
        <extracomment>Title of the window that asks which of several driver preference files to open.</extracomment>
        <translation>Elegir configuración predeterminada - (hay varios archivos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intuos or Cintiq</source>
        <extracomment>Button: opens the preference file of Wacom&apos;s Intuos and Cintiq tablets (product names).</extracomment>
        <translation>Intuos o Cintiq</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bamboo</source>
        <extracomment>Button: opens the preference file of Wacom&apos;s Bamboo tablets (a product name).</extracomment>
        <translation>Bamboo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tablet Pc</source>
        <extracomment>Button: opens the preference file of a Tablet PC&apos;s built-in pen.</extracomment>
        <translation>Tablet PC</translation>
    </message>
</context>
<context>
    <name>TFormEdit</name>
    <message>
        <location filename="../forms/form_edit.cpp" line="+67"/>
        <source>Advanced curve editor</source>
        <translation>Editor de curvas avanzado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point</source>
        <extracomment>Column heading over the three control points&apos; rows (Lower, Center, Upper).</extracomment>
        <translation>Punto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Column heading: the pen&apos;s force at a control point of the pressure curve.</extracomment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <extracomment>Column heading: the curve&apos;s output at a control point, how dark the stroke comes out.</extracomment>
        <translation>Opacidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure threshold</source>
        <extracomment>Heading over the touch thresholds&apos; two fields.</extracomment>
        <translation>Umbral de presión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower:</source>
        <comment>control point</comment>
        <extracomment>Row label: the lower control point of the curve.</extracomment>
        <translation>Inferior:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center:</source>
        <extracomment>Row label: the middle control point of the curve.</extracomment>
        <translation>Central:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper:</source>
        <comment>control point</comment>
        <extracomment>Row label: the upper control point of the curve.</extracomment>
        <translation>Superior:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower:</source>
        <comment>threshold</comment>
        <extracomment>The lower pressure threshold: below it the tip lets go.</extracomment>
        <translation>Inferior:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper:</source>
        <comment>threshold</comment>
        <extracomment>The upper pressure threshold: from it on the tip touches.</extracomment>
        <translation>Superior:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <extracomment>Button: stores the typed values in the curve and closes the editor.</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>Esta curva no tiene una resolución de presión válida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect input data...</source>
        <translation>Datos introducidos incorrectos...</translation>
    </message>
</context>
<context>
    <name>TFormTestPad</name>
    <message>
        <location filename="../forms/form_test_pad.cpp" line="+33"/>
        <source>%1 %</source>
        <extracomment>A pen force in percent of full force, in the test pad&apos;s peak force line.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 (%3 %)</source>
        <extracomment>A pen force in the curve&apos;s units: %1 of the full %2, then in percent (%3).</extracomment>
        <translation>%1 de %2 (%3 %)</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Test pad</source>
        <extracomment>The title of the window where the user draws with the pen to try the curve.</extracomment>
        <translation>Área de prueba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pen&apos;s pressure arrives:</source>
        <extracomment>Before a choice of where the pressure comes from: &quot;through the driver&apos;s applied curve&quot; or &quot;unchanged&quot;.</extracomment>
        <translation>La presión del lápiz llega:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>through the driver&apos;s applied curve</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;.</extracomment>
        <translation>a través de la curva aplicada del controlador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unchanged</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;: the pressure is the pen&apos;s force as it is.</extracomment>
        <translation>sin cambios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>Button: wipes the strokes drawn on the test pad.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit to my strokes…</source>
        <extracomment>Button: starts three rounds of strokes from which a curve is fitted to the user&apos;s hand.</extracomment>
        <translation>Ajustar a mis trazos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: draws the round on again, or goes back to the round before.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use this curve</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: puts the proposed curve on the curve on show.</extracomment>
        <translation>Usar esta curva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: ends it without a change.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Peak force: %1. Highest: %2.</source>
        <extracomment>Below the test pad: the peak force of the last stroke (%1) and the highest of all strokes (%2).</extracomment>
        <translation>Fuerza pico: %1. Máxima: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A mouse has no pressure: its strokes are drawn at half force. Draw with the pen to feel the curve.</source>
        <translation>Un ratón no tiene presión: sus trazos se dibujan a media fuerza. Dibuje con el lápiz para sentir la curva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes are drawn through the curve being edited, dotted where the tip would not touch; the thin red line below each is the curve as the file holds it.</source>
        <translation>Los trazos se dibujan a través de la curva en edición, punteados donde la punta no tocaría; la fina línea roja bajo cada uno es la curva tal como la tiene el archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No tablet event has arrived yet: touch the pad with the pen.</source>
        <translation>Aún no ha llegado ningún evento de la tableta: toque el área con el lápiz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This build of Quillmere takes no tablet events: the pen draws as a mouse, without pressure.</source>
        <translation>Esta compilación de Quillmere no recibe eventos de tableta: el lápiz dibuja como un ratón, sin presión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pressure is taken as the pen&apos;s force.</source>
        <translation>La presión se toma como la fuerza del lápiz.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The force is read back through the curve the driver applies: %1. The pen reaches the pad only from that curve&apos;s touch threshold (%2) up; lighter touches cannot be shown.</source>
        <extracomment>%1 names the applied curve (tablet / curve), %2 is its touch threshold in the curve&apos;s units.</extracomment>
        <translation>La fuerza se recalcula a través de la curva que aplica el controlador: %1. El lápiz solo llega al área a partir del umbral de contacto de esa curva (%2); los toques más ligeros no se pueden mostrar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No curve the driver applies was found: the pressure is taken as the pen&apos;s force.</source>
        <translation>No se encontró ninguna curva aplicada por el controlador: la presión se toma como la fuerza del lápiz.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No curve is on show.</source>
        <translation>No se muestra ninguna curva.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proposal, dashed on the graph over your forces: the tip touches from force %1 (touch threshold; it lets go below %2), full output from force %3, middle point (%4, %5). &quot;Use this curve&quot; puts it on the curve on show; nothing is written until Apply.</source>
        <extracomment>%1 the touch threshold, %2 the release threshold, %3 the force for full output, (%4, %5) the middle point, all in the curve&apos;s units. &quot;Use this curve&quot; and &quot;Apply&quot; are the buttons of those names.</extracomment>
        <translation>La propuesta, discontinua en el gráfico sobre sus fuerzas: la punta toca desde la fuerza %1 (umbral de contacto; se suelta por debajo de %2), salida máxima desde la fuerza %3, punto central (%4, %5). &quot;Usar esta curva&quot; la pone en la curva mostrada; no se escribe nada hasta Aplicar.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 The fit needs the pen: a mouse has no pressure.</source>
        <extracomment>Follows the round&apos;s request, after a stroke drawn with the mouse; %1 is that request.</extracomment>
        <translation>%1 El ajuste necesita el lápiz: un ratón no tiene presión.</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <location filename="../platform/qt_prompts.cpp" line="+33"/>
        <source>Quillmere curve (*.qmcurve)</source>
        <extracomment>File type in the filter list of the Import curve and Export curve dialogs: a curve file of this program. Keep &quot;(*.qmcurve)&quot; at the end exactly as it is.</extracomment>
        <translation>Curva de Quillmere (*.qmcurve)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Dat (*.dat)</source>
        <extracomment>File type in the filter list of the dialog that opens the tablet driver&apos;s preference file (a .dat file). Keep &quot;(*.dat)&quot; at the end exactly as it is.</extracomment>
        <translation>Dat (*.dat)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All Fles (*)</source>
        <extracomment>File type in the filter list of the dialog that opens the tablet driver&apos;s preference file: every file (&quot;Fles&quot; is a misspelling of &quot;Files&quot; kept in the English). Keep &quot;(*)&quot; at the end exactly as it is.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import curve</source>
        <extracomment>Title of the dialog that opens a curve file to take its curve into the shown one.</extracomment>
        <translation>Importar curva</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export curve</source>
        <extracomment>Title of the dialog that saves the shown curve to a curve file.</extracomment>
        <translation>Exportar curva</translation>
    </message>
</context>
<context>
    <name>TTabletForm</name>
    <message>
        <location filename="../forms/form_tablet.cpp" line="+511"/>
        <location line="+60"/>
        <source>Language</source>
        <extracomment>The gear menu&apos;s submenu that chooses the language Quillmere speaks.</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The language could not be kept in %1. Quillmere speaks it until it is closed.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>No se pudo guardar el idioma en %1. Quillmere lo usará hasta que se cierre.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open file</source>
        <extracomment>Tool tip of the toolbar button that opens a preference file the user picks.</extracomment>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open system file</source>
        <extracomment>Tool tip of the toolbar button that opens the Wacom driver&apos;s own preference file.</extracomment>
        <translation>Abrir archivo del sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save file</source>
        <extracomment>Tool tip of the toolbar button that writes the open preference file at once.</extracomment>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <extracomment>Tool tip of the toolbar button that opens the program&apos;s menu (backup, language, about).</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph settings</source>
        <extracomment>Tool tip of the toolbar button that opens the graph&apos;s menu.</extracomment>
        <translation>Ajustes del gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw with the pen to feel the curve (Ctrl+T)</source>
        <translation>Dibuje con el lápiz para sentir la curva (Ctrl+T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+49"/>
        <source>Test pad</source>
        <extracomment>The test pad: a window to draw in with the pen. Caption of its button and of its graph menu item.</extracomment>
        <translation>Área de prueba</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Tablet</source>
        <extracomment>Status tip of the picture of a tablet beside the tablet list.</extracomment>
        <translation>Tableta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <extracomment>Status tip of the picture beside the list of applications.</extracomment>
        <translation>Aplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tablet name</source>
        <extracomment>Tool tip of the list of tablets.</extracomment>
        <translation>Nombre de la tableta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application profile</source>
        <extracomment>Tool tip of the list of the tablet&apos;s curves, one per application and pen button.</extracomment>
        <translation>Perfil de aplicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <extracomment>Tool tip of the button that writes the changes to the driver&apos;s preference file.</extracomment>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes</source>
        <extracomment>Tool tip of the button that writes the changes to a preference file the user opened.</extracomment>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload settings</source>
        <extracomment>Tool tip of the button that reads the preference file again, dropping the changes.</extracomment>
        <translation>Recargar ajustes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Tool tip of the graph&apos;s vertical axis: the pen&apos;s force.</extracomment>
        <translation>Fuerza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <extracomment>Tool tip of the graph&apos;s horizontal axis: the opacity (output) the force gives.</extracomment>
        <translation>Opacidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../forms/form_tablet_load.cpp" line="+79"/>
        <location line="+19"/>
        <source>Pressure graph</source>
        <extracomment>The graph&apos;s frame title once the window has looked for the preference file.</extracomment>
        <translation>Gráfico de presión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pressure Graph</source>
        <extracomment>The graph&apos;s frame title as the window opens, before the preference file is read.</extracomment>
        <translation>Gráfico de presión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wacom utility (Backup, Reset)...</source>
        <translation>Utilidad de Wacom (copia de seguridad, restablecer)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <extracomment>The gear menu&apos;s submenu of the backup point.</extracomment>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;reate backup point</source>
        <translation>&amp;Crear punto de copia de seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;estore backup point</source>
        <translation>&amp;Restaurar punto de copia de seguridad</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System default</source>
        <extracomment>The language menu&apos;s item that follows the system&apos;s language.</extracomment>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HomePage...</source>
        <translation>Página web...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy curve</source>
        <translation>Copiar curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste curve</source>
        <translation>Pegar curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy curve to all applications</source>
        <translation>Copiar curva a todas las aplicaciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph Settings</source>
        <extracomment>The graph menu&apos;s submenu of how the mouse edits the graph.</extracomment>
        <translation>Ajustes del gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain linear curve</source>
        <translation>Mantener curva lineal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restict control point movement</source>
        <translation>Restringir el movimiento de los puntos de control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable editing of threshold points</source>
        <translation>Desactivar la edición de los umbrales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced curve editor...</source>
        <translation>Editor de curvas avanzado...</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../forms/form_tablet_load.cpp" line="+3"/>
        <source>No Tablet available</source>
        <extracomment>The tablet list&apos;s only entry while no preference file is open.</extracomment>
        <translation>No hay tableta disponible</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Point</source>
        <extracomment>Heads the information line above the graph before a file is read; later the line names the point in hand.</extracomment>
        <translation>Punto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <extracomment>Information line above the graph, before a file is read: caption of the output (opacity) value.</extracomment>
        <translation>Salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointX</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s output value will be.</extracomment>
        <translation>PuntoX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input</source>
        <extracomment>Information line above the graph, before a file is read: caption of the input (force) value.</extracomment>
        <translation>Entr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointY</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s input value will be.</extracomment>
        <translation>PuntoY</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wacom preference file not found...</source>
        <extracomment>The status line when no preference file was found.</extracomment>
        <translation>No se encontró el archivo de preferencias de Wacom...</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curve_files.cpp" line="+42"/>
        <source>Export curve...</source>
        <translation>Exportar curva...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import curve...</source>
        <translation>Importar curva...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve presets</source>
        <extracomment>The graph menu&apos;s submenu of one-click curves from soft to firm.</extracomment>
        <translation>Preajustes de curva</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+4"/>
        <source>import of a curve file</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo import of a curve file&quot;.</extracomment>
        <translation>importación de un archivo de curva</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Import curve</source>
        <extracomment>The caption of the message when the curve file given at start has no curve to go onto.</extracomment>
        <translation>Importar curva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no curve on show to import %1 onto.</source>
        <extracomment>%1 is the path of the curve file given on the command line.</extracomment>
        <translation>No se muestra ninguna curva sobre la que importar %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 preset</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Soft preset&quot;; %1 is the preset&apos;s name.</extracomment>
        <translation>preajuste %1</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curves.cpp" line="+19"/>
        <source>paste of a curve</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo paste of a curve&quot;.</extracomment>
        <translation>pegado de una curva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy to all applications</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo copy to all applications&quot;.</extracomment>
        <translation>copia a todas las aplicaciones</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>edit in the curve editor</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo edit in the curve editor&quot;.</extracomment>
        <translation>edición en el editor de curvas</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_history.cpp" line="+65"/>
        <source>Undo</source>
        <extracomment>The graph menu&apos;s undo item while there is no step to undo.</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo %1</source>
        <extracomment>The graph menu&apos;s undo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <extracomment>The graph menu&apos;s redo item while there is no step to redo.</extracomment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo %1</source>
        <extracomment>The graph menu&apos;s redo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_load.cpp" line="+35"/>
        <source>Info</source>
        <extracomment>Heads the information line above the graph while no point is in hand.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opacity:</source>
        <extracomment>Information line above the graph: caption of the opacity (output) value of the point in hand.</extracomment>
        <translation>Opac.:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force:</source>
        <extracomment>Information line above the graph: caption of the force (input) value of the point in hand.</extracomment>
        <translation>Fza.:</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_pad.cpp" line="+181"/>
        <source>Fit to my strokes</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Fit to my strokes&quot;: the test pad&apos;s command that fits the curve to the strokes drawn on it.</extracomment>
        <translation>Ajustar a mis trazos</translation>
    </message>
</context>
<context>
    <name>TTabletSession</name>
    <message numerus="yes">
        <location filename="../session/session_apply.cpp" line="+33"/>
        <source>The tablet service(s) %1 did not stop in time. Nothing was written.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>El servicio de la tableta %1 no se detuvo a tiempo. No se escribió nada.</numerusform>
            <numerusform>Los servicios de la tableta %1 no se detuvieron a tiempo. No se escribió nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The tablet service(s) %1 did not start again.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>El servicio de la tableta %1 no volvió a iniciarse.</numerusform>
            <numerusform>Los servicios de la tableta %1 no volvieron a iniciarse.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Waiting for another Quillmere to finish writing...</source>
        <translation>Esperando a que otro Quillmere termine de escribir...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Another Quillmere is writing the preference file.</source>
        <translation>Otro Quillmere está escribiendo el archivo de preferencias.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preference file cannot be locked for writing: %1</source>
        <extracomment>%1 is the path of the lock file that could not be made.</extracomment>
        <translation>No se puede bloquear el archivo de preferencias para escribir: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The preference file cannot be locked for writing: the temporary folder does not exist.</source>
        <translation>No se puede bloquear el archivo de preferencias para escribir: la carpeta temporal no existe.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>These curves were not written, since the preference file no longer has their entries:
%1</source>
        <extracomment>%1 is the list of the curves, one a line, each as &quot;tablet / application / button&quot;.</extracomment>
        <translation>Estas curvas no se escribieron, porque el archivo de preferencias ya no tiene sus entradas:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Applying changes</source>
        <translation>Aplicando cambios</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping service...</source>
        <translation>Deteniendo el servicio...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating a backup...</source>
        <translation>Creando copia...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Restarting service...</source>
        <translation>Reiniciando el servicio...</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Saved without a backup: %1</source>
        <extracomment>%1 is why no backup was made, as &quot;Cannot make the folder &lt;path&gt;&quot;.</extracomment>
        <translation>Guardado sin copia de seguridad: %1</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The preference file is read-only.</source>
        <translation>El archivo de preferencias es de solo lectura.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply changes</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply new settings?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related applications)</source>
        <translation>¿Aplicar los nuevos ajustes?<byte value="xd"/>
<byte value="xd"/>
(Cierre todas las aplicaciones que usen la tableta)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving new settings...</source>
        <translation>Guardando ajustes...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes applied...</source>
        <translation>Cambios aplicados...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write new preference file...</source>
        <translation>No se puede escribir el nuevo archivo de preferencias...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing to save: no curve was changed.</source>
        <translation>Nada que guardar: no se cambió ninguna curva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save preference file</source>
        <translation>Guardar archivo de preferencias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving changes...</source>
        <translation>Guardando cambios...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Changes saved...</source>
        <translation>Cambios guardados...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save file error...</source>
        <translation>Error al guardar el archivo...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backup preference file</source>
        <translation>Copia de seguridad del archivo de preferencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite last backup point?</source>
        <translation>¿Sobrescribir el último punto de copia de seguridad?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to create backup point...</source>
        <translation>No se puede crear el punto de copia de seguridad...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup point created...</source>
        <translation>Punto de copia de seguridad creado...</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>Unable to restore backup...</source>
        <translation>No se puede restaurar la copia de seguridad...</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Restore preference file</source>
        <translation>Restaurar archivo de preferencias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore and Apply backup point?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related aplications!)</source>
        <translation>¿Restaurar y aplicar el punto de copia de seguridad?<byte value="xd"/>
<byte value="xd"/>
(¡Cierre todas las aplicaciones que usen la tableta!)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restoring settings...</source>
        <translation>Restaurando ajustes...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup restored...</source>
        <translation>Copia restaurada...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please use Wacom Tablet Preference File Utility.</source>
        <translation>Use la utilidad de archivos de preferencias de la tableta Wacom.</translation>
    </message>
    <message>
        <location filename="../session/session_curves.cpp" line="+66"/>
        <source>No other application has a curve for this pen.</source>
        <translation>Ninguna otra aplicación tiene una curva para este lápiz.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Copy this curve to all applications?<byte value="xd"/>
<byte value="xd"/>
(%n other curve(s) of &quot;%1&quot; will change)</source>
        <extracomment>%n is how many other curves change, %1 the pen button&apos;s name as the file gives it, as &quot;tip&quot;.</extracomment>
        <translation>
            <numerusform>¿Copiar esta curva a todas las aplicaciones?<byte value="xd"/>
<byte value="xd"/>
(cambiará %n curva más de &quot;%1&quot;)</numerusform>
            <numerusform>¿Copiar esta curva a todas las aplicaciones?<byte value="xd"/>
<byte value="xd"/>
(cambiarán %n curvas más de &quot;%1&quot;)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy curve to all applications</source>
        <translation>Copiar curva a todas las aplicaciones</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export curve</source>
        <translation>Exportar curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The curve could not be written to %1.</source>
        <translation>No se pudo escribir la curva en %1.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Import curve</source>
        <translation>Importar curva</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Curve presets</source>
        <translation>Preajustes de curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>Esta curva no tiene una resolución de presión válida.</translation>
    </message>
    <message>
        <location filename="../session/session_load.cpp" line="+18"/>
        <source>Wacom preference file not found...</source>
        <translation>No se encontró el archivo de preferencias de Wacom...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Reading preference file</source>
        <translation>Leyendo el archivo de preferencias</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 preference file does not contain necessary values. Try to run Wacom Tablet Properties first.</source>
        <extracomment>%1 is the preference file&apos;s name, as &quot;Wacom_Tablet.dat&quot;; Wacom Tablet Properties is the driver&apos;s own program.</extracomment>
        <translation>El archivo de preferencias %1 no contiene los valores necesarios. Ejecute primero Propiedades de la tableta Wacom.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preference file error</source>
        <translation>Error del archivo de preferencias</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to create directory for backup: %1</source>
        <translation>No se puede crear la carpeta de la copia de seguridad: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to write backup point: %1</source>
        <translation>No se puede escribir el punto de copia de seguridad: %1</translation>
    </message>
</context>
<context>
    <name>TabletLabels</name>
    <message>
        <location filename="../model/tablet_labels.cpp" line="+20"/>
        <source>Tablet %1</source>
        <extracomment>The name of a tablet that the preference file does not name; %1 is its place in the file, from 1.</extracomment>
        <translation>Tableta %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connected wirelessly (%1)</source>
        <extracomment>How a tablet is connected; %1 is its Bluetooth address.</extracomment>
        <translation>Conectada de forma inalámbrica (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connected over USB; sensor %1 (%2)</source>
        <extracomment>How a tablet is connected and its sensor&apos;s number, %1 in decimal and %2 in hexadecimal.</extracomment>
        <translation>Conectada por USB; sensor %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected wirelessly (%1); sensor %2 (%3)</source>
        <extracomment>How a tablet is connected: %1 is its Bluetooth address, %2 and %3 its sensor&apos;s number in decimal and hexadecimal.</extracomment>
        <translation>Conectada de forma inalámbrica (%1); sensor %2 (%3)</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../model/xml_document.cpp" line="+97"/>
        <source>The file is not well-formed XML: %1 at offset %2.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, %2 a byte offset in the file.</extracomment>
        <translation>El archivo no es XML bien formado: %1 en la posición %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not well-formed XML: %1 at line %2, column %3.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, as &quot;Start-end tags mismatch&quot;.</extracomment>
        <translation>El archivo no es XML bien formado: %1 en la línea %2, columna %3.</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 is larger than %2 MiB, more than a preference file holds.</source>
        <translation>El archivo %1 ocupa más de %2 MiB, más de lo que contiene un archivo de preferencias.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not enough memory to read %1.</source>
        <translation>No hay memoria suficiente para leer %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The file nests deeper than %1 levels, more than a preference file does.</source>
        <translation>El archivo anida más de %1 niveles, más que un archivo de preferencias.</translation>
    </message>
</context>
</TS>
