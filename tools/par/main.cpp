// murko-par: the exact return of the machine, one outcome in detail, or Monte Carlo play.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include <murkoversion.h>  // generated from project()

#include "core/par.h"
#include "core/spin.h"
#include "host/quietstart.h"
#include "simulate.h"

using namespace murko;
using namespace murko::par;

namespace {

// The three uses, shown by --help above the options.
const char* const kDescription =
    "The exact mathematics of the murko slot machine, one outcome in detail, or Monte Carlo play.\n"
    "\n"
    "  murko-par [--machinepay N] [--json]\n"
    "      exact report by full enumeration: every lines setting at payout levels 5, 4 and 3 (or N)\n"
    "  murko-par --stops s1,s2,s3,s4,s5 [--lines N] [--bet B] [--freespins --multiplier M] [--json]\n"
    "      one outcome: window, scatters, wilds, per-line codes, line wins, spinwin\n"
    "  murko-par --simulate N [--seed S] [--lines L] [--machinepay M] [--json]\n"
    "      Monte Carlo of N base spins and their free-spin series through the machine";

[[noreturn]] void fail(const QString& message) {
  std::fprintf(stderr, "murko-par: %s\n", qPrintable(message));
  std::exit(2);
}

template <typename Number>
std::optional<Number> parseNumber(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  Number value{};
  const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
  if (error != std::errc() || end != bytes.constData() + bytes.size() || bytes.isEmpty()) return std::nullopt;
  return value;
}

template <std::size_t N>
int oneOf(const QString& option, const QString& text, const std::array<std::int16_t, N>& allowed) {
  const auto value = parseNumber<int>(text);
  QStringList names;
  for (std::int16_t a : allowed) {
    if (value && *value == a) return a;
    names << QString::number(a);
  }
  fail(QStringLiteral("--%1 must be one of %2 (got '%3')").arg(option, names.join(", "), text));
}

int machinepayFrom(const QString& text) {
  const auto value = parseNumber<int>(text);
  if (!value || *value < 1 || *value > std::numeric_limits<std::int16_t>::max())
    fail(QStringLiteral("--machinepay must be a whole number from 1 to 32767 (got '%1')").arg(text));
  return *value;
}

int settingOf(int lines) {
  for (int i = 0; i < kSettings; ++i)
    if (kLinesPlayed[i] == lines) return i;
  return kSettings - 1;
}

QString levelText(int machinepay) {
  const char* name = levelName(machinepay);
  return name ? QStringLiteral("%1 %2").arg(machinepay).arg(QString::fromUtf8(name)) : QString::number(machinepay);
}

QString grouped(std::int64_t n) { return QLocale(QLocale::English).toString(static_cast<qlonglong>(n)); }

void print(const QString& text) { std::fputs(qPrintable(text), stdout); }

void printJson(const QJsonObject& object) {
  print(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

QString nameOf(Symbol s) {
  const std::string_view name = symbolName(s);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QJsonValue orNull(const std::optional<double>& value) { return value ? QJsonValue(*value) : QJsonValue(); }

QString fraction(double value) { return QString::number(value, 'f', 6); }

// ---- the exact report -------------------------------------------------------------------

QString unboundedText(const SettingReport& r) {
  return QStringLiteral("unbounded: mean retrigger award per free spin is %1 >= 1").arg(r.retriggerAward, 0, 'f', 4);
}

void runReport(const std::vector<int>& levels, bool json) {
  const Aggregates aggregates = enumerateAll();
  std::vector<SettingReport> rows;
  for (int setting = 0; setting < kSettings; ++setting)
    for (int level : levels) rows.push_back(reportFor(aggregates, setting, level));
  const auto drawn = drawnScatterCounts();

  if (json) {
    QJsonArray drawnProbabilities, rowArray;
    for (std::int64_t n : drawn) drawnProbabilities.append(static_cast<double>(n) / static_cast<double>(kCombinations));
    for (const SettingReport& r : rows) {
      QJsonArray scatters;
      for (double p : r.scatterProbability) scatters.append(p);
      const char* name = levelName(r.machinepay);
      rowArray.append(QJsonObject{
          {"lines", r.lines},
          {"machinepay", r.machinepay},
          {"level", name ? QJsonValue(QString::fromUtf8(name)) : QJsonValue()},
          {"base_return", r.baseReturn},
          {"freespin_return", orNull(r.freespinReturn)},
          {"total_return", orNull(r.totalReturn)},
          {"hit_frequency", r.hitFrequency},
          {"trigger_frequency", r.triggerFrequency},
          {"freespins_per_award", orNull(r.freespinsPerAward)},
          {"initial_award", r.meanInitialAward},
          {"freespin_mean_win", r.freeSpinWin},
          {"retrigger_award_per_free_spin", r.retriggerAward},
          {"game_sd", orNull(r.gameDeviation)},
          {"game_skewness", orNull(r.gameSkewness)},
          {"volatility_index", orNull(r.volatilityIndex())},
          {"unbounded", r.unbounded()},
          {"scattercount_probabilities", scatters},
      });
    }
    printJson(QJsonObject{{"combinations", static_cast<qint64>(kCombinations)},
                          {"drawn_scattercount_probabilities", drawnProbabilities},
                          {"rows", rowArray}});
    return;
  }

  QString out = QStringLiteral("Exact figures from all %1 stop combinations (22^5); the bet only scales the wins.\n\n")
                    .arg(grouped(kCombinations));
  out += QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
             .arg("Lines", 5)
             .arg("Level", -20)
             .arg("Base", 9)
             .arg("Free spins", 10)
             .arg("Total", 9)
             .arg("Hit freq", 9)
             .arg("Trigger", 9)
             .arg("Spins/award", 11);
  QStringList notes;
  for (const SettingReport& r : rows) {
    auto optional = [](const std::optional<double>& v, int decimals) {
      return v ? QString::number(*v, 'f', decimals) : QStringLiteral("unbounded");
    };
    out += QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
               .arg(r.lines, 5)
               .arg(levelText(r.machinepay), -20)
               .arg(fraction(r.baseReturn), 9)
               .arg(optional(r.freespinReturn, 6), 10)
               .arg(optional(r.totalReturn, 6), 9)
               .arg(fraction(r.hitFrequency), 9)
               .arg(fraction(r.triggerFrequency), 9)
               .arg(optional(r.freespinsPerAward, 3), 11);
    if (r.unbounded())
      notes << QStringLiteral("%1 lines, machinepay %2: %3").arg(r.lines).arg(r.machinepay).arg(unboundedText(r));
  }
  for (const QString& note : notes) out += note + '\n';

  out += QStringLiteral("\nOne game (a paid spin and its whole series) as a return on its stake\n");
  out += QStringLiteral("%1  %2  %3  %4  %5\n")
             .arg("Lines", 5)
             .arg("Level", -20)
             .arg("SD", 9)
             .arg("Vol index", 9)
             .arg("Skewness", 9);
  for (const SettingReport& r : rows) {
    auto optional = [](const std::optional<double>& v, int decimals) {
      return v ? QString::number(*v, 'f', decimals) : QStringLiteral("unbounded");
    };
    out += QStringLiteral("%1  %2  %3  %4  %5\n")
               .arg(r.lines, 5)
               .arg(levelText(r.machinepay), -20)
               .arg(optional(r.gameDeviation, 4), 9)
               .arg(optional(r.volatilityIndex(), 4), 9)
               .arg(optional(r.gameSkewness, 2), 9);
  }

  out += QStringLiteral("\nScattercount of kept base spins (Moons and Devils in view)\n");
  out += QStringLiteral("%1  %2").arg("Lines", 5).arg("Level", -20);
  for (int k = 0; k < kScatterCounts; ++k) out += QStringLiteral("  %1").arg(k, 10);
  out += '\n';
  for (const SettingReport& r : rows) {
    out += QStringLiteral("%1  %2").arg(r.lines, 5).arg(levelText(r.machinepay), -20);
    for (double p : r.scatterProbability) out += QStringLiteral("  %1").arg(QString::number(p, 'f', 8), 10);
    out += '\n';
  }
  out += QStringLiteral("%1  %2").arg("", 5).arg("drawn, unregulated", -20);
  for (std::int64_t n : drawn)
    out += QStringLiteral("  %1").arg(
        QString::number(static_cast<double>(n) / static_cast<double>(kCombinations), 'f', 8), 10);
  out += '\n';

  out += QStringLiteral(
      "\nLegend (returns are fractions of the stake; every figure is per kept spin)\n"
      "  Level        machinepay: a win above twice the stake stands 1 time in machinepay, otherwise\n"
      "               the spin is replayed; in free spins the test applies to the multiplied win\n"
      "  Base         base-game wins per credit staked, the awarding spin's own win included\n"
      "  Free spins   wins of the free-spin series per credit staked in the base game\n"
      "  Total        base plus free spins\n"
      "  Hit freq     share of base spins that win anything\n"
      "  Trigger      share of base spins with 3 or more scatters (awards of 10, 20, 30 free spins)\n"
      "  Spins/award  mean free spins played per award, retriggers included\n"
      "  SD           standard deviation of one game's return, its series and retriggers included,\n"
      "               worked out exactly: a session of n games at one setting returns Total with a\n"
      "               standard deviation of SD / sqrt(n)\n"
      "  Vol index    volatility index: 1.96 SD, the 95% half-width of one game's return\n"
      "  Skewness     of one game's return; a session of n games has Skewness / sqrt(n)\n");
  print(out);
}

// ---- one outcome --------------------------------------------------------------------------

struct StopsRequest {
  std::int16_t stops[kReels] = {};
  int lines = 25;
  int bet = 1;
  std::optional<int> multiplier;  // set for a free spin
};

std::array<std::int16_t, kReels> stopsFrom(const QString& text) {
  const QStringList parts = text.split(',');
  std::array<std::int16_t, kReels> stops{};
  bool ok = parts.size() == kReels;
  for (int i = 0; ok && i < kReels; ++i) {
    const auto stop = parseNumber<int>(parts[i]);
    ok = stop && *stop >= 1 && *stop <= kStops;
    if (ok) stops[i] = static_cast<std::int16_t>(*stop);
  }
  if (!ok)
    fail(QStringLiteral("--stops needs five stops from 1 to 22 separated by commas, as in 1,1,1,1,1 (got '%1')")
             .arg(text));
  return stops;
}

void runStops(const StopsRequest& request, bool json) {
  Machine m;
  m.setLinesPlayed(static_cast<std::int16_t>(request.lines));
  m.setBetPerLine(static_cast<std::int16_t>(request.bet));
  m.setMachinePay(5);
  SpinOutcome o = setOutcome(m, request.stops);
  if (request.multiplier) {
    // Through the game's own free-spin booking: the draw that gives the multiplier, then a
    // regulation draw that keeps the result.
    m.startSeries();
    ScriptedRandom draws;
    for (const MultiplierRow& row : kMultiplierDraw)
      if (row.multiplier == *request.multiplier) draws.push(row.lastDraw);
    draws.push(1);
    bookAndRegulate(m, o, draws);
  }
  const bool replayable = mayBeReplayed(m, o);

  auto reelArray = [](const ReelArray& a) {
    QJsonArray values;
    for (int reel = 1; reel <= kReels; ++reel) values.append(a[reel]);
    return values;
  };
  auto lineArray = [](const LineArray& a) {
    QJsonArray values;
    for (int line = 1; line <= kLines; ++line) values.append(a[line]);
    return values;
  };

  if (json) {
    QJsonArray stops, window;
    for (std::int16_t s : request.stops) stops.append(s);
    for (int row = 1; row <= kRows; ++row) {
      QJsonArray names;
      for (int reel = 1; reel <= kReels; ++reel) names.append(nameOf(windowSymbol(reel, request.stops[reel - 1], row)));
      window.append(names);
    }
    QJsonObject object{{"stops", stops},
                       {"linesplayed", m.linesplayed()},
                       {"betperline", m.betperline()},
                       {"stake", m.stake()},
                       {"freespinmode", m.freespinmode()},
                       {"freespinmultiplier", request.multiplier ? o.multiplier : 1},
                       {"window", window},
                       {"scattercount", o.scattercount},
                       {"scattercell", reelArray(o.scattercell)},
                       {"wildcell", reelArray(o.wildcell)},
                       {"winline", lineArray(o.winline)},
                       {"linecount", lineArray(o.linecount)},
                       {"spinwin", static_cast<qint64>(o.win)},
                       {"may_be_replayed", replayable}};
    for (Symbol s : kLineArrayOrder) object.insert(QString::fromUtf8(lineArrayName(s)), lineArray(o.lineCodes(s)));
    printJson(object);
    return;
  }

  QString out =
      QStringLiteral("Stops %1, %2, %3, %4, %5: %6 lines at %7 credit(s) per line, stake %8%9\n\n")
          .arg(request.stops[0])
          .arg(request.stops[1])
          .arg(request.stops[2])
          .arg(request.stops[3])
          .arg(request.stops[4])
          .arg(request.lines)
          .arg(request.bet)
          .arg(m.stake())
          .arg(request.multiplier ? QStringLiteral(", free spin with multiplier %1 drawn").arg(*request.multiplier)
                                  : QString());
  QStringList header{QString()}, rows[kRows] = {{"Top"}, {"Middle"}, {"Bottom"}};
  for (int reel = 1; reel <= kReels; ++reel) {
    header << QStringLiteral("Reel %1").arg(reel);
    for (int row = 1; row <= kRows; ++row) rows[row - 1] << nameOf(windowSymbol(reel, request.stops[reel - 1], row));
  }
  for (const QStringList& cells : {header, rows[0], rows[1], rows[2]}) {
    QString line = QStringLiteral("%1").arg(cells[0], -8);
    for (int reel = 1; reel < kReels; ++reel) line += QStringLiteral("%1").arg(cells[reel], -13);
    out += line + cells[kReels] + '\n';
  }
  auto numbers = [](auto first, auto last) {
    QString text;
    for (auto it = first; it != last; ++it) text += QStringLiteral("%1").arg(*it, 4);
    return text;
  };
  out += QStringLiteral("\nscattercount    %1\n").arg(o.scattercount);
  out += QStringLiteral("scattercell    %1   (reels 1 to 5: window cell, 0 = none)\n")
             .arg(numbers(o.scattercell.begin() + 1, o.scattercell.end()));
  out += QStringLiteral("wildcell       %1\n").arg(numbers(o.wildcell.begin() + 1, o.wildcell.end()));
  out += QStringLiteral("\n%1").arg("line", -15);
  for (int line = 1; line <= kLines; ++line) out += QStringLiteral("%1").arg(line, 4);
  out += '\n';
  for (Symbol s : kLineArrayOrder) {
    const LineArray& codes = o.lineCodes(s);
    out += QStringLiteral("%1%2\n").arg(lineArrayName(s), -15).arg(numbers(codes.begin() + 1, codes.end()));
  }
  out += QStringLiteral("%1%2\n").arg("winline", -15).arg(numbers(o.winline.begin() + 1, o.winline.end()));
  out += QStringLiteral("%1%2\n").arg("linecount", -15).arg(numbers(o.linecount.begin() + 1, o.linecount.end()));
  if (request.multiplier)
    out += QStringLiteral("\nfreespinmultiplier %1%2\n")
               .arg(o.multiplier)
               .arg(o.wildInView() ? QString()
                                   : QStringLiteral(" (no wild in view: the drawn multiplier does not apply)"));
  out += QStringLiteral("\nspinwin %1\n").arg(o.win);
  out += replayable ? QStringLiteral(
                          "Payout regulation: may be replayed: the win is above twice the stake (%1); it stands 1 time "
                          "in machinepay\n")
                          .arg(2 * m.stake())
                    : QStringLiteral("Payout regulation: always stands: the win is not above twice the stake (%1)\n")
                          .arg(2 * m.stake());
  print(out);
}

// ---- Monte Carlo --------------------------------------------------------------------------

void runSimulation(std::int64_t spins, std::optional<std::uint64_t> seed, int lines, int machinepay, bool json) {
  GameRandom rng = seed ? GameRandom::withSeed(*seed) : GameRandom();
  const Simulation sim = simulate(spins, lines, machinepay, rng);
  const SettingReport exact = reportFor(enumerateAll(), settingOf(lines), machinepay);

  if (json) {
    auto interval = [](const Estimate& e) { return QJsonArray{e.low(), e.high()}; };
    printJson(QJsonObject{
        {"spins", static_cast<qint64>(sim.spins)},
        {"seed", seed ? QJsonValue(QString::number(*seed)) : QJsonValue()},
        {"lines", lines},
        {"machinepay", machinepay},
        {"base_return", sim.baseReturn.mean},
        {"base_return_ci95", interval(sim.baseReturn)},
        {"freespin_return", sim.freespinReturn.mean},
        {"freespin_return_ci95", interval(sim.freespinReturn)},
        {"total_return", sim.totalReturn.mean},
        {"total_return_ci95", interval(sim.totalReturn)},
        {"freespin_mean_win", sim.freeSpinWin.mean},
        {"freespin_mean_win_ci95", interval(sim.freeSpinWin)},
        {"hit_frequency", sim.hitFrequency()},
        {"trigger_frequency", sim.triggerFrequency()},
        {"freespins_per_award", sim.series ? QJsonValue(sim.freespinsPerAward()) : QJsonValue()},
        {"series", static_cast<qint64>(sim.series)},
        {"cut_series", static_cast<qint64>(sim.cutSeries)},
        {"free_spins", static_cast<qint64>(sim.freeSpins)},
        {"game_sd", sim.gameDeviation.mean},
        {"game_sd_ci95", interval(sim.gameDeviation)},
        {"exact_base_return", exact.baseReturn},
        {"exact_total_return", orNull(exact.totalReturn)},
        {"exact_game_sd", orNull(exact.gameDeviation)},
    });
    return;
  }

  QString out =
      QStringLiteral("%1 base spins at %2 lines, machinepay %3, %4\n\n")
          .arg(grouped(sim.spins))
          .arg(lines)
          .arg(levelText(machinepay))
          .arg(seed ? QStringLiteral("seed %1").arg(*seed) : QStringLiteral("seeded from the system and the clock"));
  out += QStringLiteral("%1  %2  %3  %4\n")
             .arg("", -18)
             .arg("estimate", 9)
             .arg("95% confidence interval", 23)
             .arg("exact", 9);
  auto row = [&](const char* name, const Estimate& e, const std::optional<double>& exactValue) {
    out += QStringLiteral("%1  %2  %3  %4\n")
               .arg(name, -18)
               .arg(fraction(e.mean), 9)
               .arg(QStringLiteral("%1 .. %2").arg(fraction(e.low()), fraction(e.high())), 23)
               .arg(exactValue ? fraction(*exactValue) : QStringLiteral("unbounded"), 9);
  };
  row("Base return", sim.baseReturn, exact.baseReturn);
  row("Free-spin return", sim.freespinReturn, exact.freespinReturn);
  row("Total return", sim.totalReturn, exact.totalReturn);
  row("Free-spin win", sim.freeSpinWin, exact.freeSpinWin);
  row("Game SD", sim.gameDeviation, exact.gameDeviation);
  out += QStringLiteral("%1  %2  %3  %4\n")
             .arg("Hit frequency", -18)
             .arg(fraction(sim.hitFrequency()), 9)
             .arg("", 23)
             .arg(fraction(exact.hitFrequency), 9);
  out += QStringLiteral("%1  %2  %3  %4\n")
             .arg("Trigger frequency", -18)
             .arg(fraction(sim.triggerFrequency()), 9)
             .arg("", 23)
             .arg(fraction(exact.triggerFrequency), 9);
  out += QStringLiteral("%1  %2  %3  %4\n")
             .arg("Spins per award", -18)
             .arg(QString::number(sim.freespinsPerAward(), 'f', 3), 9)
             .arg("", 23)
             .arg(exact.freespinsPerAward ? QString::number(*exact.freespinsPerAward, 'f', 3)
                                          : QStringLiteral("unbounded"),
                  9);
  out += QStringLiteral(
             "\n%1 series, %2 free spins played. Free-spin win is per free spin; the returns are per base spin;\n"
             "Game SD is the standard deviation of one game's return, a base spin and its whole series.\n")
             .arg(grouped(sim.series), grouped(sim.freeSpins));
  if (sim.cutSeries > 0)
    out += QStringLiteral(
               "%1 series outgrew the 16-bit spin counter and were cut there: a free spin awards %2 spins on "
               "average, so a series may never end and the free-spin figures have no finite expectation.\n")
               .arg(grouped(sim.cutSeries))
               .arg(exact.retriggerAward, 0, 'f', 4);
  print(out);
}

}  // namespace

int main(int argc, char** argv) {
  murko::preferUtf8Locale();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const QCoreApplication app(argc, argv);  // the program's name in the usage line
  QCoreApplication::setApplicationName(QStringLiteral("murko-par"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MURKO_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(kDescription));
  const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
  const QCommandLineOption version({"v", "version"}, "Displays version information.");
  const QCommandLineOption json("json", "Machine-readable output (JSON).");
  const QCommandLineOption stopsOption("stops", "One outcome: the stop (1 to 22) of each reel.", "s1,s2,s3,s4,s5");
  const QCommandLineOption linesOption("lines", "Lines played: 1, 5, 10, 15 or 25 (default 25).", "N");
  const QCommandLineOption betOption("bet", "Credits per line: 1, 2, 3, 5, 10 or 20 (default 1).", "B");
  const QCommandLineOption freespinsOption("freespins", "The outcome as a free spin (with --multiplier).");
  const QCommandLineOption multiplierOption("multiplier", "The drawn free-spin multiplier: 2, 3, 5 or 10.", "M");
  const QCommandLineOption simulateOption("simulate", "Monte Carlo play of N base spins.", "N");
  const QCommandLineOption seedOption("seed", "A reproducible random source for --simulate.", "S");
  const QCommandLineOption machinepayOption("machinepay", "Payout level (5, 4 or 3 in the game).", "N");
  parser.addOptions({help, version, json, stopsOption, linesOption, betOption, freespinsOption, multiplierOption,
                     simulateOption, seedOption, machinepayOption});
  if (!parser.parse(arguments)) fail(parser.errorText());
  if (parser.isSet(help)) {
    print(parser.helpText());
    return 0;
  }
  if (parser.isSet(version)) {
    print(QStringLiteral("murko-par %1\n").arg(QCoreApplication::applicationVersion()));
    return 0;
  }
  if (!parser.positionalArguments().isEmpty())
    fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

  auto only = [&](const QString& mode, const QList<const QCommandLineOption*>& allowed) {
    for (const QCommandLineOption* option : {&linesOption, &betOption, &freespinsOption, &multiplierOption, &seedOption,
                                             &machinepayOption, &stopsOption, &simulateOption})
      if (parser.isSet(*option) && !allowed.contains(option))
        fail(QStringLiteral("--%1 does not go with %2").arg(option->names().first(), mode));
  };

  if (parser.isSet(stopsOption)) {
    only("--stops", {&stopsOption, &linesOption, &betOption, &freespinsOption, &multiplierOption});
    StopsRequest request;
    const auto stops = stopsFrom(parser.value(stopsOption));
    std::copy(stops.begin(), stops.end(), request.stops);
    if (parser.isSet(linesOption)) request.lines = oneOf("lines", parser.value(linesOption), kLinesPlayed);
    if (parser.isSet(betOption)) request.bet = oneOf("bet", parser.value(betOption), kBetPerLine);
    if (parser.isSet(freespinsOption) != parser.isSet(multiplierOption))
      fail("--freespins and --multiplier M go together");
    if (parser.isSet(multiplierOption)) {
      std::array<std::int16_t, kMultiplierDraw.size()> drawn{};
      for (std::size_t i = 0; i < drawn.size(); ++i) drawn[i] = kMultiplierDraw[drawn.size() - 1 - i].multiplier;
      request.multiplier = oneOf("multiplier", parser.value(multiplierOption), drawn);
    }
    runStops(request, parser.isSet(json));
  } else if (parser.isSet(simulateOption)) {
    only("--simulate", {&simulateOption, &seedOption, &linesOption, &machinepayOption});
    const auto spins = parseNumber<std::int64_t>(parser.value(simulateOption));
    if (!spins || *spins < 1)
      fail(QStringLiteral("--simulate needs a number of spins of at least 1 (got '%1')")
               .arg(parser.value(simulateOption)));
    std::optional<std::uint64_t> seed;
    if (parser.isSet(seedOption)) {
      seed = parseNumber<std::uint64_t>(parser.value(seedOption));
      if (!seed)
        fail(QStringLiteral("--seed must be a whole number from 0 to 18446744073709551615 (got '%1')")
                 .arg(parser.value(seedOption)));
    }
    const int lines = parser.isSet(linesOption) ? oneOf("lines", parser.value(linesOption), kLinesPlayed) : 25;
    const int machinepay = parser.isSet(machinepayOption) ? machinepayFrom(parser.value(machinepayOption)) : 5;
    runSimulation(*spins, seed, lines, machinepay, parser.isSet(json));
  } else {
    only("the report", {&machinepayOption});
    std::vector<int> levels(kPayoutLevels.begin(), kPayoutLevels.end());
    if (parser.isSet(machinepayOption)) levels = {machinepayFrom(parser.value(machinepayOption))};
    runReport(levels, parser.isSet(json));
  }
  return 0;
}
