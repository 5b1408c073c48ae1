#include "screen/murkoscreen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <array>
#include <climits>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/tables.h"
#include "screen/accessibility.h"
#include "screen/cabinetview.h"
#include "screen/fittedwindow.h"
#include "screen/meterlabel.h"
#include "screen/paylinedrawing.h"
#include "screen/spokennames.h"

namespace murko {

namespace {
// Layout of the parts the game leaves to the screen's design, in twips.
constexpr int kClientHeightTwips = 8340;
constexpr int kMeterTop = 60, kMeterHeight = 870;
constexpr int kButtonRowA = 6960, kButtonRowB = 7620;

// The lettering of the cabinet's labels, by their role: set as fonts and colours, not as a style
// sheet over the cabinet, which would cost each of its controls a style sheet's polish before
// the first frame (a tenth of the start).
struct Lettering {
  const char* role;
  QRgb color;
  const char* family;
  int pixels;
  bool bold;
  qreal spacing = 0;
};
constexpr std::array<Lettering, 5> kLettering = {
    Lettering{"caption", 0xffc9a45c, "DejaVu Sans", 9, true, 2},
    Lettering{"digits", 0xffffdf7e, "DejaVu Sans Mono", 22, true},
    Lettering{"money", 0xffe8d2a0, "DejaVu Sans", 12, false},
    Lettering{"status", 0xfff0e0c0, "DejaVu Serif", 15, true},
    Lettering{"gamble", 0xfff4d890, "DejaVu Serif", 16, true},
};
constexpr Lettering kRisk{nullptr, 0xffffdf7e, "DejaVu Serif", 28, true};

void letter(QWidget* w, const Lettering& l) {
  QFont font(QString::fromLatin1(l.family));
  font.setPixelSize(l.pixels);
  font.setBold(l.bold);
  if (l.spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, l.spacing);
  w->setFont(font);
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(l.color));
  w->setPalette(palette);
}

// A label of one of the roles above, lettered for it.
void letterByRole(QWidget* w, const char* role) {
  w->setProperty("role", role);
  for (const Lettering& l : kLettering)
    if (qstrcmp(l.role, role) == 0) return letter(w, l);
}

// The framed notices and the gamble panel keep a style sheet of their own, which reaches only
// them, and take it as they are first shown: all are hidden as the game starts.
class SheetWhenShown : public QObject {
 public:
  SheetWhenShown(QWidget* w, const char* sheet) : QObject(w), sheet_(sheet) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      static_cast<QWidget*>(watched)->setStyleSheet(QString::fromLatin1(sheet_));
    }
    return false;
  }

 private:
  const char* sheet_;
};

constexpr const char* kNoMoneyStyle = R"(QLabel#pannomoney { color: #ffe6e6; font: bold 22px "DejaVu Serif";
      background: rgba(60, 0, 0, 220); border: 2px solid #d02020; border-radius: 10px; })";
constexpr const char* kGamblePanelStyle =
    R"(QFrame#pandouble { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #240c2a, stop: 1 #0a0410);
      border: 2px solid #8a1414; border-radius: 12px; })";
constexpr const char* kAutoplayStopStyle = R"(QLabel#autoplaystop { color: #ffe6c0; font: bold 14px "DejaVu Serif";
      background: rgba(40, 0, 10, 215); border: 1px solid #b8862b; border-radius: 7px; })";
constexpr const char* kAutoplayLeftStyle = R"(QLabel#autoplayleft { color: #1a0a00; font: bold 11px "DejaVu Sans Mono";
      background: #ffd96a; border: 1px solid #6a3a00; border-radius: 6px; })";

// Drawing only, or said by another object: left out of what a screen reader reads.
void hideFromScreenReader(QWidget* w) { w->setProperty("accessibleHidden", true); }
}  // namespace

PictureButton::Faces faces(const art::Pictures& art, art::Button b) {
  return {art.button(b, art::ButtonState::Normal), art.button(b, art::ButtonState::Pressed),
          art.button(b, art::ButtonState::Disabled)};
}

QString MurkoScreen::titleFor(const QString& player) {
  return tr("Current Player", "window title, followed by the player's name") + QStringLiteral("       ") + player;
}

void MurkoScreen::placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(px(left), px(top), px(width), px(height));
}

MurkoScreen::MurkoScreen(const art::Pictures& artwork, QWidget* parent) : QMainWindow(parent), art(artwork) {
  setObjectName("murko");
  setWindowTitle(titleFor(QString()));
  surface_ = new QWidget;
  surface_->setObjectName("formsurface");
  surface_->setFixedSize(px(kWidthTwips), px(kClientHeightTwips));
  buildMenu();
  buildReels();
  // Over the reels and their frames, under every panel that may cover the reels.
  lineLayer = new LineLayer(surface_, Lineflash);
  lineLayer->setObjectName("Lineflash");
  hideFromScreenReader(lineLayer);
  placeTwips(lineLayer, 0, 0, kWidthTwips, kClientHeightTwips);
  buildMeters();
  buildButtons();
  buildPanels();
  buildGamblePanel();
  buildFocusOrder();
  // The view owns the cabinet from here on.
  view = new CabinetView(surface_, this);
  setCentralWidget(view);
  renewAccessibleInterfaces(*surface_);
  view->onScaleSettled = [this](qreal scale) { art.rescale(scale); };
  art.onRescaled = [this] { refreshPictures(); };
  placeSettle_.setSingleShot(true);
  placeSettle_.setInterval(300);
  connect(&placeSettle_, &QTimer::timeout, this, [this] {
    // A window manager's maximize button gives no word beforehand: the place it comes back
    // to is the last one the window held, normal, for a moment.
    if (!maximized_ && !fullScreen_ && (windowState() & ~Qt::WindowActive) == Qt::WindowNoState)
      normalBeforeMaximized_ = geometry();
    if (onPlaceChanged) onPlaceChanged();
  });
  qApp->installEventFilter(this);
  // The cabinet at its own size to begin with (adjustSize would keep to two thirds of the screen).
  resize(sizeHint());
}

void MurkoScreen::refreshPictures() {
  cabinet_->setPixmap(art.background());
  for (auto* box : surface_->findChildren<art::PictureBox*>()) box->refresh();
  for (auto* button : surface_->findChildren<PictureButton*>()) button->refreshFaces();
  if (gamblewin->pixmap().isNull()) return;  // the banners come with the hidden panels
  gamblewin->setPixmap(art.banner(art::Banner::Win));
  gamblelose->setPixmap(art.banner(art::Banner::Lose));
}

// Without a window manager (a bare X server) nobody answers a request for full screen or
// maximized: the window then takes the asked-for place itself, a moment later. Where one keeps
// the state its answer is the place, and a Wayland compositor ends the connection of a window
// that sets another beside it.
void MurkoScreen::takeGeometry(std::function<QRect()> wanted) {
  if (windowManagerKeepsState && windowManagerKeepsState()) return;
  QTimer::singleShot(200, this, [this, wanted = std::move(wanted)] {
    const QRect place = wanted();
    if (place.isValid() && geometry() != place && frameGeometry() != place) setGeometry(place);
  });
}

QRect MurkoScreen::normalPlace() const {
  if (fullScreen_ && !maximizedBeforeFullScreen_ && normalBeforeFullScreen_.isValid()) return normalBeforeFullScreen_;
  if (maximized_ && normalBeforeMaximized_.isValid()) return normalBeforeMaximized_;
  return maximized_ || fullScreen_ ? normalGeometry() : geometry();
}

void MurkoScreen::maximize() {
  if (!maximized_ && !fullScreen_) normalBeforeMaximized_ = geometry();
  maximized_ = true;
  showMaximized();
  // Asked when the moment comes: a display mode just switched may not have reached Qt yet.
  takeGeometry([this] { return screen() ? screen()->availableGeometry() : QRect(); });
}

void MurkoScreen::fitInside(const QRect& area) {
  if (maximized_ || fullScreen_ || !area.isValid()) return;
  const QMargins frame = frameMargins(*this);
  const qreal scale = fittingScale(size(), area, frame);
  const QSize fitted = scale < 1 ? (QSizeF(size()) * scale).toSize().expandedTo(minimumSize()) : size();
  const QRect outer = keptInside(QRect(frameGeometry().topLeft(), fitted.grownBy(frame)), area);
  const QRect place = outer.marginsRemoved(frame);
  if (place != geometry()) setGeometry(place);
  // Framed later by a window manager: fitted again once the frame is known.
  fitArea_ = frame.isNull() ? area : QRect();
}

void MurkoScreen::fitOnceFramed() {
  if (!fitArea_.isValid() || frameMargins(*this).isNull()) return;
  const QRect area = fitArea_;
  fitArea_ = QRect();
  fitInside(area);
}

void MurkoScreen::setFullScreen(bool on) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (on) {
    maximizedBeforeFullScreen_ = maximized_ || isMaximized();
    if (!maximizedBeforeFullScreen_) normalBeforeFullScreen_ = geometry();
    showFullScreen();
    takeGeometry([this] { return screen() ? screen()->geometry() : QRect(); });
  } else if (maximizedBeforeFullScreen_) {
    maximize();
  } else {
    maximized_ = false;
    showNormal();
    takeGeometry([place = normalBeforeFullScreen_] { return place; });
  }
}

void MurkoScreen::fillScreen(bool on) {
  if (fullScreen_) setFullScreen(false);
  if (on) {
    if (!maximized_) geometryBeforeFill_ = geometry();
    maximize();
    // The new mode reaches Qt a moment after the switch: the window follows the screen's size.
    if (screen())
      fillFollows_ = connect(screen(), &QScreen::availableGeometryChanged, this, [this](const QRect& area) {
        if (fillsScreen()) setGeometry(area);
      });
  } else if (geometryBeforeFill_.isValid()) {
    disconnect(fillFollows_);
    maximized_ = false;
    showNormal();
    setGeometry(geometryBeforeFill_);
    geometryBeforeFill_ = QRect();
  }
}

void MurkoScreen::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The cabinet is the view's picture, not the window's child: it is turned off with the window.
  if (event->type() == QEvent::EnabledChange) surface_->setEnabled(isEnabled());
  if (event->type() == QEvent::WindowStateChange) {
    // Maximized or restored by the window manager's own buttons. A bare X server forgets the
    // maximized state at once: there only what the window asked for itself ends it. Under
    // full screen the state reported is full screen's, not the one to come back to.
    if (isMaximized()) {
      maximized_ = true;
    } else if (maximized_ && !fullScreen_ && !isFullScreen() && !isMinimized() && windowManagerKeepsState &&
               windowManagerKeepsState()) {
      maximized_ = false;
    }
    placeSettle_.start();
  }
}

void MurkoScreen::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  fitOnceFramed();
  placeSettle_.start();
}

void MurkoScreen::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  fitOnceFramed();
  placeSettle_.start();
}

void MurkoScreen::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("menubar");
  const auto add = [&](const char* name, const QString& caption) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  mnuplayer = add("mnuplayer", tr("Options", "menu"));
  mnuptble = add("mnuptble", tr("&Paytable", "menu"));
  mnuabout = add("mnuabout", tr("&about", "menu"));
  Mnupaylines = add("Mnupaylines", tr("PayLines", "menu"));
  mnuhistory = add("mnuhistory", tr("&History", "menu"));
  // The history may be looked at exactly when Options may: never mid-spin, in a series or gamble.
  connect(mnuplayer, &QAction::enabledChanged, mnuhistory, &QAction::setEnabled);
  connect(mnuplayer, &QAction::visibleChanged, mnuhistory, [this] { mnuhistory->setVisible(mnuplayer->isVisible()); });
  mnuexit = add("mnuexit", tr("&exit", "menu"));
  // Every window from the keyboard as well (the menu's own letters stay as they are).
  mnuptble->setShortcut(Qt::Key_F1);
  mnuplayer->setShortcut(Qt::Key_F2);
  Mnupaylines->setShortcut(Qt::Key_F3);
  mnuhistory->setShortcut(Qt::Key_F4);
}

void MurkoScreen::buildReels() {
  QWidget* surface = surface_;
  // Painted pixel for pixel: the background is rendered for the cabinet's scale.
  cabinet_ = new art::PictureBox(surface);
  cabinet_->setObjectName("cabinet");
  // The background is opaque: the surface's own colour is never painted under it.
  cabinet_->setAttribute(Qt::WA_OpaquePaintEvent);
  cabinet_->setPixmap(art.background());
  placeTwips(cabinet_, 0, 0, kWidthTwips, kClientHeightTwips);
  hideFromScreenReader(cabinet_);
  for (int r = 1; r <= 5; ++r) {
    auto* window = new QWidget(surface);
    window->setObjectName(QString("Picture%1").arg(r));
    // Its strip covers it whole: nothing behind a reel is painted at each step of a spin.
    window->setAttribute(Qt::WA_OpaquePaintEvent);
    placeTwips(window, kReelLeftTwips[r], kReelTopTwips, 1875, 5625);
    Picture[r] = window;
    hideFromScreenReader(window);  // read as the table `reels`
    reel[r] = new ReelStrip(window, art.symbols(), r);
    reel[r]->setObjectName(QString("reel%1").arg(r));
    reel[r]->setTopTwips(-1875);
  }
  for (int row = 1; row <= 3; ++row)
    for (int r = 1; r <= 5; ++r) {
      const int cell = cellOf(r, row);
      auto* box = new art::PictureBox(surface);
      box->setObjectName(QString("flasher(%1)").arg(cell));
      placeTwips(box, kReelLeftTwips[r], kReelTopTwips + (row - 1) * 1875, 1875, 1875);
      box->setPicture(art.ImageList1(), 21);
      box->hide();
      hideFromScreenReader(box);  // a cell of the table `reels`
      flasher[cell] = box;
    }
  for (int i = 1; i <= 26; ++i) {
    auto* marker = new art::PictureBox(surface);
    marker->setObjectName(QString("lin(%1)").arg(i));
    placeTwips(marker, markerLeftTwips(i), kMarkerTopTwips[i], kMarkerWidthTwips, kMarkerHeightTwips);
    marker->setPicture(art.linepics(), i == 26 ? 1 : i);
    marker->setEnabled(false);
    marker->setAccessibleName(i == 26 ? tr("Line 1 marker, right") : tr("Line %1 marker").arg(i));
    lin[i] = marker;
  }
  lin[26]->setEnabled(true);
  reels = new QObject(surface);
  reels->setObjectName("reels");
}

QLabel* MurkoScreen::meterLabel(const char* name, int left, int top, int width, int height, const char* role) {
  const bool figure = qstrcmp(role, "digits") == 0 || qstrcmp(role, "money") == 0;
  auto* label = figure ? new MeterLabel(surface_) : new QLabel(surface_);
  label->setObjectName(name);
  letterByRole(label, role);
  label->setAlignment(Qt::AlignCenter);
  placeTwips(label, left, top, width, height);
  return label;
}

void MurkoScreen::buildMeters() {
  // Three meters across the cabinet's head: credit, win, last bet (this win in a series).
  const int widths = 3150, gap = 150, left = 1010;
  const int x[3] = {left, left + widths + gap, left + 2 * (widths + gap)};
  // A screen reader hears each meter as one: its figure's name says its caption and money.
  auto* captioncredit = meterLabel("captioncredit", x[0], kMeterTop, widths, 210, "caption");
  captioncredit->setText(tr("CREDIT", "meter caption"));
  PANELBANK = meterLabel("PANELBANK", x[0], kMeterTop + 180, widths / 2 + 300, 600, "digits");
  Lblcredit = meterLabel("Lblcredit", x[0] + widths / 2 + 300, kMeterTop + 240, widths / 2 - 300, 540, "money");
  auto* captionwin = meterLabel("captionwin", x[1], kMeterTop, widths, 210, "caption");
  captionwin->setText(tr("WIN", "meter caption: the win of the last spin"));
  LABWIN = meterLabel("LABWIN", x[1], kMeterTop + 180, widths / 2 + 300, 600, "digits");
  lblwin = meterLabel("lblwin", x[1] + widths / 2 + 300, kMeterTop + 240, widths / 2 - 300, 540, "money");
  LABLASTBET = meterLabel("LABLASTBET", x[2], kMeterTop, widths, 210, "caption");
  LABLASTBET->setText(tr("LAST BET", "meter caption: the stake of the last spin"));
  lbllast = meterLabel("lbllast", x[2], kMeterTop + 180, widths, 600, "digits");
  LABTHISWIN = meterLabel("LABTHISWIN", x[2], kMeterTop, widths, 210, "caption");
  LABTHISWIN->setText(tr("THIS WIN", "meter caption: the win of the free spin just played"));
  LABTHISWIN->hide();
  Lblcurrentwin = meterLabel("Lblcurrentwin", x[2], kMeterTop + 180, widths, 600, "digits");
  Lblcurrentwin->hide();
  spinsleft = meterLabel("spinsleft", 1010, kButtonRowA + 90, 10140, 480, "status");
  spinsleft->hide();
  PANELBANK->setText("0");
  Lblcredit->setText("$ 0");
  for (QWidget* said :
       std::initializer_list<QWidget*>{captioncredit, Lblcredit, captionwin, lblwin, LABLASTBET, LABTHISWIN})
    hideFromScreenReader(said);
}

PictureButton* MurkoScreen::pictureButton(const char* name, int face, int left, int top) {
  auto* button = new PictureButton(surface_);
  button->setObjectName(name);
  button->setFaceSource([this, face] { return faces(art, static_cast<art::Button>(face)); });
  const QSize size = button->sizeHint();
  button->setGeometry(px(left), px(top), size.width(), size.height());
  return button;
}

void MurkoScreen::buildButtons() {
  for (int i = 1; i <= 5; ++i)
    payline[i] = pictureButton(qPrintable(QString("payline(%1)").arg(i)), static_cast<int>(art::Button::Lines1) + i - 1,
                               1010 + (i - 1) * 1000, kButtonRowA);
  COINSIN = pictureButton("COINSIN", static_cast<int>(art::Button::Coin), 6120, kButtonRowA);
  notes = pictureButton("notes", static_cast<int>(art::Button::Note), 7120, kButtonRowA);
  doublebutton = pictureButton("doublebutton", static_cast<int>(art::Button::Gamble), 8120, kButtonRowA);
  autoplayon = pictureButton("autoplayon", static_cast<int>(art::Button::AutoplayOn), 9640, kButtonRowA);
  autoplayoff = pictureButton("autoplayoff", static_cast<int>(art::Button::AutoplayOff), 9640, kButtonRowA);
  autoplayoff->hide();
  // Right-clicking AUTOPLAY ON sets the autoplay limits.
  autoplayon->setContextMenuPolicy(Qt::CustomContextMenu);
  autoplayleft = new QLabel(autoplayoff);
  autoplayleft->setObjectName("autoplayleft");
  new SheetWhenShown(autoplayleft, kAutoplayLeftStyle);
  autoplayleft->setAlignment(Qt::AlignCenter);
  autoplayleft->setAttribute(Qt::WA_TransparentForMouseEvents);
  // In the corner beside OFF, clear of the button's caption.
  autoplayleft->setGeometry(autoplayoff->width() - 34, autoplayoff->height() - 17, 32, 15);
  autoplayleft->hide();
  takewin = pictureButton("takewin", static_cast<int>(art::Button::TakeWin), 8120, kButtonRowA);
  takewin->hide();
  doublebutton->setEnabled(false);
  COINSIN->setAccessibleName(tr("Buy 20 credits"));
  notes->setAccessibleName(tr("Buy 5000 credits"));
  doublebutton->setAccessibleName(tr("Gamble the win"));
  autoplayon->setAccessibleName(tr("Autoplay on"));
  autoplayon->setAccessibleDescription(
      tr("Spins at the bet in force until turned off; the context menu sets its limits"));
  autoplayoff->setAccessibleName(autoplayOffName(-1));
  takewin->setAccessibleName(takeWinName(0));
  for (int i = 1; i <= 6; ++i)
    play[i] = pictureButton(qPrintable(QString("play(%1)").arg(i)), static_cast<int>(art::Button::Bet1) + i - 1,
                            1010 + (i - 1) * 1700, kButtonRowB);
  nameBetButtons(kLinesPlayed.back());
  Btnreturn2game = pictureButton("Btnreturn2game", static_cast<int>(art::Button::ReturnToGame), 1010, kButtonRowB);
  Btnreturn2game->setText(tr("Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )"));
  Btnreturn2game->setAccessibleName(tr("Return to game"));
  Btnreturn2game->setAccessibleDescription(Btnreturn2game->text());
  Btnreturn2game->hide();
}

void MurkoScreen::buildPanels() {
  pannomoney = new QLabel(tr("Not enough credit !"), surface_);
  pannomoney->setObjectName("pannomoney");
  new SheetWhenShown(pannomoney, kNoMoneyStyle);
  pannomoney->setAlignment(Qt::AlignCenter);
  placeTwips(pannomoney, 3540, 3300, 5100, 1050);
  pannomoney->hide();
  autoplaystop = new QLabel(surface_);
  autoplaystop->setObjectName("autoplaystop");
  new SheetWhenShown(autoplaystop, kAutoplayStopStyle);
  autoplaystop->setAlignment(Qt::AlignCenter);
  autoplaystop->setAttribute(Qt::WA_TransparentForMouseEvents);
  placeTwips(autoplaystop, 2040, 6150, 8100, 420);
  autoplaystop->hide();
  announcement = new QLabel(surface_);
  announcement->setObjectName("announcement");
  announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
  announcement->setGeometry(0, 0, 0, 0);
  announcement->hide();
  panfreespins = new art::PictureBox(surface_);
  panfreespins->setAccessibleName(tr("Free spins"));
  panfreespins->setObjectName("panfreespins");
  const QSize panel = art::kPanelSize;
  panfreespins->setGeometry((px(kWidthTwips) - panel.width()) / 2, px(kReelTopTwips) + (375 - panel.height()) / 2,
                            panel.width(), panel.height());
  panfreespins->hide();
}

// The gamble over the reels: the card on the left with the row of past cards under it,
// the stake and the two ways to bet it on the right, each beside what it would win.
void MurkoScreen::buildGamblePanel() {
  pandouble = new QFrame(surface_);
  pandouble->setObjectName("pandouble");
  new SheetWhenShown(pandouble, kGamblePanelStyle);
  // Two pixels taller than the banners' foot, so a banner at rest leaves the bottom border whole.
  placeTwips(pandouble, kReelLeftTwips[1], kMeterTop + kMeterHeight, 10015, kGamblePanelHeightTwips);
  piccardholder = new art::PictureBox(pandouble);
  piccardholder->setObjectName("piccardholder");
  piccardholder->setGeometry(QRect(QPoint(72, 44), art::kCardSize));
  const auto label = [&](const char* name, int y, int height) {
    auto* l = new QLabel(pandouble);
    l->setObjectName(name);
    letterByRole(l, "gamble");
    l->setGeometry(250, y, 400, height);
    return l;
  };
  risklab = label("risklab", 30, 40);
  letter(risklab, kRisk);
  lblblackred = label("lblblackred", 94, 24);
  lblsuit = label("lblsuit", 184, 24);
  const auto button = [&](const char* name, art::Button face, int x, int y) {
    auto* b = new PictureButton(pandouble);
    b->setObjectName(name);
    b->setFaceSource([this, face] { return faces(art, face); });
    b->setGeometry(QRect(QPoint(x, y), b->sizeHint()));
    return b;
  };
  piccardholder->setAccessibleDescription(tr("The card drawn"));
  betred = button("betred", art::Button::Red, 250, 122);
  betred->setAccessibleName(tr("Bet on red"));
  betblack = button("betblack", art::Button::Black, 362, 122);
  betblack->setAccessibleName(tr("Bet on black"));
  for (int i = 1; i <= 4; ++i) {
    suitbet[i] = new PictureButton(pandouble);
    suitbet[i]->setObjectName(QString("suitbet(%1)").arg(i));
    suitbet[i]->setDimWhenDisabled(true);
    suitbet[i]->setGeometry(250 + (i - 1) * 56, 212, 44, 44);
    suitbet[i]->setAccessibleName(tr("Bet on %1").arg(spokenSuit(i)));
  }
  cancelbet = button("cancelbet", art::Button::Collect, 522, 334);
  cancelbet->setAccessibleName(tr("Collect"));
  for (art::PictureBox** banner : {&gamblewin, &gamblelose}) {
    *banner = new art::PictureBox(pandouble);
    (*banner)->setGeometry(QRect(QPoint(px(kBannerLeftTwips), px(kBannerTopTwips)), art::kBannerSize));
    (*banner)->hide();
  }
  gamblewin->setObjectName("gamblewin");
  gamblewin->setAccessibleName(tr("Won"));
  gamblelose->setObjectName("gamblelose");
  gamblelose->setAccessibleName(tr("Lost"));
  Lblpasthistory = new QLabel(tr("past history", "the last five gamble cards"), pandouble);
  Lblpasthistory->setObjectName("Lblpasthistory");
  letterByRole(Lblpasthistory, "caption");
  Lblpasthistory->setGeometry(px(kHistoryLeftTwips[1]), px(kHistoryTopTwips) - 20, 200, 16);
  for (int i = 1; i <= 5; ++i) {
    historypic[i] = new PictureButton(pandouble);
    historypic[i]->setObjectName(QString("historypic(%1)").arg(i));
    placeTwips(historypic[i], kHistoryLeftTwips[i], kHistoryTopTwips, kHistorySizeTwips, kHistorySizeTwips);
    historypic[i]->setAttribute(Qt::WA_TransparentForMouseEvents);  // a record, nothing to press
    historypic[i]->hide();
  }
  pandouble->setAccessibleName(tr("Gamble"));
  pandouble->hide();
}

// The hidden panels' pictures are still rendering when the first frame shows; they are
// fetched once it is on screen.
void MurkoScreen::loadPanelPictures() {
  panfreespins->setPicture(art.imagefreespins(), 1);
  piccardholder->setPicture(art.imagelistcards(), 5);
  for (int i = 1; i <= 4; ++i) suitbet[i]->setPicture(art.imagelistcards(), i + 5);
  gamblewin->setPicture(art.banners(), art::Pictures::bannerNumber(art::Banner::Win));
  gamblelose->setPicture(art.banners(), art::Pictures::bannerNumber(art::Banner::Lose));
}

std::vector<std::vector<QWidget*>> MurkoScreen::focusRows() const {
  std::vector<std::vector<QWidget*>> rows;
  rows.push_back({betred, betblack});
  rows.push_back({suitbet[1], suitbet[2], suitbet[3], suitbet[4]});
  rows.push_back({cancelbet});
  rows.emplace_back(lin.begin() + 1, lin.end());
  rows.push_back({payline[1], payline[2], payline[3], payline[4], payline[5], COINSIN, notes, doublebutton, takewin,
                  autoplayon, autoplayoff});
  rows.push_back({play[1], play[2], play[3], play[4], play[5], play[6], Btnreturn2game});
  return rows;
}

void MurkoScreen::buildFocusOrder() {
  QWidget* previous = nullptr;
  for (const auto& row : focusRows())
    for (QWidget* w : row) {
      if (previous) QWidget::setTabOrder(previous, w);
      previous = w;
    }
  focusRing = new FocusRing(surface_);
}

namespace {
bool takesFocus(const QWidget* w) { return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); }
int centreX(const QWidget* w, const QWidget* cabinet) { return w->mapTo(cabinet, w->rect().center()).x(); }
// Through the view the focus reaches a control in two steps (the view's item, then the control);
// where the cabinet held none, the item may first hand it to the control it had before.
void giveFocus(QWidget* control, Qt::FocusReason reason) {
  control->setFocus(reason);
  if (control->window()->focusWidget() != control) control->setFocus(reason);
}
}  // namespace

bool MurkoScreen::moveFocus(int arrowKey) {
  const auto rows = focusRows();
  QWidget* current = surface_->focusWidget();
  std::size_t row = rows.size(), at = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t i = 0; i < rows[r].size(); ++i)
      if (rows[r][i] == current) row = r, at = i;
  QWidget* next = nullptr;
  const auto along = [&](const std::vector<QWidget*>& line, std::size_t from, int step) -> QWidget* {
    const auto n = static_cast<long>(line.size());
    for (long k = 1; k < n; ++k) {
      QWidget* w = line[static_cast<std::size_t>(((static_cast<long>(from) + step * k) % n + n) % n)];
      if (takesFocus(w)) return w;
    }
    return nullptr;
  };
  const bool across = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Right;
  const int step = arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Up ? -1 : 1;
  const bool markers = row < rows.size() && rows[row].front() == lin[1];
  if (row == rows.size()) {  // nothing of the cabinet has the focus yet: the first (or last) lit control
    for (const auto& line : rows)
      for (QWidget* w : line)
        if (takesFocus(w) && (!next || step < 0)) next = w;
  } else if (across || markers) {
    next = along(rows[row], at, step);  // the markers go by number, up and down as along
  } else {
    // The nearest lit control of the next row that has one.
    for (long r = static_cast<long>(row) + step; !next && r >= 0 && r < static_cast<long>(rows.size()); r += step) {
      int best = INT_MAX;
      for (QWidget* w : rows[static_cast<std::size_t>(r)])
        if (takesFocus(w) && std::abs(centreX(w, surface_) - centreX(current, surface_)) < best) {
          best = std::abs(centreX(w, surface_) - centreX(current, surface_));
          next = w;
        }
    }
  }
  if (!next) return false;
  lastFocus_ = next;
  giveFocus(next, Qt::TabFocusReason);
  return true;
}


void MurkoScreen::tabFocus(bool forward) {
  std::vector<QWidget*> order;
  for (const auto& row : focusRows())
    for (QWidget* w : row)
      if (takesFocus(w)) order.push_back(w);
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), surface_->focusWidget());
  const auto n = static_cast<long>(order.size());
  long next = forward ? 0 : n - 1;  // the first Tab into the cabinet
  if (at != order.end()) next = ((at - order.begin()) + (forward ? 1 : -1) + n) % n;
  // What the keyboard chose, kept apart from where Qt moves the focus as the controls go dark.
  lastFocus_ = order[static_cast<std::size_t>(next)];
  giveFocus(lastFocus_, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void MurkoScreen::focusArrived(QWidget* control, Qt::FocusReason reason) {
  // Only the keys set the ring going: Qt hands the focus on with Tab's reason too, as it moves
  // it off a control a spin darkens.
  if (reason == Qt::MouseFocusReason) keyboardFocus_ = false;
  focusRing->follow(keyboardFocus_ ? control : nullptr);
}

void MurkoScreen::keepKeyboardFocus() {
  if (!keyboardFocus_) return;
  QWidget* current = surface_->focusWidget();
  if (takesFocus(lastFocus_) && current != lastFocus_) return giveFocus(lastFocus_, Qt::OtherFocusReason);
  if (takesFocus(current)) {
    focusRing->follow(current);  // it may have moved or come back into view
    return;
  }
  // What the keyboard had is gone (the viewer hides the buttons): the first lit control in reading order.
  for (const auto& row : focusRows())
    for (QWidget* w : row)
      if (takesFocus(w)) return giveFocus(w, Qt::OtherFocusReason);
  focusRing->follow(nullptr);
}

void MurkoScreen::nameBetButtons(int lines) {
  const auto name = [](QWidget* w, const QString& text) {
    if (w->accessibleName() != text) w->setAccessibleName(text);  // each change is sent to a screen reader
  };
  for (int i = 1; i <= 6; ++i) name(play[i], playButtonName(kBetPerLine[static_cast<std::size_t>(i - 1)], lines));
  for (int i = 1; i <= 5; ++i) {
    const int choice = kLinesPlayed[static_cast<std::size_t>(i - 1)];
    name(payline[i], linesButtonName(choice, choice == lines));
  }
}

void MurkoScreen::setBetButtonsEnabled(bool on) {
  for (int i = 1; i <= 6; ++i) play[i]->setEnabled(on);
  for (int i = 1; i <= 5; ++i) payline[i]->setEnabled(on);
}

void MurkoScreen::repaintReels() {
  view->repaintNow(Picture[1]->geometry().united(Picture[5]->geometry()));
}

// The form's key preview: keys reach the game's key handler first while it is on, and
// the space bar never presses a focused button.
bool MurkoScreen::eventFilter(QObject* watched, QEvent* event) {
  // A window manager frames the window before it shows it: the frame is known from here.
  if (event->type() == QEvent::Expose && watched == windowHandle()) fitOnceFramed();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::FocusIn && widget && widget->window() == surface_ && widget != surface_)
    focusArrived(widget, static_cast<QFocusEvent*>(event)->reason());
  if (event->type() == QEvent::MouseButtonPress && keyboardFocus_) {
    keyboardFocus_ = false;  // the mouse is back: no ring until the keyboard moves the focus again
    focusRing->follow(nullptr);
  }
  // A window opened from its key: the keyboard is in use.
  if (event->type() == QEvent::ShortcutOverride)
    if (const int k = static_cast<QKeyEvent*>(event)->key(); k >= Qt::Key_F1 && k <= Qt::Key_F4) keyboardFocus_ = true;
  if (event->type() == QEvent::KeyPress && isActiveWindow()) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ours = widget && (widget->window() == this || widget->window() == surface_);
    // The view and the cabinet's controls, not the menu bar.
    const bool cabinet = widget && (widget == view || widget->window() == surface_);
    // F11 and, in full screen, Escape belong to the window, whatever the game is doing.
    if (ours && (key->key() == Qt::Key_F11 || (key->key() == Qt::Key_Escape && fullScreen_))) {
      if (!key->isAutoRepeat()) setFullScreen(!fullScreen_);
      return true;
    }
    // The game's own keys act before any control sees them.
    if (cabinet && key->modifiers() == Qt::NoModifier && onKeyDown && onKeyDown(key->key(), key->isAutoRepeat()))
      return true;
    switch (key->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        if (!cabinet) break;
        keyboardFocus_ = true;
        tabFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return QMainWindow::eventFilter(watched, event);  // the control with the focus presses itself
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (!cabinet) break;
        keyboardFocus_ = true;
        moveFocus(key->key());
        return true;
      default:
        break;
    }
    if (ours && !key->text().isEmpty()) {
      if (KeyPreview && onKeyPress) {
        int ascii = key->text().at(0).unicode();
        onKeyPress(ascii);
      }
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MurkoScreen::closeEvent(QCloseEvent* event) {
  if (onClose) onClose();
  event->accept();
}

}  // namespace murko
