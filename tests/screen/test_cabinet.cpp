// The cabinet at any window size: it scales uniformly and stays centred, clicks land on the
// scaled controls, the reels show their strips, and the pictures are rendered again for the
// scale (a symbol at twice the size is as sharp as its SVG rendered at twice the size).
#include <QGraphicsView>
#include <QSignalSpy>
#include "control.h"
#include "qtry.h"

#include "art/pictures.h"
#include "art/sheet.h"
#include "core/tables.h"
#include "screen/cabinetcontrols.h"
#include "screen/cabinetview.h"
#include "screen/murkoscreen.h"
#include "screen/reels.h"

using namespace murko;

namespace {

constexpr QSize kCabinet{813, 556};

// The sum of the brightness steps between neighbouring pixels: what blurring takes away.
double edgeEnergy(const QImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 1; x < image.width(); ++x) sum += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y)));
  return sum;
}

// The mean difference of two pictures of one size, per colour channel.
double meanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

QImage plain(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  out.setDevicePixelRatio(1.0);
  return out;
}

}  // namespace

class TestCabinet : public QObject {
  Q_OBJECT
  std::unique_ptr<art::Pictures> art;
  std::unique_ptr<MurkoScreen> screen;

  // Gives the view `size` and waits until the pictures were rendered for the scale it brings.
  void showViewAt(QSize size) {
    screen->resize(screen->size() - screen->cabinetView()->size() + size);
    QTRY_COMPARE(screen->cabinetView()->size(), size);
    const qreal scale = std::min(size.width() / 813.0, size.height() / 556.0);
    QTRY_COMPARE(screen->cabinetView()->scale(), scale);
    QTRY_VERIFY_WITH_TIMEOUT(qFuzzyCompare(art->scale(), scale), 30000);
    QApplication::processEvents();
  }
  // The centre of a control, in the view's coordinates.
  QPoint centreOf(QWidget* control) {
    const QRect r(control->mapTo(screen->surface(), QPoint(0, 0)), control->size());
    return screen->cabinetView()->mapFromScene(QRectF(r).center());
  }

 private slots:
  void initTestCase() {
    // The screen's own ratio: the test also runs at 1.5, 2 and 3 (QT_SCALE_FACTOR).
    art = std::make_unique<art::Pictures>(qApp->devicePixelRatio());
    screen = std::make_unique<MurkoScreen>(*art);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    QCOMPARE(screen->cabinetView()->size(), kCabinet);
    QCOMPARE(screen->cabinetView()->scale(), 1.0);
  }

  void clicksLandOnTheScaledControls_data() {
    QTest::addColumn<QSize>("view");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("as built") << kCabinet << 1.0;
    QTest::newRow("half again") << QSize(1220, 834) << 1.5;
    QTest::newRow("twice") << QSize(1626, 1112) << 2.0;
    QTest::newRow("three times") << QSize(2439, 1668) << 3.0;
    QTest::newRow("wide, bars at the sides") << QSize(2400, 1112) << 2.0;
    QTest::newRow("tall, bars above and below") << QSize(1626, 1500) << 2.0;
    QTest::newRow("smaller") << QSize(610, 417) << 0.75;
  }
  void clicksLandOnTheScaledControls() {
    QFETCH(QSize, view);
    QFETCH(qreal, scale);
    showViewAt(view);
    QCOMPARE(screen->cabinetView()->scale(), scale);
    // The cabinet sits in the middle, the rest is the letterbox.
    const QRect shown = screen->cabinetView()->mapFromScene(QRectF(QPointF(0, 0), QSizeF(kCabinet))).boundingRect();
    QVERIFY(qAbs(shown.center().x() - view.width() / 2) <= 1 && qAbs(shown.center().y() - view.height() / 2) <= 1);
    QVERIFY(qAbs(shown.width() - kCabinet.width() * scale) <= 2);
    for (PictureButton* button : {screen->controls().play(3), screen->controls().COINSIN(),
                                  screen->controls().payline(5), screen->controls().autoplayon()}) {
      QSignalSpy clicked(button, &QAbstractButton::clicked);
      QTest::mouseClick(screen->cabinetView()->viewport(), Qt::LeftButton, {}, centreOf(button));
      QVERIFY2(clicked.size() == 1, qPrintable(button->objectName()));
    }
    // A click in the letterbox or on the cabinet's wood presses nothing.
    QSignalSpy bet(screen->controls().play(1), &QAbstractButton::clicked);
    QTest::mouseClick(screen->cabinetView()->viewport(), Qt::LeftButton, {},
                      centreOf(screen->controls().play(1)) - QPoint(0, qRound(40 * scale)));
    QCOMPARE(bet.size(), 0);
  }

  // A click's handler may run on for seconds (autoplay's first spin, pauses and all, runs
  // inside its click): a click meanwhile acts on the control under the mouse.
  void aClickWhileAClickRunsLandsWhereItIs() {
    showViewAt(QSize(1220, 834));
    QSignalSpy coin(screen->controls().COINSIN(), &QAbstractButton::clicked);
    QSignalSpy bet(screen->controls().play(3), &QAbstractButton::clicked);
    bool inside = false;
    const auto running = connect(screen->controls().play(3), &QAbstractButton::clicked, this, [&] {
      if (inside) return;
      inside = true;
      QTest::mouseClick(screen->cabinetView()->viewport(), Qt::LeftButton, {}, centreOf(screen->controls().COINSIN()));
    });
    QTest::mouseClick(screen->cabinetView()->viewport(), Qt::LeftButton, {}, centreOf(screen->controls().play(3)));
    disconnect(running);
    QCOMPARE(bet.size(), 1);
    QCOMPARE(coin.size(), 1);
    // And the clicks after it as before.
    QTest::mouseClick(screen->cabinetView()->viewport(), Qt::LeftButton, {}, centreOf(screen->controls().play(3)));
    QCOMPARE(bet.size(), 2);
  }

  // The reels draw their strips from the symbol pictures: position 24 above position 1,
  // positions 1 to 24, then 1 to 4 again below.
  void reelsShowTheirStripsAndLoop_data() {
    QTest::addColumn<int>("reel");
    for (int r = 1; r <= kReels; ++r) QTest::newRow(qPrintable(QStringLiteral("reel%1").arg(r))) << r;
  }
  void reelsShowTheirStripsAndLoop() {
    QFETCH(int, reel);
    showViewAt(kCabinet);
    auto* strip = control<ReelStrip>(*screen, QStringLiteral("reel%1").arg(reel));
    QCOMPARE(strip->size(), art::kStripSize);
    const auto& positions = kStrips[static_cast<std::size_t>(reel - 1)];
    for (int slot = 0; slot < art::kStripSymbols; ++slot) {
      const Symbol s = positions[static_cast<std::size_t>(stripSlotPosition(slot) - 1)];
      const QImage shown = plain(strip->grab(QRect(0, slot * 125, 125, 125)).toImage());
      QVERIFY2(shown == plain(art->symbol(s).toImage()), qPrintable(QStringLiteral("slot %1").arg(slot)));
    }
    QCOMPARE(stripSlotPosition(0), kStripLength);
    QCOMPARE(stripSlotPosition(kStripLength + 4), 4);
  }

  // The Moon at the top of reel 1, shown twice as large, against the SVG rendered at twice the
  // size, in the screen's own device pixels.
  void symbolsAtTwiceTheSizeAreRenderedNotStretched() {
    showViewAt(kCabinet * 2);
    QCOMPARE(screen->reelParts().strip(1).topTwips(), -kSymbolTwips);  // as built: position 1 at the top
    screen->reelParts().repaint();
    const qreal dpr = qApp->devicePixelRatio();
    const QImage view = plain(screen->cabinetView()->viewport()->grab().toImage());
    QCOMPARE(view.width(), qRound(kCabinet.width() * 2 * dpr));
    const QRect logical(QPoint(px(MurkoScreen::kReelLeftTwips[1]), px(MurkoScreen::kReelTopTwips)) * 2, QSize(250, 250));
    const QImage shown = view.copy(QRectF(QPointF(logical.topLeft()) * dpr, QSizeF(logical.size()) * dpr).toRect());
    const QImage svg = plain(art::Sheet::named("symbols").render("Moon", 2.0 * dpr));
    const QImage stretched = plain(art::Sheet::named("symbols").render("Moon", dpr))
                                 .scaled(svg.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharp = edgeEnergy(svg);
    QVERIFY2(qAbs(edgeEnergy(shown) - sharp) < 0.02 * sharp,
             qPrintable(QStringLiteral("shown %1, svg %2").arg(edgeEnergy(shown)).arg(sharp)));
    qInfo("edges: shown %.0f, svg %.0f, stretched %.0f; difference from the svg: shown %.2f, stretched %.2f",
          edgeEnergy(shown), sharp, edgeEnergy(stretched), meanDifference(shown, svg), meanDifference(stretched, svg));
    QVERIFY(meanDifference(shown, svg) < 0.5);
    QVERIFY(meanDifference(stretched, svg) > 1.0);  // the measure tells a stretched picture
  }
};

QTEST_MAIN(TestCabinet)
#include "test_cabinet.moc"
