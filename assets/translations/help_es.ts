<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HelpTexts</name>
    <message>
        <source>Welcome to Zentaro - Math Edition.  Get ready to play an exciting math game that will challenge you, no matter how far you advance.  Prepare for a challenge!

There are three games from which to choose.  There is a three-number game, a four-number game, and a five-number game.  Each of the games consists of four levels.  The higher the level, the more difficult the problems.  To make the games more challenging, levels three and four of the three-number and four-number problem games contain unsolvables.  These games contain no more than two unsolvable problems, or problems that cannot be solved with the numbers provided, per round.</source>
        <translation>Te damos la bienvenida a Zentaro - Edición Matemáticas.  Prepárate para jugar a un juego de matemáticas emocionante que siempre será un reto para ti, llegues hasta donde llegues.  ¿Estás listo?

Puedes elegir entre tres juegos: uno con tres números, otro con cuatro números y otro con cinco números.  Cada juego tiene cuatro niveles.  Cuanto más alto es el nivel, más difíciles son los problemas.  Para que sea todavía más emocionante, en los niveles tres y cuatro de los juegos de tres y cuatro números también hay problemas sin solución.  Son problemas que no se pueden resolver con los números que te dan.  En cada ronda hay dos como mucho.</translation>
    </message>
    <message>
        <source>You can play the game in two different ways.  There is a time-trial mode, in which you answer as many problems as you can in the allotted time, and a ten-problem game, in which you must try to answer ten problems as quickly as possible.  The time-trial option seems to be more exciting and the ten-problem game is intended for people who don&apos;t like time limits.  You can select one of the two ways of playing in the Options menu.

We recommend starting on level one of the three-number problems.  When you decide you need more of a challenge, move on to the next level.  Good luck!</source>
        <translation>Puedes jugar de dos maneras.  En el juego contra reloj resuelves todos los problemas que puedas antes de que se acabe el tiempo.  En el juego de diez problemas intentas resolver diez problemas lo más rápido posible.  El juego contra reloj suele ser más emocionante, y el juego de diez problemas es para quien prefiere jugar sin reloj.  Eliges la manera de jugar en el menú Opciones.

Te recomendamos empezar por el nivel uno de los problemas de tres números.  Cuando te parezca fácil, pasa al siguiente nivel.  ¡Buena suerte!</translation>
    </message>
    <message>
        <source>       Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an incorrect solution or use a hint, the time bonus is set to zero and your score for that problem is cut in half.  For example, if you enter an incorrect solution or use the first hint in a four-number problem, the highest score you can then get on that problem is 50 points.   </source>
        <translation>       Cada problema vale hasta 100 puntos más el bonus de tiempo.  Pero cada vez que escribes una solución equivocada o usas una pista, el bonus de tiempo baja a cero y tus puntos de ese problema se reducen a la mitad.  Por ejemplo, si escribes una solución equivocada o usas la primera pista en un problema de cuatro números, lo máximo que puedes conseguir en ese problema son 50 puntos.   </translation>
    </message>
    <message>
        <source>       The TIME BONUS decreases until it reaches zero, or you enter an incorrect solution or take a hint.
You can earn another bonus if you don&apos;t take any hints over the course of a time-trial game.  This bonus is 20 percent of your score.</source>
        <translation>       La BONIFICACIÓN DE TIEMPO baja hasta llegar a cero, o hasta que escribes una solución equivocada o usas una pista.
Puedes ganar otro bonus si no usas ninguna pista en toda una partida contra reloj.  Este bonus es el 20 por ciento de tus puntos.</translation>
    </message>
    <message>
        <source>       Every time you play a game, the computer remembers your score.  The scores for each level correspond to a rank.  For example, if you score 1230 on Level 3 of the four-number problems, your rank for that game will be &apos;Quixelan.&apos;  You also receive a rank for the average of your scores for each level of each of the games.  If you&apos;ve played more than 10 games, the computer only uses the scores from your last 10 games to compute your average.</source>
        <translation>       Cada vez que juegas, el ordenador recuerda tus puntos.  Los puntos de cada nivel corresponden a un rango.  Por ejemplo, si consigues 1230 puntos en el nivel 3 de los problemas de cuatro números, tu rango en esa partida será &apos;Quixelan&apos;.  También recibes un rango por la media de tus puntos en cada nivel de cada juego.  Si has jugado más de 10 partidas, el ordenador solo usa tus últimas 10 partidas para calcular la media.</translation>
    </message>
    <message>
        <source>There are many reasons to play Zentaro - Math Edition!  Here are just a few:</source>
        <translation>¡Hay muchas razones para jugar a Zentaro - Edición Matemáticas!  Aquí tienes solo algunas:</translation>
    </message>
    <message>
        <source>12 levels ensure that you will always be challenged, no matter how smart you get!</source>
        <translation>¡12 niveles para que siempre tengas un reto, por muy listo que te vuelvas!</translation>
    </message>
    <message>
        <source>A virtually infinite number of problems are generated.</source>
        <translation>Hay casi infinitos problemas.</translation>
    </message>
    <message>
        <source>Unlimited hours of game play are available.</source>
        <translation>Puedes jugar horas y horas, todo lo que quieras.</translation>
    </message>
    <message>
        <source>The game is extremely easy to learn - but impossible to master completely.</source>
        <translation>El juego es muy fácil de aprender, pero casi nadie llega a dominarlo del todo.</translation>
    </message>
    <message>
        <source>Teaches problem solving, factoring, pre-algebra, addition, subtraction, division, and multiplication.</source>
        <translation>Practicas cómo resolver problemas, descomponer en factores, el principio del álgebra, la suma, la resta, la división y la multiplicación.</translation>
    </message>
    <message>
        <source>Exciting one-on-one play is available!</source>
        <translation>¡Emocionantes duelos entre dos jugadores!</translation>
    </message>
    <message>
        <source>Teaches pre-algebra painlessly - without the player even being aware of it.</source>
        <translation>Aprendes el principio del álgebra sin esfuerzo, casi sin darte cuenta.</translation>
    </message>
    <message>
        <source>Hints are given - a valuable learning tool.</source>
        <translation>Hay pistas, que te ayudan mucho a aprender.</translation>
    </message>
    <message>
        <source>Strategy tips are given to boost learning.</source>
        <translation>Hay consejos de estrategia para aprender más.</translation>
    </message>
    <message>
        <source>Players will see their math scores zoom!  Typical improvement - scores double in a few sessions.</source>
        <translation>¡Tus notas de matemáticas van a subir!  Muchas veces los puntos se duplican en pocas partidas.</translation>
    </message>
    <message>
        <source>Welcome to the &apos;No Solution&apos; levels!  The &apos;No Solution&apos; levels are levels three and four of the three-number and four-number problem games.  These levels have greater challenge because some of the problems have no solutions.  </source>
        <translation>¡Te damos la bienvenida a los niveles &apos;Sin solución&apos;!  Son los niveles tres y cuatro de los juegos de tres y cuatro números.  Estos niveles son más difíciles porque algunos problemas no tienen solución.  </translation>
    </message>
    <message>
        <source>The &apos;No Solution&apos; levels have a practical purpose; many problems in real life have no solution.  It&apos;s important to know this so you can move on to problems that are solvable.  It can actually be a harder skill to determine a problem has no solution than to solve a problem, as you may soon find out. </source>
        <translation>Los niveles &apos;Sin solución&apos; tienen un buen motivo: en la vida real, muchos problemas no tienen solución.  Es importante saberlo para poder dedicarte a los problemas que sí se pueden resolver.  Darse cuenta de que un problema no tiene solución puede ser incluso más difícil que resolverlo, como pronto vas a ver. </translation>
    </message>
    <message>
        <source>Furthermore, these levels teach you that many times when it appears that a problem has no solution, it actually does.  By playing these levels you will greatly improve your ability to detect when a problem really has no solution.</source>
        <translation>Además, en estos niveles aprendes que muchas veces parece que un problema no tiene solución, pero sí la tiene.  Jugando en estos niveles, cada vez sabrás mejor cuándo un problema de verdad no tiene solución.</translation>
    </message>
    <message>
        <source>Also, playing these levels teaches valuable strategies.  There are no more than two unsolvable problems in any game.  Therefore, after you encounter two unsolvable problems you know the rest must be solvable.</source>
        <translation>Y también aprendes buenas estrategias.  En cada partida hay dos problemas sin solución como mucho.  Así que, cuando ya has encontrado dos, sabes que todos los demás se pueden resolver.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>¡Buena suerte!</translation>
    </message>
    <message>
        <source>Welcome!  Here is an explanation of the two types of games, the Multiple Choice Warm-up games and the Three, Four, and Five Number Puzzle games.  The Warm-up games get you ready for the Puzzle games.  Once you are ready, the Puzzle games will supply you thousands of hours of Math fun - and boost your math scores dramatically!</source>
        <translation>¡Hola!  Aquí te explicamos los dos tipos de juegos: los juegos de calentamiento con opciones y los juegos de acertijos con tres, cuatro y cinco números.  Los juegos de calentamiento te preparan para los acertijos.  Cuando estés listo, los acertijos te darán miles de horas de diversión con las matemáticas, ¡y tus notas de matemáticas mejorarán muchísimo!</translation>
    </message>
    <message>
        <source>There are three Warm-up games: Basic, Intermediate and Advanced.  If you are not sure of your easy adding, subtracting, multiplying and dividing, start with the Basic Warm-up game.  If you are already good at easy arithmetic, start with the Intermediate Warm-up game.  If you feel really confident, go straight to the Advanced Warm-up game.</source>
        <translation>Hay tres juegos de calentamiento: básico, intermedio y avanzado.  Si todavía no te sientes seguro con las sumas, restas, multiplicaciones y divisiones fáciles, empieza con el calentamiento básico.  Si ya se te dan bien las cuentas fáciles, empieza con el calentamiento intermedio.  Si te sientes con mucha confianza, ve directamente al calentamiento avanzado.</translation>
    </message>
    <message>
        <source>In the Basic Warm-up game, you first choose the operation you want to practise: addition, subtraction, multiplication or division.  Every problem of that game uses only the operation you chose.  For example, if you choose multiplication, you might see the problem 6 times 3 = ?  Under it are five purple squares with the choices 16, 17, 18, 19 or 20.  You click on the square with the right answer.  Here the solution is 18, because 6 x 3 = 18.</source>
        <translation>En el calentamiento básico, primero eliges la operación que quieres practicar: suma, resta, multiplicación o división.  Todos los problemas de esa partida usan solo la operación que elegiste.  Por ejemplo, si eliges la multiplicación, puedes ver el problema 6 x 3 = ?  Debajo hay cinco casillas moradas con los números 16, 17, 18, 19 y 20.  Haz clic en la casilla con la respuesta correcta.  Aquí la solución es 18, porque 6 x 3 = 18.</translation>
    </message>
    <message>
        <source>In the Intermediate Warm-up game, a problem can use any one of the four operations, and part of the fun is finding out which one.  For example, you might see 6 ? 3 = ?, with the choices 9, 12, 16, 19 and 22.  Only one of them is right.  The solution is 9, by addition, because 6 + 3 = 9.  The other operations give numbers that are not on the list: 6 - 3 = 3, 6 x 3 = 18 and 6 / 3 = 2.  The first time you play this game, an interactive help screen shows you how it works.</source>
        <translation>En el calentamiento intermedio, un problema puede usar cualquiera de las cuatro operaciones, y parte de la gracia es descubrir cuál.  Por ejemplo, puedes ver 6 ? 3 = ? con los números 9, 12, 16, 19 y 22.  Solo uno es correcto.  La solución es 9, con una suma, porque 6 + 3 = 9.  Las otras operaciones dan números que no están en la lista: 6 - 3 = 3, 6 x 3 = 18 y 6 / 3 = 2.  La primera vez que juegues, una lección interactiva te enseñará cómo funciona.</translation>
    </message>
    <message>
        <source>The Advanced Warm-up game is harder, because now you must find ALL of the correct answers, not just one.  For example, you might see 6 ? 3 = ?, with the choices 2, 3, 6, 9 and 18.  This time you must click on 2, 3, 9 and 18, because 6 / 3 = 2, 6 - 3 = 3, 6 + 3 = 9 and 6 x 3 = 18.  Only the 6 is wrong.  The first time you play this game, an interactive help screen shows you how it works too.</source>
        <translation>El calentamiento avanzado es más complicado, porque ahora tienes que encontrar TODAS las respuestas correctas, no solo una.  Por ejemplo, puedes ver 6 ? 3 = ? con los números 2, 3, 6, 9 y 18.  Esta vez tienes que hacer clic en 2, 3, 9 y 18, porque 6 / 3 = 2, 6 - 3 = 3, 6 + 3 = 9 y 6 x 3 = 18.  Solo el 6 está mal.  La primera vez que juegues, una lección interactiva también te enseñará cómo funciona.</translation>
    </message>
    <message>
        <source>The Warm-up games make you familiar with all four operations, so that you can use them quickly and without mistakes.  We suggest that you work your way up from the Basic game to the Intermediate game and then to the Advanced game before you start the Puzzle games.</source>
        <translation>Con los juegos de calentamiento te acostumbras a las cuatro operaciones, para usarlas rápido y sin errores.  Te recomendamos ir subiendo del juego fácil al medio y después al difícil antes de empezar con los acertijos.</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Juegos de acertijos</translation>
    </message>
    <message>
        <source>In the Puzzle games you are given some numbers and an answer.  You must use ALL of the given numbers exactly ONCE, with addition, subtraction, multiplication or division, to make the answer.  You work one step at a time, and each step joins two numbers into a new number that you can use in the next step.  For example, in the problem (3, 4, 5) = 2 you are given 3, 4 and 5, and you must make 2.  First 3 + 4 = 7, and then 7 - 5 = 2.  Each of the numbers 3, 4 and 5 was used once, and the last step gave 2.  In the game you click on a number, then on a sign, then on another number.  The first time you play a Puzzle game, an interactive help screen walks you through a sample problem.</source>
        <translation>En los acertijos te damos unos números y un resultado.  Tienes que usar TODOS los números exactamente UNA vez, con sumas, restas, multiplicaciones o divisiones, para llegar al resultado.  Vas paso a paso, y cada paso junta dos números en un número nuevo que puedes usar en el paso siguiente.  Por ejemplo, en el problema (3, 4, 5) = 2 tienes 3, 4 y 5, y tienes que llegar a 2.  Primero 3 + 4 = 7, y después 7 - 5 = 2.  Cada uno de los números 3, 4 y 5 se usó una vez, y el último paso dio 2.  En el juego haces clic en un número, después en un signo y después en otro número.  La primera vez que juegues a un acertijo, una lección interactiva te guiará por un problema de ejemplo.</translation>
    </message>
    <message>
        <source>The Three Number Puzzles are the easiest, the Four Number Puzzles are harder, and the Five Number Puzzles are the hardest.  We recommend that you start with three numbers.  When three numbers start to feel easy, move on to four numbers, and later to five.</source>
        <translation>Los acertijos de tres números son los más fáciles, los de cuatro números son más difíciles y los de cinco números son los más difíciles.  Te recomendamos empezar con tres números.  Cuando tres números te parezcan fáciles, pasa a cuatro números, y más adelante a cinco.</translation>
    </message>
    <message>
        <source>Each Puzzle game has four levels of difficulty.  Level 1 is the easiest, and the higher the level, the more difficult the problems.  At levels 3 and 4 of the Three and Four Number games, a few problems cannot be solved at all.  When you are sure that a problem has no solution, click on the UNSOLVABLE button.</source>
        <translation>Cada juego de acertijos tiene cuatro niveles.  El nivel 1 es el más fácil, y cuanto más alto es el nivel, más difíciles son los problemas.  En los niveles 3 y 4 de los juegos de tres y cuatro números, algunos problemas no se pueden resolver.  Cuando estés seguro de que un problema no tiene solución, haz clic en el botón SIN SOLUCIÓN.</translation>
    </message>
    <message>
        <source>Both kinds of games, the Warm-ups and the Puzzles, can be played in two modes.  The first is the &quot;Ten Problem&quot; mode.  You get ten problems, and you try to solve all of them as quickly as you can.  There is no time limit, so this is a good way to start.  Every problem you solve is worth up to 100 points, plus a time bonus for being quick.</source>
        <translation>Los dos tipos de juegos, los calentamientos y los acertijos, se pueden jugar de dos maneras.  La primera es la de &quot;diez problemas&quot;.  Te damos diez problemas e intentas resolverlos todos lo más rápido que puedas.  No hay límite de tiempo, así que es una buena manera de empezar.  Cada problema resuelto vale hasta 100 puntos, más un bonus de tiempo si eres rápido.</translation>
    </message>
    <message>
        <source>The second mode is the Time Trial.  You solve as many problems as you can before the time runs out: two and a half minutes in the Three Number game, four minutes in the Four and Five Number games, and one minute in the Warm-ups.  Most players start with the Ten Problem mode, and once they know the game well, they like the Time Trial best.  You choose the mode in the Options menu.</source>
        <translation>La segunda manera es el juego contra reloj.  Resuelves todos los problemas que puedas antes de que se acabe el tiempo: dos minutos y medio en el juego de tres números, cuatro minutos en los de cuatro y cinco números, y un minuto en los calentamientos.  Casi todos empiezan con diez problemas y, cuando ya conocen bien el juego, el juego contra reloj es el que más les gusta.  Eliges la manera de jugar en el menú Opciones.</translation>
    </message>
    <message>
        <source>Playing Time Trials brings dramatic improvement.  Players often double their scores in less than one hour of play.  So start playing, watch your scores climb, and have fun!</source>
        <translation>Jugar contra reloj te hace mejorar muchísimo.  Muchas veces los jugadores duplican sus puntos en menos de una hora.  Así que ¡a jugar, mira cómo suben tus puntos y diviértete!</translation>
    </message>
    <message>
        <source>++ Try factoring the answer - that is, find the product of two numbers that equal the
answer.  Then try to make those two numbers out of the given numbers.  For example,
in the problem (1, 4, 5) = 25, the answer 25 is 5 x 5 = 25.  You already have one 5,
so make the other 5 out of the 1 and the 4: first 1 + 4 = 5, then 5 x 5 = 25.
In one line, (1 + 4) x 5 = 25.  Here are some answers and ways to factor them:
          15 = 3 x 5          15 = 1 x 15
          20 = 4 x 5          20 = 2 x 10          20 = 1 x 20
          12 = 3 x 4          12 = 2 x 6            12 = 1 x 12
Some numbers cannot be factored into two smaller numbers, because the only way to
make them by multiplying is 1 times the number itself.  They are called prime numbers.
The prime numbers up to 25 are 2, 3, 5, 7, 11, 13, 17, 19 and 23.  When the answer
is a prime number, look for a sum or a difference in the last step instead of a
product.  For example, 11 is a prime number, so in the problem (2, 3, 4) = 11, try to
end with a sum: 2 x 4 = 8, and then 8 + 3 = 11.</source>
        <translation>++ Descompón el resultado en factores, es decir, busca dos números cuyo producto
sea el resultado.  Después intenta formar esos dos números con los números que te
dan.  Por ejemplo, en el problema (1, 4, 5) = 25, el resultado es 25 = 5 x 5.  Ya
tienes un 5, así que forma el otro 5 con el 1 y el 4: primero 1 + 4 = 5, y después
5 x 5 = 25.  En una línea: (1 + 4) x 5 = 25.  Aquí tienes algunos resultados y
maneras de descomponerlos:
          15 = 3 x 5          15 = 1 x 15
          20 = 4 x 5          20 = 2 x 10          20 = 1 x 20
          12 = 3 x 4          12 = 2 x 6            12 = 1 x 12
Algunos números no se pueden descomponer en dos números más pequeños, porque la
única forma de obtenerlos multiplicando es 1 por el propio número.  Se llaman
números primos.  Los números primos hasta 25 son 2, 3, 5, 7, 11, 13, 17, 19 y 23.
Si el resultado es un número primo, busca una suma o una resta en el último paso
en vez de un producto.  Por ejemplo, 11 es un número primo, así que en el problema
(2, 3, 4) = 11 intenta terminar con una suma: 2 x 4 = 8, y después 8 + 3 = 11.</translation>
    </message>
    <message>
        <source>++ Pair up the given numbers and look at their differences.  Two pairs that each
give 1 can be added to make 2.  For example, in the problem (3, 4, 9, 10) = 2,
4 - 3 = 1, 10 - 9 = 1, and then 1 + 1 = 2.  The numbers of a pair do not have to be
next to each other.  In the problem (2, 4, 6, 15) = 15, pair the 15 with the 2 and
the 6 with the 4: 15 - 2 = 13, 6 - 4 = 2, and then 13 + 2 = 15.</source>
        <translation>++ Forma parejas con los números que te dan y mira sus diferencias.  Dos parejas
que dan 1 cada una se pueden sumar para obtener 2.  Por ejemplo, en el problema
(3, 4, 9, 10) = 2, 4 - 3 = 1, 10 - 9 = 1, y después 1 + 1 = 2.  Los números de una
pareja no tienen que estar juntos.  En el problema (2, 4, 6, 15) = 15, junta el 15
con el 2 y el 6 con el 4: 15 - 2 = 13, 6 - 4 = 2, y después 13 + 2 = 15.</translation>
    </message>
    <message>
        <source>++ Look for two numbers whose product is close to the answer.  Then use the other
numbers to make up the difference.  For example, in the problem (1, 4, 6, 11) = 50,
4 x 11 = 44, which is only 6 less than 50, because 50 - 44 = 6.  The numbers you still
have, 6 and 1, can make 6: 6 x 1 = 6.  Then 6 + 44 = 50.  The closer the product is
to the answer, the less you have left to make with the other numbers.</source>
        <translation>++ Busca dos números cuyo producto esté cerca del resultado.  Después usa los otros
números para completar la diferencia.  Por ejemplo, en el problema
(1, 4, 6, 11) = 50, 4 x 11 = 44, que es solo 6 menos que 50, porque 50 - 44 = 6.
Con los números que te quedan, 6 y 1, puedes formar 6: 6 x 1 = 6.  Después
6 + 44 = 50.  Cuanto más cerca esté el producto del resultado, menos te queda por
formar con los otros números.</translation>
    </message>
    <message>
        <source>++ Make the given numbers simpler.  Sometimes two of the numbers can be joined into
a small, friendly number first.  For example, in the problem (5, 9, 18) = 7, you can
see that 18 / 9 = 2.  Now the problem is much easier: it becomes (5, 2) = 7, and
5 + 2 = 7.  Two numbers that are the same are also worth a look, because one divided
by the other is always 1, and a first step can make such a pair.  In the problem
(2, 5, 7, 9) = 10, first 7 - 2 = 5, then 5 / 5 = 1, so the problem becomes
(1, 9) = 10, and 1 + 9 = 10.</source>
        <translation>++ Haz más sencillos los números que te dan.  A veces puedes juntar primero dos
números en un número pequeño y fácil.  Por ejemplo, en el problema (5, 9, 18) = 7,
ves que 18 / 9 = 2.  Ahora el problema es mucho más fácil: se convierte en
(5, 2) = 7, y 5 + 2 = 7.  También vale la pena fijarse en dos números iguales,
porque uno dividido entre el otro siempre da 1, y un primer paso puede formar una
pareja así.  En el problema (2, 5, 7, 9) = 10, primero 7 - 2 = 5, después
5 / 5 = 1, así que el problema se convierte en (1, 9) = 10, y 1 + 9 = 10.</translation>
    </message>
    <message>
        <source>++ &apos;Cast out&apos; a number.  Take one of the given numbers away, and do the same thing
to the answer.  For example, in the problem (3, 5, 8) = 43, cast out the 3 by taking
3 away from the answer as well: 43 - 3 = 40.  The problem becomes (5, 8) = 40, which
is easy: 5 x 8 = 40.  Now put the 3 back in: 40 + 3 = 43.  You can also cast out a
number by adding it to the answer, or by multiplying or dividing the answer by it.</source>
        <translation>++ &apos;Aparta&apos; un número.  Quita uno de los números que te dan y haz lo mismo con el
resultado.  Por ejemplo, en el problema (3, 5, 8) = 43, aparta el 3 restándolo
también del resultado: 43 - 3 = 40.  El problema se convierte en (5, 8) = 40, que
es fácil: 5 x 8 = 40.  Ahora vuelve a poner el 3: 40 + 3 = 43.  También puedes
apartar un número sumándolo al resultado, o multiplicando o dividiendo el
resultado por él.</translation>
    </message>
    <message>
        <source>++ Use the Hint Delay in the Settings menu to plan your time.  The hint delay is the
number of seconds before a hint is offered, so it is also a good way to decide how
long you want to spend on each problem.  Remember that in a Time Trial you earn a
bonus of 20 percent of your score if you finish without taking any hints.  For a
score of 1000, the bonus is 200 points, and 1000 + 200 = 1200.  A hint costs you the
whole bonus, and most hints also cost half of the points of that problem (only the
first hint at level 1 of the Three Number game is free), so think twice before you
take one.
If you want to try every problem on your own, choose &quot;No Hint&quot;.</source>
        <translation>++ Usa la Espera de pistas del menú Configuración para planear tu tiempo.  La espera de
pistas es el número de segundos que pasan antes de que se te ofrezca una pista, así
que también sirve para decidir cuánto tiempo quieres dedicar a cada problema.
Recuerda que en el juego contra reloj ganas un bonus del 20 por ciento de
tus puntos si terminas sin usar ninguna pista.  Con 1000 puntos, el bonus
es de 200 puntos, y 1000 + 200 = 1200.  Una pista te cuesta todo el bonus, y la
mayoría de las pistas también te cuestan la mitad de los puntos de ese problema
(solo la primera pista del nivel 1 del juego de tres números es gratis), así que
piénsalo bien antes de usar una.
Si quieres intentar todos los problemas tú solo, elige &quot;Sin pistas&quot;.</translation>
    </message>
    <message>
        <source>++ In a Time Trial, do not take a hint on what you think is the last problem.  Once the
timer runs out, you still have as much time as you need to finish the problem you are
working on.  A hint would cost you the 20 percent no-hint bonus for the whole game,
and at most levels half of the points of that problem as well.  Take your time, think
it through, and solve it on your own!</source>
        <translation>++ En el juego contra reloj, no uses una pista en el que crees que es el último
problema.  Cuando se acaba el tiempo, todavía tienes todo el tiempo que necesites
para terminar el problema en el que estás.  Una pista te costaría el bonus
del 20 por ciento de toda la partida, y en la mayoría de los niveles también la
mitad de los puntos de ese problema.  ¡Tómate tu tiempo, piénsalo bien y
resuélvelo tú solo!</translation>
    </message>
</context>
<context>
    <name>zentaro::HelpWindow</name>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Edición Matemáticas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>Bonificaciones</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangos</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>¿Por qué jugar?</translation>
    </message>
    <message>
        <source>Puzzle Game Tips and Strategies</source>
        <translation>Consejos y trucos para los acertijos</translation>
    </message>
</context>
<context>
    <name>zentaro::NoSolutionScreen</name>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Edición Matemáticas</translation>
    </message>
    <message>
        <source>No Solution Explanation</source>
        <translation>¿Cuándo no hay solución?</translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation>¡A jugar!</translation>
    </message>
</context>
<context>
    <name>zentaro::PuzzleTutorial</name>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Edición Matemáticas</translation>
    </message>
    <message>
        <source>Puzzle Game Instructions </source>
        <translation>Cómo se juega a los acertijos</translation>
    </message>
    <message>
        <source>Using ALL of the given numbers ONCE, solve the problem.  You may use addition, subtraction, multiplication, and division.  Click continue to see a sample problem.</source>
        <translation>Resuelve el problema usando TODOS los números que te dan, cada uno UNA sola vez.  Puedes sumar, restar, multiplicar y dividir.  Haz clic en Continuar para ver un problema de ejemplo.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Problema de ejemplo</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>The green squares are the numbers used to solve the problem.  In this case, you must figure out how to use 4, 3, and 5 to get 6.  The solution is 4 - 3 = 1; 1 + 5 = 6.  Therefore, the first step in solving the problem is 4 - 3 = 1.  In the game, you would click on 4, then minus, then 3.</source>
        <translation>Las casillas verdes son los números que usas para resolver el problema.  Aquí tienes que descubrir cómo usar 4, 3 y 5 para llegar a 6.  La solución es 4 - 3 = 1; 1 + 5 = 6.  Así que el primer paso es 4 - 3 = 1.  En el juego, harías clic en 4, después en menos y después en 3.</translation>
    </message>
    <message>
        <source>Show Me The First Step</source>
        <translation>Enséñame el primer paso</translation>
    </message>
    <message>
        <source>STEP ONE</source>
        <translation>PASO UNO</translation>
    </message>
    <message>
        <source>Now, using the remaining green squares, you must solve the problem.
Do you see the answer?</source>
        <translation>Ahora resuelve el problema con las casillas verdes que quedan.
¿Ves la respuesta?</translation>
    </message>
    <message>
        <source>Show Me The Second Step</source>
        <translation>Enséñame el segundo paso</translation>
    </message>
    <message>
        <source>STEP TWO</source>
        <translation>PASO DOS</translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation>¡A jugar!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>the button the lesson shows: Continue, Show Me The First Step, Play!!!</source>
        <translation>el botón que muestra la lección: Continuar, Enséñame el primer paso, ¡A jugar!</translation>
    </message>
</context>
<context>
    <name>zentaro::WarmupTutorial</name>
    <message>
        <source>First, using subtraction, you get 5 - 3 = 2.</source>
        <translation>Primero, con una resta, obtienes 5 - 3 = 2.</translation>
    </message>
    <message>
        <source>First, using addition, you get 5 + 3 = 8.</source>
        <translation>Primero, con una suma, obtienes 5 + 3 = 8.</translation>
    </message>
    <message>
        <source>First, using multiplication, you get 5 x 3 = 15.</source>
        <translation>Primero, con una multiplicación, obtienes 5 x 3 = 15.</translation>
    </message>
    <message>
        <source>Next, using subtraction, you get 5 - 3 = 2.</source>
        <translation>Después, con una resta, obtienes 5 - 3 = 2.</translation>
    </message>
    <message>
        <source>Next, using addition, you get 5 + 3 = 8.</source>
        <translation>Después, con una suma, obtienes 5 + 3 = 8.</translation>
    </message>
    <message>
        <source>Next, using multiplication, you get 5 x 3 = 15.</source>
        <translation>Después, con una multiplicación, obtienes 5 x 3 = 15.</translation>
    </message>
    <message>
        <source>Finally, using subtraction, you get 5 - 3 = 2.</source>
        <translation>Por último, con una resta, obtienes 5 - 3 = 2.</translation>
    </message>
    <message>
        <source>Finally, using addition, you get 5 + 3 = 8.</source>
        <translation>Por último, con una suma, obtienes 5 + 3 = 8.</translation>
    </message>
    <message>
        <source>Finally, using multiplication, you get 5 x 3 = 15.</source>
        <translation>Por último, con una multiplicación, obtienes 5 x 3 = 15.</translation>
    </message>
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
        <translation>dividido entre</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Edición Matemáticas</translation>
    </message>
    <message>
        <source>Advanced Multiple Choice Warm-up Game Instructions</source>
        <translation>Cómo se juega al calentamiento avanzado</translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game Instructions </source>
        <translation>Cómo se juega al calentamiento intermedio</translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  There will be more than one solution and you must click on ALL solutions to answer the problem correctly.  For a sample problem, click continue.</source>
        <translation>En este juego sumas, restas, multiplicas o divides para resolver problemas.  Hay más de una solución, y tienes que hacer clic en TODAS las soluciones para acertar el problema.  Para ver un problema de ejemplo, haz clic en Continuar.</translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  Once you know the answer, click on the corresponding purple square.  Click the continue button to see a sample problem.</source>
        <translation>En este juego sumas, restas, multiplicas o divides para resolver problemas.  Cuando sepas la respuesta, haz clic en la casilla morada que le corresponde.  Haz clic en Continuar para ver un problema de ejemplo.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Problema de ejemplo</translation>
    </message>
    <message>
        <source>Please click on one of the purple squares.</source>
        <translation>Haz clic en una de las casillas moradas, por favor.</translation>
    </message>
    <message>
        <source>Possible Solutions to Choose From</source>
        <translation>Soluciones para elegir</translation>
    </message>
    <message>
        <source>Show me the answer.</source>
        <translation>Enséñame la respuesta.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Note:  You would have to click on ALL of the solutions to answer the problem correctly.</source>
        <translation>Recuerda:  Tendrías que hacer clic en TODAS las soluciones para acertar el problema.</translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation>¡A jugar!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2</source>
        <translation>opción %1 de 5: %2</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>the button the lesson shows: Continue, OK, Play!!!</source>
        <translation>el botón que muestra la lección: Continuar, Aceptar, ¡A jugar!</translation>
    </message>
    <message>
        <source>pick the purple choice at that place, from the left</source>
        <translation>elegir la casilla morada de ese lugar, contando desde la izquierda</translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  There will be more than one solution and you must click on ALL solutions to answer the problem correctly.</source>
        <translation>En este juego sumas, restas, multiplicas o divides para resolver problemas.  Hay más de una solución, y tienes que hacer clic en TODAS las soluciones para acertar el problema.</translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  Once you know the answer, click on the corresponding purple square.</source>
        <translation>En este juego sumas, restas, multiplicas o divides para resolver problemas.  Cuando sepas la respuesta, haz clic en la casilla morada que le corresponde.</translation>
    </message>
    <message>
        <source>Do you see a solution?  If you do, click on it.</source>
        <translation>¿Ves una solución?  Si la ves, haz clic en ella.</translation>
    </message>
    <message>
        <source>Do you see the solution?  If you do, click on it.</source>
        <translation>¿Ves la solución?  Si la ves, haz clic en ella.</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Now Click On The Next Correct Solution.</source>
        <translation>Ahora haz clic en la siguiente solución correcta.</translation>
    </message>
</context>
</TS>
