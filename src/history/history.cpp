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
#include "screen/murkoscreen.h"

namespace murko {

namespace {
constexpr int kRecalled = 10;

// A name for the suggested file from the player's name: letters and digits only, never a path.
QString fileSafe(const QString& name) {
  QString safe;
  for (QChar c : name)
    if (c.isLetterOrNumber()) safe += c;
  return safe.isEmpty() ? QStringLiteral("player") : safe.left(32);
}
}  // namespace

History::History(Game& game) : g(game), store_(game.host.dataFolder()) {
  QObject::connect(g.screen->mnuhistory, &QAction::triggered, [this] { mnuhistory_Click(); });
  chooseCsvFile = [](QWidget& over, const QString& suggested) {
    return QFileDialog::getSaveFileName(&over, QStringLiteral("Save as CSV..."), suggested,
                                        QStringLiteral("CSV files (*.csv)"));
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
}

void History::open() {
  opened_ = true;
  switch (store_.open()) {
    case history::HistoryStore::Opened::SetAside:
      pendingNotice_ = QStringLiteral("The game history could not be read. It was kept as\n%1\nand a new history "
                                      "has been started.")
                           .arg(QDir::toNativeSeparators(store_.setAsideName()));
      break;
    case history::HistoryStore::Opened::Failed:
      pendingNotice_ = QStringLiteral("The game history cannot be kept in\n%1\nThe game plays on without it.")
                           .arg(QDir::toNativeSeparators(g.host.dataFolder()));
      break;
    default:
      break;
  }
}

History::~History() { delete window_; }

void History::tellOnce(const QString& text) {
  if (told_) return;
  told_ = true;
  g.host.messageBox(text, Game::messageTitle(), MessageIcon::Information);
}

// A write that fails (a damaged file, a full disk) sets the file aside and starts a new one;
// play never waits on the history.
bool History::afterWriteFailed() {
  const auto opened = store_.startAfresh();
  const QString text =
      opened == history::HistoryStore::Opened::Failed
          ? QStringLiteral("The game history cannot be written in\n%1\nThe game plays on without it.")
                .arg(QDir::toNativeSeparators(g.host.dataFolder()))
          : QStringLiteral("The game history could not be written. It was kept as\n%1\nand a new history has been "
                           "started.")
                .arg(QDir::toNativeSeparators(store_.setAsideName()));
  g.host.post([this, text] { tellOnce(text); });
  return opened != history::HistoryStore::Opened::Failed;
}

void History::mnuhistory_Click() {
  if (window_ || !g.mode.mayOpen(Door::History)) return;
  if (!opened_) open();
  g.sound(122);
  const int slot = history::slotNumber(playerSlotOf(g.m.playerslot));
  const QString player = QString::fromStdString(g.m.currentplayer).toUpper();
  window_ = new history::RecallWindow(g.art, store_.lastGames(slot, kRecalled), player);
  window_->onSaveCsv = [this] { cmdsave_Click(); };
  window_->onFirstFrame = [this, slot] { countFigures(slot); };
  g.present(*window_, [this] { window_ = nullptr; });
}

// Every kept game is read on a worker once the window is up, some milliseconds for ten thousand
// that would hold up its first frame on a busy machine; the statistics page shows them when
// they come, and a window closed by then never gets them.
void History::countFigures(int slot) {
  const auto show = [window = window_](const std::vector<history::GameSummary>& games) {
    window->showFigures(history::figuresOf(games, history::machineReturn()), history::gainSeries(games));
  };
  if (!store_.isOpen()) return show({});
  QtConcurrent::run([file = store_.fileName(), slot] { return history::readSummaries(file, slot); })
      .then(window_, show);
}

void History::cmdsave_Click() {
  if (!window_) return;
  const QString player = QString::fromStdString(g.m.currentplayer);
  const QString suggested = QDir::home().filePath(QStringLiteral("murko-history-%1.csv").arg(fileSafe(player)));
  const QString file = chooseCsvFile(*window_, suggested);
  if (file.isEmpty()) return;
  QSaveFile out(file);
  const bool saved = out.open(QIODevice::WriteOnly) &&
                     store_.exportCsv(history::slotNumber(playerSlotOf(g.m.playerslot)), out) && out.commit();
  if (!saved)
    g.host.messageBox(QStringLiteral("The history could not be saved as\n%1").arg(QDir::toNativeSeparators(file)),
                      Game::messageTitle(), MessageIcon::Critical);
}

}  // namespace murko
