<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoardPictures</name>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>¿Salir?</translation>
    </message>
</context>
<context>
    <name>HintDelayTexts</name>
    <message>
        <source>No Hint</source>
        <translation>Sin pistas</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>move to the next / previous control</source>
        <translation>ir al control siguiente / anterior</translation>
    </message>
    <message>
        <source>press the control that has the focus ring</source>
        <translation>pulsar el control que tiene el marco</translation>
    </message>
    <message>
        <source>show these keys</source>
        <translation>mostrar estas teclas</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Tecla: %1</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>The keys are the same in every language.</source>
        <translation>Las teclas son las mismas en todos los idiomas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Espacio o Enter</translation>
    </message>
</context>
<context>
    <name>PlayerFolderTexts</name>
    <message>
        <source>The folder for your results could not be made in your home folder, so your scores cannot be kept. You can play, but your games will not be saved.</source>
        <translation>No se pudo crear la carpeta para tus resultados en tu carpeta personal, así que no se pueden guardar tus puntos. Puedes jugar, pero tus partidas no se guardarán.</translation>
    </message>
    <message>
        <source>The folder for your results could not be made (%1), so your scores cannot be kept. You can play, but your games will not be saved.</source>
        <translation>No se pudo crear la carpeta para tus resultados (%1), así que no se pueden guardar tus puntos. Puedes jugar, pero tus partidas no se guardarán.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Sorry, a name cannot contain a double quote (&quot;) or a special character.  Please type your name again.</source>
        <translation>Lo siento, un nombre no puede tener comillas (&quot;) ni caracteres especiales.  Escribe tu nombre otra vez, por favor.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Scores cannot be kept</source>
        <translation>No se pueden guardar los puntos</translation>
    </message>
</context>
<context>
    <name>ProgramProfile</name>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Edición Matemáticas</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Bienvenido a %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1

Version 1.0

Orlumet Software
Math games for learners

Made with Qt</source>
        <translation>%1

Versión 1.0

Orlumet Software
Juegos de matemáticas para aprender

Hecho con Qt</translation>
    </message>
    <message>
        <source>Orlumet Software Presents</source>
        <translation>Orlumet Software presenta</translation>
    </message>
    <message>
        <source>PLAY SAME LEVEL AGAIN</source>
        <translation>JUGAR OTRA VEZ ESTE NIVEL</translation>
    </message>
    <message>
        <source>To play another game at a different level click on the Game menu at the top of the form.</source>
        <translation>Para jugar a otro juego o a otro nivel, haz clic arriba en el menú «Juego».</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>To play another game at a different level click on the Level menu at the top of the form.</source>
        <translation>Para jugar a otro nivel, haz clic arriba en el menú «Nivel».</translation>
    </message>
    <message>
        <source>To play another game at a different level click on Play Again, then on the Level menu of the game.</source>
        <translation>Para jugar a otro nivel, haz clic en «Jugar otra vez» y luego en el menú «Nivel» del juego.</translation>
    </message>
</context>
<context>
    <name>ScoreTitles</name>
    <message>
        <source>%1 Numbers Puzzle Game</source>
        <translation>Acertijo de %1 números</translation>
    </message>
    <message>
        <source>%1 Numbers Game</source>
        <translation>Juego de %1 números</translation>
    </message>
    <message>
        <source>LEVEL%1</source>
        <translation>NIVEL%1</translation>
    </message>
    <message>
        <source>Warm-up Game</source>
        <translation>Calentamiento</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Intermediate Warm-up Game</source>
        <translation>Calentamiento intermedio</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Basic Warm-up Game  - %1</source>
        <translation>Calentamiento básico - %1</translation>
    </message>
    <message>
        <source>Basic Warm-up Game</source>
        <translation>Calentamiento básico</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition / %1 / %2 Playing</source>
        <translation>Zentaro - Edición Matemáticas / %1 / Juega %2</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Juego contra reloj</translation>
    </message>
    <message>
        <source>Ten Problem Game</source>
        <translation>Juego de diez problemas</translation>
    </message>
    <message>
        <source>Tovanix - Level%1</source>
        <translation>Tovanix - Nivel%1</translation>
    </message>
    <message>
        <source>%1 Playing</source>
        <translation>Juega %1</translation>
    </message>
    <message>
        <source>Combat Game</source>
        <translation>Duelo</translation>
    </message>
</context>
<context>
    <name>SharedFiles</name>
    <message>
        <source>%1 is a link made by another account: it is not written through.</source>
        <translation>%1 es un enlace creado por otra cuenta: no se escribe a través de él.</translation>
    </message>
    <message>
        <source>%1 is a link made by another account or leading out of its folder: it is not read.</source>
        <translation>%1 es un enlace creado por otra cuenta o que sale de su carpeta: no se lee.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 is too big (more than %2 KB).</source>
        <translation>%1 es demasiado grande (más de %2 KB).</translation>
    </message>
    <message>
        <source>%1 is a link made by another account: it is not read.</source>
        <translation>%1 es un enlace creado por otra cuenta: no se lee.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 is not a plain file: nothing was written.</source>
        <translation>%1 no es un archivo normal: no se escribió nada.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>the export stopped</source>
        <translation>la exportación se detuvo</translation>
    </message>
    <message>
        <source>Could not write %1: the file was cut short (the disk is full or a file size limit was reached).</source>
        <translation>No se pudo escribir %1: el archivo quedó cortado (el disco está lleno o se llegó a un límite de tamaño).</translation>
    </message>
</context>
<context>
    <name>SideScoreMenus</name>
    <message>
        <source>level one - classify numbers - with clues</source>
        <translation>nivel uno - clasificar números - con pistas</translation>
    </message>
    <message>
        <source>level two - classify numbers - without clues</source>
        <translation>nivel dos - clasificar números - sin pistas</translation>
    </message>
    <message>
        <source>level three - numbers 1-10 with clues</source>
        <translation>nivel tres - números 1-10 con pistas</translation>
    </message>
    <message>
        <source>level four - numbers 1-10 without clues</source>
        <translation>nivel cuatro - números 1-10 sin pistas</translation>
    </message>
    <message>
        <source>level five - numbers 1-25 with clues</source>
        <translation>nivel cinco - números 1-25 con pistas</translation>
    </message>
    <message>
        <source>level six - numbers 1-25 without clues</source>
        <translation>nivel seis - números 1-25 sin pistas</translation>
    </message>
    <message>
        <source>level seven - numbers 1-100 with clues</source>
        <translation>nivel siete - números 1-100 con pistas</translation>
    </message>
    <message>
        <source>level eight - numbers 1-100 without clues</source>
        <translation>nivel ocho - números 1-100 sin pistas</translation>
    </message>
    <message>
        <source>level nine - numbers 1-100 fill in the blank</source>
        <translation>nivel nueve - números 1-100 para escribir</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Combat! Game Instructions</source>
        <translation>Instrucciones del ¡Duelo!</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>¿Por qué jugar?</translation>
    </message>
    <message>
        <source>Benchmark Numbers</source>
        <translation>Números de referencia</translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation>Consejos y estrategias</translation>
    </message>
    <message>
        <source>About Tovanix</source>
        <translation>Acerca de Tovanix</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About Fendorra</source>
        <translation>Acerca de Fendorra</translation>
    </message>
</context>
<context>
    <name>zentaro::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>Juego de &amp;acertijos</translation>
    </message>
    <message>
        <source>&amp;Three Number Game</source>
        <translation>Juego de &amp;tres números</translation>
    </message>
    <message>
        <source>&amp;Four Number Game</source>
        <translation>Juego de &amp;cuatro números</translation>
    </message>
    <message>
        <source>F&amp;ive Number Game</source>
        <translation>Juego de c&amp;inco números</translation>
    </message>
    <message>
        <source>Level &amp;%1</source>
        <translation>Nivel &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Basic Warm-up Game</source>
        <translation>Calentamiento &amp;básico</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>Grand Overview</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <source>Puzzle Game Overview</source>
        <translation>Resumen de los acertijos</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>Puzzle Game</source>
        <translation>Acertijos</translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game</source>
        <translation>Calentamiento intermedio de opción múltiple</translation>
    </message>
    <message>
        <source>Advanced Multiple Choice Warm-up Game</source>
        <translation>Calentamiento avanzado de opción múltiple</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>¿Por qué jugar?</translation>
    </message>
    <message>
        <source>Intermediate Warm-up Game</source>
        <translation>Calentamiento intermedio</translation>
    </message>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation>Calentamiento avanzado</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation>Consejos y estrategias</translation>
    </message>
</context>
<context>
    <name>zentaro::GameRecord</name>
    <message>
        <source>Your score could not be saved: the results file cannot be written.</source>
        <translation>No se pudieron guardar tus puntos: no se puede escribir el archivo de resultados.</translation>
    </message>
    <message>
        <source>Your score is kept on this computer and will go to your class later.</source>
        <translation>Tus puntos se guardan en este ordenador y llegarán a tu clase más tarde.</translation>
    </message>
</context>
<context>
    <name>zentaro::MainScreen</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>opens the %1 menu</source>
        <translation>abre el menú «%1»</translation>
    </message>
</context>
<context>
    <name>zentaro::OperationChooser</name>
    <message>
        <source>Select Operation For Basic Warm-up Game</source>
        <translation>Elige la operación del calentamiento básico</translation>
    </message>
    <message>
        <source>Which Operation Would You Like To Practice?</source>
        <translation>¿Qué operación quieres practicar?</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Addition, Subtraction, Multiplication, Division</source>
        <translation>Suma, Resta, Multiplicación, División</translation>
    </message>
</context>
<context>
    <name>zentaro::ScoreScreen</name>
    <message>
        <source>NOVICE</source>
        <translation>NOVATO</translation>
    </message>
    <message>
        <source>LEARNER</source>
        <translation>APRENDIZ</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JUGADOR</translation>
    </message>
    <message>
        <source>VETERAN</source>
        <translation>VETERANO</translation>
    </message>
    <message>
        <source>CALCULATOR</source>
        <translation>CALCULISTA</translation>
    </message>
    <message>
        <source>MATH PRO</source>
        <translation>PRO DE MATES</translation>
    </message>
    <message>
        <source>MATH WHIZ</source>
        <translation>AS DE MATES</translation>
    </message>
    <message>
        <source>MATH GENIUS</source>
        <translation>GENIO DE MATES</translation>
    </message>
    <message>
        <source>QUIXELAN</source>
        <translation>QUIXELAN</translation>
    </message>
    <message>
        <source>novice</source>
        <translation>novato</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jugador</translation>
    </message>
    <message>
        <source>veteran</source>
        <translation>veterano</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>calculista</translation>
    </message>
    <message>
        <source>math pro</source>
        <translation>pro de mates</translation>
    </message>
    <message>
        <source>math whiz</source>
        <translation>as de mates</translation>
    </message>
    <message>
        <source>math genius</source>
        <translation>genio de mates</translation>
    </message>
    <message>
        <source>Quixelan</source>
        <translation>Quixelan</translation>
    </message>
    <message>
        <source>&amp;Class Results</source>
        <translation>&amp;Resultados de la clase</translation>
    </message>
    <message>
        <source>Your Highest Scores:  %1</source>
        <translation>Tus mejores puntuaciones:  %1</translation>
    </message>
    <message>
        <source>Your score could not be saved and your old scores cannot be read right now. Please tell your teacher.</source>
        <translation>No se pudieron guardar tus puntos y ahora no se pueden leer tus puntos anteriores. Díselo a tu maestra o maestro, por favor.</translation>
    </message>
    <message>
        <source>Your old scores cannot be read right now, so your highest score is not shown. Please tell your teacher.</source>
        <translation>Ahora no se pueden leer tus puntos anteriores, así que no se ve tu mejor puntuación. Díselo a tu maestra o maestro, por favor.</translation>
    </message>
    <message>
        <source>YOUR LAST %1 GAME</source>
        <translation>TUS ÚLTIMAS %1 PARTIDAS</translation>
    </message>
    <message>
        <source>For Your Last %1 Games</source>
        <translation>En tus últimas %1 partidas</translation>
    </message>
    <message>
        <source>This game: %1, rank %2.</source>
        <translation>Esta partida: %1, rango %2.</translation>
    </message>
    <message>
        <source>Your highest score: %1.</source>
        <translation>Tu mejor puntuación: %1.</translation>
    </message>
    <message>
        <source>Your last %1 game average: %2, rank %3.</source>
        <translation>Promedio de tus últimas %1 partidas: %2, rango %3.</translation>
    </message>
    <message>
        <source>Congratulations, %1!!!!</source>
        <translation>¡Felicidades, %1!!!!</translation>
    </message>
    <message>
        <source>Your old rank was %1.</source>
        <translation>Tu rango anterior era %1.</translation>
    </message>
    <message>
        <source>Your new rank is %1.</source>
        <translation>Tu nuevo rango es %1.</translation>
    </message>
    <message>
        <source>SCORE SUMMARY</source>
        <translation>RESUMEN DE PUNTOS</translation>
    </message>
    <message>
        <source>THIS</source>
        <translation>ESTA</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>PARTIDA</translation>
    </message>
    <message>
        <source>YOUR HIGHEST</source>
        <translation>TU MEJOR</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTUACIÓN</translation>
    </message>
    <message>
        <source>AVERAGE</source>
        <translation>PROMEDIO</translation>
    </message>
    <message>
        <source>RANK</source>
        <translation>RANGO</translation>
    </message>
    <message>
        <source>This Game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>You&apos;ve been promoted...</source>
        <translation>Has subido de rango...</translation>
    </message>
    <message>
        <source>Keep up the good work!!!</source>
        <translation>¡¡¡Sigue así!!!</translation>
    </message>
    <message>
        <source>NO GAMES
STORED YET</source>
        <translation>AÚN NO HAY
PARTIDAS</translation>
    </message>
    <message>
        <source>YOUR LAST
GAME</source>
        <translation>TU ÚLTIMA
PARTIDA</translation>
    </message>
    <message>
        <source>YOUR LAST
%1 GAMES</source>
        <translation>TUS ÚLTIMAS
%1 PARTIDAS</translation>
    </message>
    <message>
        <source>your games</source>
        <translation>tus partidas</translation>
    </message>
    <message>
        <source>this game</source>
        <translation>esta partida</translation>
    </message>
    <message>
        <source>- - 10-game average</source>
        <translation>- - promedio de 10</translation>
    </message>
</context>
<context>
    <name>zentaro::SettingsMenus</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Same as the computer</source>
        <translation>Como el ordenador</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The game will speak its new language the next time it starts.</source>
        <translation>El juego hablará su nuevo idioma la próxima vez que empiece.</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Ten Problem Game</source>
        <translation>Juego de diez problemas</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>&amp;Hint Delay</source>
        <translation>Espera de &amp;pistas</translation>
    </message>
    <message>
        <source>&amp;Flask Graphics</source>
        <translation>Dibujo del &amp;matraz</translation>
    </message>
    <message>
        <source>&amp;Class Folder...</source>
        <translation>Carpeta de la &amp;clase...</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>Fit screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The game will have its new size the next time it starts.</source>
        <translation>El juego tendrá su nuevo tamaño la próxima vez que empiece.</translation>
    </message>
    <message>
        <source>Class Folder</source>
        <translation>Carpeta de la clase</translation>
    </message>
    <message>
        <source>The class folder could not be stored in your settings.</source>
        <translation>No se pudo guardar la carpeta de la clase en tu configuración.</translation>
    </message>
    <message>
        <source>From the next time the game starts, results are kept in the class folder %1.</source>
        <translation>Desde la próxima vez que empiece el juego, los resultados se guardan en la carpeta de la clase %1.</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Juego contra reloj</translation>
    </message>
    <message>
        <source>Combat !  Two Player Game</source>
        <translation>¡Duelo!  Juego para dos</translation>
    </message>
</context>
<context>
    <name>zentaro::SignInScreen</name>
    <message>
        <source>Please Sign In</source>
        <translation>Entra con tu nombre</translation>
    </message>
    <message>
        <source>First time players, please type your name.  When you&apos;re done, click OK.</source>
        <translation>¿Juegas por primera vez? Escribe tu nombre.  Cuando termines, haz clic en OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Otherwise, please select your name from the list.</source>
        <translation>Si no, elige tu nombre de la lista.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>You must enter your name to play!</source>
        <translation>¡Escribe tu nombre para poder jugar!</translation>
    </message>
    <message>
        <source>Is this you? Press OK to play.
If not, please enter your first and last name.</source>
        <translation>¿Eres tú? Pulsa OK para jugar.
Si no, escribe tu nombre y tu apellido.</translation>
    </message>
    <message>
        <source>Name Error</source>
        <translation>Error en el nombre</translation>
    </message>
    <message>
        <source>Your old scores cannot be read right now, so the game will start from the beginning and your new scores may not be saved. Please tell your teacher.</source>
        <translation>Ahora no se pueden leer tus puntos anteriores, así que el juego empieza desde el principio y puede que tus puntos nuevos no se guarden. Díselo a tu maestra o maestro, por favor.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
</context>
<context>
    <name>zentaro::StartupScreen</name>
    <message>
        <source>Press Any Key To Continue</source>
        <translation>Pulsa una tecla para continuar</translation>
    </message>
</context>
<context>
    <name>zentaro::WelcomeScreen</name>
    <message>
        <source>Welcome, %1!!!</source>
        <translation>¡¡¡Hola, %1!!!</translation>
    </message>
    <message>
        <source>Get ready for a Math adventure!  We recommend that you  try the Warm-up Multiple Choice games before playing the Main Puzzle games.</source>
        <translation>¡Prepárate para una aventura de matemáticas!  Te recomendamos probar los calentamientos de opción múltiple antes de jugar a los acertijos principales.</translation>
    </message>
    <message>
        <source>If you are still learning basic math, click here.</source>
        <translation>Si todavía estás aprendiendo a hacer cuentas, haz clic aquí.</translation>
    </message>
    <message>
        <source>Basic Warm-up Game</source>
        <translation>Calentamiento básico</translation>
    </message>
    <message>
        <source>If you have confidence in your basic Math skills, click here for the Intermediate Multiple Choice Warm-up game.</source>
        <translation>Si ya haces bien las cuentas, haz clic aquí para el calentamiento intermedio de opción múltiple.</translation>
    </message>
    <message>
        <source>Intermediate Warm-up Game</source>
        <translation>Calentamiento intermedio</translation>
    </message>
    <message>
        <source>If you would like a more difficult challenge, click here for the Advanced Multiple Choice Warm-up game.</source>
        <translation>Si quieres un reto más difícil, haz clic aquí para el calentamiento avanzado de opción múltiple.</translation>
    </message>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation>Calentamiento avanzado</translation>
    </message>
    <message>
        <source>Or to jump right into the Main games, click here.</source>
        <translation>O, para ir directo a los juegos principales, haz clic aquí.</translation>
    </message>
    <message>
        <source>Main Puzzle Games</source>
        <translation>Acertijos principales</translation>
    </message>
    <message>
        <source>Want to learn more about first?  Click here.</source>
        <translation>¿Quieres saber más antes?  Haz clic aquí.</translation>
    </message>
    <message>
        <source>Grand Overview</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <source>Try Me!</source>
        <translation>¡Pruébame!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
</TS>
