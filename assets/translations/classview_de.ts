<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ClassCharts</name>
    <message>
        <source>ten-game average</source>
        <translation>Durchschnitt aus zehn Spielen</translation>
    </message>
    <message>
        <source>no readable date</source>
        <translation>kein lesbares Datum</translation>
    </message>
    <message>
        <source>Game %1, %2: %3 (%4)</source>
        <translation>Spiel %1, %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Deine Spiele</translation>
    </message>
    <message>
        <source>10-game average</source>
        <translation>Durchschnitt aus 10 Spielen</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
</context>
<context>
    <name>ClassCommandLine</name>
    <message>
        <source>Class Results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be reached. Is the school&apos;s file server connected?</source>
        <translation>Der Klassenordner %1 ist nicht erreichbar. Ist der Server der Schule verbunden?</translation>
    </message>
</context>
<context>
    <name>ClassExport</name>
    <message>
        <source>Choose a file name for the export.</source>
        <translation>Wähle einen Dateinamen für den Export.</translation>
    </message>
    <message>
        <source>%1 is the name of a results log or of the class list: an export never replaces one. Choose another name.</source>
        <translation>%1 ist der Name eines Ergebnisprotokolls oder der Klassenliste: Ein Export ersetzt so eine Datei nie. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is not a plain file: an export goes into a file of its own.</source>
        <translation>%1 ist keine normale Datei: Ein Export kommt in eine eigene Datei.</translation>
    </message>
    <message>
        <source>%1 is the class&apos;s file %2: an export never replaces it. Choose another name.</source>
        <translation>%1 ist die Datei %2 der Klasse: Ein Export ersetzt sie nie. Wähle einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>ClassPdf</name>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7.</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Braucht Hilfe</translation>
    </message>
    <message>
        <source>%1: working at, average, rank</source>
        <translation>%1: übt gerade, Durchschnitt, Rang</translation>
    </message>
    <message>
        <source>%1
%2, %3</source>
        <translation>%1
%2, %3</translation>
    </message>
    <message>
        <source>1 pupil, %1.</source>
        <translation>1 Kind, %1.</translation>
    </message>
    <message>
        <source>%1 pupils, %2.</source>
        <translation>%1 Kinder, %2.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>Class Results: %1</source>
        <translation>Klassenergebnisse: %1</translation>
    </message>
    <message>
        <source>No games in these dates, so no page of their own: %1.</source>
        <translation>Keine Spiele in dieser Zeit, darum keine eigene Seite: %1.</translation>
    </message>
    <message>
        <source>Working at: the level of the pupil&apos;s latest games. Average: of the last ten games at that level. Rank: the score screen&apos;s rank of that average, from NOVICE (the 1st of 8) to QUIXELAN (the 8th).</source>
        <translation>Übt gerade: die Stufe der letzten Spiele des Kindes. Durchschnitt: aus den letzten zehn Spielen auf dieser Stufe. Rang: der Rang, den die Punkteanzeige diesem Durchschnitt gibt, von NOVICE (der 1. von 8) bis QUIXELAN (der 8.).</translation>
    </message>
    <message>
        <source>%1 - printed %2 - page %3 of %4</source>
        <translation>%1 - gedruckt am %2 - Seite %3 von %4</translation>
    </message>
    <message>
        <source>%1 on %2.</source>
        <translation>%1 am %2.</translation>
    </message>
    <message>
        <source>%1 from %2 to %3.</source>
        <translation>%1 vom %2 bis zum %3.</translation>
    </message>
    <message>
        <source>Works at %1. Highest level reached: %2.</source>
        <translation>Übt gerade auf %1. Höchste erreichte Stufe: %2.</translation>
    </message>
    <message>
        <source>Average at that level: %1 (1 game counted, best %2), rank %3: %4.</source>
        <translation>Durchschnitt auf dieser Stufe: %1 (1 Spiel gezählt, bestes %2), Rang %3: %4.</translation>
    </message>
    <message>
        <source>Average at that level: %1 (the last %2 games counted, best %3), rank %4: %5.</source>
        <translation>Durchschnitt auf dieser Stufe: %1 (die letzten %2 Spiele gezählt, bestes %3), Rang %4: %5.</translation>
    </message>
    <message>
        <source>Needs help: many games at this level without moving up.</source>
        <translation>Braucht Hilfe: viele Spiele auf dieser Stufe, ohne weiterzukommen.</translation>
    </message>
    <message>
        <source>Needs help: the recent average is well under the one before.</source>
        <translation>Braucht Hilfe: Der neue Durchschnitt ist deutlich schlechter als der davor.</translation>
    </message>
    <message>
        <source>%1, %2. Printed %3.</source>
        <translation>%1, %2. Gedruckt am %3.</translation>
    </message>
    <message>
        <source>Has not played for a while.</source>
        <translation>Hat länger nicht gespielt.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>nicht gespielt</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>kommt nicht weiter</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>wird schlechter</translation>
    </message>
    <message>
        <source>the %1 of 8 ranks, for an average of %2 or more in a time trial</source>
        <translation>der %1 von 8 Rängen, für einen Durchschnitt von %2 oder mehr im Spiel gegen die Uhr</translation>
    </message>
    <message>
        <source>the %1 of 8 ranks, for an average of %2 or more in a ten-problem game</source>
        <translation>der %1 von 8 Rängen, für einen Durchschnitt von %2 oder mehr in einem Spiel mit zehn Aufgaben</translation>
    </message>
    <message>
        <source>The page could not be drawn on.</source>
        <translation>Auf die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The report could not be finished.</source>
        <translation>Der Bericht konnte nicht fertig werden.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>%1 Numbers, level %2</source>
        <translation>%1 Zahlen, Stufe %2</translation>
    </message>
    <message>
        <source>Advanced warm-up</source>
        <translation>Aufwärmen für Fortgeschrittene</translation>
    </message>
    <message>
        <source>Intermediate warm-up</source>
        <translation>Aufwärmen Mittelstufe</translation>
    </message>
    <message>
        <source>Addition warm-up</source>
        <translation>Aufwärmen Addition</translation>
    </message>
    <message>
        <source>Subtraction warm-up</source>
        <translation>Aufwärmen Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication warm-up</source>
        <translation>Aufwärmen Multiplikation</translation>
    </message>
    <message>
        <source>Division warm-up</source>
        <translation>Aufwärmen Division</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <source>Function group %1</source>
        <translation>Funktionsgruppe %1</translation>
    </message>
    <message>
        <source>%1 (time trial)</source>
        <translation>%1 (Spiel gegen die Uhr)</translation>
    </message>
    <message>
        <source>1 line could not be read.</source>
        <translation>1 Zeile konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 lines could not be read.</source>
        <translation>%1 Zeilen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>1 game has no readable date and is left out of the date range.</source>
        <translation>1 Spiel hat kein lesbares Datum und zählt im Zeitraum nicht mit.</translation>
    </message>
    <message>
        <source>%1 games have no readable date and are left out of the date range.</source>
        <translation>%1 Spiele haben kein lesbares Datum und zählen im Zeitraum nicht mit.</translation>
    </message>
    <message>
        <source>%1 could not be read to its end.</source>
        <translation>%1 konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>The class is too big to read on this computer: its memory ran out.</source>
        <translation>Die Klasse ist zu groß für diesen Computer: Sein Speicher ist voll.</translation>
    </message>
    <message>
        <source>The class list could not be read: %1</source>
        <translation>Die Klassenliste konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 is a link another account made, so it was not read.</source>
        <translation>%1 ist eine Verknüpfung, die ein anderes Benutzerkonto angelegt hat; sie wurde deshalb nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ChartKeyWidget</name>
    <message>
        <source>Key: %1</source>
        <translation>Legende: %1</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassListDialog</name>
    <message>
        <source>Class List</source>
        <translation>Klassenliste</translation>
    </message>
    <message>
        <source>Pupils on the class list</source>
        <translation>Kinder auf der Klassenliste</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <translation>Name des Kindes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename the chosen pupil</source>
        <translation>Das gewählte Kind umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen pupil</source>
        <translation>Das gewählte Kind entfernen</translation>
    </message>
    <message>
        <source>Sign-in names not on the class list</source>
        <translation>Anmeldenamen, die nicht auf der Klassenliste stehen</translation>
    </message>
    <message>
        <source>Merge Into Chosen Pupil</source>
        <translation>Zum gewählten Kind hinzufügen</translation>
    </message>
    <message>
        <source>Make this sign-in name another name of the chosen pupil</source>
        <translation>Diesen Anmeldenamen zu einem weiteren Namen des gewählten Kindes machen</translation>
    </message>
    <message>
        <source>Signed in with a name not on the list:</source>
        <translation>Mit einem Namen angemeldet, der nicht auf der Liste steht:</translation>
    </message>
    <message>
        <source>Names to add, one a line</source>
        <translation>Namen zum Hinzufügen, einer pro Zeile</translation>
    </message>
    <message>
        <source>Paste names here, one a line</source>
        <translation>Namen hier einfügen, einer pro Zeile</translation>
    </message>
    <message>
        <source>Add Pasted Names</source>
        <translation>Eingefügte Namen hinzufügen</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>Es gibt schon ein Kind mit dem Namen %1.</translation>
    </message>
    <message>
        <source>%1 is already a name of another pupil.</source>
        <translation>%1 ist schon der Name eines anderen Kindes.</translation>
    </message>
    <message>
        <source>Every pasted name is on the list already.</source>
        <translation>Alle eingefügten Namen stehen schon auf der Liste.</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>auch %1</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Braucht Hilfe</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>First played</source>
        <translation>Zuerst gespielt</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>Höchste Stufe</translation>
    </message>
    <message>
        <source>Working at</source>
        <translation>Übt gerade</translation>
    </message>
    <message>
        <source>Games there</source>
        <translation>Spiele dort</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Last 20</source>
        <translation>Letzte 20</translation>
    </message>
    <message>
        <source>%1
games</source>
        <translation>%1
Spiele</translation>
    </message>
    <message>
        <source>%1
working at</source>
        <translation>%1
übt gerade</translation>
    </message>
    <message>
        <source>The pupil&apos;s name on the class list, or the name signed in with</source>
        <translation>Der Name des Kindes auf der Klassenliste oder der Name, mit dem es sich angemeldet hat</translation>
    </message>
    <message>
        <source>Why a pupil may need help: not played for 7 days (or in the chosen dates), stuck at one level, or falling behind their own average</source>
        <translation>Warum ein Kind Hilfe brauchen könnte: 7 Tage (oder im gewählten Zeitraum) nicht gespielt, kommt auf einer Stufe nicht weiter oder wird schlechter als sein eigener Durchschnitt</translation>
    </message>
    <message>
        <source>Games played in the chosen dates</source>
        <translation>Gespielte Spiele im gewählten Zeitraum</translation>
    </message>
    <message>
        <source>The first day played in the chosen dates</source>
        <translation>Der erste Spieltag im gewählten Zeitraum</translation>
    </message>
    <message>
        <source>The last day played in the chosen dates</source>
        <translation>Der letzte Spieltag im gewählten Zeitraum</translation>
    </message>
    <message>
        <source>The furthest level reached, in the program&apos;s order of levels</source>
        <translation>Die am weitesten erreichte Stufe, in der Reihenfolge der Stufen des Programms</translation>
    </message>
    <message>
        <source>The level the pupil works at now (one revision game at a lower level does not change it)</source>
        <translation>Die Stufe, auf der das Kind gerade übt (ein Wiederholungsspiel auf einer niedrigeren Stufe ändert das nicht)</translation>
    </message>
    <message>
        <source>Games played at the level worked at</source>
        <translation>Spiele auf der Stufe, auf der das Kind übt</translation>
    </message>
    <message>
        <source>The best score at the level worked at</source>
        <translation>Die beste Punktzahl auf der Stufe, auf der das Kind übt</translation>
    </message>
    <message>
        <source>The average of the last ten games at the level worked at; averages are sorted level by level, as they only compare within one level</source>
        <translation>Der Durchschnitt der letzten zehn Spiele auf der Stufe, auf der das Kind übt; sortiert wird Stufe für Stufe, denn Durchschnitte lassen sich nur auf derselben Stufe vergleichen</translation>
    </message>
    <message>
        <source>The score screen&apos;s rank of that average</source>
        <translation>Der Rang, den die Punkteanzeige diesem Durchschnitt gibt</translation>
    </message>
    <message>
        <source>The last 20 scores at the level worked at, oldest first</source>
        <translation>Die letzten 20 Punktzahlen auf der Stufe, auf der das Kind übt, die älteste zuerst</translation>
    </message>
    <message>
        <source>Games played in %1</source>
        <translation>Gespielte Spiele in %1</translation>
    </message>
    <message>
        <source>The level the pupil works at in %1</source>
        <translation>Die Stufe, auf der das Kind in %1 übt</translation>
    </message>
    <message>
        <source>Average at %1</source>
        <translation>Durchschnitt auf %1</translation>
    </message>
    <message>
        <source>Also signed in as: %1</source>
        <translation>Auch angemeldet als: %1</translation>
    </message>
    <message>
        <source>Not on the class list</source>
        <translation>Nicht auf der Klassenliste</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassWindow</name>
    <message>
        <source>Class Results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Von - bis</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Search name</source>
        <translation>Name suchen</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Braucht Hilfe</translation>
    </message>
    <message>
        <source>Show only pupils who need help</source>
        <translation>Nur Kinder zeigen, die Hilfe brauchen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Pupils&apos; names</source>
        <translation>Namen der Kinder</translation>
    </message>
    <message>
        <source>Reading the logs</source>
        <translation>Die Protokolle werden gelesen</translation>
    </message>
    <message>
        <source>Reading the logs... %p%</source>
        <translation>Die Protokolle werden gelesen... %p%</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Klassenliste...</translation>
    </message>
    <message>
        <source>Edit the class list</source>
        <translation>Die Klassenliste bearbeiten</translation>
    </message>
    <message>
        <source>What These Mean</source>
        <translation>Was das bedeutet</translation>
    </message>
    <message>
        <source>What the columns, levels, ranks and flags mean</source>
        <translation>Was die Spalten, Stufen, Ränge und Hinweise bedeuten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Read the logs again</source>
        <translation>Die Protokolle neu lesen</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>Export the pupils shown as CSV</source>
        <translation>Die gezeigten Kinder als CSV exportieren</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Als PDF exportieren...</translation>
    </message>
    <message>
        <source>Export the report for parents as PDF</source>
        <translation>Den Bericht für die Eltern als PDF exportieren</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Print the report for parents</source>
        <translation>Den Bericht für die Eltern drucken</translation>
    </message>
    <message>
        <source>Working out the figures...</source>
        <translation>Die Zahlen werden berechnet...</translation>
    </message>
    <message>
        <source>1 pupil in %1 (%2).</source>
        <translation>1 Kind in %1 (%2).</translation>
    </message>
    <message>
        <source>%1 pupils in %2 (%3).</source>
        <translation>%1 Kinder in %2 (%3).</translation>
    </message>
    <message>
        <source>The class list could not be read: %1</source>
        <translation>Die Klassenliste konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written by the class&apos;s group, so pupils&apos; games wait on their own computers: make it group-writable (chmod g+w %1).</source>
        <translation>Die Gruppe der Klasse kann %1 nicht beschreiben, darum warten die Spiele der Kinder auf ihren eigenen Computern: Gib der Gruppe Schreibrechte (chmod g+w %1).</translation>
    </message>
    <message>
        <source>%1 played no games in the chosen dates.</source>
        <translation>%1 hat im gewählten Zeitraum nicht gespielt.</translation>
    </message>
    <message>
        <source>%1 has not played any games yet.</source>
        <translation>%1 hat noch kein Spiel gespielt.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation>Drucken ging nicht: %1</translation>
    </message>
    <message>
        <source>What these mean</source>
        <translation>Was das bedeutet</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;Each program moves a pupil along its own order of levels. &lt;b&gt;Highest level&lt;/b&gt; is the furthest level reached in that order. &lt;b&gt;Working at&lt;/b&gt; is the level of the pupil&apos;s latest games; a single game played for revision at a lower level does not change it. Games of a kind that has no order with another (such as a warm-up and a puzzle) are shown each on its own.&lt;/p&gt;&lt;h3&gt;Average and rank&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Average&lt;/b&gt; is the average of the last ten games at the level worked at. Averages of different levels do not compare, so sorting by average sorts level by level. &lt;b&gt;Rank&lt;/b&gt; is the rank the score screen gives that average: eight steps, from NOVICE up, each reached with an average of at least:&lt;/p&gt;&lt;table cellspacing=6&gt;&lt;tr&gt;&lt;th&gt;Rank&lt;/th&gt;&lt;th&gt;ten-problem game&lt;/th&gt;&lt;th&gt;time trial&lt;/th&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;h3&gt;Needs help&lt;/h3&gt;&lt;p&gt;&lt;b&gt;not played&lt;/b&gt;: no game for 7 days, or none in the chosen dates. &lt;b&gt;stuck&lt;/b&gt;: 10 or more games at the level worked at without reaching a level further on, and a ten-game average there under the LEARNER mark (800 in a ten-problem game, 150 in a time trial). &lt;b&gt;falling&lt;/b&gt;: the average of the last 5 games at the level worked at is under 80 % of the average of the 5 before them. Tick &lt;b&gt;Needs help&lt;/b&gt; to see only these pupils.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Stufen&lt;/h3&gt;&lt;p&gt;Jedes Programm führt ein Kind durch seine eigene Reihenfolge von Stufen. &lt;b&gt;Höchste Stufe&lt;/b&gt; ist die Stufe, die in dieser Reihenfolge am weitesten erreicht wurde. &lt;b&gt;Übt gerade&lt;/b&gt; ist die Stufe der letzten Spiele des Kindes; ein einzelnes Wiederholungsspiel auf einer niedrigeren Stufe ändert sie nicht. Spiele einer Art, die mit einer anderen keine Reihenfolge hat (etwa ein Aufwärmen und ein Rätsel), stehen jeweils für sich.&lt;/p&gt;&lt;h3&gt;Durchschnitt und Rang&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Durchschnitt&lt;/b&gt; ist der Durchschnitt der letzten zehn Spiele auf der Stufe, auf der das Kind übt. Durchschnitte verschiedener Stufen lassen sich nicht vergleichen, darum wird nach dem Durchschnitt Stufe für Stufe sortiert. &lt;b&gt;Rang&lt;/b&gt; ist der Rang, den die Punkteanzeige diesem Durchschnitt gibt: acht Schritte, von NOVICE an aufwärts, jeder erreicht mit einem Durchschnitt von mindestens:&lt;/p&gt;&lt;table cellspacing=6&gt;&lt;tr&gt;&lt;th&gt;Rang&lt;/th&gt;&lt;th&gt;Spiel mit zehn Aufgaben&lt;/th&gt;&lt;th&gt;Zeitrennen&lt;/th&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;h3&gt;Braucht Hilfe&lt;/h3&gt;&lt;p&gt;&lt;b&gt;nicht gespielt&lt;/b&gt;: 7 Tage lang kein Spiel, oder keines im gewählten Zeitraum. &lt;b&gt;kommt nicht weiter&lt;/b&gt;: 10 oder mehr Spiele auf der Stufe, auf der das Kind übt, ohne eine höhere Stufe zu erreichen, und ein Durchschnitt aus zehn Spielen dort unter der Marke LEARNER (800 in einem Spiel mit zehn Aufgaben, 150 im Zeitrennen). &lt;b&gt;wird schlechter&lt;/b&gt;: Der Durchschnitt der letzten 5 Spiele auf dieser Stufe liegt unter 80 % des Durchschnitts der 5 Spiele davor. Setze ein Häkchen bei &lt;b&gt;Braucht Hilfe&lt;/b&gt;, um nur diese Kinder zu sehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This class has no class folder, so it has no class list.</source>
        <translation>Diese Klasse hat keinen Klassenordner, darum hat sie keine Klassenliste.</translation>
    </message>
    <message>
        <source>The class list could not be saved: %1</source>
        <translation>Die Klassenliste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>all dates</source>
        <translation>gesamte Zeit</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts blättern</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::PlayerChartWindow</name>
    <message>
        <source>Class Results - %1</source>
        <translation>Klassenergebnisse - %1</translation>
    </message>
    <message>
        <source>%1 - %2: every game, with the ten-game average</source>
        <translation>%1 - %2: jedes Spiel, mit dem Durchschnitt aus zehn Spielen</translation>
    </message>
    <message>
        <source>Chart of %1&apos;s games in %2</source>
        <translation>Diagramm der Spiele von %1 in %2</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ScoreChartView</name>
    <message>
        <source>Chart of your last %1 games at this level</source>
        <translation>Diagramm deiner letzten %1 Spiele auf dieser Stufe</translation>
    </message>
</context>
</TS>
