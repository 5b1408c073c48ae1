#include "shell/options.h"

#include <QAction>
#include <QGroupBox>

#include "art/picturebox.h"
#include "core/corrections.h"
#include "core/reelspeed.h"
#include "game/game.h"
#include "game/notices.h"
#include "game/players.h"
#include "game/playerslot.h"
#include "host/language.h"
#include "screen/cabinetcontrols.h"
#include "screen/frmmurkooptions.h"
#include "screen/meters.h"
#include "screen/murkoscreen.h"
#include "shell/autoplayoptions.h"
#include "shell/windowahead.h"
#include "shell/windowplace.h"

namespace murko {

namespace {
// Each statistic's caption, then what follows it: with games played (on opening, after a slot
// change), and bare (on opening, after a slot change). The runs of blanks are the game's own.
struct StatisticTexts {
  const char* caption;
  const char* playedOpening;
  const char* playedChange;
  const char* bareOpening;
  const char* bareChange;

  QString text(const char* tail) const {
    return QCoreApplication::translate("murko::Options", caption) + QLatin1String(tail);
  }
};
constexpr StatisticTexts kCurrentPlayer = {QT_TRANSLATE_NOOP("murko::Options", "Current Player"), "    ", "   ", "    ",
                                           "    "};
constexpr StatisticTexts kGames = {QT_TRANSLATE_NOOP("murko::Options", "Games Played"), "            ", "            ",
                                   "      ", "          "};
constexpr StatisticTexts kWager = {QT_TRANSLATE_NOOP("murko::Options", "Total Wagered"), "           ", "           ",
                                   "     ", "         "};
constexpr StatisticTexts kTotalWon = {QT_TRANSLATE_NOOP("murko::Options", "Total Won"), "                   ",
                                      "                   ", "      ", "          "};
constexpr StatisticTexts kWinLose = {QT_TRANSLATE_NOOP("murko::Options", "Winning/Losing"), "           ",
                                     "           ", "     ", "      "};
constexpr StatisticTexts kReturned = {QT_TRANSLATE_NOOP("murko::Options", "Returned To Player"), "     % ", "     % ",
                                      "     ", " "};
constexpr StatisticTexts kInvested = {QT_TRANSLATE_NOOP("murko::Options", "Total Invested"), "             ",
                                      "             ", "      ", "     "};
constexpr StatisticTexts kFreeSpins = {QT_TRANSLATE_NOOP("murko::Options", "Freespins Won"), "            ", "     ",
                                       "     ", "     "};

QString onText() { return QCoreApplication::translate("murko::FrmMurkoOptions", "ON", "an option switched on"); }
QString offText() { return QCoreApplication::translate("murko::FrmMurkoOptions", "OFF", "an option switched off"); }

QString vacantText() { return QCoreApplication::translate("murko::FrmMurkoOptions", "Vacant", "an empty player slot"); }

// The current player's caption with the run of blanks each moment gives it.
QString currentPlayerText(const char* blanks) { return kCurrentPlayer.text(blanks); }

constexpr std::int16_t kSpeeds[5] = {1, 2, 4, 8, 10};
}  // namespace

long long returnedPercent(long long total, long long wager) {
  // Whole numbers throughout: 29 won of 100 wagered is 29, never 28.999...
  const long long scaled = total * 100;
  return scaled / wager - (scaled % wager != 0 && (scaled < 0) != (wager < 0) ? 1 : 0);
}

Options::Options(Game& game, AutoplayOptions& autoplayOptions)
    : g(game),
      autoplayOptions_(autoplayOptions),
      ahead_(std::make_unique<WindowAhead<FrmMurkoOptions>>(game, [] { return new FrmMurkoOptions; })) {
  QObject::connect(g.screen->controls().mnuplayer(), &QAction::triggered, [this] { mnuplayer_Click(); });
}

Options::~Options() { delete dialog_; }

QString Options::playerInCapitals() const { return QString::fromStdString(g.m.currentplayer()).toUpper(); }

void Options::mnuplayer_Click() {
  // Only in the player's own turn: a slot chosen in a spin would book the spin, or credit its
  // win, to another player than the one who staked it.
  if (dialog_ || !g.mode.mayOpen(Door::Options)) return;
  g.sound(122);
  g.mode.offerGamble(false);
  dialog_ = ahead_->take();
  connectControls();
  g.present(*dialog_, [this] { Form_QueryUnload(); });
  Form_Load();
}

void Options::connectControls() {
  FrmMurkoOptions& d = *dialog_;
  for (int i = 1; i <= 6; ++i)
    QObject::connect(d.machine[i], &QAbstractButton::clicked, [this, i] { machine_Click(i); });
  for (int i = 1; i <= 2; ++i) QObject::connect(d.sounds[i], &QAbstractButton::clicked, [this, i] { sounds_Click(i); });
  for (int i = 0; i <= 2; ++i)
    QObject::connect(d.Amtpayout[i], &QAbstractButton::clicked, [this, i] { Amtpayout_Click(i); });
  for (int i = 0; i <= 4; ++i)
    QObject::connect(d.setspeed[i], &QAbstractButton::clicked, [this, i] { setspeed_Click(i); });
  for (int i = 1; i <= 2; ++i)
    QObject::connect(d.wincounter[i], &QAbstractButton::clicked, [this, i] { wincounter_Click(i); });
  QObject::connect(d.chkreducemotion, &QAbstractButton::clicked, [this](bool on) { chkreducemotion_Click(on); });
  QObject::connect(d.Btndeletedetails, &QAbstractButton::clicked, [this] { Btndeletedetails_Click(); });
  QObject::connect(d.btnokplayer, &QAbstractButton::clicked, [this] { btnokplayer_Click(); });
  QObject::connect(d.cmdlargescreen, &QAbstractButton::clicked, [this] { cmdlargescreen_Click(); });
  QObject::connect(d.cmdorigonal, &QAbstractButton::clicked, [this] { cmdorigonal_Click(); });
  QObject::connect(d.cmdfullscreen, &QAbstractButton::clicked, [this] { cmdfullscreen_Click(); });
  QObject::connect(d.cmblanguage, &QComboBox::activated, [this](int index) { cmblanguage_Click(index); });
  QObject::connect(d.cmdautoplay, &QAbstractButton::clicked, [this] {
    if (dialog_) autoplayOptions_.cmdautoplay_Click(*dialog_);
  });
  d.onPlayer1KeyPress = [this](int& key) { player1_KeyPress(key); };
}

void Options::Form_Load() {
  Machine& m = g.m;
  FrmMurkoOptions& d = *dialog_;
  g.sound(122);
  g.savePlayer();
  for (int i = 1; i <= 6; ++i) {
    const QString name = slotName(g.host.settings(), i);
    d.machine[i]->setText(name.isEmpty() ? vacantText() : name.toUpper());
  }
  if (const auto current = playerSlotOf(m.playerslot())) {
    FrmMurkoOptions::select(d.machine[current->number()]);
    machine_Click(current->number());
    if (!dialog_) return;  // a notice of the load was answered by closing the dialog
  }
  selectWinCounterAndSpeed();
  for (int k = 0; k <= 2; ++k)
    if (m.machinepay() == kPayoutLevels[k]) {
      FrmMurkoOptions::select(d.Amtpayout[k]);
      Amtpayout_Click(k);
    }
  if (m.soundonoff() == kTrue) {
    FrmMurkoOptions::select(d.sounds[1]);
    sounds_Click(1);
  } else if (m.soundonoff() == kFalse) {
    FrmMurkoOptions::select(d.sounds[2]);
    sounds_Click(2);
  }
  showStatistics(Moment::Opening);
  d.chkreducemotion->setChecked(m.reducemotion());
  showLanguages();
}

// The desktop's language first, then each language under its own name.
void Options::showLanguages() {
  FrmMurkoOptions& d = *dialog_;
  d.cmblanguage->clear();
  d.cmblanguage->addItem(tr("As the desktop (%1)").arg(languageName(desktopLanguage())), QString());
  for (const QString& code : kLanguages) d.cmblanguage->addItem(languageName(code), code);
  d.cmblanguage->setCurrentIndex(std::max(0, d.cmblanguage->findData(storedLanguage(g.host.settings()))));
  d.lbllanguagenote->setVisible(false);
}

// Kept at once for the whole game; the game speaks it from the next start, as its windows are
// made ahead and the cabinet's texts are set as play goes.
void Options::cmblanguage_Click(int Index) {
  if (!dialog_ || Index < 0) return;
  const QString code = dialog_->cmblanguage->itemData(Index).toString();
  storeLanguage(g.host.settings(), code);
  const QString chosen = code.isEmpty() ? desktopLanguage() : code;
  dialog_->lbllanguagenote->setVisible(chosen != currentLanguage());
}

void Options::showStatistics(Moment moment) {
  const Machine& m = g.m;
  FrmMurkoOptions& d = *dialog_;
  const bool played = m.games() != 0;
  const auto text = [&](const StatisticTexts& t) {
    return t.text(played ? (moment == Moment::Opening ? t.playedOpening : t.playedChange)
                         : (moment == Moment::Opening ? t.bareOpening : t.bareChange));
  };
  d.lblcurrentplayer->setText(text(kCurrentPlayer) + playerInCapitals());
  if (!played) {
    for (auto [label, t] : {std::pair{d.lblgames, &kGames},
                            {d.lblwager, &kWager},
                            {d.lbltotalwon, &kTotalWon},
                            {d.lblwinlose, &kWinLose},
                            {d.lblreturned, &kReturned},
                            {d.lblinvested, &kInvested},
                            {d.lblfreespins, &kFreeSpins}})
      label->setText(text(*t));
    return;
  }
  d.lblgames->setText(text(kGames) + QString::number(m.games()));
  d.lblwager->setText(text(kWager) + QString::number(m.wager()));
  d.lbltotalwon->setText(text(kTotalWon) + QString::number(m.total()));
  d.lblwinlose->setText(text(kWinLose) + QString::number(static_cast<long long>(m.bank()) - m.amountinvested()));
  if (m.wager() != 0) d.lblreturned->setText(text(kReturned) + QString::number(returnedPercent(m.total(), m.wager())));
  d.lblinvested->setText(text(kInvested) + QString::number(m.amountinvested()));
  d.lblfreespins->setText(text(kFreeSpins) + QString::number(m.howmanyspins()));
}

void Options::selectWinCounterAndSpeed() {
  FrmMurkoOptions& d = *dialog_;
  if (g.m.winroll() == 1) {
    d.wincounter[1]->setText(QStringLiteral(" ") + onText() + QStringLiteral(" "));
    FrmMurkoOptions::select(d.wincounter[1]);
    wincounter_Click(1);
  } else {
    d.wincounter[2]->setText(QStringLiteral(" ") + offText());
    FrmMurkoOptions::select(d.wincounter[2]);
    wincounter_Click(2);
  }
  // A vacant slot's speed 0 is played (and stored) as the nearest speed: the dialog says so.
  const std::int16_t speed = nearestReelSpeed(g.m.reelspeed());
  for (int k = 0; k <= 4; ++k)
    if (speed == kSpeeds[k]) {
      FrmMurkoOptions::select(d.setspeed[k]);
      setspeed_Click(k);
    }
}

// A win still on show belongs to the player who won it: another player's money is never
// counted up, flashed or offered for a gamble.
void Options::forgetPendingWin() {
  Machine& m = g.m;
  g.stopWinDisplay();
  m.forgetSpinWin();
  g.play->forgetWinCount();
  g.lines->forgetWinLines();
  g.lines->hideHighlights();
  g.screen->meters().showWinText(QString(), QString());
  g.mode.offerGamble(false);
}

void Options::machine_Click(int Index) {
  if (!dialog_ || Index < 1 || Index > 6) return;
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  FrmMurkoOptions& d = *dialog_;
  // While the player's saves fail the store holds an older player: reloading it, or leaving
  // it for another, would lose the play since. The player stays until a save goes through.
  if (!g.saveWatch.lastFailed() || g.savePlayer()) {
    if (m.playerslot() != std::to_string(Index)) forgetPendingWin();
    tellLoadNotes(g, selectSlot(m, g.host.settings(), Index));
    g.events.announce(g.playerOnMachine());
  } else if (const auto current = playerSlotOf(m.playerslot()); current && current->number() != Index) {
    FrmMurkoOptions::select(d.machine[current->number()]);
    g.saveWatch.tellUnsaved(g.host);
    return;
  }
  if (!dialog_) return;  // closed meanwhile
  d.player1->setFocus();
  d.lblcurrentplayer->setText(currentPlayerText("   ") + playerInCapitals());
  g.showCredit();
  s.setWindowTitle(MurkoScreen::titleFor(playerInCapitals()));
  d.machine[Index]->setText(m.currentplayer().empty() ? vacantText() : playerInCapitals());
  showStatistics(Moment::SlotChange);
  selectWinCounterAndSpeed();
  d.chkreducemotion->setChecked(m.reducemotion());  // each player's own
}

void Options::player1_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13 || !dialog_) return;
  KeyAscii = 0;
  Machine& m = g.m;
  MurkoScreen& s = *g.screen;
  FrmMurkoOptions& d = *dialog_;
  const QString typed = d.player1->text();
  if (typed.isEmpty() || typed.size() > kLongestName) {
    g.host.messageBox(typed.isEmpty() ? tr("Nothing Entered") : tr("Name Too Long"), Game::messageTitle(),
                      MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok, [this](MessageAnswer) {
                        if (!dialog_) return;
                        dialog_->player1->clear();
                        dialog_->lblcurrentplayer->setText(currentPlayerText("  ") + playerInCapitals());
                      });
    return;
  }
  m.setCurrentPlayer(typed.toStdString());
  d.player1->clear();
  d.lblcurrentplayer->setText(currentPlayerText("  ") + playerInCapitals());
  g.showCredit();
  s.setWindowTitle(MurkoScreen::titleFor(playerInCapitals()));
  if (const auto current = playerSlotOf(m.playerslot())) d.machine[current->number()]->setText(playerInCapitals());
  g.savePlayer();
}

void Options::Btndeletedetails_Click() {
  if (!dialog_) return;
  g.host.messageBox(tr("Are you sure you want to Delete Current Player's Details ?"), Game::messageTitle(),
                    MessageIcon::Critical, MessageButtons::YesNo, MessageAnswer::No,
                    [this](MessageAnswer answer) { deleteDetailsAnswered(answer); });
}

void Options::deleteDetailsAnswered(MessageAnswer answer) {
  if (!dialog_) return;
  if (answer == MessageAnswer::Yes) {
    Machine& m = g.m;
    FrmMurkoOptions& d = *dialog_;
    forgetPendingWin();
    deletePlayerDetails(m, g.host.settings());
    g.events.announce(g.playerOnMachine(true));
    d.lblcurrentplayer->setText(currentPlayerText("   ") + playerInCapitals());
    d.lblgames->setText(kGames.text(kGames.playedOpening) + "0");
    d.lblwager->setText(kWager.text(kWager.playedOpening) + "0");
    d.lbltotalwon->setText(kTotalWon.text(kTotalWon.playedOpening) + "0");
    d.lblwinlose->setText(kWinLose.text(kWinLose.playedOpening) + "0");
    d.lblreturned->setText(kReturned.text(kReturned.playedOpening));
    d.lblinvested->setText(kInvested.text(kInvested.playedOpening) + "0");
    d.lblfreespins->setText(kFreeSpins.text(kFreeSpins.playedChange) + "0");
    // The credit reads 0, not blank, so the main window never shows a credit it does not have.
    g.showCredit();
  }
  closeDialog();
}

void Options::sounds_Click(int Index) {
  if (Index == 1) g.m.setSoundOn(true);
  if (Index == 2) g.m.setSoundOn(false);
}

void Options::Amtpayout_Click(int Index) {
  if (Index >= 0 && Index <= 2) g.m.setMachinePay(kPayoutLevels[Index]);
}

void Options::setspeed_Click(int Index) {
  if (Index < 0 || Index > 4) return;
  g.m.setReelSpeed(kSpeeds[Index]);
  if (dialog_) dialog_->speedlab->setText(tr("Current Speed =") + QStringLiteral("   ") + QString::number(Index + 1));
}

void Options::wincounter_Click(int Index) {
  if (!dialog_) return;
  FrmMurkoOptions& d = *dialog_;
  if (Index == 1) {
    g.m.setWinRoll(1);
    d.wincounter[1]->setText(QStringLiteral(" ") + onText());
    d.wincounter[2]->setText(QString());
  } else if (Index == 2) {
    g.m.setWinRoll(0);
    d.wincounter[2]->setText(QStringLiteral(" ") + offText());
    d.wincounter[1]->setText(QString());
  }
}

// Takes effect at once: the next tick of every animation reads it.
void Options::chkreducemotion_Click(bool on) { g.m.setReduceMotion(on); }

void Options::btnokplayer_Click() {
  if (!dialog_) return;
  g.sound(122);
  g.savePlayer();
  dialog_->player1->clear();
  g.lines->hideHighlights();
  applyStartupCorrections(g.m);
  closeDialog();
}

// Every way of closing the dialog ends here; the dialog is deleted once its close has returned.
void Options::Form_QueryUnload() {
  if (!dialog_) return;
  g.sound(122);
  g.lines->hideHighlights();
  g.mode.offerGamble(false);
  // Zero speeds from a vacant slot and unplayable stored values become playable ones.
  applyStartupCorrections(g.m);
  g.savePlayer();
  dialog_->player1->clear();
  dialog_ = nullptr;
  g.play->resumeSeries();  // the player now chosen may have a series to play on
}

void Options::closeDialog() {
  if (dialog_) dialog_->close();
}

void Options::cmdlargescreen_Click() {
  if (!dialog_) return;
  const QSize screen = g.host.screenSize();
  // A notice closes the dialog once it is answered.
  if (screen == QSize(800, 600)) {
    return g.host.messageBox(tr("Already 800 X 600 resolution !!\r"), Game::messageTitle(), MessageIcon::Information,
                             MessageButtons::Ok, MessageAnswer::Ok, [this](MessageAnswer) { closeDialog(); });
  } else if (!g.host.canChangeScreenSize()) {
    return tellCannotSwitch();
  } else {
    // Stored before the switch: a run that ends without undoing it leaves the next start the way back.
    const bool firstSwitch = !storedOriginalMode(g);
    if (firstSwitch) storeOriginalMode(g, screen);
    if (g.host.changeScreenSize(800, 600)) {
      g.screen->fillScreen(true);
      g.screen->move(0, 0);
    } else {
      if (firstSwitch) storeOriginalMode(g, std::nullopt);
      return tellCannotSwitch();
    }
  }
  closeDialog();
}

void Options::cmdorigonal_Click() {
  if (!dialog_) return;
  if (!g.host.canChangeScreenSize()) {
    return tellCannotSwitch();
  } else {
    g.host.restoreScreenSize();
    undoLeftoverMode(g);
    // A window that filled the smaller mode goes back to its own place.
    const bool filled = g.screen->fillsScreen();
    g.screen->fillScreen(false);
    if (!filled) g.screen->move(0, 0);
  }
  closeDialog();
}

void Options::cmdfullscreen_Click() {
  if (!dialog_) return;
  closeDialog();
  g.screen->setFullScreen(true);
}

void Options::tellCannotSwitch() {
  g.host.messageBox(tr("This display cannot change its screen size !!\r"), Game::messageTitle(),
                    MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok,
                    [this](MessageAnswer) { closeDialog(); });
}

}  // namespace murko
