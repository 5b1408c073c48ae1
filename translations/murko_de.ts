<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CabinetMode</name>
    <message>
        <source>Keys: Tab and the arrows move between the buttons, Enter presses the one lit. Space spins again at the same bet and takes the win of a series. 1 to 6 bet and spin, L lines, C coin, N note, G gamble, A autoplay, T take win. In the gamble: R red, B black, H hearts, C clubs, D diamonds, S spades, T collect. F1 pay table, F2 Options, F3 PayLines (Escape returns), F4 History, F5 autoplay settings, F11 full screen.</source>
        <translation>Tasten: Tab und die Pfeile wechseln zwischen den Schaltflächen, Enter drückt die leuchtende. Leertaste dreht mit gleichem Einsatz und nimmt den Gewinn einer Serie. 1 bis 6 setzen und drehen, L Linien, C Münze, N Schein, G Risiko, A Autoplay, T Gewinn nehmen. Im Risiko: R Rot, B Schwarz, H Herz, C Kreuz, D Karo, S Pik, T kassieren. F1 Gewinnplan, F2 Optionen, F3 Gewinnlinien (Esc zurück), F4 Verlauf, F5 Autoplay-Einstellungen, F11 Vollbild.</translation>
    </message>
</context>
<context>
    <name>murko::AboutMurko</name>
    <message>
        <source>About Murko</source>
        <translation>Über Murko</translation>
    </message>
    <message>
        <source>A haunted five-reel video slot: 25 paylines, a wild Devil, a scatter Moon, free spins with multipliers and a card gamble. Played for fun credits only.</source>
        <translation>Ein Spuk-Videoslot mit fünf Walzen: 25 Gewinnlinien, ein Teufel als Wild, ein Mond als Scatter, Freispiele mit Multiplikatoren und ein Karten-Risikospiel. Gespielt wird nur um Spielguthaben.</translation>
    </message>
    <message>
        <source>Every picture and sound is our own, made from scratch by the game&apos;s generators: the pictures are drawn as SVG by Python scripts, the sounds synthesised by another.</source>
        <translation>Jedes Bild und jeder Klang ist unser eigener, von Grund auf von den Generatoren des Spiels erzeugt: Die Bilder zeichnen Python-Skripte als SVG, die Klänge synthetisiert ein weiteres.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>The Murko moon</source>
        <translation>Der Murko-Mond</translation>
    </message>
</context>
<context>
    <name>murko::Accessibility</name>
    <message>
        <source>Reels</source>
        <translation>Walzen</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Walze %1</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>Obere Reihe</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>Mittlere Reihe</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <translation>Untere Reihe</translation>
    </message>
    <message>
        <source>Reel %1, %2</source>
        <translation>Walze %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 credit</source>
        <translation>1 Credit</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card face down</source>
        <translation>Verdeckte Karte</translation>
    </message>
    <message>
        <source>Slot machine</source>
        <translation>Spielautomat</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Last bet</source>
        <translation>Letzter Einsatz</translation>
    </message>
    <message>
        <source>This win</source>
        <translation>Dieser Gewinn</translation>
    </message>
</context>
<context>
    <name>murko::Announcer</name>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>line %1, %2, %3</source>
        <translation>Linie %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 pay %2</source>
        <translation>%1 zahlen %2</translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Gewinn %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Free spin %1 of %2</source>
        <translation>Freispiel %1 von %2</translation>
    </message>
    <message>
        <source>%1, multiplier %2</source>
        <translation>%1, Multiplikator %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Not enough credit</source>
        <translation>Zu wenig Guthaben</translation>
    </message>
    <message>
        <source>%1 more free spins, %2 in all</source>
        <translation>%1 weitere Freispiele, insgesamt %2</translation>
    </message>
    <message>
        <source>%1 free spins won</source>
        <translation>%1 Freispiele gewonnen</translation>
    </message>
    <message>
        <source>Free spins completed: %1 won. Take win to collect it</source>
        <translation>Freispiele beendet: %1 gewonnen. Mit TAKE WIN kassieren</translation>
    </message>
    <message>
        <source>Gamble %1: red or black doubles it, a suit quadruples it</source>
        <translation>Risiko %1: Rot oder Schwarz verdoppelt, eine Farbe vervierfacht</translation>
    </message>
    <message>
        <source>Bet on %1: %2, won; stake %3</source>
        <translation>Auf %1 gesetzt: %2, gewonnen; Einsatz %3</translation>
    </message>
    <message>
        <source>Bet on %1: %2, lost</source>
        <translation>Auf %1 gesetzt: %2, verloren</translation>
    </message>
    <message>
        <source>Took %1, credit %2</source>
        <translation>%1 genommen, Guthaben %2</translation>
    </message>
    <message>
        <source>Collected %1, credit %2</source>
        <translation>%1 kassiert, Guthaben %2</translation>
    </message>
    <message>
        <source>Bought %1 credits, credit %2</source>
        <translation>%1 Credits gekauft, Guthaben %2</translation>
    </message>
    <message>
        <source>Credit %1</source>
        <translation>Guthaben %1</translation>
    </message>
    <message>
        <source>Player %1, credit %2</source>
        <translation>Spieler %1, Guthaben %2</translation>
    </message>
</context>
<context>
    <name>murko::Autoplay</name>
    <message>
        <source> ..............PLEASE READ.................</source>
        <translation> ..............BITTE LESEN.................</translation>
    </message>
    <message>
        <source> When you use this function all other Functions are</source>
        <translation> Während diese Funktion läuft, sind alle anderen Funktionen</translation>
    </message>
    <message>
        <source>   unavailable to you until you turn the Autoplay OFF </source>
        <translation>   gesperrt, bis Sie Autoplay wieder ausschalten </translation>
    </message>
    <message>
        <source> To turn Autoplay OFF Click on the Autoplayoff button.</source>
        <translation> Zum Ausschalten klicken Sie auf die Taste AUTOPLAY OFF.</translation>
    </message>
    <message>
        <source>  This message will not appear again</source>
        <translation>  Diese Meldung erscheint nicht noch einmal</translation>
    </message>
    <message numerus="yes">
        <source>Autoplay stopped: %n spins played</source>
        <translation>
            <numerusform>Autoplay gestoppt: %n Spiel gespielt</numerusform>
            <numerusform>Autoplay gestoppt: %n Spiele gespielt</numerusform>
        </translation>
    </message>
    <message>
        <source>Autoplay stopped: the credit fell by %1 or more</source>
        <translation>Autoplay gestoppt: Guthaben um %1 oder mehr gefallen</translation>
    </message>
    <message>
        <source>Autoplay stopped: a win of %1</source>
        <translation>Autoplay gestoppt: ein Gewinn von %1</translation>
    </message>
    <message>
        <source>Autoplay stopped: free spins won</source>
        <translation>Autoplay gestoppt: Freispiele gewonnen</translation>
    </message>
</context>
<context>
    <name>murko::AutoplaySettings</name>
    <message>
        <source>no limit</source>
        <translation>keine Grenze</translation>
    </message>
    <message>
        <source>Autoplay settings</source>
        <translation>Autoplay-Einstellungen</translation>
    </message>
    <message>
        <source>AUTOPLAY SETTINGS</source>
        <translation>AUTOPLAY-EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Stop when free spins are won</source>
        <translation>Stopp bei gewonnenen Freispielen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Stopp nach</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spielen</numerusform>
        </translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>Stop when</source>
        <translation>Stopp, wenn</translation>
    </message>
    <message>
        <source>the credit has fallen by</source>
        <translation>das Guthaben gefallen ist um</translation>
    </message>
    <message>
        <source>one win reaches</source>
        <translation>ein Gewinn erreicht</translation>
    </message>
    <message>
        <source>Stop when the credit has fallen by</source>
        <translation>Stopp, wenn das Guthaben gefallen ist um</translation>
    </message>
    <message>
        <source>Stop when one win reaches</source>
        <translation>Stopp, wenn ein Gewinn erreicht</translation>
    </message>
</context>
<context>
    <name>murko::CreditInput</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take toooo long !!!)</source>
        <translation>Tut uns leid... Sie haben das Limit erreicht, <byte value="xd"/>Verlieren Sie erst noch etwas<byte value="xd"/>(Sollte nicht allzuuu lange dauern !!!)</translation>
    </message>
</context>
<context>
    <name>murko::FreeSpins</name>
    <message>
        <source>Freespins Remaining =</source>
        <translation>Verbleibende Freispiele =</translation>
    </message>
    <message>
        <source>Freegames Won =</source>
        <translation>Gewonnene Freispiele =</translation>
    </message>
    <message>
        <source>Freespins Completed</source>
        <translation>Freispiele beendet</translation>
    </message>
</context>
<context>
    <name>murko::FrmMurkoOptions</name>
    <message>
        <source>ON</source>
        <comment>an option switched on</comment>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>an option switched off</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Murko Options</source>
        <translation>Murko-Optionen</translation>
    </message>
    <message>
        <source>Vacant</source>
        <comment>an empty player slot</comment>
        <translation>Frei</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>Input Player Name</source>
        <translation>Spielername eingeben</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <translation>dann Enter</translation>
    </message>
    <message>
        <source>Delete Current Player</source>
        <translation>Aktuellen Spieler löschen</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Payout %</source>
        <translation>Auszahlung %</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Walzentempo</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <translation>Gewinnzähler</translation>
    </message>
    <message>
        <source>Autoplay settings</source>
        <translation>Autoplay-Einstellungen</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>OK – Schließen und speichern</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>Large Size 800X600</source>
        <translation>Groß 800X600</translation>
    </message>
    <message>
        <source>Origonal Screen Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>F11 goes in and out of full screen, Escape leaves it</source>
        <translation>F11 schaltet Vollbild ein und aus, Esc verlässt es</translation>
    </message>
    <message>
        <source>Note :- Some machines 
may not support this 
option.</source>
        <translation>Hinweis :- Manche Geräte 
unterstützen diese 
Option nicht.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The new language is used from the next start.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Spieler %1: %2</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Reel speed 1, fastest</source>
        <translation>Walzentempo 1, am schnellsten</translation>
    </message>
    <message>
        <source>Reel speed 5, slowest</source>
        <translation>Walzentempo 5, am langsamsten</translation>
    </message>
    <message>
        <source>Reel speed %1</source>
        <translation>Walzentempo %1</translation>
    </message>
    <message>
        <source>Win counter on</source>
        <translation>Gewinnzähler an</translation>
    </message>
    <message>
        <source>Win counter off</source>
        <translation>Gewinnzähler aus</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Weniger Bewegung</translation>
    </message>
    <message>
        <source>Still highlights instead of flashing, and reels that stop without spinning</source>
        <translation>Stehende Hervorhebungen statt Blinken und Walzen, die ohne Drehen anhalten</translation>
    </message>
</context>
<context>
    <name>murko::Gamble</name>
    <message>
        <source>At Risk</source>
        <comment>the stake in the gamble</comment>
        <translation>Risiko</translation>
    </message>
    <message>
        <source>No Win</source>
        <comment>the gamble was lost</comment>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Black/Red Win = </source>
        <translation>Gewinn Schwarz/Rot = </translation>
    </message>
    <message>
        <source>Suit Win = </source>
        <translation>Gewinn Farbe = </translation>
    </message>
</context>
<context>
    <name>murko::History</name>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The game history could not be read. It was kept as
%1
and a new history has been started.</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden. Er wurde aufbewahrt als
%1
und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The game history cannot be kept in
%1
The game plays on without it.</source>
        <translation>Der Spielverlauf kann nicht gespeichert werden in
%1
Das Spiel läuft ohne ihn weiter.</translation>
    </message>
    <message>
        <source>The games that were waiting to go into the game history could not be read. They were kept as
%1</source>
        <translation>Die Spiele, die auf den Spielverlauf warteten, konnten nicht gelesen werden. Sie wurden aufbewahrt als
%1</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>The disk is full.<byte value="xd"/>Your games are kept, and written as soon as there is room.</source>
        <translation>Tut uns leid... Der Spielverlauf konnte nicht geschrieben werden !!!<byte value="xd"/>Die Festplatte ist voll.<byte value="xd"/>Ihre Spiele bleiben erhalten und werden geschrieben, sobald Platz ist.</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>The disk fails to read or write it.<byte value="xd"/>Your games are kept, and written as soon as it answers.</source>
        <translation>Tut uns leid... Der Spielverlauf konnte nicht geschrieben werden !!!<byte value="xd"/>Die Festplatte kann ihn nicht lesen oder schreiben.<byte value="xd"/>Ihre Spiele bleiben erhalten und werden geschrieben, sobald sie wieder antwortet.</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>Its file can only be read.<byte value="xd"/>Your games are kept, and written as soon as it can be written.</source>
        <translation>Tut uns leid... Der Spielverlauf konnte nicht geschrieben werden !!!<byte value="xd"/>Seine Datei kann nur gelesen werden.<byte value="xd"/>Ihre Spiele bleiben erhalten und werden geschrieben, sobald sie beschrieben werden kann.</translation>
    </message>
    <message>
        <source>The game history cannot be written in
%1
The game plays on without it.</source>
        <translation>Der Spielverlauf kann nicht geschrieben werden in
%1
Das Spiel läuft ohne ihn weiter.</translation>
    </message>
    <message>
        <source>The game history could not be written. It was kept as
%1
and a new history has been started.</source>
        <translation>Der Spielverlauf konnte nicht geschrieben werden. Er wurde aufbewahrt als
%1
und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The history could not be saved as
%1</source>
        <translation>Der Verlauf konnte nicht gespeichert werden als
%1</translation>
    </message>
</context>
<context>
    <name>murko::MurkoPays</name>
    <message>
        <source>The payout level sets how often a big win stands: a win of more than twice the stake is kept one time in %1 and otherwise the reels are drawn again (Realistic one in 5, Loose one in 4, Dream Machine one in 3).</source>
        <translation>Die Auszahlungsstufe bestimmt, wie oft ein großer Gewinn stehen bleibt: Ein Gewinn über dem doppelten Einsatz bleibt einmal in %1 Fällen stehen, sonst werden die Walzen neu gezogen (Realistisch einmal in 5, Großzügig einmal in 4, Traummaschine einmal in 3).</translation>
    </message>
    <message>
        <source>PAY TABLE</source>
        <translation>GEWINNPLAN</translation>
    </message>
    <message>
        <source>%1 ×</source>
        <comment>a run of this many symbols</comment>
        <translation>%1 ×</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between reel numbers</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>before the last reel number</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>WILD DEVIL
On reels %1.
Stands in for every
line symbol, counts
as a scatter.</source>
        <translation>WILD TEUFEL
Walzen %1.
Ersetzt jedes
Liniensymbol, zählt
als Scatter.</translation>
    </message>
    <message>
        <source>SCATTER MOON</source>
        <translation>SCATTER MOND</translation>
    </message>
    <message>
        <source>%1 × bet</source>
        <translation>%1 × Einsatz</translation>
    </message>
    <message>
        <source>total bet, anywhere</source>
        <translation>Gesamteinsatz, überall</translation>
    </message>
    <message>
        <source>FREE SPINS</source>
        <translation>FREISPIELE</translation>
    </message>
    <message numerus="yes">
        <source>%1 scatters: %n spins
</source>
        <translation>
            <numerusform>%1 Scatter: %n Spiel
</numerusform>
            <numerusform>%1 Scatter: %n Spiele
</numerusform>
        </translation>
    </message>
    <message>
        <source>Retriggers add to
the spins still owed.</source>
        <translation>Neue Auslösungen
verlängern die Serie.</translation>
    </message>
    <message>
        <source>MULTIPLIER</source>
        <translation>MULTIPLIKATOR</translation>
    </message>
    <message>
        <source>×%1  %2 in %3
</source>
        <translation>×%1  %2 von %3
</translation>
    </message>
    <message>
        <source>free-spin wins, with
a wild in view only</source>
        <translation>Freispielgewinne, nur
mit sichtbarem Wild</translation>
    </message>
    <message>
        <source>THE 25 PAYLINES  ·  runs pay from the leftmost reel</source>
        <translation>DIE 25 GEWINNLINIEN  ·  Gewinne ab der linken Walze</translation>
    </message>
    <message>
        <source>Return to player</source>
        <translation>Auszahlungsquote</translation>
    </message>
    <message>
        <source>from the base game</source>
        <translation>aus dem Grundspiel</translation>
    </message>
    <message>
        <source>from free spins</source>
        <translation>aus Freispielen</translation>
    </message>
    <message>
        <source>Spins that win</source>
        <translation>Gewinnende Spiele</translation>
    </message>
    <message>
        <source>Free spins awarded</source>
        <translation>Freispiele ausgelöst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>1 in </source>
        <translation>1 von </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Murko Pay Table</source>
        <translation>Murko-Gewinnplan</translation>
    </message>
    <message>
        <source>LINE PAYS IN CREDITS AT %1 PER LINE  ·  %2 %3  ·  PAYOUT %4</source>
        <translation>LINIENGEWINNE IN CREDITS BEI %1 PRO LINIE  ·  %2 %3  ·  AUSZAHLUNG %4</translation>
    </message>
    <message>
        <source>LINE</source>
        <comment>one payline played</comment>
        <translation>LINIE</translation>
    </message>
    <message>
        <source>LINES</source>
        <comment>paylines played</comment>
        <translation>LINIEN</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Payline %1</source>
        <translation>Gewinnlinie %1</translation>
    </message>
    <message>
        <source>%1 pay %2 times the bet</source>
        <translation>%1 zahlen das %2-Fache des Einsatzes</translation>
    </message>
    <message>
        <source>%1 pay %2</source>
        <translation>%1 zahlen %2</translation>
    </message>
    <message>
        <source>%1 pay nothing</source>
        <translation>%1 zahlen nichts</translation>
    </message>
</context>
<context>
    <name>murko::MurkoScreen</name>
    <message>
        <source>Current Player</source>
        <comment>window title, followed by the player&apos;s name</comment>
        <translation>Aktueller Spieler</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>menu</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Paytable</source>
        <comment>menu</comment>
        <translation>&amp;Gewinnplan</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <comment>menu</comment>
        <translation>&amp;über</translation>
    </message>
    <message>
        <source>PayLines</source>
        <comment>menu</comment>
        <translation>Gewinnlinien</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <comment>menu</comment>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;exit</source>
        <comment>menu</comment>
        <translation>&amp;beenden</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <comment>meter caption</comment>
        <translation>GUTHABEN</translation>
    </message>
    <message>
        <source>WIN</source>
        <comment>meter caption: the win of the last spin</comment>
        <translation>GEWINN</translation>
    </message>
    <message>
        <source>LAST BET</source>
        <comment>meter caption: the stake of the last spin</comment>
        <translation>LETZTER EINSATZ</translation>
    </message>
    <message>
        <source>THIS WIN</source>
        <comment>meter caption: the win of the free spin just played</comment>
        <translation>DIESER GEWINN</translation>
    </message>
    <message>
        <source>Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )</source>
        <translation>Maus über die Linienmarken bewegen, um die Gewinnlinien zu sehen ( KLICKEN, UM ZUM SPIEL ZURÜCKZUKEHREN )</translation>
    </message>
    <message>
        <source>Not enough credit !</source>
        <translation>Zu wenig Guthaben !</translation>
    </message>
    <message>
        <source>past history</source>
        <comment>the last five gamble cards</comment>
        <translation>letzte Karten</translation>
    </message>
    <message>
        <source>Line 1 marker, right</source>
        <translation>Linienmarke 1, rechts</translation>
    </message>
    <message>
        <source>Line %1 marker</source>
        <translation>Linienmarke %1</translation>
    </message>
    <message>
        <source>Buy 20 credits</source>
        <translation>20 Credits kaufen</translation>
    </message>
    <message>
        <source>Buy 5000 credits</source>
        <translation>5000 Credits kaufen</translation>
    </message>
    <message>
        <source>Gamble the win</source>
        <translation>Gewinn riskieren</translation>
    </message>
    <message>
        <source>Autoplay on</source>
        <translation>Autoplay an</translation>
    </message>
    <message>
        <source>Spins at the bet in force until turned off; the context menu sets its limits</source>
        <translation>Dreht mit dem aktuellen Einsatz, bis es ausgeschaltet wird; das Kontextmenü setzt die Grenzen</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Free spins</source>
        <translation>Freispiele</translation>
    </message>
    <message>
        <source>The card drawn</source>
        <translation>Die gezogene Karte</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Auf Rot setzen</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Auf Schwarz setzen</translation>
    </message>
    <message>
        <source>Bet on %1</source>
        <translation>Auf %1 setzen</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Kassieren</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Risiko</translation>
    </message>
</context>
<context>
    <name>murko::Notices</name>
    <message>
        <source><byte value="xd"/>No copy of the file could be kept.</source>
        <translation><byte value="xd"/>Es konnte keine Kopie der Datei aufbewahrt werden.</translation>
    </message>
    <message>
        <source><byte value="xd"/>A copy of the file was kept as<byte value="xd"/></source>
        <translation><byte value="xd"/>Eine Kopie der Datei wurde aufbewahrt als<byte value="xd"/></translation>
    </message>
    <message>
        <source>Your game is saved again !!</source>
        <translation>Ihr Spiel wird wieder gespeichert !!</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>The disk may be full, or the settings folder read-only.<byte value="xd"/>Play goes on, and every spin tries to save again.</source>
        <translation>Tut uns leid... Ihr Spiel konnte nicht gespeichert werden !!!<byte value="xd"/>Die Festplatte ist vielleicht voll oder der Einstellungsordner schreibgeschützt.<byte value="xd"/>Das Spiel geht weiter, und jeder Dreh versucht erneut zu speichern.</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>The player cannot be changed until it is.</source>
        <translation>Tut uns leid... Ihr Spiel konnte nicht gespeichert werden !!!<byte value="xd"/>Der Spieler kann erst gewechselt werden, wenn das gelingt.</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>Everything played since the last save will be lost.<byte value="xd"/>Free some space, then press Yes to try again.<byte value="xd"/>Press No to quit without saving.</source>
        <translation>Tut uns leid... Ihr Spiel konnte nicht gespeichert werden !!!<byte value="xd"/>Alles seit dem letzten Speichern Gespielte geht verloren.<byte value="xd"/>Schaffen Sie Platz und drücken Sie dann Ja, um es erneut zu versuchen.<byte value="xd"/>Drücken Sie Nein, um ohne Speichern zu beenden.</translation>
    </message>
    <message>
        <source>Some of the stored players could not be read.</source>
        <translation>Einige der gespeicherten Spieler konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A free-spin series could not be played on.<byte value="xd"/>Its win of %1 is on your credit.</source>
        <translation>Eine Freispielserie konnte nicht fortgesetzt werden.<byte value="xd"/>Ihr Gewinn von %1 wurde Ihrem Guthaben gutgeschrieben.</translation>
    </message>
    <message>
        <source>The players&apos; file held much the game does not use.</source>
        <translation>Die Spielerdatei enthielt vieles, was das Spiel nicht nutzt.</translation>
    </message>
    <message>
        <source>Sorry... Your credit is full,<byte value="xd"/>The free spins end here<byte value="xd"/>(Take your win !!!)</source>
        <translation>Tut uns leid... Ihr Guthaben ist voll,<byte value="xd"/>Die Freispiele enden hier<byte value="xd"/>(Nehmen Sie Ihren Gewinn !!!)</translation>
    </message>
    <message>
        <source>Sorry... Your credit is full,<byte value="xd"/>This bet could win more than it holds<byte value="xd"/>(Try a smaller bet !!!)</source>
        <translation>Tut uns leid... Ihr Guthaben ist voll,<byte value="xd"/>Dieser Einsatz könnte mehr gewinnen, als hineinpasst<byte value="xd"/>(Versuchen Sie einen kleineren Einsatz !!!)</translation>
    </message>
    <message>
        <source>The game cannot make sure it is the only one running !!!
(Its settings folder cannot be locked.)
Two games at once would overwrite each other&apos;s play.
Play anyway ?</source>
        <translation>Das Spiel kann nicht sicherstellen, dass es nur einmal läuft !!!
(Sein Einstellungsordner lässt sich nicht sperren.)
Zwei Spiele gleichzeitig würden sich gegenseitig ihr Spiel überschreiben.
Trotzdem spielen ?</translation>
    </message>
    <message>
        <source>The game is already running.</source>
        <translation>Das Spiel läuft bereits.</translation>
    </message>
</context>
<context>
    <name>murko::Options</name>
    <message>
        <source>Current Player</source>
        <translation>Aktueller Spieler</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Total Wagered</source>
        <translation>Gesamteinsatz</translation>
    </message>
    <message>
        <source>Total Won</source>
        <translation>Gesamtgewinn</translation>
    </message>
    <message>
        <source>Winning/Losing</source>
        <translation>Gewinn/Verlust</translation>
    </message>
    <message>
        <source>Returned To Player</source>
        <translation>Auszahlungsquote</translation>
    </message>
    <message>
        <source>Total Invested</source>
        <translation>Gesamt eingezahlt</translation>
    </message>
    <message>
        <source>Freespins Won</source>
        <translation>Gewonnene Freispiele</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>Nichts eingegeben</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>Wollen Sie die Daten des aktuellen Spielers wirklich löschen ?</translation>
    </message>
    <message>
        <source>Current Speed =</source>
        <translation>Aktuelles Tempo =</translation>
    </message>
    <message>
        <source>Already 800 X 600 resolution !!<byte value="xd"/></source>
        <translation>Die Auflösung ist bereits 800 X 600 !!<byte value="xd"/></translation>
    </message>
    <message>
        <source>This display cannot change its screen size !!<byte value="xd"/></source>
        <translation>Diese Anzeige kann ihre Bildschirmgröße nicht ändern !!<byte value="xd"/></translation>
    </message>
    <message>
        <source>As the desktop (%1)</source>
        <translation>Wie der Desktop (%1)</translation>
    </message>
</context>
<context>
    <name>murko::Payout</name>
    <message>
        <source>Realistic</source>
        <translation>Realistisch</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Großzügig</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>Traummaschine !!</translation>
    </message>
</context>
<context>
    <name>murko::Shell</name>
    <message>
        <source>LARGE FONTS BEING USED !!!</source>
        <translation>GROSSE SCHRIFTEN IN VERWENDUNG !!!</translation>
    </message>
    <message>
        <source>You are still using Large Fonts!!,This Game Will Not Run Correctly.</source>
        <translation>Sie verwenden noch große Schriften!!, Dieses Spiel läuft so nicht richtig.</translation>
    </message>
    <message>
        <source>There is no facility in this software to change them.</source>
        <translation>Diese Software bietet keine Möglichkeit, sie zu ändern.</translation>
    </message>
    <message>
        <source>To Change Manually :-</source>
        <translation>Manuell ändern :-</translation>
    </message>
    <message>
        <source>Right Click On DeskTop</source>
        <translation>Rechtsklick auf den Desktop</translation>
    </message>
    <message>
        <source>Select Properties</source>
        <translation>Eigenschaften wählen</translation>
    </message>
    <message>
        <source>Select Settings</source>
        <translation>Einstellungen wählen</translation>
    </message>
    <message>
        <source>Click Advanced Button</source>
        <translation>Auf „Erweitert“ klicken</translation>
    </message>
    <message>
        <source>Select SMALL Fonts (or 96 DPI)</source>
        <translation>KLEINE Schriften wählen (oder 96 DPI)</translation>
    </message>
    <message>
        <source>A Re-Boot Is Then Required</source>
        <translation>Danach ist ein Neustart nötig</translation>
    </message>
    <message>
        <source>To Change Back After Do The Reverse :-</source>
        <translation>Zum Zurückstellen danach umgekehrt vorgehen :-</translation>
    </message>
</context>
<context>
    <name>murko::SpinSequence</name>
    <message>
        <source>Good Luck</source>
        <translation>Viel Glück</translation>
    </message>
    <message>
        <source>No Win</source>
        <comment>the spin paid nothing</comment>
        <translation>Kein Gewinn</translation>
    </message>
</context>
<context>
    <name>murko::SpokenNames</name>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Cauldron</source>
        <translation>Kessel</translation>
    </message>
    <message>
        <source>Cauldrons</source>
        <translation>Kessel</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Schädel</translation>
    </message>
    <message>
        <source>Skulls</source>
        <translation>Schädel</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Geist</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Geister</translation>
    </message>
    <message>
        <source>Werewolf</source>
        <translation>Werwolf</translation>
    </message>
    <message>
        <source>Werewolves</source>
        <translation>Werwölfe</translation>
    </message>
    <message>
        <source>Black skull</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>Black skulls</source>
        <translation>Totenköpfe</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Schlösser</translation>
    </message>
    <message>
        <source>Devil, wild</source>
        <translation>Teufel, Wild</translation>
    </message>
    <message>
        <source>Devils</source>
        <translation>Teufel</translation>
    </message>
    <message>
        <source>Moon, scatter</source>
        <translation>Mond, Scatter</translation>
    </message>
    <message>
        <source>Moons</source>
        <translation>Monde</translation>
    </message>
    <message>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>one %1</source>
        <translation>einmal %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ace of %1</source>
        <translation>%1-Ass</translation>
    </message>
    <message>
        <source>Bet 1 credit per line</source>
        <translation>1 Credit pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet %1 credits per line</source>
        <translation>%1 Credits pro Linie setzen</translation>
    </message>
    <message>
        <source>on 1 line</source>
        <translation>auf 1 Linie</translation>
    </message>
    <message>
        <source>on %1 lines</source>
        <translation>auf %1 Linien</translation>
    </message>
    <message>
        <source>%1 %2 and spin</source>
        <translation>%1 %2 und drehen</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <translation>1 Linie spielen</translation>
    </message>
    <message>
        <source>Play %1 lines</source>
        <translation>%1 Linien spielen</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <translation>%1, gewählt</translation>
    </message>
    <message>
        <source>Autoplay off</source>
        <translation>Autoplay aus</translation>
    </message>
    <message>
        <source>Autoplay off, 1 spin left</source>
        <translation>Autoplay aus, noch 1 Spiel</translation>
    </message>
    <message>
        <source>Autoplay off, %1 spins left</source>
        <translation>Autoplay aus, noch %1 Spiele</translation>
    </message>
    <message>
        <source>Take win of %1</source>
        <translation>Gewinn von %1 nehmen</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Gewinn nehmen</translation>
    </message>
</context>
<context>
    <name>murko::Symbols</name>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Cauldron</source>
        <translation>Kessel</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Schädel</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Geist</translation>
    </message>
    <message>
        <source>Werewolf</source>
        <translation>Werwolf</translation>
    </message>
    <message>
        <source>Black skull</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Teufel</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
</context>
<context>
    <name>murko::history::Recall</name>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Zähle...</translation>
    </message>
    <message>
        <source>game %1</source>
        <comment>the chart&apos;s axis: the games in order</comment>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>credit bought</source>
        <translation>Guthaben gekauft</translation>
    </message>
    <message>
        <source>Paid spin</source>
        <translation>Bezahltes Spiel</translation>
    </message>
    <message>
        <source>Free spin %1 of %2   x%3</source>
        <translation>Freispiel %1 von %2   x%3</translation>
    </message>
    <message numerus="yes">
        <source>   +%n free spins</source>
        <translation>
            <numerusform>   +%n Freispiel</numerusform>
            <numerusform>   +%n Freispiele</numerusform>
        </translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>the gamble bet on a red card</comment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>the gamble bet on a black card</comment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Herz-Ass</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Kreuz-Ass</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Karo-Ass</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>ended by a restart</source>
        <translation>durch Neustart beendet</translation>
    </message>
</context>
<context>
    <name>murko::history::RecallWindow</name>
    <message>
        <source>No games yet.</source>
        <translation>Noch keine Spiele.</translation>
    </message>
    <message>
        <source>Too few games to tell luck from the machine&apos;s mathematics.</source>
        <translation>Zu wenige Spiele, um Glück von der Mathematik der Maschine zu unterscheiden.</translation>
    </message>
    <message>
        <source>Above the band: the machine has been lucky for you.</source>
        <translation>Über dem Band: Die Maschine hat Ihnen Glück gebracht.</translation>
    </message>
    <message>
        <source>Below the band: the machine has been unlucky for you.</source>
        <translation>Unter dem Band: Die Maschine hat Ihnen Pech gebracht.</translation>
    </message>
    <message>
        <source>Inside the band: the machine has paid as its mathematics says.</source>
        <translation>Im Band: Die Maschine hat gezahlt, wie es ihre Mathematik sagt.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>VERLAUF</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>BET PER LINE</source>
        <translation>EINSATZ PRO LINIE</translation>
    </message>
    <message>
        <source>LINES</source>
        <comment>the number of paylines played</comment>
        <translation>LINIEN</translation>
    </message>
    <message>
        <source>STAKE</source>
        <translation>EINSATZ</translation>
    </message>
    <message>
        <source>CREDIT BEFORE</source>
        <translation>GUTHABEN VORHER</translation>
    </message>
    <message>
        <source>SPIN WIN</source>
        <translation>DREHGEWINN</translation>
    </message>
    <message>
        <source>GAME WIN</source>
        <translation>SPIELGEWINN</translation>
    </message>
    <message>
        <source>CREDIT AFTER</source>
        <translation>GUTHABEN NACHHER</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>RISIKO</translation>
    </message>
    <message>
        <source>GAIN OR LOSS SINCE THE FIRST GAME</source>
        <translation>GEWINN ODER VERLUST SEIT DEM ERSTEN SPIEL</translation>
    </message>
    <message>
        <source>STAKED / WON</source>
        <translation>EINGESETZT / GEWONNEN</translation>
    </message>
    <message>
        <source>YOUR RETURN</source>
        <translation>IHRE QUOTE</translation>
    </message>
    <message>
        <source>THE MACHINE&apos;S RETURN</source>
        <translation>QUOTE DER MASCHINE</translation>
    </message>
    <message>
        <source>95% BAND</source>
        <translation>95-%-BAND</translation>
    </message>
    <message>
        <source>HIT FREQUENCY</source>
        <translation>TREFFERQUOTE</translation>
    </message>
    <message>
        <source>FREE-SPIN SERIES</source>
        <translation>FREISPIELSERIEN</translation>
    </message>
    <message>
        <source>BIGGEST WIN</source>
        <translation>GRÖSSTER GEWINN</translation>
    </message>
    <message>
        <source>LONGEST RUN WITHOUT A WIN</source>
        <translation>LÄNGSTE SERIE OHNE GEWINN</translation>
    </message>
    <message>
        <source>A game is a paid spin with its free spins and its gamble. A hit is a game that paid anything; the biggest win is the most one game paid; a run without a win counts games in a row that paid nothing. The 95% band is where 95 sessions in 100 of these games at these bets end, from the machine&apos;s exact odds; it is drawn once it lies wholly above a return of nothing.</source>
        <translation>Ein Spiel ist ein bezahlter Dreh mit seinen Freispielen und seinem Risikospiel. Ein Treffer ist ein Spiel, das überhaupt etwas zahlte; der größte Gewinn ist das meiste, was ein Spiel zahlte; eine Serie ohne Gewinn zählt Spiele in Folge, die nichts zahlten. Das 95-%-Band ist der Bereich, in dem 95 von 100 Sitzungen mit diesen Spielen bei diesen Einsätzen enden, berechnet aus den exakten Wahrscheinlichkeiten der Maschine; es wird gezeichnet, sobald es ganz über einer Rückzahlung von null liegt.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>: no games yet</source>
        <translation>: noch keine Spiele</translation>
    </message>
    <message>
        <source>Games appear here once they are played.</source>
        <translation>Spiele erscheinen hier, sobald sie gespielt sind.</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>Game %1 before the last</source>
        <translation>Spiel %1 vor dem letzten</translation>
    </message>
    <message>
        <source>%1 of the last %2 · %3%4</source>
        <translation>%1 der letzten %2 · %3%4</translation>
    </message>
    <message>
        <source>d MMM yyyy, HH:mm:ss</source>
        <comment>the date of a game, as QDateTime writes it</comment>
        <translation>d. MMM yyyy, HH:mm:ss</translation>
    </message>
    <message>
        <source>Line %1: %2 x %3 pays %4</source>
        <translation>Linie %1: %2 x %3 zahlt %4</translation>
    </message>
    <message>
        <source>%1 scatters pay %2</source>
        <translation>%1 Scatter zahlen %2</translation>
    </message>
    <message>
        <source>Multiplied by %1</source>
        <translation>Multipliziert mit %1</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <translation>%1 auf %2: %3</translation>
    </message>
    <message>
        <source>%1 on %2, %3: %4</source>
        <translation>%1 auf %2, %3: %4</translation>
    </message>
    <message>
        <source>won %1</source>
        <translation>gewonnen %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>Not gambled</source>
        <translation>Kein Risikospiel</translation>
    </message>
    <message>
        <source>%1 taken into the gamble and collected</source>
        <translation>%1 ins Risikospiel genommen und kassiert</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Counting the games kept...</source>
        <translation>Zähle die gespeicherten Spiele...</translation>
    </message>
    <message numerus="yes">
        <source>%n games kept</source>
        <translation>
            <numerusform>%n Spiel gespeichert</numerusform>
            <numerusform>%n Spiele gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message numerus="yes">
        <source>after %n games</source>
        <translation>
            <numerusform>nach %n Spiel</numerusform>
            <numerusform>nach %n Spielen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>Reels as they stopped</source>
        <translation>Die Walzen, wie sie stehen blieben</translation>
    </message>
    <message>
        <source>Gain or loss since the first game, game by game</source>
        <translation>Gewinn oder Verlust seit dem ersten Spiel, Spiel für Spiel</translation>
    </message>
</context>
</TS>
