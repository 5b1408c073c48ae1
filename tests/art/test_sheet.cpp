// The picture sheet: a picture renders alone at its cell's size, and a stack of layers composes
// exactly like the same art drawn in one piece.
#include <QtTest>

#include "art/sheet.h"

using murko::art::Sheet;

namespace {

// "plain" draws a half-faded red square moved to (5, 3); "stacked" uses the square layer moved and
// faded the same way; "wide" reaches past its cell on the right.
const QByteArray kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'\n"
    "width='100' height='40' viewBox='0 0 100 40'>\n"
    "<defs><g id='square'><rect width='10' height='10' fill='#ff0000'/></g>\n"
    "<g id='backdrop'><rect width='20' height='20' fill='#0000ff'/></g></defs>\n"
    "<g id='plain' transform='translate(0,0)'><rect id='plain-box' width='20' height='20' fill='none'/>\n"
    "<rect width='20' height='20' fill='#0000ff'/>\n"
    "<rect x='5' y='3' width='10' height='10' fill='#ff0000' opacity='0.5'/></g>\n"
    "<g id='stacked' transform='translate(30,0)'><rect id='stacked-box' width='20' height='20' fill='none'/>\n"
    "<use xlink:href='#backdrop'/><use xlink:href='#square' x='5' y='3' opacity='0.5'/></g>\n"
    "<g id='wide' transform='translate(60,0)'><rect id='wide-box' width='20' height='20' fill='none'/>\n"
    "<rect x='10' width='30' height='20' fill='#00ff00'/></g>\n"
    "</svg>\n";

}  // namespace

class TestSheet : public QObject {
  Q_OBJECT

 private slots:
  void stackComposesLikeTheArtInOnePiece_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
  }
  void stackComposesLikeTheArtInOnePiece() {
    QFETCH(qreal, dpr);
    const Sheet sheet(kSvg);
    const QImage plain = sheet.render(QStringLiteral("plain"), dpr);
    const QImage stacked = sheet.render(QStringLiteral("stacked"), dpr);
    QCOMPARE(stacked.size(), QSize(qRound(20 * dpr), qRound(20 * dpr)));
    QCOMPARE(stacked.devicePixelRatio(), dpr);
    for (const QPoint p : {QPoint(1, 1), QPoint(7, 5), QPoint(14, 12), QPoint(16, 14)}) {
      const QPoint device = p * dpr;
      QVERIFY2(qAbs(qRed(stacked.pixel(device)) - qRed(plain.pixel(device))) <= 2 &&
                   qAbs(qBlue(stacked.pixel(device)) - qBlue(plain.pixel(device))) <= 2,
               qPrintable(QStringLiteral("at (%1, %2)").arg(p.x()).arg(p.y())));
    }
    QVERIFY(qRed(stacked.pixel(QPoint(7, 5) * dpr)) > 100);  // the square shows, faded over blue
    QVERIFY(qBlue(stacked.pixel(QPoint(7, 5) * dpr)) > 100);
  }

  void artPastTheCellIsCutOff() {
    const QImage wide = Sheet(kSvg).render(QStringLiteral("wide"), 1.0);
    QCOMPARE(wide.size(), QSize(20, 20));
    QCOMPARE(qAlpha(wide.pixel(5, 5)), 0);
    QCOMPARE(wide.pixel(15, 5), qRgb(0, 255, 0));
  }

  void unknownPictureIsClear() {
    QTest::ignoreMessage(QtWarningMsg, "murko: no picture nothing");
    const QImage none = Sheet(kSvg).render(QStringLiteral("nothing"), 1.0);
    QVERIFY(none.isNull() || qAlpha(none.pixel(0, 0)) == 0);
  }
};

QTEST_MAIN(TestSheet)
#include "test_sheet.moc"
