// The host on Qt: timers that never re-enter their handler, posted work after the handler,
// message boxes as the game words them (never waited for, the game held while one is up), a
// display without modes, the user's folders where the XDG variables put them, a relative one ignored.
#include "qtry.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <optional>
#include <vector>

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
  void boxLeavesTheEventLoopRunning();
  void gameStandsStillBehindABox();
  void boxesOfASubject();
  void noDisplayModesOffscreen();
  void relativeXdgFoldersAreIgnored_data();
  void relativeXdgFoldersAreIgnored();
};

// The handler waits 40 ms inside QTest::qWait, which runs the event loop while its own 10 ms timer
// comes due. If the host delivered that tick, depth would reach 2, so a deepest of 1 shows ticks
// are held until the handler returns.
void TestRealHost::timerIsNotReentered() {
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  int depth = 0, deepest = 0, ticks = 0;
  // Set only after createTimer returns, and before the timer is enabled, so the handler never
  // reads it while it is still null.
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
  // The handler switches its own timer off after three ticks. The 5 s bound only turns a hang into
  // a failure.
  QTRY_VERIFY_WITH_TIMEOUT(!timer.isEnabled(), 5000);
  QCOMPARE(deepest, 1);
  QCOMPARE(timer.name(), QString("tmrlineflash"));
  QCOMPARE(timer.interval(), 10);
}

void TestRealHost::enablingARunningTimerKeepsItsPhase() {
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  int ticks = 0;
  // Enabled about every 10 ms over 200 ms. If setEnabled(true) restarted the 50 ms interval, it
  // would never elapse and ticks would stay 0.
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
  // The posted function is queued, and the line below runs first. QTRY_COMPARE spins the event
  // loop until the queued call has run.
  host.post([&] { order << "posted"; });
  order << "handler";
  QTRY_COMPARE(order, (QStringList{"handler", "posted"}));
}

// Enums are stored as int columns: buttons is the set shown, press the standard button clicked,
// answer the MessageAnswer the callback must receive.
void TestRealHost::messageBox_data() {
  QTest::addColumn<int>("buttons");
  QTest::addColumn<int>("press");
  QTest::addColumn<int>("answer");
  QTest::newRow("ok") << int(MessageButtons::Ok) << int(QMessageBox::Ok) << int(MessageAnswer::Ok);
  QTest::newRow("yes") << int(MessageButtons::YesNo) << int(QMessageBox::Yes) << int(MessageAnswer::Yes);
  QTest::newRow("no") << int(MessageButtons::YesNo) << int(QMessageBox::No) << int(MessageAnswer::No);
}

// The box opens and the call returns; the answer comes from the event loop once a button is pressed.
void TestRealHost::messageBox() {
  QFETCH(int, buttons);
  QFETCH(int, press);
  QFETCH(int, answer);
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  QWidget window;
  window.show();
  host.setWindow(&window);
  std::optional<MessageAnswer> got;
  std::vector<bool> up;
  host.onMessageBoxes = [&](bool on) { up.push_back(on); };
  // The "\r" in the text must reach the box as "\n". The default answer No must become the box's
  // default button when it offers Yes and No.
  static_cast<Host&>(host).messageBox("first line\rsecond line", "Slot_Murko", MessageIcon::Information,
                                      MessageButtons(buttons), MessageAnswer::No, [&](MessageAnswer a) { got = a; });
  // The box is found as the active modal widget right after messageBox returns, which shows the
  // call did not wait for an answer. QPointer becomes null once the box is deleted.
  QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  QVERIFY(box);
  QVERIFY(!got);
  QCOMPARE(box->text(), QString("first line\nsecond line"));
  QCOMPARE(box->windowTitle(), QString("Slot_Murko"));
  QCOMPARE(box->windowModality(), Qt::WindowModal);
  QCOMPARE(box->parentWidget(), &window);
  if (MessageButtons(buttons) == MessageButtons::YesNo)
    QCOMPARE(int(box->standardButton(box->defaultButton())), int(QMessageBox::No));
  // onMessageBoxes reports true as the box comes up, and false only once it has been answered.
  QCOMPARE(up, std::vector<bool>{true});
  // The click delivers the answer at once, so got is set without spinning the event loop.
  box->button(QMessageBox::StandardButton(press))->click();
  QVERIFY(got);
  QCOMPARE(int(*got), answer);
  QCOMPARE(up, (std::vector<bool>{true, false}));
  QTRY_VERIFY(!box);  // it deletes itself
}

// No nested loop: the call returns with the box up, and the event loop delivers what is posted
// meanwhile from its own level, as at any other moment.
void TestRealHost::boxLeavesTheEventLoopRunning() {
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  bool returned = false, deliveredAfterReturn = false, boxUpThen = false;
  int loopLevelThen = -1;
  // Queued before the box opens. If messageBox ran a nested loop, this would run inside the call,
  // while returned is still false and the loop level is one higher.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        deliveredAfterReturn = returned;
        boxUpThen = QApplication::activeModalWidget() != nullptr;
        loopLevelThen = QThread::currentThread()->loopLevel();
      },
      Qt::QueuedConnection);
  const int levelBefore = QThread::currentThread()->loopLevel();
  static_cast<Host&>(host).messageBox("news", "Slot_Murko", MessageIcon::Information);
  returned = true;
  QTRY_VERIFY(loopLevelThen >= 0);
  QVERIFY(deliveredAfterReturn);
  QVERIFY(boxUpThen);
  QCOMPARE(loopLevelThen, levelBefore);
  // The box is closed so it does not outlive this test's host.
  qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
}

// Behind a box the game's timers, pauses and posted work hold; the answer lets them go on.
void TestRealHost::gameStandsStillBehindABox() {
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  int ticks = 0;
  bool paused = false, posted = false;
  // Without the hold, the 200 ms wait would let this 20 ms timer tick about ten times and fire the
  // 30 ms pause. The timer stays enabled and is only held, not switched off.
  GameTimer& timer = host.createTimer("tmrlineflash", 20, [&] { ++ticks; });
  timer.setEnabled(true);
  host.after(30, [&] { paused = true; });
  static_cast<Host&>(host).messageBox("news", "Slot_Murko", MessageIcon::Information);
  // Posted while the box is up. It must wait for the answer like the timer and the pause.
  host.post([&] { posted = true; });
  QTest::qWait(200);
  QCOMPARE(ticks, 0);
  QVERIFY(!paused);
  QVERIFY(!posted);
  QVERIFY(timer.isEnabled());
  qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
  // All three resume only after the click. QTRY waits because they run from the event loop.
  QTRY_VERIFY(ticks >= 2);
  QTRY_VERIFY(paused);
  QVERIFY(posted);
  timer.setEnabled(false);
}

// A box of a subject replaces the one up; one whose news is over goes unanswered.
void TestRealHost::boxesOfASubject() {
  MemorySettingsStore store;
  RealHost host(store, nullptr);
  std::vector<bool> up;
  host.onMessageBoxes = [&](bool on) { up.push_back(on); };
  bool firstAnswered = false;
  // Two boxes share the GameSaved subject. The second hides and later deletes the first, whose
  // callback is never called.
  static_cast<Host&>(host).messageBox(
      "could not be saved", "Slot_Murko", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok,
      [&](MessageAnswer) { firstAnswered = true; }, MessageSubject::GameSaved);
  QPointer<QWidget> first = QApplication::activeModalWidget();
  static_cast<Host&>(host).messageBox("saved again", "Slot_Murko", MessageIcon::Information, MessageButtons::Ok,
                                      MessageAnswer::Ok, {}, MessageSubject::GameSaved);
  QVERIFY(first && first->isHidden());
  auto* second = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  QVERIFY(second);
  QCOMPARE(second->text(), QString("saved again"));
  // A replacement reports no change to onMessageBoxes, so true appears once for both boxes.
  QCOMPARE(up, std::vector<bool>{true});
  // Taking down the subject removes the box without an answer and reports false.
  host.takeDownMessage(MessageSubject::GameSaved);
  QCOMPARE(up, (std::vector<bool>{true, false}));
  QTRY_VERIFY(!first);
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QVERIFY(!firstAnswered);
}

void TestRealHost::noDisplayModesOffscreen() {
  MemorySettingsStore store;
  DisplayMode display;
  // A DisplayMode is given, yet changing the size still fails, and restoring leaves the reported
  // size as it was.
  RealHost host(store, &display);
  const QSize before = host.screenSize();
  QVERIFY(!host.changeScreenSize(800, 600));
  host.restoreScreenSize();
  QCOMPARE(host.screenSize(), before);
  QCOMPARE(host.screenDpi(), 96);
}

// QFETCH needs the enum registered as a metatype.
Q_DECLARE_METATYPE(QStandardPaths::StandardLocation)

void TestRealHost::relativeXdgFoldersAreIgnored_data() {
  QTest::addColumn<QByteArray>("variable");
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QByteArray>("meant");  // the value it stands for; empty: none, the default
  QTest::addColumn<QStandardPaths::StandardLocation>("location");
  // Each relative value must be treated as if the variable were unset, which is the default that
  // meant's empty value stands for.
  QTest::newRow("the history's folder") << QByteArray("XDG_DATA_HOME") << QByteArray("murko-data") << QByteArray()
                                        << QStandardPaths::AppDataLocation;
  QTest::newRow("the settings' folder") << QByteArray("XDG_CONFIG_HOME") << QByteArray("./murko-config")
                                        << QByteArray() << QStandardPaths::GenericConfigLocation;
  QTest::newRow("the pictures' cache") << QByteArray("XDG_CACHE_HOME") << QByteArray("murko-cache") << QByteArray()
                                       << QStandardPaths::CacheLocation;
  QTest::newRow("the runtime folder") << QByteArray("XDG_RUNTIME_DIR") << QByteArray("murko-runtime") << QByteArray()
                                      << QStandardPaths::RuntimeLocation;
  // In a list, relative entries are dropped and absolute ones kept, so the list means "/usr/share"
  // alone.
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
  // A temporary HOME makes the defaults resolve inside it. A temporary current folder catches
  // anything a relative path would create there.
  QTemporaryDir home, current;
  const QByteArray oldHome = qgetenv("HOME"), oldValue = qgetenv(variable.constData());
  const bool wasSet = qEnvironmentVariableIsSet(variable.constData());
  const QString oldCurrent = QDir::currentPath();
  // Resolving the runtime location without a usable variable can create this folder. The test
  // remembers whether it existed so that it removes the folder only if the test made it.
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
  // The expected locations are computed with the meant value in place, before the relative value
  // is set.
  const QStringList expected = QStandardPaths::standardLocations(location);
  set(value);
  // Must run after the variable holds its relative value, as at game start.
  ignoreRelativeXdgFolders();
  const QStringList got = QStandardPaths::standardLocations(location);
  const QStringList madeHere = QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  MemorySettingsStore store;
  // A host built afterwards must take its data folder from the same corrected locations.
  const QString dataFolder = RealHost(store, nullptr).dataFolder();

  // The environment and current folder are restored before any QCOMPARE, because a failing one
  // returns and would leave them changed for later tests.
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

// QTEST_MAIN gives a QApplication, which the message boxes and windows need.
QTEST_MAIN(TestRealHost)
#include "test_realhost.moc"
