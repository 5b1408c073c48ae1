#include "history/history.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include "game/game.h"
#include "history/historyreader.h"
#include "history/recallwindow.h"
#include "history/savefile.h"
#include "screen/cabinetcontrols.h"
#include "screen/murkoscreen.h"

namespace murko {

namespace {
constexpr int kRecalled = 10;
constexpr int kRetryMs = 1000;

// A name for the suggested file from the player's name: letters and digits only, never a path.
QString fileSafe(const QString& name) {
  QString safe;
  for (QChar c : name)
    if (c.isLetterOrNumber()) safe += c;
  return safe.isEmpty() ? QStringLiteral("player") : safe.left(32);
}
}  // namespace

History::History(Game& game) : g(game), store_(game.host.dataFolder(), game.host.spareFolder()) {
  QObject::connect(g.screen->controls().mnuhistory(), &QAction::triggered, [this] { mnuhistory_Click(); });
  // Window-modal over the History window; the export runs when a file is chosen.
  chooseCsvFile = [](QWidget& over, const QString& suggested, std::function<void(const QString&)> chosen) {
    auto* dialog = new QFileDialog(&over, tr("Save as CSV..."), suggested, tr("CSV files (*.csv)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    dialog->open();
  };
  // Opened once the game is up (the first frame does not wait for it), before the recorder
  // hears the player loaded; what the opening found is told once the screen is there.
  startup_ = g.events.subscribe([this](const GameEvent& event) {
    if (!std::holds_alternative<PlayerChanged>(event) && !std::holds_alternative<PlayerSaving>(event)) return;
    if (!opened_) open();
    if (pendingNotice_.isEmpty()) return;
    const QString text = std::exchange(pendingNotice_, QString());
    g.host.post([this, text] { tellOnce(text); });
  });
  recorder_ = std::make_unique<history::Recorder>(g.events, store_, [] { return QDateTime::currentMSecsSinceEpoch(); });
  recorder_->onWriteFailed = [this] { return afterWriteFailed(); };
  store_.onHold = [this](history::HistoryStore::Hold hold) { held(hold); };
  store_.onReopened = [this](history::HistoryStore::Opened opened) {
    const QString text = opened == history::HistoryStore::Opened::Failed ? cannotKeepText() : setAsideText();
    g.host.post([this, text] { tellOnce(text); });
  };
}

QString History::setAsideText() const {
  return tr("The game history could not be read. It was kept as\n%1\nand a new history has been started.")
      .arg(QDir::toNativeSeparators(store_.setAsideName()));
}

QString History::cannotKeepText() const {
  return tr("The game history cannot be kept in\n%1\nThe game plays on without it.")
      .arg(QDir::toNativeSeparators(g.host.dataFolder()));
}

void History::open() {
  opened_ = true;
  switch (store_.open()) {
    case history::HistoryStore::Opened::SetAside:
      pendingNotice_ = setAsideText();
      break;
    case history::HistoryStore::Opened::Failed:
      pendingNotice_ = cannotKeepText();
      break;
    default:
      break;
  }
  if (!store_.waitingSetAsideName().isEmpty() && pendingNotice_.isEmpty())
    pendingNotice_ = tr("The games that were waiting to go into the game history could not be read. "
                        "They were kept as\n%1")
                         .arg(QDir::toNativeSeparators(store_.waitingSetAsideName()));
}

// A held file is only waited for: every second the store tries again, on the event loop, each
// try failing at once while the file is still held. A full disk, or a file that can only be
// read, is told once in a run; a disk that still fails a read or a write at the next try (one
// that fails once is no news) is told as any other word of the history, once in a run.
void History::held(history::HistoryStore::Hold hold) {
  using Hold = history::HistoryStore::Hold;
  // Everything waiting is written: a word of a full or failing disk is old news.
  if (hold == Hold::None) return g.host.takeDownMessage(MessageSubject::HistoryWriting);
  retryLater();
  // A failing disk is told at the next try, if it still fails.
  if (hold == Hold::Busy || hold == Hold::Failing ||
      std::exchange(hold == Hold::Full ? toldFull_ : toldReadOnly_, true))
    return;
  const QString text = hold == Hold::Full ? tr("Sorry... The game history could not be written !!!\r"
                                               "The disk is full.\r"
                                               "Your games are kept, and written as soon as there is room.")
                                          : tr("Sorry... The game history could not be written !!!\r"
                                               "Its file can only be read.\r"
                                               "Your games are kept, and written as soon as it can be written.");
  g.host.post([this, text] {
    g.host.messageBox(text, Game::messageTitle(), MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok, {},
                      MessageSubject::HistoryWriting);
  });
}

void History::tellHeld(const QString& text) {
  g.host.post([this, text] { tellOnce(text, MessageSubject::HistoryWriting); });
}

void History::retryLater() {
  if (std::exchange(retrying_, true)) return;
  g.host.after(kRetryMs, [this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    retrying_ = false;
    if (store_.retry() != history::HistoryStore::Opened::Waiting) return;
    if (store_.hold() == history::HistoryStore::Hold::Failing)
      tellHeld(
          tr("Sorry... The game history could not be written !!!\r"
             "The disk fails to read or write it.\r"
             "Your games are kept, and written as soon as it answers."));
    retryLater();
  });
}

History::~History() {
  // The store's last try for what waits tells no one: nothing here is left to hear it.
  store_.onHold = nullptr;
  store_.onReopened = nullptr;
  delete window_;
}

void History::tellOnce(const QString& text, MessageSubject subject) {
  if (told_) return;
  told_ = true;
  g.host.messageBox(text, Game::messageTitle(), MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok, {},
                    subject);
}

// A write that fails (a damaged file; never a busy one or a full disk, which are waited for)
// sets the file aside and starts a new one; play never waits on the history.
bool History::afterWriteFailed() {
  const auto opened = store_.startAfresh();
  const QString text = opened == history::HistoryStore::Opened::Failed
                           ? tr("The game history cannot be written in\n%1\nThe game plays on without it.")
                                 .arg(QDir::toNativeSeparators(g.host.dataFolder()))
                           : tr("The game history could not be written. It was kept as\n%1\nand a new history has been "
                                "started.")
                                 .arg(QDir::toNativeSeparators(store_.setAsideName()));
  g.host.post([this, text] { tellOnce(text); });
  return opened != history::HistoryStore::Opened::Failed;
}

void History::mnuhistory_Click() {
  if (window_ || !g.mode.mayOpen(Door::History)) return;
  if (!opened_) open();
  g.sound(122);
  const int slot = history::slotNumber(playerSlotOf(g.m.playerslot()));
  const QString player = QString::fromStdString(g.m.currentplayer()).toUpper();
  window_ = new history::RecallWindow(g.art, store_.lastGames(slot, kRecalled), player);
  window_->onSaveCsv = [this] { cmdsave_Click(); };
  window_->onFirstFrame = [this, slot] { countFigures(slot); };
  g.present(*window_, [this] { window_ = nullptr; });
}

// Every kept game is read on a worker once the window is up, some milliseconds for ten thousand
// that would hold up its first frame on a busy machine; the statistics page shows them when
// they come, and a window closed by then never gets them.
// Games still waiting for a file another program holds are put in as they come.
void History::countFigures(int slot) {
  const auto show = [this, window = window_, slot](std::vector<history::GameSummary> fromFile) {
    const std::vector<history::GameSummary> games = store_.withWaiting(slot, std::move(fromFile));
    window->showFigures(history::figuresOf(games, history::machineOdds()), history::gainSeries(games));
  };
  if (!store_.isOpen() && !store_.waiting()) return show({});
  QtConcurrent::run([file = store_.fileName(), slot] {
    return history::readSummaries(file, slot);
  }).then(window_, show);
}

void History::cmdsave_Click() {
  if (!window_) return;
  const QString player = QString::fromStdString(g.m.currentplayer());
  const QString suggested = QDir::home().filePath(QStringLiteral("murko-history-%1.csv").arg(fileSafe(player)));
  chooseCsvFile(*window_, suggested, [this](const QString& file) { saveCsv(file); });
}

void History::saveCsv(const QString& file) {
  if (!window_ || file.isEmpty()) return;
  QSaveFile out(file);
  const bool saved = out.open(QIODevice::WriteOnly) &&
                     store_.exportCsv(history::slotNumber(playerSlotOf(g.m.playerslot())), out) &&
                     history::commitWhole(out);
  if (!saved)
    g.host.messageBox(tr("The history could not be saved as\n%1").arg(QDir::toNativeSeparators(file)),
                      Game::messageTitle(), MessageIcon::Critical);
}

}  // namespace murko
