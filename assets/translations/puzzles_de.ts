<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CombatTexts</name>
    <message>
        <source>Player Q</source>
        <translation>Spieler Q</translation>
    </message>
    <message>
        <source>Player P</source>
        <translation>Spieler P</translation>
    </message>
    <message>
        <source>Time Left %1</source>
        <translation>Restzeit %1</translation>
    </message>
    <message>
        <source>Steal Time %1</source>
        <translation>Klauzeit %1</translation>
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
        <translation>Im Duell spielen zwei an einer Tastatur: Spieler P und Spieler Q.  Ihr seht beide dieselbe Aufgabe, und wer zuerst 5 Punkte hat, gewinnt.

Sobald du eine Lösung siehst, drückst du deine Taste: Spieler P drückt die Taste „P“, Spieler Q die Taste „Q“.  Wer zuerst drückt, ist dran; die Taste des anderen tut nichts, bis der Zug vorbei ist.  Niemand kann eine Zahl anklicken, bevor er seine Taste gedrückt hat.

Wenn du dran bist, hast du 8 Sekunden, um die erste Zahl deiner Lösung anzuklicken, und dann 40 Sekunden, um fertig zu werden.  Die Uhr hält an, solange ein falscher Schritt darauf wartet, dass du ihn anklickst.  Die restlichen Sekunden stehen im Kasten neben den Zahlen und unten am Bildschirm.

Eine richtige Lösung oder ein richtiges UNLÖSBAR bringt dir einen Punkt.  Eine falsche Lösung, ein falsches UNLÖSBAR oder zu wenig Zeit kostet dich einen Punkt, und die Punkte können auch unter null fallen.

Klauen: Wenn der erste Spieler es nicht schafft, hat der andere 15 Sekunden, um seine Taste zu drücken und dieselbe Aufgabe zu versuchen.  Drückt er nicht oder schafft er es auch nicht, wird der erste Schritt einer Lösung gezeigt, und die Aufgabe ist vorbei.

Weiter: Bevor jemand seine Taste gedrückt hat oder während der Klauzeit, könnt ihr auf „Weiter“ klicken, um die Aufgabe zu beenden.  Dann ändern sich keine Punkte.

Das Spiel ist vorbei, wenn jemand 5 Punkte hat.  Klickt auf „Nochmal“ für ein neues Spiel.  Duelle werden nicht in die Punkteliste der Spieler geschrieben.</translation>
    </message>
    <message>
        <source>Combat Game Instructions</source>
        <translation>Anleitung: Duell</translation>
    </message>
    <message>
        <source>First Step</source>
        <translation>1. Schritt</translation>
    </message>
    <message>
        <source>Second Step</source>
        <translation>2. Schritt</translation>
    </message>
    <message>
        <source>Third Step</source>
        <translation>3. Schritt</translation>
    </message>
    <message>
        <source>Fourth Step</source>
        <translation>4. Schritt</translation>
    </message>
    <message>
        <source>Click to undo this step</source>
        <translation>Klicke hier, um diesen Schritt zurückzunehmen</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Erase Entry</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>SEE HINT</source>
        <translation>TIPP</translation>
    </message>
    <message>
        <source>SEE THIRD STEP </source>
        <translation>SCHRITT 3 ZEIGEN </translation>
    </message>
    <message>
        <source>UNSOLVABLE</source>
        <translation>UNLÖSBAR</translation>
    </message>
    <message>
        <source>Numbers %1. Target %2.</source>
        <translation>Zahlen %1. Ziel %2.</translation>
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
        <translation>Spieler Q – wenn du die Lösung siehst, drück die Taste „Q“. </translation>
    </message>
    <message>
        <source>P Player - if you see the answer, press the &quot;P&quot; key. </source>
        <translation>Spieler P – wenn du die Lösung siehst, drück die Taste „P“. </translation>
    </message>
    <message>
        <source>Skip Problem</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1&apos;s turn
%2</source>
        <translation>%1 ist dran
%2</translation>
    </message>
    <message>
        <source>%1 may
steal: %2</source>
        <translation>%1 darf
klauen: %2</translation>
    </message>
    <message>
        <source>Score  %1</source>
        <translation>Punkte  %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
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
        <source>Player Q please click on the first number of your solution.</source>
        <translation>Spieler Q, klicke bitte auf die erste Zahl deiner Lösung.</translation>
    </message>
    <message>
        <source>Player P please click on first number of your solution.</source>
        <translation>Spieler P, klicke bitte auf die erste Zahl deiner Lösung.</translation>
    </message>
    <message>
        <source>Sorry, Player Q, you took too long to answer.</source>
        <translation>Schade, Spieler Q, du hast zu lange gebraucht.</translation>
    </message>
    <message>
        <source>Sorry, Player P, you took too long to answer.</source>
        <translation>Schade, Spieler P, du hast zu lange gebraucht.</translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation>Klicke bitte auf „Nächste Aufgabe“.</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Solved!  Click on SEE THIRD STEP to see the rest of the solution.</source>
        <translation>Gelöst!  Klicke auf SCHRITT 3 ZEIGEN, dann siehst du den Rest der Lösung.</translation>
    </message>
    <message>
        <source>Next Problem </source>
        <translation>Nächste Aufgabe </translation>
    </message>
    <message>
        <source>Total Score %1</source>
        <translation>Gesamt %1</translation>
    </message>
    <message>
        <source>Click on the Play Again button to start another game.</source>
        <translation>Klicke auf „Nochmal“, dann beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>undo the first step</source>
        <translation>den 1. Schritt zurücknehmen</translation>
    </message>
    <message>
        <source>undo the second step</source>
        <translation>den 2. Schritt zurücknehmen</translation>
    </message>
    <message>
        <source>undo the third step</source>
        <translation>den 3. Schritt zurücknehmen</translation>
    </message>
    <message>
        <source>undo the fourth step</source>
        <translation>den 4. Schritt zurücknehmen</translation>
    </message>
    <message>
        <source>first step answer %1, %2</source>
        <translation>Ergebnis 1. Schritt %1, %2</translation>
    </message>
    <message>
        <source>second step answer %1, %2</source>
        <translation>Ergebnis 2. Schritt %1, %2</translation>
    </message>
    <message>
        <source>third step answer %1, %2</source>
        <translation>Ergebnis 3. Schritt %1, %2</translation>
    </message>
    <message>
        <source>fourth step answer %1, %2</source>
        <translation>Ergebnis 4. Schritt %1, %2</translation>
    </message>
    <message>
        <source>type its number</source>
        <translation>tippe ihre Zahl</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>ist gleich</translation>
    </message>
    <message>
        <source>x or *</source>
        <translation>x oder *</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>the big button: start, Next Problem, show scores, SEE THIRD STEP, SEE FOURTH STEP</source>
        <translation>der große Knopf: Start, Nächste Aufgabe, Punkte zeigen, SCHRITT 3 ZEIGEN, SCHRITT 4 ZEIGEN</translation>
    </message>
    <message>
        <source>pick the available number with that value (type two digits quickly for 10 and more)</source>
        <translation>wählt die freie Zahl mit diesem Wert (ab 10 tippst du zwei Ziffern schnell hintereinander)</translation>
    </message>
    <message>
        <source>move between the numbers</source>
        <translation>springt zwischen den Zahlen</translation>
    </message>
    <message>
        <source>pick the operation (x or * for times)</source>
        <translation>wählt die Rechenart (x oder * für mal)</translation>
    </message>
    <message>
        <source>Erase Entry (or undo a wrong step)</source>
        <translation>Löschen (oder einen falschen Schritt zurücknehmen)</translation>
    </message>
    <message>
        <source>SEE HINT, when a hint is on offer</source>
        <translation>TIPP, wenn es einen Tipp gibt</translation>
    </message>
    <message>
        <source>UNSOLVABLE: claim the puzzle cannot be done</source>
        <translation>UNLÖSBAR: du sagst, das Rätsel hat keine Lösung</translation>
    </message>
    <message>
        <source>two-player game: take the turn when you see the answer</source>
        <translation>Spiel zu zweit: du bist dran, wenn du die Lösung siehst</translation>
    </message>
    <message>
        <source>available</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>used</source>
        <translation>benutzt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>target %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>There is no %1 on the board.</source>
        <translation>Die %1 gibt es hier nicht.</translation>
    </message>
    <message>
        <source>Game Over </source>
        <translation>Spielende </translation>
    </message>
    <message>
        <source>You get a 20 percent bonus because you didn&apos;t use any hints!</source>
        <translation>Du bekommst 20 Prozent extra, weil du keinen Tipp gebraucht hast!</translation>
    </message>
    <message>
        <source>Your Score:</source>
        <translation>Deine Punkte:</translation>
    </message>
    <message>
        <source>Your Bonus:</source>
        <translation>Dein Bonus:</translation>
    </message>
    <message>
        <source>Your New Score:</source>
        <translation>Neue Punkte:</translation>
    </message>
    <message>
        <source>Congratulations, %1!!!</source>
        <translation>Herzlichen Glückwunsch, %1!!!</translation>
    </message>
    <message>
        <source>Well Done, %1!!! </source>
        <translation>Gut gemacht, %1!!! </translation>
    </message>
    <message>
        <source>Game Over. %1</source>
        <translation>Spielende. %1</translation>
    </message>
    <message>
        <source>Game Over. %1 You get a 20 percent bonus because you didn&apos;t use any hints! Your New Score: %2</source>
        <translation>Spielende. %1 Du bekommst 20 Prozent extra, weil du keinen Tipp gebraucht hast! Neue Punkte: %2</translation>
    </message>
    <message>
        <source>Intermediate Warmup Game</source>
        <translation>Aufwärmen für Fortgeschrittene</translation>
    </message>
    <message>
        <source>Advanced Warmup Game</source>
        <translation>Aufwärmen für Profis</translation>
    </message>
    <message>
        <source>Game Tips</source>
        <translation>Spieltipps</translation>
    </message>
    <message>
        <source>Puzzle Game Tips and Strategies</source>
        <translation>Tipps und Tricks zu den Rätseln</translation>
    </message>
    <message>
        <source>No Solution Explanation</source>
        <translation>Wann gibt es keine Lösung?</translation>
    </message>
    <message>
        <source>Try the time-trial game.</source>
        <translation>Probier das Spiel gegen die Uhr!</translation>
    </message>
    <message>
        <source>You haven&apos;t tried playing the time-trial game yet.  Many players find that game more exciting than the ten-problem game.  To play the time trial game, go to &apos;Options&apos; on the menu bar.</source>
        <translation>Du hast das Spiel gegen die Uhr noch nicht ausprobiert.  Viele finden es noch spannender als das Spiel mit zehn Aufgaben.  Du findest es oben in der Menüleiste unter „Optionen“.</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition / %1 /  Players P and Q Playing</source>
        <translation>Zentaro - Mathe-Edition / %1 / Spieler P und Q spielen</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition / %1 / %2 Playing</source>
        <translation>Zentaro - Mathe-Edition / %1 / %2 spielt</translation>
    </message>
    <message>
        <source>Click on SEE FOURTH STEP to see the last step.</source>
        <translation>Klicke auf SCHRITT 4 ZEIGEN, dann siehst du den letzten Schritt.</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <translation>Zeitbonus %1</translation>
    </message>
    <message>
        <source>Now click on the first number from your solution or on UNSOLVABLE.</source>
        <translation>Klicke jetzt auf die erste Zahl deiner Lösung oder auf UNLÖSBAR.</translation>
    </message>
    <message>
        <source>Now click on the first number from your solution.</source>
        <translation>Klicke jetzt auf die erste Zahl deiner Lösung.</translation>
    </message>
    <message>
        <source>A hint is on offer: SEE HINT.</source>
        <translation>Es gibt einen Tipp: TIPP.</translation>
    </message>
    <message>
        <source>Oops, there is an answer.  Click on the correct number.</source>
        <translation>Hoppla, es gibt doch eine Lösung.  Klicke auf die richtige Zahl.</translation>
    </message>
    <message>
        <source>Now click on the next number from your solution.</source>
        <translation>Klicke jetzt auf die nächste Zahl deiner Lösung.</translation>
    </message>
    <message>
        <source>Please click on a green square.</source>
        <translation>Klicke bitte auf ein grünes Feld.</translation>
    </message>
    <message>
        <source>Please click on one of the black operation squares below.</source>
        <translation>Klicke bitte unten auf eines der schwarzen Rechenzeichen.</translation>
    </message>
    <message>
        <source>Please click on valid square.</source>
        <translation>Klicke bitte auf ein passendes Feld.</translation>
    </message>
    <message>
        <source>Three-Number Puzzle Game</source>
        <translation>Rätsel mit drei Zahlen</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Spiel gegen die Uhr</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Bitte warte kurz.</translation>
    </message>
    <message>
        <source>Oops, wrong start.  Click to redo.</source>
        <translation>Hoppla, falscher Anfang.  Klicke und fang neu an.</translation>
    </message>
    <message>
        <source>Oops, wrong answer.  Click to try again.</source>
        <translation>Hoppla, falsches Ergebnis.  Klicke und versuch es nochmal.</translation>
    </message>
    <message>
        <source>Four-Number Puzzle Game</source>
        <translation>Rätsel mit vier Zahlen</translation>
    </message>
    <message>
        <source>Oops, wrong start.  Click to try again.</source>
        <translation>Hoppla, falscher Anfang.  Klicke und versuch es nochmal.</translation>
    </message>
    <message>
        <source>Oops, second step is wrong.  Click to continue.</source>
        <translation>Hoppla, der 2. Schritt ist falsch.  Klicke und mach weiter.</translation>
    </message>
    <message>
        <source>Oops, third step is wrong.  Click to continue.</source>
        <translation>Hoppla, der 3. Schritt ist falsch.  Klicke und mach weiter.</translation>
    </message>
    <message>
        <source>Five-Number Puzzle Game</source>
        <translation>Rätsel mit fünf Zahlen</translation>
    </message>
    <message>
        <source>Time Trial</source>
        <translation>Gegen die Uhr</translation>
    </message>
    <message>
        <source>NO SOLUTION</source>
        <translation>KEINE LÖSUNG</translation>
    </message>
    <message>
        <source>Please select from green squares.</source>
        <translation>Wähle bitte ein grünes Feld.</translation>
    </message>
    <message>
        <source>Please select an operation below.</source>
        <translation>Wähle bitte unten ein Rechenzeichen.</translation>
    </message>
    <message>
        <source>Click on the first number from your solution.</source>
        <translation>Klicke auf die erste Zahl deiner Lösung.</translation>
    </message>
    <message>
        <source>Now click on the correct operation.</source>
        <translation>Klicke jetzt auf das richtige Rechenzeichen.</translation>
    </message>
    <message>
        <source>Now click below on the correct operation.</source>
        <translation>Klicke jetzt unten auf das richtige Rechenzeichen.</translation>
    </message>
    <message>
        <source>Oops, the numbers must divide evenly.  Select again.</source>
        <translation>Hoppla, die Division muss ohne Rest aufgehen.  Wähle nochmal.</translation>
    </message>
    <message>
        <source>Now select plus, minus, times, or divides.</source>
        <translation>Wähle jetzt plus, minus, mal oder geteilt.</translation>
    </message>
    <message>
        <source>Oops, you are wrong. Click to continue</source>
        <translation>Hoppla, das ist falsch. Klicke und mach weiter</translation>
    </message>
    <message>
        <source>Click on the first number from your solution or on UNSOLVABLE.</source>
        <translation>Klicke auf die erste Zahl deiner Lösung oder auf UNLÖSBAR.</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals %4.</source>
        <translation>%1 %2 %3 ist gleich %4.</translation>
    </message>
    <message>
        <source>show scores</source>
        <translation>Punkte zeigen</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>SEE FOURTH STEP </source>
        <translation>SCHRITT 4 ZEIGEN </translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
</context>
<context>
    <name>PuzzleGameTexts</name>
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
        <source>HINT    </source>
        <translation>TIPP    </translation>
    </message>
    <message>
        <source>First step of problem:  </source>
        <translation>Erster Schritt:  </translation>
    </message>
    <message>
        <source> HINT   </source>
        <translation> TIPP   </translation>
    </message>
    <message>
        <source>HINT  </source>
        <translation>TIPP  </translation>
    </message>
    <message>
        <source>Oops - there is no solution!</source>
        <translation>Hoppla – diese Aufgabe hat keine Lösung!</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <translation>Zeitbonus %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Problem %1 of 10</source>
        <translation>Aufgabe %1 von 10</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Time Left%1</source>
        <translation>Restzeit%1</translation>
    </message>
    <message>
        <source>Time Left 0</source>
        <translation>Restzeit 0</translation>
    </message>
    <message>
        <source>Average Score%1</source>
        <translation>Durchschnitt%1</translation>
    </message>
    <message>
        <source>Total Score  %1</source>
        <translation>Gesamt  %1</translation>
    </message>
</context>
<context>
    <name>WarmupBoardTexts</name>
    <message>
        <source>Correct! %1</source>
        <translation>Richtig! %1</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <translation>Zeitbonus %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 is wrong. %2.</source>
        <translation>Die %1 ist falsch. %2.</translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation>Klicke bitte auf „Nächste Aufgabe“.</translation>
    </message>
    <message>
        <source>CORRECT !!! Now click on another solution.</source>
        <translation>RICHTIG!!! Klicke jetzt auf eine andere Lösung.</translation>
    </message>
    <message>
        <source>Hint: %1 %2 %3.</source>
        <translation>Tipp: %1 %2 %3.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>show scores</source>
        <translation>Punkte zeigen</translation>
    </message>
    <message>
        <source>Now click on the show scores button to see your results.</source>
        <translation>Klicke jetzt auf „Punkte zeigen“, dann siehst du deine Ergebnisse.</translation>
    </message>
    <message>
        <source>Game Over. %1 %2. Now click on the show scores button to see your results.</source>
        <translation>Spielende. %1 %2. Klicke jetzt auf „Punkte zeigen“, dann siehst du deine Ergebnisse.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>SOLUTIONS</source>
        <translation>LÖSUNGEN</translation>
    </message>
    <message>
        <source>Game Over </source>
        <translation>Spielende </translation>
    </message>
    <message>
        <source>Subtraction Only</source>
        <translation>Nur Minusaufgaben</translation>
    </message>
    <message>
        <source>Puzzle Game Tips and Strategies</source>
        <translation>Tipps und Tricks zu den Rätseln</translation>
    </message>
    <message>
        <source>Try the time-trial game.</source>
        <translation>Probier das Spiel gegen die Uhr!</translation>
    </message>
    <message>
        <source>You haven&apos;t tried playing the time-trial game yet.  Many players find that game more exciting than the ten-problem game.  To play the time trial game, go to &apos;Options&apos; on the menu bar.</source>
        <translation>Du hast das Spiel gegen die Uhr noch nicht ausprobiert.  Viele finden es noch spannender als das Spiel mit zehn Aufgaben.  Du findest es oben in der Menüleiste unter „Optionen“.</translation>
    </message>
    <message>
        <source>Well Done, %1!!!</source>
        <translation>Gut gemacht, %1!!!</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>ist gleich</translation>
    </message>
    <message>
        <source>first number %1</source>
        <translation>erste Zahl %1</translation>
    </message>
    <message>
        <source>second number %1</source>
        <translation>zweite Zahl %1</translation>
    </message>
    <message>
        <source>the big button: start, Next Problem, show scores</source>
        <translation>der große Knopf: Start, Nächste Aufgabe, Punkte zeigen</translation>
    </message>
    <message>
        <source>pick the purple choice at that place, from the left</source>
        <translation>wählt das lila Feld an dieser Stelle, von links gezählt</translation>
    </message>
    <message>
        <source>move between the choices</source>
        <translation>springt zwischen den Antworten</translation>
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
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
</context>
<context>
    <name>WarmupGameTexts</name>
    <message>
        <source>Please click one of the five purple squares.</source>
        <translation>Klicke bitte auf eines der fünf lila Felder.</translation>
    </message>
    <message>
        <source>Please click on one of the purple squares.</source>
        <translation>Klicke bitte auf eines der lila Felder.</translation>
    </message>
    <message>
        <source>Please wait until all choices are visible.</source>
        <translation>Warte bitte, bis alle Antworten zu sehen sind.</translation>
    </message>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation>Aufwärmen für Profis</translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game</source>
        <translation>Aufwärmen für Fortgeschrittene – Auswahl</translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Addition</source>
        <translation>Aufwärmen mit Auswahl – Plus</translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Subtraction</source>
        <translation>Aufwärmen mit Auswahl – Minus</translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Multiplication</source>
        <translation>Aufwärmen mit Auswahl – Mal</translation>
    </message>
    <message>
        <source>Basic Multiple Choice Warm-up Game - Division</source>
        <translation>Aufwärmen mit Auswahl – Geteilt</translation>
    </message>
    <message>
        <source>Warm-up Game</source>
        <translation>Aufwärmen</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition / %1 / %2 Playing</source>
        <translation>Zentaro - Mathe-Edition / %1 / %2 spielt</translation>
    </message>
    <message>
        <source>Use addition to solve.</source>
        <translation>Rechne plus.</translation>
    </message>
    <message>
        <source>Use subtraction to solve.</source>
        <translation>Rechne minus.</translation>
    </message>
    <message>
        <source>Use multiplication to solve.</source>
        <translation>Rechne mal.</translation>
    </message>
    <message>
        <source>Use division to solve.</source>
        <translation>Rechne geteilt.</translation>
    </message>
    <message>
        <source>Use addition, subtraction, multiplication, or division  to solve.</source>
        <translation>Rechne plus, minus, mal oder geteilt.</translation>
    </message>
    <message>
        <source>%1 %2 %3 equals what?</source>
        <translation>%1 %2 %3 ist gleich wie viel?</translation>
    </message>
    <message>
        <source>%1 and %2.</source>
        <translation>%1 und %2.</translation>
    </message>
    <message>
        <source>%1 %2 Choices: %3.</source>
        <translation>%1 %2 Antworten: %3.</translation>
    </message>
</context>
</TS>
