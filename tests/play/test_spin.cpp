// Whole spins from a play press on the test host: captions, sounds in order, timers,
// the gamble offer, the reel animation, the payout regulation's replay, autoplay re-presses.
#include <QtTest>

#include "art/picturebox.h"
#include "core/reelspeed.h"
#include "gamefixture.h"
#include "play/autoplay.h"
#include "play/wincounter.h"
#include "play/spinsequence.h"
#include "machinebuilder.h"

using namespace murko;

namespace {
// Hands back the numbers of every sound the host has played so far, so a test can compare a whole
// sequence, order included, against one expected vector.
std::vector<int> sounds(const TestHost& host) { return host.soundNumbers(); }

// Reads the machine's stored top offset for reels 1 to 5, in reel order; tests set this beside the
// strips drawn on screen to show the picture ended where the model says.
QList<int> finals(const Machine& m) {
  QList<int> tops;
  for (int r = 1; r <= 5; ++r) tops << m.reeltop(r);
  return tops;
}
}  // namespace

// Each test that plays builds its own GameFixture, so no machine state, host timer or queued draw
// carries over from one test to the next.
class TestSpin : public QObject {
  Q_OBJECT
 private slots:
  void winningSpin();
  void losingSpin();
  void losingSpinUnderAutoplay();
  // QtTest runs playPress once for each row added here, fetching the row's columns by name.
  void playPress_data();
  void playPress();
  void paylineSetsLinesAndMarkers();
  void animation_data();
  void animation();
  void replayAnimatesOnlyTheKeptSpin();
  void winSounds_data();
  void winSounds();
  void anticipation_data();
  void anticipation();
  void longAutoplayRunKeepsTheStackFlat();
  void stakeRefusedWhileItsLargestWinCouldNotBeCredited_data();
  void stakeRefusedWhileItsLargestWinCouldNotBeCredited();
};

// Stops 1,1,1,1,1: a Moon on reel 1, the Devil on reel 2, King x3 on line 5: 40 credits.
void TestSpin::winningSpin() {
  GameFixture f;
  given(f.m).credit(1000);
  given(f.m).soundonoff(kTrue);
  f.queueSpin(1, 1, 1, 1, 1);
  f.pressPlay(1);
  QCOMPARE(sounds(f.host), (std::vector<int>{122, 106, 101, 106, 102, 106, 106, 106, 112}));
  // The stake at bet 1 is 25, one credit on each of 25 lines, so 1000 - 25 + 40 gives the 1015
  // bank.
  QCOMPARE(f.m.spinwin(), 40);
  QCOMPARE(f.m.bank(), 1015);
  QCOMPARE(control<QLabel>(f.screen(), "lbllast")->text(), QString("25"));
  // 975 is the 1000 credit less the 25 stake; the win is added to this label only when the roll-up
  // finishes.
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString("975"));  // until the roll-up ends
  QCOMPARE(f.host.enabledTimers(), (QStringList{"tmrlineflash", "Timerscatters", "Timer4", "Timerwincounter"}));
  QVERIFY(f.screen().controls().doublebutton()->isEnabled());
  QVERIFY(f.screen().controls().play(1)->isEnabled());
  // The stored offset for a reel is -1875 times its stop, so stop 1 gives -1875 on every reel.
  QCOMPARE(finals(f.m), (QList<int>{-1875, -1875, -1875, -1875, -1875}));
  for (int r = 1; r <= 5; ++r) QCOMPARE(f.screen().reelParts().strip(r).topTwips(), -1875);
  // Two seconds of virtual time are enough for the roll-up to reach 40 and then switch its own
  // timer off.
  f.host.advance(2000);
  QCOMPARE(control<QLabel>(f.screen(), "LABWIN")->text(), QString("40"));
  // The money labels show credits as dollars at a cent each: 40 becomes "$ 0.4" and 1015 becomes
  // "$ 10.15".
  QCOMPARE(control<QLabel>(f.screen(), "lblwin")->text(), QString("$ 0.4"));
  QCOMPARE(control<QLabel>(f.screen(), "PANELBANK")->text(), QString("1015"));
  QCOMPARE(control<QLabel>(f.screen(), "Lblcredit")->text(), QString("$ 10.15"));
  QVERIFY(!f.host.timer("Timerwincounter")->isEnabled());
}

// Stops 5,1,1,1,1: nothing pays; the Devil on reel 2 sounds its anticipation.
void TestSpin::losingSpin() {
  GameFixture f;
  given(f.m).credit(100);
  given(f.m).soundonoff(kTrue);
  f.queueSpin(5, 1, 1, 1, 1);
  // Button 6 sets 20 a line, so the stake is 20 x 25 = 500, more than the 100 credit, and the
  // press is refused.
  f.pressPlay(6);
  QCOMPARE(f.m.betperline(), 20);
  QVERIFY(!control<QLabel>(f.screen(), "pannomoney")->isHidden());
  QCOMPARE(sounds(f.host), (std::vector<int>{122, 119}));  // 500 is more than the bank
  given(f.m).credit(500);                                  // the stake may equal the credit
  // Clearing the refused press's sounds leaves the next comparison with only the second press's
  // sequence.
  f.host.sounds.clear();
  f.pressPlay(6);
  QCOMPARE(sounds(f.host), (std::vector<int>{122, 106, 106, 102, 106, 106, 106}));
  // The whole 500 credit went on the stake and nothing paid it back.
  QCOMPARE(f.m.bank(), 0);
  QCOMPARE(control<QLabel>(f.screen(), "LABWIN")->text(), QString("No Win"));
  QCOMPARE(control<QLabel>(f.screen(), "lblwin")->text(), QString(""));
  QCOMPARE(f.host.enabledTimers(), (QStringList{"tmrlineflash", "Timer4"}));
  QVERIFY(!f.screen().controls().doublebutton()->isEnabled());
  QCOMPARE(int(f.game->counter->counttimes), 22);
  f.host.advance(150);  // the first line-flash tick finds no winning line and stops
  QCOMPARE(f.host.enabledTimers(), (QStringList{"Timer4"}));
}

void TestSpin::losingSpinUnderAutoplay() {
  GameFixture f;
  given(f.m).credit(50);
  f.setAutoplay(true);
  f.queueSpin(2, 10, 1, 1, 1);
  f.queueSpin(2, 10, 1, 1, 1);
  // The first press goes straight to play_Click; finishSpin then runs that spin to its end.
  f.game->spin->play_Click(1);
  f.finishSpin();
  // 50 - 25: one stake taken, nothing won.
  QCOMPARE(f.m.bank(), 25);
  QVERIFY(f.host.timer("tmrcounttimes")->isEnabled());
  QVERIFY(!f.screen().controls().play(1)->isEnabled());  // under autoplay the buttons stay off
  QVERIFY(f.screen().controls().autoplayoff()->isEnabled());
  f.host.runPosted();  // the re-press, then the credit runs short
  f.finishSpin();
  QCOMPARE(f.m.bank(), 0);
  // The third re-press finds 0 credit, which ends autoplay, shows the no-money panel and turns the
  // play button back on.
  f.host.runPosted();
  QVERIFY(!f.game->autoplay->running());
  QVERIFY(!control<QLabel>(f.screen(), "pannomoney")->isHidden());
  QVERIFY(f.screen().controls().play(1)->isEnabled());
}

// Each row gives the start credit, the button pressed, whether free spins are on, the bet per line
// expected afterwards and whether a spin was drawn. For example, button 5 sets 10 a line, a 250
// stake: refused on 100, accepted on exactly 250.
void TestSpin::playPress_data() {
  QTest::addColumn<int>("bank");
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("freespin");
  QTest::addColumn<int>("bet");
  QTest::addColumn<bool>("spun");
  QTest::newRow("bet 3") << 100 << 3 << false << 3 << true;
  QTest::newRow("bet 10, credit short") << 100 << 5 << false << 10 << false;
  QTest::newRow("stake equals credit") << 250 << 5 << false << 10 << true;
  QTest::newRow("no credit") << 0 << 1 << false << 1 << false;
  QTest::newRow("index out of range keeps the bet") << 100 << 9 << false << 2 << true;
  QTest::newRow("free spin: no bet change, no check") << 0 << 6 << true << 2 << true;
}

void TestSpin::playPress() {
  QFETCH(int, bank);
  QFETCH(int, index);
  QFETCH(bool, freespin);
  QFETCH(int, bet);
  QFETCH(bool, spun);
  GameFixture f;
  given(f.m).credit(bank);
  given(f.m).bet(2);
  // Autoplay is switched on only for rows expected to be refused, so those rows also check that a
  // refusal stops it.
  f.setAutoplay(!spun);
  if (freespin) f.enterFreeSpins(11, 3);
  f.queueSpin(2, 10, 1, 1, 1);
  f.pressPlay(index);
  QCOMPARE(int(f.m.betperline()), bet);
  // A spin shows itself by drawing from the fixture's random source; a refused press draws
  // nothing.
  QCOMPARE(f.rng.drawsMade() > 0, spun);
  QCOMPARE(!control<QLabel>(f.screen(), "pannomoney")->isHidden(), !spun);
  if (!spun) {
    QVERIFY(!f.game->autoplay->running());
    QCOMPARE(sounds(f.host), (std::vector<int>{119}));
    // After a refusal the coin and note inputs are enabled, so credit can be added.
    QVERIFY(f.screen().controls().COINSIN()->isEnabled());
    QVERIFY(f.screen().controls().notes()->isEnabled());
  }
  // A free spin takes no stake, so a 0 credit stays 0 and is still played.
  if (freespin) QCOMPARE(f.m.bank(), 0);
}

void TestSpin::paylineSetsLinesAndMarkers() {
  GameFixture f;
  given(f.m).credit(100);
  // Button 3 plays 10 lines.
  f.game->spin->payline_Click(3);
  QCOMPARE(int(f.m.linesplayed()), 10);
  // Markers for played lines show their own picture number; the others show the number 25 higher,
  // so marker 11 shows 36.
  for (int i = 1; i <= 25; ++i) QCOMPARE(f.screen().highlights().marker(i)->number(), i <= 10 ? i : i + 25);
  QCOMPARE(f.screen().highlights().marker(26)->number(), 1);
  QCOMPARE(f.screen().highlights().marker(26)->listName(), QString("linepics"));
  f.queueSpin(2, 10, 1, 1, 1);
  f.pressPlay(1);
  // 100 - 10: one credit on each of the 10 played lines.
  QCOMPARE(f.m.bank(), 90);
  QCOMPARE(control<QLabel>(f.screen(), "lbllast")->text(), QString("10"));
  f.game->spin->payline_Click(0);  // not a line button: nothing changes
  QCOMPARE(int(f.m.linesplayed()), 10);
}

// Each row gives a reel speed setting with its expected moves per pass, total moves and sleep
// length. Settings without a row of their own run as a neighbouring one: 0 as 1, 3 as 2, 99 as 10.
void TestSpin::animation_data() {
  QTest::addColumn<int>("reelspeed");
  QTest::addColumn<int>("k");
  QTest::addColumn<int>("moves");
  QTest::addColumn<int>("pause");
  QTest::newRow("speed 1") << 1 << 4 << 117 << 2;
  QTest::newRow("speed 2") << 2 << 5 << 223 << 4;
  QTest::newRow("speed 4") << 4 << 6 << 241 << 7;
  QTest::newRow("speed 8") << 8 << 7 << 251 << 12;
  QTest::newRow("speed 10") << 10 << 11 << 211 << 15;
  QTest::newRow("speed 0 runs as 1") << 0 << 4 << 117 << 2;
  QTest::newRow("speed 3 runs as 2") << 3 << 5 << 223 << 4;
  QTest::newRow("speed 99 runs as 10") << 99 << 11 << 211 << 15;
}

// Every move is followed by one sleep; the reels stop in order 1 to 5, each click sounding
// when the earlier reels have settled on their final offsets.
void TestSpin::animation() {
  QFETCH(int, reelspeed);
  QFETCH(int, k);
  QFETCH(int, moves);
  QFETCH(int, pause);
  const ReelSpeedRow& row = reelSpeedRow(reelspeed);
  QCOMPARE(movesPerPass(row.step), k);
  // The total grows with the row's rounds: at speed 1, 117 = 6 x 4 + 4 x 5 x 4 + 13, so that row
  // has 5 rounds.
  QCOMPARE(6 * k + 4 * row.rounds * k + 13, moves);
  GameFixture f;
  given(f.m).credit(100);
  given(f.m).soundonoff(kTrue);
  given(f.m).reelspeed(static_cast<std::int16_t>(reelspeed));
  int clicks = 0;
  QList<int> settledAtClick;
  // On each reel-stop sound 106, counts how many reels from reel 1 upwards already show their
  // final offset.
  f.host.onSound = [&](int sound) {
    if (sound != 106) return;
    ++clicks;
    int settled = 0;
    while (settled < 5 && f.screen().reelParts().strip(settled + 1).topTwips() == f.m.reeltop(settled + 1)) ++settled;
    settledAtClick << settled;
  };
  f.queueSpin(7, 13, 20, 22, 4);
  f.pressPlay(1);
  // The host records one pause for each move, so the count of pauses is the count of moves.
  QCOMPARE(int(f.host.pauses.size()), moves);
  QVERIFY(std::all_of(f.host.pauses.begin(), f.host.pauses.end(), [&](int ms) { return ms == pause; }));
  QCOMPARE(clicks, 5);
  // At the n-th click exactly n - 1 reels have settled, which shows the reels stop one at a time
  // from 1 to 5.
  QCOMPARE(settledAtClick, (QList<int>{0, 1, 2, 3, 4}));
  for (int r = 1; r <= 5; ++r) QCOMPARE(f.screen().reelParts().strip(r).topTwips(), f.m.reeltop(r));
  QCOMPARE(finals(f.m), (QList<int>{-1875 * 7, -1875 * 13, -1875 * 20, -1875 * 22, -1875 * 4}));
}

// Five scatters pay 500 at 25 lines: above twice the stake, so a draw of 2 takes it back.
void TestSpin::replayAnimatesOnlyTheKeptSpin() {
  GameFixture f;
  given(f.m).credit(1000);
  given(f.m).soundonoff(kTrue);
  // The first queued spin is the five-scatter win; the second is the spin that is kept.
  f.queueSpin(1, 2, 14, 7, 9, 2);
  f.queueSpin(5, 1, 1, 1, 1, 2);
  f.pressPlay(1);
  // 117 is the speed-1 count from animation_data: one spin's worth of moves, so the spin that was
  // taken back was never animated.
  QCOMPARE(int(f.host.pauses.size()), 117);
  // The sounds are the losing 5,1,1,1,1 spin's, as in losingSpin, with none from the scatter win.
  QCOMPARE(sounds(f.host), (std::vector<int>{122, 106, 106, 102, 106, 106, 106}));
  QCOMPARE(f.m.games(), 1);
  // Only the 25 stake is booked; the 500 scatter win never reaches the bank or the total.
  QCOMPARE(f.m.bank(), 975);
  QCOMPARE(f.m.total(), 0);
  QCOMPARE(f.game->spin->outcome().scattercount, 1);
  // Reel 1 rests at the kept spin's stop 5.
  QCOMPARE(f.screen().reelParts().strip(1).topTwips(), -1875 * 5);
}

void TestSpin::winSounds_data() {
  QTest::addColumn<int>("win");
  QTest::addColumn<int>("sound");
  // Each pair is a win and its expected sound, with rows at both ends of every band: 1 and 5 share
  // a sound, 6 starts the next.
  const int table[][2] = {{0, 0},     {1, 108},   {5, 108},    {6, 109},    {10, 109},   {11, 110},  {21, 110},
                          {22, 111},  {30, 111},  {31, 112},   {40, 112},   {41, 114},   {50, 114},  {51, 115},
                          {100, 115}, {101, 116}, {120, 116},  {121, 117},  {150, 117},  {151, 109}, {200, 109},
                          {201, 108}, {300, 108}, {301, 112},  {450, 112},  {451, 111},  {600, 111}, {601, 113},
                          {750, 113}, {751, 115}, {1000, 115}, {1001, 113}, {10000, 113}};
  for (const auto& row : table) QTest::addRow("%d", row[0]) << row[0] << row[1];
}

void TestSpin::winSounds() {
  QFETCH(int, win);
  QFETCH(int, sound);
  // winSound is a plain function of the win, so no fixture is needed.
  QCOMPARE(winSound(win), sound);
}

void TestSpin::anticipation_data() {
  QTest::addColumn<QList<int>>("stops");
  QTest::addColumn<bool>("freespins");
  QTest::addColumn<std::vector<int>>("expected");
  // Reel 5's Moon alone: only the click; with another scatter, its anticipation too.
  QTest::newRow("moon on reel 5 alone") << QList<int>{2, 3, 2, 2, 7} << false
                                        << std::vector<int>{106, 106, 106, 106, 106};
  QTest::newRow("moon on reels 1 and 5") << QList<int>{1, 3, 2, 2, 7} << false
                                         << std::vector<int>{106, 101, 106, 106, 106, 106, 105};
  QTest::newRow("wild on reel 4 alone") << QList<int>{2, 3, 2, 11, 2} << false
                                        << std::vector<int>{106, 106, 106, 106, 106};
  QTest::newRow("wilds on reels 3 and 4")
      << QList<int>{2, 3, 11, 11, 2} << false << std::vector<int>{106, 106, 106, 103, 106, 104, 106};
  QTest::newRow("free spins are silent") << QList<int>{1, 2, 11, 11, 7} << true << std::vector<int>{};
}

void TestSpin::anticipation() {
  QFETCH(QList<int>, stops);
  QFETCH(bool, freespins);
  QFETCH(std::vector<int>, expected);
  GameFixture f;
  given(f.m).credit(100);
  given(f.m).soundonoff(kTrue);
  if (freespins) {
    // In free spins the stops and the draws after them are pushed by hand rather than through
    // queueSpin.
    f.enterFreeSpins(11, 2);
    f.rng.pushStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
    f.rng.push(25);  // multiplier 2
    f.rng.push(1);
  } else {
    f.queueSpin(stops[0], stops[1], stops[2], stops[3], stops[4]);
  }
  f.pressPlay(1);
  std::vector<int> heard;
  // Only sounds 101 to 106 are kept, so the rest of the spin's sounds do not affect the
  // comparison.
  for (int s : sounds(f.host))
    if ((s >= 101 && s <= 106)) heard.push_back(s);
  QCOMPARE(heard, expected);
}

// Losing spins under autoplay are re-pressed from the event loop: the handler's frame
// sits at the same depth for the first spin and the thousandth.
void TestSpin::longAutoplayRunKeepsTheStackFlat() {
  GameFixture f;
  // 1000 losing spins at 25 each cost 25,000, so the credit never runs short before the count is
  // reached.
  given(f.m).credit(1'000'000);
  f.setAutoplay(true);
  given(f.m).reelspeed(1);
  int spins = 0;
  std::uintptr_t lowest = UINTPTR_MAX, highest = 0;
  given(f.m).soundonoff(kTrue);
  f.host.onSound = [&](int sound) {
    // Sound 122 is counted as one spin per press; the address of a local here marks how deep the
    // stack is at that moment.
    if (sound != 122) return;
    int here = 0;
    const auto address = reinterpret_cast<std::uintptr_t>(&here);
    lowest = std::min(lowest, address);
    highest = std::max(highest, address);
    // Turning autoplay off after the thousandth spin lets the loop below end once that spin is
    // done.
    if (++spins == 1000) f.setAutoplay(false);
  };
  for (int i = 0; i < 1000; ++i) f.queueSpin(2, 10, 1, 1, 1);
  f.game->spin->play_Click(1);
  while (f.game->autoplay->running() || f.game->spin->spinRunning()) f.host.runOneEvent();
  QCOMPARE(spins, 1000);
  // If each re-press ran nested inside the previous one, a thousand frames would spread these
  // addresses well past 4096 bytes.
  QVERIFY2(highest - lowest < 4096, qPrintable(QString("stack moved by %1 bytes").arg(highest - lowest)));
}

// Each row gives the bank, the total won, the play button and whether the spin should go ahead.
// kMax is the largest 32-bit signed value and kLargestAt1 = 1520 x 25 = 38,000. In the first row
// the bank less its 25 stake leaves exactly 38,000 below kMax; one more credit leaves no room for
// that win. At button 6 the largest win is 20 times as large, which twice the room cannot hold. A
// total within 100 of kMax cannot take a larger win either.
void TestSpin::stakeRefusedWhileItsLargestWinCouldNotBeCredited_data() {
  QTest::addColumn<qint64>("bank");
  QTest::addColumn<qint64>("total");
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("spins");
  // At 25 lines a spin wins at most (1500 + 20) x 25 per credit a line.
  constexpr qint64 kMax = 2147483647, kLargestAt1 = 1520 * 25;
  QTest::newRow("room for the largest win at 1") << kMax - kLargestAt1 + 25 << qint64{0} << 1 << true;
  QTest::newRow("one credit short at 1") << kMax - kLargestAt1 + 26 << qint64{0} << 1 << false;
  QTest::newRow("a full credit") << kMax << qint64{0} << 1 << false;
  QTest::newRow("room at 1, not at 20") << kMax - 2 * kLargestAt1 << qint64{0} << 6 << false;
  QTest::newRow("total won near its limit") << qint64{1000} << kMax - 100 << 1 << false;
}

// A win that could not be credited would vanish: such a stake is refused, with a message,
// and nothing is booked.
void TestSpin::stakeRefusedWhileItsLargestWinCouldNotBeCredited() {
  QFETCH(qint64, bank);
  QFETCH(qint64, total);
  QFETCH(int, button);
  QFETCH(bool, spins);
  GameFixture f;
  given(f.m).books(static_cast<std::int32_t>(bank), static_cast<std::int32_t>(bank - total),
                   static_cast<std::int32_t>(total), 0);
  f.queueSpin(1, 1, 1, 1, 1);
  f.pressPlay(button);
  // A refused stake plays no game and shows exactly one message.
  QCOMPARE(f.m.games(), spins ? 1 : 0);
  QCOMPARE(f.host.messages.size(), spins ? std::size_t{0} : std::size_t{1});
  if (!spins) {
    // Nothing was booked, so the bank is unchanged.
    QCOMPARE(qint64{f.m.bank()}, bank);
    QCOMPARE(f.host.messages.front().title, QString("Slot_Murko"));
    QVERIFY(f.screen().controls().play(1)->isEnabled());
  }
}

QTEST_MAIN(TestSpin)
#include "test_spin.moc"
