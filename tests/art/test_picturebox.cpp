// Picture lists with hand-made pictures: numbering, the overlay operation, pictures that arrive
// later, and the picture box that remembers what it shows.
#include <QPromise>
#include <QtTest>
#include <thread>

#include "art/picturebox.h"
#include "art/picturelist.h"

using murko::art::PictureBox;
using murko::art::PictureList;

namespace {

// At 8 by 4, the right half is columns 4 to 7.
constexpr QSize kSize(8, 4);

// An opaque picture of one colour.
QPixmap solid(QColor colour) {
  QPixmap p(kSize);
  p.fill(colour);
  return p;
}

// Clear on the left half, `colour` on the right half.
QPixmap rightHalf(QColor colour) {
  QImage img(kSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  for (int y = 0; y < kSize.height(); ++y)
    for (int x = kSize.width() / 2; x < kSize.width(); ++x) img.setPixelColor(x, y, colour);
  return QPixmap::fromImage(img);
}

QColor at(const QPixmap& p, int x, int y) { return p.toImage().pixelColor(x, y); }

}  // namespace

// The fixture pictures are numbered from 1: 1 is red, 2 is blue on its right half only, 3 is
// green.
class TestPictureBox : public QObject {
  Q_OBJECT
  PictureList list{QStringLiteral("ImageList2"), {solid(Qt::red), rightHalf(Qt::blue), solid(Qt::green)}};

 private slots:
  void picturesCountFromOne() {
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.size(), kSize);
    QCOMPARE(at(list.picture(1), 0, 0), QColor(Qt::red));
    QCOMPARE(at(list.picture(3), 0, 0), QColor(Qt::green));
    // Numbers 0 and 4 fall outside the three pictures and give a null picture.
    QVERIFY(list.picture(0).isNull());
    QVERIFY(list.picture(4).isNull());
    QVERIFY(PictureList().size().isEmpty());
  }

  void overlayShowsTheFirstWhereTheSecondIsClear() {
    // Picture 2 is clear on its left half, so red shows there and blue shows on the right.
    const QPixmap both = list.overlay(1, 2);
    QCOMPARE(both.size(), kSize);
    QCOMPARE(at(both, 0, 0), QColor(Qt::red));
    QCOMPARE(at(both, kSize.width() - 1, kSize.height() - 1), QColor(Qt::blue));
    // The list's own pictures are left as they were.
    QCOMPARE(at(list.picture(1), kSize.width() - 1, 0), QColor(Qt::red));
  }

  void overlayOfAnOpaquePictureCoversAll() {
    // Green is opaque, so it covers the red everywhere.
    const QPixmap both = list.overlay(1, 3);
    QCOMPARE(at(both, 0, 0), QColor(Qt::green));
    QCOMPARE(at(both, kSize.width() - 1, 0), QColor(Qt::green));
  }

  void overlayWithNumbersOutsideTheList() {
    // When the first number is outside the list, the result is null.
    QVERIFY(list.overlay(0, 2).isNull());
    QVERIFY(list.overlay(4, 1).isNull());
    // When the second number is outside the list (9), the first picture is returned as it is.
    QCOMPARE(at(list.overlay(1, 9), kSize.width() - 1, 0), QColor(Qt::red));
  }

  // ImageList1's shape: frames still rendering, then a picture that is there at once.
  void pendingPicturesArriveOnFirstLook() {
    QPromise<QList<QImage>> promise;
    promise.start();
    PictureList later(QStringLiteral("ImageList1"));
    // The pending batch takes numbers 1 and 2, so the picture appended after it is number 3.
    later.appendPending(promise.future(), 2).append({solid(Qt::green)});
    QCOMPARE(later.count(), 3);
    QVERIFY(!later.isReady(1));
    QVERIFY(!later.isReady(2));
    QVERIFY(later.isReady(3));
    QCOMPARE(at(later.picture(3), 0, 0), QColor(Qt::green));
    // The copy still gets pictures that arrive after it was taken.
    const PictureList copy = later;  // taken before the pictures arrive, as a caller might
    promise.addResult(QList<QImage>{solid(Qt::red).toImage(), rightHalf(Qt::blue).toImage()});
    promise.finish();
    QVERIFY(later.isReady(1));
    QCOMPARE(at(later.picture(1), 0, 0), QColor(Qt::red));
    // Green is opaque and picture 2 is clear on its left, so green shows at (0, 0).
    QCOMPARE(at(later.overlay(3, 2), 0, 0), QColor(Qt::green));
    QCOMPARE(at(copy.picture(2), kSize.width() - 1, 0), QColor(Qt::blue));
    QCOMPARE(at(copy.picture(1), 0, 0), QColor(Qt::red));
    QCOMPARE(copy.size(), kSize);
  }

  // imagefreespins' shape: a look at the first batch must not wait for the second.
  void eachBatchArrivesOnItsOwn() {
    QPromise<QList<QImage>> background, frames;
    background.start();
    frames.start();
    PictureList panel(QStringLiteral("imagefreespins"));
    // The background takes number 1 and the frames take numbers 2 and 3.
    panel.appendPending(background.future(), 1).appendPending(frames.future(), 2);
    background.addResult(QList<QImage>{solid(Qt::red).toImage()});
    background.finish();
    // Picture 1 can be read while the frames batch is still pending.
    QCOMPARE(at(panel.picture(1), 0, 0), QColor(Qt::red));
    QVERIFY(!panel.isReady(2));
    frames.addResult(QList<QImage>{solid(Qt::green).toImage(), solid(Qt::blue).toImage()});
    frames.finish();
    panel.waitUntilReady();
    QCOMPARE(at(panel.picture(3), 0, 0), QColor(Qt::blue));
  }

  void aLookAtAPendingPictureWaitsForIt() {
    QPromise<QList<QImage>> promise;
    promise.start();
    PictureList later(QStringLiteral("imagelistcards"));
    later.appendPending(promise.future(), 1);
    // The renderer thread finishes the promise after 50 ms, while picture(1) below waits for it on
    // this thread.
    std::thread renderer([&promise] {
      QThread::msleep(50);
      promise.addResult(QList<QImage>{solid(Qt::red).toImage()});
      promise.finish();
    });
    const QPixmap first = later.picture(1);
    renderer.join();
    QCOMPARE(at(first, 0, 0), QColor(Qt::red));
    // Only one picture was pending, so number 2 is outside the list.
    QVERIFY(later.picture(2).isNull());
  }

  void boxRemembersListAndNumber() {
    PictureBox box;
    QCOMPARE(box.number(), 0);
    // setPicture returns true when the number is in the list.
    QVERIFY(box.setPicture(list, 3));
    QCOMPARE(box.listName(), QStringLiteral("ImageList2"));
    QCOMPARE(box.number(), 3);
    QCOMPARE(box.overlayNumber(), 0);
    // The size hint is the size of the picture shown.
    QCOMPARE(box.sizeHint(), kSize);
  }

  void boxRemembersAnOverlay() {
    PictureBox box;
    QVERIFY(box.setOverlay(list, 1, 2));
    QCOMPARE(box.number(), 1);
    QCOMPARE(box.overlayNumber(), 2);
    QCOMPARE(at(box.pixmap(), kSize.width() - 1, 0), QColor(Qt::blue));
    QVERIFY(box.setPicture(list, 1));
    QCOMPARE(box.overlayNumber(), 0);
  }

  void boxKeepsItsPictureWhenTheNumberIsNotInTheList() {
    PictureBox box;
    box.setPicture(list, 2);
    // Both calls fail and leave the box as it was.
    QVERIFY(!box.setPicture(list, 4));
    QVERIFY(!box.setOverlay(list, 0, 1));
    QCOMPARE(box.number(), 2);
    QCOMPARE(box.overlayNumber(), 0);
    // The box still shows picture 2, blue on its right.
    QCOMPARE(at(box.pixmap(), kSize.width() - 1, 0), QColor(Qt::blue));
  }

  void boxForgetsTheListForAPlainPixmap() {
    PictureBox box;
    box.setOverlay(list, 1, 3);
    // A plain pixmap clears the list name and both numbers.
    box.setPixmap(solid(Qt::yellow));
    QCOMPARE(box.listName(), QString());
    QCOMPARE(box.number(), 0);
    QCOMPARE(box.overlayNumber(), 0);
  }

  void boxPaintsWhatItShows() {
    PictureBox box;
    box.resize(kSize);
    box.setOverlay(list, 1, 2);
    // grab paints the widget, so the shot holds the overlay as drawn: red left, blue right.
    const QImage shot = box.grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(kSize.width() - 1, 0), QColor(Qt::blue));
  }
};

QTEST_MAIN(TestPictureBox)
#include "test_picturebox.moc"
