<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CabinetMode</name>
    <message>
        <source>Keys: Tab and the arrows move between the buttons, Enter presses the one lit. Space spins again at the same bet and takes the win of a series. 1 to 6 bet and spin, L lines, C coin, N note, G gamble, A autoplay, T take win. In the gamble: R red, B black, H hearts, C clubs, D diamonds, S spades, T collect. F1 pay table, F2 Options, F3 PayLines (Escape returns), F4 History, F5 autoplay settings, F11 full screen.</source>
        <translation>Teclas: Tab e as setas passam de um botão a outro, Enter aperta o aceso. Espaço gira de novo com a mesma aposta e pega o ganho de uma série. 1 a 6 apostam e giram, L linhas, C moeda, N nota, G dobrar, A jogo automático, T pegar o ganho. No dobrar: R vermelho, B preto, H copas, C paus, D ouros, S espadas, T recolher. F1 tabela de pagamentos, F2 Opções, F3 Linhas (Esc volta), F4 Histórico, F5 ajustes do jogo automático, F11 tela cheia.</translation>
    </message>
</context>
<context>
    <name>murko::AboutMurko</name>
    <message>
        <source>About Murko</source>
        <translation>Sobre o Murko</translation>
    </message>
    <message>
        <source>A haunted five-reel video slot: 25 paylines, a wild Devil, a scatter Moon, free spins with multipliers and a card gamble. Played for fun credits only.</source>
        <translation>Um caça-níqueis de vídeo assombrado com cinco rolos: 25 linhas de pagamento, um Diabo wild, uma Lua scatter, rodadas grátis com multiplicadores e um jogo de dobrar com cartas. Jogado apenas com créditos de diversão.</translation>
    </message>
    <message>
        <source>Every picture and sound is our own, made from scratch by the game&apos;s generators: the pictures are drawn as SVG by Python scripts, the sounds synthesised by another.</source>
        <translation>Cada imagem e cada som são nossos, criados do zero pelos geradores do jogo: as imagens são desenhadas em SVG por scripts Python, e os sons sintetizados por outro.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software livre sob a licença MIT.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSÃO</translation>
    </message>
    <message>
        <source>The Murko moon</source>
        <translation>A lua do Murko</translation>
    </message>
</context>
<context>
    <name>murko::Accessibility</name>
    <message>
        <source>Reels</source>
        <translation>Rolos</translation>
    </message>
    <message>
        <source>Reel %1</source>
        <translation>Rolo %1</translation>
    </message>
    <message>
        <source>Top row</source>
        <translation>Linha de cima</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>Linha do meio</translation>
    </message>
    <message>
        <source>Bottom row</source>
        <translation>Linha de baixo</translation>
    </message>
    <message>
        <source>Reel %1, %2</source>
        <translation>Rolo %1, %2</translation>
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
        <translation>Carta virada para baixo</translation>
    </message>
    <message>
        <source>Slot machine</source>
        <translation>Caça-níqueis</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Last bet</source>
        <translation>Última aposta</translation>
    </message>
    <message>
        <source>This win</source>
        <translation>Este ganho</translation>
    </message>
</context>
<context>
    <name>murko::Announcer</name>
    <message>
        <source>No win</source>
        <translation>Sem ganho</translation>
    </message>
    <message>
        <source>line %1, %2, %3</source>
        <translation>linha %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 pay %2</source>
        <translation>%1 pagam %2</translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Ganho %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Free spin %1 of %2</source>
        <translation>Rodada grátis %1 de %2</translation>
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
        <translation>vermelho</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>Not enough credit</source>
        <translation>Crédito insuficiente</translation>
    </message>
    <message>
        <source>%1 more free spins, %2 in all</source>
        <translation>Mais %1 rodadas grátis, %2 no total</translation>
    </message>
    <message>
        <source>%1 free spins won</source>
        <translation>%1 rodadas grátis ganhas</translation>
    </message>
    <message>
        <source>Free spins completed: %1 won. Take win to collect it</source>
        <translation>Rodadas grátis concluídas: %1 ganhos. TAKE WIN para recolher</translation>
    </message>
    <message>
        <source>Gamble %1: red or black doubles it, a suit quadruples it</source>
        <translation>Dobrar %1: vermelho ou preto dobra, um naipe quadruplica</translation>
    </message>
    <message>
        <source>Bet on %1: %2, won; stake %3</source>
        <translation>Aposta em %1: %2, ganhou; em jogo %3</translation>
    </message>
    <message>
        <source>Bet on %1: %2, lost</source>
        <translation>Aposta em %1: %2, perdeu</translation>
    </message>
    <message>
        <source>Took %1, credit %2</source>
        <translation>Recolhido %1, crédito %2</translation>
    </message>
    <message>
        <source>Collected %1, credit %2</source>
        <translation>Recolhido %1, crédito %2</translation>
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
        <translation>Jogador %1, crédito %2</translation>
    </message>
</context>
<context>
    <name>murko::Autoplay</name>
    <message>
        <source> ..............PLEASE READ.................</source>
        <translation> ..............LEIA COM ATENÇÃO.................</translation>
    </message>
    <message>
        <source> When you use this function all other Functions are</source>
        <translation> Enquanto usar esta função, todas as outras funções</translation>
    </message>
    <message>
        <source>   unavailable to you until you turn the Autoplay OFF </source>
        <translation>   ficam bloqueadas até você desligar o jogo automático </translation>
    </message>
    <message>
        <source> To turn Autoplay OFF Click on the Autoplayoff button.</source>
        <translation> Para desligá-lo, clique no botão AUTOPLAY OFF.</translation>
    </message>
    <message>
        <source>  This message will not appear again</source>
        <translation>  Esta mensagem não aparecerá novamente</translation>
    </message>
    <message numerus="yes">
        <source>Autoplay stopped: %n spins played</source>
        <translation>
            <numerusform>Jogo automático parado: %n rodada jogada</numerusform>
            <numerusform>Jogo automático parado: %n rodadas jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Autoplay stopped: the credit fell by %1 or more</source>
        <translation>Jogo automático parado: o crédito caiu %1 ou mais</translation>
    </message>
    <message>
        <source>Autoplay stopped: a win of %1</source>
        <translation>Jogo automático parado: um ganho de %1</translation>
    </message>
    <message>
        <source>Autoplay stopped: free spins won</source>
        <translation>Jogo automático parado: rodadas grátis ganhas</translation>
    </message>
</context>
<context>
    <name>murko::AutoplaySettings</name>
    <message>
        <source>no limit</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>Autoplay settings</source>
        <translation>Ajustes do jogo automático</translation>
    </message>
    <message>
        <source>AUTOPLAY SETTINGS</source>
        <translation>AJUSTES DO JOGO AUTOMÁTICO</translation>
    </message>
    <message>
        <source>Stop when free spins are won</source>
        <translation>Parar ao ganhar rodadas grátis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Parar após</translation>
    </message>
    <message numerus="yes">
        <source>%n spins</source>
        <translation>
            <numerusform>%n rodada</numerusform>
            <numerusform>%n rodadas</numerusform>
        </translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Stop when</source>
        <translation>Parar quando</translation>
    </message>
    <message>
        <source>the credit has fallen by</source>
        <translation>o crédito caiu</translation>
    </message>
    <message>
        <source>one win reaches</source>
        <translation>um ganho chega a</translation>
    </message>
    <message>
        <source>Stop when the credit has fallen by</source>
        <translation>Parar quando o crédito cair</translation>
    </message>
    <message>
        <source>Stop when one win reaches</source>
        <translation>Parar quando um ganho chegar a</translation>
    </message>
</context>
<context>
    <name>murko::CreditInput</name>
    <message>
        <source>Sorry... You&apos;ve reached the limit, <byte value="xd"/>Please lose some more first<byte value="xd"/>(Shouldn&apos;t take toooo long !!!)</source>
        <translation>Desculpe... Você atingiu o limite, <byte value="xd"/>Perca mais um pouco primeiro<byte value="xd"/>(Não deve demorar muuuito !!!)</translation>
    </message>
</context>
<context>
    <name>murko::FreeSpins</name>
    <message>
        <source>Freespins Remaining =</source>
        <translation>Rodadas restantes =</translation>
    </message>
    <message>
        <source>Freegames Won =</source>
        <translation>Rodadas grátis ganhas =</translation>
    </message>
    <message>
        <source>Freespins Completed</source>
        <translation>Rodadas grátis concluídas</translation>
    </message>
</context>
<context>
    <name>murko::FrmMurkoOptions</name>
    <message>
        <source>ON</source>
        <comment>an option switched on</comment>
        <translation>SIM</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>an option switched off</comment>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>Murko Options</source>
        <translation>Opções do Murko</translation>
    </message>
    <message>
        <source>Vacant</source>
        <comment>an empty player slot</comment>
        <translation>Livre</translation>
    </message>
    <message>
        <source>PLAYERS</source>
        <translation>JOGADORES</translation>
    </message>
    <message>
        <source>Input Player Name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <translation>e depois Enter</translation>
    </message>
    <message>
        <source>Delete Current Player</source>
        <translation>Excluir o jogador atual</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ESTATÍSTICAS</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>som</translation>
    </message>
    <message>
        <source>Payout %</source>
        <translation>Retorno %</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Autoplay settings</source>
        <translation>Ajustes do jogo automático</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>OK – Fechar e salvar</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Tamanho da tela</translation>
    </message>
    <message>
        <source>Large Size 800X600</source>
        <translation>Grande 800X600</translation>
    </message>
    <message>
        <source>Origonal Screen Size</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>F11 goes in and out of full screen, Escape leaves it</source>
        <translation>F11 entra e sai da tela cheia, Esc sai dela</translation>
    </message>
    <message>
        <source>Note :- Some machines 
may not support this 
option.</source>
        <translation>Nota :- Alguns computadores 
podem não suportar 
esta opção.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The new language is used from the next start.</source>
        <translation>O novo idioma será usado a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Jogador %1: %2</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>Reel speed 1, fastest</source>
        <translation>Velocidade dos rolos 1, a mais rápida</translation>
    </message>
    <message>
        <source>Reel speed 5, slowest</source>
        <translation>Velocidade dos rolos 5, a mais lenta</translation>
    </message>
    <message>
        <source>Reel speed %1</source>
        <translation>Velocidade dos rolos %1</translation>
    </message>
    <message>
        <source>Win counter on</source>
        <translation>Contador de ganhos ligado</translation>
    </message>
    <message>
        <source>Win counter off</source>
        <translation>Contador de ganhos desligado</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Menos movimento</translation>
    </message>
    <message>
        <source>Still highlights instead of flashing, and reels that stop without spinning</source>
        <translation>Destaques fixos em vez de piscar, e rolos que param sem girar</translation>
    </message>
</context>
<context>
    <name>murko::Gamble</name>
    <message>
        <source>At Risk</source>
        <comment>the stake in the gamble</comment>
        <translation>Em jogo</translation>
    </message>
    <message>
        <source>No Win</source>
        <comment>the gamble was lost</comment>
        <translation>Sem ganho</translation>
    </message>
    <message>
        <source>Black/Red Win = </source>
        <translation>Ganho Preto/Vermelho = </translation>
    </message>
    <message>
        <source>Suit Win = </source>
        <translation>Ganho Naipe = </translation>
    </message>
</context>
<context>
    <name>murko::History</name>
    <message>
        <source>Save as CSV...</source>
        <translation>Salvar como CSV...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The game history could not be read. It was kept as
%1
and a new history has been started.</source>
        <translation>Não foi possível ler o histórico de jogos. Ele foi guardado como
%1
e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The game history cannot be kept in
%1
The game plays on without it.</source>
        <translation>O histórico de jogos não pode ser guardado em
%1
O jogo continua sem ele.</translation>
    </message>
    <message>
        <source>The games that were waiting to go into the game history could not be read. They were kept as
%1</source>
        <translation>Não foi possível ler os jogos que esperavam para entrar no histórico. Eles foram guardados como
%1</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>The disk is full.<byte value="xd"/>Your games are kept, and written as soon as there is room.</source>
        <translation>Desculpe... Não foi possível gravar o histórico de jogos !!!<byte value="xd"/>O disco está cheio.<byte value="xd"/>Seus jogos estão guardados e serão gravados assim que houver espaço.</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>The disk fails to read or write it.<byte value="xd"/>Your games are kept, and written as soon as it answers.</source>
        <translation>Desculpe... Não foi possível gravar o histórico de jogos !!!<byte value="xd"/>O disco não consegue lê-lo nem gravá-lo.<byte value="xd"/>Seus jogos estão guardados e serão gravados assim que ele responder.</translation>
    </message>
    <message>
        <source>Sorry... The game history could not be written !!!<byte value="xd"/>Its file can only be read.<byte value="xd"/>Your games are kept, and written as soon as it can be written.</source>
        <translation>Desculpe... Não foi possível gravar o histórico de jogos !!!<byte value="xd"/>O arquivo dele só pode ser lido.<byte value="xd"/>Seus jogos estão guardados e serão gravados assim que ele puder ser gravado.</translation>
    </message>
    <message>
        <source>The game history cannot be written in
%1
The game plays on without it.</source>
        <translation>O histórico de jogos não pode ser gravado em
%1
O jogo continua sem ele.</translation>
    </message>
    <message>
        <source>The game history could not be written. It was kept as
%1
and a new history has been started.</source>
        <translation>Não foi possível gravar o histórico de jogos. Ele foi guardado como
%1
e um novo histórico foi iniciado.</translation>
    </message>
    <message>
        <source>The history could not be saved as
%1</source>
        <translation>Não foi possível salvar o histórico como
%1</translation>
    </message>
</context>
<context>
    <name>murko::MurkoPays</name>
    <message>
        <source>The payout level sets how often a big win stands: a win of more than twice the stake is kept one time in %1 and otherwise the reels are drawn again (Realistic one in 5, Loose one in 4, Dream Machine one in 3).</source>
        <translation>O nível de retorno define com que frequência um ganho grande se mantém: um ganho de mais do dobro da aposta é mantido uma vez a cada %1 e, caso contrário, os rolos são sorteados de novo (Realista uma vez a cada 5, Generosa uma a cada 4, Máquina dos sonhos uma a cada 3).</translation>
    </message>
    <message>
        <source>PAY TABLE</source>
        <translation>TABELA DE PAGAMENTOS</translation>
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
        <translation> e </translation>
    </message>
    <message>
        <source>WILD DEVIL
On reels %1.
Stands in for every
line symbol, counts
as a scatter.</source>
        <translation>DIABO WILD
Rolos %1.
Substitui qualquer
símbolo de linha e
conta como scatter.</translation>
    </message>
    <message>
        <source>SCATTER MOON</source>
        <translation>LUA SCATTER</translation>
    </message>
    <message>
        <source>%1 × bet</source>
        <translation>%1 × aposta</translation>
    </message>
    <message>
        <source>total bet, anywhere</source>
        <translation>aposta total, onde for</translation>
    </message>
    <message>
        <source>FREE SPINS</source>
        <translation>RODADAS GRÁTIS</translation>
    </message>
    <message numerus="yes">
        <source>%1 scatters: %n spins
</source>
        <translation>
            <numerusform>%1 scatters: %n rodada
</numerusform>
            <numerusform>%1 scatters: %n rodadas
</numerusform>
        </translation>
    </message>
    <message>
        <source>Retriggers add to
the spins still owed.</source>
        <translation>Reativações somam
mais rodadas.</translation>
    </message>
    <message>
        <source>MULTIPLIER</source>
        <translation>MULTIPLICADOR</translation>
    </message>
    <message>
        <source>×%1  %2 in %3
</source>
        <translation>×%1  %2 em %3
</translation>
    </message>
    <message>
        <source>free-spin wins, with
a wild in view only</source>
        <translation>em rodadas grátis, só
com um wild à vista</translation>
    </message>
    <message>
        <source>THE 25 PAYLINES  ·  runs pay from the leftmost reel</source>
        <translation>AS 25 LINHAS  ·  pagam a partir do rolo da esquerda</translation>
    </message>
    <message>
        <source>Return to player</source>
        <translation>Retorno ao jogador</translation>
    </message>
    <message>
        <source>from the base game</source>
        <translation>do jogo base</translation>
    </message>
    <message>
        <source>from free spins</source>
        <translation>das rodadas grátis</translation>
    </message>
    <message>
        <source>Spins that win</source>
        <translation>Rodadas vencedoras</translation>
    </message>
    <message>
        <source>Free spins awarded</source>
        <translation>Rodadas grátis obtidas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>1 in </source>
        <translation>1 em </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Murko Pay Table</source>
        <translation>Tabela de pagamentos do Murko</translation>
    </message>
    <message>
        <source>LINE PAYS IN CREDITS AT %1 PER LINE  ·  %2 %3  ·  PAYOUT %4</source>
        <translation>PAGAMENTOS POR LINHA EM CRÉDITOS A %1 POR LINHA  ·  %2 %3  ·  RETORNO %4</translation>
    </message>
    <message>
        <source>LINE</source>
        <comment>one payline played</comment>
        <translation>LINHA</translation>
    </message>
    <message>
        <source>LINES</source>
        <comment>paylines played</comment>
        <translation>LINHAS</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>ilimitado</translation>
    </message>
    <message>
        <source>Payline %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>%1 pay %2 times the bet</source>
        <translation>%1 pagam %2 vezes a aposta</translation>
    </message>
    <message>
        <source>%1 pay %2</source>
        <translation>%1 pagam %2</translation>
    </message>
    <message>
        <source>%1 pay nothing</source>
        <translation>%1 não pagam nada</translation>
    </message>
</context>
<context>
    <name>murko::MurkoScreen</name>
    <message>
        <source>Current Player</source>
        <comment>window title, followed by the player&apos;s name</comment>
        <translation>Jogador atual</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>menu</comment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Paytable</source>
        <comment>menu</comment>
        <translation>Tabela de &amp;pagamentos</translation>
    </message>
    <message>
        <source>&amp;about</source>
        <comment>menu</comment>
        <translation>&amp;sobre</translation>
    </message>
    <message>
        <source>PayLines</source>
        <comment>menu</comment>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <comment>menu</comment>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;exit</source>
        <comment>menu</comment>
        <translation>sai&amp;r</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <comment>meter caption</comment>
        <translation>CRÉDITO</translation>
    </message>
    <message>
        <source>WIN</source>
        <comment>meter caption: the win of the last spin</comment>
        <translation>GANHO</translation>
    </message>
    <message>
        <source>LAST BET</source>
        <comment>meter caption: the stake of the last spin</comment>
        <translation>ÚLTIMA APOSTA</translation>
    </message>
    <message>
        <source>THIS WIN</source>
        <comment>meter caption: the win of the free spin just played</comment>
        <translation>ESTE GANHO</translation>
    </message>
    <message>
        <source>Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )</source>
        <translation>Passe o mouse sobre as marcas das linhas para ver as linhas de pagamento ( CLIQUE PARA VOLTAR AO JOGO )</translation>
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
        <translation>Marca da linha 1, direita</translation>
    </message>
    <message>
        <source>Line %1 marker</source>
        <translation>Marca da linha %1</translation>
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
        <translation>Arriscar o ganho no dobrar</translation>
    </message>
    <message>
        <source>Autoplay on</source>
        <translation>Ligar o jogo automático</translation>
    </message>
    <message>
        <source>Spins at the bet in force until turned off; the context menu sets its limits</source>
        <translation>Gira com a aposta atual até ser desligado; o menu de contexto define seus limites</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Voltar ao jogo</translation>
    </message>
    <message>
        <source>Free spins</source>
        <translation>Rodadas grátis</translation>
    </message>
    <message>
        <source>The card drawn</source>
        <translation>A carta tirada</translation>
    </message>
    <message>
        <source>Bet on red</source>
        <translation>Apostar no vermelho</translation>
    </message>
    <message>
        <source>Bet on black</source>
        <translation>Apostar no preto</translation>
    </message>
    <message>
        <source>Bet on %1</source>
        <translation>Apostar em %1</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganhou</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdeu</translation>
    </message>
    <message>
        <source>Gamble</source>
        <translation>Dobrar</translation>
    </message>
</context>
<context>
    <name>murko::Notices</name>
    <message>
        <source><byte value="xd"/>No copy of the file could be kept.</source>
        <translation><byte value="xd"/>Não foi possível guardar uma cópia do arquivo.</translation>
    </message>
    <message>
        <source><byte value="xd"/>A copy of the file was kept as<byte value="xd"/></source>
        <translation><byte value="xd"/>Uma cópia do arquivo foi guardada como<byte value="xd"/></translation>
    </message>
    <message>
        <source>Your game is saved again !!</source>
        <translation>Seu jogo voltou a ser salvo !!</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>The disk may be full, or the settings folder read-only.<byte value="xd"/>Play goes on, and every spin tries to save again.</source>
        <translation>Desculpe... Não foi possível salvar seu jogo !!!<byte value="xd"/>O disco pode estar cheio, ou a pasta de configurações somente leitura.<byte value="xd"/>O jogo continua, e cada rodada tenta salvar de novo.</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>The player cannot be changed until it is.</source>
        <translation>Desculpe... Não foi possível salvar seu jogo !!!<byte value="xd"/>O jogador não pode ser trocado até que ele seja salvo.</translation>
    </message>
    <message>
        <source>Sorry... Your game could not be saved !!!<byte value="xd"/>Everything played since the last save will be lost.<byte value="xd"/>Free some space, then press Yes to try again.<byte value="xd"/>Press No to quit without saving.</source>
        <translation>Desculpe... Não foi possível salvar seu jogo !!!<byte value="xd"/>Tudo o que foi jogado desde o último salvamento será perdido.<byte value="xd"/>Libere espaço e pressione Sim para tentar de novo.<byte value="xd"/>Pressione Não para sair sem salvar.</translation>
    </message>
    <message>
        <source>Some of the stored players could not be read.</source>
        <translation>Não foi possível ler alguns dos jogadores salvos.</translation>
    </message>
    <message>
        <source>A free-spin series could not be played on.<byte value="xd"/>Its win of %1 is on your credit.</source>
        <translation>Não foi possível continuar uma série de rodadas grátis.<byte value="xd"/>O ganho de %1 está no seu crédito.</translation>
    </message>
    <message>
        <source>The players&apos; file held much the game does not use.</source>
        <translation>O arquivo de jogadores continha muita coisa que o jogo não usa.</translation>
    </message>
    <message>
        <source>Sorry... Your credit is full,<byte value="xd"/>The free spins end here<byte value="xd"/>(Take your win !!!)</source>
        <translation>Desculpe... Seu crédito está cheio,<byte value="xd"/>As rodadas grátis terminam aqui<byte value="xd"/>(Pegue seu ganho !!!)</translation>
    </message>
    <message>
        <source>Sorry... Your credit is full,<byte value="xd"/>This bet could win more than it holds<byte value="xd"/>(Try a smaller bet !!!)</source>
        <translation>Desculpe... Seu crédito está cheio,<byte value="xd"/>Esta aposta pode ganhar mais do que cabe nele<byte value="xd"/>(Tente uma aposta menor !!!)</translation>
    </message>
    <message>
        <source>The game cannot make sure it is the only one running !!!
(Its settings folder cannot be locked.)
Two games at once would overwrite each other&apos;s play.
Play anyway ?</source>
        <translation>O jogo não consegue garantir que é o único em execução !!!
(Sua pasta de configurações não pode ser bloqueada.)
Dois jogos ao mesmo tempo sobrescreveriam as partidas um do outro.
Jogar mesmo assim ?</translation>
    </message>
    <message>
        <source>The game is already running.</source>
        <translation>O jogo já está em execução.</translation>
    </message>
</context>
<context>
    <name>murko::Options</name>
    <message>
        <source>Current Player</source>
        <translation>Jogador atual</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Partidas jogadas</translation>
    </message>
    <message>
        <source>Total Wagered</source>
        <translation>Total apostado</translation>
    </message>
    <message>
        <source>Total Won</source>
        <translation>Total ganho</translation>
    </message>
    <message>
        <source>Winning/Losing</source>
        <translation>Ganho/Perda</translation>
    </message>
    <message>
        <source>Returned To Player</source>
        <translation>Retorno ao jogador</translation>
    </message>
    <message>
        <source>Total Invested</source>
        <translation>Total investido</translation>
    </message>
    <message>
        <source>Freespins Won</source>
        <translation>Rodadas grátis ganhas</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <translation>Nada digitado</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nome longo demais</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <translation>Tem certeza de que quer excluir os dados do jogador atual ?</translation>
    </message>
    <message>
        <source>Current Speed =</source>
        <translation>Velocidade atual =</translation>
    </message>
    <message>
        <source>Already 800 X 600 resolution !!<byte value="xd"/></source>
        <translation>Já está na resolução 800 X 600 !!<byte value="xd"/></translation>
    </message>
    <message>
        <source>This display cannot change its screen size !!<byte value="xd"/></source>
        <translation>Esta tela não pode mudar de tamanho !!<byte value="xd"/></translation>
    </message>
    <message>
        <source>As the desktop (%1)</source>
        <translation>Como a área de trabalho (%1)</translation>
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
        <translation>Máquina dos sonhos !!</translation>
    </message>
</context>
<context>
    <name>murko::Shell</name>
    <message>
        <source>LARGE FONTS BEING USED !!!</source>
        <translation>FONTES GRANDES EM USO !!!</translation>
    </message>
    <message>
        <source>You are still using Large Fonts!!,This Game Will Not Run Correctly.</source>
        <translation>Você ainda está usando fontes grandes!!, Este jogo não vai funcionar direito.</translation>
    </message>
    <message>
        <source>There is no facility in this software to change them.</source>
        <translation>Este programa não oferece meio de mudá-las.</translation>
    </message>
    <message>
        <source>To Change Manually :-</source>
        <translation>Para mudar manualmente :-</translation>
    </message>
    <message>
        <source>Right Click On DeskTop</source>
        <translation>Clique com o botão direito na área de trabalho</translation>
    </message>
    <message>
        <source>Select Properties</source>
        <translation>Escolha Propriedades</translation>
    </message>
    <message>
        <source>Select Settings</source>
        <translation>Escolha Configurações</translation>
    </message>
    <message>
        <source>Click Advanced Button</source>
        <translation>Clique no botão Avançado</translation>
    </message>
    <message>
        <source>Select SMALL Fonts (or 96 DPI)</source>
        <translation>Escolha fontes PEQUENAS (ou 96 DPI)</translation>
    </message>
    <message>
        <source>A Re-Boot Is Then Required</source>
        <translation>Depois é preciso reiniciar</translation>
    </message>
    <message>
        <source>To Change Back After Do The Reverse :-</source>
        <translation>Para voltar depois, faça o inverso :-</translation>
    </message>
</context>
<context>
    <name>murko::SpinSequence</name>
    <message>
        <source>Good Luck</source>
        <translation>Boa sorte</translation>
    </message>
    <message>
        <source>No Win</source>
        <comment>the spin paid nothing</comment>
        <translation>Sem ganho</translation>
    </message>
</context>
<context>
    <name>murko::SpokenNames</name>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Noves</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Valetes</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damas</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Reis</translation>
    </message>
    <message>
        <source>Cauldron</source>
        <translation>Caldeirão</translation>
    </message>
    <message>
        <source>Cauldrons</source>
        <translation>Caldeirões</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Crânio</translation>
    </message>
    <message>
        <source>Skulls</source>
        <translation>Crânios</translation>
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
        <translation>Lobisomem</translation>
    </message>
    <message>
        <source>Werewolves</source>
        <translation>Lobisomens</translation>
    </message>
    <message>
        <source>Black skull</source>
        <translation>Caveira</translation>
    </message>
    <message>
        <source>Black skulls</source>
        <translation>Caveiras</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>Castles</source>
        <translation>Castelos</translation>
    </message>
    <message>
        <source>Devil, wild</source>
        <translation>Diabo, wild</translation>
    </message>
    <message>
        <source>Devils</source>
        <translation>Diabos</translation>
    </message>
    <message>
        <source>Moon, scatter</source>
        <translation>Lua, scatter</translation>
    </message>
    <message>
        <source>Moons</source>
        <translation>Luas</translation>
    </message>
    <message>
        <source>no</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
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
        <translation>Ás de %1</translation>
    </message>
    <message>
        <source>Bet 1 credit per line</source>
        <translation>Apostar 1 crédito por linha</translation>
    </message>
    <message>
        <source>Bet %1 credits per line</source>
        <translation>Apostar %1 créditos por linha</translation>
    </message>
    <message>
        <source>on 1 line</source>
        <translation>em 1 linha</translation>
    </message>
    <message>
        <source>on %1 lines</source>
        <translation>em %1 linhas</translation>
    </message>
    <message>
        <source>%1 %2 and spin</source>
        <translation>%1 %2 e girar</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <translation>Jogar 1 linha</translation>
    </message>
    <message>
        <source>Play %1 lines</source>
        <translation>Jogar %1 linhas</translation>
    </message>
    <message>
        <source>%1, chosen</source>
        <translation>%1, escolhido</translation>
    </message>
    <message>
        <source>Autoplay off</source>
        <translation>Desligar o jogo automático</translation>
    </message>
    <message>
        <source>Autoplay off, 1 spin left</source>
        <translation>Desligar o jogo automático, resta 1 rodada</translation>
    </message>
    <message>
        <source>Autoplay off, %1 spins left</source>
        <translation>Desligar o jogo automático, restam %1 rodadas</translation>
    </message>
    <message>
        <source>Take win of %1</source>
        <translation>Pegar o ganho de %1</translation>
    </message>
    <message>
        <source>Take win</source>
        <translation>Pegar o ganho</translation>
    </message>
</context>
<context>
    <name>murko::Symbols</name>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
    </message>
    <message>
        <source>Cauldron</source>
        <translation>Caldeirão</translation>
    </message>
    <message>
        <source>Skull</source>
        <translation>Crânio</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Fantasma</translation>
    </message>
    <message>
        <source>Werewolf</source>
        <translation>Lobisomem</translation>
    </message>
    <message>
        <source>Black skull</source>
        <translation>Caveira</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diabo</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lua</translation>
    </message>
</context>
<context>
    <name>murko::history::Recall</name>
    <message>
        <source>No games yet</source>
        <translation>Nenhum jogo ainda</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Contando...</translation>
    </message>
    <message>
        <source>game %1</source>
        <comment>the chart&apos;s axis: the games in order</comment>
        <translation>jogo %1</translation>
    </message>
    <message>
        <source>credit bought</source>
        <translation>crédito comprado</translation>
    </message>
    <message>
        <source>Paid spin</source>
        <translation>Rodada paga</translation>
    </message>
    <message>
        <source>Free spin %1 of %2   x%3</source>
        <translation>Rodada grátis %1 de %2   x%3</translation>
    </message>
    <message numerus="yes">
        <source>   +%n free spins</source>
        <translation>
            <numerusform>   +%n rodada grátis</numerusform>
            <numerusform>   +%n rodadas grátis</numerusform>
        </translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ouros</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>the gamble bet on a red card</comment>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>the gamble bet on a black card</comment>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Naipe</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Ás de copas</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Ás de paus</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Ás de ouros</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Ás de espadas</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>ended by a restart</source>
        <translation>encerrado por um reinício</translation>
    </message>
</context>
<context>
    <name>murko::history::RecallWindow</name>
    <message>
        <source>No games yet.</source>
        <translation>Nenhum jogo ainda.</translation>
    </message>
    <message>
        <source>Too few games to tell luck from the machine&apos;s mathematics.</source>
        <translation>Poucos jogos para separar a sorte da matemática da máquina.</translation>
    </message>
    <message>
        <source>Above the band: the machine has been lucky for you.</source>
        <translation>Acima da faixa: a máquina deu sorte a você.</translation>
    </message>
    <message>
        <source>Below the band: the machine has been unlucky for you.</source>
        <translation>Abaixo da faixa: a máquina deu azar a você.</translation>
    </message>
    <message>
        <source>Inside the band: the machine has paid as its mathematics says.</source>
        <translation>Dentro da faixa: a máquina pagou como diz sua matemática.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>RECALL</source>
        <translation>REVISÃO</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ESTATÍSTICAS</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Salvar como CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>BET PER LINE</source>
        <translation>APOSTA POR LINHA</translation>
    </message>
    <message>
        <source>LINES</source>
        <comment>the number of paylines played</comment>
        <translation>LINHAS</translation>
    </message>
    <message>
        <source>STAKE</source>
        <translation>APOSTA</translation>
    </message>
    <message>
        <source>CREDIT BEFORE</source>
        <translation>CRÉDITO ANTES</translation>
    </message>
    <message>
        <source>SPIN WIN</source>
        <translation>GANHO DA RODADA</translation>
    </message>
    <message>
        <source>GAME WIN</source>
        <translation>GANHO TOTAL</translation>
    </message>
    <message>
        <source>CREDIT AFTER</source>
        <translation>CRÉDITO DEPOIS</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>DOBRAR</translation>
    </message>
    <message>
        <source>GAIN OR LOSS SINCE THE FIRST GAME</source>
        <translation>GANHO OU PERDA DESDE O PRIMEIRO JOGO</translation>
    </message>
    <message>
        <source>STAKED / WON</source>
        <translation>APOSTADO / GANHO</translation>
    </message>
    <message>
        <source>YOUR RETURN</source>
        <translation>SEU RETORNO</translation>
    </message>
    <message>
        <source>THE MACHINE&apos;S RETURN</source>
        <translation>RETORNO DA MÁQUINA</translation>
    </message>
    <message>
        <source>95% BAND</source>
        <translation>FAIXA DE 95%</translation>
    </message>
    <message>
        <source>HIT FREQUENCY</source>
        <translation>FREQUÊNCIA DE ACERTO</translation>
    </message>
    <message>
        <source>FREE-SPIN SERIES</source>
        <translation>SÉRIES DE RODADAS GRÁTIS</translation>
    </message>
    <message>
        <source>BIGGEST WIN</source>
        <translation>MAIOR GANHO</translation>
    </message>
    <message>
        <source>LONGEST RUN WITHOUT A WIN</source>
        <translation>MAIOR SEQUÊNCIA SEM GANHO</translation>
    </message>
    <message>
        <source>A game is a paid spin with its free spins and its gamble. A hit is a game that paid anything; the biggest win is the most one game paid; a run without a win counts games in a row that paid nothing. The 95% band is where 95 sessions in 100 of these games at these bets end, from the machine&apos;s exact odds; it is drawn once it lies wholly above a return of nothing.</source>
        <translation>Um jogo é uma rodada paga com suas rodadas grátis e sua dobra. Um acerto é um jogo que pagou algo; o maior ganho é o máximo que um jogo pagou; uma sequência sem ganho conta jogos seguidos que não pagaram nada. A faixa de 95% é onde terminam 95 de cada 100 sessões destes jogos com estas apostas, pelas probabilidades exatas da máquina; ela é desenhada quando fica inteira acima de um retorno nulo.</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Nenhum jogo ainda</translation>
    </message>
    <message>
        <source>: no games yet</source>
        <translation>: nenhum jogo ainda</translation>
    </message>
    <message>
        <source>Games appear here once they are played.</source>
        <translation>Os jogos aparecem aqui depois de jogados.</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Último jogo</translation>
    </message>
    <message>
        <source>Game %1 before the last</source>
        <translation>Jogo %1 antes do último</translation>
    </message>
    <message>
        <source>%1 of the last %2 · %3%4</source>
        <translation>%1 dos últimos %2 · %3%4</translation>
    </message>
    <message>
        <source>d MMM yyyy, HH:mm:ss</source>
        <comment>the date of a game, as QDateTime writes it</comment>
        <translation>d &apos;de&apos; MMM &apos;de&apos; yyyy, HH:mm:ss</translation>
    </message>
    <message>
        <source>Line %1: %2 x %3 pays %4</source>
        <translation>Linha %1: %2 x %3 paga %4</translation>
    </message>
    <message>
        <source>%1 scatters pay %2</source>
        <translation>%1 scatters pagam %2</translation>
    </message>
    <message>
        <source>Multiplied by %1</source>
        <translation>Multiplicado por %1</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sem ganho</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <translation>%1 em %2: %3</translation>
    </message>
    <message>
        <source>%1 on %2, %3: %4</source>
        <translation>%1 em %2, %3: %4</translation>
    </message>
    <message>
        <source>won %1</source>
        <translation>ganhou %1</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdeu</translation>
    </message>
    <message>
        <source>Not gambled</source>
        <translation>Sem dobrar</translation>
    </message>
    <message>
        <source>%1 taken into the gamble and collected</source>
        <translation>%1 levado para dobrar e recolhido</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Counting the games kept...</source>
        <translation>Contando os jogos guardados...</translation>
    </message>
    <message numerus="yes">
        <source>%n games kept</source>
        <translation>
            <numerusform>%n jogo guardado</numerusform>
            <numerusform>%n jogos guardados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>after %n games</source>
        <translation>
            <numerusform>após %n jogo</numerusform>
            <numerusform>após %n jogos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 game</source>
        <translation>1 jogo</translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n jogo</numerusform>
            <numerusform>%n jogos</numerusform>
        </translation>
    </message>
    <message>
        <source>Reels as they stopped</source>
        <translation>Os rolos como pararam</translation>
    </message>
    <message>
        <source>Gain or loss since the first game, game by game</source>
        <translation>Ganho ou perda desde o primeiro jogo, jogo a jogo</translation>
    </message>
</context>
</TS>
