#pragma once
// A window of the cabinet too large for its screen (the Options dialog or the pay table in the
// 800x600 mode), shown whole: it stays laid out at its own size and a view shows it scaled down
// to the largest size that fits the room it has, as the cabinet is shown in a small game window.
// Clicks, keys and focus reach its controls through the scale; its title is the view's.
#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace murko {

class FittedWindow : public QGraphicsView {
  Q_OBJECT
 public:
  // `content` is a window of no parent, not yet shown; the view shows it while it is shown,
  // goes when it goes, and keeps it inside `area` with `frame` (the window manager's frame)
  // around it, centred at `centre` as far as the area allows.
  FittedWindow(QWidget& content, const QRect& area, const QMargins& frame, QPoint centre);

  QWidget* content() const { return content_; }
  // Pixels on the screen per pixel of the content.
  qreal scale() const { return transform().m11(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The view's close box closes the content through its own close handling.
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Scale, size and place for the content's size now.
  void fit();
  // The frame was an estimate (the one of the window below) until the window manager framed
  // this window: fitted again to the frame it has.
  void fitToFrame();

  QPointer<QWidget> content_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  QRect area_;
  QMargins frame_;
  QPoint centre_;
};

// The largest scale, at most 1, at which a window of `size` with `frame` around it fits `area`.
qreal fittingScale(QSize size, const QRect& area, const QMargins& frame);
// A window's frame `outer` moved as little as needed to lie wholly inside `area`; where it
// cannot, its top left is kept inside.
QRect keptInside(const QRect& outer, const QRect& area);
// A window of `size` with `frame` around it, centred at `centre`: its frame.
QRect frameCentred(QSize size, const QMargins& frame, QPoint centre);
// The window manager's frame around a window, as far as it is known yet (none before it is framed).
QMargins frameMargins(const QWidget& window);

}  // namespace murko
