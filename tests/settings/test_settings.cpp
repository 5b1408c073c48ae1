// The settings store and the stored players, against real INI files in a temporary
// configuration folder. What is on disk is read back by a second process (settings_probe)
// or as raw text, never through this process's own QSettings cache.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <limits>

#include "configfolder.h"
#include "core/corrections.h"
#include "core/series.h"
#include "game/players.h"
#include "machinebuilder.h"

using namespace murko;

namespace {

using Fields = QMap<QString, QString>;

// The key=value lines of one section, as plain text (values unescaped only where plain).
Fields rawSection(const QString& path, const QString& section) {
  // Reads the file as bytes rather than through QSettings, so the map shows exactly what a save
  // wrote; a file that cannot be opened gives an empty map.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  Fields fields;
  bool inSection = false;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith('[')) {
      // Matches the whole header line exactly; any other header, including another slot's, ends
      // the section, so its keys are not taken.
      inSection = line == "[" + section.toUtf8() + "]";
    } else if (inSection && line.contains('=')) {
      // Splits at the first '=' only, so "currentplayer=a=b" gives the value "a=b"; a repeated key
      // replaces the earlier value in the map.
      const qsizetype eq = line.indexOf('=');
      fields.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
  }
  return fields;
}

QString runProbe(const QStringList& args, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess probe;
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral(SETTINGS_PROBE), args);
  // Runs the probe named by the SETTINGS_PROBE macro for up to 20 s; a timeout or non-zero exit
  // gives "probe failed", which matches no expected output, so the caller's comparison fails and
  // shows it.
  if (!probe.waitForFinished(20000) || probe.exitCode() != 0) return QStringLiteral("probe failed");
  return QString::fromUtf8(probe.readAllStandardOutput());
}

// The player of a slot as a fresh process loads it from disk.
Fields loadInProbe(const QString& slot) {
  Fields fields;
  // SkipEmptyParts drops the empty piece after the last newline. A "probe failed" reply has no
  // '=', so indexOf gives -1 and both left(-1) and mid(0) give the whole line, an entry no
  // expected map holds.
  for (const QString& line : runProbe({"load", slot}).split('\n', Qt::SkipEmptyParts)) {
    const qsizetype eq = line.indexOf('=');
    fields.insert(line.left(eq), line.mid(eq + 1));
  }
  return fields;
}

// The fields of a machine in the probe's format.
Fields fieldsOf(const Machine& m) {
  Fields fields;
  for (const PlayerKey& k : kPlayerKeys) {
    fields.insert(k.key, std::visit(
                             [&](auto field) -> QString {
                               // Same form as the probe prints: the name as hex of its bytes, so a
                               // name with newlines or '=' stays one token, and every other member
                               // as its number.
                               if constexpr (std::is_same_v<decltype(field), std::string PlayerRecord::*>)
                                 return QString::fromLatin1(QByteArray::fromStdString(m.record().*field).toHex());
                               else
                                 return QString::number(m.record().*field);
                             },
                             k.field));
  }
  return fields;
}

// Returns the member as 64 bits, so 16-bit and 32-bit fields compare alike. It gives -999 for the
// name field or an unknown key, a value none of the data rows use.
qint64 numberField(const Machine& m, const QString& key) {
  for (const PlayerKey& k : kPlayerKeys) {
    if (key != QLatin1String(k.key)) continue;
    return std::visit(
        [&](auto field) -> qint64 {
          if constexpr (std::is_same_v<decltype(field), std::string PlayerRecord::*>)
            return -999;
          else
            return m.record().*field;
        },
        k.field);
  }
  return -999;
}

// Every numeric field 7, the name "keep": values a load must visibly replace or leave.
Machine presetMachine() {
  // A key that a load skips or rejects stays visibly at 7, and one it takes shows its own value.
  PlayerRecord r;
  r.howmanyspins = r.soundonoff = r.machinepay = r.winroll = r.reelspeed = 7;
  r.amountinvested = r.wager = r.total = r.bank = r.games = 7;
  r.currentplayer = "keep";
  return Machine(r);
}

// Every option and amount is set, so tests of selectSlot and deletePlayerDetails can see which
// values a call keeps and which it clears.
Machine namedPlayer(int slot = 1) {
  Machine m;
  given(m).playerslot(std::to_string(slot));
  given(m).howmanyspins(11);
  given(m).soundonoff(kTrue);
  given(m).machinepay(3);
  given(m).winroll(1);
  given(m).reelspeed(8);
  given(m).unbalancedBooks(400, 100, 300, 200);  // every amount its own, so that a swap shows
  given(m).games(50);
  given(m).currentplayer("OLD");
  return m;
}

// An existing file that cannot be opened. chmod 000 does not stop root, a socket node does.
bool makeUnreadableFile(const QString& path) {
  // Not root: a small player file is written, then every permission bit is cleared so that opening
  // it fails.
  if (geteuid() != 0) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("[player1]\nbank=5\n") < 0) return false;
    file.close();
    return file.setPermissions({});
  }
  // Root: a Unix socket is bound at the path. The node stays after the descriptor is closed, and
  // opening a socket node as a file fails whatever the privilege.
  const QByteArray native = QFile::encodeName(path);
  sockaddr_un address{};
  // sun_path must hold the path and the terminating zero left by the zeroed address; a path that
  // long or longer is refused rather than cut.
  if (static_cast<std::size_t>(native.size()) >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return bound;
}

// Returns 0 when the path does not exist. A save that puts a new file in place changes the inode;
// one that rewrites the old file does not.
ino_t inodeOf(const QString& path) {
  struct stat st {};
  return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// initTestCase makes the temporary home once, and init empties the configuration folder before
// every test. The two paths are checked against IniSettingsStore::fileName, so each raw read below
// looks at the file the store uses.
class TestSettings : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  QString config_;
  QString zelto_;
  QString zizuzazir_;

 private slots:
  void initTestCase();
  void init();

  void firstSaveHoldsAllElevenKeys();
  void filesLandInTheConfigFolder_data();
  void filesLandInTheConfigFolder();
  void fullPlayerRoundTrip_data();
  void fullPlayerRoundTrip();
  void conversion_data();
  void conversion();
  void junkInTheFileIsSkipped();
  void booksSolveOneUnreadableAmount_data();
  void booksSolveOneUnreadableAmount();
  void seriesThatCannotResumeIsSettled_data();
  void seriesThatCannotResumeIsSettled();
  void unusableFile_data();
  void unusableFile();
  void longNameIsCut_data();
  void longNameIsCut();
  void selectSlotResetsThenLoads_data();
  void selectSlotResetsThenLoads();
  void deleteDetailsKeepsNameAndOptions();
  void slotNamesComeFromEachSection();
  void noticeFlag();
  void autoplayLimits_data();
  void autoplayLimits();
  void reduceMotion_data();
  void reduceMotion();
  void startupCorrections_data();
  void startupCorrections();
  void nearestReelSpeed_data();
  void nearestReelSpeed();
  void saveReplacesTheFile();
  void saveOverHandEditedSections();
  void saveSurvivesKillAtAnyMoment();
  void abandonedLockDoesNotBlockSaving();
};

void TestSettings::initTestCase() {
  // Sets HOME and XDG_CONFIG_HOME before any store is made in this process; probes started later
  // inherit them through the system environment.
  config_ = useConfigFolder(home_);
  QVERIFY(!config_.isEmpty());
  zelto_ = config_ + "/zelto.ini";
  zizuzazir_ = config_ + "/zizuzazir.ini";
  // Ties the store's file to the path the raw reads use, so that "zelto" means <config>/zelto.ini.
  QCOMPARE(IniSettingsStore::fileName("zelto"), zelto_);
  QCOMPARE(IniSettingsStore::fileName("zizuzazir"), zizuzazir_);
}

// Runs before every test function and every data row, so no file, lock or socket node from one row
// is seen by the next.
void TestSettings::init() {
  QDir dir(config_);
  QVERIFY(dir.removeRecursively());
  QVERIFY(QDir().mkpath(config_));
}

void TestSettings::firstSaveHoldsAllElevenKeys() {
  IniSettingsStore store;
  Machine m;
  // Loads from a folder with no file; the check that follows shows that reading does not create
  // one.
  loadPlayer(m, store);
  QVERIFY2(!QFile::exists(zelto_), "reading must not create the file");
  // Corrections turn the fresh machine's pay and reel speed into 5 and 1, the only non-zero values
  // in the expected section.
  applyStartupCorrections(m);
  QVERIFY(savePlayer(m, store));

  const Fields expected{{"howmanyspins", "0"}, {"soundonoff", "0"},     {"machinepay", "5"},  {"winroll", "0"},
                        {"reelspeed", "1"},    {"amountinvested", "0"}, {"wager", "0"},       {"total", "0"},
                        {"bank", "0"},         {"games", "0"},          {"currentplayer", ""}};
  // rawSection returns a QMap, so this checks keys and values but not their order; the memory
  // store below checks the order.
  QCOMPARE(rawSection(zelto_, "player1"), expected);

  // The memory store records each section write with its values in order, which the file and the
  // map cannot show; one savePlayer is one write.
  MemorySettingsStore memory;
  QVERIFY(savePlayer(m, memory));
  QCOMPARE(memory.writes().size(), 1);
  QCOMPARE(memory.writes()[0].app, "zelto");
  QCOMPARE(memory.writes()[0].section, "player1");
  QStringList order;
  // Collects the keys only; their order must be the table order also used by kPlayerKeys and by
  // the number lists in selectSlotResetsThenLoads.
  for (const auto& [key, value] : memory.writes()[0].values) order << key;
  QCOMPARE(order, (QStringList{"howmanyspins", "soundonoff", "machinepay", "winroll", "reelspeed", "amountinvested",
                               "wager", "total", "bank", "games", "currentplayer"}));
}

void TestSettings::autoplayLimits_data() {
  QTest::addColumn<QStringList>("stored");  // spins, loss, win, stop on free spins; "" for a key not there
  QTest::addColumn<int>("spins");
  QTest::addColumn<int>("loss");
  QTest::addColumn<int>("win");
  QTest::addColumn<bool>("stopOnFreeSpins");
  QTest::newRow("a store from before") << QStringList{"", "", "", ""} << 0 << 0 << 0 << false;
  QTest::newRow("all four") << QStringList{"50", "2000", "500", "1"} << 50 << 2000 << 500 << true;
  QTest::newRow("no limits") << QStringList{"0", "0", "0", "0"} << 0 << 0 << 0 << false;
  // 7 is not an offered count, so spins falls back to 0 while the loss limit of 100 is still
  // taken: each key stands alone.
  QTest::newRow("a count the game does not offer") << QStringList{"7", "100", "", ""} << 0 << 100 << 0 << false;
  // Negative limits read as 0, no limit, yet the spins count and the flag still load.
  QTest::newRow("negative amounts") << QStringList{"10", "-5", "-1", "1"} << 10 << 0 << 0 << true;
  // No word, exponent or hex form is parsed, so all four stay unset.
  QTest::newRow("junk") << QStringList{"ten", "1e5", "0x10", "yes"} << 0 << 0 << 0 << false;
  // 2147483648 and 99999999999 do not fit a signed 32-bit Long and read as 0, and 2 is not taken
  // as on for the flag.
  QTest::newRow("past a Long") << QStringList{"500", "2147483648", "99999999999", "2"} << 500 << 0 << 0 << false;
}

// The limits load key by key, a bad value ignored as other bad values are; a player who never set
// one keeps the eleven keys, and one who did keeps all four.
void TestSettings::autoplayLimits() {
  QFETCH(QStringList, stored);
  QFETCH(int, spins);
  QFETCH(int, loss);
  QFETCH(int, win);
  QFETCH(bool, stopOnFreeSpins);
  MemorySettingsStore store;
  // The bank key keeps the section present even when no limit is stored, and shows that the rest
  // of the player loads beside the limits.
  KeyValues values{{"bank", "100"}};
  // Only non-empty entries are written, paired with kAutoplayKeys by index, so the column's order
  // must match that table.
  for (int i = 0; i < 4; ++i)
    if (!stored[i].isEmpty()) values.append({QLatin1String(kAutoplayKeys[i]), stored[i]});
  store.writeSection(kPlayerApp, "player1", values);
  Machine m;
  loadPlayer(m, store);
  QCOMPARE(int(m.autoplaylimits().spins), spins);
  QCOMPARE(m.autoplaylimits().lossLimit, loss);
  QCOMPARE(m.autoplaylimits().winLimit, win);
  QCOMPARE(m.autoplaylimits().stopOnFreeSpins, stopOnFreeSpins);
  QCOMPARE(m.bank(), 100);
  QVERIFY(savePlayer(m, store));
  const bool anyStored = !stored.join("").isEmpty();
  // The limit keys are written back when the file had any of them or the loaded limits are set. In
  // the "junk" row nothing loads, yet something was stored, so autoplayspins is still written.
  QCOMPARE(!store.read(kPlayerApp, "player1", "autoplayspins").isEmpty(), anyStored || m.autoplaylimits().any());
  Machine again;
  loadPlayer(again, store);
  // Loading what was saved gives equal limits, so the written form reads back as it was.
  QVERIFY(again.autoplaylimits() == m.autoplaylimits());
  // Another player's slot starts with none.
  selectSlot(again, store, 2);
  QVERIFY(!again.autoplaylimits().any());
}

void TestSettings::reduceMotion_data() {
  QTest::addColumn<QString>("stored");  // "" for no key
  QTest::addColumn<bool>("before");     // what the machine had: the last player's
  QTest::addColumn<bool>("loaded");
  QTest::addColumn<QString>("saved");  // "" for no key written
  QTest::newRow("a store from before") << "" << false << false << "";
  QTest::newRow("on") << "1" << false << true << "1";
  QTest::newRow("turned off again") << "0" << true << false << "0";
  // With no key the machine keeps the last player's true, and because it is now on, the save
  // writes "1".
  QTest::newRow("a vacant slot keeps the last player's") << "" << true << true << "1";
  QTest::newRow("junk is ignored") << "yes" << true << true << "1";
  // -1 is not read as a setting, so the machine's false stays; the slot had the key, so the save
  // still writes it, as "0".
  QTest::newRow("-1 is not the game's") << "-1" << false << false << "0";
}

// Kept with each player under its own key, written once it was ever on: a player who never
// used it keeps the eleven keys.
void TestSettings::reduceMotion() {
  QFETCH(QString, stored);
  QFETCH(bool, before);
  QFETCH(bool, loaded);
  QFETCH(QString, saved);
  MemorySettingsStore store;
  KeyValues values{{"bank", "100"}};
  if (!stored.isEmpty()) values.append({QLatin1String(kReduceMotionKey), stored});
  // Slot 2, loaded through selectSlot, so that what the machine carries over across a slot change
  // is what gets tested.
  store.writeSection(kPlayerApp, "player2", values);
  Machine m;
  // The machine's value stands for the last player's and is set before the slot is chosen.
  given(m).reducemotion(before);
  selectSlot(m, store, 2);
  QCOMPARE(m.reducemotion(), loaded);
  QCOMPARE(m.bank(), 100);
  QVERIFY(savePlayer(m, store));
  QCOMPARE(store.read(kPlayerApp, "player2", kReduceMotionKey), saved);
  Machine again;
  // The reload starts from the opposite value: if the save wrote no key, that opposite stays; if
  // it wrote one, the stored value replaces it.
  given(again).reducemotion(!loaded);
  selectSlot(again, store, 2);
  QCOMPARE(again.reducemotion(), saved.isEmpty() ? !loaded : loaded);
}

void TestSettings::filesLandInTheConfigFolder_data() {
  QTest::addColumn<bool>("xdgSet");
  QTest::newRow("XDG_CONFIG_HOME set") << true;
  QTest::newRow("only HOME") << false;
}

void TestSettings::filesLandInTheConfigFolder() {
  QFETCH(bool, xdgSet);
  QTemporaryDir home;
  // The probe gets a fresh HOME, and XDG_CONFIG_HOME is removed from the inherited environment so
  // only the row decides it.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.remove("XDG_CONFIG_HOME");
  // With only HOME set, the files go to HOME/.config, the XDG default for the configuration home.
  QString folder = home.filePath(".config");
  if (xdgSet) {
    folder = home.filePath("elsewhere");
    env.insert("XDG_CONFIG_HOME", folder);
  }
  // save-fresh prints nothing and exits 0, so an empty string means success, and a failure shows
  // as "probe failed".
  QCOMPARE(runProbe({"save-fresh"}, env), QString());
  QCOMPARE(rawSection(folder + "/zelto.ini", "player1").value("machinepay"), "5");
  // The notice flag goes to its own file under [notice], as autoplay=-1.
  QCOMPARE(rawSection(folder + "/zizuzazir.ini", "notice").value("autoplay"), "-1");
}

void TestSettings::fullPlayerRoundTrip_data() {
  QTest::addColumn<QString>("slot");
  QTest::addColumn<QString>("name");
  QTest::newRow("plain") << "1"
                         << "Ann";
  QTest::newRow("12 characters, case kept") << "2"
                                            << "MixedCase_12";
  QTest::newRow("empty") << "3"
                         << "";
  QTest::newRow("comma") << "4"
                         << "a, b";
  QTest::newRow("blanks around") << "5"
                                 << "  lead end  ";
  QTest::newRow("quotes and backslash") << "6"
                                        << "\"q\" b\\slash";
  // Header brackets, '=', ';' and '#' in a name must be written so that the file's syntax is not
  // changed and the name reads back unchanged.
  QTest::newRow("ini syntax") << "1"
                              << "[player2]=;#";
  // QSettings gives a leading '@' a meaning of its own, so this name must be written in a form
  // that reads back as the same text.
  QTest::newRow("at sign") << "2"
                           << "@Variant(x)";
  QTest::newRow("not ascii") << "3"
                             << "Ωμέγα ü 幽霊";
  // Tab, newline and carriage return sit inside the name; the hex comparison makes each byte
  // count.
  QTest::newRow("control characters") << "4"
                                      << "t\there\nli\r";
}

void TestSettings::fullPlayerRoundTrip() {
  QFETCH(QString, slot);
  QFETCH(QString, name);
  Machine m;
  given(m).playerslot(slot.toStdString());
  // The largest 16-bit value, so the Integer fields are written without narrowing.
  given(m).howmanyspins(std::numeric_limits<std::int16_t>::max());
  given(m).soundonoff(kTrue);
  given(m).machinepay(3);
  given(m).winroll(1);
  given(m).reelspeed(10);
  // The widest values each key holds, books or not.
  given(m).unbalancedBooks(5, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
                           123456789);
  given(m).games(1);
  given(m).currentplayer(name.toStdString());
  // This process writes through a real INI store, and the probe loads it in a fresh process with
  // its own QSettings, so nothing comes from a cache here.
  IniSettingsStore store;
  QVERIFY(savePlayer(m, store));
  // The probe prints the loaded player in the same form as fieldsOf, so every field, the name
  // included, must match byte for byte.
  QCOMPARE(loadInProbe(slot), fieldsOf(m));
}

void TestSettings::conversion_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("text");  // a null text leaves the key out
  QTest::addColumn<qint64>("expected");
  // presetMachine holds 7 in every numeric field, and a missing or rejected key leaves it there.
  const qint64 unchanged = 7;
  QTest::newRow("missing key") << "bank" << QString() << unchanged;
  // An unreadable amount of the books is solved from the others (see booksSolveOneUnreadableAmount).
  QTest::newRow("empty") << "games"
                         << "" << unchanged;
  QTest::newRow("abc") << "games"
                       << "abc" << unchanged;
  // 99999999999 is past the signed 32-bit limit of 2147483647, so games keeps 7.
  QTest::newRow("99999999999 as a Long") << "games"
                                         << "99999999999" << unchanged;
  // howmanyspins is a 16-bit Integer, and a value outside -32768..32767 is refused whole, not
  // wrapped.
  QTest::newRow("99999999999 as an Integer") << "howmanyspins"
                                             << "99999999999" << unchanged;
  QTest::newRow("-40000 as an Integer") << "howmanyspins"
                                        << "-40000" << unchanged;
  QTest::newRow("40000 as an Integer") << "winroll"
                                       << "40000" << unchanged;
  // The Integer range ends exactly at 32767; 32768 a few rows below is refused.
  QTest::newRow("32767 as an Integer") << "winroll"
                                       << "32767" << qint64{32767};
  QTest::newRow("-32768 as an Integer") << "reelspeed"
                                        << "-32768" << qint64{-32768};
  QTest::newRow("32768 as an Integer") << "reelspeed"
                                       << "32768" << unchanged;
  // The total gives back what a gamble loses and is taken as it stands, negative too.
  QTest::newRow("-5 as the total") << "total"
                                   << "-5" << qint64{-5};
  QTest::newRow("2147483647 as a Long") << "wager"
                                        << "2147483647" << qint64{2147483647};
  QTest::newRow("-2147483648 as a Long") << "total"
                                         << "-2147483648" << qint64{-2147483647 - 1};
  // One past the signed 32-bit limit; the rows just above take both ends of that range.
  QTest::newRow("2147483648 as a Long") << "games"
                                        << "2147483648" << unchanged;
  // Blanks around a number are trimmed, but any other character, as in "12abc" or "1.5" below,
  // makes the whole value unreadable.
  QTest::newRow("blanks around") << "games"
                                 << " 12 " << qint64{12};
  QTest::newRow("12abc") << "games"
                         << "12abc" << unchanged;
  QTest::newRow("decimal point") << "games"
                                 << "1.5" << unchanged;
  // Only plain decimal is read, so "0x10" is not taken as 16.
  QTest::newRow("hexadecimal") << "games"
                               << "0x10" << unchanged;
  // -1 is the game's true value for a flag such as soundonoff and loads as it stands.
  QTest::newRow("true as -1") << "soundonoff"
                              << "-1" << qint64{-1};
  // A run of 1 << 20 = 1048576 digits overflows any field and leaves machinepay at 7.
  QTest::newRow("1 MB of digits") << "machinepay" << QString(1 << 20, QChar('1')) << unchanged;
}

// One key holds the text, every other key a valid 9: those are still taken.
void TestSettings::conversion() {
  QFETCH(QString, key);
  QFETCH(QString, text);
  QFETCH(qint64, expected);
  IniSettingsStore store;
  KeyValues values;
  for (const PlayerKey& k : kPlayerKeys) {
    const QString name = QLatin1String(k.key);
    // A null text means the key is absent altogether, not present and empty; the "missing key" row
    // uses it for bank.
    if (name == key && text.isNull()) continue;
    // Every other number is a valid 9 and the name "Nine", so the checks below show that one bad
    // key does not stop the rest of the section from loading.
    values.append({name, name == key ? text : name == "currentplayer" ? "Nine" : "9"});
  }
  QVERIFY(store.writeSection("zelto", "player1", values));

  Machine m = presetMachine();
  loadPlayer(m, store);
  for (const PlayerKey& k : kPlayerKeys) {
    const QString name = QLatin1String(k.key);
    if (name == "currentplayer") continue;
    // The key under test must hold the row's expected value and every other numeric key 9.
    QCOMPARE(numberField(m, name), name == key ? expected : qint64{9});
  }
  QCOMPARE(m.currentplayer(), "Nine");
}

void TestSettings::junkInTheFileIsSkipped() {
  // Hand-edited lines among binary junk: a valid bank, an unquoted name with a comma.
  QByteArray junk("\x00\x01\xff\xfe junk\n[player1]\nbank=12\ngames=\x80\x81\xfe\n\x7f\x00=zz\nwager=\xff", 46);
  // The literal above holds NUL bytes, so its length is passed to the constructor. The unquoted
  // comma here would make QSettings read a list, yet the load must give the text "Ann, Bo".
  junk.append("\ncurrentplayer=Ann, Bo\n");
  // A fixed seed, so the 4096 bytes of noise are the same on every run and a failure can be
  // repeated.
  QRandomGenerator rng(20261213);
  for (int i = 0; i < 4096; ++i) junk.append(static_cast<char>(rng.bounded(256)));
  QFile file(zelto_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(junk), junk.size());
  file.close();

  IniSettingsStore store;
  Machine m = presetMachine();
  loadPlayer(m, store);
  // The valid bank line is taken, while games and wager hold bytes that are not numbers and
  // howmanyspins is absent, so those keep presetMachine's 7.
  QCOMPARE(m.bank(), 12);
  QCOMPARE(m.games(), 7);
  QCOMPARE(m.wager(), 7);
  QCOMPARE(m.howmanyspins(), 7);
  QCOMPARE(m.currentplayer(), "Ann, Bo");

  // Saving over the junk leaves a file from which the whole player loads.
  Machine saved = namedPlayer();
  // The save's result is not checked here; the probe's full match below shows whether the file
  // reads back whole.
  savePlayer(saved, store);
  QCOMPARE(loadInProbe("1"), fieldsOf(saved));
}

void TestSettings::booksSolveOneUnreadableAmount_data() {
  QTest::addColumn<QString>("stored");  // key=value pairs, blank-separated
  QTest::addColumn<QString>("solved");  // the key solved from the books, or none
  QTest::addColumn<qint64>("value");
  QTest::addColumn<bool>("unclean");
  // The books hold when bank plus free-spin win equals invested plus total minus wager: 10000 +
  // 1500 − 2500 = 9000 with no series, so an unreadable bank is solved as 9000.
  const QString books = "amountinvested=10000 total=1500 wager=2500 ";
  QTest::newRow("bank abc") << books + "bank=abc" << "bank" << qint64{9000} << true;
  QTest::newRow("bank blank") << books + "bank=" << "bank" << qint64{9000} << true;
  // With a series owed, its win of 300 counts on the bank's side: 9000 − 300 = 8700 for the bank.
  QTest::newRow("bank 1e5, a series owed")
      << books + "bank=1e5 freespinstotal=11 freespinsplayed=2 freespinwin=300 freespinbet=1 freespinlines=25"
      << "bank" << qint64{8700} << true;
  // Solves the wager: 10000 + 1500 − 9000 = 2500.
  QTest::newRow("wager 0x100") << "amountinvested=10000 total=1500 bank=9000 wager=0x100"
                               << "wager" << qint64{2500} << true;
  // 5000 digits are as unreadable as text, so invested is solved as 9000 + 2500 − 1500 = 10000.
  QTest::newRow("invested too long") << "total=1500 wager=2500 bank=9000 amountinvested=" + QString(5000, '7')
                                     << "amountinvested" << qint64{10000} << true;
  // Amounts the game never writes negative are as unreadable as text.
  QTest::newRow("bank -500") << books + "bank=-500" << "bank" << qint64{9000} << true;
  QTest::newRow("bank -1, a series owed")
      << books + "bank=-1 freespinstotal=11 freespinsplayed=2 freespinwin=300 freespinbet=1 freespinlines=25"
      << "bank" << qint64{8700} << true;
  QTest::newRow("wager -2500") << "amountinvested=10000 total=1500 bank=9000 wager=-2500"
                               << "wager" << qint64{2500} << true;
  QTest::newRow("invested -10000") << "total=1500 wager=2500 bank=9000 amountinvested=-10000"
                                   << "amountinvested" << qint64{10000} << true;
  // Books that would make the bank negative: it keeps what it had (0), and the total takes up the rest.
  QTest::newRow("bank -500, the books short") << "amountinvested=100 total=0 wager=600 bank=-500"
                                              << "total" << qint64{500} << true;
  // Two unknown: the bank keeps what it had (0), and a statistic takes up the difference.
  QTest::newRow("bank and total") << "amountinvested=10000 wager=2500 bank=x total=y"
                                  << "total" << qint64{-7500} << true;
  // A missing bank is not unreadable: nothing is noted and the bank stays 0, though the books
  // alone would give 9000.
  QTest::newRow("a missing bank is a first run") << books << "bank" << qint64{0} << false;
  // A readable bank of 7 is taken even though the books give 9000; only an unreadable amount is
  // solved.
  QTest::newRow("all readable") << books + "bank=7" << "bank" << qint64{7} << false;
}

void TestSettings::booksSolveOneUnreadableAmount() {
  QFETCH(QString, stored);
  QFETCH(QString, solved);
  QFETCH(qint64, value);
  QFETCH(bool, unclean);
  MemorySettingsStore store;
  // section('=', 1) takes all after the first '=', so "bank=" writes the key with an empty value
  // rather than leaving it out.
  for (const QString& pair : stored.split(' ', Qt::SkipEmptyParts))
    store.write("zelto", "player1", pair.section('=', 0, 0), pair.section('=', 1));
  Machine m;
  given(m).playerslot("1");
  const LoadNotes notes = loadPlayer(m, store);
  QCOMPARE(numberField(m, solved), value);
  QCOMPARE(notes.unclean, unclean);
  // The series in these rows is one the game resumes, so none is settled.
  QVERIFY(!notes.seriesSettled);
  // The bank is not left negative. In "bank and total" it stays 0 and total becomes 0 − 10000 +
  // 2500 = −7500; in "the books short" total is 0 − 100 + 600 = 500.
  QVERIFY(m.bank() >= 0);
  if (unclean)  // whatever was worked out, the books hold
    QCOMPARE(qint64{m.bank()} + m.freespinwin(), qint64{m.amountinvested()} + m.total() - m.wager());
}

void TestSettings::seriesThatCannotResumeIsSettled_data() {
  QTest::addColumn<QString>("series");  // total played win bet lines
  QTest::addColumn<bool>("resumed");
  QTest::addColumn<bool>("settled");
  QTest::addColumn<qint64>("bank");  // after the load; the books give 9000 in all
  // Resumed: the stored bank of 8800 stands and the win of 200 stays owed, 8800 + 200 = 9000 as
  // the books give.
  QTest::newRow("whole") << "11 3 200 1 25" << true << false << qint64{8800};
  QTest::newRow("the longest a series goes") << "1000 999 200 20 25" << true << false << qint64{8800};
  // All zero is no series at all, so nothing is resumed or settled and the bank stays 8800.
  QTest::newRow("taken earlier") << "0 0 0 0 0" << false << false << qint64{8800};
  // A line count the game cannot play, as 7, 99 and 0 here, settles the series, and its 200 goes
  // to the bank: 8800 + 200 = 9000.
  QTest::newRow("7 lines") << "10 3 200 1 7" << false << true << qint64{9000};
  QTest::newRow("99 lines") << "10 3 200 1 99" << false << true << qint64{9000};
  QTest::newRow("0 lines") << "10 3 200 1 0" << false << true << qint64{9000};
  // Bets of 4, -1 and 0 settle, while bets of 1 and of 20, in the longest row, resume.
  QTest::newRow("bet 4") << "11 3 200 4 25" << false << true << qint64{9000};
  QTest::newRow("bet -1") << "11 3 200 -1 25" << false << true << qint64{9000};
  QTest::newRow("bet 0") << "11 3 200 0 25" << false << true << qint64{9000};
  // Played must lie between 0 and the total; 12 of 11 or -1 settles.
  QTest::newRow("played beyond total") << "11 12 200 1 25" << false << true << qint64{9000};
  QTest::newRow("played below 0") << "11 -1 200 1 25" << false << true << qint64{9000};
  QTest::newRow("total 0 with a win") << "0 0 200 1 25" << false << true << qint64{9000};
  QTest::newRow("total -3") << "-3 0 200 1 25" << false << true << qint64{9000};
  // Past 1000 spins, the longest a series goes, the series is settled.
  QTest::newRow("32767 spins") << "32767 0 200 1 25" << false << true << qint64{9000};
  QTest::newRow("1001 spins") << "1001 5 200 1 25" << false << true << qint64{9000};
  // The unreadable win is solved from the books, 10000 + 1500 − 2500 − 8800 = 200, and that 200 is
  // what the settled series credits.
  QTest::newRow("a win of abc: the books give it") << "11 3 abc 1 25" << false << true << qint64{9000};
}

// A stored series the game cannot play on is settled: its win credited as a take would.
void TestSettings::seriesThatCannotResumeIsSettled() {
  QFETCH(QString, series);
  QFETCH(bool, resumed);
  QFETCH(bool, settled);
  QFETCH(qint64, bank);
  MemorySettingsStore store;
  // The books give 10000 + 1500 − 2500 = 9000, with 8800 in the bank and the rest in the series'
  // win.
  KeyValues values = {{"amountinvested", "10000"}, {"total", "1500"}, {"wager", "2500"}, {"bank", "8800"}};
  const QStringList parts = series.split(' ');
  // The five words go to kSeriesKeys by index, in the column's order: total, played, win, bet,
  // lines.
  for (std::size_t i = 0; i < kSeriesKeys.size(); ++i) values.append({kSeriesKeys[i], parts[int(i)]});
  store.writeSection("zelto", "player1", values);
  Machine m;
  given(m).playerslot("1");
  const LoadNotes notes = loadPlayer(m, store);
  QCOMPARE(seriesOwed(m), resumed);
  QCOMPARE(notes.seriesSettled, settled);
  QCOMPARE(qint64{m.bank()}, bank);
  // Every settled row reports the 200 credited, including the row whose win was solved from the
  // books.
  if (settled) QCOMPARE(notes.settledWin, 200);
  if (!resumed) {  // the next save stores no series, in numbers
    QVERIFY(savePlayer(m, store));
    // Each series key is written as "0" rather than removed.
    for (const char* key : kSeriesKeys) QCOMPARE(store.read("zelto", "player1", key), QString("0"));
  }
}

void TestSettings::unusableFile_data() {
  QTest::addColumn<bool>("folder");
  // The row name says which blocker is used, since root ignores file modes and gets a socket node
  // instead.
  QTest::newRow(geteuid() == 0 ? "unreadable file (a socket node: root reads any mode)" : "unreadable file (mode 000)")
      << false;
  QTest::newRow("folder where the file should be") << true;
}

void TestSettings::unusableFile() {
  QFETCH(bool, folder);
  // Either a folder at the file's path or a file that cannot be opened; the next check makes sure
  // reading is really blocked.
  QVERIFY(folder ? QDir().mkdir(zelto_) : makeUnreadableFile(zelto_));
  QFile probe(zelto_);
  QVERIFY2(!probe.open(QIODevice::ReadOnly), "the set-up must really block reading");

  IniSettingsStore store;
  Machine m = presetMachine();
  // A file that cannot be read loads like no file, so every number keeps presetMachine's 7.
  loadPlayer(m, store);
  Machine expected = presetMachine();
  given(expected).currentplayer("");  // a missing name reads as empty text
  QCOMPARE(fieldsOf(m), fieldsOf(expected));

  // The save fails and must not replace the blocker: a folder stays a folder and an unreadable
  // file stays unreadable.
  QVERIFY(!savePlayer(namedPlayer(), store));
  QCOMPARE(QFileInfo(zelto_).isDir(), folder);
  QVERIFY(!QFileInfo(zelto_).isFile() || !QFile(zelto_).open(QIODevice::ReadOnly));
  // The notice flag lives in its own file and still works.
  QVERIFY(saveNoticeFlag(store));
  // Starts at 0, so the load can be seen to set kTrue.
  std::int16_t noticeseen = 0;
  loadNoticeFlag(noticeseen, store);
  QCOMPARE(noticeseen, kTrue);
}

void TestSettings::longNameIsCut_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("loaded");
  const QString scream = QString::fromUtf8("\xF0\x9F\x98\xB1");  // one character, a surrogate pair
  QTest::newRow("empty") << "" << "";
  QTest::newRow("short, blanks kept") << " Ann " << " Ann ";
  QTest::newRow("12") << "MixedCase_12" << "MixedCase_12";
  // 13 characters are cut to the first 12.
  QTest::newRow("13") << "MixedCase_13x" << "MixedCase_13";
  QTest::newRow("10 MB") << QString(10 << 20, QChar('m')) << QString(12, QChar('m'));
  // Counted in characters, not bytes: "Ωμέγα ümlaut" is 12 characters, the blank included.
  QTest::newRow("not ascii") << "Ωμέγα ümlaut 幽霊" << "Ωμέγα ümlaut";
  // Six pairs are twelve UTF-16 units, so the limit counts code units and this name just fits.
  QTest::newRow("6 pairs, 12 in all") << scream.repeated(6) << scream.repeated(6);
  // Eleven letters, then a pair that would fill units 12 and 13: the pair is dropped whole rather
  // than split, leaving 11 characters.
  QTest::newRow("a pair across the 12th") << "Abcdefghijk" + scream + "z" << "Abcdefghijk";
  // Twelve letters fill the limit, so the pair after them is dropped.
  QTest::newRow("a pair right after the 12th") << "Abcdefghijkl" + scream << "Abcdefghijkl";
}

// As loaded and as the slot captions read it; a name the game never writes is reported.
void TestSettings::longNameIsCut() {
  QFETCH(QString, stored);
  QFETCH(QString, loaded);
  IniSettingsStore store;
  // The bank in the same section shows that the rest of the player still loads after the name is
  // cut.
  QVERIFY(store.writeSection("zelto", "player2", {{"currentplayer", stored}, {"bank", "40"}}));
  Machine m = namedPlayer();
  const LoadNotes notes = selectSlot(m, store, 2);
  QCOMPARE(QString::fromStdString(m.currentplayer()), loaded);
  QCOMPARE(m.bank(), 40);
  // slotName reads the section for the slot captions and must cut the name the same way.
  QCOMPARE(slotName(store, 2), loaded);
  // unclean is set exactly when the stored name differs from the one loaded.
  QCOMPARE(notes.unclean, stored != loaded);
}

void TestSettings::selectSlotResetsThenLoads_data() {
  QTest::addColumn<int>("slot");
  QTest::addColumn<QList<qint64>>("numbers");  // table order
  QTest::addColumn<QString>("name");
  // Slot 3 holds a whole player, slot 4 only a name and a bank, slot 5 nothing.
  QTest::newRow("whole player") << 3 << QList<qint64>{2, 0, 4, 0, 2, 40, 20, 30, 77, 5} << "Bea";
  // howmanyspins 11, sound -1 and pay 3 stay from namedPlayer, while winroll, reel speed, the
  // books and games are reset to 0 before the stored name and bank load.
  QTest::newRow("name and bank only") << 4 << QList<qint64>{11, -1, 3, 0, 0, 0, 0, 0, 9, 0} << "Cy";
  // A vacant slot resets the same way and leaves an empty name and a bank of 0.
  QTest::newRow("vacant") << 5 << QList<qint64>{11, -1, 3, 0, 0, 0, 0, 0, 0, 0} << "";
}

void TestSettings::selectSlotResetsThenLoads() {
  QFETCH(int, slot);
  QFETCH(QList<qint64>, numbers);
  QFETCH(QString, name);
  MemorySettingsStore store;
  store.writeSection("zelto", "player3",
                     {{"howmanyspins", "2"},
                      {"soundonoff", "0"},
                      {"machinepay", "4"},
                      {"winroll", "0"},
                      {"reelspeed", "2"},
                      {"amountinvested", "40"},
                      {"wager", "20"},
                      {"total", "30"},
                      {"bank", "77"},
                      {"games", "5"},
                      {"currentplayer", "Bea"}});
  store.writeSection("zelto", "player4", {{"currentplayer", "Cy"}, {"bank", "9"}});
  // The set-up's writes are counted, so the last check sees only writes made by selectSlot.
  const qsizetype writesBefore = store.writes().size();

  Machine m = namedPlayer();
  selectSlot(m, store, slot);
  QCOMPARE(m.playerslot(), std::to_string(slot));
  QList<qint64> got;
  // Numbers in kPlayerKeys order with the name skipped give the ten values in the order of the
  // data rows.
  for (const PlayerKey& k : kPlayerKeys)
    if (QLatin1String(k.key) != QLatin1String("currentplayer")) got << numberField(m, k.key);
  QCOMPARE(got, numbers);
  QCOMPARE(QString::fromStdString(m.currentplayer()), name);
  QCOMPARE(store.writes().size(), writesBefore);  // selecting a slot never writes
}

void TestSettings::deleteDetailsKeepsNameAndOptions() {
  MemorySettingsStore store;
  Machine m = namedPlayer(2);
  QVERIFY(deletePlayerDetails(m, store));
  Machine expected = namedPlayer(2);
  // Only the books, games and howmanyspins go to 0; name, sound, pay, win counter and reel speed
  // stay as namedPlayer set them.
  given(expected).books(0, 0, 0, 0).games(0).howmanyspins(0);
  QCOMPARE(fieldsOf(m), fieldsOf(expected));
  // One section write, to the machine's own slot.
  QCOMPARE(store.writes().size(), 1);
  QCOMPARE(store.writes()[0].section, "player2");
  QCOMPARE(store.read("zelto", "player2", "bank"), "0");
  QCOMPARE(store.read("zelto", "player2", "currentplayer"), "OLD");
  // Sound on is stored as -1.
  QCOMPARE(store.read("zelto", "player2", "soundonoff"), "-1");

  // A refused write changes the variables all the same and is only reported.
  MemorySettingsStore refusing;
  // The refusing store fails every write; the machine is still cleared, and the call returns
  // false.
  refusing.setFailWrites(true);
  Machine other = namedPlayer();
  QVERIFY(!deletePlayerDetails(other, refusing));
  QCOMPARE(other.bank(), 0);
  // Nothing reached the refusing store.
  QVERIFY(refusing.isEmpty());
}

void TestSettings::slotNamesComeFromEachSection() {
  IniSettingsStore store;
  Machine m = namedPlayer();
  // Slots 2 and 6 get sections of their own, and a comma in a name must come back as text.
  for (const auto& [slot, name] : {std::pair{"2", "Ann"}, std::pair{"6", "zed, the 2nd"}, std::pair{"9", "nobody"}}) {
    given(m).playerslot(slot);
    given(m).currentplayer(name);
    QVERIFY(savePlayer(m, store));
  }
  QCOMPARE(rawSection(zelto_, "player").value("currentplayer"), "nobody");  // slot "9" has no section of its own
  // Slots 1, 3, 4 and 5 were never saved and read as empty, and slot 9's name does not show in any
  // of them.
  const QStringList expected{"", "Ann", "", "", "", "zed, the 2nd"};
  for (int slot = 1; slot <= 6; ++slot) QCOMPARE(slotName(store, slot), expected[slot - 1]);
}

void TestSettings::noticeFlag() {
  IniSettingsStore store;
  std::int16_t noticeseen = 0;
  // With no file the flag stays 0, and reading does not create the notice file.
  loadNoticeFlag(noticeseen, store);
  QCOMPARE(noticeseen, std::int16_t{0});
  QVERIFY(!QFile::exists(zizuzazir_));

  // A stored value that is not a number is ignored and leaves the flag at 0.
  QVERIFY(store.write("zizuzazir", "notice", "autoplay", "abc"));
  loadNoticeFlag(noticeseen, store);
  QCOMPARE(noticeseen, std::int16_t{0});

  QVERIFY(saveNoticeFlag(store));
  // The save writes the whole [notice] section as autoplay=-1 and leaves the players' file
  // uncreated.
  QCOMPARE(rawSection(zizuzazir_, "notice"), (Fields{{"autoplay", "-1"}}));
  QVERIFY(!QFile::exists(zelto_));
  loadNoticeFlag(noticeseen, store);
  QCOMPARE(noticeseen, kTrue);
}

void TestSettings::startupCorrections_data() {
  QTest::addColumn<int>("machinepay");
  QTest::addColumn<int>("reelspeed");
  QTest::addColumn<int>("soundonoff");
  QTest::addColumn<int>("winroll");
  QTest::addColumn<int>("expectedPay");
  QTest::addColumn<int>("expectedSpeed");
  QTest::addColumn<int>("expectedSound");
  QTest::addColumn<int>("expectedWinroll");
  QTest::newRow("valid 3, 1") << 3 << 1 << -1 << 1 << 3 << 1 << -1 << 1;
  QTest::newRow("valid 4, 2") << 4 << 2 << 0 << 0 << 4 << 2 << 0 << 0;
  QTest::newRow("valid 5, 4") << 5 << 4 << -1 << 0 << 5 << 4 << -1 << 0;
  QTest::newRow("valid 8") << 5 << 8 << 0 << 1 << 5 << 8 << 0 << 1;
  QTest::newRow("valid 10") << 5 << 10 << -1 << 1 << 5 << 10 << -1 << 1;
  // An invalid pay becomes 5, and an invalid speed goes to the nearest allowed one: 3 to 2, 6 to
  // 4, 7 to 8.
  QTest::newRow("pay 1, speed 3") << 1 << 3 << -1 << 1 << 5 << 2 << -1 << 1;
  QTest::newRow("pay 2, speed 6") << 2 << 6 << -1 << 1 << 5 << 4 << -1 << 1;
  QTest::newRow("pay 6, speed 7") << 6 << 7 << -1 << 1 << 5 << 8 << -1 << 1;
  // At both ends of the 16-bit range, pay goes to 5, speed to 10 or 1, and sound and win counter
  // to 0.
  QTest::newRow("largest") << 32767 << 32767 << 32767 << 32767 << 5 << 10 << 0 << 0;
  QTest::newRow("smallest") << -32768 << -32768 << -32768 << -32768 << 5 << 1 << 0 << 0;
  // Sound plays only at -1, and Options shows a win counter other than 1 as off.
  QTest::newRow("sound 1, win counter -1") << 5 << 1 << 1 << -1 << 5 << 1 << 0 << 0;
  QTest::newRow("sound 7, win counter 9") << 5 << 1 << 7 << 9 << 5 << 1 << 0 << 0;
}

void TestSettings::startupCorrections() {
  QFETCH(int, machinepay);
  QFETCH(int, reelspeed);
  QFETCH(int, soundonoff);
  QFETCH(int, winroll);
  QFETCH(int, expectedPay);
  QFETCH(int, expectedSpeed);
  QFETCH(int, expectedSound);
  QFETCH(int, expectedWinroll);
  Machine m = namedPlayer();
  // The int columns are narrowed to the 16-bit fields; every row fits, the largest and smallest at
  // the limits.
  given(m).machinepay(static_cast<std::int16_t>(machinepay));
  given(m).reelspeed(static_cast<std::int16_t>(reelspeed));
  given(m).soundonoff(static_cast<std::int16_t>(soundonoff));
  given(m).winroll(static_cast<std::int16_t>(winroll));
  applyStartupCorrections(m);
  QCOMPARE(m.machinepay(), expectedPay);
  QCOMPARE(m.reelspeed(), expectedSpeed);
  QCOMPARE(m.soundonoff(), expectedSound);
  QCOMPARE(m.winroll(), expectedWinroll);
  // Corrections change only these four options, so the bank is still namedPlayer's.
  QCOMPARE(m.bank(), namedPlayer().bank());
}

void TestSettings::nearestReelSpeed_data() {
  QTest::addColumn<int>("speed");
  QTest::addColumn<int>("nearest");
  // Allowed speeds are 1, 2, 4, 8 and 10. A value between two goes to the nearer one, and a tie
  // (3, 6 and 9) goes to the lower; anything below 1 or above 10 goes to that end.
  const std::pair<int, int> cases[] = {{std::numeric_limits<int>::min(), 1},
                                       {0, 1},
                                       {1, 1},
                                       {2, 2},
                                       {3, 2},
                                       {4, 4},
                                       {5, 4},
                                       {6, 4},
                                       {7, 8},
                                       {8, 8},
                                       {9, 8},
                                       {10, 10},
                                       {11, 10},
                                       {std::numeric_limits<int>::max(), 10}};
  // Each row is named by its input speed, so a failure names the value.
  for (const auto& [speed, nearest] : cases) QTest::addRow("%d", speed) << speed << nearest;
}

void TestSettings::nearestReelSpeed() {
  QFETCH(int, speed);
  QFETCH(int, nearest);
  QCOMPARE(murko::nearestReelSpeed(speed), nearest);
}

void TestSettings::saveReplacesTheFile() {
  IniSettingsStore store;
  Machine m = namedPlayer();
  QVERIFY(savePlayer(m, store));
  const ino_t before = inodeOf(zelto_);
  QVERIFY(before != 0);
  // Changes the bank so the second save has something new to write.
  given(m).credit(401);
  QVERIFY(savePlayer(m, store));
  QVERIFY2(inodeOf(zelto_) != before, "a save must put a new file in place, not rewrite the old one");
  // Includes system and hidden entries, so a temporary or lock file left by the replace would
  // show.
  QCOMPARE(QDir(config_).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"zelto.ini"});
}

// A save reads its file back and refuses one that lost a section: sections QSettings does not
// write back as they stood (no keys, a name it escapes) are not such a loss.
void TestSettings::saveOverHandEditedSections() {
  QFile file(zelto_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // [empty] has no keys and [my notes] has a blank in its name, so neither reads back byte for
  // byte after a save, and the save must not count that as a lost section.
  file.write("[empty]\n\n[my notes]\nfirst=1\n[player2]\nbank=700\n");
  file.close();
  IniSettingsStore store;
  Machine m = namedPlayer();
  QVERIFY(savePlayer(m, store));
  given(m).credit(401);
  // The second save goes over the file the first one wrote.
  QVERIFY(savePlayer(m, store));
  QCOMPARE(rawSection(zelto_, "player1").value("bank"), "401");
  // The hand-written player2 survives both saves.
  QCOMPARE(rawSection(zelto_, "player2").value("bank"), "700");
}

// A writer saving ever new players is killed at random moments while it saves; whatever
// it leaves must be one whole player, all numbers from the same save.
void TestSettings::saveSurvivesKillAtAnyMoment() {
  // A fresh seed on each run, named in every failure message, so a failing pattern of kills can be
  // repeated.
  const quint32 seed = QRandomGenerator::global()->generate();
  QRandomGenerator rng(seed);
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    const QString context = QString("round %1, seed %2").arg(round).arg(seed);
    // In the first round the file may not exist and this is 0; the writer is known to be saving
    // once a save has put in a file with another inode.
    const ino_t before = inodeOf(zelto_);
    QProcess writer;
    writer.start(QStringLiteral(SETTINGS_PROBE), {"save-loop"});
    QVERIFY(writer.waitForStarted());
    // Killed only once it is saving, at a random point of its loop.
    QVERIFY2(QTest::qWaitFor([&] { return inodeOf(zelto_) != before; }, 10000), qPrintable(context));
    // A further wait of 0 to 14 ms puts the kill at a random point of the loop, mid-write
    // included.
    QTest::qWait(static_cast<int>(rng.bounded(0, 15)));
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished(5000));

    const Fields fields = rawSection(zelto_, "player1");
    // Exactly the eleven keys, each holding the number of one save: save-loop writes player n with
    // every number n and the name "p<n>".
    QVERIFY2(fields.size() == 11, qPrintable(context));
    const QString n = fields.value("bank");
    for (const PlayerKey& k : kPlayerKeys) {
      const QString want = QLatin1String(k.key) == QLatin1String("currentplayer") ? "p" + n : n;
      QVERIFY2(fields.value(k.key) == want, qPrintable(context + ": " + k.key + " is " + fields.value(k.key)));
    }
  }
}

// A program killed while taking the lock leaves an empty lock file: the next save must not
// wait for it the 30 s QSettings would.
void TestSettings::abandonedLockDoesNotBlockSaving() {
  // An empty file at the lock path QSettings uses, as a killed process leaves it.
  QFile lock(zelto_ + ".lock");
  QVERIFY(lock.open(QIODevice::WriteOnly));
  lock.close();
  QProcess saver;
  saver.start(QStringLiteral(SETTINGS_PROBE), {"save-fresh"});
  // 15 s is half the 30 s a wait for the lock would take, so finishing in time shows the stale
  // lock was not waited for.
  QVERIFY2(saver.waitForFinished(15000), "the save waited for the abandoned lock");
  QCOMPARE(saver.exitCode(), 0);
  // machinepay 5 shows that save-fresh corrected and saved a first-run player.
  QCOMPARE(rawSection(zelto_, "player1").value("machinepay"), "5");
}

// Needs only a QCoreApplication; the probe runs as a separate process.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
