// The game as a screen reader reads it: the test build (whose draws come from
// MURKO_TEST_OUTCOMES) on the X display, with the accessibility bus of tests/with-services.sh,
// read through AT-SPI with python3-pyatspi as Orca reads it (tests/e2e/a11y-reader.py). One game
// for all of it: the cabinet's names, roles and states, a won spin, its gamble and a series heard
// in order with their figures, then every window the game opens.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "runninggame.h"

using namespace murko::e2e;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kReader = QStringLiteral(A11Y_READER);

// What a player presses or types into; each needs a name of its own in its window.
const QSet<QString> kControls = {"push button",   "radio button", "check box",   "text",   "menu item",
                                 "toggle button", "combo box",    "spin button", "slider", "page tab"};
// What shows but is not pressed; each still needs a name.
const QSet<QString> kNamedToo = {"image", "table", "table cell", "notification"};
const QSet<QString> kSymbols = {"Nine",  "Jack",     "Queen",       "King",   "Cauldron",    "Skull",
                                "Ghost", "Werewolf", "Black skull", "Castle", "Devil, wild", "Moon, scatter"};

// A won spin (stops 1 1 1 1 1 at 25 lines and 1 credit wins 40, kept by the regulation's draw) and
// the ace of hearts for the gamble; then a spin that awards the series (125: the Moons on reels
// 1 and 3, the Devil on 2) and its ten free spins: the Devil on reel 3 under x10 (370), a 29
// without a wild, a loss.
QString outcomes() {
  QString draws = QStringLiteral("1 1 1 1 1  1\n1\n1 1 12 1 1  1  1\n");
  for (int n = 0; n < 10; ++n) {
    switch (n % 3) {
      case 0:
        draws += QStringLiteral("2 3 9 1 1  1  1\n");
        break;
      case 1:
        draws += QStringLiteral("2 3 1 1 1  1  1\n");
        break;
      default:
        draws += QStringLiteral("2 6 1 1 1  25  1\n");
    }
  }
  return draws;
}
constexpr int kStartCredit = 10000, kStake = 25, kWin = 40, kAwardWin = 125, kSeriesWin = 125 + 4 * 370 + 3 * 29;

struct Shown {
  QString role, name, description;
  QStringList states;
  QJsonObject raw;
  bool enabled() const { return states.contains("enabled"); }
};

struct Window {
  QString role, name;
  QList<Shown> objects;
  const Shown* find(const QString& wanted) const {
    for (const Shown& o : objects)
      if (o.name == wanted) return &o;
    return nullptr;
  }
  const Shown* match(const QRegularExpression& wanted) const {
    for (const Shown& o : objects)
      if (wanted.match(o.name).hasMatch()) return &o;
    return nullptr;
  }
};

}  // namespace

class TestAccessibilityEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanupTestCase();
  void cabinetReadsWhole();
  void winGambleAndSeriesHeardInOrder();
  void everyWindowNamed();

 private:
  QString reader(const QStringList& args, bool* ok = nullptr);
  QList<Window> windows();
  // The window whose name starts so, once it shows.
  Window waitForWindow(const QString& nameStart, int ms = 10000);
  bool press(const QString& name);
  // Once the game screen shows a control of this name that may be pressed.
  bool waitEnabled(const QString& name, int ms = 20000);
  QStringList heard();
  bool waitHeard(int count, int ms);
  // Every control of the window has a name of its own, every picture and cell a name.
  void checkNamed(const Window& window);

  QTemporaryDir home_;
  std::unique_ptr<RunningGame> game_;
  QProcess listener_;
  QString heardFile_;
  int heardBefore_ = 0;
};

QString TestAccessibilityEndToEnd::reader(const QStringList& args, bool* ok) {
  QProcess p;
  p.setProcessEnvironment(game_->env);
  p.start(kPython, QStringList{kReader} << args.first() << QString::number(game_->process.processId()) << args.mid(1));
  const bool finished = p.waitForFinished(30000);
  if (ok) *ok = finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!finished) p.kill();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QList<Window> TestAccessibilityEndToEnd::windows() {
  QList<Window> list;
  for (const QJsonValue& w : QJsonDocument::fromJson(reader({"tree"}).toUtf8()).array()) {
    Window window{w["role"].toString(), w["name"].toString(), {}};
    for (const QJsonValue& o : w["objects"].toArray()) {
      QStringList states;
      for (const QJsonValue& s : o["states"].toArray()) states << s.toString();
      window.objects.append(
          {o["role"].toString(), o["name"].toString(), o["description"].toString(), states, o.toObject()});
    }
    list.append(window);
  }
  return list;
}

Window TestAccessibilityEndToEnd::waitForWindow(const QString& nameStart, int ms) {
  for (int waited = 0; waited < ms; waited += 250) {
    for (const Window& w : windows())
      if (w.name.startsWith(nameStart) && !w.objects.isEmpty()) return w;
    QTest::qWait(250);
  }
  return {};
}

bool TestAccessibilityEndToEnd::press(const QString& name) {
  bool ok = false;
  reader({"press", name}, &ok);
  return ok;
}

bool TestAccessibilityEndToEnd::waitEnabled(const QString& name, int ms) {
  return QTest::qWaitFor(
      [&] {
        const Shown* control = waitForWindow("Current Player").find(name);
        return control && control->enabled();
      },
      ms);
}

QStringList TestAccessibilityEndToEnd::heard() {
  QFile file(heardFile_);
  QStringList texts;
  if (!file.open(QIODevice::ReadOnly)) return texts;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o.contains("text")) texts << o["text"].toString();
  }
  return texts.mid(heardBefore_);
}

bool TestAccessibilityEndToEnd::waitHeard(int count, int ms) {
  return QTest::qWaitFor([&] { return heard().size() >= count; }, ms);
}

void TestAccessibilityEndToEnd::checkNamed(const Window& window) {
  QVERIFY2(!window.objects.isEmpty(), qPrintable(window.name));
  QSet<QString> names;
  for (const Shown& o : window.objects) {
    const QString where = QString("%1 in %2: %3 %4").arg(o.role, window.name, o.name, o.description);
    if (kControls.contains(o.role)) {
      QVERIFY2(!o.name.trimmed().isEmpty(), qPrintable("a control with no name, " + where));
      QVERIFY2(!names.contains(o.name), qPrintable("two controls of one name, " + where));
      names.insert(o.name);
    }
    if (kNamedToo.contains(o.role)) QVERIFY2(!o.name.trimmed().isEmpty(), qPrintable("no name, " + where));
  }
}

void TestAccessibilityEndToEnd::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY") || qEnvironmentVariableIsEmpty("MURKO_TEST_A11Y_BUS"))
    QSKIP("needs the X display and the accessibility bus that tests/with-services.sh starts");
  if (QProcess::execute(kPython, {"-c", "import pyatspi"}) != 0) QSKIP("needs python3-pyatspi");
  QVERIFY(home_.isValid());
  QDir().mkpath(home_.filePath(".config"));
  QFile store(home_.filePath(".config/zelto.ini"));
  QVERIFY(store.open(QIODevice::WriteOnly));
  store.write(QString("[player1]\namountinvested=%1\nbank=%1\nwager=0\ntotal=0\ngames=0\nreelspeed=1\n")
                  .arg(kStartCredit)
                  .toLatin1());
  store.close();
  QFile draws(home_.filePath("outcomes"));
  QVERIFY(draws.open(QIODevice::WriteOnly));
  draws.write(outcomes().toLatin1());
  draws.close();
  QProcessEnvironment extra;
  extra.insert("MURKO_TEST_OUTCOMES", draws.fileName());
  extra.insert("MURKO_TEST_SEED", "3");
  extra.insert("DBUS_SESSION_BUS_ADDRESS", qEnvironmentVariable("MURKO_TEST_A11Y_BUS"));
  extra.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  game_ = std::make_unique<RunningGame>(home_.path(), QStringList{}, binary(), extra);
  QVERIFY(game_->waitForWindow());
  heardFile_ = home_.filePath("heard.jsonl");
  listener_.setProcessEnvironment(game_->env);
  listener_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  listener_.start(kPython, {kReader, "listen", QString::number(game_->process.processId()), heardFile_});
  QVERIFY(listener_.waitForStarted());
  QVERIFY(QTest::qWaitFor([&] { return QFile(heardFile_).size() > 0; }, 10000));
}

void TestAccessibilityEndToEnd::cleanupTestCase() {
  if (listener_.state() != QProcess::NotRunning) {
    listener_.terminate();
    if (!listener_.waitForFinished(5000)) listener_.kill();
  }
  if (game_) {
    game_->signal(SIGTERM);
    game_->waitForExit();
  }
}

void TestAccessibilityEndToEnd::cabinetReadsWhole() {
  Window cabinet = waitForWindow("Current Player");
  checkNamed(cabinet);
  QCOMPARE(cabinet.role, QString("frame"));
  // The meters, each one object with its figures.
  QVERIFY(cabinet.find(QString("Credit: %1 credits, $ %2").arg(kStartCredit).arg(kStartCredit / 100)));
  QVERIFY(cabinet.match(QRegularExpression("^Win: ")));
  QVERIFY(cabinet.match(QRegularExpression("^Last bet: ")));
  // The reels: five by three, each cell naming its symbol.
  const Shown* reels = cabinet.find("Reels");
  QVERIFY(reels);
  QCOMPARE(reels->role, QString("table"));
  QCOMPARE(reels->raw["rows"].toInt(), 3);
  QCOMPARE(reels->raw["columns"].toInt(), 5);
  for (const QJsonValue& row : reels->raw["cells"].toArray())
    for (const QJsonValue& cell : row.toArray())
      QVERIFY2(kSymbols.contains(cell.toString()), qPrintable(cell.toString()));
  // The buttons say what they do at the lines in force, and what cannot be pressed says so.
  for (const char* name : {"Bet 1 credit per line on 25 lines and spin", "Bet 20 credits per line on 25 lines and spin",
                           "Play 25 lines, chosen", "Buy 20 credits", "Buy 5000 credits", "Autoplay on"}) {
    const Shown* button = cabinet.find(name);
    QVERIFY2(button, name);
    QCOMPARE(button->role, QString("push button"));
    QVERIFY2(button->enabled(), name);
  }
  const Shown* gamble = cabinet.find("Gamble the win");
  QVERIFY(gamble);
  QVERIFY(!gamble->enabled());
  QVERIFY(cabinet.find("Line 7 marker"));
  QVERIFY(!cabinet.find("Line 7 marker")->enabled());
  // Another choice of lines renames every bet.
  QVERIFY(press("Play 10 lines"));
  QVERIFY(QTest::qWaitFor(
      [&] { return waitForWindow("Current Player").find("Bet 5 credits per line on 10 lines and spin") != nullptr; },
      10000));
  QVERIFY(waitForWindow("Current Player").find("Play 10 lines, chosen"));
  QVERIFY(press("Play 25 lines"));
  QVERIFY(QTest::qWaitFor(
      [&] { return waitForWindow("Current Player").find("Bet 1 credit per line on 25 lines and spin") != nullptr; },
      10000));
}

void TestAccessibilityEndToEnd::winGambleAndSeriesHeardInOrder() {
  heardBefore_ = static_cast<int>(heard().size());
  QVERIFY(press("Bet 1 credit per line on 25 lines and spin"));
  QVERIFY2(waitHeard(1, 20000), qPrintable(heard().join(" | ")));
  // "Win 40: line 2, three Kings, 10; ...": each part's pay, summed, is the win.
  const QString win = heard().at(0);
  QVERIFY2(win.startsWith(QString("Win %1: line ").arg(kWin)), qPrintable(win));
  int parts = 0;
  static const QRegularExpression part("(?:^Win \\d+: |; )line (\\d+), (two|three|four|five) ([A-Z][a-z ]+), (\\d+)");
  for (auto it = part.globalMatch(win); it.hasNext();) parts += it.next().captured(4).toInt();
  static const QRegularExpression scatters("; (two|three|four|five) Moons pay (\\d+)$");
  parts += scatters.match(win).captured(2).toInt();
  QVERIFY2(parts == kWin, qPrintable(win));

  // The gamble: its panel read whole, then each card with its figures.
  QVERIFY(waitEnabled("Gamble the win"));
  QVERIFY(press("Gamble the win"));
  QVERIFY(waitHeard(2, 10000));
  QCOMPARE(heard().at(1), QString("Gamble %1: red or black doubles it, a suit quadruples it").arg(kWin));
  Window panel = waitForWindow("Current Player");
  checkNamed(panel);
  for (const char* name : {"Bet on red", "Bet on black", "Bet on hearts", "Bet on spades", "Collect"}) {
    const Shown* button = panel.find(name);
    QVERIFY2(button && button->enabled() && button->role == "push button", name);
  }
  QVERIFY(panel.find("Card face down"));
  QVERIFY(!panel.find("Reels"));  // under the panel
  const Shown* betUnder = panel.find("Bet 1 credit per line on 25 lines and spin");
  QVERIFY(!betUnder || !betUnder->enabled());  // no bet while a card is open
  QVERIFY(press("Bet on red"));
  QVERIFY(waitHeard(3, 10000));
  QCOMPARE(heard().at(2), QString("Bet on red: Ace of hearts, won; stake %1").arg(2 * kWin));
  QVERIFY(QTest::qWaitFor([&] { return waitForWindow("Current Player").find("Ace of hearts") != nullptr; }, 10000));
  QVERIFY(press("Collect"));
  QVERIFY(waitHeard(4, 10000));
  const int afterGamble = kStartCredit - kStake + 2 * kWin;
  QCOMPARE(heard().at(3), QString("Collected %1, credit %2").arg(2 * kWin).arg(afterGamble));

  // The series: the award with the spin that won it, each free spin with its multiplier, the total.
  QVERIFY(waitEnabled("Bet 1 credit per line on 25 lines and spin"));
  QVERIFY(press("Bet 1 credit per line on 25 lines and spin"));
  QVERIFY2(waitHeard(5, 20000), qPrintable(heard().join(" | ")));
  const QString award = heard().at(4);
  QVERIFY2(award.startsWith(QString("Win %1: ").arg(kAwardWin)) && award.contains("Moons pay") &&
               award.endsWith(". 10 free spins won"),
           qPrintable(award));
  // Each free spin in its turn, then the total: said in this order, some in one breath.
  QStringList expected;
  for (int n = 1; n <= 10; ++n) {
    const QString spin = QString("Free spin %1 of 10").arg(n);
    expected << (n % 3 == 1 ? spin + ", multiplier 10. Win 370: line " : n % 3 == 2 ? spin + ". Win 29: line " : spin);
  }
  expected << QString("Free spins completed: %1 won. Take win to collect it").arg(kSeriesWin);
  QVERIFY2(QTest::qWaitFor([&] { return heard().join(" | ").contains(expected.last()); }, 180000),
           qPrintable(heard().join(" | ")));
  const QString said = heard().mid(5).join(" | ");
  qsizetype at = 0;
  for (const QString& phrase : expected) {
    const qsizetype found = said.indexOf(phrase, at);
    QVERIFY2(found >= 0, qPrintable(phrase + " after " + said.left(at)));
    at = found + phrase.size();
  }
  const int before = static_cast<int>(heard().size());
  QVERIFY(press(QString("Take win of %1").arg(kSeriesWin)));
  QVERIFY(waitHeard(before + 1, 10000));
  QCOMPARE(heard().at(before), QString("Took %1, credit %2").arg(kSeriesWin).arg(afterGamble - kStake + kSeriesWin));
}

void TestAccessibilityEndToEnd::everyWindowNamed() {
  const auto openAndClose = [&](const QString& menu, const QString& title, const QString& close) {
    QVERIFY(waitEnabled(menu));
    QVERIFY2(press(menu), qPrintable(menu));
    const Window window = waitForWindow(title);
    QCOMPARE(window.name, title);
    checkNamed(window);
    if (!close.isEmpty()) QVERIFY2(press(close), qPrintable(close));
  };
  openAndClose("Options", "Murko Options", {});
  const Window options = waitForWindow("Murko Options");
  QVERIFY(options.find("Player 1: Vacant") || options.match(QRegularExpression("^Player 1: ")));
  QCOMPARE(options.find("Sound off")->role, QString("radio button"));
  QCOMPARE(options.find("Player name")->role, QString("text"));
  QVERIFY2(press("Autoplay settings"), "Autoplay settings");
  const Window autoplay = waitForWindow("Autoplay settings");
  checkNamed(autoplay);
  QCOMPARE(autoplay.find("Stop when one win reaches")->role, QString("text"));
  QCOMPARE(autoplay.find("Stop when free spins are won")->role, QString("check box"));
  QVERIFY(press("Cancel"));
  QVERIFY(QTest::qWaitFor([&] { return waitForWindow("Autoplay settings", 300).objects.isEmpty(); }, 10000));
  QVERIFY(press("O.K. Close and save changes"));

  openAndClose("Paytable", "Murko Pay Table", {});
  const Window pays = waitForWindow("Murko Pay Table");
  QVERIFY(pays.find("Devil, wild"));
  QVERIFY(pays.match(QRegularExpression("^five Kings pay \\d+$")));
  QVERIFY(pays.find("Payline 25"));
  QVERIFY(press("Close"));

  openAndClose("about", "About Murko", "OK");

  openAndClose("History", "History", {});
  QVERIFY(waitForWindow("History").find("Reels as they stopped"));
  QVERIFY(press("Statistics"));
  QVERIFY(QTest::qWaitFor(
      [&] { return waitForWindow("History").find("Gain or loss since the first game, game by game") != nullptr; },
      10000));
  checkNamed(waitForWindow("History"));
  QVERIFY(press("Close"));

  // The payline viewer: its markers may be pointed at, and the way back is named.
  QVERIFY(waitEnabled("PayLines"));
  QVERIFY(press("PayLines"));
  QVERIFY(waitEnabled("Return to game"));
  const Window viewer = waitForWindow("Current Player");
  checkNamed(viewer);
  QVERIFY(viewer.find("Line 7 marker")->enabled());
  QVERIFY(press("Return to game"));
}

QTEST_GUILESS_MAIN(TestAccessibilityEndToEnd)
#include "test_accessibility_e2e.moc"
