<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Clues</name>
    <message>
        <source>In a two-digit number the left digit is the tens digit and the right digit is the ones digit.
e.g. 47 is 4 tens and 7 ones: its tens digit is 4 and its ones digit is 7.
</source>
        <translation>In einer zweistelligen Zahl ist die linke Ziffer die Zehnerziffer und die rechte Ziffer die Einerziffer.
z. B. 47 hat 4 Zehner und 7 Einer: Die Zehnerziffer ist 4, die Einerziffer ist 7.
</translation>
    </message>
    <message>
        <source>To double a number is to multiply it by 2. Twice a number is the same as double it.
e.g. Double 6 is 12. Twice 15 is 30.
</source>
        <translation>Eine Zahl verdoppeln heißt, sie mal 2 nehmen. Das Doppelte einer Zahl ist dasselbe wie die Zahl zweimal.
z. B. Das Doppelte von 6 ist 12. Zweimal 15 ist 30.
</translation>
    </message>
    <message>
        <source>Odd numbers are counting numbers that cannot be evenly divided by the number two. 
e.g. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, etc.
</source>
        <translation>Ungerade Zahlen sind Zählzahlen, die man nicht ohne Rest durch zwei teilen kann. 
z. B. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49 usw.
</translation>
    </message>
    <message>
        <source>Even numbers are numbers that can be evenly divided by the number two. 0 is even too.
e.g. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, etc.
</source>
        <translation>Gerade Zahlen kann man ohne Rest durch zwei teilen. Auch 0 ist gerade.
z. B. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52 usw.
</translation>
    </message>
    <message>
        <source>The cube of a number is the number raised to the third power.  Two cubed = 2 x 2 x 2=8.
e.g. 1, 8, 27, 64
</source>
        <translation>Eine Kubikzahl ist eine Zahl mal sich selbst mal sich selbst.  Zwei hoch drei = 2 x 2 x 2 = 8.
z. B. 1, 8, 27, 64
</translation>
    </message>
    <message>
        <source>Prime numbers are counting numbers that have exactly two factors. 1 is not a prime number: it has only one factor.
e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97
</source>
        <translation>Primzahlen sind Zählzahlen mit genau zwei Teilern. 1 ist keine Primzahl: Sie hat nur einen Teiler.
z. B. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97
</translation>
    </message>
    <message>
        <source>A square number is a number multiplied by itself.
e.g. 1, 4, 9, 16, 25, 36, 49, 64, 81
</source>
        <translation>Eine Quadratzahl ist eine Zahl mal sich selbst.
z. B. 1, 4, 9, 16, 25, 36, 49, 64, 81
</translation>
    </message>
    <message>
        <source>The factors of a number are the counting numbers that divide it evenly.
e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.
</source>
        <translation>Die Teiler einer Zahl sind die Zählzahlen, durch die man sie ohne Rest teilen kann.
z. B. Teiler von 6: 1, 2, 3, 6.  Teiler von 12: 1, 2, 3, 4, 6, 12.  Teiler von 4: 1, 2, 4.
</translation>
    </message>
    <message>
        <source>Composite numbers are counting numbers with more than two factors
e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc.
</source>
        <translation>Zusammengesetzte Zahlen sind Zählzahlen mit mehr als zwei Teilern.
z. B. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35 usw.
</translation>
    </message>
    <message>
        <source>Non-prime numbers are numbers that aren&apos;t prime.
e.g. 1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36, etc.
</source>
        <translation>Nicht-Primzahlen sind Zahlen, die keine Primzahlen sind.
z. B. 1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, 36 usw.
</translation>
    </message>
    <message>
        <source>Two-digit numbers are numbers greater than 9 and less than 100.
e.g. 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,  up to 99
</source>
        <translation>Zweistellige Zahlen sind größer als 9 und kleiner als 100.
z. B. 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25 bis 99
</translation>
    </message>
    <message>
        <source>A one-digit counting number is a counting number with one digit.
e.g  1, 2, 3, 4, 5, 6, 7, 8, 9
</source>
        <translation>Eine einstellige Zählzahl ist eine Zählzahl mit nur einer Ziffer.
z. B. 1, 2, 3, 4, 5, 6, 7, 8, 9
</translation>
    </message>
    <message>
        <source>A remainder after division is what&apos;s left over when one number is divided by another number. e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.
</source>
        <translation>Der Rest beim Teilen ist das, was übrig bleibt, wenn man eine Zahl durch eine andere teilt. z. B. Teilt man fünf durch zwei, bleibt eins übrig. 5 : 2 = 2 Rest 1.
</translation>
    </message>
    <message>
        <source>Consecutive numbers are numbers that come next to each other in a series.
Consecutive  Counting Numbers: 2, 3, 4.  Consecutive even numbers: 2,4,6.
</source>
        <translation>Aufeinanderfolgende Zahlen kommen in einer Reihe direkt nacheinander.
Aufeinanderfolgende Zählzahlen: 2, 3, 4.  Aufeinanderfolgende gerade Zahlen: 2, 4, 6.
</translation>
    </message>
    <message>
        <source>Non-consecutive numbers are numbers that do not come next to each other in a series.
e.g.  Non-consecutive counting numbers 1,3,9.    e.g. Non-consecutive even numbers 2,6,12.
</source>
        <translation>Nicht aufeinanderfolgende Zahlen kommen in einer Reihe nicht direkt nacheinander.
z. B. Nicht aufeinanderfolgende Zählzahlen 1, 3, 9.  Nicht aufeinanderfolgende gerade Zahlen 2, 6, 12.
</translation>
    </message>
    <message>
        <source>The counting numbers are the numbers one through infinity.
1, 2, 3, 4, 5, 6, 7, 8, 9, 10, etc.
</source>
        <translation>Die Zählzahlen sind die Zahlen von eins bis unendlich.
1, 2, 3, 4, 5, 6, 7, 8, 9, 10 usw.
</translation>
    </message>
    <message>
        <source>A number between 4 and 8 is greater than 4 and less than 8. 4 and 8 themselves are not between them.
e.g. The numbers between 4 and 8 are 5, 6 and 7.
</source>
        <translation>Eine Zahl zwischen 4 und 8 ist größer als 4 und kleiner als 8. 4 und 8 selbst liegen nicht dazwischen.
z. B. Die Zahlen zwischen 4 und 8 sind 5, 6 und 7.
</translation>
    </message>
    <message>
        <source>The first number of a kind is the smallest number of that kind.
e.g. The first two-digit number is 10. The first odd number is 1.
</source>
        <translation>Die erste Zahl einer Art ist die kleinste Zahl dieser Art.
z. B. Die erste zweistellige Zahl ist 10. Die erste ungerade Zahl ist 1.
</translation>
    </message>
    <message>
        <source>Digits are the ten signs 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9 that numbers are written with.
e.g. 47 has two digits, 4 and 7. 5 has one digit.
</source>
        <translation>Ziffern sind die zehn Zeichen 0, 1, 2, 3, 4, 5, 6, 7, 8 und 9, mit denen man Zahlen schreibt.
z. B. 47 hat zwei Ziffern, 4 und 7. 5 hat eine Ziffer.
</translation>
    </message>
    <message>
        <source>A multiple of a number is that number times a counting number.
e.g. Multiples of 10: 10, 20, 30, 40, 50, etc. Multiples of 3: 3, 6, 9, 12, 15, etc.
</source>
        <translation>Ein Vielfaches einer Zahl ist diese Zahl mal eine Zählzahl.
z. B. Vielfache von 10: 10, 20, 30, 40, 50 usw. Vielfache von 3: 3, 6, 9, 12, 15 usw.
</translation>
    </message>
    <message>
        <source>A number that reads the same both ways has the same digits from left to right as from right to left.
e.g. 22, 55, 88, 101, 121
</source>
        <translation>Eine Zahl, die vorwärts und rückwärts gleich ist, hat von links und von rechts gelesen dieselben Ziffern.
z. B. 22, 55, 88, 101, 121
</translation>
    </message>
    <message>
        <source>Half of a number is what you get when you split it into 2 equal parts.
e.g. Half of 12 is 6. Half of 30 is 15.
</source>
        <translation>Die Hälfte einer Zahl bekommst du, wenn du sie in 2 gleiche Teile teilst.
z. B. Die Hälfte von 12 ist 6. Die Hälfte von 30 ist 15.
</translation>
    </message>
    <message>
        <source>A product is a number that is made by multiplying two numbers together.
e.g. The product of 2 and 3 is 6, because 2 x 3 = 6.
</source>
        <translation>Ein Produkt ist eine Zahl, die man bekommt, wenn man zwei Zahlen malnimmt.
z. B. Das Produkt von 2 und 3 ist 6, denn 2 x 3 = 6.
</translation>
    </message>
    <message>
        <source>Distance is the number of units one number is away from another.  Distance is always positive.
e.g. 4 is a distance of 2 from 2 and also a distance of 2 from 6.
</source>
        <translation>Der Abstand ist die Zahl der Schritte von einer Zahl zu einer anderen.  Ein Abstand ist nie negativ.
z. B. 4 hat von 2 den Abstand 2 und von 6 auch den Abstand 2.
</translation>
    </message>
</context>
<context>
    <name>FendorraGlossary</name>
    <message>
        <source>The factors of a number are the integers that can be divided into the number evenly.</source>
        <translation>Die Teiler einer Zahl sind die ganzen Zahlen, durch die man sie ohne Rest teilen kann.</translation>
    </message>
    <message>
        <source>e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.</source>
        <translation>z. B. Die Teiler von 6 sind 1, 2, 3, 6.  Die Teiler von 12 sind 1, 2, 3, 4, 6, 12.  Die Teiler von 4 sind 1, 2, 4.</translation>
    </message>
    <message>
        <source>Prime numbers are counting numbers that have exactly two factors.  </source>
        <translation>Primzahlen sind Zählzahlen mit genau zwei Teilern.  </translation>
    </message>
    <message>
        <source>e.g. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, etc.</source>
        <translation>z. B. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97 usw.</translation>
    </message>
    <message>
        <source>A remainder after division is what&apos;s left over when one number is divided by another number. e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.</source>
        <translation>Der Rest beim Teilen ist das, was übrig bleibt, wenn man eine Zahl durch eine andere teilt. z. B. Teilt man fünf durch zwei, bleibt eins übrig. 5 : 2 = 2 Rest 1.</translation>
    </message>
    <message>
        <source>When six is divided by two, the remainder is zero.</source>
        <translation>Teilt man sechs durch zwei, ist der Rest null.</translation>
    </message>
    <message>
        <source>6 / 2  = 3 with a remainder of 0</source>
        <translation>6 : 2 = 3 Rest 0</translation>
    </message>
    <message>
        <source>Welcome to the Fendorra game!</source>
        <translation>Willkommen bei Fendorra!</translation>
    </message>
    <message>
        <source>In each problem a hidden rule, a function, turns every x value into a y value.  Look at the x values and the y values below them in the yellow panels, work out the rule, and click on the purple square that holds the y value hidden under the &quot;?&quot; in the white panel.  The functions go from simple ones such as y = ax + b to quite complicated ones.</source>
        <translation>In jeder Aufgabe macht eine versteckte Regel, eine Funktion, aus jedem x ein y.  Schau dir die x-Werte und die y-Werte darunter in den gelben Feldern an, finde die Regel heraus und klick auf das lila Feld mit dem y, das unter dem „?“ im weißen Feld versteckt ist.  Die Funktionen reichen von einfachen wie y = ax + b bis zu ziemlich kniffligen.</translation>
    </message>
    <message>
        <source>The Level menu has three choices:</source>
        <translation>Im Menü Stufe gibt es drei Möglichkeiten:</translation>
    </message>
    <message>
        <source>Fendorra Game: the twenty-level game.  Level one uses only the function y = ax + b, and each further level, up to level 20, adds one more function.</source>
        <translation>Fendorra-Spiel: das Spiel mit zwanzig Stufen.  Stufe eins hat nur die Funktion y = ax + b, und jede weitere Stufe bis Stufe 20 bringt eine Funktion dazu.</translation>
    </message>
    <message>
        <source>Individual Function Practice: problems of one function only, so you can learn it before it turns up in the game.</source>
        <translation>Einzelne Funktionen üben: Aufgaben mit nur einer Funktion, damit du sie lernst, bevor sie im Spiel vorkommt.</translation>
    </message>
    <message>
        <source>Function Group Practice: problems of one type of function, for example the polynomial functions (Function Group 1) or the number-base functions (Function Group 6).</source>
        <translation>Funktionsgruppen üben: Aufgaben mit einer Art von Funktionen, zum Beispiel die Polynome (Funktionsgruppe 1) oder die Stellenwertsysteme (Funktionsgruppe 6).</translation>
    </message>
    <message>
        <source>A good path: play level one.  Then practise the next function on its own under Individual Function Practice before you move up a level, and so on up to level 20.</source>
        <translation>Ein guter Weg: Spiel Stufe eins.  Übe dann die nächste Funktion allein unter „Einzelne Funktionen üben“, bevor du eine Stufe höher gehst, und so weiter bis Stufe 20.</translation>
    </message>
    <message>
        <source>If you get stuck, a hint appears after the hint delay (see Hint Delay under the Settings menu).  After each answer the rule itself is shown.</source>
        <translation>Wenn du nicht weiterkommst, erscheint nach einer Weile ein Tipp (siehe Tipp-Verzögerung im Menü Einstellungen).  Nach jeder Antwort wird die Regel selbst gezeigt.</translation>
    </message>
    <message>
        <source>Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an incorrect solution, the time bonus is set to zero and your score for that problem is cut in half.  For example, if you enter an incorrect solution the highest score you can then get on that problem is 50 points.</source>
        <translation>Jede Aufgabe bringt höchstens 100 Punkte plus den Zeitbonus.  Aber bei jeder falschen Antwort fällt der Zeitbonus auf null und deine Punkte für diese Aufgabe werden halbiert.  Nach einer falschen Antwort kannst du bei dieser Aufgabe also höchstens noch 50 Punkte bekommen.</translation>
    </message>
    <message>
        <source>BONUSES</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>The TIME BONUS starts at about 25 and decreases until it reaches zero, or you enter an incorrect solution .</source>
        <translation>Der ZEITBONUS beginnt bei etwa 25 und wird kleiner, bis er null ist oder du eine falsche Antwort gibst.</translation>
    </message>
    <message>
        <source>RANKS</source>
        <translation>RÄNGE</translation>
    </message>
    <message>
        <source>Every time you play a game, the computer remembers your score.  The scores for each level correspond to a rank.  For example, if you score 1230 in a ten-problem game of level 3 of the Fendorra Game, your rank for that game will be &apos;Quixelan.&apos;  You also receive a rank for the average of your scores for each level of each of the games.  If you&apos;ve played more than 10 games, the computer only uses the scores from your last 10 games to compute your average.</source>
        <translation>Bei jedem Spiel merkt sich der Computer deine Punkte.  Zu den Punkten jeder Stufe gehört ein Rang.  Wenn du zum Beispiel im Spiel mit zehn Aufgaben auf Stufe 3 des Fendorra-Spiels 1230 Punkte schaffst, ist dein Rang für dieses Spiel &apos;Quixelan&apos;.  Du bekommst auch einen Rang für den Durchschnitt deiner Punkte auf jeder Stufe jedes Spiels.  Wenn du mehr als 10 Spiele gespielt hast, nimmt der Computer für den Durchschnitt nur deine letzten 10 Spiele.</translation>
    </message>
    <message>
        <source>Functions are one of the most important ideas in mathematics.  In Fendorra you learn about them hands on: you see what a function does to numbers and work out its rule yourself.</source>
        <translation>Funktionen gehören zu den wichtigsten Ideen der Mathematik.  In Fendorra lernst du sie zum Anfassen kennen: Du siehst, was eine Funktion mit Zahlen macht, und findest ihre Regel selbst heraus.</translation>
    </message>
    <message>
        <source>Working out a rule from its numbers is problem solving, and writing it as y = ... is the first step into algebra.</source>
        <translation>Eine Regel aus ihren Zahlen herauszufinden ist Problemlösen, und sie als y = ... aufzuschreiben ist der erste Schritt in die Algebra.</translation>
    </message>
    <message>
        <source>1. Practise a function under Individual Function Practice before you move up to the level that adds it.</source>
        <translation>1. Übe eine Funktion unter „Einzelne Funktionen üben“, bevor du zu der Stufe gehst, die sie dazubringt.</translation>
    </message>
    <message>
        <source>2. When a level seems easy, move up to the next level.</source>
        <translation>2. Wenn dir eine Stufe leicht vorkommt, geh zur nächsten Stufe.</translation>
    </message>
    <message>
        <source>3. Play the Combat! version with a friend.</source>
        <translation>3. Spiel Combat! mit einem Freund oder einer Freundin.</translation>
    </message>
    <message>
        <source>4. Keep practising.  Your scores will climb.</source>
        <translation>4. Übe weiter.  Deine Punkte werden steigen.</translation>
    </message>
    <message>
        <source>5. Try the time trial game under the Options menu.</source>
        <translation>5. Probier das Spiel gegen die Uhr im Menü Optionen.</translation>
    </message>
    <message>
        <source>6. Look for functional relationships in the numbers you see every day.</source>
        <translation>6. Such nach Regeln in den Zahlen, die du jeden Tag siehst.</translation>
    </message>
    <message>
        <source>7. Pass the game on to your friends.</source>
        <translation>7. Erzähl deinen Freunden von dem Spiel.</translation>
    </message>
    <message>
        <source>Combat! is a two-player, head-to-head version of the Fendorra game.</source>
        <translation>Combat! ist eine Version von Fendorra für zwei Spieler, die gegeneinander antreten.</translation>
    </message>
    <message>
        <source>The &quot;Q Player&quot; presses the &quot;Q&quot; key and the &quot;P Player&quot; presses the &quot;P&quot; key when they know the answer.</source>
        <translation>Spieler Q drückt die Taste „Q“ und Spieler P die Taste „P“, wenn sie die Antwort wissen.</translation>
    </message>
    <message>
        <source>After buzzing in, a player has a short time to answer.  If that player answers wrong or runs out of time, the other player may steal the problem within the steal time.</source>
        <translation>Wer sich gemeldet hat, hat kurz Zeit zum Antworten.  Ist die Antwort falsch oder die Zeit um, darf der andere Spieler die Aufgabe in der Stehlzeit stehlen.</translation>
    </message>
    <message>
        <source>Click &quot;Skip Problem&quot; to skip a problem nobody can answer.</source>
        <translation>Klick auf „Aufgabe überspringen“, wenn niemand die Aufgabe lösen kann.</translation>
    </message>
    <message>
        <source>A correct answer is worth 1 point; for an incorrect answer one point is deducted.</source>
        <translation>Eine richtige Antwort bringt 1 Punkt; für eine falsche Antwort wird ein Punkt abgezogen.</translation>
    </message>
    <message>
        <source>The first player to reach 5 points wins.</source>
        <translation>Wer zuerst 5 Punkte hat, gewinnt.</translation>
    </message>
    <message>
        <source>We usually write numbers in base ten: each place is worth ten times the place to its right (ones, tens, hundreds).</source>
        <translation>Normalerweise schreiben wir Zahlen im Zehnersystem: Jede Stelle ist zehnmal so viel wert wie die Stelle rechts daneben (Einer, Zehner, Hunderter).</translation>
    </message>
    <message>
        <source>In base three each place is worth three times the place to its right: ones, threes, nines.  Only the digits 0, 1 and 2 are used.</source>
        <translation>Im Dreiersystem ist jede Stelle dreimal so viel wert wie die Stelle rechts daneben: Einer, Dreier, Neuner.  Man braucht nur die Ziffern 0, 1 und 2.</translation>
    </message>
    <message>
        <source>e.g. 5 in base three is 12: one three and two ones (3 + 2 = 5).</source>
        <translation>z. B. 5 im Dreiersystem ist 12: ein Dreier und zwei Einer (3 + 2 = 5).</translation>
    </message>
    <message>
        <source>In base four the places are ones, fours and sixteens; in base five they are ones, fives and twenty-fives.</source>
        <translation>Im Vierersystem sind die Stellen Einer, Vierer und Sechzehner; im Fünfersystem sind es Einer, Fünfer und Fünfundzwanziger.</translation>
    </message>
    <message>
        <source>e.g. 9 in base four is 21 (two fours and one one).  9 in base five is 14 (one five and four ones).</source>
        <translation>z. B. 9 im Vierersystem ist 21 (zwei Vierer und ein Einer).  9 im Fünfersystem ist 14 (ein Fünfer und vier Einer).</translation>
    </message>
    <message>
        <source>The largest prime number that is not bigger than x is the first prime number you meet when you count down from x.  If x is a prime number itself, it is x.</source>
        <translation>Die größte Primzahl, die nicht größer als x ist, ist die erste Primzahl, die du triffst, wenn du von x aus rückwärts zählst.  Ist x selbst eine Primzahl, dann ist es x.</translation>
    </message>
    <message>
        <source>e.g. For x = 10 it is 7.  For x = 13 it is 13.  For x = 21 it is 19.</source>
        <translation>z. B. Für x = 10 ist es 7.  Für x = 13 ist es 13.  Für x = 21 ist es 19.</translation>
    </message>
    <message>
        <source>It is not the largest prime factor of x: the largest prime factor of 10 is 5, but the largest prime number that is not bigger than 10 is 7.</source>
        <translation>Das ist nicht der größte Primteiler von x: Der größte Primteiler von 10 ist 5, aber die größte Primzahl, die nicht größer als 10 ist, ist 7.</translation>
    </message>
    <message>
        <source>The integers are the whole numbers: 0, the counting numbers 1, 2, 3, ... and the negative numbers -1, -2, -3, ...  An integer has no fraction and no decimal part.</source>
        <translation>Die ganzen Zahlen sind: 0, die Zählzahlen 1, 2, 3, ... und die negativen Zahlen -1, -2, -3, ...  Eine ganze Zahl hat keinen Bruch und kein Komma.</translation>
    </message>
    <message>
        <source>e.g. 7, 0 and -3 are integers.  1/2 and 2.5 are not.</source>
        <translation>z. B. 7, 0 und -3 sind ganze Zahlen.  1/2 und 2,5 sind keine.</translation>
    </message>
    <message>
        <source>When a hint says &quot;y = ax + b, a and b are integers&quot;, a and b are whole numbers such as 3 and -2, so y = 3x - 2 is such a function.</source>
        <translation>Wenn ein Tipp sagt „y = ax + b, a und b sind ganze Zahlen“, dann sind a und b ganze Zahlen wie 3 und -2; y = 3x - 2 ist also so eine Funktion.</translation>
    </message>
    <message>
        <source>The largest factor of a number besides itself is the largest number, other than the number itself, that divides it evenly.</source>
        <translation>Der größte Teiler einer Zahl außer ihr selbst ist die größte Zahl, die nicht die Zahl selbst ist und sie ohne Rest teilt.</translation>
    </message>
    <message>
        <source>e.g. The factors of 12 are 1, 2, 3, 4, 6 and 12.  Leave out 12 itself: the largest factor left is 6.</source>
        <translation>z. B. Die Teiler von 12 sind 1, 2, 3, 4, 6 und 12.  Lass die 12 selbst weg: Der größte Teiler, der übrig bleibt, ist 6.</translation>
    </message>
    <message>
        <source>For 15 it is 5.  For a prime number such as 7 it is 1, because 1 and 7 are its only factors.</source>
        <translation>Für 15 ist es 5.  Für eine Primzahl wie 7 ist es 1, denn 1 und 7 sind ihre einzigen Teiler.</translation>
    </message>
    <message>
        <source>A quick way: divide the number by its smallest factor other than 1.  12 / 2 = 6 and 15 / 3 = 5.</source>
        <translation>Ein schneller Weg: Teil die Zahl durch ihren kleinsten Teiler außer 1.  12 : 2 = 6 und 15 : 3 = 5.</translation>
    </message>
</context>
<context>
    <name>FunctionRules</name>
    <message>
        <source>level one - function  ax+b</source>
        <translation>Stufe eins - Funktion ax+b</translation>
    </message>
    <message>
        <source>level two - either of two functions</source>
        <translation>Stufe zwei - eine von zwei Funktionen</translation>
    </message>
    <message>
        <source>level three - any one of three functions</source>
        <translation>Stufe drei - eine von drei Funktionen</translation>
    </message>
    <message>
        <source>level four - any one of four functions</source>
        <translation>Stufe vier - eine von vier Funktionen</translation>
    </message>
    <message>
        <source>level five - any one of five functions</source>
        <translation>Stufe fünf - eine von fünf Funktionen</translation>
    </message>
    <message>
        <source>level six - any one of six functions</source>
        <translation>Stufe sechs - eine von sechs Funktionen</translation>
    </message>
    <message>
        <source>level seven - any one of seven functions</source>
        <translation>Stufe sieben - eine von sieben Funktionen</translation>
    </message>
    <message>
        <source>level eight - any one of eight functions</source>
        <translation>Stufe acht - eine von acht Funktionen</translation>
    </message>
    <message>
        <source>level nine - any one of nine functions</source>
        <translation>Stufe neun - eine von neun Funktionen</translation>
    </message>
    <message>
        <source>level ten - any one of ten functions</source>
        <translation>Stufe zehn - eine von zehn Funktionen</translation>
    </message>
    <message>
        <source>level eleven - any one of eleven functions</source>
        <translation>Stufe elf - eine von elf Funktionen</translation>
    </message>
    <message>
        <source>Function 1      ax+ b</source>
        <translation>Funktion 1      ax+ b</translation>
    </message>
    <message>
        <source>Function 2      x² + b</source>
        <translation>Funktion 2      x² + b</translation>
    </message>
    <message>
        <source>Function 3      x² + bx</source>
        <translation>Funktion 3      x² + bx</translation>
    </message>
    <message>
        <source>Function 4      ax² </source>
        <translation>Funktion 4      ax² </translation>
    </message>
    <message>
        <source>Function 5      (x - 1)² or (x + 1)²</source>
        <translation>Funktion 5      (x - 1)² oder (x + 1)²</translation>
    </message>
    <message>
        <source>Function 6     The remainder of x divided by one of 3,4,5, or 6</source>
        <translation>Funktion 6     Der Rest von x geteilt durch 3, 4, 5 oder 6</translation>
    </message>
    <message>
        <source>Function 7     x plus or minus the remainder of x divided by one of 3,4,5 or 6</source>
        <translation>Funktion 7     x plus oder minus der Rest von x geteilt durch 3, 4, 5 oder 6</translation>
    </message>
    <message>
        <source>Function 8     x times the remainder of x divided by one of 3,4,5 or 6</source>
        <translation>Funktion 8     x mal der Rest von x geteilt durch 3, 4, 5 oder 6</translation>
    </message>
    <message>
        <source>Function 9     The number of factors (divisors) of x</source>
        <translation>Funktion 9     Die Anzahl der Teiler von x</translation>
    </message>
    <message>
        <source>Function 10   x plus or minus the number of factors of x</source>
        <translation>Funktion 10   x plus oder minus die Anzahl der Teiler von x</translation>
    </message>
    <message>
        <source>Function 11   x times the number of factors of x</source>
        <translation>Funktion 11   x mal die Anzahl der Teiler von x</translation>
    </message>
    <message>
        <source>Function 12   The largest factor of x besides itself</source>
        <translation>Funktion 12   Der größte Teiler von x außer x selbst</translation>
    </message>
    <message>
        <source>Function 13    x plus or minus the largest factor of x besides itself</source>
        <translation>Funktion 13    x plus oder minus der größte Teiler von x außer x selbst</translation>
    </message>
    <message>
        <source>Function 14   x times the largest factor of x besides itself</source>
        <translation>Funktion 14   x mal der größte Teiler von x außer x selbst</translation>
    </message>
    <message>
        <source>Function 15   The largest prime number that is not bigger than x</source>
        <translation>Funktion 15   Die größte Primzahl, die nicht größer als x ist</translation>
    </message>
    <message>
        <source>Function 16   x plus or minus the largest prime number that is not bigger than x</source>
        <translation>Funktion 16   x plus oder minus die größte Primzahl, die nicht größer als x ist</translation>
    </message>
    <message>
        <source>Function 17   x times the largest prime number that is not bigger than x</source>
        <translation>Funktion 17   x mal die größte Primzahl, die nicht größer als x ist</translation>
    </message>
    <message>
        <source>Function 18   x in base three</source>
        <translation>Funktion 18   x im Dreiersystem</translation>
    </message>
    <message>
        <source>Function 19   x in base four</source>
        <translation>Funktion 19   x im Vierersystem</translation>
    </message>
    <message>
        <source>Function 20   x in base five</source>
        <translation>Funktion 20   x im Fünfersystem</translation>
    </message>
    <message>
        <source>Function Group 1   ax² + bx + c; a, b, and c are integers</source>
        <translation>Funktionsgruppe 1   ax² + bx + c; a, b und c sind ganze Zahlen</translation>
    </message>
    <message>
        <source>Function Group 2   Functions using remainders</source>
        <translation>Funktionsgruppe 2   Funktionen mit Resten</translation>
    </message>
    <message>
        <source>Function Group 3   Functions using the number of factors of x</source>
        <translation>Funktionsgruppe 3   Funktionen mit der Anzahl der Teiler von x</translation>
    </message>
    <message>
        <source>Function Group 4   Functions using the largest factor of x besides itself</source>
        <translation>Funktionsgruppe 4   Funktionen mit dem größten Teiler von x außer x selbst</translation>
    </message>
    <message>
        <source>Function Group 5   Functions using the largest prime number that is not bigger than x</source>
        <translation>Funktionsgruppe 5   Funktionen mit der größten Primzahl, die nicht größer als x ist</translation>
    </message>
    <message>
        <source>Function Group 6   y is x expressed in base three, four, or five</source>
        <translation>Funktionsgruppe 6   y ist x im Dreier-, Vierer- oder Fünfersystem</translation>
    </message>
    <message>
        <source>y = the remainder of x divided by %1</source>
        <translation>y = der Rest von x geteilt durch %1</translation>
    </message>
    <message>
        <source>y = x plus the remainder of x divided by %1</source>
        <translation>y = x plus der Rest von x geteilt durch %1</translation>
    </message>
    <message>
        <source>y = x minus the remainder of x divided by %1</source>
        <translation>y = x minus der Rest von x geteilt durch %1</translation>
    </message>
    <message>
        <source>y = x times the remainder of x divided by %1</source>
        <translation>y = x mal der Rest von x geteilt durch %1</translation>
    </message>
    <message>
        <source>y = The number of factors of x.</source>
        <translation>y = die Anzahl der Teiler von x.</translation>
    </message>
    <message>
        <source>y = x plus the number of factors of x.</source>
        <translation>y = x plus die Anzahl der Teiler von x.</translation>
    </message>
    <message>
        <source>y = x minus the number of factors of x.</source>
        <translation>y = x minus die Anzahl der Teiler von x.</translation>
    </message>
    <message>
        <source>y = x times the number of factors of x.</source>
        <translation>y = x mal die Anzahl der Teiler von x.</translation>
    </message>
    <message>
        <source>y = The largest factor of x besides itself.</source>
        <translation>y = der größte Teiler von x außer x selbst.</translation>
    </message>
    <message>
        <source>y = x plus the largest factor of x besides itself.</source>
        <translation>y = x plus der größte Teiler von x außer x selbst.</translation>
    </message>
    <message>
        <source>y = x minus the largest factor of x besides itself.</source>
        <translation>y = x minus der größte Teiler von x außer x selbst.</translation>
    </message>
    <message>
        <source>y = x times the largest factor of x besides itself.</source>
        <translation>y = x mal der größte Teiler von x außer x selbst.</translation>
    </message>
    <message>
        <source>y = the largest prime number that is not bigger than x.</source>
        <translation>y = die größte Primzahl, die nicht größer als x ist.</translation>
    </message>
    <message>
        <source>y = x plus the largest prime number that is not bigger than x.</source>
        <translation>y = x plus die größte Primzahl, die nicht größer als x ist.</translation>
    </message>
    <message>
        <source>y = x minus the largest prime number that is not bigger than x.</source>
        <translation>y = x minus die größte Primzahl, die nicht größer als x ist.</translation>
    </message>
    <message>
        <source>y = x times the largest prime number that is not bigger than x.</source>
        <translation>y = x mal die größte Primzahl, die nicht größer als x ist.</translation>
    </message>
    <message>
        <source>y = x in base three.</source>
        <translation>y = x im Dreiersystem.</translation>
    </message>
    <message>
        <source>y = x in base four.</source>
        <translation>y = x im Vierersystem.</translation>
    </message>
    <message>
        <source>y = x in base five.</source>
        <translation>y = x im Fünfersystem.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Hint:   y = ax + b, a and b are integers.</source>
        <translation>Tipp:   y = ax + b, a und b sind ganze Zahlen.</translation>
    </message>
    <message>
        <source>Hint:   y = ax²+ bx + c; a, b, and c are integers.</source>
        <translation>Tipp:   y = ax²+ bx + c; a, b und c sind ganze Zahlen.</translation>
    </message>
    <message>
        <source>Hint:   y = (x + 1)², or y = (x - 1)²</source>
        <translation>Tipp:   y = (x + 1)² oder y = (x - 1)²</translation>
    </message>
    <message>
        <source>Hint:   functions using remainders.</source>
        <translation>Tipp:   Funktionen mit Resten.</translation>
    </message>
    <message>
        <source>Hint:   functions using the number of factors of x.</source>
        <translation>Tipp:   Funktionen mit der Anzahl der Teiler von x.</translation>
    </message>
    <message>
        <source>Hint:   functions using the largest factor of x besides itself.</source>
        <translation>Tipp:   Funktionen mit dem größten Teiler von x außer x selbst.</translation>
    </message>
    <message>
        <source>Hint:   functions using the largest prime number that is not bigger than x.</source>
        <translation>Tipp:   Funktionen mit der größten Primzahl, die nicht größer als x ist.</translation>
    </message>
    <message>
        <source>Hint:   y is x expressed in base three, four, or five.</source>
        <translation>Tipp:   y ist x im Dreier-, Vierer- oder Fünfersystem.</translation>
    </message>
    <message>
        <source>level %1 - any one of %1 functions</source>
        <translation>Stufe %1 - eine von %1 Funktionen</translation>
    </message>
</context>
<context>
    <name>Glossary</name>
    <message>
        <source>Composite Numbers</source>
        <translation>Zusammengesetzte Zahlen</translation>
    </message>
    <message>
        <source>Consecutive Numbers</source>
        <translation>Aufeinanderfolgende Zahlen</translation>
    </message>
    <message>
        <source>Counting Numbers</source>
        <translation>Zählzahlen</translation>
    </message>
    <message>
        <source>Cubes</source>
        <translation>Kubikzahlen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Even Numbers</source>
        <translation>Gerade Zahlen</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>Non-consecutive Numbers</source>
        <translation>Nicht aufeinanderfolgende Zahlen</translation>
    </message>
    <message>
        <source>Non-prime Numbers</source>
        <translation>Nicht-Primzahlen</translation>
    </message>
    <message>
        <source>Odd Numbers</source>
        <translation>Ungerade Zahlen</translation>
    </message>
    <message>
        <source>One-digit Counting Number</source>
        <translation>Einstellige Zählzahl</translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Remainder After Division</source>
        <translation>Rest beim Teilen</translation>
    </message>
    <message>
        <source>Square Numbers</source>
        <translation>Quadratzahlen</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>Warum spielen?</translation>
    </message>
    <message>
        <source>Benchmark Numbers</source>
        <translation>Merkzahlen</translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation>Spieltipps und Strategien</translation>
    </message>
    <message>
        <source>Combat! Game Instructions</source>
        <translation>Anleitung für Combat!</translation>
    </message>
    <message>
        <source>Number Bases</source>
        <translation>Stellenwertsysteme</translation>
    </message>
    <message>
        <source>Largest Prime Not Bigger Than x</source>
        <translation>Größte Primzahl nicht größer als x</translation>
    </message>
    <message>
        <source>Integers</source>
        <translation>Ganze Zahlen</translation>
    </message>
    <message>
        <source>Largest Factor Besides Itself</source>
        <translation>Größter Teiler außer der Zahl selbst</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>Double and Twice</source>
        <translation>Doppelt und das Doppelte</translation>
    </message>
    <message>
        <source>Half and Halve</source>
        <translation>Hälfte und halbieren</translation>
    </message>
    <message>
        <source>Multiples</source>
        <translation>Vielfache</translation>
    </message>
    <message>
        <source>Number Line</source>
        <translation>Zahlenstrahl</translation>
    </message>
    <message>
        <source>The Same Both Ways</source>
        <translation>Vorwärts und rückwärts gleich</translation>
    </message>
    <message>
        <source>Swapping Digits</source>
        <translation>Ziffern tauschen</translation>
    </message>
    <message>
        <source>Tens and Ones</source>
        <translation>Zehner und Einer</translation>
    </message>
    <message>
        <source>Two-digit Numbers</source>
        <translation>Zweistellige Zahlen</translation>
    </message>
    <message>
        <source>Non-Prime Numbers</source>
        <translation>Nicht-Primzahlen</translation>
    </message>
    <message>
        <source>One-digit Counting Numbers</source>
        <translation>Einstellige Zählzahlen</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Remainders</source>
        <translation>Reste</translation>
    </message>
</context>
<context>
    <name>PropertiesLevels</name>
    <message>
        <source>level one - classify numbers - with clues</source>
        <translation>Stufe eins - Zahlen einordnen - mit Hilfen</translation>
    </message>
    <message>
        <source>level two - classify numbers - no clues</source>
        <translation>Stufe zwei - Zahlen einordnen - ohne Hilfen</translation>
    </message>
    <message>
        <source>level three - numbers 1 to 10 word problems with clues</source>
        <translation>Stufe drei - Zahlen 1-10 Rätsel mit Hilfen</translation>
    </message>
    <message>
        <source>level four - numbers 1 to 10  word problems no clues</source>
        <translation>Stufe vier - Zahlen 1-10 Rätsel ohne Hilfen</translation>
    </message>
    <message>
        <source>level five - numbers 1-25 word problems with clues</source>
        <translation>Stufe fünf - Zahlen 1-25 Rätsel mit Hilfen</translation>
    </message>
    <message>
        <source>level six- numbers 1-25 word problems no clues</source>
        <translation>Stufe sechs - Zahlen 1-25 Rätsel ohne Hilfen</translation>
    </message>
    <message>
        <source>level seven- numbers 1-100 word problems with clues</source>
        <translation>Stufe sieben - Zahlen 1-100 Rätsel mit Hilfen</translation>
    </message>
    <message>
        <source>level eight- numbers 1-100 word problems no clues</source>
        <translation>Stufe acht - Zahlen 1-100 Rätsel ohne Hilfen</translation>
    </message>
    <message>
        <source>level nine - numbers 1-100 word problems fill in the blank</source>
        <translation>Stufe neun - Zahlen 1-100 Rätsel zum Eintippen</translation>
    </message>
</context>
<context>
    <name>SeriesTitleTexts</name>
    <message>
        <source> Level%1</source>
        <translation> Stufe%1</translation>
    </message>
    <message>
        <source> Function%1</source>
        <translation> Funktion%1</translation>
    </message>
    <message>
        <source> Function Group%1</source>
        <translation> Funktionsgruppe%1</translation>
    </message>
    <message>
        <source> LEVEL%1</source>
        <translation> STUFE%1</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <source>Function Group %1</source>
        <translation>Funktionsgruppe %1</translation>
    </message>
</context>
<context>
    <name>SideCombatFlowTexts</name>
    <message>
        <source>Steal Time %1</source>
        <translation>Stehlzeit %1</translation>
    </message>
    <message>
        <source>Time Left %1</source>
        <translation>Restzeit %1</translation>
    </message>
    <message>
        <source>Sorry, Player %1, you took too long.  Player %2 may steal: press &quot;%2&quot;.</source>
        <translation>Schade, Spieler %1, das hat zu lange gedauert.  Spieler %2 darf stehlen: Drück „%2“.</translation>
    </message>
    <message>
        <source>Player %1 may steal: press the &quot;%1&quot; key if you see the answer.</source>
        <translation>Spieler %1 darf stehlen: Drück die Taste „%1“, wenn du die Antwort weißt.</translation>
    </message>
    <message>
        <source>Only Player %1 may answer now: press the &quot;%1&quot; key.</source>
        <translation>Jetzt darf nur Spieler %1 antworten: Drück die Taste „%1“.</translation>
    </message>
    <message>
        <source>You must type in P or Q</source>
        <translation>Du musst P oder Q drücken</translation>
    </message>
    <message>
        <source>Sorry, Player %1, you took too long to answer.</source>
        <translation>Schade, Spieler %1, du hast zu lange für die Antwort gebraucht.</translation>
    </message>
</context>
<context>
    <name>SideCombatPanelTexts</name>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Q Player</source>
        <translation>Spieler Q</translation>
    </message>
    <message>
        <source>P Player</source>
        <translation>Spieler P</translation>
    </message>
    <message>
        <source>Q Player - if you see the answer, press the &quot;Q&quot; key. </source>
        <translation>Spieler Q - weißt du die Antwort? Drück „Q“. </translation>
    </message>
    <message>
        <source>P Player - if you see the answer, press the &quot;P&quot; key. </source>
        <translation>Spieler P - weißt du die Antwort? Drück „P“. </translation>
    </message>
    <message>
        <source>Skip Problem</source>
        <translation>Aufgabe überspringen</translation>
    </message>
</context>
<context>
    <name>SideGameMenusTexts</name>
    <message>
        <source>Time Trial Game</source>
        <translation>Spiel gegen die Uhr</translation>
    </message>
    <message>
        <source>Combat! Two Players</source>
        <translation>Combat! Zwei Spieler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Glossary</source>
        <translation>&amp;Lexikon</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>SideScoreMenusTexts</name>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>TovanixGlossary</name>
    <message>
        <source>Composite numbers are counting numbers that can be divided evenly by a number other than themselves and one.  They consist of all the non-prime numbers except one.  </source>
        <translation>Zusammengesetzte Zahlen sind Zählzahlen, die man ohne Rest durch eine andere Zahl als sich selbst und eins teilen kann.  Das sind alle Nicht-Primzahlen außer der Eins.  </translation>
    </message>
    <message>
        <source>e.g. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35, etc.</source>
        <translation>z. B. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30, 32, 33, 34, 35 usw.</translation>
    </message>
    <message>
        <source>Consecutive numbers are numbers that come next to each other in a series.</source>
        <translation>Aufeinanderfolgende Zahlen kommen in einer Reihe direkt nacheinander.</translation>
    </message>
    <message>
        <source>Consecutive Counting Numbers: 2, 3, 4.  Consecutive even numbers: 2,4,6.  Consecutive square numbers 1, 4, 9, 16</source>
        <translation>Aufeinanderfolgende Zählzahlen: 2, 3, 4.  Aufeinanderfolgende gerade Zahlen: 2, 4, 6.  Aufeinanderfolgende Quadratzahlen: 1, 4, 9, 16</translation>
    </message>
    <message>
        <source>The counting numbers are the set of numbers that starts with </source>
        <translation>Die Zählzahlen sind die Zahlen, die mit </translation>
    </message>
    <message>
        <source>the number one and continues to infinity.</source>
        <translation>der Eins beginnen und bis unendlich weitergehen.</translation>
    </message>
    <message>
        <source>Zero is not a counting number.  When a riddle says &quot;the first&quot; number of a kind, it means the smallest counting number of that kind: the first even number is 2, the first odd number is 1 and the first two-digit number is 10.</source>
        <translation>Null ist keine Zählzahl.  Wenn ein Rätsel „die erste“ Zahl einer Art sagt, meint es die kleinste Zählzahl dieser Art: Die erste gerade Zahl ist 2, die erste ungerade Zahl ist 1 und die erste zweistellige Zahl ist 10.</translation>
    </message>
    <message>
        <source>Cubes are the product of a number multiplied by itself twice.</source>
        <translation>Eine Kubikzahl ist eine Zahl mal sich selbst mal sich selbst.</translation>
    </message>
    <message>
        <source>The cube of the number two is eight.</source>
        <translation>Die Kubikzahl von zwei ist acht.</translation>
    </message>
    <message>
        <source>Cubes to 99:</source>
        <translation>Kubikzahlen bis 99:</translation>
    </message>
    <message>
        <source>Distance is the number of units one number is away from another.  Distance is always positive.</source>
        <translation>Der Abstand ist die Zahl der Schritte von einer Zahl zu einer anderen.  Ein Abstand ist nie negativ.</translation>
    </message>
    <message>
        <source>The number four is a distance of two away from the number two and also a distance of two away from the number six.</source>
        <translation>Die Vier hat von der Zwei den Abstand zwei und von der Sechs auch den Abstand zwei.</translation>
    </message>
    <message>
        <source>Even numbers are numbers that can be evenly divided by the number two.</source>
        <translation>Gerade Zahlen kann man ohne Rest durch zwei teilen.</translation>
    </message>
    <message>
        <source>e.g. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, etc.</source>
        <translation>z. B. 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52 usw.</translation>
    </message>
    <message>
        <source>0 is even too: 0 divided by 2 is 0, with nothing left over.  So the even digits are 0, 2, 4, 6 and 8, and the first even counting number is 2.</source>
        <translation>Auch 0 ist gerade: 0 geteilt durch 2 ist 0, und es bleibt nichts übrig.  Die geraden Ziffern sind also 0, 2, 4, 6 und 8, und die erste gerade Zählzahl ist 2.</translation>
    </message>
    <message>
        <source>The factors of a number are the counting numbers that divide it evenly.</source>
        <translation>Die Teiler einer Zahl sind die Zählzahlen, durch die man sie ohne Rest teilen kann.</translation>
    </message>
    <message>
        <source>e.g.  Factors of  6  are 1,2,3,6.   Factors of  12  are 1,2,3,4,6,12.  Factors of  4 are 1,2,4.</source>
        <translation>z. B. Die Teiler von 6 sind 1, 2, 3, 6.  Die Teiler von 12 sind 1, 2, 3, 4, 6, 12.  Die Teiler von 4 sind 1, 2, 4.</translation>
    </message>
    <message>
        <source>Prime numbers have exactly two factors and composite numbers have more than two factors.</source>
        <translation>Primzahlen haben genau zwei Teiler, zusammengesetzte Zahlen haben mehr als zwei Teiler.</translation>
    </message>
    <message>
        <source>Non-prime numbers include any counting number that is not prime. This includes one and all the composite numbers.</source>
        <translation>Nicht-Primzahlen sind alle Zählzahlen, die keine Primzahlen sind: die Eins und alle zusammengesetzten Zahlen.</translation>
    </message>
    <message>
        <source>The Non-prime Numbers to 99:</source>
        <translation>Die Nicht-Primzahlen bis 99:</translation>
    </message>
    <message>
        <source>Odd numbers are counting numbers that cannot be evenly divided by the number two. </source>
        <translation>Ungerade Zahlen sind Zählzahlen, die man nicht ohne Rest durch zwei teilen kann. </translation>
    </message>
    <message>
        <source>e.g. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, etc.</source>
        <translation>z. B. 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49 usw.</translation>
    </message>
    <message>
        <source>A one-digit counting number is a counting number with one digit.</source>
        <translation>Eine einstellige Zählzahl ist eine Zählzahl mit nur einer Ziffer.</translation>
    </message>
    <message>
        <source>The digits are the ten signs we write numbers with: 0, 1, 2, 3, 4, 5, 6, 7, 8 and 9.  The number 7 is written with one digit.  The number 35 is written with two digits, 3 and 5.</source>
        <translation>Ziffern sind die zehn Zeichen, mit denen wir Zahlen schreiben: 0, 1, 2, 3, 4, 5, 6, 7, 8 und 9.  Die Zahl 7 schreibt man mit einer Ziffer.  Die Zahl 35 schreibt man mit zwei Ziffern, 3 und 5.</translation>
    </message>
    <message>
        <source>Prime numbers are counting numbers that have exactly two factors: the number one and the number itself.  They can only be divided evenly by themselves and by one.</source>
        <translation>Primzahlen sind Zählzahlen mit genau zwei Teilern: der Eins und der Zahl selbst.  Man kann sie nur durch sich selbst und durch eins ohne Rest teilen.</translation>
    </message>
    <message>
        <source>1 is not a prime number: it has only one factor.</source>
        <translation>1 ist keine Primzahl: Sie hat nur einen Teiler.</translation>
    </message>
    <message>
        <source>The Prime Numbers to 99:</source>
        <translation>Die Primzahlen bis 99:</translation>
    </message>
    <message>
        <source>A product is a number that is made by multiplying two numbers together.</source>
        <translation>Ein Produkt ist eine Zahl, die man bekommt, wenn man zwei Zahlen malnimmt.</translation>
    </message>
    <message>
        <source>A remainder after division is what&apos;s left over when one number is divided by another number. e.g. When five is divided by two, the remainder is one. 5 / 2 = 2 with a remainder of 1.</source>
        <translation>Der Rest beim Teilen ist das, was übrig bleibt, wenn man eine Zahl durch eine andere teilt. z. B. Teilt man fünf durch zwei, bleibt eins übrig. 5 : 2 = 2 Rest 1.</translation>
    </message>
    <message>
        <source>When six is divided by two, the remainder is zero.</source>
        <translation>Teilt man sechs durch zwei, ist der Rest null.</translation>
    </message>
    <message>
        <source>6 / 2  = 3 with a remainder of 0</source>
        <translation>6 : 2 = 3 Rest 0</translation>
    </message>
    <message>
        <source>A square number is the product of a number multiplied by itself.</source>
        <translation>Eine Quadratzahl ist das Produkt einer Zahl mit sich selbst.</translation>
    </message>
    <message>
        <source>The square of two is four.</source>
        <translation>Die Quadratzahl von zwei ist vier.</translation>
    </message>
    <message>
        <source>Square Numbers to 99:</source>
        <translation>Quadratzahlen bis 99:</translation>
    </message>
    <message>
        <source>Two-digit numbers are the counting numbers from 10 to 99.</source>
        <translation>Zweistellige Zahlen sind die Zählzahlen von 10 bis 99.</translation>
    </message>
    <message>
        <source>Two-digit Numbers to 99:</source>
        <translation>Zweistellige Zahlen bis 99:</translation>
    </message>
    <message>
        <source>A two-digit number is written with two digits, like 10 (a 1 and a 0) or 47 (a 4 and a 7).  The smallest two-digit number is 10 and the largest is 99.</source>
        <translation>Eine zweistellige Zahl schreibt man mit zwei Ziffern, wie 10 (eine 1 und eine 0) oder 47 (eine 4 und eine 7).  Die kleinste zweistellige Zahl ist 10, die größte ist 99.</translation>
    </message>
    <message>
        <source>Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an incorrect solution, the time bonus is set to zero and your score for that problem is cut in half.  For example, if you enter an incorrect solution the highest score you can then get on that problem is 50 points.   On level nine, an incorrect solution gets a score of zero.</source>
        <translation>Jede Aufgabe bringt höchstens 100 Punkte plus den Zeitbonus.  Aber bei jeder falschen Antwort fällt der Zeitbonus auf null und deine Punkte für diese Aufgabe werden halbiert.  Nach einer falschen Antwort kannst du bei dieser Aufgabe also höchstens noch 50 Punkte bekommen.   Auf Stufe neun gibt eine falsche Antwort null Punkte.</translation>
    </message>
    <message>
        <source>BONUSES</source>
        <translation>BONUS</translation>
    </message>
    <message>
        <source>The TIME BONUS starts at about 25 and decreases until it reaches zero, or you enter an incorrect solution .</source>
        <translation>Der ZEITBONUS beginnt bei etwa 25 und wird kleiner, bis er null ist oder du eine falsche Antwort gibst.</translation>
    </message>
    <message>
        <source>RANKS</source>
        <translation>RÄNGE</translation>
    </message>
    <message>
        <source>Every time you play a game, the computer remembers your score.  The scores for each level correspond to a rank.  For example, if you score 1230 in a ten-problem game of level 3, your rank for that game will be &apos;Quixelan.&apos;  You also receive a rank for the average of your scores for each level of each of the games.  If you&apos;ve played more than 10 games, the computer only uses the scores from your last 10 games to compute your average.</source>
        <translation>Bei jedem Spiel merkt sich der Computer deine Punkte.  Zu den Punkten jeder Stufe gehört ein Rang.  Wenn du zum Beispiel im Spiel mit zehn Aufgaben auf Stufe 3 1230 Punkte schaffst, ist dein Rang für dieses Spiel &apos;Quixelan&apos;.  Du bekommst auch einen Rang für den Durchschnitt deiner Punkte auf jeder Stufe jedes Spiels.  Wenn du mehr als 10 Spiele gespielt hast, nimmt der Computer für den Durchschnitt nur deine letzten 10 Spiele.</translation>
    </message>
    <message>
        <source>1. To get better at solving word problems.</source>
        <translation>1. Damit du Textaufgaben besser lösen kannst.</translation>
    </message>
    <message>
        <source>2. To learn the properties of numbers: even and odd numbers, factors, prime and composite numbers, squares and cubes, multiples, digits, tens and ones, and distance on the number line.</source>
        <translation>2. Damit du die Eigenschaften von Zahlen lernst: gerade und ungerade Zahlen, Teiler, Primzahlen und zusammengesetzte Zahlen, Quadrat- und Kubikzahlen, Vielfache, Ziffern, Zehner und Einer und Abstände am Zahlenstrahl.</translation>
    </message>
    <message>
        <source>3. To practise working numbers out in your head: adding, taking away, doubling and halving.</source>
        <translation>3. Damit du Kopfrechnen übst: plus, minus, verdoppeln und halbieren.</translation>
    </message>
    <message>
        <source>4. To vastly improve your appreciation of numbers.</source>
        <translation>4. Damit du ein viel besseres Gefühl für Zahlen bekommst.</translation>
    </message>
    <message>
        <source>Certain &quot;benchmark&quot; numbers appear again and again in Tovanix.  By studying these, your scores will improve.</source>
        <translation>Bestimmte „Merkzahlen“ kommen in Tovanix immer wieder vor.  Wenn du sie dir anschaust, werden deine Punkte besser.</translation>
    </message>
    <message>
        <source>1  The first counting number.  It is neither prime nor composite.</source>
        <translation>1  Die erste Zählzahl.  Sie ist weder eine Primzahl noch eine zusammengesetzte Zahl.</translation>
    </message>
    <message>
        <source>2  The first prime number, and the only even prime number.</source>
        <translation>2  Die erste Primzahl und die einzige gerade Primzahl.</translation>
    </message>
    <message>
        <source>3  The first odd prime number.</source>
        <translation>3  Die erste ungerade Primzahl.</translation>
    </message>
    <message>
        <source>4  The first composite number, and the first number with exactly 3 factors.</source>
        <translation>4  Die erste zusammengesetzte Zahl und die erste Zahl mit genau 3 Teilern.</translation>
    </message>
    <message>
        <source>6  The first number with exactly 4 factors.</source>
        <translation>6  Die erste Zahl mit genau 4 Teilern.</translation>
    </message>
    <message>
        <source>7  The largest one-digit prime number.</source>
        <translation>7  Die größte einstellige Primzahl.</translation>
    </message>
    <message>
        <source>8  The first cube after 1: 2 x 2 x 2.</source>
        <translation>8  Die erste Kubikzahl nach 1: 2 x 2 x 2.</translation>
    </message>
    <message>
        <source>9  The largest one-digit number.</source>
        <translation>9  Die größte einstellige Zahl.</translation>
    </message>
    <message>
        <source>10  The first two-digit number.</source>
        <translation>10  Die erste zweistellige Zahl.</translation>
    </message>
    <message>
        <source>11  The first two-digit prime number.</source>
        <translation>11  Die erste zweistellige Primzahl.</translation>
    </message>
    <message>
        <source>12  The first number with exactly 6 factors.</source>
        <translation>12  Die erste Zahl mit genau 6 Teilern.</translation>
    </message>
    <message>
        <source>16  The first number with exactly 5 factors.</source>
        <translation>16  Die erste Zahl mit genau 5 Teilern.</translation>
    </message>
    <message>
        <source>24  The first number with exactly 8 factors.</source>
        <translation>24  Die erste Zahl mit genau 8 Teilern.</translation>
    </message>
    <message>
        <source>25  The first square of a prime number greater than 3.</source>
        <translation>25  Die erste Quadratzahl einer Primzahl größer als 3.</translation>
    </message>
    <message>
        <source>27  The cube of 3.</source>
        <translation>27  Die Kubikzahl von 3.</translation>
    </message>
    <message>
        <source>48  The first number with exactly 10 factors.</source>
        <translation>48  Die erste Zahl mit genau 10 Teilern.</translation>
    </message>
    <message>
        <source>60  The first number with exactly 12 factors.</source>
        <translation>60  Die erste Zahl mit genau 12 Teilern.</translation>
    </message>
    <message>
        <source>64  Besides 1, the only number below 100 that is both a square and a cube.</source>
        <translation>64  Außer 1 die einzige Zahl unter 100, die Quadratzahl und Kubikzahl zugleich ist.</translation>
    </message>
    <message>
        <source>97  The largest two-digit prime number.</source>
        <translation>97  Die größte zweistellige Primzahl.</translation>
    </message>
    <message>
        <source>99  The largest two-digit number.</source>
        <translation>99  Die größte zweistellige Zahl.</translation>
    </message>
    <message>
        <source>1. Try to understand the words rather than memorise the answers.  Use the Glossary under the Help menu whenever a word is new to you.</source>
        <translation>1. Versuche, die Wörter zu verstehen, statt die Antworten auswendig zu lernen.  Schau im Lexikon im Menü Hilfe nach, wenn ein Wort neu für dich ist.</translation>
    </message>
    <message>
        <source>2. When a level seems easy, move up to the next level.</source>
        <translation>2. Wenn dir eine Stufe leicht vorkommt, geh zur nächsten Stufe.</translation>
    </message>
    <message>
        <source>3. Study the benchmark numbers under the Help menu.</source>
        <translation>3. Schau dir die Merkzahlen im Menü Hilfe an.</translation>
    </message>
    <message>
        <source>4. Play with your friends: the Combat! game is for two players.</source>
        <translation>4. Spiel mit deinen Freunden: Combat! ist für zwei Spieler.</translation>
    </message>
    <message>
        <source>5. Keep practising.  Your scores will climb.</source>
        <translation>5. Übe weiter.  Deine Punkte werden steigen.</translation>
    </message>
    <message>
        <source>6. Try the time trial game under the Options menu.</source>
        <translation>6. Probier das Spiel gegen die Uhr im Menü Optionen.</translation>
    </message>
    <message>
        <source>7. Look at the numbers you see every day: is the number on a bus even, prime or a square?</source>
        <translation>7. Schau dir die Zahlen an, die du jeden Tag siehst: Ist die Nummer des Busses gerade, eine Primzahl oder eine Quadratzahl?</translation>
    </message>
    <message>
        <source>8. Pass the game on to your friends.</source>
        <translation>8. Erzähl deinen Freunden von dem Spiel.</translation>
    </message>
    <message>
        <source>9. Read the riddle to the end: every sentence is a clue, and the answer fits them all.</source>
        <translation>9. Lies das Rätsel bis zum Ende: Jeder Satz ist ein Hinweis, und die Antwort passt zu allen.</translation>
    </message>
    <message>
        <source>Words in the riddles:</source>
        <translation>Wörter in den Rätseln:</translation>
    </message>
    <message>
        <source>&quot;Between&quot; means strictly between: the end numbers are not included, unless the riddle says so.  The numbers between 3 and 7 are 4, 5 and 6.</source>
        <translation>„Zwischen“ heißt wirklich dazwischen: Die Randzahlen gehören nicht dazu, außer das Rätsel sagt es.  Die Zahlen zwischen 3 und 7 sind 4, 5 und 6.</translation>
    </message>
    <message>
        <source>&quot;The first&quot; means the smallest counting number that fits.</source>
        <translation>„Die erste“ heißt die kleinste Zählzahl, die passt.</translation>
    </message>
    <message>
        <source>&quot;One-digit&quot; numbers are 1 to 9; &quot;two-digit&quot; numbers are 10 to 99.</source>
        <translation>„Einstellige“ Zahlen sind 1 bis 9; „zweistellige“ Zahlen sind 10 bis 99.</translation>
    </message>
    <message>
        <source>Half, double, twice, multiples, the number line, swapping digits, tens and ones, and numbers that read the same both ways each have their page in the Glossary.</source>
        <translation>Hälfte, das Doppelte, zweimal, Vielfache, der Zahlenstrahl, Ziffern tauschen, Zehner und Einer und Zahlen, die vorwärts und rückwärts gleich sind, haben jeweils ihre eigene Seite im Lexikon.</translation>
    </message>
    <message>
        <source>Combat! is a two-player, head-to-head version of the Tovanix game.  It is only available on levels 4, 6, 8 and 9.</source>
        <translation>Combat! ist eine Version von Tovanix für zwei Spieler, die gegeneinander antreten.  Es gibt sie nur auf den Stufen 4, 6, 8 und 9.</translation>
    </message>
    <message>
        <source>The &quot;Q Player&quot; presses the &quot;Q&quot; key and the &quot;P Player&quot; presses the &quot;P&quot; key when they know the answer.</source>
        <translation>Spieler Q drückt die Taste „Q“ und Spieler P die Taste „P“, wenn sie die Antwort wissen.</translation>
    </message>
    <message>
        <source>After buzzing in, a player has a short time to answer.  If that player answers wrong or runs out of time, the other player may steal the problem within the steal time.</source>
        <translation>Wer sich gemeldet hat, hat kurz Zeit zum Antworten.  Ist die Antwort falsch oder die Zeit um, darf der andere Spieler die Aufgabe in der Stehlzeit stehlen.</translation>
    </message>
    <message>
        <source>Click &quot;Skip Problem&quot; to skip a problem nobody can answer.</source>
        <translation>Klick auf „Aufgabe überspringen“, wenn niemand die Aufgabe lösen kann.</translation>
    </message>
    <message>
        <source>A correct answer is worth 1 point and an incorrect answer -1 point.</source>
        <translation>Eine richtige Antwort bringt 1 Punkt, eine falsche Antwort -1 Punkt.</translation>
    </message>
    <message>
        <source>The first player to reach 5 points wins.</source>
        <translation>Wer zuerst 5 Punkte hat, gewinnt.</translation>
    </message>
    <message>
        <source>A number between two numbers is bigger than the smaller one and smaller than the bigger one.  The two end numbers themselves are not between them.</source>
        <translation>Eine Zahl zwischen zwei Zahlen ist größer als die kleinere und kleiner als die größere.  Die beiden Randzahlen selbst liegen nicht dazwischen.</translation>
    </message>
    <message>
        <source>e.g. The numbers between 4 and 8 are 5, 6 and 7.</source>
        <translation>z. B. Die Zahlen zwischen 4 und 8 sind 5, 6 und 7.</translation>
    </message>
    <message>
        <source>&quot;Somewhere between 20 and 30&quot; means one of 21, 22, ... 29.</source>
        <translation>„Irgendwo zwischen 20 und 30“ heißt eine von 21, 22, ... 29.</translation>
    </message>
    <message>
        <source>To double a number is to multiply it by 2.  Twice a number is the same as double the number.</source>
        <translation>Eine Zahl verdoppeln heißt, sie mal 2 nehmen.  Zweimal eine Zahl ist dasselbe wie das Doppelte der Zahl.</translation>
    </message>
    <message>
        <source>e.g. Double 6 is 12.  Twice 15 is 30.</source>
        <translation>z. B. Das Doppelte von 6 ist 12.  Zweimal 15 ist 30.</translation>
    </message>
    <message>
        <source>&quot;I am double a prime number&quot; means I am a prime number times 2: 22 is double 11.</source>
        <translation>„Ich bin das Doppelte einer Primzahl“ heißt: Ich bin eine Primzahl mal 2.  22 ist das Doppelte von 11.</translation>
    </message>
    <message>
        <source>Half of a number is what you get when you split it into 2 equal parts: the number divided by 2.  To halve a number is to find half of it.</source>
        <translation>Die Hälfte einer Zahl bekommst du, wenn du sie in 2 gleiche Teile teilst: die Zahl geteilt durch 2.  Eine Zahl halbieren heißt, ihre Hälfte finden.</translation>
    </message>
    <message>
        <source>e.g. Half of 12 is 6.  Halve 30 and you get 15.</source>
        <translation>z. B. Die Hälfte von 12 ist 6.  Halbierst du 30, bekommst du 15.</translation>
    </message>
    <message>
        <source>An odd number has no whole half: half of 7 is 3 and a half.</source>
        <translation>Eine ungerade Zahl hat keine ganze Hälfte: Die Hälfte von 7 ist dreieinhalb.</translation>
    </message>
    <message>
        <source>A multiple of a number is that number times a counting number.</source>
        <translation>Ein Vielfaches einer Zahl ist diese Zahl mal eine Zählzahl.</translation>
    </message>
    <message>
        <source>e.g. The multiples of 3 are 3, 6, 9, 12, 15, ...  The multiples of 10 are 10, 20, 30, 40, ...</source>
        <translation>z. B. Die Vielfachen von 3 sind 3, 6, 9, 12, 15, ...  Die Vielfachen von 10 sind 10, 20, 30, 40, ...</translation>
    </message>
    <message>
        <source>&quot;13 is a multiple of me&quot; means I am a factor of 13: I am 1 or 13.</source>
        <translation>„13 ist ein Vielfaches von mir“ heißt: Ich bin ein Teiler von 13, also 1 oder 13.</translation>
    </message>
    <message>
        <source>A number line shows the numbers in order along a line, each one step from the next.</source>
        <translation>Ein Zahlenstrahl zeigt die Zahlen der Reihe nach auf einer Linie, jede einen Schritt von der nächsten entfernt.</translation>
    </message>
    <message>
        <source>The steps from one number to another are their distance: 7 is 3 steps from 10, and 13 is 8 steps from 5.</source>
        <translation>Die Schritte von einer Zahl zur anderen sind ihr Abstand: 7 ist 3 Schritte von 10 entfernt, und 13 ist 8 Schritte von 5 entfernt.</translation>
    </message>
    <message>
        <source>A number that reads the same both ways has the same digits when you read them from left to right and from right to left.</source>
        <translation>Eine Zahl, die vorwärts und rückwärts gleich ist, hat dieselben Ziffern, wenn du sie von links nach rechts und von rechts nach links liest.</translation>
    </message>
    <message>
        <source>e.g. 22, 55, 88 and 121 read the same both ways.  23 does not: read backwards it is 32.</source>
        <translation>z. B. 22, 55, 88 und 121 sind vorwärts und rückwärts gleich.  23 nicht: Rückwärts gelesen ist es 32.</translation>
    </message>
    <message>
        <source>To swap the digits of a two-digit number is to make the tens digit the ones digit and the ones digit the tens digit.</source>
        <translation>Die Ziffern einer zweistelligen Zahl tauschen heißt, aus der Zehnerziffer die Einerziffer und aus der Einerziffer die Zehnerziffer zu machen.</translation>
    </message>
    <message>
        <source>e.g. Swap the digits of 23 and you get 32: it grows by 9.  Swap the digits of 21 and you get 12: it shrinks by 9.</source>
        <translation>z. B. Tauschst du die Ziffern von 23, bekommst du 32: Die Zahl wird um 9 größer.  Tauschst du die Ziffern von 21, bekommst du 12: Sie wird um 9 kleiner.</translation>
    </message>
    <message>
        <source>In a two-digit number the left digit is the tens digit and the right digit is the ones digit.</source>
        <translation>In einer zweistelligen Zahl ist die linke Ziffer die Zehnerziffer und die rechte Ziffer die Einerziffer.</translation>
    </message>
    <message>
        <source>e.g. 47 is 4 tens and 7 ones: its tens digit is 4 and its ones digit is 7, and 47 = 40 + 7.</source>
        <translation>z. B. 47 hat 4 Zehner und 7 Einer: Die Zehnerziffer ist 4, die Einerziffer ist 7, und 47 = 40 + 7.</translation>
    </message>
    <message>
        <source>&quot;I have 2 tens&quot; means my tens digit is 2: I am one of 20 to 29.</source>
        <translation>„Ich habe 2 Zehner“ heißt: Meine Zehnerziffer ist 2, ich bin eine von 20 bis 29.</translation>
    </message>
</context>
<context>
    <name>zentaro::ChoiceSquares</name>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>riddle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2, wrong</source>
        <translation>Antwort %1 von 5: %2, falsch</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2</source>
        <translation>Antwort %1 von 5: %2</translation>
    </message>
</context>
<context>
    <name>zentaro::DefinitionsForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Lexikon</translation>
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
        <translation>Gerade Zahlen kann man ohne Rest durch zwei teilen.
z. B. 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40 usw.

Ungerade Zahlen sind die Zahlen, die nicht gerade sind.

Primzahlen sind Zählzahlen mit genau zwei Teilern.  
z. B. 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67 usw.

Zusammengesetzte Zahlen sind Zählzahlen mit mehr als zwei Teilern.
z. B. 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26, 27, 28, 30 usw.
</translation>
    </message>
    <message>
        <source>Please select an appropriate level for the Combat! game.</source>
        <translation>Bitte wähle eine passende Stufe für Combat!.</translation>
    </message>
    <message>
        <source>The Two-Player Combat! Game is only available on levels 4, 6, 8, and 9.<byte value="xd"/>Please select one of these levels from the Level Menu and then select Combat! game if you would like to play the Combat! game.</source>
        <translation>Combat! für zwei Spieler gibt es nur auf den Stufen 4, 6, 8 und 9.<byte value="xd"/>Wenn du Combat! spielen möchtest, wähle im Menü Stufe eine dieser Stufen und dann Combat!.</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Riddle file</source>
        <translation>Rätseldatei</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the riddle file &quot;%1&quot; could not be read and are left out.  The game goes on with the other %2 riddles.
(%3)</source>
        <translation>
            <numerusform>%n Zeile der Rätseldatei „%1“ konnte nicht gelesen werden und wird weggelassen.  Das Spiel geht mit den anderen %2 Rätseln weiter.
(%3)</numerusform>
            <numerusform>%n Zeilen der Rätseldatei „%1“ konnten nicht gelesen werden und werden weggelassen.  Das Spiel geht mit den anderen %2 Rätseln weiter.
(%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1  Please choose level one or two from the Level menu.</source>
        <translation>%1  Bitte wähle im Menü Stufe die Stufe eins oder zwei.</translation>
    </message>
    <message>
        <source>Riddles missing</source>
        <translation>Rätsel fehlen</translation>
    </message>
    <message>
        <source>Click on ALL of the number properties below that apply to the number in the cube.</source>
        <translation>Klick ALLE Eigenschaften unten an, die zur Zahl im Würfel passen.</translation>
    </message>
    <message>
        <source>definitions</source>
        <translation>Erklärungen</translation>
    </message>
    <message>
        <source>clue %1</source>
        <translation>Hilfe %1</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>Tovanix - Level%1</source>
        <translation>Tovanix - Stufe%1</translation>
    </message>
    <message>
        <source> Players P and Q Playing</source>
        <translation> Spieler P und Q spielen</translation>
    </message>
    <message>
        <source>%1 Playing</source>
        <translation>%1 spielt</translation>
    </message>
    <message>
        <source>Player %1 please type in the correct answer.</source>
        <translation>Spieler %1, bitte tippe die richtige Antwort ein.</translation>
    </message>
    <message>
        <source> The correct answer is%1.</source>
        <translation> Die richtige Antwort ist%1.</translation>
    </message>
    <message>
        <source>Please click on another checkbox.</source>
        <translation>Bitte klick ein anderes Kästchen an.</translation>
    </message>
    <message>
        <source>%1, wrong. %2</source>
        <translation>%1, falsch. %2</translation>
    </message>
    <message>
        <source>Please click one of the five purple squares.</source>
        <translation>Bitte klick eines der fünf lila Felder an.</translation>
    </message>
    <message>
        <source>Please wait until all choices are visible.</source>
        <translation>Bitte warte, bis alle Antworten zu sehen sind.</translation>
    </message>
    <message>
        <source>Sorry, you are wrong.  The correct answer is%1.</source>
        <translation>Schade, das stimmt nicht.  Die richtige Antwort ist%1.</translation>
    </message>
    <message>
        <source>picks the purple square by its place, left to right</source>
        <translation>wählt das lila Feld nach seinem Platz, von links nach rechts</translation>
    </message>
    <message>
        <source>ticks ODD, EVEN, PRIME, COMPOSITE, SQUARE or CUBE</source>
        <translation>kreuzt UNGERADE, GERADE, PRIMZAHL, ZUSAMMENGESETZT, QUADRATZAHL oder KUBIKZAHL an</translation>
    </message>
    <message>
        <source>type the answer in the box; there Enter is OK and Backspace erases</source>
        <translation>tippt die Antwort ins Feld; dort ist Enter OK und Backspace löscht</translation>
    </message>
</context>
<context>
    <name>zentaro::PropertyBoxes</name>
    <message>
        <source>ODD</source>
        <translation>UNGERADE</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>GERADE</translation>
    </message>
    <message>
        <source>PRIME</source>
        <translation>PRIMZAHL</translation>
    </message>
    <message>
        <source>COMPOSITE</source>
        <translation>ZUSAMMENGESETZT</translation>
    </message>
    <message>
        <source>SQUARE</source>
        <translation>QUADRATZAHL</translation>
    </message>
    <message>
        <source>CUBE</source>
        <translation>KUBIKZAHL</translation>
    </message>
</context>
<context>
    <name>zentaro::SeriesForm</name>
    <message>
        <source>Do you see what the relationship is between x and y in the yellow panels?  Notice that for each value of x the y value in the square below it is twice as large.  That is, if x is two then y equals two times two or four.  In math, we write that as y =2x.  

Now, look at the x value in the white panel.  Do you see what the corresponding value of y is?  It is two times x.  Therefore, click on the purple square with the value of two times x.  Happy gaming!
</source>
        <translation>Siehst du, wie x und y in den gelben Feldern zusammenhängen?  Zu jedem x ist das y im Feld darunter doppelt so groß.  Ist x zum Beispiel zwei, dann ist y zwei mal zwei, also vier.  In Mathe schreibt man das so: y =2x.  

Schau dir jetzt das x im weißen Feld an.  Siehst du, welches y dazu gehört?  Es ist zwei mal x.  Klick also auf das lila Feld mit dem Wert zwei mal x.  Viel Spaß beim Spielen!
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
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Fendorra Game</source>
        <translation>&amp;Fendorra-Spiel</translation>
    </message>
    <message>
        <source>&amp;Individual Function Practice</source>
        <translation>&amp;Einzelne Funktionen üben</translation>
    </message>
    <message>
        <source>Function &amp;Group Practice</source>
        <translation>Funktions&amp;gruppen üben</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>No Hint</source>
        <translation>Kein Tipp</translation>
    </message>
    <message>
        <source> Players P and Q Playing</source>
        <translation> Spieler P und Q spielen</translation>
    </message>
    <message>
        <source>%1 Playing</source>
        <translation>%1 spielt</translation>
    </message>
    <message>
        <source>Please click on the correct answer from the purple squares below.</source>
        <translation>Bitte klick unten auf das lila Feld mit der richtigen Antwort.</translation>
    </message>
    <message>
        <source>x = %1</source>
        <translation>x = %1</translation>
    </message>
    <message>
        <source>y for x = %1, hidden</source>
        <translation>y für x = %1, verdeckt</translation>
    </message>
    <message>
        <source>y for x = %1: %2</source>
        <translation>y für x = %1: %2</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2, wrong</source>
        <translation>Antwort %1 von 5: %2, falsch</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2</source>
        <translation>Antwort %1 von 5: %2</translation>
    </message>
    <message>
        <source>picks the purple square by its place, left to right</source>
        <translation>wählt das lila Feld nach seinem Platz, von links nach rechts</translation>
    </message>
</context>
<context>
    <name>zentaro::SideGameScreen</name>
    <message>
        <source>Player %1 please click on the correct answer.</source>
        <translation>Spieler %1, bitte klick die richtige Antwort an.</translation>
    </message>
    <message>
        <source>Combat Game</source>
        <translation>Combat-Spiel</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Spiel gegen die Uhr</translation>
    </message>
    <message>
        <source>Ten Problem Game</source>
        <translation>Spiel mit zehn Aufgaben</translation>
    </message>
    <message>
        <source>P&apos;s Score  %1</source>
        <translation>Punkte P  %1</translation>
    </message>
    <message>
        <source>Q&apos;s Score  %1</source>
        <translation>Punkte Q  %1</translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation>Bitte klick auf „Nächste Aufgabe“.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Game Over </source>
        <translation>Spielende </translation>
    </message>
    <message>
        <source>Try the time-trial game.</source>
        <translation>Probier das Spiel gegen die Uhr.</translation>
    </message>
    <message>
        <source>You haven&apos;t tried playing the time-trial game yet.  Many players find that game more exciting than the ten-problem game.  To play the time trial game, go to &apos;Options&apos; on the menu bar.</source>
        <translation>Du hast das Spiel gegen die Uhr noch nicht ausprobiert.  Viele finden es spannender als das Spiel mit zehn Aufgaben.  Du findest es in der Menüleiste unter „Optionen“.</translation>
    </message>
    <message>
        <source>Well Done, %1!!!</source>
        <translation>Super gemacht, %1!!!</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Problem %1 of 10</source>
        <translation>Aufgabe %1 von 10</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <translation>Zeitbonus %1</translation>
    </message>
    <message>
        <source>Time Left%1</source>
        <translation>Restzeit%1</translation>
    </message>
    <message>
        <source>Please click on the correct answer.</source>
        <translation>Bitte klick die richtige Antwort an.</translation>
    </message>
    <message>
        <source>Last problem!</source>
        <translation>Letzte Aufgabe!</translation>
    </message>
    <message>
        <source>Average Score%1</source>
        <translation>Durchschnitt%1</translation>
    </message>
    <message>
        <source>Total Score %1</source>
        <translation>Gesamt %1</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Noch mal</translation>
    </message>
    <message>
        <source>Click on the Play Again button to start another game.</source>
        <translation>Klick auf „Noch mal“, um ein neues Spiel zu starten.</translation>
    </message>
    <message>
        <source>Well Done, Player %1!!!</source>
        <translation>Super gemacht, Spieler %1!!!</translation>
    </message>
    <message>
        <source>show scores</source>
        <translation>Punkte zeigen</translation>
    </message>
    <message>
        <source>Now click on the show scores button to see your results.</source>
        <translation>Klick jetzt auf „Punkte zeigen“, um deine Ergebnisse zu sehen.</translation>
    </message>
    <message>
        <source>the big button: start, Next Problem, show scores or Play Again (a focused push button: that button; Space ticks a check box)</source>
        <translation>der große Knopf: Start, Nächste Aufgabe, Punkte zeigen oder Noch mal (ein Knopf mit Fokus: dieser Knopf; Leertaste kreuzt ein Kästchen an)</translation>
    </message>
    <message>
        <source>move between the answers</source>
        <translation>wechselt zwischen den Antworten</translation>
    </message>
    <message>
        <source>Combat!: player P or Q buzzes in</source>
        <translation>Combat!: Spieler P oder Q meldet sich</translation>
    </message>
    <message>
        <source>closes the glossary window</source>
        <translation>schließt das Lexikon</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeiltasten</translation>
    </message>
</context>
<context>
    <name>zentaro::TypedAnswerEntry</name>
    <message>
        <source>Please type in your answer first.</source>
        <translation>Bitte tippe zuerst deine Antwort ein.</translation>
    </message>
    <message>
        <source>Please type a number from 0 to 99.</source>
        <translation>Bitte tippe eine Zahl von 0 bis 99.</translation>
    </message>
    <message>
        <source>Please type digits only.</source>
        <translation>Bitte tippe nur Ziffern.</translation>
    </message>
    <message>
        <source>Type in your answer in the box.</source>
        <translation>Tippe deine Antwort ins Feld.</translation>
    </message>
    <message>
        <source>Then hit Enter or click OK.</source>
        <translation>Dann drück Enter oder klick auf OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ERASE</source>
        <translation>LÖSCHEN</translation>
    </message>
</context>
</TS>
