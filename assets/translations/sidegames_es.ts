<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Clues</name>
    <message>
        <source>In a two-digit number the left digit is the tens digit and the right digit is the ones digit.
e.g. 47 is 4 tens and 7 ones: its tens digit is 4 and its ones digit is 7.
</source>
        <translation>En un número de dos cifras, la cifra izquierda son las decenas y la derecha, las unidades.
p. ej. 47 tiene 4 decenas y 7 unidades: su cifra de las decenas es 4 y la de las unidades es 7.
</translation>
    </message>
    <message>
        <source>To double a number is to multiply it by 2. Twice a number is the same as double it.
e.g. Double 6 is 12. Twice 15 is 30.
</source>
        <translation>El doble de un número es ese número multiplicado por 2. Dos veces un número es lo mismo que su doble.
p. ej. El doble de 6 es 12. Dos veces 15 es 30.
</translation>
    </message>
    <message>
        <source>Odd numbers are counting numbers that cannot be evenly divided by the number two. 
e.g. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, etc.
</source>
        <translation>Los números impares son números naturales que no se pueden dividir entre dos sin que sobre algo. 
p. ej. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, etc.
</translation>
    </message>
    <message>
        <source>Even numbers are numbers that can be evenly divided by the number two. 0 is even too.
e.g. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, etc.
</source>
        <translation>Los números pares se pueden dividir entre dos sin que sobre nada. El 0 también es par.
p. ej. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, etc.
</translation>
    </message>
    <message>
        <source>The cube of a number is the number raised to the third power.  Two cubed = 2 x 2 x 2=8.
e.g. 1, 8, 27, 64
</source>
        <translation>Un cubo perfecto es un número por sí mismo y otra vez por sí mismo.  Dos al cubo = 2 x 2 x 2 = 8.
p. ej. 1, 8, 27, 64
</translation>
    </message>
    <message>
        <source>Prime numbers are counting numbers that have exactly two factors. 1 is not a prime number: it has only one factor.
e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97
</source>
        <translation>Los números primos son números naturales con exactamente dos divisores. El 1 no es primo: solo tiene un divisor.
p. ej. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97
</translation>
    </message>
    <message>
        <source>A square number is a number multiplied by itself.
e.g. 1, 4, 9, 16, 25, 36, 49, 64, 81
</source>
        <translation>Un cuadrado perfecto es un número multiplicado por sí mismo.
p. ej. 1, 4, 9, 16, 25, 36, 49, 64, 81
</translation>
    </message>
    <message>
        <source>The factors of a number are the counting numbers that divide it evenly.
e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.
</source>
        <translation>Los divisores de un número son los números naturales que lo dividen sin que sobre nada.
p. ej. Los divisores de 6 son 1, 2, 3, 6.  Los de 12 son 1, 2, 3, 4, 6, 12.  Los de 4 son 1, 2, 4.
</translation>
    </message>
    <message>
        <source>Composite numbers are counting numbers with more than two factors
e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc.
</source>
        <translation>Los números compuestos son números naturales con más de dos divisores.
p. ej. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc.
</translation>
    </message>
    <message>
        <source>Non-prime numbers are numbers that aren&apos;t prime.
e.g. 1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, etc.
</source>
        <translation>Los números no primos son los que no son primos.
p. ej. 1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, etc.
</translation>
    </message>
    <message>
        <source>Two-digit numbers are numbers greater than 9 and less than 100.
e.g. 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,  up to 99
</source>
        <translation>Los números de dos cifras son mayores que 9 y menores que 100.
p. ej. 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, hasta 99
</translation>
    </message>
    <message>
        <source>A one-digit counting number is a counting number with one digit.
e.g  1, 2, 3, 4, 5, 6, 7, 8, 9
</source>
        <translation>Un número natural de una cifra es un número natural que se escribe con una sola cifra.
p. ej. 1, 2, 3, 4, 5, 6, 7, 8, 9
</translation>
    </message>
    <message>
        <source>A remainder after division is what&apos;s left over when one number is divided by another number. e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.
</source>
        <translation>El resto de una división es lo que sobra al dividir un número entre otro. p. ej. Al dividir cinco entre dos, el resto es uno. 5 : 2 = 2 y sobra 1.
</translation>
    </message>
    <message>
        <source>Consecutive numbers are numbers that come next to each other in a series.
Consecutive  Counting Numbers: 2, 3, 4.  Consecutive even numbers: 2,4,6.
</source>
        <translation>Los números consecutivos van uno detrás de otro en una serie.
Números naturales consecutivos: 2, 3, 4.  Números pares consecutivos: 2, 4, 6.
</translation>
    </message>
    <message>
        <source>Non-consecutive numbers are numbers that do not come next to each other in a series.
e.g.  Non-consecutive counting numbers 1,3,9.    e.g. Non-consecutive even numbers 2,6,12.
</source>
        <translation>Los números no consecutivos no van uno detrás de otro en una serie.
p. ej. Números naturales no consecutivos: 1, 3, 9.  Números pares no consecutivos: 2, 6, 12.
</translation>
    </message>
    <message>
        <source>The counting numbers are the numbers one through infinity.
1, 2, 3, 4, 5, 6, 7, 8, 9, 10, etc.
</source>
        <translation>Los números naturales son los números del uno al infinito.
1, 2, 3, 4, 5, 6, 7, 8, 9, 10, etc.
</translation>
    </message>
    <message>
        <source>A number between 4 and 8 is greater than 4 and less than 8. 4 and 8 themselves are not between them.
e.g. The numbers between 4 and 8 are 5, 6 and 7.
</source>
        <translation>Un número entre 4 y 8 es mayor que 4 y menor que 8. El 4 y el 8 no están entre ellos.
p. ej. Los números entre 4 y 8 son 5, 6 y 7.
</translation>
    </message>
    <message>
        <source>The first number of a kind is the smallest number of that kind.
e.g. The first two-digit number is 10. The first odd number is 1.
</source>
        <translation>El primer número de un tipo es el número más pequeño de ese tipo.
p. ej. El primer número de dos cifras es el 10. El primer número impar es el 1.
</translation>
    </message>
    <message>
        <source>Digits are the ten signs 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9 that numbers are written with.
e.g. 47 has two digits, 4 and 7. 5 has one digit.
</source>
        <translation>Las cifras son los diez signos 0, 1, 2, 3, 4, 5, 6, 7, 8 y 9 con los que escribimos los números.
p. ej. 47 tiene dos cifras, 4 y 7. 5 tiene una cifra.
</translation>
    </message>
    <message>
        <source>A multiple of a number is that number times a counting number.
e.g. Multiples of 10: 10, 20, 30, 40, 50, etc. Multiples of 3: 3, 6, 9, 12, 15, etc.
</source>
        <translation>Un múltiplo de un número es ese número por un número natural.
p. ej. Múltiplos de 10: 10, 20, 30, 40, 50, etc. Múltiplos de 3: 3, 6, 9, 12, 15, etc.
</translation>
    </message>
    <message>
        <source>A number that reads the same both ways has the same digits from left to right as from right to left.
e.g. 22, 55, 88, 101, 121
</source>
        <translation>Un número que se lee igual en los dos sentidos tiene las mismas cifras leído desde cualquier lado.
p. ej. 22, 55, 88, 101, 121
</translation>
    </message>
    <message>
        <source>Half of a number is what you get when you split it into 2 equal parts.
e.g. Half of 12 is 6. Half of 30 is 15.
</source>
        <translation>La mitad de un número es lo que obtienes al repartirlo en 2 partes iguales.
p. ej. La mitad de 12 es 6. La mitad de 30 es 15.
</translation>
    </message>
    <message>
        <source>A product is a number that is made by multiplying two numbers together.
e.g. The product of 2 and 3 is 6, because 2 x 3 = 6.
</source>
        <translation>Un producto es el número que se obtiene al multiplicar dos números.
p. ej. El producto de 2 y 3 es 6, porque 2 x 3 = 6.
</translation>
    </message>
    <message>
        <source>Distance is the number of units one number is away from another.  Distance is always positive.
e.g. 4 is a distance of 2 from 2 and also a distance of 2 from 6.
</source>
        <translation>La distancia es el número de pasos que hay de un número a otro.  La distancia nunca es negativa.
p. ej. El 4 está a una distancia de 2 del 2 y también a una distancia de 2 del 6.
</translation>
    </message>
</context>
<context>
    <name>FendorraGlossary</name>
    <message>
        <source>The factors of a number are the integers that can be divided into the number evenly.</source>
        <translation>Los divisores de un número son los números enteros que lo dividen sin que sobre nada.</translation>
    </message>
    <message>
        <source>e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.</source>
        <translation>p. ej. Los divisores de 6 son 1, 2, 3, 6.  Los de 12 son 1, 2, 3, 4, 6, 12.  Los de 4 son 1, 2, 4.</translation>
    </message>
    <message>
        <source>Prime numbers are counting numbers that have exactly two factors.  </source>
        <translation>Los números primos son números naturales con exactamente dos divisores.  </translation>
    </message>
    <message>
        <source>e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, etc.</source>
        <translation>p. ej. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, etc.</translation>
    </message>
    <message>
        <source>A remainder after division is what&apos;s left over when one number is divided by another number. e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.</source>
        <translation>El resto de una división es lo que sobra al dividir un número entre otro. p. ej. Al dividir cinco entre dos, el resto es uno. 5 : 2 = 2 y sobra 1.</translation>
    </message>
    <message>
        <source>When six is divided by two, the remainder is zero.</source>
        <translation>Al dividir seis entre dos, el resto es cero.</translation>
    </message>
    <message>
        <source>6 / 2  = 3 with a remainder of 0</source>
        <translation>6 : 2 = 3 y sobra 0</translation>
    </message>
    <message>
        <source>Welcome to the Fendorra game!</source>
        <translation>¡Te damos la bienvenida a Fendorra!</translation>
    </message>
    <message>
        <source>In each problem a hidden rule, a function, turns every x value into a y value.  Look at the x values and the y values below them in the yellow panels, work out the rule, and click on the purple square that holds the y value hidden under the &quot;?&quot; in the white panel.  The functions go from simple ones such as y = ax + b to quite complicated ones.</source>
        <translation>En cada problema, una regla oculta, una función, convierte cada valor de x en un valor de y.  Mira los valores de x y, debajo, los de y en los paneles amarillos, descubre la regla y haz clic en el cuadro morado con el valor de y que se esconde bajo el «?» del panel blanco.  Las funciones van desde las sencillas, como y = ax + b, hasta otras bastante difíciles.</translation>
    </message>
    <message>
        <source>The Level menu has three choices:</source>
        <translation>El menú Nivel tiene tres opciones:</translation>
    </message>
    <message>
        <source>Fendorra Game: the twenty-level game.  Level one uses only the function y = ax + b, and each further level, up to level 20, adds one more function.</source>
        <translation>Juego Fendorra: el juego de veinte niveles.  El nivel uno solo usa la función y = ax + b, y cada nivel siguiente, hasta el 20, añade una función más.</translation>
    </message>
    <message>
        <source>Individual Function Practice: problems of one function only, so you can learn it before it turns up in the game.</source>
        <translation>Practicar una función: problemas de una sola función, para que la aprendas antes de que aparezca en el juego.</translation>
    </message>
    <message>
        <source>Function Group Practice: problems of one type of function, for example the polynomial functions (Function Group 1) or the number-base functions (Function Group 6).</source>
        <translation>Practicar un grupo de funciones: problemas de un tipo de función, por ejemplo los polinomios (grupo de funciones 1) o las bases de numeración (grupo de funciones 6).</translation>
    </message>
    <message>
        <source>A good path: play level one.  Then practise the next function on its own under Individual Function Practice before you move up a level, and so on up to level 20.</source>
        <translation>Un buen camino: juega el nivel uno.  Luego practica la siguiente función sola en «Practicar una función» antes de subir de nivel, y así hasta el nivel 20.</translation>
    </message>
    <message>
        <source>If you get stuck, a hint appears after the hint delay (see Hint Delay under the Settings menu).  After each answer the rule itself is shown.</source>
        <translation>Si te atascas, aparece una pista al cabo de un rato (mira el retraso de la pista en el menú Ajustes).  Después de cada respuesta se muestra la regla.</translation>
    </message>
    <message>
        <source>Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an incorrect solution, the time bonus is set to zero and your score for that problem is cut in half.  For example, if you enter an incorrect solution the highest score you can then get on that problem is 50 points.</source>
        <translation>Cada problema vale como máximo 100 puntos más el bonus de tiempo.  Pero cada vez que das una respuesta incorrecta, el bonus de tiempo baja a cero y tus puntos de ese problema se reducen a la mitad.  Por ejemplo, después de una respuesta incorrecta, lo máximo que puedes conseguir en ese problema son 50 puntos.</translation>
    </message>
    <message>
        <source>BONUSES</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>The TIME BONUS starts at about 25 and decreases until it reaches zero, or you enter an incorrect solution .</source>
        <translation>El BONUS DE TIEMPO empieza en unos 25 y baja hasta llegar a cero o hasta que das una respuesta incorrecta.</translation>
    </message>
    <message>
        <source>RANKS</source>
        <translation>RANGOS</translation>
    </message>
    <message>
        <source>Every time you play a game, the computer remembers your score.  The scores for each level correspond to a rank.  For example, if you score 1230 in a ten-problem game of level 3 of the Fendorra Game, your rank for that game will be &apos;Quixelan.&apos;  You also receive a rank for the average of your scores for each level of each of the games.  If you&apos;ve played more than 10 games, the computer only uses the scores from your last 10 games to compute your average.</source>
        <translation>Cada vez que juegas, el ordenador recuerda tus puntos.  Los puntos de cada nivel corresponden a un rango.  Por ejemplo, si consigues 1230 puntos en un juego de diez problemas del nivel 3 del juego Fendorra, tu rango en ese juego será &apos;Quixelan&apos;.  También recibes un rango por la media de tus puntos en cada nivel de cada juego.  Si has jugado más de 10 partidas, el ordenador solo usa los puntos de tus 10 últimas partidas para calcular la media.</translation>
    </message>
    <message>
        <source>Functions are one of the most important ideas in mathematics.  In Fendorra you learn about them hands on: you see what a function does to numbers and work out its rule yourself.</source>
        <translation>Las funciones son una de las ideas más importantes de las matemáticas.  En Fendorra las aprendes practicando: ves lo que una función hace con los números y descubres tú mismo su regla.</translation>
    </message>
    <message>
        <source>Working out a rule from its numbers is problem solving, and writing it as y = ... is the first step into algebra.</source>
        <translation>Descubrir una regla a partir de sus números es resolver problemas, y escribirla como y = ... es el primer paso hacia el álgebra.</translation>
    </message>
    <message>
        <source>1. Practise a function under Individual Function Practice before you move up to the level that adds it.</source>
        <translation>1. Practica una función en «Practicar una función» antes de subir al nivel que la añade.</translation>
    </message>
    <message>
        <source>2. When a level seems easy, move up to the next level.</source>
        <translation>2. Cuando un nivel te parezca fácil, pasa al siguiente.</translation>
    </message>
    <message>
        <source>3. Play the Combat! version with a friend.</source>
        <translation>3. Juega a Combat! con un amigo o una amiga.</translation>
    </message>
    <message>
        <source>4. Keep practising.  Your scores will climb.</source>
        <translation>4. Sigue practicando.  Tus puntos subirán.</translation>
    </message>
    <message>
        <source>5. Try the time trial game under the Options menu.</source>
        <translation>5. Prueba el juego contra reloj en el menú Opciones.</translation>
    </message>
    <message>
        <source>6. Look for functional relationships in the numbers you see every day.</source>
        <translation>6. Busca reglas en los números que ves cada día.</translation>
    </message>
    <message>
        <source>7. Pass the game on to your friends.</source>
        <translation>7. Enséñales el juego a tus amigos.</translation>
    </message>
    <message>
        <source>Combat! is a two-player, head-to-head version of the Fendorra game.</source>
        <translation>Combat! es una versión de Fendorra para dos jugadores, uno contra otro.</translation>
    </message>
    <message>
        <source>The &quot;Q Player&quot; presses the &quot;Q&quot; key and the &quot;P Player&quot; presses the &quot;P&quot; key when they know the answer.</source>
        <translation>El «jugador Q» pulsa la tecla «Q» y el «jugador P» pulsa la tecla «P» cuando saben la respuesta.</translation>
    </message>
    <message>
        <source>After buzzing in, a player has a short time to answer.  If that player answers wrong or runs out of time, the other player may steal the problem within the steal time.</source>
        <translation>Quien pide el turno tiene poco tiempo para responder.  Si responde mal o se le acaba el tiempo, el otro jugador puede robar el problema dentro del tiempo para robar.</translation>
    </message>
    <message>
        <source>Click &quot;Skip Problem&quot; to skip a problem nobody can answer.</source>
        <translation>Haz clic en «Saltar problema» para saltar un problema que nadie sabe resolver.</translation>
    </message>
    <message>
        <source>A correct answer is worth 1 point; for an incorrect answer one point is deducted.</source>
        <translation>Una respuesta correcta vale 1 punto; por una respuesta incorrecta se resta un punto.</translation>
    </message>
    <message>
        <source>The first player to reach 5 points wins.</source>
        <translation>Gana el primer jugador que llega a 5 puntos.</translation>
    </message>
    <message>
        <source>We usually write numbers in base ten: each place is worth ten times the place to its right (ones, tens, hundreds).</source>
        <translation>Normalmente escribimos los números en base diez: cada lugar vale diez veces lo que vale el lugar de su derecha (unidades, decenas, centenas).</translation>
    </message>
    <message>
        <source>In base three each place is worth three times the place to its right: ones, threes, nines.  Only the digits 0, 1 and 2 are used.</source>
        <translation>En base tres, cada lugar vale tres veces lo que vale el lugar de su derecha: unos, treses, nueves.  Solo se usan las cifras 0, 1 y 2.</translation>
    </message>
    <message>
        <source>e.g. 5 in base three is 12: one three and two ones (3 + 2 = 5).</source>
        <translation>p. ej. 5 en base tres es 12: un tres y dos unos (3 + 2 = 5).</translation>
    </message>
    <message>
        <source>In base four the places are ones, fours and sixteens; in base five they are ones, fives and twenty-fives.</source>
        <translation>En base cuatro los lugares son unos, cuatros y dieciséis; en base cinco son unos, cincos y veinticincos.</translation>
    </message>
    <message>
        <source>e.g. 9 in base four is 21 (two fours and one one).  9 in base five is 14 (one five and four ones).</source>
        <translation>p. ej. 9 en base cuatro es 21 (dos cuatros y un uno).  9 en base cinco es 14 (un cinco y cuatro unos).</translation>
    </message>
    <message>
        <source>The largest prime number that is not bigger than x is the first prime number you meet when you count down from x.  If x is a prime number itself, it is x.</source>
        <translation>El mayor número primo que no es mayor que x es el primer número primo que encuentras al contar hacia atrás desde x.  Si x ya es primo, es el propio x.</translation>
    </message>
    <message>
        <source>e.g. For x = 10 it is 7.  For x = 13 it is 13.  For x = 21 it is 19.</source>
        <translation>p. ej. Para x = 10 es 7.  Para x = 13 es 13.  Para x = 21 es 19.</translation>
    </message>
    <message>
        <source>It is not the largest prime factor of x: the largest prime factor of 10 is 5, but the largest prime number that is not bigger than 10 is 7.</source>
        <translation>No es el mayor divisor primo de x: el mayor divisor primo de 10 es 5, pero el mayor número primo que no es mayor que 10 es 7.</translation>
    </message>
    <message>
        <source>The integers are the whole numbers: 0, the counting numbers 1, 2, 3, ... and the negative numbers -1, -2, -3, ...  An integer has no fraction and no decimal part.</source>
        <translation>Los números enteros son: el 0, los números naturales 1, 2, 3, ... y los números negativos -1, -2, -3, ...  Un número entero no tiene fracción ni decimales.</translation>
    </message>
    <message>
        <source>e.g. 7, 0 and -3 are integers.  1/2 and 2.5 are not.</source>
        <translation>p. ej. 7, 0 y -3 son números enteros.  1/2 y 2,5 no lo son.</translation>
    </message>
    <message>
        <source>When a hint says &quot;y = ax + b, a and b are integers&quot;, a and b are whole numbers such as 3 and -2, so y = 3x - 2 is such a function.</source>
        <translation>Cuando una pista dice «y = ax + b, a y b son números enteros», a y b son números enteros como 3 y -2, así que y = 3x - 2 es una de esas funciones.</translation>
    </message>
    <message>
        <source>The largest factor of a number besides itself is the largest number, other than the number itself, that divides it evenly.</source>
        <translation>El mayor divisor de un número aparte de sí mismo es el número más grande, distinto del propio número, que lo divide sin que sobre nada.</translation>
    </message>
    <message>
        <source>e.g. The factors of 12 are 1, 2, 3, 4, 6 and 12.  Leave out 12 itself: the largest factor left is 6.</source>
        <translation>p. ej. Los divisores de 12 son 1, 2, 3, 4, 6 y 12.  Quita el propio 12: el mayor divisor que queda es 6.</translation>
    </message>
    <message>
        <source>For 15 it is 5.  For a prime number such as 7 it is 1, because 1 and 7 are its only factors.</source>
        <translation>Para 15 es 5.  Para un número primo como 7 es 1, porque 1 y 7 son sus únicos divisores.</translation>
    </message>
    <message>
        <source>A quick way: divide the number by its smallest factor other than 1.  12 / 2 = 6 and 15 / 3 = 5.</source>
        <translation>Un truco rápido: divide el número entre su divisor más pequeño distinto de 1.  12 : 2 = 6 y 15 : 3 = 5.</translation>
    </message>
</context>
<context>
    <name>FunctionRules</name>
    <message>
        <source>level one - function  ax+b</source>
        <translation>nivel uno - función ax+b</translation>
    </message>
    <message>
        <source>level two - either of two functions</source>
        <translation>nivel dos - una de dos funciones</translation>
    </message>
    <message>
        <source>level three - any one of three functions</source>
        <translation>nivel tres - una de tres funciones</translation>
    </message>
    <message>
        <source>level four - any one of four functions</source>
        <translation>nivel cuatro - una de cuatro funciones</translation>
    </message>
    <message>
        <source>level five - any one of five functions</source>
        <translation>nivel cinco - una de cinco funciones</translation>
    </message>
    <message>
        <source>level six - any one of six functions</source>
        <translation>nivel seis - una de seis funciones</translation>
    </message>
    <message>
        <source>level seven - any one of seven functions</source>
        <translation>nivel siete - una de siete funciones</translation>
    </message>
    <message>
        <source>level eight - any one of eight functions</source>
        <translation>nivel ocho - una de ocho funciones</translation>
    </message>
    <message>
        <source>level nine - any one of nine functions</source>
        <translation>nivel nueve - una de nueve funciones</translation>
    </message>
    <message>
        <source>level ten - any one of ten functions</source>
        <translation>nivel diez - una de diez funciones</translation>
    </message>
    <message>
        <source>level eleven - any one of eleven functions</source>
        <translation>nivel once - una de once funciones</translation>
    </message>
    <message>
        <source>Function 1      ax+ b</source>
        <translation>Función 1      ax+ b</translation>
    </message>
    <message>
        <source>Function 2      x² + b</source>
        <translation>Función 2      x² + b</translation>
    </message>
    <message>
        <source>Function 3      x² + bx</source>
        <translation>Función 3      x² + bx</translation>
    </message>
    <message>
        <source>Function 4      ax² </source>
        <translation>Función 4      ax² </translation>
    </message>
    <message>
        <source>Function 5      (x - 1)² or (x + 1)²</source>
        <translation>Función 5      (x - 1)² o (x + 1)²</translation>
    </message>
    <message>
        <source>Function 6     The remainder of x divided by one of 3,4,5, or 6</source>
        <translation>Función 6     El resto de x dividido entre 3, 4, 5 o 6</translation>
    </message>
    <message>
        <source>Function 7     x plus or minus the remainder of x divided by one of 3,4,5 or 6</source>
        <translation>Función 7     x más o menos el resto de x dividido entre 3, 4, 5 o 6</translation>
    </message>
    <message>
        <source>Function 8     x times the remainder of x divided by one of 3,4,5 or 6</source>
        <translation>Función 8     x por el resto de x dividido entre 3, 4, 5 o 6</translation>
    </message>
    <message>
        <source>Function 9     The number of factors (divisors) of x</source>
        <translation>Función 9     El número de divisores de x</translation>
    </message>
    <message>
        <source>Function 10   x plus or minus the number of factors of x</source>
        <translation>Función 10   x más o menos el número de divisores de x</translation>
    </message>
    <message>
        <source>Function 11   x times the number of factors of x</source>
        <translation>Función 11   x por el número de divisores de x</translation>
    </message>
    <message>
        <source>Function 12   The largest factor of x besides itself</source>
        <translation>Función 12   El mayor divisor de x aparte de sí mismo</translation>
    </message>
    <message>
        <source>Function 13    x plus or minus the largest factor of x besides itself</source>
        <translation>Función 13    x más o menos el mayor divisor de x aparte de sí mismo</translation>
    </message>
    <message>
        <source>Function 14   x times the largest factor of x besides itself</source>
        <translation>Función 14   x por el mayor divisor de x aparte de sí mismo</translation>
    </message>
    <message>
        <source>Function 15   The largest prime number that is not bigger than x</source>
        <translation>Función 15   El mayor número primo que no es mayor que x</translation>
    </message>
    <message>
        <source>Function 16   x plus or minus the largest prime number that is not bigger than x</source>
        <translation>Función 16   x más o menos el mayor número primo que no es mayor que x</translation>
    </message>
    <message>
        <source>Function 17   x times the largest prime number that is not bigger than x</source>
        <translation>Función 17   x por el mayor número primo que no es mayor que x</translation>
    </message>
    <message>
        <source>Function 18   x in base three</source>
        <translation>Función 18   x en base tres</translation>
    </message>
    <message>
        <source>Function 19   x in base four</source>
        <translation>Función 19   x en base cuatro</translation>
    </message>
    <message>
        <source>Function 20   x in base five</source>
        <translation>Función 20   x en base cinco</translation>
    </message>
    <message>
        <source>Function Group 1   ax² + bx + c; a, b, and c are integers</source>
        <translation>Grupo de funciones 1   ax² + bx + c; a, b y c son números enteros</translation>
    </message>
    <message>
        <source>Function Group 2   Functions using remainders</source>
        <translation>Grupo de funciones 2   Funciones con restos</translation>
    </message>
    <message>
        <source>Function Group 3   Functions using the number of factors of x</source>
        <translation>Grupo de funciones 3   Funciones con el número de divisores de x</translation>
    </message>
    <message>
        <source>Function Group 4   Functions using the largest factor of x besides itself</source>
        <translation>Grupo de funciones 4   Funciones con el mayor divisor de x aparte de sí mismo</translation>
    </message>
    <message>
        <source>Function Group 5   Functions using the largest prime number that is not bigger than x</source>
        <translation>Grupo de funciones 5   Funciones con el mayor número primo que no es mayor que x</translation>
    </message>
    <message>
        <source>Function Group 6   y is x expressed in base three, four, or five</source>
        <translation>Grupo de funciones 6   y es x escrito en base tres, cuatro o cinco</translation>
    </message>
    <message>
        <source>y = the remainder of x divided by %1</source>
        <translation>y = el resto de x dividido entre %1</translation>
    </message>
    <message>
        <source>y = x plus the remainder of x divided by %1</source>
        <translation>y = x más el resto de x dividido entre %1</translation>
    </message>
    <message>
        <source>y = x minus the remainder of x divided by %1</source>
        <translation>y = x menos el resto de x dividido entre %1</translation>
    </message>
    <message>
        <source>y = x times the remainder of x divided by %1</source>
        <translation>y = x por el resto de x dividido entre %1</translation>
    </message>
    <message>
        <source>y = The number of factors of x.</source>
        <translation>y = el número de divisores de x.</translation>
    </message>
    <message>
        <source>y = x plus the number of factors of x.</source>
        <translation>y = x más el número de divisores de x.</translation>
    </message>
    <message>
        <source>y = x minus the number of factors of x.</source>
        <translation>y = x menos el número de divisores de x.</translation>
    </message>
    <message>
        <source>y = x times the number of factors of x.</source>
        <translation>y = x por el número de divisores de x.</translation>
    </message>
    <message>
        <source>y = The largest factor of x besides itself.</source>
        <translation>y = el mayor divisor de x aparte de sí mismo.</translation>
    </message>
    <message>
        <source>y = x plus the largest factor of x besides itself.</source>
        <translation>y = x más el mayor divisor de x aparte de sí mismo.</translation>
    </message>
    <message>
        <source>y = x minus the largest factor of x besides itself.</source>
        <translation>y = x menos el mayor divisor de x aparte de sí mismo.</translation>
    </message>
    <message>
        <source>y = x times the largest factor of x besides itself.</source>
        <translation>y = x por el mayor divisor de x aparte de sí mismo.</translation>
    </message>
    <message>
        <source>y = the largest prime number that is not bigger than x.</source>
        <translation>y = el mayor número primo que no es mayor que x.</translation>
    </message>
    <message>
        <source>y = x plus the largest prime number that is not bigger than x.</source>
        <translation>y = x más el mayor número primo que no es mayor que x.</translation>
    </message>
    <message>
        <source>y = x minus the largest prime number that is not bigger than x.</source>
        <translation>y = x menos el mayor número primo que no es mayor que x.</translation>
    </message>
    <message>
        <source>y = x times the largest prime number that is not bigger than x.</source>
        <translation>y = x por el mayor número primo que no es mayor que x.</translation>
    </message>
    <message>
        <source>y = x in base three.</source>
        <translation>y = x en base tres.</translation>
    </message>
    <message>
        <source>y = x in base four.</source>
        <translation>y = x en base cuatro.</translation>
    </message>
    <message>
        <source>y = x in base five.</source>
        <translation>y = x en base cinco.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Hint:   y = ax + b, a and b are integers.</source>
        <translation>Pista:   y = ax + b, a y b son números enteros.</translation>
    </message>
    <message>
        <source>Hint:   y = ax²+ bx + c; a, b, and c are integers.</source>
        <translation>Pista:   y = ax²+ bx + c; a, b y c son números enteros.</translation>
    </message>
    <message>
        <source>Hint:   y = (x + 1)², or y = (x - 1)²</source>
        <translation>Pista:   y = (x + 1)² o y = (x - 1)²</translation>
    </message>
    <message>
        <source>Hint:   functions using remainders.</source>
        <translation>Pista:   funciones con restos.</translation>
    </message>
    <message>
        <source>Hint:   functions using the number of factors of x.</source>
        <translation>Pista:   funciones con el número de divisores de x.</translation>
    </message>
    <message>
        <source>Hint:   functions using the largest factor of x besides itself.</source>
        <translation>Pista:   funciones con el mayor divisor de x aparte de sí mismo.</translation>
    </message>
    <message>
        <source>Hint:   functions using the largest prime number that is not bigger than x.</source>
        <translation>Pista:   funciones con el mayor número primo que no es mayor que x.</translation>
    </message>
    <message>
        <source>Hint:   y is x expressed in base three, four, or five.</source>
        <translation>Pista:   y es x escrito en base tres, cuatro o cinco.</translation>
    </message>
    <message>
        <source>level %1 - any one of %1 functions</source>
        <translation>nivel %1 - una de %1 funciones</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>Composite Numbers</source>
        <translation>Números compuestos</translation>
    </message>
    <message>
        <source>Consecutive Numbers</source>
        <translation>Números consecutivos</translation>
    </message>
    <message>
        <source>Counting Numbers</source>
        <translation>Números naturales</translation>
    </message>
    <message>
        <source>Cubes</source>
        <translation>Cubos perfectos</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Even Numbers</source>
        <translation>Números pares</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Divisores</translation>
    </message>
    <message>
        <source>Non-consecutive Numbers</source>
        <translation>Números no consecutivos</translation>
    </message>
    <message>
        <source>Non-prime Numbers</source>
        <translation>Números no primos</translation>
    </message>
    <message>
        <source>Odd Numbers</source>
        <translation>Números impares</translation>
    </message>
    <message>
        <source>One-digit Counting Number</source>
        <translation>Número natural de una cifra</translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation>Números primos</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Remainder After Division</source>
        <translation>Resto de la división</translation>
    </message>
    <message>
        <source>Square Numbers</source>
        <translation>Cuadrados perfectos</translation>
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
        <source>Benchmark Numbers</source>
        <translation>Números de referencia</translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation>Consejos y estrategias</translation>
    </message>
    <message>
        <source>Combat! Game Instructions</source>
        <translation>Instrucciones de Combat!</translation>
    </message>
    <message>
        <source>Number Bases</source>
        <translation>Bases de numeración</translation>
    </message>
    <message>
        <source>Largest Prime Not Bigger Than x</source>
        <translation>Mayor primo no mayor que x</translation>
    </message>
    <message>
        <source>Integers</source>
        <translation>Números enteros</translation>
    </message>
    <message>
        <source>Largest Factor Besides Itself</source>
        <translation>Mayor divisor aparte de sí mismo</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>Double and Twice</source>
        <translation>Doble y dos veces</translation>
    </message>
    <message>
        <source>Half and Halve</source>
        <translation>Mitad y dividir entre dos</translation>
    </message>
    <message>
        <source>Multiples</source>
        <translation>Múltiplos</translation>
    </message>
    <message>
        <source>Number Line</source>
        <translation>Recta numérica</translation>
    </message>
    <message>
        <source>The Same Both Ways</source>
        <translation>Igual en los dos sentidos</translation>
    </message>
    <message>
        <source>Swapping Digits</source>
        <translation>Intercambiar cifras</translation>
    </message>
    <message>
        <source>Tens and Ones</source>
        <translation>Decenas y unidades</translation>
    </message>
    <message>
        <source>Two-digit Numbers</source>
        <translation>Números de dos cifras</translation>
    </message>
    <message>
        <source>Non-Prime Numbers</source>
        <translation>Números no primos</translation>
    </message>
    <message>
        <source>One-digit Counting Numbers</source>
        <translation>Números naturales de una cifra</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Restos</translation>
    </message>
</context>
<context>
    <name>PropertiesLevels</name>
    <message>
        <source>level one - classify numbers - with clues</source>
        <translation>nivel uno - clasificar números - con pistas</translation>
    </message>
    <message>
        <source>level two - classify numbers - no clues</source>
        <translation>nivel dos - clasificar números - sin pistas</translation>
    </message>
    <message>
        <source>level three - numbers 1 to 10 word problems with clues</source>
        <translation>nivel tres - números 1-10 acertijos con pistas</translation>
    </message>
    <message>
        <source>level four - numbers 1 to 10  word problems no clues</source>
        <translation>nivel cuatro - números 1-10 acertijos sin pistas</translation>
    </message>
    <message>
        <source>level five - numbers 1-25 word problems with clues</source>
        <translation>nivel cinco - números 1-25 acertijos con pistas</translation>
    </message>
    <message>
        <source>level six- numbers 1-25 word problems no clues</source>
        <translation>nivel seis - números 1-25 acertijos sin pistas</translation>
    </message>
    <message>
        <source>level seven- numbers 1-100 word problems with clues</source>
        <translation>nivel siete - números 1-100 acertijos con pistas</translation>
    </message>
    <message>
        <source>level eight- numbers 1-100 word problems no clues</source>
        <translation>nivel ocho - números 1-100 acertijos sin pistas</translation>
    </message>
    <message>
        <source>level nine - numbers 1-100 word problems fill in the blank</source>
        <translation>nivel nueve - números 1-100 acertijos para escribir</translation>
    </message>
</context>
<context>
    <name>SeriesTitleTexts</name>
    <message>
        <source> Level%1</source>
        <translation> Nivel%1</translation>
    </message>
    <message>
        <source> Function%1</source>
        <translation> Función%1</translation>
    </message>
    <message>
        <source> Function Group%1</source>
        <translation> Grupo de funciones%1</translation>
    </message>
    <message>
        <source> LEVEL%1</source>
        <translation> NIVEL%1</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Función %1</translation>
    </message>
    <message>
        <source>Function Group %1</source>
        <translation>Grupo de funciones %1</translation>
    </message>
</context>
<context>
    <name>SideCombatFlowTexts</name>
    <message>
        <source>Steal Time %1</source>
        <translation>Para robar %1</translation>
    </message>
    <message>
        <source>Time Left %1</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>Sorry, Player %1, you took too long.  Player %2 may steal: press &quot;%2&quot;.</source>
        <translation>Lo siento, jugador %1, tardaste demasiado.  El jugador %2 puede robar: pulsa «%2».</translation>
    </message>
    <message>
        <source>Player %1 may steal: press the &quot;%1&quot; key if you see the answer.</source>
        <translation>El jugador %1 puede robar: pulsa la tecla «%1» si ves la respuesta.</translation>
    </message>
    <message>
        <source>Only Player %1 may answer now: press the &quot;%1&quot; key.</source>
        <translation>Ahora solo puede responder el jugador %1: pulsa la tecla «%1».</translation>
    </message>
    <message>
        <source>You must type in P or Q</source>
        <translation>Tienes que pulsar P o Q</translation>
    </message>
    <message>
        <source>Sorry, Player %1, you took too long to answer.</source>
        <translation>Lo siento, jugador %1, tardaste demasiado en responder.</translation>
    </message>
</context>
<context>
    <name>SideCombatPanelTexts</name>
    <message>
        <source>Score %1</source>
        <translation>Puntos %1</translation>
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
        <translation>Jugador Q: si ves la respuesta, pulsa «Q». </translation>
    </message>
    <message>
        <source>P Player - if you see the answer, press the &quot;P&quot; key. </source>
        <translation>Jugador P: si ves la respuesta, pulsa «P». </translation>
    </message>
    <message>
        <source>Skip Problem</source>
        <translation>Saltar problema</translation>
    </message>
</context>
<context>
    <name>SideGameMenusTexts</name>
    <message>
        <source>Time Trial Game</source>
        <translation>Juego contra reloj</translation>
    </message>
    <message>
        <source>Combat! Two Players</source>
        <translation>Combat! Dos jugadores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Glossary</source>
        <translation>&amp;Glosario</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>SideScoreMenusTexts</name>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TovanixGlossary</name>
    <message>
        <source>Composite numbers are counting numbers that can be divided evenly by a number other than themselves and one.  They consist of all the non-prime numbers except one.  </source>
        <translation>Los números compuestos son números naturales que se pueden dividir sin resto entre un número distinto de sí mismos y de uno.  Son todos los números no primos menos el uno.  </translation>
    </message>
    <message>
        <source>e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc.</source>
        <translation>p. ej. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc.</translation>
    </message>
    <message>
        <source>Consecutive numbers are numbers that come next to each other in a series.</source>
        <translation>Los números consecutivos van uno detrás de otro en una serie.</translation>
    </message>
    <message>
        <source>Consecutive Counting Numbers: 2, 3, 4.  Consecutive even numbers: 2,4,6.  Consecutive square numbers 1, 4, 9, 16</source>
        <translation>Números naturales consecutivos: 2, 3, 4.  Números pares consecutivos: 2, 4, 6.  Cuadrados perfectos consecutivos: 1, 4, 9, 16</translation>
    </message>
    <message>
        <source>The counting numbers are the set of numbers that starts with </source>
        <translation>Los números naturales son los números que empiezan </translation>
    </message>
    <message>
        <source>the number one and continues to infinity.</source>
        <translation>en el uno y siguen hasta el infinito.</translation>
    </message>
    <message>
        <source>Zero is not a counting number.  When a riddle says &quot;the first&quot; number of a kind, it means the smallest counting number of that kind: the first even number is 2, the first odd number is 1 and the first two-digit number is 10.</source>
        <translation>El cero no es un número natural.  Cuando un acertijo dice «el primer» número de un tipo, se refiere al número natural más pequeño de ese tipo: el primer número par es el 2, el primer impar es el 1 y el primer número de dos cifras es el 10.</translation>
    </message>
    <message>
        <source>Cubes are the product of a number multiplied by itself twice.</source>
        <translation>Un cubo perfecto es un número multiplicado por sí mismo y otra vez por sí mismo.</translation>
    </message>
    <message>
        <source>The cube of the number two is eight.</source>
        <translation>El cubo de dos es ocho.</translation>
    </message>
    <message>
        <source>Cubes to 99:</source>
        <translation>Cubos perfectos hasta 99:</translation>
    </message>
    <message>
        <source>Distance is the number of units one number is away from another.  Distance is always positive.</source>
        <translation>La distancia es el número de pasos que hay de un número a otro.  La distancia nunca es negativa.</translation>
    </message>
    <message>
        <source>The number four is a distance of two away from the number two and also a distance of two away from the number six.</source>
        <translation>El cuatro está a una distancia de dos del dos y también a una distancia de dos del seis.</translation>
    </message>
    <message>
        <source>Even numbers are numbers that can be evenly divided by the number two.</source>
        <translation>Los números pares se pueden dividir entre dos sin que sobre nada.</translation>
    </message>
    <message>
        <source>e.g. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, etc.</source>
        <translation>p. ej. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, etc.</translation>
    </message>
    <message>
        <source>0 is even too: 0 divided by 2 is 0, with nothing left over.  So the even digits are 0, 2, 4, 6 and 8, and the first even counting number is 2.</source>
        <translation>El 0 también es par: 0 entre 2 es 0 y no sobra nada.  Así que las cifras pares son 0, 2, 4, 6 y 8, y el primer número natural par es el 2.</translation>
    </message>
    <message>
        <source>The factors of a number are the counting numbers that divide it evenly.</source>
        <translation>Los divisores de un número son los números naturales que lo dividen sin que sobre nada.</translation>
    </message>
    <message>
        <source>e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.</source>
        <translation>p. ej. Los divisores de 6 son 1, 2, 3, 6.  Los de 12 son 1, 2, 3, 4, 6, 12.  Los de 4 son 1, 2, 4.</translation>
    </message>
    <message>
        <source>Prime numbers have exactly two factors and composite numbers have more than two factors.</source>
        <translation>Los números primos tienen exactamente dos divisores y los compuestos tienen más de dos.</translation>
    </message>
    <message>
        <source>Non-prime numbers include any counting number that is not prime. This includes one and all the composite numbers.</source>
        <translation>Los números no primos son todos los números naturales que no son primos: el uno y todos los números compuestos.</translation>
    </message>
    <message>
        <source>The Non-prime Numbers to 99:</source>
        <translation>Los números no primos hasta 99:</translation>
    </message>
    <message>
        <source>Odd numbers are counting numbers that cannot be evenly divided by the number two. </source>
        <translation>Los números impares son números naturales que no se pueden dividir entre dos sin que sobre algo. </translation>
    </message>
    <message>
        <source>e.g. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, etc.</source>
        <translation>p. ej. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, etc.</translation>
    </message>
    <message>
        <source>A one-digit counting number is a counting number with one digit.</source>
        <translation>Un número natural de una cifra es un número natural que se escribe con una sola cifra.</translation>
    </message>
    <message>
        <source>The digits are the ten signs we write numbers with: 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9.  The number 7 is written with one digit.  The number 35 is written with two digits, 3 and 5.</source>
        <translation>Las cifras son los diez signos con los que escribimos los números: 0, 1, 2, 3, 4, 5, 6, 7, 8 y 9.  El número 7 se escribe con una cifra.  El número 35 se escribe con dos cifras, 3 y 5.</translation>
    </message>
    <message>
        <source>Prime numbers are counting numbers that have exactly two factors: the number one and the number itself.  They can only be divided evenly by themselves and by one.</source>
        <translation>Los números primos son números naturales con exactamente dos divisores: el uno y el propio número.  Solo se pueden dividir sin resto entre sí mismos y entre uno.</translation>
    </message>
    <message>
        <source>1 is not a prime number: it has only one factor.</source>
        <translation>El 1 no es primo: solo tiene un divisor.</translation>
    </message>
    <message>
        <source>The Prime Numbers to 99:</source>
        <translation>Los números primos hasta 99:</translation>
    </message>
    <message>
        <source>A product is a number that is made by multiplying two numbers together.</source>
        <translation>Un producto es el número que se obtiene al multiplicar dos números.</translation>
    </message>
    <message>
        <source>A remainder after division is what&apos;s left over when one number is divided by another number. e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.</source>
        <translation>El resto de una división es lo que sobra al dividir un número entre otro. p. ej. Al dividir cinco entre dos, el resto es uno. 5 : 2 = 2 y sobra 1.</translation>
    </message>
    <message>
        <source>When six is divided by two, the remainder is zero.</source>
        <translation>Al dividir seis entre dos, el resto es cero.</translation>
    </message>
    <message>
        <source>6 / 2  = 3 with a remainder of 0</source>
        <translation>6 : 2 = 3 y sobra 0</translation>
    </message>
    <message>
        <source>A square number is the product of a number multiplied by itself.</source>
        <translation>Un cuadrado perfecto es el producto de un número por sí mismo.</translation>
    </message>
    <message>
        <source>The square of two is four.</source>
        <translation>El cuadrado de dos es cuatro.</translation>
    </message>
    <message>
        <source>Square Numbers to 99:</source>
        <translation>Cuadrados perfectos hasta 99:</translation>
    </message>
    <message>
        <source>Two-digit numbers are the counting numbers from 10 to 99.</source>
        <translation>Los números de dos cifras son los números naturales del 10 al 99.</translation>
    </message>
    <message>
        <source>Two-digit Numbers to 99:</source>
        <translation>Números de dos cifras hasta 99:</translation>
    </message>
    <message>
        <source>A two-digit number is written with two digits, like 10 (a 1 and a 0) or 47 (a 4 and a 7).  The smallest two-digit number is 10 and the largest is 99.</source>
        <translation>Un número de dos cifras se escribe con dos cifras, como 10 (un 1 y un 0) o 47 (un 4 y un 7).  El número de dos cifras más pequeño es el 10 y el más grande, el 99.</translation>
    </message>
    <message>
        <source>Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an incorrect solution, the time bonus is set to zero and your score for that problem is cut in half.  For example, if you enter an incorrect solution the highest score you can then get on that problem is 50 points.   On level nine, an incorrect solution gets a score of zero.</source>
        <translation>Cada problema vale como máximo 100 puntos más el bonus de tiempo.  Pero cada vez que das una respuesta incorrecta, el bonus de tiempo baja a cero y tus puntos de ese problema se reducen a la mitad.  Por ejemplo, después de una respuesta incorrecta, lo máximo que puedes conseguir en ese problema son 50 puntos.   En el nivel nueve, una respuesta incorrecta vale cero puntos.</translation>
    </message>
    <message>
        <source>BONUSES</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>The TIME BONUS starts at about 25 and decreases until it reaches zero, or you enter an incorrect solution .</source>
        <translation>El BONUS DE TIEMPO empieza en unos 25 y baja hasta llegar a cero o hasta que das una respuesta incorrecta.</translation>
    </message>
    <message>
        <source>RANKS</source>
        <translation>RANGOS</translation>
    </message>
    <message>
        <source>Every time you play a game, the computer remembers your score.  The scores for each level correspond to a rank.  For example, if you score 1230 in a ten-problem game of level 3, your rank for that game will be &apos;Quixelan.&apos;  You also receive a rank for the average of your scores for each level of each of the games.  If you&apos;ve played more than 10 games, the computer only uses the scores from your last 10 games to compute your average.</source>
        <translation>Cada vez que juegas, el ordenador recuerda tus puntos.  Los puntos de cada nivel corresponden a un rango.  Por ejemplo, si consigues 1230 puntos en un juego de diez problemas del nivel 3, tu rango en ese juego será &apos;Quixelan&apos;.  También recibes un rango por la media de tus puntos en cada nivel de cada juego.  Si has jugado más de 10 partidas, el ordenador solo usa los puntos de tus 10 últimas partidas para calcular la media.</translation>
    </message>
    <message>
        <source>1. To get better at solving word problems.</source>
        <translation>1. Para resolver mejor los problemas con enunciado.</translation>
    </message>
    <message>
        <source>2. To learn the properties of numbers: even and odd numbers, factors, prime and composite numbers, squares and cubes, multiples, digits, tens and ones, and distance on the number line.</source>
        <translation>2. Para aprender las propiedades de los números: números pares e impares, divisores, números primos y compuestos, cuadrados y cubos perfectos, múltiplos, cifras, decenas y unidades, y distancias en la recta numérica.</translation>
    </message>
    <message>
        <source>3. To practise working numbers out in your head: adding, taking away, doubling and halving.</source>
        <translation>3. Para practicar el cálculo mental: sumar, restar, calcular el doble y la mitad.</translation>
    </message>
    <message>
        <source>4. To vastly improve your appreciation of numbers.</source>
        <translation>4. Para entender mucho mejor los números.</translation>
    </message>
    <message>
        <source>Certain &quot;benchmark&quot; numbers appear again and again in Tovanix.  By studying these, your scores will improve.</source>
        <translation>Algunos números «de referencia» aparecen una y otra vez en Tovanix.  Si los estudias, sacarás más puntos.</translation>
    </message>
    <message>
        <source>1  The first counting number.  It is neither prime nor composite.</source>
        <translation>1  El primer número natural.  No es ni primo ni compuesto.</translation>
    </message>
    <message>
        <source>2  The first prime number, and the only even prime number.</source>
        <translation>2  El primer número primo y el único primo par.</translation>
    </message>
    <message>
        <source>3  The first odd prime number.</source>
        <translation>3  El primer número primo impar.</translation>
    </message>
    <message>
        <source>4  The first composite number, and the first number with exactly 3 factors.</source>
        <translation>4  El primer número compuesto y el primer número con exactamente 3 divisores.</translation>
    </message>
    <message>
        <source>6  The first number with exactly 4 factors.</source>
        <translation>6  El primer número con exactamente 4 divisores.</translation>
    </message>
    <message>
        <source>7  The largest one-digit prime number.</source>
        <translation>7  El mayor número primo de una cifra.</translation>
    </message>
    <message>
        <source>8  The first cube after 1: 2 x 2 x 2.</source>
        <translation>8  El primer cubo perfecto después del 1: 2 x 2 x 2.</translation>
    </message>
    <message>
        <source>9  The largest one-digit number.</source>
        <translation>9  El mayor número de una cifra.</translation>
    </message>
    <message>
        <source>10  The first two-digit number.</source>
        <translation>10  El primer número de dos cifras.</translation>
    </message>
    <message>
        <source>11  The first two-digit prime number.</source>
        <translation>11  El primer número primo de dos cifras.</translation>
    </message>
    <message>
        <source>12  The first number with exactly 6 factors.</source>
        <translation>12  El primer número con exactamente 6 divisores.</translation>
    </message>
    <message>
        <source>16  The first number with exactly 5 factors.</source>
        <translation>16  El primer número con exactamente 5 divisores.</translation>
    </message>
    <message>
        <source>24  The first number with exactly 8 factors.</source>
        <translation>24  El primer número con exactamente 8 divisores.</translation>
    </message>
    <message>
        <source>25  The first square of a prime number greater than 3.</source>
        <translation>25  El primer cuadrado de un número primo mayor que 3.</translation>
    </message>
    <message>
        <source>27  The cube of 3.</source>
        <translation>27  El cubo de 3.</translation>
    </message>
    <message>
        <source>48  The first number with exactly 10 factors.</source>
        <translation>48  El primer número con exactamente 10 divisores.</translation>
    </message>
    <message>
        <source>60  The first number with exactly 12 factors.</source>
        <translation>60  El primer número con exactamente 12 divisores.</translation>
    </message>
    <message>
        <source>64  Besides 1, the only number below 100 that is both a square and a cube.</source>
        <translation>64  Aparte del 1, el único número menor que 100 que es a la vez cuadrado y cubo perfecto.</translation>
    </message>
    <message>
        <source>97  The largest two-digit prime number.</source>
        <translation>97  El mayor número primo de dos cifras.</translation>
    </message>
    <message>
        <source>99  The largest two-digit number.</source>
        <translation>99  El mayor número de dos cifras.</translation>
    </message>
    <message>
        <source>1. Try to understand the words rather than memorise the answers.  Use the Glossary under the Help menu whenever a word is new to you.</source>
        <translation>1. Intenta entender las palabras en vez de aprenderte las respuestas de memoria.  Usa el glosario del menú Ayuda cuando una palabra sea nueva para ti.</translation>
    </message>
    <message>
        <source>2. When a level seems easy, move up to the next level.</source>
        <translation>2. Cuando un nivel te parezca fácil, pasa al siguiente.</translation>
    </message>
    <message>
        <source>3. Study the benchmark numbers under the Help menu.</source>
        <translation>3. Estudia los números de referencia del menú Ayuda.</translation>
    </message>
    <message>
        <source>4. Play with your friends: the Combat! game is for two players.</source>
        <translation>4. Juega con tus amigos: Combat! es para dos jugadores.</translation>
    </message>
    <message>
        <source>5. Keep practising.  Your scores will climb.</source>
        <translation>5. Sigue practicando.  Tus puntos subirán.</translation>
    </message>
    <message>
        <source>6. Try the time trial game under the Options menu.</source>
        <translation>6. Prueba el juego contra reloj en el menú Opciones.</translation>
    </message>
    <message>
        <source>7. Look at the numbers you see every day: is the number on a bus even, prime or a square?</source>
        <translation>7. Fíjate en los números que ves cada día: ¿el número del autobús es par, primo o un cuadrado perfecto?</translation>
    </message>
    <message>
        <source>8. Pass the game on to your friends.</source>
        <translation>8. Enséñales el juego a tus amigos.</translation>
    </message>
    <message>
        <source>9. Read the riddle to the end: every sentence is a clue, and the answer fits them all.</source>
        <translation>9. Lee el acertijo hasta el final: cada frase es una pista y la respuesta cumple todas.</translation>
    </message>
    <message>
        <source>Words in the riddles:</source>
        <translation>Palabras de los acertijos:</translation>
    </message>
    <message>
        <source>&quot;Between&quot; means strictly between: the end numbers are not included, unless the riddle says so.  The numbers between 3 and 7 are 4, 5 and 6.</source>
        <translation>«Entre» quiere decir estrictamente entre: los números de los extremos no cuentan, salvo que el acertijo lo diga.  Los números entre 3 y 7 son 4, 5 y 6.</translation>
    </message>
    <message>
        <source>&quot;The first&quot; means the smallest counting number that fits.</source>
        <translation>«El primer» quiere decir el número natural más pequeño que cumple.</translation>
    </message>
    <message>
        <source>&quot;One-digit&quot; numbers are 1 to 9; &quot;two-digit&quot; numbers are 10 to 99.</source>
        <translation>Los números «de una cifra» van del 1 al 9; los «de dos cifras», del 10 al 99.</translation>
    </message>
    <message>
        <source>Half, double, twice, multiples, the number line, swapping digits, tens and ones, and numbers that read the same both ways each have their page in the Glossary.</source>
        <translation>La mitad, el doble, dos veces, los múltiplos, la recta numérica, intercambiar cifras, decenas y unidades, y los números que se leen igual en los dos sentidos tienen cada uno su página en el glosario.</translation>
    </message>
    <message>
        <source>Combat! is a two-player, head-to-head version of the Tovanix game.  It is only available on levels 4, 6, 8 and 9.</source>
        <translation>Combat! es una versión de Tovanix para dos jugadores, uno contra otro.  Solo está en los niveles 4, 6, 8 y 9.</translation>
    </message>
    <message>
        <source>The &quot;Q Player&quot; presses the &quot;Q&quot; key and the &quot;P Player&quot; presses the &quot;P&quot; key when they know the answer.</source>
        <translation>El «jugador Q» pulsa la tecla «Q» y el «jugador P» pulsa la tecla «P» cuando saben la respuesta.</translation>
    </message>
    <message>
        <source>After buzzing in, a player has a short time to answer.  If that player answers wrong or runs out of time, the other player may steal the problem within the steal time.</source>
        <translation>Quien pide el turno tiene poco tiempo para responder.  Si responde mal o se le acaba el tiempo, el otro jugador puede robar el problema dentro del tiempo para robar.</translation>
    </message>
    <message>
        <source>Click &quot;Skip Problem&quot; to skip a problem nobody can answer.</source>
        <translation>Haz clic en «Saltar problema» para saltar un problema que nadie sabe resolver.</translation>
    </message>
    <message>
        <source>A correct answer is worth 1 point and an incorrect answer -1 point.</source>
        <translation>Una respuesta correcta vale 1 punto y una incorrecta, -1 punto.</translation>
    </message>
    <message>
        <source>The first player to reach 5 points wins.</source>
        <translation>Gana el primer jugador que llega a 5 puntos.</translation>
    </message>
    <message>
        <source>A number between two numbers is bigger than the smaller one and smaller than the bigger one.  The two end numbers themselves are not between them.</source>
        <translation>Un número entre dos números es mayor que el menor y menor que el mayor.  Los dos números de los extremos no están entre ellos.</translation>
    </message>
    <message>
        <source>e.g. The numbers between 4 and 8 are 5, 6 and 7.</source>
        <translation>p. ej. Los números entre 4 y 8 son 5, 6 y 7.</translation>
    </message>
    <message>
        <source>&quot;Somewhere between 20 and 30&quot; means one of 21, 22, ... 29.</source>
        <translation>«En algún lugar entre 20 y 30» quiere decir uno de 21, 22, ... 29.</translation>
    </message>
    <message>
        <source>To double a number is to multiply it by 2.  Twice a number is the same as double the number.</source>
        <translation>El doble de un número es ese número multiplicado por 2.  Dos veces un número es lo mismo que su doble.</translation>
    </message>
    <message>
        <source>e.g. Double 6 is 12.  Twice 15 is 30.</source>
        <translation>p. ej. El doble de 6 es 12.  Dos veces 15 es 30.</translation>
    </message>
    <message>
        <source>&quot;I am double a prime number&quot; means I am a prime number times 2: 22 is double 11.</source>
        <translation>«Soy el doble de un número primo» quiere decir que soy un número primo por 2: 22 es el doble de 11.</translation>
    </message>
    <message>
        <source>Half of a number is what you get when you split it into 2 equal parts: the number divided by 2.  To halve a number is to find half of it.</source>
        <translation>La mitad de un número es lo que obtienes al repartirlo en 2 partes iguales: el número dividido entre 2.  Dividir un número entre dos es hallar su mitad.</translation>
    </message>
    <message>
        <source>e.g. Half of 12 is 6.  Halve 30 and you get 15.</source>
        <translation>p. ej. La mitad de 12 es 6.  Si divides 30 entre dos, obtienes 15.</translation>
    </message>
    <message>
        <source>An odd number has no whole half: half of 7 is 3 and a half.</source>
        <translation>Un número impar no tiene una mitad entera: la mitad de 7 es tres y medio.</translation>
    </message>
    <message>
        <source>A multiple of a number is that number times a counting number.</source>
        <translation>Un múltiplo de un número es ese número por un número natural.</translation>
    </message>
    <message>
        <source>e.g. The multiples of 3 are 3, 6, 9, 12, 15, ...  The multiples of 10 are 10, 20, 30, 40, ...</source>
        <translation>p. ej. Los múltiplos de 3 son 3, 6, 9, 12, 15, ...  Los múltiplos de 10 son 10, 20, 30, 40, ...</translation>
    </message>
    <message>
        <source>&quot;13 is a multiple of me&quot; means I am a factor of 13: I am 1 or 13.</source>
        <translation>«13 es múltiplo mío» quiere decir que soy un divisor de 13: soy el 1 o el 13.</translation>
    </message>
    <message>
        <source>A number line shows the numbers in order along a line, each one step from the next.</source>
        <translation>Una recta numérica muestra los números en orden a lo largo de una línea, cada uno a un paso del siguiente.</translation>
    </message>
    <message>
        <source>The steps from one number to another are their distance: 7 is 3 steps from 10, and 13 is 8 steps from 5.</source>
        <translation>Los pasos de un número a otro son su distancia: el 7 está a 3 pasos del 10 y el 13 está a 8 pasos del 5.</translation>
    </message>
    <message>
        <source>A number that reads the same both ways has the same digits when you read them from left to right and from right to left.</source>
        <translation>Un número que se lee igual en los dos sentidos tiene las mismas cifras si las lees de izquierda a derecha y de derecha a izquierda.</translation>
    </message>
    <message>
        <source>e.g. 22, 55, 88 and 121 read the same both ways.  23 does not: read backwards it is 32.</source>
        <translation>p. ej. 22, 55, 88 y 121 se leen igual en los dos sentidos.  23 no: al revés es 32.</translation>
    </message>
    <message>
        <source>To swap the digits of a two-digit number is to make the tens digit the ones digit and the ones digit the tens digit.</source>
        <translation>Intercambiar las cifras de un número de dos cifras es convertir la cifra de las decenas en la de las unidades y la de las unidades en la de las decenas.</translation>
    </message>
    <message>
        <source>e.g. Swap the digits of 23 and you get 32: it grows by 9.  Swap the digits of 21 and you get 12: it shrinks by 9.</source>
        <translation>p. ej. Si intercambias las cifras de 23, obtienes 32: crece 9.  Si intercambias las cifras de 21, obtienes 12: disminuye 9.</translation>
    </message>
    <message>
        <source>In a two-digit number the left digit is the tens digit and the right digit is the ones digit.</source>
        <translation>En un número de dos cifras, la cifra de la izquierda es la de las decenas y la de la derecha, la de las unidades.</translation>
    </message>
    <message>
        <source>e.g. 47 is 4 tens and 7 ones: its tens digit is 4 and its ones digit is 7, and 47 = 40 + 7.</source>
        <translation>p. ej. 47 tiene 4 decenas y 7 unidades: su cifra de las decenas es 4, la de las unidades es 7, y 47 = 40 + 7.</translation>
    </message>
    <message>
        <source>&quot;I have 2 tens&quot; means my tens digit is 2: I am one of 20 to 29.</source>
        <translation>«Tengo 2 decenas» quiere decir que mi cifra de las decenas es 2: soy uno de los números del 20 al 29.</translation>
    </message>
</context>
<context>
    <name>zentaro::ChoiceSquares</name>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>riddle</source>
        <translation>acertijo</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2, wrong</source>
        <translation>opción %1 de 5: %2, incorrecta</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2</source>
        <translation>opción %1 de 5: %2</translation>
    </message>
</context>
<context>
    <name>zentaro::DefinitionsForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glosario</translation>
    </message>
</context>
<context>
    <name>zentaro::NumberPropForm</name>
    <message>
        <source>Even numbers are numbers that can be evenly divided by the number two.
e.g. 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, etc.

Odd numbers are numbers that aren&apos;t even.

Prime numbers are counting numbers that have exactly two factors (divisors).  
e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67,etc.

Composite numbers are counting numbers with more than two factors.
e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30,  etc.
</source>
        <translation>Los números pares se pueden dividir entre dos sin que sobre nada.
p. ej. 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, etc.

Los números impares son los que no son pares.

Los números primos son números naturales que tienen exactamente dos divisores.  
p. ej. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, etc.

Los números compuestos son números naturales con más de dos divisores.
p. ej. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, etc.
</translation>
    </message>
    <message>
        <source>Please select an appropriate level for the Combat! game.</source>
        <translation>Elige un nivel adecuado para el juego Combat!.</translation>
    </message>
    <message>
        <source>The Two-Player Combat! Game is only available on levels 4, 6, 8, and 9.<byte value="xd"/>Please select one of these levels from the Level Menu and then select Combat! game if you would like to play the Combat! game.</source>
        <translation>El juego Combat! para dos jugadores solo está en los niveles 4, 6, 8 y 9.<byte value="xd"/>Si quieres jugar a Combat!, elige uno de esos niveles en el menú Nivel y luego elige Combat!.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Riddle file</source>
        <translation>Archivo de acertijos</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the riddle file &quot;%1&quot; could not be read and are left out.  The game goes on with the other %2 riddles.
(%3)</source>
        <translation>
            <numerusform>No se pudo leer %n línea del archivo de acertijos «%1» y se deja fuera.  El juego sigue con los otros %2 acertijos.
(%3)</numerusform>
            <numerusform>No se pudieron leer %n líneas del archivo de acertijos «%1» y se dejan fuera.  El juego sigue con los otros %2 acertijos.
(%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  Please choose level one or two from the Level menu.</source>
        <translation>%1  Elige el nivel uno o dos en el menú Nivel.</translation>
    </message>
    <message>
        <source>Riddles missing</source>
        <translation>Faltan los acertijos</translation>
    </message>
    <message>
        <source>Click on ALL of the number properties below that apply to the number in the cube.</source>
        <translation>Haz clic en TODAS las propiedades de abajo que tiene el número del cubo.</translation>
    </message>
    <message>
        <source>definitions</source>
        <translation>definiciones</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>pista %1</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>Tovanix - Level%1</source>
        <translation>Tovanix - Nivel%1</translation>
    </message>
    <message>
        <source> Players P and Q Playing</source>
        <translation> Juegan los jugadores P y Q</translation>
    </message>
    <message>
        <source>%1 Playing</source>
        <translation>Juega %1</translation>
    </message>
    <message>
        <source>Player %1 please type in the correct answer.</source>
        <translation>Jugador %1, escribe la respuesta correcta.</translation>
    </message>
    <message>
        <source> The correct answer is%1.</source>
        <translation> La respuesta correcta es%1.</translation>
    </message>
    <message>
        <source>Please click on another checkbox.</source>
        <translation>Haz clic en otra casilla.</translation>
    </message>
    <message>
        <source>%1, wrong. %2</source>
        <translation>%1, incorrecto. %2</translation>
    </message>
    <message>
        <source>Please click one of the five purple squares.</source>
        <translation>Haz clic en uno de los cinco cuadros morados.</translation>
    </message>
    <message>
        <source>Please wait until all choices are visible.</source>
        <translation>Espera hasta que se vean todas las opciones.</translation>
    </message>
    <message>
        <source>Sorry, you are wrong.  The correct answer is%1.</source>
        <translation>Lo siento, no es correcto.  La respuesta correcta es%1.</translation>
    </message>
    <message>
        <source>picks the purple square by its place, left to right</source>
        <translation>elige el cuadro morado por su lugar, de izquierda a derecha</translation>
    </message>
    <message>
        <source>ticks ODD, EVEN, PRIME, COMPOSITE, SQUARE or CUBE</source>
        <translation>marca IMPAR, PAR, PRIMO, COMPUESTO, CUADRADO o CUBO</translation>
    </message>
    <message>
        <source>type the answer in the box; there Enter is OK and Backspace erases</source>
        <translation>escribe la respuesta en la casilla; allí Enter es Aceptar y Retroceso borra</translation>
    </message>
</context>
<context>
    <name>zentaro::PropertyBoxes</name>
    <message>
        <source>ODD</source>
        <translation>IMPAR</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAR</translation>
    </message>
    <message>
        <source>PRIME</source>
        <translation>PRIMO</translation>
    </message>
    <message>
        <source>COMPOSITE</source>
        <translation>COMPUESTO</translation>
    </message>
    <message>
        <source>SQUARE</source>
        <translation>CUADRADO</translation>
    </message>
    <message>
        <source>CUBE</source>
        <translation>CUBO</translation>
    </message>
</context>
<context>
    <name>zentaro::SeriesForm</name>
    <message>
        <source>Do you see what the relationship is between x and y in the yellow panels?  Notice that for each value of x the y value in the square below it is twice as large.  That is, if x is two then y equals two times two or four.  In math, we write that as y =2x.  

Now, look at the x value in the white panel.  Do you see what the corresponding value of y is?  It is two times x.  Therefore, click on the purple square with the value of two times x.  Happy gaming!
</source>
        <translation>¿Ves qué relación hay entre x e y en los paneles amarillos?  Fíjate en que, para cada valor de x, el valor de y del cuadro de abajo es el doble.  Es decir, si x es dos, y es dos por dos, o sea, cuatro.  En matemáticas lo escribimos así: y =2x.  

Ahora mira el valor de x en el panel blanco.  ¿Ves cuál es el valor de y que le corresponde?  Es dos por x.  Por eso, haz clic en el cuadro morado con el valor de dos por x.  ¡Que te diviertas!
</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>instrucciones</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Nivel</translation>
    </message>
    <message>
        <source>&amp;Fendorra Game</source>
        <translation>Juego &amp;Fendorra</translation>
    </message>
    <message>
        <source>&amp;Individual Function Practice</source>
        <translation>Practicar &amp;una función</translation>
    </message>
    <message>
        <source>Function &amp;Group Practice</source>
        <translation>Practicar un &amp;grupo de funciones</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>No Hint</source>
        <translation>Sin pistas</translation>
    </message>
    <message>
        <source> Players P and Q Playing</source>
        <translation> Juegan los jugadores P y Q</translation>
    </message>
    <message>
        <source>%1 Playing</source>
        <translation>Juega %1</translation>
    </message>
    <message>
        <source>Please click on the correct answer from the purple squares below.</source>
        <translation>Haz clic abajo en el cuadro morado con la respuesta correcta.</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>y for x = %1, hidden</source>
        <translation>y para x = %1, oculto</translation>
    </message>
    <message>
        <source>y for x = %1: %2</source>
        <translation>y para x = %1: %2</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2, wrong</source>
        <translation>opción %1 de 5: %2, incorrecta</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2</source>
        <translation>opción %1 de 5: %2</translation>
    </message>
    <message>
        <source>picks the purple square by its place, left to right</source>
        <translation>elige el cuadro morado por su lugar, de izquierda a derecha</translation>
    </message>
</context>
<context>
    <name>zentaro::SideGameScreen</name>
    <message>
        <source>Player %1 please click on the correct answer.</source>
        <translation>Jugador %1, haz clic en la respuesta correcta.</translation>
    </message>
    <message>
        <source>Combat Game</source>
        <translation>Juego Combat</translation>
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
        <source>P&apos;s Score  %1</source>
        <translation>Puntos de P  %1</translation>
    </message>
    <message>
        <source>Q&apos;s Score  %1</source>
        <translation>Puntos de Q  %1</translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation>Haz clic en «Otro problema».</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Game Over </source>
        <translation>Fin del juego </translation>
    </message>
    <message>
        <source>Try the time-trial game.</source>
        <translation>Prueba el juego contra reloj.</translation>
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
        <source>Problem %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Problem %1 of 10</source>
        <translation>Problema %1 de 10</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Time Left%1</source>
        <translation>Quedan%1</translation>
    </message>
    <message>
        <source>Please click on the correct answer.</source>
        <translation>Haz clic en la respuesta correcta.</translation>
    </message>
    <message>
        <source>Last problem!</source>
        <translation>¡Último problema!</translation>
    </message>
    <message>
        <source>Average Score%1</source>
        <translation>Media%1</translation>
    </message>
    <message>
        <source>Total Score %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Otro problema</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Click on the Play Again button to start another game.</source>
        <translation>Haz clic en «Otra vez» para empezar otra partida.</translation>
    </message>
    <message>
        <source>Well Done, Player %1!!!</source>
        <translation>¡¡¡Muy bien, jugador %1!!!</translation>
    </message>
    <message>
        <source>show scores</source>
        <translation>Ver puntos</translation>
    </message>
    <message>
        <source>Now click on the show scores button to see your results.</source>
        <translation>Ahora haz clic en «ver puntos» para ver tus resultados.</translation>
    </message>
    <message>
        <source>the big button: start, Next Problem, show scores or Play Again (a focused push button: that button; Space ticks a check box)</source>
        <translation>el botón grande: Empezar, Otro problema, Ver puntos u Otra vez (un botón con el foco: ese botón; Espacio marca una casilla)</translation>
    </message>
    <message>
        <source>move between the answers</source>
        <translation>se mueve entre las respuestas</translation>
    </message>
    <message>
        <source>Combat!: player P or Q buzzes in</source>
        <translation>Combat!: el jugador P o Q pide el turno</translation>
    </message>
    <message>
        <source>closes the glossary window</source>
        <translation>cierra la ventana del glosario</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntos %1</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Teclas de flecha</translation>
    </message>
</context>
<context>
    <name>zentaro::TypedAnswerEntry</name>
    <message>
        <source>Please type in your answer first.</source>
        <translation>Primero escribe tu respuesta.</translation>
    </message>
    <message>
        <source>Please type a number from 0 to 99.</source>
        <translation>Escribe un número del 0 al 99.</translation>
    </message>
    <message>
        <source>Please type digits only.</source>
        <translation>Escribe solo cifras.</translation>
    </message>
    <message>
        <source>Type in your answer in the box.</source>
        <translation>Escribe tu respuesta en la casilla.</translation>
    </message>
    <message>
        <source>Then hit Enter or click OK.</source>
        <translation>Luego pulsa Enter o haz clic en Aceptar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>ERASE</source>
        <translation>BORRAR</translation>
    </message>
</context>
</TS>
