// `cmake --install` lays the game out like any desktop application.
#include <QtTest>

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

class TestInstall : public QObject {
  Q_OBJECT
 private slots:
  void installsBinaryDesktopEntryAndIcon();
};

void TestInstall::installsBinaryDesktopEntryAndIcon() {
  QTemporaryDir prefix;
  QProcess cmake;
  cmake.start("cmake", {"--install", BUILD_DIR, "--prefix", prefix.path()});
  QVERIFY(cmake.waitForFinished(60000));
  QCOMPARE(cmake.exitCode(), 0);
  const QFileInfo binary(prefix.path() + "/bin/murko");
  QVERIFY(binary.isFile() && binary.isExecutable());
  QVERIFY(QFileInfo(prefix.path() + "/share/icons/hicolor/scalable/apps/murko.svg").isFile());
  QSettings entry(prefix.path() + "/share/applications/murko.desktop", QSettings::IniFormat);
  entry.beginGroup("Desktop Entry");
  QCOMPARE(entry.value("Type").toString(), QString("Application"));
  QCOMPARE(entry.value("Name").toString(), QString("Murko"));
  QCOMPARE(entry.value("Exec").toString(), QString("murko"));
  QCOMPARE(entry.value("Icon").toString(), QString("murko"));
  QVERIFY(!entry.value("Comment").toString().isEmpty());
  QVERIFY(entry.value("Categories").toString().split(';').contains("Game"));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
