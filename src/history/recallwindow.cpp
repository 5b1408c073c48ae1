/*
 * Builds the recall dialog: a header, a stack of two pages for recalling single spins and for
 * statistics, and a row of buttons. The constructor lays out every game's spins in steps_, and
 * showStep() refills the header, the reels, the fact labels and the gamble cards from the step at
 * step_. Earlier, Later and the arrow keys move step_ only while the recall page shows. The
 * statistics page stays empty until showFigures() hands it the counted figures and series;
 * onSaveCsv and onFirstFrame are called back when set.
 */
#include "history/recallwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "art/pictures.h"
#include "screen/murkopays.h"

namespace murko::history {

namespace {

constexpr const char* kBannerStyle =
    "QLabel { color: #ff3b2f; font: bold 28px 'DejaVu Serif'; letter-spacing: 10px; padding: 4px 22px;"
    " border: 2px solid #b08a40; border-radius: 8px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #4a0606, stop:1 #1a0204); }";
// Gamble card pictures; each card label is 4 pixels larger to hold its 2-pixel border.
constexpr QSize kCardPicture{48, 68};

// The role goes in a dynamic property for the style sheet to match; a null role or name leaves it
// unset.
QLabel* label(const QString& text, const char* role, QWidget* parent, const char* name = nullptr) {
  auto* l = new QLabel(text, parent);
  if (role) l->setProperty("role", role);
  if (name) l->setObjectName(name);
  return l;
}

// Named "card" so the style sheet can draw all these panels alike.
QFrame* card(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setObjectName("card");
  return f;
}

// A missing credit shows as "-".
QString credits(std::optional<std::int64_t> value) { return value ? QString::number(*value) : QStringLiteral("-"); }

// One sentence per verdict; a value outside the enum gives an empty text.
QString verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::NoGames:
      return QCoreApplication::translate("murko::history::RecallWindow", "No games yet.");
    case Verdict::TooFewGames:
      return QCoreApplication::translate("murko::history::RecallWindow",
                                         "Too few games to tell luck from the machine's mathematics.");
    case Verdict::AboveBand:
      return QCoreApplication::translate("murko::history::RecallWindow",
                                         "Above the band: the machine has been lucky for you.");
    case Verdict::BelowBand:
      return QCoreApplication::translate("murko::history::RecallWindow",
                                         "Below the band: the machine has been unlucky for you.");
    case Verdict::InsideBand:
      return QCoreApplication::translate("murko::history::RecallWindow",
                                         "Inside the band: the machine has paid as its mathematics says.");
  }
  return {};
}

}  // namespace

// Only a reference to the pictures is kept, so they must outlive the window.
RecallWindow::RecallWindow(const art::Pictures& art, std::vector<GameRecord> games, QString player, QWidget* parent)
    : CabinetDialog(parent), art_(art), games_(std::move(games)), player_(std::move(player)) {
  setObjectName("frmmurkohistory");
  setWindowTitle(tr("History"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(22, 20, 22, 18);
  layout->setSpacing(10);

  auto* header = new QHBoxLayout;
  lblbanner = label(tr("RECALL"), nullptr, this, "lblbanner");
  lblbanner->setStyleSheet(kBannerStyle);
  // As wide for STATISTICS as for RECALL, so the titles beside it stay put.
  lblbanner->setText(tr("STATISTICS"));
  lblbanner->setFixedWidth(lblbanner->sizeHint().width());
  // The width fixed, the banner goes back to its first title.
  lblbanner->setText(tr("RECALL"));
  lblbanner->setAlignment(Qt::AlignCenter);
  header->addWidget(lblbanner);
  auto* titles = new QVBoxLayout;
  lblgame = label({}, "title", this, "lblgame");
  lbltime = label({}, "note", this, "lbltime");
  titles->addWidget(lblgame);
  titles->addWidget(lbltime);
  header->addSpacing(12);
  header->addLayout(titles, 1);
  layout->addLayout(header);

  pages_ = new QStackedWidget(this);
  pages_->addWidget(buildRecall());
  pages_->addWidget(buildStatistics());
  layout->addWidget(pages_, 1);

  auto* buttons = new QHBoxLayout;
  cmdolder = new QPushButton(QStringLiteral("\u25C0  ") + tr("Earlier"), this);
  cmdolder->setObjectName("cmdolder");
  cmdnewer = new QPushButton(tr("Later") + QStringLiteral("  \u25B6"), this);
  cmdnewer->setObjectName("cmdnewer");
  cmdstatistics = new QPushButton(tr("Statistics"), this);
  cmdstatistics->setObjectName("cmdstatistics");
  cmdsave = new QPushButton(tr("Save as CSV..."), this);
  cmdsave->setObjectName("cmdsave");
  cmdclose = new QPushButton(tr("Close"), this);
  cmdclose->setObjectName("cmdclose");
  // Their own disabled look, so the end of the recall shows plainly on either button.
  for (QPushButton* b : {cmdolder, cmdnewer})
    b->setStyleSheet(QStringLiteral("QPushButton:disabled { color: #6a5a48; border-color: #5a4424; background: #1c0608; }"));
  // A dialog's buttons pass the focus round with the arrows; here the arrows step the recall.
  for (QPushButton* b : {cmdolder, cmdnewer, cmdstatistics, cmdsave, cmdclose}) {
    // With auto-default off, a focused button never becomes the dialog's default, so Return does
    // not press it.
    b->setAutoDefault(false);
    b->installEventFilter(this);
  }
  buttons->addWidget(cmdolder);
  buttons->addWidget(cmdnewer);
  buttons->addStretch(1);
  buttons->addWidget(cmdstatistics);
  buttons->addWidget(cmdsave);
  buttons->addWidget(cmdclose);
  layout->addLayout(buttons);

  connect(cmdolder, &QPushButton::clicked, this, [this] { stepBack(); });
  connect(cmdnewer, &QPushButton::clicked, this, [this] { stepForward(); });
  connect(cmdstatistics, &QPushButton::clicked, this, [this] { showStatistics(!statisticsShown()); });
  connect(cmdsave, &QPushButton::clicked, this, [this] {
    // With no onSaveCsv set, the button does nothing.
    if (onSaveCsv) onSaveCsv();
  });
  connect(cmdclose, &QPushButton::clicked, this, [this] { close(); });

  // games_[0] is the last game, so the steps run from the oldest game to the newest, each game's
  // spins in order: games of 2, 1 and 3 spins at indexes 0, 1 and 2 give (2,0), (2,1), (2,2),
  // (1,0), (0,0), (0,1).
  for (int g = static_cast<int>(games_.size()) - 1; g >= 0; --g)
    for (int s = 0; s < static_cast<int>(games_[g].spins.size()); ++s) steps_.push_back({g, s});
  // The newest game's paid spin.
  for (int i = 0; i < stepCount(); ++i)
    if (steps_[i].game == 0) {
      // The first step of game 0 is its spin 0; when no game has a spin, nothing matches and step_
      // is left as it was.
      step_ = i;
      break;
    }
  showStep();
}

QWidget* RecallWindow::buildRecall() {
  auto* page = new QWidget(this);
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  reels = new RecallReels(art_, page);
  reels->setAccessibleName(tr("Reels as they stopped"));
  left->addWidget(reels);
  lblstep = label({}, "digits", page, "lblstep");
  lblstep->setAlignment(Qt::AlignCenter);
  left->addWidget(lblstep);
  lblwins = label({}, "stat", page, "lblwins");
  lblwins->setWordWrap(true);
  // A fixed height keeps the layout still between spins that pay on few lines and many.
  lblwins->setFixedHeight(96);
  lblwins->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  left->addWidget(lblwins);
  row->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  QFrame* facts = card(page);
  facts->setMinimumWidth(250);
  auto* grid = new QGridLayout(facts);
  grid->setContentsMargins(12, 10, 12, 10);
  grid->setVerticalSpacing(6);
  int line = 0;
  // Adds a heading and a right-aligned value on the next grid row, and returns the value label for
  // showStep to fill.
  const auto fact = [&](const QString& heading, const char* name) {
    grid->addWidget(label(heading, "heading", facts), line, 0);
    QLabel* value = label({}, "digits", facts, name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, line++, 1);
    return value;
  };
  lblbet = fact(tr("BET PER LINE"), "lblbet");
  lbllines = fact(tr("LINES", "the number of paylines played"), "lbllines");
  lblstake = fact(tr("STAKE"), "lblstake");
  lblcreditbefore = fact(tr("CREDIT BEFORE"), "lblcreditbefore");
  lblspinwin = fact(tr("SPIN WIN"), "lblspinwin");
  lblwin = fact(tr("GAME WIN"), "lblwin");
  lblcreditafter = fact(tr("CREDIT AFTER"), "lblcreditafter");
  right->addWidget(facts);
  QFrame* gamble = card(page);
  auto* gambleLayout = new QVBoxLayout(gamble);
  gambleLayout->setContentsMargins(12, 8, 12, 8);
  gambleLayout->addWidget(label(tr("GAMBLE"), "heading", gamble));
  gamblecards = new QWidget(gamble);
  gamblecards->setObjectName("gamblecards");
  auto* cardRow = new QHBoxLayout(gamblecards);
  // The row ends in a stretch; showStep inserts the cards before it, so they line up at the left.
  cardRow->setContentsMargins(0, 0, 0, 0);
  cardRow->addStretch(1);
  // Tall enough for one card with its border, so the panel keeps its height when a game had no
  // bets.
  gamblecards->setMinimumHeight(kCardPicture.height() + 4);
  gambleLayout->addWidget(gamblecards);
  lblgamble = label({}, "note", gamble, "lblgamble");
  lblgamble->setWordWrap(true);
  lblgamble->setMinimumHeight(60);
  gambleLayout->addWidget(lblgamble);
  right->addWidget(gamble);
  right->addStretch(1);
  row->addLayout(right);
  return page;
}

QWidget* RecallWindow::buildStatistics() {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(label(tr("GAIN OR LOSS SINCE THE FIRST GAME"), "heading", page));
  chart = new CreditChart(page);
  chart->setAccessibleName(tr("Gain or loss since the first game, game by game"));
  column->addWidget(chart, 1);
  QFrame* facts = card(page);
  auto* inside = new QVBoxLayout(facts);
  inside->setContentsMargins(12, 10, 12, 10);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(5);
  // QT_TR_NOOP only marks the headings for translation; tr translates them as the labels are made.
  static constexpr const char* kHeadings[kFigureCount] = {
      QT_TR_NOOP("STAKED / WON"),         QT_TR_NOOP("YOUR RETURN"),
      QT_TR_NOOP("THE MACHINE'S RETURN"), QT_TR_NOOP("95% BAND"),
      QT_TR_NOOP("HIT FREQUENCY"),        QT_TR_NOOP("FREE-SPIN SERIES"),
      QT_TR_NOOP("BIGGEST WIN"),          QT_TR_NOOP("LONGEST RUN WITHOUT A WIN")};
  static constexpr const char* kNames[kFigureCount] = {"lblstaked", "lblreturn", "lblexact",   "lblband",
                                                       "lblhits",   "lblseries", "lblbiggest", "lbllongest"};
  for (int i = 0; i < kFigureCount; ++i) {
    // Two columns of four: figures 0 to 3 take grid columns 0 and 1, figures 4 to 7 columns 2 and
    // 3, so figure 5 goes on row 1 in column 2.
    const int row = i % 4, col = (i / 4) * 2;
    grid->addWidget(label(tr(kHeadings[i]), "heading", facts), row, col);
    figures[i] = label({}, "digits", facts, kNames[i]);
    figures[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(figures[i], row, col + 1);
  }
  grid->setColumnMinimumWidth(2, 40);
  inside->addLayout(grid);
  lblverdict = label({}, "note", facts, "lblverdict");
  lblverdict->setWordWrap(true);
  inside->addWidget(lblverdict);
  // What each figure counts, so that a figure can be checked against the games themselves.
  lblmeaning = label(tr("A game is a paid spin with its free spins and its gamble. A hit is a game that paid "
                        "anything; the biggest win is the most one game paid; a run without a win counts "
                        "games in a row that paid nothing. The 95% band is where 95 sessions in 100 of "
                        "these games at these bets end, from the machine's exact odds; it is drawn once "
                        "it lies wholly above a return of nothing."),
                     "note", facts, "lblmeaning");
  lblmeaning->setWordWrap(true);
  inside->addWidget(lblmeaning);
  column->addWidget(facts);
  return page;
}

// Null when step_ lies outside steps_, as it does when there are no steps.
const GameRecord* RecallWindow::currentGame() const {
  return step_ >= 0 && step_ < stepCount() ? &games_[steps_[step_].game] : nullptr;
}

// Relies on currentGame for the range check; a step's spin index is always inside its game's
// spins.
const SpinRecord* RecallWindow::currentSpin() const {
  const GameRecord* g = currentGame();
  return g ? &g->spins[steps_[step_].spin] : nullptr;
}

void RecallWindow::stepBack() {
  // Stepping is ignored while the statistics page shows, and at either end.
  if (statisticsShown() || step_ <= 0) return;
  --step_;
  showStep();
}

void RecallWindow::stepForward() {
  if (statisticsShown() || step_ + 1 >= stepCount()) return;
  ++step_;
  showStep();
}

void RecallWindow::showStep() {
  cmdolder->setEnabled(step_ > 0);
  cmdnewer->setEnabled(step_ + 1 < stepCount());
  const GameRecord* g = currentGame();
  const SpinRecord* s = currentSpin();
  // A null spin leaves the reels as an empty bed.
  reels->show(s, g ? g->linesplayed : 0);
  // The cards of the step shown before are deleted; a deleted widget leaves its layout.
  for (QLabel* l : gamblecards->findChildren<QLabel*>()) delete l;
  if (!g) {
    lblgame->setText(player_.isEmpty() ? tr("No games yet") : player_ + tr(": no games yet"));
    lbltime->setText(tr("Games appear here once they are played."));
    for (QLabel* l : {lblstep, lblwins, lblbet, lbllines, lblstake, lblcreditbefore, lblspinwin, lblwin, lblcreditafter,
                      lblgamble})
      l->clear();
    return;
  }
  // The game's age: 0 for the last game, 1 for the one before it.
  const int age = steps_[step_].game;
  lblgame->setText(age == 0 ? tr("Last game") : tr("Game %1 before the last").arg(age));
  // The state is added only for a game that did not complete.
  lbltime->setText(
      tr("%1 of the last %2 · %3%4")
          .arg(age + 1)
          .arg(games_.size())
          // The date in the language's own words and order (the default locale follows the language).
          .arg(QLocale().toString(QDateTime::fromMSecsSinceEpoch(g->startedMs),
                                  tr("d MMM yyyy, HH:mm:ss", "the date of a game, as QDateTime writes it")))
          .arg(g->state == GameState::Complete ? QString() : QStringLiteral(" · ") + stateShown(g->state)));
  lblstep->setText(spinTitle(*s));
  QStringList wins;
  for (const LineWin& w : s->lineWins)
    wins << tr("Line %1: %2 x %3 pays %4").arg(w.line).arg(w.run).arg(symbolTitle(w.symbol)).arg(w.pay);
  if (s->scatterPay > 0) wins << tr("%1 scatters pay %2").arg(s->scatters).arg(s->scatterPay);
  // The multiplier is listed only when it was above 1 and the spin paid.
  if (s->multiplier > 1 && s->spinwin > 0) wins << tr("Multiplied by %1").arg(s->multiplier);
  // Two to a row: a spin can pay on many lines.
  QString winText;
  // A wide gap after each even entry and a line break after each odd one, nothing after the last:
  // five wins give rows of two, two and one.
  for (int i = 0; i < wins.size(); ++i) winText += wins[i] + (i + 1 == wins.size() ? "" : i % 2 == 0 ? "      " : "\n");
  lblwins->setText(wins.isEmpty() ? tr("No win") : winText);
  lblbet->setText(QString::number(g->betperline));
  lbllines->setText(QString::number(g->linesplayed));
  // A resumed game with no credit before shows no stake.
  lblstake->setText(g->resumed && !g->creditBefore ? QStringLiteral("-") : QString::number(g->stake));
  lblcreditbefore->setText(credits(g->creditBefore ? std::optional<std::int64_t>(*g->creditBefore) : std::nullopt));
  lblspinwin->setText(QString::number(s->spinwin));
  lblwin->setText(QString::number(g->won()));
  // A game still in play has no credit after to show.
  lblcreditafter->setText(credits(g->state == GameState::InPlay ? std::nullopt : g->creditAfter()));
  auto* cards = static_cast<QHBoxLayout*>(gamblecards->layout());
  int place = 0;
  for (const BetRecord& b : g->bets) {
    auto* c = new QLabel(gamblecards);
    const QPixmap face = art_.imagelistcards().picture(b.card);
    // Scaled in device pixels, so the card stays sharp on a high-density screen.
    c->setPixmap(face.scaled(kCardPicture * face.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    c->setToolTip(tr("%1 on %2: %3").arg(b.stake).arg(choiceText(b.choice), cardText(b.card)));
    c->setStyleSheet(b.won ? "border: 2px solid #ffdf7e; border-radius: 4px;" : "border: 2px solid #7a1010; border-radius: 4px;");
    c->setFixedSize(kCardPicture + QSize(4, 4));
    // Inserted in order before the row's stretch.
    cards->insertWidget(place++, c);
    // Made after the window may already show, so each card must be shown itself.
    c->show();
  }
  QStringList bets;
  for (const BetRecord& b : g->bets)
    bets << tr("%1 on %2, %3: %4")
                .arg(b.stake)
                .arg(choiceText(b.choice), cardText(b.card), b.won ? tr("won %1").arg(b.stakeAfter) : tr("lost"));
  // Not gambled at all; gambled with no bets, so the stake was taken and collected; or each bet on
  // a line of its own.
  if (!g->gambled())
    lblgamble->setText(tr("Not gambled"));
  else if (bets.isEmpty())
    lblgamble->setText(tr("%1 taken into the gamble and collected").arg(g->gambleStake));
  else
    lblgamble->setText(bets.join('\n'));
}

// The filter sits on every button: left and right go to keyPressEvent, and returning true keeps
// the button from moving the focus.
bool RecallWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return CabinetDialog::eventFilter(watched, event);
}

// The platform's Save keys call onSaveCsv when it is set; any other key goes to CabinetDialog.
void RecallWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Left)
    stepBack();
  else if (event->key() == Qt::Key_Right)
    stepForward();
  else if (event->matches(QKeySequence::Save) && onSaveCsv)
    onSaveCsv();
  else
    CabinetDialog::keyPressEvent(event);
}

void RecallWindow::paintEvent(QPaintEvent* event) {
  CabinetDialog::paintEvent(event);
  // std::exchange returns the flag's old value, so only the first paint goes on to schedule the
  // call.
  if (std::exchange(framed_, true)) return;
  // A zero timer runs onFirstFrame from the event loop, after this first paint has returned.
  QTimer::singleShot(0, this, [this] {
    if (onFirstFrame) onFirstFrame();
  });
}

// Page 1 is the statistics page, added second in the constructor.
bool RecallWindow::statisticsShown() const { return pages_->currentIndex() == 1; }

// The step buttons hide on the statistics page; going back to the recall calls showStep, which
// also restores the header's titles.
void RecallWindow::showStatistics(bool on) {
  pages_->setCurrentIndex(on ? 1 : 0);
  lblbanner->setText(on ? tr("STATISTICS") : tr("RECALL"));
  cmdstatistics->setText(on ? tr("Recall") : tr("Statistics"));
  cmdolder->setVisible(!on);
  cmdnewer->setVisible(!on);
  if (on) {
    lblgame->setText(player_.isEmpty() ? tr("Statistics") : player_);
    lbltime->setText(figuresShown_ ? figuresNote_ : tr("Counting the games kept..."));
  } else {
    showStep();
  }
}

// The figures may come before or after the page is first shown: the note is kept for
// showStatistics, and the header changes now only while the page shows.
void RecallWindow::showFigures(const Figures& f, GainSeries series) {
  figuresShown_ = true;
  chart->setSeries(std::move(series));
  figuresNote_ = tr("%n games kept", nullptr, static_cast<int>(f.games));
  const QString none = QStringLiteral("-");
  figures[0]->setText(QStringLiteral("%1 / %2").arg(f.staked).arg(f.won));
  // With nothing staked there is no return to show.
  figures[1]->setText(f.staked > 0 ? percentText(f.actualReturn) : none);
  figures[2]->setText(f.theoreticalReturn ? percentText(*f.theoreticalReturn) : none);
  const std::optional<BandEnds> ends = bandEnds(f);
  // The band's ends when bandEnds gives them, else how many games it needs, else "-".
  figures[3]->setText(ends             ? tr("%1 to %2").arg(percentText(ends->low), percentText(ends->high))
                      : f.gamesForBand ? tr("after %n games", nullptr, static_cast<int>(*f.gamesForBand))
                                       : none);
  figures[4]->setText(f.hitFrequency > 0 ? percentText(f.hitFrequency) + QStringLiteral(" (") +
                                               oneInText(f.hitFrequency) + ')'
                                         : none);
  figures[5]->setText(QString::number(f.series));
  figures[6]->setText(QString::number(f.biggestWin));
  // One game is written out on its own; any other count goes through the plural form.
  figures[7]->setText(f.longestRunWithoutWin == 1 ? tr("1 game")
                                                  : tr("%n games", nullptr, static_cast<int>(f.longestRunWithoutWin)));
  lblverdict->setText(verdictText(verdictOf(f)));
  if (statisticsShown()) lbltime->setText(figuresNote_);
}

}  // namespace murko::history
