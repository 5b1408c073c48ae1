// The picture lists as the game addresses them: counts, sizes, strips, overlays, button looks,
// the cabinet's layout, what is ready for the first frame, HiDPI.
#include "qtry.h"

#include <atomic>

#include "art/pictures.h"
#include "core/tables.h"

using namespace murko;
using namespace murko::art;

namespace {

QImage image(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

bool hasOpaquePixel(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) == 255) return true;
  return false;
}

double meanLight(const QImage& img) {
  double sum = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
  return sum / (img.width() * img.height());
}

double meanSaturation(const QImage& img) {
  double sum = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) sum += QColor(img.pixel(x, y)).hsvSaturationF();
  return sum / (img.width() * img.height());
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT
  Pictures* pics = nullptr;

  const PictureList& list(const QString& name) const {
    if (name == "linepics") return pics->linepics();
    if (name == "ImageList1") return pics->ImageList1();
    if (name == "ImageList2") return pics->ImageList2();
    if (name == "imagefreespins") return pics->imagefreespins();
    if (name == "imagelistcards") return pics->imagelistcards();
    return pics->symbols();
  }

 private slots:
  void initTestCase() { pics = new Pictures(1.0); }
  void cleanupTestCase() { delete pics; }

  void listsHaveTheirCountsAndSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    QTest::newRow("linepics") << "linepics" << 50 << QSize(52, 27);
    QTest::newRow("ImageList1") << "ImageList1" << 21 << kSymbolSize;
    QTest::newRow("ImageList2") << "ImageList2" << 33 << kSymbolSize;
    QTest::newRow("imagefreespins") << "imagefreespins" << 15 << kPanelSize;
    QTest::newRow("imagelistcards") << "imagelistcards" << 9 << kCardSize;
    QTest::newRow("symbols") << "symbols" << kSymbolCount << QSize(125, 125);
  }
  void listsHaveTheirCountsAndSizes() {
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QSize, size);
    const PictureList& l = list(name);
    QCOMPARE(l.name(), name);
    QCOMPARE(l.count(), count);
    QCOMPARE(l.size(), size);
    for (int n = 1; n <= count; ++n) {
      const QPixmap p = l.picture(n);
      const bool tile = name == "imagelistcards" && n >= 6;
      QCOMPARE(p.size(), tile ? kTileSize : size);
      // A picture whose art is missing from its sheet renders fully transparent.
      QVERIFY2(hasOpaquePixel(image(p)), qPrintable(QStringLiteral("%1 picture %2 is empty").arg(name).arg(n)));
    }
    QVERIFY(l.picture(0).isNull());
    QVERIFY(l.picture(count + 1).isNull());
  }

  // Overlay pictures must leave the picture below them visible around their art.
  void overlaysAreClearAroundTheirArt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QPoint>("clear");
    QTest::newRow("cell highlight, inside") << "ImageList1" << 21 << 21 << QPoint(62, 62);
    QTest::newRow("multiplier badges, top left") << "ImageList2" << 18 << 33 << QPoint(10, 100);
    QTest::newRow("panel frames, corner") << "imagefreespins" << 2 << 15 << QPoint(20, 230);
  }
  void overlaysAreClearAroundTheirArt() {
    QFETCH(QString, name);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QPoint, clear);
    for (int n = first; n <= last; ++n) QCOMPARE(qAlpha(image(list(name).picture(n)).pixel(clear)), 0);
  }

  void symbolsAreOpaqueCells() {
    for (int n = 1; n <= kSymbolCount; ++n) {
      const QImage img = image(pics->symbols().picture(n));
      for (const QPoint corner : {QPoint(0, 0), QPoint(124, 0), QPoint(0, 124), QPoint(124, 124)})
        QCOMPARE(qAlpha(img.pixel(corner)), 255);
    }
  }

  void badgeOverWildShowsBoth() {
    const PictureList& l = pics->ImageList2();
    const QImage wild = image(l.picture(1));
    const QImage badge = image(l.picture(30));
    const QImage both = image(l.overlay(1, 30));
    QCOMPARE(both.pixel(10, 100), wild.pixel(10, 100));  // around the badge the wild shows
    const QPoint centre(98, 27);
    QCOMPARE(qAlpha(badge.pixel(centre)), 255);
    QCOMPARE(both.pixel(centre), badge.pixel(centre));  // the badge covers the wild
  }

  void buttonsHaveThreeLooks_data() {
    QTest::addColumn<int>("button");
    for (int b = 0; b < kButtonCount; ++b) QTest::newRow(qPrintable(QString::number(b))) << b;
  }
  void buttonsHaveThreeLooks() {
    QFETCH(int, button);
    const auto b = static_cast<Button>(button);
    const QImage normal = image(pics->button(b));
    const QImage pressed = image(pics->button(b, ButtonState::Pressed));
    const QImage disabled = image(pics->button(b, ButtonState::Disabled));
    QVERIFY(hasOpaquePixel(normal));
    QCOMPARE(pressed.size(), normal.size());
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(meanLight(pressed) < meanLight(normal));
    QVERIFY(meanLight(disabled) < meanLight(normal));
    QVERIFY(meanSaturation(disabled) < meanSaturation(normal));
    QCOMPARE(pics->buttonIcon(b).pixmap(normal.size(), QIcon::Disabled).toImage().convertToFormat(disabled.format()),
             disabled);
  }

  void playAndPaylineButtonsFollowTheirIndex() {
    QCOMPARE(playButton(1), Button::Bet1);
    QCOMPARE(playButton(6), Button::Bet20);
    QCOMPARE(paylineButton(1), Button::Lines1);
    QCOMPARE(paylineButton(5), Button::Lines25);
  }

  void bannersAndScreen() {
    QCOMPARE(pics->banner(Banner::Win).size(), kBannerSize);
    QCOMPARE(pics->banner(Banner::Lose).size(), kBannerSize);
    QVERIFY(image(pics->banner(Banner::Win)) != image(pics->banner(Banner::Lose)));
    QCOMPARE(pics->background().size(), kBackgroundSize);
    QVERIFY(!pics->icon().isNull());
    QCOMPARE(pics->icon().pixmap(256).size(), QSize(256, 256));
  }

  // The cabinet's openings must sit exactly behind the five reel windows, framed by the cabinet.
  void backgroundOpensBehindEachReelWindow_data() {
    QTest::addColumn<int>("left");
    for (int left : {67, 203, 339, 475, 610}) QTest::newRow(qPrintable(QString::number(left))) << left;
  }
  void backgroundOpensBehindEachReelWindow() {
    QFETCH(int, left);
    const QImage bg = image(pics->background());
    for (const QPoint p : {QPoint(left, 68), QPoint(left + 124, 68), QPoint(left, 442), QPoint(left + 124, 442)})
      QVERIFY2(qGray(bg.pixel(p)) < 20, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    QVERIFY(qGray(bg.pixel(left - 5, 200)) >= 20);
  }

  // The game writes each meter's caption and digits on a window of the head band: the glass must
  // stay dark under them, inside a visible rim; the win meter's glows red and is rimmed brighter.
  void meterWindowsCarryTheMeters_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("CREDIT") << 67 << 277;
    QTest::newRow("WIN") << 287 << 497;
    QTest::newRow("LAST BET") << 507 << 717;
  }
  void meterWindowsCarryTheMeters() {
    QFETCH(int, left);
    QFETCH(int, right);
    const QImage bg = image(pics->background());
    int brightest = 0;
    for (int y = 8; y <= 58; ++y)
      for (int x = left + 4; x <= right - 4; ++x) brightest = std::max(brightest, qGray(bg.pixel(x, y)));
    QVERIFY2(brightest < 70, qPrintable(QStringLiteral("glass as light as %1").arg(brightest)));
    QVERIFY(qGray(bg.pixel((left + right) / 2, 4)) >= 70);
    QVERIFY(qGray(bg.pixel(left, 33)) >= 70);
  }

  void winMeterStandsOut() {
    const QImage bg = image(pics->background());
    const auto redness = [&bg](int left, int right) {
      double sum = 0;
      for (int y = 8; y <= 58; ++y)
        for (int x = left + 4; x <= right - 4; ++x) sum += qRed(bg.pixel(x, y)) - qBlue(bg.pixel(x, y));
      return sum / ((right - left - 7) * 51);
    };
    QVERIFY(redness(287, 497) > redness(67, 277) + 5);
    QVERIFY(redness(287, 497) > redness(507, 717) + 5);
    QVERIFY(qGray(bg.pixel(392, 4)) > qGray(bg.pixel(172, 4)) + 40);
  }

  // Everything the first frame shows can be had at once; after the wait, so can everything else.
  void firstFrameIsReadyAndTheRestFollows() {
    const Pictures fresh(1.0);
    for (int n = 1; n <= 50; ++n) QVERIFY(fresh.linepics().isReady(n));
    for (int n = 1; n <= kSymbolCount; ++n) QVERIFY(fresh.symbols().isReady(n));
    QVERIFY(fresh.ImageList1().isReady(21));
    QCOMPARE(fresh.ImageList1().count(), 21);
    QCOMPARE(fresh.imagelistcards().count(), 9);
    fresh.waitUntilComplete();
    for (const PictureList* l : {&fresh.ImageList1(), &fresh.ImageList2(), &fresh.imagelistcards()})
      for (int n = 1; n <= l->count(); ++n) QVERIFY(l->isReady(n));
    QVERIFY(fresh.imagefreespins().isReady(1));
    QCOMPARE(fresh.banner(Banner::Lose).size(), kBannerSize);
  }

  // The later pictures leave the cores to the first frame: none renders before it is shown
  // (unless one is needed), and all of them once it is; then the one waiting is told.
  void theRestWaitsForTheFirstFrame() {
    const Pictures fresh(1.0);
    std::atomic<int> told{0};
    fresh.whenRendered([&told] { ++told; });
    QTest::qWait(300);
    QVERIFY(!fresh.ImageList2().isReady(1));
    QVERIFY(!fresh.imagelistcards().isReady(1));
    QCOMPARE(told.load(), 0);
    fresh.firstFrameShown();
    QTRY_COMPARE_WITH_TIMEOUT(told.load(), 1, 20000);
    QVERIFY(fresh.ImageList2().isReady(1));
    QVERIFY(fresh.imagelistcards().isReady(9));
    fresh.whenRendered([&told] { ++told; });  // after the fact: at once
    QCOMPARE(told.load(), 2);
  }

  void aPictureNeededEarlyDoesNotWaitForTheFirstFrame() {
    const Pictures fresh(1.0);
    QCOMPARE(fresh.imagelistcards().picture(1).deviceIndependentSize().toSize(), kCardSize);
  }

  // The free-spin panel's frames exist only while a series is announced.
  void panelFramesComeAndGo() {
    const Pictures fresh(1.0);
    fresh.firstFrameShown();
    QVERIFY(!fresh.imagefreespins().isReady(2));
    fresh.loadPanelFrames();
    fresh.waitUntilComplete();
    for (int n = 2; n <= 15; ++n) QVERIFY(fresh.imagefreespins().isReady(n));
    const QImage frame = fresh.imagefreespins().picture(15).toImage();
    fresh.releasePanelFrames();
    for (int n = 2; n <= 15; ++n) QVERIFY(!fresh.imagefreespins().isReady(n));
    QVERIFY(fresh.imagefreespins().isReady(1));
    // A look at a frame brings them back, the same as before.
    QCOMPARE(fresh.imagefreespins().picture(15).toImage(), frame);
    fresh.releasePanelFrames();
    fresh.loadPanelFrames();
    fresh.releasePanelFrames();  // let go of while still rendering
    QVERIFY(!fresh.imagefreespins().isReady(2));
    QCOMPARE(fresh.imagefreespins().picture(2).deviceIndependentSize().toSize(), kPanelSize);
  }

  void hiDpiRendersDevicePixels_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }
  void hiDpiRendersDevicePixels() {
    QFETCH(qreal, dpr);
    const Pictures hi(dpr);
    QCOMPARE(hi.devicePixelRatio(), dpr);
    const auto check = [dpr](const QPixmap& p, QSize logical) {
      QCOMPARE(p.devicePixelRatio(), dpr);
      QCOMPARE(p.size(), QSize(qRound(logical.width() * dpr), qRound(logical.height() * dpr)));
      QCOMPARE(p.deviceIndependentSize().toSize(), logical);
    };
    check(hi.symbol(Symbol::Devil), kSymbolSize);
    check(hi.linepics().picture(50), kMarkerSize);
    check(hi.ImageList2().overlay(5, 33), kSymbolSize);
    check(hi.imagefreespins().picture(1), kPanelSize);
    check(hi.button(Button::Bet20, ButtonState::Disabled), pics->button(Button::Bet20).size());
    check(hi.background(), kBackgroundSize);
    QCOMPARE(hi.linepics().size(), kMarkerSize);
    // The extra pixels carry detail: the picture is not the low-resolution one scaled up.
    const QImage sharp = image(hi.symbol(Symbol::Werewolf));
    const QImage scaled = image(pics->symbol(Symbol::Werewolf)).scaled(sharp.size());
    QVERIFY(sharp != scaled);
  }

  // A rescale renders every list again at the new pixels per logical pixel, in place for every
  // copy of the list, with the logical sizes kept; a later rescale overtakes an earlier one.
  void rescaleRendersEveryPictureAgain() {
    const Pictures art(1.5);
    const PictureList copy = art.ImageList2();
    int rescales = 0;
    art.onRescaled = [&rescales] { ++rescales; };
    art.rescale(3.0);
    art.rescale(2.0);
    QTRY_COMPARE_WITH_TIMEOUT(rescales, 2, 20000);  // what shows at once, then the rest
    QTest::qWait(100);
    QCOMPARE(rescales, 2);
    QCOMPARE(art.scale(), 2.0);
    const auto check = [](const QPixmap& p, QSize logical) {
      QCOMPARE(p.devicePixelRatio(), 3.0);
      QCOMPARE(p.deviceIndependentSize().toSize(), logical);
    };
    for (int n = 1; n <= kSymbolCount; ++n) check(art.symbols().picture(n), kSymbolSize);
    for (int n = 1; n <= 50; ++n) check(art.linepics().picture(n), kMarkerSize);
    for (int n = 1; n <= 21; ++n) check(art.ImageList1().picture(n), kSymbolSize);
    for (int n = 1; n <= copy.count(); ++n) check(copy.picture(n), kSymbolSize);
    // The panel's frames were let go of: they come back at the new size.
    QVERIFY(!art.imagefreespins().isReady(2));
    for (int n = 1; n <= 15; ++n) check(art.imagefreespins().picture(n), kPanelSize);
    check(art.imagelistcards().picture(1), kCardSize);
    check(art.banner(Banner::Win), kBannerSize);
    check(art.background(), kBackgroundSize);
    for (int b = 0; b < kButtonCount; ++b)
      check(art.button(static_cast<Button>(b), ButtonState::Pressed), pics->button(static_cast<Button>(b)).size());
    // The same size again renders nothing.
    art.rescale(2.0);
    QTest::qWait(200);
    QCOMPARE(rescales, 2);
    // Smaller than the cabinet's own size, the pictures keep the screen's own pixels.
    art.rescale(0.75);
    QTRY_COMPARE_WITH_TIMEOUT(rescales, 4, 20000);
    QCOMPARE(art.scale(), 0.75);
    QCOMPARE(art.background().devicePixelRatio(), 1.5);
    QCOMPARE(art.symbols().picture(1).deviceIndependentSize().toSize(), kSymbolSize);
  }

  // The panel's frames follow a rescale while they are loaded, the old ones showing until the
  // new are there; once let go of they are not rendered for nothing.
  void panelFramesFollowARescale() {
    const Pictures art(1.0);
    art.firstFrameShown();
    art.loadPanelFrames();
    QCOMPARE(art.imagefreespins().picture(9).devicePixelRatio(), 1.0);
    int rescales = 0;
    art.onRescaled = [&rescales] { ++rescales; };
    art.rescale(2.0);
    QTRY_COMPARE_WITH_TIMEOUT(rescales, 2, 20000);
    QVERIFY(art.imagefreespins().isReady(9));
    QTRY_COMPARE_WITH_TIMEOUT(art.imagefreespins().picture(9).devicePixelRatio(), 2.0, 20000);
    QCOMPARE(art.imagefreespins().picture(9).deviceIndependentSize().toSize(), kPanelSize);
    art.releasePanelFrames();
    art.rescale(3.0);
    QTRY_COMPARE_WITH_TIMEOUT(rescales, 4, 20000);
    QVERIFY(!art.imagefreespins().isReady(2));
    QCOMPARE(art.imagefreespins().picture(1).devicePixelRatio(), 3.0);
    QCOMPARE(art.imagefreespins().picture(2).devicePixelRatio(), 3.0);
  }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
