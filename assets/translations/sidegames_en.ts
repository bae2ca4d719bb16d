<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>zentaro::NumberPropForm</name>
    <message numerus="yes">
        <source>%n line(s) of the riddle file &quot;%1&quot; could not be read and are left out.  The game goes on with the other %2 riddles.
(%3)</source>
        <translation>
            <numerusform>%n line of the riddle file &quot;%1&quot; could not be read and is left out.  The game goes on with the other %2 riddles.
(%3)</numerusform>
            <numerusform>%n lines of the riddle file &quot;%1&quot; could not be read and are left out.  The game goes on with the other %2 riddles.
(%3)</numerusform>
        </translation>
    </message>
</context>
</TS>
