// The pictures built into the game: the block holds every picture a start renders, pixel for
// pixel what the SVG renders now (a block left behind by a change of the art would show old
// pictures), and a damaged block is refused, so the pictures are rendered instead.
#include <QtTest>

#include <memory>

#include "art/builtinpictures.h"
#include "art/picturecache.h"
#include "art/pictures.h"
#include "art/sheet.h"

using murko::art::BuiltInPictures;
using murko::art::PictureCache;
using murko::art::Sheet;

namespace {

const QByteArray kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>\n"
    "<g id='eye'><rect id='eye-box' width='20' height='20' fill='none'/>\n"
    "<circle cx='10' cy='10' r='8' fill='#c01010'/></g>\n"
    "</svg>\n";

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
    const QImage rendered = Sheet(kSvg).render("eye", 1.0);
    const QString key = PictureCache::keyOf(QCryptographicHash::hash(kSvg, QCryptographicHash::Sha1), "eye", 1.0);
    QImage planted(rendered.size(), rendered.format());
    planted.fill(Qt::green);
    const QByteArray block = BuiltInPictures::pack({{key, planted}});
    QVERIFY(BuiltInPictures::install({reinterpret_cast<const uchar*>(block.constData()), size_t(block.size())}));
    const QImage found = Sheet(kSvg).render("eye", 1.0);
    QCOMPARE(found, planted);
    QVERIFY(found.constBits() >= reinterpret_cast<const uchar*>(block.constData()) &&
            found.constBits() < reinterpret_cast<const uchar*>(block.constData() + block.size()));
    QCOMPARE(Sheet(kSvg).render("eye", 2.0).pixelColor(20, 20).red(), 0xc0);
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
    const QImage rendered = Sheet(kSvg).render("eye", 1.0);
    const QString key = PictureCache::keyOf(QCryptographicHash::hash(kSvg, QCryptographicHash::Sha1), "eye", 1.0);
    QImage planted(rendered.size(), rendered.format());
    planted.fill(Qt::green);
    QByteArray block = BuiltInPictures::pack({{key, planted}});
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
    QVERIFY(!BuiltInPictures::install({reinterpret_cast<const uchar*>(block.constData()), size_t(block.size())}));
    QVERIFY(BuiltInPictures::find(key).isNull());
    QCOMPARE(Sheet(kSvg).render("eye", 1.0), rendered);
  }
};

QTEST_MAIN(TestBuiltInPictures)
#include "test_builtinpictures.moc"
