#pragma once
// The look of the game's secondary windows: the same haunted cabinet as the game screen
// (night-black wood, brass captions, blood-red trim), not grey system forms.
#include <QDialog>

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

// Centres a window over the game screen, wholly inside the screen's usable area.
void placeOver(QWidget& window, const QWidget& main, const QRect& area);

// The style sheet every cabinet window carries: frames, captions, option buttons, buttons, text boxes.
extern const char* const kCabinetStyle;
// The message boxes' part of the application's style sheet: the cabinet's night and brass on
// every QMessageBox, whoever opens it; nothing else is touched.
extern const char* const kMessageBoxStyle;

}  // namespace murko
