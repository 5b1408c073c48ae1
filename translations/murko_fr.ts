<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CabinetMode</name>
    <message>
        <source>Keys: Tab and the arrows move between the buttons, Enter presses the one lit. Space spins again at the same bet and takes the win of a series. 1 to 6 bet and spin, L lines, C coin, N note, G gamble, A autoplay, T take win. In the gamble: R red, B black, H hearts, C clubs, D diamonds, S spades, T collect. F1 pay table, F2 Options, F3 PayLines (Escape returns), F4 History, F5 autoplay settings, F11 full screen.</source>
        <translation>Touches : Tab et les flèches passent d&apos;un bouton à l&apos;autre, Entrée appuie sur celui allumé. Espace relance à la même mise et prend le gain d&apos;une série. 1 à 6 misent et lancent, L lignes, C pièce, N billet, G quitte ou double, A jeu auto, T prendre le gain. Au quitte ou double : R rouge, B noir, H cœur, C trèfle, D carreau, S pique, T encaisser. F1 table des gains, F2 Options, F3 Lignes (Échap revient), F4 Historique, F5 réglages du jeu auto, F11 plein écran.</translation>
    </message>
</context>
<context>
    <name>murko::AboutMurko</name>
    <message>
        <source>About Murko</source>
        <translation>À propos de Murko</translation>
    </message>
    <message>
        <source>A haunted five-reel video slot: 25 paylines, a wild Devil, a scatter Moon, free spins with multipliers and a card gamble. Played for fun credits only.</source>
        <translation>Une machine à sous vidéo hantée à cinq rouleaux : 25 lignes de paiement, un Diable wild, une Lune scatter, des tours gratuits avec multiplicateurs et un quitte ou double aux cartes. On n&apos;y joue qu&apos;avec des crédits fictifs.</translation>
    </message>
    <message>
        <source>Every picture and sound is our own, made from scratch by the game&apos;s generators: the pictures are drawn as SVG by Python scripts, the sounds synthesised by another.</source>
        <translation>Chaque image et chaque son sont les nôtres, créés de zéro par les générateurs du jeu : les images sont dessinées en SVG par des scripts Python, les sons synthétisés par un autre.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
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
        <translation>La lune de Murko</translation>
    </message>
</context>
<context>
    <name>murko::Accessibility</name>
    <message>
        <source>Reels</source>
        <translation>Rouleaux</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rouleau %1</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>Rangée du haut</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>Rangée du milieu</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <translation>Rangée du bas</translation>
    </message>
    <message>
        <source>Reel %1, %2</source>
        <translation>Rouleau %1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>1 credit</source>
        <translation>1 crédit</translation>
    </message>
    <message>
        <source>%1 credits</source>
        <translation>%1 crédits</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Card face down</source>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>Slot machine</source>
        <translation>Machine à sous</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Last bet</source>
        <translation>Dernière mise</translation>
    </message>
    <message>
        <source>This win</source>
        <translation>Ce gain</translation>
    </message>
</context>
<context>
    <name>murko::Announcer</name>
    <message>
        <source>No win</source>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>line %1, %2, %3</source>
        <translation>ligne %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 pay %2</source>
        <translation>%1 paient %2</translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Gain %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Free spin %1 of %2</source>
        <translation>Tour gratuit %1 sur %2</translation>
    </message>
    <message>
        <source>%1, multiplier %2</source>
        <translation>%1, multiplicateur %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Not enough credit</source>
        <translation>Crédit insuffisant</translation>
    </message>
    <message>
        <source>%1 more free spins, %2 in all</source>
        <translation>%1 tours gratuits de plus, %2 en tout</translation>
    </message>
    <message>
        <source>%1 free spins won</source>
        <translation>%1 tours gratuits gagnés</translation>
    </message>
    <message>
        <source>Free spins completed: %1 won. Take win to collect it</source>
        <translation>Tours gratuits terminés : %1 gagnés. TAKE WIN pour encaisser</translation>
    </message>
    <message>
        <source>Gamble %1: red or black doubles it, a suit quadruples it</source>
        <translation>Quitte ou double %1 : rouge ou noir double, une couleur quadruple</translation>
    </message>
    <message>
        <source>Bet on %1: %2, won; stake %3</source>
        <translation>Mise sur %1 : %2, gagné ; mise %3</translation>
    </message>
    <message>
        <source>Bet on %1: %2, lost</source>
        <translation>Mise sur %1 : %2, perdu</translation>
    </message>
    <message>
        <source>Took %1, credit %2</source>
        <translation>%1 pris, crédit %2</translation>
    </message>
    <message>
        <source>Collected %1, credit %2</source>
        <translation>%1 encaissé, crédit %2</translation>
    </message>
    <message>
        <source>Bought %1 credits, credit %2</source>
        <translation>%1 crédits achetés, crédit %2</translation>
    </message>
    <message>
        <source>Credit %1</source>
        <translation>Crédit %1</translation>
    </message>
    <message>
        <source>Player %1, credit %2</source>
        <translation>Joueur %1, crédit %2</translation>
    </message>
</context>
<context>
    <name>murko::Autoplay</name>
    <message>
        <source> ..............PLEASE READ.................</source>
        <translation> ..............À LIRE.................</translation>
    </message>
    <message>
        <source> When you use this function all other Functions are</source>
        <translation> Pendant cette fonction, toutes les autres fonctions</translation>
    </message>
    <message>
        <source>   unavailable to you until you turn the Autoplay OFF </source>
        <translation>   sont bloquées jusqu&apos;à l&apos;arrêt du jeu auto </translation>
    </message>
    <message>
        <source> To turn Autoplay OFF Click on the Autoplayoff button.</source>
        <translation> Pour l&apos;arrêter, cliquez sur le bouton AUTOPLAY OFF.</translation>
    </message>
    <message>
        <source>  This message will not appear again</source>
        <translation>  Ce message ne s&apos;affichera plus</translation>
    </message>
    <message numerus="yes">
        <source>Autoplay stopped: %n spins played</source>
        <translation>
            <numerusform>Jeu auto arrêté : %n tour joué</numerusform>
            <numerusform>Jeu auto arrêté : %n tours joués</numerusform>
        </translation>
    </message>
    <message>
        <source>Autoplay stopped: the credit fell by %1 or more</source>
        <translation>Jeu auto arrêté : crédit en baisse de %1 ou plus</translation>
    </message>
    <message>
        <source>Autoplay stopped: a win of %1</source>
        <translation>Jeu auto arrêté : un gain de %1</translation>
    </message>
    <message>
        <source>Autoplay stopped: free spins won</source>
        <translation>Jeu auto arrêté : tours gratuits gagnés</translation>
    </message>
</context>
<context>
    <name>murko::AutoplaySettings</name>
    <message>
        <source>no limit</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>Autoplay settings</source>
        <translation>Réglages du jeu auto</translation>
    </message>
    <message>
        <source>AUTOPLAY SETTINGS</source>
        <translation>RÉGLAGES DU JEU AUTO</translation>
    </message>
    <message>
        <source>Stop when free spins are won</source>
        <translation>Arrêter si des tours gratuits sont gagnés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Arrêter après</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n tour</numerusform>
            <numerusform>%n tours</numerusform>
        </translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Stop when</source>
        <translation>Arrêter quand</translation>
    </message>
    <message>
        <source>the credit has fallen by</source>
        <translation>le crédit a baissé de</translation>
    </message>
    <message>
        <source>one win reaches</source>
        <translation>un gain atteint</translation>
    </message>
    <message>
        <source>Stop when the credit has fallen by</source>
        <translation>Arrêter quand le crédit a baissé de</translation>
    </message>
    <message>
        <source>Stop when one win reaches</source>
        <translation>Arrêter quand un gain atteint</translation>
    </message>
</context>
<context>
    <name>murko::CreditInput</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take toooo long !!!)</source>
        <translation>Désolé... Vous avez atteint la limite, <byte value="xd"/>Perdez-en d&apos;abord un peu<byte value="xd"/>(Ça ne devrait pas être trèèès long !!!)</translation>
    </message>
</context>
<context>
    <name>murko::FreeSpins</name>
    <message>
        <source>Freespins Remaining =</source>
        <translation>Tours gratuits restants =</translation>
    </message>
    <message>
        <source>Freegames Won =</source>
        <translation>Tours gratuits gagnés =</translation>
    </message>
    <message>
        <source>Freespins Completed</source>
        <translation>Tours gratuits terminés</translation>
    </message>
</context>
<context>
    <name>murko::FrmMurkoOptions</name>
    <message>
        <source>ON</source>
        <comment>an option switched on</comment>
        <translation>OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>an option switched off</comment>
        <translation>NON</translation>
    </message>
    <message>
        <source>Murko Options</source>
        <translation>Options de Murko</translation>
    </message>
    <message>
        <source>Vacant</source>
        <comment>an empty player slot</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOUEURS</translation>
    </message>
    <message>
        <source>Input Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <translation>puis Entrée</translation>
    </message>
    <message>
        <source>Delete Current Player</source>
        <translation>Supprimer le joueur actuel</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>Payout %</source>
        <translation>Retour %</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Autoplay settings</source>
        <translation>Réglages du jeu auto</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>OK – Fermer et enregistrer</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Taille de l&apos;écran</translation>
    </message>
    <message>
        <source>Large Size 800X600</source>
        <translation>Grand 800X600</translation>
    </message>
    <message>
        <source>Origonal Screen Size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>F11 goes in and out of full screen, Escape leaves it</source>
        <translation>F11 entre et sort du plein écran, Échap le quitte</translation>
    </message>
    <message>
        <source>Note :- Some machines 
may not support this 
option.</source>
        <translation>Note :- Certaines machines 
ne gèrent pas 
cette option.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The new language is used from the next start.</source>
        <translation>La nouvelle langue s&apos;applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Joueur %1 : %2</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Reel speed 1, fastest</source>
        <translation>Vitesse des rouleaux 1, la plus rapide</translation>
    </message>
    <message>
        <source>Reel speed 5, slowest</source>
        <translation>Vitesse des rouleaux 5, la plus lente</translation>
    </message>
    <message>
        <source>Reel speed %1</source>
        <translation>Vitesse des rouleaux %1</translation>
    </message>
    <message>
        <source>Win counter on</source>
        <translation>Compteur de gains activé</translation>
    </message>
    <message>
        <source>Win counter off</source>
        <translation>Compteur de gains coupé</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Moins d&apos;animations</translation>
    </message>
    <message>
        <source>Still highlights instead of flashing, and reels that stop without spinning</source>
        <translation>Surlignages fixes au lieu de clignotements, et rouleaux qui s&apos;arrêtent sans tourner</translation>
    </message>
</context>
<context>
    <name>murko::Gamble</name>
    <message>
        <source>At Risk</source>
        <comment>the stake in the gamble</comment>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>No Win</source>
        <comment>the gamble was lost</comment>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Black/Red Win = </source>
        <translation>Gain Noir/Rouge = </translation>
    </message>
    <message>
        <source>Suit Win = </source>
        <translation>Gain Couleur = </translation>
    </message>
</context>
<context>
    <name>murko::History</name>
    <message>
        <source>Save as CSV...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The game history could not be read. It was kept as
%1
and a new history has been started.</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être lu. Il a été conservé sous
%1
et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The game history cannot be kept in
%1
The game plays on without it.</source>
        <translation>L&apos;historique des parties ne peut pas être conservé dans
%1
Le jeu continue sans lui.</translation>
    </message>
    <message>
        <source>The games that were waiting to go into the game history could not be read. They were kept as
%1</source>
        <translation>Les parties en attente d&apos;entrer dans l&apos;historique n&apos;ont pas pu être lues. Elles ont été conservées sous
%1</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>The disk is full.<byte value="xd"/>Your games are kept, and written as soon as there is room.</source>
        <translation>Désolé... L&apos;historique des parties n&apos;a pas pu être écrit !!!<byte value="xd"/>Le disque est plein.<byte value="xd"/>Vos parties sont conservées et seront écrites dès qu&apos;il y aura de la place.</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>The disk fails to read or write it.<byte value="xd"/>Your games are kept, and written as soon as it answers.</source>
        <translation>Désolé... L&apos;historique des parties n&apos;a pas pu être écrit !!!<byte value="xd"/>Le disque n&apos;arrive pas à le lire ou à l&apos;écrire.<byte value="xd"/>Vos parties sont conservées et seront écrites dès qu&apos;il répondra.</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>Its file can only be read.<byte value="xd"/>Your games are kept, and written as soon as it can be written.</source>
        <translation>Désolé... L&apos;historique des parties n&apos;a pas pu être écrit !!!<byte value="xd"/>Son fichier ne peut qu&apos;être lu.<byte value="xd"/>Vos parties sont conservées et seront écrites dès qu&apos;il pourra être écrit.</translation>
    </message>
    <message>
        <source>The game history cannot be written in
%1
The game plays on without it.</source>
        <translation>L&apos;historique des parties ne peut pas être écrit dans
%1
Le jeu continue sans lui.</translation>
    </message>
    <message>
        <source>The game history could not be written. It was kept as
%1
and a new history has been started.</source>
        <translation>L&apos;historique des parties n&apos;a pas pu être écrit. Il a été conservé sous
%1
et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The history could not be saved as
%1</source>
        <translation>L&apos;historique n&apos;a pas pu être enregistré sous
%1</translation>
    </message>
</context>
<context>
    <name>murko::MurkoPays</name>
    <message>
        <source>The payout level sets how often a big win stands: a win of more than twice the stake is kept one time in %1 and otherwise the reels are drawn again (Realistic one in 5, Loose one in 4, Dream Machine one in 3).</source>
        <translation>Le niveau de retour fixe la fréquence à laquelle un gros gain est maintenu : un gain de plus du double de la mise est gardé une fois sur %1, sinon les rouleaux sont tirés à nouveau (Réaliste une fois sur 5, Généreuse une fois sur 4, Machine de rêve une fois sur 3).</translation>
    </message>
    <message>
        <source>PAY TABLE</source>
        <translation>TABLE DES GAINS</translation>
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
        <translation> et </translation>
    </message>
    <message>
        <source>WILD DEVIL
On reels %1.
Stands in for every
line symbol, counts
as a scatter.</source>
        <translation>DIABLE WILD
Rouleaux %1.
Remplace tout
symbole de ligne,
vaut un scatter.</translation>
    </message>
    <message>
        <source>SCATTER MOON</source>
        <translation>LUNE SCATTER</translation>
    </message>
    <message>
        <source>%1 × bet</source>
        <translation>%1 × mise</translation>
    </message>
    <message>
        <source>total bet, anywhere</source>
        <translation>mise totale, partout</translation>
    </message>
    <message>
        <source>FREE SPINS</source>
        <translation>TOURS GRATUITS</translation>
    </message>
    <message numerus="yes">
        <source>%1 scatters: %n spins
</source>
        <translation>
            <numerusform>%1 scatters : %n tour
</numerusform>
            <numerusform>%1 scatters : %n tours
</numerusform>
        </translation>
    </message>
    <message>
        <source>Retriggers add to
the spins still owed.</source>
        <translation>Relances ajoutées
aux tours restants.</translation>
    </message>
    <message>
        <source>MULTIPLIER</source>
        <translation>MULTIPLICATEUR</translation>
    </message>
    <message>
        <source>×%1  %2 in %3
</source>
        <translation>×%1  %2 sur %3
</translation>
    </message>
    <message>
        <source>free-spin wins, with
a wild in view only</source>
        <translation>tours gratuits avec
un wild visible</translation>
    </message>
    <message>
        <source>THE 25 PAYLINES  ·  runs pay from the leftmost reel</source>
        <translation>LES 25 LIGNES  ·  gains depuis le rouleau de gauche</translation>
    </message>
    <message>
        <source>Return to player</source>
        <translation>Retour au joueur</translation>
    </message>
    <message>
        <source>from the base game</source>
        <translation>du jeu de base</translation>
    </message>
    <message>
        <source>from free spins</source>
        <translation>des tours gratuits</translation>
    </message>
    <message>
        <source>Spins that win</source>
        <translation>Tours gagnants</translation>
    </message>
    <message>
        <source>Free spins awarded</source>
        <translation>Tours gratuits obtenus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>1 in </source>
        <translation>1 sur </translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Murko Pay Table</source>
        <translation>Table des gains de Murko</translation>
    </message>
    <message>
        <source>LINE PAYS IN CREDITS AT %1 PER LINE  ·  %2 %3  ·  PAYOUT %4</source>
        <translation>GAINS PAR LIGNE EN CRÉDITS À %1 PAR LIGNE  ·  %2 %3  ·  RETOUR %4</translation>
    </message>
    <message>
        <source>LINE</source>
        <comment>one payline played</comment>
        <translation>LIGNE</translation>
    </message>
    <message>
        <source>LINES</source>
        <comment>paylines played</comment>
        <translation>LIGNES</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>Payline %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>%1 pay %2 times the bet</source>
        <translation>%1 paient %2 fois la mise</translation>
    </message>
    <message>
        <source>%1 pay %2</source>
        <translation>%1 paient %2</translation>
    </message>
    <message>
        <source>%1 pay nothing</source>
        <translation>%1 ne paient rien</translation>
    </message>
</context>
<context>
    <name>murko::MurkoScreen</name>
    <message>
        <source>Current Player</source>
        <comment>window title, followed by the player&apos;s name</comment>
        <translation>Joueur actuel</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>menu</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Paytable</source>
        <comment>menu</comment>
        <translation>&amp;Table des gains</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <comment>menu</comment>
        <translation>&amp;à propos</translation>
    </message>
    <message>
        <source>PayLines</source>
        <comment>menu</comment>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <comment>menu</comment>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;exit</source>
        <comment>menu</comment>
        <translation>&amp;quitter</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <comment>meter caption</comment>
        <translation>CRÉDIT</translation>
    </message>
    <message>
        <source>WIN</source>
        <comment>meter caption: the win of the last spin</comment>
        <translation>GAIN</translation>
    </message>
    <message>
        <source>LAST BET</source>
        <comment>meter caption: the stake of the last spin</comment>
        <translation>DERNIÈRE MISE</translation>
    </message>
    <message>
        <source>THIS WIN</source>
        <comment>meter caption: the win of the free spin just played</comment>
        <translation>CE GAIN</translation>
    </message>
    <message>
        <source>Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )</source>
        <translation>Passez la souris sur les marques de ligne pour voir les lignes de paiement ( CLIQUEZ POUR REVENIR AU JEU )</translation>
    </message>
    <message>
        <source>Not enough credit !</source>
        <translation>Crédit insuffisant !</translation>
    </message>
    <message>
        <source>past history</source>
        <comment>the last five gamble cards</comment>
        <translation>cartes passées</translation>
    </message>
    <message>
        <source>Line 1 marker, right</source>
        <translation>Marque de ligne 1, à droite</translation>
    </message>
    <message>
        <source>Line %1 marker</source>
        <translation>Marque de ligne %1</translation>
    </message>
    <message>
        <source>Buy 20 credits</source>
        <translation>Acheter 20 crédits</translation>
    </message>
    <message>
        <source>Buy 5000 credits</source>
        <translation>Acheter 5000 crédits</translation>
    </message>
    <message>
        <source>Gamble the win</source>
        <translation>Jouer le gain à quitte ou double</translation>
    </message>
    <message>
        <source>Autoplay on</source>
        <translation>Lancer le jeu auto</translation>
    </message>
    <message>
        <source>Spins at the bet in force until turned off; the context menu sets its limits</source>
        <translation>Lance les tours à la mise en cours jusqu&apos;à l&apos;arrêt ; le menu contextuel fixe ses limites</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Free spins</source>
        <translation>Tours gratuits</translation>
    </message>
    <message>
        <source>The card drawn</source>
        <translation>La carte tirée</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Miser sur rouge</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Miser sur noir</translation>
    </message>
    <message>
        <source>Bet on %1</source>
        <translation>Miser sur %1</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Quitte ou double</translation>
    </message>
</context>
<context>
    <name>murko::Notices</name>
    <message>
        <source><byte value="xd"/>No copy of the file could be kept.</source>
        <translation><byte value="xd"/>Aucune copie du fichier n&apos;a pu être conservée.</translation>
    </message>
    <message>
        <source><byte value="xd"/>A copy of the file was kept as<byte value="xd"/></source>
        <translation><byte value="xd"/>Une copie du fichier a été conservée sous<byte value="xd"/></translation>
    </message>
    <message>
        <source>Your game is saved again !!</source>
        <translation>Votre partie est de nouveau enregistrée !!</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>The disk may be full, or the settings folder read-only.<byte value="xd"/>Play goes on, and every spin tries to save again.</source>
        <translation>Désolé... Votre partie n&apos;a pas pu être enregistrée !!!<byte value="xd"/>Le disque est peut-être plein, ou le dossier des réglages en lecture seule.<byte value="xd"/>Le jeu continue, et chaque tour tente de nouveau d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>The player cannot be changed until it is.</source>
        <translation>Désolé... Votre partie n&apos;a pas pu être enregistrée !!!<byte value="xd"/>Le joueur ne peut pas être changé tant qu&apos;elle ne l&apos;est pas.</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>Everything played since the last save will be lost.<byte value="xd"/>Free some space, then press Yes to try again.<byte value="xd"/>Press No to quit without saving.</source>
        <translation>Désolé... Votre partie n&apos;a pas pu être enregistrée !!!<byte value="xd"/>Tout ce qui a été joué depuis le dernier enregistrement sera perdu.<byte value="xd"/>Libérez de la place, puis appuyez sur Oui pour réessayer.<byte value="xd"/>Appuyez sur Non pour quitter sans enregistrer.</translation>
    </message>
    <message>
        <source>Some of the stored players could not be read.</source>
        <translation>Certains joueurs enregistrés n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>A free-spin series could not be played on.<byte value="xd"/>Its win of %1 is on your credit.</source>
        <translation>Une série de tours gratuits n&apos;a pas pu être poursuivie.<byte value="xd"/>Son gain de %1 est sur votre crédit.</translation>
    </message>
    <message>
        <source>The players&apos; file held much the game does not use.</source>
        <translation>Le fichier des joueurs contenait beaucoup de choses que le jeu n&apos;utilise pas.</translation>
    </message>
    <message>
        <source>Sorry... Your credit is full,<byte value="xd"/>The free spins end here<byte value="xd"/>(Take your win !!!)</source>
        <translation>Désolé... Votre crédit est plein,<byte value="xd"/>Les tours gratuits s&apos;arrêtent ici<byte value="xd"/>(Prenez votre gain !!!)</translation>
    </message>
    <message>
        <source>Sorry... Your credit is full,<byte value="xd"/>This bet could win more than it holds<byte value="xd"/>(Try a smaller bet !!!)</source>
        <translation>Désolé... Votre crédit est plein,<byte value="xd"/>Cette mise pourrait gagner plus qu&apos;il ne peut contenir<byte value="xd"/>(Essayez une mise plus petite !!!)</translation>
    </message>
    <message>
        <source>The game cannot make sure it is the only one running !!!
(Its settings folder cannot be locked.)
Two games at once would overwrite each other&apos;s play.
Play anyway ?</source>
        <translation>Le jeu ne peut pas s&apos;assurer qu&apos;il est le seul lancé !!!
(Son dossier de réglages ne peut pas être verrouillé.)
Deux jeux à la fois écraseraient les parties l&apos;un de l&apos;autre.
Jouer quand même ?</translation>
    </message>
    <message>
        <source>The game is already running.</source>
        <translation>Le jeu est déjà lancé.</translation>
    </message>
</context>
<context>
    <name>murko::Options</name>
    <message>
        <source>Current Player</source>
        <translation>Joueur actuel</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Total Wagered</source>
        <translation>Total misé</translation>
    </message>
    <message>
        <source>Total Won</source>
        <translation>Total gagné</translation>
    </message>
    <message>
        <source>Winning/Losing</source>
        <translation>Gain/Perte</translation>
    </message>
    <message>
        <source>Returned To Player</source>
        <translation>Retour au joueur</translation>
    </message>
    <message>
        <source>Total Invested</source>
        <translation>Total investi</translation>
    </message>
    <message>
        <source>Freespins Won</source>
        <translation>Tours gratuits gagnés</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>Rien saisi</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nom trop long</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>Voulez-vous vraiment supprimer les données du joueur actuel ?</translation>
    </message>
    <message>
        <source>Current Speed =</source>
        <translation>Vitesse actuelle =</translation>
    </message>
    <message>
        <source>Already 800 X 600 resolution !!<byte value="xd"/></source>
        <translation>Déjà en résolution 800 X 600 !!<byte value="xd"/></translation>
    </message>
    <message>
        <source>This display cannot change its screen size !!<byte value="xd"/></source>
        <translation>Cet écran ne peut pas changer de taille !!<byte value="xd"/></translation>
    </message>
    <message>
        <source>As the desktop (%1)</source>
        <translation>Comme le bureau (%1)</translation>
    </message>
</context>
<context>
    <name>murko::Payout</name>
    <message>
        <source>Realistic</source>
        <translation>Réaliste</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Généreuse</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>Machine de rêve !!</translation>
    </message>
</context>
<context>
    <name>murko::Shell</name>
    <message>
        <source>LARGE FONTS BEING USED !!!</source>
        <translation>GRANDES POLICES UTILISÉES !!!</translation>
    </message>
    <message>
        <source>You are still using Large Fonts!!,This Game Will Not Run Correctly.</source>
        <translation>Vous utilisez encore de grandes polices !!, Ce jeu ne fonctionnera pas correctement.</translation>
    </message>
    <message>
        <source>There is no facility in this software to change them.</source>
        <translation>Ce logiciel ne permet pas de les changer.</translation>
    </message>
    <message>
        <source>To Change Manually :-</source>
        <translation>Pour les changer à la main :-</translation>
    </message>
    <message>
        <source>Right Click On DeskTop</source>
        <translation>Clic droit sur le bureau</translation>
    </message>
    <message>
        <source>Select Properties</source>
        <translation>Choisir Propriétés</translation>
    </message>
    <message>
        <source>Select Settings</source>
        <translation>Choisir Paramètres</translation>
    </message>
    <message>
        <source>Click Advanced Button</source>
        <translation>Cliquer sur Avancé</translation>
    </message>
    <message>
        <source>Select SMALL Fonts (or 96 DPI)</source>
        <translation>Choisir PETITES polices (ou 96 PPP)</translation>
    </message>
    <message>
        <source>A Re-Boot Is Then Required</source>
        <translation>Un redémarrage est alors nécessaire</translation>
    </message>
    <message>
        <source>To Change Back After Do The Reverse :-</source>
        <translation>Pour revenir ensuite, faites l&apos;inverse :-</translation>
    </message>
</context>
<context>
    <name>murko::SpinSequence</name>
    <message>
        <source>Good Luck</source>
        <translation>Bonne chance</translation>
    </message>
    <message>
        <source>No Win</source>
        <comment>the spin paid nothing</comment>
        <translation>Pas de gain</translation>
    </message>
</context>
<context>
    <name>murko::SpokenNames</name>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Valets</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Rois</translation>
    </message>
    <message>
        <source>Cauldron</source>
        <translation>Chaudron</translation>
    </message>
    <message>
        <source>Cauldrons</source>
        <translation>Chaudrons</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Crâne</translation>
    </message>
    <message>
        <source>Skulls</source>
        <translation>Crânes</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantôme</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantômes</translation>
    </message>
    <message>
        <source>Werewolf</source>
        <translation>Loup-garou</translation>
    </message>
    <message>
        <source>Werewolves</source>
        <translation>Loups-garous</translation>
    </message>
    <message>
        <source>Black skull</source>
        <translation>Crâne noir</translation>
    </message>
    <message>
        <source>Black skulls</source>
        <translation>Crânes noirs</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Châteaux</translation>
    </message>
    <message>
        <source>Devil, wild</source>
        <translation>Diable, wild</translation>
    </message>
    <message>
        <source>Devils</source>
        <translation>Diables</translation>
    </message>
    <message>
        <source>Moon, scatter</source>
        <translation>Lune, scatter</translation>
    </message>
    <message>
        <source>Moons</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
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
        <translation>Miser 1 crédit par ligne</translation>
    </message>
    <message>
        <source>Bet %1 credits per line</source>
        <translation>Miser %1 crédits par ligne</translation>
    </message>
    <message>
        <source>on 1 line</source>
        <translation>sur 1 ligne</translation>
    </message>
    <message>
        <source>on %1 lines</source>
        <translation>sur %1 lignes</translation>
    </message>
    <message>
        <source>%1 %2 and spin</source>
        <translation>%1 %2 et lancer</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <translation>Jouer 1 ligne</translation>
    </message>
    <message>
        <source>Play %1 lines</source>
        <translation>Jouer %1 lignes</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <translation>%1, choisi</translation>
    </message>
    <message>
        <source>Autoplay off</source>
        <translation>Arrêter le jeu auto</translation>
    </message>
    <message>
        <source>Autoplay off, 1 spin left</source>
        <translation>Arrêter le jeu auto, 1 tour restant</translation>
    </message>
    <message>
        <source>Autoplay off, %1 spins left</source>
        <translation>Arrêter le jeu auto, %1 tours restants</translation>
    </message>
    <message>
        <source>Take win of %1</source>
        <translation>Prendre le gain de %1</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Prendre le gain</translation>
    </message>
</context>
<context>
    <name>murko::Symbols</name>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Cauldron</source>
        <translation>Chaudron</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Crâne</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantôme</translation>
    </message>
    <message>
        <source>Werewolf</source>
        <translation>Loup-garou</translation>
    </message>
    <message>
        <source>Black skull</source>
        <translation>Crâne noir</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diable</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
</context>
<context>
    <name>murko::history::Recall</name>
    <message>
        <source>No games yet</source>
        <translation>Pas encore de parties</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Calcul...</translation>
    </message>
    <message>
        <source>game %1</source>
        <comment>the chart&apos;s axis: the games in order</comment>
        <translation>partie %1</translation>
    </message>
    <message>
        <source>credit bought</source>
        <translation>crédit acheté</translation>
    </message>
    <message>
        <source>Paid spin</source>
        <translation>Tour payant</translation>
    </message>
    <message>
        <source>Free spin %1 of %2   x%3</source>
        <translation>Tour gratuit %1 sur %2   x%3</translation>
    </message>
    <message numerus="yes">
        <source>   +%n free spins</source>
        <translation>
            <numerusform>   +%n tour gratuit</numerusform>
            <numerusform>   +%n tours gratuits</numerusform>
        </translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreau</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pique</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>the gamble bet on a red card</comment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>the gamble bet on a black card</comment>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As de cœur</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de trèfle</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As de carreau</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de pique</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>ended by a restart</source>
        <translation>terminée par un redémarrage</translation>
    </message>
</context>
<context>
    <name>murko::history::RecallWindow</name>
    <message>
        <source>No games yet.</source>
        <translation>Pas encore de parties.</translation>
    </message>
    <message>
        <source>Too few games to tell luck from the machine&apos;s mathematics.</source>
        <translation>Trop peu de parties pour distinguer la chance des mathématiques de la machine.</translation>
    </message>
    <message>
        <source>Above the band: the machine has been lucky for you.</source>
        <translation>Au-dessus de la bande : la machine vous a porté chance.</translation>
    </message>
    <message>
        <source>Below the band: the machine has been unlucky for you.</source>
        <translation>En dessous de la bande : la machine vous a porté malchance.</translation>
    </message>
    <message>
        <source>Inside the band: the machine has paid as its mathematics says.</source>
        <translation>Dans la bande : la machine a payé comme le disent ses mathématiques.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>RAPPEL</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>BET PER LINE</source>
        <translation>MISE PAR LIGNE</translation>
    </message>
    <message>
        <source>LINES</source>
        <comment>the number of paylines played</comment>
        <translation>LIGNES</translation>
    </message>
    <message>
        <source>STAKE</source>
        <translation>MISE</translation>
    </message>
    <message>
        <source>CREDIT BEFORE</source>
        <translation>CRÉDIT AVANT</translation>
    </message>
    <message>
        <source>SPIN WIN</source>
        <translation>GAIN DU TOUR</translation>
    </message>
    <message>
        <source>GAME WIN</source>
        <translation>GAIN TOTAL</translation>
    </message>
    <message>
        <source>CREDIT AFTER</source>
        <translation>CRÉDIT APRÈS</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>QUITTE OU DOUBLE</translation>
    </message>
    <message>
        <source>GAIN OR LOSS SINCE THE FIRST GAME</source>
        <translation>GAIN OU PERTE DEPUIS LA PREMIÈRE PARTIE</translation>
    </message>
    <message>
        <source>STAKED / WON</source>
        <translation>MISÉ / GAGNÉ</translation>
    </message>
    <message>
        <source>YOUR RETURN</source>
        <translation>VOTRE RETOUR</translation>
    </message>
    <message>
        <source>THE MACHINE&apos;S RETURN</source>
        <translation>RETOUR DE LA MACHINE</translation>
    </message>
    <message>
        <source>95% BAND</source>
        <translation>BANDE À 95 %</translation>
    </message>
    <message>
        <source>HIT FREQUENCY</source>
        <translation>FRÉQUENCE DE GAIN</translation>
    </message>
    <message>
        <source>FREE-SPIN SERIES</source>
        <translation>SÉRIES DE TOURS GRATUITS</translation>
    </message>
    <message>
        <source>BIGGEST WIN</source>
        <translation>PLUS GROS GAIN</translation>
    </message>
    <message>
        <source>LONGEST RUN WITHOUT A WIN</source>
        <translation>PIRE SÉRIE SANS GAIN</translation>
    </message>
    <message>
        <source>A game is a paid spin with its free spins and its gamble. A hit is a game that paid anything; the biggest win is the most one game paid; a run without a win counts games in a row that paid nothing. The 95% band is where 95 sessions in 100 of these games at these bets end, from the machine&apos;s exact odds; it is drawn once it lies wholly above a return of nothing.</source>
        <translation>Une partie est un tour payant avec ses tours gratuits et son quitte ou double. Un coup gagnant est une partie qui a payé quelque chose ; le plus gros gain est le maximum payé par une partie ; une série sans gain compte les parties consécutives qui n&apos;ont rien payé. La bande à 95 % est l&apos;intervalle où finissent 95 sessions sur 100 de ces parties à ces mises, d&apos;après les probabilités exactes de la machine ; elle est tracée dès qu&apos;elle se trouve entièrement au-dessus d&apos;un retour nul.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Pas encore de parties</translation>
    </message>
    <message>
        <source>: no games yet</source>
        <translation> : pas encore de parties</translation>
    </message>
    <message>
        <source>Games appear here once they are played.</source>
        <translation>Les parties apparaissent ici une fois jouées.</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Game %1 before the last</source>
        <translation>Partie %1 avant la dernière</translation>
    </message>
    <message>
        <source>%1 of the last %2 · %3%4</source>
        <translation>%1 des %2 dernières · %3%4</translation>
    </message>
    <message>
        <source>d MMM yyyy, HH:mm:ss</source>
        <comment>the date of a game, as QDateTime writes it</comment>
        <translation>d MMM yyyy, HH:mm:ss</translation>
    </message>
    <message>
        <source>Line %1: %2 x %3 pays %4</source>
        <translation>Ligne %1 : %2 x %3 paie %4</translation>
    </message>
    <message>
        <source>%1 scatters pay %2</source>
        <translation>%1 scatters paient %2</translation>
    </message>
    <message>
        <source>Multiplied by %1</source>
        <translation>Multiplié par %1</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <translation>%1 sur %2 : %3</translation>
    </message>
    <message>
        <source>%1 on %2, %3: %4</source>
        <translation>%1 sur %2, %3 : %4</translation>
    </message>
    <message>
        <source>won %1</source>
        <translation>gagné %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>Not gambled</source>
        <translation>Pas de quitte ou double</translation>
    </message>
    <message>
        <source>%1 taken into the gamble and collected</source>
        <translation>%1 mis en quitte ou double puis encaissé</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Counting the games kept...</source>
        <translation>Décompte des parties conservées...</translation>
    </message>
    <message numerus="yes">
        <source>%n games kept</source>
        <translation>
            <numerusform>%n partie conservée</numerusform>
            <numerusform>%n parties conservées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>after %n games</source>
        <translation>
            <numerusform>après %n partie</numerusform>
            <numerusform>après %n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 partie</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n partie</numerusform>
            <numerusform>%n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Reels as they stopped</source>
        <translation>Les rouleaux tels qu&apos;ils se sont arrêtés</translation>
    </message>
    <message>
        <source>Gain or loss since the first game, game by game</source>
        <translation>Gain ou perte depuis la première partie, partie par partie</translation>
    </message>
</context>
</TS>
