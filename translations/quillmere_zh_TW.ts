<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../cli/cli_arguments.cpp" line="+27"/>
        <source>every tablet, application and curve, with its INDEX</source>
        <extracomment>--help, after &quot;list&quot;: what the command prints. INDEX stays as it is.</extracomment>
        <translation>每個數位板、應用程式和曲線，及其 INDEX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one curve&apos;s values (--plot draws it, --response FORCE
gives the output it makes of a force)</source>
        <extracomment>--help, after &quot;show SELECTOR&quot;. Keep the options and FORCE; break the line where it gets long.</extracomment>
        <translation>一條曲線的數值（--plot 繪出曲線，--response FORCE
給出曲線對某一力度的輸出）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the values, in the curve editor&apos;s order (opacity
before force), each clamped to 0..resolution</source>
        <extracomment>--help, under &quot;set SELECTOR P1X P1Y ...&quot;: the eight values. Opacity and force are the graph&apos;s axes.</extracomment>
        <translation>各數值，依曲線編輯器的順序（不透明度
在力度之前），各自限制在 0..解析度 之內</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one curve&apos;s values onto others (or --to-all), scaled
to their resolution</source>
        <extracomment>--help, after &quot;copy SELECTOR --to SELECTOR...&quot;. Keep --to-all.</extracomment>
        <translation>把一條曲線的數值複製到其他曲線（或 --to-all），
依其解析度縮放</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one curve into a curve file (.qmcurve)</source>
        <extracomment>--help, after &quot;export SELECTOR FILE&quot;. Keep .qmcurve.</extracomment>
        <translation>把一條曲線匯出為曲線檔案（.qmcurve）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a curve file onto curves, scaled to their resolution</source>
        <extracomment>--help, after &quot;import FILE SELECTOR...&quot;.</extracomment>
        <translation>把曲線檔案匯入到曲線，依其解析度縮放</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a preset&apos;s control points (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest); the thresholds stay</source>
        <extracomment>--help, after &quot;preset SELECTOR NAME&quot;. Keep the presets&apos; names in English: they are typed as they are.</extracomment>
        <translation>預設集的控制點（Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest）；臨界值保持不變</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lists, shows and changes the pressure curves of the Wacom driver&apos;s preference file.</source>
        <translation>列出、顯示並變更 Wacom 驅動程式偏好設定檔中的壓力曲線。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands:</source>
        <extracomment>--help: the heading of the commands&apos; list.</extracomment>
        <translation>命令：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A SELECTOR is a curve&apos;s INDEX as list numbers them (from 0), or TABLET/APPLICATION/BUTTON
or TABLET/APPLICATION/PEN/BUTTON (each a name or a number; empty or * for any), or the
options --tablet, --app, --pen and --button. A button&apos;s number counts the curves of its
application entry from 0. A PEN is a pen&apos;s name as list gives it, its serial number, or
its number among the tablet&apos;s pens (from 0, as --json gives it).</source>
        <extracomment>--help. Keep the words in capitals, the options and &quot;list&quot; and &quot;--json&quot; as they are; keep the line breaks at about the same length.</extracomment>
        <translation>SELECTOR 是 list 所編的曲線 INDEX（從 0 起），或 TABLET/APPLICATION/BUTTON
或 TABLET/APPLICATION/PEN/BUTTON（各為名稱或編號；空或 * 表示任意），或
選項 --tablet、--app、--pen 和 --button。按鈕的編號從 0 起計數其應用程式
條目中的曲線。PEN 是 list 給出的筆名稱、其序號，或
其在數位板的筆中的編號（從 0 起，與 --json 給出的相同）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>set, copy, import and preset write nothing by themselves: they print what would change.
--save writes the changed curves into the file; --apply also stops the tablet
services first and starts them again afterwards, so the driver takes them at once.</source>
        <extracomment>--help. Keep the command and option names; keep the line breaks at about the same length.</extracomment>
        <translation>set、copy、import 和 preset 本身不寫入任何內容：它們只顯示將要變更的內容。
--save 把變更的曲線寫入檔案；--apply 還會先停止數位板
服務，之後再啟動，使驅動程式立即採用這些曲線。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit codes: 0 done, 1 failed, 2 bad arguments (nothing read or written), 3 written
without its backup (the file holds the changes; the timestamped backup could not be made).</source>
        <extracomment>--help: what the program&apos;s exit codes mean. Keep the line breaks at about the same length.</extracomment>
        <translation>結束代碼：0 完成，1 失敗，2 參數錯誤（未讀取或寫入任何內容），3 已寫入
但沒有備份（檔案已包含變更；無法建立帶時間戳的備份）。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&apos;%1&apos; is no curve: an INDEX counts from 0</source>
        <extracomment>%1 is the selector as typed, a negative number.</extracomment>
        <translation>&apos;%1&apos; 不是曲線：INDEX 從 0 起計數</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no curve: give its INDEX, TABLET/APPLICATION/BUTTON or TABLET/APPLICATION/PEN/BUTTON</source>
        <extracomment>%1 is the selector as typed. Keep the words in capitals as they are.</extracomment>
        <translation>&apos;%1&apos; 不是曲線：請給出其 INDEX、TABLET/APPLICATION/BUTTON 或 TABLET/APPLICATION/PEN/BUTTON</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 or %2</source>
        <extracomment>The end of a list of the presets&apos; names: %1 is all but the last, joined by &quot;, &quot;, %2 the last.</extracomment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is no preset: %2</source>
        <extracomment>%1 is the name as typed, %2 the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>&apos;%1&apos; 不是預設集：%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--response takes a force of 0 or more in the curve&apos;s units, not &apos;%1&apos;</source>
        <translation>--response 需要以曲線單位表示的 0 或更大的力度，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The preference file (else the driver&apos;s own).</source>
        <translation>偏好設定檔（否則使用驅動程式自己的檔案）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Which driver file, when several exist: intuos (Intuos or Cintiq), pen (Bamboo) or tabletpc (Tablet PC).</source>
        <extracomment>--help on --config. Keep intuos, pen and tabletpc: they are typed as they are.</extracomment>
        <translation>存在多個驅動程式檔案時使用哪一個：intuos（Intuos 或 Cintiq）、pen（Bamboo）或 tabletpc（Tablet PC）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tablet, by name or number.</source>
        <translation>數位板，依名稱或編號。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application, by name or number.</source>
        <translation>應用程式，依名稱或編號。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pen, by name, serial number or number on its tablet.</source>
        <translation>筆，依名稱、序號或在其數位板上的編號。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pen end (Tip, Eraser), by name or number.</source>
        <extracomment>--help on --button. Tip and Eraser are the names the file gives the pen&apos;s ends.</extracomment>
        <translation>筆端（Tip、Eraser），依名稱或編號。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: a curve to copy onto; may be repeated.</source>
        <extracomment>--help on --to. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy：要複製到的曲線；可重複。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: onto the same end of the same pen in every other application of its tablet.</source>
        <extracomment>--help on --to-all. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy：複製到其數位板每個其他應用程式中同一支筆的同一端。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output as JSON.</source>
        <translation>以 JSON 輸出。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show: draw the curve into a .png or .svg file.</source>
        <extracomment>--help on --plot. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show：把曲線繪製到 .png 或 .svg 檔案中。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show: the output the curve gives this force (in its units).</source>
        <extracomment>--help on --response. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show：曲線對此力度給出的輸出（以其單位）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export: the curve file&apos;s name for the curve.</source>
        <extracomment>--help on --name. &quot;export&quot; is the command&apos;s name.</extracomment>
        <translation>export：曲線檔案中該曲線的名稱。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the changes into the file.</source>
        <translation>把變更寫入檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the changes with the tablet services stopped, and start them again (administrator rights on Windows).</source>
        <translation>在數位板服務停止時寫入變更，然後再次啟動服務（在 Windows 上需要管理員權限）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>list, show, set, copy, export, import or preset.</source>
        <extracomment>--help on the command argument: the commands&apos; names, which stay as they are.</extracomment>
        <translation>list、show、set、copy、export、import 或 preset。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no command given</source>
        <translation>未給出命令</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令 &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--config takes intuos, pen or tabletpc, not &apos;%1&apos;</source>
        <extracomment>Keep intuos, pen and tabletpc: they are typed as they are. %1 is what was given.</extracomment>
        <translation>--config 需要 intuos、pen 或 tabletpc，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--file and --config do not go together</source>
        <translation>--file 和 --config 不能同時使用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--%1 goes with %2, not with %3</source>
        <extracomment>%1 is an option&apos;s name (&quot;save&quot;), %2 the commands it goes with (&quot;show&quot;; &quot;set, copy, import and preset&quot;), %3 the command given.</extracomment>
        <translation>--%1 用於 %2，而不是 %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>set, copy, import and preset</source>
        <extracomment>The commands --save and --apply go with, in &quot;--save goes with %1, not with list&quot;. Keep the commands&apos; names.</extracomment>
        <translation>set、copy、import 和 preset</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--save and --apply do not go together</source>
        <translation>--save 和 --apply 不能同時使用</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>--%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (&quot;tablet&quot;).</extracomment>
        <translation>--%1 給出了兩次</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>tablet %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is tablet Bamboo&quot;); %1 is the tablet&apos;s name or number as given. The parts given follow each other with a blank: &quot;tablet 0 application Krita button Tip&quot;.</extracomment>
        <translation>數位板 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>application %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;application Krita means 4 curves&quot;); %1 is the application&apos;s name or number as given.</extracomment>
        <translation>應用程式 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pen %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is pen 0&quot;); %1 is the pen&apos;s name, serial number or number as given.</extracomment>
        <translation>筆 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>button %1</source>
        <extracomment>A curve chosen by options, as messages name it; %1 is the pen end&apos;s name or number as given (&quot;Tip&quot;, &quot;1&quot;).</extracomment>
        <translation>按鈕 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 needs a curve: its INDEX, TABLET/APPLICATION/BUTTON or --tablet/--app/--pen/--button</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;). Keep the words in capitals and the options as they are.</extracomment>
        <translation>%1 需要一條曲線：其 INDEX、TABLET/APPLICATION/BUTTON 或 --tablet/--app/--pen/--button</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>too many arguments for %1: &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;), %2 the words left over.</extracomment>
        <translation>%1 的參數過多：&apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--plot draws into a .png or .svg file, not &apos;%1&apos;</source>
        <translation>--plot 繪製到 .png 或 .svg 檔案，而不是 &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</source>
        <extracomment>Keep the values&apos; names (P1X ... LOWER) as they are.</extracomment>
        <translation>set 需要八個數值：P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no whole number (%2)</source>
        <extracomment>%1 is the value as typed, %2 the value&apos;s name (&quot;P2Y&quot;).</extracomment>
        <translation>&apos;%1&apos; 不是整數（%2）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copy needs either --to SELECTOR (once or more) or --to-all</source>
        <translation>copy 需要 --to SELECTOR（一次或多次）或 --to-all</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export needs the curve file to write</source>
        <translation>export 需要要寫入的曲線檔案</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs the curve file to read</source>
        <translation>import 需要要讀取的曲線檔案</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>import needs the curves to import onto</source>
        <translation>import 需要要匯入到的曲線</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>preset needs the preset&apos;s name: %1</source>
        <extracomment>%1 is the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>preset 需要預設集的名稱：%1</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <location filename="../cli/cli_commands.cpp" line="+34"/>
        <source>%1: this curve has no valid pressure resolution</source>
        <extracomment>%1 names the curve: &quot;[3] Intuos Pro M / Krita / Tip&quot;.</extracomment>
        <translation>%1：此曲線沒有有效的壓力解析度</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>--apply writes the driver&apos;s own files; %1 is written with --save</source>
        <extracomment>%1 is the path of the file given with --file.</extracomment>
        <translation>--apply 寫入驅動程式自己的檔案；%1 需用 --save 寫入</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drawn into %1</source>
        <extracomment>Said once the plot is written; %1 is its path.</extracomment>
        <translation>已繪製到 %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exported %1 to %2</source>
        <extracomment>%1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;), %2 is the curve file&apos;s path.</extracomment>
        <translation>已將 %1 匯出到 %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No other application has a curve for this pen.</source>
        <translation>沒有其他應用程式有此筆的曲線。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The curve file %1 cannot be used: %2</source>
        <extracomment>%1 is the curve file&apos;s path, %2 why it cannot be used.</extracomment>
        <translation>無法使用曲線檔案 %1：%2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Dry run: nothing was written. --save or --apply writes these changes.</source>
        <translation>試執行：未寫入任何內容。--save 或 --apply 會寫入這些變更。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--apply needs administrator rights to stop and start the tablet services: run it from a console opened as administrator (--save writes without them)</source>
        <translation>--apply 需要管理員權限才能停止和啟動數位板服務：請在以管理員身份開啟的主控台中執行（--save 無需此權限即可寫入）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Applied to %1</source>
        <extracomment>Said once --apply has written the file; %1 is its path.</extracomment>
        <translation>已套用到 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved to %1</source>
        <extracomment>Said once --save has written the file; %1 is its path.</extracomment>
        <translation>已儲存到 %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Usage: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; &apos;quillmere-cli --help&apos; tells more.</source>
        <extracomment>After a refusal of the arguments. Keep &quot;quillmere-cli&quot;, the words in capitals and --help as they are.</extracomment>
        <translation>用法：quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]；&apos;quillmere-cli --help&apos; 提供更多資訊。</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <location filename="../cli/cli_output.cpp" line="+173"/>
        <source>%1: unchanged</source>
        <extracomment>What set, copy, import or preset does to a curve whose values stay; %1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;).</extracomment>
        <translation>%1：未變更</translation>
    </message>
</context>
<context>
    <name>CliPlot</name>
    <message>
        <location filename="../cli/cli_plot.cpp" line="+50"/>
        <source>The picture could not be made.</source>
        <translation>無法產生圖片。</translation>
    </message>
</context>
<context>
    <name>CliPreferences</name>
    <message>
        <location filename="../cli/cli_preferences.cpp" line="+26"/>
        <source>several driver files exist: %1; choose one with --config</source>
        <extracomment>%1 lists the files, each with the option that chooses it: &quot;Wacom_Tablet.dat (--config intuos), ...&quot;.</extracomment>
        <translation>存在多個驅動程式檔案：%1；請用 --config 選擇一個</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, %2 or %3</source>
        <extracomment>Where the driver&apos;s preference file was looked for, after &quot;Wacom preference file not found...&quot;: three paths.</extracomment>
        <translation>%1、%2 或 %3</translation>
    </message>
</context>
<context>
    <name>CliSelection</name>
    <message numerus="yes">
        <location filename="../cli/cli_selection.cpp" line="+142"/>
        <source>there is no curve %1: the file has %n (0 to %2)</source>
        <extracomment>%1 is the index asked for, %n how many curves the file has, %2 the last index.</extracomment>
        <translation>
            <numerusform>沒有曲線 %1：檔案中有 %n 條（0 到 %2）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>no curve is %1 (list shows them all)</source>
        <extracomment>%1 is the curve as chosen: what was typed (&quot;Intuos Pro M/Krita/Tip&quot;) or the options (&quot;tablet Bamboo&quot;). &quot;list&quot; is the command&apos;s name.</extracomment>
        <translation>沒有曲線是 %1（list 會全部列出）</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 means %n curves; name one (list shows their INDEX)</source>
        <extracomment>%1 is the curves as chosen: what was typed (&quot;*/Krita/Tip&quot;) or the options (&quot;application Krita&quot;); %n, always 2 or more, is how many curves that means. Keep &quot;list&quot; and INDEX as they are.</extracomment>
        <translation>
            <numerusform>%1 對應 %n 條曲線；請指定一條（list 會顯示其 INDEX）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../model/curve_file.cpp" line="+51"/>
        <location line="+167"/>
        <source>Missing value: %1.</source>
        <translation>缺少數值：%1。</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Not a whole number: %1 is %2.</source>
        <translation>不是整數：%1 為 %2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value out of range: %1 is %2.</source>
        <translation>數值超出範圍：%1 為 %2。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not a text: %1 is %2.</source>
        <translation>不是文字：%1 為 %2。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot read the curve file %1: %2.</source>
        <extracomment>%1 is the curve file&apos;s path in quotes, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>無法讀取曲線檔案 %1：%2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read the curve file %1: it is not a file.</source>
        <translation>無法讀取曲線檔案 %1：它不是檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the curve file %1: there is no such file.</source>
        <translation>無法讀取曲線檔案 %1：檔案不存在。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not a curve file: %1 is larger than 1 MiB.</source>
        <translation>不是曲線檔案：%1 大於 1 MiB。</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+119"/>
        <source>Negative resolution: %1.</source>
        <translation>解析度為負：%1。</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Value out of range: %1 is %2, outside 0..%3.</source>
        <extracomment>%1 is the value&apos;s name in the file, as &quot;P1X&quot;; %3 is the curve&apos;s pressure resolution.</extracomment>
        <translation>數值超出範圍：%1 為 %2，超出 0..%3。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Not a curve file: the text is not JSON (error at line %1, column %2).</source>
        <translation>不是曲線檔案：文字不是 JSON（錯誤位於第 %1 行，第 %2 列）。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value out of range: a number is too large.</source>
        <translation>數值超出範圍：某個數字過大。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value out of range: %1 is too large.</source>
        <translation>數值超出範圍：%1 過大。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a curve file: the text is not JSON.</source>
        <translation>不是曲線檔案：文字不是 JSON。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not a curve file: the JSON text is not an object.</source>
        <translation>不是曲線檔案：JSON 文字不是物件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a curve file: it names no &quot;format&quot;.</source>
        <extracomment>&quot;format&quot; is the name of a member of the JSON text; it stays as it is.</extracomment>
        <translation>不是曲線檔案：未指定 &quot;format&quot;。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another format: %1, not %2.</source>
        <extracomment>%1 is the format the file names, %2 the one this program reads, both as the file spells them.</extracomment>
        <translation>其他格式：%1，而不是 %2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version: the curve file is version %1, this program reads version %2.</source>
        <translation>其他版本：曲線檔案為版本 %1，本程式讀取版本 %2。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not a curve: &quot;curve&quot; is %1.</source>
        <extracomment>&quot;curve&quot; is the name of a member of the JSON text; it stays as it is. %1 is its value.</extracomment>
        <translation>不是曲線：&quot;curve&quot; 為 %1。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot read the curve file %1: reading failed.</source>
        <translation>無法讀取曲線檔案 %1：讀取失敗。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The target curve has a negative resolution: %1.</source>
        <translation>目標曲線的解析度為負：%1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The curve was made for a resolution of 0: there is nothing to scale to %1.</source>
        <translation>該曲線是為解析度 0 製作的：無法縮放到 %1。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scaled from a pressure resolution of %1 to %2.</source>
        <translation>已從壓力解析度 %1 縮放到 %2。</translation>
    </message>
</context>
<context>
    <name>CurveFit</name>
    <message>
        <location filename="../pad/curve_fit.cpp" line="+25"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>此曲線沒有有效的壓力解析度。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every round needs at least one stroke.</source>
        <translation>每一輪至少需要一筆。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The hard strokes were no harder than the light ones: try the rounds again.</source>
        <translation>重壓的筆畫並不比輕壓的更重：請重新進行各輪。</translation>
    </message>
</context>
<context>
    <name>CurvePresets</name>
    <message>
        <location filename="../model/curve_presets.cpp" line="+41"/>
        <source>Softest</source>
        <extracomment>A curve preset: the pen reacts most strongly to light pressure.</extracomment>
        <translation>最軟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Softer</source>
        <extracomment>A curve preset, between &quot;Softest&quot; and &quot;Soft&quot;.</extracomment>
        <translation>較軟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Soft</source>
        <extracomment>A curve preset, a little softer than &quot;Linear&quot;.</extracomment>
        <translation>軟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linear</source>
        <extracomment>A curve preset: output in proportion to pressure, the driver&apos;s default.</extracomment>
        <translation>線性</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firm</source>
        <extracomment>A curve preset, a little firmer than &quot;Linear&quot;.</extracomment>
        <translation>硬</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmer</source>
        <extracomment>A curve preset, between &quot;Firm&quot; and &quot;Firmest&quot;.</extracomment>
        <translation>較硬</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmest</source>
        <extracomment>A curve preset: the pen needs the most pressure.</extracomment>
        <translation>最硬</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/error_report.h" line="+29"/>
        <source>Unknown error</source>
        <extracomment>The whole text of an error message box, for an error that came with no description of its own.</extracomment>
        <translation>未知錯誤</translation>
    </message>
</context>
<context>
    <name>FileHandler</name>
    <message>
        <location filename="../model/data_class.cpp" line="+20"/>
        <source>Cannot write %1</source>
        <extracomment>Why a backup was not made; %1 is the backup file&apos;s path.</extracomment>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot make the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another Quillmere is making a backup in %1</source>
        <translation>另一個 Quillmere 正在 %1 中建立備份</translation>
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
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Not a file path: %1</source>
        <translation>不是檔案路徑：%1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+43"/>
        <source>Cannot create a temporary file beside %1</source>
        <translation>無法在 %1 旁建立暫存檔案</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+34"/>
        <source>Cannot replace %1</source>
        <translation>無法替換 %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 is not a file.</source>
        <translation>%1 不是檔案。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
</context>
<context>
    <name>NullServiceController</name>
    <message>
        <location filename="../service/null_service_controller.cpp" line="+13"/>
        <source>The specified service does not exist as an installed service.</source>
        <extracomment>Windows&apos; own text for its error ERROR_SERVICE_DOES_NOT_EXIST; best in the words Windows uses in the language.</extracomment>
        <translation>指定的服務並未以已安裝的服務存在。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows error %1</source>
        <extracomment>%1 is the number of a Windows system error.</extracomment>
        <translation>Windows 錯誤 %1</translation>
    </message>
</context>
<context>
    <name>PenNames</name>
    <message>
        <location filename="../model/pen_names.cpp" line="+27"/>
        <source>Pen</source>
        <extracomment>The name of a pen that the preference file neither names nor gives a type.</extracomment>
        <translation>筆</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pen %1</source>
        <extracomment>The name of a pen of an unknown type; %1 is the type&apos;s number in hexadecimal, as &quot;0x4802&quot;.</extracomment>
        <translation>筆 %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFile</name>
    <message>
        <location filename="../model/data_class_xml.cpp" line="+44"/>
        <source>(text or comment)</source>
        <extracomment>Stands for an element&apos;s name in a reason why the preference file cannot be read, where the file has text or a comment instead of an element.</extracomment>
        <translation>（文字或註解）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The element &quot;%1&quot; is missing in %2.</source>
        <extracomment>%1 is the missing element&apos;s name, %2 the name of the element it should be in, both in quotes.</extracomment>
        <translation>%2 中缺少元素「%1」。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The element %1 holds &quot;%2&quot;, which is not six integers separated by single blanks.</source>
        <translation>元素 %1 包含「%2」，它不是以單一空格分隔的六個整數。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The element %1 holds &quot;%2&quot;, which is not a 32-bit integer.</source>
        <extracomment>%1 is the element&apos;s name in quotes, %2 the text it holds.</extracomment>
        <translation>元素 %1 包含「%2」，它不是 32 位整數。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The application entry &quot;%1&quot; does not end in an application number after five characters.</source>
        <extracomment>%1 is the name of an application&apos;s entry in the preference file, as &quot;AppID12&quot;.</extracomment>
        <translation>應用程式條目「%1」在五個字元之後沒有以應用程式編號結尾。</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>No preference document to write to %1</source>
        <translation>沒有要寫入 %1 的偏好設定文件</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The file holds no pressure curve.</source>
        <translation>此檔案不包含壓力曲線。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file %1 does not exist.</source>
        <translation>檔案 %1 不存在。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>application %1</source>
        <extracomment>Names an application by its number where the preference file gives it no name, in a list of curves written as &quot;tablet / application / button&quot;.</extracomment>
        <translation>應用程式 %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The preference file cannot be read again: %1</source>
        <extracomment>%1 is the reason, as &quot;The file is empty.&quot;</extracomment>
        <translation>無法再次讀取偏好設定檔：%1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Unable to create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../model/settings_file.cpp" line="+42"/>
        <source>Cannot read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot store %1 in the settings</source>
        <extracomment>%1 is the name of a setting as the settings file spells it.</extracomment>
        <translation>無法在設定中儲存 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1; it was left as it is</source>
        <extracomment>%1 is why the settings file could not be read, as &quot;Cannot read &lt;path&gt;&quot;; the file was not written.</extracomment>
        <translation>%1；檔案保持原樣</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings to %1</source>
        <translation>無法將設定寫入 %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/start_arguments.cpp" line="+17"/>
        <source>Quillmere has no option &quot;%1&quot;; it was left out.</source>
        <translation>Quillmere 沒有選項「%1」；已忽略。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quillmere imports one curve file at a time; %1 was left out.</source>
        <translation>Quillmere 一次只匯入一個曲線檔案；已忽略 %1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The curve file %1 does not exist.</source>
        <translation>曲線檔案 %1 不存在。</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <location filename="../model/system_error_text.cpp" line="+52"/>
        <source>The disk is full</source>
        <extracomment>Why a file could not be written; it follows &quot;Cannot write &lt;path&gt;: &quot;.</extracomment>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: %2</source>
        <extracomment>%1 is what failed, as &quot;Cannot write &lt;path&gt;&quot;, %2 why, as &quot;The disk is full&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../forms/form_about.cpp" line="+80"/>
        <source>About</source>
        <extracomment>The about box&apos;s window title.</extracomment>
        <translation>關於</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Quillmere version: %1 - %2</source>
        <extracomment>%1 is the version number, %2 the build&apos;s word size (&quot;x64&quot; or &quot;x32&quot;).</extracomment>
        <translation>Quillmere 版本：%1 - %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Homepage: %1</source>
        <extracomment>The about box&apos;s link line; %1 is the program&apos;s web address or the path of its local page.</extracomment>
        <translation>首頁：%1</translation>
    </message>
</context>
<context>
    <name>TCurveHistory</name>
    <message>
        <location filename="../history/curve_history.cpp" line="+20"/>
        <source>drag of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s first control point (at the lowest pressure).</extracomment>
        <translation>拖曳下控制點</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s middle control point.</extracomment>
        <translation>拖曳中間控制點</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s last control point (at the highest pressure).</extracomment>
        <translation>拖曳上控制點</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the higher of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>拖曳上臨界值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the lower of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>拖曳下臨界值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drag of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag on the pressure curve.</extracomment>
        <translation>拖曳曲線</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keyboard move of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s first control point (at the lowest pressure) moved with the arrow keys.</extracomment>
        <translation>用鍵盤移動下控制點</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s middle control point moved with the arrow keys.</extracomment>
        <translation>用鍵盤移動中間控制點</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s last control point (at the highest pressure) moved with the arrow keys.</extracomment>
        <translation>用鍵盤移動上控制點</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the higher of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>用鍵盤移動上臨界值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the lower of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>用鍵盤移動下臨界值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the pressure curve changed with the arrow keys.</extracomment>
        <translation>用鍵盤移動曲線</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1 (%2)</source>
        <extracomment>An undo step&apos;s name (%1, such as &quot;paste of a curve&quot;) with the pen whose curve it changed (%2, a name from the tablet driver), shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu.</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>TDrawClass</name>
    <message>
        <location filename="../graph/graph_captions.h" line="+13"/>
        <source>Opacity:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the output value (the x axis, how much ink or opacity the pressure gives) of the point under the mouse, of a dragged point or of the pen.</extracomment>
        <translation>不透明度：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pen pressure value (the y axis) of the point under the mouse, of a dragged point or of the pen.</extracomment>
        <translation>力度：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pressure value of the threshold under the mouse or being dragged.</extracomment>
        <translation>數值：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <extracomment>Title in the narrow information line above the pressure graph while nothing in particular is pointed at.</extracomment>
        <translation>資訊</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen</source>
        <extracomment>Title in the narrow information line above the pressure graph: the values are those of the tablet pen pressing now.</extracomment>
        <translation>筆</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen, not touching</source>
        <extracomment>Title in the narrow information line above the pressure graph: the tablet pen is near the tablet but its tip does not touch it.</extracomment>
        <translation>筆，未接觸</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the higher of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the left edge), under the mouse or being dragged.</extracomment>
        <translation>上臨界值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lower Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the lower of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the right edge), under the mouse or being dragged.</extracomment>
        <translation>下臨界值</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lower Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s first control point, at the lowest pressure.</extracomment>
        <translation>下控制點</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Middle Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s middle control point.</extracomment>
        <translation>中間控制點</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s last control point, at the highest pressure.</extracomment>
        <translation>上控制點</translation>
    </message>
</context>
<context>
    <name>TFitWalk</name>
    <message>
        <location filename="../pad/fit_walk.cpp" line="+14"/>
        <source>Round %1 of %2: the lightest touch you still want to register. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The test pad&apos;s &quot;Fit to my strokes&quot;, first round. %1: the round&apos;s number, %2: the number of rounds, %3: the strokes a round takes, %4: those drawn so far.</extracomment>
        <translation>第 %1 輪，共 %2 輪：您仍希望被識別的最輕觸碰。請畫 %3 筆（已畫 %4/%3）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Round %1 of %2: your normal drawing. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The second round; the numbers as in the first.</extracomment>
        <translation>第 %1 輪，共 %2 輪：您平常的繪畫力度。請畫 %3 筆（已畫 %4/%3）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round %1 of %2: the hardest press you use comfortably. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The third round; the numbers as in the first.</extracomment>
        <translation>第 %1 輪，共 %2 輪：您能舒適使用的最重按壓。請畫 %3 筆（已畫 %4/%3）。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>All three rounds are drawn.</source>
        <translation>三輪均已畫完。</translation>
    </message>
</context>
<context>
    <name>TFormChoose</name>
    <message>
        <location filename="../forms/form_choose_conf.cpp" line="+31"/>
        <source>Choose Default Config - (multiple files present)</source>
        <extracomment>Title of the window that asks which of several driver preference files to open.</extracomment>
        <translation>選擇預設設定檔 - （存在多個檔案）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intuos or Cintiq</source>
        <extracomment>Button: opens the preference file of Wacom&apos;s Intuos and Cintiq tablets (product names).</extracomment>
        <translation>Intuos 或 Cintiq</translation>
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
        <translation>進階曲線編輯器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point</source>
        <extracomment>Column heading over the three control points&apos; rows (Lower, Center, Upper).</extracomment>
        <translation>點</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Column heading: the pen&apos;s force at a control point of the pressure curve.</extracomment>
        <translation>力度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <extracomment>Column heading: the curve&apos;s output at a control point, how dark the stroke comes out.</extracomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pressure threshold</source>
        <extracomment>Heading over the touch thresholds&apos; two fields.</extracomment>
        <translation>壓力臨界值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower:</source>
        <comment>control point</comment>
        <extracomment>Row label: the lower control point of the curve.</extracomment>
        <translation>下：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center:</source>
        <extracomment>Row label: the middle control point of the curve.</extracomment>
        <translation>中：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper:</source>
        <comment>control point</comment>
        <extracomment>Row label: the upper control point of the curve.</extracomment>
        <translation>上：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower:</source>
        <comment>threshold</comment>
        <extracomment>The lower pressure threshold: below it the tip lets go.</extracomment>
        <translation>下：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper:</source>
        <comment>threshold</comment>
        <extracomment>The upper pressure threshold: from it on the tip touches.</extracomment>
        <translation>上：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <extracomment>Button: stores the typed values in the curve and closes the editor.</extracomment>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>此曲線沒有有效的壓力解析度。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect input data...</source>
        <translation>輸入資料不正確...</translation>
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
        <translation>%1 / %2（%3 %）</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Test pad</source>
        <extracomment>The title of the window where the user draws with the pen to try the curve.</extracomment>
        <translation>測試板</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pen&apos;s pressure arrives:</source>
        <extracomment>Before a choice of where the pressure comes from: &quot;through the driver&apos;s applied curve&quot; or &quot;unchanged&quot;.</extracomment>
        <translation>筆的壓力到達方式：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>through the driver&apos;s applied curve</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;.</extracomment>
        <translation>經過驅動程式所套用的曲線</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unchanged</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;: the pressure is the pen&apos;s force as it is.</extracomment>
        <translation>不變</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>Button: wipes the strokes drawn on the test pad.</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit to my strokes…</source>
        <extracomment>Button: starts three rounds of strokes from which a curve is fitted to the user&apos;s hand.</extracomment>
        <translation>擬合我的筆畫…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: draws the round on again, or goes back to the round before.</extracomment>
        <translation>後退</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use this curve</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: puts the proposed curve on the curve on show.</extracomment>
        <translation>使用此曲線</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: ends it without a change.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Peak force: %1. Highest: %2.</source>
        <extracomment>Below the test pad: the peak force of the last stroke (%1) and the highest of all strokes (%2).</extracomment>
        <translation>峰值力度：%1。最高：%2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A mouse has no pressure: its strokes are drawn at half force. Draw with the pen to feel the curve.</source>
        <translation>滑鼠沒有壓力：其筆畫以一半力度繪製。請用筆繪畫來感受曲線。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes are drawn through the curve being edited, dotted where the tip would not touch; the thin red line below each is the curve as the file holds it.</source>
        <translation>筆畫經過正在編輯的曲線繪製，筆尖不會接觸的部分以虛線表示；每一筆下方的紅色細線是檔案中儲存的曲線。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No tablet event has arrived yet: touch the pad with the pen.</source>
        <translation>尚未收到數位板事件：請用筆觸碰測試板。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This build of Quillmere takes no tablet events: the pen draws as a mouse, without pressure.</source>
        <translation>此版本的 Quillmere 不接收數位板事件：筆將作為滑鼠繪畫，沒有壓力。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pressure is taken as the pen&apos;s force.</source>
        <translation>壓力依筆的力度計算。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The force is read back through the curve the driver applies: %1. The pen reaches the pad only from that curve&apos;s touch threshold (%2) up; lighter touches cannot be shown.</source>
        <extracomment>%1 names the applied curve (tablet / curve), %2 is its touch threshold in the curve&apos;s units.</extracomment>
        <translation>力度依驅動程式所套用的曲線讀回：%1。筆只有從該曲線的接觸臨界值（%2）起才會到達測試板；更輕的觸碰無法顯示。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No curve the driver applies was found: the pressure is taken as the pen&apos;s force.</source>
        <translation>未找到驅動程式所套用的曲線：壓力依筆的力度計算。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No curve is on show.</source>
        <translation>沒有顯示的曲線。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proposal, dashed on the graph over your forces: the tip touches from force %1 (touch threshold; it lets go below %2), full output from force %3, middle point (%4, %5). &quot;Use this curve&quot; puts it on the curve on show; nothing is written until Apply.</source>
        <extracomment>%1 the touch threshold, %2 the release threshold, %3 the force for full output, (%4, %5) the middle point, all in the curve&apos;s units. &quot;Use this curve&quot; and &quot;Apply&quot; are the buttons of those names.</extracomment>
        <translation>建議曲線以虛線顯示在您的力度之上：筆尖從力度 %1 起接觸（接觸臨界值；低於 %2 時離開），從力度 %3 起輸出最大，中間點（%4, %5）。「使用此曲線」會將其套用到顯示的曲線；在「套用」之前不會寫入任何內容。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 The fit needs the pen: a mouse has no pressure.</source>
        <extracomment>Follows the round&apos;s request, after a stroke drawn with the mouse; %1 is that request.</extracomment>
        <translation>%1 擬合需要使用筆：滑鼠沒有壓力。</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <location filename="../platform/qt_prompts.cpp" line="+33"/>
        <source>Quillmere curve (*.qmcurve)</source>
        <extracomment>File type in the filter list of the Import curve and Export curve dialogs: a curve file of this program. Keep &quot;(*.qmcurve)&quot; at the end exactly as it is.</extracomment>
        <translation>Quillmere 曲線 (*.qmcurve)</translation>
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
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import curve</source>
        <extracomment>Title of the dialog that opens a curve file to take its curve into the shown one.</extracomment>
        <translation>匯入曲線</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export curve</source>
        <extracomment>Title of the dialog that saves the shown curve to a curve file.</extracomment>
        <translation>匯出曲線</translation>
    </message>
</context>
<context>
    <name>TTabletForm</name>
    <message>
        <location filename="../forms/form_tablet.cpp" line="+511"/>
        <location line="+60"/>
        <source>Language</source>
        <extracomment>The gear menu&apos;s submenu that chooses the language Quillmere speaks.</extracomment>
        <translation>語言</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The language could not be kept in %1. Quillmere speaks it until it is closed.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>無法將語言儲存到 %1。Quillmere 將使用該語言直到關閉。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open file</source>
        <extracomment>Tool tip of the toolbar button that opens a preference file the user picks.</extracomment>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open system file</source>
        <extracomment>Tool tip of the toolbar button that opens the Wacom driver&apos;s own preference file.</extracomment>
        <translation>開啟系統檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save file</source>
        <extracomment>Tool tip of the toolbar button that writes the open preference file at once.</extracomment>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <extracomment>Tool tip of the toolbar button that opens the program&apos;s menu (backup, language, about).</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph settings</source>
        <extracomment>Tool tip of the toolbar button that opens the graph&apos;s menu.</extracomment>
        <translation>圖表設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw with the pen to feel the curve (Ctrl+T)</source>
        <translation>用筆繪畫來感受曲線（Ctrl+T）</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+49"/>
        <source>Test pad</source>
        <extracomment>The test pad: a window to draw in with the pen. Caption of its button and of its graph menu item.</extracomment>
        <translation>測試板</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Tablet</source>
        <extracomment>Status tip of the picture of a tablet beside the tablet list.</extracomment>
        <translation>數位板</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <extracomment>Status tip of the picture beside the list of applications.</extracomment>
        <translation>應用程式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tablet name</source>
        <extracomment>Tool tip of the list of tablets.</extracomment>
        <translation>數位板名稱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application profile</source>
        <extracomment>Tool tip of the list of the tablet&apos;s curves, one per application and pen button.</extracomment>
        <translation>應用程式設定檔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <extracomment>Tool tip of the button that writes the changes to the driver&apos;s preference file.</extracomment>
        <translation>套用變更</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes</source>
        <extracomment>Tool tip of the button that writes the changes to a preference file the user opened.</extracomment>
        <translation>儲存變更</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload settings</source>
        <extracomment>Tool tip of the button that reads the preference file again, dropping the changes.</extracomment>
        <translation>重新載入設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Tool tip of the graph&apos;s vertical axis: the pen&apos;s force.</extracomment>
        <translation>力度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <extracomment>Tool tip of the graph&apos;s horizontal axis: the opacity (output) the force gives.</extracomment>
        <translation>不透明度</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../forms/form_tablet_load.cpp" line="+79"/>
        <location line="+19"/>
        <source>Pressure graph</source>
        <extracomment>The graph&apos;s frame title once the window has looked for the preference file.</extracomment>
        <translation>壓力曲線圖</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pressure Graph</source>
        <extracomment>The graph&apos;s frame title as the window opens, before the preference file is read.</extracomment>
        <translation>壓力曲線圖</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wacom utility (Backup, Reset)...</source>
        <translation>Wacom 公用程式（備份、重設）...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <extracomment>The gear menu&apos;s submenu of the backup point.</extracomment>
        <translation>備份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;reate backup point</source>
        <translation>建立備份點(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;estore backup point</source>
        <translation>還原備份點(&amp;E)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System default</source>
        <extracomment>The language menu&apos;s item that follows the system&apos;s language.</extracomment>
        <translation>系統預設</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HomePage...</source>
        <translation>首頁...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy curve</source>
        <translation>複製曲線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste curve</source>
        <translation>貼上曲線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy curve to all applications</source>
        <translation>將曲線複製到所有應用程式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph Settings</source>
        <extracomment>The graph menu&apos;s submenu of how the mouse edits the graph.</extracomment>
        <translation>圖表設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain linear curve</source>
        <translation>保持線性曲線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restict control point movement</source>
        <translation>限制控制點移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable editing of threshold points</source>
        <translation>停用編輯臨界值點</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced curve editor...</source>
        <translation>進階曲線編輯器...</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../forms/form_tablet_load.cpp" line="+3"/>
        <source>No Tablet available</source>
        <extracomment>The tablet list&apos;s only entry while no preference file is open.</extracomment>
        <translation>沒有可用的數位板</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Point</source>
        <extracomment>Heads the information line above the graph before a file is read; later the line names the point in hand.</extracomment>
        <translation>點</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <extracomment>Information line above the graph, before a file is read: caption of the output (opacity) value.</extracomment>
        <translation>輸出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointX</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s output value will be.</extracomment>
        <translation>點X</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input</source>
        <extracomment>Information line above the graph, before a file is read: caption of the input (force) value.</extracomment>
        <translation>輸入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointY</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s input value will be.</extracomment>
        <translation>點Y</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wacom preference file not found...</source>
        <extracomment>The status line when no preference file was found.</extracomment>
        <translation>未找到 Wacom 偏好設定檔...</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curve_files.cpp" line="+42"/>
        <source>Export curve...</source>
        <translation>匯出曲線...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import curve...</source>
        <translation>匯入曲線...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve presets</source>
        <extracomment>The graph menu&apos;s submenu of one-click curves from soft to firm.</extracomment>
        <translation>曲線預設集</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+4"/>
        <source>import of a curve file</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo import of a curve file&quot;.</extracomment>
        <translation>匯入曲線檔案</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Import curve</source>
        <extracomment>The caption of the message when the curve file given at start has no curve to go onto.</extracomment>
        <translation>匯入曲線</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no curve on show to import %1 onto.</source>
        <extracomment>%1 is the path of the curve file given on the command line.</extracomment>
        <translation>目前沒有顯示的曲線，無法匯入 %1。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 preset</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Soft preset&quot;; %1 is the preset&apos;s name.</extracomment>
        <translation>%1預設集</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curves.cpp" line="+19"/>
        <source>paste of a curve</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo paste of a curve&quot;.</extracomment>
        <translation>貼上曲線</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy to all applications</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo copy to all applications&quot;.</extracomment>
        <translation>複製到所有應用程式</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>edit in the curve editor</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo edit in the curve editor&quot;.</extracomment>
        <translation>在曲線編輯器中編輯</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_history.cpp" line="+65"/>
        <source>Undo</source>
        <extracomment>The graph menu&apos;s undo item while there is no step to undo.</extracomment>
        <translation>復原</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo %1</source>
        <extracomment>The graph menu&apos;s undo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>復原%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <extracomment>The graph menu&apos;s redo item while there is no step to redo.</extracomment>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo %1</source>
        <extracomment>The graph menu&apos;s redo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>重做%1</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_load.cpp" line="+35"/>
        <source>Info</source>
        <extracomment>Heads the information line above the graph while no point is in hand.</extracomment>
        <translation>資訊</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opacity:</source>
        <extracomment>Information line above the graph: caption of the opacity (output) value of the point in hand.</extracomment>
        <translation>不透明度：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force:</source>
        <extracomment>Information line above the graph: caption of the force (input) value of the point in hand.</extracomment>
        <translation>力度：</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_pad.cpp" line="+181"/>
        <source>Fit to my strokes</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Fit to my strokes&quot;: the test pad&apos;s command that fits the curve to the strokes drawn on it.</extracomment>
        <translation>擬合我的筆畫</translation>
    </message>
</context>
<context>
    <name>TTabletSession</name>
    <message numerus="yes">
        <location filename="../session/session_apply.cpp" line="+33"/>
        <source>The tablet service(s) %1 did not stop in time. Nothing was written.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>數位板服務 %1 未能及時停止。未寫入任何內容。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The tablet service(s) %1 did not start again.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>數位板服務 %1 未能重新啟動。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unknown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Waiting for another Quillmere to finish writing...</source>
        <translation>正在等待另一個 Quillmere 完成寫入...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Another Quillmere is writing the preference file.</source>
        <translation>另一個 Quillmere 正在寫入偏好設定檔。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preference file cannot be locked for writing: %1</source>
        <extracomment>%1 is the path of the lock file that could not be made.</extracomment>
        <translation>無法鎖定偏好設定檔以進行寫入：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The preference file cannot be locked for writing: the temporary folder does not exist.</source>
        <translation>無法鎖定偏好設定檔以進行寫入：暫存資料夾不存在。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>These curves were not written, since the preference file no longer has their entries:
%1</source>
        <extracomment>%1 is the list of the curves, one a line, each as &quot;tablet / application / button&quot;.</extracomment>
        <translation>這些曲線未寫入，因為偏好設定檔中已沒有它們的條目：
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Applying changes</source>
        <translation>正在套用變更</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping service...</source>
        <translation>正在停止服務...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating a backup...</source>
        <translation>正在建立備份...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Restarting service...</source>
        <translation>正在重新啟動服務...</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Saved without a backup: %1</source>
        <extracomment>%1 is why no backup was made, as &quot;Cannot make the folder &lt;path&gt;&quot;.</extracomment>
        <translation>已儲存，但沒有備份：%1</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The preference file is read-only.</source>
        <translation>偏好設定檔為唯讀。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply changes</source>
        <translation>套用變更</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply new settings?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related applications)</source>
        <translation>套用新設定？<byte value="xd"/>
<byte value="xd"/>
（請關閉所有與數位板相關的應用程式）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving new settings...</source>
        <translation>正在儲存新設定...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes applied...</source>
        <translation>變更已套用...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write new preference file...</source>
        <translation>無法寫入新的偏好設定檔...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing to save: no curve was changed.</source>
        <translation>無需儲存：沒有曲線被變更。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save preference file</source>
        <translation>儲存偏好設定檔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save changes?</source>
        <translation>儲存變更？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving changes...</source>
        <translation>正在儲存變更...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Changes saved...</source>
        <translation>變更已儲存...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save file error...</source>
        <translation>儲存檔案出錯...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backup preference file</source>
        <translation>備份偏好設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite last backup point?</source>
        <translation>覆寫上一個備份點？</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to create backup point...</source>
        <translation>無法建立備份點...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup point created...</source>
        <translation>備份點已建立...</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>Unable to restore backup...</source>
        <translation>無法還原備份...</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Restore preference file</source>
        <translation>還原偏好設定檔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore and Apply backup point?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related aplications!)</source>
        <translation>還原並套用備份點？<byte value="xd"/>
<byte value="xd"/>
（請關閉所有與數位板相關的應用程式！）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restoring settings...</source>
        <translation>正在還原設定...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup restored...</source>
        <translation>備份已還原...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please use Wacom Tablet Preference File Utility.</source>
        <translation>請使用 Wacom 數位板偏好設定檔公用程式。</translation>
    </message>
    <message>
        <location filename="../session/session_curves.cpp" line="+66"/>
        <source>No other application has a curve for this pen.</source>
        <translation>沒有其他應用程式有此筆的曲線。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Copy this curve to all applications?<byte value="xd"/>
<byte value="xd"/>
(%n other curve(s) of &quot;%1&quot; will change)</source>
        <extracomment>%n is how many other curves change, %1 the pen button&apos;s name as the file gives it, as &quot;tip&quot;.</extracomment>
        <translation>
            <numerusform>將此曲線複製到所有應用程式？<byte value="xd"/>
<byte value="xd"/>
（「%1」的其他 %n 條曲線將被變更）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy curve to all applications</source>
        <translation>將曲線複製到所有應用程式</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export curve</source>
        <translation>匯出曲線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The curve could not be written to %1.</source>
        <translation>無法將曲線寫入 %1。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Import curve</source>
        <translation>匯入曲線</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Curve presets</source>
        <translation>曲線預設集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>此曲線沒有有效的壓力解析度。</translation>
    </message>
    <message>
        <location filename="../session/session_load.cpp" line="+18"/>
        <source>Wacom preference file not found...</source>
        <translation>未找到 Wacom 偏好設定檔...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Reading preference file</source>
        <translation>正在讀取偏好設定檔</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 preference file does not contain necessary values. Try to run Wacom Tablet Properties first.</source>
        <extracomment>%1 is the preference file&apos;s name, as &quot;Wacom_Tablet.dat&quot;; Wacom Tablet Properties is the driver&apos;s own program.</extracomment>
        <translation>%1 偏好設定檔不包含必要的數值。請先執行 Wacom 數位板內容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preference file error</source>
        <translation>偏好設定檔錯誤</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to create directory for backup: %1</source>
        <translation>無法建立備份目錄：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to write backup point: %1</source>
        <translation>無法寫入備份點：%1</translation>
    </message>
</context>
<context>
    <name>TabletLabels</name>
    <message>
        <location filename="../model/tablet_labels.cpp" line="+20"/>
        <source>Tablet %1</source>
        <extracomment>The name of a tablet that the preference file does not name; %1 is its place in the file, from 1.</extracomment>
        <translation>數位板 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connected wirelessly (%1)</source>
        <extracomment>How a tablet is connected; %1 is its Bluetooth address.</extracomment>
        <translation>無線連線（%1）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connected over USB; sensor %1 (%2)</source>
        <extracomment>How a tablet is connected and its sensor&apos;s number, %1 in decimal and %2 in hexadecimal.</extracomment>
        <translation>透過 USB 連線；感測器 %1（%2）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected wirelessly (%1); sensor %2 (%3)</source>
        <extracomment>How a tablet is connected: %1 is its Bluetooth address, %2 and %3 its sensor&apos;s number in decimal and hexadecimal.</extracomment>
        <translation>無線連線（%1）；感測器 %2（%3）</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../model/xml_document.cpp" line="+97"/>
        <source>The file is not well-formed XML: %1 at offset %2.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, %2 a byte offset in the file.</extracomment>
        <translation>此檔案不是格式正確的 XML：%1，位於偏移量 %2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not well-formed XML: %1 at line %2, column %3.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, as &quot;Start-end tags mismatch&quot;.</extracomment>
        <translation>此檔案不是格式正確的 XML：%1，位於第 %2 行，第 %3 列。</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>%1 is not a file.</source>
        <translation>%1 不是檔案。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>無法開啟 %1：%2。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 is larger than %2 MiB, more than a preference file holds.</source>
        <translation>檔案 %1 大於 %2 MiB，超過了偏好設定檔的大小。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>此檔案為空。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not enough memory to read %1.</source>
        <translation>記憶體不足，無法讀取 %1。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>無法讀取 %1：%2。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The file nests deeper than %1 levels, more than a preference file does.</source>
        <translation>檔案巢狀深度超過 %1 層，超過了偏好設定檔的深度。</translation>
    </message>
</context>
</TS>
