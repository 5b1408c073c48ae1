// `cmake --install` lays the game out like any Debian game, with its sound module in a private
// library folder, and the game's command line answers
// --help and --version and refuses what it does not know, without a display.
#include "qtry.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

class TestInstall : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void installsGamesDesktopEntryIconsMetainfoAndManPages();
  void theGameFindsItsSoundModule();
  void theGameLinksNoSoundLibrary();
  void commandLine_data();
  void commandLine();
  void startsQuietly_data();
  void startsQuietly();

 private:
  QTemporaryDir prefix_;  // what `cmake --install` laid out
};

void TestInstall::initTestCase() {
  QProcess cmake;
  cmake.start("cmake", {"--install", BUILD_DIR, "--prefix", prefix_.path()});
  QVERIFY(cmake.waitForFinished(60000));
  QCOMPARE(cmake.exitCode(), 0);
}

void TestInstall::installsGamesDesktopEntryIconsMetainfoAndManPages() {
  const QTemporaryDir& prefix = prefix_;
  for (const char* program : {"/games/murko", "/games/murko-par"}) {
    const QFileInfo binary(prefix.path() + program);
    QVERIFY2(binary.isFile() && binary.isExecutable(), program);
  }
  const QString share = prefix.path() + "/share/";
  QVERIFY(QFileInfo(share + "icons/hicolor/scalable/apps/murko.svg").isFile());
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QImage icon(share + QStringLiteral("icons/hicolor/%1x%1/apps/murko.png").arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
  }
  for (const char* file : {"man/man6/murko.6.gz", "man/man6/murko-par.6.gz", "doc/murko/copyright",
                           "doc/murko/changelog.gz", "lintian/overrides/murko"})
    QVERIFY2(QFileInfo(share + file).isFile(), file);
  for (const char* lang : {"de", "es", "fr", "pt_BR"})
    for (const char* page : {"murko.6.gz", "murko-par.6.gz"}) {
      const QString file = QStringLiteral("man/%1/man6/%2").arg(lang, page);
      QVERIFY2(QFileInfo(share + file).isFile(), qPrintable(file));
    }
  const QStringList metainfo = QDir(share + "metainfo").entryList({"*.metainfo.xml"});
  QCOMPARE(metainfo.size(), 1);
  QFile xml(share + "metainfo/" + metainfo.first());
  QVERIFY(xml.open(QIODevice::ReadOnly));
  QVERIFY(xml.readAll().contains("<release version=\"" MURKO_VERSION "\""));

  QSettings entry(share + "applications/murko.desktop", QSettings::IniFormat);
  entry.beginGroup("Desktop Entry");
  QCOMPARE(entry.value("Type").toString(), QString("Application"));
  QCOMPARE(entry.value("Name").toString(), QString("Murko"));
  QCOMPARE(entry.value("Exec").toString(), QString("murko"));
  QCOMPARE(entry.value("Icon").toString(), QString("murko"));
  QVERIFY(!entry.value("Comment").toString().isEmpty());
  QVERIFY(entry.value("Categories").toString().split(';').contains("Game"));
}

// The sound module lies in the private library folder, where the installed game looks for it
// from its own folder.
void TestInstall::theGameFindsItsSoundModule() {
  const QString module = prefix_.path() + "/" MURKO_INSTALL_PKGLIBDIR "/murko-sound.so";
  QVERIFY2(QFileInfo(module).isFile(), qPrintable(module));
  const QFileInfo found(prefix_.path() + "/games/" MURKO_SOUND_MODULE_FROM_PROGRAM "/murko-sound.so");
  QCOMPARE(found.canonicalFilePath(), QFileInfo(module).canonicalFilePath());
}

// The sound libraries come with the module, after the first frame: the game's own start loads
// none of them.
void TestInstall::theGameLinksNoSoundLibrary() {
  QProcess readelf;
  readelf.start("readelf", {"--dynamic", BUILD_DIR "/murko"});
  QVERIFY(readelf.waitForFinished(30000));
  QCOMPARE(readelf.exitCode(), 0);
  const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
  QVERIFY(needed.contains("libQt6Core"));
  for (const char* library : {"libpulse", "libsndfile", "libmpg123", "libspeexdsp"})
    QVERIFY2(!needed.contains(library), library);
}

void TestInstall::commandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  QTest::newRow("version") << QStringList{"--version"} << 0 << "murko " MURKO_VERSION "\n"
                           << "";
  QTest::newRow("-v") << QStringList{"-v"} << 0 << "murko " MURKO_VERSION "\n"
                      << "";
  QTest::newRow("help") << QStringList{"--help"} << 0 << "--help-all"
                        << "";
  QTest::newRow("help with Qt's options") << QStringList{"--help-all"} << 0 << "--platform"
                                          << "";
  QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                  << "murko: Unknown option 'frobnicate'.";
  QTest::newRow("argument") << QStringList{"extra"} << 2 << ""
                            << "murko: unexpected argument 'extra'";
}

// No display at all: a game that started would fail, so each answer comes from the command line alone.
void TestInstall::commandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QTemporaryDir home;
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  env.insert("HOME", home.path());
  game.setProcessEnvironment(env);
  game.start(BUILD_DIR "/murko", arguments);
  QVERIFY(game.waitForFinished(30000));
  QCOMPARE(game.exitStatus(), QProcess::NormalExit);
  QCOMPARE(game.exitCode(), exitCode);
  const QString stdOut = QString::fromUtf8(game.readAllStandardOutput());
  const QString stdErr = QString::fromUtf8(game.readAllStandardError());
  if (out.endsWith('\n'))
    QCOMPARE(stdOut, out);
  else
    QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
  QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
  if (exitCode != 0) QVERIFY(stdOut.isEmpty());
  QVERIFY(!QFileInfo::exists(home.path() + "/.config/zelto.ini"));  // no game started
}

void TestInstall::startsQuietly_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("murko --version") << BUILD_DIR "/murko" << QStringList{"--version"};
  QTest::newRow("murko-par --version") << BUILD_DIR "/tools/murko-par" << QStringList{"--version"};
  QTest::newRow("the game") << BUILD_DIR "/murko" << QStringList{};
  // Quiet also means it found its sound module: without it the game says it plays silent.
  QTest::newRow("the installed game") << prefix_.path() + "/games/murko" << QStringList{};
}

// As a chroot, `su` or a service starts it: no LANG or LC_*, no XDG_RUNTIME_DIR, no session bus.
// Nothing is printed and nothing is left in the temporary folder.
void TestInstall::startsQuietly() {
  QFETCH(QString, program);
  QFETCH(QStringList, arguments);
  const QString display = qEnvironmentVariable("MURKO_TEST_DISPLAY");
  if (arguments.isEmpty() && display.isEmpty()) QSKIP("the game needs an X server (MURKO_TEST_DISPLAY)");
  QTemporaryDir home, temp;
  QProcessEnvironment env;
  env.insert("PATH", qEnvironmentVariable("PATH"));
  env.insert("HOME", home.path());
  env.insert("TMPDIR", temp.path());
  // What the test run itself settles stays: a sanitizer build's settings (its suppressions of
  // Qt's and fontconfig's leaks) and the session bus that no test may start.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "DBUS_SESSION_BUS_ADDRESS"})
    if (qEnvironmentVariableIsSet(name)) env.insert(name, qEnvironmentVariable(name));
  if (!display.isEmpty()) env.insert("DISPLAY", display);
  QProcess game;
  game.setProcessEnvironment(env);
  game.start(program, arguments);
  QVERIFY(game.waitForStarted());
  if (arguments.isEmpty()) {
    // Up when its window has found its place, then ended as a logout would end it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.path() + "/.config/zizuzazir.ini"), 30000);
    ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
  }
  QVERIFY(game.waitForFinished(30000));
  QCOMPARE(game.exitStatus(), QProcess::NormalExit);
  QCOMPARE(game.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(game.readAllStandardError()), QString());
  QStringList left = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  // The sound library's own fallback (pulse-*, linked from ~/.config/pulse) is kept by it on
  // purpose and found again by the next start.
  left.removeIf([](const QString& name) { return name.startsWith("pulse-"); });
  QCOMPARE(left, QStringList());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
