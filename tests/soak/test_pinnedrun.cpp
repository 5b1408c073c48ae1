// A seeded run of the whole game on the test host, reduced to one number: the digest of every
// event announced, every sound played and every message box shown, in order, and the books
// at the end. Any change of behaviour changes it; a change of structure must not. The player
// acts on what the screen offers (spins at every bet, lines, the gamble, TAKE WIN, autoplay
// with a limit, a change of speed in Options), never on a clock, so the run does not depend
// on how the handlers wait. MURKO_PIN_TRACE=<file> writes the stream the digest is made of.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>

#include <random>

#include "game/players.h"
#include "gamefixture.h"
#include "play/autoplay.h"
#include "play/wincounter.h"
#include "screen/frmmurkooptions.h"
#include "seam/featurerandom.h"
#include "play/spinsequence.h"
#include "shell/startup.h"

using namespace murko;

namespace {

constexpr std::uint64_t kSeed = 20261213;
constexpr int kIntents = 600;
// The digest of the run above; a deliberate change of behaviour sets it anew, with its reason
// in the commit.
constexpr std::uint64_t kPinnedDigest = 0xbccdf0f760f71361;

// FNV-1a over the stream's text, one line per happening.
struct Digest {
  std::uint64_t value = 14695981039346656037ull;
  QByteArray trace;
  void add(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    for (char c : bytes) value = (value ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    trace += bytes;
  }
  // What the player did, in the trace only: the digest pins the game's answers.
  void note(const QString& line) { trace += "# " + line.toUtf8() + '\n'; }
};

// The slot as the machine's playerslot text: every run here stores its players in slots 1..6.
QString slotText(const std::optional<PlayerSlot>& slot) { return slot ? QString::number(slot->number()) : QString(); }

struct Describe {
  QString operator()(const GameStarted& e) const {
    return QString("started %1 %2 bet %3 lines %4 credit %5 stake %6 pay %7")
        .arg(slotText(e.playerslot), QString::fromStdString(e.player))
        .arg(e.betperline.value())
        .arg(e.linesplayed.value())
        .arg(e.creditBefore.count())
        .arg(e.stake.count())
        .arg(e.machinepay);
  }
  QString operator()(const OutcomeSettled& e) const {
    QString text = "outcome stops";
    for (auto stop : e.stops) text += QString(" %1").arg(stop);
    for (const LineWin& w : e.lineWins) text += QString(" line %1x%2=%3").arg(w.line).arg(w.run).arg(w.pay);
    return text + QString(" scatters %1 pays %2 x%3 win %4 free %5/%6")
                      .arg(e.scatters)
                      .arg(e.scatterPay)
                      .arg(e.multiplier)
                      .arg(e.spinwin)
                      .arg(e.freeSpin)
                      .arg(e.freeSpinsTotal);
  }
  // Not in the digest: the moment the reels stop says nothing of the game's answers.
  QString operator()(const ReelsStopped&) const { return {}; }
  QString operator()(const SeriesAwarded& e) const {
    return QString("awarded %1 of %2 retrigger %3").arg(e.awarded).arg(e.total).arg(e.retrigger);
  }
  QString operator()(const SeriesCompleted& e) const {
    return QString("completed %1 in %2").arg(e.win.count()).arg(e.spins);
  }
  QString operator()(const GambleEntered& e) const {
    return QString("gamble %1 credit %2").arg(e.stake.count()).arg(e.creditAfter.count());
  }
  QString operator()(const GambleBet& e) const {
    return QString("card %1 on %2/%3 drew %4 won %5 after %6")
        .arg(e.stake.count())
        .arg(int(e.choice.kind))
        .arg(e.choice.suit)
        .arg(e.card)
        .arg(e.won)
        .arg(e.stakeAfter.count());
  }
  QString operator()(const WinCredited& e) const {
    return QString("credited %1 %2 credit %3").arg(int(e.kind)).arg(e.amount.count()).arg(e.creditAfter.count());
  }
  QString operator()(const CreditBought& e) const {
    return QString("bought %1 credit %2").arg(e.amount.count()).arg(e.creditAfter.count());
  }
  QString operator()(const PlayerChanged& e) const {
    return QString("player %1 %2 credit %3 wager %4 total %5 fs %6/%7")
        .arg(slotText(e.playerslot), QString::fromStdString(e.player))
        .arg(e.credit.count())
        .arg(e.books.wager)
        .arg(e.books.total)
        .arg(e.books.freespinsplayed)
        .arg(e.books.freespinstotal);
  }
  QString operator()(const PlayerSaving& e) const {
    return QString("saving wager %1 total %2 fs %3/%4")
        .arg(e.books.wager)
        .arg(e.books.total)
        .arg(e.books.freespinsplayed)
        .arg(e.books.freespinstotal);
  }
};

void writeTrace(const Digest& digest) {
  if (const QString path = qEnvironmentVariable("MURKO_PIN_TRACE"); !path.isEmpty()) {
    QFile out(path);
    if (out.open(QIODevice::WriteOnly)) out.write(digest.trace);
  }
}

bool offered(const QAbstractButton* b) { return b->isVisible() && b->isEnabled(); }

}  // namespace

class TestPinnedRun : public QObject {
  Q_OBJECT
 private slots:
  void digestOfASeededGame();
};

void TestPinnedRun::digestOfASeededGame() {
  seam::FeatureHeavyRandom outcomes(kSeed, 14);
  GameFixture f(&outcomes);
  outcomes.machine = &f.m;
  f.store.write(kPlayerApp, "player1", "autoplayspins", "10");
  f.store.write(kPlayerApp, "player1", "autoplaywinlimit", "300");
  Digest digest;
  const auto listening = f.game->game.events.subscribe([&](const GameEvent& e) {
    if (const QString line = std::visit(Describe{}, e); !line.isEmpty()) digest.add(line);
  });
  f.host.onSound = [&](int number) { digest.add(QString("sound %1").arg(number)); };
  f.host.onMessage = [&](const TestHost::Message& message) {
    digest.add("message " + QString(message.text).replace('\r', '|'));
    if (message.buttons == MessageButtons::YesNo) f.host.answers.push_back(MessageAnswer::No);
  };
  f.game->game.playerLoaded = false;
  f.game->shell->Form_Load();
  f.host.advance(3000);

  std::mt19937_64 pick(kSeed);
  const auto roll = [&](int n) { return std::uniform_int_distribution<int>(1, n)(pick); };
  MurkoScreen& s = f.screen();
  // A moment where the player chooses: a card to bet, a series to take, or play to go on.
  // Autoplay runs until its limits end it: when a press would land in a run depends on time.
  const auto choosing = [&] {
    return offered(s.controls().takewin()) || offered(s.controls().betred()) ||
           (offered(s.controls().play(1)) && !f.game->autoplay->running());
  };

  for (int intent = 1; intent <= kIntents; ++intent) {
    if (!f.runUntil(choosing, 600'000)) {
      writeTrace(digest);
      QFAIL(qPrintable(QString("nothing to choose after intent %1: autoplay %2 series %3/%4 bank %5 gamble %6 spin %7")
                           .arg(intent)
                           .arg(f.game->autoplay->running() ? 10 : 0)
                           .arg(f.m.freespinsplayed())
                           .arg(f.m.freespinstotal())
                           .arg(f.m.bank())
                           .arg(f.m.gambleopen())
                           .arg(f.game->spin->spinRunning())));
    }
    f.host.advance(100 * roll(20));  // the player takes a moment
    if (!choosing()) continue;
    const int r = roll(100);
    digest.note(QString("intent %1 roll %2 at %3: take %4 card %5 autoplay %6 play %7 gamble %8")
                    .arg(intent)
                    .arg(r)
                    .arg(f.host.now())
                    .arg(offered(s.controls().takewin()))
                    .arg(offered(s.controls().betred()))
                    .arg(f.game->autoplay->running() ? 10 : 0)
                    .arg(offered(s.controls().play(1)))
                    .arg(offered(s.controls().doublebutton())));
    if (offered(s.controls().takewin())) {
      s.controls().takewin()->click();
    } else if (offered(s.controls().betred())) {
      if (r <= 30)
        s.controls().betred()->click();
      else if (r <= 55)
        s.controls().betblack()->click();
      else if (r <= 70)
        s.controls().suitbet(roll(4))->click();
      else
        s.controls().cancelbet()->click();
    } else if (f.m.bank() < 25) {
      s.controls().notes()->click();
    } else if (r <= 12 && offered(s.controls().doublebutton())) {
      s.controls().doublebutton()->click();
    } else if (r <= 16) {
      s.controls().payline(roll(5))->click();
    } else if (r <= 19 && offered(s.controls().autoplayon())) {
      s.controls().autoplayon()->click();
    } else if (r <= 21 && s.controls().mnuplayer()->isEnabled()) {
      s.controls().mnuplayer()->trigger();
      auto* options = s.findChild<FrmMurkoOptions*>();
      if (!options)
        for (QWidget* top : QApplication::topLevelWidgets())
          if (auto* d = qobject_cast<FrmMurkoOptions*>(top); d && d->isVisible()) options = d;
      QVERIFY(options);
      options->setspeed[roll(5) - 1]->click();
      options->btnokplayer->click();
    } else {
      const int bet = roll(100) <= 70 ? 1 : roll(6);
      s.controls().play(bet)->click();
    }
    f.host.runPosted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QVERIFY(f.runUntil(choosing, 600'000));  // the last press played out
  const Machine& m = f.m;
  digest.add(QString("books bank %1 wager %2 total %3 invested %4 games %5 spins %6")
                 .arg(m.bank())
                 .arg(m.wager())
                 .arg(m.total())
                 .arg(m.amountinvested())
                 .arg(m.games())
                 .arg(m.howmanyspins()));
  writeTrace(digest);
  qInfo("digest %016llx after %d games, %d free spins won", static_cast<unsigned long long>(digest.value), m.games(),
        m.howmanyspins());
  QVERIFY2(m.howmanyspins() > 0, "the run must hold a series");
  QCOMPARE(QString::number(digest.value, 16), QString::number(kPinnedDigest, 16));
}

QTEST_MAIN(TestPinnedRun)
#include "test_pinnedrun.moc"
