// The game's widget style: every message box, whoever opens it, in the cabinet's night and
// brass (a box opened by Qt's own static call included), and the other widgets left to the
// platform's style.
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "screen/cabinetlook.h"

class TestCabinetStyle : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(new murko::CabinetStyle); }

  void aMessageBoxCarriesTheCabinetsLook_data() {
    QTest::addColumn<bool>("staticCall");
    QTest::newRow("a box of the game's") << false;
    QTest::newRow("QMessageBox::information") << true;
  }
  void aMessageBoxCarriesTheCabinetsLook() {
    QFETCH(bool, staticCall);
    QImage shown;
    QString sheet;
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      sheet = box->styleSheet();
      shown = box->grab().toImage();
      box->button(QMessageBox::Ok)->click();
    });
    if (staticCall) {
      QMessageBox::information(nullptr, "Slot_Murko", "The game is already running.");
    } else {
      QMessageBox box(QMessageBox::Information, "Slot_Murko", "first line", QMessageBox::Ok);
      box.exec();
    }
    QCOMPARE(sheet, QString::fromLatin1(murko::kMessageBoxStyle));
    QVERIFY(!shown.isNull());
    // The night inside the blood-red border, far from the platform's light grey.
    const QColor inside = shown.pixelColor(shown.width() / 2, shown.height() - 6);
    QVERIFY2(inside.lightness() < 60, qPrintable(inside.name()));
  }

  void otherWidgetsKeepThePlatformsLook() {
    QPushButton button("plain");
    button.show();
    QVERIFY(button.styleSheet().isEmpty());
  }

  // The chevron of a menu bar too narrow for its menus is drawn, in both directions.
  void theMenuBarsChevronIsDrawn() {
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QImage chevron = QApplication::style()->standardIcon(which).pixmap(16, 16).toImage();
      QVERIFY(!chevron.isNull());
      int inked = 0;
      for (int y = 0; y < chevron.height(); ++y)
        for (int x = 0; x < chevron.width(); ++x) inked += qAlpha(chevron.pixel(x, y)) > 128;
      QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
    }
  }
};

QTEST_MAIN(TestCabinetStyle)
#include "test_cabinetstyle.moc"
