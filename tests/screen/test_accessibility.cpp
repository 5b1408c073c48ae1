// A window shown through a view (the cabinet, a window fitted to a small screen) as a screen
// reader finds it: under the view, not beside the game's windows, with its rectangles scaled.
#include <QtTest>

#include <QAccessible>
#include <QPushButton>
#include <QVBoxLayout>

#include "screen/accessibility.h"
#include "screen/cabinetlook.h"
#include "screen/fittedwindow.h"

using namespace murko;

class TestAccessibility : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { installAccessibility(); }
  void aFittedWindowHangsUnderItsView();
};

void TestAccessibility::aFittedWindowHangsUnderItsView() {
  auto* dialog = new CabinetDialog;
  dialog->setWindowTitle("Murko Options");
  auto* layout = new QVBoxLayout(dialog);
  auto* ok = new QPushButton("OK", dialog);
  layout->addWidget(ok);
  dialog->setFixedSize(1000, 800);
  // Its controls may have been read before the view took it.
  QAccessible::queryAccessibleInterface(dialog);
  auto* view = new FittedWindow(*dialog, QRect(0, 0, 500, 400), QMargins(), QPoint(250, 200));
  dialog->show();
  view->show();
  QVERIFY(QTest::qWaitForWindowExposed(view));
  QVERIFY(view->scale() < 1);

  QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
  QAccessibleInterface* shownView = QAccessible::queryAccessibleInterface(view);
  QAccessibleInterface* content = QAccessible::queryAccessibleInterface(dialog);
  QList<QAccessibleInterface*> windows;
  for (int i = 0; i < app->childCount(); ++i) windows << app->child(i);
  QVERIFY(windows.contains(shownView));
  QVERIFY(!windows.contains(content));
  QCOMPARE(shownView->childCount(), 1);
  QCOMPARE(shownView->child(0), content);
  QCOMPARE(content->parent(), shownView);
  QCOMPARE(content->role(), QAccessible::Dialog);
  QCOMPARE(shownView->text(QAccessible::Name), QString("Murko Options"));
  // The window's rectangle on the screen is the view's: scaled, where the view is.
  QCOMPARE(content->rect(), QRect(view->mapToGlobal(QPoint(0, 0)), view->size()));
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ok);
  QCOMPARE(button->parent()->parent(), shownView);
  // Qt's own controls are placed through the scale too (their size stays the window's own).
  QVERIFY(view->geometry().contains(button->rect().topLeft()));
  delete dialog;
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
