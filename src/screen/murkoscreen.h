#pragma once
// src/screen: the forms, controls under their names and no handlers. Depends on art and core.
// The game screen `murko`: the form that builds every control under its own name, laid out in
// twips as the game places them (15 twips to a pixel), and hands the controls out in parts, each
// to the room that shows it. Control arrays keep the game's 1-based names: play(1)..play(6),
// flasher(1)..flasher(15), lin(1)..lin(26).
#include <QLabel>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

#include "screen/widgets.h"

class QAction;
class QFrame;

namespace murko {

class CabinetView;
class CabinetKeys;
class KeyboardFocus;
class WindowPlacement;
class Meters;
class Highlights;
class Reels;
class CreditPanel;
class GamblePanel;
class SeriesPanel;
class AutoplayBadge;
class CabinetControls;

namespace art {
class Pictures;
class PictureBox;
}  // namespace art

class MurkoScreen : public QMainWindow {
  Q_OBJECT
 public:
  explicit MurkoScreen(const art::Pictures& art, QWidget* parent = nullptr);
  ~MurkoScreen() override;

  // The parts of the cabinet, each handed to the room that shows it.
  Meters& meters() { return *meters_; }
  const Meters& meters() const { return *meters_; }
  Highlights& highlights() const { return *highlights_; }
  Reels& reelParts() { return *reels_; }
  const Reels& reelParts() const { return *reels_; }
  CreditPanel& creditPanel() { return *creditPanel_; }
  GamblePanel& gamblePanel() { return *gamblePanel_; }
  const GamblePanel& gamblePanel() const { return *gamblePanel_; }
  SeriesPanel& seriesPanel() { return *seriesPanel_; }
  AutoplayBadge& autoplayBadge() { return *autoplayBadge_; }
  // The controls, for the mode owner to switch and for the rooms to wire and press.
  CabinetControls& controls() { return *controls_; }
  const CabinetControls& controls() const { return *controls_; }

  // What a screen reader is told as it happens, on a line that is never drawn.
  void announce(const QString& text);
  bool isAnnouncement(const QWidget* w) const { return w == announcement; }
  // The reels as a screen reader reads them: a table of Picture(1..5) by rows, whose cells are flasher(1..15).
  QObject* reelTable() const { return reels; }

  // Width of the game screen in twips.
  static constexpr int kWidthTwips = 12200;
  static constexpr int kReelLeftTwips[6] = {0, 1010, 3040, 5080, 7120, 9150};
  static constexpr int kReelTopTwips = 1025;
  // Inside the gamble panel: the history row's five slots and the banners' resting place.
  static constexpr int kHistoryLeftTwips[6] = {0, 360, 960, 1560, 2160, 2760};
  static constexpr int kHistoryTopTwips = 3960, kHistorySizeTwips = 495;
  static constexpr int kBannerLeftTwips = 700, kBannerTopTwips = 4800;
  static constexpr int kGamblePanelHeightTwips = 6030;

  const art::Pictures& art;

  // The form's key preview: while on, the game's key handler sees every key first.
  bool KeyPreview = true;
  std::function<void(int& keyAscii)> onKeyPress;
  // The game's own keys (a Qt::Key), asked before any control sees the key: true when one acted.
  std::function<bool(int key, bool autoRepeat)> onKeyDown;
  std::function<void()> onClose;

  // The cabinet: every control lives on it, at its own size; the view shows it scaled to the window.
  QWidget* surface() const { return surface_; }
  CabinetView* cabinetView() const { return view_; }
  // Full screen on or off (F11, Escape, the Options button); the window comes back normal or
  // maximized as it was before.
  void setFullScreen(bool on);
  // Kept by the window itself: where no window manager answers, Qt forgets the state.
  bool fullScreen() const;
  bool maximizedHere() const;
  // The window's place when neither maximized nor full screen.
  QRect normalPlace() const;
  // The window fills the screen's usable area (a smaller display mode) or comes back from it.
  void fillScreen(bool on);
  // Maximized, also where no window manager does it.
  void maximize();
  // A normal window larger than `area` (a small screen), frame and all, shrinks to fit it with
  // the cabinet scaled down, and one partly outside moves in; again once the window manager
  // has framed the window, as the frame is known only then.
  void fitInside(const QRect& area);
  bool fillsScreen() const;
  // Runs once the window's size, position or full-screen state changed and held a moment.
  std::function<void()> onPlaceChanged;
  // Whether a window manager keeps the window's state: its own restore then ends maximized.
  std::function<bool()> windowManagerKeepsState;
  // The pictures, rendered again at the cabinet's new scale, put on every control.
  void refreshPictures();

  // The window's title while `player` plays.
  static QString titleFor(const QString& player);
  // The controls changed what may be pressed: a control the keyboard had, dark for a moment
  // (a spin), takes the focus again once it is lit and nothing else has it.
  void keepKeyboardFocus();
  const FocusRing* focusRing() const;

  // Places a control at a position and size given in twips.
  static void placeTwips(QWidget* w, int left, int top, int width, int height);
  // Pictures of the hidden panels, fetched after the first frame.
  void loadPanelPictures();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildReels();
  void buildMeters();
  void buildButtons();
  void buildPanels();
  void buildGamblePanel();
  void buildMenu();
  QLabel* meterLabel(const char* name, int left, int top, int width, int height, const char* role);
  PictureButton* pictureButton(const char* name, int face, int left, int top);

  QWidget* surface_ = nullptr;
  art::PictureBox* cabinet_ = nullptr;
  CabinetView* view_ = nullptr;

  // What the form keeps of its controls after building them: the parts take theirs by name.
  std::array<LineShape, 7> Lineflash{};
  LineLayer* lineLayer = nullptr;
  QLabel* announcement = nullptr;
  QObject* reels = nullptr;
  art::PictureBox* panfreespins = nullptr;
  QFrame* pandouble = nullptr;
  art::PictureBox* piccardholder = nullptr;
  std::array<PictureButton*, 5> suitbet{};
  art::PictureBox* gamblewin = nullptr;
  art::PictureBox* gamblelose = nullptr;

  std::unique_ptr<Meters> meters_;
  std::unique_ptr<Highlights> highlights_;
  std::unique_ptr<Reels> reels_;
  std::unique_ptr<CreditPanel> creditPanel_;
  std::unique_ptr<GamblePanel> gamblePanel_;
  std::unique_ptr<SeriesPanel> seriesPanel_;
  std::unique_ptr<AutoplayBadge> autoplayBadge_;
  std::unique_ptr<CabinetControls> controls_;
  std::unique_ptr<KeyboardFocus> focus_;
  WindowPlacement* place_ = nullptr;
  // Last, so it goes first: no key reaches a form half taken down.
  std::unique_ptr<CabinetKeys> keys_;
};

}  // namespace murko
