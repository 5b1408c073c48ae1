// The disk cache of rendered pictures: a second render reads the first one's pixels back, and
// a damaged file is ignored, the picture rendered again and the file written again.
#include <QStorageInfo>
#include <QtTest>

#include <memory>

#include "art/picturecache.h"
#include "art/sheet.h"
#include "eyesheet.h"

using murko::art::PictureCache;
using murko::art::Sheet;

namespace {

enum class Damage { None, Empty, CutShort, PixelChanged, HeaderChanged, Garbage };

QString onlyFileIn(const QString& folder) {
  const QStringList files = QDir(folder).entryList(QDir::Files);
  return files.size() == 1 ? folder + '/' + files.first() : QString();
}

void damage(const QString& path, Damage how) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  QByteArray bytes = file.readAll();
  switch (how) {
    case Damage::None:
      return;
    case Damage::Empty:
      bytes.clear();
      break;
    case Damage::CutShort:
      bytes.chop(bytes.size() / 3);
      break;
    case Damage::PixelChanged:
      bytes[bytes.size() - 100] = char(bytes[bytes.size() - 100] ^ 0x40);
      break;
    case Damage::HeaderChanged:
      bytes[12] = char(bytes[12] + 1);  // the width
      break;
    case Damage::Garbage:
      bytes = QByteArray(bytes.size(), 'x');
      break;
  }
  file.resize(0);
  file.write(bytes);
}

}  // namespace

Q_DECLARE_METATYPE(Damage)

class TestPictureCache : public QObject {
  Q_OBJECT

 private slots:
  void init() { PictureCache::install(std::make_unique<PictureCache>(dir_.path() + "/pictures")); }
  void cleanup() {
    PictureCache::install(nullptr);
    QDir(dir_.path() + "/pictures").removeRecursively();
  }

  void aDamagedFileIsRenderedAndWrittenAgain_data() {
    QTest::addColumn<Damage>("how");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("whole file, read back") << Damage::None << 1.0;
    QTest::newRow("whole file at ratio 2") << Damage::None << 2.0;
    QTest::newRow("empty") << Damage::Empty << 1.0;
    QTest::newRow("cut short") << Damage::CutShort << 1.0;
    QTest::newRow("a pixel changed") << Damage::PixelChanged << 1.0;
    QTest::newRow("header of another size") << Damage::HeaderChanged << 1.0;
    QTest::newRow("garbage") << Damage::Garbage << 2.0;
  }
  void aDamagedFileIsRenderedAndWrittenAgain() {
    QFETCH(Damage, how);
    QFETCH(qreal, dpr);
    const QString folder = dir_.path() + "/pictures";
    const Sheet sheet(kEyeSheet);
    const QImage first = sheet.render("eye", dpr);
    const QString path = onlyFileIn(folder);
    QVERIFY2(!path.isEmpty(), "one file for the one picture");
    damage(path, how);
    const QFileInfo before(path);

    const QImage second = Sheet(kEyeSheet).render("eye", dpr);
    QCOMPARE(second, first);
    QCOMPARE(second.devicePixelRatio(), dpr);
    QCOMPARE(second.size(), QSize(20, 20) * dpr);
    // Whatever became of the file, it holds the picture again now.
    const QImage kept = PictureCache(folder).find(QFileInfo(path).fileName());
    QCOMPARE(kept, first);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);  // no temporary file left behind
  }

  // The pixels really come from the file: a picture written there under the key is what a
  // render returns, and another ratio or another art version is another file.
  void theFileIsWhatARenderReturns() {
    const QString folder = dir_.path() + "/pictures";
    const QImage rendered = Sheet(kEyeSheet).render("eye", 1.0);
    const QString path = onlyFileIn(folder);
    QImage planted(rendered.size(), rendered.format());
    planted.fill(Qt::green);
    PictureCache(folder).store(QFileInfo(path).fileName(), planted);
    QCOMPARE(Sheet(kEyeSheet).render("eye", 1.0), planted);

    Sheet(kEyeSheet).render("eye", 1.5);
    QByteArray otherArt = kEyeSheet;
    otherArt.replace("#c01010", "#10c010");
    const QImage other = Sheet(otherArt).render("eye", 1.0);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
    QCOMPARE(other.pixelColor(other.width() / 2 - 5, other.height() / 2).green(), 0xc0);
  }

  // Every size the window settles at is another set of pictures: beyond its most the folder
  // lets go of the pictures used longest ago, a picture read back counting as used.
  void thePicturesUsedLongestAgoGoBeyondTheMost() {
    const QString folder = dir_.path() + "/pictures";
    PictureCache::install(std::make_unique<PictureCache>(folder, 0, 16000));
    const auto fileSizes = [&folder] {
      QList<qint64> sizes;
      for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) sizes << info.size();
      std::sort(sizes.begin(), sizes.end());
      return sizes;
    };
    const qint64 header = 48;
    for (qreal dpr : {1.0, 1.5, 2.0}) Sheet(kEyeSheet).render("eye", dpr);
    QCOMPARE(fileSizes(), (QList<qint64>{header + 1600, header + 3600, header + 6400}));
    QTest::qWait(20);                     // file times a little apart
    Sheet(kEyeSheet).render("eye", 1.0);  // read back: used now
    Sheet(kEyeSheet).render("eye", 2.5);
    QCOMPARE(fileSizes(), (QList<qint64>{header + 1600, header + 10000}));
  }

  // The sizes of a window resized by hand: read from the cache, never written to it.
  void uncachedRendersOnlyRead() {
    const QString folder = dir_.path() + "/pictures";
    const QImage kept = Sheet(kEyeSheet).render("eye", 1.0);
    {
      const murko::art::UncachedRenders uncached;
      QCOMPARE(Sheet(kEyeSheet).render("eye", 1.0), kept);
      QCOMPARE(Sheet(kEyeSheet).render("eye", 3.0).size(), QSize(60, 60));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    Sheet(kEyeSheet).render("eye", 3.0);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
  }

  // No cache installed (as in most tests): nothing is written anywhere.
  void withoutACacheNothingIsWritten() {
    PictureCache::install(nullptr);
    Sheet(kEyeSheet).render("eye", 1.0);
    QVERIFY(!QDir(dir_.path() + "/pictures").exists());
  }

  // A disk without room to spare is left to the player's store: nothing is written.
  void aNearlyFullDiskIsLeftAlone() {
    const QString folder = dir_.path() + "/pictures";
    PictureCache::install(std::make_unique<PictureCache>(folder, QStorageInfo(dir_.path()).bytesAvailable()));
    const QImage image = Sheet(kEyeSheet).render("eye", 1.0);
    QCOMPARE(image.pixelColor(10, 4).red(), 0xc0);
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
  }

  // A folder that cannot be written leaves the pictures uncached and still drawn.
  void anUnwritableFolderOnlyCostsTheCache() {
    QFile blocker(dir_.path() + "/pictures");
    QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    const QImage image = Sheet(kEyeSheet).render("eye", 1.0);
    QCOMPARE(image.size(), QSize(20, 20));
    QCOMPARE(image.pixelColor(10, 4).red(), 0xc0);
    QFile::remove(blocker.fileName());
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(TestPictureCache)
#include "test_picturecache.moc"
