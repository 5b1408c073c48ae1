// The machine's small numbers and the values only its tables allow: a number out of range, or
// out of the table, is refused (at compile time always, at run time in the checked builds), a
// number the Integer would wrap into the table included; one kind never becomes another.
#include <QtTest>

#include <cstdint>
#include <type_traits>

#include "core/tables.h"

using namespace murko;

namespace {
// Whether T(N) is a constant expression: the range check turns a number out of range into none.
template <class T, int N>
concept ConstantOf = requires {
  typename std::integral_constant<int, static_cast<int>(T(N))>;
};
}  // namespace

static_assert(ConstantOf<Reel, 1> && ConstantOf<Reel, 5> && !ConstantOf<Reel, 0> && !ConstantOf<Reel, 6>);
static_assert(ConstantOf<Cell, 1> && ConstantOf<Cell, 15> && !ConstantOf<Cell, 0> && !ConstantOf<Cell, 16>);
static_assert(ConstantOf<Line, 1> && ConstantOf<Line, 25> && !ConstantOf<Line, 0> && !ConstantOf<Line, 26>);
static_assert(ConstantOf<Stop, 1> && ConstantOf<Stop, 22> && !ConstantOf<Stop, 0> && !ConstantOf<Stop, 23>);
static_assert(ConstantOf<BetPerLine, 1> && ConstantOf<BetPerLine, 3> && ConstantOf<BetPerLine, 5> &&
              ConstantOf<BetPerLine, 20>);
static_assert(!ConstantOf<BetPerLine, 0> && !ConstantOf<BetPerLine, 4> && !ConstantOf<BetPerLine, 21> &&
              !ConstantOf<BetPerLine, 65537>);
static_assert(ConstantOf<LinesPlayed, 1> && ConstantOf<LinesPlayed, 5> && ConstantOf<LinesPlayed, 25>);
static_assert(!ConstantOf<LinesPlayed, 0> && !ConstantOf<LinesPlayed, 2> && !ConstantOf<LinesPlayed, 20> &&
              !ConstantOf<LinesPlayed, 26> && !ConstantOf<LinesPlayed, 65561>);
// A number becomes any kind, a kind never another.
static_assert(std::is_convertible_v<int, Reel> && std::is_convertible_v<Cell, int>);
static_assert(!std::is_convertible_v<Cell, Reel> && !std::is_convertible_v<Reel, Cell> &&
              !std::is_convertible_v<Stop, Line> && !std::is_convertible_v<Line, Stop>);
static_assert(std::is_convertible_v<int, BetPerLine> && std::is_convertible_v<LinesPlayed, std::int16_t>);
static_assert(!std::is_convertible_v<BetPerLine, LinesPlayed> && !std::is_convertible_v<LinesPlayed, BetPerLine> &&
              !std::is_convertible_v<Line, LinesPlayed>);
// An amount of credit never becomes a number again by itself, and a fraction is no amount.
static_assert(std::is_convertible_v<std::int32_t, Credits> && !std::is_convertible_v<Credits, std::int64_t> &&
              !std::is_convertible_v<double, Credits> && !std::is_convertible_v<Credits, BetPerLine>);

class TestUnits : public QObject {
  Q_OBJECT
 private slots:
  void onlyTheTablesValues_data();
  void onlyTheTablesValues();
};

// The check the checked builds make at run time, of a number from outside the machine.
void TestUnits::onlyTheTablesValues_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<bool>("bet");
  QTest::addColumn<bool>("lines");
  QTest::newRow("1, both") << 1 << true << true;
  QTest::newRow("between two bets") << 4 << false << false;
  QTest::newRow("a bet only") << 20 << true << false;
  QTest::newRow("lines only") << 25 << false << true;
  QTest::newRow("0") << 0 << false << false;
  QTest::newRow("negative") << -5 << false << false;
  QTest::newRow("past an Integer, wrapping to 5") << 65541 << false << false;
}

void TestUnits::onlyTheTablesValues() {
  QFETCH(int, number);
  QFETCH(bool, bet);
  QFETCH(bool, lines);
  QCOMPARE(BetPerLine::valid(number), bet);
  QCOMPARE(LinesPlayed::valid(number), lines);
}

QTEST_MAIN(TestUnits)
#include "test_units.moc"
