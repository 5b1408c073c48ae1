#include "screen/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QRadioButton>

#include <cmath>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include "art/picturebox.h"
#include "core/gamble.h"
#include "core/tables.h"
#include "screen/gamblepanel.h"
#include "screen/highlights.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"
#include "screen/reels.h"
#include "screen/spokennames.h"
#include "screen/widgets.h"

namespace murko {

namespace {

// The translation context of what the interfaces say.
class Accessibility {
  Q_DECLARE_TR_FUNCTIONS(murko::Accessibility)
};

// The view that shows `top` (a widget of no parent embedded in a scene), if any.
QGraphicsView* viewShowing(const QWidget* top) {
  const QGraphicsProxyWidget* proxy = top ? top->graphicsProxyWidget() : nullptr;
  if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty()) return nullptr;
  return proxy->scene()->views().first();
}

// The game screen whose cabinet `widget` is part of.
MurkoScreen* cabinetOf(const QWidget* widget) {
  const QWidget* top = widget->window();
  QGraphicsView* view = viewShowing(top);
  auto* screen = view ? qobject_cast<MurkoScreen*>(view->window()) : nullptr;
  return screen && screen->surface() == top ? screen : nullptr;
}

// A rectangle of `widget` on the screen, scaled as the view shows its window.
QRect onScreen(const QWidget* widget, QRect rect) {
  const QWidget* top = widget->window();
  QGraphicsView* view = viewShowing(top);
  if (!view) return rect.translated(widget->mapToGlobal(QPoint(0, 0)));
  const QRectF inScene =
      top->graphicsProxyWidget()->mapRectToScene(QRectF(widget->mapTo(top, rect.topLeft()), rect.size()));
  const QRect onView = view->viewportTransform().mapRect(inScene).toRect();
  return onView.translated(view->viewport()->mapToGlobal(QPoint(0, 0)));
}

QRect onScreen(const QWidget* widget) { return widget->isVisible() ? onScreen(widget, widget->rect()) : QRect(); }

// Every widget the game shows through a view: its rectangle as the view shows it.
class Scaled : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QRect rect() const override { return onScreen(widget()); }
};

// The application's windows, without the ones shown only through a view.
class Application : public QAccessibleApplication {
 public:
  int childCount() const override { return static_cast<int>(windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto list = windows();
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(windows().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> windows() const {
    QList<QAccessibleInterface*> list;
    for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
      QAccessibleInterface* window = QAccessibleApplication::child(i);
      const auto* widget = window ? qobject_cast<const QWidget*>(window->object()) : nullptr;
      if (window && !(widget && widget->graphicsProxyWidget())) list.append(window);
    }
    return list;
  }
};

// A view that shows widgets of a scene (the cabinet, a window fitted to a small screen): what it
// shows are its children, not its viewport.
class View : public QAccessibleWidget {
 public:
  explicit View(QGraphicsView* view)
      : QAccessibleWidget(view, view->isWindow() ? QAccessible::Window : QAccessible::Client) {}
  int childCount() const override { return static_cast<int>(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto list = shown();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QWidget* widget : shown())
      if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(widget))
        if (child->rect().contains(x, y)) return child;
    return nullptr;
  }

 private:
  QList<QWidget*> shown() const {
    QList<QWidget*> list;
    const auto* view = static_cast<const QGraphicsView*>(object());
    if (!view->scene()) return list;
    for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder))
      if (item->isWidget())
        if (auto* proxy = qobject_cast<QGraphicsProxyWidget*>(static_cast<QGraphicsWidget*>(item)))
          if (proxy->widget()) list.append(proxy->widget());
    return list;
  }
};

// A window shown through a view: the view is its parent.
class Embedded : public Scaled {
 public:
  explicit Embedded(QWidget* top)
      : Scaled(top, qobject_cast<QDialog*>(top) ? QAccessible::Dialog : QAccessible::Pane) {}
  QAccessibleInterface* parent() const override {
    QGraphicsView* view = viewShowing(widget());
    return view ? QAccessible::queryAccessibleInterface(view) : QAccessibleWidget::parent();
  }
};

// The reels show unless the gamble's panel lies over them.
bool reelsInView(const MurkoScreen& s) { return s.reelParts().shown() && !s.gamblePanel().isOpen(); }

// The reels: five columns (reels) by three rows, whose cells name the symbol each shows.
class ReelTable : public QAccessibleObject, public QAccessibleTableInterface {
 public:
  ReelTable(QObject* object, MurkoScreen& screen) : QAccessibleObject(object), s_(screen) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Accessibility::tr("Reels") : QString();
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !reelsInView(s_);
    state.readOnly = true;
    return state;
  }
  QRect rect() const override {
    return onScreen(s_.reelParts().window(1)).united(onScreen(s_.reelParts().window(kReels)));
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(s_.surface()); }
  int childCount() const override { return kCells; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < kCells ? cellAt(index / kReels, index % kReels) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* cell) const override {
    for (int i = 0; i < kCells; ++i)
      if (child(i) == cell) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < kCells; ++i)
      if (QAccessibleInterface* cell = child(i); cell && cell->rect().contains(x, y)) return cell;
    return nullptr;
  }

  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kRows || column < 0 || column >= kReels) return nullptr;
    return QAccessible::queryAccessibleInterface(s_.highlights().cell(cellOf(column + 1, row + 1)));
  }
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override { return Accessibility::tr("Reel %1").arg(column + 1); }
  QString rowDescription(int row) const override {
    static const char* const rows[kRows] = {QT_TRANSLATE_NOOP("murko::Accessibility", "Top row"),
                                            QT_TRANSLATE_NOOP("murko::Accessibility", "Middle row"),
                                            QT_TRANSLATE_NOOP("murko::Accessibility", "Bottom row")};
    return row >= 0 && row < kRows ? Accessibility::tr(rows[row]) : QString();
  }
  int columnCount() const override { return kReels; }
  int rowCount() const override { return kRows; }
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  MurkoScreen& s_;
};

// The symbol reel `reel` (1..5) shows in row `row` (1..3), read from where its strip stands.
Symbol symbolShown(const MurkoScreen& s, int reel, int row) {
  const ReelStrip& strip = s.reelParts().strip(reel);
  const long slot = std::lround(static_cast<double>((row - 1) * kSymbolTwips - strip.topTwips()) / kSymbolTwips);
  return kStrips[static_cast<std::size_t>(reel - 1)]
                [static_cast<std::size_t>(stripSlotPosition(static_cast<int>(slot)) - 1)];
}

// A cell of the reels, on the cell's picture over the reel window (shown only while it flashes).
class ReelCell : public Scaled, public QAccessibleTableCellInterface {
 public:
  ReelCell(QWidget* box, MurkoScreen& screen, int cell)
      : Scaled(box, QAccessible::Cell), s_(screen), reel_(reelOfCell(cell)), row_(rowOfCell(cell)) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : Scaled::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return spokenSymbol(symbolShown(s_, reel_, row_));
    if (t == QAccessible::Description) return Accessibility::tr("Reel %1, %2").arg(reel_).arg(rowName());
    return {};
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !reelsInView(s_);
    state.readOnly = true;
    return state;
  }
  QRect rect() const override {
    QWidget* window = s_.reelParts().window(reel_);
    if (!window->isVisible()) return {};
    return onScreen(s_.surface(), widget()->geometry());
  }
  QAccessibleInterface* parent() const override { return table(); }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return reel_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(s_.reelTable()); }

 private:
  QString rowName() const {
    QAccessibleInterface* t = table();
    auto* reels = t ? static_cast<QAccessibleTableInterface*>(t->interface_cast(QAccessible::TableInterface)) : nullptr;
    return reels ? reels->rowDescription(row_ - 1).toLower() : QString();
  }
  MurkoScreen& s_;
  int reel_, row_;
};

// A meter: its caption, its figure in credits and, where it has one, in dollars; one object, so
// a screen reader hears "Credit: 1000 credits, $ 10" rather than three loose labels.
class Meter : public Scaled {
 public:
  Meter(QLabel* figure, QString caption, const QLabel* money)
      : Scaled(figure, QAccessible::StaticText), caption_(std::move(caption)), money_(money) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Accessibility::tr("%1: %2").arg(caption_, value());
    if (t == QAccessible::Value) return value();
    return Scaled::text(t);
  }

 private:
  QString value() const {
    const QString figure = static_cast<const QLabel*>(object())->text().trimmed();
    bool number = false;
    const qlonglong amount = figure.toLongLong(&number);
    if (!figure.isEmpty() && !number) return figure;  // "Good Luck", "No Win"
    const QString credits = amount == 1 ? Accessibility::tr("1 credit") : Accessibility::tr("%1 credits").arg(amount);
    const QString money = money_ ? money_->text().trimmed() : QString();
    return money.isEmpty() ? credits : Accessibility::tr("%1, %2").arg(credits, money);
  }
  QString caption_;
  const QLabel* money_;
};

// A picture button of the cabinet: pressed by a screen reader's action as by a click.
class Button : public Scaled {
 public:
  explicit Button(PictureButton* button, QAccessible::Role role = QAccessible::PushButton) : Scaled(button, role) {}
  // What a button shows inside it (the spins left on AUTOPLAY OFF) is in its name.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    // The gamble's past cards name the card each shows.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return spokenCard(widget()->property("picture").toInt());
    return Scaled::text(t);
  }
  QStringList actionNames() const override {
    return role() == QAccessible::PushButton ? QStringList{pressAction()} << Scaled::actionNames()
                                             : Scaled::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled())
      static_cast<PictureButton*>(widget())->click();
    else
      Scaled::doAction(action);
  }
};

// A picture of the cabinet: a line marker, the gamble's card, a banner.
class Picture : public Scaled {
 public:
  explicit Picture(art::PictureBox* box) : Scaled(box, QAccessible::Graphic) {}
  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const art::PictureBox*>(object());
    if (t == QAccessible::Name && box->accessibleName().isEmpty() && box->listName() == QLatin1String("imagelistcards"))
      return box->number() == kJokerPicture ? Accessibility::tr("Card face down") : spokenCard(box->number());
    return Scaled::text(t);
  }
};

// The cabinet: its parts in reading order, the reels as one table, without what is only drawing
// (the background, the reel windows and strips, the line layer) or is said by a meter already.
class Cabinet : public Embedded {
 public:
  Cabinet(QWidget* surface, MurkoScreen& screen) : Embedded(surface), s_(screen) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? Accessibility::tr("Slot machine") : Embedded::text(t);
  }
  int childCount() const override { return static_cast<int>(parts().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto list = parts();
    return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(parts().indexOf(child->object()));
  }

 private:
  QList<QObject*> parts() const {
    // The meters at the cabinet's head first, then the reels and all below them.
    const Meters& meters = s_.meters();
    QList<QObject*> list{meters.creditFigure(), meters.winFigure(), meters.lastBetFigure(), meters.thisWinFigure()};
    for (QObject* o : s_.surface()->children()) {
      if (list.contains(o)) continue;
      if (o == s_.reelParts().window(1)) list.append(s_.reelTable());
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !w->property("accessibleHidden").toBool()) list.append(w);
    }
    return list;
  }
  MurkoScreen& s_;
};

// The line the game speaks through on a Qt without announcements: shown anew with each one as
// a notification.
class Announcement : public Scaled {
 public:
  explicit Announcement(QLabel* label) : Scaled(label, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<const QLabel*>(object())->text() : Scaled::text(t);
  }
};

// An option button. One whose text may repeat (six player slots that read "Vacant") carries a
// format for its name, its text put into it, so each is told apart as its text changes.
class Option : public QAccessibleWidget {
 public:
  explicit Option(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}
  QString text(QAccessible::Text t) const override {
    const auto* option = static_cast<const QRadioButton*>(object());
    if (t != QAccessible::Name || !option->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
    const QString text = option->text().remove(QLatin1Char('&')).trimmed();
    const QVariant format = option->property("accessibleNameFormat");
    return format.isValid() ? format.toString().arg(text) : text;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = static_cast<const QRadioButton*>(object())->isChecked();
    return state;
  }
  QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
  void doAction(const QString& action) override {
    auto* option = static_cast<QRadioButton*>(object());
    if ((action == pressAction() || action == toggleAction()) && option->isEnabled()) option->click();
  }
};

QAccessibleInterface* cabinetPart(QWidget* w, MurkoScreen& s) {
  if (w == s.surface()) return new Cabinet(w, s);
  for (int cell = 1; cell <= kCells; ++cell)
    if (w == s.highlights().cell(cell)) return new ReelCell(w, s, cell);
  const Meters& m = s.meters();
  if (w == m.creditFigure()) return new Meter(m.creditFigure(), Accessibility::tr("Credit"), m.creditMoney());
  if (w == m.winFigure()) return new Meter(m.winFigure(), Accessibility::tr("Win"), m.winMoney());
  if (w == m.lastBetFigure()) return new Meter(m.lastBetFigure(), Accessibility::tr("Last bet"), nullptr);
  if (w == m.thisWinFigure()) return new Meter(m.thisWinFigure(), Accessibility::tr("This win"), nullptr);
  if (s.isAnnouncement(w)) return new Announcement(static_cast<QLabel*>(w));
  if (auto* button = qobject_cast<PictureButton*>(w))
    return new Button(button, button->testAttribute(Qt::WA_TransparentForMouseEvents) ? QAccessible::Graphic
                                                                                      : QAccessible::PushButton);
  if (auto* box = qobject_cast<art::PictureBox*>(w)) return new Picture(box);
  return nullptr;  // Qt's own, scaled or not: labels and frames
}

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (object == qApp) return new Application;
  if (auto* view = qobject_cast<QGraphicsView*>(object)) return new View(view);
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) {
    // The reels' table stands on an object of the cabinet's own.
    auto* surface = qobject_cast<QWidget*>(object ? object->parent() : nullptr);
    MurkoScreen* s = surface ? cabinetOf(surface) : nullptr;
    return s && object == s->reelTable() ? new ReelTable(object, *s) : nullptr;
  }
  if (MurkoScreen* s = cabinetOf(w))
    if (QAccessibleInterface* part = cabinetPart(w, *s)) return part;
  if (auto* option = qobject_cast<QRadioButton*>(w)) return new Option(option);
  if (w->isWindow() && w->graphicsProxyWidget()) return new Embedded(w);
  return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(factory); }

void renewAccessibleInterfaces(QWidget& top) {
  QList<QObject*> objects{&top};
  for (QObject* o : top.findChildren<QObject*>()) objects.append(o);
  for (QObject* o : objects)
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void announce(QWidget& status, const QString& text) {
  auto* line = qobject_cast<QLabel*>(&status);
  if (line) line->setText(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(&status, text);
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
#else
  // A notification is spoken as it shows: shown anew, the same text is spoken again too.
  status.hide();
  status.show();
#endif
}

}  // namespace murko
