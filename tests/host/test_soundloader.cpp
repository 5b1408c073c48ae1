// The sound module: found relative to the program, loaded after the first frame, and when it is
// missing or broken the game plays on in silence and says so once.
#include "qtry.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include "host/realhost.h"
#include "host/settings/store.h"
#include "host/soundloader.h"

using namespace murko;

class TestSoundLoader : public QObject {
  Q_OBJECT
 private slots:
  void silentWithoutAWorkingModule_data();
  void silentWithoutAWorkingModule();
  void soundsAskedForWhileLoadingFollow();
  void theBuiltModulePlays();
  void theProgramsFolderComesFirst();
};

// A folder of the test's own, holding what the row puts there under the module's name.
void TestSoundLoader::silentWithoutAWorkingModule_data() {
  QTest::addColumn<QString>("module");  // "": nothing; "-": no folder at all; else a file to copy
  QTest::addColumn<QString>("reason");
  QTest::newRow("no folder") << "-" << "murko-sound.so is not in .*/gone";
  QTest::newRow("empty folder") << "" << "murko-sound.so is not in /.*";
  QTest::newRow("not a library") << QFINDTESTDATA("test_soundloader.cpp") << "murko-sound.so: .*";
  QTest::newRow("no entry point") << NOT_A_SOUND_MODULE << "murko-sound.so has no murko_sound_channel";
}

void TestSoundLoader::silentWithoutAWorkingModule() {
  QFETCH(QString, module);
  QFETCH(QString, reason);
  QTemporaryDir dir;
  QString folder = dir.path();
  if (module == "-") folder += "/gone";
  else if (!module.isEmpty()) QVERIFY(QFile::copy(module, folder + "/murko-sound.so"));

  SoundModule loaded = SoundModule::load({folder});
  QVERIFY(!loaded.openChannel());
  QVERIFY2(QRegularExpression(reason).match(loaded.error()).hasMatch(), qPrintable(loaded.error()));

  // The host says it once, and every sound after that is a quiet no-op.
  MemorySettingsStore store;
  RealHost host(store, nullptr, {folder});
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression("^murko: sound: .*" + reason + "; the game plays without sound$"));
  host.loadSounds();
  host.playSound(111, false);
  QTRY_VERIFY(!host.loadingSounds());
  QVERIFY(!host.soundChannel());
  QTest::failOnWarning(QRegularExpression("."));
  host.loadSounds();
  host.prepareSounds();
  host.playSound(107, true);
  QVERIFY(!host.soundChannel());
}

// The UI thread goes on while a worker loads the module; the last sound asked for meanwhile is
// played once the channel is open, and the clips are prepared if that was asked for.
void TestSoundLoader::soundsAskedForWhileLoadingFollow() {
  MemorySettingsStore store;
  RealHost host(store, nullptr, {SOUND_MODULE_DIR});
  host.playSound(111, false);  // before loading is asked for: nothing, as ever
  host.prepareSounds();
  host.loadSounds();
  QVERIFY(host.loadingSounds());
  host.prepareSounds();
  host.playSound(111, false);
  host.playSound(107, true);
  QTRY_VERIFY(!host.loadingSounds());
  SoundChannel* channel = host.soundChannel();
  QVERIFY(channel);
  if (!channel->hasOutput()) QSKIP("no audio server: run under tests/with-services.sh");
  QCOMPARE(channel->playing(), 107);
  QVERIFY(channel->looping());
  QTRY_VERIFY_WITH_TIMEOUT(channel->isReady(), 10000);
}

void TestSoundLoader::theBuiltModulePlays() {
  SoundModule loaded = SoundModule::load({"/nonexistent", SOUND_MODULE_DIR});
  QVERIFY2(loaded.isLoaded(), qPrintable(loaded.error()));
  std::unique_ptr<SoundChannel> channel = loaded.openChannel();
  QVERIFY(channel);
  // A second channel from the same module is a player of its own.
  const std::unique_ptr<SoundChannel> second = loaded.openChannel();
  QVERIFY(second);
  bool opened = false;
  channel->whenOutputChanges([&opened](bool open) { opened = open; });
  QVERIFY(!channel->hasOutput());  // the stream opens on the channel's own thread, a moment later
  if (!QTest::qWaitFor([&opened] { return opened; }, 5000)) QSKIP("no audio server: run under tests/with-services.sh");
  QVERIFY(channel->hasOutput());
  channel->play(107, true);
  QCOMPARE(channel->playing(), 107);
  QVERIFY(channel->looping());
  channel->stop();
  QCOMPARE(channel->playing(), 0);
}

// The build tree's module, beside the program, wins over an installed one.
void TestSoundLoader::theProgramsFolderComesFirst() {
  const QStringList folders = soundModuleFolders();
  QCOMPARE(folders.size(), 2);
  QCOMPARE(folders[0], QCoreApplication::applicationDirPath());
  QVERIFY2(folders[1].endsWith("/murko") && !folders[1].contains(".."), qPrintable(folders[1]));
}

QTEST_GUILESS_MAIN(TestSoundLoader)
#include "test_soundloader.moc"
