// The pay table and the about box on the test host; the pay table's figures against murko-par's.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "core/tables.h"
#include "gamefixture.h"
#include "screen/aboutmurko.h"
#include "screen/murkopays.h"
#include "shell/infoscreens.h"
#include "shell/startup.h"
#include "machinebuilder.h"

using namespace murko;

// Each private slot runs as one Qt Test case, and a slot ending in _data supplies the rows that
// the same-named test runs once each.
class TestInfoScreens : public QObject {
  Q_OBJECT
 private slots:
  void payTableOpensAndCloses();
  void paysAreTheMachinesTables_data();
  void paysAreTheMachinesTables();
  void figuresAreMurkoPars();
  void aboutBox();
  void nothingDuringFreeSpins();
};

void TestInfoScreens::payTableOpensAndCloses() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  given(f.m).soundonoff(kTrue);
  // The label is shown first, so the later isHidden check proves that opening the pay table hides
  // it.
  control<QLabel>(f.screen(), "pannomoney")->show();
  f.game->info->mnuptble_Click();
  MurkoPays* pays = f.game->info->payTable();
  QVERIFY(pays && pays->isVisible());
  // Sound is switched on above, so the opening sound 122 reaches the host's record.
  QCOMPARE(f.host.soundNumbers(), std::vector<int>{122});
  QVERIFY(control<QLabel>(f.screen(), "pannomoney")->isHidden());
  QVERIFY(!f.screen().isEnabled());
  // Closing through the window's own button must clear payTable() and enable the screen again.
  pays->cmdclose->click();
  QVERIFY(!f.game->info->payTable());
  QVERIFY(f.screen().isEnabled());
}

void TestInfoScreens::paysAreTheMachinesTables_data() {
  QTest::addColumn<int>("bet");
  QTest::addColumn<int>("lines");
  QTest::newRow("1 credit, 25 lines") << 1 << 25;
  QTest::newRow("20 credits, 1 line") << 20 << 1;
}

void TestInfoScreens::paysAreTheMachinesTables() {
  QFETCH(int, bet);
  QFETCH(int, lines);
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  given(f.m).bet(static_cast<std::int16_t>(bet));
  given(f.m).lines(static_cast<std::int16_t>(lines));
  f.game->info->mnuptble_Click();
  // Column run - 2 holds a run of `run` symbols, so column 0 is a run of 2 and column 3 a run of
  // 5.
  const MurkoPays& pays = *f.game->info->payTable();
  for (int s = 0; s < kLineSymbolCount; ++s)
    for (int run = 2; run <= 5; ++run) {
      const int pay = linePay(static_cast<Symbol>(s), run) * bet;
      // A zero pay shows as "-"; for example, a pay of 4 at bet 20 expects "80".
      QCOMPARE(pays.pays[s][run - 2]->text(), pay ? QString::number(pay) : QString("-"));
    }
  // Column 3 is a run of 5, so with bet 20 the castle cell must read 30000.
  QCOMPARE(pays.pays[symbolIndex(Symbol::Castle)][3]->text(), QString::number(1500 * bet));
  // Unlike pays, scatterpays is indexed by the count itself, from 2 to 5.
  for (int count = 2; count <= 5; ++count)
    QCOMPARE(pays.scatterpays[count]->text(), QString("%1 × bet").arg(kScatterMultiples[count]));
  QVERIFY(pays.lblbet->text().contains(QString("AT %1 PER LINE").arg(bet)));
  // The 1-line row expects the singular " 1 LINE "; the 25-line row expects " 25 LINES ".
  QVERIFY(pays.lblbet->text().contains(QString(" %1 %2 ").arg(lines).arg(lines == 1 ? "LINE" : "LINES")));
  QVERIFY(pays.lblpayout->text().contains(QString("one time in %1").arg(f.m.machinepay())));
  QVERIFY(pays.findChild<QLabel*>("wildrule")->text().contains("reels 2, 3 and 4"));
  QVERIFY(pays.findChild<QLabel*>("freespinawards")->text().contains("5 scatters: 30 spins"));
  QVERIFY(pays.findChild<QLabel*>("multiplierchances")->text().contains("×10  1 in 25"));
}

// The window's figures are those murko-par prints, for every payout level and lines setting,
// and they follow the settings in force.
void TestInfoScreens::figuresAreMurkoPars() {
  QProcess par;
  par.start(MURKO_PAR_BINARY, {"--json"});
  // The par tool gets up to 60 seconds to finish; its stdout must be one JSON object whose "rows"
  // array has 15 entries.
  QVERIFY(par.waitForFinished(60000));
  const QJsonArray rows = QJsonDocument::fromJson(par.readAllStandardOutput()).object()["rows"].toArray();
  QCOMPARE(rows.size(), 15);
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  for (const QJsonValue& value : rows) {
    const QJsonObject row = value.toObject();
    // Each row's lines and machinepay are stored before the pay table is opened, so the window
    // reports the figures for the settings in force.
    given(f.m).lines(static_cast<std::int16_t>(row["lines"].toInt()));
    given(f.m).machinepay(static_cast<std::int16_t>(row["machinepay"].toInt()));
    f.game->info->mnuptble_Click();
    MurkoPays& pays = *f.game->info->payTable();
    const par::SettingReport& r = pays.setting().figures;
    QCOMPARE(r.lines, row["lines"].toInt());
    QCOMPARE(r.machinepay, row["machinepay"].toInt());
    // totalReturn and freespinReturn are dereferenced, so every row's report must carry both;
    // QCOMPARE on doubles compares fuzzily.
    QCOMPARE(*r.totalReturn, row["total_return"].toDouble());
    QCOMPARE(r.baseReturn, row["base_return"].toDouble());
    QCOMPARE(*r.freespinReturn, row["freespin_return"].toDouble());
    QCOMPARE(r.hitFrequency, row["hit_frequency"].toDouble());
    QCOMPARE(r.triggerFrequency, row["trigger_frequency"].toDouble());
    // The labels must show the par values through the same percentText and oneInText formatting,
    // not merely nearby numbers.
    QCOMPARE(pays.lblreturn->text(), percentText(row["total_return"].toDouble()));
    QCOMPARE(pays.lblbase->text(), percentText(row["base_return"].toDouble()));
    QCOMPARE(pays.lblfreeshare->text(), percentText(row["freespin_return"].toDouble()));
    QCOMPARE(pays.lblhits->text(), oneInText(row["hit_frequency"].toDouble()));
    QCOMPARE(pays.lbltriggers->text(), oneInText(row["trigger_frequency"].toDouble()));
    // Each table is closed before the next row's settings are stored and the table is opened
    // again.
    pays.close();
  }
}

void TestInfoScreens::aboutBox() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.game->info->mnuabout_Click();
  AboutMurko* about = f.game->info->about();
  QVERIFY(about && about->isVisible());
  QVERIFY(!f.screen().isEnabled());
  QCOMPARE(about->lblname->text(), QString("MURKO"));
  // MURKO_VERSION is pasted into the literal at compile time, so it must be a string literal.
  QCOMPARE(about->lblversion->text(), QString("VERSION " MURKO_VERSION));
  QVERIFY(about->lblmaking->text().contains("generators"));
  QVERIFY(about->lbllicence->text().contains("licence"));
  about->cmdok->click();
  QVERIFY(!f.game->info->about());
  QVERIFY(f.screen().isEnabled());
}

// During free spins both menu commands do nothing: no window opens, no sound plays even with sound
// on, and the screen stays enabled.
void TestInfoScreens::nothingDuringFreeSpins() {
  GameFixture f;
  QVERIFY(f.game->shell->Form_Load());
  f.enterFreeSpins();
  given(f.m).soundonoff(kTrue);
  f.game->info->mnuptble_Click();
  f.game->info->mnuabout_Click();
  QVERIFY(!f.game->info->payTable());
  QVERIFY(!f.game->info->about());
  QVERIFY(f.host.sounds.empty());
  QVERIFY(f.screen().isEnabled());
}

// QTEST_MAIN builds main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestInfoScreens)
#include "test_infoscreens.moc"
