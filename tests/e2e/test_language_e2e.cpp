// The real binary in each way of choosing its language: the desktop's LANGUAGE, the choice kept
// in ~/.config/zizuzazir.ini over it, and a language the game does not speak. The game screen's
// title and the pay table, opened from the menu by its translated mnemonic, say which it speaks.
// Screenshots of the German pay table go to MURKO_E2E_SHOTS when it names a folder.
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "runninggame.h"

using namespace murko::e2e;

class TestLanguageE2e : public QObject {
  Q_OBJECT
 private slots:
  void language_data();
  void language();
};

void TestLanguageE2e::language_data() {
  QTest::addColumn<QString>("desktop");  // LANGUAGE
  QTest::addColumn<QString>("kept");     // [options] language in zizuzazir.ini
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("payTableKey");
  QTest::addColumn<QString>("payTable");
  QTest::newRow("LANGUAGE=de") << "de"
                               << ""
                               << "Aktueller Spieler       "
                               << "alt+g"
                               << "Murko-Gewinnplan";
  QTest::newRow("kept fr over LANGUAGE=de") << "de"
                                            << "fr"
                                            << "Joueur actuel       "
                                            << "alt+t"
                                            << "Table des gains de Murko";
  QTest::newRow("LANGUAGE=ja") << "ja"
                               << ""
                               << "Current Player       "
                               << "alt+p"
                               << "Murko Pay Table";
}

void TestLanguageE2e::language() {
  QFETCH(QString, desktop);
  QFETCH(QString, kept);
  QFETCH(QString, title);
  QFETCH(QString, payTableKey);
  QFETCH(QString, payTable);
  QTemporaryDir home;
  if (!kept.isEmpty()) {
    QDir().mkpath(home.path() + "/.config");
    QSettings ini(home.path() + "/.config/zizuzazir.ini", QSettings::IniFormat);
    ini.setValue("options/language", kept);
  }
  QProcessEnvironment extra;
  extra.insert("LANGUAGE", desktop);
  extra.insert("LC_ALL", "C.UTF-8");
  RunningGame game(home.path(), {}, binary(), extra);
  QVERIFY(game.waitForWindow(title.trimmed()));
  QCOMPARE(run({"getwindowname", game.window}, game.env), title.trimmed());  // xdotool's answer trimmed

  game.key(payTableKey);
  QString shown;
  QVERIFY(waitFor([&] {
    shown = run({"search", "--onlyvisible", "--pid", QString::number(game.process.processId()), "--name", payTable},
                game.env);
    return !shown.isEmpty();
  }));
  if (const QString shots = qEnvironmentVariable("MURKO_E2E_SHOTS"); !shots.isEmpty() && QDir().mkpath(shots)) {
    QTest::qWait(1000);  // laid out and painted
    QProcess shot;
    shot.setProcessEnvironment(game.env);
    shot.start("import", {"-window", "root", shots + "/paytable-" + QTest::currentDataTag() + ".png"});
    shot.waitForFinished(10000);
  }
  game.process.terminate();
  QVERIFY(game.process.waitForFinished(10000));
}

QTEST_MAIN(TestLanguageE2e)
#include "test_language_e2e.moc"
