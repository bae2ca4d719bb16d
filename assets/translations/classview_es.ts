<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class folder %1 cannot be reached. Is the school&apos;s file server connected?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::classview</name>
    <message>
        <source>ten-game average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no readable date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1, %2: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file name for the export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the name of a results log or of the class list: an export never replaces one. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file: an export goes into a file of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the class&apos;s file %2: an export never replaces it. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 of 8 ranks, for an average of %2 or more in a time trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 of 8 ranks, for an average of %2 or more in a ten-problem game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be drawn on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Results: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ChartKeyWidget</name>
    <message>
        <source>Key: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassListDialog</name>
    <message>
        <source>Class List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils on the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the chosen pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the chosen pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in names not on the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Into Chosen Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make this sign-in name another name of the chosen pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in with a name not on the list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names to add, one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste names here, one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Pasted Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already a name of another pupil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every pasted name is on the list already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassTableModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
working at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pupil&apos;s name on the class list, or the name signed in with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why a pupil may need help: not played for 7 days (or in the chosen dates), stuck at one level, or falling behind their own average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played in the chosen dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first day played in the chosen dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last day played in the chosen dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The furthest level reached, in the program&apos;s order of levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level the pupil works at now (one revision game at a lower level does not change it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played at the level worked at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best score at the level worked at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average of the last ten games at the level worked at; averages are sorted level by level, as they only compare within one level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score screen&apos;s rank of that average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last 20 scores at the level worked at, oldest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level the pupil works at in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also signed in as: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not on the class list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassWindow</name>
    <message>
        <source>not played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stuck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From - to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only pupils who need help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils&apos; names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the logs... %p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What These Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the columns, levels, ranks and flags mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the logs again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the pupils shown as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the report for parents as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the report for parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out the figures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pupil in %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pupils in %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class list could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written by the class&apos;s group, so pupils&apos; games wait on their own computers: make it group-writable (chmod g+w %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 played no games in the chosen dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has not played any games yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What these mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;Each program moves a pupil along its own order of levels. &lt;b&gt;Highest level&lt;/b&gt; is the furthest level reached in that order. &lt;b&gt;Working at&lt;/b&gt; is the level of the pupil&apos;s latest games; a single game played for revision at a lower level does not change it. Games of a kind that has no order with another (such as a warm-up and a puzzle) are shown each on its own.&lt;/p&gt;&lt;h3&gt;Average and rank&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Average&lt;/b&gt; is the average of the last ten games at the level worked at. Averages of different levels do not compare, so sorting by average sorts level by level. &lt;b&gt;Rank&lt;/b&gt; is the rank the score screen gives that average: eight steps, from NOVICE up, each reached with an average of at least:&lt;/p&gt;&lt;table cellspacing=6&gt;&lt;tr&gt;&lt;th&gt;Rank&lt;/th&gt;&lt;th&gt;ten-problem game&lt;/th&gt;&lt;th&gt;time trial&lt;/th&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;h3&gt;Needs help&lt;/h3&gt;&lt;p&gt;&lt;b&gt;not played&lt;/b&gt;: no game for 7 days, or none in the chosen dates. &lt;b&gt;stuck&lt;/b&gt;: 10 or more games at the level worked at without reaching a level further on, and a ten-game average there under the LEARNER mark (800 in a ten-problem game, 150 in a time trial). &lt;b&gt;falling&lt;/b&gt;: the average of the last 5 games at the level worked at is under 80 % of the average of the 5 before them. Tick &lt;b&gt;Needs help&lt;/b&gt; to see only these pupils.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This class has no class folder, so it has no class list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class list could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::classview::PlayerChartWindow</name>
    <message>
        <source>Class Results - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2: every game, with the ten-game average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of %1&apos;s games in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::classview::Report</name>
    <message>
        <source>1 pupil, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pupils, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Results: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games in these dates, so no page of their own: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working at: the level of the pupil&apos;s latest games. Average: of the last ten games at that level. Rank: the score screen&apos;s rank of that average, from NOVICE (the 1st of 8) to QUIXELAN (the 8th).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - printed %2 - page %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works at %1. Highest level reached: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average at that level: %1 (1 game counted, best %2), rank %3: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average at that level: %1 (the last %2 games counted, best %3), rank %4: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs help: many games at this level without moving up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs help: the recent average is well under the one before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2. Printed %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has not played for a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::classview::SummaryTable</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: working at, average, rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
