<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../cli/cli_arguments.cpp" line="+27"/>
        <source>every tablet, application and curve, with its INDEX</source>
        <extracomment>--help, after &quot;list&quot;: what the command prints. INDEX stays as it is.</extracomment>
        <translation>모든 태블릿, 응용 프로그램 및 곡선과 그 INDEX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one curve&apos;s values (--plot draws it, --response FORCE
gives the output it makes of a force)</source>
        <extracomment>--help, after &quot;show SELECTOR&quot;. Keep the options and FORCE; break the line where it gets long.</extracomment>
        <translation>곡선 하나의 값 (--plot은 곡선을 그리고, --response FORCE는
어떤 힘에 대해 곡선이 내는 출력을 보여 줌)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the values, in the curve editor&apos;s order (opacity
before force), each clamped to 0..resolution</source>
        <extracomment>--help, under &quot;set SELECTOR P1X P1Y ...&quot;: the eight values. Opacity and force are the graph&apos;s axes.</extracomment>
        <translation>곡선 편집기 순서의 값 (불투명도가
힘보다 먼저), 각각 0..해상도 범위로 제한됨</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one curve&apos;s values onto others (or --to-all), scaled
to their resolution</source>
        <extracomment>--help, after &quot;copy SELECTOR --to SELECTOR...&quot;. Keep --to-all.</extracomment>
        <translation>곡선 하나의 값을 다른 곡선에 복사 (또는 --to-all),
그 해상도에 맞게 조정됨</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one curve into a curve file (.qmcurve)</source>
        <extracomment>--help, after &quot;export SELECTOR FILE&quot;. Keep .qmcurve.</extracomment>
        <translation>곡선 하나를 곡선 파일(.qmcurve)로 내보내기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a curve file onto curves, scaled to their resolution</source>
        <extracomment>--help, after &quot;import FILE SELECTOR...&quot;.</extracomment>
        <translation>곡선 파일을 곡선으로 가져오기, 그 해상도에 맞게 조정됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a preset&apos;s control points (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest); the thresholds stay</source>
        <extracomment>--help, after &quot;preset SELECTOR NAME&quot;. Keep the presets&apos; names in English: they are typed as they are.</extracomment>
        <translation>프리셋의 조절점 (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest); 임계값은 그대로 유지됨</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lists, shows and changes the pressure curves of the Wacom driver&apos;s preference file.</source>
        <translation>Wacom 드라이버 환경 설정 파일의 압력 곡선을 나열하고, 표시하고, 변경합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands:</source>
        <extracomment>--help: the heading of the commands&apos; list.</extracomment>
        <translation>명령:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A SELECTOR is a curve&apos;s INDEX as list numbers them (from 0), or TABLET/APPLICATION/BUTTON
or TABLET/APPLICATION/PEN/BUTTON (each a name or a number; empty or * for any), or the
options --tablet, --app, --pen and --button. A button&apos;s number counts the curves of its
application entry from 0. A PEN is a pen&apos;s name as list gives it, its serial number, or
its number among the tablet&apos;s pens (from 0, as --json gives it).</source>
        <extracomment>--help. Keep the words in capitals, the options and &quot;list&quot; and &quot;--json&quot; as they are; keep the line breaks at about the same length.</extracomment>
        <translation>SELECTOR는 list가 매기는 곡선의 INDEX(0부터), 또는 TABLET/APPLICATION/BUTTON
또는 TABLET/APPLICATION/PEN/BUTTON(각각 이름 또는 번호; 비우거나 *이면 아무것이나),
또는 --tablet, --app, --pen, --button 옵션입니다. 버튼 번호는 해당 응용 프로그램
항목의 곡선을 0부터 셉니다. PEN은 list가 보여 주는 펜 이름, 일련번호,
또는 태블릿의 펜 중 번호(0부터, --json이 보여 주는 것과 같음)입니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>set, copy, import and preset write nothing by themselves: they print what would change.
--save writes the changed curves into the file; --apply also stops the tablet
services first and starts them again afterwards, so the driver takes them at once.</source>
        <extracomment>--help. Keep the command and option names; keep the line breaks at about the same length.</extracomment>
        <translation>set, copy, import, preset은 그 자체로는 아무것도 쓰지 않고 변경될 내용만 출력합니다.
--save는 변경된 곡선을 파일에 쓰고, --apply는 먼저 태블릿 서비스를
중지했다가 나중에 다시 시작하여 드라이버가 즉시 적용하게 합니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit codes: 0 done, 1 failed, 2 bad arguments (nothing read or written), 3 written
without its backup (the file holds the changes; the timestamped backup could not be made).</source>
        <extracomment>--help: what the program&apos;s exit codes mean. Keep the line breaks at about the same length.</extracomment>
        <translation>종료 코드: 0 완료, 1 실패, 2 잘못된 인수(아무것도 읽거나 쓰지 않음), 3 백업 없이
기록됨(파일에는 변경 내용이 있지만 타임스탬프 백업을 만들 수 없었음).</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&apos;%1&apos; is no curve: an INDEX counts from 0</source>
        <extracomment>%1 is the selector as typed, a negative number.</extracomment>
        <translation>&apos;%1&apos;은(는) 곡선이 아닙니다: INDEX는 0부터 셉니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no curve: give its INDEX, TABLET/APPLICATION/BUTTON or TABLET/APPLICATION/PEN/BUTTON</source>
        <extracomment>%1 is the selector as typed. Keep the words in capitals as they are.</extracomment>
        <translation>&apos;%1&apos;은(는) 곡선이 아닙니다: INDEX, TABLET/APPLICATION/BUTTON 또는 TABLET/APPLICATION/PEN/BUTTON을 지정하십시오</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 or %2</source>
        <extracomment>The end of a list of the presets&apos; names: %1 is all but the last, joined by &quot;, &quot;, %2 the last.</extracomment>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is no preset: %2</source>
        <extracomment>%1 is the name as typed, %2 the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>&apos;%1&apos;은(는) 프리셋이 아닙니다: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--response takes a force of 0 or more in the curve&apos;s units, not &apos;%1&apos;</source>
        <translation>--response에는 곡선 단위로 0 이상의 힘이 필요합니다. &apos;%1&apos;은(는) 안 됩니다</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The preference file (else the driver&apos;s own).</source>
        <translation>환경 설정 파일 (지정하지 않으면 드라이버의 파일).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Which driver file, when several exist: intuos (Intuos or Cintiq), pen (Bamboo) or tabletpc (Tablet PC).</source>
        <extracomment>--help on --config. Keep intuos, pen and tabletpc: they are typed as they are.</extracomment>
        <translation>여러 드라이버 파일이 있을 때 사용할 파일: intuos(Intuos 또는 Cintiq), pen(Bamboo) 또는 tabletpc(Tablet PC).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tablet, by name or number.</source>
        <translation>태블릿, 이름 또는 번호로 지정.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application, by name or number.</source>
        <translation>응용 프로그램, 이름 또는 번호로 지정.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pen, by name, serial number or number on its tablet.</source>
        <translation>펜, 이름, 일련번호 또는 태블릿에서의 번호로 지정.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pen end (Tip, Eraser), by name or number.</source>
        <extracomment>--help on --button. Tip and Eraser are the names the file gives the pen&apos;s ends.</extracomment>
        <translation>펜 끝(Tip, Eraser), 이름 또는 번호로 지정.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: a curve to copy onto; may be repeated.</source>
        <extracomment>--help on --to. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy: 복사할 대상 곡선; 여러 번 지정할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: onto the same end of the same pen in every other application of its tablet.</source>
        <extracomment>--help on --to-all. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy: 해당 태블릿의 다른 모든 응용 프로그램에서 같은 펜의 같은 끝으로 복사합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output as JSON.</source>
        <translation>JSON으로 출력합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show: draw the curve into a .png or .svg file.</source>
        <extracomment>--help on --plot. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show: 곡선을 .png 또는 .svg 파일로 그립니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show: the output the curve gives this force (in its units).</source>
        <extracomment>--help on --response. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show: 이 힘에 대해 곡선이 내는 출력(곡선 단위).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export: the curve file&apos;s name for the curve.</source>
        <extracomment>--help on --name. &quot;export&quot; is the command&apos;s name.</extracomment>
        <translation>export: 곡선 파일에 들어갈 곡선의 이름.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the changes into the file.</source>
        <translation>변경 내용을 파일에 씁니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the changes with the tablet services stopped, and start them again (administrator rights on Windows).</source>
        <translation>태블릿 서비스를 중지한 상태에서 변경 내용을 쓰고 다시 시작합니다(Windows에서는 관리자 권한 필요).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>list, show, set, copy, export, import or preset.</source>
        <extracomment>--help on the command argument: the commands&apos; names, which stay as they are.</extracomment>
        <translation>list, show, set, copy, export, import 또는 preset.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no command given</source>
        <translation>명령이 지정되지 않았습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>알 수 없는 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--config takes intuos, pen or tabletpc, not &apos;%1&apos;</source>
        <extracomment>Keep intuos, pen and tabletpc: they are typed as they are. %1 is what was given.</extracomment>
        <translation>--config에는 intuos, pen 또는 tabletpc가 필요합니다. &apos;%1&apos;은(는) 안 됩니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--file and --config do not go together</source>
        <translation>--file과 --config는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--%1 goes with %2, not with %3</source>
        <extracomment>%1 is an option&apos;s name (&quot;save&quot;), %2 the commands it goes with (&quot;show&quot;; &quot;set, copy, import and preset&quot;), %3 the command given.</extracomment>
        <translation>--%1은(는) %2와(과) 함께 쓰며, %3와(과)는 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>set, copy, import and preset</source>
        <extracomment>The commands --save and --apply go with, in &quot;--save goes with %1, not with list&quot;. Keep the commands&apos; names.</extracomment>
        <translation>set, copy, import, preset</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--save and --apply do not go together</source>
        <translation>--save와 --apply는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>--%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (&quot;tablet&quot;).</extracomment>
        <translation>--%1이(가) 두 번 지정되었습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>tablet %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is tablet Bamboo&quot;); %1 is the tablet&apos;s name or number as given. The parts given follow each other with a blank: &quot;tablet 0 application Krita button Tip&quot;.</extracomment>
        <translation>태블릿 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>application %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;application Krita means 4 curves&quot;); %1 is the application&apos;s name or number as given.</extracomment>
        <translation>응용 프로그램 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pen %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is pen 0&quot;); %1 is the pen&apos;s name, serial number or number as given.</extracomment>
        <translation>펜 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>button %1</source>
        <extracomment>A curve chosen by options, as messages name it; %1 is the pen end&apos;s name or number as given (&quot;Tip&quot;, &quot;1&quot;).</extracomment>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 needs a curve: its INDEX, TABLET/APPLICATION/BUTTON or --tablet/--app/--pen/--button</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;). Keep the words in capitals and the options as they are.</extracomment>
        <translation>%1에는 곡선이 필요합니다: INDEX, TABLET/APPLICATION/BUTTON 또는 --tablet/--app/--pen/--button</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>too many arguments for %1: &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;), %2 the words left over.</extracomment>
        <translation>%1의 인수가 너무 많습니다: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--plot draws into a .png or .svg file, not &apos;%1&apos;</source>
        <translation>--plot은 .png 또는 .svg 파일로 그립니다. &apos;%1&apos;은(는) 안 됩니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</source>
        <extracomment>Keep the values&apos; names (P1X ... LOWER) as they are.</extracomment>
        <translation>set에는 값 여덟 개가 필요합니다: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no whole number (%2)</source>
        <extracomment>%1 is the value as typed, %2 the value&apos;s name (&quot;P2Y&quot;).</extracomment>
        <translation>&apos;%1&apos;은(는) 정수가 아닙니다(%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copy needs either --to SELECTOR (once or more) or --to-all</source>
        <translation>copy에는 --to SELECTOR(한 번 이상) 또는 --to-all이 필요합니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export needs the curve file to write</source>
        <translation>export에는 쓸 곡선 파일이 필요합니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs the curve file to read</source>
        <translation>import에는 읽을 곡선 파일이 필요합니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>import needs the curves to import onto</source>
        <translation>import에는 가져올 대상 곡선이 필요합니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>preset needs the preset&apos;s name: %1</source>
        <extracomment>%1 is the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>preset에는 프리셋 이름이 필요합니다: %1</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <location filename="../cli/cli_commands.cpp" line="+34"/>
        <source>%1: this curve has no valid pressure resolution</source>
        <extracomment>%1 names the curve: &quot;[3] Intuos Pro M / Krita / Tip&quot;.</extracomment>
        <translation>%1: 이 곡선에는 유효한 압력 해상도가 없습니다</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>--apply writes the driver&apos;s own files; %1 is written with --save</source>
        <extracomment>%1 is the path of the file given with --file.</extracomment>
        <translation>--apply는 드라이버의 파일에 씁니다. %1은(는) --save로 씁니다</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drawn into %1</source>
        <extracomment>Said once the plot is written; %1 is its path.</extracomment>
        <translation>%1에 그렸습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exported %1 to %2</source>
        <extracomment>%1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;), %2 is the curve file&apos;s path.</extracomment>
        <translation>%1을(를) %2(으)로 내보냈습니다</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No other application has a curve for this pen.</source>
        <translation>이 펜의 곡선이 있는 다른 응용 프로그램이 없습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The curve file %1 cannot be used: %2</source>
        <extracomment>%1 is the curve file&apos;s path, %2 why it cannot be used.</extracomment>
        <translation>곡선 파일 %1을(를) 사용할 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Dry run: nothing was written. --save or --apply writes these changes.</source>
        <translation>시험 실행: 아무것도 쓰지 않았습니다. --save 또는 --apply로 이 변경 내용을 씁니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--apply needs administrator rights to stop and start the tablet services: run it from a console opened as administrator (--save writes without them)</source>
        <translation>--apply로 태블릿 서비스를 중지하고 시작하려면 관리자 권한이 필요합니다: 관리자 권한으로 연 콘솔에서 실행하십시오(--save는 권한 없이 씁니다)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Applied to %1</source>
        <extracomment>Said once --apply has written the file; %1 is its path.</extracomment>
        <translation>%1에 적용했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved to %1</source>
        <extracomment>Said once --save has written the file; %1 is its path.</extracomment>
        <translation>%1에 저장했습니다</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Usage: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; &apos;quillmere-cli --help&apos; tells more.</source>
        <extracomment>After a refusal of the arguments. Keep &quot;quillmere-cli&quot;, the words in capitals and --help as they are.</extracomment>
        <translation>사용법: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; 자세한 내용은 &apos;quillmere-cli --help&apos;를 참조하십시오.</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <location filename="../cli/cli_output.cpp" line="+173"/>
        <source>%1: unchanged</source>
        <extracomment>What set, copy, import or preset does to a curve whose values stay; %1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;).</extracomment>
        <translation>%1: 변경 없음</translation>
    </message>
</context>
<context>
    <name>CliPlot</name>
    <message>
        <location filename="../cli/cli_plot.cpp" line="+50"/>
        <source>The picture could not be made.</source>
        <translation>그림을 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CliPreferences</name>
    <message>
        <location filename="../cli/cli_preferences.cpp" line="+26"/>
        <source>several driver files exist: %1; choose one with --config</source>
        <extracomment>%1 lists the files, each with the option that chooses it: &quot;Wacom_Tablet.dat (--config intuos), ...&quot;.</extracomment>
        <translation>드라이버 파일이 여러 개 있습니다: %1; --config로 하나를 선택하십시오</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, %2 or %3</source>
        <extracomment>Where the driver&apos;s preference file was looked for, after &quot;Wacom preference file not found...&quot;: three paths.</extracomment>
        <translation>%1, %2 또는 %3</translation>
    </message>
</context>
<context>
    <name>CliSelection</name>
    <message numerus="yes">
        <location filename="../cli/cli_selection.cpp" line="+142"/>
        <source>there is no curve %1: the file has %n (0 to %2)</source>
        <extracomment>%1 is the index asked for, %n how many curves the file has, %2 the last index.</extracomment>
        <translation>
            <numerusform>곡선 %1이(가) 없습니다: 파일에 곡선이 %n개 있습니다(0부터 %2까지)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>no curve is %1 (list shows them all)</source>
        <extracomment>%1 is the curve as chosen: what was typed (&quot;Intuos Pro M/Krita/Tip&quot;) or the options (&quot;tablet Bamboo&quot;). &quot;list&quot; is the command&apos;s name.</extracomment>
        <translation>%1인 곡선이 없습니다(list로 모두 볼 수 있습니다)</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 means %n curves; name one (list shows their INDEX)</source>
        <extracomment>%1 is the curves as chosen: what was typed (&quot;*/Krita/Tip&quot;) or the options (&quot;application Krita&quot;); %n, always 2 or more, is how many curves that means. Keep &quot;list&quot; and INDEX as they are.</extracomment>
        <translation>
            <numerusform>%1은(는) 곡선 %n개에 해당합니다; 하나를 지정하십시오(list로 INDEX를 볼 수 있습니다)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../model/curve_file.cpp" line="+51"/>
        <location line="+167"/>
        <source>Missing value: %1.</source>
        <translation>값 없음: %1.</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Not a whole number: %1 is %2.</source>
        <translation>정수가 아님: %1은(는) %2입니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value out of range: %1 is %2.</source>
        <translation>값이 범위를 벗어남: %1은(는) %2입니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not a text: %1 is %2.</source>
        <translation>텍스트가 아님: %1은(는) %2입니다.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot read the curve file %1: %2.</source>
        <extracomment>%1 is the curve file&apos;s path in quotes, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>곡선 파일 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read the curve file %1: it is not a file.</source>
        <translation>곡선 파일 %1을(를) 읽을 수 없습니다: 파일이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the curve file %1: there is no such file.</source>
        <translation>곡선 파일 %1을(를) 읽을 수 없습니다: 그런 파일이 없습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not a curve file: %1 is larger than 1 MiB.</source>
        <translation>곡선 파일이 아님: %1이(가) 1 MiB보다 큽니다.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+119"/>
        <source>Negative resolution: %1.</source>
        <translation>음수 해상도: %1.</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Value out of range: %1 is %2, outside 0..%3.</source>
        <extracomment>%1 is the value&apos;s name in the file, as &quot;P1X&quot;; %3 is the curve&apos;s pressure resolution.</extracomment>
        <translation>값이 범위를 벗어남: %1은(는) %2(으)로, 0..%3 범위 밖입니다.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Not a curve file: the text is not JSON (error at line %1, column %2).</source>
        <translation>곡선 파일이 아님: 텍스트가 JSON이 아닙니다(%1행 %2열에서 오류).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value out of range: a number is too large.</source>
        <translation>값이 범위를 벗어남: 숫자가 너무 큽니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value out of range: %1 is too large.</source>
        <translation>값이 범위를 벗어남: %1이(가) 너무 큽니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a curve file: the text is not JSON.</source>
        <translation>곡선 파일이 아님: 텍스트가 JSON이 아닙니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not a curve file: the JSON text is not an object.</source>
        <translation>곡선 파일이 아님: JSON 텍스트가 객체가 아닙니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a curve file: it names no &quot;format&quot;.</source>
        <extracomment>&quot;format&quot; is the name of a member of the JSON text; it stays as it is.</extracomment>
        <translation>곡선 파일이 아님: &quot;format&quot;이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another format: %1, not %2.</source>
        <extracomment>%1 is the format the file names, %2 the one this program reads, both as the file spells them.</extracomment>
        <translation>다른 형식: %2이(가) 아니라 %1입니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version: the curve file is version %1, this program reads version %2.</source>
        <translation>다른 버전: 곡선 파일은 버전 %1이며, 이 프로그램은 버전 %2을(를) 읽습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not a curve: &quot;curve&quot; is %1.</source>
        <extracomment>&quot;curve&quot; is the name of a member of the JSON text; it stays as it is. %1 is its value.</extracomment>
        <translation>곡선이 아님: &quot;curve&quot;가 %1입니다.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot read the curve file %1: reading failed.</source>
        <translation>곡선 파일 %1을(를) 읽을 수 없습니다: 읽기에 실패했습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The target curve has a negative resolution: %1.</source>
        <translation>대상 곡선의 해상도가 음수입니다: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The curve was made for a resolution of 0: there is nothing to scale to %1.</source>
        <translation>이 곡선은 해상도 0으로 만들어졌습니다: %1(으)로 조정할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scaled from a pressure resolution of %1 to %2.</source>
        <translation>압력 해상도 %1에서 %2(으)로 조정했습니다.</translation>
    </message>
</context>
<context>
    <name>CurveFit</name>
    <message>
        <location filename="../pad/curve_fit.cpp" line="+25"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>이 곡선에는 유효한 압력 해상도가 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every round needs at least one stroke.</source>
        <translation>각 라운드마다 획이 하나 이상 필요합니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The hard strokes were no harder than the light ones: try the rounds again.</source>
        <translation>강한 획이 약한 획보다 강하지 않았습니다: 라운드를 다시 하십시오.</translation>
    </message>
</context>
<context>
    <name>CurvePresets</name>
    <message>
        <location filename="../model/curve_presets.cpp" line="+41"/>
        <source>Softest</source>
        <extracomment>A curve preset: the pen reacts most strongly to light pressure.</extracomment>
        <translation>가장 부드러움</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Softer</source>
        <extracomment>A curve preset, between &quot;Softest&quot; and &quot;Soft&quot;.</extracomment>
        <translation>더 부드러움</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Soft</source>
        <extracomment>A curve preset, a little softer than &quot;Linear&quot;.</extracomment>
        <translation>부드러움</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linear</source>
        <extracomment>A curve preset: output in proportion to pressure, the driver&apos;s default.</extracomment>
        <translation>선형</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firm</source>
        <extracomment>A curve preset, a little firmer than &quot;Linear&quot;.</extracomment>
        <translation>단단함</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmer</source>
        <extracomment>A curve preset, between &quot;Firm&quot; and &quot;Firmest&quot;.</extracomment>
        <translation>더 단단함</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmest</source>
        <extracomment>A curve preset: the pen needs the most pressure.</extracomment>
        <translation>가장 단단함</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/error_report.h" line="+29"/>
        <source>Unknown error</source>
        <extracomment>The whole text of an error message box, for an error that came with no description of its own.</extracomment>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>FileHandler</name>
    <message>
        <location filename="../model/data_class.cpp" line="+20"/>
        <source>Cannot write %1</source>
        <extracomment>Why a backup was not made; %1 is the backup file&apos;s path.</extracomment>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot make the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another Quillmere is making a backup in %1</source>
        <translation>다른 Quillmere가 %1에 백업을 만드는 중입니다</translation>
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
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Not a file path: %1</source>
        <translation>파일 경로가 아님: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+43"/>
        <source>Cannot create a temporary file beside %1</source>
        <translation>%1 옆에 임시 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+34"/>
        <source>Cannot replace %1</source>
        <translation>%1을(를) 바꿀 수 없습니다</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 is not a file.</source>
        <translation>%1은(는) 파일이 아닙니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>NullServiceController</name>
    <message>
        <location filename="../service/null_service_controller.cpp" line="+13"/>
        <source>The specified service does not exist as an installed service.</source>
        <extracomment>Windows&apos; own text for its error ERROR_SERVICE_DOES_NOT_EXIST; best in the words Windows uses in the language.</extracomment>
        <translation>지정된 서비스가 설치된 서비스로 존재하지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows error %1</source>
        <extracomment>%1 is the number of a Windows system error.</extracomment>
        <translation>Windows 오류 %1</translation>
    </message>
</context>
<context>
    <name>PenNames</name>
    <message>
        <location filename="../model/pen_names.cpp" line="+27"/>
        <source>Pen</source>
        <extracomment>The name of a pen that the preference file neither names nor gives a type.</extracomment>
        <translation>펜</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pen %1</source>
        <extracomment>The name of a pen of an unknown type; %1 is the type&apos;s number in hexadecimal, as &quot;0x4802&quot;.</extracomment>
        <translation>펜 %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFile</name>
    <message>
        <location filename="../model/data_class_xml.cpp" line="+44"/>
        <source>(text or comment)</source>
        <extracomment>Stands for an element&apos;s name in a reason why the preference file cannot be read, where the file has text or a comment instead of an element.</extracomment>
        <translation>(텍스트 또는 주석)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The element &quot;%1&quot; is missing in %2.</source>
        <extracomment>%1 is the missing element&apos;s name, %2 the name of the element it should be in, both in quotes.</extracomment>
        <translation>%2에 &quot;%1&quot; 요소가 없습니다.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The element %1 holds &quot;%2&quot;, which is not six integers separated by single blanks.</source>
        <translation>%1 요소의 값 &quot;%2&quot;은(는) 공백 하나로 구분된 정수 여섯 개가 아닙니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The element %1 holds &quot;%2&quot;, which is not a 32-bit integer.</source>
        <extracomment>%1 is the element&apos;s name in quotes, %2 the text it holds.</extracomment>
        <translation>%1 요소의 값 &quot;%2&quot;은(는) 32비트 정수가 아닙니다.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The application entry &quot;%1&quot; does not end in an application number after five characters.</source>
        <extracomment>%1 is the name of an application&apos;s entry in the preference file, as &quot;AppID12&quot;.</extracomment>
        <translation>응용 프로그램 항목 &quot;%1&quot;이(가) 다섯 글자 뒤에 응용 프로그램 번호로 끝나지 않습니다.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>No preference document to write to %1</source>
        <translation>%1에 쓸 환경 설정 문서가 없습니다</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The file holds no pressure curve.</source>
        <translation>파일에 압력 곡선이 없습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file %1 does not exist.</source>
        <translation>%1 파일이 없습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>application %1</source>
        <extracomment>Names an application by its number where the preference file gives it no name, in a list of curves written as &quot;tablet / application / button&quot;.</extracomment>
        <translation>응용 프로그램 %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The preference file cannot be read again: %1</source>
        <extracomment>%1 is the reason, as &quot;The file is empty.&quot;</extracomment>
        <translation>환경 설정 파일을 다시 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Unable to create the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../model/settings_file.cpp" line="+42"/>
        <source>Cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot store %1 in the settings</source>
        <extracomment>%1 is the name of a setting as the settings file spells it.</extracomment>
        <translation>설정에 %1을(를) 저장할 수 없습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1; it was left as it is</source>
        <extracomment>%1 is why the settings file could not be read, as &quot;Cannot read &lt;path&gt;&quot;; the file was not written.</extracomment>
        <translation>%1; 파일은 그대로 두었습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings to %1</source>
        <translation>%1에 설정을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/start_arguments.cpp" line="+17"/>
        <source>Quillmere has no option &quot;%1&quot;; it was left out.</source>
        <translation>Quillmere에는 &quot;%1&quot; 옵션이 없습니다; 무시했습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quillmere imports one curve file at a time; %1 was left out.</source>
        <translation>Quillmere는 곡선 파일을 한 번에 하나만 가져옵니다; %1은(는) 무시했습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The curve file %1 does not exist.</source>
        <translation>곡선 파일 %1이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <location filename="../model/system_error_text.cpp" line="+52"/>
        <source>The disk is full</source>
        <extracomment>Why a file could not be written; it follows &quot;Cannot write &lt;path&gt;: &quot;.</extracomment>
        <translation>디스크가 꽉 찼습니다</translation>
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
        <translation>정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Quillmere version: %1 - %2</source>
        <extracomment>%1 is the version number, %2 the build&apos;s word size (&quot;x64&quot; or &quot;x32&quot;).</extracomment>
        <translation>Quillmere 버전: %1 - %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Homepage: %1</source>
        <extracomment>The about box&apos;s link line; %1 is the program&apos;s web address or the path of its local page.</extracomment>
        <translation>홈페이지: %1</translation>
    </message>
</context>
<context>
    <name>TCurveHistory</name>
    <message>
        <location filename="../history/curve_history.cpp" line="+20"/>
        <source>drag of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s first control point (at the lowest pressure).</extracomment>
        <translation>아래 점 끌기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s middle control point.</extracomment>
        <translation>가운데 점 끌기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s last control point (at the highest pressure).</extracomment>
        <translation>위 점 끌기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the higher of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>위 임계값 끌기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the lower of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>아래 임계값 끌기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drag of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag on the pressure curve.</extracomment>
        <translation>곡선 끌기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keyboard move of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s first control point (at the lowest pressure) moved with the arrow keys.</extracomment>
        <translation>키보드로 아래 점 이동</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s middle control point moved with the arrow keys.</extracomment>
        <translation>키보드로 가운데 점 이동</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s last control point (at the highest pressure) moved with the arrow keys.</extracomment>
        <translation>키보드로 위 점 이동</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the higher of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>키보드로 위 임계값 이동</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the lower of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>키보드로 아래 임계값 이동</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the pressure curve changed with the arrow keys.</extracomment>
        <translation>키보드로 곡선 이동</translation>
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
        <translation>불투명도:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pen pressure value (the y axis) of the point under the mouse, of a dragged point or of the pen.</extracomment>
        <translation>힘:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pressure value of the threshold under the mouse or being dragged.</extracomment>
        <translation>값:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <extracomment>Title in the narrow information line above the pressure graph while nothing in particular is pointed at.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen</source>
        <extracomment>Title in the narrow information line above the pressure graph: the values are those of the tablet pen pressing now.</extracomment>
        <translation>펜</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen, not touching</source>
        <extracomment>Title in the narrow information line above the pressure graph: the tablet pen is near the tablet but its tip does not touch it.</extracomment>
        <translation>펜, 닿지 않음</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the higher of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the left edge), under the mouse or being dragged.</extracomment>
        <translation>위 임계값</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lower Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the lower of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the right edge), under the mouse or being dragged.</extracomment>
        <translation>아래 임계값</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lower Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s first control point, at the lowest pressure.</extracomment>
        <translation>아래 점</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Middle Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s middle control point.</extracomment>
        <translation>가운데 점</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s last control point, at the highest pressure.</extracomment>
        <translation>위 점</translation>
    </message>
</context>
<context>
    <name>TFitWalk</name>
    <message>
        <location filename="../pad/fit_walk.cpp" line="+14"/>
        <source>Round %1 of %2: the lightest touch you still want to register. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The test pad&apos;s &quot;Fit to my strokes&quot;, first round. %1: the round&apos;s number, %2: the number of rounds, %3: the strokes a round takes, %4: those drawn so far.</extracomment>
        <translation>라운드 %1/%2: 아직 인식되기를 원하는 가장 가벼운 터치. 획을 %3개 그리십시오(%3개 중 %4개 그림).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Round %1 of %2: your normal drawing. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The second round; the numbers as in the first.</extracomment>
        <translation>라운드 %1/%2: 평소에 그리는 힘. 획을 %3개 그리십시오(%3개 중 %4개 그림).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round %1 of %2: the hardest press you use comfortably. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The third round; the numbers as in the first.</extracomment>
        <translation>라운드 %1/%2: 편안하게 쓰는 가장 강한 누름. 획을 %3개 그리십시오(%3개 중 %4개 그림).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>All three rounds are drawn.</source>
        <translation>세 라운드를 모두 그렸습니다.</translation>
    </message>
</context>
<context>
    <name>TFormChoose</name>
    <message>
        <location filename="../forms/form_choose_conf.cpp" line="+31"/>
        <source>Choose Default Config - (multiple files present)</source>
        <extracomment>Title of the window that asks which of several driver preference files to open.</extracomment>
        <translation>기본 구성 선택 - (여러 파일 있음)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intuos or Cintiq</source>
        <extracomment>Button: opens the preference file of Wacom&apos;s Intuos and Cintiq tablets (product names).</extracomment>
        <translation>Intuos 또는 Cintiq</translation>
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
        <translation>고급 곡선 편집기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point</source>
        <extracomment>Column heading over the three control points&apos; rows (Lower, Center, Upper).</extracomment>
        <translation>점</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Column heading: the pen&apos;s force at a control point of the pressure curve.</extracomment>
        <translation>힘</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <extracomment>Column heading: the curve&apos;s output at a control point, how dark the stroke comes out.</extracomment>
        <translation>불투명도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure threshold</source>
        <extracomment>Heading over the touch thresholds&apos; two fields.</extracomment>
        <translation>압력 임계값</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower:</source>
        <comment>control point</comment>
        <extracomment>Row label: the lower control point of the curve.</extracomment>
        <translation>아래:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center:</source>
        <extracomment>Row label: the middle control point of the curve.</extracomment>
        <translation>가운데:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper:</source>
        <comment>control point</comment>
        <extracomment>Row label: the upper control point of the curve.</extracomment>
        <translation>위:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower:</source>
        <comment>threshold</comment>
        <extracomment>The lower pressure threshold: below it the tip lets go.</extracomment>
        <translation>아래:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper:</source>
        <comment>threshold</comment>
        <extracomment>The upper pressure threshold: from it on the tip touches.</extracomment>
        <translation>위:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <extracomment>Button: stores the typed values in the curve and closes the editor.</extracomment>
        <translation>적용</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>이 곡선에는 유효한 압력 해상도가 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect input data...</source>
        <translation>입력 데이터가 잘못되었습니다...</translation>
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
        <translation>%2 중 %1 (%3 %)</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Test pad</source>
        <extracomment>The title of the window where the user draws with the pen to try the curve.</extracomment>
        <translation>테스트 패드</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pen&apos;s pressure arrives:</source>
        <extracomment>Before a choice of where the pressure comes from: &quot;through the driver&apos;s applied curve&quot; or &quot;unchanged&quot;.</extracomment>
        <translation>펜의 압력 전달:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>through the driver&apos;s applied curve</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;.</extracomment>
        <translation>드라이버가 적용한 곡선을 거쳐</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unchanged</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;: the pressure is the pen&apos;s force as it is.</extracomment>
        <translation>그대로</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>Button: wipes the strokes drawn on the test pad.</extracomment>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit to my strokes…</source>
        <extracomment>Button: starts three rounds of strokes from which a curve is fitted to the user&apos;s hand.</extracomment>
        <translation>내 획에 맞추기…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: draws the round on again, or goes back to the round before.</extracomment>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use this curve</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: puts the proposed curve on the curve on show.</extracomment>
        <translation>이 곡선 사용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: ends it without a change.</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Peak force: %1. Highest: %2.</source>
        <extracomment>Below the test pad: the peak force of the last stroke (%1) and the highest of all strokes (%2).</extracomment>
        <translation>최대 힘: %1. 최고: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A mouse has no pressure: its strokes are drawn at half force. Draw with the pen to feel the curve.</source>
        <translation>마우스에는 압력이 없습니다: 마우스 획은 절반의 힘으로 그려집니다. 펜으로 그려서 곡선을 느껴 보십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes are drawn through the curve being edited, dotted where the tip would not touch; the thin red line below each is the curve as the file holds it.</source>
        <translation>획은 편집 중인 곡선을 거쳐 그려지며, 펜 팁이 닿지 않을 부분은 점선으로 표시됩니다. 각 획 아래의 가는 빨간 선은 파일에 저장된 곡선입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No tablet event has arrived yet: touch the pad with the pen.</source>
        <translation>아직 태블릿 이벤트가 없습니다: 펜으로 패드를 터치하십시오.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This build of Quillmere takes no tablet events: the pen draws as a mouse, without pressure.</source>
        <translation>이 Quillmere 빌드는 태블릿 이벤트를 받지 않습니다: 펜이 압력 없이 마우스처럼 그립니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pressure is taken as the pen&apos;s force.</source>
        <translation>압력을 펜의 힘 그대로 사용합니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The force is read back through the curve the driver applies: %1. The pen reaches the pad only from that curve&apos;s touch threshold (%2) up; lighter touches cannot be shown.</source>
        <extracomment>%1 names the applied curve (tablet / curve), %2 is its touch threshold in the curve&apos;s units.</extracomment>
        <translation>힘은 드라이버가 적용하는 곡선을 거쳐 다시 읽습니다: %1. 펜은 그 곡선의 터치 임계값(%2)부터만 패드에 닿으며, 더 가벼운 터치는 표시할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No curve the driver applies was found: the pressure is taken as the pen&apos;s force.</source>
        <translation>드라이버가 적용하는 곡선을 찾지 못했습니다: 압력을 펜의 힘 그대로 사용합니다.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No curve is on show.</source>
        <translation>표시된 곡선이 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proposal, dashed on the graph over your forces: the tip touches from force %1 (touch threshold; it lets go below %2), full output from force %3, middle point (%4, %5). &quot;Use this curve&quot; puts it on the curve on show; nothing is written until Apply.</source>
        <extracomment>%1 the touch threshold, %2 the release threshold, %3 the force for full output, (%4, %5) the middle point, all in the curve&apos;s units. &quot;Use this curve&quot; and &quot;Apply&quot; are the buttons of those names.</extracomment>
        <translation>제안 곡선은 그래프에 사용자의 힘 위로 파선으로 표시됩니다: 펜 팁은 힘 %1부터 닿고(터치 임계값; %2 아래에서 떨어짐), 힘 %3부터 최대 출력, 가운데 점은 (%4, %5)입니다. &quot;이 곡선 사용&quot;은 이를 표시된 곡선에 넣으며, &quot;적용&quot;을 누르기 전에는 아무것도 쓰지 않습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 The fit needs the pen: a mouse has no pressure.</source>
        <extracomment>Follows the round&apos;s request, after a stroke drawn with the mouse; %1 is that request.</extracomment>
        <translation>%1 맞추기에는 펜이 필요합니다: 마우스에는 압력이 없습니다.</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <location filename="../platform/qt_prompts.cpp" line="+33"/>
        <source>Quillmere curve (*.qmcurve)</source>
        <extracomment>File type in the filter list of the Import curve and Export curve dialogs: a curve file of this program. Keep &quot;(*.qmcurve)&quot; at the end exactly as it is.</extracomment>
        <translation>Quillmere 곡선 (*.qmcurve)</translation>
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
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import curve</source>
        <extracomment>Title of the dialog that opens a curve file to take its curve into the shown one.</extracomment>
        <translation>곡선 가져오기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export curve</source>
        <extracomment>Title of the dialog that saves the shown curve to a curve file.</extracomment>
        <translation>곡선 내보내기</translation>
    </message>
</context>
<context>
    <name>TTabletForm</name>
    <message>
        <location filename="../forms/form_tablet.cpp" line="+511"/>
        <location line="+60"/>
        <source>Language</source>
        <extracomment>The gear menu&apos;s submenu that chooses the language Quillmere speaks.</extracomment>
        <translation>언어</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The language could not be kept in %1. Quillmere speaks it until it is closed.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>언어를 %1에 저장할 수 없습니다. Quillmere를 닫을 때까지는 이 언어를 사용합니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open file</source>
        <extracomment>Tool tip of the toolbar button that opens a preference file the user picks.</extracomment>
        <translation>파일 열기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open system file</source>
        <extracomment>Tool tip of the toolbar button that opens the Wacom driver&apos;s own preference file.</extracomment>
        <translation>시스템 파일 열기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save file</source>
        <extracomment>Tool tip of the toolbar button that writes the open preference file at once.</extracomment>
        <translation>파일 저장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <extracomment>Tool tip of the toolbar button that opens the program&apos;s menu (backup, language, about).</extracomment>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph settings</source>
        <extracomment>Tool tip of the toolbar button that opens the graph&apos;s menu.</extracomment>
        <translation>그래프 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw with the pen to feel the curve (Ctrl+T)</source>
        <translation>펜으로 그려서 곡선 느껴 보기 (Ctrl+T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+49"/>
        <source>Test pad</source>
        <extracomment>The test pad: a window to draw in with the pen. Caption of its button and of its graph menu item.</extracomment>
        <translation>테스트 패드</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Tablet</source>
        <extracomment>Status tip of the picture of a tablet beside the tablet list.</extracomment>
        <translation>태블릿</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <extracomment>Status tip of the picture beside the list of applications.</extracomment>
        <translation>응용 프로그램</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tablet name</source>
        <extracomment>Tool tip of the list of tablets.</extracomment>
        <translation>태블릿 이름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application profile</source>
        <extracomment>Tool tip of the list of the tablet&apos;s curves, one per application and pen button.</extracomment>
        <translation>응용 프로그램 프로필</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <extracomment>Tool tip of the button that writes the changes to the driver&apos;s preference file.</extracomment>
        <translation>변경 내용 적용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes</source>
        <extracomment>Tool tip of the button that writes the changes to a preference file the user opened.</extracomment>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload settings</source>
        <extracomment>Tool tip of the button that reads the preference file again, dropping the changes.</extracomment>
        <translation>설정 다시 읽기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Tool tip of the graph&apos;s vertical axis: the pen&apos;s force.</extracomment>
        <translation>힘</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <extracomment>Tool tip of the graph&apos;s horizontal axis: the opacity (output) the force gives.</extracomment>
        <translation>불투명도</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../forms/form_tablet_load.cpp" line="+79"/>
        <location line="+19"/>
        <source>Pressure graph</source>
        <extracomment>The graph&apos;s frame title once the window has looked for the preference file.</extracomment>
        <translation>압력 그래프</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pressure Graph</source>
        <extracomment>The graph&apos;s frame title as the window opens, before the preference file is read.</extracomment>
        <translation>압력 그래프</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wacom utility (Backup, Reset)...</source>
        <translation>Wacom 유틸리티 (백업, 초기화)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <extracomment>The gear menu&apos;s submenu of the backup point.</extracomment>
        <translation>백업</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;reate backup point</source>
        <translation>백업 지점 만들기(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;estore backup point</source>
        <translation>백업 지점 복원(&amp;E)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System default</source>
        <extracomment>The language menu&apos;s item that follows the system&apos;s language.</extracomment>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HomePage...</source>
        <translation>홈페이지...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy curve</source>
        <translation>곡선 복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste curve</source>
        <translation>곡선 붙여넣기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy curve to all applications</source>
        <translation>모든 응용 프로그램에 곡선 복사</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph Settings</source>
        <extracomment>The graph menu&apos;s submenu of how the mouse edits the graph.</extracomment>
        <translation>그래프 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain linear curve</source>
        <translation>선형 곡선 유지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restict control point movement</source>
        <translation>조절점 이동 제한</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable editing of threshold points</source>
        <translation>임계값 점 편집 사용 안 함</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced curve editor...</source>
        <translation>고급 곡선 편집기...</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../forms/form_tablet_load.cpp" line="+3"/>
        <source>No Tablet available</source>
        <extracomment>The tablet list&apos;s only entry while no preference file is open.</extracomment>
        <translation>사용 가능한 태블릿 없음</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Point</source>
        <extracomment>Heads the information line above the graph before a file is read; later the line names the point in hand.</extracomment>
        <translation>점</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <extracomment>Information line above the graph, before a file is read: caption of the output (opacity) value.</extracomment>
        <translation>출력</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointX</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s output value will be.</extracomment>
        <translation>점X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input</source>
        <extracomment>Information line above the graph, before a file is read: caption of the input (force) value.</extracomment>
        <translation>입력</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointY</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s input value will be.</extracomment>
        <translation>점Y</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wacom preference file not found...</source>
        <extracomment>The status line when no preference file was found.</extracomment>
        <translation>Wacom 환경 설정 파일을 찾을 수 없습니다...</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curve_files.cpp" line="+42"/>
        <source>Export curve...</source>
        <translation>곡선 내보내기...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import curve...</source>
        <translation>곡선 가져오기...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve presets</source>
        <extracomment>The graph menu&apos;s submenu of one-click curves from soft to firm.</extracomment>
        <translation>곡선 프리셋</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+4"/>
        <source>import of a curve file</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo import of a curve file&quot;.</extracomment>
        <translation>곡선 파일 가져오기</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Import curve</source>
        <extracomment>The caption of the message when the curve file given at start has no curve to go onto.</extracomment>
        <translation>곡선 가져오기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no curve on show to import %1 onto.</source>
        <extracomment>%1 is the path of the curve file given on the command line.</extracomment>
        <translation>%1을(를) 가져올 표시된 곡선이 없습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 preset</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Soft preset&quot;; %1 is the preset&apos;s name.</extracomment>
        <translation>%1 프리셋</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curves.cpp" line="+19"/>
        <source>paste of a curve</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo paste of a curve&quot;.</extracomment>
        <translation>곡선 붙여넣기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy to all applications</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo copy to all applications&quot;.</extracomment>
        <translation>모든 응용 프로그램에 복사</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>edit in the curve editor</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo edit in the curve editor&quot;.</extracomment>
        <translation>곡선 편집기에서 편집</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_history.cpp" line="+65"/>
        <source>Undo</source>
        <extracomment>The graph menu&apos;s undo item while there is no step to undo.</extracomment>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo %1</source>
        <extracomment>The graph menu&apos;s undo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>%1 실행 취소</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <extracomment>The graph menu&apos;s redo item while there is no step to redo.</extracomment>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo %1</source>
        <extracomment>The graph menu&apos;s redo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>%1 다시 실행</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_load.cpp" line="+35"/>
        <source>Info</source>
        <extracomment>Heads the information line above the graph while no point is in hand.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opacity:</source>
        <extracomment>Information line above the graph: caption of the opacity (output) value of the point in hand.</extracomment>
        <translation>불투명도:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force:</source>
        <extracomment>Information line above the graph: caption of the force (input) value of the point in hand.</extracomment>
        <translation>힘:</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_pad.cpp" line="+181"/>
        <source>Fit to my strokes</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Fit to my strokes&quot;: the test pad&apos;s command that fits the curve to the strokes drawn on it.</extracomment>
        <translation>내 획에 맞추기</translation>
    </message>
</context>
<context>
    <name>TTabletSession</name>
    <message numerus="yes">
        <location filename="../session/session_apply.cpp" line="+33"/>
        <source>The tablet service(s) %1 did not stop in time. Nothing was written.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>태블릿 서비스 %1이(가) 제시간에 중지되지 않았습니다. 아무것도 쓰지 않았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The tablet service(s) %1 did not start again.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>태블릿 서비스 %1이(가) 다시 시작되지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Waiting for another Quillmere to finish writing...</source>
        <translation>다른 Quillmere가 쓰기를 마칠 때까지 기다리는 중...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Another Quillmere is writing the preference file.</source>
        <translation>다른 Quillmere가 환경 설정 파일을 쓰는 중입니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preference file cannot be locked for writing: %1</source>
        <extracomment>%1 is the path of the lock file that could not be made.</extracomment>
        <translation>쓰기 위해 환경 설정 파일을 잠글 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The preference file cannot be locked for writing: the temporary folder does not exist.</source>
        <translation>쓰기 위해 환경 설정 파일을 잠글 수 없습니다: 임시 폴더가 없습니다.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>These curves were not written, since the preference file no longer has their entries:
%1</source>
        <extracomment>%1 is the list of the curves, one a line, each as &quot;tablet / application / button&quot;.</extracomment>
        <translation>환경 설정 파일에 더 이상 해당 항목이 없으므로 다음 곡선은 쓰지 않았습니다:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Applying changes</source>
        <translation>변경 내용 적용 중</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping service...</source>
        <translation>서비스 중지 중...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating a backup...</source>
        <translation>백업 만드는 중...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Restarting service...</source>
        <translation>서비스 다시 시작 중...</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Saved without a backup: %1</source>
        <extracomment>%1 is why no backup was made, as &quot;Cannot make the folder &lt;path&gt;&quot;.</extracomment>
        <translation>백업 없이 저장했습니다: %1</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The preference file is read-only.</source>
        <translation>환경 설정 파일이 읽기 전용입니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply changes</source>
        <translation>변경 내용 적용</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply new settings?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related applications)</source>
        <translation>새 설정을 적용하시겠습니까?<byte value="xd"/>
<byte value="xd"/>
(태블릿 관련 응용 프로그램을 모두 닫으십시오)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving new settings...</source>
        <translation>새 설정 저장 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes applied...</source>
        <translation>변경 내용을 적용했습니다...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write new preference file...</source>
        <translation>새 환경 설정 파일을 쓸 수 없습니다...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing to save: no curve was changed.</source>
        <translation>저장할 것이 없습니다: 변경된 곡선이 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save preference file</source>
        <translation>환경 설정 파일 저장</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save changes?</source>
        <translation>변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving changes...</source>
        <translation>변경 내용 저장 중...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Changes saved...</source>
        <translation>변경 내용을 저장했습니다...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save file error...</source>
        <translation>파일 저장 오류...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backup preference file</source>
        <translation>환경 설정 파일 백업</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite last backup point?</source>
        <translation>마지막 백업 지점을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to create backup point...</source>
        <translation>백업 지점을 만들 수 없습니다...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup point created...</source>
        <translation>백업 지점을 만들었습니다...</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>Unable to restore backup...</source>
        <translation>백업을 복원할 수 없습니다...</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Restore preference file</source>
        <translation>환경 설정 파일 복원</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore and Apply backup point?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related aplications!)</source>
        <translation>백업 지점을 복원하고 적용하시겠습니까?<byte value="xd"/>
<byte value="xd"/>
(태블릿 관련 응용 프로그램을 모두 닫으십시오!)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restoring settings...</source>
        <translation>설정 복원 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup restored...</source>
        <translation>백업을 복원했습니다...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please use Wacom Tablet Preference File Utility.</source>
        <translation>Wacom 태블릿 환경 설정 파일 유틸리티를 사용하십시오.</translation>
    </message>
    <message>
        <location filename="../session/session_curves.cpp" line="+66"/>
        <source>No other application has a curve for this pen.</source>
        <translation>이 펜의 곡선이 있는 다른 응용 프로그램이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Copy this curve to all applications?<byte value="xd"/>
<byte value="xd"/>
(%n other curve(s) of &quot;%1&quot; will change)</source>
        <extracomment>%n is how many other curves change, %1 the pen button&apos;s name as the file gives it, as &quot;tip&quot;.</extracomment>
        <translation>
            <numerusform>이 곡선을 모든 응용 프로그램에 복사하시겠습니까?<byte value="xd"/>
<byte value="xd"/>
(&quot;%1&quot;의 다른 곡선 %n개가 변경됩니다)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy curve to all applications</source>
        <translation>모든 응용 프로그램에 곡선 복사</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export curve</source>
        <translation>곡선 내보내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The curve could not be written to %1.</source>
        <translation>곡선을 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Import curve</source>
        <translation>곡선 가져오기</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Curve presets</source>
        <translation>곡선 프리셋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>이 곡선에는 유효한 압력 해상도가 없습니다.</translation>
    </message>
    <message>
        <location filename="../session/session_load.cpp" line="+18"/>
        <source>Wacom preference file not found...</source>
        <translation>Wacom 환경 설정 파일을 찾을 수 없습니다...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Reading preference file</source>
        <translation>환경 설정 파일 읽기</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 preference file does not contain necessary values. Try to run Wacom Tablet Properties first.</source>
        <extracomment>%1 is the preference file&apos;s name, as &quot;Wacom_Tablet.dat&quot;; Wacom Tablet Properties is the driver&apos;s own program.</extracomment>
        <translation>%1 환경 설정 파일에 필요한 값이 없습니다. 먼저 Wacom 태블릿 등록 정보를 실행하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preference file error</source>
        <translation>환경 설정 파일 오류</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to create directory for backup: %1</source>
        <translation>백업용 디렉터리를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to write backup point: %1</source>
        <translation>백업 지점을 쓸 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>TabletLabels</name>
    <message>
        <location filename="../model/tablet_labels.cpp" line="+20"/>
        <source>Tablet %1</source>
        <extracomment>The name of a tablet that the preference file does not name; %1 is its place in the file, from 1.</extracomment>
        <translation>태블릿 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connected wirelessly (%1)</source>
        <extracomment>How a tablet is connected; %1 is its Bluetooth address.</extracomment>
        <translation>무선 연결 (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connected over USB; sensor %1 (%2)</source>
        <extracomment>How a tablet is connected and its sensor&apos;s number, %1 in decimal and %2 in hexadecimal.</extracomment>
        <translation>USB 연결; 센서 %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected wirelessly (%1); sensor %2 (%3)</source>
        <extracomment>How a tablet is connected: %1 is its Bluetooth address, %2 and %3 its sensor&apos;s number in decimal and hexadecimal.</extracomment>
        <translation>무선 연결 (%1); 센서 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../model/xml_document.cpp" line="+97"/>
        <source>The file is not well-formed XML: %1 at offset %2.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, %2 a byte offset in the file.</extracomment>
        <translation>파일이 올바른 XML이 아닙니다: 오프셋 %2에서 %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not well-formed XML: %1 at line %2, column %3.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, as &quot;Start-end tags mismatch&quot;.</extracomment>
        <translation>파일이 올바른 XML이 아닙니다: %2행 %3열에서 %1.</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>%1 is not a file.</source>
        <translation>%1은(는) 파일이 아닙니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>%1을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 is larger than %2 MiB, more than a preference file holds.</source>
        <translation>%1 파일이 %2 MiB보다 커서 환경 설정 파일이 담는 크기를 넘습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not enough memory to read %1.</source>
        <translation>%1을(를) 읽을 메모리가 부족합니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The file nests deeper than %1 levels, more than a preference file does.</source>
        <translation>파일의 중첩이 %1단계보다 깊어 환경 설정 파일의 깊이를 넘습니다.</translation>
    </message>
</context>
</TS>
