#include "history/waitingfile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

#include <limits>

#include "history/savefile.h"

namespace murko::history {

namespace {
constexpr quint32 kMagic = 0x6d6b7771;  // "mkwq"
constexpr quint32 kVersion = 1;
constexpr auto kStreamVersion = QDataStream::Qt_6_4;

QByteArray checksum(const QByteArray& payload) { return QCryptographicHash::hash(payload, QCryptographicHash::Sha256); }

void put(QDataStream& out, const BooksMark& m) {
  out << qint32(m.wager) << qint32(m.total) << qint16(m.freespinsplayed) << qint16(m.freespinstotal);
}

void put(QDataStream& out, const SpinRecord& s) {
  out << qint32(s.freeSpin) << qint32(s.freeSpinsTotal);
  for (std::int16_t stop : s.stops) out << qint16(stop);
  for (Symbol cell : s.window) out << quint8(cell);
  out << quint32(s.lineWins.size());
  for (const LineWin& w : s.lineWins) out << qint32(w.line) << quint8(w.symbol) << qint32(w.run) << qint32(w.pay);
  out << qint32(s.scatters) << qint32(s.scatterPay) << qint16(s.multiplier) << qint32(s.spinwin) << qint32(s.awarded);
}

void put(QDataStream& out, const BetRecord& b) {
  out << qint32(b.stake) << qint32(b.choice.kind) << qint32(b.choice.suit) << qint32(b.card) << b.won
      << qint32(b.stakeAfter);
}

void put(QDataStream& out, const GameRecord& g) {
  out << qint64(g.id) << qint32(g.slot) << QByteArray::fromStdString(g.player) << qint64(g.startedMs)
      << qint16(g.betperline) << qint16(g.linesplayed) << qint16(g.machinepay) << g.creditBefore.has_value()
      << qint32(g.creditBefore.value_or(0)) << qint32(g.stake);
  out << quint32(g.spins.size());
  for (const SpinRecord& s : g.spins) put(out, s);
  out << qint32(g.gambleStake) << quint32(g.bets.size());
  for (const BetRecord& b : g.bets) put(out, b);
  out << qint32(g.state) << g.resumed << quint64(g.spinsWritten) << quint64(g.betsWritten) << qint32(g.writes);
}

// Reads a field as it was put, `Stored` being the type it was put as.
template <class Stored, class Field>
void get(QDataStream& in, Field& field) {
  Stored value{};
  in >> value;
  field = static_cast<Field>(value);
}

// A symbol, or false for a number that is none.
bool getSymbol(QDataStream& in, Symbol& symbol) {
  quint8 value = 0;
  in >> value;
  symbol = static_cast<Symbol>(value);
  return value < kSymbolCount;
}

// How many items follow, each at least a byte: never more than the bytes left.
bool getCount(QDataStream& in, std::size_t& count) {
  quint32 value = 0;
  in >> value;
  count = value;
  return in.status() == QDataStream::Ok && qint64(value) <= in.device()->bytesAvailable();
}

bool get(QDataStream& in, BooksMark& m) {
  get<qint32>(in, m.wager);
  get<qint32>(in, m.total);
  get<qint16>(in, m.freespinsplayed);
  get<qint16>(in, m.freespinstotal);
  return in.status() == QDataStream::Ok;
}

bool get(QDataStream& in, SpinRecord& s) {
  get<qint32>(in, s.freeSpin);
  get<qint32>(in, s.freeSpinsTotal);
  for (std::int16_t& stop : s.stops) get<qint16>(in, stop);
  bool ok = true;
  for (Symbol& cell : s.window) ok = getSymbol(in, cell) && ok;
  std::size_t wins = 0;
  if (!ok || !getCount(in, wins)) return false;
  s.lineWins.resize(wins);
  for (LineWin& w : s.lineWins) {
    get<qint32>(in, w.line);
    ok = getSymbol(in, w.symbol) && ok;
    get<qint32>(in, w.run);
    get<qint32>(in, w.pay);
  }
  get<qint32>(in, s.scatters);
  get<qint32>(in, s.scatterPay);
  get<qint16>(in, s.multiplier);
  get<qint32>(in, s.spinwin);
  get<qint32>(in, s.awarded);
  return ok && in.status() == QDataStream::Ok;
}

bool get(QDataStream& in, BetRecord& b) {
  qint32 kind = 0;
  get<qint32>(in, b.stake);
  in >> kind;
  get<qint32>(in, b.choice.suit);
  get<qint32>(in, b.card);
  get<bool>(in, b.won);
  get<qint32>(in, b.stakeAfter);
  if (kind < CardBet::Red || kind > CardBet::Suit) return false;
  b.choice.kind = static_cast<CardBet::Kind>(kind);
  return in.status() == QDataStream::Ok;
}

bool get(QDataStream& in, GameRecord& g) {
  get<qint64>(in, g.id);
  get<qint32>(in, g.slot);
  QByteArray player;
  in >> player;
  g.player = player.toStdString();
  get<qint64>(in, g.startedMs);
  get<qint16>(in, g.betperline);
  get<qint16>(in, g.linesplayed);
  get<qint16>(in, g.machinepay);
  bool hasCreditBefore = false;
  std::int32_t creditBefore = 0;
  get<bool>(in, hasCreditBefore);
  get<qint32>(in, creditBefore);
  if (hasCreditBefore) g.creditBefore = creditBefore;
  get<qint32>(in, g.stake);
  std::size_t count = 0;
  if (!getCount(in, count)) return false;
  g.spins.resize(count);
  for (SpinRecord& s : g.spins)
    if (!get(in, s)) return false;
  get<qint32>(in, g.gambleStake);
  if (!getCount(in, count)) return false;
  g.bets.resize(count);
  for (BetRecord& b : g.bets)
    if (!get(in, b)) return false;
  qint32 state = 0;
  in >> state;
  get<bool>(in, g.resumed);
  get<quint64>(in, g.spinsWritten);
  get<quint64>(in, g.betsWritten);
  get<qint32>(in, g.writes);
  if (state < 0 || state > static_cast<int>(GameState::ClosedAtRestart)) return false;
  g.state = static_cast<GameState>(state);
  // Stand-in ids count down from -1, and the next run's start below the lowest that came back:
  // the lowest id there is would leave none below it.
  return in.status() == QDataStream::Ok && g.spinsWritten <= g.spins.size() && g.betsWritten <= g.bets.size() &&
         g.id != std::numeric_limits<std::int64_t>::min();
}

bool get(QDataStream& in, HistoryStore::Pending& p) {
  qint8 kind = 0;
  in >> kind;
  get<qint32>(in, p.slot);
  if (!get(in, p.mark) || kind < HistoryStore::Pending::Write || kind > HistoryStore::Pending::Resume) return false;
  p.kind = static_cast<HistoryStore::Pending::Kind>(kind);
  return p.kind != HistoryStore::Pending::Write || get(in, p.game);
}
}  // namespace

QString waitingFileName(const QString& historyFile) { return historyFile + QStringLiteral(".waiting"); }

bool saveWaiting(const QString& file, const WaitingCalls& calls) {
  QByteArray payload;
  {
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << quint32(calls.size());
    for (const HistoryStore::Pending& p : calls) {
      out << qint8(p.kind) << qint32(p.slot);
      put(out, p.mark);
      if (p.kind == HistoryStore::Pending::Write) put(out, p.game);
    }
  }
  QSaveFile saved(file);
  if (!saved.open(QIODevice::WriteOnly)) return false;
  QDataStream out(&saved);
  out.setVersion(kStreamVersion);
  out << kMagic << kVersion << payload << checksum(payload);
  return out.status() == QDataStream::Ok && commitWhole(saved);
}

std::optional<WaitingCalls> loadWaiting(const QString& file, QString& why) {
  QFile f(file);
  // A file of no length holds nothing to write.
  if (!f.exists() || f.size() == 0) return WaitingCalls{};
  if (!f.open(QIODevice::ReadOnly)) {
    why = QStringLiteral("it cannot be read: %1").arg(f.errorString());
    return std::nullopt;
  }
  QDataStream in(&f);
  in.setVersion(kStreamVersion);
  quint32 magic = 0, version = 0;
  in >> magic >> version;
  if (in.status() != QDataStream::Ok || magic != kMagic) {
    why = QStringLiteral("it is not a list of games waiting");
    return std::nullopt;
  }
  if (version != kVersion) {
    why = QStringLiteral("its version %1 is not this game's %2").arg(version).arg(kVersion);
    return std::nullopt;
  }
  QByteArray payload, sum;
  in >> payload >> sum;
  why = QStringLiteral("it is damaged");
  if (in.status() != QDataStream::Ok || !in.atEnd() || sum != checksum(payload)) return std::nullopt;
  QDataStream calls(payload);
  calls.setVersion(kStreamVersion);
  std::size_t count = 0;
  if (!getCount(calls, count)) return std::nullopt;
  WaitingCalls read(count);
  for (HistoryStore::Pending& p : read)
    if (!get(calls, p)) return std::nullopt;
  if (!calls.atEnd()) return std::nullopt;
  why.clear();
  return read;
}

}  // namespace murko::history
