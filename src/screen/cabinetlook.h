#pragma once
// The look of the game's secondary windows: the same haunted cabinet as the game screen
// (night-black wood, brass captions, blood-red trim), not grey system forms.
#include <QDialog>
#include <QProxyStyle>

#include <functional>

namespace murko {

// A window of the cabinet: its dark backdrop painted behind whatever it holds.
class CabinetDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CabinetDialog(QWidget* parent = nullptr);
  // Escape closes the window through its close handling, like its close box.
  void reject() override { close(); }

  // Every way of closing the window runs this first.
  std::function<void()> onClose;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// Lays a window of no parent out to be shown centred over `main` (the game screen or another
// window), wholly inside the screen's usable `area` with the window manager's frame (taken to
// be the one `main` has) around it. A window too large for the area is shown scaled down to
// fit, through a FittedWindow. Returns the window to show: `window` itself, or that view.
QWidget& fitOver(QWidget& window, QWidget& main, const QRect& area);
// The window on the screen that shows `widget`: its own window, or the view a FittedWindow
// shows it through.
QWidget& windowOnScreen(QWidget& widget);

// The style sheet every cabinet window carries: frames, captions, option buttons, buttons, text boxes.
extern const char* const kCabinetStyle;
// The message boxes' style sheet: the cabinet's night and brass on every QMessageBox, whoever
// opens it (CabinetStyle gives it to each); nothing else is touched.
extern const char* const kMessageBoxStyle;

// The game's widget style: the platform's own, with two things of the cabinet's.
// - Every QMessageBox is given kMessageBoxStyle as it is first shown. A style sheet on the whole
//   application would do the same, but would take every widget of the cabinet through style
//   sheet matching at start-up.
// - A menu bar too narrow for its menus shows a chevron drawn here: the platform's own is a
//   picture file, and reading it loads every image format plugin while the first frame waits.
class CabinetStyle : public QProxyStyle {
  Q_OBJECT
 public:
  CabinetStyle();
  void polish(QWidget* widget) override;
  using QProxyStyle::polish;
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace murko
