<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CabinetMode</name>
    <message>
        <source>Keys: Tab and the arrows move between the buttons, Enter presses the one lit. Space spins again at the same bet and takes the win of a series. 1 to 6 bet and spin, L lines, C coin, N note, G gamble, A autoplay, T take win. In the gamble: R red, B black, H hearts, C clubs, D diamonds, S spades, T collect. F1 pay table, F2 Options, F3 PayLines (Escape returns), F4 History, F5 autoplay settings, F11 full screen.</source>
        <translation>Teclas: Tab y las flechas pasan de un botón a otro, Intro pulsa el iluminado. Espacio gira de nuevo con la misma apuesta y cobra el premio de una serie. 1 a 6 apuestan y giran, L líneas, C moneda, N billete, G doble o nada, A juego automático, T cobrar. En el doble o nada: R rojo, B negro, H corazones, C tréboles, D diamantes, S picas, T cobrar. F1 tabla de pagos, F2 Opciones, F3 Líneas de pago (Esc vuelve), F4 Historial, F5 ajustes del juego automático, F11 pantalla completa.</translation>
    </message>
</context>
<context>
    <name>murko::AboutMurko</name>
    <message>
        <source>About Murko</source>
        <translation>Acerca de Murko</translation>
    </message>
    <message>
        <source>A haunted five-reel video slot: 25 paylines, a wild Devil, a scatter Moon, free spins with multipliers and a card gamble. Played for fun credits only.</source>
        <translation>Una tragaperras de vídeo embrujada de cinco rodillos: 25 líneas de pago, un Diablo wild, una Luna scatter, giros gratis con multiplicadores y un doble o nada con cartas. Solo se juega con créditos de diversión.</translation>
    </message>
    <message>
        <source>Every picture and sound is our own, made from scratch by the game&apos;s generators: the pictures are drawn as SVG by Python scripts, the sounds synthesised by another.</source>
        <translation>Cada imagen y cada sonido son nuestros, creados desde cero por los generadores del juego: las imágenes las dibujan en SVG unos scripts de Python y los sonidos los sintetiza otro.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSIÓN</translation>
    </message>
    <message>
        <source>The Murko moon</source>
        <translation>La luna de Murko</translation>
    </message>
</context>
<context>
    <name>murko::Accessibility</name>
    <message>
        <source>Reels</source>
        <translation>Rodillos</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rodillo %1</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>Fila superior</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>Fila central</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <translation>Fila inferior</translation>
    </message>
    <message>
        <source>Reel %1, %2</source>
        <translation>Rodillo %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 credit</source>
        <translation>1 crédito</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 créditos</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card face down</source>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>Slot machine</source>
        <translation>Tragaperras</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Last bet</source>
        <translation>Última apuesta</translation>
    </message>
    <message>
        <source>This win</source>
        <translation>Este premio</translation>
    </message>
</context>
<context>
    <name>murko::Announcer</name>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>line %1, %2, %3</source>
        <translation>línea %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 pay %2</source>
        <translation>%1 pagan %2</translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Premio %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Free spin %1 of %2</source>
        <translation>Giro gratis %1 de %2</translation>
    </message>
    <message>
        <source>%1, multiplier %2</source>
        <translation>%1, multiplicador %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>Not enough credit</source>
        <translation>Crédito insuficiente</translation>
    </message>
    <message>
        <source>%1 more free spins, %2 in all</source>
        <translation>%1 giros gratis más, %2 en total</translation>
    </message>
    <message>
        <source>%1 free spins won</source>
        <translation>%1 giros gratis ganados</translation>
    </message>
    <message>
        <source>Free spins completed: %1 won. Take win to collect it</source>
        <translation>Giros gratis terminados: %1 ganados. TAKE WIN para cobrarlos</translation>
    </message>
    <message>
        <source>Gamble %1: red or black doubles it, a suit quadruples it</source>
        <translation>Doble o nada %1: rojo o negro lo dobla, un palo lo cuadruplica</translation>
    </message>
    <message>
        <source>Bet on %1: %2, won; stake %3</source>
        <translation>Apuesta a %1: %2, ganada; en juego %3</translation>
    </message>
    <message>
        <source>Bet on %1: %2, lost</source>
        <translation>Apuesta a %1: %2, perdida</translation>
    </message>
    <message>
        <source>Took %1, credit %2</source>
        <translation>Cobrado %1, crédito %2</translation>
    </message>
    <message>
        <source>Collected %1, credit %2</source>
        <translation>Cobrado %1, crédito %2</translation>
    </message>
    <message>
        <source>Bought %1 credits, credit %2</source>
        <translation>%1 créditos comprados, crédito %2</translation>
    </message>
    <message>
        <source>Credit %1</source>
        <translation>Crédito %1</translation>
    </message>
    <message>
        <source>Player %1, credit %2</source>
        <translation>Jugador %1, crédito %2</translation>
    </message>
</context>
<context>
    <name>murko::Autoplay</name>
    <message>
        <source> ..............PLEASE READ.................</source>
        <translation> ..............LEA ESTO.................</translation>
    </message>
    <message>
        <source> When you use this function all other Functions are</source>
        <translation> Mientras use esta función, todas las demás funciones</translation>
    </message>
    <message>
        <source>   unavailable to you until you turn the Autoplay OFF </source>
        <translation>   quedan bloqueadas hasta que apague el juego automático </translation>
    </message>
    <message>
        <source> To turn Autoplay OFF Click on the Autoplayoff button.</source>
        <translation> Para apagarlo, pulse el botón AUTOPLAY OFF.</translation>
    </message>
    <message>
        <source>  This message will not appear again</source>
        <translation>  Este mensaje no volverá a aparecer</translation>
    </message>
    <message numerus="yes">
        <source>Autoplay stopped: %n spins played</source>
        <translation>
            <numerusform>Juego automático detenido: %n giro jugado</numerusform>
            <numerusform>Juego automático detenido: %n giros jugados</numerusform>
        </translation>
    </message>
    <message>
        <source>Autoplay stopped: the credit fell by %1 or more</source>
        <translation>Juego automático detenido: el crédito bajó %1 o más</translation>
    </message>
    <message>
        <source>Autoplay stopped: a win of %1</source>
        <translation>Juego automático detenido: un premio de %1</translation>
    </message>
    <message>
        <source>Autoplay stopped: free spins won</source>
        <translation>Juego automático detenido: giros gratis ganados</translation>
    </message>
</context>
<context>
    <name>murko::AutoplaySettings</name>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>Autoplay settings</source>
        <translation>Ajustes del juego automático</translation>
    </message>
    <message>
        <source>AUTOPLAY SETTINGS</source>
        <translation>AJUSTES DEL JUEGO AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Stop when free spins are won</source>
        <translation>Parar al ganar giros gratis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Parar tras</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n giro</numerusform>
            <numerusform>%n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Stop when</source>
        <translation>Parar cuando</translation>
    </message>
    <message>
        <source>the credit has fallen by</source>
        <translation>el crédito ha bajado</translation>
    </message>
    <message>
        <source>one win reaches</source>
        <translation>un premio alcanza</translation>
    </message>
    <message>
        <source>Stop when the credit has fallen by</source>
        <translation>Parar cuando el crédito haya bajado</translation>
    </message>
    <message>
        <source>Stop when one win reaches</source>
        <translation>Parar cuando un premio alcance</translation>
    </message>
</context>
<context>
    <name>murko::CreditInput</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take toooo long !!!)</source>
        <translation>Lo siento... Ha alcanzado el límite, <byte value="xd"/>Pierda un poco más primero<byte value="xd"/>(No debería tardar muuucho !!!)</translation>
    </message>
</context>
<context>
    <name>murko::FreeSpins</name>
    <message>
        <source>Freespins Remaining =</source>
        <translation>Giros gratis restantes =</translation>
    </message>
    <message>
        <source>Freegames Won =</source>
        <translation>Giros gratis ganados =</translation>
    </message>
    <message>
        <source>Freespins Completed</source>
        <translation>Giros gratis terminados</translation>
    </message>
</context>
<context>
    <name>murko::FrmMurkoOptions</name>
    <message>
        <source>ON</source>
        <comment>an option switched on</comment>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>an option switched off</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>Murko Options</source>
        <translation>Opciones de Murko</translation>
    </message>
    <message>
        <source>Vacant</source>
        <comment>an empty player slot</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JUGADORES</translation>
    </message>
    <message>
        <source>Input Player Name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <translation>y luego Intro</translation>
    </message>
    <message>
        <source>Delete Current Player</source>
        <translation>Borrar el jugador actual</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ESTADÍSTICAS</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>Payout %</source>
        <translation>Pago %</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Autoplay settings</source>
        <translation>Ajustes del juego automático</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>Aceptar – Cerrar y guardar</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>Large Size 800X600</source>
        <translation>Grande 800X600</translation>
    </message>
    <message>
        <source>Origonal Screen Size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>F11 goes in and out of full screen, Escape leaves it</source>
        <translation>F11 entra y sale de pantalla completa, Esc la abandona</translation>
    </message>
    <message>
        <source>Note :- Some machines 
may not support this 
option.</source>
        <translation>Nota :- Algunos equipos 
no admiten esta 
opción.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The new language is used from the next start.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Jugador %1: %2</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Reel speed 1, fastest</source>
        <translation>Velocidad de rodillos 1, la más rápida</translation>
    </message>
    <message>
        <source>Reel speed 5, slowest</source>
        <translation>Velocidad de rodillos 5, la más lenta</translation>
    </message>
    <message>
        <source>Reel speed %1</source>
        <translation>Velocidad de rodillos %1</translation>
    </message>
    <message>
        <source>Win counter on</source>
        <translation>Contador de premios activado</translation>
    </message>
    <message>
        <source>Win counter off</source>
        <translation>Contador de premios desactivado</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Menos movimiento</translation>
    </message>
    <message>
        <source>Still highlights instead of flashing, and reels that stop without spinning</source>
        <translation>Resaltes fijos en vez de destellos, y rodillos que se detienen sin girar</translation>
    </message>
</context>
<context>
    <name>murko::Gamble</name>
    <message>
        <source>At Risk</source>
        <comment>the stake in the gamble</comment>
        <translation>En juego</translation>
    </message>
    <message>
        <source>No Win</source>
        <comment>the gamble was lost</comment>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Black/Red Win = </source>
        <translation>Premio Negro/Rojo = </translation>
    </message>
    <message>
        <source>Suit Win = </source>
        <translation>Premio Palo = </translation>
    </message>
</context>
<context>
    <name>murko::History</name>
    <message>
        <source>Save as CSV...</source>
        <translation>Guardar como CSV...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The game history could not be read. It was kept as
%1
and a new history has been started.</source>
        <translation>No se pudo leer el historial de partidas. Se guardó como
%1
y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The game history cannot be kept in
%1
The game plays on without it.</source>
        <translation>El historial de partidas no se puede guardar en
%1
El juego sigue sin él.</translation>
    </message>
    <message>
        <source>The games that were waiting to go into the game history could not be read. They were kept as
%1</source>
        <translation>No se pudieron leer las partidas que esperaban entrar en el historial. Se guardaron como
%1</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>The disk is full.<byte value="xd"/>Your games are kept, and written as soon as there is room.</source>
        <translation>Lo siento... No se pudo escribir el historial de partidas !!!<byte value="xd"/>El disco está lleno.<byte value="xd"/>Sus partidas se conservan y se escribirán en cuanto haya espacio.</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>The disk fails to read or write it.<byte value="xd"/>Your games are kept, and written as soon as it answers.</source>
        <translation>Lo siento... No se pudo escribir el historial de partidas !!!<byte value="xd"/>El disco no consigue leerlo ni escribirlo.<byte value="xd"/>Sus partidas se conservan y se escribirán en cuanto responda.</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>Its file can only be read.<byte value="xd"/>Your games are kept, and written as soon as it can be written.</source>
        <translation>Lo siento... No se pudo escribir el historial de partidas !!!<byte value="xd"/>Su archivo solo se puede leer.<byte value="xd"/>Sus partidas se conservan y se escribirán en cuanto se pueda escribir en él.</translation>
    </message>
    <message>
        <source>The game history cannot be written in
%1
The game plays on without it.</source>
        <translation>El historial de partidas no se puede escribir en
%1
El juego sigue sin él.</translation>
    </message>
    <message>
        <source>The game history could not be written. It was kept as
%1
and a new history has been started.</source>
        <translation>No se pudo escribir el historial de partidas. Se guardó como
%1
y se ha empezado un historial nuevo.</translation>
    </message>
    <message>
        <source>The history could not be saved as
%1</source>
        <translation>No se pudo guardar el historial como
%1</translation>
    </message>
</context>
<context>
    <name>murko::MurkoPays</name>
    <message>
        <source>The payout level sets how often a big win stands: a win of more than twice the stake is kept one time in %1 and otherwise the reels are drawn again (Realistic one in 5, Loose one in 4, Dream Machine one in 3).</source>
        <translation>El nivel de pago decide cada cuánto se mantiene un premio grande: un premio de más del doble de la apuesta se mantiene una vez de cada %1 y, si no, los rodillos se sortean de nuevo (Realista una de cada 5, Generosa una de cada 4, Máquina soñada una de cada 3).</translation>
    </message>
    <message>
        <source>PAY TABLE</source>
        <translation>TABLA DE PAGOS</translation>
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
        <translation> y </translation>
    </message>
    <message>
        <source>WILD DEVIL
On reels %1.
Stands in for every
line symbol, counts
as a scatter.</source>
        <translation>DIABLO WILD
Rodillos %1.
Sustituye a todo
símbolo de línea y
cuenta como scatter.</translation>
    </message>
    <message>
        <source>SCATTER MOON</source>
        <translation>LUNA SCATTER</translation>
    </message>
    <message>
        <source>%1 × bet</source>
        <translation>%1 × apuesta</translation>
    </message>
    <message>
        <source>total bet, anywhere</source>
        <translation>apuesta total, donde sea</translation>
    </message>
    <message>
        <source>FREE SPINS</source>
        <translation>GIROS GRATIS</translation>
    </message>
    <message numerus="yes">
        <source>%1 scatters: %n spins
</source>
        <translation>
            <numerusform>%1 scatters: %n giro
</numerusform>
            <numerusform>%1 scatters: %n giros
</numerusform>
        </translation>
    </message>
    <message>
        <source>Retriggers add to
the spins still owed.</source>
        <translation>Cada reactivación
suma más giros.</translation>
    </message>
    <message>
        <source>MULTIPLIER</source>
        <translation>MULTIPLICADOR</translation>
    </message>
    <message>
        <source>×%1  %2 in %3
</source>
        <translation>×%1  %2 de %3
</translation>
    </message>
    <message>
        <source>free-spin wins, with
a wild in view only</source>
        <translation>en giros gratis, solo
con un wild visible</translation>
    </message>
    <message>
        <source>THE 25 PAYLINES  ·  runs pay from the leftmost reel</source>
        <translation>LAS 25 LÍNEAS  ·  pagan desde el rodillo izquierdo</translation>
    </message>
    <message>
        <source>Return to player</source>
        <translation>Retorno al jugador</translation>
    </message>
    <message>
        <source>from the base game</source>
        <translation>del juego base</translation>
    </message>
    <message>
        <source>from free spins</source>
        <translation>de los giros gratis</translation>
    </message>
    <message>
        <source>Spins that win</source>
        <translation>Giros ganadores</translation>
    </message>
    <message>
        <source>Free spins awarded</source>
        <translation>Giros gratis obtenidos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>1 in </source>
        <translation>1 de </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Murko Pay Table</source>
        <translation>Tabla de pagos de Murko</translation>
    </message>
    <message>
        <source>LINE PAYS IN CREDITS AT %1 PER LINE  ·  %2 %3  ·  PAYOUT %4</source>
        <translation>PAGOS POR LÍNEA EN CRÉDITOS A %1 POR LÍNEA  ·  %2 %3  ·  PAGO %4</translation>
    </message>
    <message>
        <source>LINE</source>
        <comment>one payline played</comment>
        <translation>LÍNEA</translation>
    </message>
    <message>
        <source>LINES</source>
        <comment>paylines played</comment>
        <translation>LÍNEAS</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>ilimitado</translation>
    </message>
    <message>
        <source>Payline %1</source>
        <translation>Línea de pago %1</translation>
    </message>
    <message>
        <source>%1 pay %2 times the bet</source>
        <translation>%1 pagan %2 veces la apuesta</translation>
    </message>
    <message>
        <source>%1 pay %2</source>
        <translation>%1 pagan %2</translation>
    </message>
    <message>
        <source>%1 pay nothing</source>
        <translation>%1 no pagan nada</translation>
    </message>
</context>
<context>
    <name>murko::MurkoScreen</name>
    <message>
        <source>Current Player</source>
        <comment>window title, followed by the player&apos;s name</comment>
        <translation>Jugador actual</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>menu</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Paytable</source>
        <comment>menu</comment>
        <translation>Tabla de &amp;pagos</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <comment>menu</comment>
        <translation>&amp;acerca de</translation>
    </message>
    <message>
        <source>PayLines</source>
        <comment>menu</comment>
        <translation>Líneas de pago</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <comment>menu</comment>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;exit</source>
        <comment>menu</comment>
        <translation>&amp;salir</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <comment>meter caption</comment>
        <translation>CRÉDITO</translation>
    </message>
    <message>
        <source>WIN</source>
        <comment>meter caption: the win of the last spin</comment>
        <translation>PREMIO</translation>
    </message>
    <message>
        <source>LAST BET</source>
        <comment>meter caption: the stake of the last spin</comment>
        <translation>ÚLTIMA APUESTA</translation>
    </message>
    <message>
        <source>THIS WIN</source>
        <comment>meter caption: the win of the free spin just played</comment>
        <translation>ESTE PREMIO</translation>
    </message>
    <message>
        <source>Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )</source>
        <translation>Pase el ratón sobre las marcas de línea para ver las líneas de pago ( HAGA CLIC PARA VOLVER AL JUEGO )</translation>
    </message>
    <message>
        <source>Not enough credit !</source>
        <translation>Crédito insuficiente !</translation>
    </message>
    <message>
        <source>past history</source>
        <comment>the last five gamble cards</comment>
        <translation>cartas anteriores</translation>
    </message>
    <message>
        <source>Line 1 marker, right</source>
        <translation>Marca de línea 1, derecha</translation>
    </message>
    <message>
        <source>Line %1 marker</source>
        <translation>Marca de línea %1</translation>
    </message>
    <message>
        <source>Buy 20 credits</source>
        <translation>Comprar 20 créditos</translation>
    </message>
    <message>
        <source>Buy 5000 credits</source>
        <translation>Comprar 5000 créditos</translation>
    </message>
    <message>
        <source>Gamble the win</source>
        <translation>Arriesgar el premio al doble o nada</translation>
    </message>
    <message>
        <source>Autoplay on</source>
        <translation>Encender el juego automático</translation>
    </message>
    <message>
        <source>Spins at the bet in force until turned off; the context menu sets its limits</source>
        <translation>Gira con la apuesta actual hasta que se apague; el menú contextual fija sus límites</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Free spins</source>
        <translation>Giros gratis</translation>
    </message>
    <message>
        <source>The card drawn</source>
        <translation>La carta sacada</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Apostar al rojo</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Apostar al negro</translation>
    </message>
    <message>
        <source>Bet on %1</source>
        <translation>Apostar a %1</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Doble o nada</translation>
    </message>
</context>
<context>
    <name>murko::Notices</name>
    <message>
        <source><byte value="xd"/>No copy of the file could be kept.</source>
        <translation><byte value="xd"/>No se pudo guardar ninguna copia del archivo.</translation>
    </message>
    <message>
        <source><byte value="xd"/>A copy of the file was kept as<byte value="xd"/></source>
        <translation><byte value="xd"/>Se guardó una copia del archivo como<byte value="xd"/></translation>
    </message>
    <message>
        <source>Your game is saved again !!</source>
        <translation>Su partida vuelve a guardarse !!</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>The disk may be full, or the settings folder read-only.<byte value="xd"/>Play goes on, and every spin tries to save again.</source>
        <translation>Lo siento... No se pudo guardar su partida !!!<byte value="xd"/>Puede que el disco esté lleno o que la carpeta de ajustes sea de solo lectura.<byte value="xd"/>El juego sigue y cada giro intenta guardar de nuevo.</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>The player cannot be changed until it is.</source>
        <translation>Lo siento... No se pudo guardar su partida !!!<byte value="xd"/>No se puede cambiar de jugador hasta que se guarde.</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>Everything played since the last save will be lost.<byte value="xd"/>Free some space, then press Yes to try again.<byte value="xd"/>Press No to quit without saving.</source>
        <translation>Lo siento... No se pudo guardar su partida !!!<byte value="xd"/>Se perderá todo lo jugado desde el último guardado.<byte value="xd"/>Libere espacio y pulse Sí para intentarlo de nuevo.<byte value="xd"/>Pulse No para salir sin guardar.</translation>
    </message>
    <message>
        <source>Some of the stored players could not be read.</source>
        <translation>No se pudieron leer algunos de los jugadores guardados.</translation>
    </message>
    <message>
        <source>A free-spin series could not be played on.<byte value="xd"/>Its win of %1 is on your credit.</source>
        <translation>No se pudo continuar una serie de giros gratis.<byte value="xd"/>Su premio de %1 está en su crédito.</translation>
    </message>
    <message>
        <source>The players&apos; file held much the game does not use.</source>
        <translation>El archivo de jugadores contenía mucho que el juego no usa.</translation>
    </message>
    <message>
        <source>Sorry... Your credit is full,<byte value="xd"/>The free spins end here<byte value="xd"/>(Take your win !!!)</source>
        <translation>Lo siento... Su crédito está lleno,<byte value="xd"/>Los giros gratis terminan aquí<byte value="xd"/>(Cobre su premio !!!)</translation>
    </message>
    <message>
        <source>Sorry... Your credit is full,<byte value="xd"/>This bet could win more than it holds<byte value="xd"/>(Try a smaller bet !!!)</source>
        <translation>Lo siento... Su crédito está lleno,<byte value="xd"/>Esta apuesta podría ganar más de lo que cabe<byte value="xd"/>(Pruebe una apuesta menor !!!)</translation>
    </message>
    <message>
        <source>The game cannot make sure it is the only one running !!!
(Its settings folder cannot be locked.)
Two games at once would overwrite each other&apos;s play.
Play anyway ?</source>
        <translation>El juego no puede asegurarse de ser el único en marcha !!!
(No se puede bloquear su carpeta de ajustes.)
Dos juegos a la vez sobrescribirían las partidas del otro.
¿Jugar de todos modos ?</translation>
    </message>
    <message>
        <source>The game is already running.</source>
        <translation>El juego ya está en marcha.</translation>
    </message>
</context>
<context>
    <name>murko::Options</name>
    <message>
        <source>Current Player</source>
        <translation>Jugador actual</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Total Wagered</source>
        <translation>Total apostado</translation>
    </message>
    <message>
        <source>Total Won</source>
        <translation>Total ganado</translation>
    </message>
    <message>
        <source>Winning/Losing</source>
        <translation>Ganancia/Pérdida</translation>
    </message>
    <message>
        <source>Returned To Player</source>
        <translation>Retorno al jugador</translation>
    </message>
    <message>
        <source>Total Invested</source>
        <translation>Total invertido</translation>
    </message>
    <message>
        <source>Freespins Won</source>
        <translation>Giros gratis ganados</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>No se escribió nada</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nombre demasiado largo</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>¿Seguro que quiere borrar los datos del jugador actual ?</translation>
    </message>
    <message>
        <source>Current Speed =</source>
        <translation>Velocidad actual =</translation>
    </message>
    <message>
        <source>Already 800 X 600 resolution !!<byte value="xd"/></source>
        <translation>Ya está en resolución 800 X 600 !!<byte value="xd"/></translation>
    </message>
    <message>
        <source>This display cannot change its screen size !!<byte value="xd"/></source>
        <translation>Esta pantalla no puede cambiar de tamaño !!<byte value="xd"/></translation>
    </message>
    <message>
        <source>As the desktop (%1)</source>
        <translation>Como el escritorio (%1)</translation>
    </message>
</context>
<context>
    <name>murko::Payout</name>
    <message>
        <source>Realistic</source>
        <translation>Realista</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Generosa</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>Máquina soñada !!</translation>
    </message>
</context>
<context>
    <name>murko::Shell</name>
    <message>
        <source>LARGE FONTS BEING USED !!!</source>
        <translation>SE ESTÁN USANDO FUENTES GRANDES !!!</translation>
    </message>
    <message>
        <source>You are still using Large Fonts!!,This Game Will Not Run Correctly.</source>
        <translation>Todavía usa fuentes grandes!!, Este juego no funcionará bien.</translation>
    </message>
    <message>
        <source>There is no facility in this software to change them.</source>
        <translation>Este programa no ofrece forma de cambiarlas.</translation>
    </message>
    <message>
        <source>To Change Manually :-</source>
        <translation>Para cambiarlas a mano :-</translation>
    </message>
    <message>
        <source>Right Click On DeskTop</source>
        <translation>Clic derecho en el escritorio</translation>
    </message>
    <message>
        <source>Select Properties</source>
        <translation>Elegir Propiedades</translation>
    </message>
    <message>
        <source>Select Settings</source>
        <translation>Elegir Configuración</translation>
    </message>
    <message>
        <source>Click Advanced Button</source>
        <translation>Pulsar el botón Avanzado</translation>
    </message>
    <message>
        <source>Select SMALL Fonts (or 96 DPI)</source>
        <translation>Elegir fuentes PEQUEÑAS (o 96 PPP)</translation>
    </message>
    <message>
        <source>A Re-Boot Is Then Required</source>
        <translation>Después hay que reiniciar</translation>
    </message>
    <message>
        <source>To Change Back After Do The Reverse :-</source>
        <translation>Para volver atrás después, haga lo contrario :-</translation>
    </message>
</context>
<context>
    <name>murko::SpinSequence</name>
    <message>
        <source>Good Luck</source>
        <translation>Buena suerte</translation>
    </message>
    <message>
        <source>No Win</source>
        <comment>the spin paid nothing</comment>
        <translation>Sin premio</translation>
    </message>
</context>
<context>
    <name>murko::SpokenNames</name>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Nueves</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Jotas</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Reinas</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Reyes</translation>
    </message>
    <message>
        <source>Cauldron</source>
        <translation>Caldero</translation>
    </message>
    <message>
        <source>Cauldrons</source>
        <translation>Calderos</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Cráneo</translation>
    </message>
    <message>
        <source>Skulls</source>
        <translation>Cráneos</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantasmas</translation>
    </message>
    <message>
        <source>Werewolf</source>
        <translation>Hombre lobo</translation>
    </message>
    <message>
        <source>Werewolves</source>
        <translation>Hombres lobo</translation>
    </message>
    <message>
        <source>Black skull</source>
        <translation>Calavera</translation>
    </message>
    <message>
        <source>Black skulls</source>
        <translation>Calaveras</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Castillos</translation>
    </message>
    <message>
        <source>Devil, wild</source>
        <translation>Diablo, wild</translation>
    </message>
    <message>
        <source>Devils</source>
        <translation>Diablos</translation>
    </message>
    <message>
        <source>Moon, scatter</source>
        <translation>Luna, scatter</translation>
    </message>
    <message>
        <source>Moons</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>no</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>one %1</source>
        <translation>1 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ace of %1</source>
        <translation>As de %1</translation>
    </message>
    <message>
        <source>Bet 1 credit per line</source>
        <translation>Apostar 1 crédito por línea</translation>
    </message>
    <message>
        <source>Bet %1 credits per line</source>
        <translation>Apostar %1 créditos por línea</translation>
    </message>
    <message>
        <source>on 1 line</source>
        <translation>en 1 línea</translation>
    </message>
    <message>
        <source>on %1 lines</source>
        <translation>en %1 líneas</translation>
    </message>
    <message>
        <source>%1 %2 and spin</source>
        <translation>%1 %2 y girar</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <translation>Jugar 1 línea</translation>
    </message>
    <message>
        <source>Play %1 lines</source>
        <translation>Jugar %1 líneas</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <translation>%1, elegido</translation>
    </message>
    <message>
        <source>Autoplay off</source>
        <translation>Apagar el juego automático</translation>
    </message>
    <message>
        <source>Autoplay off, 1 spin left</source>
        <translation>Apagar el juego automático, queda 1 giro</translation>
    </message>
    <message>
        <source>Autoplay off, %1 spins left</source>
        <translation>Apagar el juego automático, quedan %1 giros</translation>
    </message>
    <message>
        <source>Take win of %1</source>
        <translation>Cobrar el premio de %1</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Cobrar el premio</translation>
    </message>
</context>
<context>
    <name>murko::Symbols</name>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Cauldron</source>
        <translation>Caldero</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Cráneo</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Werewolf</source>
        <translation>Hombre lobo</translation>
    </message>
    <message>
        <source>Black skull</source>
        <translation>Calavera</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diablo</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
</context>
<context>
    <name>murko::history::Recall</name>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Contando...</translation>
    </message>
    <message>
        <source>game %1</source>
        <comment>the chart&apos;s axis: the games in order</comment>
        <translation>partida %1</translation>
    </message>
    <message>
        <source>credit bought</source>
        <translation>crédito comprado</translation>
    </message>
    <message>
        <source>Paid spin</source>
        <translation>Giro pagado</translation>
    </message>
    <message>
        <source>Free spin %1 of %2   x%3</source>
        <translation>Giro gratis %1 de %2   x%3</translation>
    </message>
    <message numerus="yes">
        <source>   +%n free spins</source>
        <translation>
            <numerusform>   +%n giro gratis</numerusform>
            <numerusform>   +%n giros gratis</numerusform>
        </translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>the gamble bet on a red card</comment>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>the gamble bet on a black card</comment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Palo</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As de corazones</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de tréboles</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As de diamantes</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de picas</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>en juego</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>completa</translation>
    </message>
    <message>
        <source>ended by a restart</source>
        <translation>terminada por un reinicio</translation>
    </message>
</context>
<context>
    <name>murko::history::RecallWindow</name>
    <message>
        <source>No games yet.</source>
        <translation>Aún no hay partidas.</translation>
    </message>
    <message>
        <source>Too few games to tell luck from the machine&apos;s mathematics.</source>
        <translation>Muy pocas partidas para distinguir la suerte de las matemáticas de la máquina.</translation>
    </message>
    <message>
        <source>Above the band: the machine has been lucky for you.</source>
        <translation>Por encima de la banda: la máquina le ha dado suerte.</translation>
    </message>
    <message>
        <source>Below the band: the machine has been unlucky for you.</source>
        <translation>Por debajo de la banda: la máquina le ha dado mala suerte.</translation>
    </message>
    <message>
        <source>Inside the band: the machine has paid as its mathematics says.</source>
        <translation>Dentro de la banda: la máquina ha pagado como dicen sus matemáticas.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>REPASO</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ESTADÍSTICAS</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Guardar como CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>BET PER LINE</source>
        <translation>APUESTA POR LÍNEA</translation>
    </message>
    <message>
        <source>LINES</source>
        <comment>the number of paylines played</comment>
        <translation>LÍNEAS</translation>
    </message>
    <message>
        <source>STAKE</source>
        <translation>APUESTA</translation>
    </message>
    <message>
        <source>CREDIT BEFORE</source>
        <translation>CRÉDITO ANTES</translation>
    </message>
    <message>
        <source>SPIN WIN</source>
        <translation>PREMIO DEL GIRO</translation>
    </message>
    <message>
        <source>GAME WIN</source>
        <translation>PREMIO TOTAL</translation>
    </message>
    <message>
        <source>CREDIT AFTER</source>
        <translation>CRÉDITO DESPUÉS</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>DOBLE O NADA</translation>
    </message>
    <message>
        <source>GAIN OR LOSS SINCE THE FIRST GAME</source>
        <translation>GANANCIA O PÉRDIDA DESDE LA PRIMERA PARTIDA</translation>
    </message>
    <message>
        <source>STAKED / WON</source>
        <translation>APOSTADO / GANADO</translation>
    </message>
    <message>
        <source>YOUR RETURN</source>
        <translation>SU RETORNO</translation>
    </message>
    <message>
        <source>THE MACHINE&apos;S RETURN</source>
        <translation>RETORNO DE LA MÁQUINA</translation>
    </message>
    <message>
        <source>95% BAND</source>
        <translation>BANDA DEL 95 %</translation>
    </message>
    <message>
        <source>HIT FREQUENCY</source>
        <translation>TASA DE ACIERTO</translation>
    </message>
    <message>
        <source>FREE-SPIN SERIES</source>
        <translation>SERIES DE GIROS GRATIS</translation>
    </message>
    <message>
        <source>BIGGEST WIN</source>
        <translation>MAYOR PREMIO</translation>
    </message>
    <message>
        <source>LONGEST RUN WITHOUT A WIN</source>
        <translation>MAYOR RACHA SIN PREMIO</translation>
    </message>
    <message>
        <source>A game is a paid spin with its free spins and its gamble. A hit is a game that paid anything; the biggest win is the most one game paid; a run without a win counts games in a row that paid nothing. The 95% band is where 95 sessions in 100 of these games at these bets end, from the machine&apos;s exact odds; it is drawn once it lies wholly above a return of nothing.</source>
        <translation>Una partida es un giro pagado con sus giros gratis y su doble o nada. Un acierto es una partida que pagó algo; el mayor premio es lo máximo que pagó una partida; una racha sin premio cuenta partidas seguidas que no pagaron nada. La banda del 95 % es donde terminan 95 de cada 100 sesiones de estas partidas con estas apuestas, según las probabilidades exactas de la máquina; se dibuja cuando queda por completo por encima de un retorno nulo.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>: no games yet</source>
        <translation>: aún no hay partidas</translation>
    </message>
    <message>
        <source>Games appear here once they are played.</source>
        <translation>Las partidas aparecen aquí una vez jugadas.</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Game %1 before the last</source>
        <translation>Partida %1 antes de la última</translation>
    </message>
    <message>
        <source>%1 of the last %2 · %3%4</source>
        <translation>%1 de las últimas %2 · %3%4</translation>
    </message>
    <message>
        <source>d MMM yyyy, HH:mm:ss</source>
        <comment>the date of a game, as QDateTime writes it</comment>
        <translation>d MMM yyyy, HH:mm:ss</translation>
    </message>
    <message>
        <source>Line %1: %2 x %3 pays %4</source>
        <translation>Línea %1: %2 x %3 paga %4</translation>
    </message>
    <message>
        <source>%1 scatters pay %2</source>
        <translation>%1 scatters pagan %2</translation>
    </message>
    <message>
        <source>Multiplied by %1</source>
        <translation>Multiplicado por %1</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <translation>%1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 on %2, %3: %4</source>
        <translation>%1 a %2, %3: %4</translation>
    </message>
    <message>
        <source>won %1</source>
        <translation>ganó %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdió</translation>
    </message>
    <message>
        <source>Not gambled</source>
        <translation>Sin doble o nada</translation>
    </message>
    <message>
        <source>%1 taken into the gamble and collected</source>
        <translation>%1 llevado al doble o nada y cobrado</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Counting the games kept...</source>
        <translation>Contando las partidas guardadas...</translation>
    </message>
    <message numerus="yes">
        <source>%n games kept</source>
        <translation>
            <numerusform>%n partida guardada</numerusform>
            <numerusform>%n partidas guardadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>after %n games</source>
        <translation>
            <numerusform>tras %n partida</numerusform>
            <numerusform>tras %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partida</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n partida</numerusform>
            <numerusform>%n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reels as they stopped</source>
        <translation>Los rodillos tal como se detuvieron</translation>
    </message>
    <message>
        <source>Gain or loss since the first game, game by game</source>
        <translation>Ganancia o pérdida desde la primera partida, partida a partida</translation>
    </message>
</context>
</TS>
