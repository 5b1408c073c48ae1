// How often the real game window flashes: the test build (`murko-test`, whose draws a file
// fixes) shows a win on line 5 with a Moon and the Devil, then a spin that awards free spins;
// the window is grabbed every few milliseconds and each region's flashes are counted (see
// flashmeter.h). No part may flash more than three times in any one second; with "Reduce
// motion" the win's display stands still and the reels do not turn. The figures are printed
// for each region.
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "flashmeter.h"
#include "runninggame.h"

using namespace murko::e2e;

namespace {
constexpr int kCoinLeft = 6120, kButtonRowA = 6960;
constexpr int kCabinetWidth = 813, kCabinetHeight = 556;

// A Moon in cell 1, the Devil in cell 5, three Kings on line 5 with the Devil among them (40);
// then Moons on reels 1 and 3 with the Devil on 2, which awards a series. Each spin ends with
// the regulation's draw, the award with its sound's.
// The first free spin shows the Devil in cell 9 under the x10 badge (its multiplier's draw, then
// the regulation's).
const char* const kDraws = "1 1 1 1 1 1\n1 1 12 1 1 1 1\n2 3 9 1 1 1 1\n";

QRect twips(int left, int top, int width, int height) {
  return QRect((left + 7) / 15, (top + 7) / 15, (width + 7) / 15, (height + 7) / 15);
}
QRect cell(int reel, int row) {
  constexpr int lefts[6] = {0, 1010, 3040, 5080, 7120, 9150};
  return twips(lefts[reel], 1025 + (row - 1) * 1875, 1875, 1875);
}

// The cabinet, grabbed from the screen every few milliseconds for `ms`.
QList<Frame> record(const RunningGame& game, int ms) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const int top = game.y + game.height - kCabinetHeight;
  QList<Frame> frames;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    const std::int64_t at = clock.elapsed();
    QImage image = screen->grabWindow(0, game.x, top, kCabinetWidth, kCabinetHeight).toImage();
    frames.append({at, image.convertToFormat(QImage::Format_RGB32)});
    QThread::msleep(8);
  }
  return frames;
}

void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// The frames of the first still reels after they turned: a spin's display, up to the next spin.
QList<Frame> afterTheSpin(const QList<Frame>& frames, const QRect& still) {
  const auto level = [&](const Frame& f) {
    double sum = 0;
    for (int y = still.top(); y <= still.bottom(); ++y)
      for (int x = still.left(); x <= still.right(); ++x) sum += relativeLuminance(f.image.pixel(x, y));
    return sum / (still.width() * still.height());
  };
  std::vector<bool> moving(static_cast<std::size_t>(frames.size()), false);
  for (qsizetype i = 1; i < frames.size(); ++i)
    moving[static_cast<std::size_t>(i)] = std::abs(level(frames[i]) - level(frames[i - 1])) > 0.01;
  qsizetype i = 0;
  while (i < frames.size() && !moving[static_cast<std::size_t>(i)]) ++i;  // the spin begins
  // The reels have stopped once nothing moved for a third of a second.
  for (qsizetype quiet = i; i < frames.size(); ++i) {
    if (moving[static_cast<std::size_t>(i)]) quiet = i;
    else if (frames[i].ms - frames[quiet].ms >= 300) break;
  }
  QList<Frame> out;
  for (; i < frames.size() && !moving[static_cast<std::size_t>(i)]; ++i) out.append(frames[i]);
  return out;
}
}  // namespace

class TestFlashRate : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void noPartFlashesMoreThanThreeTimesASecond_data();
  void noPartFlashesMoreThanThreeTimesASecond();
};

void TestFlashRate::initTestCase() {
  if (qEnvironmentVariableIsEmpty("MURKO_TEST_DISPLAY"))
    QSKIP("needs the X display that tests/with-services.sh starts");
}

void TestFlashRate::noPartFlashesMoreThanThreeTimesASecond_data() {
  QTest::addColumn<bool>("reduceMotion");
  QTest::newRow("as it plays") << false;
  QTest::newRow("Reduce motion") << true;
}

void TestFlashRate::noPartFlashesMoreThanThreeTimesASecond() {
  QFETCH(bool, reduceMotion);
  QTemporaryDir home;
  QDir().mkpath(home.filePath(".config"));
  writeFile(home.filePath(".config/zelto.ini"),
            QByteArray("[player1]\nreelspeed=1\nmachinepay=5\n") + (reduceMotion ? "reducemotion=1\n" : ""));
  writeFile(home.filePath("outcomes"), kDraws);
  QProcessEnvironment extra;
  extra.insert("MURKO_TEST_OUTCOMES", home.filePath("outcomes"));
  extra.insert("MURKO_TEST_SEED", "3");
  RunningGame game(home.path(), {}, binary(), extra);
  QVERIFY(game.waitForWindow());
  for (int i = 0; i < 2; ++i) game.clickTwips(kCoinLeft, kButtonRowA);

  // The reels turning, then the win: its line, the Moon and the Devil once they have stopped.
  game.key("space");
  const QList<Frame> turning = record(game, 1500);
  QTest::qWait(1000);
  const QList<Frame> win = record(game, 4000);
  // The award: the free-spin panel from its first frame to its last, ended before the series'
  // first spin (seven to eight seconds after the reels stop).
  game.key("space");
  QTest::qWait(1200);
  const QList<Frame> award = record(game, 6500);
  // The first free spin: the Devil under its multiplier's badge until the next spin.
  const QList<Frame> series = afterTheSpin(record(game, 7000), cell(5, 2));
  QVERIFY(game.signal(SIGKILL));
  game.waitForExit();
  if (const QString dump = qEnvironmentVariable("MURKO_FLASH_FRAMES"); !dump.isEmpty()) {
    for (const Frame& f : win) f.image.save(QString("%1/win-%2.png").arg(dump).arg(f.ms, 5, 10, QChar('0')));
    for (const Frame& f : award) f.image.save(QString("%1/award-%2.png").arg(dump).arg(f.ms, 5, 10, QChar('0')));
    for (const Frame& f : series) f.image.save(QString("%1/series-%2.png").arg(dump).arg(f.ms, 5, 10, QChar('0')));
  }
  QVERIFY2(win.size() > 100 && award.size() > 150, "the window could not be grabbed often enough");
  QVERIFY2(series.size() > 40, "no free spin's display was seen");

  const QRect reels = twips(1010, 1025, 10015, 5625);
  const QRect moon = cell(1, 1), devil = cell(2, 2);
  // The line, its marker and the frames of its cells: the reels and the markers beside them,
  // but for the Moon's and the Devil's cells, which have figures of their own.
  const auto lineTiles = [&](const QList<Frame>& frames) {
    FlashFigure worst;
    for (const QRect& area : {reels, twips(130, 720, 780, 6165), twips(11150, 720, 780, 6165)}) {
      const FlashFigure f = measureFlashes(frames, area, {moon, devil});
      if (f.flashesPerSecond > worst.flashesPerSecond) worst = f;
    }
    return worst;
  };
  const struct {
    const char* name;
    FlashFigure figure;
  } figures[] = {{"reels turning", measureFlashes(turning, reels)},
                 {"line flash", lineTiles(win)},
                 {"Moons", measureFlashes(win, moon)},
                 {"Devil", measureFlashes(win, devil)},
                 {"free-spin panel", measureFlashes(award, QRect(QPoint(156, 130), QSize(500, 250)))},
                 {"Devil's badge", measureFlashes(series, cell(3, 3))}};
  for (const auto& [name, f] : figures)
    qInfo("%-16s %4.1f flashes in the worst second, %4.2f a second on average (tile at %d,%d)", name,
          f.flashesPerSecond, f.averagePerSecond, f.tile.x(), f.tile.y());
  // Turning reels are motion, not a flash: Reduce motion is what stills them. Under it the win's
  // display stands still once it is up; what changes is a spin's coming and going.
  for (const auto& [name, f] : figures) {
    if (reduceMotion || qstrcmp(name, "reels turning") != 0) QVERIFY2(f.flashesPerSecond <= 3, name);
    if (reduceMotion && (qstrcmp(name, "line flash") == 0 || qstrcmp(name, "Moons") == 0 || qstrcmp(name, "Devil") == 0))
      QVERIFY2(f.flashesPerSecond == 0, name);
  }
}

int main(int argc, char** argv) {
  // The window is grabbed from the X display the game runs on.
  const QByteArray display = qgetenv("MURKO_TEST_DISPLAY");
  if (!display.isEmpty()) {
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  QGuiApplication app(argc, argv);
  TestFlashRate test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_flashrate_e2e.moc"
