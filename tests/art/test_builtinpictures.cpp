// The pictures built into the game: the block holds every picture a start renders, pixel for
// pixel what the SVG renders now (a block left behind by a change of the art would show old
// pictures), and a damaged block is refused, so the pictures are rendered instead.
#include <QtTest>

#include <memory>

#include "art/builtinpictures.h"
#include "art/picturecache.h"
#include "art/pictures.h"
#include "art/sheet.h"
#include "eyesheet.h"

using murko::art::BuiltInPictures;
using murko::art::PictureCache;
using murko::art::Sheet;

namespace {

// The eye as the pictures it renders would be kept: its key (the name a render is written under),
// its picture, and a block holding a green picture of its size under that key.
struct Planted {
  QString key;
  QImage rendered;
  QImage green;
  QByteArray block;
};

Planted plantedEye() {
  QTemporaryDir folder;
  PictureCache::install(std::make_unique<PictureCache>(folder.path(), 0));
  Planted eye;
  eye.rendered = Sheet(kEyeSheet).render("eye", 1.0);
  PictureCache::install(nullptr);
  eye.key = QDir(folder.path()).entryList(QDir::Files).value(0);
  eye.green = QImage(eye.rendered.size(), eye.rendered.format());
  eye.green.fill(Qt::green);
  eye.block = BuiltInPictures::pack({{eye.key, eye.green}});
  return eye;
}

std::span<const uchar> bytesOf(const QByteArray& block) {
  return {reinterpret_cast<const uchar*>(block.constData()), static_cast<size_t>(block.size())};
}

enum class Damage { CutShort, OtherMagic, PixelsPastTheEnd, NoEntries };

}  // namespace

Q_DECLARE_METATYPE(Damage)

class TestBuiltInPictures : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    BuiltInPictures::install({});
    PictureCache::install(nullptr);
  }

  // Every picture a start renders, rendered now from the SVG, equals the one built in; and with
  // the block installed a start renders nothing: the cache it would write to stays empty.
  void theBlockHoldsEveryPictureAStartRenders() {
    QTemporaryDir rendered;
    PictureCache::install(std::make_unique<PictureCache>(rendered.path(), 0));
    {
      const murko::art::Pictures pictures(1.0);
      pictures.firstFrameShown();
      pictures.waitUntilComplete();
    }
    const QStringList keys = QDir(rendered.path()).entryList(QDir::Files);
    QVERIFY(keys.size() > 100);
    QVERIFY(BuiltInPictures::install(murko::art::builtPictureBlock()));
    for (const QString& key : keys) {
      const QImage built = BuiltInPictures::find(key);
      QVERIFY2(!built.isNull(), qPrintable("not built in: " + key));
      QCOMPARE(built, PictureCache::installed()->find(key));
    }

    QTemporaryDir second;
    PictureCache::install(std::make_unique<PictureCache>(second.path(), 0));
    {
      const murko::art::Pictures pictures(1.0);
      pictures.firstFrameShown();
      pictures.waitUntilComplete();
    }
    QVERIFY(QDir(second.path()).entryList(QDir::Files).isEmpty());
  }

  // The pixels are read in place, and another ratio than the block's is rendered.
  void aPictureIsReadInPlace() {
    const Planted eye = plantedEye();
    QVERIFY(BuiltInPictures::install(bytesOf(eye.block)));
    const QImage found = Sheet(kEyeSheet).render("eye", 1.0);
    QCOMPARE(found, eye.green);
    const std::span<const uchar> block = bytesOf(eye.block);
    QVERIFY(found.constBits() >= block.data() && found.constBits() < block.data() + block.size());
    QCOMPARE(Sheet(kEyeSheet).render("eye", 2.0).pixelColor(20, 8).red(), 0xc0);
  }

  void aDamagedBlockIsRefused_data() {
    QTest::addColumn<Damage>("how");
    QTest::newRow("cut short") << Damage::CutShort;
    QTest::newRow("another magic") << Damage::OtherMagic;
    QTest::newRow("pixels past the end") << Damage::PixelsPastTheEnd;
    QTest::newRow("fewer bytes than its entries") << Damage::NoEntries;
  }
  void aDamagedBlockIsRefused() {
    QFETCH(Damage, how);
    const Planted eye = plantedEye();
    QByteArray block = eye.block;
    switch (how) {
      case Damage::CutShort:
        block.chop(100);
        break;
      case Damage::OtherMagic:
        block[0] = 'M';
        break;
      case Damage::PixelsPastTheEnd:
        block[16 + 64] = char(0x7f);  // the picture's offset, far past the block
        block[16 + 65] = char(0x7f);
        break;
      case Damage::NoEntries:
        block.truncate(16 + 10);
        break;
    }
    QTest::ignoreMessage(QtWarningMsg, "murko: the built-in pictures are damaged; they will be rendered");
    QVERIFY(!BuiltInPictures::install(bytesOf(block)));
    QVERIFY(BuiltInPictures::find(eye.key).isNull());
    QCOMPARE(Sheet(kEyeSheet).render("eye", 1.0), eye.rendered);
  }
};

QTEST_MAIN(TestBuiltInPictures)
#include "test_builtinpictures.moc"
