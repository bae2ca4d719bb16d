<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BoardPictures</name>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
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
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Quit?</source>
        <translation>Möchtest du wirklich aufhören?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Aufhören?</translation>
    </message>
</context>
<context>
    <name>HintDelayTexts</name>
    <message>
        <source>No Hint</source>
        <translation>Kein Tipp</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>move to the next / previous control</source>
        <translation>zum nächsten / vorigen Feld springen</translation>
    </message>
    <message>
        <source>press the control that has the focus ring</source>
        <translation>das Feld mit dem Rahmen drücken</translation>
    </message>
    <message>
        <source>show these keys</source>
        <translation>diese Tasten zeigen</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Taste: %1</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>The keys are the same in every language.</source>
        <translation>Die Tasten sind in jeder Sprache gleich.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Leertaste oder Enter</translation>
    </message>
</context>
<context>
    <name>PlayerFolderTexts</name>
    <message>
        <source>The folder for your results could not be made in your home folder, so your scores cannot be kept. You can play, but your games will not be saved.</source>
        <translation>Der Ordner für deine Ergebnisse konnte in deinem persönlichen Ordner nicht angelegt werden. Deine Punkte können nicht gespeichert werden. Du kannst spielen, aber deine Spiele werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The folder for your results could not be made (%1), so your scores cannot be kept. You can play, but your games will not be saved.</source>
        <translation>Der Ordner für deine Ergebnisse (%1) konnte nicht angelegt werden. Deine Punkte können nicht gespeichert werden. Du kannst spielen, aber deine Spiele werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Sorry, a name cannot contain a double quote (&quot;) or a special character.  Please type your name again.</source>
        <translation>Tut mir leid, ein Name darf kein Anführungszeichen (&quot;) und kein Sonderzeichen enthalten.  Bitte tippe deinen Namen noch einmal.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Scores cannot be kept</source>
        <translation>Punkte können nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>ProgramProfile</name>
    <message>
        <source>Zentaro - Math Edition</source>
        <translation>Zentaro - Mathe-Edition</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Willkommen bei %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1

Version 1.0

Orlumet Software
Math games for learners

Made with Qt</source>
        <translation>%1

Version 1.0

Orlumet Software
Mathespiele zum Lernen

Gemacht mit Qt</translation>
    </message>
    <message>
        <source>Orlumet Software Presents</source>
        <translation>Orlumet Software zeigt</translation>
    </message>
    <message>
        <source>PLAY SAME LEVEL AGAIN</source>
        <translation>DIESE STUFE NOCH MAL</translation>
    </message>
    <message>
        <source>To play another game at a different level click on the Game menu at the top of the form.</source>
        <translation>Für ein anderes Spiel oder eine andere Stufe klicke oben auf das Menü „Spiel“.</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Noch mal spielen</translation>
    </message>
    <message>
        <source>To play another game at a different level click on the Level menu at the top of the form.</source>
        <translation>Für eine andere Stufe klicke oben auf das Menü „Stufe“.</translation>
    </message>
    <message>
        <source>To play another game at a different level click on Play Again, then on the Level menu of the game.</source>
        <translation>Für eine andere Stufe klicke auf „Noch mal spielen“ und dann im Spiel auf das Menü „Stufe“.</translation>
    </message>
</context>
<context>
    <name>ScoreTitles</name>
    <message>
        <source>%1 Numbers Puzzle Game</source>
        <translation>Rätselspiel mit %1 Zahlen</translation>
    </message>
    <message>
        <source>%1 Numbers Game</source>
        <translation>Spiel mit %1 Zahlen</translation>
    </message>
    <message>
        <source>LEVEL%1</source>
        <translation>STUFE%1</translation>
    </message>
    <message>
        <source>Warm-up Game</source>
        <translation>Aufwärmspiel</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>Intermediate Warm-up Game</source>
        <translation>Mittleres Aufwärmspiel</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Basic Warm-up Game  - %1</source>
        <translation>Einfaches Aufwärmspiel - %1</translation>
    </message>
    <message>
        <source>Basic Warm-up Game</source>
        <translation>Einfaches Aufwärmspiel</translation>
    </message>
    <message>
        <source>Zentaro - Math Edition / %1 / %2 Playing</source>
        <translation>Zentaro - Mathe-Edition / %1 / %2 spielt</translation>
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
        <source>Tovanix - Level%1</source>
        <translation>Tovanix - Stufe%1</translation>
    </message>
    <message>
        <source>%1 Playing</source>
        <translation>%1 spielt</translation>
    </message>
    <message>
        <source>Combat Game</source>
        <translation>Duell</translation>
    </message>
</context>
<context>
    <name>SharedFiles</name>
    <message>
        <source>%1 is a link made by another account: it is not written through.</source>
        <translation>%1 ist eine Verknüpfung von einem anderen Konto: Es wird nicht hindurch geschrieben.</translation>
    </message>
    <message>
        <source>%1 is a link made by another account or leading out of its folder: it is not read.</source>
        <translation>%1 ist eine Verknüpfung von einem anderen Konto oder führt aus ihrem Ordner heraus: Sie wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>%1 is too big (more than %2 KB).</source>
        <translation>%1 ist zu groß (mehr als %2 KB).</translation>
    </message>
    <message>
        <source>%1 is a link made by another account: it is not read.</source>
        <translation>%1 ist eine Verknüpfung von einem anderen Konto: Sie wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a plain file: nothing was written.</source>
        <translation>%1 ist keine normale Datei: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the export stopped</source>
        <translation>die Ausgabe wurde abgebrochen</translation>
    </message>
    <message>
        <source>Could not write %1: the file was cut short (the disk is full or a file size limit was reached).</source>
        <translation>%1 konnte nicht geschrieben werden: Die Datei wurde abgeschnitten (der Datenträger ist voll oder eine Größengrenze wurde erreicht).</translation>
    </message>
</context>
<context>
    <name>SideScoreMenus</name>
    <message>
        <source>level one - classify numbers - with clues</source>
        <translation>Stufe eins - Zahlen einordnen - mit Hilfen</translation>
    </message>
    <message>
        <source>level two - classify numbers - without clues</source>
        <translation>Stufe zwei - Zahlen einordnen - ohne Hilfen</translation>
    </message>
    <message>
        <source>level three - numbers 1-10 with clues</source>
        <translation>Stufe drei - Zahlen 1-10 mit Hilfen</translation>
    </message>
    <message>
        <source>level four - numbers 1-10 without clues</source>
        <translation>Stufe vier - Zahlen 1-10 ohne Hilfen</translation>
    </message>
    <message>
        <source>level five - numbers 1-25 with clues</source>
        <translation>Stufe fünf - Zahlen 1-25 mit Hilfen</translation>
    </message>
    <message>
        <source>level six - numbers 1-25 without clues</source>
        <translation>Stufe sechs - Zahlen 1-25 ohne Hilfen</translation>
    </message>
    <message>
        <source>level seven - numbers 1-100 with clues</source>
        <translation>Stufe sieben - Zahlen 1-100 mit Hilfen</translation>
    </message>
    <message>
        <source>level eight - numbers 1-100 without clues</source>
        <translation>Stufe acht - Zahlen 1-100 ohne Hilfen</translation>
    </message>
    <message>
        <source>level nine - numbers 1-100 fill in the blank</source>
        <translation>Stufe neun - Zahlen 1-100 zum Eintippen</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Combat! Game Instructions</source>
        <translation>Anleitung zum Duell!</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>Warum spielen?</translation>
    </message>
    <message>
        <source>Benchmark Numbers</source>
        <translation>Stützzahlen</translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation>Spieltipps und Strategien</translation>
    </message>
    <message>
        <source>About Tovanix</source>
        <translation>Über Tovanix</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About Fendorra</source>
        <translation>Über Fendorra</translation>
    </message>
</context>
<context>
    <name>zentaro::GameMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Puzzle Game</source>
        <translation>&amp;Rätselspiel</translation>
    </message>
    <message>
        <source>&amp;Three Number Game</source>
        <translation>&amp;Drei-Zahlen-Spiel</translation>
    </message>
    <message>
        <source>&amp;Four Number Game</source>
        <translation>&amp;Vier-Zahlen-Spiel</translation>
    </message>
    <message>
        <source>F&amp;ive Number Game</source>
        <translation>&amp;Fünf-Zahlen-Spiel</translation>
    </message>
    <message>
        <source>Level &amp;%1</source>
        <translation>Stufe &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Basic Warm-up Game</source>
        <translation>&amp;Einfaches Aufwärmspiel</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Überblick</translation>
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
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitungen</translation>
    </message>
    <message>
        <source>Puzzle Game</source>
        <translation>Rätselspiel</translation>
    </message>
    <message>
        <source>Intermediate Multiple Choice Warm-up Game</source>
        <translation>Mittleres Aufwärmspiel mit Antworten zur Auswahl</translation>
    </message>
    <message>
        <source>Advanced Multiple Choice Warm-up Game</source>
        <translation>Schwieriges Aufwärmspiel mit Antworten zur Auswahl</translation>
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
        <source>Intermediate Warm-up Game</source>
        <translation>Mittleres Aufwärmspiel</translation>
    </message>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation>Schwieriges Aufwärmspiel</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation>Spieltipps und Strategien</translation>
    </message>
</context>
<context>
    <name>zentaro::GameRecord</name>
    <message>
        <source>Your score could not be saved: the results file cannot be written.</source>
        <translation>Deine Punkte konnten nicht gespeichert werden: In die Ergebnisdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your score is kept on this computer and will go to your class later.</source>
        <translation>Deine Punkte bleiben auf diesem Computer und kommen später zu deiner Klasse.</translation>
    </message>
</context>
<context>
    <name>zentaro::MainScreen</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>opens the %1 menu</source>
        <translation>öffnet das Menü „%1“</translation>
    </message>
</context>
<context>
    <name>zentaro::OperationChooser</name>
    <message>
        <source>Select Operation For Basic Warm-up Game</source>
        <translation>Rechenart für das einfache Aufwärmspiel wählen</translation>
    </message>
    <message>
        <source>Which Operation Would You Like To Practice?</source>
        <translation>Welche Rechenart möchtest du üben?</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Addition, Subtraction, Multiplication, Division</source>
        <translation>Plus, Minus, Mal, Geteilt</translation>
    </message>
</context>
<context>
    <name>zentaro::ScoreScreen</name>
    <message>
        <source>NOVICE</source>
        <translation>NEULING</translation>
    </message>
    <message>
        <source>LEARNER</source>
        <translation>LEHRLING</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>VETERAN</source>
        <translation>ALTER HASE</translation>
    </message>
    <message>
        <source>CALCULATOR</source>
        <translation>RECHNER</translation>
    </message>
    <message>
        <source>MATH PRO</source>
        <translation>MATHE-PROFI</translation>
    </message>
    <message>
        <source>MATH WHIZ</source>
        <translation>MATHE-ASS</translation>
    </message>
    <message>
        <source>MATH GENIUS</source>
        <translation>MATHE-GENIE</translation>
    </message>
    <message>
        <source>QUIXELAN</source>
        <translation>QUIXELAN</translation>
    </message>
    <message>
        <source>novice</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>veteran</source>
        <translation>alter Hase</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>math pro</source>
        <translation>Mathe-Profi</translation>
    </message>
    <message>
        <source>math whiz</source>
        <translation>Mathe-Ass</translation>
    </message>
    <message>
        <source>math genius</source>
        <translation>Mathe-Genie</translation>
    </message>
    <message>
        <source>Quixelan</source>
        <translation>Quixelan</translation>
    </message>
    <message>
        <source>&amp;Class Results</source>
        <translation>&amp;Klassenergebnisse</translation>
    </message>
    <message>
        <source>Your Highest Scores:  %1</source>
        <translation>Deine besten Punktzahlen:  %1</translation>
    </message>
    <message>
        <source>Your score could not be saved and your old scores cannot be read right now. Please tell your teacher.</source>
        <translation>Deine Punkte konnten nicht gespeichert werden, und deine alten Punkte können gerade nicht gelesen werden. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Your old scores cannot be read right now, so your highest score is not shown. Please tell your teacher.</source>
        <translation>Deine alten Punkte können gerade nicht gelesen werden, darum fehlt deine beste Punktzahl. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>YOUR LAST %1 GAME</source>
        <translation>DEINE LETZTEN %1 SPIELE</translation>
    </message>
    <message>
        <source>For Your Last %1 Games</source>
        <translation>Für deine letzten %1 Spiele</translation>
    </message>
    <message>
        <source>This game: %1, rank %2.</source>
        <translation>Dieses Spiel: %1, Rang %2.</translation>
    </message>
    <message>
        <source>Your highest score: %1.</source>
        <translation>Deine beste Punktzahl: %1.</translation>
    </message>
    <message>
        <source>Your last %1 game average: %2, rank %3.</source>
        <translation>Durchschnitt deiner letzten %1 Spiele: %2, Rang %3.</translation>
    </message>
    <message>
        <source>Congratulations, %1!!!!</source>
        <translation>Herzlichen Glückwunsch, %1!!!!</translation>
    </message>
    <message>
        <source>Your old rank was %1.</source>
        <translation>Dein alter Rang war %1.</translation>
    </message>
    <message>
        <source>Your new rank is %1.</source>
        <translation>Dein neuer Rang ist %1.</translation>
    </message>
    <message>
        <source>SCORE SUMMARY</source>
        <translation>DEINE PUNKTE</translation>
    </message>
    <message>
        <source>THIS</source>
        <translation>DIESES</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>YOUR HIGHEST</source>
        <translation>DEINE BESTE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTZAHL</translation>
    </message>
    <message>
        <source>AVERAGE</source>
        <translation>IM DURCHSCHNITT</translation>
    </message>
    <message>
        <source>RANK</source>
        <translation>RANG</translation>
    </message>
    <message>
        <source>This Game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>You&apos;ve been promoted...</source>
        <translation>Du bist aufgestiegen...</translation>
    </message>
    <message>
        <source>Keep up the good work!!!</source>
        <translation>Mach weiter so!!!</translation>
    </message>
    <message>
        <source>NO GAMES
STORED YET</source>
        <translation>NOCH KEINE
SPIELE</translation>
    </message>
    <message>
        <source>YOUR LAST
GAME</source>
        <translation>DEIN LETZTES
SPIEL</translation>
    </message>
    <message>
        <source>YOUR LAST
%1 GAMES</source>
        <translation>DEINE LETZTEN
%1 SPIELE</translation>
    </message>
    <message>
        <source>your games</source>
        <translation>deine Spiele</translation>
    </message>
    <message>
        <source>this game</source>
        <translation>dieses Spiel</translation>
    </message>
    <message>
        <source>- - 10-game average</source>
        <translation>- - Schnitt aus 10</translation>
    </message>
</context>
<context>
    <name>zentaro::SettingsMenus</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Same as the computer</source>
        <translation>Wie der Computer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The game will speak its new language the next time it starts.</source>
        <translation>Das Spiel spricht seine neue Sprache, wenn es das nächste Mal startet.</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Ten Problem Game</source>
        <translation>Spiel mit zehn Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;Hint Delay</source>
        <translation>Tipp-&amp;Wartezeit</translation>
    </message>
    <message>
        <source>&amp;Flask Graphics</source>
        <translation>&amp;Messkolben</translation>
    </message>
    <message>
        <source>&amp;Class Folder...</source>
        <translation>&amp;Klassenordner...</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>Fit screen</source>
        <translation>An den Bildschirm anpassen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The game will have its new size the next time it starts.</source>
        <translation>Das Spiel hat seine neue Größe, wenn es das nächste Mal startet.</translation>
    </message>
    <message>
        <source>Class Folder</source>
        <translation>Klassenordner</translation>
    </message>
    <message>
        <source>The class folder could not be stored in your settings.</source>
        <translation>Der Klassenordner konnte nicht in deinen Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>From the next time the game starts, results are kept in the class folder %1.</source>
        <translation>Ab dem nächsten Start des Spiels werden die Ergebnisse im Klassenordner %1 gespeichert.</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Spiel gegen die Uhr</translation>
    </message>
    <message>
        <source>Combat !  Two Player Game</source>
        <translation>Duell!  Spiel für zwei</translation>
    </message>
</context>
<context>
    <name>zentaro::SignInScreen</name>
    <message>
        <source>Please Sign In</source>
        <translation>Bitte melde dich an</translation>
    </message>
    <message>
        <source>First time players, please type your name.  When you&apos;re done, click OK.</source>
        <translation>Spielst du zum ersten Mal? Dann tippe deinen Namen ein.  Wenn du fertig bist, klicke auf OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Otherwise, please select your name from the list.</source>
        <translation>Sonst such bitte deinen Namen in der Liste aus.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>You must enter your name to play!</source>
        <translation>Gib deinen Namen ein, dann kannst du spielen!</translation>
    </message>
    <message>
        <source>Is this you? Press OK to play.
If not, please enter your first and last name.</source>
        <translation>Bist du das? Drück auf OK, um zu spielen.
Wenn nicht, gib bitte deinen Vor- und Nachnamen ein.</translation>
    </message>
    <message>
        <source>Name Error</source>
        <translation>Fehler im Namen</translation>
    </message>
    <message>
        <source>Your old scores cannot be read right now, so the game will start from the beginning and your new scores may not be saved. Please tell your teacher.</source>
        <translation>Deine alten Punkte können gerade nicht gelesen werden. Darum fängt das Spiel von vorne an, und deine neuen Punkte werden vielleicht nicht gespeichert. Bitte sag es deiner Lehrerin oder deinem Lehrer.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>zentaro::StartupScreen</name>
    <message>
        <source>Press Any Key To Continue</source>
        <translation>Drück eine Taste, um weiterzumachen</translation>
    </message>
</context>
<context>
    <name>zentaro::WelcomeScreen</name>
    <message>
        <source>Welcome, %1!!!</source>
        <translation>Willkommen, %1!!!</translation>
    </message>
    <message>
        <source>Get ready for a Math adventure!  We recommend that you  try the Warm-up Multiple Choice games before playing the Main Puzzle games.</source>
        <translation>Auf geht’s zum Mathe-Abenteuer!  Probier am besten zuerst die Aufwärmspiele mit Antworten zur Auswahl, bevor du die großen Rätselspiele spielst.</translation>
    </message>
    <message>
        <source>If you are still learning basic math, click here.</source>
        <translation>Wenn du das Rechnen noch lernst, klicke hier.</translation>
    </message>
    <message>
        <source>Basic Warm-up Game</source>
        <translation>Einfaches Aufwärmspiel</translation>
    </message>
    <message>
        <source>If you have confidence in your basic Math skills, click here for the Intermediate Multiple Choice Warm-up game.</source>
        <translation>Wenn du schon gut rechnen kannst, klicke hier für das mittlere Aufwärmspiel mit Antworten zur Auswahl.</translation>
    </message>
    <message>
        <source>Intermediate Warm-up Game</source>
        <translation>Mittleres Aufwärmspiel</translation>
    </message>
    <message>
        <source>If you would like a more difficult challenge, click here for the Advanced Multiple Choice Warm-up game.</source>
        <translation>Wenn du es schwieriger magst, klicke hier für das schwierige Aufwärmspiel mit Antworten zur Auswahl.</translation>
    </message>
    <message>
        <source>Advanced Warm-up Game</source>
        <translation>Schwieriges Aufwärmspiel</translation>
    </message>
    <message>
        <source>Or to jump right into the Main games, click here.</source>
        <translation>Oder spring gleich in die großen Spiele: Klicke hier.</translation>
    </message>
    <message>
        <source>Main Puzzle Games</source>
        <translation>Große Rätselspiele</translation>
    </message>
    <message>
        <source>Want to learn more about first?  Click here.</source>
        <translation>Willst du erst mehr darüber wissen?  Klicke hier.</translation>
    </message>
    <message>
        <source>Grand Overview</source>
        <translation>Großer Überblick</translation>
    </message>
    <message>
        <source>Try Me!</source>
        <translation>Probier’s!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
