#include "history/historystore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace murko::history {

namespace {

constexpr int kSchemaVersion = 1;

// The schema. A game's mutable summary lives on its row; spins and bets are only ever added,
// each with the write that added it and the books mark of that write's save.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS games ("
    " id INTEGER PRIMARY KEY, slot INTEGER NOT NULL, player TEXT NOT NULL, started INTEGER NOT NULL,"
    " betperline INTEGER NOT NULL, linesplayed INTEGER NOT NULL, machinepay INTEGER NOT NULL,"
    " credit_before INTEGER, stake INTEGER NOT NULL, gamble_stake INTEGER NOT NULL, state INTEGER NOT NULL,"
    " resumed INTEGER NOT NULL, spins_won INTEGER NOT NULL, won INTEGER NOT NULL, credit_after INTEGER,"
    " series INTEGER NOT NULL, writes INTEGER NOT NULL, mark_wager INTEGER NOT NULL, mark_total INTEGER NOT NULL,"
    " mark_played INTEGER NOT NULL, mark_series INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS games_by_slot ON games (slot, id)",
    "CREATE TABLE IF NOT EXISTS spins ("
    " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE, n INTEGER NOT NULL,"
    " free_spin INTEGER NOT NULL, free_spins_total INTEGER NOT NULL, stops TEXT NOT NULL, window TEXT NOT NULL,"
    " line_wins TEXT NOT NULL, scatters INTEGER NOT NULL, scatter_pay INTEGER NOT NULL,"
    " multiplier INTEGER NOT NULL, spinwin INTEGER NOT NULL, awarded INTEGER NOT NULL, write INTEGER NOT NULL,"
    " mark_wager INTEGER NOT NULL, mark_total INTEGER NOT NULL, mark_played INTEGER NOT NULL,"
    " mark_series INTEGER NOT NULL, PRIMARY KEY (game, n)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS bets ("
    " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE, n INTEGER NOT NULL,"
    " stake INTEGER NOT NULL, choice INTEGER NOT NULL, suit INTEGER NOT NULL, card INTEGER NOT NULL,"
    " won INTEGER NOT NULL, stake_after INTEGER NOT NULL, write INTEGER NOT NULL,"
    " mark_wager INTEGER NOT NULL, mark_total INTEGER NOT NULL, mark_played INTEGER NOT NULL,"
    " mark_series INTEGER NOT NULL, PRIMARY KEY (game, n)) WITHOUT ROWID",
};

constexpr const char* kGameColumns =
    "id, slot, player, started, betperline, linesplayed, machinepay, credit_before, stake, gamble_stake, state,"
    " resumed, writes";

// SQL keeps an empty text apart from none (NULL); ours are never none.
QString text(const QString& value) { return value.isNull() ? QStringLiteral("") : value; }

// A window as fifteen letters, a from the first symbol; stops and line wins as numbers.
QString windowText(const std::array<Symbol, kCells>& window) {
  QString text;
  for (Symbol s : window) text += QChar('a' + symbolIndex(s));
  return text;
}

std::array<Symbol, kCells> windowOf(const QString& text) {
  std::array<Symbol, kCells> window{};
  for (int i = 0; i < kCells && i < text.size(); ++i) {
    const int index = text[i].unicode() - 'a';
    window[i] = static_cast<Symbol>(index >= 0 && index < kSymbolCount ? index : 0);
  }
  return window;
}

QString stopsText(const std::array<std::int16_t, kReels>& stops) {
  QStringList parts;
  for (auto stop : stops) parts << QString::number(stop);
  return parts.join(' ');
}

std::array<std::int16_t, kReels> stopsOf(const QString& text) {
  std::array<std::int16_t, kReels> stops{};
  const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
  for (int i = 0; i < kReels && i < parts.size(); ++i) stops[i] = static_cast<std::int16_t>(parts[i].toInt());
  return stops;
}

QString lineWinsText(const std::vector<LineWin>& wins) {
  QStringList parts;
  for (const LineWin& w : wins)
    parts << QStringLiteral("%1:%2:%3:%4").arg(w.line).arg(symbolIndex(w.symbol)).arg(w.run).arg(w.pay);
  return text(parts.join(' '));
}

std::vector<LineWin> lineWinsOf(const QString& text) {
  std::vector<LineWin> wins;
  for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
    const QStringList f = part.split(':');
    if (f.size() != 4) continue;
    const int symbol = f[1].toInt();
    wins.push_back({f[0].toInt(), static_cast<Symbol>(symbol >= 0 && symbol < kSymbolCount ? symbol : 0),
                    f[2].toInt(), f[3].toInt()});
  }
  return wins;
}

void bindMark(QSqlQuery& q, const BooksMark& mark) {
  q.addBindValue(mark.wager);
  q.addBindValue(mark.total);
  q.addBindValue(mark.freespinsplayed);
  q.addBindValue(mark.freespinstotal);
}

QVariant optional(const std::optional<std::int64_t>& value) {
  return value ? QVariant::fromValue<qlonglong>(*value) : QVariant();
}

// A spreadsheet reads a cell that starts with = + - or @ as a formula: a player's name is text.
QString csvField(const QString& text) {
  QString field = text;
  if (!field.isEmpty() && QStringLiteral("=+-@").contains(field[0])) field.prepend('\'');
  if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
    field = '"' + QString(field).replace('"', QStringLiteral("\"\"")) + '"';
  return field;
}

}  // namespace

HistoryStore::HistoryStore(QString folder) : folder_(std::move(folder)) {
  static std::atomic<int> made{0};
  connection_ = QStringLiteral("murko-history-%1").arg(made++);
}

HistoryStore::~HistoryStore() { close(); }

QString HistoryStore::fileName(const QString& folder) { return QDir(folder).filePath(QStringLiteral("history.sqlite")); }

void HistoryStore::close() {
  open_ = false;
  checkpoint_.waitForFinished();
  if (!QSqlDatabase::contains(connection_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

HistoryStore::Opened HistoryStore::open() {
  close();
  counts_.clear();
  if (folder_.isEmpty() || !QDir().mkpath(folder_)) return Opened::Failed;
  const bool existed = QFile::exists(fileName());
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(fileName());
    // Another program holding the file: wait a moment, never long enough to hold up play.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    open_ = db.open() && usable();
  }
  if (open_) return existed ? Opened::Existing : Opened::Fresh;
  return startAfresh();
}

HistoryStore::Opened HistoryStore::startAfresh() {
  close();
  counts_.clear();
  const QString file = fileName();
  if (QFile::exists(file)) {
    setAside_ = file + QStringLiteral(".unreadable-") +
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int n = 2; QFile::exists(setAside_); ++n) setAside_ = setAside_.section('~', 0, 0) + '~' + QString::number(n);
    if (!QFile::rename(file, setAside_)) return Opened::Failed;
    // The journal belongs to the file set aside; a new database must not pick it up.
    for (const char* suffix : {"-wal", "-shm"})
      if (QFile::exists(file + suffix)) QFile::rename(file + suffix, setAside_ + suffix);
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    open_ = db.open() && usable();
  }
  if (!open_) {
    close();
    return Opened::Failed;
  }
  return Opened::SetAside;
}

// Readable whole, writable, in WAL mode and with our schema; anything less is set aside.
bool HistoryStore::usable() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next() ||
      q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
    return false;
  // A process kill loses nothing in WAL mode at this level; only a power cut could lose the last writes.
  if (!q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")) || !q.exec(QStringLiteral("PRAGMA foreign_keys=ON")) ||
      !q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")))
    return false;
  if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() || q.value(0).toString() != QLatin1String("ok"))
    return false;
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next() || q.value(0).toInt() > kSchemaVersion) return false;
  return makeSchema();
}

bool HistoryStore::makeSchema() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  // BEGIN IMMEDIATE takes the write lock at once: a read-only or locked file shows here.
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  bool ok = true;
  for (const char* statement : kSchema) ok = ok && q.exec(QString::fromLatin1(statement));
  ok = ok && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
  if (!ok) {
    q.exec(QStringLiteral("ROLLBACK"));
    return false;
  }
  // The columns must be the ones we write: a file of another shape is not ours.
  ok = q.exec(QStringLiteral("SELECT %1, spins_won, won, credit_after, series, mark_wager, mark_total, mark_played,"
                             " mark_series FROM games LIMIT 0")
                  .arg(QLatin1String(kGameColumns))) &&
       q.exec(QStringLiteral("SELECT game, n, free_spin, free_spins_total, stops, window, line_wins, scatters,"
                             " scatter_pay, multiplier, spinwin, awarded, write, mark_wager FROM spins LIMIT 0")) &&
       q.exec(QStringLiteral("SELECT game, n, stake, choice, suit, card, won, stake_after, write, mark_wager FROM bets"
                             " LIMIT 0"));
  return q.exec(QString::fromLatin1(ok ? "COMMIT" : "ROLLBACK")) && ok;
}

bool HistoryStore::updateSummary(const GameRecord& game, const BooksMark& mark) {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral(
      "UPDATE games SET player = ?, gamble_stake = ?, state = ?, resumed = ?, spins_won = ?, won = ?,"
      " credit_after = ?, series = ?, writes = ?, mark_wager = ?, mark_total = ?, mark_played = ?, mark_series = ?"
      " WHERE id = ?"));
  q.addBindValue(text(QString::fromStdString(game.player)));
  q.addBindValue(game.gambleStake);
  q.addBindValue(static_cast<int>(game.state));
  q.addBindValue(game.resumed ? 1 : 0);
  q.addBindValue(qlonglong(game.spinsWon()));
  q.addBindValue(qlonglong(game.won()));
  q.addBindValue(optional(game.creditAfter()));
  q.addBindValue(game.hadSeries() ? 1 : 0);
  q.addBindValue(game.writes);
  bindMark(q, mark);
  q.addBindValue(qlonglong(game.id));
  return q.exec();
}

bool HistoryStore::write(GameRecord& game, const BooksMark& mark) {
  if (!open_) return false;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.transaction()) return false;
  GameRecord next = game;
  ++next.writes;
  QSqlQuery q(db);
  bool ok = true;
  const bool isNew = next.id == 0;
  if (isNew) {
    q.prepare(QStringLiteral(
        "INSERT INTO games (slot, player, started, betperline, linesplayed, machinepay, credit_before, stake,"
        " gamble_stake, state, resumed, spins_won, won, credit_after, series, writes, mark_wager, mark_total,"
        " mark_played, mark_series) VALUES (?, '', ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0)"));
    q.addBindValue(next.slot);
    q.addBindValue(qlonglong(next.startedMs));
    q.addBindValue(next.betperline);
    q.addBindValue(next.linesplayed);
    q.addBindValue(next.machinepay);
    q.addBindValue(next.creditBefore ? QVariant(*next.creditBefore) : QVariant());
    q.addBindValue(next.stake);
    ok = q.exec();
    next.id = q.lastInsertId().toLongLong();
  }
  ok = ok && updateSummary(next, mark);
  if (ok && next.spinsWritten < next.spins.size()) {
    q.prepare(QStringLiteral(
        "INSERT INTO spins (game, n, free_spin, free_spins_total, stops, window, line_wins, scatters, scatter_pay,"
        " multiplier, spinwin, awarded, write, mark_wager, mark_total, mark_played, mark_series)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (std::size_t i = next.spinsWritten; ok && i < next.spins.size(); ++i) {
      const SpinRecord& s = next.spins[i];
      q.addBindValue(qlonglong(next.id));
      q.addBindValue(int(i));
      q.addBindValue(s.freeSpin);
      q.addBindValue(s.freeSpinsTotal);
      q.addBindValue(stopsText(s.stops));
      q.addBindValue(windowText(s.window));
      q.addBindValue(lineWinsText(s.lineWins));
      q.addBindValue(s.scatters);
      q.addBindValue(s.scatterPay);
      q.addBindValue(s.multiplier);
      q.addBindValue(s.spinwin);
      q.addBindValue(s.awarded);
      q.addBindValue(next.writes);
      bindMark(q, mark);
      ok = q.exec();
    }
  }
  if (ok && next.betsWritten < next.bets.size()) {
    q.prepare(QStringLiteral(
        "INSERT INTO bets (game, n, stake, choice, suit, card, won, stake_after, write, mark_wager, mark_total,"
        " mark_played, mark_series) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (std::size_t i = next.betsWritten; ok && i < next.bets.size(); ++i) {
      const BetRecord& b = next.bets[i];
      q.addBindValue(qlonglong(next.id));
      q.addBindValue(int(i));
      q.addBindValue(b.stake);
      q.addBindValue(static_cast<int>(b.choice.kind));
      q.addBindValue(b.choice.suit);
      q.addBindValue(b.card);
      q.addBindValue(b.won ? 1 : 0);
      q.addBindValue(b.stakeAfter);
      q.addBindValue(next.writes);
      bindMark(q, mark);
      ok = q.exec();
    }
  }
  if (ok && isNew) {
    if (counts_.contains(next.slot))
      ++counts_[next.slot];
    else
      count(next.slot);  // counted in the transaction, with the new game
    prune(next.slot);
  }
  if (!ok || !db.commit()) {
    db.rollback();
    counts_.erase(next.slot);
    return false;
  }
  next.spinsWritten = next.spins.size();
  next.betsWritten = next.bets.size();
  game = std::move(next);
  if (++writesSinceCheckpoint_ >= kWritesPerCheckpoint) checkpointAside();
  return true;
}

// Copying the journal into the database file (and syncing it to the disk) takes milliseconds:
// it runs on a worker, with a connection of its own, while the game's writes go on.
void HistoryStore::waitForCheckpoint() { checkpoint_.waitForFinished(); }

void HistoryStore::checkpointAside() {
  if (checkpoint_.isRunning()) return;
  writesSinceCheckpoint_ = 0;
  const QString file = fileName(), name = connection_ + QStringLiteral("-checkpoint");
  checkpoint_ = QtConcurrent::run([file, name] {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(file);
      if (db.open()) QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
  });
}

void HistoryStore::prune(int slot) {
  const int over = counts_[slot] - kGamesKept;
  if (over <= 0) return;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("DELETE FROM games WHERE id IN (SELECT id FROM games WHERE slot = ? ORDER BY id LIMIT ?)"));
  q.addBindValue(slot);
  q.addBindValue(over);
  if (q.exec()) counts_[slot] -= q.numRowsAffected();
}

int HistoryStore::count(int slot) {
  if (!open_) return 0;
  if (const auto known = counts_.find(slot); known != counts_.end()) return known->second;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("SELECT count(*) FROM games WHERE slot = ?"));
  q.addBindValue(slot);
  if (!q.exec() || !q.next()) return 0;
  counts_[slot] = q.value(0).toInt();
  return counts_[slot];
}

bool HistoryStore::clear(int slot) {
  if (!open_) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("DELETE FROM games WHERE slot = ?"));
  q.addBindValue(slot);
  counts_[slot] = 0;
  return q.exec();
}

bool HistoryStore::fill(GameRecord& game) {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT free_spin, free_spins_total, stops, window, line_wins, scatters, scatter_pay,"
                           " multiplier, spinwin, awarded FROM spins WHERE game = ? ORDER BY n"));
  q.addBindValue(qlonglong(game.id));
  if (!q.exec()) return false;
  while (q.next()) {
    SpinRecord s;
    s.freeSpin = q.value(0).toInt();
    s.freeSpinsTotal = q.value(1).toInt();
    s.stops = stopsOf(q.value(2).toString());
    s.window = windowOf(q.value(3).toString());
    s.lineWins = lineWinsOf(q.value(4).toString());
    s.scatters = q.value(5).toInt();
    s.scatterPay = q.value(6).toInt();
    s.multiplier = static_cast<std::int16_t>(q.value(7).toInt());
    s.spinwin = q.value(8).toInt();
    s.awarded = q.value(9).toInt();
    game.spins.push_back(std::move(s));
  }
  q.prepare(QStringLiteral("SELECT stake, choice, suit, card, won, stake_after FROM bets WHERE game = ? ORDER BY n"));
  q.addBindValue(qlonglong(game.id));
  if (!q.exec()) return false;
  while (q.next()) {
    BetRecord b;
    b.stake = q.value(0).toInt();
    const int kind = q.value(1).toInt();
    b.choice.kind = kind == CardBet::Black ? CardBet::Black : kind == CardBet::Suit ? CardBet::Suit : CardBet::Red;
    b.choice.suit = q.value(2).toInt();
    b.card = q.value(3).toInt();
    b.won = q.value(4).toInt() != 0;
    b.stakeAfter = q.value(5).toInt();
    game.bets.push_back(b);
  }
  game.spinsWritten = game.spins.size();
  game.betsWritten = game.bets.size();
  return true;
}

namespace {
GameRecord recordOf(const QSqlQuery& q) {
  GameRecord g;
  g.id = q.value(0).toLongLong();
  g.slot = q.value(1).toInt();
  g.player = q.value(2).toString().toStdString();
  g.startedMs = q.value(3).toLongLong();
  g.betperline = static_cast<std::int16_t>(q.value(4).toInt());
  g.linesplayed = static_cast<std::int16_t>(q.value(5).toInt());
  g.machinepay = static_cast<std::int16_t>(q.value(6).toInt());
  if (!q.value(7).isNull()) g.creditBefore = q.value(7).toInt();
  g.stake = q.value(8).toInt();
  g.gambleStake = q.value(9).toInt();
  const int state = q.value(10).toInt();
  g.state = state == 1 ? GameState::Complete : state == 2 ? GameState::ClosedAtRestart : GameState::InPlay;
  g.resumed = q.value(11).toInt() != 0;
  g.writes = q.value(12).toInt();
  return g;
}
}  // namespace

std::vector<GameRecord> HistoryStore::lastGames(int slot, int count) {
  std::vector<GameRecord> games;
  if (!open_) return games;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("SELECT %1 FROM games WHERE slot = ? ORDER BY id DESC LIMIT ?").arg(QLatin1String(kGameColumns)));
  q.addBindValue(slot);
  q.addBindValue(count);
  if (!q.exec()) return games;
  while (q.next()) games.push_back(recordOf(q));
  for (GameRecord& g : games) fill(g);
  return games;
}

std::optional<GameRecord> HistoryStore::game(std::int64_t id) {
  if (!open_) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.prepare(QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(QLatin1String(kGameColumns)));
  q.addBindValue(qlonglong(id));
  if (!q.exec() || !q.next()) return std::nullopt;
  GameRecord g = recordOf(q);
  if (!fill(g)) return std::nullopt;
  return g;
}

std::vector<GameSummary> HistoryStore::summaries(int slot) {
  std::vector<GameSummary> list;
  if (!open_) return list;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  q.prepare(QStringLiteral("SELECT id, linesplayed, machinepay, stake, won, spins_won, credit_after, series"
                           " FROM games WHERE slot = ? ORDER BY id"));
  q.addBindValue(slot);
  if (!q.exec()) return list;
  list.reserve(kGamesKept);
  while (q.next()) {
    GameSummary s;
    s.id = q.value(0).toLongLong();
    s.linesplayed = static_cast<std::int16_t>(q.value(1).toInt());
    s.machinepay = static_cast<std::int16_t>(q.value(2).toInt());
    s.stake = q.value(3).toInt();
    s.won = q.value(4).toLongLong();
    s.spinsWon = q.value(5).toLongLong();
    if (!q.value(6).isNull()) s.creditAfter = q.value(6).toLongLong();
    s.series = q.value(7).toInt() != 0;
    list.push_back(s);
  }
  return list;
}

std::optional<GameRecord> HistoryStore::reconcile(int slot, const BooksMark& store) {
  if (!open_) return std::nullopt;
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.transaction()) return std::nullopt;
  QSqlQuery q(db);
  std::optional<std::int64_t> lastId;
  bool ok = true;
  // Only the newest games can be ahead of the store: a whole game it never saved goes, then
  // the writes of the last game after the one the store has.
  for (;;) {
    q.prepare(QStringLiteral("SELECT id, mark_wager, mark_total, mark_played, mark_series FROM games WHERE slot = ?"
                             " ORDER BY id DESC LIMIT 1"));
    q.addBindValue(slot);
    if (!(ok = q.exec()) || !q.next()) break;
    const std::int64_t id = q.value(0).toLongLong();
    lastId = id;
    const BooksMark mark{q.value(1).toInt(), q.value(2).toInt(), static_cast<std::int16_t>(q.value(3).toInt()),
                         static_cast<std::int16_t>(q.value(4).toInt())};
    if (mark == store) break;
    q.prepare(QStringLiteral(
        "SELECT max(write) FROM (SELECT write FROM spins WHERE game = ? AND mark_wager = ? AND mark_total = ?"
        " AND mark_played = ? AND mark_series = ? UNION ALL SELECT write FROM bets WHERE game = ? AND"
        " mark_wager = ? AND mark_total = ? AND mark_played = ? AND mark_series = ?)"));
    for (int table = 0; table < 2; ++table) {
      q.addBindValue(qlonglong(id));
      bindMark(q, store);
    }
    if (!(ok = q.exec() && q.next())) break;
    if (!q.value(0).isNull()) {
      const int kept = q.value(0).toInt();
      for (const char* table : {"spins", "bets"}) {
        QSqlQuery undo(db);
        undo.prepare(QStringLiteral("DELETE FROM %1 WHERE game = ? AND write > ?").arg(QLatin1String(table)));
        undo.addBindValue(qlonglong(id));
        undo.addBindValue(kept);
        ok = ok && undo.exec();
      }
      QSqlQuery reopen(db);
      reopen.prepare(QStringLiteral("UPDATE games SET writes = ?, state = 0 WHERE id = ?"));
      reopen.addBindValue(kept);
      reopen.addBindValue(qlonglong(id));
      ok = ok && reopen.exec();
      break;
    }
    q.prepare(QStringLiteral("SELECT min(mark_wager) FROM spins WHERE game = ?"));
    q.addBindValue(qlonglong(id));
    if (!(ok = q.exec() && q.next())) break;
    if (!q.value(0).isNull() && q.value(0).toInt() <= store.wager) break;  // not ahead: a store of another past
    q.prepare(QStringLiteral("DELETE FROM games WHERE id = ?"));
    q.addBindValue(qlonglong(id));
    if (!(ok = q.exec())) break;
    counts_.erase(slot);
    lastId.reset();
  }
  std::optional<GameRecord> inFlight;
  if (ok && lastId) {
    q.prepare(QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(QLatin1String(kGameColumns)));
    q.addBindValue(qlonglong(*lastId));
    if ((ok = q.exec() && q.next())) {
      GameRecord g = recordOf(q);
      if ((ok = fill(g)) && g.state == GameState::InPlay) {
        if (store.freespinstotal > 0 && g.hadSeries()) {
          inFlight = g;
        } else {
          g.state = GameState::ClosedAtRestart;
        }
        ok = updateSummary(g, store);
      }
    }
  }
  if (!ok || !db.commit()) {
    db.rollback();
    return std::nullopt;
  }
  return inFlight;
}

bool HistoryStore::exportCsv(int slot, QIODevice& out) {
  if (!open_) return false;
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  q.prepare(QStringLiteral(
      "SELECT g.id, g.started, g.player, g.betperline, g.linesplayed, g.credit_before, g.stake,"
      " (SELECT stops FROM spins WHERE game = g.id AND n = 0),"
      " (SELECT spinwin FROM spins WHERE game = g.id AND n = 0),"
      " (SELECT count(*) FROM spins WHERE game = g.id AND n > 0),"
      " (SELECT coalesce(sum(spinwin), 0) FROM spins WHERE game = g.id AND n > 0),"
      " (SELECT count(*) FROM bets WHERE game = g.id), g.gamble_stake, g.won, g.credit_after, g.state"
      " FROM games g WHERE g.slot = ? ORDER BY g.id"));
  q.addBindValue(slot);
  if (!q.exec()) return false;
  const auto line = [&out](const QStringList& fields) {
    QStringList cells;
    for (const QString& f : fields) cells << csvField(f);
    return out.write((cells.join(',') + QStringLiteral("\r\n")).toUtf8()) >= 0;
  };
  bool ok = line({"game", "time (UTC)", "player", "bet per line", "lines", "credit before", "stake", "stops",
                  "spin win", "free spins", "free spin win", "gamble bets", "gambled", "won", "credit after", "state"});
  while (ok && q.next()) {
    const auto number = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
    const int state = q.value(15).toInt();
    ok = line({number(0),
               QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong(), Qt::UTC).toString(Qt::ISODate),
               q.value(2).toString(), number(3), number(4), number(5), number(6), q.value(7).toString(), number(8),
               number(9), number(10), number(11), number(12), number(13), number(14),
               stateText(state == 1 ? GameState::Complete
                                    : state == 2 ? GameState::ClosedAtRestart : GameState::InPlay)});
  }
  return ok;
}

}  // namespace murko::history
