<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CliArguments</name>
    <message>
        <location filename="../cli/cli_arguments.cpp" line="+27"/>
        <source>every tablet, application and curve, with its INDEX</source>
        <extracomment>--help, after &quot;list&quot;: what the command prints. INDEX stays as it is.</extracomment>
        <translation>すべてのタブレット、アプリケーション、カーブとその INDEX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one curve&apos;s values (--plot draws it, --response FORCE
gives the output it makes of a force)</source>
        <extracomment>--help, after &quot;show SELECTOR&quot;. Keep the options and FORCE; break the line where it gets long.</extracomment>
        <translation>1 つのカーブの値 (--plot で描画、--response FORCE で
その力に対するカーブの出力)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the values, in the curve editor&apos;s order (opacity
before force), each clamped to 0..resolution</source>
        <extracomment>--help, under &quot;set SELECTOR P1X P1Y ...&quot;: the eight values. Opacity and force are the graph&apos;s axes.</extracomment>
        <translation>カーブエディターの順 (力より先に不透明度) の値、
それぞれ 0..resolution に制限</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>one curve&apos;s values onto others (or --to-all), scaled
to their resolution</source>
        <extracomment>--help, after &quot;copy SELECTOR --to SELECTOR...&quot;. Keep --to-all.</extracomment>
        <translation>1 つのカーブの値を他のカーブ (または --to-all) に、
その分解能に合わせて換算</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>one curve into a curve file (.qmcurve)</source>
        <extracomment>--help, after &quot;export SELECTOR FILE&quot;. Keep .qmcurve.</extracomment>
        <translation>1 つのカーブをカーブファイル (.qmcurve) に</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a curve file onto curves, scaled to their resolution</source>
        <extracomment>--help, after &quot;import FILE SELECTOR...&quot;.</extracomment>
        <translation>カーブファイルをカーブに、その分解能に合わせて換算</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a preset&apos;s control points (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest); the thresholds stay</source>
        <extracomment>--help, after &quot;preset SELECTOR NAME&quot;. Keep the presets&apos; names in English: they are typed as they are.</extracomment>
        <translation>プリセットの制御点 (Softest, Softer, Soft, Linear,
Firm, Firmer, Firmest)。しきい値は変わりません</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Lists, shows and changes the pressure curves of the Wacom driver&apos;s preference file.</source>
        <translation>Wacom ドライバーの環境設定ファイルの筆圧カーブを一覧・表示・変更します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands:</source>
        <extracomment>--help: the heading of the commands&apos; list.</extracomment>
        <translation>コマンド:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A SELECTOR is a curve&apos;s INDEX as list numbers them (from 0), or TABLET/APPLICATION/BUTTON
or TABLET/APPLICATION/PEN/BUTTON (each a name or a number; empty or * for any), or the
options --tablet, --app, --pen and --button. A button&apos;s number counts the curves of its
application entry from 0. A PEN is a pen&apos;s name as list gives it, its serial number, or
its number among the tablet&apos;s pens (from 0, as --json gives it).</source>
        <extracomment>--help. Keep the words in capitals, the options and &quot;list&quot; and &quot;--json&quot; as they are; keep the line breaks at about the same length.</extracomment>
        <translation>SELECTOR は、list が付ける番号 (0 から) によるカーブの INDEX、TABLET/APPLICATION/BUTTON、
TABLET/APPLICATION/PEN/BUTTON (それぞれ名前か番号。空または * で任意)、または
オプション --tablet、--app、--pen、--button です。ボタンの番号は、そのアプリケーション
項目のカーブを 0 から数えます。PEN は list が示すペンの名前、シリアル番号、
またはタブレットのペンの中での番号 (0 から、--json が示すとおり) です。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>set, copy, import and preset write nothing by themselves: they print what would change.
--save writes the changed curves into the file; --apply also stops the tablet
services first and starts them again afterwards, so the driver takes them at once.</source>
        <extracomment>--help. Keep the command and option names; keep the line breaks at about the same length.</extracomment>
        <translation>set、copy、import、preset はそれ自体では何も書き込まず、変更内容を表示します。
--save は変更したカーブをファイルに書き込みます。--apply はさらに先に
タブレットサービスを停止し、後で再開するので、ドライバーがすぐに反映します。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit codes: 0 done, 1 failed, 2 bad arguments (nothing read or written), 3 written
without its backup (the file holds the changes; the timestamped backup could not be made).</source>
        <extracomment>--help: what the program&apos;s exit codes mean. Keep the line breaks at about the same length.</extracomment>
        <translation>終了コード: 0 完了、1 失敗、2 引数が不正 (何も読み書きしていません)、3 バックアップ
なしで書き込み (ファイルには変更が入っていますが、日時付きバックアップを作れませんでした)。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&apos;%1&apos; is no curve: an INDEX counts from 0</source>
        <extracomment>%1 is the selector as typed, a negative number.</extracomment>
        <translation>&apos;%1&apos; はカーブではありません: INDEX は 0 から数えます</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no curve: give its INDEX, TABLET/APPLICATION/BUTTON or TABLET/APPLICATION/PEN/BUTTON</source>
        <extracomment>%1 is the selector as typed. Keep the words in capitals as they are.</extracomment>
        <translation>&apos;%1&apos; はカーブではありません: INDEX、TABLET/APPLICATION/BUTTON、または TABLET/APPLICATION/PEN/BUTTON を指定してください</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 or %2</source>
        <extracomment>The end of a list of the presets&apos; names: %1 is all but the last, joined by &quot;, &quot;, %2 the last.</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&apos;%1&apos; is no preset: %2</source>
        <extracomment>%1 is the name as typed, %2 the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>&apos;%1&apos; はプリセットではありません: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--response takes a force of 0 or more in the curve&apos;s units, not &apos;%1&apos;</source>
        <translation>--response にはカーブの単位で 0 以上の力を指定します (&apos;%1&apos; ではありません)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The preference file (else the driver&apos;s own).</source>
        <translation>環境設定ファイル (省略時はドライバー自身のもの)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Which driver file, when several exist: intuos (Intuos or Cintiq), pen (Bamboo) or tabletpc (Tablet PC).</source>
        <extracomment>--help on --config. Keep intuos, pen and tabletpc: they are typed as they are.</extracomment>
        <translation>複数ある場合に使うドライバーファイル: intuos (Intuos または Cintiq)、pen (Bamboo)、tabletpc (Tablet PC)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tablet, by name or number.</source>
        <translation>タブレット (名前または番号)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The application, by name or number.</source>
        <translation>アプリケーション (名前または番号)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pen, by name, serial number or number on its tablet.</source>
        <translation>ペン (名前、シリアル番号、またはタブレット上の番号)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pen end (Tip, Eraser), by name or number.</source>
        <extracomment>--help on --button. Tip and Eraser are the names the file gives the pen&apos;s ends.</extracomment>
        <translation>ペンの端 (Tip, Eraser) (名前または番号)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: a curve to copy onto; may be repeated.</source>
        <extracomment>--help on --to. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy: コピー先のカーブ。複数回指定できます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy: onto the same end of the same pen in every other application of its tablet.</source>
        <extracomment>--help on --to-all. &quot;copy&quot; is the command&apos;s name.</extracomment>
        <translation>copy: そのタブレットの他のすべてのアプリケーションの、同じペンの同じ端へ。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output as JSON.</source>
        <translation>JSON で出力します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show: draw the curve into a .png or .svg file.</source>
        <extracomment>--help on --plot. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show: カーブを .png または .svg ファイルに描画します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>show: the output the curve gives this force (in its units).</source>
        <extracomment>--help on --response. &quot;show&quot; is the command&apos;s name.</extracomment>
        <translation>show: この力に対するカーブの出力 (カーブの単位)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export: the curve file&apos;s name for the curve.</source>
        <extracomment>--help on --name. &quot;export&quot; is the command&apos;s name.</extracomment>
        <translation>export: カーブファイル内でのカーブの名前。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the changes into the file.</source>
        <translation>変更をファイルに書き込みます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the changes with the tablet services stopped, and start them again (administrator rights on Windows).</source>
        <translation>タブレットサービスを停止して変更を書き込み、再開します (Windows では管理者権限が必要)。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>list, show, set, copy, export, import or preset.</source>
        <extracomment>--help on the command argument: the commands&apos; names, which stay as they are.</extracomment>
        <translation>list、show、set、copy、export、import、preset のいずれか。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--config takes intuos, pen or tabletpc, not &apos;%1&apos;</source>
        <extracomment>Keep intuos, pen and tabletpc: they are typed as they are. %1 is what was given.</extracomment>
        <translation>--config には intuos、pen、tabletpc のいずれかを指定します (&apos;%1&apos; ではありません)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--file and --config do not go together</source>
        <translation>--file と --config は同時に指定できません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--%1 goes with %2, not with %3</source>
        <extracomment>%1 is an option&apos;s name (&quot;save&quot;), %2 the commands it goes with (&quot;show&quot;; &quot;set, copy, import and preset&quot;), %3 the command given.</extracomment>
        <translation>--%1 は %2 と一緒に使います (%3 ではありません)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>set, copy, import and preset</source>
        <extracomment>The commands --save and --apply go with, in &quot;--save goes with %1, not with list&quot;. Keep the commands&apos; names.</extracomment>
        <translation>set、copy、import、preset</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--save and --apply do not go together</source>
        <translation>--save と --apply は同時に指定できません</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>--%1 is given twice</source>
        <extracomment>%1 is an option&apos;s name (&quot;tablet&quot;).</extracomment>
        <translation>--%1 が 2 回指定されています</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>tablet %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is tablet Bamboo&quot;); %1 is the tablet&apos;s name or number as given. The parts given follow each other with a blank: &quot;tablet 0 application Krita button Tip&quot;.</extracomment>
        <translation>タブレット %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>application %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;application Krita means 4 curves&quot;); %1 is the application&apos;s name or number as given.</extracomment>
        <translation>アプリケーション %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pen %1</source>
        <extracomment>A curve chosen by options, as messages name it (&quot;no curve is pen 0&quot;); %1 is the pen&apos;s name, serial number or number as given.</extracomment>
        <translation>ペン %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>button %1</source>
        <extracomment>A curve chosen by options, as messages name it; %1 is the pen end&apos;s name or number as given (&quot;Tip&quot;, &quot;1&quot;).</extracomment>
        <translation>ボタン %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 needs a curve: its INDEX, TABLET/APPLICATION/BUTTON or --tablet/--app/--pen/--button</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;). Keep the words in capitals and the options as they are.</extracomment>
        <translation>%1 にはカーブが必要です: INDEX、TABLET/APPLICATION/BUTTON、または --tablet/--app/--pen/--button</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>too many arguments for %1: &apos;%2&apos;</source>
        <extracomment>%1 is the command&apos;s name (&quot;show&quot;), %2 the words left over.</extracomment>
        <translation>%1 の引数が多すぎます: &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--plot draws into a .png or .svg file, not &apos;%1&apos;</source>
        <translation>--plot の描画先は .png または .svg ファイルです (&apos;%1&apos; ではありません)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</source>
        <extracomment>Keep the values&apos; names (P1X ... LOWER) as they are.</extracomment>
        <translation>set には 8 つの値が必要です: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&apos;%1&apos; is no whole number (%2)</source>
        <extracomment>%1 is the value as typed, %2 the value&apos;s name (&quot;P2Y&quot;).</extracomment>
        <translation>&apos;%1&apos; は整数ではありません (%2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>copy needs either --to SELECTOR (once or more) or --to-all</source>
        <translation>copy には --to SELECTOR (1 回以上) または --to-all が必要です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>export needs the curve file to write</source>
        <translation>export には書き込むカーブファイルが必要です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import needs the curve file to read</source>
        <translation>import には読み込むカーブファイルが必要です</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>import needs the curves to import onto</source>
        <translation>import にはインポート先のカーブが必要です</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>preset needs the preset&apos;s name: %1</source>
        <extracomment>%1 is the presets&apos; names (&quot;Softest, Softer, ... or Firmest&quot;).</extracomment>
        <translation>preset にはプリセットの名前が必要です: %1</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <location filename="../cli/cli_commands.cpp" line="+34"/>
        <source>%1: this curve has no valid pressure resolution</source>
        <extracomment>%1 names the curve: &quot;[3] Intuos Pro M / Krita / Tip&quot;.</extracomment>
        <translation>%1: このカーブには有効な筆圧分解能がありません</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>--apply writes the driver&apos;s own files; %1 is written with --save</source>
        <extracomment>%1 is the path of the file given with --file.</extracomment>
        <translation>--apply はドライバー自身のファイルに書き込みます。%1 は --save で書き込みます</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Drawn into %1</source>
        <extracomment>Said once the plot is written; %1 is its path.</extracomment>
        <translation>%1 に描画しました</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exported %1 to %2</source>
        <extracomment>%1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;), %2 is the curve file&apos;s path.</extracomment>
        <translation>%1 を %2 にエクスポートしました</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No other application has a curve for this pen.</source>
        <translation>このペンのカーブを持つアプリケーションは他にありません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The curve file %1 cannot be used: %2</source>
        <extracomment>%1 is the curve file&apos;s path, %2 why it cannot be used.</extracomment>
        <translation>カーブファイル %1 は使用できません: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Dry run: nothing was written. --save or --apply writes these changes.</source>
        <translation>ドライラン: 何も書き込んでいません。--save または --apply でこの変更を書き込みます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--apply needs administrator rights to stop and start the tablet services: run it from a console opened as administrator (--save writes without them)</source>
        <translation>--apply にはタブレットサービスを停止・開始するための管理者権限が必要です。管理者として開いたコンソールから実行してください (--save は権限なしで書き込みます)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Applied to %1</source>
        <extracomment>Said once --apply has written the file; %1 is its path.</extracomment>
        <translation>%1 に適用しました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved to %1</source>
        <extracomment>Said once --save has written the file; %1 is its path.</extracomment>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Usage: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; &apos;quillmere-cli --help&apos; tells more.</source>
        <extracomment>After a refusal of the arguments. Keep &quot;quillmere-cli&quot;, the words in capitals and --help as they are.</extracomment>
        <translation>使い方: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]。詳しくは &apos;quillmere-cli --help&apos;。</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <location filename="../cli/cli_output.cpp" line="+173"/>
        <source>%1: unchanged</source>
        <extracomment>What set, copy, import or preset does to a curve whose values stay; %1 names the curve (&quot;[3] Intuos Pro M / Krita / Tip&quot;).</extracomment>
        <translation>%1: 変更なし</translation>
    </message>
</context>
<context>
    <name>CliPlot</name>
    <message>
        <location filename="../cli/cli_plot.cpp" line="+50"/>
        <source>The picture could not be made.</source>
        <translation>画像を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>CliPreferences</name>
    <message>
        <location filename="../cli/cli_preferences.cpp" line="+26"/>
        <source>several driver files exist: %1; choose one with --config</source>
        <extracomment>%1 lists the files, each with the option that chooses it: &quot;Wacom_Tablet.dat (--config intuos), ...&quot;.</extracomment>
        <translation>ドライバーファイルが複数あります: %1。--config で 1 つを選んでください</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1, %2 or %3</source>
        <extracomment>Where the driver&apos;s preference file was looked for, after &quot;Wacom preference file not found...&quot;: three paths.</extracomment>
        <translation>%1、%2、または %3</translation>
    </message>
</context>
<context>
    <name>CliSelection</name>
    <message numerus="yes">
        <location filename="../cli/cli_selection.cpp" line="+142"/>
        <source>there is no curve %1: the file has %n (0 to %2)</source>
        <extracomment>%1 is the index asked for, %n how many curves the file has, %2 the last index.</extracomment>
        <translation>
            <numerusform>カーブ %1 はありません: ファイルのカーブは %n 個です (0 から %2)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>no curve is %1 (list shows them all)</source>
        <extracomment>%1 is the curve as chosen: what was typed (&quot;Intuos Pro M/Krita/Tip&quot;) or the options (&quot;tablet Bamboo&quot;). &quot;list&quot; is the command&apos;s name.</extracomment>
        <translation>%1 に当たるカーブはありません (list ですべて表示されます)</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 means %n curves; name one (list shows their INDEX)</source>
        <extracomment>%1 is the curves as chosen: what was typed (&quot;*/Krita/Tip&quot;) or the options (&quot;application Krita&quot;); %n, always 2 or more, is how many curves that means. Keep &quot;list&quot; and INDEX as they are.</extracomment>
        <translation>
            <numerusform>%1 は %n 個のカーブに当たります。1 つを指定してください (list で INDEX が表示されます)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurveFile</name>
    <message>
        <location filename="../model/curve_file.cpp" line="+51"/>
        <location line="+167"/>
        <source>Missing value: %1.</source>
        <translation>値がありません: %1。</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Not a whole number: %1 is %2.</source>
        <translation>整数ではありません: %1 が %2 です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value out of range: %1 is %2.</source>
        <translation>値が範囲外です: %1 が %2 です。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Not a text: %1 is %2.</source>
        <translation>テキストではありません: %1 が %2 です。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot read the curve file %1: %2.</source>
        <extracomment>%1 is the curve file&apos;s path in quotes, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>カーブファイル %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read the curve file %1: it is not a file.</source>
        <translation>カーブファイル %1 を読み込めません: ファイルではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read the curve file %1: there is no such file.</source>
        <translation>カーブファイル %1 を読み込めません: そのようなファイルはありません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not a curve file: %1 is larger than 1 MiB.</source>
        <translation>カーブファイルではありません: %1 は 1 MiB を超えています。</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+119"/>
        <source>Negative resolution: %1.</source>
        <translation>負の分解能: %1。</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Value out of range: %1 is %2, outside 0..%3.</source>
        <extracomment>%1 is the value&apos;s name in the file, as &quot;P1X&quot;; %3 is the curve&apos;s pressure resolution.</extracomment>
        <translation>値が範囲外です: %1 が %2 で、0..%3 の外です。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Not a curve file: the text is not JSON (error at line %1, column %2).</source>
        <translation>カーブファイルではありません: テキストが JSON ではありません (%1 行 %2 列でエラー)。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value out of range: a number is too large.</source>
        <translation>値が範囲外です: 数値が大きすぎます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value out of range: %1 is too large.</source>
        <translation>値が範囲外です: %1 が大きすぎます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not a curve file: the text is not JSON.</source>
        <translation>カーブファイルではありません: テキストが JSON ではありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not a curve file: the JSON text is not an object.</source>
        <translation>カーブファイルではありません: JSON テキストがオブジェクトではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not a curve file: it names no &quot;format&quot;.</source>
        <extracomment>&quot;format&quot; is the name of a member of the JSON text; it stays as it is.</extracomment>
        <translation>カーブファイルではありません: &quot;format&quot; がありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another format: %1, not %2.</source>
        <extracomment>%1 is the format the file names, %2 the one this program reads, both as the file spells them.</extracomment>
        <translation>別の形式です: %2 ではなく %1 です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another version: the curve file is version %1, this program reads version %2.</source>
        <translation>別のバージョンです: カーブファイルはバージョン %1、このプログラムが読めるのはバージョン %2 です。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not a curve: &quot;curve&quot; is %1.</source>
        <extracomment>&quot;curve&quot; is the name of a member of the JSON text; it stays as it is. %1 is its value.</extracomment>
        <translation>カーブではありません: &quot;curve&quot; が %1 です。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot read the curve file %1: reading failed.</source>
        <translation>カーブファイル %1 を読み込めません: 読み込みに失敗しました。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The target curve has a negative resolution: %1.</source>
        <translation>対象のカーブの分解能が負です: %1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The curve was made for a resolution of 0: there is nothing to scale to %1.</source>
        <translation>このカーブは分解能 0 用に作られています: %1 に換算できません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scaled from a pressure resolution of %1 to %2.</source>
        <translation>筆圧分解能 %1 から %2 に換算しました。</translation>
    </message>
</context>
<context>
    <name>CurveFit</name>
    <message>
        <location filename="../pad/curve_fit.cpp" line="+25"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>このカーブには有効な筆圧分解能がありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every round needs at least one stroke.</source>
        <translation>各ラウンドに少なくとも 1 本のストロークが必要です。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The hard strokes were no harder than the light ones: try the rounds again.</source>
        <translation>強いストロークが軽いストロークより強くありませんでした。ラウンドをやり直してください。</translation>
    </message>
</context>
<context>
    <name>CurvePresets</name>
    <message>
        <location filename="../model/curve_presets.cpp" line="+41"/>
        <source>Softest</source>
        <extracomment>A curve preset: the pen reacts most strongly to light pressure.</extracomment>
        <translation>最も柔らかい</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Softer</source>
        <extracomment>A curve preset, between &quot;Softest&quot; and &quot;Soft&quot;.</extracomment>
        <translation>より柔らかい</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Soft</source>
        <extracomment>A curve preset, a little softer than &quot;Linear&quot;.</extracomment>
        <translation>柔らかい</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Linear</source>
        <extracomment>A curve preset: output in proportion to pressure, the driver&apos;s default.</extracomment>
        <translation>リニア</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firm</source>
        <extracomment>A curve preset, a little firmer than &quot;Linear&quot;.</extracomment>
        <translation>硬い</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmer</source>
        <extracomment>A curve preset, between &quot;Firm&quot; and &quot;Firmest&quot;.</extracomment>
        <translation>より硬い</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Firmest</source>
        <extracomment>A curve preset: the pen needs the most pressure.</extracomment>
        <translation>最も硬い</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../platform/error_report.h" line="+29"/>
        <source>Unknown error</source>
        <extracomment>The whole text of an error message box, for an error that came with no description of its own.</extracomment>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>FileHandler</name>
    <message>
        <location filename="../model/data_class.cpp" line="+20"/>
        <source>Cannot write %1</source>
        <extracomment>Why a backup was not made; %1 is the backup file&apos;s path.</extracomment>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another Quillmere is making a backup in %1</source>
        <translation>別の Quillmere が %1 にバックアップを作成中です</translation>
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
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Not a file path: %1</source>
        <translation>ファイルのパスではありません: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+43"/>
        <source>Cannot create a temporary file beside %1</source>
        <translation>%1 の隣に一時ファイルを作成できません</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+34"/>
        <source>Cannot replace %1</source>
        <translation>%1 を置き換えられません</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 is not a file.</source>
        <translation>%1 はファイルではありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
</context>
<context>
    <name>NullServiceController</name>
    <message>
        <location filename="../service/null_service_controller.cpp" line="+13"/>
        <source>The specified service does not exist as an installed service.</source>
        <extracomment>Windows&apos; own text for its error ERROR_SERVICE_DOES_NOT_EXIST; best in the words Windows uses in the language.</extracomment>
        <translation>指定されたサービスはインストールされたサービスとして存在しません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows error %1</source>
        <extracomment>%1 is the number of a Windows system error.</extracomment>
        <translation>Windows エラー %1</translation>
    </message>
</context>
<context>
    <name>PenNames</name>
    <message>
        <location filename="../model/pen_names.cpp" line="+27"/>
        <source>Pen</source>
        <extracomment>The name of a pen that the preference file neither names nor gives a type.</extracomment>
        <translation>ペン</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pen %1</source>
        <extracomment>The name of a pen of an unknown type; %1 is the type&apos;s number in hexadecimal, as &quot;0x4802&quot;.</extracomment>
        <translation>ペン %1</translation>
    </message>
</context>
<context>
    <name>PreferenceFile</name>
    <message>
        <location filename="../model/data_class_xml.cpp" line="+44"/>
        <source>(text or comment)</source>
        <extracomment>Stands for an element&apos;s name in a reason why the preference file cannot be read, where the file has text or a comment instead of an element.</extracomment>
        <translation>(テキストまたはコメント)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The element &quot;%1&quot; is missing in %2.</source>
        <extracomment>%1 is the missing element&apos;s name, %2 the name of the element it should be in, both in quotes.</extracomment>
        <translation>要素 &quot;%1&quot; が %2 にありません。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The element %1 holds &quot;%2&quot;, which is not six integers separated by single blanks.</source>
        <translation>要素 %1 の内容 &quot;%2&quot; は、1 つの空白で区切られた 6 つの整数ではありません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The element %1 holds &quot;%2&quot;, which is not a 32-bit integer.</source>
        <extracomment>%1 is the element&apos;s name in quotes, %2 the text it holds.</extracomment>
        <translation>要素 %1 の内容 &quot;%2&quot; は 32 ビット整数ではありません。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The application entry &quot;%1&quot; does not end in an application number after five characters.</source>
        <extracomment>%1 is the name of an application&apos;s entry in the preference file, as &quot;AppID12&quot;.</extracomment>
        <translation>アプリケーション項目 &quot;%1&quot; の 5 文字目の後にアプリケーション番号がありません。</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>No preference document to write to %1</source>
        <translation>%1 に書き込む環境設定ドキュメントがありません</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The file holds no pressure curve.</source>
        <translation>ファイルに筆圧カーブがありません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file %1 does not exist.</source>
        <translation>ファイル %1 は存在しません。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>application %1</source>
        <extracomment>Names an application by its number where the preference file gives it no name, in a list of curves written as &quot;tablet / application / button&quot;.</extracomment>
        <translation>アプリケーション %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The preference file cannot be read again: %1</source>
        <extracomment>%1 is the reason, as &quot;The file is empty.&quot;</extracomment>
        <translation>環境設定ファイルを再度読み込めません: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Unable to create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../model/settings_file.cpp" line="+42"/>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot store %1 in the settings</source>
        <extracomment>%1 is the name of a setting as the settings file spells it.</extracomment>
        <translation>%1 を設定に保存できません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1; it was left as it is</source>
        <extracomment>%1 is why the settings file could not be read, as &quot;Cannot read &lt;path&gt;&quot;; the file was not written.</extracomment>
        <translation>%1。ファイルはそのままにしました</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot write the settings to %1</source>
        <translation>設定を %1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/start_arguments.cpp" line="+17"/>
        <source>Quillmere has no option &quot;%1&quot;; it was left out.</source>
        <translation>Quillmere にオプション &quot;%1&quot; はありません。無視しました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quillmere imports one curve file at a time; %1 was left out.</source>
        <translation>Quillmere がインポートするカーブファイルは一度に 1 つです。%1 は無視しました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The curve file %1 does not exist.</source>
        <translation>カーブファイル %1 は存在しません。</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <location filename="../model/system_error_text.cpp" line="+52"/>
        <source>The disk is full</source>
        <extracomment>Why a file could not be written; it follows &quot;Cannot write &lt;path&gt;: &quot;.</extracomment>
        <translation>ディスクがいっぱいです</translation>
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
        <translation>バージョン情報</translation>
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
        <translation>Quillmere バージョン: %1 - %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Homepage: %1</source>
        <extracomment>The about box&apos;s link line; %1 is the program&apos;s web address or the path of its local page.</extracomment>
        <translation>ホームページ: %1</translation>
    </message>
</context>
<context>
    <name>TCurveHistory</name>
    <message>
        <location filename="../history/curve_history.cpp" line="+20"/>
        <source>drag of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s first control point (at the lowest pressure).</extracomment>
        <translation>下の点のドラッグ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s middle control point.</extracomment>
        <translation>中央の点のドラッグ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the curve&apos;s last control point (at the highest pressure).</extracomment>
        <translation>上の点のドラッグ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the higher of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>上のしきい値のドラッグ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>drag of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag of the lower of the curve&apos;s two pressure thresholds.</extracomment>
        <translation>下のしきい値のドラッグ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>drag of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: a mouse drag on the pressure curve.</extracomment>
        <translation>カーブのドラッグ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>keyboard move of the lower point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s first control point (at the lowest pressure) moved with the arrow keys.</extracomment>
        <translation>下の点のキー移動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the middle point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s middle control point moved with the arrow keys.</extracomment>
        <translation>中央の点のキー移動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper point</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the curve&apos;s last control point (at the highest pressure) moved with the arrow keys.</extracomment>
        <translation>上の点のキー移動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the upper threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the higher of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>上のしきい値のキー移動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the lower threshold</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the lower of the curve&apos;s two pressure thresholds moved with the arrow keys.</extracomment>
        <translation>下のしきい値のキー移動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>keyboard move of the curve</source>
        <extracomment>Name of an undo step, shown after &quot;Undo&quot; or &quot;Redo&quot; in the graph&apos;s menu: the pressure curve changed with the arrow keys.</extracomment>
        <translation>カーブのキー移動</translation>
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
        <translation>不透明度:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Force:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pen pressure value (the y axis) of the point under the mouse, of a dragged point or of the pen.</extracomment>
        <translation>力:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value:</source>
        <extracomment>Caption in the narrow information line above the pressure graph, before the pressure value of the threshold under the mouse or being dragged.</extracomment>
        <translation>値:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Info</source>
        <extracomment>Title in the narrow information line above the pressure graph while nothing in particular is pointed at.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen</source>
        <extracomment>Title in the narrow information line above the pressure graph: the values are those of the tablet pen pressing now.</extracomment>
        <translation>ペン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pen, not touching</source>
        <extracomment>Title in the narrow information line above the pressure graph: the tablet pen is near the tablet but its tip does not touch it.</extracomment>
        <translation>ペン (非接触)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the higher of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the left edge), under the mouse or being dragged.</extracomment>
        <translation>上のしきい値</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lower Threshold</source>
        <extracomment>Title in the narrow information line above the pressure graph: the lower of the curve&apos;s two pressure thresholds (a line across the graph, with its grip at the right edge), under the mouse or being dragged.</extracomment>
        <translation>下のしきい値</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lower Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s first control point, at the lowest pressure.</extracomment>
        <translation>下の点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Middle Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s middle control point.</extracomment>
        <translation>中央の点</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Upper Point</source>
        <extracomment>Title in the narrow information line above the pressure graph: the curve&apos;s last control point, at the highest pressure.</extracomment>
        <translation>上の点</translation>
    </message>
</context>
<context>
    <name>TFitWalk</name>
    <message>
        <location filename="../pad/fit_walk.cpp" line="+14"/>
        <source>Round %1 of %2: the lightest touch you still want to register. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The test pad&apos;s &quot;Fit to my strokes&quot;, first round. %1: the round&apos;s number, %2: the number of rounds, %3: the strokes a round takes, %4: those drawn so far.</extracomment>
        <translation>ラウンド %1/%2: まだ反応させたい最も軽いタッチ。%3 本描いてください (%4/%3 本描画済み)。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Round %1 of %2: your normal drawing. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The second round; the numbers as in the first.</extracomment>
        <translation>ラウンド %1/%2: 普段どおりの描き方。%3 本描いてください (%4/%3 本描画済み)。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Round %1 of %2: the hardest press you use comfortably. Draw %3 strokes (%4 of %3 drawn).</source>
        <extracomment>The third round; the numbers as in the first.</extracomment>
        <translation>ラウンド %1/%2: 無理なく使える最も強い筆圧。%3 本描いてください (%4/%3 本描画済み)。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>All three rounds are drawn.</source>
        <translation>3 ラウンドすべて描き終わりました。</translation>
    </message>
</context>
<context>
    <name>TFormChoose</name>
    <message>
        <location filename="../forms/form_choose_conf.cpp" line="+31"/>
        <source>Choose Default Config - (multiple files present)</source>
        <extracomment>Title of the window that asks which of several driver preference files to open.</extracomment>
        <translation>設定ファイルの選択 (複数のファイルがあります)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intuos or Cintiq</source>
        <extracomment>Button: opens the preference file of Wacom&apos;s Intuos and Cintiq tablets (product names).</extracomment>
        <translation>Intuos または Cintiq</translation>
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
        <translation>詳細カーブエディター</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Point</source>
        <extracomment>Column heading over the three control points&apos; rows (Lower, Center, Upper).</extracomment>
        <translation>点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Column heading: the pen&apos;s force at a control point of the pressure curve.</extracomment>
        <translation>力</translation>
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
        <translation>筆圧しきい値</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower:</source>
        <comment>control point</comment>
        <extracomment>Row label: the lower control point of the curve.</extracomment>
        <translation>下:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Center:</source>
        <extracomment>Row label: the middle control point of the curve.</extracomment>
        <translation>中央:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper:</source>
        <comment>control point</comment>
        <extracomment>Row label: the upper control point of the curve.</extracomment>
        <translation>上:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lower:</source>
        <comment>threshold</comment>
        <extracomment>The lower pressure threshold: below it the tip lets go.</extracomment>
        <translation>下:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upper:</source>
        <comment>threshold</comment>
        <extracomment>The upper pressure threshold: from it on the tip touches.</extracomment>
        <translation>上:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <extracomment>Button: stores the typed values in the curve and closes the editor.</extracomment>
        <translation>適用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>このカーブには有効な筆圧分解能がありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect input data...</source>
        <translation>入力データが正しくありません...</translation>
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
        <translation>%1 / %2 (%3 %)</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Test pad</source>
        <extracomment>The title of the window where the user draws with the pen to try the curve.</extracomment>
        <translation>テストパッド</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pen&apos;s pressure arrives:</source>
        <extracomment>Before a choice of where the pressure comes from: &quot;through the driver&apos;s applied curve&quot; or &quot;unchanged&quot;.</extracomment>
        <translation>ペンの筆圧の入力:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>through the driver&apos;s applied curve</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;.</extracomment>
        <translation>ドライバーが適用するカーブを通す</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unchanged</source>
        <extracomment>Completes &quot;The pen&apos;s pressure arrives:&quot;: the pressure is the pen&apos;s force as it is.</extracomment>
        <translation>そのまま</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>Button: wipes the strokes drawn on the test pad.</extracomment>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit to my strokes…</source>
        <extracomment>Button: starts three rounds of strokes from which a curve is fitted to the user&apos;s hand.</extracomment>
        <translation>ストロークに合わせる…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: draws the round on again, or goes back to the round before.</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use this curve</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: puts the proposed curve on the curve on show.</extracomment>
        <translation>このカーブを使う</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>Button of &quot;Fit to my strokes&quot;: ends it without a change.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Peak force: %1. Highest: %2.</source>
        <extracomment>Below the test pad: the peak force of the last stroke (%1) and the highest of all strokes (%2).</extracomment>
        <translation>ピークの力: %1。最大: %2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A mouse has no pressure: its strokes are drawn at half force. Draw with the pen to feel the curve.</source>
        <translation>マウスには筆圧がないため、ストロークは半分の力で描かれます。カーブを体感するにはペンで描いてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strokes are drawn through the curve being edited, dotted where the tip would not touch; the thin red line below each is the curve as the file holds it.</source>
        <translation>ストロークは編集中のカーブを通して描かれ、ペン先が接触しない部分は点線になります。各ストロークの下の細い赤線は、ファイルに保存されているカーブによるものです。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No tablet event has arrived yet: touch the pad with the pen.</source>
        <translation>タブレットのイベントがまだありません: ペンでパッドに触れてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This build of Quillmere takes no tablet events: the pen draws as a mouse, without pressure.</source>
        <translation>この Quillmere のビルドはタブレットのイベントを受け取りません: ペンはマウスとして筆圧なしで描きます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The pressure is taken as the pen&apos;s force.</source>
        <translation>筆圧はペンの力として扱われます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The force is read back through the curve the driver applies: %1. The pen reaches the pad only from that curve&apos;s touch threshold (%2) up; lighter touches cannot be shown.</source>
        <extracomment>%1 names the applied curve (tablet / curve), %2 is its touch threshold in the curve&apos;s units.</extracomment>
        <translation>力はドライバーが適用するカーブを通して逆算されます: %1。ペンはこのカーブの接触しきい値 (%2) 以上でのみパッドに届くため、それより軽いタッチは表示できません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No curve the driver applies was found: the pressure is taken as the pen&apos;s force.</source>
        <translation>ドライバーが適用するカーブが見つかりません: 筆圧はペンの力として扱われます。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No curve is on show.</source>
        <translation>表示中のカーブがありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The proposal, dashed on the graph over your forces: the tip touches from force %1 (touch threshold; it lets go below %2), full output from force %3, middle point (%4, %5). &quot;Use this curve&quot; puts it on the curve on show; nothing is written until Apply.</source>
        <extracomment>%1 the touch threshold, %2 the release threshold, %3 the force for full output, (%4, %5) the middle point, all in the curve&apos;s units. &quot;Use this curve&quot; and &quot;Apply&quot; are the buttons of those names.</extracomment>
        <translation>提案 (破線): 力 %1 で接触 (しきい値。%2 未満で離れる)、力 %3 で最大出力、中央の点 (%4, %5)。「このカーブを使う」で反映、「適用」まで書き込みません。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 The fit needs the pen: a mouse has no pressure.</source>
        <extracomment>Follows the round&apos;s request, after a stroke drawn with the mouse; %1 is that request.</extracomment>
        <translation>%1 合わせるにはペンが必要です: マウスには筆圧がありません。</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <location filename="../platform/qt_prompts.cpp" line="+33"/>
        <source>Quillmere curve (*.qmcurve)</source>
        <extracomment>File type in the filter list of the Import curve and Export curve dialogs: a curve file of this program. Keep &quot;(*.qmcurve)&quot; at the end exactly as it is.</extracomment>
        <translation>Quillmere カーブ (*.qmcurve)</translation>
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
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Import curve</source>
        <extracomment>Title of the dialog that opens a curve file to take its curve into the shown one.</extracomment>
        <translation>カーブのインポート</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export curve</source>
        <extracomment>Title of the dialog that saves the shown curve to a curve file.</extracomment>
        <translation>カーブのエクスポート</translation>
    </message>
</context>
<context>
    <name>TTabletForm</name>
    <message>
        <location filename="../forms/form_tablet.cpp" line="+511"/>
        <location line="+60"/>
        <source>Language</source>
        <extracomment>The gear menu&apos;s submenu that chooses the language Quillmere speaks.</extracomment>
        <translation>言語</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>The language could not be kept in %1. Quillmere speaks it until it is closed.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>言語を %1 に保存できませんでした。Quillmere を閉じるまではこの言語を使います。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open file</source>
        <extracomment>Tool tip of the toolbar button that opens a preference file the user picks.</extracomment>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open system file</source>
        <extracomment>Tool tip of the toolbar button that opens the Wacom driver&apos;s own preference file.</extracomment>
        <translation>システムファイルを開く</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save file</source>
        <extracomment>Tool tip of the toolbar button that writes the open preference file at once.</extracomment>
        <translation>ファイルを保存</translation>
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
        <translation>グラフの設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw with the pen to feel the curve (Ctrl+T)</source>
        <translation>ペンで描いてカーブを体感 (Ctrl+T)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+49"/>
        <source>Test pad</source>
        <extracomment>The test pad: a window to draw in with the pen. Caption of its button and of its graph menu item.</extracomment>
        <translation>テストパッド</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Tablet</source>
        <extracomment>Status tip of the picture of a tablet beside the tablet list.</extracomment>
        <translation>タブレット</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application</source>
        <extracomment>Status tip of the picture beside the list of applications.</extracomment>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tablet name</source>
        <extracomment>Tool tip of the list of tablets.</extracomment>
        <translation>タブレット名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application profile</source>
        <extracomment>Tool tip of the list of the tablet&apos;s curves, one per application and pen button.</extracomment>
        <translation>アプリケーションのプロファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <extracomment>Tool tip of the button that writes the changes to the driver&apos;s preference file.</extracomment>
        <translation>変更を適用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save changes</source>
        <extracomment>Tool tip of the button that writes the changes to a preference file the user opened.</extracomment>
        <translation>変更を保存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reload settings</source>
        <extracomment>Tool tip of the button that reads the preference file again, dropping the changes.</extracomment>
        <translation>設定を再読み込み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force</source>
        <extracomment>Tool tip of the graph&apos;s vertical axis: the pen&apos;s force.</extracomment>
        <translation>力</translation>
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
        <translation>筆圧グラフ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pressure Graph</source>
        <extracomment>The graph&apos;s frame title as the window opens, before the preference file is read.</extracomment>
        <translation>筆圧グラフ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wacom utility (Backup, Reset)...</source>
        <translation>Wacom ユーティリティ (バックアップ、リセット)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Backup</source>
        <extracomment>The gear menu&apos;s submenu of the backup point.</extracomment>
        <translation>バックアップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;reate backup point</source>
        <translation>バックアップポイントを作成(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;estore backup point</source>
        <translation>バックアップポイントを復元(&amp;E)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>System default</source>
        <extracomment>The language menu&apos;s item that follows the system&apos;s language.</extracomment>
        <translation>システムの既定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HomePage...</source>
        <translation>ホームページ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy curve</source>
        <translation>カーブをコピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste curve</source>
        <translation>カーブを貼り付け</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy curve to all applications</source>
        <translation>カーブをすべてのアプリケーションにコピー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graph Settings</source>
        <extracomment>The graph menu&apos;s submenu of how the mouse edits the graph.</extracomment>
        <translation>グラフの設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintain linear curve</source>
        <translation>カーブを直線に保つ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restict control point movement</source>
        <translation>制御点の移動を制限</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable editing of threshold points</source>
        <translation>しきい値の編集を無効にする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advanced curve editor...</source>
        <translation>詳細カーブエディター...</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../forms/form_tablet_load.cpp" line="+3"/>
        <source>No Tablet available</source>
        <extracomment>The tablet list&apos;s only entry while no preference file is open.</extracomment>
        <translation>タブレットがありません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Point</source>
        <extracomment>Heads the information line above the graph before a file is read; later the line names the point in hand.</extracomment>
        <translation>点</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output</source>
        <extracomment>Information line above the graph, before a file is read: caption of the output (opacity) value.</extracomment>
        <translation>出力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointX</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s output value will be.</extracomment>
        <translation>PointX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input</source>
        <extracomment>Information line above the graph, before a file is read: caption of the input (force) value.</extracomment>
        <translation>入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PointY</source>
        <extracomment>Information line above the graph, before a file is read: stands where a point&apos;s input value will be.</extracomment>
        <translation>PointY</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wacom preference file not found...</source>
        <extracomment>The status line when no preference file was found.</extracomment>
        <translation>Wacom の設定ファイルが見つかりません...</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curve_files.cpp" line="+42"/>
        <source>Export curve...</source>
        <translation>カーブのエクスポート...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import curve...</source>
        <translation>カーブのインポート...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve presets</source>
        <extracomment>The graph menu&apos;s submenu of one-click curves from soft to firm.</extracomment>
        <translation>カーブのプリセット</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+4"/>
        <source>import of a curve file</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo import of a curve file&quot;.</extracomment>
        <translation>カーブファイルのインポート</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Import curve</source>
        <extracomment>The caption of the message when the curve file given at start has no curve to go onto.</extracomment>
        <translation>カーブのインポート</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no curve on show to import %1 onto.</source>
        <extracomment>%1 is the path of the curve file given on the command line.</extracomment>
        <translation>%1 をインポートする表示中のカーブがありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 preset</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Soft preset&quot;; %1 is the preset&apos;s name.</extracomment>
        <translation>プリセット「%1」</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_curves.cpp" line="+19"/>
        <source>paste of a curve</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo paste of a curve&quot;.</extracomment>
        <translation>カーブの貼り付け</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>copy to all applications</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo copy to all applications&quot;.</extracomment>
        <translation>すべてのアプリケーションへのコピー</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>edit in the curve editor</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo edit in the curve editor&quot;.</extracomment>
        <translation>カーブエディターでの編集</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_history.cpp" line="+65"/>
        <source>Undo</source>
        <extracomment>The graph menu&apos;s undo item while there is no step to undo.</extracomment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo %1</source>
        <extracomment>The graph menu&apos;s undo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>元に戻す: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <extracomment>The graph menu&apos;s redo item while there is no step to redo.</extracomment>
        <translation>やり直す</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo %1</source>
        <extracomment>The graph menu&apos;s redo item; %1 names the step, as &quot;paste of a curve&quot;.</extracomment>
        <translation>やり直す: %1</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_load.cpp" line="+35"/>
        <source>Info</source>
        <extracomment>Heads the information line above the graph while no point is in hand.</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opacity:</source>
        <extracomment>Information line above the graph: caption of the opacity (output) value of the point in hand.</extracomment>
        <translation>不透明度:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Force:</source>
        <extracomment>Information line above the graph: caption of the force (input) value of the point in hand.</extracomment>
        <translation>力:</translation>
    </message>
    <message>
        <location filename="../forms/form_tablet_pad.cpp" line="+181"/>
        <source>Fit to my strokes</source>
        <extracomment>An undo step&apos;s name, shown in the graph menu as &quot;Undo Fit to my strokes&quot;: the test pad&apos;s command that fits the curve to the strokes drawn on it.</extracomment>
        <translation>ストロークに合わせる</translation>
    </message>
</context>
<context>
    <name>TTabletSession</name>
    <message numerus="yes">
        <location filename="../session/session_apply.cpp" line="+33"/>
        <source>The tablet service(s) %1 did not stop in time. Nothing was written.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>タブレットサービス %1 が時間内に停止しませんでした。何も書き込んでいません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The tablet service(s) %1 did not start again.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>タブレットサービス %1 が再開しませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Waiting for another Quillmere to finish writing...</source>
        <translation>別の Quillmere の書き込みが終わるのを待っています...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Another Quillmere is writing the preference file.</source>
        <translation>別の Quillmere が設定ファイルに書き込んでいます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The preference file cannot be locked for writing: %1</source>
        <extracomment>%1 is the path of the lock file that could not be made.</extracomment>
        <translation>設定ファイルを書き込み用にロックできません: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The preference file cannot be locked for writing: the temporary folder does not exist.</source>
        <translation>設定ファイルを書き込み用にロックできません: 一時フォルダーが存在しません。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>These curves were not written, since the preference file no longer has their entries:
%1</source>
        <extracomment>%1 is the list of the curves, one a line, each as &quot;tablet / application / button&quot;.</extracomment>
        <translation>設定ファイルに項目がなくなったため、次のカーブは書き込まれませんでした:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Applying changes</source>
        <translation>変更を適用中</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping service...</source>
        <translation>サービスを停止中...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Creating a backup...</source>
        <translation>バックアップを作成中...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Restarting service...</source>
        <translation>サービスを再起動中...</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Saved without a backup: %1</source>
        <extracomment>%1 is why no backup was made, as &quot;Cannot make the folder &lt;path&gt;&quot;.</extracomment>
        <translation>バックアップなしで保存しました: %1</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>The preference file is read-only.</source>
        <translation>設定ファイルは読み取り専用です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Apply new settings?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related applications)</source>
        <translation>新しい設定を適用しますか?<byte value="xd"/>
<byte value="xd"/>
(タブレットを使うアプリケーションをすべて閉じてください)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving new settings...</source>
        <translation>新しい設定を保存中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Changes applied...</source>
        <translation>変更を適用しました...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to write new preference file...</source>
        <translation>新しい設定ファイルを書き込めません...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing to save: no curve was changed.</source>
        <translation>保存するものがありません: 変更されたカーブはありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save preference file</source>
        <translation>設定ファイルの保存</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving changes...</source>
        <translation>変更を保存中...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Changes saved...</source>
        <translation>変更を保存しました...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save file error...</source>
        <translation>ファイルの保存エラー...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Backup preference file</source>
        <translation>設定ファイルのバックアップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overwrite last backup point?</source>
        <translation>前回のバックアップポイントを上書きしますか?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to create backup point...</source>
        <translation>バックアップポイントを作成できません...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Backup point created...</source>
        <translation>バックアップポイントを作成しました...</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>Unable to restore backup...</source>
        <translation>バックアップを復元できません...</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Restore preference file</source>
        <translation>設定ファイルの復元</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restore and Apply backup point?<byte value="xd"/>
<byte value="xd"/>
(Please close all tablet-related aplications!)</source>
        <translation>バックアップポイントを復元して適用しますか?<byte value="xd"/>
<byte value="xd"/>
(タブレットを使うアプリケーションをすべて閉じてください!)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Restoring settings...</source>
        <translation>設定を復元中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backup restored...</source>
        <translation>バックアップを復元しました...</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please use Wacom Tablet Preference File Utility.</source>
        <translation>Wacom タブレット設定ファイルユーティリティを使ってください。</translation>
    </message>
    <message>
        <location filename="../session/session_curves.cpp" line="+66"/>
        <source>No other application has a curve for this pen.</source>
        <translation>このペンのカーブを持つアプリケーションは他にありません。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Copy this curve to all applications?<byte value="xd"/>
<byte value="xd"/>
(%n other curve(s) of &quot;%1&quot; will change)</source>
        <extracomment>%n is how many other curves change, %1 the pen button&apos;s name as the file gives it, as &quot;tip&quot;.</extracomment>
        <translation>
            <numerusform>このカーブをすべてのアプリケーションにコピーしますか?<byte value="xd"/>
<byte value="xd"/>
(「%1」の他のカーブ %n 個が変更されます)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy curve to all applications</source>
        <translation>カーブをすべてのアプリケーションにコピー</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Export curve</source>
        <translation>カーブのエクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The curve could not be written to %1.</source>
        <translation>カーブを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Import curve</source>
        <translation>カーブのインポート</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Curve presets</source>
        <translation>カーブのプリセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This curve has no valid pressure resolution.</source>
        <translation>このカーブには有効な筆圧分解能がありません。</translation>
    </message>
    <message>
        <location filename="../session/session_load.cpp" line="+18"/>
        <source>Wacom preference file not found...</source>
        <translation>Wacom の設定ファイルが見つかりません...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Reading preference file</source>
        <translation>設定ファイルを読み込み中</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 preference file does not contain necessary values. Try to run Wacom Tablet Properties first.</source>
        <extracomment>%1 is the preference file&apos;s name, as &quot;Wacom_Tablet.dat&quot;; Wacom Tablet Properties is the driver&apos;s own program.</extracomment>
        <translation>設定ファイル %1 に必要な値がありません。先に「ワコム タブレットのプロパティ」を実行してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Preference file error</source>
        <translation>設定ファイルのエラー</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to create directory for backup: %1</source>
        <translation>バックアップ用のフォルダーを作成できません: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to write backup point: %1</source>
        <translation>バックアップポイントを書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>TabletLabels</name>
    <message>
        <location filename="../model/tablet_labels.cpp" line="+20"/>
        <source>Tablet %1</source>
        <extracomment>The name of a tablet that the preference file does not name; %1 is its place in the file, from 1.</extracomment>
        <translation>タブレット %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Connected wirelessly (%1)</source>
        <extracomment>How a tablet is connected; %1 is its Bluetooth address.</extracomment>
        <translation>ワイヤレス接続 (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Connected over USB; sensor %1 (%2)</source>
        <extracomment>How a tablet is connected and its sensor&apos;s number, %1 in decimal and %2 in hexadecimal.</extracomment>
        <translation>USB 接続、センサー %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Connected wirelessly (%1); sensor %2 (%3)</source>
        <extracomment>How a tablet is connected: %1 is its Bluetooth address, %2 and %3 its sensor&apos;s number in decimal and hexadecimal.</extracomment>
        <translation>ワイヤレス接続 (%1)、センサー %2 (%3)</translation>
    </message>
</context>
<context>
    <name>XmlDocument</name>
    <message>
        <location filename="../model/xml_document.cpp" line="+97"/>
        <source>The file is not well-formed XML: %1 at offset %2.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, %2 a byte offset in the file.</extracomment>
        <translation>ファイルが整形式の XML ではありません: オフセット %2 で %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file is not well-formed XML: %1 at line %2, column %3.</source>
        <extracomment>%1 is the XML parser&apos;s own English description of the fault, as &quot;Start-end tags mismatch&quot;.</extracomment>
        <translation>ファイルが整形式の XML ではありません: %2 行 %3 列で %1。</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>%1 is not a file.</source>
        <translation>%1 はファイルではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file %1 is larger than %2 MiB, more than a preference file holds.</source>
        <translation>ファイル %1 は %2 MiB を超えており、設定ファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not enough memory to read %1.</source>
        <translation>%1 を読み込むためのメモリが足りません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, as &quot;The disk is full&quot;.</extracomment>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The file nests deeper than %1 levels, more than a preference file does.</source>
        <translation>ファイルの入れ子が %1 階層より深く、設定ファイルとしては深すぎます。</translation>
    </message>
</context>
</TS>
