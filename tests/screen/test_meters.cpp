// The meters of the game screen: every figure they may show stays whole inside its window.
#include <QtTest>

#include <limits>

#include "gamefixture.h"
#include "screen/meterlabel.h"

using namespace murko;

// Two table-driven checks of the meter labels: that a statistics line splits into what is drawn as
// caption and as figure, and that each meter's text fits between its margins, with the font shrunk
// only when it must be.
class TestMeters : public QObject {
  Q_OBJECT
 private slots:
  void figuresFitTheirWindow_data();
  void figuresFitTheirWindow();
  void statisticsSplitIntoCaptionAndFigure_data();
  void statisticsSplitIntoCaptionAndFigure();
};

void TestMeters::statisticsSplitIntoCaptionAndFigure_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("figure");
  // The caption is the text before the run of spaces and the figure is what follows it; a return's
  // leading "%" moves behind its number, so "% 40" comes out as "40 %", and a line with nothing
  // after its caption gives an empty figure.
  QTest::newRow("a count") << "Games Played            12" << "Games Played" << "12";
  QTest::newRow("a loss") << "Winning/Losing           -500" << "Winning/Losing" << "-500";
  QTest::newRow("a return") << "Returned To Player     % 40" << "Returned To Player" << "40 %";
  QTest::newRow("a return not yet known") << "Returned To Player     % " << "Returned To Player" << "";
  QTest::newRow("bare") << "Games Played      " << "Games Played" << "";
  QTest::newRow("a player") << "Current Player    IGOR" << "Current Player" << "IGOR";
  QTest::newRow("no player") << "Current Player   " << "Current Player" << "";
}

void TestMeters::statisticsSplitIntoCaptionAndFigure() {
  QFETCH(QString, text);
  QFETCH(QString, caption);
  QFETCH(QString, figure);
  const auto [drawnCaption, drawnFigure] = StatisticLabel::parts(text);
  QCOMPARE(drawnCaption, caption);
  QCOMPARE(drawnFigure, figure);
}

void TestMeters::figuresFitTheirWindow_data() {
  QTest::addColumn<QString>("meter");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("styleFontFits");
  // These are ten and eleven characters, "2147483647" and "-2147483648", the widest figures a
  // 32-bit meter can hold.
  const QString longMax = QString::number(std::numeric_limits<qint32>::max());
  const QString longMin = QString::number(std::numeric_limits<qint32>::min());
  QTest::newRow("credit 0") << "PANELBANK"
                            << "0" << true;
  QTest::newRow("credit, largest Long") << "PANELBANK" << longMax << false;
  QTest::newRow("credit, smallest Long") << "PANELBANK" << longMin << false;
  QTest::newRow("dollars, largest Long") << "Lblcredit"
                                         << "$ 21474836.47" << false;
  QTest::newRow("dollars 50") << "Lblcredit"
                              << "$ 50" << true;
  QTest::newRow("win 125") << "LABWIN"
                           << "125" << true;
  QTest::newRow("Good Luck") << "LABWIN"
                             << "Good Luck" << false;
  QTest::newRow("No Win") << "LABWIN"
                          << "No Win" << true;
  QTest::newRow("win, largest Long") << "LABWIN" << longMax << false;
  QTest::newRow("win dollars, largest Long") << "lblwin"
                                             << "$ 21474836.47" << false;
  QTest::newRow("last bet 500") << "lbllast"
                                << "500" << true;
  // Its window is wide enough that even the largest figure keeps the style's font.
  QTest::newRow("series win, largest Long") << "Lblcurrentwin" << longMax << true;
}

void TestMeters::figuresFitTheirWindow() {
  QFETCH(QString, meter);
  QFETCH(QString, text);
  QFETCH(bool, styleFontFits);
  // Each row gets a new fixture, so no text or fitted font carries over from the row before.
  GameFixture f;
  f.screen().show();
  auto* label = f.screen().surface()->findChild<MeterLabel*>(meter);
  QVERIFY(label);
  label->setText(text);
  const QFont fitted = label->fittedFont();
  const int width = QFontMetrics(fitted).horizontalAdvance(text);
  // The room is the label's contents width less kMargin on each side, and the fitted font's
  // advance must stay within it.
  const int room = label->contentsRect().width() - 2 * MeterLabel::kMargin;
  QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px in %2 px").arg(width).arg(room)));
  // The style's font where it fits; only the figures that need it are drawn smaller.
  QCOMPARE(fitted == label->font(), styleFontFits);
  // Drawn, the text leaves the margins clear.
  const QImage image = label->grab().toImage();
  // The two outer columns on each side count as clear where they are transparent or match their
  // column's top pixel, the background that ink would otherwise cover.
  for (int y = 0; y < image.height(); ++y)
    for (int x : {0, 1, image.width() - 1, image.width() - 2})
      QVERIFY2(qAlpha(image.pixel(x, y)) == 0 || image.pixel(x, y) == image.pixel(x, 0),
               qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
}

QTEST_MAIN(TestMeters)
#include "test_meters.moc"
