#include "screen/murkoscreen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>

#include <array>

#include "art/picturebox.h"
#include "art/pictures.h"
#include "core/tables.h"
#include "screen/accessibility.h"
#include "screen/cabinetcontrols.h"
#include "screen/cabinetkeys.h"
#include "screen/cabinetview.h"
#include "screen/fittedwindow.h"
#include "screen/gamblepanel.h"
#include "screen/highlights.h"
#include "screen/keyboardfocus.h"
#include "screen/meterlabel.h"
#include "screen/meters.h"
#include "screen/panels.h"
#include "screen/paylinedrawing.h"
#include "screen/reels.h"
#include "screen/spokennames.h"
#include "screen/windowplacement.h"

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
  controls_ = std::make_unique<CabinetControls>(*this, *surface_);
  controls_->nameBetButtons(kLinesPlayed.back());
  focus_ = std::make_unique<KeyboardFocus>(*surface_, *controls_);
  // The view owns the cabinet from here on.
  view_ = new CabinetView(surface_, this);
  setCentralWidget(view_);
  meters_ = std::make_unique<Meters>(*surface_);
  highlights_ = std::make_unique<Highlights>(*surface_, *lineLayer, Lineflash);
  reels_ = std::make_unique<Reels>(*surface_, *view_);
  creditPanel_ = std::make_unique<CreditPanel>(*surface_);
  gamblePanel_ = std::make_unique<GamblePanel>(*pandouble);
  seriesPanel_ = std::make_unique<SeriesPanel>(*surface_);
  autoplayBadge_ = std::make_unique<AutoplayBadge>(*surface_);
  renewAccessibleInterfaces(*surface_);
  view_->onScaleSettled = [this](qreal scale) { art.rescale(scale); };
  art.onRescaled = [this] { refreshPictures(); };
  place_ = new WindowPlacement(
      *this, [this] { return windowManagerKeepsState && windowManagerKeepsState(); },
      [this] {
        if (onPlaceChanged) onPlaceChanged();
      });
  keys_ = std::make_unique<CabinetKeys>(*this, *focus_, *place_);
  qApp->installEventFilter(keys_.get());
  // The cabinet at its own size to begin with (adjustSize would keep to two thirds of the screen).
  resize(sizeHint());
}

MurkoScreen::~MurkoScreen() = default;

void MurkoScreen::announce(const QString& text) { murko::announce(*announcement, text); }

void MurkoScreen::refreshPictures() {
  cabinet_->setPixmap(art.background());
  for (auto* box : surface_->findChildren<art::PictureBox*>()) box->refresh();
  for (auto* button : surface_->findChildren<PictureButton*>()) button->refreshFaces();
  if (gamblewin->pixmap().isNull()) return;  // the banners come with the hidden panels
  gamblewin->setPixmap(art.banner(art::Banner::Win));
  gamblelose->setPixmap(art.banner(art::Banner::Lose));
}

void MurkoScreen::setFullScreen(bool on) { place_->setFullScreen(on); }
bool MurkoScreen::fullScreen() const { return place_->fullScreen(); }
bool MurkoScreen::maximizedHere() const { return place_->maximizedHere(); }
QRect MurkoScreen::normalPlace() const { return place_->normalPlace(); }
void MurkoScreen::fillScreen(bool on) { place_->fillScreen(on); }
bool MurkoScreen::fillsScreen() const { return place_->fillsScreen(); }
void MurkoScreen::maximize() { place_->maximize(); }
void MurkoScreen::fitInside(const QRect& area) { place_->fitInside(area); }
void MurkoScreen::keepKeyboardFocus() { focus_->keep(); }
const FocusRing* MurkoScreen::focusRing() const { return focus_->ring(); }

void MurkoScreen::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The cabinet is the view's picture, not the window's child: it is turned off with the window.
  if (event->type() == QEvent::EnabledChange) surface_->setEnabled(isEnabled());
  if (event->type() == QEvent::WindowStateChange) place_->stateChanged();
}

void MurkoScreen::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  place_->moved();
}

void MurkoScreen::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  place_->moved();
}

void MurkoScreen::buildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("menubar");
  const auto add = [&](const char* name, const QString& caption) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  QAction* mnuplayer = add("mnuplayer", tr("Options", "menu"));
  QAction* mnuptble = add("mnuptble", tr("&Paytable", "menu"));
  add("mnuabout", tr("&about", "menu"));
  QAction* Mnupaylines = add("Mnupaylines", tr("PayLines", "menu"));
  QAction* mnuhistory = add("mnuhistory", tr("&History", "menu"));
  // The history may be looked at exactly when Options may: never mid-spin, in a series or gamble.
  connect(mnuplayer, &QAction::enabledChanged, mnuhistory, &QAction::setEnabled);
  connect(mnuplayer, &QAction::visibleChanged, mnuhistory,
          [mnuplayer, mnuhistory] { mnuhistory->setVisible(mnuplayer->isVisible()); });
  add("mnuexit", tr("&exit", "menu"));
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
    hideFromScreenReader(window);  // read as the table `reels`
    auto* strip = new ReelStrip(window, art.symbols(), r);
    strip->setObjectName(QString("reel%1").arg(r));
    strip->setTopTwips(-1875);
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
    }
  for (int i = 1; i <= 26; ++i) {
    auto* marker = new art::PictureBox(surface);
    marker->setObjectName(QString("lin(%1)").arg(i));
    placeTwips(marker, markerLeftTwips(i), kMarkerTopTwips[i], kMarkerWidthTwips, kMarkerHeightTwips);
    marker->setPicture(art.linepics(), i == 26 ? 1 : i);
    marker->setAccessibleName(i == 26 ? tr("Line 1 marker, right") : tr("Line %1 marker").arg(i));
    marker->setEnabled(i == 26);
  }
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
  QLabel* PANELBANK = meterLabel("PANELBANK", x[0], kMeterTop + 180, widths / 2 + 300, 600, "digits");
  QLabel* Lblcredit = meterLabel("Lblcredit", x[0] + widths / 2 + 300, kMeterTop + 240, widths / 2 - 300, 540, "money");
  auto* captionwin = meterLabel("captionwin", x[1], kMeterTop, widths, 210, "caption");
  captionwin->setText(tr("WIN", "meter caption: the win of the last spin"));
  meterLabel("LABWIN", x[1], kMeterTop + 180, widths / 2 + 300, 600, "digits");
  QLabel* lblwin = meterLabel("lblwin", x[1] + widths / 2 + 300, kMeterTop + 240, widths / 2 - 300, 540, "money");
  QLabel* LABLASTBET = meterLabel("LABLASTBET", x[2], kMeterTop, widths, 210, "caption");
  LABLASTBET->setText(tr("LAST BET", "meter caption: the stake of the last spin"));
  meterLabel("lbllast", x[2], kMeterTop + 180, widths, 600, "digits");
  QLabel* LABTHISWIN = meterLabel("LABTHISWIN", x[2], kMeterTop, widths, 210, "caption");
  LABTHISWIN->setText(tr("THIS WIN", "meter caption: the win of the free spin just played"));
  LABTHISWIN->hide();
  QLabel* Lblcurrentwin = meterLabel("Lblcurrentwin", x[2], kMeterTop + 180, widths, 600, "digits");
  Lblcurrentwin->hide();
  QLabel* spinsleft = meterLabel("spinsleft", 1010, kButtonRowA + 90, 10140, 480, "status");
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
    pictureButton(qPrintable(QString("payline(%1)").arg(i)), static_cast<int>(art::Button::Lines1) + i - 1,
                  1010 + (i - 1) * 1000, kButtonRowA);
  PictureButton* COINSIN = pictureButton("COINSIN", static_cast<int>(art::Button::Coin), 6120, kButtonRowA);
  PictureButton* notes = pictureButton("notes", static_cast<int>(art::Button::Note), 7120, kButtonRowA);
  PictureButton* doublebutton = pictureButton("doublebutton", static_cast<int>(art::Button::Gamble), 8120, kButtonRowA);
  PictureButton* autoplayon = pictureButton("autoplayon", static_cast<int>(art::Button::AutoplayOn), 9640, kButtonRowA);
  PictureButton* autoplayoff =
      pictureButton("autoplayoff", static_cast<int>(art::Button::AutoplayOff), 9640, kButtonRowA);
  autoplayoff->hide();
  // Right-clicking AUTOPLAY ON sets the autoplay limits.
  autoplayon->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* autoplayleft = new QLabel(autoplayoff);
  autoplayleft->setObjectName("autoplayleft");
  new SheetWhenShown(autoplayleft, kAutoplayLeftStyle);
  autoplayleft->setAlignment(Qt::AlignCenter);
  autoplayleft->setAttribute(Qt::WA_TransparentForMouseEvents);
  // In the corner beside OFF, clear of the button's caption.
  autoplayleft->setGeometry(autoplayoff->width() - 34, autoplayoff->height() - 17, 32, 15);
  autoplayleft->hide();
  PictureButton* takewin = pictureButton("takewin", static_cast<int>(art::Button::TakeWin), 8120, kButtonRowA);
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
    pictureButton(qPrintable(QString("play(%1)").arg(i)), static_cast<int>(art::Button::Bet1) + i - 1,
                  1010 + (i - 1) * 1700, kButtonRowB);
  PictureButton* Btnreturn2game =
      pictureButton("Btnreturn2game", static_cast<int>(art::Button::ReturnToGame), 1010, kButtonRowB);
  Btnreturn2game->setText(tr("Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )"));
  Btnreturn2game->setAccessibleName(tr("Return to game"));
  Btnreturn2game->setAccessibleDescription(Btnreturn2game->text());
  Btnreturn2game->hide();
}

void MurkoScreen::buildPanels() {
  auto* pannomoney = new QLabel(tr("Not enough credit !"), surface_);
  pannomoney->setObjectName("pannomoney");
  new SheetWhenShown(pannomoney, kNoMoneyStyle);
  pannomoney->setAlignment(Qt::AlignCenter);
  placeTwips(pannomoney, 3540, 3300, 5100, 1050);
  pannomoney->hide();
  auto* autoplaystop = new QLabel(surface_);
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
  QLabel* risklab = label("risklab", 30, 40);
  letter(risklab, kRisk);
  label("lblblackred", 94, 24);
  label("lblsuit", 184, 24);
  const auto button = [&](const char* name, art::Button face, int x, int y) {
    auto* b = new PictureButton(pandouble);
    b->setObjectName(name);
    b->setFaceSource([this, face] { return faces(art, face); });
    b->setGeometry(QRect(QPoint(x, y), b->sizeHint()));
    return b;
  };
  piccardholder->setAccessibleDescription(tr("The card drawn"));
  PictureButton* betred = button("betred", art::Button::Red, 250, 122);
  betred->setAccessibleName(tr("Bet on red"));
  PictureButton* betblack = button("betblack", art::Button::Black, 362, 122);
  betblack->setAccessibleName(tr("Bet on black"));
  for (int i = 1; i <= 4; ++i) {
    suitbet[i] = new PictureButton(pandouble);
    suitbet[i]->setObjectName(QString("suitbet(%1)").arg(i));
    suitbet[i]->setDimWhenDisabled(true);
    suitbet[i]->setGeometry(250 + (i - 1) * 56, 212, 44, 44);
    suitbet[i]->setAccessibleName(tr("Bet on %1").arg(spokenSuit(i)));
  }
  PictureButton* cancelbet = button("cancelbet", art::Button::Collect, 522, 334);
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
  auto* Lblpasthistory = new QLabel(tr("past history", "the last five gamble cards"), pandouble);
  Lblpasthistory->setObjectName("Lblpasthistory");
  letterByRole(Lblpasthistory, "caption");
  Lblpasthistory->setGeometry(px(kHistoryLeftTwips[1]), px(kHistoryTopTwips) - 20, 200, 16);
  for (int i = 1; i <= 5; ++i) {
    auto* past = new PictureButton(pandouble);
    past->setObjectName(QString("historypic(%1)").arg(i));
    placeTwips(past, kHistoryLeftTwips[i], kHistoryTopTwips, kHistorySizeTwips, kHistorySizeTwips);
    past->setAttribute(Qt::WA_TransparentForMouseEvents);  // a record, nothing to press
    past->hide();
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
  gamblewin->setPixmap(art.banner(art::Banner::Win));
  gamblelose->setPixmap(art.banner(art::Banner::Lose));
}

void MurkoScreen::closeEvent(QCloseEvent* event) {
  if (onClose) onClose();
  event->accept();
}

}  // namespace murko
