#pragma once
// The per-user settings store: text values addressed by application name, section and key.
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <tuple>
#include <utility>

namespace murko {

using KeyValues = QList<std::pair<QString, QString>>;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored text, or empty text when the key or its section is missing or unreadable.
  virtual QString read(const QString& app, const QString& section, const QString& key) = 0;
  // Stores all values of one section in one step: afterwards either all of them are
  // stored or none. Returns false when the store refused; callers may ignore that.
  virtual bool writeSection(const QString& app, const QString& section, const KeyValues& values) = 0;

  bool write(const QString& app, const QString& section, const QString& key, const QString& value) {
    return writeSection(app, section, {{key, value}});
  }

  // Whether the key is stored, even with an empty value.
  virtual bool contains(const QString& app, const QString& section, const QString& key) const = 0;
  // Whether the application's file reads back as the store writes it: every line a section,
  // a key=value or a comment, text in UTF-8 with no NUL. A missing file reads cleanly.
  virtual bool readsCleanly(const QString& app) = 0;
  // Keeps a copy of the application's file beside it, named <file>.unreadable-<date and
  // time>. The copy's name; empty when none could be made.
  virtual QString keepCopy(const QString& app) = 0;
  // The size of the application's file in bytes (0 when there is none).
  virtual qint64 size(const QString& app) = 0;
  // Removes, in one write, every section whose name is not in `sections` and every key of
  // those sections that is not in `keys`. False when the store refused.
  virtual bool keepOnly(const QString& app, const QStringList& sections, const QStringList& keys) = 0;
};

// INI files in the user's configuration folder, one per application name:
// application "zelto" lands in $XDG_CONFIG_HOME/zelto.ini (~/.config/zelto.ini).
// Every write replaces the file by rename, so a killed program leaves the old or the new file.
class IniSettingsStore : public SettingsStore {
 public:
  QString read(const QString& app, const QString& section, const QString& key) override;
  bool writeSection(const QString& app, const QString& section, const KeyValues& values) override;
  bool contains(const QString& app, const QString& section, const QString& key) const override;
  bool readsCleanly(const QString& app) override;
  QString keepCopy(const QString& app) override;
  qint64 size(const QString& app) override;
  bool keepOnly(const QString& app, const QStringList& sections, const QStringList& keys) override;

  static QString fileName(const QString& app);
};

// A store in memory for tests: it records every accepted write and can be told to refuse.
class MemorySettingsStore : public SettingsStore {
 public:
  struct Batch {
    QString app;
    QString section;
    KeyValues values;
  };

  QString read(const QString& app, const QString& section, const QString& key) override;
  bool writeSection(const QString& app, const QString& section, const KeyValues& values) override;

  bool contains(const QString& app, const QString& section, const QString& key) const override;
  bool readsCleanly(const QString& app) override { return !unclean_.contains(app); }
  QString keepCopy(const QString& app) override;
  qint64 size(const QString& app) override;
  bool keepOnly(const QString& app, const QStringList& sections, const QStringList& keys) override;

  void setFailWrites(bool fail) { failWrites_ = fail; }
  // The application's file reads as something the store would not write, until it is written.
  void setUnclean(const QString& app) { unclean_ << app; }
  const QStringList& copiesKept() const { return copies_; }
  bool isEmpty() const { return values_.empty(); }
  const QList<Batch>& writes() const { return writes_; }
  void forgetWrites() { writes_.clear(); }

 private:
  std::map<std::tuple<QString, QString, QString>, QString> values_;
  QList<Batch> writes_;
  QStringList unclean_;
  QStringList copies_;
  bool failWrites_ = false;
};

}  // namespace murko
