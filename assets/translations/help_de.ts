<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpTexts</name>
    <message>
        <source>Welcome to Zentaro - Math Edition.  Get ready to play an exciting math game that will challenge you, no matter how far you advance.  Prepare for a challenge!

There are three games from which to choose.  There is a three-number game, a four-number game, and a five-number game.  Each of the games consists of four levels.  The higher the level, the more difficult the problems.  To make the games more challenging, levels three and four of the three-number and four-number problem games contain unsolvables.  These games contain no more than two unsolvable problems, or problems that cannot be solved with the numbers provided, per round.</source>
        <translation>Willkommen bei Zentaro - Mathe-Edition.  Mach dich bereit für ein spannendes Mathespiel, das dich immer wieder herausfordert, ganz egal, wie weit du schon bist.  Bist du bereit?

Du kannst zwischen drei Spielen wählen: einem Spiel mit drei Zahlen, einem mit vier Zahlen und einem mit fünf Zahlen.  Jedes Spiel hat vier Stufen.  Je höher die Stufe, desto schwieriger die Aufgaben.  Damit es noch spannender wird, gibt es auf Stufe drei und vier der Spiele mit drei und vier Zahlen auch unlösbare Aufgaben.  Das sind Aufgaben, die man mit den gegebenen Zahlen nicht lösen kann.  In jeder Runde gibt es davon höchstens zwei.</translation>
    </message>
    <message>
        <source>You can play the game in two different ways.  There is a time-trial mode, in which you answer as many problems as you can in the allotted time, and a ten-problem game, in which you must try to answer ten problems as quickly as possible.  The time-trial option seems to be more exciting and the ten-problem game is intended for people who don&apos;t like time limits.  You can select one of the two ways of playing in the Options menu.

We recommend starting on level one of the three-number problems.  When you decide you need more of a challenge, move on to the next level.  Good luck!</source>
        <translation>Du kannst auf zwei Arten spielen.  Beim Spiel gegen die Uhr löst du so viele Aufgaben wie möglich, bis die Zeit um ist.  Beim Spiel mit zehn Aufgaben versuchst du, zehn Aufgaben so schnell wie möglich zu lösen.  Das Spiel gegen die Uhr ist meistens spannender, und das Spiel mit zehn Aufgaben ist für alle, die nicht gern gegen die Uhr spielen.  Welche Art du spielen möchtest, wählst du im Menü Optionen.

Am besten fängst du mit Stufe eins der Aufgaben mit drei Zahlen an.  Wenn es dir zu leicht wird, gehst du zur nächsten Stufe.  Viel Glück!</translation>
    </message>
    <message>
        <source>       Each problem is worth a maximum of 100 points plus the time bonus.  However, each time you enter an incorrect solution or use a hint, the time bonus is set to zero and your score for that problem is cut in half.  For example, if you enter an incorrect solution or use the first hint in a four-number problem, the highest score you can then get on that problem is 50 points.   </source>
        <translation>       Jede Aufgabe bringt bis zu 100 Punkte und dazu den Zeitbonus.  Aber jedes Mal, wenn du eine falsche Lösung eingibst oder einen Tipp nimmst, fällt der Zeitbonus auf null, und deine Punkte für diese Aufgabe werden halbiert.  Ein Beispiel: Gibst du bei einer Aufgabe mit vier Zahlen eine falsche Lösung ein oder nimmst du den ersten Tipp, kannst du für diese Aufgabe höchstens noch 50 Punkte bekommen.   </translation>
    </message>
    <message>
        <source>       The TIME BONUS decreases until it reaches zero, or you enter an incorrect solution or take a hint.
You can earn another bonus if you don&apos;t take any hints over the course of a time-trial game.  This bonus is 20 percent of your score.</source>
        <translation>       Der ZEITBONUS wird immer kleiner, bis er null ist oder bis du eine falsche Lösung eingibst oder einen Tipp nimmst.
Einen weiteren Bonus bekommst du, wenn du in einem ganzen Spiel gegen die Uhr keinen einzigen Tipp nimmst.  Dieser Bonus ist 20 Prozent deiner Punkte.</translation>
    </message>
    <message>
        <source>       Every time you play a game, the computer remembers your score.  The scores for each level correspond to a rank.  For example, if you score 1230 on Level 3 of the four-number problems, your rank for that game will be &apos;Quixelan.&apos;  You also receive a rank for the average of your scores for each level of each of the games.  If you&apos;ve played more than 10 games, the computer only uses the scores from your last 10 games to compute your average.</source>
        <translation>       Jedes Mal, wenn du spielst, merkt sich der Computer deine Punkte.  Zu den Punkten auf jeder Stufe gehört ein Rang.  Ein Beispiel: Hast du auf Stufe 3 der Aufgaben mit vier Zahlen 1230 Punkte, dann ist dein Rang für dieses Spiel &apos;Quixelan&apos;.  Du bekommst auch einen Rang für den Durchschnitt deiner Punkte auf jeder Stufe jedes Spiels.  Hast du mehr als 10 Spiele gespielt, nimmt der Computer für den Durchschnitt nur deine letzten 10 Spiele.</translation>
    </message>
    <message>
        <source>There are many reasons to play Zentaro - Math Edition!  Here are just a few:</source>
        <translation>Es gibt viele Gründe, Zentaro - Mathe-Edition zu spielen!  Hier sind nur ein paar davon:</translation>
    </message>
    <message>
        <source>12 levels ensure that you will always be challenged, no matter how smart you get!</source>
        <translation>12 Stufen sorgen dafür, dass es immer spannend bleibt, egal wie schlau du wirst!</translation>
    </message>
    <message>
        <source>A virtually infinite number of problems are generated.</source>
        <translation>Es gibt fast unendlich viele Aufgaben.</translation>
    </message>
    <message>
        <source>Unlimited hours of game play are available.</source>
        <translation>Du kannst stundenlang spielen, so lange du willst.</translation>
    </message>
    <message>
        <source>The game is extremely easy to learn - but impossible to master completely.</source>
        <translation>Das Spiel ist ganz leicht zu lernen - aber fast niemand wird darin perfekt.</translation>
    </message>
    <message>
        <source>Teaches problem solving, factoring, pre-algebra, addition, subtraction, division, and multiplication.</source>
        <translation>Du übst Knobeln, Zerlegen in Faktoren, erste Algebra, Plus, Minus, Geteilt und Mal.</translation>
    </message>
    <message>
        <source>Exciting one-on-one play is available!</source>
        <translation>Spannende Duelle zu zweit!</translation>
    </message>
    <message>
        <source>Teaches pre-algebra painlessly - without the player even being aware of it.</source>
        <translation>Du lernst erste Algebra ganz nebenbei - ohne es zu merken.</translation>
    </message>
    <message>
        <source>Hints are given - a valuable learning tool.</source>
        <translation>Es gibt Tipps - so lernst du viel dazu.</translation>
    </message>
    <message>
        <source>Strategy tips are given to boost learning.</source>
        <translation>Strategie-Tipps helfen dir beim Lernen.</translation>
    </message>
    <message>
        <source>Players will see their math scores zoom!  Typical improvement - scores double in a few sessions.</source>
        <translation>Deine Mathe-Ergebnisse werden richtig steigen!  Oft verdoppeln sich die Punkte schon nach ein paar Runden.</translation>
    </message>
    <message>
        <source>Welcome to the &apos;No Solution&apos; levels!  The &apos;No Solution&apos; levels are levels three and four of the three-number and four-number problem games.  These levels have greater challenge because some of the problems have no solutions.  </source>
        <translation>Willkommen bei den &apos;Keine Lösung&apos;-Stufen!  Das sind die Stufen drei und vier der Spiele mit drei und vier Zahlen.  Diese Stufen sind schwieriger, weil manche Aufgaben gar keine Lösung haben.  </translation>
    </message>
    <message>
        <source>The &apos;No Solution&apos; levels have a practical purpose; many problems in real life have no solution.  It&apos;s important to know this so you can move on to problems that are solvable.  It can actually be a harder skill to determine a problem has no solution than to solve a problem, as you may soon find out. </source>
        <translation>Die &apos;Keine Lösung&apos;-Stufen haben einen guten Grund: Auch im echten Leben haben viele Aufgaben keine Lösung.  Es ist wichtig, das zu erkennen, damit du dich den Aufgaben widmen kannst, die sich lösen lassen.  Zu erkennen, dass eine Aufgabe keine Lösung hat, kann sogar schwerer sein, als eine Aufgabe zu lösen.  Das merkst du bestimmt bald. </translation>
    </message>
    <message>
        <source>Furthermore, these levels teach you that many times when it appears that a problem has no solution, it actually does.  By playing these levels you will greatly improve your ability to detect when a problem really has no solution.</source>
        <translation>Außerdem lernst du auf diesen Stufen: Oft sieht es so aus, als hätte eine Aufgabe keine Lösung, aber sie hat doch eine.  Wenn du diese Stufen spielst, erkennst du immer besser, wann eine Aufgabe wirklich keine Lösung hat.</translation>
    </message>
    <message>
        <source>Also, playing these levels teaches valuable strategies.  There are no more than two unsolvable problems in any game.  Therefore, after you encounter two unsolvable problems you know the rest must be solvable.</source>
        <translation>Und du lernst hier gute Strategien.  In jedem Spiel gibt es höchstens zwei unlösbare Aufgaben.  Wenn du also schon zwei unlösbare Aufgaben gefunden hast, weißt du: Alle anderen kann man lösen.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <source>Welcome!  Here is an explanation of the two types of games, the Multiple Choice Warm-up games and the Three, Four, and Five Number Puzzle games.  The Warm-up games get you ready for the Puzzle games.  Once you are ready, the Puzzle games will supply you thousands of hours of Math fun - and boost your math scores dramatically!</source>
        <translation>Willkommen!  Hier erfährst du alles über die zwei Arten von Spielen: die Aufwärmspiele mit Auswahlantworten und die Rätselspiele mit drei, vier und fünf Zahlen.  Die Aufwärmspiele machen dich fit für die Rätselspiele.  Wenn du bereit bist, bringen dir die Rätselspiele tausende Stunden Mathespaß - und deine Mathe-Ergebnisse werden viel besser!</translation>
    </message>
    <message>
        <source>There are three Warm-up games: Basic, Intermediate and Advanced.  If you are not sure of your easy adding, subtracting, multiplying and dividing, start with the Basic Warm-up game.  If you are already good at easy arithmetic, start with the Intermediate Warm-up game.  If you feel really confident, go straight to the Advanced Warm-up game.</source>
        <translation>Es gibt drei Aufwärmspiele: das einfache, das mittlere und das schwierige.  Wenn du beim einfachen Plus-, Minus-, Mal- und Geteiltrechnen noch unsicher bist, fang mit dem einfachen Aufwärmspiel an.  Wenn du das einfache Rechnen schon gut kannst, fang mit dem mittleren Aufwärmspiel an.  Wenn du dir ganz sicher bist, geh gleich zum schwierigen Aufwärmspiel.</translation>
    </message>
    <message>
        <source>In the Basic Warm-up game, you first choose the operation you want to practise: addition, subtraction, multiplication or division.  Every problem of that game uses only the operation you chose.  For example, if you choose multiplication, you might see the problem 6 times 3 = ?  Under it are five purple squares with the choices 16, 17, 18, 19 or 20.  You click on the square with the right answer.  Here the solution is 18, because 6 x 3 = 18.</source>
        <translation>Im einfachen Aufwärmspiel wählst du zuerst die Rechenart, die du üben möchtest: Plus, Minus, Mal oder Geteilt.  Jede Aufgabe in diesem Spiel benutzt nur die Rechenart, die du gewählt hast.  Wenn du zum Beispiel Mal wählst, siehst du vielleicht die Aufgabe 6 x 3 = ?  Darunter sind fünf lila Felder mit den Zahlen 16, 17, 18, 19 und 20.  Du klickst auf das Feld mit der richtigen Antwort.  Hier ist die Lösung 18, denn 6 x 3 = 18.</translation>
    </message>
    <message>
        <source>In the Intermediate Warm-up game, a problem can use any one of the four operations, and part of the fun is finding out which one.  For example, you might see 6 ? 3 = ?, with the choices 9, 12, 16, 19 and 22.  Only one of them is right.  The solution is 9, by addition, because 6 + 3 = 9.  The other operations give numbers that are not on the list: 6 - 3 = 3, 6 x 3 = 18 and 6 / 3 = 2.  The first time you play this game, an interactive help screen shows you how it works.</source>
        <translation>Im mittleren Aufwärmspiel kann eine Aufgabe jede der vier Rechenarten benutzen, und ein Teil des Spaßes ist herauszufinden, welche.  Du siehst zum Beispiel 6 ? 3 = ? und die Zahlen 9, 12, 16, 19 und 22.  Nur eine davon stimmt.  Die Lösung ist 9, mit Plus, denn 6 + 3 = 9.  Die anderen Rechenarten ergeben Zahlen, die nicht in der Liste stehen: 6 - 3 = 3, 6 x 3 = 18 und 6 / 3 = 2.  Wenn du dieses Spiel zum ersten Mal spielst, zeigt dir eine Übung zum Mitmachen, wie es geht.</translation>
    </message>
    <message>
        <source>The Advanced Warm-up game is harder, because now you must find ALL of the correct answers, not just one.  For example, you might see 6 ? 3 = ?, with the choices 2, 3, 6, 9 and 18.  This time you must click on 2, 3, 9 and 18, because 6 / 3 = 2, 6 - 3 = 3, 6 + 3 = 9 and 6 x 3 = 18.  Only the 6 is wrong.  The first time you play this game, an interactive help screen shows you how it works too.</source>
        <translation>Das schwierige Aufwärmspiel ist kniffliger, denn jetzt musst du ALLE richtigen Antworten finden, nicht nur eine.  Du siehst zum Beispiel 6 ? 3 = ? und die Zahlen 2, 3, 6, 9 und 18.  Diesmal musst du auf 2, 3, 9 und 18 klicken, denn 6 / 3 = 2, 6 - 3 = 3, 6 + 3 = 9 und 6 x 3 = 18.  Nur die 6 ist falsch.  Wenn du dieses Spiel zum ersten Mal spielst, zeigt dir auch hier eine Übung zum Mitmachen, wie es geht.</translation>
    </message>
    <message>
        <source>The Warm-up games make you familiar with all four operations, so that you can use them quickly and without mistakes.  We suggest that you work your way up from the Basic game to the Intermediate game and then to the Advanced game before you start the Puzzle games.</source>
        <translation>Mit den Aufwärmspielen lernst du alle vier Rechenarten gut kennen, damit du sie schnell und ohne Fehler benutzen kannst.  Am besten arbeitest du dich vom leichten über das mittlere bis zum schweren Spiel hoch, bevor du mit den Rätselspielen anfängst.</translation>
    </message>
    <message>
        <source>Puzzle Games</source>
        <translation>Rätselspiele</translation>
    </message>
    <message>
        <source>In the Puzzle games you are given some numbers and an answer.  You must use ALL of the given numbers exactly ONCE, with addition, subtraction, multiplication or division, to make the answer.  You work one step at a time, and each step joins two numbers into a new number that you can use in the next step.  For example, in the problem (3, 4, 5) = 2 you are given 3, 4 and 5, and you must make 2.  First 3 + 4 = 7, and then 7 - 5 = 2.  Each of the numbers 3, 4 and 5 was used once, and the last step gave 2.  In the game you click on a number, then on a sign, then on another number.  The first time you play a Puzzle game, an interactive help screen walks you through a sample problem.</source>
        <translation>In den Rätselspielen bekommst du ein paar Zahlen und ein Ergebnis.  Du musst ALLE Zahlen genau EINMAL benutzen und mit Plus, Minus, Mal oder Geteilt das Ergebnis ausrechnen.  Du rechnest Schritt für Schritt, und jeder Schritt macht aus zwei Zahlen eine neue Zahl, mit der du im nächsten Schritt weiterrechnen kannst.  Ein Beispiel: Bei der Aufgabe (3, 4, 5) = 2 hast du 3, 4 und 5 und musst 2 herausbekommen.  Zuerst 3 + 4 = 7 und dann 7 - 5 = 2.  Jede der Zahlen 3, 4 und 5 wurde einmal benutzt, und der letzte Schritt ergab 2.  Im Spiel klickst du auf eine Zahl, dann auf ein Rechenzeichen und dann auf eine andere Zahl.  Wenn du zum ersten Mal ein Rätselspiel spielst, zeigt dir eine Übung zum Mitmachen eine Beispielaufgabe.</translation>
    </message>
    <message>
        <source>The Three Number Puzzles are the easiest, the Four Number Puzzles are harder, and the Five Number Puzzles are the hardest.  We recommend that you start with three numbers.  When three numbers start to feel easy, move on to four numbers, and later to five.</source>
        <translation>Die Rätsel mit drei Zahlen sind am leichtesten, die mit vier Zahlen sind schwerer, und die mit fünf Zahlen sind am schwersten.  Fang am besten mit drei Zahlen an.  Wenn dir drei Zahlen leicht vorkommen, mach mit vier Zahlen weiter und später mit fünf.</translation>
    </message>
    <message>
        <source>Each Puzzle game has four levels of difficulty.  Level 1 is the easiest, and the higher the level, the more difficult the problems.  At levels 3 and 4 of the Three and Four Number games, a few problems cannot be solved at all.  When you are sure that a problem has no solution, click on the UNSOLVABLE button.</source>
        <translation>Jedes Rätselspiel hat vier Stufen.  Stufe 1 ist am leichtesten, und je höher die Stufe, desto schwieriger die Aufgaben.  Auf Stufe 3 und 4 der Spiele mit drei und vier Zahlen gibt es ein paar Aufgaben, die man gar nicht lösen kann.  Wenn du dir sicher bist, dass eine Aufgabe keine Lösung hat, klicke auf den Knopf UNLÖSBAR.</translation>
    </message>
    <message>
        <source>Both kinds of games, the Warm-ups and the Puzzles, can be played in two modes.  The first is the &quot;Ten Problem&quot; mode.  You get ten problems, and you try to solve all of them as quickly as you can.  There is no time limit, so this is a good way to start.  Every problem you solve is worth up to 100 points, plus a time bonus for being quick.</source>
        <translation>Beide Arten von Spielen, die Aufwärmspiele und die Rätsel, kannst du auf zwei Arten spielen.  Die erste ist das Spiel mit &quot;zehn Aufgaben&quot;.  Du bekommst zehn Aufgaben und versuchst, alle so schnell wie möglich zu lösen.  Es gibt keine Zeitgrenze, deshalb kannst du so gut anfangen.  Jede gelöste Aufgabe bringt bis zu 100 Punkte und dazu einen Zeitbonus, wenn du schnell bist.</translation>
    </message>
    <message>
        <source>The second mode is the Time Trial.  You solve as many problems as you can before the time runs out: two and a half minutes in the Three Number game, four minutes in the Four and Five Number games, and one minute in the Warm-ups.  Most players start with the Ten Problem mode, and once they know the game well, they like the Time Trial best.  You choose the mode in the Options menu.</source>
        <translation>Die zweite Art ist das Spiel gegen die Uhr.  Du löst so viele Aufgaben wie möglich, bis die Zeit um ist: zweieinhalb Minuten im Spiel mit drei Zahlen, vier Minuten in den Spielen mit vier und fünf Zahlen und eine Minute in den Aufwärmspielen.  Die meisten fangen mit zehn Aufgaben an, und wenn sie das Spiel gut kennen, mögen sie das Spiel gegen die Uhr am liebsten.  Du wählst die Art im Menü Optionen.</translation>
    </message>
    <message>
        <source>Playing Time Trials brings dramatic improvement.  Players often double their scores in less than one hour of play.  So start playing, watch your scores climb, and have fun!</source>
        <translation>Mit dem Spiel gegen die Uhr wirst du richtig schnell besser.  Oft verdoppeln Kinder ihre Punkte in weniger als einer Stunde.  Also los, spiel, sieh zu, wie deine Punkte steigen, und hab Spaß!</translation>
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
        <translation>++ Zerlege das Ergebnis in Faktoren - das heißt, suche zwei Zahlen, deren Produkt
das Ergebnis ist.  Dann versuche, diese zwei Zahlen aus den gegebenen Zahlen zu
machen.  Ein Beispiel: Bei der Aufgabe (1, 4, 5) = 25 ist das Ergebnis 25 = 5 x 5.
Eine 5 hast du schon, also mach die andere 5 aus der 1 und der 4: zuerst
1 + 4 = 5, dann 5 x 5 = 25.  In einer Zeile: (1 + 4) x 5 = 25.  Hier sind ein paar
Ergebnisse und wie man sie zerlegen kann:
          15 = 3 x 5          15 = 1 x 15
          20 = 4 x 5          20 = 2 x 10          20 = 1 x 20
          12 = 3 x 4          12 = 2 x 6            12 = 1 x 12
Manche Zahlen kann man nicht in zwei kleinere Faktoren zerlegen, weil man sie nur
als 1 mal die Zahl selbst bekommt.  Solche Zahlen heißen Primzahlen.  Die
Primzahlen bis 25 sind 2, 3, 5, 7, 11, 13, 17, 19 und 23.  Ist das Ergebnis eine
Primzahl, such im letzten Schritt eine Summe oder eine Differenz statt eines
Produkts.  11 ist zum Beispiel eine Primzahl.  Versuch also bei der Aufgabe
(2, 3, 4) = 11, mit einer Summe aufzuhören: 2 x 4 = 8 und dann 8 + 3 = 11.</translation>
    </message>
    <message>
        <source>++ Pair up the given numbers and look at their differences.  Two pairs that each
give 1 can be added to make 2.  For example, in the problem (3, 4, 9, 10) = 2,
4 - 3 = 1, 10 - 9 = 1, and then 1 + 1 = 2.  The numbers of a pair do not have to be
next to each other.  In the problem (2, 4, 6, 15) = 15, pair the 15 with the 2 and
the 6 with the 4: 15 - 2 = 13, 6 - 4 = 2, and then 13 + 2 = 15.</source>
        <translation>++ Bilde Paare aus den gegebenen Zahlen und schau dir ihre Differenzen an.  Zwei
Paare, die jeweils 1 ergeben, kannst du zu 2 addieren.  Ein Beispiel: Bei der
Aufgabe (3, 4, 9, 10) = 2 ist 4 - 3 = 1, 10 - 9 = 1 und dann 1 + 1 = 2.  Die Zahlen
eines Paares müssen nicht nebeneinander stehen.  Bei der Aufgabe (2, 4, 6, 15) = 15
nimmst du die 15 mit der 2 und die 6 mit der 4: 15 - 2 = 13, 6 - 4 = 2 und dann
13 + 2 = 15.</translation>
    </message>
    <message>
        <source>++ Look for two numbers whose product is close to the answer.  Then use the other
numbers to make up the difference.  For example, in the problem (1, 4, 6, 11) = 50,
4 x 11 = 44, which is only 6 less than 50, because 50 - 44 = 6.  The numbers you still
have, 6 and 1, can make 6: 6 x 1 = 6.  Then 6 + 44 = 50.  The closer the product is
to the answer, the less you have left to make with the other numbers.</source>
        <translation>++ Such zwei Zahlen, deren Produkt nahe am Ergebnis liegt.  Den Rest machst du
dann mit den anderen Zahlen.  Ein Beispiel: Bei der Aufgabe (1, 4, 6, 11) = 50 ist
4 x 11 = 44, und das ist nur 6 weniger als 50, denn 50 - 44 = 6.  Aus den Zahlen,
die du noch hast, 6 und 1, kannst du 6 machen: 6 x 1 = 6.  Dann 6 + 44 = 50.  Je
näher das Produkt am Ergebnis liegt, desto weniger musst du noch aus den anderen
Zahlen machen.</translation>
    </message>
    <message>
        <source>++ Make the given numbers simpler.  Sometimes two of the numbers can be joined into
a small, friendly number first.  For example, in the problem (5, 9, 18) = 7, you can
see that 18 / 9 = 2.  Now the problem is much easier: it becomes (5, 2) = 7, and
5 + 2 = 7.  Two numbers that are the same are also worth a look, because one divided
by the other is always 1, and a first step can make such a pair.  In the problem
(2, 5, 7, 9) = 10, first 7 - 2 = 5, then 5 / 5 = 1, so the problem becomes
(1, 9) = 10, and 1 + 9 = 10.</source>
        <translation>++ Mach die gegebenen Zahlen einfacher.  Manchmal kannst du zuerst zwei Zahlen zu
einer kleinen, freundlichen Zahl verbinden.  Ein Beispiel: Bei der Aufgabe
(5, 9, 18) = 7 siehst du, dass 18 / 9 = 2.  Jetzt ist die Aufgabe viel leichter: Sie
wird zu (5, 2) = 7, und 5 + 2 = 7.  Auch zwei gleiche Zahlen sind einen Blick wert,
denn die eine geteilt durch die andere ist immer 1, und ein erster Schritt kann so
ein Paar machen.  Bei der Aufgabe (2, 5, 7, 9) = 10 rechnest du zuerst 7 - 2 = 5,
dann 5 / 5 = 1.  So wird die Aufgabe zu (1, 9) = 10, und 1 + 9 = 10.</translation>
    </message>
    <message>
        <source>++ &apos;Cast out&apos; a number.  Take one of the given numbers away, and do the same thing
to the answer.  For example, in the problem (3, 5, 8) = 43, cast out the 3 by taking
3 away from the answer as well: 43 - 3 = 40.  The problem becomes (5, 8) = 40, which
is easy: 5 x 8 = 40.  Now put the 3 back in: 40 + 3 = 43.  You can also cast out a
number by adding it to the answer, or by multiplying or dividing the answer by it.</source>
        <translation>++ Leg eine Zahl zur Seite.  Nimm eine der gegebenen Zahlen weg und mach mit dem
Ergebnis dasselbe.  Ein Beispiel: Bei der Aufgabe (3, 5, 8) = 43 legst du die 3 zur
Seite, indem du auch vom Ergebnis 3 abziehst: 43 - 3 = 40.  Die Aufgabe wird zu
(5, 8) = 40, und die ist leicht: 5 x 8 = 40.  Jetzt nimm die 3 wieder dazu:
40 + 3 = 43.  Du kannst eine Zahl auch zur Seite legen, indem du sie zum Ergebnis
addierst oder das Ergebnis mit ihr malnimmst oder durch sie teilst.</translation>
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
        <translation>++ Plane deine Zeit mit der Tipp-Wartezeit im Menü Einstellungen.  Die Tipp-
Wartezeit sind die Sekunden, bis dir ein Tipp angeboten wird.  So kannst du auch
festlegen, wie lange du über jede Aufgabe nachdenken möchtest.  Denk daran: Im
Spiel gegen die Uhr bekommst du einen Bonus von 20 Prozent deiner Punkte, wenn du
ohne einen einzigen Tipp fertig wirst.  Bei 1000 Punkten ist der Bonus 200 Punkte, und
1000 + 200 = 1200.  Ein Tipp kostet dich den ganzen Bonus, und die meisten Tipps
kosten dazu die Hälfte der Punkte für diese Aufgabe (nur der erste Tipp auf Stufe 1
des Spiels mit drei Zahlen ist gratis).  Überleg also gut, bevor du einen nimmst.
Wenn du jede Aufgabe allein lösen willst, wähle &quot;Kein Tipp&quot;.</translation>
    </message>
    <message>
        <source>++ In a Time Trial, do not take a hint on what you think is the last problem.  Once the
timer runs out, you still have as much time as you need to finish the problem you are
working on.  A hint would cost you the 20 percent no-hint bonus for the whole game,
and at most levels half of the points of that problem as well.  Take your time, think
it through, and solve it on your own!</source>
        <translation>++ Nimm im Spiel gegen die Uhr keinen Tipp bei der Aufgabe, die du für die letzte
hältst.  Wenn die Zeit um ist, hast du noch so viel Zeit, wie du brauchst, um die
Aufgabe fertig zu lösen, an der du gerade bist.  Ein Tipp würde dich den Bonus von
20 Prozent für das ganze Spiel kosten und auf den meisten Stufen auch noch die
Hälfte der Punkte für diese Aufgabe.  Lass dir Zeit, denk in Ruhe nach und löse
sie allein!</translation>
    </message>
</context>
<context>
    <name>zentaro::HelpWindow</name>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Mathe-Edition</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Grand Overview</source>
        <translation>Großer Überblick</translation>
    </message>
    <message>
        <source>Puzzle Game Overview</source>
        <translation>Überblick Rätselspiel</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>Boni</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Ränge</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>Warum spielen?</translation>
    </message>
    <message>
        <source>Puzzle Game Tips and Strategies</source>
        <translation>Tipps und Tricks zu den Rätseln</translation>
    </message>
</context>
<context>
    <name>zentaro::NoSolutionScreen</name>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Mathe-Edition</translation>
    </message>
    <message>
        <source>No Solution Explanation</source>
        <translation>Wann gibt es keine Lösung?</translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation>Los geht&apos;s!</translation>
    </message>
</context>
<context>
    <name>zentaro::PuzzleTutorial</name>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Mathe-Edition</translation>
    </message>
    <message>
        <source>Puzzle Game Instructions </source>
        <translation>So geht das Rätselspiel</translation>
    </message>
    <message>
        <source>Using ALL of the given numbers ONCE, solve the problem.  You may use addition, subtraction, multiplication, and division.  Click continue to see a sample problem.</source>
        <translation>Löse die Aufgabe und benutze dabei ALLE gegebenen Zahlen genau EINMAL.  Du darfst plus, minus, mal und geteilt rechnen.  Klicke auf Weiter, dann siehst du eine Beispielaufgabe.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Beispielaufgabe</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>The green squares are the numbers used to solve the problem.  In this case, you must figure out how to use 4, 3, and 5 to get 6.  The solution is 4 - 3 = 1; 1 + 5 = 6.  Therefore, the first step in solving the problem is 4 - 3 = 1.  In the game, you would click on 4, then minus, then 3.</source>
        <translation>Die grünen Felder sind die Zahlen, mit denen du die Aufgabe löst.  Hier musst du herausfinden, wie du aus 4, 3 und 5 die 6 machst.  Die Lösung ist 4 - 3 = 1; 1 + 5 = 6.  Der erste Schritt ist also 4 - 3 = 1.  Im Spiel klickst du auf 4, dann auf Minus und dann auf 3.</translation>
    </message>
    <message>
        <source>Show Me The First Step</source>
        <translation>Zeig mir den ersten Schritt</translation>
    </message>
    <message>
        <source>STEP ONE</source>
        <translation>SCHRITT EINS</translation>
    </message>
    <message>
        <source>Now, using the remaining green squares, you must solve the problem.
Do you see the answer?</source>
        <translation>Jetzt löse die Aufgabe mit den grünen Feldern, die noch übrig sind.
Siehst du die Antwort?</translation>
    </message>
    <message>
        <source>Show Me The Second Step</source>
        <translation>Zeig mir den zweiten Schritt</translation>
    </message>
    <message>
        <source>STEP TWO</source>
        <translation>SCHRITT ZWEI</translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>the button the lesson shows: Continue, Show Me The First Step, Play!!!</source>
        <translation>der Knopf, den die Übung gerade zeigt: Weiter, Zeig mir den ersten Schritt, Los geht&apos;s!</translation>
    </message>
</context>
<context>
    <name>zentaro::WarmupTutorial</name>
    <message>
        <source>First, using subtraction, you get 5 - 3 = 2.</source>
        <translation>Zuerst bekommst du mit Minus 5 - 3 = 2.</translation>
    </message>
    <message>
        <source>First, using addition, you get 5 + 3 = 8.</source>
        <translation>Zuerst bekommst du mit Plus 5 + 3 = 8.</translation>
    </message>
    <message>
        <source>First, using multiplication, you get 5 x 3 = 15.</source>
        <translation>Zuerst bekommst du mit Mal 5 x 3 = 15.</translation>
    </message>
    <message>
        <source>Next, using subtraction, you get 5 - 3 = 2.</source>
        <translation>Als Nächstes bekommst du mit Minus 5 - 3 = 2.</translation>
    </message>
    <message>
        <source>Next, using addition, you get 5 + 3 = 8.</source>
        <translation>Als Nächstes bekommst du mit Plus 5 + 3 = 8.</translation>
    </message>
    <message>
        <source>Next, using multiplication, you get 5 x 3 = 15.</source>
        <translation>Als Nächstes bekommst du mit Mal 5 x 3 = 15.</translation>
    </message>
    <message>
        <source>Finally, using subtraction, you get 5 - 3 = 2.</source>
        <translation>Zum Schluss bekommst du mit Minus 5 - 3 = 2.</translation>
    </message>
    <message>
        <source>Finally, using addition, you get 5 + 3 = 8.</source>
        <translation>Zum Schluss bekommst du mit Plus 5 + 3 = 8.</translation>
    </message>
    <message>
        <source>Finally, using multiplication, you get 5 x 3 = 15.</source>
        <translation>Zum Schluss bekommst du mit Mal 5 x 3 = 15.</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Mathe-Edition</translation>
    </message>
    <message>
        <source>Advanced Multiple Choice Warm-up Game Instructions</source>
        <translation>So geht das schwierige Aufwärmspiel</translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game Instructions </source>
        <translation>So geht das mittlere Aufwärmspiel</translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  There will be more than one solution and you must click on ALL solutions to answer the problem correctly.  For a sample problem, click continue.</source>
        <translation>In diesem Spiel rechnest du plus, minus, mal oder geteilt, um Aufgaben zu lösen.  Es gibt mehr als eine Lösung, und du musst auf ALLE Lösungen klicken, damit die Aufgabe richtig ist.  Für eine Beispielaufgabe klicke auf Weiter.</translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  Once you know the answer, click on the corresponding purple square.  Click the continue button to see a sample problem.</source>
        <translation>In diesem Spiel rechnest du plus, minus, mal oder geteilt, um Aufgaben zu lösen.  Wenn du die Antwort weißt, klicke auf das passende lila Feld.  Klicke auf Weiter, dann siehst du eine Beispielaufgabe.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sample Problem</source>
        <translation>Beispielaufgabe</translation>
    </message>
    <message>
        <source>Please click on one of the purple squares.</source>
        <translation>Bitte klicke auf eines der lila Felder.</translation>
    </message>
    <message>
        <source>Possible Solutions to Choose From</source>
        <translation>Lösungen zum Auswählen</translation>
    </message>
    <message>
        <source>Show me the answer.</source>
        <translation>Zeig mir die Antwort.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Note:  You would have to click on ALL of the solutions to answer the problem correctly.</source>
        <translation>Achtung:  Du müsstest auf ALLE Lösungen klicken, damit die Aufgabe richtig ist.</translation>
    </message>
    <message>
        <source>Play!!!</source>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>choice %1 of 5: %2</source>
        <translation>Auswahl %1 von 5: %2</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>the button the lesson shows: Continue, OK, Play!!!</source>
        <translation>der Knopf, den die Übung gerade zeigt: Weiter, OK, Los geht&apos;s!</translation>
    </message>
    <message>
        <source>pick the purple choice at that place, from the left</source>
        <translation>das lila Feld an dieser Stelle auswählen, von links gezählt</translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  There will be more than one solution and you must click on ALL solutions to answer the problem correctly.</source>
        <translation>In diesem Spiel rechnest du plus, minus, mal oder geteilt, um Aufgaben zu lösen.  Es gibt mehr als eine Lösung, und du musst auf ALLE Lösungen klicken, damit die Aufgabe richtig ist.</translation>
    </message>
    <message>
        <source>In this game, you use addition, subtraction, multiplication, or division to solve problems.  Once you know the answer, click on the corresponding purple square.</source>
        <translation>In diesem Spiel rechnest du plus, minus, mal oder geteilt, um Aufgaben zu lösen.  Wenn du die Antwort weißt, klicke auf das passende lila Feld.</translation>
    </message>
    <message>
        <source>Do you see a solution?  If you do, click on it.</source>
        <translation>Siehst du eine Lösung?  Dann klicke darauf.</translation>
    </message>
    <message>
        <source>Do you see the solution?  If you do, click on it.</source>
        <translation>Siehst du die Lösung?  Dann klicke darauf.</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Now Click On The Next Correct Solution.</source>
        <translation>Klicke jetzt auf die nächste richtige Lösung.</translation>
    </message>
</context>
</TS>
