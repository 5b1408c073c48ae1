// The murko-par command line, run as a program: its refusals, one outcome in text and JSON,
// the free-spin multiplier, the report and the simulation in JSON.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "core/machine.h"
#include "core/par.h"

using namespace murko;

namespace {
// Holds what one run of the binary left behind. An exit code of -1 means the process did not end
// normally, so a test expecting 0 or 2 fails instead of reading a stale code.
struct Result {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

Result run(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(MURKO_PAR_BINARY), arguments);
  // A run that takes longer than two minutes is killed. It then ends as a crash, so the line below
  // reports -1 rather than whatever exit code Qt holds.
  if (!process.waitForFinished(120000)) process.kill();
  Result r;
  r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  // Both streams are read only after the process has finished, so each holds the complete output.
  r.out = process.readAllStandardOutput();
  r.err = process.readAllStandardError();
  return r;
}

QJsonObject runJson(const QStringList& arguments) {
  // `--json` is always appended last, so callers pass only the options under test.
  const Result r = run(arguments + QStringList{"--json"});
  // A failed run or unparsable output only logs a warning. The empty object returned then makes
  // the caller's comparisons fail, and the warning explains why.
  if (r.exitCode != 0) qWarning("murko-par %s: %s", qPrintable(arguments.join(' ')), r.err.constData());
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(r.out, &error);
  if (error.error != QJsonParseError::NoError) qWarning("not JSON: %s", qPrintable(error.errorString()));
  return document.object();
}

// Reads element `index` of the array under `key` as an int. A missing key, a non-array value or an
// index out of range all read as 0, which the `winline` checks rely on when they expect 0.
int at(const QJsonObject& o, const char* key, int index) { return o.value(key).toArray().at(index).toInt(); }
}  // namespace

class TestParCli : public QObject {
  Q_OBJECT
 private slots:
  void badInput_data();
  void badInput();
  void workedExampleText();
  void workedExampleJson();
  void betAndLines();
  void freeSpin_data();
  void freeSpin();
  void reportJson();
  void unboundedReport();
  void simulationJson();
  void help();
  void version();
};

// Each row gives the arguments and a piece of text the single error line must contain, usually the
// option at fault.
void TestParCli::badInput_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("mentions");
  QTest::newRow("stop 0") << QStringList{"--stops", "0,1,1,1,1"} << "--stops";
  QTest::newRow("stop 23") << QStringList{"--stops", "1,1,1,1,23"} << "--stops";
  QTest::newRow("four stops") << QStringList{"--stops", "1,1,1,1"} << "--stops";
  QTest::newRow("six stops") << QStringList{"--stops", "1,1,1,1,1,1"} << "--stops";
  QTest::newRow("stop not a number") << QStringList{"--stops", "1,x,1,1,1"} << "--stops";
  QTest::newRow("stop with blank") << QStringList{"--stops", "1, 2,1,1,1"} << "--stops";
  QTest::newRow("lines 7") << QStringList{"--stops", "1,1,1,1,1", "--lines", "7"} << "--lines";
  QTest::newRow("lines malformed") << QStringList{"--stops", "1,1,1,1,1", "--lines", "2.5"} << "--lines";
  QTest::newRow("bet 4") << QStringList{"--stops", "1,1,1,1,1", "--bet", "4"} << "--bet";
  // The `--bet=` form gives the option an empty value rather than leaving it without one, unlike
  // the "missing" rows below.
  QTest::newRow("bet empty") << QStringList{"--stops", "1,1,1,1,1", "--bet="} << "--bet";
  QTest::newRow("machinepay 0") << QStringList{"--machinepay", "0"} << "--machinepay";
  QTest::newRow("machinepay 0 in simulation") << QStringList{"--simulate", "10", "--machinepay", "0"} << "--machinepay";
  QTest::newRow("machinepay too big") << QStringList{"--machinepay", "40000"} << "--machinepay";
  QTest::newRow("simulate 0") << QStringList{"--simulate", "0"} << "--simulate";
  QTest::newRow("simulate 1e3") << QStringList{"--simulate", "1e3"} << "--simulate";
  QTest::newRow("seed negative") << QStringList{"--simulate", "10", "--seed", "-1"} << "--seed";
  QTest::newRow("multiplier 4") << QStringList{"--stops", "1,1,1,1,1", "--freespins", "--multiplier", "4"}
                                << "--multiplier";
  QTest::newRow("free spin without multiplier") << QStringList{"--stops", "1,1,1,1,1", "--freespins"} << "--multiplier";
  QTest::newRow("multiplier without free spin")
      << QStringList{"--stops", "1,1,1,1,1", "--multiplier", "2"} << "--freespins";
  QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "frobnicate";
  QTest::newRow("missing stops") << QStringList{"--stops"} << "--stops";
  QTest::newRow("missing simulate") << QStringList{"--simulate"} << "--simulate";
  QTest::newRow("missing lines") << QStringList{"--stops", "1,1,1,1,1", "--lines"} << "--lines";
  // Options are refused where they do not apply: `--bet` and `--seed` need their own mode, and
  // `--stops` cannot be combined with `--simulate`.
  QTest::newRow("bet with the report") << QStringList{"--bet", "2"} << "--bet";
  QTest::newRow("seed with stops") << QStringList{"--stops", "1,1,1,1,1", "--seed", "1"} << "--seed";
  QTest::newRow("stops and simulate") << QStringList{"--stops", "1,1,1,1,1", "--simulate", "5"} << "--simulate";
  QTest::newRow("stray argument") << QStringList{"report"} << "report";
}

void TestParCli::badInput() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, mentions);
  const Result r = run(arguments);
  // Every refusal exits with 2, writes nothing to standard output and writes exactly one
  // newline-terminated line to standard error.
  QCOMPARE(r.exitCode, 2);
  QVERIFY(r.out.isEmpty());
  QVERIFY2(r.err.endsWith('\n') && r.err.count('\n') == 1, r.err.constData());
  QVERIFY2(r.err.startsWith("murko-par: ") && r.err.contains(mentions.toUtf8()), r.err.constData());
}

void TestParCli::workedExampleText() {
  const Result r = run({"--stops", "1,1,1,1,1"});
  QCOMPARE(r.exitCode, 0);
  const QString text = QString::fromUtf8(r.out);
  // MultilineOption lets ^ and $ match at each line break, so "spinwin 40" must be a whole line of
  // its own.
  QVERIFY(text.contains(QRegularExpression("^spinwin 40$", QRegularExpression::MultilineOption)));
  QVERIFY(
      text.contains(QRegularExpression("^Top +Moon +Nine +King +Cauldron +Nine", QRegularExpression::MultilineOption)));
  QVERIFY(text.contains(QRegularExpression("^lineking +7 +6 +35 +7 +41 ", QRegularExpression::MultilineOption)));
  QVERIFY(text.contains("always stands"));
}

void TestParCli::workedExampleJson() {
  const QJsonObject o = runJson({"--stops", "1,1,1,1,1"});
  QCOMPARE(o.value("spinwin").toInt(), 40);
  QCOMPARE(o.value("linesplayed").toInt(), 25);
  QCOMPARE(o.value("betperline").toInt(), 1);
  QCOMPARE(at(o, "lineking", 4), 41);
  QCOMPARE(at(o, "linejack", 0), 15);
  QCOMPARE(at(o, "lineking", 2), 35);
  QCOMPARE(o.value("scattercount").toInt(), 2);
  QCOMPARE(at(o, "scattercell", 0), 1);
  QCOMPARE(at(o, "wildcell", 1), 5);
  QCOMPARE(at(o, "winline", 4), 5);
  QCOMPARE(at(o, "linecount", 4), 3);
  for (int line = 0; line < kLines; ++line)
    if (line != 4) QCOMPARE(at(o, "winline", line), 0);
  QCOMPARE(o.value("may_be_replayed").toBool(), false);
  QCOMPARE(o.value("window").toArray().at(1).toArray().at(1).toString(), QString("Devil"));
  // Every per-line array named in `kLineArrayOrder` has one entry per payline, whether or not that
  // line was played.
  for (Symbol s : kLineArrayOrder) QCOMPARE(o.value(lineArrayName(s)).toArray().size(), kLines);
}

void TestParCli::betAndLines() {
  // The scatter pay follows the stake; line 5's Kings are not played on one line.
  const QJsonObject top = runJson({"--stops", "1,1,1,1,1", "--bet", "20"});
  // At the default 25 lines, betting 20 per line scales the win of 40 at 1 credit by exactly 20,
  // giving 800.
  QCOMPARE(top.value("spinwin").toInt(), 800);
  const QJsonObject one = runJson({"--stops", "1,1,1,1,1", "--lines", "1", "--bet", "20"});
  QCOMPARE(one.value("spinwin").toInt(), 20);
  QCOMPARE(at(one, "winline", 4), 0);
  QCOMPARE(at(one, "lineking", 4), 41);
}

void TestParCli::freeSpin_data() {
  QTest::addColumn<QString>("stops");
  QTest::addColumn<int>("multiplier");
  QTest::addColumn<int>("applied");
  // `multiplier` is the drawn free-spin multiplier and `applied` is the one the output says was
  // used. The "no wild" row shows that a drawn 10 is applied as 1 when no wild is in view.
  QTest::addColumn<bool>("replayable");
  QTest::newRow("Devil in view, 10") << "1,1,1,1,1" << 10 << 10 << true;
  QTest::newRow("Devil in view, 2") << "1,1,1,1,1" << 2 << 2 << true;  // 80 is above 50
  QTest::newRow("no wild, 10 drawn") << "2,4,5,6,7" << 10 << 1 << false;
  QTest::newRow("three Moons, no wild") << "7,7,7,7,7" << 5 << 1 << true;
}

void TestParCli::freeSpin() {
  QFETCH(QString, stops);
  QFETCH(int, multiplier);
  QFETCH(int, applied);
  QFETCH(bool, replayable);
  const QJsonObject base = runJson({"--stops", stops});
  const QJsonObject free = runJson({"--stops", stops, "--freespins", "--multiplier", QString::number(multiplier)});
  // The base win must be positive; otherwise 0 × applied would pass the product check whatever
  // multiplier was used.
  QVERIFY(base.value("spinwin").toInt() > 0);
  QCOMPARE(free.value("spinwin").toInt(), base.value("spinwin").toInt() * applied);
  QCOMPARE(free.value("freespinmultiplier").toInt(), applied);
  QCOMPARE(free.value("may_be_replayed").toBool(), replayable);
}

void TestParCli::reportJson() {
  const QJsonObject o = runJson({});
  const QJsonArray rows = o.value("rows").toArray();
  QCOMPARE(rows.size(), 15);
  QCOMPARE(o.value("drawn_scattercount_probabilities").toArray().size(), 6);
  const par::Aggregates all = par::enumerateAll();
  int index = 0;
  // The rows are expected in lines-setting order, with the payout levels of each setting in
  // `kPayoutLevels` order, matching `index` advancing once per pair. Every figure must equal
  // `reportFor` exactly, not just closely.
  for (int setting = 0; setting < par::kSettings; ++setting)
    for (int level : kPayoutLevels) {
      const QJsonObject row = rows.at(index++).toObject();
      const par::SettingReport r = par::reportFor(all, setting, level);
      QCOMPARE(row.value("lines").toInt(), int(kLinesPlayed[setting]));
      QCOMPARE(row.value("machinepay").toInt(), int(level));
      QCOMPARE(row.value("base_return").toDouble(), r.baseReturn);
      QCOMPARE(row.value("freespin_return").toDouble(), *r.freespinReturn);
      QCOMPARE(row.value("total_return").toDouble(), *r.totalReturn);
      QCOMPARE(row.value("hit_frequency").toDouble(), r.hitFrequency);
      QCOMPARE(row.value("trigger_frequency").toDouble(), r.triggerFrequency);
      QCOMPARE(row.value("freespins_per_award").toDouble(), *r.freespinsPerAward);
      QCOMPARE(row.value("scattercount_probabilities").toArray().size(), 6);
    }
  // Index 2 is the third payout level of the first lines setting.
  QCOMPARE(rows.at(2).toObject().value("level").toString(), QString("Dream Machine !!"));
}

void TestParCli::unboundedReport() {
  // Restricting to machinepay 1 leaves one row per lines setting.
  const QJsonArray rows = runJson({"--machinepay", "1"}).value("rows").toArray();
  QCOMPARE(rows.size(), 5);
  for (const QJsonValue& value : rows) {
    const QJsonObject row = value.toObject();
    QVERIFY(row.value("unbounded").toBool());
    // Where the free-spin series has no finite expectation, the figures depending on it are
    // written as JSON null rather than as a number.
    QVERIFY(row.value("total_return").isNull());
    QVERIFY(row.value("freespin_return").isNull());
    QVERIFY(row.value("freespins_per_award").isNull());
    QVERIFY(row.value("base_return").toDouble() > 1);
  }
  const Result text = run({"--machinepay", "1"});
  QVERIFY(text.out.contains("unbounded: mean retrigger award per free spin is 1.0885 >= 1"));
}

void TestParCli::simulationJson() {
  const QStringList arguments = {"--simulate", "20000", "--seed", "7", "--lines", "10", "--machinepay", "4"};
  const Result first = run(arguments + QStringList{"--json"});
  QCOMPARE(first.exitCode, 0);
  // Two runs with the same seed must give byte-identical output. The seed-8 run below must change
  // the base return, so the seed really drives the draw.
  QCOMPARE(run(arguments + QStringList{"--json"}).out, first.out);
  const QJsonObject o = QJsonDocument::fromJson(first.out).object();
  QCOMPARE(o.value("spins").toInt(), 20000);
  QCOMPARE(o.value("lines").toInt(), 10);
  QCOMPARE(o.value("machinepay").toInt(), 4);
  const QJsonArray ci = o.value("total_return_ci95").toArray();
  // The 95% interval must strictly contain the point estimate, which rules out a zero-width
  // interval.
  QVERIFY(ci.at(0).toDouble() < o.value("total_return").toDouble());
  QVERIFY(o.value("total_return").toDouble() < ci.at(1).toDouble());
  const QJsonObject other = runJson({"--simulate", "20000", "--seed", "8", "--lines", "10", "--machinepay", "4"});
  QVERIFY(other.value("base_return").toDouble() != o.value("base_return").toDouble());
}

void TestParCli::help() {
  const Result r = run({"--help"});
  QCOMPARE(r.exitCode, 0);
  QVERIFY(r.out.contains("murko-par --stops s1,s2,s3,s4,s5"));
  QVERIFY(r.out.contains("Usage: "));  // Qt's own layout, as `murko --help`
  QVERIFY(r.out.contains("--version"));
}

void TestParCli::version() {
  const Result r = run({"--version"});
  QCOMPARE(r.exitCode, 0);
  // The output is exactly the program name, the version compiled into the tests and one newline,
  // with nothing else.
  QCOMPARE(r.out, QByteArray("murko-par " MURKO_VERSION "\n"));
}

QTEST_GUILESS_MAIN(TestParCli)
#include "test_par_cli.moc"
