<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CombatTexts</name>
    <message>
        <source>Player Q</source>
        <translation>Jugador Q</translation>
    </message>
    <message>
        <source>Player P</source>
        <translation>Jugador P</translation>
    </message>
    <message>
        <source>Time Left %1</source>
        <translation>Tiempo restante %1</translation>
    </message>
    <message>
        <source>Steal Time %1</source>
        <translation>Tiempo para robar %1</translation>
    </message>
</context>
<context>
    <name>PuzzleBoardTexts</name>
    <message>
        <source>Combat is a race for two players at one keyboard, Player P and Player Q.  Both look at the same problem, and the first player to reach 5 points wins.

As soon as you see a solution, press your key: Player P presses the &quot;P&quot; key and Player Q presses the &quot;Q&quot; key.  The first key pressed takes the turn; the other player&apos;s key does nothing until the turn is over.  Nobody can click a number before pressing his key.

Once you hold the turn you have 8 seconds to click the first number of your solution, and then 40 seconds to finish it.  The clock stands still while a wrong step waits for you to click it.  The seconds left are shown in the box beside the numbers and at the bottom of the screen.

A right answer, or a right UNSOLVABLE claim, wins you a point.  A wrong answer, a wrong claim or running out of time costs you a point, and points can go below zero.

Stealing: when the first player fails, the other player has 15 seconds to press his key and try the same problem.  If he does not, or if he fails too, the first step of a solution is shown and the problem is over.

Skip Problem: before either player has pressed his key, or during the steal time, you may click &quot;Skip Problem&quot; to end the problem.  Nobody&apos;s points change.

The game ends when a player reaches 5 points.  Click &quot;Play Again&quot; for a new game.  Combat games are not written into the players&apos; score history.</source>
        <translation>El duelo es una carrera para dos jugadores con un solo teclado: el jugador P y el jugador Q.  Los dos miran el mismo problema, y gana quien llegue primero a 5 puntos.

En cuanto veas una solución, pulsa tu tecla: el jugador P pulsa la tecla «P» y el jugador Q pulsa la tecla «Q».  La primera tecla que se pulsa se queda con el turno; la tecla del otro no hace nada hasta que acaba el turno.  Nadie puede hacer clic en un número antes de pulsar su tecla.

Cuando tienes el turno, tienes 8 segundos para hacer clic en el primer número de tu solución y luego 40 segundos para terminarla.  El reloj se para mientras un paso equivocado espera a que hagas clic en él.  Los segundos que quedan se ven en el cuadro junto a los números y abajo en la pantalla.

Una respuesta correcta, o decir bien SIN SOLUCIÓN, te da un punto.  Una respuesta equivocada, decir mal SIN SOLUCIÓN o quedarte sin tiempo te quita un punto, y los puntos pueden bajar de cero.

Robar: cuando el primer jugador falla, el otro tiene 15 segundos para pulsar su tecla e intentar el mismo problema.  Si no lo hace, o si también falla, se muestra el primer paso de una solución y el problema termina.

Saltar: antes de que nadie pulse su tecla, o durante el tiempo para robar, podéis hacer clic en «Saltar» para terminar el problema.  Los puntos no cambian.

El juego termina cuando alguien llega a 5 puntos.  Haz clic en «Otra vez» para jugar de nuevo.  Los duelos no se guardan en el historial de puntos de los jugadores.</translation>
    </message>
    <message>
        <source>Combat Game Instructions</source>
        <translation>Instrucciones del duelo</translation>
    </message>
    <message>
        <source>First Step</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Second Step</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Third Step</source>
        <translation>Paso 3</translation>
    </message>
    <message>
        <source>Fourth Step</source>
        <translation>Paso 4</translation>
    </message>
    <message>
        <source>Click to undo this step</source>
        <translation>Haz clic para deshacer este paso</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Erase Entry</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>SEE HINT</source>
        <translation>PISTA</translation>
    </message>
    <message>
        <source>SEE THIRD STEP </source>
        <translation>VER PASO 3 </translation>
    </message>
    <message>
        <source>UNSOLVABLE</source>
        <translation>SIN SOLUCIÓN</translation>
    </message>
    <message>
        <source>Numbers %1. Target %2.</source>
        <translation>Números %1. Objetivo %2.</translation>
    </message>
    <message>
        <source>Q Player</source>
        <translation>Jugador Q</translation>
    </message>
    <message>
        <source>P Player</source>
        <translation>Jugador P</translation>
    </message>
    <message>
        <source>Q Player - if you see the answer, press the &quot;Q&quot; key. </source>
        <translation>Jugador Q: si ves la respuesta, pulsa la tecla «Q». </translation>
    </message>
    <message>
        <source>P Player - if you see the answer, press the &quot;P&quot; key. </source>
        <translation>Jugador P: si ves la respuesta, pulsa la tecla «P». </translation>
    </message>
    <message>
        <source>Skip Problem</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>%1&apos;s turn
%2</source>
        <translation>Turno de %1
%2</translation>
    </message>
    <message>
        <source>%1 may
steal: %2</source>
        <translation>%1 puede
robar: %2</translation>
    </message>
    <message>
        <source>Score  %1</source>
        <translation>Puntos  %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntos %1</translation>
    </message>
    <message>
        <source>P&apos;s Score  %1</source>
        <translation>Puntos P  %1</translation>
    </message>
    <message>
        <source>Q&apos;s Score  %1</source>
        <translation>Puntos Q  %1</translation>
    </message>
    <message>
        <source>Player Q please click on the first number of your solution.</source>
        <translation>Jugador Q, haz clic en el primer número de tu solución.</translation>
    </message>
    <message>
        <source>Player P please click on first number of your solution.</source>
        <translation>Jugador P, haz clic en el primer número de tu solución.</translation>
    </message>
    <message>
        <source>Sorry, Player Q, you took too long to answer.</source>
        <translation>Lo siento, jugador Q, has tardado demasiado.</translation>
    </message>
    <message>
        <source>Sorry, Player P, you took too long to answer.</source>
        <translation>Lo siento, jugador P, has tardado demasiado.</translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation>Haz clic en «Otro problema».</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Otro problema</translation>
    </message>
    <message>
        <source>Solved!  Click on SEE THIRD STEP to see the rest of the solution.</source>
        <translation>¡Resuelto!  Haz clic en VER PASO 3 para ver el resto de la solución.</translation>
    </message>
    <message>
        <source>Next Problem </source>
        <translation>Otro problema </translation>
    </message>
    <message>
        <source>Total Score %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Click on the Play Again button to start another game.</source>
        <translation>Haz clic en «Otra vez» para empezar otra partida.</translation>
    </message>
    <message>
        <source>undo the first step</source>
        <translation>deshacer el paso 1</translation>
    </message>
    <message>
        <source>undo the second step</source>
        <translation>deshacer el paso 2</translation>
    </message>
    <message>
        <source>undo the third step</source>
        <translation>deshacer el paso 3</translation>
    </message>
    <message>
        <source>undo the fourth step</source>
        <translation>deshacer el paso 4</translation>
    </message>
    <message>
        <source>first step answer %1, %2</source>
        <translation>resultado del paso 1: %1, %2</translation>
    </message>
    <message>
        <source>second step answer %1, %2</source>
        <translation>resultado del paso 2: %1, %2</translation>
    </message>
    <message>
        <source>third step answer %1, %2</source>
        <translation>resultado del paso 3: %1, %2</translation>
    </message>
    <message>
        <source>fourth step answer %1, %2</source>
        <translation>resultado del paso 4: %1, %2</translation>
    </message>
    <message>
        <source>type its number</source>
        <translation>escribe su número</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>x or *</source>
        <translation>x o *</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>the big button: start, Next Problem, show scores, SEE THIRD STEP, SEE FOURTH STEP</source>
        <translation>el botón grande: Empezar, Otro problema, Ver puntos, VER PASO 3, VER PASO 4</translation>
    </message>
    <message>
        <source>pick the available number with that value (type two digits quickly for 10 and more)</source>
        <translation>elige el número libre con ese valor (para 10 o más, escribe dos cifras seguidas)</translation>
    </message>
    <message>
        <source>move between the numbers</source>
        <translation>pasa de un número a otro</translation>
    </message>
    <message>
        <source>pick the operation (x or * for times)</source>
        <translation>elige la operación (x o * para multiplicar)</translation>
    </message>
    <message>
        <source>Erase Entry (or undo a wrong step)</source>
        <translation>Borrar (o deshacer un paso equivocado)</translation>
    </message>
    <message>
        <source>SEE HINT, when a hint is on offer</source>
        <translation>PISTA, cuando hay una pista</translation>
    </message>
    <message>
        <source>UNSOLVABLE: claim the puzzle cannot be done</source>
        <translation>SIN SOLUCIÓN: dices que el acertijo no se puede resolver</translation>
    </message>
    <message>
        <source>two-player game: take the turn when you see the answer</source>
        <translation>juego de dos: te toca cuando ves la respuesta</translation>
    </message>
    <message>
        <source>available</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>used</source>
        <translation>usado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>objetivo %1</translation>
    </message>
    <message>
        <source>There is no %1 on the board.</source>
        <translation>El %1 no está en el tablero.</translation>
    </message>
    <message>
        <source>Game Over </source>
        <translation>Fin del juego </translation>
    </message>
    <message>
        <source>You get a 20 percent bonus because you didn&apos;t use any hints!</source>
        <translation>¡Ganas un 20 por ciento extra porque no has usado ninguna pista!</translation>
    </message>
    <message>
        <source>Your Score:</source>
        <translation>Tus puntos:</translation>
    </message>
    <message>
        <source>Your Bonus:</source>
        <translation>Tu extra:</translation>
    </message>
    <message>
        <source>Your New Score:</source>
        <translation>Puntos nuevos:</translation>
    </message>
    <message>
        <source>Congratulations, %1!!!</source>
        <translation>¡¡¡Enhorabuena, %1!!!</translation>
    </message>
    <message>
        <source>Well Done, %1!!! </source>
        <translation>¡¡¡Muy bien, %1!!! </translation>
    </message>
    <message>
        <source>Game Over. %1</source>
        <translation>Fin del juego. %1</translation>
    </message>
    <message>
        <source>Game Over. %1 You get a 20 percent bonus because you didn&apos;t use any hints! Your New Score: %2</source>
        <translation>Fin del juego. %1 ¡Ganas un 20 por ciento extra porque no has usado ninguna pista! Puntos nuevos: %2</translation>
    </message>
    <message>
        <source>Intermediate Warmup Game</source>
        <translation>Calentamiento intermedio</translation>
    </message>
    <message>
        <source>Advanced Warmup Game</source>
        <translation>Calentamiento avanzado</translation>
    </message>
    <message>
        <source>Game Tips</source>
        <translation>Consejos</translation>
    </message>
    <message>
        <source>Puzzle Game Tips and Strategies</source>
        <translation>Consejos y trucos para los acertijos</translation>
    </message>
    <message>
        <source>No Solution Explanation</source>
        <translation>¿Cuándo no hay solución?</translation>
    </message>
    <message>
        <source>Try the time-trial game.</source>
        <translation>¡Prueba el juego contra reloj!</translation>
    </message>
    <message>
        <source>You haven&apos;t tried playing the time-trial game yet.  Many players find that game more exciting than the ten-problem game.  To play the time trial game, go to &apos;Options&apos; on the menu bar.</source>
        <translation>Todavía no has probado el juego contra reloj.  A muchos jugadores les parece más emocionante que el juego de diez problemas.  Para jugarlo, ve a «Opciones» en la barra de menús.</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition / %1 /  Players P and Q Playing</source>
        <translation>Zentaro - Edición Matemáticas / %1 / Juegan P y Q</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition / %1 / %2 Playing</source>
        <translation>Zentaro - Edición Matemáticas / %1 / Juega %2</translation>
    </message>
    <message>
        <source>Click on SEE FOURTH STEP to see the last step.</source>
        <translation>Haz clic en VER PASO 4 para ver el último paso.</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Now click on the first number from your solution or on UNSOLVABLE.</source>
        <translation>Ahora haz clic en el primer número de tu solución o en SIN SOLUCIÓN.</translation>
    </message>
    <message>
        <source>Now click on the first number from your solution.</source>
        <translation>Ahora haz clic en el primer número de tu solución.</translation>
    </message>
    <message>
        <source>A hint is on offer: SEE HINT.</source>
        <translation>Hay una pista: PISTA.</translation>
    </message>
    <message>
        <source>Oops, there is an answer.  Click on the correct number.</source>
        <translation>¡Uy! Sí hay solución.  Haz clic en el número correcto.</translation>
    </message>
    <message>
        <source>Now click on the next number from your solution.</source>
        <translation>Ahora haz clic en el siguiente número de tu solución.</translation>
    </message>
    <message>
        <source>Please click on a green square.</source>
        <translation>Haz clic en un cuadro verde.</translation>
    </message>
    <message>
        <source>Please click on one of the black operation squares below.</source>
        <translation>Haz clic abajo en uno de los cuadros negros de operaciones.</translation>
    </message>
    <message>
        <source>Please click on valid square.</source>
        <translation>Haz clic en un cuadro válido.</translation>
    </message>
    <message>
        <source>Three-Number Puzzle Game</source>
        <translation>Acertijo de tres números</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Juego contra reloj</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Espera un momento.</translation>
    </message>
    <message>
        <source>Oops, wrong start.  Click to redo.</source>
        <translation>¡Uy! Mal comienzo.  Haz clic y empieza otra vez.</translation>
    </message>
    <message>
        <source>Oops, wrong answer.  Click to try again.</source>
        <translation>¡Uy! Resultado equivocado.  Haz clic y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Four-Number Puzzle Game</source>
        <translation>Acertijo de cuatro números</translation>
    </message>
    <message>
        <source>Oops, wrong start.  Click to try again.</source>
        <translation>¡Uy! Mal comienzo.  Haz clic y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Oops, second step is wrong.  Click to continue.</source>
        <translation>¡Uy! El paso 2 está mal.  Haz clic para seguir.</translation>
    </message>
    <message>
        <source>Oops, third step is wrong.  Click to continue.</source>
        <translation>¡Uy! El paso 3 está mal.  Haz clic para seguir.</translation>
    </message>
    <message>
        <source>Five-Number Puzzle Game</source>
        <translation>Acertijo de cinco números</translation>
    </message>
    <message>
        <source>Time Trial</source>
        <translation>Contra reloj</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>SIN SOLUCIÓN</translation>
    </message>
    <message>
        <source>Please select from green squares.</source>
        <translation>Elige un cuadro verde.</translation>
    </message>
    <message>
        <source>Please select an operation below.</source>
        <translation>Elige abajo una operación.</translation>
    </message>
    <message>
        <source>Click on the first number from your solution.</source>
        <translation>Haz clic en el primer número de tu solución.</translation>
    </message>
    <message>
        <source>Now click on the correct operation.</source>
        <translation>Ahora haz clic en la operación correcta.</translation>
    </message>
    <message>
        <source>Now click below on the correct operation.</source>
        <translation>Ahora haz clic abajo en la operación correcta.</translation>
    </message>
    <message>
        <source>Oops, the numbers must divide evenly.  Select again.</source>
        <translation>¡Uy! La división tiene que ser exacta.  Elige otra vez.</translation>
    </message>
    <message>
        <source>Now select plus, minus, times, or divides.</source>
        <translation>Ahora elige más, menos, por o entre.</translation>
    </message>
    <message>
        <source>Oops, you are wrong. Click to continue</source>
        <translation>¡Uy! Eso está mal. Haz clic para seguir</translation>
    </message>
    <message>
        <source>Click on the first number from your solution or on UNSOLVABLE.</source>
        <translation>Haz clic en el primer número de tu solución o en SIN SOLUCIÓN.</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals %4.</source>
        <translation>%1 %2 %3 es igual a %4.</translation>
    </message>
    <message>
        <source>show scores</source>
        <translation>Ver puntos</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>SEE FOURTH STEP </source>
        <translation>VER PASO 4 </translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
</context>
<context>
    <name>PuzzleGameTexts</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>HINT    </source>
        <translation>PISTA    </translation>
    </message>
    <message>
        <source>First step of problem:  </source>
        <translation>Primer paso:  </translation>
    </message>
    <message>
        <source> HINT   </source>
        <translation> PISTA   </translation>
    </message>
    <message>
        <source>HINT  </source>
        <translation>PISTA  </translation>
    </message>
    <message>
        <source>Oops - there is no solution!</source>
        <translation>¡Uy! Este problema no tiene solución.</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntos %1</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Problem %1 of 10</source>
        <translation>Problema %1 de 10</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Time Left%1</source>
        <translation>Quedan%1</translation>
    </message>
    <message>
        <source>Time Left 0</source>
        <translation>Quedan 0</translation>
    </message>
    <message>
        <source>Average Score%1</source>
        <translation>Media%1</translation>
    </message>
    <message>
        <source>Total Score  %1</source>
        <translation>Total  %1</translation>
    </message>
</context>
<context>
    <name>WarmupBoardTexts</name>
    <message>
        <source>Correct! %1</source>
        <translation>¡Correcto! %1</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 is wrong. %2.</source>
        <translation>El %1 no es correcto. %2.</translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation>Haz clic en «Otro problema».</translation>
    </message>
    <message>
        <source>CORRECT !!! Now click on another solution.</source>
        <translation>¡¡¡CORRECTO!!! Ahora haz clic en otra solución.</translation>
    </message>
    <message>
        <source>Hint: %1 %2 %3.</source>
        <translation>Pista: %1 %2 %3.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Otro problema</translation>
    </message>
    <message>
        <source>show scores</source>
        <translation>Ver puntos</translation>
    </message>
    <message>
        <source>Now click on the show scores button to see your results.</source>
        <translation>Ahora haz clic en «Ver puntos» para ver tus resultados.</translation>
    </message>
    <message>
        <source>Game Over. %1 %2. Now click on the show scores button to see your results.</source>
        <translation>Fin del juego. %1 %2. Ahora haz clic en «Ver puntos» para ver tus resultados.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>SOLUTIONS</source>
        <translation>SOLUCIONES</translation>
    </message>
    <message>
        <source>Game Over </source>
        <translation>Fin del juego </translation>
    </message>
    <message>
        <source>Subtraction Only</source>
        <translation>Solo restas</translation>
    </message>
    <message>
        <source>Puzzle Game Tips and Strategies</source>
        <translation>Consejos y trucos para los acertijos</translation>
    </message>
    <message>
        <source>Try the time-trial game.</source>
        <translation>¡Prueba el juego contra reloj!</translation>
    </message>
    <message>
        <source>You haven&apos;t tried playing the time-trial game yet.  Many players find that game more exciting than the ten-problem game.  To play the time trial game, go to &apos;Options&apos; on the menu bar.</source>
        <translation>Todavía no has probado el juego contra reloj.  A muchos jugadores les parece más emocionante que el juego de diez problemas.  Para jugarlo, ve a «Opciones» en la barra de menús.</translation>
    </message>
    <message>
        <source>Well Done, %1!!!</source>
        <translation>¡¡¡Muy bien, %1!!!</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>es igual a</translation>
    </message>
    <message>
        <source>first number %1</source>
        <translation>primer número %1</translation>
    </message>
    <message>
        <source>second number %1</source>
        <translation>segundo número %1</translation>
    </message>
    <message>
        <source>the big button: start, Next Problem, show scores</source>
        <translation>el botón grande: Empezar, Otro problema, Ver puntos</translation>
    </message>
    <message>
        <source>pick the purple choice at that place, from the left</source>
        <translation>elige el cuadro morado de ese lugar, contando desde la izquierda</translation>
    </message>
    <message>
        <source>move between the choices</source>
        <translation>pasa de una respuesta a otra</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2, wrong</source>
        <translation>respuesta %1 de 5: %2, incorrecta</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2</source>
        <translation>respuesta %1 de 5: %2</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
</context>
<context>
    <name>WarmupGameTexts</name>
    <message>
        <source>Please click one of the five purple squares.</source>
        <translation>Haz clic en uno de los cinco cuadros morados.</translation>
    </message>
    <message>
        <source>Please click on one of the purple squares.</source>
        <translation>Haz clic en uno de los cuadros morados.</translation>
    </message>
    <message>
        <source>Please wait until all choices are visible.</source>
        <translation>Espera hasta que se vean todas las respuestas.</translation>
    </message>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation>Calentamiento avanzado</translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game</source>
        <translation>Calentamiento intermedio con opciones</translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Addition</source>
        <translation>Calentamiento con opciones - Suma</translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Subtraction</source>
        <translation>Calentamiento con opciones - Resta</translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Multiplication</source>
        <translation>Calentamiento con opciones - Multiplicación</translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Division</source>
        <translation>Calentamiento con opciones - División</translation>
    </message>
    <message>
        <source>Warm-up Game</source>
        <translation>Calentamiento</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition / %1 / %2 Playing</source>
        <translation>Zentaro - Edición Matemáticas / %1 / Juega %2</translation>
    </message>
    <message>
        <source>Use addition to solve.</source>
        <translation>Usa la suma.</translation>
    </message>
    <message>
        <source>Use subtraction to solve.</source>
        <translation>Usa la resta.</translation>
    </message>
    <message>
        <source>Use multiplication to solve.</source>
        <translation>Usa la multiplicación.</translation>
    </message>
    <message>
        <source>Use division to solve.</source>
        <translation>Usa la división.</translation>
    </message>
    <message>
        <source>Use addition, subtraction, multiplication, or division  to solve.</source>
        <translation>Usa la suma, la resta, la multiplicación o la división.</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals what?</source>
        <translation>¿%1 %2 %3 es igual a cuánto?</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <translation>%1 y %2.</translation>
    </message>
    <message>
        <source>%1 %2 Choices: %3.</source>
        <translation>%1 %2 Respuestas: %3.</translation>
    </message>
</context>
</TS>
