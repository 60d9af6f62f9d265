<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CliSelection</name>
    <message numerus="yes">
        <location filename="../cli/cli_selection.cpp" line="+142"/>
        <source>there is no curve %1: the file has %n (0 to %2)</source>
        <extracomment>%1 is the index asked for, %n how many curves the file has, %2 the last index.</extracomment>
        <translation>
            <numerusform>there is no curve %1: the file has %n (0 to %2)</numerusform>
            <numerusform>there is no curve %1: the file has %n (0 to %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+59"/>
        <source>%1 means %n curves; name one (list shows their INDEX)</source>
        <extracomment>%1 is the curves as chosen: what was typed (&quot;*/Krita/Tip&quot;) or the options (&quot;application Krita&quot;); %n, always 2 or more, is how many curves that means. Keep &quot;list&quot; and INDEX as they are.</extracomment>
        <translation>
            <numerusform>%1 means %n curves; name one (list shows their INDEX)</numerusform>
            <numerusform>%1 means %n curves; name one (list shows their INDEX)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTabletSession</name>
    <message numerus="yes">
        <location filename="../session/session_apply.cpp" line="+33"/>
        <source>The tablet service(s) %1 did not stop in time. Nothing was written.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>The tablet service %1 did not stop in time. Nothing was written.</numerusform>
            <numerusform>The tablet services %1 did not stop in time. Nothing was written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The tablet service(s) %1 did not start again.</source>
        <extracomment>%1 is the list of the Wacom driver&apos;s services, as &quot;WTabletServicePro&quot;; %n how many there are.</extracomment>
        <translation>
            <numerusform>The tablet service %1 did not start again.</numerusform>
            <numerusform>The tablet services %1 did not start again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../session/session_curves.cpp" line="+71"/>
        <source>Copy this curve to all applications?<byte value="xd"/>
<byte value="xd"/>
(%n other curve(s) of &quot;%1&quot; will change)</source>
        <extracomment>%n is how many other curves change, %1 the pen button&apos;s name as the file gives it, as &quot;tip&quot;.</extracomment>
        <translation>
            <numerusform>Copy this curve to all applications?<byte value="xd"/>
<byte value="xd"/>
(%n other curve of &quot;%1&quot; will change)</numerusform>
            <numerusform>Copy this curve to all applications?<byte value="xd"/>
<byte value="xd"/>
(%n other curves of &quot;%1&quot; will change)</numerusform>
        </translation>
    </message>
</context>
</TS>
