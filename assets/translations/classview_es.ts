<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ClassCharts</name>
    <message>
        <source>ten-game average</source>
        <translation>media de diez partidas</translation>
    </message>
    <message>
        <source>no readable date</source>
        <translation>sin fecha legible</translation>
    </message>
    <message>
        <source>Game %1, %2: %3 (%4)</source>
        <translation>Partida %1, %2: %3 (%4)</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <source>10-game average</source>
        <translation>Media de 10 partidas</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
</context>
<context>
    <name>ClassCommandLine</name>
    <message>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>The class folder %1 cannot be reached. Is the school&apos;s file server connected?</source>
        <translation>No se puede llegar a la carpeta de la clase %1. ¿Está conectado el servidor de la escuela?</translation>
    </message>
</context>
<context>
    <name>ClassExport</name>
    <message>
        <source>Choose a file name for the export.</source>
        <translation>Elige un nombre de archivo para exportar.</translation>
    </message>
    <message>
        <source>%1 is the name of a results log or of the class list: an export never replaces one. Choose another name.</source>
        <translation>%1 es el nombre de un registro de resultados o de la lista de la clase: una exportación nunca lo sustituye. Elige otro nombre.</translation>
    </message>
    <message>
        <source>%1 is not a plain file: an export goes into a file of its own.</source>
        <translation>%1 no es un archivo normal: una exportación va en un archivo propio.</translation>
    </message>
    <message>
        <source>%1 is the class&apos;s file %2: an export never replaces it. Choose another name.</source>
        <translation>%1 es el archivo %2 de la clase: una exportación nunca lo sustituye. Elige otro nombre.</translation>
    </message>
</context>
<context>
    <name>ClassPdf</name>
    <message>
        <source>1 game</source>
        <translation>1 partida</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 partidas</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.º</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.º</translation>
    </message>
    <message>
        <source>6th</source>
        <translation>6.º</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7.º</translation>
    </message>
    <message>
        <source>8th</source>
        <translation>8.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Necesita ayuda</translation>
    </message>
    <message>
        <source>%1: working at, average, rank</source>
        <translation>%1: nivel actual, media, rango</translation>
    </message>
    <message>
        <source>%1
%2, %3</source>
        <translation>%1
%2, %3</translation>
    </message>
    <message>
        <source>1 pupil, %1.</source>
        <translation>1 alumno, %1.</translation>
    </message>
    <message>
        <source>%1 pupils, %2.</source>
        <translation>%1 alumnos, %2.</translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Class Results: %1</source>
        <translation>Resultados de la clase: %1</translation>
    </message>
    <message>
        <source>No games in these dates, so no page of their own: %1.</source>
        <translation>Sin partidas en estas fechas, así que sin página propia: %1.</translation>
    </message>
    <message>
        <source>Working at: the level of the pupil&apos;s latest games. Average: of the last ten games at that level. Rank: the score screen&apos;s rank of that average, from NOVICE (the 1st of 8) to QUIXELAN (the 8th).</source>
        <translation>Nivel actual: el nivel de las últimas partidas del alumno. Media: de las diez últimas partidas en ese nivel. Rango: el rango que la pantalla de puntos da a esa media, desde NOVICE (el 1.º de 8) hasta QUIXELAN (el 8.º).</translation>
    </message>
    <message>
        <source>%1 - printed %2 - page %3 of %4</source>
        <translation>%1 - impreso el %2 - página %3 de %4</translation>
    </message>
    <message>
        <source>%1 on %2.</source>
        <translation>%1 el %2.</translation>
    </message>
    <message>
        <source>%1 from %2 to %3.</source>
        <translation>%1 del %2 al %3.</translation>
    </message>
    <message>
        <source>Works at %1. Highest level reached: %2.</source>
        <translation>Trabaja en %1. Nivel más alto alcanzado: %2.</translation>
    </message>
    <message>
        <source>Average at that level: %1 (1 game counted, best %2), rank %3: %4.</source>
        <translation>Media en ese nivel: %1 (1 partida contada, la mejor %2), rango %3: %4.</translation>
    </message>
    <message>
        <source>Average at that level: %1 (the last %2 games counted, best %3), rank %4: %5.</source>
        <translation>Media en ese nivel: %1 (contadas las %2 últimas partidas, la mejor %3), rango %4: %5.</translation>
    </message>
    <message>
        <source>Needs help: many games at this level without moving up.</source>
        <translation>Necesita ayuda: muchas partidas en este nivel sin subir.</translation>
    </message>
    <message>
        <source>Needs help: the recent average is well under the one before.</source>
        <translation>Necesita ayuda: la media reciente es bastante más baja que la anterior.</translation>
    </message>
    <message>
        <source>%1, %2. Printed %3.</source>
        <translation>%1, %2. Impreso el %3.</translation>
    </message>
    <message>
        <source>Has not played for a while.</source>
        <translation>Hace tiempo que no juega.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>sin jugar</translation>
    </message>
    <message>
        <source>stuck</source>
        <translation>estancado</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>bajando</translation>
    </message>
    <message>
        <source>the %1 of 8 ranks, for an average of %2 or more in a time trial</source>
        <translation>el %1 de 8 rangos, para una media de %2 o más en el juego contra reloj</translation>
    </message>
    <message>
        <source>the %1 of 8 ranks, for an average of %2 or more in a ten-problem game</source>
        <translation>el %1 de 8 rangos, para una media de %2 o más en una partida de diez problemas</translation>
    </message>
    <message>
        <source>The page could not be drawn on.</source>
        <translation>No se pudo dibujar en la página.</translation>
    </message>
    <message>
        <source>The report could not be finished.</source>
        <translation>No se pudo terminar el informe.</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>%1 Numbers, level %2</source>
        <translation>%1 números, nivel %2</translation>
    </message>
    <message>
        <source>Advanced warm-up</source>
        <translation>Calentamiento avanzado</translation>
    </message>
    <message>
        <source>Intermediate warm-up</source>
        <translation>Calentamiento intermedio</translation>
    </message>
    <message>
        <source>Addition warm-up</source>
        <translation>Calentamiento de suma</translation>
    </message>
    <message>
        <source>Subtraction warm-up</source>
        <translation>Calentamiento de resta</translation>
    </message>
    <message>
        <source>Multiplication warm-up</source>
        <translation>Calentamiento de multiplicación</translation>
    </message>
    <message>
        <source>Division warm-up</source>
        <translation>Calentamiento de división</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partida %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Función %1</translation>
    </message>
    <message>
        <source>Function group %1</source>
        <translation>Grupo de funciones %1</translation>
    </message>
    <message>
        <source>%1 (time trial)</source>
        <translation>%1 (juego contra reloj)</translation>
    </message>
    <message>
        <source>1 line could not be read.</source>
        <translation>No se pudo leer 1 línea.</translation>
    </message>
    <message>
        <source>%1 lines could not be read.</source>
        <translation>No se pudieron leer %1 líneas.</translation>
    </message>
    <message>
        <source>1 game has no readable date and is left out of the date range.</source>
        <translation>1 partida no tiene una fecha legible y queda fuera de las fechas elegidas.</translation>
    </message>
    <message>
        <source>%1 games have no readable date and are left out of the date range.</source>
        <translation>%1 partidas no tienen una fecha legible y quedan fuera de las fechas elegidas.</translation>
    </message>
    <message>
        <source>%1 could not be read to its end.</source>
        <translation>No se pudo leer %1 hasta el final.</translation>
    </message>
    <message>
        <source>The class is too big to read on this computer: its memory ran out.</source>
        <translation>La clase es demasiado grande para este ordenador: se ha quedado sin memoria.</translation>
    </message>
    <message>
        <source>The class list could not be read: %1</source>
        <translation>No se pudo leer la lista de la clase: %1</translation>
    </message>
    <message>
        <source>%1 is a link another account made, so it was not read.</source>
        <translation>%1 es un enlace creado por otra cuenta, así que no se ha leído.</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ChartKeyWidget</name>
    <message>
        <source>Key: %1</source>
        <translation>Leyenda: %1</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassListDialog</name>
    <message>
        <source>Class List</source>
        <translation>Lista de la clase</translation>
    </message>
    <message>
        <source>Pupils on the class list</source>
        <translation>Alumnos de la lista de la clase</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <translation>Nombre del alumno</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Rename the chosen pupil</source>
        <translation>Cambiar el nombre del alumno elegido</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the chosen pupil</source>
        <translation>Quitar al alumno elegido</translation>
    </message>
    <message>
        <source>Sign-in names not on the class list</source>
        <translation>Nombres de inicio de sesión que no están en la lista</translation>
    </message>
    <message>
        <source>Merge Into Chosen Pupil</source>
        <translation>Unir al alumno elegido</translation>
    </message>
    <message>
        <source>Make this sign-in name another name of the chosen pupil</source>
        <translation>Hacer de este nombre de inicio de sesión otro nombre del alumno elegido</translation>
    </message>
    <message>
        <source>Signed in with a name not on the list:</source>
        <translation>Entró con un nombre que no está en la lista:</translation>
    </message>
    <message>
        <source>Names to add, one a line</source>
        <translation>Nombres para añadir, uno por línea</translation>
    </message>
    <message>
        <source>Paste names here, one a line</source>
        <translation>Pega aquí los nombres, uno por línea</translation>
    </message>
    <message>
        <source>Add Pasted Names</source>
        <translation>Añadir los nombres pegados</translation>
    </message>
    <message>
        <source>There is already a pupil called %1.</source>
        <translation>Ya hay un alumno que se llama %1.</translation>
    </message>
    <message>
        <source>%1 is already a name of another pupil.</source>
        <translation>%1 ya es el nombre de otro alumno.</translation>
    </message>
    <message>
        <source>Every pasted name is on the list already.</source>
        <translation>Todos los nombres pegados ya están en la lista.</translation>
    </message>
    <message>
        <source>also %1</source>
        <translation>también %1</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Necesita ayuda</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>First played</source>
        <translation>Primera partida</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>Nivel más alto</translation>
    </message>
    <message>
        <source>Working at</source>
        <translation>Nivel actual</translation>
    </message>
    <message>
        <source>Games there</source>
        <translation>Partidas allí</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Last 20</source>
        <translation>Últimas 20</translation>
    </message>
    <message>
        <source>%1
games</source>
        <translation>%1
partidas</translation>
    </message>
    <message>
        <source>%1
working at</source>
        <translation>%1
nivel actual</translation>
    </message>
    <message>
        <source>The pupil&apos;s name on the class list, or the name signed in with</source>
        <translation>El nombre del alumno en la lista de la clase, o el nombre con el que entró</translation>
    </message>
    <message>
        <source>Why a pupil may need help: not played for 7 days (or in the chosen dates), stuck at one level, or falling behind their own average</source>
        <translation>Por qué un alumno puede necesitar ayuda: no ha jugado en 7 días (o en las fechas elegidas), está estancado en un nivel o baja respecto a su propia media</translation>
    </message>
    <message>
        <source>Games played in the chosen dates</source>
        <translation>Partidas jugadas en las fechas elegidas</translation>
    </message>
    <message>
        <source>The first day played in the chosen dates</source>
        <translation>El primer día que jugó en las fechas elegidas</translation>
    </message>
    <message>
        <source>The last day played in the chosen dates</source>
        <translation>El último día que jugó en las fechas elegidas</translation>
    </message>
    <message>
        <source>The furthest level reached, in the program&apos;s order of levels</source>
        <translation>El nivel más lejano alcanzado, en el orden de niveles del programa</translation>
    </message>
    <message>
        <source>The level the pupil works at now (one revision game at a lower level does not change it)</source>
        <translation>El nivel en el que trabaja ahora el alumno (una partida de repaso en un nivel más bajo no lo cambia)</translation>
    </message>
    <message>
        <source>Games played at the level worked at</source>
        <translation>Partidas jugadas en el nivel actual</translation>
    </message>
    <message>
        <source>The best score at the level worked at</source>
        <translation>La mejor puntuación en el nivel actual</translation>
    </message>
    <message>
        <source>The average of the last ten games at the level worked at; averages are sorted level by level, as they only compare within one level</source>
        <translation>La media de las diez últimas partidas en el nivel actual; se ordenan nivel por nivel, porque las medias solo se comparan dentro de un mismo nivel</translation>
    </message>
    <message>
        <source>The score screen&apos;s rank of that average</source>
        <translation>El rango que la pantalla de puntos da a esa media</translation>
    </message>
    <message>
        <source>The last 20 scores at the level worked at, oldest first</source>
        <translation>Las 20 últimas puntuaciones en el nivel actual, primero la más antigua</translation>
    </message>
    <message>
        <source>Games played in %1</source>
        <translation>Partidas jugadas en %1</translation>
    </message>
    <message>
        <source>The level the pupil works at in %1</source>
        <translation>El nivel en el que trabaja el alumno en %1</translation>
    </message>
    <message>
        <source>Average at %1</source>
        <translation>Media en %1</translation>
    </message>
    <message>
        <source>Also signed in as: %1</source>
        <translation>También entró como: %1</translation>
    </message>
    <message>
        <source>Not on the class list</source>
        <translation>No está en la lista de la clase</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ClassWindow</name>
    <message>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos los programas</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Todas las fechas</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Desde - hasta</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Search name</source>
        <translation>Buscar nombre</translation>
    </message>
    <message>
        <source>Needs help</source>
        <translation>Necesita ayuda</translation>
    </message>
    <message>
        <source>Show only pupils who need help</source>
        <translation>Mostrar solo los alumnos que necesitan ayuda</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Pupils&apos; names</source>
        <translation>Nombres de los alumnos</translation>
    </message>
    <message>
        <source>Reading the logs</source>
        <translation>Leyendo los registros</translation>
    </message>
    <message>
        <source>Reading the logs... %p%</source>
        <translation>Leyendo los registros... %p%</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Lista de la clase...</translation>
    </message>
    <message>
        <source>Edit the class list</source>
        <translation>Editar la lista de la clase</translation>
    </message>
    <message>
        <source>What These Mean</source>
        <translation>Qué significa</translation>
    </message>
    <message>
        <source>What the columns, levels, ranks and flags mean</source>
        <translation>Qué significan las columnas, niveles, rangos y avisos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Read the logs again</source>
        <translation>Volver a leer los registros</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Export the pupils shown as CSV</source>
        <translation>Exportar los alumnos mostrados como CSV</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>Export the report for parents as PDF</source>
        <translation>Exportar el informe para las familias como PDF</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Print the report for parents</source>
        <translation>Imprimir el informe para las familias</translation>
    </message>
    <message>
        <source>Working out the figures...</source>
        <translation>Calculando los datos...</translation>
    </message>
    <message>
        <source>1 pupil in %1 (%2).</source>
        <translation>1 alumno en %1 (%2).</translation>
    </message>
    <message>
        <source>%1 pupils in %2 (%3).</source>
        <translation>%1 alumnos en %2 (%3).</translation>
    </message>
    <message>
        <source>The class list could not be read: %1</source>
        <translation>No se pudo leer la lista de la clase: %1</translation>
    </message>
    <message>
        <source>%1 cannot be written by the class&apos;s group, so pupils&apos; games wait on their own computers: make it group-writable (chmod g+w %1).</source>
        <translation>El grupo de la clase no puede escribir en %1, así que las partidas de los alumnos esperan en sus propios ordenadores: da permiso de escritura al grupo (chmod g+w %1).</translation>
    </message>
    <message>
        <source>%1 played no games in the chosen dates.</source>
        <translation>%1 no jugó ninguna partida en las fechas elegidas.</translation>
    </message>
    <message>
        <source>%1 has not played any games yet.</source>
        <translation>%1 todavía no ha jugado ninguna partida.</translation>
    </message>
    <message>
        <source>Could not write %1.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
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
        <translation>No se pudo imprimir: %1</translation>
    </message>
    <message>
        <source>What these mean</source>
        <translation>Qué significa</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Levels&lt;/h3&gt;&lt;p&gt;Each program moves a pupil along its own order of levels. &lt;b&gt;Highest level&lt;/b&gt; is the furthest level reached in that order. &lt;b&gt;Working at&lt;/b&gt; is the level of the pupil&apos;s latest games; a single game played for revision at a lower level does not change it. Games of a kind that has no order with another (such as a warm-up and a puzzle) are shown each on its own.&lt;/p&gt;&lt;h3&gt;Average and rank&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Average&lt;/b&gt; is the average of the last ten games at the level worked at. Averages of different levels do not compare, so sorting by average sorts level by level. &lt;b&gt;Rank&lt;/b&gt; is the rank the score screen gives that average: eight steps, from NOVICE up, each reached with an average of at least:&lt;/p&gt;&lt;table cellspacing=6&gt;&lt;tr&gt;&lt;th&gt;Rank&lt;/th&gt;&lt;th&gt;ten-problem game&lt;/th&gt;&lt;th&gt;time trial&lt;/th&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;h3&gt;Needs help&lt;/h3&gt;&lt;p&gt;&lt;b&gt;not played&lt;/b&gt;: no game for 7 days, or none in the chosen dates. &lt;b&gt;stuck&lt;/b&gt;: 10 or more games at the level worked at without reaching a level further on, and a ten-game average there under the LEARNER mark (800 in a ten-problem game, 150 in a time trial). &lt;b&gt;falling&lt;/b&gt;: the average of the last 5 games at the level worked at is under 80 % of the average of the 5 before them. Tick &lt;b&gt;Needs help&lt;/b&gt; to see only these pupils.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Niveles&lt;/h3&gt;&lt;p&gt;Cada programa lleva al alumno por su propio orden de niveles. &lt;b&gt;Nivel más alto&lt;/b&gt; es el nivel más lejano alcanzado en ese orden. &lt;b&gt;Nivel actual&lt;/b&gt; es el nivel de las últimas partidas del alumno; una sola partida de repaso en un nivel más bajo no lo cambia. Las partidas de un tipo que no tiene orden con otro (como un calentamiento y un acertijo) se muestran cada una por separado.&lt;/p&gt;&lt;h3&gt;Media y rango&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Media&lt;/b&gt; es la media de las diez últimas partidas en el nivel actual. Las medias de niveles distintos no se comparan, así que al ordenar por media se ordena nivel por nivel. &lt;b&gt;Rango&lt;/b&gt; es el rango que la pantalla de puntos da a esa media: ocho pasos, desde NOVICE hacia arriba, cada uno con una media de al menos:&lt;/p&gt;&lt;table cellspacing=6&gt;&lt;tr&gt;&lt;th&gt;Rango&lt;/th&gt;&lt;th&gt;partida de diez problemas&lt;/th&gt;&lt;th&gt;contrarreloj&lt;/th&gt;&lt;/tr&gt;%1&lt;/table&gt;&lt;h3&gt;Necesita ayuda&lt;/h3&gt;&lt;p&gt;&lt;b&gt;sin jugar&lt;/b&gt;: ninguna partida en 7 días, o ninguna en las fechas elegidas. &lt;b&gt;estancado&lt;/b&gt;: 10 o más partidas en el nivel actual sin llegar a un nivel más alto, y una media de diez partidas allí por debajo de la marca LEARNER (800 en una partida de diez problemas, 150 en una contrarreloj). &lt;b&gt;bajando&lt;/b&gt;: la media de las 5 últimas partidas en el nivel actual es menor que el 80 % de la media de las 5 anteriores. Marca &lt;b&gt;Necesita ayuda&lt;/b&gt; para ver solo a estos alumnos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This class has no class folder, so it has no class list.</source>
        <translation>Esta clase no tiene carpeta de clase, así que no tiene lista de la clase.</translation>
    </message>
    <message>
        <source>The class list could not be saved: %1</source>
        <translation>No se pudo guardar la lista de la clase: %1</translation>
    </message>
    <message>
        <source>all dates</source>
        <translation>todas las fechas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::PlayerChartWindow</name>
    <message>
        <source>Class Results - %1</source>
        <translation>Resultados de la clase - %1</translation>
    </message>
    <message>
        <source>%1 - %2: every game, with the ten-game average</source>
        <translation>%1 - %2: cada partida, con la media de diez partidas</translation>
    </message>
    <message>
        <source>Chart of %1&apos;s games in %2</source>
        <translation>Gráfico de las partidas de %1 en %2</translation>
    </message>
</context>
<context>
    <name>zentaro::classview::ScoreChartView</name>
    <message>
        <source>Chart of your last %1 games at this level</source>
        <translation>Gráfico de tus últimas %1 partidas en este nivel</translation>
    </message>
</context>
</TS>
