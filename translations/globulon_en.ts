<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Info über Globulon</source>
        <translation>About Globulon</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Globulon Version %1</source>
        <translation>Globulon version %1</translation>
    </message>
    <message>
        <source>Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Ohne jede Gewährleistung.</source>
        <translation>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). Without any warranty.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Keine grafische Anzeige gefunden (DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM sind leer).</source>
        <translation>No graphical display found (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are empty).</translation>
    </message>
    <message>
        <source>Die grafische Anzeige kann nicht geöffnet werden: %1</source>
        <translation>The graphical display cannot be opened: %1</translation>
    </message>
</context>
<context>
    <name>Ball3dView</name>
    <message>
        <source>Der Ball in 3-D</source>
        <translation>The ball in 3-D</translation>
    </message>
    <message>
        <source>Ziehen dreht die Ansicht, Doppelklick oder Pos1 zurück nach vorn</source>
        <translation>Drag to turn the view; double-click or Home to face the front again</translation>
    </message>
</context>
<context>
    <name>Ball3dWindow</name>
    <message>
        <source>3-D-Ansicht – Globulon</source>
        <translation>3-D view – Globulon</translation>
    </message>
    <message>
        <source>Züge &amp;bewegt zeigen</source>
        <translation>&amp;Animate the moves</translation>
    </message>
</context>
<context>
    <name>BallKeeper</name>
    <message>
        <source>Globulon: Der Ball kann nicht aufbewahrt werden, in %1 lässt sich nicht schreiben.</source>
        <translation>Globulon: The ball cannot be kept, %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Der Ball kann nicht aufbewahrt werden: der Ordner ist nicht beschreibbar.</source>
        <translation>The ball cannot be kept: its folder cannot be written to.</translation>
    </message>
    <message>
        <source>Der aufbewahrte Ball stammt von einer neueren Version von Globulon; er liegt jetzt in %1.</source>
        <translation>The kept ball comes from a newer version of Globulon; it is now in %1.</translation>
    </message>
    <message>
        <source>Der aufbewahrte Ball war nicht lesbar; er liegt jetzt in %1.</source>
        <translation>The kept ball could not be read; it is now in %1.</translation>
    </message>
    <message>
        <source>Aufbewahrter Ball einer neueren Version beiseitegelegt. Neu beginnen.</source>
        <translation>Kept ball of a newer version set aside. Starting afresh.</translation>
    </message>
    <message>
        <source>Aufbewahrter Ball nicht lesbar, beiseitegelegt. Neu beginnen.</source>
        <translation>Kept ball unreadable, set aside. Starting afresh.</translation>
    </message>
</context>
<context>
    <name>BusyLabel</name>
    <message>
        <source>Kurze Lösung %1</source>
        <translation>Short solution %1</translation>
    </message>
    <message>
        <source>Lösung %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>Tabellen vorbereiten (einmalig) %1 %</source>
        <translation>Preparing tables (once) %1 %</translation>
    </message>
    <message>
        <source>Kürzeste Lösung %1</source>
        <translation>Shortest solution %1</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark green</translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message>
        <source>Eingabe zu lang: mehr als %1 Zeichen (%2); erwartet werden 32 Farbcodes 0 bis 7.</source>
        <translation>Input too long: more than %1 characters (%2); 32 colour codes 0 to 7 are expected.</translation>
    </message>
    <message>
        <source>Ungültiger Farbcode &apos;%1&apos; an Stelle %2 (%3): erlaubt sind nur die Farbcodes 0 bis 7.</source>
        <translation>Invalid colour code &apos;%1&apos; at position %2 (%3): only the colour codes 0 to 7 are allowed.</translation>
    </message>
    <message>
        <source>Ungültiges Zeichen %1 an Stelle %2 (%3): erlaubt sind die Farbcodes 0 bis 7, getrennt höchstens durch Leerzeichen, &quot;/&quot; oder &quot;,&quot;.</source>
        <translation>Invalid character %1 at position %2 (%3): only the colour codes 0 to 7 are allowed, separated at most by blanks, &quot;/&quot; or &quot;,&quot;.</translation>
    </message>
    <message>
        <source>Zu viele Farbcodes: ein 33. Code an Stelle %1 (%2); erwartet werden genau 32.</source>
        <translation>Too many colour codes: a 33rd code at position %1 (%2); exactly 32 are expected.</translation>
    </message>
    <message>
        <source>Keine Konfiguration angegeben (%1): erwartet werden 32 Farbcodes 0 bis 7.</source>
        <translation>No configuration given (%1): 32 colour codes 0 to 7 are expected.</translation>
    </message>
    <message>
        <source>Zu wenige Farbcodes (%1): %2 statt 32.</source>
        <translation>Too few colour codes (%1): %2 instead of 32.</translation>
    </message>
</context>
<context>
    <name>ConfigurationClipboard</name>
    <message>
        <source>Der Text in der Zwischenablage ist zu lang: mehr als %1 Zeichen.</source>
        <translation>The text on the clipboard is too long: more than %1 characters.</translation>
    </message>
    <message>
        <source>Ungültiger Farbcode %1 an Stelle %2 der Zwischenablage.</source>
        <translation>Invalid colour code %1 at position %2 of the clipboard.</translation>
    </message>
    <message>
        <source>Ungültiges Zeichen %1 an Stelle %2 der Zwischenablage.</source>
        <translation>Invalid character %1 at position %2 of the clipboard.</translation>
    </message>
    <message>
        <source>Zu viele Farbcodes in der Zwischenablage: ein 33. Code an Stelle %1.</source>
        <translation>Too many colour codes on the clipboard: a 33rd code at position %1.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keinen Text.</source>
        <translation>The clipboard holds no text.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keine Farbcodes.</source>
        <translation>The clipboard holds no colour codes.</translation>
    </message>
    <message>
        <source>Zu wenige Farbcodes in der Zwischenablage: %1 statt 32.</source>
        <translation>Too few colour codes on the clipboard: %1 instead of 32.</translation>
    </message>
    <message>
        <source>Erwartet werden 32 Farbcodes 0 bis 7, &quot;-&quot; für ein Feld ohne Farbe, Reihe für Reihe von oben, jede von Spalte 1 bis 8; Leerzeichen, &quot;/&quot; und &quot;,&quot; zählen nicht.</source>
        <translation>Expected: 32 colour codes 0 to 7, &quot;-&quot; for a cell without a colour, row by row from the top, each from column 1 to 8; spaces, &quot;/&quot; and &quot;,&quot; do not count.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>&quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ControlName</name>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Zug zurück</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>Einen Zug zurück (Pfeil links, Bild auf; Pos1: zum Anfang)</source>
        <translation>One move back (Left arrow, Page Up; Home: to the start)</translation>
    </message>
    <message>
        <source>Vorige Zelle</source>
        <translation>Previous cell</translation>
    </message>
    <message>
        <source>Den Cursor auf die vorige Zelle setzen</source>
        <translation>Move the cursor to the previous cell</translation>
    </message>
    <message>
        <source>Nächster Zug</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>Einen Zug weiter (Pfeil rechts, Bild ab; Ende: zum Schluss)</source>
        <translation>One move on (Right arrow, Page Down; End: to the end)</translation>
    </message>
    <message>
        <source>Nächste Zelle</source>
        <translation>Next cell</translation>
    </message>
    <message>
        <source>Den Cursor auf die nächste Zelle setzen</source>
        <translation>Move the cursor to the next cell</translation>
    </message>
    <message>
        <source>Ball, Cursor in Zeile %1, Spalte %2: %3</source>
        <translation>Ball, cursor in row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Das Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Den Ball drehen: welche vier Spalten zu sehen sind</source>
        <translation>Turn the ball: which four columns are in view</translation>
    </message>
    <message>
        <source>Lösung berechnen!</source>
        <translation>Find solution!</translation>
    </message>
    <message>
        <source>Kurze Lösung</source>
        <translation>Short solution</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Die Suche anhalten und die beste Lösung bis jetzt zeigen</source>
        <translation>Stop the search and show the best solution so far</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Den Ball leeren und neu eingeben</source>
        <translation>Clear the ball and enter a new one</translation>
    </message>
    <message>
        <source>Testball erzeugen</source>
        <translation>Make a test ball</translation>
    </message>
    <message>
        <source>Einen Ball zum Ausprobieren eingeben</source>
        <translation>Enter a ball to try things out</translation>
    </message>
    <message>
        <source>Was gerade gesucht wird und wie lange schon</source>
        <translation>What is being searched and for how long</translation>
    </message>
    <message>
        <source>Der nächste Zug der Lösung</source>
        <translation>The next move of the solution</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>%1 färben (Taste %2)</source>
        <translation>Paint %1 (key %2)</translation>
    </message>
    <message>
        <source>Den Ball prüfen und eine Lösung suchen (Strg+Umschalt+Eingabe, Alt+L)</source>
        <translation>Check the ball and search for a solution (Ctrl+Shift+Return, Alt+F)</translation>
    </message>
    <message>
        <source>Den Ball prüfen und in etwa einer Sekunde eine kurze Lösung suchen (Strg+Eingabe, Alt+K)</source>
        <translation>Check the ball and search for a short solution in about a second (Ctrl+Return, Alt+S)</translation>
    </message>
</context>
<context>
    <name>EntryCountsView</name>
    <message>
        <source>Zählung der Farben</source>
        <translation>Colour count</translation>
    </message>
    <message>
        <source>%1: %2 in den Polreihen, %3 in den Äquatorreihen</source>
        <translation>%1: %2 in the polar rows, %3 in the equatorial rows</translation>
    </message>
    <message>
        <source>Richtig sind je 2 in den Polreihen und 2 in den Äquatorreihen.</source>
        <translation>Right is 2 in the polar rows and 2 in the equatorial rows for each colour.</translation>
    </message>
    <message>
        <source>leer: %1</source>
        <translation>empty: %1</translation>
    </message>
    <message>
        <source>Pol·Äq.</source>
        <translation>Pol·Eq.</translation>
    </message>
    <message>
        <source> (zu viele)</source>
        <translation> (too many)</translation>
    </message>
    <message>
        <source> (zu wenige)</source>
        <translation> (too few)</translation>
    </message>
</context>
<context>
    <name>FatalReport</name>
    <message>
        <source>Suchtiefe zu gross! Programm wird abgebrochen.</source>
        <translation>Search depth too large! The program stops.</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler in Funktion walkTree(...).</source>
        <translation>Fatal error in function walkTree(...).</translation>
    </message>
    <message>
        <source>Drücken Sie eine beliebige Taste . . .</source>
        <translation>Press any key . . .</translation>
    </message>
</context>
<context>
    <name>GlobulonSolve</name>
    <message>
        <source>Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!</source>
        <translation>The configuration you have entered for the ball is not valid!</translation>
    </message>
    <message>
        <source>Standardeingabe</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>Die Standardeingabe kann nicht gelesen werden: %1.</source>
        <translation>Standard input cannot be read: %1.</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>argument</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>&quot;-&quot; und eine Konfiguration im Aufruf schließen einander aus</source>
        <translation>&quot;-&quot; and a configuration on the command line exclude each other</translation>
    </message>
    <message>
        <source>--short und --optimal schließen einander aus</source>
        <translation>--short and --optimal exclude each other</translation>
    </message>
    <message>
        <source>ungültige Sekundenzahl in %1: erwartet wird eine Zahl über 0 bis 86400</source>
        <translation>invalid number of seconds in %1: a number above 0 up to 86400 is expected</translation>
    </message>
    <message>
        <source>Tabellen für kurze Lösungen werden berechnet: %1 %</source>
        <translation>Computing the tables for short solutions: %1 %</translation>
    </message>
    <message>
        <source>Tabelle für den Beweis wird berechnet: %1 %</source>
        <translation>Computing the table for the proof: %1 %</translation>
    </message>
    <message>
        <source>Kein Ordner für die Tabellen (HOME und XDG_CACHE_HOME fehlen); sie gelten nur für diesen Aufruf.</source>
        <translation>No folder for the tables (HOME and XDG_CACHE_HOME are missing); they serve this call only.</translation>
    </message>
    <message>
        <source>Die Tabellen können nicht in %1 gespeichert werden (%2); sie gelten nur für diesen Aufruf.</source>
        <translation>The tables cannot be stored in %1 (%2); they serve this call only.</translation>
    </message>
    <message>
        <source>beste Lösung %1 Züge, Suchschranke %2, %3 s</source>
        <translation>best solution %1 moves, search bound %2, %3 s</translation>
    </message>
    <message>
        <source>kürzeste Lösung, bewiesen</source>
        <translation>shortest solution, proven</translation>
    </message>
    <message>
        <source>nicht bewiesen: mindestens %1 Züge</source>
        <translation>not proven: at least %1 moves</translation>
    </message>
    <message>
        <source>Farbe %1 (%2): %3 in den Polreihen 1 und 4, %4 in den Äquatorreihen 2 und 3; je 2 erforderlich.</source>
        <translation>Colour %1 (%2): %3 in the polar rows 1 and 4, %4 in the equatorial rows 2 and 3; 2 of each are needed.</translation>
    </message>
    <message>
        <source>Aufruf: globulon-solve [--steps] [--table] [--verbose] [KONFIGURATION | -]
        globulon-solve --short[=SEKUNDEN] | --optimal[=SEKUNDEN] [--threads=N] [--steps]
                       [--table] [KONFIGURATION | -]
        globulon-solve --help | --version
</source>
        <translation>Usage: globulon-solve [--steps] [--table] [--verbose] [CONFIGURATION | -]
       globulon-solve --short[=SECONDS] | --optimal[=SECONDS] [--threads=N] [--steps]
                      [--table] [CONFIGURATION | -]
       globulon-solve --help | --version
</translation>
    </message>
    <message>
        <source>Löst den Ball: 4 Reihen zu 8 Spalten, 8 Farben zu je 4 Feldern.

KONFIGURATION: die 32 Farbcodes 0 bis 7, Reihe 1 (oben) Spalte 1 bis 8, dann
die Reihen 2, 3 und 4. Leerzeichen, &quot;/&quot; und &quot;,&quot; dazwischen zählen nicht.
Ohne KONFIGURATION oder mit &quot;-&quot; wird sie von der Standardeingabe gelesen.
Farbcodes: 0 glb (gelb), 1 org (orange), 2 rot, 3 lil (lila), 4 hbl (hellblau),
           5 dbl (dunkelblau), 6 hgr (hellgrün), 7 dgr (dunkelgrün)

Ausgabe: die Lösung als eine Zeile, je Zug fünf Zeichen und &quot;.&quot;;
eine leere Zeile für einen Ball, der schon gelöst ist. Die Züge:
  A_TL0 bis A_TL3  Reihe 1 (oben) bis 4 um eine Spalte drehen: ihre sichtbaren
                   Felder wandern nach rechts; A_TR0 bis A_TR3: nach links
  A_TLU, A_TRU     die oberen beiden Reihen: nach rechts, nach links
  A_TLL, A_TRL     die unteren beiden Reihen: nach rechts, nach links
  A_TV0 bis A_TV3  eine Hälfte des Balls (vier Spalten) umdrehen, Achse 0 bis 3

  --steps     statt der Zeile die Schritte, nummeriert, in Worten, so wie das
              Fenster sie zeigt, von Ansicht 4 aus: welche Reihen wohin
              wandern, welche Hälfte umzudrehen ist und, wenn das Fenster
              die Ansicht dafür dreht, um wie viele Spalten der ganze Ball
              vorher zu drehen ist; nichts für einen gelösten Ball
  --table     danach eine Zeile je Schritt k von 0 bis zur Zugzahl:
              k, der nächste Zug (&quot;-&quot; am Ende), die Ansicht (99 = keine)
              und die 32 Felder nach k Zügen
  --verbose   die Züge und die Qualität nach jedem Durchlauf auf stderr
  --short[=SEKUNDEN]
              statt dieser Lösung eine kurze, SEKUNDEN (1) lang gesucht
  --optimal[=SEKUNDEN]
              die kürzeste Lösung, bis zu SEKUNDEN (60) lang gesucht;
              auf stderr, ob sie als kürzeste bewiesen ist
  --threads=N der Beweis mit N Threads (Vorgabe: einer je Prozessorkern);
              Lösung und Beweis sind dieselben
  --help      diese Hilfe
  --version   die Version

Rückgabewerte: 0 gelöst, 1 Suche abgebrochen oder zu wenig Speicher,
2 falsche Eingabe oder falscher Aufruf.
</source>
        <translation>Solves the ball: 4 rows of 8 columns, 8 colours of 4 tiles each.

CONFIGURATION: the 32 colour codes 0 to 7, row 1 (the top) columns 1 to 8,
then rows 2, 3 and 4. Blanks, &quot;/&quot; and &quot;,&quot; between them do not count.
Without CONFIGURATION, or with &quot;-&quot;, it is read from standard input.
Colour codes: 0 glb (yellow), 1 org (orange), 2 rot (red), 3 lil (purple),
              4 hbl (light blue), 5 dbl (dark blue), 6 hgr (light green),
              7 dgr (dark green)

Output: the solution as one line, five characters and &quot;.&quot; per move;
an empty line for a ball that is solved already. The moves:
  A_TL0 to A_TL3  turn row 1 (the top) to 4 by one column: its visible tiles
                  travel to the right; A_TR0 to A_TR3: to the left
  A_TLU, A_TRU    the top two rows: to the right, to the left
  A_TLL, A_TRL    the bottom two rows: to the right, to the left
  A_TV0 to A_TV3  turn one half of the ball (four columns) over, axis 0 to 3

  --steps     the steps instead of the line, numbered, in words, as the
              window shows them from view 4: which rows travel which way,
              which half to turn over and, when the window turns the view
              for it, by how many columns to turn the whole ball first;
              nothing for a solved ball
  --table     then one line per step k from 0 to the number of moves:
              k, the next move (&quot;-&quot; at the end), the view (99 = none)
              and the 32 cells after k moves
  --verbose   the moves and the quality after each pass on stderr
  --short[=SECONDS]
              a short solution instead of this one, searched for SECONDS (1)
  --optimal[=SECONDS]
              the shortest solution, searched for up to SECONDS (60);
              on stderr whether it is proven shortest
  --threads=N the proof on N threads (default: one per processor core);
              the solution and the proof are the same
  --help      this help
  --version   the version

Exit status: 0 solved, 1 search given up or too little memory,
2 bad input or bad call.
</translation>
    </message>
    <message>
        <source>ungültige Anzahl in %1: erwartet wird eine ganze Zahl von 1 bis %2</source>
        <translation>invalid number in %1: a whole number from 1 to %2 is expected</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist beschädigt oder veraltet und kann nicht ersetzt werden (%2); die Tabellen gelten nur für diesen Aufruf.</source>
        <translation>The table file %1 is damaged or outdated and cannot be replaced (%2); the tables serve this call only.</translation>
    </message>
    <message>
        <source>XDG_CACHE_HOME ist kein absoluter Pfad (%1) und wird übergangen.</source>
        <translation>XDG_CACHE_HOME is not an absolute path (%1) and is passed over.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für die kurze Lösung.</source>
        <translation>Too little memory for the short solution.</translation>
    </message>
    <message>
        <source>Die Tabellen für kurze Lösungen weichen von den erwarteten ab; das Programm ist fehlerhaft gebaut.</source>
        <translation>The tables for short solutions differ from the expected ones; the program is built wrongly.</translation>
    </message>
    <message>
        <source>Interner Fehler der kurzen Lösung: %1.</source>
        <translation>Internal error of the short solution: %1.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Hilfe zu Globulon</source>
        <translation>Globulon help</translation>
    </message>
    <message>
        <source>Ball eingeben: Das Bild zeigt vier der acht Spalten. Beginnen Sie oben links und geben Sie die Farben Reihe für Reihe ein, mit den Tasten 0 bis 7 oder mit einem Klick auf eine Farbe; beides färbt die Zelle unter dem Cursor und geht zur nächsten. Nach der 16. Zelle dreht sich der Ball zur anderen Hälfte.
Die Ziffer in der Ecke jeder Farbe ist ihre Taste. Ein Klick auf eine Zelle setzt den Cursor dorthin; die Pfeiltasten bewegen ihn, die Rücktaste geht eine Zelle zurück, Entf und &quot;-&quot; leeren eine Zelle. Der Schieber dreht den Ball.
Strg+V fügt 32 Farbcodes aus der Zwischenablage ein, Strg+C kopiert den Ball. Strg+Z macht jede Änderung rückgängig, Strg+Umschalt+Z oder Strg+Y wiederholt sie.
Die Zählung unter den Farben zeigt je Farbe ihre Felder in den Polreihen und in den Äquatorreihen; richtig sind je 2. Rot umrandet ist eine Farbe mit zu vielen oder zu wenigen Feldern.
&quot;Lösung berechnen!&quot; (Strg+Umschalt+Eingabe) sucht eine Lösung, &quot;Kurze Lösung&quot; (Strg+Eingabe) in etwa einer Sekunde eine kürzere, &quot;Kürzeste Lösung&quot; (F6) bis zu einer Minute lang die kürzeste, mit der Angabe, ob sie als kürzeste bewiesen ist.
Lösung abspielen: Pfeil rechts, Pfeil ab oder Bild ab ein Zug weiter, Pfeil links, Pfeil auf oder Bild auf zurück, Pos1 zum Anfang, Ende zum Schluss. Die roten Pfeile zeigen den nächsten Zug. F2 (&quot;Ball bearbeiten&quot;) führt zurück zum eingegebenen Ball, &quot;Reset&quot; beginnt neu.
Der Ball und die Lösung bleiben bis zum nächsten Start erhalten.</source>
        <translation>Entering the ball: the picture shows four of the eight columns. Begin at the top left and enter the colours row by row, with the keys 0 to 7 or with a click on a colour; either paints the cell under the cursor and goes on to the next. After the 16th cell the ball turns to its other half.
The digit in the corner of each colour is its key. A click on a cell puts the cursor there; the arrow keys move it, Backspace goes one cell back, Delete and &quot;-&quot; empty a cell. The slider turns the ball.
Ctrl+V pastes 32 colour codes from the clipboard, Ctrl+C copies the ball. Ctrl+Z undoes every change, Ctrl+Shift+Z or Ctrl+Y redoes it.
The counts below the colours show, for each colour, its cells in the polar rows and in the equatorial rows; 2 of each is right. A colour with too many or too few cells is framed in red.
&quot;Find solution!&quot; (Ctrl+Shift+Return) searches for a solution, &quot;Short solution&quot; (Ctrl+Return) for a shorter one in about a second, &quot;Shortest solution&quot; (F6) for up to a minute for the shortest, saying whether it is proven shortest.
Playing the solution back: Right arrow, Down arrow or Page Down one move on, Left arrow, Up arrow or Page Up back, Home to the start, End to the finish. The red arrows show the next move. F2 (&quot;Edit ball&quot;) goes back to the entered ball, &quot;Reset&quot; starts afresh.
The ball and the solution are kept until the next start.</translation>
    </message>
</context>
<context>
    <name>InvalidBallDetails</name>
    <message>
        <source>Jede Farbe gehört zweimal in die Polreihen und zweimal in die Äquatorreihen.</source>
        <translation>Each colour belongs twice in the polar rows and twice in the equatorial rows.</translation>
    </message>
    <message>
        <source>%1: %2 in den Polreihen 1 und 4, %3 in den Äquatorreihen 2 und 3</source>
        <translation>%1: %2 in the polar rows 1 and 4, %3 in the equatorial rows 2 and 3</translation>
    </message>
    <message>
        <source>Reihe %1 Spalte %2</source>
        <translation>row %1 column %2</translation>
    </message>
    <message>
        <source>Nicht eingegebene Felder: alle %1</source>
        <translation>Cells not entered: all %1</translation>
    </message>
    <message>
        <source>Nicht eingegebene Felder: %1 (%2)</source>
        <translation>Cells not entered: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainDialog</name>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Berechnung läuft...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Testball erzeugen (nur SET!)</source>
        <translation>Make test ball (SET only!)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>&amp;Info über Globulon...</source>
        <translation>&amp;About Globulon...</translation>
    </message>
    <message>
        <source>Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!</source>
        <translation>The configuration you have entered for the ball is not valid!</translation>
    </message>
    <message>
        <source>Nicht möglich</source>
        <translation>Not possible</translation>
    </message>
    <message>
        <source>Globulon beenden</source>
        <translation>Quit Globulon</translation>
    </message>
    <message>
        <source>Der eingegebene Ball geht verloren. Globulon beenden?</source>
        <translation>The ball you entered will be lost. Quit Globulon?</translation>
    </message>
    <message>
        <source>Der eingegebene Ball bleibt für den nächsten Start aufbewahrt. Globulon beenden?</source>
        <translation>The ball you entered is kept for the next start. Quit Globulon?</translation>
    </message>
    <message>
        <source>Neu beginnen</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Der eingegebene Ball geht verloren. Neu beginnen?</source>
        <translation>The ball you entered will be lost. Start again?</translation>
    </message>
    <message>
        <source>Konfiguration &amp;einfügen	Strg+V</source>
        <translation>&amp;Paste configuration	Ctrl+V</translation>
    </message>
    <message>
        <source>Konfiguration &amp;kopieren	Strg+C</source>
        <translation>&amp;Copy configuration	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Lösung kopieren</source>
        <translation>Copy &amp;solution</translation>
    </message>
    <message>
        <source>Ball &amp;bearbeiten	F2</source>
        <translation>&amp;Edit ball	F2</translation>
    </message>
    <message>
        <source>Konfiguration einfügen</source>
        <translation>Paste configuration</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Die kurze Suche konnte nicht laufen: zu wenig Speicher.</source>
        <translation>The short search could not run: not enough memory.</translation>
    </message>
    <message>
        <source>Suche abgebrochen</source>
        <translation>Search abandoned</translation>
    </message>
    <message>
        <source>3-D-&amp;Ansicht	F4</source>
        <translation>3-D &amp;view	F4</translation>
    </message>
    <message>
        <source>3-D</source>
        <translation>3-D</translation>
    </message>
    <message>
        <source>3-D-Ansicht</source>
        <translation>3-D view</translation>
    </message>
    <message>
        <source>Den Ball in 3-D zeigen (F4)</source>
        <translation>Show the ball in 3-D (F4)</translation>
    </message>
    <message>
        <source>&amp;Schritte kopieren	Strg+Umschalt+C</source>
        <translation>Copy s&amp;teps	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Schrittblatt &amp;drucken…</source>
        <translation>&amp;Print step sheet…</translation>
    </message>
    <message>
        <source>Schrittblatt als &amp;PDF speichern…</source>
        <translation>Save step sheet as P&amp;DF…</translation>
    </message>
    <message>
        <source>Globulon: Schrittblatt</source>
        <translation>Globulon: step sheet</translation>
    </message>
    <message>
        <source>Schrittblatt drucken</source>
        <translation>Print step sheet</translation>
    </message>
    <message>
        <source>Das Schrittblatt konnte nicht gedruckt werden.</source>
        <translation>The step sheet could not be printed.</translation>
    </message>
    <message>
        <source>Schrittblatt als PDF speichern</source>
        <translation>Save step sheet as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Schrittblatt.pdf</source>
        <translation>Step sheet.pdf</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>&amp;Lösung berechnen!</source>
        <translation>&amp;Find solution!</translation>
    </message>
    <message>
        <source>&amp;Kurze Lösung</source>
        <translation>&amp;Short solution</translation>
    </message>
    <message>
        <source>&amp;Rückgängig	Strg+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Wiederholen	Strg+Umschalt+Z</source>
        <translation>&amp;Redo	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Hilfe	F1</source>
        <translation>&amp;Help	F1</translation>
    </message>
    <message>
        <source>Den eingegebenen Ball ersetzen?</source>
        <translation>Replace the entered ball?</translation>
    </message>
    <message>
        <source>Oben links beginnen: Taste 0 bis 7 oder ein Klick auf eine Farbe. Hilfe: F1</source>
        <translation>Begin at the top left: key 0 to 7 or a click on a colour. Help: F1</translation>
    </message>
    <message>
        <source>Ball und Lösung vom letzten Mal. Reset leert den Ball.</source>
        <translation>Ball and solution from last time. Reset empties the ball.</translation>
    </message>
    <message>
        <source>Der Ball vom letzten Mal. Strg+Z leert ihn.</source>
        <translation>The ball from last time. Ctrl+Z empties it.</translation>
    </message>
    <message>
        <source>Kürzes&amp;te Lösung	F6</source>
        <translation>Sh&amp;ortest solution	F6</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Durchlauf %1, Suchtiefe %2, beste Qualität %3, %4 Stellungen, %5 s</source>
        <translation>Pass %1, search depth %2, best quality %3, %4 positions, %5 s</translation>
    </message>
</context>
<context>
    <name>StepLine</name>
    <message>
        <source>Gelöst!</source>
        <translation>Solved!</translation>
    </message>
    <message>
        <source>Zug %1 von %2: </source>
        <translation>Move %1 of %2: </translation>
    </message>
    <message>
        <source>Kürzeste Lösung, bewiesen.</source>
        <translation>Shortest solution, proven.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: mindestens %1 Züge.</source>
        <translation>Not proven: at least %1 moves.</translation>
    </message>
</context>
<context>
    <name>StepList</name>
    <message>
        <source>Schritte der Lösung</source>
        <translation>Steps of the solution</translation>
    </message>
    <message>
        <source>Ein Klick auf einen Schritt zeigt ihn</source>
        <translation>Click a step to show it</translation>
    </message>
    <message>
        <source>Schrittliste &amp;ausblenden</source>
        <translation>&amp;Hide step list</translation>
    </message>
    <message>
        <source>Schrittliste &amp;zeigen</source>
        <translation>Sho&amp;w step list</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>StepSheet</name>
    <message>
        <source>Globulon: die Schritte der Lösung</source>
        <translation>Globulon: the steps of the solution</translation>
    </message>
    <message>
        <source>Der Ball wie eingegeben, so gehalten, wie die Lösung beginnt</source>
        <translation>The ball as entered, held as the solution begins</translation>
    </message>
    <message>
        <source>Seine andere Hälfte: Ball um 4 Spalten gedreht</source>
        <translation>Its other half: the ball turned by 4 columns</translation>
    </message>
    <message>
        <source>Jeder Schritt zeigt den Ball vor seinem Zug. Die roten Pfeile zeigen, wohin die Felder ihrer Reihen wandern; der rote Bogen steht neben der Hälfte, die umgedreht wird. Vor einem Umdrehen sagt der Schritt, ob und wie weit der ganze Ball zu drehen ist.</source>
        <translation>Each step shows the ball before its move. The red arrows show where the tiles of their rows travel; the red arc stands beside the half that turns over. Before a half turns over, the step says whether and how far to turn the whole ball.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Globulon: Schrittblatt</source>
        <translation>Globulon: step sheet</translation>
    </message>
</context>
<context>
    <name>StepWords</name>
    <message>
        <source>obere beide</source>
        <translation>top two rows</translation>
    </message>
    <message>
        <source>untere beide</source>
        <translation>bottom two rows</translation>
    </message>
    <message>
        <source>oberste Zeile</source>
        <translation>top row</translation>
    </message>
    <message>
        <source>Zeile 2</source>
        <translation>row 2</translation>
    </message>
    <message>
        <source>Zeile 3</source>
        <translation>row 3</translation>
    </message>
    <message>
        <source>unterste Zeile</source>
        <translation>bottom row</translation>
    </message>
    <message>
        <source>nach links</source>
        <translation>to the left</translation>
    </message>
    <message>
        <source>nach rechts</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>linke Hälfte umdrehen</source>
        <translation>turn the left half over</translation>
    </message>
    <message>
        <source>rechte Hälfte umdrehen</source>
        <translation>turn the right half over</translation>
    </message>
    <message>
        <source>Ball um 1 Spalte nach links drehen, dann </source>
        <translation>Turn the whole ball 1 column to the left, then </translation>
    </message>
    <message>
        <source>Ball um 1 Spalte nach rechts drehen, dann </source>
        <translation>Turn the whole ball 1 column to the right, then </translation>
    </message>
    <message>
        <source>Ball um %1 Spalten nach links drehen, dann </source>
        <translation>Turn the whole ball %1 columns to the left, then </translation>
    </message>
    <message>
        <source>Ball um %1 Spalten nach rechts drehen, dann </source>
        <translation>Turn the whole ball %1 columns to the right, then </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Schließen	Alt+F4</source>
        <translation>Close	Alt+F4</translation>
    </message>
</context>
</TS>
