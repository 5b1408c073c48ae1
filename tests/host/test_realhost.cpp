// The host on Qt: timers that never re-enter their handler, posted work after the handler,
// message boxes as the game words them, a display without modes, the user's folders where the
// XDG variables put them, a relative one ignored.
#include "qtry.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "host/display/displaymode.h"
#include "host/quietstart.h"
#include "host/realhost.h"
#include "host/settings/store.h"

using namespace murko;

class TestRealHost : public QObject {
  Q_OBJECT
 private slots:
  void timerIsNotReentered();
  void enablingARunningTimerKeepsItsPhase();
  void postedWorkRunsAfterTheHandler();
  void messageBox_data();
  void messageBox();
  void noDisplayModesOffscreen();
  void relativeXdgFoldersAreIgnored_data();
  void relativeXdgFoldersAreIgnored();
};

void TestRealHost::timerIsNotReentered() {
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  int depth = 0, deepest = 0, ticks = 0;
  GameTimer* self = nullptr;
  GameTimer& timer = host.createTimer("tmrlineflash", 10, [&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    QTest::qWait(40);  // the handler yields while its own timer comes due again
    --depth;
    if (ticks >= 3) self->setEnabled(false);
  });
  self = &timer;
  timer.setEnabled(true);
  QTRY_VERIFY_WITH_TIMEOUT(!timer.isEnabled(), 5000);
  QCOMPARE(deepest, 1);
  QCOMPARE(timer.name(), QString("tmrlineflash"));
  QCOMPARE(timer.interval(), 10);
}

void TestRealHost::enablingARunningTimerKeepsItsPhase() {
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  int ticks = 0;
  GameTimer& timer = host.createTimer("Timerwincounter", 50, [&] { ++ticks; });
  timer.setEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 200) {
    timer.setEnabled(true);  // switching on what runs must not restart its interval
    QTest::qWait(10);
  }
  QVERIFY(ticks >= 2);
  timer.setEnabled(false);
}

void TestRealHost::postedWorkRunsAfterTheHandler() {
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  QStringList order;
  host.post([&] { order << "posted"; });
  order << "handler";
  QTRY_COMPARE(order, (QStringList{"handler", "posted"}));
}

void TestRealHost::messageBox_data() {
  QTest::addColumn<int>("buttons");
  QTest::addColumn<int>("press");
  QTest::addColumn<int>("answer");
  QTest::newRow("ok") << int(MessageButtons::Ok) << int(QMessageBox::Ok) << int(MessageAnswer::Ok);
  QTest::newRow("yes") << int(MessageButtons::YesNo) << int(QMessageBox::Yes) << int(MessageAnswer::Yes);
  QTest::newRow("no") << int(MessageButtons::YesNo) << int(QMessageBox::No) << int(MessageAnswer::No);
}

void TestRealHost::messageBox() {
  QFETCH(int, buttons);
  QFETCH(int, press);
  QFETCH(int, answer);
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  QString shownText, shownTitle;
  int defaultButton = 0;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    shownText = box->text();
    shownTitle = box->windowTitle();
    defaultButton = box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0;
    box->button(QMessageBox::StandardButton(press))->click();
  });
  const MessageAnswer got = host.messageBox("first line\rsecond line", "Slot_Murko", MessageIcon::Information,
                                            MessageButtons(buttons), MessageAnswer::No);
  QCOMPARE(int(got), answer);
  QCOMPARE(shownText, QString("first line\nsecond line"));
  QCOMPARE(shownTitle, QString("Slot_Murko"));
  if (MessageButtons(buttons) == MessageButtons::YesNo) QCOMPARE(defaultButton, int(QMessageBox::No));
}

void TestRealHost::noDisplayModesOffscreen() {
  MemorySettingsStore store;
  DisplayMode display;
  RealHost host(store, &display);
  const QSize before = host.screenSize();
  QVERIFY(!host.changeScreenSize(800, 600));
  host.restoreScreenSize();
  QCOMPARE(host.screenSize(), before);
  QCOMPARE(host.screenDpi(), 96);
}

Q_DECLARE_METATYPE(QStandardPaths::StandardLocation)

void TestRealHost::relativeXdgFoldersAreIgnored_data() {
  QTest::addColumn<QByteArray>("variable");
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QByteArray>("meant");  // the value it stands for; empty: none, the default
  QTest::addColumn<QStandardPaths::StandardLocation>("location");
  QTest::newRow("the history's folder") << QByteArray("XDG_DATA_HOME") << QByteArray("murko-data") << QByteArray()
                                        << QStandardPaths::AppDataLocation;
  QTest::newRow("the settings' folder") << QByteArray("XDG_CONFIG_HOME") << QByteArray("./murko-config")
                                        << QByteArray() << QStandardPaths::GenericConfigLocation;
  QTest::newRow("the pictures' cache") << QByteArray("XDG_CACHE_HOME") << QByteArray("murko-cache") << QByteArray()
                                       << QStandardPaths::CacheLocation;
  QTest::newRow("the runtime folder") << QByteArray("XDG_RUNTIME_DIR") << QByteArray("murko-runtime") << QByteArray()
                                      << QStandardPaths::RuntimeLocation;
  QTest::newRow("data folders") << QByteArray("XDG_DATA_DIRS") << QByteArray("murko-shared:/usr/share:share")
                                << QByteArray("/usr/share") << QStandardPaths::GenericDataLocation;
  QTest::newRow("configuration folders") << QByteArray("XDG_CONFIG_DIRS") << QByteArray("etc/xdg") << QByteArray()
                                         << QStandardPaths::GenericConfigLocation;
  QTest::newRow("an absolute folder stays") << QByteArray("XDG_DATA_HOME") << QByteArray("/var/tmp/murko-data")
                                            << QByteArray("/var/tmp/murko-data") << QStandardPaths::AppDataLocation;
}

// Where Qt puts the folder once the game has started, against where the folder meant puts it;
// nothing is made in the current folder.
void TestRealHost::relativeXdgFoldersAreIgnored() {
  QFETCH(QByteArray, variable);
  QFETCH(QByteArray, value);
  QFETCH(QByteArray, meant);
  QFETCH(QStandardPaths::StandardLocation, location);
  QTemporaryDir home, current;
  const QByteArray oldHome = qgetenv("HOME"), oldValue = qgetenv(variable.constData());
  const bool wasSet = qEnvironmentVariableIsSet(variable.constData());
  const QString oldCurrent = QDir::currentPath();
  const QString fallbackRuntime = QDir::tempPath() + "/runtime-" + qEnvironmentVariable("USER", "root");
  const bool hadFallback = QFileInfo::exists(fallbackRuntime);
  qputenv("HOME", QFile::encodeName(home.path()));
  QDir::setCurrent(current.path());
  const auto set = [&](const QByteArray& to) {
    if (to.isEmpty())
      qunsetenv(variable.constData());
    else
      qputenv(variable.constData(), to);
  };
  set(meant);
  const QStringList expected = QStandardPaths::standardLocations(location);
  set(value);
  ignoreRelativeXdgFolders();
  const QStringList got = QStandardPaths::standardLocations(location);
  const QStringList madeHere = QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  MemorySettingsStore store;
  const QString dataFolder = RealHost(store, nullptr).dataFolder();

  QDir::setCurrent(oldCurrent);
  qputenv("HOME", oldHome);
  if (wasSet)
    qputenv(variable.constData(), oldValue);
  else
    qunsetenv(variable.constData());
  if (!hadFallback) QDir().rmdir(fallbackRuntime);
  QCOMPARE(got, expected);
  QCOMPARE(madeHere, QStringList());
  if (location == QStandardPaths::AppDataLocation) QCOMPARE(dataFolder, expected.value(0));
}

QTEST_MAIN(TestRealHost)
#include "test_realhost.moc"
