<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../cli/cli_arguments.cpp" line="+27"/>
        <source>every tablet, application and curve, with its INDEX</source>
        <extracomment>--help, after &quot;list&quot;: what the command prints. INDEX stays as it is.</extracomment>
        <translation>cada tablet, aplicativo e curva, com seu INDEX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one curve&apos;s values (--plot draws it, --response FORCE
gives the output it makes of a force)</source>
        <extracomment>--help, after &quot;show SELECTOR&quot;. Keep the options and FORCE; break the line where it gets long.</extracomment>
        <translation>os valores de uma curva (--plot a desenha, --response FORCE
dá a saída que ela produz para uma força)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the values, in the curve editor&apos;s order (opacity
before force), each clamped to 0..resolution</source>
        <extracomment>--help, under &quot;set SELECTOR P1X P1Y ...&quot;: the eight values. Opacity and force are the graph&apos;s axes.</extracomment>
        <translation>os valores, na ordem do editor de curva (opacidade
antes da força), cada um limitado a 0..resolução</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one curve&apos;s values onto others (or --to-all), scaled
to their resolution</source>
        <extracomment>--help, after &quot;copy SELECTOR --to SELECTOR...&quot;. Keep --to-all.</extracomment>
        <translation>os valores de uma curva para outras (ou --to-all), ajustados
à resolução delas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one curve into a curve file (.qmcurve)</source>
        <extracomment>--help, after &quot;export SELECTOR FILE&quot;. Keep .qmcurve.</extracomment>
        <translation>uma curva para um arquivo de curva (.qmcurve)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a curve file onto curves, scaled to their resolution</source>
        <extracomment>--help, after &quot;import FILE SELECTOR...&quot;.</extracomment>
        <translation>um arquivo de curva para curvas, ajustado à resolução delas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a preset&apos;s control points (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest); the thresholds stay</source>
        <extracomment>--help, after &quot;preset SELECTOR NAME&quot;. Keep the presets&apos; names in English: they are typed as they are.</extracomment>
        <translation>os pontos de controle de uma predefinição (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest); os limiares permanecem</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lists, shows and changes the pressure curves of the Wacom driver&apos;s preference file.</source>
        <translation>Lista, mostra e altera as curvas de pressão do arquivo de preferências do driver Wacom.</translation>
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
        <translation>Um SELECTOR é o INDEX de uma curva como list as numera (a partir de 0), ou TABLET/APPLICATION/BUTTON
ou TABLET/APPLICATION/PEN/BUTTON (cada um, um nome ou um número; vazio ou * para qualquer), ou as
opções --tablet, --app, --pen e --button. O número de um botão conta as curvas da sua entrada
de aplicativo a partir de 0. Uma PEN é o nome de uma caneta como list o mostra, seu número de série
ou seu número entre as canetas do tablet (a partir de 0, como --json o mostra).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>set, copy, import and preset write nothing by themselves: they print what would change.
--save writes the changed curves into the file; --apply also stops the tablet
services first and starts them again afterwards, so the driver takes them at once.</source>
        <extracomment>--help. Keep the command and option names; keep the line breaks at about the same length.</extracomment>
        <translation>set, copy, import e preset não gravam nada por si só: mostram o que mudaria.
--save grava as curvas alteradas no arquivo; --apply também interrompe os serviços do
tablet antes e os inicia de novo depois, para que o driver as adote na hora.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit codes: 0 done, 1 failed, 2 bad arguments (nothing read or written), 3 written
without its backup (the file holds the changes; the timestamped backup could not be made).</source>
        <extracomment>--help: what the program&apos;s exit codes mean. Keep the line breaks at about the same length.</extracomment>
        <translation>Códigos de saída: 0 concluído, 1 falhou, 2 argumentos inválidos (nada lido nem gravado), 3 gravado
sem backup (o arquivo contém as alterações; não foi possível criar o backup com data e hora).</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&apos;%1&apos; is no curve: an INDEX counts from 0</source>
        <extracomment>%1 is the selector as typed, a negative number.</extracomment>
        <translation>&apos;%1&apos; não é uma curva: um INDEX conta a partir de 0</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no curve: give its INDEX, TABLET/APPLICATION/BUTTON or TABLET/APPLICATION/PEN/BUTTON</source>
        <extracomment>%1 is the selector as typed. Keep the words in capitals as they are.</extracomment>
        <translation>&apos;%1&apos; não é uma curva: informe seu INDEX, TABLET/APPLICATION/BUTTON ou TABLET/APPLICATION/PEN/BUTTON</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 or %2</source>
        <extracomment>The end of a list of the presets&apos; names: %1 is all but the last, joined by &quot;, &quot;, %2 the last.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is no preset: %2</source>
        <extracomment>%1 is the name as typed, %2 the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>&apos;%1&apos; não é uma predefinição: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--response takes a force of 0 or more in the curve&apos;s units, not &apos;%1&apos;</source>
        <translation>--response aceita uma força de 0 ou mais nas unidades da curva, não &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The preference file (else the driver&apos;s own).</source>
        <translation>O arquivo de preferências (senão o do próprio driver).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Which driver file, when several exist: intuos (Intuos or Cintiq), pen (Bamboo) or tabletpc (Tablet PC).</source>
        <extracomment>--help on --config. Keep intuos, pen and tabletpc: they are typed as they are.</extracomment>
        <translation>Qual arquivo do driver, quando existem vários: intuos (Intuos ou Cintiq), pen (Bamboo) ou tabletpc (Tablet PC).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tablet, by name or number.</source>
        <translation>O tablet, por nome ou número.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application, by name or number.</source>
        <translation>O aplicativo, por nome ou número.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pen, by name, serial number or number on its tablet.</source>
        <translation>A caneta, por nome, número de série ou número no seu tablet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pen end (Tip, Eraser), by name or number.</source>
        <extracomment>--help on --button. Tip and Eraser are the names the file gives the pen&apos;s ends.</extracomment>
        <translation>A extremidade da caneta (Tip, Eraser), por nome ou número.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: a curve to copy onto; may be repeated.</source>
        <extracomment>--help on --to. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy: uma curva para onde copiar; pode ser repetido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: onto the same end of the same pen in every other application of its tablet.</source>
        <extracomment>--help on --to-all. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy: para a mesma extremidade da mesma caneta em todos os outros aplicativos do seu tablet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output as JSON.</source>
        <translation>Saída em JSON.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show: draw the curve into a .png or .svg file.</source>
        <extracomment>--help on --plot. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show: desenha a curva em um arquivo .png ou .svg.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show: the output the curve gives this force (in its units).</source>
        <extracomment>--help on --response. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show: a saída que a curva dá a esta força (nas suas unidades).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export: the curve file&apos;s name for the curve.</source>
        <extracomment>--help on --name. &quot;export&quot; is the command&apos;s name.</extracomment>
        <translation>export: o nome da curva no arquivo de curva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the changes into the file.</source>
        <translation>Grava as alterações no arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the changes with the tablet services stopped, and start them again (administrator rights on Windows).</source>
        <translation>Grava as alterações com os serviços do tablet parados e os inicia de novo (direitos de administrador no Windows).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>list, show, set, copy, export, import or preset.</source>
        <extracomment>--help on the command argument: the commands&apos; names, which stay as they are.</extracomment>
        <translation>list, show, set, copy, export, import ou preset.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--config takes intuos, pen or tabletpc, not &apos;%1&apos;</source>
        <extracomment>Keep intuos, pen and tabletpc: they are typed as they are. %1 is what was given.</extracomment>
        <translation>--config aceita intuos, pen ou tabletpc, não &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--file and --config do not go together</source>
        <translation>--file e --config não podem ser usados juntos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--%1 goes with %2, not with %3</source>
        <extracomment>%1 is an option&apos;s name (&quot;save&quot;), %2 the commands it goes with (&quot;show&quot;; &quot;set, copy, import and preset&quot;), %3 the command given.</extracomment>
        <translation>--%1 vai com %2, não com %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>set, copy, import and preset</source>
        <extracomment>The commands --save and --apply go with, in &quot;--save goes with %1, not with list&quot;. Keep the commands&apos; names.</extracomment>
        <translation>set, copy, import e preset</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--save and --apply do not go together</source>
        <translation>--save e --apply não podem ser usados juntos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>--%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (&quot;tablet&quot;).</extracomment>
        <translation>--%1 foi informado duas vezes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>tablet %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is tablet Bamboo&quot;); %1 is the tablet&apos;s name or number as given. The parts given follow each other with a blank: &quot;tablet 0 application Krita button Tip&quot;.</extracomment>
        <translation>tablet %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>application %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;application Krita means 4 curves&quot;); %1 is the application&apos;s name or number as given.</extracomment>
        <translation>aplicativo %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pen %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is pen 0&quot;); %1 is the pen&apos;s name, serial number or number as given.</extracomment>
        <translation>caneta %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>button %1</source>
        <extracomment>A curve chosen by options, as messages name it; %1 is the pen end&apos;s name or number as given (&quot;Tip&quot;, &quot;1&quot;).</extracomment>
        <translation>botão %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 needs a curve: its INDEX, TABLET/APPLICATION/BUTTON or --tablet/--app/--pen/--button</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;). Keep the words in capitals and the options as they are.</extracomment>
        <translation>%1 precisa de uma curva: seu INDEX, TABLET/APPLICATION/BUTTON ou --tablet/--app/--pen/--button</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>too many arguments for %1: &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;), %2 the words left over.</extracomment>
        <translation>argumentos demais para %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--plot draws into a .png or .svg file, not &apos;%1&apos;</source>
        <translation>--plot desenha em um arquivo .png ou .svg, não &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</source>
        <extracomment>Keep the values&apos; names (P1X ... LOWER) as they are.</extracomment>
        <translation>set precisa de oito valores: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no whole number (%2)</source>
        <extracomment>%1 is the value as typed, %2 the value&apos;s name (&quot;P2Y&quot;).</extracomment>
        <translation>&apos;%1&apos; não é um número inteiro (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copy needs either --to SELECTOR (once or more) or --to-all</source>
        <translation>copy precisa de --to SELECTOR (uma ou mais vezes) ou de --to-all</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export needs the curve file to write</source>
        <translation>export precisa do arquivo de curva a gravar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs the curve file to read</source>
        <translation>import precisa do arquivo de curva a ler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>import needs the curves to import onto</source>
        <translation>import precisa das curvas para onde importar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>preset needs the preset&apos;s name: %1</source>
        <extracomment>%1 is the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>preset precisa do nome da predefinição: %1</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <location filename="../cli/cli_commands.cpp" line="+34"/>
        <source>%1: this curve has no valid pressure resolution</source>
        <extracomment>%1 names the curve: &quot;[3] Intuos Pro M / Krita / Tip&quot;.</extracomment>
        <translation>%1: esta curva não tem uma resolução de pressão válida</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>--apply writes the driver&apos;s own files; %1 is written with --save</source>
        <extracomment>%1 is the path of the file given with --file.</extracomment>
        <translation>--apply grava os arquivos do próprio driver; %1 é gravado com --save</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drawn into %1</source>
        <extracomment>Said once the plot is written; %1 is its path.</extracomment>
        <translation>Desenhada em %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exported %1 to %2</source>
        <extracomment>%1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;), %2 is the curve file&apos;s path.</extracomment>
        <translation>%1 exportada para %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No other application has a curve for this pen.</source>
        <translation>Nenhum outro aplicativo tem uma curva para esta caneta.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The curve file %1 cannot be used: %2</source>
        <extracomment>%1 is the curve file&apos;s path, %2 why it cannot be used.</extracomment>
        <translation>O arquivo de curva %1 não pode ser usado: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Dry run: nothing was written. --save or --apply writes these changes.</source>
        <translation>Simulação: nada foi gravado. --save ou --apply grava estas alterações.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--apply needs administrator rights to stop and start the tablet services: run it from a console opened as administrator (--save writes without them)</source>
        <translation>--apply precisa de direitos de administrador para parar e iniciar os serviços do tablet: execute-o em um console aberto como administrador (--save grava sem eles)</translation>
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
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Usage: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; &apos;quillmere-cli --help&apos; tells more.</source>
        <extracomment>After a refusal of the arguments. Keep &quot;quillmere-cli&quot;, the words in capitals and --help as they are.</extracomment>
        <translation>Uso: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; &apos;quillmere-cli --help&apos; explica mais.</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <location filename="../cli/cli_output.cpp" line="+173"/>
        <source>%1: unchanged</source>
        <extracomment>What set, copy, import or preset does to a curve whose values stay; %1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;).</extracomment>
        <translation>%1: inalterada</translation>
    </message>
</context>
<context>
    <name>CliPlot</name>
    <message>
        <location filename="../cli/cli_plot.cpp" line="+50"/>
        <source>The picture could not be made.</source>
        <translation>Não foi possível criar a imagem.</translation>
    </message>
</context>
<context>
    <name>CliPreferences</name>
    <message>
        <location filename="../cli/cli_preferences.cpp" line="+26"/>
        <source>several driver files exist: %1; choose one with --config</source>
        <extracomment>%1 lists the files, each with the option that chooses it: &quot;Wacom_Tablet.dat (--config intuos), ...&quot;.</extracomment>
        <translation>existem vários arquivos do driver: %1; escolha um com --config</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, %2 or %3</source>
        <extracomment>Where the driver&apos;s preference file was looked for, after &quot;Wacom preference file not found...&quot;: three paths.</extracomment>
        <translation>%1, %2 ou %3</translation>
    </message>
</context>
<context>
    <name>CliSelection</name>
    <message numerus="yes">
        <location filename="../cli/cli_selection.cpp" line="+142"/>
        <source>there is no curve %1: the file has %n (0 to %2)</source>
        <extracomment>%1 is the index asked for, %n how many curves the file has, %2 the last index.</extracomment>
        <translation>
            <numerusform>não existe a curva %1: o arquivo tem %n (de 0 a %2)</numerusform>
            <numerusform>não existe a curva %1: o arquivo tem %n (de 0 a %2)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>no curve is %1 (list shows them all)</source>
        <extracomment>%1 is the curve as chosen: what was typed (&quot;Intuos Pro M/Krita/Tip&quot;) or the options (&quot;tablet Bamboo&quot;). &quot;list&quot; is the command&apos;s name.</extracomment>
        <translation>nenhuma curva é %1 (list mostra todas)</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 means %n curves; name one (list shows their INDEX)</source>
        <extracomment>%1 is the curves as chosen: what was typed (&quot;*/Krita/Tip&quot;) or the options (&quot;application Krita&quot;); %n, always 2 or more, is how many curves that means. Keep &quot;list&quot; and INDEX as they are.</extracomment>
        <translation>
            <numerusform>%1 significa %n curva; escolha uma (list mostra seus INDEX)</numerusform>
            <numerusform>%1 significa %n curvas; escolha uma (list mostra seus INDEX)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../model/curve_file.cpp" line="+51"/>
        <location line="+167"/>
        <source>Missing value: %1.</source>
        <translation>Valor ausente: %1.</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Not a whole number: %1 is %2.</source>
        <translation>Não é um número inteiro: %1 é %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value out of range: %1 is %2.</source>
        <translation>Valor fora do intervalo: %1 é %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not a text: %1 is %2.</source>
        <translation>Não é um texto: %1 é %2.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot read the curve file %1: %2.</source>
        <extracomment>%1 is the curve file&apos;s path in quotes, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>Não é possível ler o arquivo de curva %1: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read the curve file %1: it is not a file.</source>
        <translation>Não é possível ler o arquivo de curva %1: não é um arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the curve file %1: there is no such file.</source>
        <translation>Não é possível ler o arquivo de curva %1: o arquivo não existe.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not a curve file: %1 is larger than 1 MiB.</source>
        <translation>Não é um arquivo de curva: %1 tem mais de 1 MiB.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+119"/>
        <source>Negative resolution: %1.</source>
        <translation>Resolução negativa: %1.</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Value out of range: %1 is %2, outside 0..%3.</source>
        <extracomment>%1 is the value&apos;s name in the file, as &quot;P1X&quot;; %3 is the curve&apos;s pressure resolution.</extracomment>
        <translation>Valor fora do intervalo: %1 é %2, fora de 0..%3.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Not a curve file: the text is not JSON (error at line %1, column %2).</source>
        <translation>Não é um arquivo de curva: o texto não é JSON (erro na linha %1, coluna %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value out of range: a number is too large.</source>
        <translation>Valor fora do intervalo: um número é grande demais.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value out of range: %1 is too large.</source>
        <translation>Valor fora do intervalo: %1 é grande demais.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a curve file: the text is not JSON.</source>
        <translation>Não é um arquivo de curva: o texto não é JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not a curve file: the JSON text is not an object.</source>
        <translation>Não é um arquivo de curva: o texto JSON não é um objeto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a curve file: it names no &quot;format&quot;.</source>
        <extracomment>&quot;format&quot; is the name of a member of the JSON text; it stays as it is.</extracomment>
        <translation>Não é um arquivo de curva: ele não indica nenhum &quot;format&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another format: %1, not %2.</source>
        <extracomment>%1 is the format the file names, %2 the one this program reads, both as the file spells them.</extracomment>
        <translation>Outro formato: %1, não %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version: the curve file is version %1, this program reads version %2.</source>
        <translation>Outra versão: o arquivo de curva é da versão %1, este programa lê a versão %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not a curve: &quot;curve&quot; is %1.</source>
        <extracomment>&quot;curve&quot; is the name of a member of the JSON text; it stays as it is. %1 is its value.</extracomment>
        <translation>Não é uma curva: &quot;curve&quot; é %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot read the curve file %1: reading failed.</source>
        <translation>Não é possível ler o arquivo de curva %1: a leitura falhou.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The target curve has a negative resolution: %1.</source>
        <translation>A curva de destino tem uma resolução negativa: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The curve was made for a resolution of 0: there is nothing to scale to %1.</source>
        <translation>A curva foi feita para uma resolução de 0: não há nada para ajustar a %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scaled from a pressure resolution of %1 to %2.</source>
        <translation>Ajustada de uma resolução de pressão de %1 para %2.</translation>
    </message>
</context>
<context>
    <name>CurveFit</name>
    <message>
        <location filename="../pad/curve_fit.cpp" line="+25"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>Esta curva não tem uma resolução de pressão válida.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every round needs at least one stroke.</source>
        <translation>Cada etapa precisa de pelo menos um traço.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The hard strokes were no harder than the light ones: try the rounds again.</source>
        <translation>Os traços fortes não foram mais fortes que os leves: refaça as etapas.</translation>
    </message>
</context>
<context>
    <name>CurvePresets</name>
    <message>
        <location filename="../model/curve_presets.cpp" line="+41"/>
        <source>Softest</source>
        <extracomment>A curve preset: the pen reacts most strongly to light pressure.</extracomment>
        <translation>Suavíssima</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Softer</source>
        <extracomment>A curve preset, between &quot;Softest&quot; and &quot;Soft&quot;.</extracomment>
        <translation>Mais suave</translation>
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
        <translation>Linear</translation>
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
        <translation>Mais firme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmest</source>
        <extracomment>A curve preset: the pen needs the most pressure.</extracomment>
        <translation>Firmíssima</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/error_report.h" line="+29"/>
        <source>Unknown error</source>
        <extracomment>The whole text of an error message box, for an error that came with no description of its own.</extracomment>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>FileHandler</name>
    <message>
        <location filename="../model/data_class.cpp" line="+20"/>
        <source>Cannot write %1</source>
        <extracomment>Why a backup was not made; %1 is the backup file&apos;s path.</extracomment>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot make the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another Quillmere is making a backup in %1</source>
        <translation>Outro Quillmere está criando um backup em %1</translation>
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
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Not a file path: %1</source>
        <translation>Não é um caminho de arquivo: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+43"/>
        <source>Cannot create a temporary file beside %1</source>
        <translation>Não é possível criar um arquivo temporário ao lado de %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+34"/>
        <source>Cannot replace %1</source>
        <translation>Não é possível substituir %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 is not a file.</source>
        <translation>%1 não é um arquivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1</source>
        <translation>Não é possível abrir %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
</context>
<context>
    <name>NullServiceController</name>
    <message>
        <location filename="../service/null_service_controller.cpp" line="+13"/>
        <source>The specified service does not exist as an installed service.</source>
        <extracomment>Windows&apos; own text for its error ERROR_SERVICE_DOES_NOT_EXIST; best in the words Windows uses in the language.</extracomment>
        <translation>O serviço especificado não existe como serviço instalado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows error %1</source>
        <extracomment>%1 is the number of a Windows system error.</extracomment>
        <translation>Erro do Windows %1</translation>
    </message>
</context>
<context>
    <name>PenNames</name>
    <message>
        <location filename="../model/pen_names.cpp" line="+27"/>
        <source>Pen</source>
        <extracomment>The name of a pen that the preference file neither names nor gives a type.</extracomment>
        <translation>Caneta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pen %1</source>
        <extracomment>The name of a pen of an unknown type; %1 is the type&apos;s number in hexadecimal, as &quot;0x4802&quot;.</extracomment>
        <translation>Caneta %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFile</name>
    <message>
        <location filename="../model/data_class_xml.cpp" line="+44"/>
        <source>(text or comment)</source>
        <extracomment>Stands for an element&apos;s name in a reason why the preference file cannot be read, where the file has text or a comment instead of an element.</extracomment>
        <translation>(texto ou comentário)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The element &quot;%1&quot; is missing in %2.</source>
        <extracomment>%1 is the missing element&apos;s name, %2 the name of the element it should be in, both in quotes.</extracomment>
        <translation>O elemento &quot;%1&quot; está faltando em %2.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The element %1 holds &quot;%2&quot;, which is not six integers separated by single blanks.</source>
        <translation>O elemento %1 contém &quot;%2&quot;, que não são seis inteiros separados por espaços simples.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The element %1 holds &quot;%2&quot;, which is not a 32-bit integer.</source>
        <extracomment>%1 is the element&apos;s name in quotes, %2 the text it holds.</extracomment>
        <translation>O elemento %1 contém &quot;%2&quot;, que não é um inteiro de 32 bits.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The application entry &quot;%1&quot; does not end in an application number after five characters.</source>
        <extracomment>%1 is the name of an application&apos;s entry in the preference file, as &quot;AppID12&quot;.</extracomment>
        <translation>A entrada de aplicativo &quot;%1&quot; não termina em um número de aplicativo após cinco caracteres.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>No preference document to write to %1</source>
        <translation>Nenhum documento de preferências para gravar em %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The file holds no pressure curve.</source>
        <translation>O arquivo não contém nenhuma curva de pressão.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file %1 does not exist.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>application %1</source>
        <extracomment>Names an application by its number where the preference file gives it no name, in a list of curves written as &quot;tablet / application / button&quot;.</extracomment>
        <translation>aplicativo %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The preference file cannot be read again: %1</source>
        <extracomment>%1 is the reason, as &quot;The file is empty.&quot;</extracomment>
        <translation>O arquivo de preferências não pode ser lido novamente: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Unable to create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../model/settings_file.cpp" line="+42"/>
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot store %1 in the settings</source>
        <extracomment>%1 is the name of a setting as the settings file spells it.</extracomment>
        <translation>Não é possível guardar %1 nas configurações</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1; it was left as it is</source>
        <extracomment>%1 is why the settings file could not be read, as &quot;Cannot read &lt;path&gt;&quot;; the file was not written.</extracomment>
        <translation>%1; ele foi mantido como estava</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings to %1</source>
        <translation>Não é possível gravar as configurações em %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/start_arguments.cpp" line="+17"/>
        <source>Quillmere has no option &quot;%1&quot;; it was left out.</source>
        <translation>O Quillmere não tem a opção &quot;%1&quot;; ela foi ignorada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quillmere imports one curve file at a time; %1 was left out.</source>
        <translation>O Quillmere importa um arquivo de curva por vez; %1 foi ignorado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The curve file %1 does not exist.</source>
        <translation>O arquivo de curva %1 não existe.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <location filename="../model/system_error_text.cpp" line="+52"/>
        <source>The disk is full</source>
        <extracomment>Why a file could not be written; it follows &quot;Cannot write &lt;path&gt;: &quot;.</extracomment>
        <translation>O disco está cheio</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Quillmere version: %1 - %2</source>
        <extracomment>%1 is the version number, %2 the build&apos;s word size (&quot;x64&quot; or &quot;x32&quot;).</extracomment>
        <translation>Versão do Quillmere: %1 - %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Homepage: %1</source>
        <extracomment>The about box&apos;s link line; %1 is the program&apos;s web address or the path of its local page.</extracomment>
        <translation>Página inicial: %1</translation>
    </message>
</context>
<context>
    <name>TCurveHistory</name>
    <message>
        <location filename="../history/curve_history.cpp" line="+20"/>
        <source>drag of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s first control point (at the lowest pressure).</extracomment>
        <translation>arrasto do ponto inferior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s middle control point.</extracomment>
        <translation>arrasto do ponto central</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s last control point (at the highest pressure).</extracomment>
        <translation>arrasto do ponto superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the higher of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>arrasto do limiar superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the lower of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>arrasto do limiar inferior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drag of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag on the pressure curve.</extracomment>
        <translation>arrasto da curva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keyboard move of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s first control point (at the lowest pressure) moved with the arrow keys.</extracomment>
        <translation>movimento do ponto inferior pelo teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s middle control point moved with the arrow keys.</extracomment>
        <translation>movimento do ponto central pelo teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s last control point (at the highest pressure) moved with the arrow keys.</extracomment>
        <translation>movimento do ponto superior pelo teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the higher of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>movimento do limiar superior pelo teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the lower of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>movimento do limiar inferior pelo teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the pressure curve changed with the arrow keys.</extracomment>
        <translation>movimento da curva pelo teclado</translation>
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
        <translation>Opacidade:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pen pressure value (the y axis) of the point under the mouse, of a dragged point or of the pen.</extracomment>
        <translation>Força:</translation>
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
        <translation>Caneta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen, not touching</source>
        <extracomment>Title in the narrow information line above the pressure graph: the tablet pen is near the tablet but its tip does not touch it.</extracomment>
        <translation>Caneta sem contato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the higher of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the left edge), under the mouse or being dragged.</extracomment>
        <translation>Limiar superior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lower Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the lower of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the right edge), under the mouse or being dragged.</extracomment>
        <translation>Limiar inferior</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lower Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s first control point, at the lowest pressure.</extracomment>
        <translation>Ponto inferior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Middle Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s middle control point.</extracomment>
        <translation>Ponto central</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s last control point, at the highest pressure.</extracomment>
        <translation>Ponto superior</translation>
    </message>
</context>
<context>
    <name>TFitWalk</name>
    <message>
        <location filename="../pad/fit_walk.cpp" line="+14"/>
        <source>Round %1 of %2: the lightest touch you still want to register. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The test pad&apos;s &quot;Fit to my strokes&quot;, first round. %1: the round&apos;s number, %2: the number of rounds, %3: the strokes a round takes, %4: those drawn so far.</extracomment>
        <translation>Etapa %1 de %2: o toque mais leve que você ainda quer que conte. Desenhe %3 traços (%4 de %3 desenhados).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Round %1 of %2: your normal drawing. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The second round; the numbers as in the first.</extracomment>
        <translation>Etapa %1 de %2: seu jeito normal de desenhar. Desenhe %3 traços (%4 de %3 desenhados).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round %1 of %2: the hardest press you use comfortably. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The third round; the numbers as in the first.</extracomment>
        <translation>Etapa %1 de %2: a pressão mais forte que você usa com conforto. Desenhe %3 traços (%4 de %3 desenhados).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>All three rounds are drawn.</source>
        <translation>As três etapas foram desenhadas.</translation>
    </message>
</context>
<context>
    <name>TFormChoose</name>
    <message>
        <location filename="../forms/form_choose_conf.cpp" line="+31"/>
        <source>Choose Default Config - (multiple files present)</source>
        <extracomment>Title of the window that asks which of several driver preference files to open.</extracomment>
        <translation>Escolher configuração padrão - (vários arquivos presentes)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intuos or Cintiq</source>
        <extracomment>Button: opens the preference file of Wacom&apos;s Intuos and Cintiq tablets (product names).</extracomment>
        <translation>Intuos ou Cintiq</translation>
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
        <translation>Editor de curva avançado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point</source>
        <extracomment>Column heading over the three control points&apos; rows (Lower, Center, Upper).</extracomment>
        <translation>Ponto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Column heading: the pen&apos;s force at a control point of the pressure curve.</extracomment>
        <translation>Força</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <extracomment>Column heading: the curve&apos;s output at a control point, how dark the stroke comes out.</extracomment>
        <translation>Opacidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure threshold</source>
        <extracomment>Heading over the touch thresholds&apos; two fields.</extracomment>
        <translation>Limiar de pressão</translation>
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
        <translation>Esta curva não tem uma resolução de pressão válida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect input data...</source>
        <translation>Dados de entrada incorretos...</translation>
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
        <translation>Área de teste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pen&apos;s pressure arrives:</source>
        <extracomment>Before a choice of where the pressure comes from: &quot;through the driver&apos;s applied curve&quot; or &quot;unchanged&quot;.</extracomment>
        <translation>A pressão da caneta chega:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>through the driver&apos;s applied curve</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;.</extracomment>
        <translation>pela curva aplicada pelo driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unchanged</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;: the pressure is the pen&apos;s force as it is.</extracomment>
        <translation>inalterada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>Button: wipes the strokes drawn on the test pad.</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit to my strokes…</source>
        <extracomment>Button: starts three rounds of strokes from which a curve is fitted to the user&apos;s hand.</extracomment>
        <translation>Ajustar aos meus traços…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: draws the round on again, or goes back to the round before.</extracomment>
        <translation>Voltar</translation>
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
        <translation>Força de pico: %1. Máxima: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A mouse has no pressure: its strokes are drawn at half force. Draw with the pen to feel the curve.</source>
        <translation>Um mouse não tem pressão: seus traços são desenhados com metade da força. Desenhe com a caneta para sentir a curva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes are drawn through the curve being edited, dotted where the tip would not touch; the thin red line below each is the curve as the file holds it.</source>
        <translation>Os traços são desenhados pela curva em edição, pontilhados onde a ponta não tocaria; a linha vermelha fina abaixo de cada um é a curva como o arquivo a contém.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No tablet event has arrived yet: touch the pad with the pen.</source>
        <translation>Nenhum evento do tablet chegou ainda: toque a área com a caneta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This build of Quillmere takes no tablet events: the pen draws as a mouse, without pressure.</source>
        <translation>Esta versão do Quillmere não recebe eventos do tablet: a caneta desenha como um mouse, sem pressão.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pressure is taken as the pen&apos;s force.</source>
        <translation>A pressão é tomada como a força da caneta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The force is read back through the curve the driver applies: %1. The pen reaches the pad only from that curve&apos;s touch threshold (%2) up; lighter touches cannot be shown.</source>
        <extracomment>%1 names the applied curve (tablet / curve), %2 is its touch threshold in the curve&apos;s units.</extracomment>
        <translation>A força é lida de volta pela curva que o driver aplica: %1. A caneta só alcança a área a partir do limiar de toque dessa curva (%2); toques mais leves não podem ser mostrados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No curve the driver applies was found: the pressure is taken as the pen&apos;s force.</source>
        <translation>Nenhuma curva aplicada pelo driver foi encontrada: a pressão é tomada como a força da caneta.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No curve is on show.</source>
        <translation>Nenhuma curva em exibição.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proposal, dashed on the graph over your forces: the tip touches from force %1 (touch threshold; it lets go below %2), full output from force %3, middle point (%4, %5). &quot;Use this curve&quot; puts it on the curve on show; nothing is written until Apply.</source>
        <extracomment>%1 the touch threshold, %2 the release threshold, %3 the force for full output, (%4, %5) the middle point, all in the curve&apos;s units. &quot;Use this curve&quot; and &quot;Apply&quot; are the buttons of those names.</extracomment>
        <translation>A proposta, tracejada no gráfico sobre as suas forças: a ponta toca a partir da força %1 (limiar de toque; solta abaixo de %2), saída total a partir da força %3, ponto central (%4, %5). &quot;Usar esta curva&quot; a coloca na curva em exibição; nada é gravado até Aplicar.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 The fit needs the pen: a mouse has no pressure.</source>
        <extracomment>Follows the round&apos;s request, after a stroke drawn with the mouse; %1 is that request.</extracomment>
        <translation>%1 O ajuste precisa da caneta: um mouse não tem pressão.</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <location filename="../platform/qt_prompts.cpp" line="+33"/>
        <source>Quillmere curve (*.qmcurve)</source>
        <extracomment>File type in the filter list of the Import curve and Export curve dialogs: a curve file of this program. Keep &quot;(*.qmcurve)&quot; at the end exactly as it is.</extracomment>
        <translation>Curva do Quillmere (*.qmcurve)</translation>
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
        <translation>Todos os arquivos (*)</translation>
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
        <translation>Não foi possível guardar o idioma em %1. O Quillmere o usará até ser fechado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open file</source>
        <extracomment>Tool tip of the toolbar button that opens a preference file the user picks.</extracomment>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open system file</source>
        <extracomment>Tool tip of the toolbar button that opens the Wacom driver&apos;s own preference file.</extracomment>
        <translation>Abrir arquivo do sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save file</source>
        <extracomment>Tool tip of the toolbar button that writes the open preference file at once.</extracomment>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <extracomment>Tool tip of the toolbar button that opens the program&apos;s menu (backup, language, about).</extracomment>
        <translation>Configurações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph settings</source>
        <extracomment>Tool tip of the toolbar button that opens the graph&apos;s menu.</extracomment>
        <translation>Configurações do gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw with the pen to feel the curve (Ctrl+T)</source>
        <translation>Desenhe com a caneta para sentir a curva (Ctrl+T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+49"/>
        <source>Test pad</source>
        <extracomment>The test pad: a window to draw in with the pen. Caption of its button and of its graph menu item.</extracomment>
        <translation>Área de teste</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Tablet</source>
        <extracomment>Status tip of the picture of a tablet beside the tablet list.</extracomment>
        <translation>Tablet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <extracomment>Status tip of the picture beside the list of applications.</extracomment>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tablet name</source>
        <extracomment>Tool tip of the list of tablets.</extracomment>
        <translation>Nome do tablet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application profile</source>
        <extracomment>Tool tip of the list of the tablet&apos;s curves, one per application and pen button.</extracomment>
        <translation>Perfil do aplicativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <extracomment>Tool tip of the button that writes the changes to the driver&apos;s preference file.</extracomment>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes</source>
        <extracomment>Tool tip of the button that writes the changes to a preference file the user opened.</extracomment>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload settings</source>
        <extracomment>Tool tip of the button that reads the preference file again, dropping the changes.</extracomment>
        <translation>Recarregar configurações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Tool tip of the graph&apos;s vertical axis: the pen&apos;s force.</extracomment>
        <translation>Força</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <extracomment>Tool tip of the graph&apos;s horizontal axis: the opacity (output) the force gives.</extracomment>
        <translation>Opacidade</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../forms/form_tablet_load.cpp" line="+79"/>
        <location line="+19"/>
        <source>Pressure graph</source>
        <extracomment>The graph&apos;s frame title once the window has looked for the preference file.</extracomment>
        <translation>Gráfico de pressão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pressure Graph</source>
        <extracomment>The graph&apos;s frame title as the window opens, before the preference file is read.</extracomment>
        <translation>Gráfico de pressão</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wacom utility (Backup, Reset)...</source>
        <translation>Utilitário Wacom (Backup, Restaurar)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <extracomment>The gear menu&apos;s submenu of the backup point.</extracomment>
        <translation>Backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;reate backup point</source>
        <translation>C&amp;riar ponto de backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;estore backup point</source>
        <translation>R&amp;estaurar ponto de backup</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System default</source>
        <extracomment>The language menu&apos;s item that follows the system&apos;s language.</extracomment>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HomePage...</source>
        <translation>Página inicial...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy curve</source>
        <translation>Copiar curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste curve</source>
        <translation>Colar curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy curve to all applications</source>
        <translation>Copiar curva para todos os aplicativos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph Settings</source>
        <extracomment>The graph menu&apos;s submenu of how the mouse edits the graph.</extracomment>
        <translation>Configurações do gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain linear curve</source>
        <translation>Manter curva linear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restict control point movement</source>
        <translation>Restringir movimento dos pontos de controle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable editing of threshold points</source>
        <translation>Desativar edição dos pontos de limiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced curve editor...</source>
        <translation>Editor de curva avançado...</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../forms/form_tablet_load.cpp" line="+3"/>
        <source>No Tablet available</source>
        <extracomment>The tablet list&apos;s only entry while no preference file is open.</extracomment>
        <translation>Nenhum tablet disponível</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Point</source>
        <extracomment>Heads the information line above the graph before a file is read; later the line names the point in hand.</extracomment>
        <translation>Ponto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <extracomment>Information line above the graph, before a file is read: caption of the output (opacity) value.</extracomment>
        <translation>Saída</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointX</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s output value will be.</extracomment>
        <translation>PontoX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input</source>
        <extracomment>Information line above the graph, before a file is read: caption of the input (force) value.</extracomment>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointY</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s input value will be.</extracomment>
        <translation>PontoY</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wacom preference file not found...</source>
        <extracomment>The status line when no preference file was found.</extracomment>
        <translation>Arquivo de preferências Wacom não encontrado...</translation>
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
        <translation>Predefinições de curva</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+4"/>
        <source>import of a curve file</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo import of a curve file&quot;.</extracomment>
        <translation>importação de um arquivo de curva</translation>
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
        <translation>Não há curva em exibição para onde importar %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 preset</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Soft preset&quot;; %1 is the preset&apos;s name.</extracomment>
        <translation>predefinição %1</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curves.cpp" line="+19"/>
        <source>paste of a curve</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo paste of a curve&quot;.</extracomment>
        <translation>colagem de uma curva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy to all applications</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo copy to all applications&quot;.</extracomment>
        <translation>cópia para todos os aplicativos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>edit in the curve editor</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo edit in the curve editor&quot;.</extracomment>
        <translation>edição no editor de curva</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_history.cpp" line="+65"/>
        <source>Undo</source>
        <extracomment>The graph menu&apos;s undo item while there is no step to undo.</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo %1</source>
        <extracomment>The graph menu&apos;s undo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <extracomment>The graph menu&apos;s redo item while there is no step to redo.</extracomment>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo %1</source>
        <extracomment>The graph menu&apos;s redo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>Refazer %1</translation>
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
        <translation>Opacidade:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force:</source>
        <extracomment>Information line above the graph: caption of the force (input) value of the point in hand.</extracomment>
        <translation>Força:</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_pad.cpp" line="+181"/>
        <source>Fit to my strokes</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Fit to my strokes&quot;: the test pad&apos;s command that fits the curve to the strokes drawn on it.</extracomment>
        <translation>Ajustar aos meus traços</translation>
    </message>
</context>
<context>
    <name>TTabletSession</name>
    <message numerus="yes">
        <location filename="../session/session_apply.cpp" line="+33"/>
        <source>The tablet service(s) %1 did not stop in time. Nothing was written.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>O serviço do tablet %1 não parou a tempo. Nada foi gravado.</numerusform>
            <numerusform>Os serviços do tablet %1 não pararam a tempo. Nada foi gravado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The tablet service(s) %1 did not start again.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>O serviço do tablet %1 não iniciou de novo.</numerusform>
            <numerusform>Os serviços do tablet %1 não iniciaram de novo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Waiting for another Quillmere to finish writing...</source>
        <translation>Aguardando outro Quillmere terminar de gravar...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Another Quillmere is writing the preference file.</source>
        <translation>Outro Quillmere está gravando o arquivo de preferências.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preference file cannot be locked for writing: %1</source>
        <extracomment>%1 is the path of the lock file that could not be made.</extracomment>
        <translation>O arquivo de preferências não pode ser bloqueado para gravação: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The preference file cannot be locked for writing: the temporary folder does not exist.</source>
        <translation>O arquivo de preferências não pode ser bloqueado para gravação: a pasta temporária não existe.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>These curves were not written, since the preference file no longer has their entries:
%1</source>
        <extracomment>%1 is the list of the curves, one a line, each as &quot;tablet / application / button&quot;.</extracomment>
        <translation>Estas curvas não foram gravadas, pois o arquivo de preferências não tem mais as entradas delas:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Applying changes</source>
        <translation>Aplicando alterações</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping service...</source>
        <translation>Parando o serviço...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating a backup...</source>
        <translation>Criando um backup...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Restarting service...</source>
        <translation>Reiniciando o serviço...</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Saved without a backup: %1</source>
        <extracomment>%1 is why no backup was made, as &quot;Cannot make the folder &lt;path&gt;&quot;.</extracomment>
        <translation>Salvo sem backup: %1</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The preference file is read-only.</source>
        <translation>O arquivo de preferências é somente leitura.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply new settings?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related applications)</source>
        <translation>Aplicar as novas configurações?<byte value="xd"/>
<byte value="xd"/>
(Feche todos os aplicativos que usam o tablet)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving new settings...</source>
        <translation>Salvando configurações...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes applied...</source>
        <translation>Alterações aplicadas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write new preference file...</source>
        <translation>Não foi possível gravar o novo arquivo de preferências...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing to save: no curve was changed.</source>
        <translation>Nada a salvar: nenhuma curva foi alterada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save preference file</source>
        <translation>Salvar arquivo de preferências</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save changes?</source>
        <translation>Salvar as alterações?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving changes...</source>
        <translation>Salvando as alterações...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Changes saved...</source>
        <translation>Alterações salvas...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save file error...</source>
        <translation>Erro ao salvar o arquivo...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backup preference file</source>
        <translation>Backup do arquivo de preferências</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite last backup point?</source>
        <translation>Sobrescrever o último ponto de backup?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to create backup point...</source>
        <translation>Não foi possível criar o ponto de backup...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup point created...</source>
        <translation>Ponto de backup criado...</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>Unable to restore backup...</source>
        <translation>Não foi possível restaurar o backup...</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Restore preference file</source>
        <translation>Restaurar arquivo de preferências</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore and Apply backup point?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related aplications!)</source>
        <translation>Restaurar e aplicar o ponto de backup?<byte value="xd"/>
<byte value="xd"/>
(Feche todos os aplicativos que usam o tablet!)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restoring settings...</source>
        <translation>Restaurando backup...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup restored...</source>
        <translation>Backup restaurado...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please use Wacom Tablet Preference File Utility.</source>
        <translation>Use o Wacom Tablet Preference File Utility.</translation>
    </message>
    <message>
        <location filename="../session/session_curves.cpp" line="+66"/>
        <source>No other application has a curve for this pen.</source>
        <translation>Nenhum outro aplicativo tem uma curva para esta caneta.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Copy this curve to all applications?<byte value="xd"/>
<byte value="xd"/>
(%n other curve(s) of &quot;%1&quot; will change)</source>
        <extracomment>%n is how many other curves change, %1 the pen button&apos;s name as the file gives it, as &quot;tip&quot;.</extracomment>
        <translation>
            <numerusform>Copiar esta curva para todos os aplicativos?<byte value="xd"/>
<byte value="xd"/>
(%n outra curva de &quot;%1&quot; vai mudar)</numerusform>
            <numerusform>Copiar esta curva para todos os aplicativos?<byte value="xd"/>
<byte value="xd"/>
(%n outras curvas de &quot;%1&quot; vão mudar)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy curve to all applications</source>
        <translation>Copiar curva para todos os aplicativos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export curve</source>
        <translation>Exportar curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The curve could not be written to %1.</source>
        <translation>Não foi possível gravar a curva em %1.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Import curve</source>
        <translation>Importar curva</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Curve presets</source>
        <translation>Predefinições de curva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>Esta curva não tem uma resolução de pressão válida.</translation>
    </message>
    <message>
        <location filename="../session/session_load.cpp" line="+18"/>
        <source>Wacom preference file not found...</source>
        <translation>Arquivo de preferências Wacom não encontrado...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Reading preference file</source>
        <translation>Lendo preferências</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 preference file does not contain necessary values. Try to run Wacom Tablet Properties first.</source>
        <extracomment>%1 is the preference file&apos;s name, as &quot;Wacom_Tablet.dat&quot;; Wacom Tablet Properties is the driver&apos;s own program.</extracomment>
        <translation>O arquivo de preferências %1 não contém os valores necessários. Tente executar primeiro o Wacom Tablet Properties.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preference file error</source>
        <translation>Erro no arquivo de preferências</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to create directory for backup: %1</source>
        <translation>Não foi possível criar a pasta para o backup: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to write backup point: %1</source>
        <translation>Não foi possível gravar o ponto de backup: %1</translation>
    </message>
</context>
<context>
    <name>TabletLabels</name>
    <message>
        <location filename="../model/tablet_labels.cpp" line="+20"/>
        <source>Tablet %1</source>
        <extracomment>The name of a tablet that the preference file does not name; %1 is its place in the file, from 1.</extracomment>
        <translation>Tablet %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connected wirelessly (%1)</source>
        <extracomment>How a tablet is connected; %1 is its Bluetooth address.</extracomment>
        <translation>Conectado sem fio (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connected over USB; sensor %1 (%2)</source>
        <extracomment>How a tablet is connected and its sensor&apos;s number, %1 in decimal and %2 in hexadecimal.</extracomment>
        <translation>Conectado por USB; sensor %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected wirelessly (%1); sensor %2 (%3)</source>
        <extracomment>How a tablet is connected: %1 is its Bluetooth address, %2 and %3 its sensor&apos;s number in decimal and hexadecimal.</extracomment>
        <translation>Conectado sem fio (%1); sensor %2 (%3)</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../model/xml_document.cpp" line="+97"/>
        <source>The file is not well-formed XML: %1 at offset %2.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, %2 a byte offset in the file.</extracomment>
        <translation>O arquivo não é um XML bem formado: %1 no deslocamento %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not well-formed XML: %1 at line %2, column %3.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, as &quot;Start-end tags mismatch&quot;.</extracomment>
        <translation>O arquivo não é um XML bem formado: %1 na linha %2, coluna %3.</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>%1 is not a file.</source>
        <translation>%1 não é um arquivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>Não é possível abrir %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 is larger than %2 MiB, more than a preference file holds.</source>
        <translation>O arquivo %1 tem mais de %2 MiB, mais do que um arquivo de preferências contém.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not enough memory to read %1.</source>
        <translation>Memória insuficiente para ler %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The file nests deeper than %1 levels, more than a preference file does.</source>
        <translation>O arquivo tem aninhamento com mais de %1 níveis, mais do que um arquivo de preferências tem.</translation>
    </message>
</context>
</TS>
